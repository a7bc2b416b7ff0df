// Phase properties of the rigorous library, on the component list selected
// around the call: molar enthalpies and densities of a liquid, a vapour and
// the free water; liquid heat capacity, conductivity and mass density; the
// mean molar weight; the enthalpy of a mixture at T and P; the enthalpy and
// mass density of a solid phase; and the polymer forms of the phase enthalpies
// and densities.
//
// Each routine has one real output. The routines that return derivatives fill,
// on a derivative call, derivs[i] = d output / d input value i over all input
// values in argument order; the others are value routines and refuse a
// derivative call rather than leave a derivative area unfilled.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "platform/routines/propcore/solids.h"
#include "tolmex.h"

namespace tolmex {
namespace {

using propcore::Gradient;
using propcore::Mixture;
using propcore::Status;

using routines::kReal;
using routines::kReals;
constexpr Arg kOneReal[] = {kReal};

// Where a routine finds its state: the input index of T, P and the
// composition, -1 where the routine has none. Without a composition the phase
// is the free water, pure water whether or not the list holds it; without T
// the routine does not depend on it.
// The polymer forms' segment vector (segment) runs over the polymer's
// segments, not the list.
struct Layout {
  std::span<const Arg> in;
  int t, p, x;
  int segment = -1;
};

constexpr Arg kTPXArgs[] = {kReal, kReal, kReals};
constexpr Arg kTPArgs[] = {kReal, kReal};
constexpr Arg kXArgs[] = {kReals};
// T, P, composition, then the polymer's ZMOMC, SFLOWC over its segments and
// SMOMC.
constexpr Arg kPolymerArgs[] = {kReal, kReal, kReals, kReal, kReals, kReal};

constexpr Layout kTPX{kTPXArgs, 0, 1, 2};
constexpr Layout kFreeWater{kTPArgs, 0, 1, -1};
constexpr Layout kComposition{kXArgs, -1, -1, 0};
constexpr Layout kPolymer{kPolymerArgs, 0, 1, 2, 4};

// A property of one phase at T (C), P (bar) and composition x; with g, also
// its gradient over T, P and x.
using Property = Status (*)(const Mixture& m, double t, double p, const double* x, double& value, Gradient* g);

// The core's properties in the one form above.
template <Status (*F)(const Mixture&, double, const double*, double&, Gradient*)>
Status OfTX(const Mixture& m, double t, double, const double* x, double& value, Gradient* g) {
  return F(m, t, x, value, g);
}

Status VaporMolarDensity(const Mixture& m, double t, double p, const double*, double& value, Gradient* g) {
  return propcore::VaporMolarDensity(m, t, p, value, g);
}

Status MolarWeight(const Mixture& m, double, double, const double* x, double& value, Gradient* g) {
  return propcore::MolarWeight(m, x, value, g);
}

// The molar enthalpy of a mixture at T and P: a vapour-liquid flash, then the
// phases' enthalpies weighted by their fractions.
Status MixtureEnthalpy(const Mixture& m, double t, double p, const double* z, double& value, Gradient*) {
  propcore::FlashResult r;
  const Status st = propcore::Flash(m, propcore::Phases::kVaporLiquid, propcore::FlashSpec::kTP, t, p, z, r);
  if (st == propcore::kOk) value = r.h;
  return st;
}

Status SolidEnthalpy(const Mixture& m, double t, double, const double* zs, double& value, Gradient*) {
  return propcore::SolidEnthalpy(m, t, zs, value);
}

Status SolidMassDensity(const Mixture& m, double t, double, const double* zs, double& value, Gradient*) {
  return propcore::SolidMassDensity(m, t, zs, value);
}

// One call of a phase-property routine. Inputs the layout does not name (the
// polymer's attributes) are checked for their shape only and do not enter the
// value.
template <const Layout& L, Property F, OnDerivatives D>
int64_t Phase(const Entry& e) {
  const RoutineCall call(L.in, kOneReal, e, routines::kFortranBase);
  const Mixture* m = nullptr;
  if (const int64_t fail = Checked(call, D, L.segment, m)) return fail;
  const int n = m->Size();
  double* derivs = e.Derivatives();
  std::vector<double> x;
  Mixture pureWater;
  if (L.x >= 0) {
    x = call.Reals(L.x);
  } else {
    // The free water is pure water, whether or not the list holds it.
    if (m->WaterIndex() < 0) {
      static const std::string kWater[] = {"WATER"};
      if (Mixture::Make(kWater, pureWater) != propcore::kOk) return CoreFail(propcore::kNoSolution);
      m = &pureWater;
    }
    x.assign(static_cast<size_t>(m->Size()), 0.0);
    x[static_cast<size_t>(m->WaterIndex())] = 1.0;
  }
  const double t = L.t >= 0 ? call.Real(L.t) : 25.0;
  const double p = L.p >= 0 ? call.Real(L.p) : 1.01325;
  Results r(call, derivs != nullptr);
  Gradient g;
  const Status st = F(*m, t, p, x.data(), r.values[0], derivs ? &g : nullptr);
  if (st != propcore::kOk) return CoreFail(st);
  if (derivs) {
    const auto column = [&](int k) { return static_cast<size_t>(call.InValueIndex(k)); };
    if (L.t >= 0) r.D(0, column(L.t)) = g.dT;
    if (L.p >= 0) r.D(0, column(L.p)) = g.dP;
    if (L.x >= 0)
      for (int i = 0; i < n; ++i) r.D(0, column(L.x) + static_cast<size_t>(i)) = g.dx[static_cast<size_t>(i)];
  }
  return r.Write(derivs, kNotFinite);
}

}  // namespace

// Molar enthalpies, GJ/kmol: T, P, x[c] -> h; free water T, P -> h.
ROUTINE_CLASSIC(gpidlhx, (Phase<kTPX, OfTX<propcore::LiquidEnthalpy>, OnDerivatives::kReturn>))
ROUTINE_CLASSIC(gpidvhx, (Phase<kTPX, OfTX<propcore::VaporEnthalpy>, OnDerivatives::kReturn>))
ROUTINE_CLASSIC(gpidlhw, (Phase<kFreeWater, OfTX<propcore::LiquidEnthalpy>, OnDerivatives::kReturn>))

// Molar densities, kmol/m3: T, P, x[c] -> rho; free water T, P -> rho.
ROUTINE_CLASSIC(gpidlmx, (Phase<kTPX, OfTX<propcore::LiquidMolarDensity>, OnDerivatives::kReturn>))
ROUTINE_CLASSIC(gpidvmx, (Phase<kTPX, VaporMolarDensity, OnDerivatives::kReturn>))
ROUTINE_CLASSIC(gpidlmw, (Phase<kFreeWater, OfTX<propcore::LiquidMolarDensity>, OnDerivatives::kReturn>))

// Mean molar weight, kg/kmol: x[c] -> sum x M / sum x.
ROUTINE_CLASSIC(gpi0wx, (Phase<kComposition, MolarWeight, OnDerivatives::kRefuse>))

// Polymer forms: the polymer's attributes do not enter the properties here,
// so each gives the plain liquid or vapour value at T, P and x.
ROUTINE_CLASSIC(gpipenth, (Phase<kPolymer, OfTX<propcore::LiquidEnthalpy>, OnDerivatives::kRefuse>))
ROUTINE_CLASSIC(gpipenthv, (Phase<kPolymer, OfTX<propcore::VaporEnthalpy>, OnDerivatives::kRefuse>))
ROUTINE_CLASSIC(gpipden, (Phase<kPolymer, OfTX<propcore::LiquidMolarDensity>, OnDerivatives::kRefuse>))
ROUTINE_CLASSIC(gpipdenv, (Phase<kPolymer, VaporMolarDensity, OnDerivatives::kRefuse>))

// Liquid heat capacity kJ/kmol/K, conductivity W/m/K, mass density kg/m3: T, P, x[c].
ROUTINE_CLASSIC(gpidlcp, (Phase<kTPX, OfTX<propcore::LiquidHeatCapacity>, OnDerivatives::kReturn>))
ROUTINE_CLASSIC(gpidlkx, (Phase<kTPX, OfTX<propcore::LiquidConductivity>, OnDerivatives::kReturn>))
ROUTINE_CLASSIC(gpidldx, (Phase<kTPX, OfTX<propcore::LiquidMassDensity>, OnDerivatives::kReturn>))

// Mixture enthalpy GJ/kmol at T, P, z[c]; solid enthalpy GJ/kmol and mass
// density kg/m3 at T, P, zs[c].
ROUTINE_CLASSIC(gpi2ex, (Phase<kTPX, MixtureEnthalpy, OnDerivatives::kRefuse>))
ROUTINE_CLASSIC(gpisex, (Phase<kTPX, SolidEnthalpy, OnDerivatives::kRefuse>))
ROUTINE_CLASSIC(gpisdx, (Phase<kTPX, SolidMassDensity, OnDerivatives::kRefuse>))

}  // namespace tolmex
