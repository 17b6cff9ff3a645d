#include "Connection.h"
#include "Environment.h"
#include "Recordset.h"
#include "Settings.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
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

} // namespace
