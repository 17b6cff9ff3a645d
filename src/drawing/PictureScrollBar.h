#pragma once

#include "ScrollBar.h"

#include <Qt>

class PictureBox;
class QScrollBar;

// A scroll bar widget inside a picture box; the picture owns the widget.
class PictureScrollBar : public ScrollBar {
public:
    PictureScrollBar(PictureBox& picture, Qt::Orientation orientation);

    int value() const override;
    void setValue(int value) override;
    int minimum() const override;
    int maximum() const override;
    void setRange(int minimum, int maximum) override;
    void setSteps(int large, int small) override;
    void place(Length left, Length top, Length width, Length height) override;
    Length height() const override;
    bool visible() const override;
    void setVisible(bool visible) override;

    // The widget, for the page to follow its changes.
    QScrollBar* widget() const { return bar_; }

private:
    PictureBox& picture_;
    QScrollBar* bar_;
};
