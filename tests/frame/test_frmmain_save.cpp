#include "FrameFixture.h"

#include <functional>

namespace {

class FrmMainSave : public FrameFixture {
public:
    // Pads the project database with zero bytes to size; the database
    // reads the same, as it keeps its own page count.
    void padProject(qint64 size)
    {
        QFile file(projectDatabase());
        ASSERT_TRUE(file.resize(size));
    }

    QString scratch() const { return root + QStringLiteral("/BENUTZER/") + user + QStringLiteral("/OXATEMP.mdb"); }
};

TEST_F(FrmMainSave, SaveCopiesTheWorkCopyBackAndClosingAsksNoMore)
{
    frmMAIN& main = start();
    main.cnnX()->execute(QStringLiteral("INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'NEU', 0)"));

    main.mnuSPEICHERN->trigger();

    EXPECT_EQ(names(projectDatabase()), QStringLiteral("BSP1,NEU"));
    EXPECT_EQ(digest(projectDatabase()), digest(workCopy()));
    // No stray temporary file beside the project database.
    EXPECT_EQ(QDir(projects + QStringLiteral("/PRJ1")).entryList(QDir::Files), QStringList{QStringLiteral("OXA.mdb")});
    EXPECT_TRUE(main.cnnX()->isOpen());
    main.close(); // no question expected
    EXPECT_TRUE(main.ended());
}

TEST_F(FrmMainSave, OffersToCompactAboveTenMegabytes)
{
    struct Case {
        qint64 bytes;
        bool offer;
    };
    for (const Case c : {Case{10'040'000, false}, Case{10'060'000, true}}) {
        SCOPED_TRACE(c.bytes);
        padProject(c.bytes);
        frmMAIN& main = start();
        ASSERT_FALSE(main.ended());
        if (c.offer)
            dialogs.expectMsgBox(Dialogs::No,
                                 QStringLiteral("Datenbank hat 10,1 MB erreicht! \nSoll die Datei komprimiert werden?"),
                                 QStringLiteral("Speichern"));
        main.mnuSPEICHERN->trigger();
        dialogs.verifyConsumed();
        EXPECT_EQ(QFileInfo(projectDatabase()).size(), c.bytes) << "saved without compacting";
        main.close();
        frm.reset();
    }
}

TEST_F(FrmMainSave, CompactingOnTheOfferReportsAndSavesTheCompactedCopy)
{
    padProject(12'000'000);
    vb::setUserLocale(english);
    frmMAIN& main = start();
    Connection* borrowed = main.cnnX();

    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("Database reaches 12 MB! \nDo you want to compact the file?"),
                         QStringLiteral("Save"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Database was compact about "),
                         QStringLiteral("Compact Database"));
    main.mnuSPEICHERN->trigger();
    dialogs.verifyConsumed();

    const qint64 after = QFileInfo(workCopy()).size();
    EXPECT_LT(after, 1'000'000);
    const QString report = dialogs.shown.back().text;
    const QString size = vb::singleToText(vb::CSng(vb::roundHalfEven(static_cast<double>(after) / 1e6, 1)));
    EXPECT_TRUE(report.endsWith(QStringLiteral(" % to ") + size + QStringLiteral(" MB!"))) << report.toStdString();
    EXPECT_FALSE(QFileInfo::exists(scratch()));
    EXPECT_EQ(digest(projectDatabase()), digest(workCopy()));
    // Objects that borrowed the connection keep a working one.
    EXPECT_EQ(main.cnnX(), borrowed);
    ASSERT_TRUE(borrowed->isOpen());
    EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1"));
    Recordset rs(*borrowed, QStringLiteral("SELECT KEN FROM E1"));
    EXPECT_EQ(rs.value(0).text(), QStringLiteral("BSP1"));
}

TEST_F(FrmMainSave, CompactionReportsPercentageAndSize)
{
    frmMAIN& main = start();
    // Grow the work copy with rows, then drop them: the space stays until
    // the file is compacted.
    main.cnnX()->execute(QStringLiteral("CREATE TABLE BALLAST (B BLOB)"));
    for (int i = 0; i < 30; ++i)
        main.cnnX()->execute(QStringLiteral("INSERT INTO BALLAST VALUES (zeroblob(100000))"));
    main.cnnX()->execute(QStringLiteral("DROP TABLE BALLAST"));
    const float before = vb::CSng(vb::roundHalfEven(static_cast<double>(QFileInfo(workCopy()).size()) / 1e6, 1));
    ASSERT_GT(before, 3.0f);

    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Datenbank wurde um "), QStringLiteral("Komprimieren"));
    main.mnuKOMPRIMIEREN->trigger();

    const float after = vb::CSng(vb::roundHalfEven(static_cast<double>(QFileInfo(workCopy()).size()) / 1e6, 1));
    const float percent = vb::CSng(vb::roundHalfEven((before - after) * 100.0f / before, 1));
    EXPECT_EQ(dialogs.shown.back().text, QStringLiteral("Datenbank wurde um %1 % auf %2 MB komprimiert !")
                                             .arg(vb::singleToText(percent), vb::singleToText(after)));
    EXPECT_FALSE(QFileInfo::exists(scratch()));
    EXPECT_TRUE(main.cnnX()->isOpen());
    EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1"));
}

TEST_F(FrmMainSave, FailedCompactionLeavesTheWorkCopyAndReconnects)
{
    frmMAIN& main = start();
    const QByteArray before = digest(workCopy());
    // Something that is no file sits where the scratch file goes.
    QDir().mkpath(scratch() + QStringLiteral("/x"));

    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in frmMAIN, Nr. 75"), QStringLiteral("Komprimieren"));
    main.mnuKOMPRIMIEREN->trigger();

    EXPECT_EQ(digest(workCopy()), before);
    ASSERT_TRUE(main.cnnX()->isOpen());
    EXPECT_EQ(main.cnnX()->path(), workCopy());
    EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1"));
}

TEST_F(FrmMainSave, TinyWorkCopyShowsTheArithmeticErrorThenAZeroPercentage)
{
    // A project database of a few kilobytes measures 0.0 MB.
    QFile::remove(projectDatabase());
    run(projectDatabase(), "CREATE TABLE E1 (ID Long, KEN Text(8), KOM Text(50), AKT Boolean);");
    frmMAIN& main = start();
    ASSERT_FALSE(main.ended());

    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in frmMAIN, Nr. 6"), QStringLiteral("Komprimieren"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Datenbank wurde um 0 % auf 0 MB komprimiert !"));
    main.mnuKOMPRIMIEREN->trigger();
    EXPECT_TRUE(main.cnnX()->isOpen());
}

