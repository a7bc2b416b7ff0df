// The QLPropMod stand-in: the local-property fitting routines, which fill the
// data sets of the registry, and the local property and efficiency routines,
// which evaluate the fitted forms (local_models.h) of the data set their DSID
// names. Classic entry, Fortran conventions (common/routine_call.h).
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
#include <mutex>
#include <string>
#include <vector>

#include "local_models.h"
#include "qlpropmod.h"
#include "registry.h"

namespace qlpropmod {
namespace {

using routines::kInt;
using routines::kReal;
using routines::kReals;
using routines::kText;
using routines::kTexts;

// 0 or 1 for the liquid numbers 1 and 2, else -1.
int Liquid(int64_t number) { return number == 1 || number == 2 ? static_cast<int>(number - 1) : -1; }

bool ValidState(double T, double P) {
  return std::isfinite(T) && T + kZeroCelsius > 0.0 && std::isfinite(P) && P > 0.0;
}

// Local routines -------------------------------------------------------------------------

constexpr Arg kOneReal[] = {kReal};
constexpr Arg kOneVector[] = {kReals};

// Checks the call against the routine's signature, finds the data set that
// input dsidArg names and runs body(call, set, results), then writes the
// results with their derivatives.
template <class Body>
int64_t Local(const Entry& e, std::span<const Arg> in, std::span<const Arg> out, int dsidArg, Body body) {
  const RoutineCall call = CallOf(e, in, out);
  if (!call.Valid(routines::Counts::kRequired)) return kBadArguments;
  auto& registry = Registry::Instance();
  std::lock_guard<std::mutex> guard(registry.Mutex());
  const DataSet* set = registry.Find(call.Real(dsidArg));
  if (!set) return kUnknownDataSet;
  Results r(call, true);
  int64_t fail = body(call, *set, r);
  if (fail != kOk) return fail;
  return r.Write(e.Derivatives(), kNotFinite);
}

// A linear form of T (input tArg) as the single output.
int64_t Linear(const RoutineCall& c, const LinearForm& f, int tArg, Results& r) {
  double T = c.Real(tArg);
  if (!f.valid) return kNoData;
  if (!std::isfinite(T)) return kBadInput;
  r.values[0] = f.At(T);
  r.D(0, static_cast<size_t>(tArg)) = f.s;
  return kOk;
}

// K-values of a form, one output per entry; tArg and pArg are the value
// positions of T and P (pArg < 0: the routine takes no pressure).
int64_t KValues(const RoutineCall& c, const LnKForm& f, size_t n, int tArg, int pArg, Results& r) {
  if (!f.valid) return kNoData;
  if (f.a.size() != n || r.values.size() != n) return kWrongComponents;
  double T = c.Real(tArg);
  double P = pArg >= 0 ? c.Real(pArg) : 1.0;
  if (!ValidState(T, P)) return kBadInput;
  for (size_t i = 0; i < n; ++i) {
    double K = std::exp(f.LnK(i, T, P));
    r.values[i] = K;
    r.D(i, static_cast<size_t>(tArg)) = K * f.DLnKdT(i, T);
    if (pArg >= 0) r.D(i, static_cast<size_t>(pArg)) = K * f.DLnKdP(P);
  }
  return kOk;
}

// X[c], DSID -> mean molar weight.
constexpr Arg kMolWeightIn[] = {kReals, kReal};
int64_t MolWeight(const Entry& e) {
  return Local(e, kMolWeightIn, kOneReal, 1, [](const RoutineCall& c, const DataSet& set, Results& r) -> int64_t {
    if (set.mw.empty()) return kNoData;
    if (static_cast<size_t>(c.InCount(0)) != set.mw.size()) return kWrongComponents;
    const double* x = c.Values(0);
    for (size_t i = 0; i < set.mw.size(); ++i) {
      r.values[0] += x[i] * set.mw[i];
      r.D(0, i) = set.mw[i];
    }
    return kOk;
  });
}

// A per-component enthalpy form of T (input tArg) at the composition of
// input xArg (-1: the form's single component, the free water).
int64_t Enthalpy(const RoutineCall& c, const PartialForm& f, int tArg, int xArg, Results& r) {
  if (!f.valid) return kNoData;
  const double one = 1.0;
  const double* x = xArg >= 0 ? c.Values(xArg) : &one;
  if (static_cast<size_t>(xArg >= 0 ? c.InCount(xArg) : 1) != f.Size()) return kWrongComponents;
  double T = c.Real(tArg);
  if (!std::isfinite(T)) return kBadInput;
  const auto column = [&](int k) { return static_cast<size_t>(c.InValueIndex(k)); };
  r.values[0] = f.At(x, T);
  r.D(0, column(tArg)) = f.DT(x);
  if (xArg >= 0)
    for (size_t i = 0; i < f.Size(); ++i) r.D(0, column(xArg) + i) = f.Partial(i, T);
  return kOk;
}

// T, X[c], DSID, liquid number -> liquid molar enthalpy.
constexpr Arg kLiquidEnthalpyIn[] = {kReal, kReals, kReal, kInt};
int64_t LiquidEnthalpy(const Entry& e) {
  return Local(e, kLiquidEnthalpyIn, kOneReal, 2, [](const RoutineCall& c, const DataSet& set, Results& r) -> int64_t {
    int L = Liquid(c.Int(3));
    if (L < 0) return kBadOption;
    return Enthalpy(c, set.h[L], 0, 1, r);
  });
}

// T, P, Y[c], DSID -> vapour molar enthalpy.
constexpr Arg kVapourEnthalpyIn[] = {kReal, kReal, kReals, kReal};
int64_t VapourEnthalpy(const Entry& e) {
  return Local(e, kVapourEnthalpyIn, kOneReal, 3, [](const RoutineCall& c, const DataSet& set, Results& r) {
    return Enthalpy(c, set.h[kVapour], 0, 2, r);
  });
}

// T, DSID: the routines of T alone on the data set.
constexpr Arg kTemperatureIn[] = {kReal, kReal};
// T, P, DSID.
constexpr Arg kStateIn[] = {kReal, kReal, kReal};

// T, DSID -> free-water molar enthalpy.
int64_t WaterEnthalpy(const Entry& e) {
  return Local(e, kTemperatureIn, kOneReal, 1, [](const RoutineCall& c, const DataSet& set, Results& r) {
    return Enthalpy(c, set.h[kWater], 0, -1, r);
  });
}

// T, P, DSID -> vapour molar density P / (Z R Θ).
int64_t VapourDensity(const Entry& e) {
  return Local(e, kStateIn, kOneReal, 2, [](const RoutineCall& c, const DataSet& set, Results& r) -> int64_t {
    if (!set.vapourDensity) return kNoData;
    double T = c.Real(0), P = c.Real(1);
    if (!ValidState(T, P)) return kBadInput;
    double rho = set.VapourMolarDensity(T, P);
    r.values[0] = rho;
    r.D(0, 0) = -rho / (T + kZeroCelsius);
    r.D(0, 1) = rho / P;
    return kOk;
  });
}

// T, DSID, liquid number -> liquid mass density.
constexpr Arg kLiquidDensityIn[] = {kReal, kReal, kInt};
int64_t LiquidDensity(const Entry& e) {
  return Local(e, kLiquidDensityIn, kOneReal, 1, [](const RoutineCall& c, const DataSet& set, Results& r) -> int64_t {
    int L = Liquid(c.Int(2));
    if (L < 0) return kBadOption;
    return Linear(c, set.rho[L], 0, r);
  });
}

// T, DSID -> free-water mass density.
int64_t WaterDensity(const Entry& e) {
  return Local(e, kTemperatureIn, kOneReal, 1, [](const RoutineCall& c, const DataSet& set, Results& r) {
    return Linear(c, set.rho[kWater], 0, r);
  });
}

// T, P, DSID, liquid number -> K[c] of that liquid, from the stored fit.
constexpr Arg kKValuesIn[] = {kReal, kReal, kReal, kInt};
int64_t KValuesL(const Entry& e) {
  return Local(e, kKValuesIn, kOneVector, 2, [](const RoutineCall& c, const DataSet& set, Results& r) -> int64_t {
    int L = Liquid(c.Int(3));
    if (L < 0) return kBadOption;
    if (static_cast<size_t>(c.OutCount(0)) != set.Components()) return kWrongComponents;
    return KValues(c, set.kv[L], set.Components(), 0, 1, r);
  });
}

// T, P, DSID -> K2W.
int64_t WaterKValue(const Entry& e) {
  return Local(e, kStateIn, kOneReal, 2, [](const RoutineCall& c, const DataSet& set, Results& r) {
    return KValues(c, set.k2w, 1, 0, 1, r);
  });
}

// T, DSID -> liquid-liquid K[c].
int64_t LiquidLiquidKValues(const Entry& e) {
  return Local(e, kTemperatureIn, kOneVector, 1, [](const RoutineCall& c, const DataSet& set, Results& r) -> int64_t {
    if (static_cast<size_t>(c.OutCount(0)) != set.Components()) return kWrongComponents;
    return KValues(c, set.kll, set.Components(), 0, -1, r);
  });
}

// T, DSID -> KLW.
int64_t LiquidWaterKValue(const Entry& e) {
  return Local(e, kTemperatureIn, kOneReal, 1, [](const RoutineCall& c, const DataSet& set, Results& r) {
    return KValues(c, set.klw, 1, 0, -1, r);
  });
}

// The efficiency residual of one component with K from the data set:
//   vaporisation  y - EFF (1 + lock) K x
//   Murphree      y - (yin + EFF ((1 + lock) K x - yin))
// Inputs y, x, EFF, lock, [yin,] T, P, name, DSID, liquid number.
constexpr Arg kVaporisationIn[] = {kReal, kReal, kReal, kReal, kReal, kReal, kText, kReal, kInt};
constexpr Arg kMurphreeIn[] = {kReal, kReal, kReal, kReal, kReal, kReal, kReal, kText, kReal, kInt};

int64_t Efficiency(const Entry& e, bool murphree) {
  const int yin = 4, T = murphree ? 5 : 4, P = T + 1, name = P + 1, dsid = name + 1, liquid = dsid + 1;
  auto body = [&](const RoutineCall& c, const DataSet& set, Results& r) -> int64_t {
    int L = Liquid(c.Int(liquid));
    int i = set.IndexOf(c.Str(name));
    if (L < 0 || i < 0) return kBadOption;
    const LnKForm& f = set.kv[L];
    if (!f.valid) return kNoData;
    if (f.a.size() != set.Components()) return kWrongComponents;
    double t = c.Real(T), p = c.Real(P);
    if (!ValidState(t, p)) return kBadInput;
    const double y = c.Real(0), x = c.Real(1), eff = c.Real(2), lock = c.Real(3);
    const double K = std::exp(f.LnK(static_cast<size_t>(i), t, p));
    const double kx = (1.0 + lock) * K * x;  // the equilibrium vapour of the liquid
    const double in = murphree ? c.Real(yin) : 0.0;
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
  if (murphree) return Local(e, kMurphreeIn, kOneReal, dsid, body);
  return Local(e, kVaporisationIn, kOneReal, dsid, body);
}

int64_t Vaporisation(const Entry& e) { return Efficiency(e, false); }
int64_t Murphree(const Entry& e) { return Efficiency(e, true); }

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
int64_t KeyComponents(const RoutineCall& c, const std::vector<std::string>& names, int methodArg) {
  std::string method = c.Str(methodArg);
  if (!routines::SameText(method, "Density") && !routines::SameText(method, "Key components")) return kBadOption;
  const int keys = methodArg + 1;
  for (int64_t e = 0; e < c.InCount(keys); ++e) {
    std::string key = c.Str(keys, e);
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
// The outputs of the fitting routines: DSID, and for the key-component forms
// the K-value offsets LOCK1 and LOCK2 after it.
constexpr Arg kDsidOut[] = {kReal};
constexpr Arg kDsidLocksOut[] = {kReal, kReal, kReal};

int64_t FitRoutine(const Entry& e, std::span<const Arg> in, bool preset, const FitLayout& at) {
  const bool keys = at.method >= 0;
  const RoutineCall c = CallOf(e, in, keys ? std::span<const Arg>(kDsidLocksOut) : std::span<const Arg>(kDsidOut));
  // Every vector runs over the list, but for the key components.
  const propcore::Mixture* m = nullptr;
  if (const int64_t fail = Checked(c, keys ? at.method + 1 : -1, m)) return fail;
  if (keys) {
    int64_t fail = KeyComponents(c, m->Names(), at.method);
    if (fail != kOk) return fail;
  }
  FitRequest request;
  request.T = c.Real(0);
  request.P = c.Real(1);
  auto composition = [&](int arg) { return arg >= 0 ? c.Values(arg) : nullptr; };
  request.x1 = composition(at.x1);
  request.x2 = composition(at.x2);
  request.y = composition(at.y);
  for (int ph = 0; ph < kPhases; ++ph) request.phase[ph] = at.phase[ph];
  request.kv[0] = at.kv[0];
  request.kv[1] = at.kv[1];
  request.kll = at.kll;
  request.k2w = at.k2w;
  request.klw = at.klw;
  const bool damp = at.damp >= 0 && c.Int(at.damp) != 0;

  auto& registry = Registry::Instance();
  std::lock_guard<std::mutex> guard(registry.Mutex());
  uint64_t id = registry.ForSite(reinterpret_cast<uintptr_t>(c.Area()), c.OutValue(0), preset);
  DataSet& set = registry.At(id);
  bool refit =
      e.Type() == routines::kPrecall || e.Type() == routines::kPostcall || !set.fitted || set.names != m->Names();
  if (refit) {
    DataSet fit;
    propcore::Status st = FitFromCore(*m, request, fit);
    if (st != propcore::kOk) return CoreFail(st);
    Merge(set, std::move(fit), damp);
  }
  Results r(c, false);
  r.values[0] = static_cast<double>(id);
  return r.Write(nullptr, kNotFinite);
}

// The fitting routines' inputs, in the orders of their layouts above.
constexpr Arg kStateFitIn[] = {kReal, kReal, kReals};
constexpr Arg kFlash2FitIn[] = {kReal, kReal, kReals, kReals, kReal, kReals, kReal,
                                kReal, kReal, kReal,  kReal,  kReal, kInt};
constexpr Arg kLiquidWaterFitIn[] = {kReal, kReal, kReals, kReal, kReal, kReal, kReal,
                                     kReal, kReal, kReal,  kReal, kReal, kReal};
constexpr Arg kFlash2WaterFitIn[] = {kReal, kReal, kReals, kReals, kReal, kReal, kReals, kReal, kReal,
                                     kReal, kReal, kReal,  kReal,  kReal, kReal, kReal,  kReal, kReal};
constexpr Arg kFlash3FitIn[] = {kReal, kReal, kReals, kReals, kReals, kReal, kReal, kReals, kReals, kReal, kReal, kReal,
                                kReal, kReal, kReal,  kReal,  kReal,  kReal, kReal, kReal,  kInt,   kText, kTexts};
constexpr Arg kLiquidLiquidFitIn[] = {kReal, kReal, kReals, kReals, kReal, kReal, kReals, kReal, kReal,
                                      kReal, kReal, kReal,  kReal,  kReal, kReal, kText,  kTexts};

int64_t LiquidFit(const Entry& e) { return FitRoutine(e, kStateFitIn, true, kLiquidState); }
int64_t VapourFit(const Entry& e) { return FitRoutine(e, kStateFitIn, true, kVapourState); }
int64_t Flash2Fit(const Entry& e) { return FitRoutine(e, kFlash2FitIn, true, kFlash2); }
int64_t LiquidWaterFit(const Entry& e) { return FitRoutine(e, kLiquidWaterFitIn, false, kLiquidWater); }
int64_t Flash2WaterFit(const Entry& e) { return FitRoutine(e, kFlash2WaterFitIn, false, kFlash2Water); }
int64_t Flash3Fit(const Entry& e) { return FitRoutine(e, kFlash3FitIn, true, kFlash3); }
int64_t LiquidLiquidFit(const Entry& e) { return FitRoutine(e, kLiquidLiquidFitIn, true, kLiquidLiquid); }

}  // namespace
}  // namespace qlpropmod

// Local properties.
ROUTINE_CLASSIC(gpp0wx, qlpropmod::Guarded<qlpropmod::MolWeight>)
ROUTINE_CLASSIC(gpplex, qlpropmod::Guarded<qlpropmod::LiquidEnthalpy>)
ROUTINE_CLASSIC(gppvex, qlpropmod::Guarded<qlpropmod::VapourEnthalpy>)
ROUTINE_CLASSIC(gppwex, qlpropmod::Guarded<qlpropmod::WaterEnthalpy>)
ROUTINE_CLASSIC(gppvmx, qlpropmod::Guarded<qlpropmod::VapourDensity>)
ROUTINE_CLASSIC(gppldx, qlpropmod::Guarded<qlpropmod::LiquidDensity>)
ROUTINE_CLASSIC(gppwdx, qlpropmod::Guarded<qlpropmod::WaterDensity>)
ROUTINE_CLASSIC(tolmex0kx, qlpropmod::Guarded<qlpropmod::KValuesL>)
ROUTINE_CLASSIC(tolmex0kw, qlpropmod::Guarded<qlpropmod::WaterKValue>)
ROUTINE_CLASSIC(tolmexkll, qlpropmod::Guarded<qlpropmod::LiquidLiquidKValues>)
ROUTINE_CLASSIC(tolmexklw, qlpropmod::Guarded<qlpropmod::LiquidWaterKValue>)
// Local efficiency residuals.
ROUTINE_CLASSIC(spykxl, qlpropmod::Guarded<qlpropmod::Vaporisation>)
ROUTINE_CLASSIC(spykx_murphreel, qlpropmod::Guarded<qlpropmod::Murphree>)
// Fitting.
ROUTINE_CLASSIC(gpllpr, qlpropmod::Guarded<qlpropmod::LiquidFit>)
ROUTINE_CLASSIC(gplvpr, qlpropmod::Guarded<qlpropmod::VapourFit>)
ROUTINE_CLASSIC(gpl2pf, qlpropmod::Guarded<qlpropmod::Flash2Fit>)
ROUTINE_CLASSIC(gpllwe, qlpropmod::Guarded<qlpropmod::LiquidWaterFit>)
ROUTINE_CLASSIC(gpl2pw, qlpropmod::Guarded<qlpropmod::Flash2WaterFit>)
ROUTINE_CLASSIC(gpl3pfkc, qlpropmod::Guarded<qlpropmod::Flash3Fit>)
ROUTINE_CLASSIC(gplllekc, qlpropmod::Guarded<qlpropmod::LiquidLiquidFit>)

// The number of live data sets, and a reset that makes every DSID issued so
// far stale (the host's new session; the tests).
ROUTINE_EXPORT int64_t qlpropmod_data_set_count() {
  auto& registry = qlpropmod::Registry::Instance();
  std::lock_guard<std::mutex> guard(registry.Mutex());
  return static_cast<int64_t>(registry.Size());
}

ROUTINE_EXPORT void qlpropmod_clear_data_sets() {
  auto& registry = qlpropmod::Registry::Instance();
  std::lock_guard<std::mutex> guard(registry.Mutex());
  registry.Clear();
}

// Whether a DSID value names a live data set (1) or not (0): a fitting site
// asks before it takes its unchanged inputs as a reason to skip its routine.
ROUTINE_EXPORT int64_t qlpropmod_data_set_live(double dsid) {
  auto& registry = qlpropmod::Registry::Instance();
  std::lock_guard<std::mutex> guard(registry.Mutex());
  return registry.Find(dsid) ? 1 : 0;
}
