#include "frmEXPIMP.h"

#include "Connection.h"
#include "Controls.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Files.h"
#include "Length.h"
#include "Recordset.h"
#include "RunContext.h"
#include "RuntimeError.h"
#include "clsDATENSATZ.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTreeView>
#include <algorithm>

namespace {

const QString kPrefix = QStringLiteral("Fehler in frmEXPIMP, Nr. ");
const QString kTitle = QStringLiteral("Export/Import");
// A project's database file, found without regard to letter case.
const QString kDatabase = QStringLiteral("OXA.mdb");

// The data set's key kept with each list entry; the placeholder has none.
constexpr int kId = Qt::UserRole;

QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Whether two paths name the same existing file, links and "." or ".."
// resolved.
bool sameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

frmEXPIMP::frmEXPIMP(QString& tag, const QString& XMDBPFAD, const QString& projectDatabase, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , Tag(tag)
    , XMDBPFAD_(XMDBPFAD)
    , projectDatabase_(projectDatabase)
    , cnnEXP_(std::make_unique<Connection>())
{
    setObjectName(QStringLiteral("frmEXPIMP"));
    setWindowTitle(kTitle);
    setFont(arial(11.25));
    // Designed in twips; the screen's logical resolution turns them into pixels.
    const auto px = [this](double twips) { return Length::twips(twips).roundedPixels(logicalDpiX()); };
    setFixedSize(px(8535), px(5205));

    // A frame with its caption in bold, and a list of data sets in it.
    const auto frame = [&](const char* name, double left, double top, double width, double height) {
        auto* box = new QGroupBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setFont(arial(11.25, true));
        box->setGeometry(px(left), px(top), px(width), px(height));
        return box;
    };
    const auto list = [&](QGroupBox* in, const char* name, double left, double top, double width, double height) {
        auto* items = new QListWidget(in);
        items->setObjectName(QString::fromLatin1(name));
        items->setFont(arial(9));
        items->setSelectionMode(QAbstractItemView::ExtendedSelection);
        items->setGeometry(px(left), px(top), px(width), px(height));
        return items;
    };

    fraEXP = frame("fraEXP", 120, 150, 3540, 4935);
    fraEXP->setTitle(QStringLiteral("Externes Projekt"));
    // One folder tree in the place of a drive list and a folder list.
    dirEXPModel = new QFileSystemModel(this);
    dirEXPModel->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    dirEXPModel->setRootPath(QString());
    dirEXP = new QTreeView(fraEXP);
    dirEXP->setObjectName(QStringLiteral("dirEXP"));
    dirEXP->setFont(arial(9));
    dirEXP->setModel(dirEXPModel);
    for (int column = 1; column < dirEXPModel->columnCount(); ++column)
        dirEXP->hideColumn(column);
    dirEXP->setHeaderHidden(true);
    // Deep folders in a narrow tree: names are scrolled to, never cut short.
    dirEXP->setIndentation(dirEXP->fontMetrics().averageCharWidth() * 2);
    dirEXP->header()->setStretchLastSection(false);
    dirEXP->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    dirEXP->setGeometry(px(270), px(480), px(3015), px(2010));
    lstEXP = list(fraEXP, "lstEXP", 270, 2670, 3015, 1860);
    fraIMP = frame("fraIMP", 3900, 150, 4500, 4365);
    lstIMP = list(fraIMP, "lstIMP", 240, 450, 4035, 3660);

    const auto arrow = [&](const QString& text, const QString& tip, const char* name, double left) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setFont(arial(14.25));
        button->setToolTip(tip);
        button->setAutoDefault(false);
        button->setGeometry(px(left), px(4680), px(675), px(400));
        return button;
    };
    cmdEXP = arrow(QStringLiteral("←"), QStringLiteral("Export"), "cmdEXP", 3960);
    cmdIMP = arrow(QStringLiteral("→"), QStringLiteral("Import"), "cmdIMP", 4710);
    cmdSCHLIESSEN = new QPushButton(QStringLiteral("Schließen"), this);
    cmdSCHLIESSEN->setObjectName(QStringLiteral("cmdSCHLIESSEN"));
    cmdSCHLIESSEN->setGeometry(px(6810), px(4650), px(1600), px(400));
    cmdSCHLIESSEN->setDefault(true);

    connect(dirEXP->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { dirEXP_Change(); });
    connect(dirEXPModel, &QFileSystemModel::directoryLoaded, this, [this] { ordnerZeigen(); });
    connect(dirEXPModel, &QAbstractItemModel::rowsInserted, this, [this] { ordnerZeigen(); }, Qt::QueuedConnection);
    // The model sorts the folders it read a moment later, which moves them
    // without inserting any.
    connect(dirEXPModel, &QAbstractItemModel::layoutChanged, this, [this] { ordnerZeigen(); }, Qt::QueuedConnection);
    connect(dirEXP->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { ordnerFolgen_ = false; });
    connect(cmdEXP, &QPushButton::clicked, this, [this] { cmdEXP_Click(); });
    connect(cmdIMP, &QPushButton::clicked, this, [this] { cmdIMP_Click(); });
    connect(cmdSCHLIESSEN, &QPushButton::clicked, this, &QDialog::accept);

    Form_Load();
}

frmEXPIMP::~frmEXPIMP() = default;

void frmEXPIMP::Form_Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    BOEXP = false;
    ErrorTrap trap(kPrefix, QStringLiteral("OXA"));
    RunContext& run = RunContext::current();
    if (!trap.step([&] {
            english_ = run.SPRACHE() == 1;
            // Before the folder is chosen, which names the external project.
            if (english_) {
                fraIMP->setTitle(QStringLiteral("Selected Projekt: ") + controls::asTyped(run.PROJEKT()));
                fraEXP->setTitle(QStringLiteral("External Project"));
                cmdSCHLIESSEN->setText(QStringLiteral("Quit"));
            } else {
                fraIMP->setTitle(QStringLiteral("Aktuelles Projekt: ") + controls::asTyped(run.PROJEKT()));
            }
        }))
        return;
    // The folder that holds the project folders.
    if (!trap.step([&] { chooseFolder(files::parentFolder(files::joinPath({run.PROJEKTSPFAD(), run.PROJEKT()}))); }))
        return;
    trap.step([&] { LISTEFUELLEN(*run.cnnX(), *lstIMP); });
}

