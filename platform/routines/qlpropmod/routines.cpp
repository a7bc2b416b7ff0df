// The QLPropMod stand-in: the local-property fitting routines, which fill the
// data sets of the registry, and the local property and efficiency routines,
// which evaluate the fitted forms (local_models.h) of the data set their DSID
// names. Classic entry, Fortran conventions (routine_args.h).
//
// The fitting routines run inside the component-list bracket of their model:
// the list the framework selected in the property core becomes the data
// set's component context, and the forms are fitted to the core's properties
// at the call's T, P and compositions. The property values among the inputs
// (K-values, enthalpies, densities, molar weights: the local routines' own
// outputs) and the phase fractions are passed over; a fit never reads back
// what it produced. A residual call fits only a site that has no fit on that
// list yet and otherwise returns its DSID unchanged, so the local forms stay
// fixed while the model is solved; the precall and postcall refit. The liquid
// identification method and the key components are checked; the K-value
// offsets LOCK1 and LOCK2 are 0: the data sets keep the model's own labelling
// of the two liquids.
//
// The local routines return their value and its derivatives with respect to
// every input value (0 for DSID, the texts and the liquid numbers).
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "call.h"
#include "local_models.h"
#include "registry.h"

namespace qlpropmod {
namespace {

using routines::Results;

// 0 or 1 for the liquid numbers 1 and 2, else -1.
int Liquid(int64_t number) { return number == 1 || number == 2 ? static_cast<int>(number - 1) : -1; }

bool ValidState(double T, double P) {
  return std::isfinite(T) && T + kZeroCelsius > 0.0 && std::isfinite(P) && P > 0.0;
}

// Local routines -------------------------------------------------------------------------

// Checks the call, finds the data set that input dsidArg names and runs
// body(set, shape, results), then writes the results.
template <class Body>
int64_t Local(const Call& c, std::initializer_list<int> arrays, std::initializer_list<int> outArrays, int dsidArg,
              Body body) {
  Shape s;
  if (!Check(c, arrays, outArrays, s)) return kBadArguments;
  auto& registry = Registry::Instance();
  std::lock_guard<std::mutex> guard(registry.Mutex());
  const DataSet* set = registry.Find(c.a.Real(dsidArg));
  if (!set) return kUnknownDataSet;
  Results r(static_cast<size_t>(s.outValues), static_cast<size_t>(s.inValues));
  int64_t fail = body(*set, s, r);
  if (fail != kOk) return fail;
  if (!r.Finite()) return kNotFinite;
  r.Write(c.a, s.outCounts, c.derivs, c.WantsDerivatives());
  return kOk;
}

// A linear form of T (input tArg) as the single output.
int64_t Linear(const Call& c, const LinearForm& f, int tArg, Results& r) {
  double T = c.a.Real(tArg);
  if (!f.valid) return kNoData;
  if (!std::isfinite(T)) return kBadInput;
  r.values[0] = f.At(T);
  r.D(0, static_cast<size_t>(tArg)) = f.s;
  return kOk;
}

// K-values of a form, one output per entry; tArg and pArg are the value
// positions of T and P (pArg < 0: the routine takes no pressure).
int64_t KValues(const Call& c, const LnKForm& f, size_t n, int tArg, int pArg, Results& r) {
  if (!f.valid) return kNoData;
  if (f.a.size() != n || r.values.size() != n) return kWrongComponents;
  double T = c.a.Real(tArg);
  double P = pArg >= 0 ? c.a.Real(pArg) : 1.0;
  if (!ValidState(T, P)) return kBadInput;
  for (size_t i = 0; i < n; ++i) {
    double K = std::exp(f.LnK(i, T, P));
    r.values[i] = K;
    r.D(i, static_cast<size_t>(tArg)) = K * f.DLnKdT(i, T);
    if (pArg >= 0) r.D(i, static_cast<size_t>(pArg)) = K * f.DLnKdP(P);
  }
  return kOk;
}

int64_t MolWeight(const Call& c) {
  return Local(c, {1, 0}, {0}, 1, [&](const DataSet& set, const Shape& s, Results& r) -> int64_t {
    if (set.mw.empty()) return kNoData;
    if (static_cast<size_t>(s.count[0]) != set.mw.size()) return kWrongComponents;
    const double* x = c.a.In(0);
    for (size_t i = 0; i < set.mw.size(); ++i) {
      r.values[0] += x[i] * set.mw[i];
      r.D(0, i) = set.mw[i];
    }
    return kOk;
  });
}

// A per-component enthalpy form of T (input tArg) at the composition of
// input xArg (-1: the form's single component, the free water).
int64_t Enthalpy(const Call& c, const Shape& s, const PartialForm& f, int tArg, int xArg, Results& r) {
  if (!f.valid) return kNoData;
  const double one = 1.0;
  const double* x = xArg >= 0 ? c.a.In(xArg) : &one;
  if (static_cast<size_t>(xArg >= 0 ? s.count[static_cast<size_t>(xArg)] : 1) != f.Size()) return kWrongComponents;
  double T = c.a.Real(tArg);
  if (!std::isfinite(T)) return kBadInput;
  r.values[0] = f.At(x, T);
  r.D(0, s.ValueIndex(tArg)) = f.DT(x);
  if (xArg >= 0)
    for (size_t i = 0; i < f.Size(); ++i) r.D(0, s.ValueIndex(xArg) + i) = f.Partial(i, T);
  return kOk;
}

// T, X[c], DSID, liquid number -> liquid molar enthalpy.
int64_t LiquidEnthalpy(const Call& c) {
  return Local(c, {0, 1, 0, 0}, {0}, 2, [&](const DataSet& set, const Shape& s, Results& r) -> int64_t {
    int L = Liquid(c.a.Int(3));
    if (L < 0) return kBadOption;
    return Enthalpy(c, s, set.h[L], 0, 1, r);
  });
}

// T, P, Y[c], DSID -> vapour molar enthalpy.
int64_t VapourEnthalpy(const Call& c) {
  return Local(c, {0, 0, 1, 0}, {0}, 3,
               [&](const DataSet& set, const Shape& s, Results& r) { return Enthalpy(c, s, set.h[kVapour], 0, 2, r); });
}

// T, DSID -> free-water molar enthalpy.
int64_t WaterEnthalpy(const Call& c) {
  return Local(c, {0, 0}, {0}, 1,
               [&](const DataSet& set, const Shape& s, Results& r) { return Enthalpy(c, s, set.h[kWater], 0, -1, r); });
}

// T, P, DSID -> vapour molar density P / (Z R Θ).
int64_t VapourDensity(const Call& c) {
  return Local(c, {0, 0, 0}, {0}, 2, [&](const DataSet& set, const Shape&, Results& r) -> int64_t {
    if (!set.vapourDensity) return kNoData;
    double T = c.a.Real(0), P = c.a.Real(1);
    if (!ValidState(T, P)) return kBadInput;
    double rho = set.VapourMolarDensity(T, P);
    r.values[0] = rho;
    r.D(0, 0) = -rho / (T + kZeroCelsius);
    r.D(0, 1) = rho / P;
    return kOk;
  });
}

// T, DSID, liquid number -> liquid mass density.
int64_t LiquidDensity(const Call& c) {
  return Local(c, {0, 0, 0}, {0}, 1, [&](const DataSet& set, const Shape&, Results& r) -> int64_t {
    int L = Liquid(c.a.Int(2));
    if (L < 0) return kBadOption;
    return Linear(c, set.rho[L], 0, r);
  });
}

// T, DSID -> free-water mass density.
int64_t WaterDensity(const Call& c) {
  return Local(c, {0, 0}, {0}, 1,
               [&](const DataSet& set, const Shape&, Results& r) { return Linear(c, set.rho[kWater], 0, r); });
}

// T, P, DSID, liquid number -> K[c] of that liquid, from the stored fit.
int64_t KValuesL(const Call& c) {
  return Local(c, {0, 0, 0, 0}, {1}, 2, [&](const DataSet& set, const Shape& s, Results& r) -> int64_t {
    int L = Liquid(c.a.Int(3));
    if (L < 0) return kBadOption;
    if (static_cast<size_t>(s.outCounts[0]) != set.Components()) return kWrongComponents;
    return KValues(c, set.kv[L], set.Components(), 0, 1, r);
  });
}

// T, P, DSID -> K2W.
int64_t WaterKValue(const Call& c) {
  return Local(c, {0, 0, 0}, {0}, 2,
               [&](const DataSet& set, const Shape&, Results& r) { return KValues(c, set.k2w, 1, 0, 1, r); });
}

// T, DSID -> liquid-liquid K[c].
int64_t LiquidLiquidKValues(const Call& c) {
  return Local(c, {0, 0}, {1}, 1, [&](const DataSet& set, const Shape& s, Results& r) -> int64_t {
    if (static_cast<size_t>(s.outCounts[0]) != set.Components()) return kWrongComponents;
    return KValues(c, set.kll, set.Components(), 0, -1, r);
  });
}

// T, DSID -> KLW.
int64_t LiquidWaterKValue(const Call& c) {
  return Local(c, {0, 0}, {0}, 1,
               [&](const DataSet& set, const Shape&, Results& r) { return KValues(c, set.klw, 1, 0, -1, r); });
}

// The efficiency residual of one component with K from the data set:
//   vaporisation  y - EFF (1 + lock) K x
//   Murphree      y - (yin + EFF ((1 + lock) K x - yin))
// Inputs y, x, EFF, lock, [yin,] T, P, name, DSID, liquid number.
int64_t Efficiency(const Call& c, bool murphree) {
  const int yin = 4, T = murphree ? 5 : 4, P = T + 1, name = P + 1, dsid = name + 1, liquid = dsid + 1;
  auto body = [&](const DataSet& set, const Shape&, Results& r) -> int64_t {
    int L = Liquid(c.a.Int(liquid));
    int i = set.IndexOf(c.a.Str(name));
    if (L < 0 || i < 0) return kBadOption;
    const LnKForm& f = set.kv[L];
    if (!f.valid) return kNoData;
    if (f.a.size() != set.Components()) return kWrongComponents;
    double t = c.a.Real(T), p = c.a.Real(P);
    if (!ValidState(t, p)) return kBadInput;
    const double y = c.a.Real(0), x = c.a.Real(1), eff = c.a.Real(2), lock = c.a.Real(3);
    const double K = std::exp(f.LnK(static_cast<size_t>(i), t, p));
    const double kx = (1.0 + lock) * K * x;  // the equilibrium vapour of the liquid
    const double in = murphree ? c.a.Real(yin) : 0.0;
    r.values[0] = y - (in + eff * (kx - in));
    r.D(0, 0) = 1.0;
    r.D(0, 1) = -eff * (1.0 + lock) * K;
    r.D(0, 2) = -(kx - in);
    r.D(0, 3) = -eff * K * x;
    if (murphree) r.D(0, yin) = -(1.0 - eff);
    r.D(0, static_cast<size_t>(T)) = -eff * kx * f.DLnKdT(static_cast<size_t>(i), t);
    r.D(0, static_cast<size_t>(P)) = -eff * kx * f.DLnKdP(p);
    return kOk;
  };
  if (murphree) return Local(c, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0}, dsid, body);
  return Local(c, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0}, dsid, body);
}

