#include "Blattausschnitt.h"

#include "Colour.h"
#include "PictureBox.h"

#include <QPainter>

Blattausschnitt::Blattausschnitt(const PictureBox& picture, Length left, Length top)
    : name_(picture.name()),
      dotsPerInch_(picture.dotsPerInch()),
      origin_(left.millimetres(), top.millimetres()),
      back_(colour::toQColor(picture.backColor())),
      // The picture's own image gives the part its format and resolution.
      image_(picture.image().copy(QRect(QPoint(), picture.size())))
{
    NewPage();
}

Length Blattausschnitt::scaleWidth() const
{
    return Length::millimetres(origin_.x()) + Length::pixels(image_.width(), dotsPerInch_);
}

Length Blattausschnitt::scaleHeight() const
{
    return Length::millimetres(origin_.y()) + Length::pixels(image_.height(), dotsPerInch_);
}

void Blattausschnitt::NewPage()
{
    image_.fill(back_);
}

void Blattausschnitt::draw(const DrawOp& op)
{
    // The part's own corner is its origin.
    DrawOp hier = op;
    for (QPointF& p : hier.points)
        p -= origin_;
    QPainter painter(&image_);
    hier.paint(painter, dotsPerInch_);
}
