#include "RuhedruckFiguren.h"

#include <algorithm>
#include <cstddef>

namespace {

using Punkt = RuhedruckFiguren::Punkt;
using Stelle = RuhedruckFiguren::Stelle;

Stelle stelle(float z, float oben, float unten)
{
    return {{z, z}, {oben, unten}};
}

void nachTiefe(std::vector<Punkt>& figur)
{
    std::stable_sort(figur.begin(), figur.end(), [](const Punkt& a, const Punkt& b) { return a.z < b.z; });
}

// The value of the one-sided figure f at depth z on its first segment that
// holds z; none when no segment does.
bool aufFigur(const std::vector<Punkt>& f, float z, float& wert)
{
    for (std::size_t m = 0; m + 1 < f.size(); ++m)
        if (f[m].z <= z && z <= f[m + 1].z) {
            wert = f[m].z == f[m + 1].z ? 0 : RuhedruckFiguren::LININT(f[m].z, f[m + 1].z, z, f[m].wert, f[m + 1].wert);
            return true;
        }
    return false;
}

} // namespace

float RuhedruckFiguren::LININT(float X1, float X2, float X, float Y1, float Y2)
{
    if (X2 == X1)
        return Y1;
    return Y2 - (Y2 - Y1) * (X2 - X) / (X2 - X1);
}

bool RuhedruckFiguren::SCHNITTPUNKT(const std::array<float, 2>& X1, const std::array<float, 2>& Y1,
                                    const std::array<float, 2>& X2, const std::array<float, 2>& Y2, float& XS,
                                    float& YS)
{
    // A vertical line gets a slope no data set reaches.
    auto steigung = [](const std::array<float, 2>& x, const std::array<float, 2>& y) {
        return x[0] == x[1] ? 1e10f : (y[0] - y[1]) / (x[0] - x[1]);
    };
    const float m1 = steigung(X1, Y1);
    const float b1 = Y1[0] - m1 * X1[0];
    const float m2 = steigung(X2, Y2);
    const float b2 = Y2[0] - m2 * X2[0];
    if (m1 == m2)
        return false;
    XS = (b2 - b1) / (m1 - m2);
    YS = m1 * XS + b1;
    return true;
}

void RuhedruckFiguren::berechnen()
{
    vertikal.clear();
    horizontal.clear();
    streifen.clear();
    if (STLE0 == 0)
        streifenAllgemein();
    else if (STLE0 == 1)
        streifenDreiecke();
    eigengewichtBilden();
    ruhedruckBilden();
    if (verdichtungUeberSchicht1) {
        // This variant has no at-rest figure: one built anyway runs its
        // depths backwards and gives a resultant of no meaning.
        ruhedruck.clear();
        resultierend.clear();
        Eh = 0;
        zE = 0;
        return;
    }
    resultierendBilden();
    resultierendeBilden();
}

void RuhedruckFiguren::streifenAllgemein()
{
    const int N = streifenanzahl();
    if (N == 0) {
        vertikal = horizontal = streifen = {{ZKORR, 0}};
        return;
    }
    const std::size_t letzter = static_cast<std::size_t>(N - 1);
    for (std::size_t t = 0; t < E0PV[letzter].size(); ++t) {
        float v = 0;
        for (const auto& s : E0PV)
            v += s[t];
        vertikal.push_back({ZE0PV[letzter][t], v});
    }
    for (std::size_t t = 0; t < E0PH[letzter].size(); ++t) {
        float h = 0;
        for (const auto& s : E0PH)
            h += s[t];
        horizontal.push_back({ZE0PH[letzter][t], h});
    }
    for (std::size_t t = 0; t < vertikal.size() && t < horizontal.size(); ++t)
        streifen.push_back({horizontal[t].z, vertikal[t].wert + horizontal[t].wert});
}