int64_t Vaporisation(const Call& c) { return Efficiency(c, false); }
int64_t Murphree(const Call& c) { return Efficiency(c, true); }

// Fitting routines -------------------------------------------------------------------------

// Where a fitting routine's compositions stand among its inputs (-1: not
// given) and what its model's local routines read from the data set.
struct FitLayout {
  int x1 = -1, x2 = -1, y = -1;  // compositions of liquid 1, liquid 2 and the vapour
  bool phase[kPhases] = {};      // enthalpy and density of the liquids, the free water and the vapour
  bool kv[2] = {};               // vapour-liquid K of liquid 1 and liquid 2
  bool kll = false, k2w = false, klw = false;
  int damp = -1;    // damping flag
  int method = -1;  // liquid identification method, the key components after it
};

// T, P, X -> DSID and T, P, Y -> DSID.
constexpr FitLayout kLiquidState{.x1 = 2, .phase = {true, false, false, false}};
constexpr FitLayout kVapourState{.y = 2, .phase = {false, false, false, true}};
// T, P, X, Y, LF, K, HL, HV, RHOML, RHOV, MWL, MWV, damping.
constexpr FitLayout kFlash2{.x1 = 2, .y = 3, .phase = {true, false, false, true}, .kv = {true, false}, .damp = 12};
// T, P, X1, LF1, LF2, KLW, HL1, HL2, RHOML1, RHOML2, RHOL1, RHOL2, MWL1.
constexpr FitLayout kLiquidWater{.x1 = 2, .phase = {true, false, true, false}, .klw = true};
// T, P, X1, Y, LF1, LF2, K1, K2W, HL1, HL2, HV, RHOML1, RHOML2, RHOL1, RHOL2, RHOV, MWL1, MWV.
constexpr FitLayout kFlash2Water{.x1 = 2, .y = 3, .phase = {true, false, true, true}, .kv = {true, false}, .k2w = true};
// T, P, X1, X2, Y, LF1, LF2, K1, K2, HL1, HL2, HV, RHOML1, RHOML2, RHOL1,
// RHOL2, RHOV, MWL1, MWL2, MWV, damping, LIQIDMETHOD, KEYCOMPSA.
constexpr FitLayout kFlash3{.x1 = 2, .x2 = 3, .y = 4, .phase = {true, true, false, true}, .kv = {true, true},
                            .damp = 20, .method = 21};
