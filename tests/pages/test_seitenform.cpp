#include "PdfText.h"
#include "Colour.h"
#include "EventPump.h"
#include "ErrorBox.h"
#include "ExpectError.h"
#include "Fehlblattseite.h"
#include "PictureScrollBar.h"
#include "SeiteFixture.h"
#include "Tabellenbild.h"
#include "clsGRAFIK.h"
#include "clsKOPFFUSS.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <cmath>

namespace {

// Whether every pixel of the image has the colour.
bool einfarbig(const QImage& image, std::int32_t farbe)
{
    const QRgb soll = colour::toQColor(farbe).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != soll)
                return false;
    return true;
}

// A PDF point in millimetres.
double mm(double points)
{
    return Length::points(points).millimetres();
}

// Where a picture of a page sits on the form (its top, mm) and the offsets
// it prints at.
struct Platz {
    double oben;
    float XDL;
    float YDO;
};

// A page of two pictures: a table of 40 numbered rows, longer than its
// box, and a box with nothing drawn in it, each at its place.
class Fortsetzungsseite : public Seitenform {
public:
    Fortsetzungsseite(Platz tabelle, Platz leer)
        : Seitenform(QStringLiteral("mdiTEST"), 3), platzTabelle_(tabelle), platzLeer_(leer)
    {
        KEN = QStringLiteral("T1");
        BVERF = QStringLiteral("KE");
        resize(mm(297).roundedPixels(dotsPerInch()), mm(210).roundedPixels(dotsPerInch()));
        picTABELLE->place(mm(15), mm(tabelle.oben), mm(100), mm(40));
        picLEER->place(mm(150), mm(leer.oben), mm(60), mm(30));
        KOPFFUSS(0);
        BILD(1, 0, 0, 0);
    }

protected:
    std::vector<Bild> bilder() const override
    {
        return {{1, picTABELLE, platzTabelle_.XDL, platzTabelle_.YDO}, {2, picLEER, platzLeer_.XDL, platzLeer_.YDO}};
    }
    void BILD(std::int16_t nr, std::int16_t OBJ, float XDL, float YDO) override
    {
        if (nr != 1)
            return;
        ErrorTrap trap(prefix(), QStringLiteral("Tabelle"));
        clsTABELLE* t = tabellenbildAnlegen(trap, tabelle_, *picTABELLE, OBJ, XDL, YDO, &vscTABELLE_);
        if (!t)
            return;
        tabelle_.einrichten(*t, 2.5f, {{"Nr.", "[-]", 20, 0, 1, "#0"}}, 40);
        for (int i = 0; i < 40; ++i)
            tabelle_.rumpf(0, i) = Variant(static_cast<std::int16_t>(i));
        tabelle_.titel = QStringLiteral("Tabelle");
        tabelle_.zeichnen(trap);
    }
    Tabellenbild* tabellenbild(std::int16_t nr) override { return nr == 1 ? &tabelle_ : nullptr; }
    QString naechsteSeite() const override { return {}; }
    QString vorigeSeite() const override { return {}; }

private:
    Platz platzTabelle_;
    Platz platzLeer_;
    PictureBox* picTABELLE = seitenbild("picTABELLE");
    PictureBox* picLEER = seitenbild("picLEER");
    PictureScrollBar vscTABELLE_{*picTABELLE, Qt::Vertical};
    Tabellenbild tabelle_;
};

} // namespace

TEST(Seitenform, PageCountFollowsMethodAndVerification)
{
    struct Fall {
        const char* BVERF;
        std::int16_t NVERF;
        std::optional<std::int16_t> seiten;
    };
    const Fall faelle[] = {{"KE", 0, 4}, {"AE", 0, 4}, {"KE", 1, 7},          {"AE", 2, 7},
                           {"CH", 0, 3}, {"E0", 0, 3}, {"CH", 1, 6},          {"E0", 2, 6},
                           {"KR", 0, {}}, {"", 1, {}}, {"ke", 0, {}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.BVERF) + " " + std::to_string(f.NVERF));
        EXPECT_EQ(Seitenform::SEITENANZAHL(QString::fromLatin1(f.BVERF), f.NVERF), f.seiten);
    }
}

class SeitenformTest : public SeiteFixture {};

