#include "PictureScrollBar.h"

#include "PictureBox.h"

#include <QScrollBar>

PictureScrollBar::PictureScrollBar(PictureBox& picture, Qt::Orientation orientation)
    : picture_(picture), bar_(new QScrollBar(orientation, &picture))
{
}

int PictureScrollBar::value() const
{
    return bar_->value();
}

void PictureScrollBar::setValue(int value)
{
    bar_->setValue(value);
}

int PictureScrollBar::minimum() const
{
    return bar_->minimum();
}

int PictureScrollBar::maximum() const
{
    return bar_->maximum();
}

void PictureScrollBar::setRange(int minimum, int maximum)
{
    bar_->setRange(minimum, maximum);
}

void PictureScrollBar::setSteps(int large, int small)
{
    bar_->setPageStep(large);
    bar_->setSingleStep(small);
}

void PictureScrollBar::place(Length left, Length top, Length width, Length height)
{
    const double dpi = picture_.dotsPerInch();
    bar_->setGeometry(left.roundedPixels(dpi), top.roundedPixels(dpi), width.roundedPixels(dpi),
                      height.roundedPixels(dpi));
}

Length PictureScrollBar::height() const
{
    return Length::pixels(bar_->height(), picture_.dotsPerInch());
}

bool PictureScrollBar::visible() const
{
    return !bar_->isHidden();
}

void PictureScrollBar::setVisible(bool visible)
{
    bar_->setVisible(visible);
}
