/*
 * Checks the address block, the start screen and the about box against an installation file
 * written into a temporary folder. SetUp points the run context at that folder and writes the file
 * with a default developer credit. Each test sets context.sprache and, where needed, rewrites the
 * file before it builds the object it checks. The objects are built afresh in every loop pass, so
 * each pass reads the language and file as they stand then.
 */
#include "LocaleTest.h"
#include "ScriptedDialogs.h"
#include "TestRunContext.h"
#include "Length.h"
#include "clsADRESSE.h"
#include "frmINFO.h"
#include "mdiAUTOSTART.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The address block, the start screen and the about box, on an
// installation file of the test's own.
class FrameInstallation : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Makes the code under test look for oxa-installation.ini in the temporary folder.
        context.folder = dir.path();
        writeInstallation(QStringLiteral("N. N., A. B."));
    }

    // Truncates and rewrites the whole file. FIRMA1, FIRMA2, PLZ, version, family and rights come
    // in _DE and _EN forms; the other keys have one form. The credit fills Entwicklung through
    // arg.
    void writeInstallation(const QString& credit)
    {
        QFile file(dir.filePath(QStringLiteral("oxa-installation.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("[Adresse]\n"
                                  "FIRMA1_DE=\"Firma\"\nFIRMA1_EN=\"Company\"\n"
                                  "FIRMA2_DE=\"Hochschule\"\nFIRMA2_EN=\"University\"\n"
                                  "PLZ_DE=\"12345 Stadt\"\nPLZ_EN=\"12345 Town\"\n"
                                  "STR=\"Weg 2\"\nVORSITZ=\"Dr. V\"\nTEL=\"0123\"\nFAX=\"0456\"\n"
                                  "EMAIL=\"a@b.example\"\nURL=\"www.b.example\"\n"
                                  "[Programm]\nVersion_DE=\"Mai 2003\"\nVersion_EN=\"May 2003\"\n"
                                  "Familie_DE=\"Familie\"\nFamilie_EN=\"Family\"\n"
                                  "Rechte_DE=\"© Firma\"\nRechte_EN=\"© Company\"\n"
                                  "Entwicklung=\"%1\"\n")
                       .arg(credit)
                       .toUtf8());
    }

    // Removed with its files when the fixture is destroyed.
    QTemporaryDir dir;
    TestRunContext context;
    ScriptedDialogs dialogs;
};

TEST_F(FrameInstallation, AddressFollowsTheLanguageWhereItHasTwoForms)
{
    // Pairs a language with the expected FIRMA1, FIRMA2 and PLZ.
    struct Case {
        std::int16_t SPRACHE;
        QStringList values;
    };
    const QStringList single{QStringLiteral("Weg 2"), QStringLiteral("Dr. V"), QStringLiteral("0123"),
                             QStringLiteral("0456"), QStringLiteral("a@b.example"), QStringLiteral("www.b.example")};
    // Language 1 takes the _EN forms and 3 the _DE forms. Language 2 leaves the two-form keys
    // empty, while the single-form keys still read as written.
    const std::vector<Case> cases{
        {1, {QStringLiteral("Company"), QStringLiteral("University"), QStringLiteral("12345 Town")}},
        {3, {QStringLiteral("Firma"), QStringLiteral("Hochschule"), QStringLiteral("12345 Stadt")}},
        {2, {QString(), QString(), QString()}}};
    for (const Case& c : cases) {
        context.sprache = c.SPRACHE;
        // Built after the language is set, a new block in each pass.
        const clsADRESSE ADRESSE;
        EXPECT_EQ((QStringList{ADRESSE.FIRMA1(), ADRESSE.FIRMA2(), ADRESSE.PLZ()}), c.values) << c.SPRACHE;
        EXPECT_EQ((QStringList{ADRESSE.STR(), ADRESSE.VORSITZ(), ADRESSE.TEL(), ADRESSE.FAX(), ADRESSE.EMAIL(),
                               ADRESSE.URL()}),
                  single)
            << c.SPRACHE;
    }
}

TEST_F(FrameInstallation, MissingInstallationFileLeavesTheBlockEmpty)
{
    // With the file gone, the header stays empty but the version label keeps its prefix, giving
    // "Version " with nothing after it.
    QFile::remove(dir.filePath(QStringLiteral("oxa-installation.ini")));
    mdiAUTOSTART start;
    // Width and height are handed over in twips.
    start.Form_Load(Length::twips(12000), Length::twips(8000));
    EXPECT_EQ(start.lblKOPF[0]->text(), QString());
    EXPECT_EQ(start.lblVERSION->text(), QStringLiteral("Version "));
}