TEST_F(FrmMainSave, WorkCopyThatCannotBeReopenedEndsTheProgramAndStays)
{
    frmMAIN& main = start();
    // The compaction's result can't be opened: simulated by a work copy
    // replaced with something that is no database while it is closed.
    main.cnnX()->close();
    {
        QFile file(workCopy());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("no database");
    }
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in frmMAIN"), QStringLiteral("Komprimieren"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("kann nicht wieder geöffnet werden"), QStringLiteral("OXA"));
    main.mnuKOMPRIMIEREN->trigger();

    EXPECT_TRUE(main.ended());
    EXPECT_TRUE(QFileInfo::exists(workCopy()));
    EXPECT_EQ(prog(), QStringLiteral("MONTRAX"));
}

// "Speichern" with the compaction offer, from the menu or from the closing
// question; the compaction cannot reopen the work copy.
struct LostWorkCopyCase {
    const char* name;
    bool fromClosing;
};

void PrintTo(const LostWorkCopyCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrmMainSaveLostWorkCopy : public FrmMainSave, public ::testing::WithParamInterface<LostWorkCopyCase> {};

TEST_P(FrmMainSaveLostWorkCopy, EndsTheProgramAndNeverCopiesOverTheProject)
{
    const LostWorkCopyCase& c = GetParam();
    padProject(12'000'000);
    // With changes, closing offers to save them.
    frmMAIN& main = c.fromClosing ? startChanged() : start();
    ASSERT_FALSE(main.ended());
    const QByteArray project = digest(projectDatabase());
    // The work copy turned unreadable while the run held it.
    main.cnnX()->close();
    {
        QFile file(workCopy());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(11'000'000, 'x'));
    }

    if (c.fromClosing)
        dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("gespeichert werden?"), QStringLiteral("Beenden"));
    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("Soll die Datei komprimiert werden?"), QStringLiteral("Speichern"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in frmMAIN"), QStringLiteral("Komprimieren"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("kann nicht wieder geöffnet werden"), QStringLiteral("OXA"));
    if (c.fromClosing)
        main.close();
    else
        main.mnuSPEICHERN->trigger();
    dialogs.verifyConsumed();

    EXPECT_TRUE(main.ended());
    EXPECT_EQ(digest(projectDatabase()), project);
    EXPECT_TRUE(QFileInfo::exists(workCopy())) << "kept for the next start";
    EXPECT_EQ(prog(), QStringLiteral("MONTRAX"));
    EXPECT_FALSE(QFileInfo::exists(runLock()));
}

