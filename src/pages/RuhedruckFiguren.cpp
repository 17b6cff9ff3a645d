#include "RuhedruckFiguren.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

using Punkt = RuhedruckFiguren::Punkt;
using Stelle = RuhedruckFiguren::Stelle;

Stelle stelle(float z, float oben, float unten)
{
    return {{z, z}, {oben, unten}};
}

// The value of the one-sided figure f at depth z on its first segment of
// some length that holds z; none when no such segment does. A segment of no
// length is a jump, where the figure goes on with the value of the next.
bool aufFigur(const std::vector<Punkt>& f, float z, float& wert)
{
    for (std::size_t m = 0; m + 1 < f.size(); ++m)
        if (f[m].z < f[m + 1].z && f[m].z <= z && z <= f[m + 1].z) {
            wert = RuhedruckFiguren::LININT(f[m].z, f[m + 1].z, z, f[m].wert, f[m + 1].wert);
            return true;
        }
    return false;
}

} // namespace

float RuhedruckFiguren::LININT(float X1, float X2, float X, float Y1, float Y2)
{
    // At its start the line gives its start value itself, not one rounded
    // on the way back from its end: figures that meet there agree.
    if (X2 == X1 || X == X1)
        return Y1;
    return Y2 - (Y2 - Y1) * (X2 - X) / (X2 - X1);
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
    for (auto* figur : {&vertikal, &horizontal, &streifen})
        for (Punkt& p : *figur)
            p.z = aufGrenze(p.z);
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
    const std::size_t n = E0PV.size();
    if (n == 0) {
        vertikal = horizontal = streifen = {{ZKORR, 0}};
        return;
    }
    // Strip j's own triangles at depth z. The vertical one rises from 0 at
    // the top to its peak and falls to its lower end; the horizontal one
    // falls from the top to its lower end. Neither presses below its lower
    // end. A triangle of no height (an unloaded strip) presses nothing.
    auto v = [&](std::size_t j, float z) -> float {
        const float spitze = ZE0PV[j][0], ende = ZUPV[j];
        if (z <= spitze)
            return spitze == ZKORR ? (z == spitze ? E0PV[j][0] : 0) : LININT(ZKORR, spitze, z, 0, E0PV[j][0]);
        if (z <= ende)
            return LININT(spitze, ende, z, E0PV[j][0], EUPV[j]);
        return 0;
    };
    auto h = [&](std::size_t j, float z) -> float {
        if (z > ZUPH[j])
            return 0;
        return ZUPH[j] == ZKORR ? (z == ZKORR ? E0PH[j][0] : 0) : LININT(ZKORR, ZUPH[j], z, E0PH[j][0], EUPH[j]);
    };
    auto summe = [&](const auto& dreieck, float z) {
        float s = 0;
        for (std::size_t j = 0; j < n; ++j)
            s += dreieck(j, z);
        return s;
    };

    // The figures are the sums at every depth point of any triangle, from
    // the top down to the foot, so that no strip's order or end cuts off
    // another's triangle.
    std::vector<float> tiefenV{ZKORR}, tiefenH{ZKORR};
    for (std::size_t j = 0; j < n; ++j) {
        tiefenV.push_back(ZE0PV[j][0]);
        tiefenV.push_back(ZUPV[j]);
        tiefenH.push_back(ZUPH[j]);
    }
    std::vector<float> tiefen = tiefenV;
    tiefen.insert(tiefen.end(), tiefenH.begin(), tiefenH.end());
    for (auto* t : {&tiefenV, &tiefenH, &tiefen})
        *t = tiefenBisFuss(*t);
    for (float z : tiefenV)
        vertikal.push_back({z, summe(v, z)});
    for (float z : tiefenH)
        horizontal.push_back({z, summe(h, z)});
    for (float z : tiefen)
        streifen.push_back({z, summe(v, z) + summe(h, z)});
}

float RuhedruckFiguren::aufGrenze(float z) const
{
    if (ZEG.empty())
        return z;
    // Single precision keeps about seven digits of a depth, of which the
    // steps of a calculation spoil the last few.
    const float rundung = 1e-5f * std::max(std::abs(ZEG.front()[0]), std::abs(ZEG.back()[0]));
    for (const auto& grenze : ZEG)
        if (std::abs(z - grenze[0]) <= rundung)
            return grenze[0];
    return z;
}

