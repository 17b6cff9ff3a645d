#pragma once

// The horizontal stress on the wall line x = 0 of loads on the surface of
// an elastic half-space, worked out in the tests apart from the
// calculation: the at-rest pressure of strip loads is checked against it.

#include <cmath>
#include <functional>
#include <numbers>

// Simpson's rule with n (even) intervals.
inline double simpson(const std::function<double(double)>& f, double a, double b, int n = 4000)
{
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i)
        sum += f(a + i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
}

// The horizontal stress at depth z on the line x = 0 under a uniform strip
// load q from x1 to x2, by summing line loads q dx whose stress spreads
// radially as cos^(ν−2) of the angle ψ from the vertical (Fröhlich; ν = 3 is
// Boussinesq's). The constant makes the vertical stresses of a line load
// carry the load.
inline double stripStress(double nu, double q, double x1, double x2, double z)
{
    const double pi = std::numbers::pi;
    const double c = 1 / simpson([&](double psi) { return std::pow(std::cos(psi), nu - 1); }, -pi / 2, pi / 2);
    return simpson(
        [&](double x) {
            const double r = std::hypot(x, z);
            const double cosPsi = z / r, sinPsi = x / r;
            return c * q / r * std::pow(cosPsi, nu - 2) * sinPsi * sinPsi;
        },
        x1, x2);
}

// The horizontal stress at depth z on the wall of a horizontal line load Q
// at distance x: 2 Q x³ / (π R⁴) (Flamant).
inline double flamant(double Q, double x, double z)
{
    const double r2 = x * x + z * z;
    return 2 * Q * x * x * x / (std::numbers::pi * r2 * r2);
}
