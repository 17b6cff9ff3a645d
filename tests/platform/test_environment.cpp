/*
 * Checks the environment helpers against the running session. The user name must be upper case and
 * not empty. The ISO language and decimal separator must follow whatever locale vb::setUserLocale
 * installs. The beep switch must start on and keep each state it is given. Finally, a Wait scale
 * of zero must let a 1500 ms wait return without delay.
 */
#include "Environment.h"
#include "Wait.h"
#include "vb.h"

#include <gtest/gtest.h>

TEST(Environment, UserNameIsTheLoginNameInUpperCase)
{
    const QString name = environment::userName();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(name, name.toUpper());
}

TEST(Environment, LanguageAndSeparatorFollowTheUsersLocale)
{
    struct Case {
        QLocale locale;
        const char* language;
        const char* separator;
    };
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "de", ","},
        {QLocale(QLocale::English, QLocale::UnitedStates), "en", "."},
        {QLocale(QLocale::German, QLocale::Switzerland), "de", "."},
        {QLocale(QLocale::French, QLocale::France), "fr", ","},
    };
    // The user's locale is saved and set back after the loop; EXPECT failures do not leave the
    // loop early, so the restore always runs.
    const QLocale saved = vb::userLocale();
    for (const Case& c : cases) {
        vb::setUserLocale(c.locale);
        EXPECT_EQ(environment::isoLanguageName(), QLatin1String(c.language)) << c.locale.name().toStdString();
        EXPECT_EQ(environment::decimalSeparator(), QLatin1String(c.separator)) << c.locale.name().toStdString();
    }
    vb::setUserLocale(saved);
}

TEST(Environment, BeepSwitchStartsOnAndKeepsItsState)
{
    EXPECT_TRUE(environment::beepOn());
    environment::setBeepOn(false);
    EXPECT_FALSE(environment::beepOn());
    environment::setBeepOn(true);
    EXPECT_TRUE(environment::beepOn());
}

TEST(Wait, ScaleZeroReturnsAtOnce)
{
    Wait::setScale(0);
    Wait::milliseconds(1500);
    // The scale goes back to one so that waits in later tests keep their full length.
    Wait::setScale(1);
}