void frmEXPIMP::chooseFolder(const QString& folder)
{
    const QModelIndex index = dirEXPModel->index(folder);
    if (!index.isValid())
        throw RuntimeError(RuntimeError::PathNotFound, QStringLiteral("Den Ordner %1 gibt es nicht.").arg(folder));
    dirEXP->expand(index);
    dirEXP->scrollTo(index);
    dirEXP->setCurrentIndex(index);
}

void frmEXPIMP::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ordnerZeigen();
}

void frmEXPIMP::ordnerZeigen()
{
    if (!ordnerFolgen_ || !isVisible())
        return;
    const QModelIndex index = dirEXP->currentIndex();
    dirEXP->scrollTo(index, QAbstractItemView::PositionAtCenter);
    // Its name readable from its first letter on, and as much of the folders
    // it lies in as the width leaves: scrolled no further right than the end
    // of its name needs. The vertical scroll to it may have scrolled across
    // as well; only its own place counts here.
    QScrollBar* leiste = dirEXP->horizontalScrollBar();
    const int anfang = dirEXP->visualRect(index).left() + leiste->value();
    const int ende = anfang + dirEXP->sizeHintForIndex(index).width();
    leiste->setValue(std::clamp(ende - dirEXP->viewport()->width(), 0, anfang));
}

void frmEXPIMP::done(int result)
{
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    QDialog::done(result);
}

void frmEXPIMP::Form_Unload()
{
    if (!BOEXP)
        return;
    cnnEXP_->close();
    Tag = QStringLiteral("OK");
}