void RuhedruckFiguren::streifenDreiecke()
{
    const int N = streifenanzahl();
    const std::size_t n = static_cast<std::size_t>(N);
    if (N == 0) {
        vertikal = horizontal = streifen = {{ZKORR, 0}};
        return;
    }
    if (N == 1) {
        vertikal = {{ZKORR, 0}, {ZE0PV[0][0], E0PV[0][0]}, {ZUPV[0], EUPV[0]}};
        horizontal = {{ZKORR, E0PH[0][0]}, {ZUPH[0], EUPH[0]}};
    } else {
        // Strip j's triangle at depth z: rising to its peak, falling to its
        // lower end and nothing below it. The sums at the peaks and at the
        // lower ends take every other strip by its triangle.
        auto v = [&](std::size_t j, float z) -> float {
            const float spitze = ZE0PV[j][0];
            if (z == spitze)
                return E0PV[j][0];
            if (z < spitze)
                return spitze == ZKORR ? 0 : LININT(ZKORR, spitze, z, 0, E0PV[j][0]);
            if (spitze == ZUPV[j] || ZUPV[j] < z)
                return 0;
            return LININT(spitze, ZUPV[j], z, E0PV[j][0], EUPV[j]);
        };
        vertikal.push_back({ZKORR, 0});
        for (std::size_t i = 0; i < n; ++i) {
            float summe = 0;
            for (std::size_t j = 0; j < n; ++j)
                summe += v(j, ZE0PV[i][0]);
            vertikal.push_back({ZE0PV[i][0], summe});
        }
        for (std::size_t k = 0; k + 1 < n; ++k) {
            float summe = EUPV[k];
            for (std::size_t j = 0; j < n; ++j)
                if (j != k)
                    summe += v(j, ZUPV[k]);
            vertikal.push_back({ZUPV[k], summe});
        }
        vertikal.push_back({ZUPV[n - 1], EUPV[n - 1]});
        nachTiefe(vertikal);

        auto h = [&](std::size_t j, float z) -> float {
            if (ZUPH[j] == ZKORR || ZUPH[j] < z)
                return 0;
            return LININT(ZKORR, ZUPH[j], z, E0PH[j][0], EUPH[j]);
        };
        float oben = 0;
        for (std::size_t s = 0; s < n; ++s)
            oben += E0PH[s][0];
        horizontal.push_back({ZKORR, oben});
        for (std::size_t k = 0; k + 1 < n; ++k) {
            float summe = EUPH[k];
            for (std::size_t j = 0; j < n; ++j)
                if (j != k)
                    summe += h(j, ZUPH[k]);
            horizontal.push_back({ZUPH[k], summe});
        }
        horizontal.push_back({ZUPH[n - 1], EUPH[n - 1]});
        nachTiefe(horizontal);
    }
    streifenSumme();
}

void RuhedruckFiguren::streifenSumme()
{
    streifen.push_back(horizontal.front());
    for (std::size_t i = 1; i < vertikal.size(); ++i) {
        float h = 0;
        aufFigur(horizontal, vertikal[i].z, h);
        streifen.push_back({vertikal[i].z, vertikal[i].wert + h});
    }
    for (std::size_t i = 1; i < horizontal.size(); ++i) {
        float v = 0;
        aufFigur(vertikal, horizontal[i].z, v);
        streifen.push_back({horizontal[i].z, horizontal[i].wert + v});
    }
    nachTiefe(streifen);
}

void RuhedruckFiguren::eigengewichtBilden()
{
    eigengewicht.clear();
    const std::size_t n = ZEG.size();
    for (std::size_t i = 0; i < n; ++i)
        eigengewicht.push_back({ZEG[i], EEGH[i]});
    if (ZKONST == 0)
        return;
    // Below z konst. the pressure keeps its value there down to the foot,
    // where the figure closes to 0.
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (ZKONST > 0 && ZEG[i][1] <= ZKONST && ZKONST <= ZEG[i + 1][0]) {
            const float e = LININT(ZEG[i][1], ZEG[i + 1][0], ZKONST, EEGH[i][1], EEGH[i + 1][0]);
            eigengewicht.resize(i + 1);
            eigengewicht.push_back(stelle(ZKONST, e, e));
            eigengewicht.push_back(stelle(ZEG[n - 1][1], e, 0));
            return;
        }
}