TEST_F(FrameInstallation, StartScreenTextsByLanguage)
{
    struct Case {
        std::int16_t SPRACHE;
        QString chairman;
        QString contact;
        QString version;
    };
    for (const Case& c :
         {Case{1, QStringLiteral("Head of Found.: Dr. V"),
               QStringLiteral("Phone: 0123, E-Mail: a@b.example, Internet: www.b.example"),
               QStringLiteral("Version May 2003")},
          Case{3, QStringLiteral("Vorsitzender: Dr. V"),
               QStringLiteral("Telefon: 0123, E-Mail: a@b.example, Internet: www.b.example"),
               QStringLiteral("Version Mai 2003")}}) {
        context.sprache = c.SPRACHE;
        mdiAUTOSTART start;
        start.Form_Load(Length::twips(12000), Length::twips(8000));
        // Label 1 joins PLZ and STR with ", ", for example "12345 Town, Weg 2".
        EXPECT_EQ(start.lblKOPF[0]->text(), c.SPRACHE == 1 ? QStringLiteral("Company") : QStringLiteral("Firma"));
        EXPECT_EQ(start.lblKOPF[1]->text(),
                  c.SPRACHE == 1 ? QStringLiteral("12345 Town, Weg 2") : QStringLiteral("12345 Stadt, Weg 2"));
        EXPECT_EQ(start.lblKOPF[2]->text(), c.chairman);
        // Phone, e-mail and internet share one line, joined by ", ", each behind its language's
        // prefix.
        EXPECT_EQ(start.lblKOPF[3]->text(), c.contact);
        // The title is the same in both languages and is not among the keys written here; the
        // subtitle is empty.
        EXPECT_EQ(start.lblTITEL->text(), QStringLiteral("Velmora"));
        EXPECT_EQ(start.lblUNTERTITEL->text(), QString());
        EXPECT_EQ(start.lblVERSION->text(), c.version);
    }
}

TEST_F(FrameInstallation, StartScreenLayoutFollowsTheWindowsInnerSize)
{
    mdiAUTOSTART start;
    // The screen's logical resolution, 1440 twips to the inch.
    const auto px = [&start](double tw) { return static_cast<int>(std::lround(tw * start.logicalDpiX() / 1440.0)); };
    // Sized before Form_Load so the layout is computed from this inner size.
    start.resize(px(12000), px(8000));
    start.Form_Load(Length::twips(12000), Length::twips(8000));

    // The header frame is inset by 120 twips on each side: 120 + 11760 + 120 = 12000.
    EXPECT_EQ(start.fraKOPF->x(), px(120));
    EXPECT_EQ(start.fraKOPF->width(), px(11760));
    EXPECT_EQ(start.pgbBERECHNEN->x(), px(200));
    EXPECT_EQ(start.pgbBERECHNEN->width(), px(3000));
    EXPECT_TRUE(start.pgbBERECHNEN->isHidden());
    EXPECT_EQ(start.pgbBERECHNEN->value(), 0);
    // The version label sits 1000 twips above the 8000-twip bottom.
    EXPECT_EQ(start.lblVERSION->y(), px(7000));
    EXPECT_EQ(start.lblVERSION->x(), px(200));
    // The progress bar sits three rows of 345 twips above the version label: 7000 - 1035 = 5965
    // twips. A tolerance of 1 px absorbs separate rounding.
    EXPECT_NEAR(start.pgbBERECHNEN->y(), px(7000 - 3 * 345), 1);
    // The title is centred across.
    EXPECT_NEAR(start.lblTITEL->x() + start.lblTITEL->width() / 2.0, px(6000), 1);
}