TEST_F(SeitenformTest, HeaderOfPageTwoCarriesTheDataSetAndThePageCountOfItsMethod)
{
    struct Fall {
        const char* BVERF;
        const char* NVERF;
        std::int16_t seiten;
    };
    for (const Fall f : {Fall{"KE", "0", 4}, Fall{"KE", "1", 7}, Fall{"CH", "0", 3}, Fall{"E0", "0", 3}}) {
        SCOPED_TRACE(f.BVERF);
        DataSet s;
        s.BVERF = QString::fromLatin1(f.BVERF);
        s.NVERF = QString::fromLatin1(f.NVERF);
        if (s.BVERF == QLatin1String("CH"))
            s.DE = 20;
        mdiSEITE1& page = laden(s);
        const clsKOPFFUSS* kopf = page.KOPFFUSSOBJEKT();
        ASSERT_NE(kopf, nullptr);
        EXPECT_EQ(kopf->SEITE(), 2);
        EXPECT_EQ(kopf->SEITENANZAHL(), f.seiten);
        EXPECT_TRUE(kopf->EBOKFS());
        EXPECT_EQ(kopf->BEARBEITER(), QStringLiteral("Dipl.-Ing. M. Muster"));
        EXPECT_EQ(kopf->PROJEKT(), QStringLiteral("TE1234.56"));
        EXPECT_EQ(kopf->KOMMENTAR(), QStringLiteral("Stützwand Achse 3"));
        EXPECT_EQ(kopf->UEBERSCHRIFT(), QStringLiteral("Velmora"));
        EXPECT_EQ(kopf->SPRACHE(), 3);
        EXPECT_EQ(kopf->DATUM(), QDate::currentDate());
        EXPECT_TRUE(page.EBOKF());
        // Pages 3 and, for the plane-slip methods, 4 load inside page 2.
        const std::vector<int> seite4{65, 75, 85, 95};
        std::vector<int> soll{5, 10, 20, 30, 40, 45, 55, 60};
        if (s.BVERF == QLatin1String("KE"))
            soll.insert(soll.end(), seite4.begin(), seite4.end());
        EXPECT_EQ(context.progress, soll);
        // The legend's picture belongs to the at-rest method alone, and
        // shows only with its option on, which is off here.
        EXPECT_TRUE(page.picBILD14->isHidden());
        EXPECT_EQ(page.objectName(), QStringLiteral("mdiSEITE1"));
    }
}

TEST_F(SeitenformTest, PicturesStandWhereThePageLayoutPutsThem)
{
    DataSet s;
    mdiSEITE1& page = laden(s);
    const double dpi = page.dotsPerInch();
    auto rect = [dpi](const QWidget* w) {
        return std::array<double, 4>{Length::pixels(w->x(), dpi).millimetres(), Length::pixels(w->y(), dpi).millimetres(),
                                     Length::pixels(w->width(), dpi).millimetres(),
                                     Length::pixels(w->height(), dpi).millimetres()};
    };
    const double pixel = Length::pixels(1, dpi).millimetres();
    const std::pair<const QWidget*, std::array<double, 4>> soll[] = {
        {page.picBILD10, {15, 30, 117.5, 133}},     {page.picBILD11, {135, 30, 78.33, 133}},
        {page.picBILD12, {195.33, 30, 68, 26.1}},   {page.picBILD13, {218.33, 123, 45, 40}},
        {page.picBILD14, {208.33, 59.6, 55, 60}},
    };
    for (const auto& [bild, werte] : soll) {
        SCOPED_TRACE(bild->objectName().toStdString());
        const auto ist = rect(bild);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(ist[i], werte[i], pixel);
    }
}

TEST_F(SeitenformTest, KontextSwitchesHeaderOffAndColoursPageAndPictures)
{
    DataSet s;
    mdiSEITE1& page = laden(s);
    const std::int32_t seitenfarbe = colour::RGB(250, 240, 200);
    const std::int32_t bildfarbe = colour::RGB(200, 230, 255);

    page.KONTEXT(false, true, seitenfarbe, bildfarbe);
    EXPECT_FALSE(page.EBOKF());
    EXPECT_TRUE(page.EBOKFS());
    // No header or footer: the form's surface shows its colour alone.
    EXPECT_TRUE(einfarbig(page.image(), seitenfarbe));
    for (PictureBox* bild : {page.picBILD10, page.picBILD11, page.picBILD12, page.picBILD13, page.picBILD14})
        EXPECT_EQ(bild->backColor(), bildfarbe) << bild->objectName().toStdString();
    // Picture 10 is drawn again on its new colour.
    EXPECT_EQ(page.picBILD10->image().pixel(0, page.picBILD10->height() - 1), colour::toQColor(bildfarbe).rgb());
    EXPECT_FALSE(einfarbig(page.picBILD10->image(), bildfarbe));

    // Switched on again, with page numbers off: the header lacks them.
    page.KONTEXT(true, false, seitenfarbe, bildfarbe);
    ASSERT_NE(page.KOPFFUSSOBJEKT(), nullptr);
    EXPECT_FALSE(page.KOPFFUSSOBJEKT()->EBOKFS());
    EXPECT_FALSE(einfarbig(page.image(), seitenfarbe));
}

