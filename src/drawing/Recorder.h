#pragma once

#include "Device.h"

#include <QStringList>

// A device for tests: it draws nothing and logs everything drawn on it.
// It stands for a picture or the printer, with the size and resolution the
// test gives it.
class Recorder : public Device {
public:
    Recorder(Kind kind, Length width, Length height, double dotsPerInch = 96,
             QString name = QStringLiteral("picRECORDER"));

    Kind kind() const override { return kind_; }
    QString name() const override { return name_; }
    double dotsPerInch() const override { return dotsPerInch_; }
    Length scaleWidth() const override { return width_; }
    Length scaleHeight() const override { return height_; }

    const std::vector<DrawOp>& ops() const { return ops_; }
    // The texts drawn, in order.
    std::vector<DrawOp> texts() const;
    // The first text drawn with exactly these characters, or null.
    const DrawOp* findText(const QString& text) const;
    // Every op described, one a line.
    QStringList log() const;
    void clear() { ops_.clear(); }

protected:
    void draw(const DrawOp& op) override { ops_.push_back(op); }

private:
    Kind kind_;
    Length width_;
    Length height_;
    double dotsPerInch_;
    QString name_;
    std::vector<DrawOp> ops_;
};