void frmEXPIMP::dirEXP_Change()
{
    ErrorTrap(kPrefix, kTitle).okOnly().step([&] {
        lstEXP->clear();
        const QString folder = dirEXPModel->filePath(dirEXP->currentIndex());
        const QString candidate = files::findCaseInsensitive(folder, kDatabase);
        // The work copy is the current project, never the external one.
        if (candidate.isEmpty() || !QFileInfo(candidate).isFile() || sameFile(candidate, XMDBPFAD_))
            return;
        // The project open so far stays the external one until the new one
        // has proved readable.
        auto opened = std::make_unique<Connection>(candidate);
        if (!opened->hasTable(QStringLiteral("E1")))
            throw RuntimeError(RuntimeError::DbUnknownName,
                               QStringLiteral("Die Datenbank %1 enthält keine Datensätze (keine Tabelle E1).")
                                   .arg(candidate));
        auto emptyOnFailure = qScopeGuard([this] { lstEXP->clear(); });
        LISTEFUELLEN(*opened, *lstEXP);
        emptyOnFailure.dismiss();
        cnnEXP_ = std::move(opened);
        BOEXP = true;
        const QString name = QFileInfo(folder).fileName();
        const qsizetype point = name.lastIndexOf(u'.');
        fraEXP->setTitle((english_ ? QStringLiteral("Project ") : QStringLiteral("Projekt "))
                         + controls::asTyped(point < 0 ? name : name.left(point)));
    });
}

void frmEXPIMP::LISTEFUELLEN(Connection& cnn, QListWidget& list)
{
    list.clear();
    Recordset rs(cnn, QStringLiteral("SELECT [ID],[KEN],[KOM] FROM [E1] WHERE [KEN]<>'M' ORDER BY [KEN]"));
    if (rs.eof()) {
        list.addItem(QStringLiteral("<leer>"));
        return;
    }
    for (; !rs.eof(); rs.MoveNext()) {
        auto* item = new QListWidgetItem(rs.value(1).text() + QStringLiteral(" (") + rs.value(2).text()
                                             + QStringLiteral(")"),
                                         &list);
        item->setData(kId, rs.value(0).toLong());
    }
    rs.Close();
}

void frmEXPIMP::DATENSAETZEKOPIEREN(Connection& source, const QListWidget& list, Connection& target)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    std::vector<std::int32_t> ids;
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* item = list.item(row);
        if (item->isSelected() && item->data(kId).isValid())
            ids.push_back(item->data(kId).toInt());
    }
    clsDATENSATZ::KOPIEREN(source, ids, target);
}

void frmEXPIMP::refuse(const QString& german, const QString& english) const
{
    Dialogs::current().msgBox(english_ ? english : german, Dialogs::OKOnly, Dialogs::Exclamation, kTitle);
}

void frmEXPIMP::cmdEXP_Click()
{
    ErrorTrap(kPrefix, kTitle).okOnly().step([&] {
        if (lstIMP->selectedItems().isEmpty())
            return;
        if (!cnnEXP_->isOpen()) {
            refuse(QStringLiteral("Es ist kein externes Projekt geöffnet."),
                   QStringLiteral("No external project is open."));
            return;
        }
        // The work copy goes over the project's own file at the next save,
        // and a data set exported there would be lost with it.
        if (sameFile(cnnEXP_->path(), projectDatabase_)) {
            refuse(QStringLiteral("In das aktuelle Projekt kann nicht exportiert werden: "
                                  "beim nächsten Speichern ersetzt die Arbeitskopie seine Datenbank."),
                   QStringLiteral("Data sets can't be exported into the current project: "
                                  "the next save replaces its database with the working copy."));
            return;
        }
        DATENSAETZEKOPIEREN(*RunContext::current().cnnX(), *lstIMP, *cnnEXP_);
        LISTEFUELLEN(*cnnEXP_, *lstEXP);
    });
}

void frmEXPIMP::cmdIMP_Click()
{
    ErrorTrap(kPrefix, kTitle).okOnly().step([&] {
        if (lstEXP->selectedItems().isEmpty())
            return;
        Connection& cnnX = *RunContext::current().cnnX();
        DATENSAETZEKOPIEREN(*cnnEXP_, *lstEXP, cnnX);
        // The work copy has taken data sets, whatever the refill does.
        BOEXP = true;
        LISTEFUELLEN(cnnX, *lstIMP);
    });
}
