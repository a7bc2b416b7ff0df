// Helpers shared by the core's sources: the correlation forms evaluated at a
// temperature in K, the NRTL activity model and input checks.
#pragma once

#include <string>

#include <cmath>
#include <string_view>

#include "propcore.h"

namespace propcore::detail {

// Inputs the routines accept: a finite temperature above a few kelvin, a
// finite positive pressure, a composition of finite elements.
bool ValidTemperature(double t);
bool ValidPressure(double p);
bool FiniteVector(const double* v, int n);
// 1 / sum x where the sum is positive, else 1: the factor that takes a
// composition to its normalised form (as given where it cannot be);
// normalised, when given, tells which.
double NormalisingFactor(const double* x, int n, bool* normalised = nullptr);

// The correlations of one component, T in K.
double LnPsat(const ComponentData& c, double tk, double* dlnpdt = nullptr);  // ln bar
double IdealGasCp(const IdealGasCpData& d, double tk);                      // J/mol/K
double IdealGasCpIntegral(const IdealGasCpData& d, double t0, double t1);   // J/mol
double IdealGasCpOverTIntegral(const IdealGasCpData& d, double t0, double t1);  // J/mol/K
double ReducedPower(const ReducedPowerData& d, double tc, double tk);
double LiquidDensity(const LiquidDensityData& d, double tk);  // kmol/m3
double Polynomial(const PolynomialData& d, double tk);
double PolynomialIntegral(const PolynomialData& d, double t0, double t1);  // of the polynomial over T
double LiquidViscosityPaS(const LiquidViscosityData& d, double tk);
double VaporViscosityPaS(const VaporViscosityData& d, double tk);

// Pure-component molar enthalpies, GJ/kmol.
double VaporEnthalpyPure(const ComponentData& c, double tk);
double LiquidEnthalpyPure(const ComponentData& c, double tk);

// ln gamma of the NRTL liquid (zero for an ideal one). x is used as given;
// negative elements count as zero. dlngdx, when given, is n x n with column k
// the derivative with respect to x_k. Returns false when x has no positive
// element.
bool LnGamma(const Mixture& m, double tk, const double* x, double* lng, double* dlngdx = nullptr);

// The user's component of that name, or null.
const ComponentData* FindUserComponent(std::string_view name);

// The derivative of a scalar function of T by central differences.
template <class F>
double DerivativeT(const F& f, double tk) {
  const double h = 1e-4 * std::fmax(1.0, tk / 100.0);
  return (f(tk + h) - f(tk - h)) / (2 * h);
}

// Keeps what a failing routine lacked, for TakeFailureDetail.
void NoteFailureDetail(std::string detail);
// Keeps a name not in the databank, for TakeUnknownComponent.
void NoteUnknownComponent(std::string name);

}  // namespace propcore::detail
