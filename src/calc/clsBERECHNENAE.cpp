// The general earth-pressure theory of clsBERECHNEN (creep pressure
// included): at every depth step the plane slip surface whose wedge gives
// the largest force, searched by bisection on the force's derivative in
// sub-intervals of the slip angle; ordinates as difference quotients of the
// forces, the tension zone, the minimum earth pressure and the resultant.
#include "clsBERECHNEN.h"

#include "Checked.h"
#include "Einheiten.h"
#include "ErrorBox.h"
#include "Rechentabelle.h"
#include "vb.h"

#include <cmath>
#include <numbers>

namespace {

using checked::div;
using checked::single;

double d(float x)
{
    return static_cast<double>(x);
}

// More sub-intervals than this per depth step would keep the program busy
// for minutes without a better result.
constexpr double kMaxSubIntervals = 10000;

// How close the search comes to the slip angle of the greatest force, rad.
constexpr float kNullstelleGenau = 0.0001f;

// The forces and coefficients of the wedge on the slip plane θ at depth z.
struct Keil {
    double e = 0, q = 0;
    double kgz = 0, kgx = 0, kv = 0, kh = 0, kvs = 0, khs = 0, kc = 0, ka = 0;
};

} // namespace

void clsBERECHNEN::STREIFENLAST(float& VS_, float& HS_, float& DVS_, float& DHS_, float TH)
{
    const Streifenstuecke::Resultanten r = streifen_->summe(TH);
    VS_ = single(r.vs);
    HS_ = single(r.hs);
    DVS_ = single(r.dvs);
    DHS_ = single(r.dhs);
}

float clsBERECHNEN::THFCT(float THBA)
{
    const double th = d(THBA), al = d(ALRAD), be = d(BERAD), ph = d(PHRAD(0)), de = d(DERAD(0)), psi = d(PHDEAL);
    const double z = d(A2AE.ZE(J));
    const double n = std::cos(psi - th), sthbe = std::sin(th - be), sthph = std::sin(th - ph);
    const double cth = std::cos(th - ph), w = div(std::cos(al - th), sthbe);
    const double a = div(COSALBE, COSAL * COSAL);
    const double n2 = n * n, s2 = sthbe * sthbe;

    const double f1 = div(w * std::cos(psi - ph), n2) - div(COSALBE * sthph, s2 * n);
    const double f2 = div(w * std::sin(ph - psi), n2) - div(COSALBE * cth, s2 * n);
    const double dkgz = a * f1, dkgx = -a * f2;
    const double dkv = COSBEAL * f1, dkh = -COSBEAL * f2;
    const double dkvs = div(std::cos(al + de), n2), dkhs = div(std::sin(al + de), n2);
    const double dkc = div(COSALBE * COSPH * std::cos(2 * th - psi - be), COSAL * s2 * n2);
    const double dka = -div(std::cos(de), COSAL * n2);

    STREIFENLAST(VS, HS, DVS, DHS, THBA);
    const double kvs = div(sthph, n), khs = -div(cth, n);
    const double gz = d(E4_1.GAZ(0)) * z * z / 2, gx = d(E4_1.GAX(0)) * z * z / 2;
    return single(gz * dkgz + gx * dkgx + d(E5_1.PV) * z * dkv + d(E5_1.PH) * z * dkh + d(DVS) * kvs + d(VS) * dkvs
                  + d(DHS) * khs + d(HS) * dkhs + d(E4_1.C(0)) * z * dkc + d(E4_1.AD(0)) * z * dka);
}

