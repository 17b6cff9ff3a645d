#include "EventPump.h"
#include "PdfText.h"
#include "PictureScrollBar.h"
#include "QtDialogs.h"
#include "SeiteFixture.h"
#include "clsGRAFIK.h"
#include "clsKOPFFUSS.h"
#include "frmKONTEXT.h"
#include "frmKONTEXT11.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

// Page 2 of a conventional data set (vertical wall 5 m high, friction angle
// 20° at the wall) with the mouse and the scroll bars.
class InteraktionTest : public SeiteFixture {
protected:
    mdiSEITE1& seite2Laden()
    {
        DataSet s;
        s.BE = 10;
        s.DE = 20;
        mdiSEITE1& page = laden(s);
        frame.forms[QStringLiteral("mdiSEITE1")] = &page;
        frame.active = &page;
        return page;
    }

    // A button pressed, or the mouse moved, at (X, Y) mm of a picture.
    static void druecken(PictureBox& picture, Qt::MouseButton button, double X = 10, double Y = 10)
    {
        senden(picture, QEvent::MouseButtonPress, button, button, X, Y);
        senden(picture, QEvent::MouseButtonRelease, button, Qt::NoButton, X, Y);
    }
    static void bewegen(PictureBox& picture, double X, double Y)
    {
        senden(picture, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, X, Y);
    }
    static void senden(PictureBox& picture, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                       double X, double Y)
    {
        const double dpi = picture.dotsPerInch();
        const QPointF punkt(Length::millimetres(X).pixels(dpi), Length::millimetres(Y).pixels(dpi));
        QMouseEvent event(type, punkt, picture.mapToGlobal(punkt), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&picture, &event);
    }
    // Types the length scale (m per 10 mm) into the dialog a right click
    // on picture 10 opens, and confirms it with OK.
    void laengenSetzen(mdiSEITE1& page, const QString& laengen)
    {
        dialogs.expectForm([laengen](QDialog& dialog) {
            auto& kontext = dynamic_cast<frmKONTEXT11&>(dialog);
            kontext.txtMX->selectAll();
            kontext.txtMX->insert(laengen);
            kontext.cmdOK->click();
            return kontext.result();
        });
        druecken(*page.picBILD10, Qt::RightButton);
        dialogs.verifyConsumed();
    }
    // The page as the user sees it: shown, its window the active one, so
    // that a box takes the activation from it.
    static void zeigen(mdiSEITE1& page)
    {
        page.show();
        QApplication::setActiveWindow(&page);
        ASSERT_EQ(QApplication::activeWindow(), &page);
    }
    // The right arrow of a horizontal bar pressed, and held: its release
    // never reaches the bar while a box is open.
    static QPoint pfeil(const QScrollBar& bar) { return {bar.width() - 3, bar.height() / 2}; }
    static void pfeilDruecken(QScrollBar& bar) { QTest::mousePress(&bar, Qt::LeftButton, {}, pfeil(bar)); }
    // The page shown, a click on the right arrow of picture 11's bar: the
    // view moves one step, drawn anew.
    static void pfeilKlicken(mdiSEITE1& page)
    {
        zeigen(page);
        QScrollBar* bar = page.hscBILD11->widget();
        ASSERT_TRUE(page.hscBILD11->visible());
        const int vorher = bar->value();
        const clsGRAFIK* gezeichnet = page.GRAFIK11();
        QTest::mouseClick(bar, Qt::LeftButton, {}, pfeil(*bar));
        EXPECT_EQ(bar->value(), vorher + bar->singleStep());
        EXPECT_NE(page.GRAFIK11(), gezeichnet);
    }
    // Longer than a held arrow waits before it repeats its step.
    static void wiederholungAbwarten() { QTest::qWait(800); }
    // From now on the plot settings are gone: every draw of picture 11
    // says so in its boxes.
    void plotEinstellungenEntfernen() { db.run(QStringLiteral("ALTER TABLE G0 RENAME TO G0_weg;")); }
    // Each box that was shown, by its title and text.
    QStringList gezeigt() const
    {
        QStringList boxen;
        for (const ScriptedDialogs::Box& box : dialogs.shown)
            boxen << box.title + u' ' + box.text;
        return boxen;
    }

