// Property data of the current component list: ideal-gas Gibbs energies, a
// liquid-phase equilibrium constant, molar weights and the solid-solubility
// configuration.
//
// What the data cover: a salt's dissolution has the core's own constant; any
// other reaction is one among molecular components in the liquid, on
// pure-liquid standard states (the core has no ions). A component
// precipitates only as a crystal component of its own in the list
// (property_config.h).
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/routines/propcore/aqueous.h"
#include "platform/routines/tolmex/property_config.h"
#include "platform/routines/tolmex/tolmex.h"

namespace tolmex {
namespace {

constexpr double kRgasKJ = 8.31433;  // kJ/kmol/K
constexpr double kGJtoKJ = 1e6;
// The calling model bounds the equilibrium constants of its other routes at
// 1e15; the lower bound keeps the logarithm it forms finite.
constexpr double kLnKMax = 34.538776394910684;  // ln 1e15
constexpr double kLnKMin = -690.0;

// Codes of the basis of a solubility product, in the order of the models'
// SOLIDBASIS tests: mole fraction, mole concentration, molality, mass
// fraction, mass concentration.
constexpr double kBasisMoleFraction = 1;

using routines::kReal;
using routines::kReals;

// T, Z[c] -> G[c]: each component's ideal-gas molar Gibbs energy at T and
// 1 bar on the formation basis. A standard-state energy does not depend on
// the composition, which is read only for its size.
int64_t IdealGasGibbs(const Entry& e) {
  static constexpr Arg in[] = {kReal, kReals};
  static constexpr Arg out[] = {kReals};
  const RoutineCall call(in, out, e, routines::kFortranBase);
  const propcore::Mixture* m = nullptr;
  if (int64_t fail = Checked(call, OnDerivatives::kPass, -1, m)) return fail;
  Results r(call, false);
  const propcore::Status st = propcore::IdealGasGibbs(*m, call.Real(0), r.values.data());
  if (st != propcore::kOk) return CoreFail(st);
  return r.Write(nullptr, kNotFinite);
}

// T, nu[c] -> K of the reaction sum nu_i A_i in the liquid: a salt's
// dissolution by the core's constant (mole-fraction basis), any other on
// pure-liquid standard states at T: G_i = G_i(ideal gas, 1 bar) +
// R T ln(Psat_i / 1 bar), ln K = -sum nu_i G_i / (R T).
int64_t LiquidEquilibriumConstant(const Entry& e) {
  static constexpr Arg in[] = {kReal, kReals};
  static constexpr Arg out[] = {kReal};
  const RoutineCall call(in, out, e, routines::kFortranBase);
  const propcore::Mixture* m = nullptr;
  if (int64_t fail = Checked(call, OnDerivatives::kPass, -1, m)) return fail;
  const int n = m->Size();
  const double t = call.Real(0);
  const std::vector<double> nu = call.Reals(1);
  Results r(call, false);
  double lnk = 0;
  propcore::Status st = propcore::ElectrolyteLnK(*m, t, nu.data(), lnk);
  if (st == propcore::kOk) {
    r.values[0] = std::exp(std::clamp(lnk, kLnKMin, kLnKMax));
    return r.Write(nullptr, kNotFinite);
  }
  if (st != propcore::kNoSolution) return CoreFail(st);
  lnk = 0;
  std::vector<double> g(static_cast<size_t>(n)), psat(static_cast<size_t>(n));
  st = propcore::IdealGasGibbs(*m, t, g.data());
  if (st == propcore::kOk) st = propcore::VaporPressures(*m, t, psat.data());
  if (st != propcore::kOk) return CoreFail(st);
  const double rt = kRgasKJ * (t + propcore::kCtoK);
  for (size_t i = 0; i < nu.size(); ++i) {
    if (!std::isfinite(nu[i])) return kNotFinite;
    if (nu[i] == 0) continue;
    lnk -= nu[i] * (g[i] * kGJtoKJ / rt + std::log(psat[i]));
  }
  if (!std::isfinite(lnk)) return kNotFinite;
  r.values[0] = std::exp(std::clamp(lnk, kLnKMin, kLnKMax));
  return r.Write(nullptr, kNotFinite);
}

// -> MW[c].
int64_t MolarWeights(const Entry& e) {
  static constexpr Arg out[] = {kReals};
  const RoutineCall call({}, out, e, routines::kFortranBase);
  const propcore::Mixture* m = nullptr;
  if (int64_t fail = Checked(call, OnDerivatives::kPass, -1, m)) return fail;
  Results r(call, false);
  for (int i = 0; i < m->Size(); ++i) r.Out(0, i) = m->Component(i).mw;
  return r.Write(nullptr, kNotFinite);
}

// -> precipitating flag[c] (> 0: the component precipitates), the 1-based
// position of the solid it forms[c] (0: none), the basis code of the
// solubility products.
// The routine has no inputs, so there are no derivative entries to fill.
int64_t SolidSolubilityConfig(const Entry& e) {
  static constexpr Arg out[] = {kReals, kReals, kReal};
  const RoutineCall call({}, out, e, routines::kFortranBase);
  const propcore::Mixture* m = nullptr;
  if (int64_t fail = Checked(call, OnDerivatives::kPass, -1, m)) return fail;
  Results r(call, false);
  for (int i = 0; i < m->Size(); ++i) {
    const int solid = PrecipitatedSolid(m->Names(), static_cast<size_t>(i));
    r.Out(0, i) = solid >= 0 ? 1.0 : 0.0;
    r.Out(1, i) = solid + 1.0;
  }
  r.Out(2) = kBasisMoleFraction;
  return r.Write(nullptr, kNotFinite);
}

}  // namespace

ROUTINE_CLASSIC(gpizgx_idlgas, IdealGasGibbs)
ROUTINE_CLASSIC(gpikeq_elec, LiquidEquilibriumConstant)
ROUTINE_CLASSIC(gpizw0, MolarWeights)

ROUTINE_13(gpiSolid_solubility_config, SolidSolubilityConfig)

}  // namespace tolmex