void clsBERECHNEN::NULLSTELLE(float bound1, float bound2)
{
    float a = bound1, b = bound2;
    if (a > b)
        std::swap(a, b);
    // The bounds are strip-load edge angles, where the derivative jumps;
    // exactly at one the strip counts as lying on one side of it, which
    // need not be this interval's. The search starts one Single inside each
    // bound, where the derivative is the interval's own.
    if (std::nextafter(a, b) < std::nextafter(b, a)) {
        a = std::nextafter(a, b);
        b = std::nextafter(b, a);
    }
    float fa = THFCT(a);
    const float fb = THFCT(b);
    if (fa > 0 && fb > 0) {
        THKR = b;
        return;
    }
    if (fa < 0 && fb < 0) {
        THKR = a;
        return;
    }
    float m = 0;
    while (b - a > kNullstelleGenau) {
        m = (a + b) / 2;
        const float fm = THFCT(m);
        fa = THFCT(a);
        if (single(d(fa) * d(fm)) > 0)
            a = m;
        else
            b = m;
        if (fm == 0)
            a = b;
    }
    THKR = m != 0 ? m : a;
}

void clsBERECHNEN::suchbereich(float PH, float AL, float BE, float& thu, float& tho)
{
    // A wedge of the friction angle's slope has a finite force only above
    // the terrain, where it exists.
    thu = null(d(PH) - d(BE)) ? PH + 0.0001f * kRad : PH - 0.0001f * kRad;
    tho = 90 * kRad + AL + 0.0001f * kRad;
    // A wall back flatter than the friction angle leaves no plane between
    // the two: every wedge below the wall's plane has a force below 0, and
    // the search looks at those just below it.
    if (thu > tho - 0.0002f * kRad) {
        tho = 90 * kRad + AL - 0.0001f * kRad;
        thu = tho - 0.0001f * kRad;
    }
}

QString clsBERECHNEN::keilMangel(const Schicht& w)
{
    // The angles as the branch takes them: for creep pressure the creep
    // plane in place of the terrain.
    const double ph = d(w.PH);
    double be = d(w.BE);
    if (E2.ETYP == QLatin1String("KD")) {
        // The creep plane is the branch's own input, read here ahead of it.
        float bek = 0, dek = 0;
        tabelle(QStringLiteral("E2")).DTVS(QStringLiteral("BEK"), bek);
        tabelle(QStringLiteral("E2")).DTVS(QStringLiteral("DEK"), dek);
        const double bk = d(checked::mul(bek, kRad)), dk = d(checked::mul(dek, kRad));
        if (null(std::sin(ph - bk)))
            return QStringLiteral("Der Nenner sin(φ − βk) der Breite des Kriechkeils wird 0.");
        if (null(std::cos(bk)))
            return QStringLiteral("Der Kriechkeil hat keine Breite (cos βk = 0).");
        if (null(std::cos(ph - bk + dk)))
            return QStringLiteral("Der Nenner cos(φ − βk + δk) der Kriechkraft wird 0.");
        be = bk;
    }
    float thu = 0, tho = 0;
    suchbereich(w.PH, w.AL, static_cast<float>(be), thu, tho);
    const double al = d(w.AL);
    if (null(std::cos(al + d(w.DE))))
        return QStringLiteral("Der Nenner cos(α + δ) der Kräfte in der Gleitfläche wird 0.");

    // The force of the wedge has no greatest value where a slip angle of the
    // searched range makes its denominator cos(ψ − ϑ) or the wedge's
    // sin(ϑ − β) 0: it grows beyond every bound there. Each is 0 every 180°.
    auto nullIm = [&](double nullstelle) {
        const double k = std::ceil((d(thu) - nullstelle) / std::numbers::pi);
        return nullstelle + k * std::numbers::pi <= d(tho);
    };
    auto bereich = [&] {
        auto text = [](float th) { return vb::singleToText(single(std::round(d(grad(th)) * 100) / 100)); };
        return QStringLiteral("(ϑ = %1° bis %2°)").arg(text(thu), text(tho));
    };
    // Where the wall friction is at its limit, δ = −φ, the wedge's
    // cos(α − ϑ) is that denominator: their ratio is 1 on every plane, and
    // the force is finite on the plane along the wall too.
    const bool hebbar = null(d(w.PHDEAL) - al);
    if (!hebbar && nullIm(d(w.PHDEAL) - std::numbers::pi / 2))
        return QStringLiteral("Der Nenner cos(α + δ + φ − ϑ) der Erddruckkraft wird im Suchbereich der "
                              "Gleitflächenwinkel %1 0; die Erddruckkraft hat kein Maximum.")
            .arg(bereich());
    if (nullIm(be))
        return QStringLiteral("Der Nenner sin(ϑ − β) des Gewichts des Erdkeils wird im Suchbereich der "
                              "Gleitflächenwinkel %1 0; die Erddruckkraft hat kein Maximum.")
            .arg(bereich());
    // The search reaches the plane along the terrain at the friction angle's
    // slope and the plane along the wall at the limit wall friction. There
    // the coefficients of the horizontal surcharge and of adhesion fall
    // beyond every bound: a surcharge towards the wall or an adhesion
    // against the wedge raises the force beyond it.
    if (null(ph - be) && E5_1.PH < 0)
        return QStringLiteral("Bei β = φ beginnt der Suchbereich an der Geländeoberfläche; zu ihr hin wächst die "
                              "Erddruckkraft der horizontalen Flächenlast ph = %1 kN/m² über alle Grenzen, sie hat "
                              "kein Maximum.")
            .arg(vb::singleToText(E5_1.PH));
    if (hebbar && E4_1.AD(0) < 0)
        return QStringLiteral("Bei δ = −φ endet der Suchbereich an der Wandrückseite; zu ihr hin wächst die "
                              "Erddruckkraft der Adhäsion a = %1 kN/m² über alle Grenzen, sie hat kein Maximum.")
            .arg(vb::singleToText(E4_1.AD(0)));
    return {};
}

