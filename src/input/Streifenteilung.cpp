/*
 * Splits strips, each bounded by a left and a right edge with an x position and the values pv and
 * ph, into pieces no wider than DEXMAX, each numbered by its strip. An optional x position clips
 * the strips: those starting at or beyond it are dropped, and one that crosses it ends there.
 * schnitt computes a value from a height and three angles, or nothing when the tangents of phi1
 * and beta are equal.
 */
#include "Streifenteilung.h"

#include "Checked.h"
#include "ErrorBox.h"
#include "vb.h"

#include <cmath>

std::optional<float> Streifenteilung::schnitt(float h1, float alpha, float beta, float phi1)
{
    const double tanPhi = std::tan(static_cast<double>(phi1));
    const double tanBeta = std::tan(static_cast<double>(beta));
    if (tanPhi == tanBeta)
        return std::nullopt;
    const double tanAlpha = std::tan(static_cast<double>(alpha));
    return checked::single(h1 * (tanPhi * tanAlpha + 1) / (tanPhi - tanBeta));
}

bool Streifenteilung::teilen(const std::vector<Streifen>& streifen, float DEXMAX, std::optional<float> xSchnitt,
                             ErrorTrap& trap, std::vector<Stueck>& stuecke)
{
    stuecke.clear();
    // No strips, or a single strip with both edges at x 0, give one default piece.
    if (streifen.empty() || (streifen.size() == 1 && streifen[0].links.x == 0 && streifen[0].rechts.x == 0)) {
        stuecke.push_back({});
        return true;
    }
    for (std::size_t i = 0; i < streifen.size(); ++i) {
        Rand l = streifen[i].links;
        Rand r = streifen[i].rechts;
        const float nummer = static_cast<float>(i);
        float sv = 0;
        float sh = 0;
        auto steigungen = [&] {
            return trap.step([&] {
                sv = checked::div(r.pv - l.pv, r.x - l.x);
                sh = checked::div(r.ph - l.ph, r.x - l.x);
            });
        };
        bool geschnitten = false;
        if (xSchnitt) {
            const float xs = *xSchnitt;
            if (l.x >= xs)
                continue;
            if (r.x > xs) {
                if (!steigungen())
                    return false;
                // The cut edge's values are interpolated linearly: with l at x 0 and pv 10, r at x
                // 4 and pv 18, and xs 2, sv is 2 and the new pv is 14.
                r.pv = (xs - l.x) * sv + l.pv;
                r.ph = (xs - l.x) * sh + l.ph;
                r.x = xs;
                geschnitten = true;
            }
        }
        if (l.x == r.x)
            r.x = static_cast<float>(static_cast<double>(l.x) + 0.01);
        if (!geschnitten && !steigungen())
            return false;

        const float w = r.x - l.x;
        std::int16_t NS = 1;
        // Example: w 3.2 and DEXMAX 1 give NS 3 and dx about 1.067; the pieces are built from the
        // left edge by the slopes, so the last end may differ slightly from r.
        if (DEXMAX != 0 && w > DEXMAX && !trap.step([&] { NS = vb::CInt(checked::div(w, DEXMAX)); }))
            return false;
        float dx = 0;
        if (!trap.step([&] { dx = checked::div(w, static_cast<float>(NS)); }))
            return false;
        if (NS > 1) {
            Rand a = l;
            for (int j = 0; j < NS; ++j) {
                const Rand b{a.x + dx, sv * dx + a.pv, sh * dx + a.ph};
                stuecke.push_back({a, b, nummer});
                a = b;
            }
        } else {
            stuecke.push_back({l, r, nummer});
        }
    }
    return true;
}
