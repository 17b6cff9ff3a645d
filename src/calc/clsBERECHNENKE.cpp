// The conventional (Coulomb) earth-pressure theory of clsBERECHNEN: the
// coefficients for a plane slip surface, the self-weight diagram with the
// minimum earth pressure, the pressure figures of the strip-load pieces and
// the total diagram with its resultant.
#include "clsBERECHNEN.h"

#include "Checked.h"
#include "Einheiten.h"
#include "ErrorBox.h"
#include "Rechentabelle.h"
#include "vb.h"

#include <cmath>
#include <vector>

namespace {

using checked::div;
using checked::single;

double d(float x)
{
    return static_cast<double>(x);
}

bool passiv(const QString& ETYP)
{
    return ETYP == QLatin1String("PE");
}

} // namespace

void clsBERECHNEN::KOEFFIZIENTEN(const QString& ETYP, float Z, float BE, float AL, float GAZ, float GAX, float C,
                                  float PH, float AD, float DE, float& KGZ, float& KGX, float& KV, float& KVS,
                                  float& KH, float& KHS, float& KC, float& KAA, float& TH, float& E, float& EV,
                                  float& EH, float& OM, float& A)
{
    const bool aktiv = ETYP == QLatin1String("AE");
    if (aktiv || passiv(ETYP)) {
        const double be = d(BE), al = d(AL), ph = d(PH), de = d(DE);
        OM = single(al + de);
        // The passive wedge slides the other way: friction enters with the
        // opposite sign here as in every other term.
        A = single(aktiv ? d(OM) + ph : d(OM) - ph);
        const double a = d(A);

        const double cab = std::cos(al - be), cade = std::cos(al + de);
        if (aktiv) {
            const double root = checked::sqrt(div(std::sin(ph + de) * std::sin(ph - be), cab * cade));
            KGZ = single(div(checked::pow(div(std::cos(ph - al), (1 + root) * std::cos(al)), 2.0), cade));
        } else {
            const double root = checked::sqrt(div(std::sin(de - ph) * std::sin(-ph - be), cab * cade));
            KGZ = single(div(checked::pow(div(std::cos(ph + al), (1 - root) * std::cos(al)), 2.0), cade));
        }

        const double t = aktiv ? std::tan(ph - be) : std::tan(-ph - be);
        const double u = div(1.0, aktiv ? std::tan(ph - al) : std::tan(-ph - al));
        const double v = std::tan(de + al);
        const double angle = std::atan(div(checked::sqrt(t * (u + t) * (u * v + 1)) - t, (u + t) * v + 1));
        TH = single(aktiv ? angle + ph : angle - ph);
        const double th = d(TH);

        const double cta = std::cos(th - al), stb = std::sin(th - be), n = std::cos(th - a);
        const double ca = std::cos(al), cb = std::cos(be);
        const double s = aktiv ? std::sin(th - ph) : std::sin(th + ph); // sin(θ ∓ φ)
        const double c = aktiv ? std::cos(th - ph) : std::cos(th + ph); // cos(θ ∓ φ)
        KGX = single(aktiv ? div(-cab * cta * c, ca * ca * stb * n) : div(cab * cta * c, ca * ca * stb * n));
        KV = single(div(cb * cta * s, ca * stb * n));
        KH = single(div(-cb * cta * c, ca * stb * n));
        KVS = single(div(s, n));
        KHS = single(div(-c, n));
        KC = single((aktiv ? -1.0 : 1.0) * div(cab * std::cos(ph), ca) * div(1.0, stb * n));
        KAA = single(-div(1.0, ca) * div(aktiv ? std::sin(th - ph - al) : std::sin(th + ph - al), n));
    }
    E = single(d(GAZ) * d(Z) * d(KGZ) + d(GAX) * d(Z) * d(KGX) + d(E5_1.PV) * d(KV) + d(E5_1.PH) * d(KH)
               + d(C) * d(KC) + d(AD) * d(KAA));
    EV = single(d(E) * std::sin(d(OM)));
    EH = single(d(E) * std::cos(d(OM)));
}