// T, P, X1, X2, LF1, LF2, K, HL1, HL2, RHOML1, RHOML2, RHOL1, RHOL2, MWL1,
// MWL2, LIQIDMETHOD, KEYCOMPSA.
constexpr FitLayout kLiquidLiquid{.x1 = 2, .x2 = 3, .phase = {true, true, false, false}, .kll = true, .method = 15};

// The liquid identification method and the key components of the
// key-component forms: a known method, and key names that are components of
// the list (the unassigned element "0" and empty texts aside).
int64_t KeyComponents(const Call& c, const Shape& s, const std::vector<std::string>& names, int methodArg) {
  std::string method = c.a.Str(methodArg);
  if (!routines::SameText(method, "Density") && !routines::SameText(method, "Key components")) return kBadOption;
  const int keys = methodArg + 1;
  for (int64_t e = 0; e < s.count[static_cast<size_t>(keys)]; ++e) {
    std::string key = c.a.Str(keys, e);
    if (key.empty() || key == "0") continue;
    bool known = false;
    for (const auto& n : names) known = known || routines::SameText(n, key);
    if (!known) return kBadOption;
  }
  return kOk;
}

// Checks the call against the current component list, fits the call site's
// data set to the core when it needs it and returns its DSID (and zero K-value
// offsets for the key-component forms). preset: the class hands the model's
// current DSID in, which may name the set to keep.
int64_t FitRoutine(const Call& c, std::initializer_list<int> arrays, bool preset, const FitLayout& at) {
  const bool keys = at.method >= 0;
  Shape s;
  if (!Check(c, arrays, keys ? std::initializer_list<int>{0, 0, 0} : std::initializer_list<int>{0}, s))
    return kBadArguments;
  const propcore::Mixture* m = Components();
  if (!m) return kNoComponentList;
  // Every vector runs over the list, but for the key components.
  for (size_t k = 0; k < s.count.size(); ++k)
    if (arrays.begin()[k] && !(keys && k + 1 == s.count.size()) && s.count[k] != m->Size()) return kWrongComponents;
  if (keys) {
    int64_t fail = KeyComponents(c, s, m->Names(), at.method);
    if (fail != kOk) return fail;
  }
  FitRequest request;
  request.T = c.a.Real(0);
  request.P = c.a.Real(1);
  auto composition = [&](int arg) { return arg >= 0 ? c.a.In(arg) : nullptr; };
  request.x1 = composition(at.x1);
  request.x2 = composition(at.x2);
  request.y = composition(at.y);
  for (int ph = 0; ph < kPhases; ++ph) request.phase[ph] = at.phase[ph];
  request.kv[0] = at.kv[0];
  request.kv[1] = at.kv[1];
  request.kll = at.kll;
  request.k2w = at.k2w;
  request.klw = at.klw;
  const bool damp = at.damp >= 0 && c.a.Int(at.damp) != 0;

  auto& registry = Registry::Instance();
  std::lock_guard<std::mutex> guard(registry.Mutex());
  uint64_t id = registry.ForSite(reinterpret_cast<uintptr_t>(c.a.area), *c.a.Out(0), preset);
  DataSet& set = registry.At(id);
  bool refit = c.type == routines::kPrecall || c.type == routines::kPostcall || !set.fitted || set.names != m->Names();
  if (refit) {
    DataSet fit;
    propcore::Status st = FitFromCore(*m, request, fit);
    if (st != propcore::kOk) return CoreFail(st);
    Merge(set, std::move(fit), damp);
  }
  Results r(static_cast<size_t>(s.outValues), 0);
  r.values[0] = static_cast<double>(id);
  r.Write(c.a, s.outCounts, nullptr, false);
  return kOk;
}

