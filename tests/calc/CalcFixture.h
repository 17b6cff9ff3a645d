#pragma once

#include "ProjectFixture.h"
#include "clsBERECHNEN.h"

#include <QStringList>
#include <vector>

// One data set's input, with the values of a plain case: active pressure by
// the conventional theory on a vertical wall 5 m high in sand, horizontal
// terrain, no loads, all factors 1.
struct DataSet {
    QString ETYP = QStringLiteral("AE");
    QString BVERF = QStringLiteral("KE");
    QString GEOFL = QStringLiteral("E");
    QString GEOSCH = QStringLiteral("H");
    QString NVERF = QStringLiteral("0");
    int MINE = 0;
    int NY = 10;
    double ZKORR = 0;
    double BE = 0, AL = 0;
    std::vector<double> Z{0, 5};
    double GAZ = 18, GAX = 0, C = 0, PH = 30, AD = 0, DE = 0;
    // Soil layers below the first, whose values are the ones above.
    struct Layer {
        double GAZ, GAX, C, PH, AD, DE;
    };
    std::vector<Layer> lowerLayers;
    double FGA = 1, KAHMIN = 0.2;
    double PV = 0, PHL = 0;
    struct Piece {
        double x0, x1, pv0, pv1, ph0, ph1;
    };
    // The input form stores "no strip load" as one piece of zeros.
    std::vector<Piece> pieces{{0, 0, 0, 0, 0, 0}};
    // The strips as entered (E5_2), with the form's "no strip load".
    std::vector<Piece> strips{{0, 0, 0, 0, 0, 0}};
    // The at-rest method: strip-load factor, concentration factor, general
    // formulas (0) or approximation triangle (1), roller weight, the depth
    // below which the self weight's pressure is held (0 for none).
    double EFR = 1, NU = 3, P = 0, ZKONST = 0;
    int STLE0 = 0;
    double GAGAZ = 1, GAGAX = 1, GAC = 1, GAPH = 1, GAA = 1, GADE = 1;
};

// Earth pressure inclined along the wall or beyond it, or pulling, by each
// method that computes it: a wall α, terrain β, wall friction δ and
// friction angle φ (degrees), a vertical and a horizontal surcharge
// (kN/m²), the cohesion (kN/m²) and the wall's height (m). Along the wall
// it points up (60° + 30°), beyond it down and away from the wall (−60° −
// 40°): a horizontal part of the order of its rounding, or below 0, must
// not turn the inclination by 180°. Cohesion makes the pressure pull near
// the top, on a low wall along all of it: a pull points against its parts,
// its inclination stays α + δ.
struct Neigungsfall {
    const char* method;
    double al, be, de, ph, pv, phl;
    double c = 0, h = 5;

    DataSet datensatz() const
    {
        DataSet s;
        s.BVERF = QString::fromLatin1(method);
        s.AL = al;
        s.BE = be;
        s.DE = de;
        s.PH = ph;
        s.PV = pv;
        s.PHL = phl;
        s.C = c;
        s.Z = {0, h};
        return s;
    }
};
inline const std::vector<Neigungsfall> kNeigungsfaelle{
    {"AE", 60, -10, 30, 30, 0, 0},
    {"CH", 60, -10, 30, 30, 0, 0},
    {"CH", -60, -10, -40, 40, 20, -5},
    {"KE", -60, -10, -40, 40, 20, -5},
    {"KE", 0, 0, 20, 30, 0, 0, 20, 2},
    {"CH", 0, 0, 20, 30, 0, 0, 20, 2},
    {"KE", 0, 0, 20, 30, 0, 0, 5, 5},
};