bool clsBERECHNEN::allgemein(ErrorTrap& trap)
{
    KRIECH = E2.ETYP == QLatin1String("KD") ? 1 : 0;
    if (!trap.step([&] { tabelle(QStringLiteral("E2")).DTVI(QStringLiteral("NY"), E2.NY); }))
        return false;

    // What the depth steps need of the input, asked before anything is
    // sized or searched.
    if (E2.NY < 1)
        return hinweis(QStringLiteral("Die Unterteilung der Wandrückseite (NY = %1) muss mindestens 1 sein. "
                                      "Es wurde nichts berechnet.")
                           .arg(E2.NY));

    const bool prepared =
        trap.step([&] {
            for (VbArray<float>* a : {&A7.EA, &QA, &A7.TH, &A7.EAH, &A7.EAV, &A7.KGZ, &A7.KGX, &A7.KV, &A7.KH,
                                      &A7.KVS, &A7.KHS, &A7.KC, &A7.KA})
                a->ReDim(E2.NY);
            A7.QZUG.ReDim(E2.NY + 1);
            A7.GRENZE.ReDim(E2.NY);
        })
        && trap.step([&] {
               if (KRIECH == 1) {
                   float bek = 0, dek = 0;
                   tabelle(QStringLiteral("E2")).DTVS(QStringLiteral("BEK"), bek);
                   tabelle(QStringLiteral("E2")).DTVS(QStringLiteral("DEK"), dek);
                   BEKRAD = checked::mul(bek, kRad);
                   DEKRAD = checked::mul(dek, kRad);
               }
           })
        && trap.step([&] { ZFUSS = E3_2.Z(1); })
        && trap.step([&] { suchbereich(PHRAD(0), ALRAD, KRIECH == 1 ? BEKRAD : BERAD, THU, THO); })
        && trap.step([&] {
               DTHMAX = checked::mul(E2.MAXDETH, kRad);
               DEAL = DERAD(0) + ALRAD;
           });
    if (!prepared)
        return false;
    // A sub-interval of no width would never reach the end of the range.
    const double range = d(THO) - d(THU);
    if (!(DTHMAX > 0) || range / d(DTHMAX) > kMaxSubIntervals)
        return hinweis(QStringLiteral("Das größte Winkelintervall MAXDETH (%1°) ist zu klein; es muss mindestens "
                                      "%2° betragen. Es wurde nichts berechnet.")
                           .arg(vb::singleToText(E2.MAXDETH),
                                vb::Format(range / kMaxSubIntervals / d(kRad), QStringLiteral("0.000"))));

    // Strip loads; for creep pressure the creep wedge as one triangular piece.
    if (!trap.step([&] {
            if (KRIECH == 0) {
                Integer first = 0, last = 0;
                tabelle(QStringLiteral("E5_3")).INDEX(first, last, NSTR, {"I2", 0, "I1"});
                streifenLesen(QStringLiteral("E5_3"));
                return;
            }
            NSTR = 1;
            for (VbArray2<float>* a : {&XPS, &PVS, &PHS})
                a->ReDim(1, 1);
            const double h = d(ZFUSS), thu = d(THU), bek = d(BEKRAD), dek = d(DEKRAD);
            const double ph = d(PHRAD(0)), gamma = d(E4_1.GAZ(0));
            const double x = h * std::cos(thu) * div(std::cos(bek), std::sin(thu - bek));
            XPS(1, 0) = single(x);
            EK = single(x * x * (std::tan(d(BERAD)) - std::tan(bek)) / 2 * gamma
                        * div(std::cos(dek), std::cos(ph - bek + dek)));
            PVS(1, 0) = single(div(2 * d(EK) * std::cos(ph - bek), x));
            PHS(1, 0) = single(-div(2 * d(EK) * std::sin(ph - bek), x));
            BERAD = BEKRAD;
        }))
        return false;

    if (!trap.step([&] {
            COSAL = std::cos(d(ALRAD));
            COSALBE = std::cos(d(ALRAD) - d(BERAD));
            COSPH = std::cos(d(PHRAD(0)));
            COSBEAL = div(std::cos(d(BERAD)), COSAL);
        }))
        return false;
    if (!trap.must([&] {
            std::vector<Streifenstuecke::Stueck> stuecke;
            for (int i = 0; i < NSTR; ++i)
                stuecke.push_back({XPS(0, i), XPS(1, i), PVS(0, i), PVS(1, i), PHS(0, i), PHS(1, i)});
            streifen_.emplace(std::move(stuecke), ALRAD, BERAD, COSBEAL, COSALBE);
        }))
        return false;

    // The depth steps.
    A2AE.ZE.ReDim(0);
    A2AE.ZE(0) = 0;
    K = 0;
    for (J = 1; J <= E2.NY; ++J) {
        A2AE.ZE.ReDimPreserve(J);
        if (!trap.step([&] {
                A2AE.ZE(J) = checked::mul(checked::div(ZFUSS, static_cast<float>(E2.NY)), static_cast<float>(J));
                streifen_->tiefe(A2AE.ZE(J));
            }))
            return false;
        THIO = THO;
        THIU = THU;
        for (;;) {
            const bool searched = trap.step([&] {
                const bool present = XPS(0, 0) != 0 || XPS(1, 0) != 0 || NSTR != 1;
                if (present) {
                    THIU = streifen_->kanteUnter(THIO, THIU);
                    if (single(d(THIO) - d(THIU)) > DTHMAX)
                        THIU = THIO - DTHMAX;
                } else {
                    THIU = THIO - DTHMAX;
                    if (THIU < THU)
                        THIU = THU;
                }
                streifen_->bereich(THIO, THIU);
            }) && trap.step([&] { NULLSTELLE(THIO, THIU); }) && trap.step([&] {
                const Keil keil = [&] {
                    const double th = d(THKR), al = d(ALRAD), be = d(BERAD), ph = d(PHRAD(0)), de = d(DERAD(0));
                    const double z = d(A2AE.ZE(J));
                    const double n = std::cos(d(PHDEAL) - th), sthbe = std::sin(th - be), sthph = std::sin(th - ph);
                    const double cth = std::cos(th - ph), w = div(std::cos(al - th), sthbe);
                    const double a = div(COSALBE, COSAL * COSAL);
                    const double sad = std::sin(al + de), cad = std::cos(al + de);
                    STREIFENLAST(VS, HS, DVS, DHS, THKR);
                    Keil k;
                    // Slip-plane force first, then the earth-pressure force.
                    const double kgzq = a * w * div(n, cad), kgxq = -a * w * div(sad, n);
                    const double kvq = COSBEAL * w * div(n, cad), khq = COSBEAL * w * div(sad, n);
                    const double kvsq = div(n, cad), khsq = -div(sad, n);
                    const double kcq = -div(COSALBE * std::sin(th - al - de), COSAL * sthbe * n);
                    const double kaq = -div(std::cos(de), COSAL * n);
                    k.kgz = a * w * div(sthph, n);
                    k.kgx = -k.kgz * div(cth, sthph);
                    k.kvs = div(sthph, n);
                    k.kv = div(k.kgz * COSAL * std::cos(be), COSALBE);
                    k.khs = -div(cth, n);
                    k.kh = -k.kv * div(cth, sthph);
                    k.kc = -div(COSALBE * COSPH, COSAL * sthbe * n);
                    k.ka = -div(std::sin(th - ph - al), COSAL * n);
                    const double gz = d(E4_1.GAZ(0)) * z * z / 2, gx = d(E4_1.GAX(0)) * z * z / 2;
                    const double pv = d(E5_1.PV) * z, phl = d(E5_1.PH) * z, c = d(E4_1.C(0)) * z,
                                 ad = d(E4_1.AD(0)) * z;
                    k.q = gz * kgzq + gx * kgxq + pv * kvq + phl * khq + d(VS) * kvsq + d(HS) * khsq - c * kcq
                          + ad * kaq;
                    k.e = gz * k.kgz + gx * k.kgx + pv * k.kv + phl * k.kh + d(VS) * k.kvs + d(HS) * k.khs
                          + c * k.kc + ad * k.ka;
                    return k;
                }();
                const float e = single(keil.e), q = single(keil.q);
                if (e > A7.EA(J)) {
                    A7.EA(J) = e;
                    QA(J) = q;
                    A7.QZUG(J) = q < 0;
                    A7.TH(J) = THKR;
                    A7.EAH(J) = single(d(e) * std::cos(d(DEAL)));
                    A7.EAV(J) = single(d(e) * std::sin(d(DEAL)));
                    A7.KGZ(J) = single(keil.kgz);
                    A7.KGX(J) = single(keil.kgx);
                    A7.KV(J) = single(keil.kv);
                    A7.KH(J) = single(keil.kh);
                    A7.KVS(J) = single(keil.kvs);
                    A7.KHS(J) = single(keil.khs);
                    A7.KC(J) = single(keil.kc);
                    A7.KA(J) = single(keil.ka);
                    // The plane along the wall at the limit wall friction,
                    // or along the terrain at the friction angle's slope,
                    // within the search's resolution.
                    A7.GRENZE(J) = Grenze::keine;
                    if (std::abs(std::cos(d(PHDEAL) - d(THKR))) < kNullstelleGenau)
                        A7.GRENZE(J) = Grenze::Wand;
                    else if (null(d(PHRAD(0)) - d(BERAD)) && std::abs(std::sin(d(THKR) - d(BERAD))) < kNullstelleGenau)
                        A7.GRENZE(J) = Grenze::Gelaende;
                }
                if (J == E2.NY) {
                    for (VbArray<float>* a : {&A8.THG, &A8.EG, &A8.QG, &A8.DRVF, &A8.DRHF})
                        a->ReDimPreserve(K);
                    A8.THG(K) = THKR;
                    A8.EG(K) = e;
                    A8.QG(K) = q;
                    A8.DRVF(K) = DVS;
                    A8.DRHF(K) = DHS;
                    ++K;
                }
            });
            if (!searched)
                return false;
            if (!(THIU > THU))
                break;
            THIO = THIU;
            THIU = THU;
        }
    }

    // Ordinates from the forces; the tension zone at the top.
    const int ny = E2.NY;
    const double dealCos = std::cos(d(DEAL)), dealSin = std::sin(d(DEAL));
    auto komponenten = [&](int j) {
        A2AE.EH(j) = single(d(A2AE.E(j)) * dealCos);
        A2AE.EV(j) = single(d(A2AE.E(j)) * dealSin);
    };
    const bool ordinates = trap.step([&] {
        IZUG = 1;
        while (A7.QZUG(static_cast<int>(IZUG)))
            IZUG += 1;
        for (VbArray<float>* a : {&A2AE.E, &A2AE.EH, &A2AE.EV})
            a->ReDim(ny);
        for (int j = 1; j <= ny; ++j) {
            A2AE.E(j) = single(div(d(A7.EA(j)) - d(A7.EA(j - 1)), d(A2AE.ZE(j)) - d(A2AE.ZE(j - 1))));
            komponenten(j);
        }
        const int izug = static_cast<int>(IZUG);
        if (izug < ny - 1) {
            A2AE.E(izug) = single(2 * d(A2AE.E(izug + 1)) - d(A2AE.E(izug + 2)));
            komponenten(izug);
        } else if (izug > 1) {
            // Too few steps below the tension zone to extrapolate from.
            IZUG = static_cast<float>(ny + 1);
        }
        // Without tension every step keeps its own ordinate, however few
        // steps there are.
    });
    if (!ordinates)
        return false;

    // Minimum earth pressure.
    if (E2.MINE == 1) {
        const bool minimum = trap.step([&] {
            const double h = d(ZFUSS);
            auto emin = [&](int j) {
                return single(d(E4_2.KAHMIN) * d(E4_1.GAZ(0)) * (d(A2AE.ZE(j)) - h / ny / 2));
            };
            bool bomin = false;
            auto ersetzen = [&](int j) {
                const float e = emin(j);
                A2AE.E(j) = single(div(d(e), dealCos));
                A2AE.EH(j) = e;
                A2AE.EV(j) = single(d(A2AE.E(j)) * dealSin);
                A7.KGZ(j) = single(div(d(E4_2.KAHMIN), dealCos));
                A7.TH(j) = A7.KGX(j) = A7.KV(j) = A7.KH(j) = A7.KVS(j) = A7.KHS(j) = A7.KC(j) = A7.KA(j) = 0;
                A7.GRENZE(j) = Grenze::keine;
                bomin = true;
            };
            for (int j = 1; j <= static_cast<int>(IZUG) - 1; ++j)
                ersetzen(j);
            IZUG = 1;
            for (int j = 1; j <= ny; ++j)
                if (A2AE.EH(j) < emin(j))
                    ersetzen(j);
            if (bomin) {
                A2AE.E(0) = 0;
                A2AE.ZE(0) = 0;
                for (int j = 1; j <= ny; ++j)
                    A7.EA(j) = single(d(A7.EA(j - 1)) + (d(A2AE.ZE(j)) - d(A2AE.ZE(j - 1))) * d(A2AE.E(j)));
            }
        });
        if (!minimum)
            return false;
    }

    if (!trap.step([&] {
            for (int j = 1; j <= ny; ++j) {
                A7.EAH(j) = single(d(A7.EA(j)) * dealCos);
                A7.EAV(j) = single(d(A7.EA(j)) * dealSin);
            }
        }))
        return false;

    // Resultant: each positive ordinate stands for the step above its depth.
    if (!trap.step([&] {
            const double dz = div(d(E3_2.Z(1)), static_cast<double>(ny));
            double erh = 0, erv = 0, mzr = 0, mxr = 0;
            A3.ERH = A3.ERV = MZR = MXR = 0;
            const int from = static_cast<int>(IZUG);
            if (A2AE.EH(ny) > 0) {
                for (int j = from; j <= ny; ++j)
                    if (A2AE.EH(j) > 0) {
                        erh += dz * d(A2AE.EH(j));
                        mzr += dz * d(A2AE.EH(j)) * (d(A2AE.ZE(j)) - dz / 2);
                    }
            } else {
                A3.ZR = 0;
            }
            if (A2AE.EV(ny) > 0) {
                for (int j = from; j <= ny; ++j)
                    if (A2AE.EV(j) > 0) {
                        erv += dz * d(A2AE.EV(j));
                        mxr += dz * d(A2AE.EV(j)) * (d(A2AE.ZE(j)) - dz / 2) * std::tan(d(ALRAD));
                    }
            } else {
                A3.XR = 0;
            }
            A3.ERH = single(erh);
            A3.ERV = single(erv);
            MZR = single(mzr);
            MXR = single(mxr);
        }))
        return false;
    return trap.step([&] {
               neigung();
               A3.ER = A3.ERH != 0 ? single(div(d(A3.ERH), std::cos(d(A3.OMR)))) : std::abs(A3.ERV);
           })
           && trap.step([&] {
                  A3.ZR = A3.ERH != 0 ? single(d(MZR) / d(A3.ERH)) : 0.0f;
                  A3.XR = A3.ERV != 0 ? single(d(MXR) / d(A3.ERV)) : 0.0f;
              });
}

