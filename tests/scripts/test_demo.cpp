#include "Connection.h"
#include "Environment.h"
#include "Recordset.h"
#include "Settings.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the demo preparation the way scripts/demo does, against the built
// program folder, into a folder of the test's own.
class DemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        demo_ = dir_.filePath(QStringLiteral("oxa demo"));
        prepare();
    }

    void prepare()
    {
        QProcess process;
        process.start(QStringLiteral("bash"), {QStringLiteral(OXA_SOURCE_DIR "/scripts/prepare-demo"),
                                               QStringLiteral(OXA_BIN_DIR), demo_});
        ASSERT_TRUE(process.waitForFinished(60000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    QString scalar(Connection& cnn, const QString& sql)
    {
        Recordset rs(cnn, sql);
        return rs.eof() ? QStringLiteral("<none>") : rs.value(0).text();
    }

    QTemporaryDir dir_;
    QString demo_;
};

TEST_F(DemoTest, HandsOffTheCurrentUserAndAReadyProject)
{
    // The program finds the database folder through its per-user setting.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, demo_ + QStringLiteral("/config"));
    const QString databases = settings::value(QStringLiteral("MONTRAX"), QStringLiteral("Extras"),
                                              QStringLiteral("Datenbankpfad"));
    EXPECT_EQ(databases, demo_ + QStringLiteral("/datenbank"));

    Connection archive(databases + QStringLiteral("/ARCHIV.mdb"));
    Recordset admin(archive, QStringLiteral("SELECT * FROM [ADMIN] WHERE [BENUTZER]=?"),
                    {Variant(environment::userName())});
    ASSERT_EQ(admin.RecordCount(), 1) << "one hand-off row for " << environment::userName().toStdString();
    const QString projects = admin.value(QStringLiteral("PROJEKTSPFAD")).toString();
    const QString project = admin.value(QStringLiteral("PROJEKT")).toString();
    EXPECT_EQ(admin.value(QStringLiteral("BEARBEITER")).toString(), environment::userName());

    Connection presets(databases + QStringLiteral("/VORGABE.mdb"));
    EXPECT_TRUE(presets.hasTable(QStringLiteral("OXA_VE1")));
    EXPECT_TRUE(presets.hasTable(QStringLiteral("OXA_VE2")));

    Connection cnn(QDir(projects).filePath(project + QStringLiteral("/OXA.mdb")));
    EXPECT_EQ(scalar(cnn, QStringLiteral("SELECT [KEN] FROM [E1] WHERE [AKT]=true")), QStringLiteral("BSP1"));
    EXPECT_EQ(scalar(cnn, QStringLiteral("SELECT [BVERF] FROM [E2] WHERE [ID]=1")), QStringLiteral("KE"));
    EXPECT_EQ(scalar(cnn, QStringLiteral("SELECT COUNT(*) FROM [E3_2] WHERE [ID]=1")), QStringLiteral("2"));
    EXPECT_EQ(scalar(cnn, QStringLiteral("SELECT [PH] FROM [E4_1] WHERE [ID]=1 AND [I1]=0")), QStringLiteral("30"));
}

TEST_F(DemoTest, TheWorkedDataSetComputesCoulombsResultant)
{
    // Coulomb's active coefficient for a vertical wall, horizontal terrain,
    // friction angle 30 degrees and wall friction 20 degrees, worked out here.
    const double phi = 30 * M_PI / 180, delta = 20 * M_PI / 180, height = 5, gamma = 18;
    const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
    const double ka = std::pow(std::cos(phi), 2) / (std::cos(delta) * std::pow(1 + root, 2));
    const double resultant = gamma * height * height / 2 * ka;
    ASSERT_NEAR(resultant, 66.90, 0.005);

    const QString project = demo_ + QStringLiteral("/projekte/DEMO0001.00/OXA.mdb");
    QProcess calc;
    calc.start(QStringLiteral(OXA_BIN_DIR "/oxa-calc"), {project, QStringLiteral("1")});
    ASSERT_TRUE(calc.waitForFinished(30000));
    ASSERT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();

    Connection cnn(project);
    Recordset a3(cnn, QStringLiteral("SELECT [ER],[ERH],[ZR] FROM [A3] WHERE [ID]=1"));
    ASSERT_FALSE(a3.eof());
    EXPECT_NEAR(a3.value(0).toDouble(), resultant, 0.01);
    EXPECT_NEAR(a3.value(1).toDouble(), resultant * std::cos(delta), 0.01);
    EXPECT_NEAR(a3.value(1).toDouble(), 62.86, 0.005);
    EXPECT_NEAR(a3.value(2).toDouble(), 2 * height / 3, 0.001);
}

TEST_F(DemoTest, PreparingAgainKeepsTheProjectAndRenewsTheHandOff)
{
    const QString databases = demo_ + QStringLiteral("/datenbank");
    {
        Connection archive(databases + QStringLiteral("/ARCHIV.mdb"));
        archive.execute(QStringLiteral("UPDATE ADMIN SET PROG='OXA'"));
        Connection cnn(demo_ + QStringLiteral("/projekte/DEMO0001.00/OXA.mdb"));
        cnn.execute(QStringLiteral("UPDATE E1 SET KOM='gespeicherte Arbeit'"));
    }
    prepare();
    Connection archive(databases + QStringLiteral("/ARCHIV.mdb"));
    EXPECT_EQ(scalar(archive, QStringLiteral("SELECT COUNT(*) FROM [ADMIN]")), QStringLiteral("1"));
    EXPECT_EQ(scalar(archive, QStringLiteral("SELECT [PROG] FROM [ADMIN]")), QStringLiteral("MONTRAX"));
    Connection cnn(demo_ + QStringLiteral("/projekte/DEMO0001.00/OXA.mdb"));
    EXPECT_EQ(scalar(cnn, QStringLiteral("SELECT [KOM] FROM [E1]")), QStringLiteral("gespeicherte Arbeit"));
}

// The built program on the demo, as the demo command starts it but
// headless and from a program folder of the test's own, so that its work
// copy is the test's alone.
class DemoRunTest : public DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        ASSERT_FALSE(program_.contains(QStringLiteral("source"), Qt::CaseInsensitive))
            << "a program folder named so runs without the hand-off: " << program_.toStdString();
        ASSERT_TRUE(QDir().mkpath(program_));
        for (const char* file : {"oxa", "OXA.mdb", "oxa-installation.ini"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(OXA_BIN_DIR "/") + QLatin1String(file),
                                    program_ + u'/' + QLatin1String(file)))
                << file;
        ASSERT_TRUE(runtime_.isValid());
    }

    void TearDown() override
    {
        if (oxa_.state() != QProcess::NotRunning) {
            oxa_.kill();
            oxa_.waitForFinished();
        }
    }

    void start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), demo_ + QStringLiteral("/config"));
        // A runtime folder of the program's own: without one Qt says so.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        oxa_.setProcessEnvironment(environment);
        oxa_.start(program_ + QStringLiteral("/oxa"), QStringList());
        ASSERT_TRUE(oxa_.waitForStarted(30000)) << oxa_.errorString().toStdString();
    }

    // Waits while the program runs and until is false.
    bool waitUntil(const std::function<bool()>& until)
    {
        // Generous for a loaded machine: the start takes a fraction of it.
        const QDeadlineTimer deadline(60000);
        while (!until() && oxa_.state() == QProcess::Running && !deadline.hasExpired())
            oxa_.waitForFinished(20);
        return until();
    }

    // Ends the program by SIGTERM and expects it to end with status 0,
    // the hand-off row written back, its lock gone and nothing on its
    // error output.
    void terminate()
    {
        oxa_.terminate();
        ASSERT_TRUE(oxa_.waitForFinished(60000)) << "the program did not end on SIGTERM";
        EXPECT_EQ(oxa_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(oxa_.exitCode(), 0);
        EXPECT_EQ(prog(), QStringLiteral("MONTRAX")) << "the hand-off row is written back";
        EXPECT_FALSE(QFileInfo::exists(workCopy_ + QStringLiteral(".lock"))) << "the lock is removed";
        // The offscreen platform tells of every change of a window's least
        // size that it has no window system to pass it to; that line is the
        // platform's own, and the only one allowed.
        QStringList fehler = QString::fromLocal8Bit(oxa_.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        fehler.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
        EXPECT_EQ(fehler.join(u'\n').toStdString(), "");
    }

    // The program in the hand-off row.
    QString prog()
    {
        Connection cnn(demo_ + QStringLiteral("/datenbank/ARCHIV.mdb"));
        return scalar(cnn, QStringLiteral("SELECT [PROG] FROM [ADMIN]"));
    }

    const QString program_ = dir_.filePath(QStringLiteral("prog"));
    const QString workCopy_ =
        dir_.filePath(QStringLiteral("BENUTZER/") + environment::userName() + QStringLiteral("/OXA.mdb"));
    QTemporaryDir runtime_;
    QProcess oxa_;
};

// It takes the hand-off, makes its work copy and, ended by SIGTERM, hands
// back and deletes the work copy.
TEST_F(DemoRunTest, TheProgramRunsOnTheDemoAndEndsCleanlyOnSigterm)
{
    start();
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(workCopy_); }))
        << "no work copy; the program says: " << oxa_.readAllStandardError().toStdString();
    EXPECT_EQ(prog(), QStringLiteral("OXA")) << "the hand-off is taken";

    terminate();
    EXPECT_FALSE(QFileInfo::exists(workCopy_)) << "the work copy is deleted";
}

