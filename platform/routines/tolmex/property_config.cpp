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

// The current list, with the sizes of the vectors checked against it.
int64_t Checked(const RoutineCall& call, int64_t nOut, int64_t nInValues, std::initializer_list<int> inVectors,
                std::initializer_list<int> outVectors, const propcore::Mixture*& m) {
  if (!call.Valid(nOut, nInValues)) return kBadArguments;
  m = Components();
  if (!m) return kNoComponents;
  for (int k : inVectors)
    if (call.InCount(k) != m->Size()) return kSizeMismatch;
  for (int k : outVectors)
    if (call.OutCount(k) != m->Size()) return kSizeMismatch;
  return kOk;
}

constexpr Arg kScalar{4, 0};
constexpr Arg kVector{4, 1};

// T, Z[c] -> G[c]: each component's ideal-gas molar Gibbs energy at T and
// 1 bar on the formation basis. A standard-state energy does not depend on
// the composition, which is read only for its size.
int64_t IdealGasGibbs(double* area, const int64_t* dimsIn, const int64_t* dimsOut, const int64_t* posIn,
                      const int64_t* posOut, int64_t nOut, int64_t nInValues, double*) {
  static constexpr Arg in[] = {kScalar, kVector};
  static constexpr Arg out[] = {kVector};
  RoutineCall call(in, out, area, dimsIn, dimsOut, posIn, posOut);
  const propcore::Mixture* m = nullptr;
  if (int64_t fail = Checked(call, nOut, nInValues, {1}, {0}, m)) return fail;
  std::vector<double> g(static_cast<size_t>(m->Size()));
  const propcore::Status st = propcore::IdealGasGibbs(*m, call.Real(0), g.data());
  if (st != propcore::kOk) return CoreFail(st);
  for (int i = 0; i < m->Size(); ++i) call.Out(0, g[static_cast<size_t>(i)], i);
  return kOk;
}

// T, nu[c] -> K of the reaction sum nu_i A_i in the liquid: a salt's
// dissolution by the core's constant (mole-fraction basis), any other on
// pure-liquid standard states at T: G_i = G_i(ideal gas, 1 bar) +
// R T ln(Psat_i / 1 bar), ln K = -sum nu_i G_i / (R T).
int64_t LiquidEquilibriumConstant(double* area, const int64_t* dimsIn, const int64_t* dimsOut, const int64_t* posIn,
                                  const int64_t* posOut, int64_t nOut, int64_t nInValues, double*) {
  static constexpr Arg in[] = {kScalar, kVector};
  static constexpr Arg out[] = {kScalar};
  RoutineCall call(in, out, area, dimsIn, dimsOut, posIn, posOut);
  const propcore::Mixture* m = nullptr;
  if (int64_t fail = Checked(call, nOut, nInValues, {1}, {}, m)) return fail;
  const int n = m->Size();
  const double t = call.Real(0);
  const std::vector<double> nu = call.Reals(1);
  double lnk = 0;
  propcore::Status st = propcore::ElectrolyteLnK(*m, t, nu.data(), lnk);
  if (st == propcore::kOk) {
    call.Out(0, std::exp(std::clamp(lnk, kLnKMin, kLnKMax)));
    return kOk;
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
  call.Out(0, std::exp(std::clamp(lnk, kLnKMin, kLnKMax)));
  return kOk;
}

// -> MW[c].
int64_t MolarWeights(double* area, const int64_t* dimsIn, const int64_t* dimsOut, const int64_t* posIn,
                     const int64_t* posOut, int64_t nOut, int64_t nInValues, double*) {
  static constexpr Arg out[] = {kVector};
  RoutineCall call({}, out, area, dimsIn, dimsOut, posIn, posOut);
  const propcore::Mixture* m = nullptr;
  if (int64_t fail = Checked(call, nOut, nInValues, {}, {0}, m)) return fail;
  for (int i = 0; i < m->Size(); ++i) call.Out(0, m->Component(i).mw, i);
  return kOk;
}

// -> precipitating flag[c] (> 0: the component precipitates), the 1-based
// position of the solid it forms[c] (0: none), the basis code of the
// solubility products.
int64_t SolidSolubilityConfig(double* area, const int64_t* dimsOut, const int64_t* posOut) {
  static constexpr Arg out[] = {kVector, kVector, kScalar};
  RoutineCall call({}, out, area, nullptr, dimsOut, nullptr, posOut);
  const propcore::Mixture* m = nullptr;
  if (int64_t fail = Checked(call, -1, 0, {}, {0, 1}, m)) return fail;
  for (int i = 0; i < m->Size(); ++i) {
    const int solid = PrecipitatedSolid(m->Names(), static_cast<size_t>(i));
    call.Out(0, solid >= 0 ? 1.0 : 0.0, i);
    call.Out(1, solid + 1.0, i);
  }
  call.Out(2, kBasisMoleFraction);
  return kOk;
}

}  // namespace

TOLMEX_CLASSIC(gpizgx_idlgas, IdealGasGibbs)
TOLMEX_CLASSIC(gpikeq_elec, LiquidEquilibriumConstant)
TOLMEX_CLASSIC(gpizw0, MolarWeights)

// The 13-style entry: call type, area, input dims, area, output dims, input and
// output positions, three framework items, derivative entry count and lists,
// a scratch integer, derivatives, failure flag. The routine has no inputs, so
// there are no derivative entries to fill.
TOLMEX_EXPORT void QLN13_gpiSolid_solubility_config(int64_t*, double* area, int64_t*, double*, int64_t* dimsOut,
                                                    int64_t*, int64_t* posOut, int64_t*, double*, int64_t*,
                                                    int64_t*, int64_t*, int64_t*, int64_t*, double*,
                                                    int64_t* ifail) {
  *ifail = SolidSolubilityConfig(area, dimsOut, posOut);
}

}  // namespace tolmex
