// The phase-property classes of the rigorous library through the procedure
// template against the real tolmex routines: each output against the property
// core's own value at a known state, each derivative row against differences
// of the residuals, and the ways a call fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <deque>
#include <functional>
#include <string>

#include "platform/routines/propcore/propcore.h"
#include "platform/routines/propcore/solids.h"
#include "proc_support.h"
#include "procedures/phase_property_procs.h"

namespace {

using propcore::Gradient;
using propcore::Mixture;

// An input argument: one real variable, or a vector of them.
struct In {
  std::vector<double> values;
  bool vector;
};
In S(double x) { return {{x}, false}; }
In V(std::vector<double> v) { return {std::move(v), true}; }

using Factory = QL_ProcedureType* (*)(QL_COMPONENTLISTNAME*);
template <class P>
QL_ProcedureType* Make(QL_COMPONENTLISTNAME* list) {
  return ql_new<P>(false, 0, list);
}

// A call built the way JacPattern builds it, on the session's default list.
struct Call {
  std::deque<QL_REALVARIABLE> vars;
  std::vector<QL_REALVARIABLE*> inputs;  // every input element, in argument order
  QL_REALVARIABLE* output = nullptr;
  QL_COMPONENTLISTNAME list;
  QL_ModelType model;
  QL_ProcedureType* proc = nullptr;
  ~Call() {
    if (proc) proc->Release();
  }
};

void BuildCall(Call& c, Factory make, const std::vector<In>& in) {
  for (const In& a : in)
    for (double x : a.values) {
      c.vars.emplace_back(true);
      c.vars.back().SetCurrentValue(x);
      c.inputs.push_back(&c.vars.back());
    }
  c.vars.emplace_back(true);
  c.output = &c.vars.back();
  c.proc = make(&c.list);
  auto& ext = dynamic_cast<QL_DynamicProcExtensions&>(*c.proc);
  for (int pass = 0; pass < 2; ++pass) {
    size_t k = 0;
    for (const In& a : in) {
      if (!a.vector) {
        ext.AddVarArgument(*c.inputs[k++]);
        continue;
      }
      ext.BeginVarArgument();
      ext.AddArgumentDimension(static_cast<int>(a.values.size()));
      for (size_t e = 0; e < a.values.size(); ++e) ext.AppendArgumentVar(*c.inputs[k++]);
    }
    ext.AddVarArgument(*c.output);
    ext.FinishProcSizing();
  }
  long long* l1 = nullptr;
  long long* l2 = nullptr;
  int index = 0;
  ext.AddProcEquations(5, 32, l1, l2, index, &c.model, "Eq", 0);
}

// The property core's own value for a list, or NaN when it fails.
using CoreValue = std::function<propcore::Status(const Mixture&, double&)>;
double Core(const std::vector<std::string>& names, const CoreValue& f) {
  Mixture m;
  double v = std::nan("");
  if (Mixture::Make(names, m) != propcore::kOk || f(m, v) != propcore::kOk) return std::nan("");
  return v;
}

const std::vector<std::string> kList{"WATER", "ETHANOL", "BENZENE"};
constexpr double kT = 60.0, kP = 1.2;
const std::vector<double> kX{0.5, 0.3, 0.2};
const double* X() { return kX.data(); }
const std::vector<double> kWater{1.0, 0.0, 0.0};
// Polymer attributes: ZMOMC, SFLOWC over two segments, SMOMC.
const std::vector<In> kPolymerInputs{S(kT), S(kP), V(kX), S(2.5), V({0.4, 0.6}), S(7.0)};
// A solid of ice and benzene.
constexpr double kTs = -5.0;
const std::vector<double> kZs{0.7, 0.0, 0.3};
// A point inside the two-phase region of the list at 1 bar.
constexpr double kTflash = 75.0, kPflash = 1.0;

struct Case {
  const char* name;
  Factory make;
  std::vector<In> in;
  double expected;
  bool analytic;  // the class declares its routine's derivatives
};

class PhasePropertyTest : public FrameworkTest {};

TEST_F(PhasePropertyTest, EveryClassGivesTheCoresValueAndDerivativesThatMatchDifferences) {
  using namespace propcore;
  SetComponents(kList);
  auto liquidH = [](const Mixture& m, double& v) { return LiquidEnthalpy(m, kT, X(), v); };
  auto vaporH = [](const Mixture& m, double& v) { return VaporEnthalpy(m, kT, X(), v); };
  auto liquidRho = [](const Mixture& m, double& v) { return LiquidMolarDensity(m, kT, X(), v); };
  auto vaporRho = [](const Mixture& m, double& v) { return VaporMolarDensity(m, kT, kP, v); };
  FlashResult flash;
  {
    Mixture m;
    ASSERT_EQ(Mixture::Make(kList, m), kOk);
    ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kTP, kTflash, kPflash, X(), flash), kOk);
    ASSERT_GT(flash.vf, 0.05);
    ASSERT_LT(flash.vf, 0.95);
  }
  const double mw = 0.5 * 18.015 + 0.3 * 46.069 + 0.2 * 78.114;
  const Case cases[] = {
      {"liquid enthalpy", Make<QLProc_PENTH_MOL_LIQ>, {S(kT), S(kP), V(kX)}, Core(kList, liquidH), true},
      {"vapour enthalpy", Make<QLProc_PENTH_MOL_VAP>, {S(kT), S(kP), V(kX)}, Core(kList, vaporH), true},
      {"free-water enthalpy", Make<QLProc_PENTH_MOL_WAT>, {S(kT), S(kP)},
       Core(kList, [](const Mixture& m, double& v) { return LiquidEnthalpy(m, kT, kWater.data(), v); }), true},
      {"liquid molar density", Make<QLProc_PDENS_MOL_LIQ>, {S(kT), S(kP), V(kX)}, Core(kList, liquidRho), true},
      {"vapour molar density", Make<QLProc_PDENS_MOL_VAP>, {S(kT), S(kP), V(kX)}, Core(kList, vaporRho), true},
      {"free-water molar density", Make<QLProc_PDENS_MOL_WAT>, {S(kT), S(kP)},
       Core(kList, [](const Mixture& m, double& v) { return LiquidMolarDensity(m, kT, kWater.data(), v); }), true},
      {"molar weight", Make<QLProc_PMOLWEIGHT>, {V(kX)}, mw, false},
      {"polymer liquid enthalpy", Make<QLProc_PENTH_MOL_LIQP>, kPolymerInputs, Core(kList, liquidH), false},
      {"polymer vapour enthalpy", Make<QLProc_PENTH_MOL_VAPP>, kPolymerInputs, Core(kList, vaporH), false},
      {"polymer liquid density", Make<QLProc_PDENS_MOL_LIQP>, kPolymerInputs, Core(kList, liquidRho), false},
      {"polymer vapour density", Make<QLProc_PDENS_MOL_VAPP>, kPolymerInputs, Core(kList, vaporRho), false},
      {"liquid heat capacity", Make<QLProc_PCP_MOL_LIQ>, {S(kT), S(kP), V(kX)},
       Core(kList, [](const Mixture& m, double& v) { return LiquidHeatCapacity(m, kT, X(), v); }), true},
      {"liquid conductivity", Make<QLProc_PCOND_LIQ>, {S(kT), S(kP), V(kX)},
       Core(kList, [](const Mixture& m, double& v) { return LiquidConductivity(m, kT, X(), v); }), true},
      {"liquid mass density", Make<QLProc_PDENS_MASS_LIQ>, {S(kT), S(kP), V(kX)},
       Core(kList, [](const Mixture& m, double& v) { return LiquidMassDensity(m, kT, X(), v); }), true},
      {"mixture enthalpy of two phases", Make<QLProc_PENTH_MOL>, {S(kTflash), S(kPflash), V(kX)},
       flash.vf * flash.hv + flash.lf1 * flash.hl1, false},
      {"solid enthalpy", Make<QLProc_PENTH_MOL_SOL_PK>, {S(kTs), S(kP), V(kZs)},
       Core(kList, [](const Mixture& m, double& v) { return SolidEnthalpy(m, kTs, kZs.data(), v); }), false},
      {"solid mass density", Make<QLProc_PDENS_MASS_SOL>, {S(kTs), S(kP), V(kZs)},
       Core(kList, [](const Mixture& m, double& v) { return SolidMassDensity(m, kTs, kZs.data(), v); }), false},
  };
  // Inputs a routine changed would be written back.
  QL_GetProcedureOptions().postsetInputs = true;
  for (const Case& c : cases) {
    ASSERT_TRUE(std::isfinite(c.expected)) << c.name;
    Call call;
    BuildCall(call, c.make, c.in);
    ASSERT_THAT(EquationNames(call.model), ::testing::ElementsAre("Eq[1]")) << c.name;
    int status = 0;
    const double value = -Residuals(*call.proc, &status)[0];
    ASSERT_EQ(status, 0) << c.name << ": " << call.proc->LastMessage();
    EXPECT_NEAR(value, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected))) << c.name;
    size_t k = 0;
    for (const In& a : c.in)
      for (double x : a.values) EXPECT_EQ(call.inputs[k++]->Real(), x) << c.name << ": input " << k << " changed";

    // The row: 1 for the output, then each input against a central difference.
    auto row = Derivatives(*call.proc, &status);
    ASSERT_EQ(status, 0) << c.name;
    ASSERT_EQ(row.size(), call.inputs.size() + 1) << c.name;
    EXPECT_EQ(row[0], 1.0) << c.name;
    // The template's forward differences are less exact than the routines' own.
    const double relative = c.analytic ? 1e-6 : 1e-3, absolute = c.analytic ? 1e-10 : 1e-8;
    for (size_t col = 1; col < row.size(); ++col) {
      QL_REALVARIABLE* v = call.inputs[col - 1];
      const double x = v->Real(), h = 1e-5 * std::max(1.0, std::fabs(x));
      v->SetCurrentValue(x + h);
      const double up = Residuals(*call.proc)[0];
      v->SetCurrentValue(x - h);
      const double down = Residuals(*call.proc)[0];
      v->SetCurrentValue(x);
      const double fd = (up - down) / (2.0 * h);
      EXPECT_NEAR(row[col], fd, relative * std::fabs(fd) + absolute) << c.name << ", column " << col;
    }
  }
}