bool clsBERECHNEN::konventionell(ErrorTrap& trap)
{
    // Every coefficient call writes the coefficients of layer 0 and the
    // ordinate of one side of one point.
    auto koeffizienten = [&](int k, int j) {
        KOEFFIZIENTEN(E2.ETYP, A5.Z(k, j), BERAD, ALRAD, E4_1.GAZ(0), E4_1.GAX(0), E4_1.C(0), PHRAD(0), E4_1.AD(0),
                      DERAD(0), A4.KGZ(0), A4.KGX(0), A4.KV(0), A4.KVS(0), A4.KH(0), A4.KHS(0), A4.KC(0), A4.KAA(0),
                      A4.TH(0), A5.EEG(k, j), A5.EEGV(k, j), A5.EEGH(k, j), OMEG(k, j), PHDEAL);
    };
    const bool selfWeight =
        trap.step([&] {
            for (VbArray2<float>* a : {&A5.Z, &A5.EEG, &A5.EEGV, &A5.EEGH, &OMEG})
                a->ReDim(1, 1);
            for (VbArray<float>* a : {&A4.KGZ, &A4.KGX, &A4.KV, &A4.KVS, &A4.KH, &A4.KHS, &A4.KC, &A4.KAA, &A4.TH})
                a->ReDim(0);
        })
        && trap.step([&] {
               A5.Z(1, 0) = E3_2.Z(0);
               koeffizienten(1, 0);
           })
        && trap.step([&] {
               A5.Z(0, 1) = E3_2.Z(1);
               koeffizienten(0, 1);
           })
        && trap.step([&] {
               A5.Z(1, 1) = E3_2.Z(1);
               NULLPKT = 0;
           });
    if (!selfWeight)
        return false;

    float omega = 0, H = 0, g = 0;
    if (!trap.step([&] {
            omega = OMEG(0, 1);
            H = E3_2.Z(1);
            g = checked::mul(E4_1.GAZ(0), E4_2.KAHMIN);
        }))
        return false;
    const double cosw = std::cos(d(omega)), sinw = std::sin(d(omega));

    if (E2.ETYP == QLatin1String("AE") && E2.MINE == 1) {
        const bool minimum =
            trap.step([&] {
                if (A5.EEGH(1, 0) < 0) {
                    EGHO = A5.EEGH(1, 0);
                    A5.EEGH(1, 0) = A5.EEGV(1, 0) = A5.EEG(1, 0) = 0;
                }
            })
            && trap.step([&] {
                   if (!(single(d(g) * d(A5.Z(0, 1))) > A5.EEGH(0, 1)))
                       return;
                   EGHU = A5.EEGH(0, 1);
                   A5.EEGH(0, 1) = checked::mul(g, H);
                   A5.EEG(0, 1) = single(div(d(A5.EEGH(0, 1)), cosw));
                   A5.EEGV(0, 1) = single(d(A5.EEG(0, 1)) * sinw);
                   if (A5.EEGH(1, 0) > 0) {
                       // The computed line falls below the minimum line above
                       // the foot: the change-over becomes a point of its own.
                       for (VbArray2<float>* a : {&A5.Z, &A5.EEG, &A5.EEGV, &A5.EEGH})
                           a->ReDimPreserve(1, 2);
                       NULLPKT = 1;
                       A5.Z(0, 2) = A5.Z(1, 2) = H;
                       A5.EEG(0, 2) = A5.EEG(0, 1);
                       A5.EEGV(0, 2) = A5.EEGV(0, 1);
                       A5.EEGH(0, 2) = A5.EEGH(0, 1);
                       const double top = d(A5.EEGH(1, 0));
                       const float zstar = single(div(top, d(g) - div(d(EGHU) - top, d(A5.Z(0, 2)))));
                       A5.Z(0, 1) = A5.Z(1, 1) = zstar;
                   }
                   A5.EEGH(0, 1) = checked::mul(g, A5.Z(0, 1));
                   A5.EEGH(1, 1) = A5.EEGH(0, 1);
                   A5.EEG(0, 1) = single(div(d(A5.EEGH(0, 1)), cosw));
                   A5.EEG(1, 1) = A5.EEG(0, 1);
                   A5.EEGV(0, 1) = single(d(A5.EEG(0, 1)) * sinw);
                   A5.EEGV(1, 1) = A5.EEGV(0, 1);
               })
            && trap.step([&] {
                   if (!(single(d(g) * d(A5.Z(0, 1))) < A5.EEGH(0, 1) && EGHO < 0))
                       return;
                   for (VbArray2<float>* a : {&A5.Z, &A5.EEG, &A5.EEGV, &A5.EEGH})
                       a->ReDimPreserve(1, 2);
                   NULLPKT = 1;
                   A5.Z(0, 2) = A5.Z(0, 1);
                   A5.Z(1, 2) = A5.Z(1, 1);
                   A5.EEG(0, 2) = A5.EEG(0, 1);
                   A5.EEGV(0, 2) = A5.EEGV(0, 1);
                   A5.EEGH(0, 2) = A5.EEGH(0, 1);
                   const float zstar = single(
                       div(d(EGHO), d(g) - div(d(A5.EEGH(0, 2)) - d(EGHO), d(A5.Z(0, 2)))));
                   A5.Z(0, 1) = A5.Z(1, 1) = zstar;
                   A5.EEGH(0, 1) = A5.EEGH(1, 1) = checked::mul(g, zstar);
                   A5.EEG(0, 1) = A5.EEG(1, 1) = single(div(d(A5.EEGH(0, 1)), cosw));
                   A5.EEGV(0, 1) = A5.EEGV(1, 1) = single(d(A5.EEG(0, 1)) * sinw);
               });
        if (!minimum)
            return false;
    }

    if (!trap.step([&] {
            double area = 0;
            for (int i = 0; i <= NULLPKT; ++i)
                area += (d(A5.EEG(1, i)) + d(A5.EEG(0, i + 1))) * 0.5 * (d(A5.Z(0, i + 1)) - d(A5.Z(1, i)));
            EEGR = single(area);
            ZFUSS = NULLPKT == 1 ? A5.Z(0, 2) : A5.Z(0, 1);
        }))
        return false;

    // Strip-load pieces.
    if (!trap.step([&] {
            Integer first = 0, last = 0;
            tabelle(QStringLiteral("E5_3")).INDEX(first, last, NSTR, {"I2", 0, "I1"});
            streifenLesen(QStringLiteral("E5_3"));
            if (NSTR > 0)
                for (VbArray<float>* a : {&A6.ZO, &A6.ZU, &A6.ESO, &A6.ESOV, &A6.ESOH, &A6.ESU, &A6.ESUV, &A6.ESUH})
                    a->ReDim(NSTR - 1);
        }))
        return false;
    for (int j = 0; j < NSTR; ++j)
        if (!trap.step([&] { streifenfigur(j); }))
            return false;

    // Total diagram: the self-weight diagram plus every strip figure.
    if (!trap.step([&] {
            const int n = A5.Z.UBound(2);
            A2.ZE.ReDim(1, n);
            A2.E.ReDim(1, n);
            for (int i = 0; i <= n; ++i)
                for (int k = 0; k <= 1; ++k) {
                    A2.ZE(k, i) = A5.Z(k, i);
                    A2.E(k, i) = A5.EEG(k, i);
                }
        }))
        return false;
    for (int j = 0; j < NSTR; ++j)
        if (!trap.step([&] { streifenaddieren(j); }))
            return false;

    // Components and inclination: every ordinate inclined as the foot's.
    return trap.step([&] {
               const int n = A2.ZE.UBound(2);
               const float om = OMEG(0, 1);
               for (VbArray2<float>* a : {&A2.EV, &A2.EH, &A2.OM})
                   a->ReDim(1, n);
               for (int i = 0; i <= n; ++i)
                   for (int k = 0; k <= 1; ++k) {
                       A2.EH(k, i) = single(d(A2.E(k, i)) * std::cos(d(om)));
                       A2.EV(k, i) = single(d(A2.E(k, i)) * std::sin(d(om)));
                       A2.OM(k, i) = om;
                   }
           })
           && resultante(trap);
}

