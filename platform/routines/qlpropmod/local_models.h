// The local property models of QLPropMod: simple anchored forms fitted exactly
// to the data a fitting routine receives, kept in data sets that the local
// property routines name by their identifier DSID.
//
// The forms (T in C, Θ = T + 273.15 K, P in bar):
// - vapour-liquid K of liquid 1 or 2 and the K-value of water to the free
//   water:  ln K = a + b/Θ - ln P   (an ideal K = Psat(T)/P with the activity
//   frozen at the anchor);
// - liquid-liquid K (x2 = K x1) and the liquid-water KLW:  ln K = a + b/Θ;
// - molar enthalpy of each phase:  h = h0 + cp (T - T0), independent of the
//   composition;
// - mass density of each liquid and of the free water:  ρ = ρ0 + s (T - T0);
// - vapour molar density:  ρ = P / (Z R Θ) with the compressibility Z of the anchor;
// - molar weight of a phase:  Σ x_i M_i with per-component molar weights.
//
// Fitting. Each anchor value is the data value itself, so a fresh fit
// reproduces its data exactly. The slope of a form comes from two points when
// the data set already holds an anchor of the same form at least 0.5 K away
// (the secant through the old anchor and the new data); otherwise a refit
// keeps the slope it had, and a first fit takes the default: Trouton's rule
// for the vapour-liquid K-values and the water K-value (b = -10.6 Tb with the
// normal boiling point Tb that the anchor K gives), no temperature dependence
// for the other forms. The per-component molar weights are the ones closest to
// the mean of the given phase molar weights that reproduce every given phase
// exactly. With damping, each new anchor value is the mean of the data and the
// old form's value at the new state.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace qlpropmod {

constexpr double kZeroCelsius = 273.15;          // K
constexpr double kGasConstant = 0.0831446261815324;  // m3 bar / (kmol K)
constexpr double kAtmosphere = 1.01325;          // bar
constexpr double kTrouton = 10.6;                // vaporisation entropy / R at the normal boiling point
constexpr double kSecantSpan = 0.5;              // K: the least distance of two anchors for a secant

// The phases a data set describes.
enum Phase : int { kLiquid1 = 0, kLiquid2 = 1, kWater = 2, kVapour = 3, kPhases = 4 };

// ln K_i = a_i + b_i/Θ (- ln P when the form has the pressure term).
struct LnKForm {
  bool valid = false;
  bool pressure = false;
  double anchorT = 0.0;  // C
  std::vector<double> a, b;

  double LnK(size_t i, double T, double P) const;
  double DLnKdT(size_t i, double T) const;
  double DLnKdP(double P) const { return pressure ? -1.0 / P : 0.0; }
};

// v = v0 + s (T - T0).
struct LinearForm {
  bool valid = false;
  double T0 = 0.0, v0 = 0.0, s = 0.0;
  double At(double T) const { return v0 + s * (T - T0); }
};

// One fitted data set.
struct DataSet {
  std::vector<std::string> names;  // the component list the set was fitted on
  double T0 = 0.0, P0 = 0.0;
  std::vector<double> x1, x2, y;  // the compositions of the fit
  LnKForm kv[2];                  // vapour-liquid K of liquid 1 and liquid 2
  LnKForm k2w;                    // water, vapour to free water (one entry)
  LnKForm kll;                    // liquid-liquid, x2 = K x1
  LnKForm klw;                    // liquid-water KLW (one entry)
  LinearForm h[kPhases];          // molar enthalpy, GJ/kmol
  LinearForm rho[kPhases];        // mass density of the liquids and the water, kg/m3
  bool vapourDensity = false;
  double Z = 1.0;                 // compressibility of the vapour at the anchor
  std::vector<double> mw;         // per-component molar weights, kg/kmol
  bool weights = false;           // the molar weights were fitted
  bool fitted = false;            // a fit has succeeded on this set

  size_t Components() const { return names.size(); }
  // Position of a component by name (case-insensitive), or -1.
  int IndexOf(const std::string& name) const;
  double VapourMolarDensity(double T, double P) const { return P / (Z * kGasConstant * (T + kZeroCelsius)); }
};

// A composition and the molar weight of the phase that has it.
struct WeightRow {
  const double* x;
  double mw;
};

// The data one fitting call gives. Absent values are NaN or null.
struct FitData {
  double T = 0.0, P = 0.0;
  std::vector<std::string> names;
  const double* x1 = nullptr;
  const double* x2 = nullptr;
  const double* y = nullptr;
  const double* kv[2] = {nullptr, nullptr};
  const double* kll = nullptr;
  double k2w = std::numeric_limits<double>::quiet_NaN();
  double klw = std::numeric_limits<double>::quiet_NaN();
  double h[kPhases] = {NAN, NAN, NAN, NAN};
  double rho[kPhases] = {NAN, NAN, NAN, NAN};  // mass density; molar for the vapour
  std::vector<WeightRow> weights;
  bool damp = false;
};

// Why a fit was refused.
enum class FitStatus { kOk, kBadValue, kNoData };

// Fits the data into set, which holds the previous fit of the same call site
// (or is fresh). On a refusal set is left as it was.
FitStatus Fit(DataSet& set, const FitData& data);

}  // namespace qlpropmod