// The value of a call at its inputs; status 0 expected.
double Evaluate(Factory make, const std::vector<In>& in) {
  Call call;
  BuildCall(call, make, in);
  int status = 0;
  const double value = -Residuals(*call.proc, &status)[0];
  EXPECT_EQ(status, 0) << call.proc->EntryPointName() << ": " << call.proc->LastMessage();
  return value;
}

// The mixture's enthalpy is its liquid's below the bubble point, its vapour's
// above the dew point and lies between them inside; the solid stands a heat of
// fusion below the liquid (ice: 6.01 kJ/mol at 0 C), so melting, boiling and
// reactions all take their heats from one basis.
TEST_F(PhasePropertyTest, MixtureLiquidVapourAndSolidEnthalpiesShareOneBasis) {
  SetComponents(kList);
  auto at = [](Factory make, double t, const std::vector<double>& x) {
    return Evaluate(make, {S(t), S(1.0), V(x)});
  };
  EXPECT_NEAR(at(Make<QLProc_PENTH_MOL>, 20.0, kX), at(Make<QLProc_PENTH_MOL_LIQ>, 20.0, kX), 1e-12);
  EXPECT_NEAR(at(Make<QLProc_PENTH_MOL>, 150.0, kX), at(Make<QLProc_PENTH_MOL_VAP>, 150.0, kX), 1e-12);
  const double h = at(Make<QLProc_PENTH_MOL>, kTflash, kX);
  EXPECT_GT(h, at(Make<QLProc_PENTH_MOL_LIQ>, kTflash, kX) + 1e-3);
  EXPECT_LT(h, at(Make<QLProc_PENTH_MOL_VAP>, kTflash, kX) - 1e-3);
  const double fusion = at(Make<QLProc_PENTH_MOL_LIQ>, 0.0, kWater) - at(Make<QLProc_PENTH_MOL_SOL_PK>, 0.0, kWater);
  EXPECT_NEAR(fusion, 6.01e-3, 1e-5);
  EXPECT_NEAR(Evaluate(Make<QLProc_PENTH_MOL_WAT>, {S(0.0), S(1.0)}), at(Make<QLProc_PENTH_MOL_LIQ>, 0.0, kWater),
              1e-15);
  // The free water is pure water, on a list without water too.
  const double hw = Evaluate(Make<QLProc_PENTH_MOL_WAT>, {S(kT), S(kP)});
  const double rhow = Evaluate(Make<QLProc_PDENS_MOL_WAT>, {S(kT), S(kP)});
  SetComponents({"ETHANOL", "BENZENE"});
  EXPECT_EQ(Evaluate(Make<QLProc_PENTH_MOL_WAT>, {S(kT), S(kP)}), hw);
  EXPECT_EQ(Evaluate(Make<QLProc_PDENS_MOL_WAT>, {S(kT), S(kP)}), rhow);
}

