// The QLPropMod routines through their procedure classes: data sets fitted by
// the fitting classes from the states and property values of a model, then
// read by every local property and efficiency class; the life of a data set
// over residual calls, precalls and postcalls; and identifiers or calls the
// routines refuse.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "proc_call.h"
#include "procedures/local_efficiency_procs.h"
#include "procedures/local_fit_procs.h"
#include "procedures/local_kvalue_procs.h"
#include "procedures/local_phase_procs.h"

namespace {

using namespace proc_call;

// A model whose properties follow known forms: K = exp(α + β/Θ)/P for the
// vapour-liquid and water K-values, exp(α + β/Θ) for the liquid-liquid and
// liquid-water ones, enthalpies and liquid densities linear in T, an ideal
// vapour with compressibility 0.97, and fixed component molar weights. The
// local forms fitted at two temperatures must then give this model back anywhere.
const std::vector<std::string> kNames{"WATER", "ETHANOL", "ACETONE"};
const std::vector<double> kWeights{18.015, 46.069, 58.08};
constexpr double kZ = 0.97;

double Theta(double T) { return T + 273.15; }
double Line(double at80, double slope, double T) { return at80 + slope * (T - 80.0); }

std::vector<double> Exp(const std::vector<double>& alpha, const std::vector<double>& beta, double T, double P) {
  std::vector<double> k;
  for (size_t i = 0; i < alpha.size(); ++i) k.push_back(std::exp(alpha[i] + beta[i] / Theta(T)) / P);
  return k;
}
std::vector<double> K1(double T, double P) { return Exp({11.5, 12.0, 11.0}, {-4800, -4500, -3900}, T, P); }
std::vector<double> K2(double T, double P) { return Exp({9.0, 12.5, 11.8}, {-4800, -4500, -3900}, T, P); }
std::vector<double> Kll(double T) { return Exp({-3.0, 1.0, 0.5}, {800, -200, 100}, T, 1.0); }
double Klw(double T) { return Exp({0.2}, {-300}, T, 1.0)[0]; }
double K2w(double T, double P) { return Exp({11.9}, {-4900}, T, P)[0]; }
double HL1(double T) { return Line(-0.27, 1.6e-4, T); }
double HL2(double T) { return Line(-0.28, 1.1e-4, T); }
double HW(double T) { return Line(-0.283, 7.5e-5, T); }
double HV(double T) { return Line(-0.23, 4e-5, T); }
double RhoL1(double T) { return Line(780.0, -0.9, T); }
double RhoL2(double T) { return Line(960.0, -0.6, T); }
double RhoW(double T) { return Line(972.0, -0.55, T); }
double RhoV(double T, double P) { return P / (kZ * 0.0831446261815324 * Theta(T)); }
double Weight(const std::vector<double>& x) {
  double m = 0.0;
  for (size_t i = 0; i < x.size(); ++i) m += x[i] * kWeights[i];
  return m;
}

struct State {
  double T, P;
  std::vector<double> x1, x2, y;
};
const State kA{80.0, 1.2, {0.10, 0.50, 0.40}, {0.90, 0.08, 0.02}, {0.15, 0.45, 0.40}};
const State kB{95.0, 1.5, {0.12, 0.48, 0.40}, {0.88, 0.10, 0.02}, {0.20, 0.40, 0.40}};
const State kC{88.0, 1.35, {0.30, 0.30, 0.40}, {0.85, 0.10, 0.05}, {0.25, 0.35, 0.40}};

// The fitting calls' arguments at a state, the model's property values included.
std::vector<Arg> Flash2Args(const State& s, int damp) {
  return {V(s.T), V(s.P), VA(s.x1), VA(s.y), V(0.6), VA(K1(s.T, s.P)), V(HL1(s.T)), V(HV(s.T)), V(RhoL1(s.T)),
          V(RhoV(s.T, s.P)), V(Weight(s.x1)), V(Weight(s.y)), IC(damp)};
}
std::vector<Arg> Flash3Args(const State& s, const std::vector<std::string>& keys = {"0", "WATER"}) {
  return {V(s.T), V(s.P), VA(s.x1), VA(s.x2), VA(s.y), V(0.4), V(0.3), VA(K1(s.T, s.P)), VA(K2(s.T, s.P)),
          V(HL1(s.T)), V(HL2(s.T)), V(HV(s.T)), V(RhoL1(s.T)), V(RhoL2(s.T)), V(10.0), V(50.0), V(RhoV(s.T, s.P)),
          V(Weight(s.x1)), V(Weight(s.x2)), V(Weight(s.y)), IC(0), SP("Density"), SPA(keys)};
}
std::vector<Arg> Flash2WaterArgs(const State& s) {
  return {V(s.T), V(s.P), VA(s.x1), VA(s.y), V(0.4), V(0.3), VA(K1(s.T, s.P)), V(K2w(s.T, s.P)), V(HL1(s.T)),
          V(HW(s.T)), V(HV(s.T)), V(RhoL1(s.T)), V(RhoW(s.T)), V(10.0), V(54.0), V(RhoV(s.T, s.P)),
          V(Weight(s.x1)), V(Weight(s.y))};
}
std::vector<Arg> LiquidLiquidArgs(const State& s) {
  return {V(s.T), V(s.P), VA(s.x1), VA(s.x2), V(0.4), V(0.6), VA(Kll(s.T)), V(HL1(s.T)), V(HL2(s.T)),
          V(RhoL1(s.T)), V(RhoL2(s.T)), V(10.0), V(50.0), V(Weight(s.x1)), V(Weight(s.x2)),
          SP("Key components"), SPA({"0", "water"})};
}
std::vector<Arg> LiquidWaterArgs(const State& s) {
  return {V(s.T), V(s.P), VA(s.x1), V(0.7), V(0.3), V(Klw(s.T)), V(HL1(s.T)), V(HW(s.T)), V(RhoL1(s.T)),
          V(RhoW(s.T)), V(10.0), V(54.0), V(Weight(s.x1))};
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

// The test hooks of the loaded QLPropMod library.
template <class F>
F Hook(const char* name) {
  void* lib = dlopen((QL_ProcedureLibraryDirectory() + "/libqlpropmod.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
  EXPECT_NE(lib, nullptr) << "QLPropMod is not loaded";
  F f = lib ? reinterpret_cast<F>(dlsym(lib, name)) : nullptr;
  if (lib) dlclose(lib);
  return f;
}
int64_t DataSets() { return Hook<int64_t (*)()>("qlpropmod_data_set_count")(); }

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

TEST_F(LocalPropertyTest, DataSetsFittedAtTwoTemperaturesGiveTheModelBackThroughEveryLocalClass) {
  // Four data sets, each fitted at A by a residual call and refitted at B by a postcall.
  Call flash3, flash2w, lle, lwe;
  const double d3 = FirstFit(flash3, Make<QLProc_PFLASH3KC_PAR>, Flash3Args(kA), {0, 0, 0});
  const double dw = FirstFit(flash2w, Make<QLProc_PFLASH2W_PAR>, Flash2WaterArgs(kA), {0});
  const double dll = FirstFit(lle, Make<QLProc_PLLEKC_PAR>, LiquidLiquidArgs(kA), {0, 0, 0});
  const double dlw = FirstFit(lwe, Make<QLProc_PLWE_PAR>, LiquidWaterArgs(kA), {0});
  SetInputs(flash3, Flash3Args(kB));
  SetInputs(flash2w, Flash2WaterArgs(kB));
  SetInputs(lle, LiquidLiquidArgs(kB));
  SetInputs(lwe, LiquidWaterArgs(kB));
  // The fitting classes write their inputs back after a call, and find none changed.
  for (auto [c, args] : {std::pair{&flash3, Flash3Args(kB)}, {&flash2w, Flash2WaterArgs(kB)},
                         {&lle, LiquidLiquidArgs(kB)}, {&lwe, LiquidWaterArgs(kB)}}) {
    EXPECT_EQ(c->proc->Postcall(true), 0) << c->proc->EntryPointName() << ": " << c->proc->LastMessage();
    EXPECT_EQ(c->Computed()[0], c->out[0]->Real()) << "the refit keeps the DSID";
    ExpectInputsAre(*c, args, c->proc->EntryPointName());
  }
  // The key-component forms give zero K-value offsets.
  EXPECT_THAT(flash3.Computed(), ::testing::ElementsAre(d3, 0.0, 0.0));
  EXPECT_THAT(lle.Computed(), ::testing::ElementsAre(dll, 0.0, 0.0));

  const double T = kC.T, P = kC.P;
  const double eff = 0.8, lock = 0.05, yin = 0.3;
  const auto k1 = K1(T, P), k2 = K2(T, P);
  const Expectation cases[] = {
      {"molar weight", Make<QLProc_PMOLWEIGHTL>, {VA(kC.x1), V(d3)}, {0}, {Weight(kC.x1)}},
      {"liquid 1 enthalpy", Make<QLProc_PENTH_MOL_LIQL>, {V(T), VA(kC.x1), V(d3), IC(1)}, {0}, {HL1(T)}},
      {"liquid 2 enthalpy", Make<QLProc_PENTH_MOL_LIQL>, {V(T), VA(kC.x2), V(d3), IC(2)}, {0}, {HL2(T)}},
      {"vapour enthalpy", Make<QLProc_PENTH_MOL_VAPL>, {V(T), V(P), VA(kC.y), V(d3)}, {0}, {HV(T)}},
      {"free-water enthalpy", Make<QLProc_PENTH_MOL_WATL>, {V(T), V(dw)}, {0}, {HW(T)}},
      {"vapour molar density", Make<QLProc_PDENS_MOL_VAPL>, {V(T), V(P), V(d3)}, {0}, {RhoV(T, P)}},
      {"liquid 1 density", Make<QLProc_PDENS_MASS_LIQL>, {V(T), V(d3), IC(1)}, {0}, {RhoL1(T)}},
      {"liquid 2 density", Make<QLProc_PDENS_MASS_LIQL>, {V(T), V(d3), IC(2)}, {0}, {RhoL2(T)}},
      {"free-water density", Make<QLProc_PDENS_MASS_WATL>, {V(T), V(dw)}, {0}, {RhoW(T)}},
      {"K-values of liquid 1", Make<QLProc_PKVALUESL>, {V(T), V(P), V(d3), IC(1)}, {3}, k1},
      {"K-values of liquid 2", Make<QLProc_PKVALUESL>, {V(T), V(P), V(d3), IC(2)}, {3}, k2},
      {"K-values with free water", Make<QLProc_PKVALUESL>, {V(T), V(P), V(dw), IC(1)}, {3}, k1},
      {"water K-value", Make<QLProc_PKVALUES_WATL>, {V(T), V(P), V(dw)}, {0}, {K2w(T, P)}},
      {"liquid-liquid K-values", Make<QLProc_PKLLVALUESL>, {V(T), V(dll)}, {3}, Kll(T)},
      {"liquid-water K-value", Make<QLProc_PKLWVALUEL>, {V(T), V(dlw)}, {0}, {Klw(T)}},
      {"vaporisation residual, liquid 1", Make<QLProc_PYKXL>,
       {V(0.4), V(0.3), V(eff), RC(0.0), V(T), V(P), SC("ETHANOL"), V(d3), IC(1)}, {0}, {0.4 - eff * k1[1] * 0.3}},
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
      EXPECT_NEAR(got[k], c.expected[k], 1e-9 * std::max(1.0, std::fabs(c.expected[k]))) << c.name << " output " << k;
    ExpectDerivativesMatchDifferences(call, c.name);
    ExpectInputsAre(call, c.in, c.name);
  }
}

TEST_F(LocalPropertyTest, AFirstFitReproducesItsDataAndTakesTheKValueSlopeFromTroutonsRule) {
  Call fit;
  const double id = FirstFit(fit, Make<QLProc_PFLASH2_PAR>, Flash2Args(kA, 0), {0});
  const double T = kA.T, P = kA.P;
  const Expectation cases[] = {
      {"K", Make<QLProc_PKVALUESL>, {V(T), V(P), V(id), IC(1)}, {3}, K1(T, P)},
      {"HL", Make<QLProc_PENTH_MOL_LIQL>, {V(T), VA(kA.x1), V(id), IC(1)}, {0}, {HL1(T)}},
      {"HV", Make<QLProc_PENTH_MOL_VAPL>, {V(T), V(P), VA(kA.y), V(id)}, {0}, {HV(T)}},
      {"RHOML", Make<QLProc_PDENS_MASS_LIQL>, {V(T), V(id), IC(1)}, {0}, {RhoL1(T)}},
      {"RHOV", Make<QLProc_PDENS_MOL_VAPL>, {V(T), V(P), V(id)}, {0}, {RhoV(T, P)}},
      {"MWL", Make<QLProc_PMOLWEIGHTL>, {VA(kA.x1), V(id)}, {0}, {Weight(kA.x1)}},
      {"MWV", Make<QLProc_PMOLWEIGHTL>, {VA(kA.y), V(id)}, {0}, {Weight(kA.y)}},
  };
  for (const auto& c : cases) {
    int status = 0;
    auto got = Evaluate(c.make, c.in, c.outs, &status);
    ASSERT_EQ(status, 0) << c.name;
    for (size_t k = 0; k < got.size(); ++k)
      EXPECT_NEAR(got[k], c.expected[k], 1e-12 * std::fabs(c.expected[k])) << c.name << " " << k;
  }
  // At one atmosphere ln K + ΔHvap/(RΘ) is the vaporisation entropy over R,
  // which Trouton's rule puts at 10.6 for every component.
  const double atm = 1.01325, Ta = 60.0, Tb = 120.0;
  auto lo = Evaluate(Make<QLProc_PKVALUESL>, {V(Ta), V(atm), V(id), IC(1)}, {3});
  auto hi = Evaluate(Make<QLProc_PKVALUESL>, {V(Tb), V(atm), V(id), IC(1)}, {3});
  for (size_t i = 0; i < 3; ++i) {
    double slope = (std::log(lo[i]) - std::log(hi[i])) / (1.0 / Theta(Ta) - 1.0 / Theta(Tb));
    EXPECT_NEAR(std::log(lo[i]) - slope / Theta(Ta), 10.6, 1e-9) << kNames[i];
  }
}

TEST_F(LocalPropertyTest, ResidualCallsKeepTheFitWhilePrecallsAndPostcallsRefitOneDataSetPerCallSite) {
  Call fit;
  const double id = FirstFit(fit, Make<QLProc_PFLASH2_PAR>, Flash2Args(kA, 0), {0});
  const int64_t sets = DataSets();
  auto kAt = [&](double T) { return Evaluate(Make<QLProc_PKVALUESL>, {V(T), V(kA.P), V(id), IC(1)}, {3}); };
  const auto original = kAt(kA.T), originalWarm = kAt(kA.T + 10.0);
  // The solver moves the inputs: the residual call returns the same DSID and
  // the local forms stay as fitted.
  auto moved = Flash2Args(kA, 0);
  moved[5] = VA({0.2, 0.8, 1.6});
  SetInputs(fit, moved);
  EXPECT_EQ(fit.Computed()[0], id);
  EXPECT_EQ(kAt(kA.T), original);
  // A precall refits the same data set at the same temperature: the new K at
  // the anchor, the temperature dependence kept.
  EXPECT_EQ(fit.proc->Precall(true), 0);
  EXPECT_EQ(fit.Computed()[0], id);
  const auto refit = kAt(kA.T), refitWarm = kAt(kA.T + 10.0);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(refit[i], moved[5].x[i], 1e-12) << i;
    EXPECT_NEAR(refitWarm[i] / refit[i], originalWarm[i] / original[i], 1e-12) << i;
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
  EXPECT_EQ(DataSets(), sets);
  Call water1, water2;
  const double w1 = FirstFit(water1, Make<QLProc_PFLASH2W_PAR>, Flash2WaterArgs(kA), {0});
  Build(water2, Make<QLProc_PFLASH2W_PAR>, Flash2WaterArgs(kA), {0}, &list);
  water2.out[0]->SetCurrentValue(w1);
  EXPECT_NE(water2.Computed()[0], w1);
  EXPECT_EQ(DataSets(), sets + 2);
}

TEST_F(LocalPropertyTest, DampingMovesARefitHalfWayAndARefusedRefitKeepsThePreviousFit) {
  Call fit;
  const double id = FirstFit(fit, Make<QLProc_PFLASH2_PAR>, Flash2Args(kA, 1), {0});
  auto at = [&](Factory make, const std::vector<Arg>& in, const Outs& outs) { return Evaluate(make, in, outs); };
  const auto k0 = K1(kA.T, kA.P);
  // New data at the same state: K four times, HL up by 0.02.
  auto changed = Flash2Args(kA, 1);
  changed[5] = VA({4 * k0[0], 4 * k0[1], 4 * k0[2]});
  changed[6] = V(HL1(kA.T) + 0.02);
  SetInputs(fit, changed);
  ASSERT_EQ(fit.proc->Postcall(true), 0);
  auto k = at(Make<QLProc_PKVALUESL>, {V(kA.T), V(kA.P), V(id), IC(1)}, {3});
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(k[i], 2.0 * k0[i], 1e-12) << "half-way in ln K";
  EXPECT_NEAR(at(Make<QLProc_PENTH_MOL_LIQL>, {V(kA.T), VA(kA.x1), V(id), IC(1)}, {0})[0], HL1(kA.T) + 0.01, 1e-14);
  // A refit from a K of 0 is refused and leaves the data set as it was.
  auto bad = changed;
  bad[5] = VA({0.0, 1.0, 1.0});
  SetInputs(fit, bad);
  EXPECT_EQ(fit.proc->Precall(true), QL_ProcRoutineFailed - 1);
  EXPECT_EQ(at(Make<QLProc_PKVALUESL>, {V(kA.T), V(kA.P), V(id), IC(1)}, {3}), k);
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
      EXPECT_EQ(status, QL_ProcRoutineFailed - 3) << dsid;
    }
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
      {"nothing to fit for a liquid", Make<QLProc_PLIQUID_PAR>, {V(T), V(P), VA(kA.x1)}, {0}, 4},
      {"nothing to fit for a vapour", Make<QLProc_PVAPOR_PAR>, {V(T), V(P), VA(kA.y)}, {0}, 4},
      {"a fit from K = 0", Make<QLProc_PFLASH2_PAR>,
       [] { auto a = Flash2Args(kA, 0); a[5] = VA({0.0, 1.0, 2.0}); return a; }(), {0}, 1},
      {"a fit from a negative vapour density", Make<QLProc_PFLASH2_PAR>,
       [] { auto a = Flash2Args(kA, 0); a[9] = V(-0.04); return a; }(), {0}, 1},
      {"a fit from a molar weight of 0", Make<QLProc_PFLASH2_PAR>,
       [] { auto a = Flash2Args(kA, 0); a[10] = V(0.0); return a; }(), {0}, 1},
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
}

}  // namespace