class CalcFixture : public ProjectFixture {
protected:
    // Stores the data set as data set 1, the only active one.
    void store(const DataSet& s)
    {
        QStringList sql;
        sql << QStringLiteral("DELETE FROM E1; DELETE FROM E2; DELETE FROM E3_1; DELETE FROM E3_2; DELETE FROM E4_1;"
                              "DELETE FROM E4_2; DELETE FROM E5_1; DELETE FROM E5_2; DELETE FROM E5_3; DELETE FROM E6;")
            << QStringLiteral("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'T1', 1);")
            << QStringLiteral("INSERT INTO E2 (ID, ETYP, MINE, BVERF, NY, MAXDETH, GEOFL, GEOSCH, NVERF, ZKORR, "
                              "EFR, NU, STLE0, P, ZKONST) VALUES (1, '%1', %2, '%3', %4, 180, '%5', '%6', '%7', %8, %9, "
                              "%10, %11, %12, %13);")
                   .arg(s.ETYP)
                   .arg(s.MINE)
                   .arg(s.BVERF)
                   .arg(s.NY)
                   .arg(s.GEOFL, s.GEOSCH, s.NVERF)
                   .arg(s.ZKORR)
                   .arg(s.EFR)
                   .arg(s.NU)
                   .arg(s.STLE0)
                   .arg(s.P)
                   .arg(s.ZKONST)
            << QStringLiteral("INSERT INTO E3_1 (ID, BE, AL) VALUES (1, %1, %2);").arg(s.BE).arg(s.AL);
        for (std::size_t i = 0; i < s.Z.size(); ++i)
            sql << QStringLiteral("INSERT INTO E3_2 (ID, I1, Z) VALUES (1, %1, %2);").arg(i).arg(s.Z[i]);
        sql << QStringLiteral("INSERT INTO E4_1 (ID, I1, GAZ, GAX, C, PH, AD, DE) VALUES (1, 0, %1, %2, %3, %4, %5, %6);")
                   .arg(s.GAZ)
                   .arg(s.GAX)
                   .arg(s.C)
                   .arg(s.PH)
                   .arg(s.AD)
                   .arg(s.DE);
        for (std::size_t i = 0; i < s.lowerLayers.size(); ++i) {
            const DataSet::Layer& l = s.lowerLayers[i];
            sql << QStringLiteral("INSERT INTO E4_1 (ID, I1, GAZ, GAX, C, PH, AD, DE) "
                                  "VALUES (1, %1, %2, %3, %4, %5, %6, %7);")
                       .arg(i + 1)
                       .arg(l.GAZ)
                       .arg(l.GAX)
                       .arg(l.C)
                       .arg(l.PH)
                       .arg(l.AD)
                       .arg(l.DE);
        }
        sql << QStringLiteral("INSERT INTO E4_2 (ID, FGA, KAHMIN) VALUES (1, %1, %2);").arg(s.FGA).arg(s.KAHMIN)
            << QStringLiteral("INSERT INTO E5_1 (ID, PV, PH) VALUES (1, %1, %2);").arg(s.PV).arg(s.PHL);
        // Strip loads as entered (E5_2) and cut into pieces (E5_3): two rows,
        // near and far edge, per strip or piece.
        auto edges = [&](const char* table, const std::vector<DataSet::Piece>& pieces) {
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const DataSet::Piece& p = pieces[i];
                sql << QStringLiteral("INSERT INTO %1 (ID, I1, I2, XPS, PVS, PHS) VALUES (1, %2, 0, %3, %4, %5),"
                                      "(1, %2, 1, %6, %7, %8);")
                           .arg(QString::fromLatin1(table))
                           .arg(i)
                           .arg(p.x0)
                           .arg(p.pv0)
                           .arg(p.ph0)
                           .arg(p.x1)
                           .arg(p.pv1)
                           .arg(p.ph1);
            }
        };
        edges("E5_3", s.pieces);
        edges("E5_2", s.strips);
        sql << QStringLiteral("INSERT INTO E6 (ID, GAGAZ, GAGAX, GAC, GAPH, GAA, GADE) "
                              "VALUES (1, %1, %2, %3, %4, %5, %6);")
                   .arg(s.GAGAZ)
                   .arg(s.GAGAX)
                   .arg(s.GAC)
                   .arg(s.GAPH)
                   .arg(s.GAA)
                   .arg(s.GADE);
        db.run(sql.join(QLatin1Char('\n')));
    }

    bool calculate(const DataSet& s)
    {
        store(s);
        return clsBERECHNEN().BERECHNUNG();
    }

    // A data set the input check refuses: one "Hinweis" box that says what
    // it must and that nothing was computed, the progress never beyond 0.
    void expectRefusedByTheInputCheck(const DataSet& s, const char* says)
    {
        context.progress.clear();
        dialogs.shown.clear();
        dialogs.expectMsgBox(Dialogs::OK, QString::fromUtf8(says), QStringLiteral("Hinweis"));
        EXPECT_FALSE(calculate(s));
        dialogs.verifyConsumed();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Exclamation);
        EXPECT_EQ(dialogs.shown[0].buttons, Dialogs::OKOnly);
        EXPECT_TRUE(dialogs.shown[0].text.endsWith(QStringLiteral("Es wurde nichts berechnet.")));
        EXPECT_EQ(context.progress, (std::vector<int>{0}));
    }

    // A single number a query gives; NaN when it gives none.
    double number(const QString& sql)
    {
        Recordset rs(cnn, sql);
        return rs.eof() || rs.value(0).isNull() ? std::nan("") : rs.value(0).toDouble();
    }
};

// Closeness for results that come out of Single arithmetic: relative for
// values above 1, absolute below.
#define EXPECT_CLOSE(actual, expected, tolerance)                                                    \
    EXPECT_NEAR((actual), (expected), (tolerance) * std::max(1.0, std::abs(static_cast<double>(expected))))
