/*
 * Tests the main window's help menu. The help, readme and notes items are enabled only while
 * matching files sit beside the program, and this is checked again each time the menu is about to
 * show. The tests also check that documents go to the recorder in place of the desktop, that a
 * missing file brings a message box while the program keeps running, and that Info opens the about
 * box. Each test starts from a running main window built in SetUp.
 */
#include "DocumentRecorder.h"
#include "FrameFixture.h"

#include "frmINFO.h"
#include "mdiAUTOSTART.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QMenu>

namespace {

class FrameHelp : public FrameFixture {
public:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The window must be running before any menu is touched; ASSERT_FALSE ends SetUp early if
        // it has already ended.
        start();
        ASSERT_FALSE(frm->ended());
    }

    // Opening with WriteOnly creates an empty file, and QFile closes it when it goes out of scope,
    // so only the file's name matters here.
    void touch(const QString& name)
    {
        QFile file(program + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Emits the signal directly without showing the menu, because the items are re-evaluated on
    // aboutToShow.
    void openHelpMenu() { emit frm->mnuFRAGEZEICHEN->aboutToShow(); }

    // Collects, in order, each path the window asks to open; the tests read it through opened.
    DocumentRecorder recorder;
};

TEST_F(FrameHelp, MenuItemsFollowTheFilesBesideTheProgramAtEveryOpening)
{
    openHelpMenu();
    // With no files beside the program, the three file items are off, while Info needs no file.
    EXPECT_FALSE(frm->mnuHILFE->isEnabled());
    EXPECT_FALSE(frm->mnuREADME->isEnabled());
    EXPECT_FALSE(frm->mnuHINWEISE->isEnabled());
    EXPECT_TRUE(frm->mnuINFO->isEnabled());

    // Names compare without regard to letter case.
    touch(QStringLiteral("oxa.HLP"));
    touch(QStringLiteral("OXA.doc"));
    touch(QStringLiteral("oxa_h.DOC"));
    openHelpMenu();
    EXPECT_TRUE(frm->mnuHILFE->isEnabled());
    EXPECT_TRUE(frm->mnuREADME->isEnabled());
    EXPECT_TRUE(frm->mnuHINWEISE->isEnabled());

    // Removing only the readme turns off its item at the next opening, and the notes item is left
    // as it was.
    QFile::remove(program + QStringLiteral("/OXA.doc"));
    openHelpMenu();
    EXPECT_FALSE(frm->mnuREADME->isEnabled());
    EXPECT_TRUE(frm->mnuHINWEISE->isEnabled());
}

TEST_F(FrameHelp, DocumentsAndHelpOpenWithTheDesktop)
{
    touch(QStringLiteral("OXA.doc"));
    touch(QStringLiteral("oxa_h.DOC"));
    touch(QStringLiteral("OXA.hlp"));
    frm->mnuREADME->trigger();
    // Each trigger records one open, so the readme appears twice. The recorded paths keep the
    // letter case the files were created with.
    frm->mnuREADME->trigger();
    frm->mnuHINWEISE->trigger();
    frm->mnuHILFE_Click();
    EXPECT_EQ(recorder.opened,
              (QStringList{program + QStringLiteral("/OXA.doc"), program + QStringLiteral("/OXA.doc"),
                           program + QStringLiteral("/oxa_h.DOC"), program + QStringLiteral("/OXA.hlp")}));
}

TEST_F(FrameHelp, MissingFilesAreReportedAndTheProgramGoesOn)
{
    // The scale dialog's F1 reaches the help without the menu's check.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in frmMAIN, Nr. 53\nDie Hilfedatei "),
                         QStringLiteral("?/Hilfe"));
    // Each message box is scripted before the call that shows it and is answered with OK.
    frm->mnuHILFE_Click();
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in frmMAIN, Nr. 53"), QStringLiteral("?/ReadMe"));
    frm->mnuREADME->trigger();
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in frmMAIN, Nr. 53"), QStringLiteral("?/Hinweise"));
    frm->mnuHINWEISE->trigger();
    // A missing file sends nothing to the desktop.
    EXPECT_TRUE(recorder.opened.isEmpty());
    EXPECT_FALSE(frm->ended());
}

TEST_F(FrameHelp, InfoShowsTheAboutBoxOwnedByTheMainWindow)
{
    // The lambda stands in for the user on the modal dialog, and its return value becomes the
    // dialog's result code.
    dialogs.expectForm([this](QDialog& box) {
        EXPECT_EQ(box.objectName(), QStringLiteral("frmINFO"));
        EXPECT_EQ(box.parentWidget(), frm.get());
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Info zu OXA"));
        auto* info = dynamic_cast<frmINFO*>(&box);
        // A failed cast returns Rejected, so the test goes on after recording the failure.
        if (!info) {
            ADD_FAILURE() << "not the about box";
            return int(QDialog::Rejected);
        }
        // The about box's programme labels 1 and 4 must match the start screen's title and
        // version.
        EXPECT_EQ(info->lblPROGRAMM[1]->text(), frm->startScreen()->lblTITEL->text());
        EXPECT_EQ(info->lblPROGRAMM[4]->text(), frm->startScreen()->lblVERSION->text());
        info->cmdSCHLIESSEN->click();
        return box.result();
    });
    frm->mnuINFO->trigger();
    // Fails if the scripted form was never shown.
    dialogs.verifyConsumed();
    EXPECT_FALSE(frm->ended());
}

} // namespace
