#include "FrameFixture.h"

#include "StatusPanel.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>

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

    frm->stbMAIN_PanelClick(frm->Panels(9));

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
    frm->stbMAIN_PanelClick(frm->Panels(14));
    EXPECT_EQ(frm->Panels(14)->bevel(), StatusPanel::Bevel::Raised);

    click(frm->Panels(2));
    EXPECT_EQ(pressedLook, StatusPanel::Bevel::Inset) << "an information panel keeps its look";
    EXPECT_EQ(frm->Panels(2)->bevel(), StatusPanel::Bevel::Inset);
    EXPECT_EQ(childNames(), (QStringList{QStringLiteral("mdiAUTOSTART"), QStringLiteral("mdiSEITE1")}));
}

TEST_F(FramePanels, CommandPanelsAreHiddenAtStartWithTheirTexts)
{
    const QStringList texts{QStringLiteral("OK"),    QStringLiteral("Abbrechen"), QStringLiteral("Anzeigen"),
                            QStringLiteral("Drucken"), QStringLiteral("Kopie"),   QStringLiteral("Word"),
                            QStringLiteral("AutoCAD"), QStringLiteral("Schließen")};
    for (int i = 8; i <= 15; ++i) {
        EXPECT_EQ(frm->Panels(i)->Text(), texts[i - 8]);
        EXPECT_TRUE(frm->Panels(i)->isHidden());
    }
    EXPECT_EQ(frm->Panels(3)->Text(), QStringLiteral("/"));
    EXPECT_EQ(frm->Panels(5)->Text(), QStringLiteral("/"));
}

} // namespace
