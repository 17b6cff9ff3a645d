#include "frmKONTEXT.h"

#include "Colour.h"
#include "Dialogs.h"
#include "FrameServices.h"
#include "Length.h"
#include "RunContext.h"
#include "Seitenform.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

QPointer<frmKONTEXT>& geladenerDialog()
{
    static QPointer<frmKONTEXT> dialog;
    return dialog;
}

QFont schrift(const QString& name, double punkte, bool fett)
{
    QFont font(name);
    font.setPointSizeF(punkte);
    font.setBold(fett);
    return font;
}

// A check box's state from the whole number of its tag's value.
Qt::CheckState zustand(const QString& tag)
{
    switch (static_cast<int>(tag.trimmed().toDouble())) {
    case 1:
        return Qt::Checked;
    case 2:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

// The hourglass while the page draws itself anew, given back on every way
// out.
class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

} // namespace

frmKONTEXT& frmKONTEXT::laden()
{
    QPointer<frmKONTEXT>& dialog = geladenerDialog();
    if (!dialog)
        dialog = new frmKONTEXT;
    return *dialog;
}

bool frmKONTEXT::geladen()
{
    return !geladenerDialog().isNull();
}

frmKONTEXT::frmKONTEXT()
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmKONTEXT"));
    setAttribute(Qt::WA_DeleteOnClose);
    // An open dialog does not keep the program running once the main
    // window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Kontextmenü Seite"));
    setFont(schrift(QStringLiteral("Arial"), 9, false));
    // The dialog is designed in twips; the screen's logical resolution turns
    // them into pixels.
    const auto px = [this](double twips) { return Length::twips(twips).roundedPixels(logicalDpiX()); };
    setFixedSize(px(3885), px(3780));

    fraSKALEN = new QGroupBox(QStringLiteral("Seitenlayout"), this);
    fraSKALEN->setFont(schrift(QStringLiteral("Arial"), 9.75, true));
    fraSKALEN->setGeometry(px(120), px(75), px(3675), px(2955));
    const QFont inhalt = schrift(QStringLiteral("Arial"), 9, false);
    const char* knoepfe[] = {"Seitenfarbe", "Pictureboxfarben"};
    for (int i = 0; i < 2; ++i) {
        cmdFARBEN[i] = new QPushButton(QString::fromUtf8(knoepfe[i]), fraSKALEN);
        cmdFARBEN[i]->setFont(inhalt);
        cmdFARBEN[i]->setAutoDefault(false);
        cmdFARBEN[i]->setGeometry(px(360), px(480 + 600 * i), px(2295), px(375));
        connect(cmdFARBEN[i], &QPushButton::clicked, this, [this, i] { cmdFARBEN_Click(i); });
    }
    chkBOKF = new QCheckBox(QStringLiteral("Kopf / Fußzeile darstellen"), fraSKALEN);
    chkBOKF->setGeometry(px(240), px(1680), px(2415), px(375));
    chkBOKFS = new QCheckBox(QStringLiteral("Seitennummerierung darstellen"), fraSKALEN);
    chkBOKFS->setGeometry(px(240), px(2280), px(3135), px(375));
    for (QCheckBox* box : {chkBOKF, chkBOKFS}) {
        box->setFont(inhalt);
        box->setChecked(true);
    }
    // A state set by the page counts as a click, as the user's does.
    connect(chkBOKF, &QCheckBox::stateChanged, this, [this] { chkBOKF_Click(); });

    fraSCHALTFLAECHEN = new QFrame(this);
    fraSCHALTFLAECHEN->setFont(schrift(QStringLiteral("MS Sans Serif"), 8.25, false));
    fraSCHALTFLAECHEN->setGeometry(px(120), px(3150), px(3645), px(495));
    cmdOK = new QPushButton(QStringLiteral("OK"), fraSCHALTFLAECHEN);
    cmdOK->setGeometry(px(90), px(30), px(1600), px(400));
    cmdOK->setDefault(true);
    cmdABBRECHEN = new QPushButton(QStringLiteral("Abbrechen"), fraSCHALTFLAECHEN);
    cmdABBRECHEN->setGeometry(px(1920), px(30), px(1600), px(400));
    cmdABBRECHEN->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmKONTEXT::cmdOK_Click);
    connect(cmdABBRECHEN, &QPushButton::clicked, this, &frmKONTEXT::cmdABBRECHEN_Click);
    // Esc is Abbrechen.
    connect(this, &QDialog::rejected, this, [this] { geladenerDialog() = nullptr; });

    Form_Load();
}

