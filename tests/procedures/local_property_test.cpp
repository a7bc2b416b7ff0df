// The QLPropMod routines through their procedure classes: data sets fitted by
// the fitting classes to the property core at a model's state, then read by
// every local property and efficiency class; the life of a data set over
// residual calls, precalls and postcalls; and identifiers or calls the
// routines refuse.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "platform/routines/propcore/propcore.h"
#include "proc_call.h"
#include "procedures/local_efficiency_procs.h"
#include "procedures/local_fit_procs.h"
#include "procedures/local_kvalue_procs.h"
#include "procedures/local_phase_procs.h"

namespace {

using namespace proc_call;

// Water with ethanol and acetone: a non-ideal liquid (NRTL pairs with water),
// so K-values depend on the liquid's composition.
const std::vector<std::string> kNames{"WATER", "ETHANOL", "ACETONE"};

struct State {
  double T, P;
  std::vector<double> x1, x2, y;
};
const State kA{80.0, 1.2, {0.10, 0.50, 0.40}, {0.90, 0.08, 0.02}, {0.15, 0.45, 0.40}};
const State kB{95.0, 1.5, {0.30, 0.40, 0.30}, {0.88, 0.10, 0.02}, {0.20, 0.40, 0.40}};
const std::vector<double> kOther{0.25, 0.35, 0.40};  // a composition no fit was made at
const std::vector<double> kWater{1.0, 0.0, 0.0};

// The property values a fitting call is given are the local routines' own
// outputs; the fits must not read them, so they are given values the core
// would never give.
constexpr double kJunk = -7.0;
Arg Junk() { return V(kJunk); }
Arg JunkVector() { return VA({kJunk, kJunk, kJunk}); }

// The fitting calls' arguments at a state.
std::vector<Arg> LiquidArgs(const State& s) { return {V(s.T), V(s.P), VA(s.x1)}; }
std::vector<Arg> VapourArgs(const State& s) { return {V(s.T), V(s.P), VA(s.y)}; }
std::vector<Arg> Flash2Args(const State& s, int damp) {
  return {V(s.T), V(s.P), VA(s.x1), VA(s.y), V(0.6), JunkVector(), Junk(), Junk(), Junk(), Junk(), Junk(), Junk(),
          IC(damp)};
}
std::vector<Arg> Flash3Args(const State& s, const std::vector<std::string>& keys = {"0", "WATER"}) {
  return {V(s.T), V(s.P), VA(s.x1), VA(s.x2), VA(s.y), V(0.4), V(0.3), JunkVector(), JunkVector(), Junk(), Junk(),
          Junk(), Junk(), Junk(), Junk(), Junk(), Junk(), Junk(), Junk(), Junk(), IC(0), SP("Density"), SPA(keys)};
}
std::vector<Arg> Flash2WaterArgs(const State& s) {
  return {V(s.T), V(s.P), VA(s.x1), VA(s.y), V(0.4), V(0.3), JunkVector(), Junk(), Junk(), Junk(), Junk(), Junk(),
          Junk(), Junk(), Junk(), Junk(), Junk(), Junk()};
}
std::vector<Arg> LiquidLiquidArgs(const State& s) {
  return {V(s.T), V(s.P), VA(s.x1), VA(s.x2), V(0.4), V(0.6), JunkVector(), Junk(), Junk(), Junk(), Junk(), Junk(),
          Junk(), Junk(), Junk(), SP("Key components"), SPA({"0", "water"})};
}
std::vector<Arg> LiquidWaterArgs(const State& s) {
  return {V(s.T), V(s.P), VA(s.x1), V(0.7), V(0.3), Junk(), Junk(), Junk(), Junk(), Junk(), Junk(), Junk(), Junk()};
}

// The core's own values on the list.
propcore::Mixture Core() {
  propcore::Mixture m;
  EXPECT_EQ(propcore::Mixture::Make(kNames, m), propcore::kOk);
  return m;
}
std::vector<double> CoreK(double T, double P, const std::vector<double>& x) {
  std::vector<double> k(3);
  EXPECT_EQ(propcore::KValues(Core(), T, P, x.data(), k.data()), propcore::kOk);
  return k;
}
std::vector<double> CoreKll(double T, const std::vector<double>& x1, const std::vector<double>& x2) {
  std::vector<double> k(3);
  EXPECT_EQ(propcore::LiquidLiquidKValues(Core(), T, x1.data(), x2.data(), k.data()), propcore::kOk);
  return k;
}
double CoreGammaWater(double T, const std::vector<double>& x) {
  std::vector<double> g(3);
  EXPECT_EQ(propcore::ActivityCoefficients(Core(), T, x.data(), g.data()), propcore::kOk);
  return g[0];
}
double CorePsatWater(double T) {
  std::vector<double> p(3);
  EXPECT_EQ(propcore::VaporPressures(Core(), T, p.data()), propcore::kOk);
  return p[0];
}
using PhaseProperty = propcore::Status (*)(const propcore::Mixture&, double, const double*, double&, propcore::Gradient*);
double Core(PhaseProperty f, double T, const std::vector<double>& x) {
  double v = 0.0;
  EXPECT_EQ(f(Core(), T, x.data(), v, nullptr), propcore::kOk);
  return v;
}
double CoreHL(double T, const std::vector<double>& x) { return Core(propcore::LiquidEnthalpy, T, x); }
double CoreHV(double T, const std::vector<double>& y) { return Core(propcore::VaporEnthalpy, T, y); }
double CoreRhoL(double T, const std::vector<double>& x) { return Core(propcore::LiquidMassDensity, T, x); }
double CoreMW(const std::vector<double>& x) {
  double v = 0.0;
  EXPECT_EQ(propcore::MolarWeight(Core(), x.data(), v), propcore::kOk);
  return v;
}
double CoreRhoV(double T, double P) {
  double v = 0.0;
  EXPECT_EQ(propcore::VaporMolarDensity(Core(), T, P, v), propcore::kOk);
  return v;
}

// A local call and the values it must compute.
struct Expectation {
  const char* name;
  Factory make;
  std::vector<Arg> in;
  Outs outs;
  std::vector<double> expected;
};

// Gives the call's variable inputs the values of args (same shape as built).
void SetInputs(Call& c, const std::vector<Arg>& args) {
  for (size_t k = 0; k < args.size(); ++k)
    if (args[k].kind == Arg::Var || args[k].kind == Arg::Vars)
      for (size_t e = 0; e < args[k].x.size(); ++e) c.Input(k, e).SetCurrentValue(args[k].x[e]);
}

// Every variable input of the call still holds the value of args.
void ExpectInputsAre(Call& c, const std::vector<Arg>& args, const std::string& name) {
  for (size_t k = 0; k < args.size(); ++k) {
    if (args[k].kind != Arg::Var && args[k].kind != Arg::Vars) continue;
    for (size_t e = 0; e < args[k].x.size(); ++e) EXPECT_EQ(c.Input(k, e).Real(), args[k].x[e]) << name << " input " << k;
  }
}


class LocalPropertyTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    SetComponents(kNames);
  }
  QL_COMPONENTLISTNAME list;

  // A fitting call built at state args; its residual call makes the first fit.
  // Returns the DSID, which is then the output variable's value too.
  double FirstFit(Call& c, Factory make, const std::vector<Arg>& args, const Outs& outs) {
    Build(c, make, args, outs, &list);
    int status = 0;
    double id = c.Computed(&status)[0];
    EXPECT_EQ(status, 0) << c.proc->LastMessage();
    c.out[0]->SetCurrentValue(id);
    return id;
  }
  // A local call evaluated once: the computed outputs, with the status.
  std::vector<double> Evaluate(Factory make, const std::vector<Arg>& args, const Outs& outs, int* status = nullptr) {
    Call c;
    Build(c, make, args, outs, &list);
    return c.Computed(status);
  }
};