TEST_F(SeitenformTest, PageKeysShowLoadedNeighboursOnly)
{
    DataSet s;
    mdiSEITE1& page = laden(s);
    folgeseitenEntladen();
    frame.calls.clear();
    page.show();
    // Neither page 1 nor page 3 is loaded: the keys do nothing.
    page.Form_KeyDown(33, 0);
    page.Form_KeyDown(34, 0);
    EXPECT_TRUE(page.isVisible());

    QWidget seite1;
    seite1.setObjectName(QStringLiteral("mdiESEITE1"));
    frame.forms[seite1.objectName()] = &seite1;
    page.Form_KeyDown(34, 0);
    EXPECT_FALSE(page.isVisible());
    EXPECT_TRUE(seite1.isVisible());

    // Page up ignores Ctrl and Shift.
    page.show();
    QWidget seite3;
    seite3.setObjectName(QStringLiteral("mdiSEITE2"));
    frame.forms[seite3.objectName()] = &seite3;
    page.Form_KeyDown(33, 2 | 1);
    EXPECT_FALSE(page.isVisible());
    EXPECT_TRUE(seite3.isVisible());
    EXPECT_TRUE(frame.calls.isEmpty());
}

TEST_F(SeitenformTest, ShortcutsRunTheMainWindowsCommandsAndActivationHidesAnzeigen)
{
    DataSet s;
    mdiSEITE1& page = laden(s);
    frame.calls.clear();
    page.Form_KeyDown('Q', 4);
    page.Form_KeyDown('Q', 2);
    page.Form_KeyDown('A', 2);
    page.Form_KeyDown('P', 2 | 1);
    page.Form_KeyDown('A', 4);
    page.Form_KeyDown('P', 0);
    EXPECT_EQ(frame.calls, (QStringList{"Beenden", "panel 12", "panel 13"}));

    frame.panelVisible[10] = true;
    page.Form_Activate();
    EXPECT_FALSE(frame.panelVisible[10]);

    // The same through the window's own key event.
    QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(&page, &ctrlA);
    EXPECT_EQ(frame.calls.last(), QStringLiteral("panel 12"));
}

TEST_F(SeitenformTest, PrintsOneA4LandscapeSheetWithHeaderAndPictureAtTheirPlaces)
{
    DataSet s;
    mdiSEITE1& page = laden(s);
    const QString pdf = druckenNachPdf();
    page.DRUCKEN();

    const PdfText text(pdf);
    ASSERT_EQ(text.pages().size(), 1u);
    EXPECT_NEAR(mm(text.pages()[0].width), 297, 0.5);
    EXPECT_NEAR(mm(text.pages()[0].height), 210, 0.5);
    // Picture 10 prints at its place (15, 30) moved by (-1, 7): its title
    // 1 mm inside at (15, 38).
    const PdfText::Word* titel = text.find(QStringLiteral("Geometrie"));
    ASSERT_NE(titel, nullptr);
    EXPECT_NEAR(mm(titel->left), 15, 0.6);
    EXPECT_NEAR(mm(titel->top), 38, 1.0);
    ASSERT_NE(text.find(QStringLiteral("TE1234.56")), nullptr);
    ASSERT_NE(text.find(QStringLiteral("2/4")), nullptr);
    // The footer's credit names the maker once, after its own label.
    QStringList woerter;
    for (const PdfText::Word& w : text.words())
        woerter << w.text;
    EXPECT_TRUE(woerter.join(u' ').contains(QStringLiteral("Programmentwicklung: Velmora Ingenieursoftware")))
        << woerter.join(u' ').toStdString();
    // The screen is drawn again afterwards.
    EXPECT_EQ(page.GRAFIK10()->EOBJEKT(), page.picBILD10);
    EXPECT_FALSE(einfarbig(page.picBILD10->image(), page.picBILD10->backColor()));
}

TEST_F(SeitenformTest, WithHeaderSwitchedOffThePrintAndTheScreenAfterItHaveNone)
{
    DataSet s;
    mdiSEITE1& page = laden(s);
    const std::int32_t seitenfarbe = colour::RGB(255, 255, 255);
    page.KONTEXT(false, true, seitenfarbe, seitenfarbe);
    const QString pdf = druckenNachPdf();
    page.DRUCKEN();
    const PdfText text(pdf);
    ASSERT_EQ(text.pages().size(), 1u);
    EXPECT_EQ(text.find(QStringLiteral("TE1234.56")), nullptr);
    EXPECT_NE(text.find(QStringLiteral("Geometrie")), nullptr);
    EXPECT_TRUE(einfarbig(page.image(), seitenfarbe));
}

