/*
 * Tests where clsKOPFFUSS places its header and footer texts on a recorded landscape A4 printer
 * sheet, in which font, and which texts it draws at all. SetUp fills every field through the
 * setters. Each test may then change margins, identifiers, language or comment, calls
 * KOPFFUSSZEILE and finds the recorded draw operations by their exact text. Expected positions are
 * in millimetres and are derived from DeviceFont widths and heights, so they follow the font
 * metrics rather than fixed numbers. Where defaults matter, a fresh clsKOPFFUSS is bound to the
 * same sheet.
 */
#include "DrawnText.h"
#include "LocaleTest.h"
#include "Recorder.h"
#include "ScriptedDialogs.h"
#include "clsKOPFFUSS.h"

#include <gtest/gtest.h>

namespace {

// Only size and bold are set; every other field keeps DeviceFont's defaults, and the header's
// recorded fonts must equal the result.
DeviceFont arial(double size, bool bold = false)
{
    DeviceFont font;
    font.size = size;
    font.bold = bold;
    return font;
}

// A header on a recorded A4 sheet in landscape, filled as the pages fill
// it, with the default margins of 15 mm.
class KopffussTest : public LocaleTest {
protected:
    void SetUp() override
    {
        LocaleTest::SetUp();
        // The German locale is what makes the footer read 07.03.2024 and 14:05 in the layout test.
        vb::setUserLocale(german);
        // Binding must precede KOPFFUSSZEILE; an unbound header reports error 91 instead of
        // drawing, as the last test shows.
        header.AUSGABEOBJEKT(&sheet, &sheet);
        header.UEBERSCHRIFT(QStringLiteral("Velmora"));
        header.KENNZEICHNUNG(Variant(QStringLiteral("W1")));
        header.KOMMENTAR(QStringLiteral("Stützwand Nord"));
        header.PROJEKT(QStringLiteral("TE1234.56"));
        header.SEITE(3);
        header.SEITENANZAHL(6);
        header.BEARBEITER(QStringLiteral("M. Muster"));
        header.PROGRAMMIERER(QStringLiteral("Ingenieurbüro"));
        header.COPYRIGHT(QStringLiteral("(c) 2024"));
        header.DATUM(QDate(2024, 3, 7));
        // The seconds are set but never drawn: the footer shows only hours and minutes.
        header.UHRZEIT(QTime(14, 5, 33));
    }

    DrawOp drawn(const QString& text) const { return drawnText(sheet, text); }
    bool has(const QString& text) const { return sheet.findText(text) != nullptr; }