TEST_F(LocalPropertyTest, EveryFittingClassFitsTheCoreAtItsStateAndEveryLocalClassGivesTheCoreBack) {
  // One data set per fitting class, fitted at A by a residual call from the
  // state alone: the property values it is given are junk.
  Call liquid, vapour, flash2, flash3, flash2w, lle, lwe;
  const double dl = FirstFit(liquid, Make<QLProc_PLIQUID_PAR>, LiquidArgs(kA), {0});
  const double dv = FirstFit(vapour, Make<QLProc_PVAPOR_PAR>, VapourArgs(kA), {0});
  const double d2 = FirstFit(flash2, Make<QLProc_PFLASH2_PAR>, Flash2Args(kA, 0), {0});
  const double d3 = FirstFit(flash3, Make<QLProc_PFLASH3KC_PAR>, Flash3Args(kA), {0, 0, 0});
  const double dw = FirstFit(flash2w, Make<QLProc_PFLASH2W_PAR>, Flash2WaterArgs(kA), {0});
  const double dll = FirstFit(lle, Make<QLProc_PLLEKC_PAR>, LiquidLiquidArgs(kA), {0, 0, 0});
  const double dlw = FirstFit(lwe, Make<QLProc_PLWE_PAR>, LiquidWaterArgs(kA), {0});
  // The key-component forms give zero K-value offsets.
  EXPECT_THAT(flash3.Computed(), ::testing::ElementsAre(d3, 0.0, 0.0));
  EXPECT_THAT(lle.Computed(), ::testing::ElementsAre(dll, 0.0, 0.0));

  // At the fit's temperature every local class gives the core's value: the
  // K-values of the fit's liquids at any pressure, the enthalpies and molar
  // weights at any composition, the densities at the fit's compositions.
  const double T = kA.T, P = kA.P;
  const double eff = 0.8, lock = 0.05, yin = 0.3;
  const auto k1 = CoreK(T, P, kA.x1), k2 = CoreK(T, P, kA.x2);
  const Expectation cases[] = {
      {"liquid enthalpy", Make<QLProc_PENTH_MOL_LIQL>, {V(T), VA(kOther), V(dl), IC(1)}, {0}, {CoreHL(T, kOther)}},
      {"liquid density", Make<QLProc_PDENS_MASS_LIQL>, {V(T), V(dl), IC(1)}, {0}, {CoreRhoL(T, kA.x1)}},
      {"liquid molar weight", Make<QLProc_PMOLWEIGHTL>, {VA(kOther), V(dl)}, {0}, {CoreMW(kOther)}},
      {"vapour enthalpy", Make<QLProc_PENTH_MOL_VAPL>, {V(T), V(P), VA(kOther), V(dv)}, {0}, {CoreHV(T, kOther)}},
      {"vapour molar density", Make<QLProc_PDENS_MOL_VAPL>, {V(T), V(P), V(dv)}, {0}, {CoreRhoV(T, P)}},
      {"vapour molar weight", Make<QLProc_PMOLWEIGHTL>, {VA(kA.y), V(dv)}, {0}, {CoreMW(kA.y)}},
      {"K-values", Make<QLProc_PKVALUESL>, {V(T), V(P), V(d2), IC(1)}, {3}, k1},
      {"K-values at another pressure", Make<QLProc_PKVALUESL>, {V(T), V(2 * P), V(d2), IC(1)}, {3},
       CoreK(T, 2 * P, kA.x1)},
      {"two-phase liquid enthalpy", Make<QLProc_PENTH_MOL_LIQL>, {V(T), VA(kA.x1), V(d2), IC(1)}, {0},
       {CoreHL(T, kA.x1)}},
      {"two-phase vapour density", Make<QLProc_PDENS_MOL_VAPL>, {V(T), V(P), V(d2)}, {0}, {CoreRhoV(T, P)}},
      {"K-values of liquid 2", Make<QLProc_PKVALUESL>, {V(T), V(P), V(d3), IC(2)}, {3}, k2},
      {"liquid 2 enthalpy", Make<QLProc_PENTH_MOL_LIQL>, {V(T), VA(kA.x2), V(d3), IC(2)}, {0}, {CoreHL(T, kA.x2)}},
      {"liquid 2 density", Make<QLProc_PDENS_MASS_LIQL>, {V(T), V(d3), IC(2)}, {0}, {CoreRhoL(T, kA.x2)}},
      {"K-values with free water", Make<QLProc_PKVALUESL>, {V(T), V(P), V(dw), IC(1)}, {3}, k1},
      {"free-water enthalpy", Make<QLProc_PENTH_MOL_WATL>, {V(T), V(dw)}, {0}, {CoreHL(T, kWater)}},
      {"free-water density", Make<QLProc_PDENS_MASS_WATL>, {V(T), V(dlw)}, {0}, {CoreRhoL(T, kWater)}},
      {"water K-value", Make<QLProc_PKVALUES_WATL>, {V(T), V(P), V(dw)}, {0}, {CorePsatWater(T) / P}},
      {"liquid-liquid K-values", Make<QLProc_PKLLVALUESL>, {V(T), V(dll)}, {3}, CoreKll(T, kA.x1, kA.x2)},
      {"liquid-water K-value", Make<QLProc_PKLWVALUEL>, {V(T), V(dlw)}, {0}, {CoreGammaWater(T, kA.x1)}},
      {"vaporisation residual, liquid 1", Make<QLProc_PYKXL>,
       {V(0.4), V(0.3), V(eff), RC(0.0), V(T), V(P), SC("ETHANOL"), V(d2), IC(1)}, {0}, {0.4 - eff * k1[1] * 0.3}},
      {"vaporisation residual, liquid 2", Make<QLProc_PYKXL>,
       {V(0.4), V(0.3), V(eff), V(lock), V(T), V(P), SC("acetone"), V(d3), IC(2)}, {0},
       {0.4 - eff * (1.0 + lock) * k2[2] * 0.3}},
      {"Murphree residual", Make<QLProc_PYKX_MURPHREEL>,
       {V(0.4), V(0.3), V(eff), V(lock), V(yin), V(T), V(P), SC("WATER"), V(d3), IC(1)}, {0},
       {0.4 - (yin + eff * ((1.0 + lock) * k1[0] * 0.3 - yin))}},
  };
  // Whatever the routines do with their inputs, none reaches a variable.
  QL_GetProcedureOptions().postsetInputs = true;
  for (const auto& c : cases) {
    Call call;
    Build(call, c.make, c.in, c.outs, &list);
    int status = 0;
    auto got = call.Computed(&status);
    ASSERT_EQ(status, 0) << c.name << ": " << call.proc->LastMessage();
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (size_t k = 0; k < got.size(); ++k)
      EXPECT_NEAR(got[k], c.expected[k], 1e-12 * std::max(1.0, std::fabs(c.expected[k]))) << c.name << " output " << k;
    ExpectDerivativesMatchDifferences(call, c.name);
    ExpectInputsAre(call, c.in, c.name);
  }
  // The fitting classes write their inputs back after a call, and find none changed.
  for (auto [c, args] : {std::pair{&flash2, Flash2Args(kA, 0)}, {&flash3, Flash3Args(kA)},
                         {&flash2w, Flash2WaterArgs(kA)}, {&lle, LiquidLiquidArgs(kA)}, {&lwe, LiquidWaterArgs(kA)}}) {
    EXPECT_EQ(c->proc->Postcall(true), 0) << c->proc->EntryPointName() << ": " << c->proc->LastMessage();
    ExpectInputsAre(*c, args, c->proc->EntryPointName());
  }
}