    // The at-rest method with a compaction zone that leaves the first
    // layer, and the box that says so, expected once more.
    static DataSet verdichtungUeberSchicht1()
    {
        DataSet s;
        s.ETYP = QStringLiteral("RE");
        s.BVERF = QStringLiteral("E0");
        s.GEOSCH = QStringLiteral("S");
        s.P = 50;
        s.STLE0 = 1;
        s.Z = {0, 1, 2};
        s.lowerLayers = {{18, 0, 0, 30, 0, 0}};
        return s;
    }
    void verdichtungsmeldungErwarten()
    {
        dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Diese Berechnungsvariante ist nicht verfügbar."),
                             QStringLiteral("Verdichtungsdruck"));
    }

    static bool fadenkreuz(const QWidget& picture)
    {
        return picture.testAttribute(Qt::WA_SetCursor) && picture.cursor().shape() == Qt::CrossCursor;
    }
    static bool standardzeiger(const QWidget& picture) { return !picture.testAttribute(Qt::WA_SetCursor); }

    // Picture 11 as its draw leaves it: a drawing object with these plot
    // settings and its earth-pressure scale; the page's length scale.
    static void bild11(mdiSEITE1& page, const clsGRAFIK::PlotSettings& s, float MSP11, float MX)
    {
        page.GRAFIK11_ = std::make_unique<clsGRAFIK>();
        page.GRAFIK11_->plotSettings(s);
        page.MSP11_ = MSP11;
        page.MX_ = MX;
    }
};

TEST_F(InteraktionTest, OtherButtonsSwitchTheCrosshairTheRightButtonOpensTheDialog)
{
    mdiSEITE1& page = seite2Laden();
    for (PictureBox* picture : {page.picBILD10, page.picBILD11}) {
        SCOPED_TRACE(picture->objectName().toStdString());
        EXPECT_TRUE(standardzeiger(*picture));
        druecken(*picture, Qt::LeftButton);
        EXPECT_TRUE(fadenkreuz(*picture));
        // A redraw keeps the mode.
        page.BILDER();
        EXPECT_TRUE(fadenkreuz(*picture));

        // The right button leaves the pointer as it is.
        dialogs.expectForm([](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QStringLiteral("frmKONTEXT11"));
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kontextmenü Geometrie und Erddruckverlauf"));
            return int(QDialog::Rejected);
        });
        druecken(*picture, Qt::RightButton);
        dialogs.verifyConsumed();
        EXPECT_TRUE(fadenkreuz(*picture));

        druecken(*picture, Qt::MiddleButton);
        EXPECT_TRUE(standardzeiger(*picture));
    }
}

TEST_F(InteraktionTest, Picture10ReadsOutTheDepthUnderTheCrosshair)
{
    mdiSEITE1& page = seite2Laden();
    const clsGRAFIK::PlotSettings s = page.GRAFIK10()->plotSettings();
    ASSERT_EQ(s.OY, -1);
    ASSERT_GT(s.MY, 0);
    // The millimetre of a depth: depth grows downwards from YMIN at the top
    // of the plot area.
    const auto Y = [&](double z) { return s.RO + s.YSHIFT + (z - s.YMIN) / s.MY; };

    bewegen(*page.picBILD10, 20, Y(2.5));
    EXPECT_EQ(page.picBILD10->toolTip(), QString());

    druecken(*page.picBILD10, Qt::LeftButton);
    struct Fall {
        const QLocale* locale;
        double z;
        const char* text;
    };
    const Fall faelle[] = {{&german, 2.5, "z = 2,50"}, {&english, 2.5, "z = 2.50"}, {&german, 4.126, "z = 4,13"},
                           {&english, 0, "z = 0.00"}};
    for (const Fall& f : faelle) {
        vb::setUserLocale(*f.locale);
        bewegen(*page.picBILD10, 20, Y(f.z));
        EXPECT_EQ(page.picBILD10->toolTip(), QString::fromUtf8(f.text));
    }
    // The first move after switching off empties the tooltip.
    druecken(*page.picBILD10, Qt::LeftButton);
    bewegen(*page.picBILD10, 20, Y(3));
    EXPECT_EQ(page.picBILD10->toolTip(), QString());
}

