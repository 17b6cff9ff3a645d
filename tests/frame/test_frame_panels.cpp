#include "FrameFixture.h"

#include "EventPump.h"
#include "ExpectError.h"
#include "FrameServices.h"
#include "ShownText.h"
#include "StatusPanel.h"
#include "mdiAUTOSTART.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <cmath>

namespace {

class FramePanels : public FrameFixture {
public:
    void SetUp() override
    {
        FrameFixture::SetUp();
        start();
        ASSERT_FALSE(frm->ended());
    }

    // A child window as the input form and the output pages open them.
    QMdiSubWindow* openChild(const QString& name)
    {
        auto* form = new QLabel(name);
        form->setObjectName(name);
        QMdiSubWindow* window = frm->mdiClient->addSubWindow(form);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setObjectName(name);
        window->show();
        return window;
    }

    QStringList childNames() const
    {
        QStringList names;
        for (QMdiSubWindow* window : frm->mdiClient->subWindowList())
            names << window->objectName();
        return names;
    }

    void click(StatusPanel* panel)
    {
        const QPointF at(panel->width() / 2.0, panel->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, panel->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(panel, &press);
        pressedLook = panel->bevel();
        QMouseEvent release(QEvent::MouseButtonRelease, at, panel->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(panel, &release);
    }

    // A click as the window system queues it, delivered by the event loop.
    static void postClick(StatusPanel* panel)
    {
        const QPointF at(panel->width() / 2.0, panel->height() / 2.0);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(panel, new QMouseEvent(type, at, panel->mapToGlobal(at), Qt::LeftButton,
                                                               type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                                : Qt::NoButton,
                                                               Qt::NoModifier));
    }

    StatusPanel::Bevel pressedLook = StatusPanel::Bevel::Raised;
};

TEST_F(FramePanels, SchliessenClosesThePagesAndGoesBackToTheStartScreen)
{
    // Output mode as the evaluation commands leave it.
    openChild(QStringLiteral("mdiSEITE1"));
    openChild(QStringLiteral("mdiSEITE2"));
    for (int i = 10; i <= 15; ++i)
        frm->Panels(i)->show();
    frm->mnuDATEI->menuAction()->setEnabled(false);
    frm->mnuAUSWERTEN->menuAction()->setEnabled(false);

    click(frm->Panels(15));

    EXPECT_EQ(pressedLook, StatusPanel::Bevel::Inset);
    EXPECT_EQ(frm->Panels(15)->bevel(), StatusPanel::Bevel::Raised);
    EXPECT_EQ(childNames(), QStringList{QStringLiteral("mdiAUTOSTART")});
    for (int i = 10; i <= 15; ++i)
        EXPECT_TRUE(frm->Panels(i)->isHidden()) << "panel " << i;
    EXPECT_TRUE(frm->mnuDATEI->menuAction()->isEnabled());
    EXPECT_TRUE(frm->mnuEXTRAS->menuAction()->isEnabled());
    EXPECT_FALSE(frm->mnuAUSWERTEN->menuAction()->isEnabled()) << "the evaluation menu keeps its state";
    EXPECT_FALSE(frm->ended());
}

TEST_F(FramePanels, AbbrechenDiscardsTheInputForm)
{
    openChild(QStringLiteral("mdiEINGABE"));
    frm->Panels(8)->show();
    frm->Panels(9)->show();
    for (QMenu* menu : {frm->mnuDATEI, frm->mnuAUSWERTEN, frm->mnuEXTRAS})
        menu->menuAction()->setEnabled(false);

    frm->stbMAIN_PanelClick(9);

    EXPECT_EQ(childNames(), QStringList{QStringLiteral("mdiAUTOSTART")});
    EXPECT_TRUE(frm->Panels(8)->isHidden());
    EXPECT_TRUE(frm->Panels(9)->isHidden());
    for (QMenu* menu : {frm->mnuDATEI, frm->mnuAUSWERTEN, frm->mnuEXTRAS})
        EXPECT_TRUE(menu->menuAction()->isEnabled()) << menu->objectName().toStdString();
}

TEST_F(FramePanels, AutoCadOnlyRaisesItsBevelAndInfoPanelsRunNothing)
{
    openChild(QStringLiteral("mdiSEITE1"));
    frm->Panels(14)->setBevel(StatusPanel::Bevel::Inset);
    frm->stbMAIN_PanelClick(14);
    EXPECT_EQ(frm->Panels(14)->bevel(), StatusPanel::Bevel::Raised);

    click(frm->Panels(2));
    EXPECT_EQ(pressedLook, StatusPanel::Bevel::Inset) << "an information panel keeps its look";
    EXPECT_EQ(frm->Panels(2)->bevel(), StatusPanel::Bevel::Inset);
    EXPECT_EQ(childNames(), (QStringList{QStringLiteral("mdiAUTOSTART"), QStringLiteral("mdiSEITE1")}));
}

TEST_F(FramePanels, CommandPanelsAreHiddenAtStartWithTheirTexts)
{
    // 2293 twips at the screen's logical resolution, 1440 twips to the inch,
    // where the status bar has room for it.
    const int width = static_cast<int>(std::lround(2293 * frm->logicalDpiX() / 1440.0));
    const QStringList texts{QStringLiteral("OK"),    QStringLiteral("Abbrechen"), QStringLiteral("Anzeigen"),
                            QStringLiteral("Drucken"), QStringLiteral("Kopie"),   QStringLiteral("Word"),
                            QStringLiteral("AutoCAD"), QStringLiteral("Schließen")};
    for (int i = 8; i <= 15; ++i) {
        EXPECT_EQ(frm->Panels(i)->Text(), texts[i - 8]);
        EXPECT_TRUE(frm->Panels(i)->isHidden());
        EXPECT_EQ(frm->Panels(i)->sizeHint().width(), width);
    }
    EXPECT_EQ(frm->Panels(3)->Text(), QStringLiteral("/"));
    EXPECT_EQ(frm->Panels(5)->Text(), QStringLiteral("/"));
}

// Room the status bar has to spare goes to panel 7 alone, and the last
// panel ends at the bar's right edge: in a window of 1900 px without
// command panels, panels 1 to 6 keep their texts' widths and panel 7 takes
// the rest (1679 px with this run's texts).
TEST_F(FramePanels, RoomToSpareGoesToPanelSevenUpToTheBarsRightEdge)
{
    frm->showNormal();
    frm->move(0, 0);
    frm->resize(1900, 700);
    runEventLoop();
    ASSERT_EQ(frm->width(), 1900);
    const QLayout& zeile = *frm->Panels(1)->parentWidget()->layout();

    int rechts = -zeile.spacing();
    for (int i = 1; i <= 6; ++i) {
        const StatusPanel& panel = *frm->Panels(i);
        EXPECT_EQ(panel.width(), panel.sizeHint().width()) << "panel " << i << " as wide as its text";
        EXPECT_EQ(panel.x(), rechts + zeile.spacing()) << "panel " << i << " beside the one before";
        rechts = panel.x() + panel.width();
    }
    const StatusPanel& sieben = *frm->Panels(7);
    EXPECT_EQ(sieben.x(), rechts + zeile.spacing());
    EXPECT_GT(sieben.width(), 1000) << "panel 7 takes the rest";
    EXPECT_EQ(sieben.mapTo(frm->stbMAIN, QPoint(sieben.width(), 0)).x(), frm->stbMAIN->width())
        << "the last panel ends at the bar's right edge";
    for (int i = 8; i <= 15; ++i)
        EXPECT_TRUE(frm->Panels(i)->isHidden()) << "panel " << i;
}

// Panel 6's tool tip follows the data set chosen: where the panel is too
// narrow for the name, it names the one chosen last, also when that name is
// as wide as the one before and the panel keeps its width; and a comment
// shows in it exactly as typed, markup and all.
TEST_F(FramePanels, PanelSixsToolTipNamesTheChosenDataSetAsTyped)
{
    run(workCopy(), "UPDATE E1 SET KEN = 'WMWMWMWM', KOM = 'erster' WHERE ID = 1;"
                    "INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (2, 'MWMWMWMW', '<b> 5 m', 0);");
    const auto waehlen = [this](const QString& key) {
        answerChoice(QStringLiteral("Datei/Auswahl"), key);
        frm->mnuAUSWAHL->trigger();
        runEventLoop();
        dialogs.verifyConsumed();
    };
    StatusPanel& panel = *frm->Panels(6);
    frm->showNormal();
    frm->resize(1900, 700);
    waehlen(QStringLiteral("MWMWMWMW"));
    ASSERT_EQ(panel.width(), panel.sizeHint().width()) << "room for the whole name";
    EXPECT_EQ(shownText(panel.toolTip()), QStringLiteral("<b> 5 m"));

    waehlen(QStringLiteral("WMWMWMWM"));
    frm->resize(150, 700);
    runEventLoop();
    ASSERT_LT(panel.width(), panel.sizeHint().width()) << "the name is cut";
    EXPECT_EQ(shownText(panel.toolTip()), QStringLiteral("WMWMWMWM\nerster"));
    const int breite = panel.width();

    waehlen(QStringLiteral("MWMWMWMW"));
    ASSERT_EQ(panel.Text(), QStringLiteral("MWMWMWMW"));
    ASSERT_EQ(panel.width(), breite);
    EXPECT_EQ(shownText(panel.toolTip()), QStringLiteral("MWMWMWMW\n<b> 5 m"));
}

TEST_F(FramePanels, AClickDuringAPanelsPressWaitsForThePressToEnd)
{
    openChild(QStringLiteral("mdiEINGABE"));
    frm->Panels(8)->show();
    frm->Panels(9)->show();
    frm->Panels(14)->show();
    // The press holds 250 ms and lets timers and repaints run meanwhile.
    Wait::setScale(1);
    bool postedDuringTheCommand = false;
    QTimer::singleShot(0, frm.get(), [&] {
        postedDuringTheCommand = EventPump::busy();
        postClick(frm->Panels(9));
    });

    click(frm->Panels(14));

    EXPECT_TRUE(postedDuringTheCommand);
    EXPECT_EQ(childNames(), (QStringList{QStringLiteral("mdiAUTOSTART"), QStringLiteral("mdiEINGABE")}))
        << "\"Abbrechen\" must not run inside the press of another panel";
    EXPECT_TRUE(frm->Panels(9)->isVisible());

    // The click is kept, and runs once the command is over.
    Wait::setScale(0);
    runEventLoop();
    EXPECT_EQ(childNames(), QStringList{QStringLiteral("mdiAUTOSTART")});
    EXPECT_TRUE(frm->Panels(9)->isHidden());
}

TEST_F(FramePanels, OtherWindowsReachTheMainWindowThroughItsServices)
{
    ASSERT_TRUE(FrameServices::installed());
    FrameServices& services = FrameServices::current();
    ASSERT_EQ(&services, static_cast<FrameServices*>(frm.get()));

    // A page opens as the evaluation commands open them.
    auto* page = new QLabel(QStringLiteral("Seite 1"));
    page->setObjectName(QStringLiteral("mdiSEITE1"));
    const QPointer<QLabel> watch(page);
    services.host(page);
    EXPECT_EQ(childNames(), (QStringList{QStringLiteral("mdiAUTOSTART"), QStringLiteral("mdiSEITE1")}));
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(services.loadedForm(QStringLiteral("mdiSEITE1")), page);
    EXPECT_EQ(services.loadedForm(QStringLiteral("mdiSEITE2")), nullptr);
    EXPECT_EQ(services.loadedForm(QStringLiteral("mdiAUTOSTART")), frm->startScreen());
    EXPECT_EQ(services.ActiveForm(), page);
    for (int i = 10; i <= 15; ++i)
        services.setPanelVisible(i, true);
    EXPECT_TRUE(frm->Panels(15)->isVisible());
    services.setPanelVisible(10, false);
    EXPECT_TRUE(frm->Panels(10)->isHidden());

    // The page's Ctrl+A and Ctrl+P reach the command panels by their index.
    services.stbMAIN_PanelClick(15);
    EXPECT_EQ(services.loadedForm(QStringLiteral("mdiSEITE1")), nullptr);
    EXPECT_EQ(services.ActiveForm(), frm->startScreen());
    for (int i = 10; i <= 15; ++i)
        EXPECT_TRUE(frm->Panels(i)->isHidden()) << "panel " << i;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull()) << "a closed page goes with its window";

    // A panel that does not exist is the caller's fault, raised to it.
    expectError(RuntimeError::Subscript, [&] { services.stbMAIN_PanelClick(16); });
    expectError(RuntimeError::Subscript, [&] { services.setPanelVisible(0, true); });

    frm.reset();
    EXPECT_FALSE(FrameServices::installed()) << "the services go with the main window";
}

} // namespace