int64_t LiquidFit(const Call& c) { return FitRoutine(c, {0, 0, 1}, true, kLiquidState); }
int64_t VapourFit(const Call& c) { return FitRoutine(c, {0, 0, 1}, true, kVapourState); }
int64_t Flash2Fit(const Call& c) { return FitRoutine(c, {0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, true, kFlash2); }
int64_t LiquidWaterFit(const Call& c) {
  return FitRoutine(c, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false, kLiquidWater);
}
int64_t Flash2WaterFit(const Call& c) {
  return FitRoutine(c, {0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false, kFlash2Water);
}
int64_t Flash3Fit(const Call& c) {
  return FitRoutine(c, {0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, true, kFlash3);
}
int64_t LiquidLiquidFit(const Call& c) {
  return FitRoutine(c, {0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, true, kLiquidLiquid);
}

}  // namespace
}  // namespace qlpropmod

// Local properties.
QLPROPMOD_ENTRY(gpp0wx, MolWeight)
QLPROPMOD_ENTRY(gpplex, LiquidEnthalpy)
QLPROPMOD_ENTRY(gppvex, VapourEnthalpy)
QLPROPMOD_ENTRY(gppwex, WaterEnthalpy)
QLPROPMOD_ENTRY(gppvmx, VapourDensity)
QLPROPMOD_ENTRY(gppldx, LiquidDensity)
QLPROPMOD_ENTRY(gppwdx, WaterDensity)
QLPROPMOD_ENTRY(tolmex0kx, KValuesL)
QLPROPMOD_ENTRY(tolmex0kw, WaterKValue)
QLPROPMOD_ENTRY(tolmexkll, LiquidLiquidKValues)
QLPROPMOD_ENTRY(tolmexklw, LiquidWaterKValue)
// Local efficiency residuals.
QLPROPMOD_ENTRY(spykxl, Vaporisation)
QLPROPMOD_ENTRY(spykx_murphreel, Murphree)
// Fitting.
QLPROPMOD_ENTRY(gpllpr, LiquidFit)
QLPROPMOD_ENTRY(gplvpr, VapourFit)
QLPROPMOD_ENTRY(gpl2pf, Flash2Fit)
QLPROPMOD_ENTRY(gpllwe, LiquidWaterFit)
QLPROPMOD_ENTRY(gpl2pw, Flash2WaterFit)
QLPROPMOD_ENTRY(gpl3pfkc, Flash3Fit)
QLPROPMOD_ENTRY(gplllekc, LiquidLiquidFit)

// The number of live data sets, and a reset that makes every DSID issued so
// far stale (the host's new session; the tests).
QLPROPMOD_EXPORT int64_t qlpropmod_data_set_count() {
  auto& registry = qlpropmod::Registry::Instance();
  std::lock_guard<std::mutex> guard(registry.Mutex());
  return static_cast<int64_t>(registry.Size());
}

QLPROPMOD_EXPORT void qlpropmod_clear_data_sets() {
  auto& registry = qlpropmod::Registry::Instance();
  std::lock_guard<std::mutex> guard(registry.Mutex());
  registry.Clear();
}