TEST_F(InteraktionTest, Picture11ReadsOutThePressureInItsUnitsAndTheDepth)
{
    mdiSEITE1& page = seite2Laden();
    // Margins of 5 mm, x from -1 m at the left, depth from 0 m at the top,
    // 0.05 m per mm; 2 kN/m² per mm: a pressure p lies at p * 0.05 / 2 m.
    clsGRAFIK::PlotSettings s;
    s.OX = 1;
    s.OY = -1;
    s.RL = s.RR = s.RO = s.RU = 5;
    s.XMIN = -1;
    s.YMIN = 0;
    s.MX = s.MY = 0.05f;
    bild11(page, s, 2, 0.05f);
    const auto X = [](double p) { return 5 + (p * 0.05 / 2 + 1) / 0.05; };
    const auto Y = [](double z) { return 5 + z / 0.05; };

    druecken(*page.picBILD11, Qt::LeftButton);
    struct Fall {
        const QLocale* locale;
        double p, z;
        const char* text;
    };
    // The zero line at 25 mm; 1 mm further is MSP = 2 kN/m².
    const Fall faelle[] = {
        {&english, 12.35, 2.5, "x = 12.35 [kN/m²]; z = 2.50 [m]"},
        {&german, 12.35, 2.5, "x = 12,35 [kN/m²]; z = 2,50 [m]"},
        {&english, 0, 1, "x = 0.00 [kN/m²]; z = 1.00 [m]"},
        {&english, 2, 1, "x = 2.00 [kN/m²]; z = 1.00 [m]"},
        {&english, -10, 0.25, "x = -10.00 [kN/m²]; z = 0.25 [m]"},
    };
    for (const Fall& f : faelle) {
        vb::setUserLocale(*f.locale);
        bewegen(*page.picBILD11, X(f.p), Y(f.z));
        EXPECT_EQ(page.picBILD11->toolTip(), QString::fromUtf8(f.text));
    }
    druecken(*page.picBILD11, Qt::LeftButton);
    bewegen(*page.picBILD11, X(1), Y(1));
    EXPECT_EQ(page.picBILD11->toolTip(), QString());
}

TEST_F(InteraktionTest, TheDialogsOkStoresTheScalesAndRedrawsPage2WhoseReadOutFollows)
{
    mdiSEITE1& page = seite2Laden();
    ASSERT_NE(page.MX(), 0.1f);
    laengenSetzen(page, QStringLiteral("1"));
    EXPECT_FLOAT_EQ(static_cast<float>(g0("MX")), 0.1f);
    // Picture 10 was drawn again at the new scale.
    EXPECT_FLOAT_EQ(page.MX(), 0.1f);
    const clsGRAFIK::PlotSettings s = page.GRAFIK10()->plotSettings();
    EXPECT_FLOAT_EQ(s.MY, 0.1f);
    druecken(*page.picBILD10, Qt::LeftButton);
    vb::setUserLocale(english);
    bewegen(*page.picBILD10, 20, s.RO + s.YSHIFT + (3 - s.YMIN) / 0.1);
    EXPECT_EQ(page.picBILD10->toolTip(), QStringLiteral("z = 3.00"));
}