TEST_F(FrameInstallation, AboutBoxInBothLanguages)
{
    struct Case {
        std::int16_t SPRACHE;
        QString title;
        QStringList address;
        QStringList programme;
        QString button;
    };
    // Eight address labels and seven programme labels. Programme label 2 is empty and label 3
    // holds the file name in parentheses.
    const std::vector<Case> cases{
        {1, QStringLiteral("Info of OXA"),
         {QStringLiteral("Company"), QStringLiteral("University"), QStringLiteral("12345 Town, Weg 2"),
          QStringLiteral("Head of Found.: Dr. V"), QStringLiteral("Phone: 0123"), QStringLiteral("Fax: 0456"),
          QStringLiteral("E-Mail: a@b.example"), QStringLiteral("Internet: www.b.example")},
         {QStringLiteral("Family"), QStringLiteral("Velmora"), QString(), QStringLiteral("(OXA.exe)"),
          QStringLiteral("Version May 2003"), QStringLiteral("© Company"),
          QStringLiteral("Program developed by: N. N., A. B.")},
         QStringLiteral("Done")},
        {3, QStringLiteral("Info zu OXA"),
         {QStringLiteral("Firma"), QStringLiteral("Hochschule"), QStringLiteral("12345 Stadt, Weg 2"),
          QStringLiteral("Vorsitzender: Dr. V"), QStringLiteral("Telefon: 0123"), QStringLiteral("Fax: 0456"),
          QStringLiteral("E-Mail: a@b.example"), QStringLiteral("Internet: www.b.example")},
         {QStringLiteral("Familie"), QStringLiteral("Velmora"), QString(), QStringLiteral("(OXA.exe)"),
          QStringLiteral("Version Mai 2003"), QStringLiteral("© Firma"),
          QStringLiteral("Programmentwicklung: N. N., A. B.")},
         QStringLiteral("Schließen")},
    };
    for (const Case& c : cases) {
        context.sprache = c.SPRACHE;
        mdiAUTOSTART start;
        start.Form_Load(Length::twips(12000), Length::twips(8000));
        // Built from the loaded start screen, from which it takes the title and version.
        frmINFO box(start);
        EXPECT_EQ(box.windowTitle(), c.title);
        QStringList address;
        for (QLabel* l : box.lblADRESSE)
            address << l->text();
        EXPECT_EQ(address, c.address);
        QStringList programme;
        for (QLabel* l : box.lblPROGRAMM)
            programme << l->text();
        EXPECT_EQ(programme, c.programme);
        EXPECT_EQ(box.cmdSCHLIESSEN->text(), c.button);
        // A default button means Enter closes the box.
        EXPECT_TRUE(box.cmdSCHLIESSEN->isDefault());
    }
}

TEST_F(FrameInstallation, AboutBoxIsLaidOutAsDesignedInTwips)
{
    mdiAUTOSTART start;
    start.Form_Load(Length::twips(12000), Length::twips(8000));
    frmINFO box(start);
    // The screen's logical resolution, 1440 twips to the inch.
    const auto px = [&box](double tw) { return static_cast<int>(std::lround(tw * box.logicalDpiX() / 1440.0)); };
    // At 96 dpi, 8955 x 7290 twips is 597 x 486 px.
    EXPECT_EQ(box.size(), QSize(px(8955), px(7290)));
    // Equal minimum and maximum sizes keep the box from being resized.
    EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "a fixed border";
    EXPECT_EQ(box.lblADRESSE[3]->pos(), QPoint(px(1800), px(810)));
    EXPECT_EQ(box.lblPROGRAMM[6]->pos(), QPoint(px(1800), px(4380)));
    EXPECT_EQ(box.imgFIRMA->geometry(), QRect(px(510), px(540), px(480), px(480)));
    EXPECT_EQ(box.imgINSTITUT->geometry(), QRect(px(7050), 0, px(1950), px(1890)));
    EXPECT_EQ(box.cmdSCHLIESSEN->geometry(), QRect(px(6330), px(6420), px(1600), px(400)));
}

// Trace: with 50 characters and then ", Zweiter, Dritter", the first comma is the 51st character.
// The text is cut after that comma and " ..." is added. With 48 characters, the comma at 49 is too
// early, so the cut falls at the next comma, at 58. A long credit with no comma is shown whole.
TEST_F(FrameInstallation, LongDeveloperCreditEndsAfterACommaFromTheFiftiethCharacter)
{
    // The 50th character differs from the rest, so a cut that keeps it can be told apart from one
    // that drops it.
    const QString fifty = QString(49, u'x') + u'y'; // 50 characters
    const std::vector<std::pair<QString, QString>> cases{
        {fifty, fifty},
        {fifty + QStringLiteral(", Zweiter, Dritter"), fifty + QStringLiteral(", ...")},
        {QString(49, u'x') + QStringLiteral(", Zweiter"), QString(49, u'x') + QStringLiteral(", ...")},
        {QString(48, u'x') + QStringLiteral(", Zweiter, Dritter"),
         QString(48, u'x') + QStringLiteral(", Zweiter, ...")},
        {fifty + QStringLiteral(" und Partner"), fifty + QStringLiteral(" und Partner")},
    };
    // Language 3 gives the prefix "Programmentwicklung: ".
    context.sprache = 3;
    mdiAUTOSTART start;
    start.Form_Load(Length::twips(12000), Length::twips(8000));
    for (const auto& [credit, shown] : cases) {
        writeInstallation(credit);
        // A new box is built after each rewrite, so the credit is read afresh every time.
        frmINFO box(start);
        EXPECT_EQ(box.lblPROGRAMM[6]->text(), QStringLiteral("Programmentwicklung: ") + shown) << credit.toStdString();
    }
}

} // namespace
