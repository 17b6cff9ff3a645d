/*
 * Builds the about box: widgets are placed in twips, turned into pixels at the screen's logical
 * resolution, and then filled by Form_Load. Form_Load reads the address object, the installation
 * texts and the start screen's title, subtitle and version labels, and uses English captions when
 * the language is 1. After filling, each label is sized to fit its text.
 */
#include "frmINFO.h"

#include "ErrorBox.h"
#include "Installation.h"
#include "RunContext.h"
#include "Length.h"
#include "clsADRESSE.h"
#include "mdiAUTOSTART.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Heads the text of any error trapped while the box fills.
const QString kPrefix = QStringLiteral("Fehler in frmINFO, Nr. ");

// A long credit would run past the box: it ends after the first comma from
// the 50th character on, and the rest is hinted at.
QString shortenedCredit(const QString& credit)
{
    if (credit.size() <= 50)
        return credit;
    // For example, an 80-character credit with commas at indexes 30 and 62 keeps its first 63
    // characters plus " ...". With no comma at or after index 49, the whole credit stays.
    const qsizetype comma = credit.indexOf(u',', 49);
    return comma < 0 ? credit : credit.left(comma + 1) + QStringLiteral(" ...");
}

QFont arial(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

frmINFO::frmINFO(const mdiAUTOSTART& start, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmINFO"));
    // The base font for every child widget; the bold address lines, the title lines and the button
    // set their own.
    setFont(arial(8.25, false));
    // The box is designed in twips; the screen's logical resolution turns
    // them into pixels.
    const auto px = [this](double twips) { return Length::twips(twips).roundedPixels(logicalDpiX()); };
    // At 96 dots per inch a pixel is 15 twips, so the box is about 597 by 486 pixels.
    setFixedSize(px(8955), px(7290));

    // Entry i is the top of address label i; the first four labels are larger and bold.
    constexpr std::array<double, 8> addressTops{90, 330, 560, 810, 1140, 1320, 1500, 1680};
    for (std::size_t i = 0; i < lblADRESSE.size(); ++i) {
        lblADRESSE[i] = new QLabel(this);
        lblADRESSE[i]->setTextFormat(Qt::PlainText);
        if (i <= 3)
            lblADRESSE[i]->setFont(arial(9.75, true));
        lblADRESSE[i]->move(px(1800), px(addressTops[i]));
    }
    auto* rule = new QFrame(this);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // The height stays 2 pixels at any resolution, which is just enough for the sunken line.
    rule->setGeometry(px(90), px(1920), px(8940), 2);
    constexpr std::array<double, 7> programTops{2610, 2850, 3180, 3570, 3840, 4110, 4380};
    for (std::size_t i = 0; i < lblPROGRAMM.size(); ++i) {
        lblPROGRAMM[i] = new QLabel(this);
        lblPROGRAMM[i]->setTextFormat(Qt::PlainText);
        if (i == 1 || i == 2)
            lblPROGRAMM[i]->setFont(arial(12, true));
        lblPROGRAMM[i]->move(px(1800), px(programTops[i]));
    }
    imgFIRMA = new QLabel(this);
    // The company logo is not scaled, so a larger picture is clipped to this square.
    imgFIRMA->setGeometry(px(510), px(540), px(480), px(480));
    imgINSTITUT = new QLabel(this);
    imgINSTITUT->setScaledContents(true);
    // The institute logo is stretched to fill its box at the top edge.
    imgINSTITUT->setGeometry(px(7050), 0, px(1950), px(1890));
    cmdSCHLIESSEN = new QPushButton(QStringLiteral("Schließen"), this);
    cmdSCHLIESSEN->setFont(arial(11.25, false));
    cmdSCHLIESSEN->setGeometry(px(6330), px(6420), px(1600), px(400));
    cmdSCHLIESSEN->setDefault(true);
    connect(cmdSCHLIESSEN, &QPushButton::clicked, this, &QDialog::accept);

    Form_Load(start);
    // This must come after Form_Load: the labels are created without a size, and adjustSize
    // measures the text they hold now.
    for (QLabel* l : lblADRESSE)
        l->adjustSize();
    for (QLabel* l : lblPROGRAMM)
        l->adjustSize();
}

void frmINFO::Form_Load(const mdiAUTOSTART& start)
{
    // An error ends the filling; the box shows what was set so far.
    ErrorTrap(kPrefix, QStringLiteral("OXA")).okOnly().step([&] {
        // The address object is built inside the trap, so a failure here is reported like any
        // other.
        const clsADRESSE ADRESSE;
        const QString credit = shortenedCredit(Installation::text(QStringLiteral("Programm/Entwicklung")));
        lblADRESSE[0]->setText(ADRESSE.FIRMA1());
        lblADRESSE[1]->setText(ADRESSE.FIRMA2());
        lblADRESSE[2]->setText(ADRESSE.PLZ() + QStringLiteral(", ") + ADRESSE.STR());
        lblADRESSE[5]->setText(QStringLiteral("Fax: ") + ADRESSE.FAX());
        lblADRESSE[6]->setText(QStringLiteral("E-Mail: ") + ADRESSE.EMAIL());
        lblADRESSE[7]->setText(QStringLiteral("Internet: ") + ADRESSE.URL());

        // Language 1 picks the English captions; any other value keeps German. The value is also
        // passed on so the installation texts come in that language.
        const std::int16_t SPRACHE = RunContext::current().SPRACHE();
        const bool english = SPRACHE == 1;
        setWindowTitle((english ? QStringLiteral("Info of ") : QStringLiteral("Info zu ")) + QStringLiteral("OXA"));
        lblADRESSE[3]->setText((english ? QStringLiteral("Head of Found.: ") : QStringLiteral("Vorsitzender: "))
                               + ADRESSE.VORSITZ());
        lblADRESSE[4]->setText((english ? QStringLiteral("Phone: ") : QStringLiteral("Telefon: ")) + ADRESSE.TEL());
        lblPROGRAMM[0]->setText(Installation::text(QStringLiteral("Programm/Familie"), SPRACHE));
        // The start screen's labels are copied as they read at this moment.
        lblPROGRAMM[1]->setText(start.lblTITEL->text());
        lblPROGRAMM[2]->setText(start.lblUNTERTITEL->text());
        lblPROGRAMM[3]->setText(QStringLiteral("(OXA.exe)"));
        lblPROGRAMM[4]->setText(start.lblVERSION->text());
        lblPROGRAMM[5]->setText(Installation::text(QStringLiteral("Programm/Rechte"), SPRACHE));
        lblPROGRAMM[6]->setText((english ? QStringLiteral("Program developed by: ")
                                         : QStringLiteral("Programmentwicklung: "))
                                + credit);
        if (english)
            cmdSCHLIESSEN->setText(QStringLiteral("Done"));
        // An empty path leaves the logo label blank.
        if (const QString path = Installation::picturePath(QStringLiteral("Bilder/Firmenlogo")); !path.isEmpty())
            imgFIRMA->setPixmap(QPixmap(path));
        if (const QString path = Installation::picturePath(QStringLiteral("Bilder/Institutslogo")); !path.isEmpty())
            imgINSTITUT->setPixmap(QPixmap(path));
    });
}