void frmKONTEXT::Form_Load()
{
    if (RunContext::current().SPRACHE() != 1)
        return;
    setWindowTitle(QStringLiteral("context menue of page"));
    fraSKALEN->setTitle(QStringLiteral("page layout"));
    cmdFARBEN[0]->setText(QStringLiteral("color of page"));
    cmdFARBEN[1]->setText(QStringLiteral("color of pictureboxes"));
    chkBOKF->setText(QStringLiteral("draw head and foot line "));
    chkBOKFS->setText(QStringLiteral("draw page numbering "));
    cmdABBRECHEN->setText(QStringLiteral("Cancel"));
    cmdOK->setText(QStringLiteral("OK"));
}

void frmKONTEXT::Form_Resize()
{
    if (isMinimized())
        return;
    move(Length::twips(1134).roundedPixels(logicalDpiX()), Length::twips(1984.5).roundedPixels(logicalDpiY()));
}

void frmKONTEXT::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

bool frmKONTEXT::event(QEvent* event)
{
    // The tags preset the boxes when the dialog becomes active from another
    // window of the program; coming back from its own colour dialog or from
    // another application keeps what the user has set.
    if (event->type() == QEvent::WindowDeactivate) {
        rueckkehr_ = farbwahl_ || !QApplication::activeWindow();
    } else if (event->type() == QEvent::WindowActivate) {
        if (!rueckkehr_)
            Form_Activate();
        rueckkehr_ = false;
    }
    return QDialog::event(event);
}

void frmKONTEXT::Form_Activate()
{
    chkBOKF->setCheckState(zustand(tagBOKF));
    chkBOKFS->setCheckState(zustand(tagBOKFS));
}

void frmKONTEXT::chkBOKF_Click()
{
    if (chkBOKF->checkState() == Qt::Unchecked) {
        chkBOKFS->setEnabled(false);
        chkBOKFS->setChecked(false);
    } else if (chkBOKF->checkState() == Qt::Checked) {
        chkBOKFS->setEnabled(true);
        chkBOKFS->setChecked(true);
    }
}

void frmKONTEXT::cmdFARBEN_Click(int index)
{
    std::optional<QColor> farbe;
    {
        const QScopedValueRollback<bool> offen(farbwahl_, true);
        farbe = Dialogs::current().chooseColor(cmdFARBEN[index]->text(), colour::toQColor(cdlFARBEN[index]));
    }
    if (farbe)
        cdlFARBEN[index] = colour::RGB(farbe->red(), farbe->green(), farbe->blue());
}

void frmKONTEXT::cmdOK_Click()
{
    {
        const Sanduhr sanduhr;
        const std::int32_t FARBEMDI = cdlFARBEN[0];
        const std::int32_t FARBEPIC = cdlFARBEN[1];
        const bool HBOKF = chkBOKF->checkState() == Qt::Checked;
        const bool HBOKFS = chkBOKFS->checkState() == Qt::Checked;
        // Without a page active there is nothing to lay out: the dialog
        // only closes.
        if (auto* seite = qobject_cast<Seitenform*>(FrameServices::current().ActiveForm()))
            seite->KONTEXT(HBOKF, HBOKFS, FARBEMDI, FARBEPIC);
    }
    geladenerDialog() = nullptr;
    close();
}

void frmKONTEXT::cmdABBRECHEN_Click()
{
    geladenerDialog() = nullptr;
    close();
}
