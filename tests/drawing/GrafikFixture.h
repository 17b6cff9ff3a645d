#pragma once

#include "ProjectFixture.h"
#include "Recorder.h"
#include "clsGRAFIK.h"

#include <QLineF>
#include <gtest/gtest.h>
#include <memory>

// A graphics object of data set 1, picture 11, on a recorded picture of
// 200 × 150 mm at 96 dpi, and the picture's plot settings row in G0.
class GrafikFixture : public ProjectFixture {
protected:
    clsGRAFIK& grafik()
    {
        if (!grafik_) {
            grafik_ = std::make_unique<clsGRAFIK>();
            bind(*grafik_, device);
        }
        return *grafik_;
    }

    // Makes a graphics object one of data set 1, picture 11, on the device.
    static void bind(clsGRAFIK& g, Device& on)
    {
        g.EID(1);
        g.EIDOBJEKT(11);
        g.EOBJEKT(&on);
    }

    // The plot settings row of picture 11; the columns not named are 0.
    void plotRow(const QString& columns, const QString& values)
    {
        db.run(QStringLiteral("INSERT INTO G0 (ID, IDOBJEKT, %1) VALUES (1, 11, %2)").arg(columns, values));
    }

    // One column of the row, as stored.
    double stored(const QString& column)
    {
        Recordset rs(cnn, QStringLiteral("SELECT COALESCE(%1, 0) FROM G0 WHERE ID = 1 AND IDOBJEKT = 11").arg(column));
        return rs.eof() ? -999 : rs.value(0).toDouble();
    }

    // Plot settings without margins mapping world = device millimetres
    // (OX 1, OY -1: y grows downwards), for members drawn without SKALEN.
    void identity(float RL = 0, float RR = 0, float RO = 0, float RU = 0)
    {
        clsGRAFIK::PlotSettings s;
        s.OX = 1;
        s.OY = -1;
        s.MX = 1;
        s.MY = 1;
        s.RL = RL;
        s.RR = RR;
        s.RO = RO;
        s.RU = RU;
        grafik().plotSettings(s);
    }

    // The lines drawn, in order.
    std::vector<QLineF> lines() const
    {
        std::vector<QLineF> result;
        for (const DrawOp& op : device.ops())
            if (op.kind == DrawOp::Kind::Line)
                result.emplace_back(op.points[0], op.points[1]);
        return result;
    }

    std::size_t count(DrawOp::Kind kind) const
    {
        std::size_t n = 0;
        for (const DrawOp& op : device.ops())
            n += op.kind == kind ? 1 : 0;
        return n;
    }

    // Whether two segments are the same, either way round, within 1 µm.
    static bool sameSegment(const QLineF& a, const QLineF& b, double tolerance = 1e-3)
    {
        const auto near = [&](QPointF p, QPointF q) { return QLineF(p, q).length() < tolerance; };
        return (near(a.p1(), b.p1()) && near(a.p2(), b.p2())) || (near(a.p1(), b.p2()) && near(a.p2(), b.p1()));
    }

    Recorder device{Device::Kind::Picture, Length::millimetres(200), Length::millimetres(150)};

private:
    std::unique_ptr<clsGRAFIK> grafik_;
};