bool clsBERECHNEN::resultante(ErrorTrap& trap)
{
    if (!trap.step([&] {
            const int n = A2.ZE.UBound(2);
            double erh = 0, erv = 0, er = 0, mzr = 0, mxr = 0;
            for (int i = 0; i < n; ++i) {
                const double z1 = d(A2.ZE(1, i)), dz = d(A2.ZE(0, i + 1)) - z1;
                // The moment of a linear ordinate about the wall top: the
                // trapezoid's area at its centroid, written so that it also
                // holds for a segment whose ordinates cancel (tension above,
                // pressure below), which has no centroid.
                auto moment = [&](double e1, double e2) {
                    return dz * (z1 * (e1 + e2) * 0.5 + dz * (e1 + 2 * e2) / 6);
                };
                erh += (d(A2.EH(1, i)) + d(A2.EH(0, i + 1))) * 0.5 * dz;
                erv += (d(A2.EV(1, i)) + d(A2.EV(0, i + 1))) * 0.5 * dz;
                er += (d(A2.E(1, i)) + d(A2.E(0, i + 1))) * 0.5 * dz;
                mzr += moment(d(A2.EH(1, i)), d(A2.EH(0, i + 1)));
                mxr += moment(d(A2.EV(1, i)), d(A2.EV(0, i + 1))) * std::tan(d(ALRAD));
            }
            A3.ERH = single(erh);
            A3.ERV = single(erv);
            A3.ER = single(er);
            MZR = single(mzr);
            MXR = single(mxr);
        }))
        return false;
    // A resultant without a horizontal part has no inclination: the error
    // box says so, and OMR stays 0 after OK.
    return trap.step([&] { A3.OMR = single(std::atan(div(d(A3.ERV), d(A3.ERH)))); })
           && trap.step([&] {
                  A3.ZR = A3.ERH != 0 ? single(d(MZR) / d(A3.ERH)) : 0.0f;
                  A3.XR = A3.ERV != 0 ? single(d(MXR) / d(A3.ERV)) : 0.0f;
              });
}