// The fit carries the core's slope in T: at the fit's state the local K and
// enthalpy have the core's temperature derivatives, and their composition
// derivatives are the pure components' enthalpies.
TEST_F(LocalPropertyTest, AFitHasTheCoresTemperatureDerivativesAtItsState) {
  Call fit;
  const double id = FirstFit(fit, Make<QLProc_PFLASH2_PAR>, Flash2Args(kA, 0), {0});
  const propcore::Mixture m = Core();
  std::vector<double> k(3), jac(3 * 5);
  ASSERT_EQ(propcore::KValues(m, kA.T, kA.P, kA.x1.data(), k.data(), jac.data()), propcore::kOk);
  propcore::Gradient g;
  double h = 0.0;
  ASSERT_EQ(propcore::LiquidEnthalpy(m, kA.T, kOther.data(), h, &g), propcore::kOk);

  // Rows are d residual / d (output, solver inputs): the negated derivatives.
  Call kv, hl;
  Build(kv, Make<QLProc_PKVALUESL>, {V(kA.T), V(kA.P), V(id), IC(1)}, {3}, &list);
  auto rows = Derivatives(*kv.proc);
  const int W = kv.proc->m_nInSolverVars + 1;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(-rows[i * W + 1], jac[i * 5 + 0], 1e-9 * std::fabs(jac[i * 5])) << "dK/dT " << i;
    EXPECT_NEAR(-rows[i * W + 2], jac[i * 5 + 1], 1e-12 * std::fabs(jac[i * 5 + 1])) << "dK/dP " << i;
  }
  Build(hl, Make<QLProc_PENTH_MOL_LIQL>, {V(kA.T), VA(kOther), V(id), IC(1)}, {0}, &list);
  rows = Derivatives(*hl.proc);
  EXPECT_NEAR(-rows[1], g.dT, 1e-9 * std::fabs(g.dT));
  for (int i = 0; i < 3; ++i) {
    std::vector<double> pure(3, 0.0);
    pure[static_cast<size_t>(i)] = 1.0;
    double hi = 0.0;
    ASSERT_EQ(propcore::LiquidEnthalpy(m, kA.T, pure.data(), hi), propcore::kOk);
    EXPECT_NEAR(-rows[2 + i], hi, 1e-12) << "dh/dx " << i;
  }
}

