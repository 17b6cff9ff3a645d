#include "frmINFO.h"

#include "Dialogs.h"
#include "Installation.h"
#include "RunContext.h"
#include "RuntimeError.h"
#include "Twips.h"
#include "clsADRESSE.h"
#include "mdiAUTOSTART.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

const QString kPrefix = QStringLiteral("Fehler in frmINFO, Nr. ");

// A long credit would run past the box: it ends after the first comma from
// the 50th character on, and the rest is hinted at.
QString shortenedCredit(const QString& credit)
{
    if (credit.size() <= 50)
        return credit;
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
    setFont(arial(8.25, false));
    setFixedSize(twips::toPixels(8955, *this), twips::toPixels(7290, *this));

    const auto at = [this](QWidget* widget, double left, double top) {
        widget->move(twips::toPixels(left, *this), twips::toPixels(top, *this));
    };
    constexpr std::array<double, 8> addressTops{90, 330, 560, 810, 1140, 1320, 1500, 1680};
    for (std::size_t i = 0; i < lblADRESSE.size(); ++i) {
        lblADRESSE[i] = new QLabel(this);
        lblADRESSE[i]->setTextFormat(Qt::PlainText);
        if (i <= 3)
            lblADRESSE[i]->setFont(arial(9.75, true));
        at(lblADRESSE[i], 1800, addressTops[i]);
    }
    auto* rule = new QFrame(this);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(twips::toPixels(90, *this), twips::toPixels(1920, *this), twips::toPixels(8940, *this), 2);
    constexpr std::array<double, 7> programTops{2610, 2850, 3180, 3570, 3840, 4110, 4380};
    for (std::size_t i = 0; i < lblPROGRAMM.size(); ++i) {
        lblPROGRAMM[i] = new QLabel(this);
        lblPROGRAMM[i]->setTextFormat(Qt::PlainText);
        if (i == 1 || i == 2)
            lblPROGRAMM[i]->setFont(arial(12, true));
        at(lblPROGRAMM[i], 1800, programTops[i]);
    }
    imgFIRMA = new QLabel(this);
    imgFIRMA->setGeometry(twips::toPixels(510, *this), twips::toPixels(540, *this), twips::toPixels(480, *this),
                          twips::toPixels(480, *this));
    imgINSTITUT = new QLabel(this);
    imgINSTITUT->setScaledContents(true);
    imgINSTITUT->setGeometry(twips::toPixels(7050, *this), 0, twips::toPixels(1950, *this),
                             twips::toPixels(1890, *this));
    cmdSCHLIESSEN = new QPushButton(QStringLiteral("Schließen"), this);
    cmdSCHLIESSEN->setFont(arial(11.25, false));
    cmdSCHLIESSEN->setGeometry(twips::toPixels(6330, *this), twips::toPixels(6420, *this),
                               twips::toPixels(1600, *this), twips::toPixels(400, *this));
    cmdSCHLIESSEN->setDefault(true);
    connect(cmdSCHLIESSEN, &QPushButton::clicked, this, &QDialog::accept);

    Form_Load(start);
    for (QLabel* l : lblADRESSE)
        l->adjustSize();
    for (QLabel* l : lblPROGRAMM)
        l->adjustSize();
}

void frmINFO::Form_Load(const mdiAUTOSTART& start)
{
    try {
        const clsADRESSE ADRESSE;
        const QString credit = shortenedCredit(Installation::text(QStringLiteral("Programm/Entwicklung")));
        lblADRESSE[0]->setText(ADRESSE.FIRMA1());
        lblADRESSE[1]->setText(ADRESSE.FIRMA2());
        lblADRESSE[2]->setText(ADRESSE.PLZ() + QStringLiteral(", ") + ADRESSE.STR());
        lblADRESSE[5]->setText(QStringLiteral("Fax: ") + ADRESSE.FAX());
        lblADRESSE[6]->setText(QStringLiteral("E-Mail: ") + ADRESSE.EMAIL());
        lblADRESSE[7]->setText(QStringLiteral("Internet: ") + ADRESSE.URL());

        const std::int16_t SPRACHE = RunContext::current().SPRACHE();
        const bool english = SPRACHE == 1;
        setWindowTitle((english ? QStringLiteral("Info of ") : QStringLiteral("Info zu ")) + QStringLiteral("OXA"));
        lblADRESSE[3]->setText((english ? QStringLiteral("Head of Found.: ") : QStringLiteral("Vorsitzender: "))
                               + ADRESSE.VORSITZ());
        lblADRESSE[4]->setText((english ? QStringLiteral("Phone: ") : QStringLiteral("Telefon: ")) + ADRESSE.TEL());
        lblPROGRAMM[0]->setText(Installation::text(QStringLiteral("Programm/Familie"), SPRACHE));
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
        if (const QString path = Installation::picturePath(QStringLiteral("Bilder/Firmenlogo")); !path.isEmpty())
            imgFIRMA->setPixmap(QPixmap(path));
        if (const QString path = Installation::picturePath(QStringLiteral("Bilder/Institutslogo")); !path.isEmpty())
            imgINSTITUT->setPixmap(QPixmap(path));
    } catch (const RuntimeError& error) {
        Dialogs::current().msgBox(kPrefix + QString::number(error.number()) + u'\n' + error.description(),
                                  Dialogs::OKOnly, Dialogs::Exclamation, QStringLiteral("OXA"));
    }
}