TEST_F(InteraktionTest, OkRedrawsPage2OnlyWhenTheDialogServesIt)
{
    mdiSEITE1& page = seite2Laden();
    const auto ok = [](QDialog& dialog) {
        auto& kontext = dynamic_cast<frmKONTEXT11&>(dialog);
        kontext.cmdOK->click();
        return kontext.result();
    };
    const auto oeffnen = [&] {
        const clsGRAFIK* vorher = page.GRAFIK10();
        dialogs.expectForm(ok);
        druecken(*page.picBILD10, Qt::RightButton);
        dialogs.verifyConsumed();
        return page.GRAFIK10() != vorher;
    };
    QWidget seite1;
    seite1.setObjectName(QStringLiteral("mdiESEITE1"));
    QWidget andere;
    andere.setObjectName(QStringLiteral("frmINFO"));

    EXPECT_TRUE(oeffnen());
    // Another active window keeps what the last opening found.
    frame.active = &andere;
    EXPECT_TRUE(oeffnen());
    frame.active = &seite1;
    EXPECT_FALSE(oeffnen());
    frame.active = nullptr;
    EXPECT_FALSE(oeffnen());
    frame.active = &page;
    EXPECT_TRUE(oeffnen());
}

TEST_F(InteraktionTest, ScrollBarsRedrawTheirPicturesOnlyWhenTheUserMovesThem)
{
    mdiSEITE1& page = seite2Laden();
    // 10 mm of drawing show 0.2 m: the geometry no longer fits its box.
    db.run(QStringLiteral("UPDATE G0 SET MX = 0.02, MY = 0.02 WHERE ID = 1 AND IDOBJEKT = 10;"));
    page.BILD10(0, 0, 0);
    QScrollBar* h10 = page.hscBILD10->widget();
    ASSERT_TRUE(page.hscBILD10->visible());
    // Opened at the new scale with the wall in view; back at the start of
    // both ranges for what follows.
    EXPECT_GT(h10->value(), 0);
    h10->setValue(0);
    page.vscBILD10->widget()->setValue(0);
    page.BILD10(0, 0, 0);
    EXPECT_EQ(page.GRAFIK10()->plotSettings().XSHIFT, 0);

    // A value set by a program, as the drawing sets it, draws nothing.
    const clsGRAFIK* vorher = page.GRAFIK10();
    h10->setValue(h10->pageStep());
    EXPECT_EQ(page.GRAFIK10(), vorher);
    h10->setValue(0);

    // The user's page step to the right shifts the drawing to the left.
    h10->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(h10->value(), h10->pageStep());
    EXPECT_NE(page.GRAFIK10(), vorher);
    EXPECT_LT(page.GRAFIK10()->plotSettings().XSHIFT, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Down the vertical bar: the drawing moves up.
    vorher = page.GRAFIK10();
    QScrollBar* v10 = page.vscBILD10->widget();
    ASSERT_TRUE(page.vscBILD10->visible());
    v10->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_NE(page.GRAFIK10(), vorher);
    EXPECT_LT(page.GRAFIK10()->plotSettings().YSHIFT, 0);

    // An action that moves nothing draws nothing.
    vorher = page.GRAFIK10();
    h10->triggerAction(QAbstractSlider::SliderToMinimum);
    h10->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(h10->value(), 0);
    EXPECT_NE(page.GRAFIK10(), vorher);
    vorher = page.GRAFIK10();
    h10->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(page.GRAFIK10(), vorher);

    // The horizontal bar of picture 11 leaves picture 10 as it is.
    QScrollBar* h11 = page.hscBILD11->widget();
    h11->setRange(0, 10000);
    h11->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(page.GRAFIK10(), vorher);
}

// A scale at which the geometry no longer fits its box: both depth pictures
// open with the top of the wall in view near their upper left, and they
// keep one vertical position, whichever bar moves, on screen and on paper.
TEST_F(InteraktionTest, AScaleChangeOpensWithTheWallInViewAndBothDepthPicturesScrollTogether)
{
    mdiSEITE1& page = seite2Laden();
    laengenSetzen(page, QStringLiteral("0,5"));
    ASSERT_TRUE(page.vscBILD10->visible());
    ASSERT_TRUE(page.hscBILD10->visible());

    // The top of the wall lies inside both pictures, near the upper left.
    for (const clsGRAFIK* g : {page.GRAFIK10(), page.GRAFIK11()}) {
        clsGRAFIK& grafik = const_cast<clsGRAFIK&>(*g);
        float x = 0, y = 0;
        ASSERT_TRUE(grafik.KOORDTRANS(0, 0, x, y));
        const clsGRAFIK::PlotSettings& s = grafik.plotSettings();
        EXPECT_GE(x, s.RL);
        EXPECT_LT(x, s.RL + 40);
        EXPECT_GE(y, s.RO);
        EXPECT_LT(y, s.RO + 40);
    }
    const auto gleicheHoehe = [&] {
        EXPECT_EQ(page.vscBILD11->value(), page.vscBILD10->value());
        EXPECT_FLOAT_EQ(page.GRAFIK11()->plotSettings().YSHIFT, page.GRAFIK10()->plotSettings().YSHIFT);
    };
    gleicheHoehe();

    // Either vertical bar moves both pictures.
    const float vorher = page.GRAFIK10()->plotSettings().YSHIFT;
    page.vscBILD11->widget()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_LT(page.GRAFIK10()->plotSettings().YSHIFT, vorher);
    gleicheHoehe();
    page.vscBILD10->widget()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    gleicheHoehe();

    // The printout shows the same window: the wall's dimension stands on it.
    const QString pdf = druckenNachPdf(QStringLiteral("gerollt.pdf"));
    page.DRUCKEN();
    const PdfText blatt(pdf);
    QStringList woerter;
    for (const PdfText::Word& w : blatt.words())
        woerter << w.text;
    EXPECT_TRUE(woerter.contains(QStringLiteral("5,00"))) << woerter.join(u' ').toStdString();
    gleicheHoehe();
}

// The at-rest method with a compaction zone that leaves the first layer:
// the page says so once where it is made (its load, new scales), and not
// when a scroll bar only moves the view or the page is printed; a printing
// that fails says so each time, the page's message still not.
TEST_F(InteraktionTest, TheCompactionMessageComesOnceWhereThePageIsMadeAFailedPrintingEachTime)
{
    const DataSet s = verdichtungUeberSchicht1();
    verdichtungsmeldungErwarten();
    mdiSEITE1& page = laden(s);
    frame.forms[QStringLiteral("mdiSEITE1")] = &page;
    frame.active = &page;
    dialogs.verifyConsumed();
    ASSERT_EQ(dialogs.shown.size(), 1u);

    // The scale dialog's OK: once, although picture 11 opens at the new
    // scale with a second draw.
    dialogs.expectForm([](QDialog& dialog) {
        auto& kontext = dynamic_cast<frmKONTEXT11&>(dialog);
        kontext.txtMX->selectAll();
        kontext.txtMX->insert(QStringLiteral("0,5"));
        kontext.cmdOK->click();
        return kontext.result();
    });
    verdichtungsmeldungErwarten();
    druecken(*page.picBILD10, Qt::RightButton);
    dialogs.verifyConsumed();
    EXPECT_EQ(dialogs.shown.size(), 3u) << gezeigt().join(u'\n').toStdString();

    // A click on the arrow of picture 11's bar, and no box comes (an
    // unexpected one fails the test).
    ASSERT_NO_FATAL_FAILURE(pfeilKlicken(page));
    page.hscBILD10->widget()->triggerAction(QAbstractSlider::SliderPageStepAdd);

    druckenNachPdf(QStringLiteral("verdichtung.pdf"));
    page.DRUCKEN();
    EXPECT_EQ(dialogs.shown.size(), 3u) << gezeigt().join(u'\n').toStdString();

    // A folder in place of the file: the document can't be written.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("besetzt.pdf")));
    druckenNachPdf(QStringLiteral("besetzt.pdf"));
    for (int mal = 1; mal <= 3; ++mal) {
        SCOPED_TRACE(mal);
        dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in mdiSEITE1, Nr. 75\nPfad/Datei-Zugriffsfehler"),
                             QStringLiteral("Drucken von Seite 2"));
        page.DRUCKEN();
        dialogs.verifyConsumed();
    }
    EXPECT_EQ(dialogs.shown.size(), 6u) << gezeigt().join(u'\n').toStdString();
}