void clsBERECHNEN::streifenfigur(int j)
{
    const double H = d(ZFUSS), al = d(ALRAD), be = d(BERAD), ph = d(PHRAD(0)), a = d(PHDEAL);
    const double xs0 = d(XPS(0, j)), xs1 = d(XPS(1, j));
    const double deg90 = 90 * d(kRad), deg180 = 180 * d(kRad);

    // 1. The angle of the line from the wall foot to the far edge.
    const double xf = xs1 - H * std::tan(al);
    double theta = deg90;
    if (xf != 0) {
        theta = std::atan(div(H + xs1 * std::tan(be), xf));
        if (xf < 0)
            theta += deg180;
    }

    // 2. The resultants of the piece's loads.
    const double pv = (d(PVS(0, j)) + d(PVS(1, j))) * 0.5 * (xs1 - xs0);
    const double phl = (d(PHS(0, j)) + d(PHS(1, j))) * 0.5 * (xs1 - xs0);

    // 3. The coefficients on the plane through the far edge.
    double kgz = 0, kgx = 0, kv = 0, kh = 0, kvs = 0, khs = 0, kaa = 0, kc = 0;
    const bool aktiv = E2.ETYP == QLatin1String("AE");
    if (aktiv || passiv(E2.ETYP)) {
        const double cab = std::cos(al - be), cta = std::cos(theta - al), stb = std::sin(theta - be);
        const double n = std::cos(theta - a), ca = std::cos(al), cb = std::cos(be);
        const double s = aktiv ? std::sin(theta - ph) : std::sin(theta + ph);
        const double c = aktiv ? std::cos(theta - ph) : std::cos(theta + ph);
        kgz = div(cab * cta * s, ca * ca * stb * n);
        kgx = aktiv ? div(-cab * cta * c, ca * ca * stb * n) : div(cab * cta * c, ca * ca * stb * n);
        kv = div(cb * cta * s, ca * stb * n);
        kh = div(-cb * cta * c, ca * stb * n);
        kvs = div(s, n);
        khs = div(-c, n);
        kaa = -div(aktiv ? std::sin(theta - ph - al) : std::sin(theta + ph - al), ca * n);
        kc = (aktiv ? -2.0 : 2.0) * div(cab * std::cos(ph), (1 + std::sin(a - be)) * ca);
    }

    // 4. The wedge through the far edge over the whole wall.
    const double ew = H * H * d(E4_1.GAZ(0)) / 2 * kgz + H * H * d(E4_1.GAX(0)) / 2 * kgx + d(E5_1.PV) * H * kv
                      + d(E5_1.PH) * H * kh + pv * kvs + phl * khs + H * d(E4_1.C(0)) * kc
                      + H * d(E4_1.AD(0)) * kaa;

    // 5. The governing wedge.
    const double theta0 = d(A4.TH(0));
    double esv = 0, esh = 0;
    if (theta0 <= theta) {
        const double ec = d(EEGR) + pv * d(A4.KVS(0)) + phl * d(A4.KHS(0));
        if (ec >= ew) {
            esv = d(A4.KVS(0)) * pv;
            esh = d(A4.KHS(0)) * phl;
        } else {
            esv = pv * kvs;
            esh = phl * khs;
        }
    } else if (ew > d(EEGR)) {
        esv = pv * kvs;
        esh = phl * khs;
    }

    A6.ZO(j) = A6.ZU(j) = A6.ESO(j) = A6.ESOV(j) = A6.ESOH(j) = A6.ESU(j) = A6.ESUV(j) = A6.ESUH(j) = 0;
    if (esv == 0 && esh == 0)
        return;

    // 7. The band of the wall the piece loads: from the line falling from
    // the near edge at φ to the line from the far edge at θ0, each cut with
    // the back of the wall, whose point at depth z lies z·tan α from the top.
    auto wandpunkt = [&](double x, double omega) {
        return single(div(x * (std::tan(omega) - std::tan(be)), 1 + std::tan(al) * std::tan(omega)));
    };
    A6.ZO(j) = wandpunkt(xs0, ph);
    A6.ZU(j) = wandpunkt(xs1, theta0);
    if (A6.ZU(j) > ZFUSS)
        A6.ZU(j) = ZFUSS;

    // 8. The ordinates at the band's top and bottom.
    const double dz = d(A6.ZU(j)) - d(A6.ZO(j));
    if (dz == 0)
        return;
    double top = 0, bottom = 0;
    const float p0 = PVS(0, j), p1 = PVS(1, j);
    if (p0 != 0 && p1 == 0)
        top = div(2 * esv, dz);
    else if (p0 == 0 && p1 != 0)
        bottom = div(2 * esv, dz);
    else if (p0 != 0 && p1 != 0) {
        const double r = div(d(p1), d(p0));
        top = div(2 * esv, (r + 1) * dz);
        bottom = top * r;
    }
    top += div(2 * esh, dz);
    const double w = d(OMEG(1, 0));
    A6.ESO(j) = single(top);
    A6.ESOV(j) = single(d(A6.ESO(j)) * std::sin(w));
    A6.ESOH(j) = single(d(A6.ESO(j)) * std::cos(w));
    A6.ESU(j) = single(bottom);
    A6.ESUV(j) = single(d(A6.ESU(j)) * std::sin(w));
    A6.ESUH(j) = single(d(A6.ESU(j)) * std::cos(w));
}

