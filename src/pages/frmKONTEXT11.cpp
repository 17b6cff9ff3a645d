#include "frmKONTEXT11.h"

#include "Checked.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "FrameServices.h"
#include "Length.h"
#include "RunContext.h"
#include "TransactionScope.h"
#include "clsDATEN.h"
#include "mdiSEITE1.h"
#include "vb.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <optional>

namespace {

const QString kPrefix = QStringLiteral("Fehler in frmKONTEXT11, Nr. ");
const QString kTitel = QStringLiteral("Maßstäbe");
constexpr float kMinimum = 1e-6f;
constexpr float kMaximum = 1e6f;

const SPI bild10{QStringLiteral("IDOBJEKT"), 10};
const SPI bild11{QStringLiteral("IDOBJEKT"), 11};

// Whether the dialog serves page 2: set by each opening from page 1 or 2,
// kept by an opening from any other window.
bool seite2 = false;

// A scale as the boxes take it, both for the check and for the store: with
// "." (what the boxes show and the keypad types) or the user's decimal
// separator; nothing when it is no number.
std::optional<double> zahl(const QString& text)
{
    QString lokal = text;
    lokal.replace(QLatin1Char('.'), vb::userLocale().decimalPoint());
    double wert = 0;
    if (!vb::parseNumber(lokal, wert))
        return std::nullopt;
    return wert;
}

// A stored scale as its box shows it: times 10, to one decimal (halves to
// the even digit), with "." so that it reads back as the same number.
QString anzeige(float massstab)
{
    QString text = vb::doubleToText(vb::roundHalfEven(static_cast<double>(massstab * 10.0f), 1));
    return text.replace(vb::userLocale().decimalPoint(), QStringLiteral("."));
}

// The scale a box holds, per millimetre: its number / 10, an empty box 0.
float massstab(const QLineEdit& box)
{
    const QString text = box.text().trimmed();
    return text.isEmpty() ? 0.0f : checked::single(zahl(text).value_or(0) / 10);
}

QCheckBox* kontrollkaestchen(const QString& text, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

frmKONTEXT11::frmKONTEXT11(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmKONTEXT11"));
    setWindowTitle(QStringLiteral("Kontextmenü Geometrie und Erddruckverlauf"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9);
    setFont(arial);
    // Designed in twips; the screen's logical resolution turns them into pixels.
    const auto px = [this](double twips) { return Length::twips(twips).roundedPixels(logicalDpiX()); };
    setFixedSize(px(3870), px(5310));

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    SSTab->setGeometry(0, 0, px(3855), px(4725));
    for (std::size_t i = 0; i < fraREITER.size(); ++i) {
        fraREITER[i] = new QWidget;
        fraREITER[i]->setObjectName(QStringLiteral("fraREITER"));
    }
    SSTab->addTab(fraREITER[0], QStringLiteral("Maßstäbe"));
    SSTab->addTab(fraREITER[1], QStringLiteral("Elemente"));

    // Tab 0: heading, "10 mm = ", the box and the unit, one row per scale.
    QFont fett = arial;
    fett.setBold(true);
    const auto zeile = [&](int nr, std::array<QLabel*, 3>& lbl, QLineEdit*& txt, const char* name,
                           const QString& ueberschrift, const QString& einheit) {
        const int oben = 300 + nr * 1300;
        lbl[0] = new QLabel(ueberschrift, fraREITER[0]);
        lbl[0]->setFont(fett);
        lbl[0]->setGeometry(px(240), px(oben), px(3000), px(300));
        lbl[1] = new QLabel(QStringLiteral("10 mm = "), fraREITER[0]);
        lbl[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lbl[1]->setGeometry(px(240), px(oben + 420), px(1200), px(345));
        txt = new QLineEdit(fraREITER[0]);
        txt->setObjectName(QString::fromLatin1(name));
        txt->setAlignment(Qt::AlignRight);
        txt->setGeometry(px(1560), px(oben + 420), px(1000), px(345));
        txt->installEventFilter(this);
        lbl[2] = new QLabel(einheit, fraREITER[0]);
        lbl[2]->setGeometry(px(2680), px(oben + 420), px(900), px(345));
    };
    zeile(0, lblMX, txtMX, "txtMX", QStringLiteral("Längen"), QStringLiteral("[m]"));
    zeile(1, lblEMSP, txtEMSP, "txtEMSP", QStringLiteral("Erddrücke"), QStringLiteral("[kN/m²]"));
    zeile(2, lblLMSP, txtLMSP, "txtLMSP", QStringLiteral("Lasten"), QStringLiteral("[kN/m²]"));

    // Tab 1: the display options.
    chkBO0 = kontrollkaestchen(QStringLiteral("    Schichtgrenzen"), "chkBO0", fraREITER[1]);
    chkBO0->setGeometry(px(360), px(300), px(3000), px(255));
    chkBO1 = kontrollkaestchen(QStringLiteral("    Kennzeichnung der Schichten"), "chkBO1", fraREITER[1]);
    chkBO1->setGeometry(px(360), px(600), px(3000), px(255));
    fraE0 = new QGroupBox(QStringLiteral("Ruhedruck"), fraREITER[1]);
    fraE0->setObjectName(QStringLiteral("fraE0"));
    fraE0->setGeometry(px(120), px(1020), px(3165), px(735));
    chkBO2 = kontrollkaestchen(QStringLiteral("    einzelne Streifenlasten"), "chkBO2", fraE0);
    chkBO2->setGeometry(px(240), px(300), px(2800), px(255));
    chkBO3 = kontrollkaestchen(QStringLiteral("    Legende"), "chkBO3", fraREITER[1]);
    chkBO3->setGeometry(px(360), px(1980), px(3000), px(255));

    auto* fraKNOEPFE = new QWidget(this);
    QFont sansSerif(QStringLiteral("MS Sans Serif"));
    sansSerif.setPointSizeF(8.25);
    fraKNOEPFE->setFont(sansSerif);
    fraKNOEPFE->setGeometry(px(180), px(4800), px(3645), px(465));
    cmdOK = new QPushButton(QStringLiteral("OK"), fraKNOEPFE);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(px(90), px(30), px(1600), px(400));
    cmdOK->setDefault(true);
    cmdABBRECHEN = new QPushButton(QStringLiteral("Abbrechen"), fraKNOEPFE);
    cmdABBRECHEN->setObjectName(QStringLiteral("cmdABBRECHEN"));
    cmdABBRECHEN->setGeometry(px(1920), px(30), px(1600), px(400));
    cmdABBRECHEN->setAutoDefault(false);

    connect(chkBO0, &QCheckBox::clicked, this, [this] { OPTIONENFREIGEBEN(); });
    connect(chkBO1, &QCheckBox::clicked, this, [this] { OPTIONENFREIGEBEN(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // Nothing is checked on the way out: Abbrechen closes even while a box
    // holds a value that is no scale.
    connect(cmdABBRECHEN, &QPushButton::clicked, this, &QDialog::reject);
}

frmKONTEXT11::~frmKONTEXT11() = default;

bool frmKONTEXT11::Form_Load()
{
    TG0 = std::make_unique<clsDATEN>();
    TG0->ETABELLE(QStringLiteral("G0"));
    TA1 = std::make_unique<clsDATEN>();
    TA1->ETABELLE(QStringLiteral("A1"));
    TE2 = std::make_unique<clsDATEN>();
    TE2->ETABELLE(QStringLiteral("E2"));

    if (const QWidget* aktiv = FrameServices::current().ActiveForm()) {
        if (aktiv->objectName() == QLatin1String("mdiESEITE1"))
            seite2 = false;
        else if (aktiv->objectName() == QLatin1String("mdiSEITE1"))
            seite2 = true;
    }

    float MX = 0, EMSP = 0, LMSP = 0;
    if (!TG0->DTVS(QStringLiteral("MX"), MX, bild11) || !TG0->DTVS(QStringLiteral("MSP"), EMSP, bild11)
        || !TG0->DTVS(QStringLiteral("MSP"), LMSP, bild10))
        return false;
    txtMX->setText(anzeige(MX));
    txtEMSP->setText(anzeige(EMSP));
    txtLMSP->setText(anzeige(LMSP));
    if (!TE2->DTVT(QStringLiteral("BVERF"), BVERF))
        return false;
    if (!TA1->DTFC(QStringLiteral("BO0"), *chkBO0) || !TA1->DTFC(QStringLiteral("BO1"), *chkBO1)
        || !TA1->DTFC(QStringLiteral("BO2"), *chkBO2) || !TA1->DTFC(QStringLiteral("BO3"), *chkBO3))
        return false;
    OPTIONENFREIGEBEN();
    SSTab->setCurrentIndex(0);
    return true;
}

void frmKONTEXT11::OPTIONENFREIGEBEN()
{
    const bool ruhedruck = BVERF == QLatin1String("E0");
    fraE0->setVisible(ruhedruck);
    if (!ruhedruck)
        chkBO3->setChecked(false);
    chkBO3->setEnabled(ruhedruck);
    if (!chkBO0->isChecked())
        chkBO1->setChecked(false);
}

bool frmKONTEXT11::WERTPRUEFEN(const QLineEdit& box)
{
    const QString text = box.text().trimmed();
    if (text.isEmpty())
        return true;
    const auto warnung = [](const QString& meldung) {
        Dialogs::current().msgBox(meldung, Dialogs::OKOnly, Dialogs::Exclamation, kTitel);
        return false;
    };
    const std::optional<double> x = zahl(text);
    if (!x)
        return warnung(QStringLiteral("Eingegebener Wert ist kein gültiges Zahlenformat!"));
    if (!vb::withinSingleBounds(*x, kMinimum, kMaximum))
        return warnung(QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken:\r\nMinimum: ")
                       + vb::singleToText(kMinimum) + QStringLiteral(", Maximum: ") + vb::singleToText(kMaximum));
    return true;
}

void frmKONTEXT11::zurueck(QLineEdit& box)
{
    SSTab->setCurrentWidget(fraREITER[0]);
    box.setFocus(Qt::OtherFocusReason);
    box.selectAll();
}

bool frmKONTEXT11::txt_Validate(QLineEdit& box, QWidget* newFocus)
{
    if (pruefend_ || !box.isModified() || newFocus == cmdABBRECHEN || newFocus == cmdOK)
        return true;
    // The warning takes the focus itself; that is no leaving of the box.
    pruefend_ = true;
    const auto fertig = qScopeGuard([this] { pruefend_ = false; });
    if (WERTPRUEFEN(box))
        return true;
    zurueck(box);
    return false;
}

void frmKONTEXT11::cmdOK_Click()
{
    // What the user typed must be a scale, also in a box left for the other
    // tab.
    for (QLineEdit* box : {txtMX, txtEMSP, txtLMSP})
        if (box->isModified() && !WERTPRUEFEN(*box)) {
            zurueck(*box);
            return;
        }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto zeiger = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    bool gespeichert = false;
    ErrorTrap(kPrefix, QStringLiteral("OK")).okOnly().step([&] {
        OPTIONENFREIGEBEN();
        gespeichert = speichern(massstab(*txtMX), massstab(*txtEMSP), massstab(*txtLMSP));
    });
    // What could not be stored has been reported; the dialog stays open so
    // that the user can try again or cancel.
    if (!gespeichert)
        return;
    if (seite2)
        if (auto* seite = qobject_cast<mdiSEITE1*>(FrameServices::current().loadedForm(QStringLiteral("mdiSEITE1"))))
            seite->BILDER();
    accept();
}

bool frmKONTEXT11::speichern(float MX, float EMSP, float LMSP)
{
    Connection* cnnX = RunContext::current().cnnX();
    if (!cnnX)
        throw RuntimeError(RuntimeError::DbClosed, QStringLiteral("Keine Verbindung zur Datenbank."));
    // All or nothing: a scale stored without the others would draw the two
    // pictures at different lengths.
    TransactionScope scope(*cnnX);
    const bool gespeichert = TG0->DVTS(QStringLiteral("MX"), MX, bild11) && TG0->DVTS(QStringLiteral("MY"), MX, bild11)
                             && TG0->DVTS(QStringLiteral("MX"), MX, bild10)
                             && TG0->DVTS(QStringLiteral("MY"), MX, bild10)
                             && TG0->DVTS(QStringLiteral("MSP"), EMSP, bild11)
                             && TG0->DVTS(QStringLiteral("MSP"), LMSP, bild10)
                             && TA1->DFTC(QStringLiteral("BO0"), *chkBO0) && TA1->DFTC(QStringLiteral("BO1"), *chkBO1)
                             && TA1->DFTC(QStringLiteral("BO2"), *chkBO2) && TA1->DFTC(QStringLiteral("BO3"), *chkBO3);
    if (!gespeichert)
        return false;
    scope.commit();
    return true;
}

bool frmKONTEXT11::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        // The keypad's decimal key types "." in every locale.
        const auto* taste = static_cast<QKeyEvent*>(event);
        if ((taste->modifiers() & Qt::KeypadModifier)
            && (taste->key() == Qt::Key_Comma || taste->key() == Qt::Key_Period)) {
            box->insert(QStringLiteral("."));
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Only the user leaving the box checks it, not a window or a
        // message box taking the focus.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
        // The box that keeps the focus keeps its selection too.
        if ((grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason || grund == Qt::MouseFocusReason
             || grund == Qt::ShortcutFocusReason)
            && !txt_Validate(*box, QApplication::focusWidget()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmKONTEXT11::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ErrorTrap(kPrefix, QStringLiteral("Hilfe")).okOnly().step([] { FrameServices::current().mnuHILFE_Click(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmKONTEXT11::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // At the right edge of the screen, near its top.
    if (const QScreen* bildschirm = screen()) {
        const QRect flaeche = bildschirm->geometry();
        move(flaeche.x() + static_cast<int>(flaeche.width() - 1.1 * frameGeometry().width()),
             flaeche.y() + static_cast<int>(0.05 * flaeche.height()));
    }
    if (SSTab->currentIndex() == 0) {
        txtMX->selectAll();
        txtMX->setFocus(Qt::OtherFocusReason);
    }
}
