// The evaluation commands "Eingabegrafik", "Berechnen" and "Neuberechnen":
// output page 1 or 2 of the active data set hosted and shown, the frame in
// output mode, the A1 flag, and the frame's state given back on every way
// out.

#include "DocumentRecorder.h"
#include "FlexGrid.h"
#include "FrameFixture.h"
#include "Length.h"
#include "PdfQueue.h"
#include "PdfText.h"
#include "UserInput.h"
#include "Seitenform.h"
#include "StatusPanel.h"
#include "TemporaryTmpdir.h"
#include "ZipEntry.h"
#include "OdtText.h"
#include "Colour.h"
#include "ErrorBox.h"
#include "PictureScrollBar.h"
#include "Recorder.h"
#include "clsTABELLE.h"
#include "mdiSEITE2.h"
#include "mdiAUTOSTART.h"
#include "mdiEINGABE.h"
#include "mdiESEITE1.h"
#include "mdiSEITE1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPainter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScreen>
#include <QTest>
#include <map>
#include <sqlite3.h>

namespace {

class Auswerten : public FrameFixture {
protected:
    // The project's data set BSP1 (ID 1, active): active pressure by the
    // conventional theory on a vertical wall 5 m high in sand, no loads;
    // method is the calculation method stored with it.
    void dataSet(const char* method = "KE")
    {
        run(projectDatabase(),
            QStringLiteral("INSERT INTO E2 (ID, ETYP, MINE, BVERF, NY, MAXDETH, GEOFL, GEOSCH, NVERF, ZKORR, EFR, NU, "
                           "STLE0, P) VALUES (1, 'AE', 0, '%1', 10, 180, 'E', 'H', '0', 0, 1, 3, 0, 0);"
                           "INSERT INTO E3_1 (ID, BE, AL) VALUES (1, 0, 0);"
                           "INSERT INTO E3_2 (ID, I1, Z) VALUES (1, 0, 0), (1, 1, 5);"
                           "INSERT INTO E4_1 (ID, I1, GAZ, GAX, C, PH, AD, DE) VALUES (1, 0, 18, 0, 0, 30, 0, 0);"
                           "INSERT INTO E4_2 (ID, FGA, KAHMIN) VALUES (1, 1, 0.2);"
                           "INSERT INTO E5_1 (ID, PV, PH) VALUES (1, 0, 0);"
                           "INSERT INTO E5_2 (ID, I1, I2, XPS, PVS, PHS) VALUES (1, 0, 0, 0, 0, 0), (1, 0, 1, 0, 0, 0);"
                           "INSERT INTO E5_3 (ID, I1, I2, XPS, PVS, PHS) VALUES (1, 0, 0, 0, 0, 0), (1, 0, 1, 0, 0, 0);"
                           "INSERT INTO E6 (ID, GAGAZ, GAGAX, GAC, GAPH, GAA, GADE) VALUES (1, 1, 1, 1, 1, 1, 1);")
                .arg(QLatin1String(method))
                .toUtf8());
    }

    frmMAIN& started()
    {
        frmMAIN& main = start();
        EXPECT_FALSE(main.ended());
        return main;
    }

    // The hosted windows of a form name.
    static int hosted(const frmMAIN& main, const QString& name)
    {
        int n = 0;
        for (const QMdiSubWindow* window : main.mdiClient->subWindowList())
            n += window->objectName() == name;
        return n;
    }

    // BONEU of the data set's A1 row in the work copy.
    QString boneu() const { return scalar(workCopy(), QStringLiteral("SELECT CAST(BONEU AS INTEGER) FROM A1 WHERE ID = 1")); }

    static bool outputPanelsShown(const frmMAIN& main)
    {
        for (int i = 10; i <= 15; ++i)
            if (main.Panels(i)->isHidden())
                return false;
        return true;
    }

    // The frame as it was before the command: no command panels of the
    // pages, the file menu enabled.
    static void expectNoOutputMode(const frmMAIN& main)
    {
        for (int i = 10; i <= 15; ++i)
            EXPECT_TRUE(main.Panels(i)->isHidden()) << i;
        EXPECT_TRUE(main.mnuDATEI->menuAction()->isEnabled());
    }

