/*
 * Builds the data-set choice dialog and fills its list from table E1 of the run's connection, each
 * entry keeping its ID and comment, with the active set chosen. Choosing an entry shows its
 * comment as the list's tooltip. OK writes the active flag of every listed set in one transaction,
 * then answers "OK" in Tag and accepts. Abbrechen and plain Esc answer "Abbrechen" and reject.
 * Failures in loading and writing go through ErrorTrap with kPrefix and the window title.
 */
#include "frmAUSWAHL.h"

#include "Connection.h"
#include "ErrorBox.h"
#include "Length.h"
#include "Recordset.h"
#include "RunContext.h"
#include "TransactionScope.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <optional>

namespace {

const QString kPrefix = QStringLiteral("Fehler in frmAUSWAHL, Nr. ");

// What each list entry keeps besides its key.
constexpr int kId = Qt::UserRole;
// Both roles lie above Qt::UserRole, clear of the text the list displays.
constexpr int kComment = Qt::UserRole + 1;

QString caption(const QString& mode, bool english)
{
    if (mode == QLatin1String("A"))
        return english ? QStringLiteral("File/Select") : QStringLiteral("Datei/Auswahl");
    if (mode == QLatin1String("O"))
        return english ? QStringLiteral("File/Open") : QStringLiteral("Datei/Öffnen");
    if (mode == QLatin1String("L"))
        return english ? QStringLiteral("File/Delete") : QStringLiteral("Datei/Löschen");
    if (mode == QLatin1String("E"))
        return english ? QStringLiteral("File/Export Inf.system") : QStringLiteral("Datei/Export Inf.system");
    // Any other mode leaves the title empty.
    return {};
}

// The owner's inner size: a main window's is the area its children share,
// without menu and status bar.
QSize innerSize(const QWidget* owner)
{
    // Any other owner counts with its whole size; owner must not be null.
    if (const auto* main = qobject_cast<const QMainWindow*>(owner); main && main->centralWidget())
        return main->centralWidget()->size();
    return owner->size();
}

} // namespace

frmAUSWAHL::frmAUSWAHL(QString& tag, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , Tag(tag)
{
    setObjectName(QStringLiteral("frmAUSWAHL"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(11.25);
    setFont(arial);
    // Designed in twips; the screen's logical resolution turns them into pixels.
    const auto px = [this](double twips) { return Length::twips(twips).roundedPixels(logicalDpiX()); };
    setFixedSize(px(2565), px(4560));

    lstKEN = new QListWidget(this);
    lstKEN->setObjectName(QStringLiteral("lstKEN"));
    // At most one entry chosen, as only one set may be active.
    lstKEN->setSelectionMode(QAbstractItemView::SingleSelection);
    lstKEN->setGeometry(px(240), px(330), px(2070), px(2865));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(px(570), px(3390), px(1440), px(400));
    cmdOK->setDefault(true);
    cmdABBRECHEN = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdABBRECHEN->setObjectName(QStringLiteral("cmdABBRECHEN"));
    cmdABBRECHEN->setGeometry(px(570), px(3870), px(1440), px(400));
    cmdABBRECHEN->setAutoDefault(false);

    Form_Load(owner);

    // Connected after loading: the choice made there sets no tooltip.
    connect(lstKEN, &QListWidget::itemSelectionChanged, this, [this] { lstKEN_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdABBRECHEN, &QPushButton::clicked, this, [this] { cmdABBRECHEN_Click(); });
}

void frmAUSWAHL::Form_Load(QWidget* owner)
{
    const bool english = RunContext::current().SPRACHE() == 1;
    setWindowTitle(caption(Tag, english));
    if (english)
        cmdABBRECHEN->setText(QStringLiteral("Cancel"));

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out, the early return included.
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    ErrorTrap trap(kPrefix, windowTitle());
    // When this step returns false the dialog is not placed and keeps its default position.
    if (!trap.step([&] {
            Connection* cnnX = RunContext::current().cnnX();
            // Rows with an ID of 0 or less are never listed, and so are never written at OK
            // either.
            Recordset rs(*cnnX, QStringLiteral("SELECT [ID],[KEN],[KOM],[AKT] FROM [E1] WHERE [ID]>0 ORDER BY [KEN]"));
            for (; !rs.eof(); rs.MoveNext()) {
                auto* item = new QListWidgetItem(rs.value(1).text(), lstKEN);
                item->setData(kId, rs.value(0).toLong());
                item->setData(kComment, rs.value(2).text());
                // One choice only: the last active data set in key order
                // stays chosen.
                if (rs.value(3).toBool())
                    lstKEN->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
            }
            rs.Close();
        }))
        return;
    trap.step([&] {
        // Screen coordinates, as the dialog was always placed.
        const QSize inner = innerSize(owner);
        // With an inner size of 1000 by 700 and a frame 320 high, the dialog goes to 200, 126.
        move(inner.width() / 5, (inner.height() - frameGeometry().height()) / 3);
    });
}

void frmAUSWAHL::lstKEN_Click()
{
    const QList<QListWidgetItem*> chosen = lstKEN->selectedItems();
    lstKEN->setToolTip(chosen.isEmpty() ? QString() : chosen.first()->data(kComment).toString());
}

void frmAUSWAHL::cmdOK_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Each entry is written by its own key, all together or, when one write
    // fails, none: the dialog then stays open and answers nothing.
    const bool written = ErrorTrap(kPrefix, windowTitle()).must([&] {
        const QList<QListWidgetItem*> chosen = lstKEN->selectedItems();
        const std::optional<std::int32_t> chosenId =
            chosen.isEmpty() ? std::nullopt : std::optional<std::int32_t>(chosen.first()->data(kId).toInt());
        Connection& cnnX = *RunContext::current().cnnX();
        TransactionScope scope(cnnX);
        for (int row = 0; row < lstKEN->count(); ++row) {
            const std::int32_t id = lstKEN->item(row)->data(kId).toInt();
            cnnX.execute(QStringLiteral("UPDATE [E1] SET [AKT]=? WHERE [ID]=?"),
                         {Variant(chosenId == id), Variant(id)});
        }
        scope.commit();
    });
    if (!written)
        return;
    // Tag is written before accept(), so it holds the answer once the dialog finishes.
    Tag = QStringLiteral("OK");
    accept();
}

void frmAUSWAHL::cmdABBRECHEN_Click()
{
    Tag = QStringLiteral("Abbrechen");
    reject();
}

void frmAUSWAHL::keyPressEvent(QKeyEvent* event)
{
    // QDialog would otherwise reject on Esc without writing Tag; clicking the button runs the same
    // slot as a mouse click.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdABBRECHEN->click();
        return;
    }
    // Every other key, Enter for the default OK among them, keeps the dialog's usual handling.
    QDialog::keyPressEvent(event);
}