    ScriptedDialogs dialogs;
    Recorder sheet{Device::Kind::Printer, Length::millimetres(297), Length::millimetres(210), 600, "Printer"};
    clsKOPFFUSS header;
};

// The first recorded point of the text is compared to 1e-3 mm, and the text is streamed so a
// failure names the text.
void expectAt(const DrawOp& op, double x, double y)
{
    EXPECT_NEAR(op.points[0].x(), x, 1e-3) << op.text.toStdString();
    EXPECT_NEAR(op.points[0].y(), y, 1e-3) << op.text.toStdString();
}

TEST_F(KopffussTest, LaysOutHeaderAndFooterWithinTheMargins)
{
    header.KOPFFUSSZEILE();
    const DeviceFont heading = arial(16, true), line = arial(10), footer = arial(7);

    const DrawOp title = drawn(QStringLiteral("Velmora"));
    expectAt(title, 15, 15);
    EXPECT_EQ(title.font, heading);
    const DrawOp dataSet = drawn(QStringLiteral("Datensatz W1"));
    expectAt(dataSet, 15, 24);
    EXPECT_EQ(dataSet.font, line);
    expectAt(drawn(QStringLiteral("Stützwand Nord")), 15, 24 + 1.5 * line.height());

    // Project and page number on the line whose bottom is the heading's.
    const double rightTop = 15 + heading.height() - line.height();
    const QString project = QStringLiteral("Projekt TE1234.56");
    const double projectLeft = 297 - 15 - line.width(project);
    expectAt(drawn(project), projectLeft, rightTop);
    // The page number's right end lies the width of fifteen spaces left of the project's start.
    expectAt(drawn(QStringLiteral("Seite 3/6")),
             projectLeft - line.width(QString(15, u' ') + QStringLiteral("Seite 3/6")), rightTop);

    // The wider footer line ends at the right margin; the second footer
    // line lies below the bottom margin.
    const QString credit = QStringLiteral("Programmentwicklung: Ingenieurbüro");
    ASSERT_GT(footer.width(credit), footer.width(QStringLiteral("(c) 2024")));
    const double creditLeft = 297 - 15 - footer.width(credit);
    const double bottom = 210 - 15;
    const DrawOp creditText = drawn(credit);
    expectAt(creditText, creditLeft, bottom - footer.height());
    EXPECT_EQ(creditText.font, footer);
    expectAt(drawn(QStringLiteral("(c) 2024")), creditLeft, bottom);
    const double middle = (15 + 297 - 15 - footer.width(QStringLiteral("(c) 2024"))) / 2;
    expectAt(drawn(QStringLiteral("07.03.2024")), middle - footer.width(QStringLiteral("07.03.2024")) / 2,
             bottom - footer.height());
    expectAt(drawn(QStringLiteral("14:05")), middle - footer.width(QStringLiteral("14:05")) / 2, bottom);
    expectAt(drawn(QStringLiteral("Bearbeiter: M. Muster")), 15, bottom - footer.height());
    // Ten texts: title, data set, comment, project, page, two credit lines, date, time and editor.
    EXPECT_EQ(sheet.texts().size(), 10u);
    // KOPFFUSSZEILE leaves the footer font set on the device when it returns.
    EXPECT_EQ(sheet.drawFont(), footer) << "the device keeps the footer's font";
}

TEST_F(KopffussTest, MarginsAreSetOneByOneOrAllTogether)
{
    // Each side word sets only its own margin; the header moves to 7.5 and the footer rests 7.5
    // above the bottom edge.
    header.RANDABSTAND(7.5f, QStringLiteral("oben"));
    header.RANDABSTAND(7.5f, QStringLiteral("unten"));
    header.RANDABSTAND(20, QStringLiteral("links"));
    header.RANDABSTAND(5, QStringLiteral("rechts"));
    header.KOPFFUSSZEILE();
    expectAt(drawn(QStringLiteral("Velmora")), 20, 7.5);
    expectAt(drawn(QStringLiteral("Bearbeiter: M. Muster")), 20, 210 - 7.5 - arial(7).height());
    const DrawOp project = drawn(QStringLiteral("Projekt TE1234.56"));
    // The project text must end exactly at the 5 mm right margin.
    EXPECT_NEAR(project.points[0].x() + arial(10).width(project.text), 297 - 5, 1e-3);

    sheet.clear();
    header.RANDABSTAND(10, QStringLiteral("Oben")); // not one of the four words: all four
    header.KOPFFUSSZEILE();
    expectAt(drawn(QStringLiteral("Velmora")), 10, 10);
}

TEST_F(KopffussTest, TheDataSetLineHoldsTheIdentifiersThatFit)
{
    const DeviceFont line = arial(10);
    // The room for identifiers is the width between both 15 mm margins, minus the plural label.
    const double available = 297 - 30 - line.width(QStringLiteral("Datensätze"));
    // Identifiers of a third of the available width each: two fit with
    // their separators, the third does not.
    QString id = QStringLiteral("D");
    // The id grows until one more X would exceed a third of the room less a separator, so at least
    // two ids plus separators fit.
    while (line.width(id + u'X') < available / 3 - line.width(QStringLiteral(", ")))
        id += u'X';
    const QString a = id + u'A', b = id + u'B', c = id + u'C', d = id + u'D';
    header.KENNZEICHNUNG(std::vector<Variant>{a, b, c, d});
    header.KOPFFUSSZEILE();
    // Whether the third id also fits depends on the font's rounding, so the expected line is
    // chosen from the same measurement.
    const bool third = line.width(a + QStringLiteral(", ") + b + QStringLiteral(", ") + c + u',') <= available;
    const QString expected = third ? a + QStringLiteral(", ") + b + QStringLiteral(", ") + c + QStringLiteral(", ...")
                                   : a + QStringLiteral(", ") + b + QStringLiteral(", ...");
    EXPECT_TRUE(has(QStringLiteral("Datensätze ") + expected));

    // The first identifier always stands, however long.
    sheet.clear();
    const QString huge(200, u'W');
    header.KENNZEICHNUNG(std::vector<Variant>{huge, QStringLiteral("W2")});
    header.KOPFFUSSZEILE();
    // Even when the first id alone overflows, it is drawn, followed by ", ...".
    EXPECT_TRUE(has(QStringLiteral("Datensätze ") + huge + QStringLiteral(", ...")));

    // Three short ones all fit.
    sheet.clear();
    // A numeric identifier is shown in its plain text form.
    header.KENNZEICHNUNG(std::vector<Variant>{QStringLiteral("W1"), QStringLiteral("W2"), 7});
    header.KOPFFUSSZEILE();
    EXPECT_TRUE(has(QStringLiteral("Datensätze W1, W2, 7")));
}

TEST_F(KopffussTest, AnIdentifierWithMarkupIsMeasuredWithItsTagsAndDrawnWithItsRuns)
{
    const DeviceFont line = arial(10);
    header.KENNZEICHNUNG(std::vector<Variant>{QStringLiteral("E{t,1}a"), QStringLiteral("E{t,1}p")});
    header.KOPFFUSSZEILE();
    const DrawOp label = drawn(QStringLiteral("Datensätze E"));
    const DrawOp sub = drawn(QStringLiteral("a"));
    // The tagged run is drawn as its own text in 9 pt, directly after the measured label, lowered
    // by 0.35 of its own height.
    EXPECT_EQ(sub.font, arial(9));
    EXPECT_NEAR(sub.points[0].x(), label.points[0].x() + line.width(label.text), 1e-3);
    EXPECT_NEAR(sub.points[0].y(), 24 + 0.35 * arial(9).height(), 1e-3);
    EXPECT_TRUE(has(QStringLiteral(", E")));
}

TEST_F(KopffussTest, WithoutAnIdentifierThereIsNoDataSetLine)
{
    // The fresh header shows the defaults TE0000.00 and page 1/1.
    clsKOPFFUSS fresh;
    fresh.AUSGABEOBJEKT(&sheet, &sheet);
    fresh.KOMMENTAR(QStringLiteral("Kommentar"));
    fresh.KOPFFUSSZEILE();
    for (const DrawOp& op : sheet.texts())
        EXPECT_FALSE(op.text.startsWith(QStringLiteral("Datensatz"))) << op.text.toStdString();
    // Without a data-set line, the comment keeps its own row.
    expectAt(drawn(QStringLiteral("Kommentar")), 15, 24 + 1.5 * arial(10).height());
    EXPECT_TRUE(has(QStringLiteral("Projekt TE0000.00")));
    EXPECT_TRUE(has(QStringLiteral("Seite 1/1")));
}

TEST_F(KopffussTest, NoCommentNoPageNumberAndTheWiderCopyright)
{
    header.KOMMENTAR(QString());
    // EBOKFS(false) suppresses the page number.
    header.EBOKFS(false);
    header.COPYRIGHT(QStringLiteral("Copyright (c) 2024 Ingenieurgesellschaft für Grundbau mbH"));
    header.KOPFFUSSZEILE();
    EXPECT_FALSE(has(QStringLiteral("Seite 3/6")));
    const DeviceFont line = arial(10), footer = arial(7);
    expectAt(drawn(QStringLiteral("Projekt TE1234.56")), 297 - 15 - line.width(QStringLiteral("Projekt TE1234.56")),
             15 + arial(16, true).height() - line.height());
    const double left = 297 - 15 - footer.width(header.COPYRIGHT());
    expectAt(drawn(header.COPYRIGHT()), left, 210 - 15);
    expectAt(drawn(QStringLiteral("Programmentwicklung: Ingenieurbüro")), left, 210 - 15 - footer.height());
    // Eight texts: the comment and the page number are gone.
    EXPECT_EQ(sheet.texts().size(), 8u);
}

TEST_F(KopffussTest, SpeaksEnglishOrNothingByItsLanguage)
{
    header.SPRACHE(1);
    header.KENNZEICHNUNG(std::vector<Variant>{QStringLiteral("W1"), QStringLiteral("W2")});
    header.KOPFFUSSZEILE();
    for (const char* text : {"Files W1, W2", "Project TE1234.56", "Page 3/6", "Program developed by Ingenieurbüro",
                             "Project Manager: M. Muster"})
        EXPECT_TRUE(has(QString::fromUtf8(text))) << text;
    // The page number stands where the German words would put it.
    const DeviceFont line = arial(10);
    const double projectLeft = 297 - 15 - line.width(QStringLiteral("Project TE1234.56"));
    EXPECT_NEAR(drawn(QStringLiteral("Page 3/6")).points[0].x(),
                projectLeft - line.width(QString(15, u' ') + QStringLiteral("Seite 3/6")), 1e-3);

    sheet.clear();
    header.SPRACHE(1);
    header.KENNZEICHNUNG(Variant(QStringLiteral("W1")));
    header.KOPFFUSSZEILE();
    // One identifier takes the singular label.
    EXPECT_TRUE(has(QStringLiteral("File W1")));

    // Any other language: no fixed words, and the label of the start.
    sheet.clear();
    clsKOPFFUSS other;
    other.AUSGABEOBJEKT(&sheet, &sheet);
    other.SPRACHE(2);
    other.KENNZEICHNUNG(Variant(QStringLiteral("W1")));
    other.UEBERSCHRIFT(QStringLiteral("Velmora"));
    other.KOPFFUSSZEILE();
    QStringList texts;
    for (const DrawOp& op : sheet.texts())
        texts << op.text;
    // With language 2 only the title and the data-set line are drawn, and the label word between
    // the two spaces is empty.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Velmora"), QStringLiteral("Datensatz  W1")}));
}

TEST_F(KopffussTest, GreekRunsStayOnTheLineAndCharacterCodesMoveRightOnPaper)
{
    const DeviceFont line = arial(10);
    header.KOMMENTAR(QStringLiteral("{g,1}j = 30{c,176}"));
    header.KOPFFUSSZEILE();
    const double top = 24 + 1.5 * line.height();
    expectAt(drawn(QStringLiteral("ϕ")), 15, top);
    const double after = 15 + line.width(QStringLiteral("ϕ")) + line.width(QStringLiteral(" = 30"));
    // On a printer, the character-code run is shifted right by 0.35 line heights after " = 30".
    expectAt(drawn(QStringLiteral("°")), after + 0.35 * line.height(), top);

    Recorder screen(Device::Kind::Picture, Length::millimetres(297), Length::millimetres(210));
    clsKOPFFUSS onScreen;
    onScreen.AUSGABEOBJEKT(&screen, &screen);
    onScreen.KOMMENTAR(QStringLiteral("{g,1}j = 30{c,176}"));
    onScreen.KOPFFUSSZEILE();
    // On a picture the same run has no shift.
    EXPECT_NEAR(drawnText(screen, QStringLiteral("°")).points[0].x(), after, 1e-3);
}

TEST_F(KopffussTest, ReportsAnUnboundDeviceInItsBox)
{
    clsKOPFFUSS unbound;
    // The scripted box expects message 91 under the title Kopffuß-Zeile and answers Cancel.
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("91"), QStringLiteral("Kopffuß-Zeile"));
    unbound.KOPFFUSSZEILE();
}

} // namespace