// The page's window resized while a box of its drawing is open (the main
// window widens for its command panels meanwhile): the header and footer
// are drawn for the new size after the drawing, once, and not inside it.
TEST_F(InteraktionTest, AResizeWhileABoxOfADrawingIsOpenDrawsTheHeaderOnceAfterTheDrawing)
{
    mdiSEITE1& page = seite2Laden();
    laengenSetzen(page, QStringLiteral("0,5"));
    zeigen(page);
    plotEinstellungenEntfernen();
    dialogs.answerAllWithOk();
    const clsKOPFFUSS* vorher = page.KOPFFUSSOBJEKT();
    ASSERT_NE(vorher, nullptr);
    const QSize groesser = page.size() + QSize(60, 30);
    bool imKasten = false;
    dialogs.whileNextBoxOpen([&] {
        page.resize(groesser);
        imKasten = page.KOPFFUSSOBJEKT() == vorher;
    });
    const std::size_t frueher = dialogs.shown.size();

    page.hscBILD11->widget()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_GT(dialogs.shown.size(), frueher) << "the drawing showed a box";
    ASSERT_EQ(page.size(), groesser);
    EXPECT_TRUE(imKasten) << "the header was drawn while the box was open";
    EXPECT_EQ(page.KOPFFUSSOBJEKT(), vorher) << "the header was drawn inside the drawing";

    QCoreApplication::processEvents();
    const clsKOPFFUSS* danach = page.KOPFFUSSOBJEKT();
    EXPECT_NE(danach, vorher) << "no header for the new size";
    QCoreApplication::processEvents();
    EXPECT_EQ(page.KOPFFUSSOBJEKT(), danach) << "the header was drawn a second time";
}