// The work copy of an interrupted run makes the start ask whether to keep
// its changes. SIGTERM with that question open closes it unanswered: the
// program ends as on SIGTERM without a box, and the work copy, changes and
// all, stays for the next start to ask again.
TEST_F(DemoRunTest, SigtermWithTheStartsQuestionOpenEndsTheProgramAndKeepsTheInterruptedWork)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(workCopy_).path()));
    ASSERT_TRUE(QFile::copy(demo_ + QStringLiteral("/projekte/DEMO0001.00/OXA.mdb"), workCopy_));
    {
        Connection cnn(workCopy_);
        cnn.execute(QStringLiteral("UPDATE E1 SET KOM='unterbrochene Arbeit'"));
    }

    start();
    // The program takes the hand-off and then asks; it lets no event in
    // between, so SIGTERM comes to it in the question's own event loop.
    ASSERT_TRUE(waitUntil([&] { return prog() == QLatin1String("OXA"); }))
        << "the hand-off is not taken; the program says: " << oxa_.readAllStandardError().toStdString();

    terminate();
    ASSERT_TRUE(QFileInfo::exists(workCopy_)) << "the interrupted run's work copy is kept";
    Connection cnn(workCopy_);
    EXPECT_EQ(scalar(cnn, QStringLiteral("SELECT [KOM] FROM [E1]")), QStringLiteral("unterbrochene Arbeit"));
}

// The demo command builds what the program and its demo need, not the
// tests and fuzzers: a first start from a fresh clone is quick.
TEST(DemoScript, BuildsTheProgramsTargetsOnly)
{
    QFile script(QStringLiteral(OXA_SOURCE_DIR "/scripts/demo"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(script.readAll());
    static const QRegularExpression build(QStringLiteral("^\\s*cmake --build\\b(.*)$"),
                                          QRegularExpression::MultilineOption);
    int builds = 0;
    for (auto it = build.globalMatch(text); it.hasNext(); ++builds) {
        const QString arguments = it.next().captured(1);
        EXPECT_TRUE(arguments.contains(QStringLiteral("--target oxa template_db")))
            << arguments.toStdString();
    }
    EXPECT_EQ(builds, 1);
}

} // namespace
