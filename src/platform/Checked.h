#pragma once

// Arithmetic that VB refuses with a run-time error: these throw RuntimeError
// (5 invalid argument, 6 overflow, 11 division by zero) where plain C++
// would go on with inf or NaN. The float overloads keep Single's range.
namespace checked {

float add(float a, float b);
double add(double a, double b);
float sub(float a, float b);
double sub(double a, double b);
float mul(float a, float b);
double mul(double a, double b);
// 0/0 is an overflow, as in VB.
float div(float a, float b);
double div(double a, double b);

float sqrt(float x);
double sqrt(double x);
float log(float x);
double log(double x);
float exp(float x);
double exp(double x);
// A negative base needs a whole exponent; 0 to a negative power is refused.
float pow(float x, float y);
double pow(double x, double y);

// A double stored into a Single.
float single(double x);

} // namespace checked
