// The local property models of QLPropMod: simple anchored forms fitted to the
// rigorous property core at one state, kept in data sets that the local
// property routines name by their identifier DSID.
//
// The forms (T in C, Θ = T + 273.15 K, P in bar):
// - vapour-liquid K of liquid 1 or 2 and the K-value of water to the free
//   water:  ln K = a + b/Θ - ln P   (the activity frozen at the fit's liquid);
// - liquid-liquid K (x2 = K x1) and the liquid-water KLW:  ln K = a + b/Θ;
// - molar enthalpy of a liquid or the vapour, per component:
//   h = Σ x_i (h0_i + cp_i (T - T0));  of the free water:  h0 + cp (T - T0);
// - mass density of each liquid (at the fit's composition) and of the free
//   water:  ρ = ρ0 + s (T - T0);
// - vapour molar density:  ρ = P / (Z R Θ) with the compressibility Z of the fit;
// - molar weight of a phase:  Σ x_i M_i.
//
// Fitting. Each form takes the core's value and its temperature derivative at
// the fit's state: the K-values at T, P and the liquid's composition, the
// phases' enthalpies per component (the core's phases mix without heat of
// mixing, so the pure components' enthalpies make every composition's), the
// densities at the phase's composition, the databank's molar weights. A fresh
// fit therefore reproduces the core's values and their slopes in T at its
// state. With damping, a refit form is the mean of the form it had and the
// new fit: half-way in its parameters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/routines/propcore/propcore.h"

namespace qlpropmod {

constexpr double kZeroCelsius = propcore::kCtoK;  // K
constexpr double kGasConstant = propcore::kRgas;  // m3 bar / (kmol K)

// The phases a data set describes.
enum Phase : int { kLiquid1 = 0, kLiquid2 = 1, kWater = 2, kVapour = 3, kPhases = 4 };

// ln K_i = a_i + b_i/Θ (- ln P when the form has the pressure term).
struct LnKForm {
  bool valid = false;
  bool pressure = false;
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

// v = Σ x_i (v0_i + s_i (T - T0)); one entry for the free water.
struct PartialForm {
  bool valid = false;
  double T0 = 0.0;
  std::vector<double> v0, s;

  size_t Size() const { return v0.size(); }
  // The value of component i at T: the derivative with respect to x_i.
  double Partial(size_t i, double T) const { return v0[i] + s[i] * (T - T0); }
  double At(const double* x, double T) const;
  double DT(const double* x) const;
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
  PartialForm h[kPhases];         // molar enthalpy, GJ/kmol
  LinearForm rho[kPhases];        // mass density of the liquids and the water, kg/m3
  bool vapourDensity = false;
  double Z = 1.0;                 // compressibility of the vapour at the fit
  std::vector<double> mw;         // per-component molar weights, kg/kmol
  bool fitted = false;            // a fit has succeeded on this set

  size_t Components() const { return names.size(); }
  // Position of a component by name (case-insensitive), or -1.
  int IndexOf(const std::string& name) const;
  double VapourMolarDensity(double T, double P) const { return P / (Z * kGasConstant * (T + kZeroCelsius)); }
};

// What a fitting routine describes: its state, the compositions it gives (null
// where it has none) and the phases and K-values its model reads.
struct FitRequest {
  double T = 0.0, P = 0.0;
  const double* x1 = nullptr;
  const double* x2 = nullptr;
  const double* y = nullptr;
  bool phase[kPhases] = {};  // enthalpy and density (liquids, free water, vapour)
  bool kv[2] = {};           // vapour-liquid K of liquid 1 (at x1) and liquid 2 (at x2)
  bool kll = false, k2w = false, klw = false;
};

// Fits a fresh data set to the core's properties of the list m at the
// request's state. The free water needs the list's water; a liquid or vapour
// needs its composition. Returns the core's failure, else kOk.
propcore::Status FitFromCore(const propcore::Mixture& m, const FitRequest& r, DataSet& out);

// Takes a fresh fit into a call site's set. A set fitted on another component
// list, or without damping, takes the fit as it is; with damping, each form
// the set already holds becomes the mean of the old form and the fit.
void Merge(DataSet& set, DataSet&& fit, bool damp);

}  // namespace qlpropmod