    // What every way out gives back: busy switch on, progress bar hidden
    // at 0, no pointer of the command left.
    static void expectStateRestored(const frmMAIN& main)
    {
        EXPECT_TRUE(main.busySwitch());
        EXPECT_TRUE(main.startScreen()->pgbBERECHNEN->isHidden());
        EXPECT_EQ(main.startScreen()->pgbBERECHNEN->value(), 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
};

TEST_F(Auswerten, NeuberechnenShowsPage2InOutputModeAndClearsBoneu)
{
    dataSet();
    frmMAIN& main = started();
    main.mnuNEUBERECHNEN->trigger();

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(hosted(main, QStringLiteral("mdiSEITE1")), 1);
    auto* seite = qobject_cast<mdiSEITE1*>(main.loadedForm(QStringLiteral("mdiSEITE1")));
    ASSERT_NE(seite, nullptr);
    EXPECT_FALSE(seite->parentWidget()->isHidden());
    EXPECT_EQ(main.mdiClient->activeSubWindow(), seite->parentWidget());
    // Pages 3 and 4 were loaded hidden; only page 2 is shown.
    EXPECT_TRUE(main.loadedForm(QStringLiteral("mdiSEITE2"))->parentWidget()->isHidden());
    EXPECT_TRUE(main.loadedForm(QStringLiteral("mdiSEITE3"))->parentWidget()->isHidden());
    // The page was drawn: the slip surface of the method is there, and the
    // header still stands above the pictures although pages 3 and 4 were
    // hosted after it.
    EXPECT_FALSE(seite->XGF().empty());
    const QImage shown = seite->grab().toImage();
    const auto px = [&](double mm) { return Length::millimetres(mm).roundedPixels(seite->dotsPerInch()); };
    const auto ink = [&](const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += shown.pixelColor(x, y).lightness() < 100;
        return n;
    };
    EXPECT_GT(ink(QRect(QPoint(px(10), px(5)), QPoint(px(60), px(25)))), 0) << "header";
    // The footer stands at the foot of the window, so the page knew its
    // size when it drew it.
    EXPECT_GT(ink(QRect(0, shown.height() - px(12), px(80), px(12))), 0) << "footer";
    EXPECT_TRUE(outputPanelsShown(main));
    EXPECT_FALSE(main.mnuDATEI->menuAction()->isEnabled());
    EXPECT_TRUE(main.mnuAUSWERTEN->menuAction()->isEnabled());
    EXPECT_TRUE(main.mnuEXTRAS->menuAction()->isEnabled());
    EXPECT_EQ(boneu(), QStringLiteral("0"));
    expectStateRestored(main);
    // The results are in the work copy.
    EXPECT_NE(scalar(workCopy(), QStringLiteral("SELECT COUNT(*) FROM A2 WHERE ID = 1")), QStringLiteral("0"));
    EXPECT_TRUE(closeAskedToSave(main));
}

// In a window narrower than the captions of the command panels, the panels
// that each command shows at its end widen the main window after the page
// was drawn: the page draws its header and footer again for the window it
// ends in, so that both reach to the right margin of that window and no
// longer stand where the narrower window had its margin. The same holds for
// a page loaded hidden beside it and shown later by its page key, also after
// a screen copy: it fills the window it is shown in.
TEST_F(Auswerten, APageMatchesTheWindowItsCommandPanelsWiden)
{
    struct Fall {
        const char* befehl;
        QAction* frmMAIN::*menu;
        const char* seite;
        const char* danach; // shown by page up; none for page 1
    };
    dataSet();
    frmMAIN& main = started();
    main.showNormal();
    for (const Fall& f : {Fall{"Neuberechnen", &frmMAIN::mnuNEUBERECHNEN, "mdiSEITE1", "mdiSEITE2"},
                          Fall{"Eingabegrafik", &frmMAIN::mnuEINGABEGRAFIK, "mdiESEITE1", nullptr}}) {
        SCOPED_TRACE(f.befehl);
        main.resize(400, 666);
        runEventLoop();
        emit main.mnuAUSWERTEN->aboutToShow();
        (main.*f.menu)->trigger();
        runEventLoop();
        ASSERT_TRUE(outputPanelsShown(main));

        std::vector<const Seitenform*> seiten{
            qobject_cast<const Seitenform*>(main.loadedForm(QString::fromLatin1(f.seite)))};
        ASSERT_NE(seiten.front(), nullptr);
        if (f.danach) {
            // A screen copy of the page first: it leaves the hidden pages
            // taken for maximised at the size they had.
            dialogs.expectInput(QStringLiteral("Seite2"));
            main.stbMAIN_PanelClick(12);
            dialogs.verifyConsumed();
            QKeyEvent bildAuf(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
            QApplication::sendEvent(main.loadedForm(QString::fromLatin1(f.seite)), &bildAuf);
            runEventLoop();
            seiten.push_back(qobject_cast<const Seitenform*>(main.loadedForm(QString::fromLatin1(f.danach))));
            ASSERT_NE(seiten.back(), nullptr);
            ASSERT_FALSE(seiten.back()->parentWidget()->isHidden());
        }
        const QSize fenster = main.mdiClient->viewport()->size();
        for (const Seitenform* seite : seiten) {
            SCOPED_TRACE(seite->objectName().toStdString());
            EXPECT_EQ(seite->size(), fenster);
            // The form's own drawing, without its pictures: header and
            // footer, each ending at the right margin of 15 mm.
            const QImage& bild = seite->image();
            const auto px = [&](double mm) { return Length::millimetres(mm).roundedPixels(seite->dotsPerInch()); };
            const auto rechtesEnde = [&](int oben, int unten) {
                int ende = -1;
                for (int y = std::max(oben, 0); y <= std::min(unten, bild.height() - 1); ++y)
                    for (int x = ende + 1; x < bild.width(); ++x)
                        if (bild.pixelColor(x, y).lightness() < 100)
                            ende = x;
                return ende;
            };
            const int rand = fenster.width() - px(15);
            const int kopf = rechtesEnde(px(7.5), px(25));
            const int fuss = rechtesEnde(fenster.height() - px(20), fenster.height() - px(2.5));
            EXPECT_LE(kopf, rand) << "window " << fenster.width();
            EXPECT_GT(kopf, rand - px(1.5)) << "window " << fenster.width();
            EXPECT_LE(fuss, rand) << "window " << fenster.width();
            EXPECT_GT(fuss, rand - px(1.5)) << "window " << fenster.width();
        }
        // "Schließen" narrows the window's least width again.
        main.stbMAIN_PanelClick(15);
        runEventLoop();
    }
}

// On a laptop's screen the status bar keeps the main window inside it. With
// the longest texts the information panels hold (a project folder that
// fills its panel, a data set of eight wide letters) and every command
// panel shown by "Neuberechnen", the window keeps the screen's width, also
// after "Schließen". The information panels give way first, their whole
// texts in their tool tips; then the command panels share what is left
// evenly, each with its caption whole, inside the window and clickable.
TEST_F(Auswerten, TheStatusBarKeepsTheMainWindowInsideItsScreen)
{
    const QString ordner = root + QStringLiteral("/WWWWWWWWWWWWWWWWWWW");
    const QString projekt = QStringLiteral("WWWW0001.00");
    dataSet();
    run(projectDatabase(), "UPDATE E1 SET KEN = 'WMWMWMWM' WHERE ID = 1;");
    ASSERT_TRUE(QDir().mkpath(ordner + u'/' + projekt));
    ASSERT_TRUE(QFile::copy(projectDatabase(), ordner + u'/' + projekt + QStringLiteral("/OXA.mdb")));
    run(archive(),
        QStringLiteral("UPDATE ADMIN SET PROJEKTSPFAD = '%1', PROJEKT = '%2';").arg(ordner, projekt).toUtf8());
    frmMAIN& main = started();
    ASSERT_EQ(main.Panels(1)->Text(), QStringLiteral(" ... /WWWWWWWWWWWWWWWWWWW/"));
    const int entworfen = Length::twips(2293).roundedPixels(main.logicalDpiX());
    const auto textBreite = [](const StatusPanel& panel) {
        return panel.fontMetrics().horizontalAdvance(panel.Text()) + 2 * panel.frameWidth();
    };

    const struct {
        const char* name;
        int breite; // of the screen; 0 for the window maximised on the test's own
    } faelle[] = {{"1366 px", 1366}, {"1024 px", 1024}, {"maximised", 0}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        if (fall.breite > 0) {
            main.showNormal();
            main.move(0, 0);
            main.resize(fall.breite, 700);
        } else {
            main.showMaximized();
        }
        runEventLoop();
        const int breite = main.width();
        if (fall.breite > 0) {
            ASSERT_EQ(breite, fall.breite);
        } else {
            ASSERT_LE(main.frameGeometry().width(), main.screen()->availableGeometry().width());
        }

        emit main.mnuAUSWERTEN->aboutToShow();
        main.mnuNEUBERECHNEN->trigger();
        runEventLoop();
        ASSERT_TRUE(outputPanelsShown(main));
        EXPECT_EQ(main.width(), breite);

        std::vector<int> befehlsbreiten;
        for (int i = 10; i <= 15; ++i) {
            const StatusPanel& panel = *main.Panels(i);
            const QRect lage(panel.mapTo(&main, QPoint(0, 0)), panel.size());
            EXPECT_TRUE(main.rect().contains(lage)) << "panel " << i << " at " << lage.x() << ", " << lage.width();
            EXPECT_GE(panel.width(), textBreite(panel)) << "panel " << i << " shows its caption whole";
            befehlsbreiten.push_back(panel.width());
        }
        const bool befehleGekuerzt = befehlsbreiten.front() < entworfen;
        for (const int b : befehlsbreiten)
            EXPECT_EQ(b, befehleGekuerzt ? befehlsbreiten.front() : entworfen) << "the command panels share evenly";
        for (int i = 1; i <= 6; ++i) {
            const StatusPanel& panel = *main.Panels(i);
            const bool gekuerzt = panel.width() < panel.sizeHint().width();
            EXPECT_EQ(panel.toolTip().contains(panel.Text()), gekuerzt)
                << "panel " << i << " shows its whole text where it is cut, and only there";
            if (befehleGekuerzt) {
                EXPECT_TRUE(gekuerzt || panel.Text().size() <= 1) << "panel " << i << " gives way first";
            }
        }
        EXPECT_LT(main.Panels(1)->width(), main.Panels(1)->sizeHint().width()) << "the folder gives way";
        EXPECT_EQ(main.Panels(6)->Text(), QStringLiteral("WMWMWMWM"));

        // "Schließen" by the mouse, as the user clicks it.
        StatusPanel& schliessen = *main.Panels(15);
        const QPointF mitte(schliessen.width() / 2.0, schliessen.height() / 2.0);
        for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent klick(art, mitte, schliessen.mapToGlobal(mitte), Qt::LeftButton,
                              art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&schliessen, &klick);
        }
        runEventLoop();
        expectNoOutputMode(main);
        EXPECT_EQ(main.width(), breite);
    }
}

// "Neuberechnen" commits the work copy twice: the new A1 row with the
// results, then the pages' plot settings with the cleared flag.
TEST_F(Auswerten, NeuberechnenCommitsTheWorkCopyTwice)
{
    dataSet();
    frmMAIN& main = started();
    int commits = 0;
    sqlite3_commit_hook(
        main.cnnX()->handle(),
        [](void* zaehler) {
            ++*static_cast<int*>(zaehler);
            return 0;
        },
        &commits);
    main.mnuNEUBERECHNEN->trigger();
    sqlite3_commit_hook(main.cnnX()->handle(), nullptr, nullptr);
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(boneu(), QStringLiteral("0"));
    EXPECT_NE(scalar(workCopy(), QStringLiteral("SELECT COUNT(*) FROM G0 WHERE ID = 1")), QStringLiteral("0"));
}

TEST_F(Auswerten, EingabegrafikShowsPage1InOutputModeWithoutCalculating)
{
    dataSet();
    frmMAIN& main = started();
    emit main.mnuAUSWERTEN->aboutToShow();
    ASSERT_TRUE(main.mnuEINGABEGRAFIK->isEnabled());
    main.mnuEINGABEGRAFIK->trigger();

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(hosted(main, QStringLiteral("mdiESEITE1")), 1);
    EXPECT_EQ(hosted(main, QStringLiteral("mdiSEITE1")), 0);
    auto* seite = qobject_cast<mdiESEITE1*>(main.loadedForm(QStringLiteral("mdiESEITE1")));
    ASSERT_NE(seite, nullptr);
    EXPECT_FALSE(seite->parentWidget()->isHidden());
    EXPECT_EQ(main.mdiClient->activeSubWindow(), seite->parentWidget());
    // The page was drawn from the input: the geometry's plot settings are
    // stored, and nothing was calculated.
    EXPECT_NE(seite->GRAFIK140(), nullptr);
    EXPECT_EQ(scalar(workCopy(), QStringLiteral("SELECT COUNT(*) FROM G0 WHERE ID = 1 AND IDOBJEKT = 140")),
              QStringLiteral("1"));
    EXPECT_EQ(scalar(workCopy(), QStringLiteral("SELECT COUNT(*) FROM A2 WHERE ID = 1")), QStringLiteral("0"));
    EXPECT_TRUE(outputPanelsShown(main));
    EXPECT_FALSE(main.mnuDATEI->menuAction()->isEnabled());
    EXPECT_TRUE(main.mnuAUSWERTEN->menuAction()->isEnabled());
    EXPECT_EQ(boneu(), QStringLiteral("1"));
    expectStateRestored(main);
    EXPECT_TRUE(closeAskedToSave(main));
}

TEST_F(Auswerten, EingabegrafikBuildsPage1AnewBesidePage2)
{
    dataSet();
    frmMAIN& main = started();
    main.mnuNEUBERECHNEN->trigger();
    emit main.mnuAUSWERTEN->aboutToShow();
    main.mnuEINGABEGRAFIK->trigger();
    const QPointer<QWidget> erste = main.loadedForm(QStringLiteral("mdiESEITE1"));
    ASSERT_FALSE(erste.isNull());

    main.mnuEINGABEGRAFIK->trigger();
    EXPECT_EQ(hosted(main, QStringLiteral("mdiESEITE1")), 1);
    EXPECT_EQ(hosted(main, QStringLiteral("mdiSEITE1")), 1);
    EXPECT_NE(main.loadedForm(QStringLiteral("mdiESEITE1")), erste.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(erste.isNull());
    // Panel "Schließen" unloads it with the other pages.
    main.stbMAIN_PanelClick(15);
    runEventLoop();
    EXPECT_EQ(hosted(main, QStringLiteral("mdiESEITE1")), 0);
    EXPECT_TRUE(dialogs.shown.empty());
    expectStateRestored(main);
}

// The four output pages, like the start screen, have no control box: no
// button to minimise, restore or close them, neither on the window nor in
// the menu bar where a maximised window puts its buttons, and no system
// menu. So Ctrl+W and Ctrl+F4 leave every page loaded, the one shown
// maximised in its place, and the frame in output mode.
TEST_F(Auswerten, NoPageHasAControlBoxAndCtrlWOrCtrlF4ClosesNone)
{
    dataSet();
    frmMAIN& main = started();
    emit main.mnuAUSWERTEN->aboutToShow();
    main.mnuNEUBERECHNEN->trigger();
    emit main.mnuAUSWERTEN->aboutToShow();
    main.mnuEINGABEGRAFIK->trigger();
    main.activateWindow();
    runEventLoop();

    const QStringList seiten{QStringLiteral("mdiESEITE1"), QStringLiteral("mdiSEITE1"), QStringLiteral("mdiSEITE2"),
                             QStringLiteral("mdiSEITE3")};
    std::vector<QPointer<QWidget>> geladen;
    for (const QString& name : seiten) {
        geladen.emplace_back(main.loadedForm(name));
        ASSERT_FALSE(geladen.back().isNull()) << name.toStdString();
    }
    const QList<QMdiSubWindow*> fenster = main.mdiClient->subWindowList();
    ASSERT_EQ(fenster.size(), seiten.size() + 1) << "the pages and the start screen";
    for (const QMdiSubWindow* window : fenster) {
        SCOPED_TRACE(window->objectName().toStdString());
        for (const Qt::WindowType knopf : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                           Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
            EXPECT_FALSE(window->windowFlags().testFlag(knopf)) << knopf;
        EXPECT_EQ(window->systemMenu(), nullptr);
    }
    for (const Qt::Corner ecke : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
        const QWidget* knoepfe = main.menuBar()->cornerWidget(ecke);
        EXPECT_TRUE(!knoepfe || knoepfe->isHidden()) << "the menu bar's corner " << ecke;
    }

    // Each page in turn, shown by its page key from page 1 on.
    for (qsizetype gezeigt = 0; gezeigt < seiten.size(); ++gezeigt) {
        SCOPED_TRACE(seiten[gezeigt].toStdString());
        for (const Qt::Key taste : {Qt::Key_W, Qt::Key_F4}) {
            QWidget* fokus = QApplication::focusWidget();
            ASSERT_TRUE(fokus);
            QTest::keyClick(fokus, taste, Qt::ControlModifier);
            runEventLoop();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (qsizetype i = 0; i < seiten.size(); ++i) {
                ASSERT_FALSE(geladen[i].isNull()) << seiten[i].toStdString() << " after Ctrl+" << taste;
                EXPECT_EQ(main.loadedForm(seiten[i]), geladen[i].data());
            }
            const auto* window = qobject_cast<QMdiSubWindow*>(geladen[gezeigt]->parentWidget());
            ASSERT_TRUE(window);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(window->isMaximized());
            EXPECT_EQ(main.mdiClient->activeSubWindow(), window);
            EXPECT_FALSE(main.Panels(15)->isHidden()) << "output mode";
            EXPECT_FALSE(main.mnuDATEI->menuAction()->isEnabled());
        }
        input::key(QApplication::focusWidget(), Qt::Key_PageUp);
        runEventLoop();
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Auswerten, RefusedDataSetLoadsNoPageAndLeavesBoneuSet)
{
    dataSet("KR");
    frmMAIN& main = started();
    dialogs.answerAllWithOk();
    main.mnuNEUBERECHNEN->trigger();

    EXPECT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(hosted(main, QStringLiteral("mdiSEITE1")), 0);
    expectNoOutputMode(main);
    EXPECT_EQ(boneu(), QStringLiteral("1"));
    expectStateRestored(main);
}

// In output mode a "Neuberechnen" the calculation refuses leaves the pages
// shown and the output mode as they were.
TEST_F(Auswerten, ARefusedNeuberechnenKeepsThePagesShown)
{
    dataSet();
    frmMAIN& main = started();
    main.mnuNEUBERECHNEN->trigger();
    const QPointer<QWidget> seite = main.loadedForm(QStringLiteral("mdiSEITE1"));
    ASSERT_FALSE(seite.isNull());

    run(workCopy(), "UPDATE E4_1 SET GAZ = -18 WHERE ID = 1;");
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("darf nicht negativ sein"), QStringLiteral("Hinweis"));
    main.mnuNEUBERECHNEN->trigger();
    dialogs.verifyConsumed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(seite.isNull());
    EXPECT_EQ(main.loadedForm(QStringLiteral("mdiSEITE1")), seite.data());
    EXPECT_FALSE(seite->parentWidget()->isHidden());
    EXPECT_TRUE(outputPanelsShown(main));
    expectStateRestored(main);
}

TEST_F(Auswerten, ARunUnloadsThePagesOfTheRunBefore)
{
    dataSet();
    frmMAIN& main = started();
    main.mnuNEUBERECHNEN->trigger();
    const QPointer<QWidget> erste = main.loadedForm(QStringLiteral("mdiSEITE1"));
    ASSERT_FALSE(erste.isNull());

    main.mnuBERECHNEN->trigger();
    EXPECT_EQ(hosted(main, QStringLiteral("mdiSEITE1")), 1);
    const QPointer<QWidget> zweite = main.loadedForm(QStringLiteral("mdiSEITE1"));
    ASSERT_FALSE(zweite.isNull());
    EXPECT_NE(zweite.data(), erste.data());

    main.mnuNEUBERECHNEN->trigger();
    EXPECT_EQ(hosted(main, QStringLiteral("mdiSEITE1")), 1);
    EXPECT_NE(main.loadedForm(QStringLiteral("mdiSEITE1")), zweite.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(erste.isNull());
    EXPECT_TRUE(zweite.isNull());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(boneu(), QStringLiteral("0"));
    expectStateRestored(main);
}

TEST_F(Auswerten, BerechnenShowsTheStoredResultsAndKeepsA1)
{
    dataSet();
    frmMAIN& main = started();
    main.mnuNEUBERECHNEN->trigger();
    runEventLoop();
    main.stbMAIN_PanelClick(15);
    ASSERT_EQ(hosted(main, QStringLiteral("mdiSEITE1")), 0);
    run(workCopy(), "UPDATE A1 SET BO0 = 1 WHERE ID = 1;");

    main.mnuBERECHNEN->trigger();
    EXPECT_EQ(hosted(main, QStringLiteral("mdiSEITE1")), 1);
    EXPECT_TRUE(outputPanelsShown(main));
    EXPECT_FALSE(main.mnuDATEI->menuAction()->isEnabled());
    EXPECT_EQ(scalar(workCopy(), QStringLiteral("SELECT BONEU || ':' || BO0 FROM A1 WHERE ID = 1")),
              QStringLiteral("0:1"));
    expectStateRestored(main);
}

TEST_F(Auswerten, AnErrorOfThePageLoadArrivesInTheMenusBox)
{
    dataSet();
    frmMAIN& main = started();
    main.mnuNEUBERECHNEN->trigger();
    main.stbMAIN_PanelClick(15);
    // The stored results stay, but the wall points are gone.
    run(workCopy(), "DELETE FROM E3_2 WHERE ID = 1;");

    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Nr. 9"), QStringLiteral("Berechnen"));
    main.mnuBERECHNEN->trigger();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(hosted(main, QStringLiteral("mdiSEITE1")), 0);
    expectNoOutputMode(main);
    expectStateRestored(main);

    // A stored row the page can't use: OK ends the load all the same, as
    // there is no page to show.
    run(workCopy(), "INSERT INTO E3_2 (ID, I1, Z) VALUES (1, 0, 0), (1, 1, 5); UPDATE A2 SET I1 = -1 WHERE ID = 1;");
    dialogs.shown.clear();
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Nr. 9\nDie Tabelle A2 hat eine Zeile mit dem Index I1 = -1"),
                         QStringLiteral("Berechnen"));
    main.mnuBERECHNEN->trigger();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    for (const char* seite : {"mdiSEITE1", "mdiSEITE2", "mdiSEITE3"})
        EXPECT_EQ(hosted(main, QString::fromLatin1(seite)), 0) << seite;
    expectNoOutputMode(main);
    expectStateRestored(main);
}

} // namespace

namespace {

TEST_F(Auswerten, OpeningTheMenuOffersWhatTheActiveDataSetsAllow)
{
    // Active data sets and the first one's A1 row; what is offered.
    // "Eingabegrafik" goes with "Neuberechnen": one active data set.
    const struct {
        const char* sql;
        bool berechnen;
        bool neuberechnen;
        const char* a1;
    } cases[] = {
        {"UPDATE E1 SET AKT = 0;", false, false, "<none>"},
        {"INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'BSP2', 1);", false, false, "<none>"},
        {"", false, true, "1"},
        {"INSERT INTO A1 (ID, BONEU) VALUES (1, NULL);", true, true, "<Null>"},
        {"INSERT INTO A1 (ID, BONEU) VALUES (1, 0);", true, true, "0"},
        {"INSERT INTO A1 (ID, BONEU) VALUES (1, 1);", false, true, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        run(projectDatabase(), "DELETE FROM A1; DELETE FROM E1 WHERE ID <> 1; UPDATE E1 SET AKT = 1;");
        run(projectDatabase(), c.sql);
        frmMAIN& main = started();
        emit main.mnuAUSWERTEN->aboutToShow();
        EXPECT_EQ(main.mnuBERECHNEN->isEnabled(), c.berechnen);
        EXPECT_EQ(main.mnuNEUBERECHNEN->isEnabled(), c.neuberechnen);
        EXPECT_EQ(main.mnuEINGABEGRAFIK->isEnabled(), c.neuberechnen);
        for (QAction* never : {main.mnuMBERECHNEN, main.mnuFBERECHNEN})
            EXPECT_FALSE(never->isEnabled()) << never->objectName().toStdString();
        const QString a1 = scalar(workCopy(), QStringLiteral("SELECT IFNULL(CAST(BONEU AS INTEGER), '<Null>') "
                                                             "FROM A1 WHERE ID = 1"));
        EXPECT_EQ(a1, QString::fromLatin1(c.a1));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        frm.reset();
        QFile::remove(workCopy());
        QFile::remove(runLock());
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Auswerten, BerechnenIsOfferedOnlyAfterASuccessfulRecalculation)
{
    dataSet();
    frmMAIN& main = started();
    emit main.mnuAUSWERTEN->aboutToShow();
    EXPECT_FALSE(main.mnuBERECHNEN->isEnabled());
    main.mnuNEUBERECHNEN->trigger();
    emit main.mnuAUSWERTEN->aboutToShow();
    EXPECT_TRUE(main.mnuBERECHNEN->isEnabled());

    main.stbMAIN_PanelClick(15);
    run(workCopy(), "UPDATE E2 SET BVERF = 'KR' WHERE ID = 1;");
    dialogs.answerAllWithOk();
    main.mnuNEUBERECHNEN->trigger();
    emit main.mnuAUSWERTEN->aboutToShow();
    EXPECT_FALSE(main.mnuBERECHNEN->isEnabled());
}

TEST_F(Auswerten, SavingTheInputOverComputedResultsOffersOnlyNeuberechnenUntilItIsComputedAgain)
{
    dataSet();
    frmMAIN& main = started();
    main.mnuNEUBERECHNEN->trigger();
    main.stbMAIN_PanelClick(15);
    run(workCopy(), "UPDATE A1 SET BO0 = 1, BO1 = 0, BO2 = 1, BO3 = 1 WHERE ID = 1;");
    const QString plotSettings = QStringLiteral("SELECT group_concat(IDOBJEKT || ':' || MX, ' ') FROM G0 WHERE ID = 1");
    const QString g0 = scalar(workCopy(), plotSettings);
    ASSERT_FALSE(g0.isEmpty());

    // φ 30° → 35° in the soil grid, saved over the data set.
    answerChoice(QStringLiteral("Datei/Öffnen"), QStringLiteral("BSP1"));
    main.mnuOEFFNEN->trigger();
    auto* form = qobject_cast<mdiEINGABE*>(main.loadedForm(QStringLiteral("mdiEINGABE")));
    ASSERT_NE(form, nullptr);
    form->msgFLX[3]->TextMatrix(1, 4, QStringLiteral("35,0"));
    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("überschrieben"));
    main.stbMAIN_PanelClick(8);
    ASSERT_EQ(main.loadedForm(QStringLiteral("mdiEINGABE")), nullptr);

    EXPECT_EQ(scalar(workCopy(), QStringLiteral("SELECT BONEU || BO0 || BO1 || BO2 || BO3 FROM A1 WHERE ID = 1")),
              QStringLiteral("11011"))
        << "the results are marked old, the page options stay";
    EXPECT_EQ(scalar(workCopy(), plotSettings), g0);
    emit main.mnuAUSWERTEN->aboutToShow();
    EXPECT_FALSE(main.mnuBERECHNEN->isEnabled()) << "the old results would be drawn for the new input";
    EXPECT_TRUE(main.mnuNEUBERECHNEN->isEnabled());

    // Computed again: Coulomb's K_a = tan²(45° − 35°/2) = 0.2710 gives
    // E = 18 · 5² / 2 · 0.2710 = 60.97 kN/m (75.00 before).
    main.mnuNEUBERECHNEN->trigger();
    EXPECT_NEAR(QString(scalar(workCopy(), QStringLiteral("SELECT ER FROM A3 WHERE ID = 1"))).replace(u',', u'.').toDouble(),
                60.97, 0.05);
    emit main.mnuAUSWERTEN->aboutToShow();
    EXPECT_TRUE(main.mnuBERECHNEN->isEnabled());
    dialogs.verifyConsumed();
}

// A PDF file's first page rasterised at 30 dpi.
QImage raster(const QString& pdf)
{
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                                 QStringLiteral("-singlefile"), pdf, pdf});
    EXPECT_TRUE(pdftoppm.waitForFinished(30000));
    const QImage bild(pdf + QStringLiteral(".png"));
    QFile::remove(pdf + QStringLiteral(".png"));
    return bild;
}

// The share of the ink of soll that probe has within d pixels.
double tintenDeckung(const QImage& soll, const QImage& probe, int d)
{
    const auto tinte = [](const QImage& bild, int x, int y) {
        return bild.valid(x, y) && bild.pixelColor(x, y).lightness() < 160;
    };
    int gesamt = 0, gedeckt = 0;
    for (int y = 0; y < soll.height(); ++y)
        for (int x = 0; x < soll.width(); ++x) {
            if (!tinte(soll, x, y))
                continue;
            ++gesamt;
            bool gefunden = false;
            for (int dy = -d; dy <= d && !gefunden; ++dy)
                for (int dx = -d; dx <= d && !gefunden; ++dx)
                    gefunden = tinte(probe, x + dx, y + dy);
            gedeckt += gefunden;
        }
    return gesamt == 0 ? 0 : static_cast<double>(gedeckt) / gesamt;
}

// "Drucken" on a named printer: the local CUPS queue OXA-PDF, whose PDF
// backend writes each job into the PDF folder of the user's home. Pages 2 to
// 4 each come out as one portrait A4 sheet with the landscape page turned
// onto it, drawn as the PDF path draws it.
TEST_F(Auswerten, PagesPrintOnANamedPrinterOneA4SheetEach)
{
    if (!PdfQueue::available())
        GTEST_SKIP() << "no CUPS queue " << PdfQueue::name().toStdString()
                     << " could be set up here (scripts/test sets it up where it can)";
    // The data set's name makes the jobs' titles this run's own.
    const QString kennung = PdfQueue::uniqueWord();
    run(projectDatabase(), QStringLiteral("UPDATE E1 SET KEN = '%1';").arg(kennung).toUtf8());

    dataSet();
    frmMAIN& main = started();
    main.mnuNEUBERECHNEN->trigger();
    // The same pages through the PDF path, to compare with.
    Dialogs::PrintChoice datei;
    datei.pdfFile = root + QStringLiteral("/Vergleich.pdf");
    dialogs.expectPrinter(datei);
    main.stbMAIN_PanelClick(11);
    Dialogs::PrintChoice drucker;
    drucker.printer = PdfQueue::name();
    dialogs.expectPrinter(drucker);
    main.stbMAIN_PanelClick(11);
    // Each printout offers where the one before went: the file, then the
    // printer.
    dialogs.expectPrinter(std::nullopt);
    main.stbMAIN_PanelClick(11);
    dialogs.verifyConsumed();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_TRUE(dialogs.shown[1].text.endsWith(u' ' + datei.pdfFile)) << dialogs.shown[1].text.toStdString();
    EXPECT_TRUE(dialogs.shown[2].text.endsWith(u' ' + PdfQueue::name())) << dialogs.shown[2].text.toStdString();

    // The queue works in the background: a job for each page, titled with
    // the page's document name.
    for (int seite = 2; seite <= 4; ++seite) {
        SCOPED_TRACE(seite);
        const QString pfad = PdfQueue::job(QStringLiteral("%1-Seite%2").arg(kennung).arg(seite));
        ASSERT_FALSE(pfad.isEmpty()) << "no job of page " << seite;
        const PdfText text(pfad);
        ASSERT_EQ(text.pages().size(), 1u) << "one sheet per page";
        EXPECT_NEAR(Length::points(text.pages()[0].width).millimetres(), 210, 2) << "a portrait A4 sheet";
        EXPECT_NEAR(Length::points(text.pages()[0].height).millimetres(), 297, 2);
        // The file of the PDF path bears the same title.
        const QString vergleich = root + QStringLiteral("/Vergleich%1.pdf").arg(seite);
        EXPECT_EQ(PdfText::title(vergleich), QStringLiteral("%1-Seite%2").arg(kennung).arg(seite));
        // Turned back, the sheet carries what the PDF path draws.
        const QImage soll = raster(vergleich);
        const QImage blatt = raster(pfad);
        ASSERT_FALSE(soll.isNull());
        ASSERT_FALSE(blatt.isNull());
        const QImage gedreht = blatt.transformed(QTransform().rotate(90));
        EXPECT_GT(tintenDeckung(soll, gedreht, 6), 0.8) << "the page's drawing on the sheet";
        QFile::remove(pfad);
    }
}

TEST_F(Auswerten, Page2PrintsIntoAFileOfItsOwnAndSendsItsVisiblePicturesToTheWordProcessor)
{
    dataSet();
    frmMAIN& main = started();
    main.mnuNEUBERECHNEN->trigger();
    ASSERT_NE(main.loadedForm(QStringLiteral("mdiSEITE1")), nullptr);

    Dialogs::PrintChoice pdf;
    pdf.pdfFile = root + QStringLiteral("/Ausgabe.pdf");
    dialogs.expectPrinter(pdf);
    main.stbMAIN_PanelClick(11);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // Page 2 loads pages 3 and 4 of the method "KE": three pages, each
    // into a file of its own named by the number its header prints.
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("1-3:1"));
    for (int seite = 2; seite <= 4; ++seite) {
        const PdfText text(root + QStringLiteral("/Ausgabe%1.pdf").arg(seite));
        EXPECT_EQ(text.pages().size(), 1u);
        EXPECT_NE(text.find(QStringLiteral("%1/4").arg(seite)), nullptr) << seite;
    }

    const TemporaryTmpdir temp;
    const DocumentRecorder recorder;
    main.stbMAIN_PanelClick(13);
    ASSERT_EQ(recorder.opened.size(), 1);
    const QString content = QString::fromUtf8(zipEntry(recorder.opened[0], QStringLiteral("content.xml")));
    // Method "KE" shows pictures 10 to 13; the legend, picture 14, is hidden.
    for (const char* name : {"picBILD10", "picBILD11", "picBILD12", "picBILD13"})
        EXPECT_TRUE(content.contains(QStringLiteral(">%1<").arg(QLatin1String(name)))) << name;
    EXPECT_FALSE(content.contains(QStringLiteral("picBILD14")));
    EXPECT_EQ(content.count(QStringLiteral("<draw:image ")), 4);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

// --- a page's tables in the word processor's document -----------------------

class TabellenImDokument : public Auswerten {
protected:
    void SetUp() override
    {
        Auswerten::SetUp();
        ASSERT_TRUE(temp.isValid());
    }

    // Computes the data set and shows page 3 by its page key from page 2,
    // as the user does.
    mdiSEITE2& seite3(frmMAIN& main)
    {
        main.mnuNEUBERECHNEN->trigger();
        auto* dritte = qobject_cast<mdiSEITE2*>(naechsteSeite(main, "mdiSEITE2"));
        EXPECT_NE(dritte, nullptr);
        return *dritte;
    }

    // Page up from the page shown: the next page, shown and active; null
    // when it is not loaded.
    QWidget* naechsteSeite(frmMAIN& main, const char* name)
    {
        input::key(QApplication::focusWidget(), Qt::Key_PageUp);
        runEventLoop();
        QWidget* seite = main.loadedForm(QString::fromLatin1(name));
        EXPECT_EQ(main.mdiClient->activeSubWindow(), seite ? seite->parentWidget() : nullptr);
        return seite;
    }

    // Ctrl+P on the page: the document it sends to the word processor.
    std::unique_ptr<OdtText> word(QWidget& seite)
    {
        const DocumentRecorder recorder;
        QTest::keyClick(&seite, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(recorder.opened.size(), 1);
        return recorder.opened.isEmpty() ? nullptr : std::make_unique<OdtText>(recorder.opened[0]);
    }

    // The pictures of a table as the sheets of a printout show it at its
    // box, one a window of rows from the first on, drawn through the
    // recorder: each as it looks on the box's back colour, and the rows of
    // numbers it holds, each row's cells from left to right.
    struct Fenster {
        QImage bild;
        std::vector<QStringList> zeilen;
    };
    static std::vector<Fenster> fenster(const Tabellenbild& gezeigt, const PictureBox& box)
    {
        Recorder papier(Device::Kind::Printer, box.scaleWidth(), box.scaleHeight(), box.dotsPerInch(), box.name());
        Tabellenbild tabelle;
        tabelle.tabelle = std::make_unique<clsTABELLE>(*gezeigt.tabelle);
        tabelle.tabelle->EOBJEKT(&papier);
        tabelle.tabelle->EXDL(0);
        tabelle.tabelle->EYDO(0);
        tabelle.kopf = gezeigt.kopf;
        tabelle.rumpf = gezeigt.rumpf;
        tabelle.titel = gezeigt.titel;
        tabelle.schriftart = gezeigt.schriftart;
        tabelle.schriftgroesse = gezeigt.schriftgroesse;
        ErrorTrap trap(QStringLiteral("Test"), QStringLiteral("Test"));
        std::vector<Fenster> alle;
        tabelle.zeichnen(trap);
        for (;;) {
            Fenster f{QImage(box.size(), QImage::Format_RGB32), {}};
            f.bild.fill(colour::toQColor(box.backColor()));
            QPainter painter(&f.bild);
            std::map<double, std::vector<const DrawOp*>> zeilen;
            for (const DrawOp& op : papier.ops()) {
                op.paint(painter, box.dotsPerInch());
                if (op.kind == DrawOp::Kind::Text)
                    zeilen[std::round(op.points[0].y() * 10) / 10].push_back(&op);
            }
            // A row of the body begins with a depth; header and title
            // don't.
            static const QRegularExpression zahl(QStringLiteral("^-?[0-9]+,[0-9]+$"));
            for (auto& [y, texte] : zeilen) {
                std::sort(texte.begin(), texte.end(),
                          [](const DrawOp* a, const DrawOp* b) { return a->points[0].x() < b->points[0].x(); });
                if (!zahl.match(texte.front()->text).hasMatch())
                    continue;
                f.zeilen.emplace_back();
                for (const DrawOp* text : texte)
                    f.zeilen.back() << text->text;
            }
            alle.push_back(std::move(f));
            if (!tabelle.weitereZeilen())
                return alle;
            papier.clear();
            tabelle.fortsetzen(trap);
        }
    }

    // Expects the page's document to hold each box the page shows, under
    // its name, in one picture equal to the box's pixel for pixel.
    void wieAufDemSchirm(QWidget& seite)
    {
        SCOPED_TRACE(seite.objectName().toStdString());
        const auto dokument = word(seite);
        ASSERT_TRUE(dokument);
        QStringList absaetze;
        std::vector<const PictureBox*> boxen;
        for (const PictureBox* box : seite.findChildren<PictureBox*>()) {
            if (box->isHidden())
                continue;
            absaetze << box->objectName() << QStringLiteral("<picture>");
            boxen.push_back(box);
        }
        ASSERT_FALSE(boxen.empty());
        EXPECT_EQ(dokument->paragraphs(), absaetze);
        ASSERT_EQ(dokument->pictures().size(), static_cast<qsizetype>(boxen.size()));
        for (std::size_t k = 0; k < boxen.size(); ++k)
            EXPECT_EQ(rgb(dokument->picture(static_cast<qsizetype>(k))), rgb(boxen[k]->image()))
                << boxen[k]->objectName().toStdString();
    }

    static QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
    // A number with two decimals and the German decimal comma.
    static QString zahl(double wert) { return QString::number(wert, 'f', 2).replace(u'.', u','); }

    TemporaryTmpdir temp;
};

TEST_F(TabellenImDokument, ALongTableGoesWholeIntoTheDocumentEveryRowOnceAndInOrderAndTheScreenStays)
{
    // The at-rest pressure of a strip load 1 to 3 m behind the wall by the
    // general formulas: many more depths than the table's picture holds.
    dataSet("E0");
    run(projectDatabase(), "UPDATE E5_2 SET XPS = 1 + 2 * I2, PVS = 20; UPDATE E5_3 SET XPS = 1 + 2 * I2, PVS = 20;");
    frmMAIN& main = started();
    mdiSEITE2& dritte = seite3(main);
    std::vector<QStringList> soll;
    {
        Connection cnn(workCopy());
        for (Recordset rs(cnn, QStringLiteral("SELECT ZE0S, OUE, E0S FROM A11 WHERE ID = 1 ORDER BY I1, OUE"));
             !rs.eof(); rs.MoveNext())
            soll.push_back({zahl(rs.value(0).toDouble()),
                            rs.value(1).toDouble() != 0 ? QStringLiteral("u") : QStringLiteral("o"),
                            zahl(rs.value(2).toDouble())});
    }
    ASSERT_GT(soll.size(), 100u);

    // The screen shows a later window of rows; the user turns a page down.
    QTest::keyClick(dritte.vscBILD20->widget(), Qt::Key_PageDown);
    const int erste = dritte.bild20().tabelle->EEZ();
    ASSERT_GT(erste, 0);
    const QImage schirm = dritte.picBILD20->image().copy();

    const auto dokument = word(dritte);
    ASSERT_TRUE(dokument);
    EXPECT_TRUE(dialogs.shown.empty());
    // Picture 21 is hidden for the method: the name of picture 20 and then
    // its pictures, one a paragraph, all of the box's size.
    const std::vector<Fenster> erwartet = fenster(dritte.bild20(), *dritte.picBILD20);
    ASSERT_GT(erwartet.size(), 3u);
    QStringList absaetze{QStringLiteral("picBILD20")};
    for (std::size_t k = 0; k < erwartet.size(); ++k)
        absaetze << QStringLiteral("<picture>");
    EXPECT_EQ(dokument->paragraphs(), absaetze);
    ASSERT_EQ(dokument->pictures().size(), static_cast<qsizetype>(erwartet.size()));

    // Each picture is a window of the table, in the table's own look, with
    // its title and header rows; over all of them every row once, in order.
    std::vector<QStringList> gezeigt;
    for (std::size_t k = 0; k < erwartet.size(); ++k) {
        SCOPED_TRACE(k);
        const QImage bild = rgb(dokument->picture(static_cast<qsizetype>(k)));
        EXPECT_EQ(bild, rgb(erwartet[k].bild));
        EXPECT_FALSE(erwartet[k].zeilen.empty());
        gezeigt.insert(gezeigt.end(), erwartet[k].zeilen.begin(), erwartet[k].zeilen.end());
    }
    EXPECT_EQ(gezeigt, soll);

    // The screen shows what it showed.
    EXPECT_EQ(dritte.bild20().tabelle->EEZ(), erste);
    EXPECT_EQ(dritte.bild20().tabelle->EOBJEKT(), dritte.picBILD20);
    EXPECT_EQ(rgb(dritte.picBILD20->image()), rgb(schirm));
    // The first picture is the table's top as the screen shows it.
    QTest::keyClick(dritte.vscBILD20->widget(), Qt::Key_Home);
    ASSERT_EQ(dritte.bild20().tabelle->EEZ(), 0);
    EXPECT_EQ(rgb(dokument->picture(0)), rgb(dritte.picBILD20->image()));
}

// A table one row longer than its picture: the document holds it in two
// pictures, the second with its last row alone.
TEST_F(TabellenImDokument, ATableOneRowLongerThanItsPictureGoesIntoTheDocumentAsTwoPictures)
{
    // 32 depths of the general theory in both tables; 31 rows fit.
    dataSet("AE");
    run(projectDatabase(), "UPDATE E2 SET NY = 31;");
    frmMAIN& main = started();
    mdiSEITE2& dritte = seite3(main);
    std::vector<QStringList> erddruck, beiwerte;
    {
        Connection cnn(workCopy());
        for (Recordset rs(cnn, QStringLiteral("SELECT A2.ZE, A2.E, A7.KGZ FROM A2 JOIN A7 ON A7.ID = A2.ID "
                                              "AND A7.I1 = A2.I1 WHERE A2.ID = 1 ORDER BY A2.I1"));
             !rs.eof(); rs.MoveNext()) {
            erddruck.push_back({zahl(rs.value(0).toDouble()), zahl(rs.value(1).toDouble())});
            beiwerte.push_back({zahl(rs.value(0).toDouble()),
                                QString::number(rs.value(2).toDouble(), 'f', 3).replace(u'.', u',')});
        }
    }
    ASSERT_EQ(erddruck.size(), 32u);
    for (const Tabellenbild* tabelle : {&dritte.bild20(), &dritte.bild21()}) {
        ASSERT_EQ(tabelle->tabelle->EEZ(), 0);
        ASSERT_EQ(tabelle->tabelle->ELZ(), 30) << "31 rows fit";
        ASSERT_EQ(tabelle->rumpf.UBound(2), 31) << "32 rows";
    }

    const auto dokument = word(dritte);
    ASSERT_TRUE(dokument);
    EXPECT_EQ(dokument->paragraphs(),
              (QStringList{QStringLiteral("picBILD20"), QStringLiteral("<picture>"), QStringLiteral("<picture>"),
                           QStringLiteral("picBILD21"), QStringLiteral("<picture>"), QStringLiteral("<picture>")}));
    ASSERT_EQ(dokument->pictures().size(), 4);
    struct Fall {
        const Tabellenbild& tabelle;
        const PictureBox& box;
        qsizetype erstesBild;
        const std::vector<QStringList>& soll;
    };
    for (const Fall& f : {Fall{dritte.bild20(), *dritte.picBILD20, 0, erddruck},
                          Fall{dritte.bild21(), *dritte.picBILD21, 2, beiwerte}}) {
        SCOPED_TRACE(f.box.objectName().toStdString());
        const std::vector<Fenster> erwartet = fenster(f.tabelle, f.box);
        ASSERT_EQ(erwartet.size(), 2u);
        EXPECT_EQ(erwartet[0].zeilen.size(), 31u);
        EXPECT_EQ(erwartet[1].zeilen.size(), 1u);
        // Every row once, in order: the depth and the first value.
        std::vector<QStringList> gezeigt;
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(rgb(dokument->picture(f.erstesBild + static_cast<qsizetype>(k))), rgb(erwartet[k].bild)) << k;
            for (const QStringList& zeile : erwartet[k].zeilen)
                gezeigt.push_back(zeile.mid(0, 2));
        }
        EXPECT_EQ(gezeigt, f.soll);
    }
    // The first picture is the table's top as the screen shows it.
    EXPECT_EQ(rgb(dokument->picture(0)), rgb(dritte.picBILD20->image()));
    EXPECT_EQ(rgb(dokument->picture(2)), rgb(dritte.picBILD21->image()));
    EXPECT_TRUE(dialogs.shown.empty());
}

// Every box of every page that fits, figures and tables alike, goes into
// the document as the screen shows it, pixel for pixel.
TEST_F(TabellenImDokument, EveryPageSendsEachBoxThatFitsAsTheScreenShowsIt)
{
    dataSet("KE");
    frmMAIN& main = started();
    main.mnuNEUBERECHNEN->trigger();
    QWidget* seite = main.loadedForm(QStringLiteral("mdiSEITE1"));
    ASSERT_NE(seite, nullptr);
    wieAufDemSchirm(*seite);
    for (const char* folgende : {"mdiSEITE2", "mdiSEITE3"}) {
        seite = naechsteSeite(main, folgende);
        ASSERT_NE(seite, nullptr) << folgende;
        wieAufDemSchirm(*seite);
    }
    emit main.mnuAUSWERTEN->aboutToShow();
    main.mnuEINGABEGRAFIK->trigger();
    seite = main.loadedForm(QStringLiteral("mdiESEITE1"));
    ASSERT_NE(seite, nullptr);
    wieAufDemSchirm(*seite);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(TabellenImDokument, TablesThatFitGoIntoTheDocumentAsTheScreenShowsThem)
{
    dataSet("KE");
    frmMAIN& main = started();
    mdiSEITE2& dritte = seite3(main);
    ASSERT_TRUE(dritte.bild20().zeigtAlleZeilen());
    ASSERT_TRUE(dritte.bild21().zeigtAlleZeilen());
    const auto dokument = word(dritte);
    ASSERT_TRUE(dokument);
    EXPECT_EQ(dokument->paragraphs(), (QStringList{QStringLiteral("picBILD20"), QStringLiteral("<picture>"),
                                                   QStringLiteral("picBILD21"), QStringLiteral("<picture>")}));
    ASSERT_EQ(dokument->pictures().size(), 2);
    EXPECT_EQ(rgb(dokument->picture(0)), rgb(dritte.picBILD20->image()));
    EXPECT_EQ(rgb(dokument->picture(1)), rgb(dritte.picBILD21->image()));
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