TEST_F(LocalPropertyTest, ResidualCallsKeepTheFitWhilePrecallsAndPostcallsRefitOneDataSetPerCallSite) {
  Call fit;
  const double id = FirstFit(fit, Make<QLProc_PFLASH2_PAR>, Flash2Args(kA, 0), {0});
  const int64_t sets = DataSets();
  auto kAt = [&](double T, double P) { return Evaluate(Make<QLProc_PKVALUESL>, {V(T), V(P), V(id), IC(1)}, {3}); };
  const auto original = kAt(kB.T, kB.P);
  // The solver moves the state: the residual call returns the same DSID and
  // the local forms stay as fitted at A.
  SetInputs(fit, Flash2Args(kB, 0));
  EXPECT_EQ(fit.Computed()[0], id);
  EXPECT_EQ(kAt(kB.T, kB.P), original);
  // A precall refits the same data set at B.
  EXPECT_EQ(fit.proc->Precall(true), 0);
  EXPECT_EQ(fit.Computed()[0], id);
  const auto refit = kAt(kB.T, kB.P), core = CoreK(kB.T, kB.P, kB.x1);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(refit[i], core[i], 1e-12 * core[i]) << i;
    EXPECT_GT(std::fabs(refit[i] / original[i] - 1.0), 1e-3) << "the fit at A did not already give B's K " << i;
  }
  // Many more cycles at this site add no data set.
  for (int cycle = 0; cycle < 20; ++cycle) {
    fit.Input(0).SetCurrentValue(kA.T + cycle);
    EXPECT_EQ(fit.Computed()[0], id);
    EXPECT_EQ(fit.proc->Precall(true), 0);
    EXPECT_EQ(fit.proc->Postcall(true), 0);
  }
  EXPECT_EQ(DataSets(), sets);
  // Another object of a presetting class whose DSID names this set takes it
  // over; a class without preset starts its own.
  Call rebuilt;
  Build(rebuilt, Make<QLProc_PFLASH2_PAR>, Flash2Args(kA, 0), {0}, &list);
  rebuilt.out[0]->SetCurrentValue(id);
  EXPECT_EQ(rebuilt.Computed()[0], id);
  // No new set (one fewer if the new argument area reused a dead site's address).
  EXPECT_LE(DataSets(), sets);
  Call water1, water2;
  const double w1 = FirstFit(water1, Make<QLProc_PFLASH2W_PAR>, Flash2WaterArgs(kA), {0});
  Build(water2, Make<QLProc_PFLASH2W_PAR>, Flash2WaterArgs(kA), {0}, &list);
  water2.out[0]->SetCurrentValue(w1);
  const double w2 = water2.Computed()[0];
  EXPECT_NE(w2, w1);
  EXPECT_EQ(water1.Computed()[0], w1);  // the first site keeps its own set
}

