// The equilibrium and transport-property classes through the template against
// the tolmex routines: every class at a known state against the property
// core's own values, the analytic derivatives against differences, the
// results against flashes, hand-computed NRTL and published data, and the
// failures the routines report.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/routines/propcore/aqueous.h"
#include "platform/routines/propcore/propcore.h"
#include "procedures/equilibrium_procs.h"
#include "procedures/transport_procs.h"
#include "proc_support.h"

namespace {

using propcore::Mixture;

// One input argument: a scalar or an array of real solver variables (or of
// real parameters), or one output argument of the given number of elements
// (0 for a scalar).
struct In {
  std::vector<double> values;
  bool array = false;
  bool parameters = false;
};
In S(double x) { return {{x}, false, false}; }
In A(std::vector<double> x) { return {std::move(x), true, false}; }
In Params(std::vector<double> x) { return {std::move(x), true, true}; }

// A call built the way a model's JacPattern builds it, on the session's
// component list.
struct Call {
  std::deque<QL_REALVARIABLE> vars;
  std::deque<QL_REALPARAMETER> params;
  std::vector<QL_VarParam*> inputs;  // every input element, in order
  std::vector<QL_REALVARIABLE*> outputs;
  std::vector<std::vector<QL_VarParam*>> args;  // per argument, its elements
  QL_COMPONENTLISTNAME list;
  QL_ModelType model;
  QL_ProcedureType* proc = nullptr;
  ~Call() {
    if (proc) proc->Release();
  }
};

using Factory = QL_ProcedureType* (*)(QL_COMPONENTLISTNAME*, bool countOnly);
template <class P>
QL_ProcedureType* Make(QL_COMPONENTLISTNAME* list, bool countOnly = false) {
  return ql_new<P>(countOnly, 0, list);
}

// Output sizes: 0 for a scalar, n for an array of n elements, kEmptyVector for
// an array over an empty list.
constexpr int kEmptyVector = -1;

// Makes the variables of the arguments (once per call) and describes them to
// the procedure object in one pass.
void Describe(Call& c, QL_ProcedureType& proc, const std::vector<In>& in, const std::vector<int>& outSizes) {
  if (c.args.empty()) {
    for (const In& a : in) {
      c.args.emplace_back();
      for (double x : a.values) {
        QL_VarParam* v;
        if (a.parameters) {
          c.params.emplace_back(true);
          c.params.back().AssignUser(RQValue(x));
          v = &c.params.back();
        } else {
          c.vars.emplace_back(true);
          c.vars.back().SetCurrentValue(x);
          v = &c.vars.back();
        }
        c.args.back().push_back(v);
        c.inputs.push_back(v);
      }
    }
    for (int n : outSizes) {
      c.args.emplace_back();
      for (int k = 0; k < (n == 0 ? 1 : std::max(n, 0)); ++k) {
        c.vars.emplace_back(true);
        c.outputs.push_back(&c.vars.back());
        c.args.back().push_back(&c.vars.back());
      }
    }
  }
  auto& ext = dynamic_cast<QL_DynamicProcExtensions&>(proc);
  for (size_t k = 0; k < c.args.size(); ++k) {
    const bool array = k < in.size() ? in[k].array : outSizes[k - in.size()] != 0;
    if (!array) {
      ext.AddVarArgument(*c.args[k][0]);
      continue;
    }
    ext.BeginVarArgument();
    ext.AddArgumentDimension(static_cast<int>(c.args[k].size()));
    for (auto* v : c.args[k]) ext.AppendArgumentVar(*v);
  }
}

void Build(Call& c, Factory make, const std::vector<In>& in, const std::vector<int>& outSizes) {
  c.proc = make(&c.list, false);
  for (int pass = 0; pass < 2; ++pass) {
    Describe(c, *c.proc, in, outSizes);
    dynamic_cast<QL_DynamicProcExtensions&>(*c.proc).FinishProcSizing();
  }
  long long* l1 = nullptr;
  long long* l2 = nullptr;
  int index = 0;
  dynamic_cast<QL_DynamicProcExtensions&>(*c.proc).AddProcEquations(1, 16, l1, l2, index, &c.model, "Eq", 0);
}

// What the routine computed: the residuals are output minus computed, and the
// outputs stand at zero.
std::vector<double> Computed(Call& c, int* status) {
  auto r = Residuals(*c.proc, status);
  for (double& v : r) v = -v;
  return r;
}

// Builds a call, evaluates it once and expects success.
std::vector<double> Evaluate(Factory make, const std::vector<In>& in, const std::vector<int>& outSizes) {
  Call call;
  Build(call, make, in, outSizes);
  int status = 0;
  auto v = Computed(call, &status);
  EXPECT_EQ(status, 0) << call.proc->LastMessage();
  return v;
}

class EquilibriumProcsTest : public FrameworkTest {
 protected:
  Mixture Components(const std::vector<std::string>& names) {
    SetComponents(names);
    Mixture m;
    EXPECT_EQ(Mixture::Make(names, m), propcore::kOk);
    return m;
  }
};

const std::vector<std::string> kWet{"WATER", "ETHANOL", "1-BUTANOL"};
const std::vector<std::string> kBrine{"WATER", "NACL", "NACL(S)", "KCL", "KCL(S)"};
constexpr double kT = 60.0, kP = 1.2;
const std::vector<double> kX{0.5, 0.2, 0.3}, kY{0.4, 0.35, 0.25}, kX2{0.9, 0.05, 0.05};
const std::vector<double> kSegments{2.0, 3.0};

struct Case {
  const char* name;
  Factory make;
  const std::vector<std::string>* components;
  std::vector<In> in;
  std::vector<int> outSizes;
  std::function<std::vector<double>(const Mixture&)> expected;
  bool analytic;
};

// The core's values, flattened in output order.
std::vector<double> Vector(const Mixture& m, const std::function<propcore::Status(double*)>& f) {
  std::vector<double> v(static_cast<size_t>(m.Size()));
  EXPECT_EQ(f(v.data()), propcore::kOk);
  return v;
}
std::vector<double> Scalar(const std::function<propcore::Status(double&)>& f) {
  double v = 0;
  EXPECT_EQ(f(v), propcore::kOk);
  return {v};
}

std::vector<Case> AllClasses() {
  using namespace propcore;
  const int n = 3;
  auto kv = [](const Mixture& m) { return Vector(m, [&](double* k) { return KValues(m, kT, kP, kX.data(), k); }); };
  auto waterK = [](const Mixture& m) {
    std::vector<double> k(2);
    EXPECT_EQ(FreeWaterKValues(m, kT, kP, kX.data(), k[0], k[1]), kOk);
    return k;
  };
  auto kll = [](const Mixture& m) {
    return Vector(m, [&](double* k) { return LiquidLiquidKValues(m, kT, kX.data(), kX2.data(), k); });
  };
  auto klw = [](const Mixture& m) {
    auto g = Vector(m, [&](double* g) { return ActivityCoefficients(m, kT, kX.data(), g); });
    return std::vector<double>{g[static_cast<size_t>(m.WaterIndex())]};
  };
  auto pol = [](std::vector<In> plain, size_t at) {
    plain.insert(plain.begin() + static_cast<long>(at), {S(0.7), A(kSegments), S(1.3)});
    return plain;
  };
  const std::vector<In> vle{S(kT), S(kP), A(kX), A(kY)}, lle{S(kT), S(kP), A(kX), A(kX2)}, state{S(kT), S(kP), A(kX)};
  const std::vector<double> nu{0, 2, -2, 0, 0};
  return {
      {"K-values", Make<QLProc_PKVALUES>, &kWet, vle, {n}, kv, true},
      {"K-values, polymer", Make<QLProc_PKVALUESP_MOL>, &kWet, pol(vle, 3), {n}, kv, false},
      {"free-water K", Make<QLProc_PKVALUES_WAT>, &kWet, vle, {0, 0}, waterK, false},
      {"free-water K, polymer", Make<QLProc_PKVALUESP_WAT>, &kWet, pol(vle, 3), {0, 0}, waterK, false},
      {"liquid-liquid K", Make<QLProc_PKLLVALUES>, &kWet, lle, {n}, kll, true},
      {"liquid-liquid K, polymer", Make<QLProc_PKLLVALUESP_MOL>, &kWet, pol(lle, 3), {n}, kll, false},
      {"liquid-water K", Make<QLProc_PKLWVALUES>, &kWet, state, {0}, klw, false},
      {"liquid-water K, polymer", Make<QLProc_PKLWVALUESP>, &kWet, pol(state, 3), {0}, klw, false},
      {"liquid fugacity", Make<QLProc_PFUGA_LIQ>, &kWet, state, {n},
       [](const Mixture& m) { return Vector(m, [&](double* f) { return LiquidFugacityCoefficients(m, kT, kP, kX.data(), f); }); },
       true},
      {"vapour fugacity", Make<QLProc_PFUGA_VAP>, &kWet, {S(kT), S(kP), A(kY)}, {n},
       [](const Mixture&) { return std::vector<double>{1.0, 1.0, 1.0}; }, true},
      {"activity", Make<QLProc_PACT_COEFF_LIQ>, &kWet, state, {n},
       [](const Mixture& m) { return Vector(m, [&](double* g) { return ActivityCoefficients(m, kT, kX.data(), g); }); },
       false},
      {"vapour pressures", Make<QLProc_PVAP_PRESSURES>, &kWet, {S(kT)}, {n},
       [](const Mixture& m) { return Vector(m, [&](double* p) { return VaporPressures(m, kT, p); }); }, false},
      {"pH", Make<QLProc_PPH>, &kWet, state, {0},
       [](const Mixture& m) { return Scalar([&](double& v) { return LiquidPh(m, kT, kX.data(), v); }); }, false},
      {"electrolyte ln K", Make<QLProc_PKRXN_ELEC>, &kBrine, {S(kT), S(kP), Params(nu)}, {0},
       [nu](const Mixture& m) { return Scalar([&](double& v) { return ElectrolyteLnK(m, kT, nu.data(), v); }); }, false},
      {"liquid viscosity", Make<QLProc_PVISC_LIQ>, &kWet, state, {0},
       [](const Mixture& m) { return Scalar([&](double& v) { return LiquidViscosity(m, kT, kX.data(), v, nullptr); }); },
       true},
      {"vapour viscosity", Make<QLProc_PVISC_VAP>, &kWet, {S(kT), S(kP), A(kY)}, {0},
       [](const Mixture& m) { return Scalar([&](double& v) { return VaporViscosity(m, kT, kY.data(), v, nullptr); }); },
       true},
      {"surface tension", Make<QLProc_PSURF_TENS>, &kWet, state, {0},
       [](const Mixture& m) { return Scalar([&](double& v) { return SurfaceTension(m, kT, kX.data(), v, nullptr); }); },
       true},
  };
}

TEST_F(EquilibriumProcsTest, EveryClassGivesTheCoresValuesAndTheAnalyticOnesTheirDerivatives) {
  // Inputs flagged for write-back are handed back after every call: a routine
  // that touched one would move its variable.
  QL_GetProcedureOptions().postsetInputs = true;
  for (const Case& c : AllClasses()) {
    SCOPED_TRACE(c.name);
    const Mixture m = Components(*c.components);
    Call call;
    Build(call, c.make, c.in, c.outSizes);
    std::vector<double> before;
    for (auto* v : call.inputs) before.push_back(v->Real());

    int status = 0;
    const auto got = Computed(call, &status);
    ASSERT_EQ(status, 0) << call.proc->LastMessage();
    const auto want = c.expected(m);
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-12 * std::fabs(want[k])) << k;
    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(call.inputs[k]->Real(), before[k]) << "input " << k;
    if (!c.analytic) continue;

    // Each column against central differences of the residuals.
    auto rows = Derivatives(*call.proc, &status);
    ASSERT_EQ(status, 0);
    const int W = call.proc->m_nInSolverVars + 1;
    int col = 0;
    for (auto* v : call.inputs) {
      if (!v->IsSolverVariable()) continue;
      ++col;
      const double x = v->Real(), h = 1e-6 * std::max(1.0, std::fabs(x));
      v->SetCurrentValue(x + h);
      auto up = Residuals(*call.proc);
      v->SetCurrentValue(x - h);
      auto down = Residuals(*call.proc);
      v->SetCurrentValue(x);
      for (size_t k = 0; k < want.size(); ++k) {
        const double fd = (up[k] - down[k]) / (2.0 * h);
        EXPECT_NEAR(rows[k * W + static_cast<size_t>(col)], fd, 1e-5 * std::max(1.0, std::fabs(fd)))
            << "output " << k << " column " << col;
      }
    }
    for (size_t k = 0; k < want.size(); ++k) EXPECT_EQ(rows[k * W], 1.0);
  }
}