struct Failure {
  const char* name;
  std::vector<std::string> list;
  Factory make;
  std::vector<In> in;
  int64_t ifail;  // what the routine reports
};

TEST_F(PhasePropertyTest, ACallFailsThroughTheFlagAndWritesNoResidual) {
  const std::vector<std::string> none, organic{"ETHANOL", "BENZENE"};
  const std::vector<In> longPolymer{S(kT), S(kP), V({0.2, 0.2, 0.3, 0.3}), S(2.5), V({1.0}), S(7.0)};
  const Failure cases[] = {
      {"no components", none, Make<QLProc_PENTH_MOL_LIQ>, {S(kT), S(kP), V({})}, 91},
      {"free water of no components", none, Make<QLProc_PENTH_MOL_WAT>, {S(kT), S(kP)}, 91},
      {"a component the databank lacks", {"WATER", "UNOBTAINIUM"}, Make<QLProc_PDENS_MOL_LIQ>,
       {S(kT), S(kP), V({0.5, 0.5})}, 91},
      {"a composition shorter than the list", kList, Make<QLProc_PCP_MOL_LIQ>, {S(kT), S(kP), V({0.5, 0.5})}, 92},
      {"a polymer composition longer than the list", kList, Make<QLProc_PDENS_MOL_VAPP>, longPolymer, 92},
      {"a molar weight of a short composition", kList, Make<QLProc_PMOLWEIGHT>, {V({1.0})}, 92},
      {"a liquid of nothing", kList, Make<QLProc_PDENS_MOL_LIQ>, {S(kT), S(kP), V({0, 0, 0})}, 104},
      {"a liquid mass of nothing", kList, Make<QLProc_PDENS_MASS_LIQ>, {S(kT), S(kP), V({0, 0, 0})}, 104},
      {"a mixture of nothing", kList, Make<QLProc_PENTH_MOL>, {S(kT), S(kP), V({0, 0, 0})}, 104},
      {"a solid of nothing", kList, Make<QLProc_PDENS_MASS_SOL>, {S(kTs), S(kP), V({0, 0, 0})}, 104},
      {"below absolute zero", kList, Make<QLProc_PENTH_MOL_VAP>, {S(-300.0), S(kP), V(kX)}, 104},
      {"a vapour at no pressure", kList, Make<QLProc_PDENS_MOL_VAP>, {S(kT), S(0.0), V(kX)}, 104},
  };
  for (const Failure& c : cases) {
    SetComponents(c.list);
    Call call;
    BuildCall(call, c.make, c.in);
    int status = 0;
    EXPECT_EQ(Residuals(*call.proc, &status)[0], -12345.0) << c.name;
    EXPECT_EQ(status, QL_ProcRoutineFailed - c.ifail) << c.name << ": " << call.proc->LastMessage();
  }
}