TEST_F(LocalPropertyTest, DampingMovesARefitHalfWayAndARefusedRefitKeepsThePreviousFit) {
  for (int damp : {0, 1}) {
    SCOPED_TRACE(damp);
    Call fit;
    const double id = FirstFit(fit, Make<QLProc_PFLASH2_PAR>, Flash2Args(kA, damp), {0});
    auto kAt = [&] { return Evaluate(Make<QLProc_PKVALUESL>, {V(kB.T), V(kB.P), V(id), IC(1)}, {3}); };
    auto hAt = [&] { return Evaluate(Make<QLProc_PENTH_MOL_LIQL>, {V(kB.T), VA(kB.x1), V(id), IC(1)}, {0})[0]; };
    const auto kOld = kAt();
    const double hOld = hAt();
    // A postcall at B: the core's values there, or with damping half-way
    // from the old form's (in ln K for the K-values).
    SetInputs(fit, Flash2Args(kB, damp));
    ASSERT_EQ(fit.proc->Postcall(true), 0);
    const auto kNew = kAt(), kCore = CoreK(kB.T, kB.P, kB.x1);
    for (size_t i = 0; i < 3; ++i) {
      const double want = damp ? std::sqrt(kOld[i] * kCore[i]) : kCore[i];
      EXPECT_NEAR(kNew[i], want, 1e-12 * want) << i;
    }
    const double hCore = CoreHL(kB.T, kB.x1);
    EXPECT_NEAR(hAt(), damp ? 0.5 * (hOld + hCore) : hCore, 1e-13);
    // A refit the core refuses (no absolute temperature) leaves the data set as it was.
    fit.Input(0).SetCurrentValue(-300.0);
    EXPECT_EQ(fit.proc->Precall(true), QL_ProcRoutineFailed - (100 - propcore::kBadInput));
    EXPECT_EQ(kAt(), kNew);
  }
}

