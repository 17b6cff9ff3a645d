#include "FrameFixture.h"

#include "RuntimeError.h"

#include <functional>
#include <utility>

namespace {

using FrmMainClose = FrameFixture;

TEST_F(FrmMainClose, CloseBoxWithoutChangesHandsBackAndStartsTheFrameProgram)
{
    const QString marker = fakeFrameProgram();
    frmMAIN& main = start();
    ASSERT_FALSE(main.ended());

    main.close(); // no question: nothing changed

    EXPECT_TRUE(main.ended());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(prog(), QStringLiteral("MONTRAX"));
    EXPECT_FALSE(main.cnnX()->isOpen());
    EXPECT_FALSE(QFileInfo::exists(workCopy()));
    // The frame program finds the row already handed back.
    EXPECT_EQ(waitForMarker(marker), QStringLiteral("MONTRAX"));
}

struct ClosingCase {
    const char* name;
    std::function<void(frmMAIN&)> close;
    Dialogs::Result answer;
    bool saved;
    bool frameStarted;
};

void PrintTo(const ClosingCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrmMainClosingQuestion : public FrmMainClose, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(FrmMainClosingQuestion, AsksAndHandsBack)
{
    const ClosingCase& c = GetParam();
    const QString marker = fakeFrameProgram();
    frmMAIN& main = startChanged();

    dialogs.expectMsgBox(c.answer, QStringLiteral("Sollen die Änderungen in Projekt PRJ1 gespeichert werden?"),
                         QStringLiteral("Beenden"));
    c.close(main);

    EXPECT_TRUE(main.ended());
    EXPECT_EQ(prog(), QStringLiteral("MONTRAX"));
    EXPECT_FALSE(QFileInfo::exists(workCopy()));
    EXPECT_EQ(names(projectDatabase()), c.saved ? QStringLiteral("BSP1,NEU") : QStringLiteral("BSP1"));
    EXPECT_EQ(waitForMarker(marker, c.frameStarted ? 5000 : 500),
              c.frameStarted ? QStringLiteral("MONTRAX") : QString());
}

INSTANTIATE_TEST_SUITE_P(
    , FrmMainClosingQuestion,
    ::testing::Values(
        ClosingCase{"CloseBoxYes", [](frmMAIN& m) { m.close(); }, Dialogs::Yes, true, true},
        ClosingCase{"CloseBoxNo", [](frmMAIN& m) { m.close(); }, Dialogs::No, false, true},
        ClosingCase{"BeendenNo", [](frmMAIN& m) { m.mnuBEENDEN_Click(); }, Dialogs::No, false, false},
        ClosingCase{"BeendenYes", [](frmMAIN& m) { m.mnuBEENDEN_Click(); }, Dialogs::Yes, true, false},
        ClosingCase{"SchliessenNo", [](frmMAIN& m) { m.mnuSCHLIESSEN->trigger(); }, Dialogs::No, false, true}),
    [](const ::testing::TestParamInfo<ClosingCase>& param) { return std::string(param.param.name); });

TEST_F(FrmMainClose, CancelKeepsTheProgramOpenAndTheNextCloseAsksAgain)
{
    const QString marker = fakeFrameProgram();
    frmMAIN& main = startChanged();

    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("gespeichert werden?"), QStringLiteral("Beenden"));
    main.mnuSCHLIESSEN->trigger();
    EXPECT_FALSE(main.ended());
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.cnnX()->isOpen());
    EXPECT_EQ(prog(), QStringLiteral("OXA"));
    EXPECT_TRUE(QFileInfo::exists(workCopy()));
    EXPECT_EQ(waitForMarker(marker, 300), QString()) << "nothing started on Cancel";

    dialogs.expectMsgBox(Dialogs::No, QStringLiteral("gespeichert werden?"));
    main.close();
    EXPECT_TRUE(main.ended());
    EXPECT_EQ(waitForMarker(marker), QStringLiteral("MONTRAX"));
}