void clsBERECHNEN::streifenaddieren(int j)
{
    const float zo = A6.ZO(j), zu = A6.ZU(j), eo = A6.ESO(j), eu = A6.ESU(j);
    if (eo == 0 && eu == 0)
        return;

    // A point of the diagram: depth and ordinate just above (0) and just
    // below (1) it.
    struct Punkt {
        float z0, z1, e0, e1;
    };
    const int np = A2.ZE.UBound(2);
    std::vector<Punkt> alt;
    for (int k = 0; k <= np; ++k)
        alt.push_back({A2.ZE(0, k), A2.ZE(1, k), A2.E(0, k), A2.E(1, k)});
    std::vector<Punkt> neu{alt[0]};

    // The ordinate of the previous diagram at depth z between the nearest
    // point above and the nearest point below.
    auto interpoliert = [&](float z) {
        float za = -0.01f, ea = 0, zb = checked::add(ZFUSS, 0.01f), eb = 0;
        for (const Punkt& p : alt) {
            if (p.z1 < z && p.z1 > za) {
                za = p.z1;
                ea = p.e1;
            }
        }
        for (const Punkt& p : alt) {
            if (p.z0 > z && p.z0 < zb) {
                zb = p.z0;
                eb = p.e0;
            }
        }
        return single(d(ea) - div(d(ea) - d(eb), d(za) - d(zb)) * (d(za) - d(z)));
    };

    if (zo != 0) {
        bool found = false;
        for (int k = 1; k <= np; ++k)
            if (alt[k].z0 < zo)
                neu.push_back(alt[k]);
        for (int k = 1; k <= np; ++k)
            if (alt[k].z0 == zo) {
                neu.push_back({alt[k].z0, alt[k].z1, alt[k].e0, checked::add(alt[k].e1, eo)});
                found = true;
            }
        if (!found) {
            const float e = interpoliert(zo);
            neu.push_back({zo, zo, e, checked::add(e, eo)});
        }
    } else {
        neu[0].z1 = 0;
        neu[0].e1 = checked::add(alt[0].e1, eo);
    }

    const double s = div(d(eu) - d(eo), d(zu) - d(zo));
    for (const Punkt& p : alt)
        if (zo < p.z0 && p.z0 < zu) {
            const float raise = single(d(eo) + s * (d(p.z0) - d(zo)));
            neu.push_back({p.z0, p.z1, checked::add(p.e0, raise), checked::add(p.e1, raise)});
        }

    if (vb::roundHalfEven(d(zu), 2) == vb::roundHalfEven(d(ZFUSS), 2)) {
        neu.push_back({ZFUSS, ZFUSS, checked::add(alt[np].e0, eu), 0});
    } else {
        bool found = false;
        for (int k = 1; k <= np; ++k)
            if (alt[k].z0 == zu) {
                neu.push_back({alt[k].z0, alt[k].z1, checked::add(alt[k].e0, eu), alt[k].e1});
                found = true;
            }
        if (!found) {
            const float e = interpoliert(zu);
            neu.push_back({zu, zu, checked::add(e, eu), e});
        }
        for (int k = 1; k <= np; ++k)
            if (alt[k].z0 > zu)
                neu.push_back(alt[k]);
    }

    const int n = static_cast<int>(neu.size()) - 1;
    A2.ZE.ReDim(1, n);
    A2.E.ReDim(1, n);
    for (int i = 0; i <= n; ++i) {
        A2.ZE(0, i) = neu[i].z0;
        A2.ZE(1, i) = neu[i].z1;
        A2.E(0, i) = neu[i].e0;
        A2.E(1, i) = neu[i].e1;
    }
}
