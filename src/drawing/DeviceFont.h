#pragma once

#include <QFont>
#include <QString>

// A font as a drawing device holds it: face, size in points and style.
// Texts are measured here in millimetres, from unhinted metrics at one
// reference resolution, so that a text measures the same on the screen, on
// paper and in a recording: which texts fit, and are drawn, depends on it.
struct DeviceFont {
    QString face = QStringLiteral("Arial");
    double size = 8; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    // The font to draw with; Liberation Sans stands in for Arial, whose
    // metrics it shares.
    QFont toQFont() const;

    // Width of a text in millimetres.
    double width(const QString& text) const;
    // Height of a line of text (ascent and descent) in millimetres, the same
    // for every text.
    double height() const;
    // Height from the top of a line to its baseline, in millimetres.
    double ascent() const;

    bool operator==(const DeviceFont&) const = default;
};
