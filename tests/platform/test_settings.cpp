#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// QSettings reads XDG_CONFIG_HOME only at its first use in a process and
// keeps the folder, so a test that changes the variable later would still
// write to the first one. Each test therefore sets the user-scope INI folder
// directly, to where XDG_CONFIG_HOME would lead.
class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    }

    QTemporaryDir config;
};

TEST_F(Settings, WrittenValueLandsInTheApplicationsIniFileSection)
{
    settings::setValue(QStringLiteral("MONTRAX"), QStringLiteral("Extras"), QStringLiteral("Datenbankpfad"),
                       QStringLiteral("/home/a/Projekte"));

    QFile file(config.filePath(QStringLiteral("MONTRAX/MONTRAX.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no settings file in " << config.path().toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("[Extras]\nDatenbankpfad=/home/a/Projekte"))) << text.toStdString();
    EXPECT_EQ(settings::value(QStringLiteral("MONTRAX"), QStringLiteral("Extras"), QStringLiteral("Datenbankpfad")),
              QStringLiteral("/home/a/Projekte"));
}

TEST_F(Settings, ReadsAHandWrittenFileAndMissingValuesAreEmpty)
{
    ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("MONTRAX")));
    QFile file(config.filePath(QStringLiteral("MONTRAX/MONTRAX.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Extras]\nDatenbankpfad=/tmp/demo/Projekte\n");
    file.close();

    const QString app = QStringLiteral("MONTRAX");
    EXPECT_EQ(settings::value(app, QStringLiteral("Extras"), QStringLiteral("Datenbankpfad")),
              QStringLiteral("/tmp/demo/Projekte"));
    EXPECT_EQ(settings::value(app, QStringLiteral("Extras"), QStringLiteral("Sonst")), QString());
    EXPECT_EQ(settings::value(app, QStringLiteral("Andere"), QStringLiteral("Datenbankpfad")), QString());
    EXPECT_EQ(settings::value(QStringLiteral("NIEMAND"), QStringLiteral("Extras"), QStringLiteral("Datenbankpfad")),
              QString());
}
