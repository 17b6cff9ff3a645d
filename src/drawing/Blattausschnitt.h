#pragma once

#include "Device.h"

#include <QImage>
#include <QPointF>

class PictureBox;

// The part of a printed sheet that a page picture covers, drawn into an
// image of the picture's size, resolution and back colour: what a printout
// shows at the picture's place, for a document that takes pictures. It is
// paper to whoever draws on it, so that a table longer than its picture
// goes on over further sheets.
class Blattausschnitt : public Device {
public:
    // The part whose top left corner lies at left, top (mm on the sheet).
    Blattausschnitt(const PictureBox& picture, Length left, Length top);

    Kind kind() const override { return Kind::Printer; }
    QString name() const override { return name_; }
    double dotsPerInch() const override { return dotsPerInch_; }
    // The sheet as far as the part reaches.
    Length scaleWidth() const override;
    Length scaleHeight() const override;

    // A further sheet: the part cleared to the back colour.
    void NewPage();
    const QImage& image() const { return image_; }

protected:
    void draw(const DrawOp& op) override;

private:
    QString name_;
    double dotsPerInch_;
    QPointF origin_;
    QColor back_;
    QImage image_;
};