std::vector<float> RuhedruckFiguren::tiefenBisFuss(std::vector<float> tiefen) const
{
    std::sort(tiefen.begin(), tiefen.end());
    tiefen.erase(std::unique(tiefen.begin(), tiefen.end()), tiefen.end());
    if (!ZEG.empty()) {
        const float fuss = ZEG.back()[0];
        tiefen.erase(std::upper_bound(tiefen.begin(), tiefen.end(), fuss), tiefen.end());
    }
    return tiefen;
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
    // The compaction line rises from 0 at the top to ec at the compaction
    // depth; below it the compaction pressure keeps ec.
    auto verdichtet = [&](float z) { return z < zc ? ec * ((z - ZKORR) / (zc - ZKORR)) : ec; };

    // The self-weight figure as it is drawn, kinks and jumps included, from
    // the value below the top to the value above the foot, with a point at
    // the compaction depth: on each step the self weight's excess over the
    // compaction pressure changes linearly.
    std::vector<Punkt> verlauf;
    for (std::size_t i = 0; i < G.size(); ++i)
        for (int j = i == 0 ? 1 : 0; j <= (i + 1 < G.size() ? 1 : 0); ++j) {
            const Punkt p{G[i].z[j], G[i].wert[j]};
            if (!verlauf.empty() && verlauf.back().z < zc && zc < p.z)
                verlauf.push_back({zc, LININT(verlauf.back().z, p.z, zc, verlauf.back().wert, p.wert)});
            verlauf.push_back(p);
        }
    auto ueberschuss = [&](const Punkt& p) { return p.wert - verdichtet(p.z); };
    // Where the excess changes sign on the step from a to b: a jump's depth,
    // or a point of the step, which is a or b itself where the excess is 0.
    auto wechsel = [&](const Punkt& a, const Punkt& b) {
        const float da = ueberschuss(a), db = ueberschuss(b);
        if (da == 0 || a.z == b.z)
            return a.z;
        if (db == 0)
            return b.z;
        return a.z + (b.z - a.z) * (da / (da - db));
    };

    // The compaction zones, where the self weight lies below the compaction
    // pressure: each from the top or a step that goes below it to the next
    // step that reaches it again, or to the foot. A point where the two only
    // touch is no zone; where the self weight reaches the line and goes below
    // it again at once, its zone goes on.
    struct Zone {
        float anfang, ende;
    };
    std::vector<Zone> zonen;
    const float fuss = verlauf.back().z;
    bool darin = ueberschuss(verlauf.front()) < 0;
    if (darin)
        zonen.push_back({verlauf.front().z, fuss});
    for (std::size_t m = 0; m + 1 < verlauf.size(); ++m) {
        const bool danach = ueberschuss(verlauf[m + 1]) < 0;
        if (danach == darin)
            continue;
        const float z = wechsel(verlauf[m], verlauf[m + 1]);
        if (!danach)
            zonen.back().ende = z;
        else if (!zonen.empty() && zonen.back().ende == z)
            zonen.back().ende = fuss;
        else
            zonen.push_back({z, fuss});
        darin = danach;
    }
    // The construction holds for zones that end in the first layer, at its
    // foot at the latest; the compaction of the first layer does not act in
    // another.
    verdichtungUeberSchicht1 = ZEG.size() > 2 && !zonen.empty() && zonen.back().ende > ZEG[1][0];
    if (zonen.empty() || verdichtungUeberSchicht1)
        return;

    // The self weight outside the zones, the compaction pressure inside
    // each. A point of the self weight at a zone's start or end keeps its
    // value on the side away from the compaction pressure.
    ruhedruck.clear();
    std::size_t i = 0;
    for (const Zone& zone : zonen) {
        for (; i < G.size() && G[i].z[0] < zone.anfang; ++i)
            ruhedruck.push_back(G[i]);
        Stelle anfang = stelle(zone.anfang, verdichtet(zone.anfang), verdichtet(zone.anfang));
        if (i < G.size() && G[i].z[0] == zone.anfang)
            anfang.wert[0] = G[i].wert[0];
        ruhedruck.push_back(anfang);
        if (zone.anfang < zc && zc < zone.ende)
            ruhedruck.push_back(stelle(zc, ec, ec));
        Stelle ende = stelle(zone.ende, verdichtet(zone.ende), verdichtet(zone.ende));
        for (; i < G.size() && G[i].z[0] <= zone.ende; ++i)
            if (G[i].z[0] == zone.ende)
                ende.wert[1] = G[i].wert[1];
        ruhedruck.push_back(ende);
    }
    ruhedruck.insert(ruhedruck.end(), G.begin() + static_cast<std::ptrdiff_t>(i), G.end());
}

void RuhedruckFiguren::resultierendBilden()
{
    const std::vector<Stelle>& A = ruhedruck;
    if (streifenanzahl() <= 0) {
        resultierend = A;
        return;
    }
    // A point of the at-rest figure with the strip pressure s added; below
    // the foot there is no wall for a strip to press on, as there is none
    // for the soil.
    const float fuss = A.back().z[1];
    auto mitStreifen = [&](Stelle a, float s) {
        a.wert[0] += s;
        if (a.z[1] < fuss)
            a.wert[1] += s;
        return a;
    };
    std::vector<Stelle> R;
    for (const Punkt& p : streifen) {
        const float z = p.z, s = p.wert;
        bool gefunden = false;
        for (std::size_t m = 0; m + 1 < A.size() && !gefunden; ++m) {
            gefunden = true;
            if (A[m].z[0] == z && A[m].z[1] == z) {
                R.push_back(mitStreifen(A[m], s));
            } else if (A[m + 1].z[0] == z) {
                R.push_back(mitStreifen(A[m + 1], s));
            } else if (A[m].z[1] <= z && z <= A[m + 1].z[0]) {
                const float a = A[m].z[1] == A[m + 1].z[0]
                                    ? 0
                                    : LININT(A[m].z[1], A[m + 1].z[0], z, A[m].wert[1], A[m + 1].wert[0]);
                R.push_back(mitStreifen(stelle(z, a, a), s));
            } else {
                gefunden = false;
            }
        }
        if (!gefunden)
            R.push_back(mitStreifen(stelle(z, 0, 0), s));
    }
    for (const Stelle& a : A) {
        float s = 0;
        R.push_back(aufFigur(streifen, a.z[0], s) ? mitStreifen(a, s) : a);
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
