#pragma once

#include "vb.h"

#include <QLocale>
#include <gtest/gtest.h>

// Locales the tests switch between: the program reads and writes numbers
// in the user's one.
inline const QLocale english(QLocale::English, QLocale::UnitedStates);
inline const QLocale german(QLocale::German, QLocale::Germany);

// A fixture that gives the user's locale back after each test.
class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = vb::userLocale(); }
    void TearDown() override { vb::setUserLocale(saved_); }

private:
    QLocale saved_;
};
