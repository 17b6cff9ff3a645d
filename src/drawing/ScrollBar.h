#pragma once

#include "Length.h"

// A scroll bar inside a page picture, as the drawing members lay it out and
// read it: value and limits, steps, place and size in millimetres within
// the picture, visibility.
class ScrollBar {
public:
    virtual ~ScrollBar() = default;

    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
    virtual int minimum() const = 0;
    virtual int maximum() const = 0;
    virtual void setRange(int minimum, int maximum) = 0;
    virtual void setSteps(int large, int small) = 0;
    virtual void place(Length left, Length top, Length width, Length height) = 0;
    virtual Length height() const = 0;
    // Its own visibility, whether or not its picture is shown.
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
};