TEST_F(SeitenformTest, CancelInThePrintBoxDropsThePageAndLeavesTheScreen)
{
    DataSet s;
    mdiSEITE1& page = laden(s);
    // A folder in place of the file: the document can't be written.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("besetzt.pdf")));
    druckenNachPdf(QStringLiteral("besetzt.pdf"));
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Fehler in mdiSEITE1"), QStringLiteral("Drucken von Seite 2"));
    page.DRUCKEN();
    dialogs.verifyConsumed();
    // The picture's kept object is the printer's: no redraw followed.
    EXPECT_NE(page.GRAFIK10()->EOBJEKT(), page.picBILD10);
    EXPECT_TRUE(QFileInfo(ordner.filePath(QStringLiteral("besetzt.pdf"))).isDir());
}

// A further sheet that can't be drawn says so at every printing of the
// page, not only at its first, and OK prints the rest; Cancel drops the
// printout whole, its first sheet too.
TEST_F(SeitenformTest, AFurtherSheetThatFailsSaysSoAtEveryPrintingAndItsCancelWritesNoFile)
{
    Fehlblattseite fehlblatt(QStringLiteral("mdiSEITE2"), 3);
    const QString pdf = druckenNachPdf(QStringLiteral("fehlblatt.pdf"));
    const QString fehler = QStringLiteral("Fehler in mdiSEITE2, Nr. 13\nTypen unverträglich");
    for (int mal = 1; mal <= 3; ++mal) {
        SCOPED_TRACE(mal);
        QFile::remove(pdf);
        dialogs.expectMsgBox(Dialogs::OK, fehler, QStringLiteral("Drucken von Seite 3"));
        fehlblatt.DRUCKEN();
        dialogs.verifyConsumed();
        EXPECT_GE(PdfText(pdf).pages().size(), 2u);
    }
    QFile::remove(pdf);
    dialogs.expectMsgBox(Dialogs::Cancel, fehler, QStringLiteral("Drucken von Seite 3"));
    fehlblatt.DRUCKEN();
    dialogs.verifyConsumed();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(dialogs.shown.size(), 4u);
}

TEST_F(SeitenformTest, ClicksAndKeysWaitUntilLoadAndPrintAreOver)
{
    DataSet s;
    ASSERT_TRUE(calculate(s));
    QWidget seite1;
    seite1.setObjectName(QStringLiteral("mdiESEITE1"));
    frame.forms[seite1.objectName()] = &seite1;

    {
        EventPump::Command befehl;
        seite = std::make_unique<mdiSEITE1>();
        seite->show();
        // Page down, posted before the load: it must not switch pages while
        // the page draws itself.
        QApplication::postEvent(seite.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier));
        seite->Form_Load();
        EXPECT_TRUE(seite->isVisible());
        EXPECT_FALSE(seite1.isVisible());

        druckenNachPdf();
        QApplication::postEvent(seite.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier));
        seite->DRUCKEN();
        EXPECT_TRUE(seite->isVisible());
    }
    // Once the command is over the key comes through.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(seite->isVisible());
    EXPECT_TRUE(seite1.isVisible());
}

TEST_F(SeitenformTest, BecomingTheActiveChildWindowHidesAnzeigen)
{
    DataSet s;
    ASSERT_TRUE(calculate(s));
    QMdiArea bereich;
    bereich.resize(800, 600);
    bereich.show();
    auto* page = new mdiSEITE1;
    bereich.addSubWindow(page)->show();
    page->Form_Load();
    frame.panelVisible[10] = true;
    QWidget andere;
    bereich.addSubWindow(&andere)->show();
    bereich.setActiveSubWindow(bereich.subWindowList().last());
    EXPECT_TRUE(frame.panelVisible[10]);
    bereich.setActiveSubWindow(bereich.subWindowList().first());
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame.panelVisible[10]);
    // Loaded inside the main window, the page fills it.
    EXPECT_TRUE(bereich.subWindowList().first()->isMaximized());
    bereich.removeSubWindow(&andere);
}