// A value routine asked for derivatives refuses instead of leaving the
// derivative area as it found it; asked for values it answers.
TEST_F(PhasePropertyTest, AValueRoutineRefusesADerivativeCall) {
  void* lib = dlopen((QL_ProcedureLibraryDirectory() + "/libtolmex.so").c_str(), RTLD_NOW);
  ASSERT_NE(lib, nullptr) << dlerror();
  auto entry = reinterpret_cast<QL_ClassicEntry>(dlsym(lib, "RQ55IF_gpi0wx"));
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(propcore::Context::Instance().Select(kList), propcore::kOk);
  double area[4] = {0.5, 0.3, 0.2, -1.0}, derivs[3] = {7.0, 7.0, 7.0};
  int64_t dimsIn[1] = {3}, dimsOut[1] = {0}, posIn[1] = {1}, posOut[1] = {4};
  int64_t ifail = 1, i64 = 0, i32 = 0, nOut = 1, nIn = 3;
  for (int64_t type : {4, 0}) {
    ifail = 1;
    entry(area, dimsIn, area, dimsOut, posIn, posOut, &ifail, &i64, nullptr, &i32, derivs, &nOut, &nIn, &type);
    if (type == 4) {
      EXPECT_EQ(ifail, 90);
      EXPECT_EQ(area[3], -1.0);
    } else {
      EXPECT_EQ(ifail, 0);
      EXPECT_NEAR(area[3], 0.5 * 18.015 + 0.3 * 46.069 + 0.2 * 78.114, 1e-12);
    }
  }
  EXPECT_THAT(derivs, ::testing::Each(7.0));
  propcore::Context::Instance().Clear();
  dlclose(lib);
}

}  // namespace
