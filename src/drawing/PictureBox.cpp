#include "PictureBox.h"

#include "Colour.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace {

QImage blankImage(const QSize& size, double dotsPerInch, std::int32_t backColor)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const int dotsPerMetre = Length::millimetres(1000).roundedPixels(dotsPerInch);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(colour::toQColor(backColor));
    return image;
}

std::int32_t fromQColor(const QColor& c)
{
    return colour::RGB(c.red(), c.green(), c.blue());
}

} // namespace

PictureBox::PictureBox(QWidget* parent, double dotsPerInch)
    : QWidget(parent),
      dotsPerInch_(dotsPerInch > 0 ? dotsPerInch : screen()->logicalDotsPerInch()),
      backColor_(fromQColor(palette().color(QPalette::Window))),
      image_(blankImage(size(), dotsPerInch_, backColor_))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::place(Length left, Length top, Length width, Length height)
{
    setGeometry(left.roundedPixels(dotsPerInch_), top.roundedPixels(dotsPerInch_), width.roundedPixels(dotsPerInch_),
                height.roundedPixels(dotsPerInch_));
    fitImage();
}

void PictureBox::Cls()
{
    image_ = blankImage(size(), dotsPerInch_, backColor_);
    moveTo(0, 0);
    update();
}

void PictureBox::setBackColor(std::int32_t colour)
{
    backColor_ = colour;
    Cls();
}

void PictureBox::draw(const DrawOp& op)
{
    QPainter painter(&image_);
    op.paint(painter, dotsPerInch_);
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    fitImage();
    QWidget::resizeEvent(event);
}

void PictureBox::fitImage()
{
    // The drawing only grows: a form the window area shrinks for a while
    // (while another page is hosted) shows all of it again when it grows
    // back. A larger picture gets the back colour around what it showed.
    const QSize needed = image_.size().expandedTo(size()).expandedTo(QSize(1, 1));
    if (image_.size() == needed)
        return;
    QImage resized = blankImage(needed, dotsPerInch_, backColor_);
    QPainter(&resized).drawImage(0, 0, image_);
    image_ = resized;
}
