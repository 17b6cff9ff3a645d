#pragma once

#include "Device.h"

#include <QImage>
#include <QWidget>

// A page picture: a widget that keeps its drawing in an image at the
// screen's resolution and paints it whenever it is shown, so that nothing
// drawn is lost when the window is covered.
class PictureBox : public QWidget, public Device {
    Q_OBJECT
public:
    // dotsPerInch 0: the screen's logical resolution.
    explicit PictureBox(QWidget* parent = nullptr, double dotsPerInch = 0);

    Kind kind() const override { return Kind::Picture; }
    QString name() const override { return objectName(); }
    double dotsPerInch() const override { return dotsPerInch_; }
    Length scaleWidth() const override { return Length::pixels(QWidget::width(), dotsPerInch_); }
    Length scaleHeight() const override { return Length::pixels(QWidget::height(), dotsPerInch_); }

    // Position and size in the parent, in millimetres.
    void place(Length left, Length top, Length width, Length height);

    // Clears the drawing to the back colour and moves the current position
    // to the top left corner.
    void Cls();
    std::int32_t backColor() const { return backColor_; }
    // A new back colour clears the drawing.
    void setBackColor(std::int32_t colour);

    const QImage& image() const { return image_; }

protected:
    void draw(const DrawOp& op) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The image takes the widget's size, keeping what it shows; a hidden
    // widget learns of a new size only when it is shown.
    void fitImage();

    double dotsPerInch_;
    std::int32_t backColor_;
    QImage image_;
};
