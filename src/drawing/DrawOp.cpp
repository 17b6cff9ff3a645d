#include "DrawOp.h"

#include "Colour.h"
#include "Length.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace {

// The pixel size texts are rendered at before they are scaled to theirs.
constexpr int kRenderPixels = 1000;

// The resolution whose pixels a thin pen's dashes are measured in: the
// screen's.
constexpr double kBildschirmDpi = 96;

Qt::PenStyle qtPenStyle(int style)
{
    switch (style) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

QString mm(double value)
{
    return QString::number(value, 'f', 2);
}

QString point(const QPointF& p)
{
    return mm(p.x()) + u',' + mm(p.y());
}

QString hex(std::int32_t colour)
{
    return QStringLiteral("#%1").arg(colour, 6, 16, QLatin1Char('0'));
}

} // namespace

void DrawOp::paint(QPainter& painter, double dotsPerInch) const
{
    // Everything stands on whole device pixels, as the devices place it.
    const auto px = [dotsPerInch](double millimetres) {
        return static_cast<double>(Length::millimetres(millimetres).roundedPixels(dotsPerInch));
    };
    const auto at = [&px](const QPointF& p) { return QPointF(px(p.x()), px(p.y())); };

    painter.save();
    QPen pen(colour::toQColor(colour), penWidth, qtPenStyle(penStyle), Qt::RoundCap, Qt::RoundJoin);
    // Dashes and dots are as long as the pen is wide; a thin pen on a finer
    // device than the screen, the printer's, would draw them too short to
    // see, the line solid. They keep the length they have on screen.
    if (const double feiner = dotsPerInch / kBildschirmDpi / penWidth; feiner > 1 && penStyle >= 1 && penStyle <= 4) {
        QList<qreal> muster = pen.dashPattern();
        for (qreal& strecke : muster)
            strecke *= feiner;
        pen.setDashPattern(muster);
    }
    painter.setPen(pen);
    painter.setBrush(fill ? QBrush(colour::toQColor(*fill)) : QBrush(Qt::NoBrush));
    switch (kind) {
    case Kind::Line:
        // A line of no length marks nothing, so a construction that
        // collapsed to one point leaves no stray dot of the thinnest pen.
        if (points[0] != points[1])
            painter.drawLine(at(points[0]), at(points[1]));
        break;
    case Kind::Rectangle:
        painter.drawRect(QRectF(at(points[0]), at(points[1])).normalized());
        break;
    case Kind::Circle:
        painter.drawEllipse(at(points[0]), px(radius), px(radius));
        break;
    case Kind::Arc: {
        const QPointF centre = at(points[0]);
        const double r = px(radius);
        double span = end - start;
        if (span <= 0)
            span += 2 * std::numbers::pi;
        // Sixteenths of a degree, counterclockwise as seen on the device.
        const auto sixteenths = [](double radians) {
            return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16));
        };
        painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), sixteenths(start), sixteenths(span));
        break;
    }
    case Kind::Polygon: {
        QPolygonF polygon;
        for (const QPointF& p : points)
            polygon << at(p);
        painter.drawPolygon(polygon);
        break;
    }
    case Kind::Point:
        painter.drawPoint(at(points[0]));
        break;
    case Kind::Text: {
        // Fonts are rendered at whole pixel sizes: drawn at the device's
        // own size a text would come out a few percent narrower or wider
        // than it was measured. It is drawn large and scaled down to its
        // exact size instead.
        QFont large = font.toQFont();
        large.setPixelSize(kRenderPixels);
        const double scale = Length::points(font.size).pixels(dotsPerInch) / kRenderPixels;
        painter.setFont(large);
        painter.translate(at(points[0]));
        painter.rotate(-angle);
        painter.scale(scale, scale);
        painter.drawText(QPointF(0, Length::millimetres(font.ascent()).pixels(dotsPerInch) / scale), text);
        break;
    }
    }
    painter.restore();
}

QString DrawOp::describe() const
{
    const QString pen = QStringLiteral(" pen %1/%2 colour %3").arg(penStyle).arg(penWidth).arg(hex(colour));
    const QString filled = fill ? QStringLiteral(" fill ") + hex(*fill) : QString();
    switch (kind) {
    case Kind::Line:
        return QStringLiteral("line ") + point(points[0]) + u' ' + point(points[1]) + pen;
    case Kind::Rectangle:
        return QStringLiteral("rectangle ") + point(points[0]) + u' ' + point(points[1]) + pen + filled;
    case Kind::Circle:
        return QStringLiteral("circle ") + point(points[0]) + QStringLiteral(" r ") + mm(radius) + pen + filled;
    case Kind::Arc:
        return QStringLiteral("arc ") + point(points[0]) + QStringLiteral(" r ") + mm(radius)
               + QStringLiteral(" from %1 to %2").arg(start, 0, 'f', 4).arg(end, 0, 'f', 4) + pen;
    case Kind::Polygon: {
        QString corners;
        for (const QPointF& p : points)
            corners += u' ' + point(p);
        return QStringLiteral("polygon") + corners + pen;
    }
    case Kind::Point:
        return QStringLiteral("point ") + point(points[0]) + pen;
    case Kind::Text:
        return QStringLiteral("text \"%1\" at %2 angle %3 font %4 %5%6%7%8%9 colour %10")
            .arg(text, point(points[0]), QString::number(angle), font.face, QString::number(font.size),
                 font.bold ? QStringLiteral(" bold") : QString(), font.italic ? QStringLiteral(" italic") : QString(),
                 font.underline ? QStringLiteral(" underline") : QString(),
                 font.strikeout ? QStringLiteral(" strikeout") : QString(), hex(colour));
    }
    return {};
}