void RuhedruckFiguren::ruhedruckBilden()
{
    ruhedruck = eigengewicht;
    verdichtungUeberSchicht1 = false;
    const std::vector<Stelle>& G = eigengewicht;
    if (P == 0 || G.size() < 2 || EC.size() < 2 || ZCR.size() < 2)
        return;
    const float ec = EC[1];
    const float zc = ZCR[1];

    // Where the rising compaction line meets the self-weight line of the
    // first layer.
    float xs = 0, zs = ZKORR;
    float x = 0, y = 0;
    if (SCHNITTPUNKT({G[0].wert[1], G[1].wert[0]}, {G[0].z[1], G[1].z[0]}, {0, ec}, {ZKORR, zc}, x, y)) {
        xs = x;
        zs = y;
    }
    // The depth where the self weight reaches the compaction pressure.
    float hk = 0;
    for (std::size_t i = 0; i + 1 < G.size(); ++i) {
        if (G[i].wert[0] <= ec && ec <= G[i].wert[1]) {
            hk = LININT(G[i].wert[0], G[i].wert[1], ec, G[i].z[0], G[i].z[1]);
            break;
        }
        if (G[i].wert[1] <= ec && ec <= G[i + 1].wert[0]) {
            hk = LININT(G[i].wert[1], G[i + 1].wert[0], ec, G[i].z[1], G[i + 1].z[0]);
            break;
        }
    }
    verdichtungUeberSchicht1 = ZSCHICHT.size() > 2 && hk > ZSCHICHT[1];
    if (!(hk > zc))
        return;
    ruhedruck = {G[0]};
    if (!(xs == G[0].wert[0] && zs == G[0].z[0]))
        ruhedruck.push_back(stelle(zs, xs, xs));
    ruhedruck.push_back(stelle(zc, ec, ec));
    ruhedruck.push_back(stelle(hk, ec, ec));
    ruhedruck.insert(ruhedruck.end(), G.begin() + 1, G.end());
}

void RuhedruckFiguren::resultierendBilden()
{
    const std::vector<Stelle>& A = ruhedruck;
    if (streifenanzahl() <= 0) {
        resultierend = A;
        return;
    }
    std::vector<Stelle> R;
    for (const Punkt& p : streifen) {
        const float z = p.z, s = p.wert;
        bool gefunden = false;
        for (std::size_t m = 0; m + 1 < A.size() && !gefunden; ++m) {
            gefunden = true;
            if (A[m].z[0] == z && A[m].z[1] == z) {
                R.push_back(stelle(z, A[m].wert[0] + s, A[m].wert[1] + s));
            } else if (A[m + 1].z[0] == z) {
                R.push_back(stelle(z, A[m + 1].wert[0] + s, A[m + 1].wert[1] + s));
            } else if (A[m].z[1] <= z && z <= A[m + 1].z[0]) {
                const float a = A[m].z[1] == A[m + 1].z[0]
                                    ? 0
                                    : LININT(A[m].z[1], A[m + 1].z[0], z, A[m].wert[1], A[m + 1].wert[0]);
                R.push_back(stelle(z, a + s, a + s));
            } else {
                gefunden = false;
            }
        }
        if (!gefunden)
            R.push_back(stelle(z, s, s));
    }
    for (const Stelle& a : A) {
        Stelle r = a;
        float s = 0;
        if (aufFigur(streifen, a.z[0], s)) {
            r.wert[0] += s;
            r.wert[1] += s;
        }
        R.push_back(r);
    }
    std::stable_sort(R.begin(), R.end(), [](const Stelle& a, const Stelle& b) { return a.z[0] < b.z[0]; });
    // A point that repeats its predecessor adds nothing.
    for (std::size_t p = 0; p + 1 < R.size();) {
        if (R[p + 1].z[0] == R[p].z[0] && R[p + 1].wert == R[p].wert) {
            R.erase(R.begin() + static_cast<std::ptrdiff_t>(p) + 1);
            p = 0;
        } else {
            ++p;
        }
    }
    resultierend = std::move(R);
}

void RuhedruckFiguren::resultierendeBilden()
{
    // Trapezoid by trapezoid between the depth points; a jump at a point
    // carries no force.
    float summe = 0, moment = 0;
    const std::vector<Stelle>& R = resultierend;
    for (std::size_t i = 0; i + 1 < R.size(); ++i) {
        const float h = R[i + 1].z[0] - R[i].z[1];
        const float a = R[i].wert[1];
        const float b = R[i + 1].wert[0];
        const float F = (a + b) * h / 2;
        const float ab = a + b;
        const float z = ab == 0 ? R[i].z[1] : R[i].z[1] + (2 * b + a) * h / (3 * ab);
        summe += F;
        moment += F * z;
    }
    Eh = summe;
    zE = summe == 0 ? ZKORR : moment / summe;
}