// Stored rows a page can't use (an edited or imported project) end its load
// with a run-time error, for the load's error box: never an abort.
TEST_F(SeitenformTest, ARowWithANegativeIndexEndsTheLoadWithARunTimeError)
{
    DataSet mitStreifen = ruhedruck();
    mitStreifen.strips = {{1, 2, 20, 20, 0, 0}};
    DataSet mitStuecken = konventionell();
    mitStuecken.pieces = {{1, 2, 20, 20, 0, 0}};
    const struct {
        const char* name;
        DataSet s;
        const char* sql;
    } faelle[] = {
        {"A2, page 2", konventionell(), "UPDATE A2 SET I1 = -3 WHERE I1 = 0"},
        {"A4, page 2", konventionell(), "UPDATE A4 SET I1 = -1"},
        {"A9, page 2", ruhedruck(), "UPDATE A9 SET I1 = -2 WHERE I1 = 0"},
        {"A10 by strip, page 2", mitStreifen, "UPDATE A10 SET I1 = -1"},
        {"A10 by depth step, page 2", mitStreifen, "UPDATE A10 SET I2 = -7 WHERE I2 = 0"},
        {"A6, page 2", mitStuecken, "UPDATE A6 SET I1 = -1"},
        {"A8, page 4", allgemein(), "UPDATE A8 SET I1 = -1 WHERE I1 = 0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(calculate(f.s));
        db.run(QStringLiteral("DELETE FROM A1; INSERT INTO A1 (ID, BONEU) VALUES (1, 1);") + QLatin1String(f.sql)
               + u';');
        const QString text = expectError(RuntimeError::Subscript, [&] { seiteLaden(); });
        EXPECT_TRUE(text.contains(QStringLiteral("Indizes beginnen bei 0"))) << text.toStdString();
        folgeseitenEntladen();
    }
}

// A reference level far below 0 (an edited project): a Single no longer
// grows by the hatching's half metre there, and the wall's strokes are
// counted rather than summed up to the foot.
TEST_F(SeitenformTest, AWallFarBelowTheReferenceZeroIsHatchedAndTheLoadEnds)
{
    DataSet s = konventionell();
    s.ZKORR = 9e6;
    s.Z = {9e6, 9e6 + 5};
    EXPECT_NE(laden(s).GRAFIK10(), nullptr);
    EXPECT_EQ(Seitenform::schraffurStriche(5), 11);
    EXPECT_EQ(Seitenform::schraffurStriche(4.99f), 10);
    EXPECT_EQ(Seitenform::schraffurStriche(0), 1);
    EXPECT_EQ(Seitenform::schraffurStriche(-1), 1);
    EXPECT_EQ(Seitenform::schraffurStriche(std::nanf("")), 1);
    EXPECT_EQ(Seitenform::schraffurStriche(1e30f), 100001);
}

TEST_F(SeitenformTest, AFurtherSheetSaysItContinuesThePageAtTheHeadersRightMarginJustAboveTheHighestPicture)
{
    // The table with the offsets (0, 0) and the other box with (27, 14),
    // and the other way round; the highest picture on paper is the one
    // whose top and offset give the least.
    struct Fall {
        Platz tabelle;
        Platz leer;
        double oben;
    };
    for (const Fall& f : {Fall{{40, 0, 0}, {60, 27, 14}, 40}, Fall{{40, 0, 0}, {20, 27, 14}, 34},
                          Fall{{40, 27, 14}, {50, 0, 0}, 50}, Fall{{40, 27, 14}, {60, 0, 0}, 54}}) {
        SCOPED_TRACE(testing::Message() << "table at " << f.tabelle.oben << " + " << f.tabelle.YDO << ", box at "
                                        << f.leer.oben << " + " << f.leer.YDO);
        Fortsetzungsseite zweiBilder(f.tabelle, f.leer);
        const QString pdf = druckenNachPdf(QStringLiteral("fortsetzung.pdf"));
        zweiBilder.DRUCKEN();
        const PdfText text(pdf);
        ASSERT_GE(text.pages().size(), 2u);
        std::vector<const PdfText::Word*> vermerk;
        for (const PdfText::Word& w : text.words())
            if (w.page == 1 && (vermerk.empty() ? w.text == QLatin1String("Fortsetzung")
                                                : std::abs(w.top - vermerk.front()->top) < 1))
                vermerk.push_back(&w);
        ASSERT_EQ(vermerk.size(), 4u);
        EXPECT_EQ(vermerk.back()->text, QStringLiteral("3"));
        // The header's frame ends 15 mm from the sheet's right edge.
        EXPECT_NEAR(mm(vermerk.back()->right), 297 - 15, 0.5);
        // The pictures stand on whole pixels of the screen.
        const double oben =
            Length::pixels(Length::millimetres(f.oben).roundedPixels(zweiBilder.dotsPerInch()), zweiBilder.dotsPerInch())
                .millimetres();
        EXPECT_NEAR(mm(vermerk.front()->bottom), oben, 0.5);
        EXPECT_LE(mm(vermerk.front()->bottom), oben + 0.05);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}