TEST_F(LocalPropertyTest, IdentifiersThatNameNoLiveDataSetAreRefused) {
  Call fit, other;
  const double id = FirstFit(fit, Make<QLProc_PFLASH2_PAR>, Flash2Args(kA, 0), {0});
  const double gone = FirstFit(other, Make<QLProc_PFLASH3KC_PAR>, Flash3Args(kA), {0, 0, 0});
  // Three local classes, each given the identifier.
  auto uses = [](double dsid) {
    return std::vector<std::tuple<Factory, std::vector<Arg>, Outs>>{
        {Make<QLProc_PKVALUESL>, {V(kA.T), V(kA.P), V(dsid), IC(1)}, {3}},
        {Make<QLProc_PENTH_MOL_LIQL>, {V(kA.T), VA(kA.x1), V(dsid), IC(1)}, {0}},
        {Make<QLProc_PYKXL>, {V(0.4), V(0.3), V(1.0), RC(0.0), V(kA.T), V(kA.P), SC("WATER"), V(dsid), IC(1)}, {0}}};
  };
  for (const auto& [make, in, outs] : uses(id)) {
    int status = 0;
    Evaluate(make, in, outs, &status);
    EXPECT_EQ(status, 0);
  }
  // After a reset every identifier issued so far is stale.
  Hook<void (*)()>("qlpropmod_clear_data_sets")();
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (double dsid : {nan, -1.0, 0.0, id + 0.5, 1e9, inf, -inf, gone, id})
    for (const auto& [make, in, outs] : uses(dsid)) {
      int status = 0;
      Evaluate(make, in, outs, &status);
      // A DSID that is not finite is refused before the routine runs.
      EXPECT_EQ(status, std::isfinite(dsid) ? QL_ProcRoutineFailed - 3 : QL_ProcBadInput) << dsid;
    }
}

TEST_F(LocalPropertyTest, AFittingSiteWhoseDataSetLapsedFitsAgainForUnchangedInputs) {
  Hook<void (*)()>("qlpropmod_clear_data_sets")();
  Call liquid;
  const double id = FirstFit(liquid, Make<QLProc_PLIQUID_PAR>, LiquidArgs(kA), {0});
  ASSERT_EQ(DataSets(), 1);
  // The registry lets the set go (as it evicts the set used longest ago);
  // the same inputs again must not hand out the identifier that names nothing.
  Hook<void (*)()>("qlpropmod_clear_data_sets")();
  ASSERT_EQ(DataSets(), 0);
  int status = 0;
  const double again = liquid.Computed(&status)[0];
  EXPECT_EQ(status, 0) << liquid.proc->LastMessage();
  EXPECT_NE(again, id);
  EXPECT_EQ(DataSets(), 1);
  // A local routine reads the new set.
  Evaluate(Make<QLProc_PDENS_MASS_LIQL>, {V(kA.T), V(again), IC(1)}, {0}, &status);
  EXPECT_EQ(status, 0);
}

