#include "Streifenstuecke.h"

#include "Checked.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace {

using checked::div;

double d(float x)
{
    return static_cast<double>(x);
}

} // namespace

Streifenstuecke::Streifenstuecke(std::vector<Stueck> stuecke, float al, float be, double cosBeAl, double cosAlBe)
    : stuecke_(std::move(stuecke)), al_(d(al)), be_(d(be)), tanAl_(std::tan(d(al))), tanBe_(std::tan(d(be))),
      cosBeAl_(cosBeAl), cosAlBe_(cosAlBe)
{
}

float Streifenstuecke::randwinkel(float x) const
{
    // Seen from the wall point of the wedge, which lies z·tan α from the top
    // of the wall; a point nearer the wall than that lies beyond 90°.
    return checked::single(std::atan2(d(z_) + d(x) * tanBe_, d(x) - d(z_) * tanAl_));
}

void Streifenstuecke::tiefe(float z)
{
    z_ = z;
    const std::size_t n = stuecke_.size();
    th0_.resize(n);
    th1_.resize(n);
    kanten_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        th0_[i] = randwinkel(stuecke_[i].x0);
        th1_[i] = randwinkel(stuecke_[i].x1);
        kanten_.push_back(th0_[i]);
        kanten_.push_back(th1_[i]);
    }
    std::sort(kanten_.begin(), kanten_.end(), std::greater<float>());
    const auto absteigend = [n](std::vector<int>& order, auto winkel) {
        order.resize(n);
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) { return winkel(a) > winkel(b); });
    };
    absteigend(nachFern_, [&](int i) { return th1_[i]; });
    absteigend(nachOben_, [&](int i) { return hoeher(i); });

    ganz_ = {};
    istGanz_.assign(n, false);
    kandidaten_.clear();
    ganzAnzahl_ = aufgenommen_ = 0;
}

float Streifenstuecke::kanteUnter(float oben, float unten) const
{
    const auto kante = std::upper_bound(kanten_.begin(), kanten_.end(), oben, std::greater<float>());
    return kante != kanten_.end() && *kante > unten ? *kante : unten;
}

void Streifenstuecke::bereich(float oben, float unten)
{
    // A piece whose far edge angle lies above the range is wholly on the
    // wedge for every slip angle in it and below.
    while (ganzAnzahl_ < nachFern_.size() && th1_[nachFern_[ganzAnzahl_]] > oben) {
        const int i = nachFern_[ganzAnzahl_++];
        ganzAddieren(i, ganz_);
        istGanz_[i] = true;
    }
    // Every other piece with an edge angle at or above the range's lower end
    // may be cut, or lie on the wedge, at some slip angle in it; the rest lie
    // beyond every exit point of the range.
    while (aufgenommen_ < nachOben_.size() && hoeher(nachOben_[aufgenommen_]) >= unten) {
        const int i = nachOben_[aufgenommen_++];
        if (!istGanz_[i])
            kandidaten_.push_back(i);
    }
    std::erase_if(kandidaten_, [&](int i) { return istGanz_[i]; });
}

Streifenstuecke::Resultanten Streifenstuecke::summe(float th) const
{
    Resultanten r = ganz_;
    for (int i : kandidaten_)
        addieren(i, th, r);
    return r;
}

float Streifenstuecke::hoeher(int i) const
{
    return std::max(th0_[i], th1_[i]);
}

void Streifenstuecke::ganzAddieren(int i, Resultanten& r) const
{
    const Stueck& s = stuecke_[i];
    r.vs += (d(s.pv0) + d(s.pv1)) / 2 * (d(s.x1) - d(s.x0));
    r.hs += (d(s.ph0) + d(s.ph1)) / 2 * (d(s.x1) - d(s.x0));
}

void Streifenstuecke::addieren(int i, float th, Resultanten& r) const
{
    const Stueck& s = stuecke_[i];
    const double x0 = d(s.x0), x1 = d(s.x1);
    if (th1_[i] > th) {
        ganzAddieren(i, r);
    } else if (th0_[i] >= th && x1 != x0) {
        // The slip plane leaves the terrain on this piece. A piece of no
        // width carries nothing wherever the plane meets it. The exit point
        // lies on the piece; the rounding of the edge angles must not carry
        // it, and the load ordinate, past an edge.
        const double t = d(th), z = d(z_);
        const double sinthbe = std::sin(t - be_);
        const double xs =
            std::clamp(z * cosBeAl_ * div(std::cos(t - al_), sinthbe), std::min(x0, x1), std::max(x0, x1));
        const double pv = (d(s.pv1) - d(s.pv0)) * (xs - x0) / (x1 - x0) + d(s.pv0);
        const double ph = (d(s.ph1) - d(s.ph0)) * (xs - x0) / (x1 - x0) + d(s.ph0);
        r.vs += (d(s.pv0) + pv) * (xs - x0) / 2;
        r.hs += (d(s.ph0) + ph) * (xs - x0) / 2;
        const double g = z * cosBeAl_ * div(cosAlBe_, sinthbe * sinthbe);
        r.dvs -= pv * g;
        r.dhs -= ph * g;
    }
}