// A call registers one equation per output element: the vectors follow the
// component list, the scalars stay when the list is empty; the count of
// SetUpEquations agrees.
TEST_F(EquilibriumProcsTest, EquationsFollowTheOutputsOverTheComponentList) {
  const struct {
    const char* name;
    Factory make;
    std::vector<In> in;
    std::vector<int> out;
    std::vector<std::string> equations;
    int64_t nonzeros;
  } cases[] = {
      {"K-values", Make<QLProc_PKVALUES>, {S(kT), S(kP), A(kX), A(kY)}, {3}, {"Eq[1_1]", "Eq[1_2]", "Eq[1_3]"}, 3 * 9},
      {"polymer K-values over two segments", Make<QLProc_PKVALUESP_MOL>,
       {S(kT), S(kP), A(kX), S(1.0), A(kSegments), S(1.0), A(kY)}, {3}, {"Eq[1_1]", "Eq[1_2]", "Eq[1_3]"}, 3 * 13},
      {"free-water K, no components", Make<QLProc_PKVALUES_WAT>, {S(kT), S(kP), A({}), A({})}, {0, 0},
       {"Eq[1]", "Eq[2]"}, 2 * 3},
      {"vapour pressures, no components", Make<QLProc_PVAP_PRESSURES>, {S(kT)}, {kEmptyVector}, {}, 0},
      {"pH, no components", Make<QLProc_PPH>, {S(kT), S(kP), A({})}, {0}, {"Eq[1]"}, 3},
      {"viscosity", Make<QLProc_PVISC_LIQ>, {S(kT), S(kP), A(kX)}, {0}, {"Eq[1]"}, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Call call;
    Build(call, c.make, c.in, c.out);
    EXPECT_THAT(EquationNames(call.model), ::testing::ElementsAreArray(c.equations));

    Call counting;
    QL_ProcedureType* p = c.make(&counting.list, true);
    Describe(counting, *p, c.in, c.out);
    int count = 0;
    EXPECT_EQ(dynamic_cast<QL_DynamicProcExtensions&>(*p).CountProcEquations(&counting.model, 3, count), c.nonzeros);
    EXPECT_EQ(count, static_cast<int>(c.equations.size()));
    p->Release();
  }
}

// The stoichiometric coefficients are parameters: they are packed by value
// but give the equation no column.
TEST_F(EquilibriumProcsTest, CoefficientsOfAReactionAddNoColumn) {
  Components(kBrine);
  Call call;
  Build(call, Make<QLProc_PKRXN_ELEC>, {S(25.0), S(1.0), Params({0, 1, -1, 0, 0})}, {0});
  EXPECT_EQ(call.proc->m_nInSolverVars, 2);
  int status = 0;
  EXPECT_EQ(Derivatives(*call.proc, &status).size(), 3u);  // the output, T and P
  EXPECT_EQ(status, 0);
}

// K = y/x at the equilibrium of a two-phase flash, and x2 = K x1 at a
// liquid-liquid split.
TEST_F(EquilibriumProcsTest, KValuesReproduceTheFlashes) {
  const Mixture m = Components({"ETHANOL", "WATER"});
  propcore::FlashResult r;
  const double z[] = {0.3, 0.7};
  ASSERT_EQ(propcore::Flash(m, propcore::Phases::kVaporLiquid, propcore::FlashSpec::kTP, 85.0, 1.01325, z, r),
            propcore::kOk);
  ASSERT_GT(r.vf, 0.05);
  ASSERT_LT(r.vf, 0.95);
  auto k = Evaluate(Make<QLProc_PKVALUES>, {S(85.0), S(1.01325), A(r.x1), A(r.y)}, {2});
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(k[i], r.y[i] / r.x1[i], 1e-6 * k[i]) << i;

  const Mixture wet = Components({"1-BUTANOL", "WATER"});
  const double zl[] = {0.2, 0.8};
  ASSERT_EQ(propcore::Flash(wet, propcore::Phases::kVaporLiquidLiquid, propcore::FlashSpec::kTP, 25.0, 1.01325, zl, r),
            propcore::kOk);
  ASSERT_GT(r.lf1, 0.05);
  ASSERT_GT(r.lf2, 0.05);
  k = Evaluate(Make<QLProc_PKLLVALUES>, {S(25.0), S(1.01325), A(r.x1), A(r.x2)}, {2});
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(k[i], r.x2[i] / r.x1[i], 1e-6 * k[i]) << i;
}

// NRTL of methanol (1) and water (2) by hand, with the handbook pair
// tau12 = -0.693 + 172.987/T, tau21 = 2.7322 - 617.269/T, alpha 0.3, and
// methanol's Antoine vapour pressure.
TEST_F(EquilibriumProcsTest, ActivityAndFugacityCoefficientsFollowNrtlByHand) {
  Components({"METHANOL", "WATER"});
  const double t = 50.0, p = 0.8, tk = t + 273.15, x1 = 0.35, x2 = 0.65;
  const double t12 = -0.693 + 172.987 / tk, t21 = 2.7322 - 617.269 / tk;
  const double g12 = std::exp(-0.3 * t12), g21 = std::exp(-0.3 * t21);
  const double d1 = x1 + x2 * g21, d2 = x2 + x1 * g12;
  const double lng1 = x2 * x2 * (t21 * g21 * g21 / (d1 * d1) + t12 * g12 / (d2 * d2));
  const double lng2 = x1 * x1 * (t12 * g12 * g12 / (d2 * d2) + t21 * g21 / (d1 * d1));
  const double psat1 = std::pow(10.0, 8.08097 - 1582.271 / (239.726 + t)) * 1.01325 / 760.0;

  const auto gamma = Evaluate(Make<QLProc_PACT_COEFF_LIQ>, {S(t), S(p), A({x1, x2})}, {2});
  const auto phi = Evaluate(Make<QLProc_PFUGA_LIQ>, {S(t), S(p), A({x1, x2})}, {2});
  const auto ps = Evaluate(Make<QLProc_PVAP_PRESSURES>, {S(t)}, {2});
  EXPECT_NEAR(gamma[0], std::exp(lng1), 1e-10);
  EXPECT_NEAR(gamma[1], std::exp(lng2), 1e-10);
  EXPECT_NEAR(ps[0], psat1, 1e-12);
  EXPECT_NEAR(phi[0], std::exp(lng1) * psat1 / p, 1e-10);
  EXPECT_NEAR(phi[1], gamma[1] * ps[1] / p, 1e-12);
}

// Published values: normal boiling points, neutral water's pH, the
// solubilities behind the dissolution constants.
TEST_F(EquilibriumProcsTest, MatchPublishedValues) {
  // Normal boiling points (C) from the handbooks, not from the databank: the
  // vapour pressure there is one atmosphere within 1 % (about 0.3 K).
  const struct {
    const char* name;
    double tb;
  } boiling[] = {{"WATER", 100.0}, {"ETHANOL", 78.37}, {"TOLUENE", 110.6}, {"N-HEPTANE", 98.4}};
  for (const auto& b : boiling) {
    SCOPED_TRACE(b.name);
    Components({b.name});
    EXPECT_NEAR(Evaluate(Make<QLProc_PVAP_PRESSURES>, {S(b.tb)}, {1})[0], 1.01325, 0.01);
  }

  Components({"ETHANOL", "WATER"});
  const struct {
    double t, ph;
  } neutral[] = {{0.0, 7.47}, {25.0, 7.00}, {60.0, 6.51}, {100.0, 6.13}};
  for (const auto& w : neutral)
    EXPECT_NEAR(Evaluate(Make<QLProc_PPH>, {S(w.t), S(1.0), A({0.1, 0.9})}, {0})[0], w.ph, 0.01) << w.t;

  // The free water over a list without water is pure water: at 100 C and one
  // atmosphere it boils, K2W = 1.
  Components({"BENZENE", "TOLUENE"});
  EXPECT_NEAR(Evaluate(Make<QLProc_PKVALUES_WAT>, {S(100.0), S(1.01325), A({0.5, 0.5}), A({0.5, 0.5})}, {0, 0})[1], 1.0,
              0.01);

  // Saturated solutions: mole fraction of the dissolved salt (ideal liquid).
  Components(kBrine);
  const struct {
    std::vector<double> nu;
    double t, lnk;
  } salts[] = {
      {{0, 1, -1, 0, 0}, 25.0, std::log(0.09979)},    // 26.45 mass% sodium chloride
      {{0, 1, -1, 0, 0}, 100.0, std::log(0.10728)},   // 28.05 mass%
      {{0, 0, 0, 1, -1}, 25.0, std::log(0.07909)},    // 26.22 mass% potassium chloride
      {{0, 0, 0, 1, -1}, 100.0, std::log(0.11966)},   // 36.0 mass%
      {{0, 0, 0, 1, -1}, 60.0, -2.53723 + 614.31 * (1 / 298.15 - 1 / 333.15)},  // between, on ln K = a + b/T
      {{0, -1, 1, 0, 0}, 25.0, -std::log(0.09979)},   // precipitation: the reverse
      {{0, 0.5, -0.5, 0, 0}, 25.0, 0.5 * std::log(0.09979)},
  };
  for (const auto& s : salts)
    EXPECT_NEAR(Evaluate(Make<QLProc_PKRXN_ELEC>, {S(s.t), S(1.0), Params(s.nu)}, {0})[0], s.lnk, 2e-4) << s.t;
}

// Failures come back through the failure flag: the call's status is
// -1000 - IFAIL, and no output is written.
TEST_F(EquilibriumProcsTest, FailuresAreReportedThroughTheFailureFlag) {
  const struct {
    const char* name;
    std::vector<std::string> components;
    Factory make;
    std::vector<In> in;
    std::vector<int> out;
    int ifail;
  } cases[] = {
      // A composition sized from another list than the one that brackets the call.
      {"composition of another list", kWet, Make<QLProc_PKVALUES>, {S(kT), S(kP), A({0.5, 0.5}), A({0.5, 0.5})}, {2}, 92},
      {"output of another list", kWet, Make<QLProc_PVAP_PRESSURES>, {S(kT)}, {2}, 92},
      {"viscosity of another list", kWet, Make<QLProc_PVISC_VAP>, {S(kT), S(kP), A({0.5, 0.5})}, {0}, 92},
      {"no components", {}, Make<QLProc_PPH>, {S(kT), S(kP), A({})}, {0}, 91},
      {"a component the core does not know", {"WATER", "MERCURY"}, Make<QLProc_PSURF_TENS>, {S(kT), S(kP), A({0.5, 0.5})},
       {0}, 91},
      {"liquid water without water", {"BENZENE", "TOLUENE"}, Make<QLProc_PKLWVALUESP>,
       {S(kT), S(kP), A({0.5, 0.5}), S(1.0), A({}), S(1.0)}, {0}, 100 - propcore::kNoSolution},
      {"pH without water", {"BENZENE", "TOLUENE"}, Make<QLProc_PPH>, {S(kT), S(kP), A({0.5, 0.5})}, {0},
       100 - propcore::kNoSolution},
      {"no pressure", kWet, Make<QLProc_PFUGA_LIQ>, {S(kT), S(0.0), A(kX)}, {3}, 100 - propcore::kBadInput},
      {"temperature below absolute zero", kWet, Make<QLProc_PKLLVALUES>, {S(-300.0), S(kP), A(kX), A(kX2)}, {3},
       100 - propcore::kBadInput},
      {"no liquid", kWet, Make<QLProc_PACT_COEFF_LIQ>, {S(kT), S(kP), A({0, 0, 0})}, {3}, 100 - propcore::kBadInput},
      // The solid's coefficient lost, as when a component is named its own
      // precipitate: no reaction the routine knows.
      {"dissolution without its solid", kBrine, Make<QLProc_PKRXN_ELEC>, {S(kT), S(kP), Params({0, 1, 0, 0, 0})}, {0},
       100 - propcore::kNoSolution},
      {"no reaction", kBrine, Make<QLProc_PKRXN_ELEC>, {S(kT), S(kP), Params({0, 0, 0, 0, 0})}, {0},
       100 - propcore::kNoSolution},
      {"two salts at once", kBrine, Make<QLProc_PKRXN_ELEC>, {S(kT), S(kP), Params({0, 1, -1, 1, -1})}, {0},
       100 - propcore::kNoSolution},
      {"a salt and its crystal out of balance", kBrine, Make<QLProc_PKRXN_ELEC>, {S(kT), S(kP), Params({0, 1, -2, 0, 0})},
       {0}, 100 - propcore::kNoSolution},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetComponents(c.components);
    Call call;
    Build(call, c.make, c.in, c.out);
    for (auto* o : call.outputs) o->SetCurrentValue(0.0);
    int status = 0;
    auto r = Residuals(*call.proc, &status);
    EXPECT_EQ(status, QL_ProcRoutineFailed - c.ifail) << call.proc->LastMessage();
    for (double v : r) EXPECT_EQ(v, -12345.0);
  }
}

}  // namespace
