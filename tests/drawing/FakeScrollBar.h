/*
 * Stands in for a ScrollBar by keeping every value it is given in public fields that tests read
 * directly, with no drawing and no clamping.
 */
#pragma once

#include "ScrollBar.h"

// A scroll bar that only holds its values.
class FakeScrollBar : public ScrollBar {
public:
    int value() const override { return value_; }
    void setValue(int value) override { value_ = value; }
    int minimum() const override { return minimum_; }
    int maximum() const override { return maximum_; }
    // The bounds are stored as given, and value_ is not moved into the new range.
    void setRange(int minimum, int maximum) override
    {
        minimum_ = minimum;
        maximum_ = maximum;
    }
    void setSteps(int large, int small) override
    {
        large_ = large;
        small_ = small;
    }
    // Position and size are kept as plain millimetre doubles for easy comparison; height()
    // rebuilds a Length from the last height placed.
    void place(Length left, Length top, Length width, Length height) override
    {
        left_ = left.millimetres();
        top_ = top.millimetres();
        width_ = width.millimetres();
        height_ = height.millimetres();
    }
    Length height() const override { return Length::millimetres(height_); }
    bool visible() const override { return visible_; }
    void setVisible(bool visible) override { visible_ = visible; }

    int value_ = 0, minimum_ = 0, maximum_ = 100, large_ = 0, small_ = 0;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
};
