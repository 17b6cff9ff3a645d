// The page-layout dialog: opened by a click on a page, preset from it, and
// its choices handed to the page that is active when OK is pressed.

#include "Colour.h"
#include "TabellenFixture.h"
#include "clsKOPFFUSS.h"
#include "frmKONTEXT.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>

namespace {

class KontextTest : public TabellenFixture {
protected:
    void TearDown() override
    {
        if (frmKONTEXT::geladen())
            frmKONTEXT::laden().cmdABBRECHEN_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TabellenFixture::TearDown();
    }

    // A click of the left button at a point of the widget (pixels).
    static void klicken(QWidget& widget, QPoint punkt)
    {
        QMouseEvent druck(QEvent::MouseButtonPress, punkt, widget.mapToGlobal(punkt), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent los(QEvent::MouseButtonRelease, punkt, widget.mapToGlobal(punkt), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(&widget, &druck);
        QApplication::sendEvent(&widget, &los);
    }

    // Clicks the page beside its pictures, the page becoming the active
    // window as a click makes it, and lets the dialog become active.
    frmKONTEXT& oeffnen(Seitenform& blatt)
    {
        blatt.show();
        blatt.activateWindow();
        for (int i = 0; i < 20 && !blatt.isActiveWindow(); ++i)
            QApplication::processEvents();
        klicken(blatt, QPoint(5, 5));
        EXPECT_TRUE(frmKONTEXT::geladen());
        frmKONTEXT& dialog = frmKONTEXT::laden();
        for (int i = 0; i < 20 && !dialog.isActiveWindow(); ++i)
            QApplication::processEvents();
        EXPECT_TRUE(dialog.isVisible());
        return dialog;
    }

    // Closes the dialog as OK does and lets it go.
    static void ok(frmKONTEXT& dialog)
    {
        dialog.cmdOK->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const std::int32_t seitenfarbe = colour::RGB(250, 240, 200);
    const std::int32_t bildfarbe = colour::RGB(200, 230, 255);
};

} // namespace

TEST_F(KontextTest, ClickOnThePageOpensTheDialogPresetFromThePageButNotOnAPicture)
{
    mdiSEITE2& blatt = seite3(DataSet{});
    blatt.show();
    klicken(*blatt.picBILD20, QPoint(20, 20));
    EXPECT_FALSE(frmKONTEXT::geladen());

    blatt.KONTEXT(false, false, seitenfarbe, bildfarbe);
    frmKONTEXT& dialog = oeffnen(blatt);
    EXPECT_EQ(dialog.tagBOKF, QStringLiteral("0"));
    EXPECT_EQ(dialog.tagBOKFS, QStringLiteral("0"));
    EXPECT_EQ(dialog.cdlFARBEN[0], seitenfarbe);
    EXPECT_EQ(dialog.cdlFARBEN[1], bildfarbe);
    // A page without header: the header box unchecked, the page-number box
    // unchecked and disabled.
    EXPECT_EQ(dialog.chkBOKF->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialog.chkBOKFS->checkState(), Qt::Unchecked);
    EXPECT_FALSE(dialog.chkBOKFS->isEnabled());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kontextmenü Seite"));

    // Clicked again on a page with header and page numbers, the open dialog
    // takes that page's switches.
    mdiSEITE3* seite4 = folgeseite<mdiSEITE3>("mdiSEITE3");
    ASSERT_NE(seite4, nullptr);
    frmKONTEXT& wieder = oeffnen(*seite4);
    EXPECT_EQ(&wieder, &dialog);
    EXPECT_EQ(wieder.chkBOKF->checkState(), Qt::Checked);
    EXPECT_EQ(wieder.chkBOKFS->checkState(), Qt::Checked);
    EXPECT_TRUE(wieder.chkBOKFS->isEnabled());
}

TEST_F(KontextTest, HeaderBoxRulesThePageNumberBox)
{
    mdiSEITE2& blatt = seite3(DataSet{});
    frmKONTEXT& dialog = oeffnen(blatt);
    dialog.chkBOKF->click();
    EXPECT_EQ(dialog.chkBOKFS->checkState(), Qt::Unchecked);
    EXPECT_FALSE(dialog.chkBOKFS->isEnabled());
    dialog.chkBOKF->click();
    EXPECT_EQ(dialog.chkBOKFS->checkState(), Qt::Checked);
    EXPECT_TRUE(dialog.chkBOKFS->isEnabled());
}

TEST_F(KontextTest, ComingBackFromAnotherApplicationKeepsTheSwitchesAPageClickPresetsThem)
{
    mdiSEITE2& blatt = seite3(DataSet{});
    frmKONTEXT& dialog = oeffnen(blatt);
    dialog.chkBOKF->click();
    ASSERT_EQ(dialog.chkBOKF->checkState(), Qt::Unchecked);

    // The user looks at another application and comes back.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(dialog.isActiveWindow());
    EXPECT_EQ(dialog.chkBOKF->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialog.chkBOKFS->checkState(), Qt::Unchecked);

    // A click on the page presets the dialog from the page again.
    oeffnen(blatt);
    EXPECT_EQ(dialog.chkBOKF->checkState(), Qt::Checked);
    EXPECT_EQ(dialog.chkBOKFS->checkState(), Qt::Checked);
}

TEST_F(KontextTest, OkHandsTheChosenColoursAndSwitchesToTheActivePage)
{
    mdiSEITE2& blatt = seite3(DataSet{});
    blatt.KONTEXT(true, true, seitenfarbe, bildfarbe);
    frmKONTEXT& dialog = oeffnen(blatt);
    // A new page colour; the picture colour's dialog cancelled keeps the
    // preset.
    const std::int32_t neu = colour::RGB(10, 120, 30);
    dialogs.expectColor(colour::toQColor(neu));
    dialog.cmdFARBEN[0]->click();
    dialogs.expectColor(std::nullopt);
    dialog.cmdFARBEN[1]->click();
    dialogs.verifyConsumed();
    EXPECT_EQ(dialogs.shown.at(dialogs.shown.size() - 2).title, QStringLiteral("Seitenfarbe"));
    EXPECT_EQ(dialogs.shown.back().title, QStringLiteral("Pictureboxfarben"));
    dialog.chkBOKFS->click();

    frame.active = &blatt;
    ok(dialog);
    EXPECT_FALSE(frmKONTEXT::geladen());
    EXPECT_EQ(blatt.backColor(), neu);
    EXPECT_EQ(blatt.picBILD20->backColor(), bildfarbe);
    EXPECT_EQ(blatt.picBILD21->backColor(), bildfarbe);
    EXPECT_TRUE(blatt.EBOKF());
    EXPECT_FALSE(blatt.EBOKFS());
    ASSERT_NE(blatt.KOPFFUSSOBJEKT(), nullptr);
    EXPECT_FALSE(blatt.KOPFFUSSOBJEKT()->EBOKFS());
    // The tables are drawn again on the new colour.
    EXPECT_NE(blatt.bild20().tabelle, nullptr);
    EXPECT_EQ(blatt.picBILD20->image().pixel(0, 0), colour::toQColor(bildfarbe).rgb());
}

TEST_F(KontextTest, OkAppliesToThePageActiveThenAndWithoutOneOnlyCloses)
{
    mdiSEITE2& blatt = seite3(DataSet{});
    mdiSEITE3* seite4 = folgeseite<mdiSEITE3>("mdiSEITE3");
    ASSERT_NE(seite4, nullptr);
    frmKONTEXT& dialog = oeffnen(blatt);
    dialog.chkBOKF->click();
    // The user switched to page 4 meanwhile.
    frame.active = seite4;
    ok(dialog);
    EXPECT_FALSE(seite4->EBOKF());
    EXPECT_TRUE(blatt.EBOKF());

    // No page active: the dialog closes and nothing else happens.
    frmKONTEXT& zweiter = oeffnen(blatt);
    zweiter.chkBOKF->click();
    frame.active = nullptr;
    ok(zweiter);
    EXPECT_FALSE(frmKONTEXT::geladen());
    EXPECT_TRUE(blatt.EBOKF());

    // Abbrechen hands nothing on.
    frmKONTEXT& dritter = oeffnen(blatt);
    dritter.chkBOKF->click();
    frame.active = &blatt;
    dritter.cmdABBRECHEN->click();
    EXPECT_FALSE(frmKONTEXT::geladen());
    EXPECT_TRUE(blatt.EBOKF());
}

TEST_F(KontextTest, EnglishCaptions)
{
    context.sprache = 1;
    mdiSEITE2& blatt = seite3(DataSet{});
    frmKONTEXT& dialog = oeffnen(blatt);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("context menue of page"));
    EXPECT_EQ(dialog.fraSKALEN->title(), QStringLiteral("page layout"));
    EXPECT_EQ(dialog.cmdFARBEN[0]->text(), QStringLiteral("color of page"));
    EXPECT_EQ(dialog.cmdFARBEN[1]->text(), QStringLiteral("color of pictureboxes"));
    EXPECT_EQ(dialog.chkBOKF->text(), QStringLiteral("draw head and foot line "));
    EXPECT_EQ(dialog.chkBOKFS->text(), QStringLiteral("draw page numbering "));
    EXPECT_EQ(dialog.cmdABBRECHEN->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.cmdOK->text(), QStringLiteral("OK"));
    // The colour dialogs carry the buttons' captions.
    dialogs.expectColor(std::nullopt);
    dialog.cmdFARBEN[1]->click();
    EXPECT_EQ(dialogs.shown.back().title, QStringLiteral("color of pictureboxes"));
}