void clsBERECHNEN::ergebnisseAE()
{
    loeschen({"A2", "A3", "A7", "A8"});

    Rechentabelle& a2 = tabelle(QStringLiteral("A2"));
    Rechentabelle& a7 = tabelle(QStringLiteral("A7"));
    for (int j = 0; j <= E2.NY; ++j) {
        const SPI keys{"I1", j};
        // One ordinate per depth step, in the row of OUE 0 (the column's
        // default): named, the key finds its row through the table's index
        // instead of searching all rows of the data set for every value.
        const SPI ordinate{"OUE", 0, "I1", j};
        A2AE.ZE(j) = oben(A2AE.ZE(j));
        a2.DVTS(QStringLiteral("ZE"), A2AE.ZE(j), ordinate);
        a2.DVTS(QStringLiteral("E"), A2AE.E(j), ordinate);
        a2.DVTS(QStringLiteral("EH"), A2AE.EH(j), ordinate);
        a2.DVTS(QStringLiteral("EV"), A2AE.EV(j), ordinate);
        a7.DVTS(QStringLiteral("EA"), A7.EA(j), keys);
        a7.DVTS(QStringLiteral("EAH"), A7.EAH(j), keys);
        a7.DVTS(QStringLiteral("EAV"), A7.EAV(j), keys);
        a7.DVTS(QStringLiteral("TH"), grad(A7.TH(j)), keys);
        // The adhesion's coefficient is KA here, KAA in the conventional
        // theory's table.
        const QStringList ohne = ohneWert(A7.GRENZE(j));
        const auto beiwert = [&](const char* column, float wert, const char* name) {
            a7.DVTS(QString::fromLatin1(column),
                    ohne.contains(QLatin1String(name)) ? std::nullopt : std::optional(wert), keys);
        };
        beiwert("KGZ", A7.KGZ(j), "KGZ");
        beiwert("KGX", A7.KGX(j), "KGX");
        beiwert("KV", A7.KV(j), "KV");
        beiwert("KH", A7.KH(j), "KH");
        beiwert("KVS", A7.KVS(j), "KVS");
        beiwert("KHS", A7.KHS(j), "KHS");
        beiwert("KC", A7.KC(j), "KC");
        beiwert("KA", A7.KA(j), "KAA");
        a7.DVTB(QStringLiteral("QZUG"), A7.QZUG(j), keys);
    }

    schreibeResultante();

    Rechentabelle& a8 = tabelle(QStringLiteral("A8"));
    for (int j = 0; j < K; ++j) {
        const SPI keys{"I1", j};
        a8.DVTS(QStringLiteral("THG"), grad(A8.THG(j)), keys);
        a8.DVTS(QStringLiteral("EG"), A8.EG(j), keys);
        a8.DVTS(QStringLiteral("QG"), A8.QG(j), keys);
        a8.DVTS(QStringLiteral("DRVF"), A8.DRVF(j), keys);
        a8.DVTS(QStringLiteral("DRHF"), A8.DRHF(j), keys);
    }
}