// The same for a page made by its load alone, at the scales a first load
// stored with the data set, so that its bars open with part of the drawing
// out of view: the load says so once, and neither the first scroll right
// after it nor the re-layout by the page-layout dialog's OK says so again.
TEST_F(InteraktionTest, TheCompactionMessageOfTheLoadComesNotAgainOnTheFirstScrollNorOnARelayout)
{
    const DataSet s = verdichtungUeberSchicht1();
    verdichtungsmeldungErwarten();
    laden(s);
    dialogs.verifyConsumed();
    // 10 mm of drawing show 0.5 m, kept as the data set's scales.
    db.run(QStringLiteral("UPDATE G0 SET MX = 0.05, MY = 0.05 WHERE ID = 1 AND IDOBJEKT IN (10, 11);"
                          "UPDATE A1 SET BONEU = 0;"));
    verdichtungsmeldungErwarten();
    mdiSEITE1& page = seiteLaden();
    frame.forms[QStringLiteral("mdiSEITE1")] = &page;
    frame.active = &page;
    dialogs.verifyConsumed();
    ASSERT_EQ(dialogs.shown.size(), 2u) << gezeigt().join(u'\n').toStdString();
    ASSERT_FLOAT_EQ(page.MX(), 0.05f);

    ASSERT_NO_FATAL_FAILURE(pfeilKlicken(page));

    // A click on the page beside its pictures opens the page-layout dialog;
    // its OK lays the page out anew with the header switched off.
    druecken(page, Qt::LeftButton, 1, 1);
    ASSERT_TRUE(frmKONTEXT::geladen());
    frmKONTEXT& dialog = frmKONTEXT::laden();
    dialog.chkBOKF->click();
    const clsGRAFIK* gezeichnet = page.GRAFIK11();
    dialog.cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmKONTEXT::geladen());
    EXPECT_FALSE(page.EBOKF());
    EXPECT_NE(page.GRAFIK11(), gezeichnet);
    EXPECT_EQ(dialogs.shown.size(), 2u) << gezeigt().join(u'\n').toStdString();
}