TEST_F(LocalPropertyTest, RoutinesRefuseWhatTheirDataSetOrTheirArgumentsCannotGive) {
  Call fit;
  const double id = FirstFit(fit, Make<QLProc_PFLASH2_PAR>, Flash2Args(kA, 0), {0});
  const double T = kA.T, P = kA.P;
  ExpectRefused({
      {"no free water in a two-phase set", Make<QLProc_PENTH_MOL_WATL>, {V(T), V(id)}, {0}, 4},
      {"no second liquid", Make<QLProc_PKVALUESL>, {V(T), V(P), V(id), IC(2)}, {3}, 4},
      {"no liquid-liquid K", Make<QLProc_PKLLVALUESL>, {V(T), V(id)}, {3}, 4},
      {"liquid number 3", Make<QLProc_PDENS_MASS_LIQL>, {V(T), V(id), IC(3)}, {0}, 2},
      {"unknown component", Make<QLProc_PYKXL>, {V(0.4), V(0.3), V(1.0), RC(0.0), V(T), V(P), SC("BENZENE"), V(id), IC(1)}, {0}, 2},
      {"K over two of three components", Make<QLProc_PKVALUESL>, {V(T), V(P), V(id), IC(1)}, {2}, 5},
      {"composition of four", Make<QLProc_PMOLWEIGHTL>, {VA({0.25, 0.25, 0.25, 0.25}), V(id)}, {0}, 5},
      {"no pressure", Make<QLProc_PDENS_MOL_VAPL>, {V(T), V(0.0), V(id)}, {0}, 1},
      {"enthalpy at a composition of two", Make<QLProc_PENTH_MOL_LIQL>, {V(T), VA({0.5, 0.5}), V(id), IC(1)}, {0}, 5},
      {"a fit below absolute zero", Make<QLProc_PLIQUID_PAR>, {V(-300.0), V(P), VA(kA.x1)}, {0},
       100 - propcore::kBadInput},
      {"a fit at no pressure", Make<QLProc_PVAPOR_PAR>, {V(T), V(0.0), VA(kA.y)}, {0}, 100 - propcore::kBadInput},
      {"a fit at a composition that is not finite", Make<QLProc_PFLASH2_PAR>,
       [] { auto a = Flash2Args(kA, 0); a[2] = VA({0.5, NAN, 0.5}); return a; }(), {0}, 100 - propcore::kBadInput},
      {"a fit over two of three components", Make<QLProc_PFLASH2_PAR>,
       {V(T), V(P), VA({0.5, 0.5}), VA({0.5, 0.5}), V(0.6), VA({1.0, 2.0}), V(-0.27), V(-0.23), V(800.0),
        V(0.04), V(30.0), V(40.0), IC(0)}, {0}, 5},
      {"unknown liquid identification", Make<QLProc_PFLASH3KC_PAR>,
       [] { auto a = Flash3Args(kA); a[21] = SP("Volume"); return a; }(), {0, 0, 0}, 2},
      {"unknown key component", Make<QLProc_PFLASH3KC_PAR>, Flash3Args(kA, {"0", "BENZENE"}), {0, 0, 0}, 2},
  }, &list);
  // Empty key texts and the unassigned "0" are no key components.
  int status = 0;
  Evaluate(Make<QLProc_PFLASH3KC_PAR>, Flash3Args(kA, {"0", ""}), {0, 0, 0}, &status);
  EXPECT_EQ(status, 0);
  // A fitting class without a component list has no bracket, and no context to fit on.
  Call unbracketed;
  Build(unbracketed, Make<QLProc_PFLASH2_PAR>, Flash2Args(kA, 0), {0}, nullptr);
  unbracketed.Computed(&status);
  EXPECT_EQ(status, QL_ProcRoutineFailed - 6);
  // A list the core does not know selects nothing; the free water of a list
  // without water has no data.
  SetComponents({"WATER", "MERCURY", "ACETONE"});
  ExpectRefused({{"a list the core does not know", Make<QLProc_PLIQUID_PAR>, LiquidArgs(kA), {0}, 6}}, &list);
  SetComponents({"BENZENE", "ETHANOL", "ACETONE"});
  ExpectRefused({{"free water without water", Make<QLProc_PFLASH2W_PAR>, Flash2WaterArgs(kA), {0},
                  100 - propcore::kNoSolution},
                 {"liquid-water K without water", Make<QLProc_PLWE_PAR>, LiquidWaterArgs(kA), {0},
                  100 - propcore::kNoSolution}},
                &list);
}

}  // namespace