TEST_F(FrmMainClose, AFailedSaveStopsTheClosingAndKeepsTheWorkCopy)
{
    frmMAIN& main = startChanged();
    // The project folder vanished (a network drive went away).
    ASSERT_TRUE(QDir(projects + QStringLiteral("/PRJ1")).removeRecursively());

    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("gespeichert werden?"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in frmMAIN, Nr. 76"), QStringLiteral("Speichern"));
    main.close();

    EXPECT_FALSE(main.ended());
    EXPECT_TRUE(main.cnnX()->isOpen());
    EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1,NEU"));
    EXPECT_EQ(prog(), QStringLiteral("OXA"));

    // With the folder back, saving on closing succeeds.
    QDir().mkpath(projects + QStringLiteral("/PRJ1"));
    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("gespeichert werden?"));
    main.close();
    EXPECT_TRUE(main.ended());
    EXPECT_EQ(names(projectDatabase()), QStringLiteral("BSP1,NEU"));
    EXPECT_FALSE(QFileInfo::exists(workCopy()));
}

TEST_F(FrmMainClose, SessionEndWithoutQuestionKeepsUnsavedChangesForTheNextStart)
{
    for (const auto mode : {frmMAIN::vbAppWindows, frmMAIN::vbAppTaskManager}) {
        SCOPED_TRACE(static_cast<int>(mode));
        frmMAIN& main = startChanged();
        main.closeFor(mode); // no box is shown

        EXPECT_TRUE(main.ended());
        EXPECT_EQ(prog(), QStringLiteral("MONTRAX"));
        EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1,NEU"));
        EXPECT_EQ(names(projectDatabase()), QStringLiteral("BSP1"));
        frm.reset();
        QFile::remove(workCopy());
    }

    // Without changes the work copy goes as on any clean end.
    frmMAIN& main = start();
    main.closeFor(frmMAIN::vbAppWindows);
    EXPECT_TRUE(main.ended());
    EXPECT_FALSE(QFileInfo::exists(workCopy()));
}

TEST_F(FrmMainClose, SessionEndStartsTheFrameProgramOnlyAfterSchliessen)
{
    const QString marker = fakeFrameProgram();
    frmMAIN& main = start();
    main.closeFor(frmMAIN::vbAppWindows);
    EXPECT_TRUE(main.ended());
    EXPECT_EQ(waitForMarker(marker, 500), QString());
    frm.reset();

    // "Schließen" cancelled in the question, then the session ends.
    frmMAIN& again = startChanged();
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("gespeichert werden?"));
    again.mnuSCHLIESSEN->trigger();
    ASSERT_FALSE(again.ended());
    again.closeFor(frmMAIN::vbAppWindows);
    EXPECT_TRUE(again.ended());
    EXPECT_EQ(waitForMarker(marker), QStringLiteral("MONTRAX"));
}

// Scripted dialogs whose first message box fails, as a box that can't be
// shown would.
class DialogsFailingFirstBox : public ScriptedDialogs {
protected:
    Result showMsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) override
    {
        if (std::exchange(failNext_, false))
            throw RuntimeError::standard(RuntimeError::OutOfMemory);
        return ScriptedDialogs::showMsgBox(text, buttons, icon, title);
    }

private:
    bool failNext_ = true;
};

TEST_F(FrmMainClose, AnErrorInTheClosingQuestionKeepsTheProgramAndItsChanges)
{
    for (const auto& close : std::vector<std::function<void(frmMAIN&)>>{
             [](frmMAIN& m) { m.close(); }, [](frmMAIN& m) { m.mnuBEENDEN->trigger(); }}) {
        frmMAIN& main = startChanged();
        {
            DialogsFailingFirstBox boxes;
            boxes.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in frmMAIN, Nr. 7"), QStringLiteral("OXA"));
            close(main); // nothing reaches Qt's event loop
        }
        EXPECT_FALSE(main.ended());
        EXPECT_TRUE(main.cnnX()->isOpen());
        EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1,NEU"));

        // The next closing asks again.
        dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("gespeichert werden?"));
        main.close();
        EXPECT_TRUE(main.ended());
        EXPECT_EQ(names(projectDatabase()), QStringLiteral("BSP1,NEU"));
        frm.reset();
        run(projectDatabase(), "DELETE FROM E1 WHERE KEN='NEU';");
    }
}

} // namespace