// A box that a scroll bar's redraw shows takes the activation, and the
// mouse with it, from the page: the arrow held down when it opened has
// moved the view once, however long the box stays open and whether or not
// its release ever comes; and each of the redraw's boxes comes once.
TEST_F(InteraktionTest, AnArrowHeldWhileItsRedrawShowsABoxMovesTheViewOnce)
{
    mdiSEITE1& page = seite2Laden();
    laengenSetzen(page, QStringLiteral("0,5"));
    zeigen(page);
    plotEinstellungenEntfernen();
    dialogs.answerAllWithOk();
    QScrollBar* bar = page.hscBILD11->widget();
    ASSERT_TRUE(page.hscBILD11->visible());
    const int vorher = bar->value();
    const std::size_t frueher = dialogs.shown.size();

    pfeilDruecken(*bar);
    wiederholungAbwarten();
    EXPECT_EQ(bar->value(), vorher + bar->singleStep());
    const QStringList boxen = gezeigt().mid(static_cast<qsizetype>(frueher));
    ASSERT_FALSE(boxen.isEmpty());
    for (const QString& box : boxen)
        EXPECT_EQ(boxen.count(box), 1) << box.toStdString();
    // The release that comes after the box changes nothing.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, pfeil(*bar));
    wiederholungAbwarten();
    EXPECT_EQ(bar->value(), vorher + bar->singleStep());
}

// The same with the program's own boxes, whose loop runs while they are
// open: the held arrow's repeat, or any other move of the bar, starts no
// drawing of the page inside the box's loop, and the bar stays where the
// view is drawn. An end of the program that comes meanwhile (SIGTERM)
// closes the box as its cancel button would, and the boxes the drawing
// shows after it as soon as they show; it comes after the drawing, with
// the page whole.
TEST_F(InteraktionTest, NoDrawingOfThePageStartsWhileABoxOfItsDrawingIsOpen)
{
    mdiSEITE1& page = seite2Laden();
    laengenSetzen(page, QStringLiteral("0,5"));
    zeigen(page);
    plotEinstellungenEntfernen();
    QScrollBar* bar = page.hscBILD11->widget();
    ASSERT_TRUE(page.hscBILD11->visible());

    QtDialogs programm;
    Dialogs::install(&programm);
    const auto zurueck = qScopeGuard([&] { Dialogs::install(&dialogs); });
    // For each box that opens, how many message boxes are open with it.
    std::vector<int> offen;
    int beendet = 0;
    QTimer antwort;
    QObject::connect(&antwort, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("gesehen").toBool())
            return;
        box->setProperty("gesehen", true);
        int boxen = 0;
        for (QWidget* fenster : QApplication::topLevelWidgets())
            boxen += qobject_cast<QMessageBox*>(fenster) && fenster->isVisible() ? 1 : 0;
        offen.push_back(boxen);
        // A wheel turned over the bar while the box is open.
        const int jetzt = bar->value();
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(bar->value(), jetzt);
        if (offen.size() == 1)
            QTimer::singleShot(800, [&] { EventPump::requestEnd([&] { ++beendet; }); });
    });
    antwort.start(10);

    const int vorher = bar->value();
    pfeilDruecken(*bar);
    EXPECT_EQ(beendet, 0) << "never inside the drawing";
    QCoreApplication::processEvents();
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(bar->value(), vorher + bar->singleStep());
    ASSERT_FALSE(offen.empty());
    EXPECT_EQ(offen, std::vector<int>(offen.size(), 1));
    ASSERT_NE(page.GRAFIK11(), nullptr);
    EXPECT_EQ(page.picBILD11->findChildren<QScrollBar*>().size(), 2);
}
