#include "Checked.h"

#include "RuntimeError.h"
#include "vb.h"

#include <cmath>

namespace checked {

namespace {

[[noreturn]] void overflow()
{
    throw RuntimeError::standard(RuntimeError::Overflow);
}

[[noreturn]] void invalidArgument()
{
    throw RuntimeError::standard(RuntimeError::InvalidCall);
}

template <typename T>
T finite(T x)
{
    if (std::isinf(x))
        overflow();
    return x;
}

template <typename T>
T quotient(T a, T b)
{
    if (b == 0) {
        if (a == 0)
            overflow();
        throw RuntimeError::standard(RuntimeError::DivisionByZero);
    }
    return finite(a / b);
}

double power(double x, double y)
{
    if ((x < 0 && std::trunc(y) != y) || (x == 0 && y < 0))
        invalidArgument();
    return finite(std::pow(x, y));
}

} // namespace

// Sums, differences, products and quotients of Singles are formed in single
// precision as VB does; the functions work in double like VB's and round once.

float add(float a, float b) { return finite(a + b); }
double add(double a, double b) { return finite(a + b); }
float sub(float a, float b) { return finite(a - b); }
double sub(double a, double b) { return finite(a - b); }
float mul(float a, float b) { return finite(a * b); }
double mul(double a, double b) { return finite(a * b); }
float div(float a, float b) { return quotient(a, b); }
double div(double a, double b) { return quotient(a, b); }

double sqrt(double x)
{
    if (x < 0)
        invalidArgument();
    return std::sqrt(x);
}

float sqrt(float x) { return static_cast<float>(checked::sqrt(static_cast<double>(x))); }

double log(double x)
{
    if (x <= 0)
        invalidArgument();
    return std::log(x);
}

float log(float x) { return static_cast<float>(checked::log(static_cast<double>(x))); }

double exp(double x) { return finite(std::exp(x)); }
float exp(float x) { return single(std::exp(static_cast<double>(x))); }

double pow(double x, double y) { return power(x, y); }
float pow(float x, float y) { return single(power(x, y)); }

float single(double x) { return vb::CSng(x); }

} // namespace checked