INSTANTIATE_TEST_SUITE_P(, FrmMainSaveLostWorkCopy,
                         ::testing::Values(LostWorkCopyCase{"FromTheMenu", false},
                                           LostWorkCopyCase{"FromTheClosingQuestion", true}),
                         [](const ::testing::TestParamInfo<LostWorkCopyCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(FrmMainSave, AWorkCopyFailingTheCheckNeverReplacesTheProject)
{
    frmMAIN& main = startChanged();
    ASSERT_FALSE(main.ended());
    const QByteArray project = digest(projectDatabase());
    // A page the run does not read goes bad on the disk.
    faults::damageTable(workCopy(), QStringLiteral("A2"));

    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("ist keine lesbare Datenbank oder beschädigt"),
                         QStringLiteral("Speichern"));
    main.mnuSPEICHERN->trigger();
    dialogs.verifyConsumed();
    EXPECT_EQ(digest(projectDatabase()), project);

    // Not saved: closing still asks, and a failed save keeps the program open.
    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("gespeichert werden?"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("ist keine lesbare Datenbank"), QStringLiteral("Speichern"));
    main.close();
    EXPECT_FALSE(main.ended());
    EXPECT_EQ(digest(projectDatabase()), project);
}

// An end asked for while "Speichern" waits in its compaction offer, as a
// box's event loop lets it in: the save runs to its end, then the program
// ends.
struct EndDuringSaveCase {
    const char* name;
    std::function<void(frmMAIN&)> askEnd;
};

void PrintTo(const EndDuringSaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrmMainEndDuringSave : public FrmMainSave, public ::testing::WithParamInterface<EndDuringSaveCase> {};

TEST_P(FrmMainEndDuringSave, ComesAfterTheSave)
{
    padProject(12'000'000);
    frmMAIN& main = startChanged();
    ASSERT_FALSE(main.ended());

    DialogsLettingEventsIn boxes;
    boxes.whileNextBoxShown = [&main] { GetParam().askEnd(main); };
    boxes.expectMsgBox(Dialogs::No, QStringLiteral("Soll die Datei komprimiert werden?"), QStringLiteral("Speichern"));
    main.mnuSPEICHERN->trigger();

    EXPECT_FALSE(main.ended()) << "never inside the command";
    EXPECT_EQ(names(projectDatabase()), QStringLiteral("BSP1,NEU")) << "the save ran to its end";
    runEventLoop();
    EXPECT_TRUE(main.ended());
    EXPECT_EQ(prog(), QStringLiteral("MONTRAX"));
    EXPECT_FALSE(QFileInfo::exists(workCopy())) << "saved: nothing is left to keep";
}

INSTANTIATE_TEST_SUITE_P(
    , FrmMainEndDuringSave,
    ::testing::Values(EndDuringSaveCase{"Termination", [](frmMAIN& m) { m.closeFor(frmMAIN::vbAppTaskManager); }},
                      EndDuringSaveCase{"SessionEnd", [](frmMAIN& m) { m.closeFor(frmMAIN::vbAppWindows); }},
                      EndDuringSaveCase{"CloseBox", [](frmMAIN& m) { m.close(); }}),
    [](const ::testing::TestParamInfo<EndDuringSaveCase>& param) { return std::string(param.param.name); });

} // namespace
