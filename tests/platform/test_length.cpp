#include "Length.h"

#include <gtest/gtest.h>

TEST(Length, TwipsMillimetresAndPixelsConvertThroughTheInch)
{
    // An inch is 1440 twips, 25.4 mm, and as many pixels as the device has
    // to the inch.
    const Length inch = Length::twips(1440);
    EXPECT_DOUBLE_EQ(inch.millimetres(), 25.4);
    EXPECT_DOUBLE_EQ(inch.pixels(96), 96);
    EXPECT_DOUBLE_EQ(inch.pixels(600), 600);
    EXPECT_DOUBLE_EQ(Length::millimetres(10).twips(), 14400 / 25.4);
    EXPECT_NEAR(Length::kTwipsPerMillimetre, 56.7, 0.01);
    EXPECT_DOUBLE_EQ(Length::pixels(48, 96).twips(), 720);
    // A form width of 8955 twips at 96 dpi: 597 pixels.
    EXPECT_EQ(Length::twips(8955).roundedPixels(96), 597);
    EXPECT_EQ(Length::twips(8955).roundedPixels(120), 746);
}

TEST(Length, ArithmeticStaysInOneUnit)
{
    const Length a = Length::millimetres(20), b = Length::twips(1440 / 2.54); // 1 cm
    EXPECT_NEAR((a + b).millimetres(), 30, 1e-9);
    EXPECT_NEAR((a - b).millimetres(), 10, 1e-9);
    EXPECT_DOUBLE_EQ((a * 1.5).millimetres(), 30);
    EXPECT_DOUBLE_EQ((a / 4).millimetres(), 5);
    EXPECT_DOUBLE_EQ(a / Length::millimetres(5), 4);
    EXPECT_LT(b, a);
}
