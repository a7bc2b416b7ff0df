// Procedure wrapper, template, stand-in routine and host together: a utility
// procedure and a two-phase flash inside small models, solved by Newton and
// integrated by IDA, checked against the property core directly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "frame/exports.h"
#include "host/integrator.h"
#include "host/newton.h"
#include "host/text.h"
#include "host_fixture.h"
#include "platform/routines/propcore/propcore.h"
#include "procedures/flash_procs.h"
#include "procedures/local_fit_procs.h"
#include "procedures/local_phase_procs.h"
#include "procedures/ramp_procs.h"
#include "types/variable_types.h"

namespace {

// A split ratio from the division routine: BETA = LF1 / LF, with LF = LF1 + 0.25.
class QL_HSPLIT : public QL_Generated<QL_HSPLIT, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_HSPLIT)
  static const char* IdentityText() { return "Model HSPLIT\tV12"; }
  QL_FRACTION LF1{true};
  QL_FRACTION LF{true};
  QL_FRACTION BETA{true};
  void PropertyList(QL_Registrar& r) { r(LF1, "LF1")(LF, "LF")(BETA, "BETA"); }
  void Assignments(QL_Assigner& s) { s.Set(1, LF1.SPEC(), QL_SpecFixed); }
  void Equations(EquationBuilder& b) {
    b.Eq("Total", 0, LF, LF1 + 0.25);
    b.Procedure<QLProc_PDIVIDE>("Split", 1, 16, 0, 20, [&](QL_ProcArgs& a) { a.Var(LF1).Var(LF).Var(BETA); });
  }
};
QL_GENERATED_DEFINE(QL_HSPLIT)

// A closed vessel of fixed holdup heated at a constant duty at fixed pressure:
// its energy U rises with the duty, and the phase split at T and P gives the
// enthalpy that U must equal.
class QL_HHEATUP : public QL_Generated<QL_HHEATUP, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_HHEATUP)
  static const char* IdentityText() { return "Model HHEATUP\tV12"; }

  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_ARRAY_S<QL_MOLEFRACTION> Z;
  QL_ARRAY_S<QL_MOLEFRACTION> Y;
  QL_ARRAY_S<QL_MOLEFRACTION> X;
  QL_VAPFRACTION VF{true};
  QL_ENTH_MOL HV{true};
  QL_ENTH_MOL HL{true};
  QL_HOLDUP_MOL M{true};
  QL_ENTHFLOW Q{true};
  QL_REALVARIABLE U{true};

  void PropertyList(QL_Registrar& r) {
    r(T, "T")(P, "P")(Z, "Z")(Y, "Y")(X, "X")(VF, "VF")(HV, "HV")(HL, "HL")(M, "M")(Q, "Q")(U, "U");
  }
  void Dims() {
    for (auto* a : {&Z, &Y, &X}) a->SetDim(*ComponentList);
  }
  void Assignments(QL_Assigner& s) {
    for (QL_Variable* v : {static_cast<QL_Variable*>(&P), static_cast<QL_Variable*>(&M), static_cast<QL_Variable*>(&Q)})
      s.Set(1, v->SPEC(), QL_SpecFixed);
    for (const char* c : QL_Strings((*ComponentList).v())) s.Set(2, Z.Find(c).SPEC(), QL_SpecFixed);
    s.Set(3, U.SPEC(), QL_SpecInitial);
  }
  void Equations(EquationBuilder& b) {
    auto each = [](QL_ARRAY_S<QL_MOLEFRACTION>& v) { return [&v](const char* c) -> QL_VarParam& { return v.Find(c); }; };
    b.Procedure<QLProc_PFLASH>(
        "Flash", 0, 32, 0, 0,
        [&](QL_ProcArgs& a) {
          a.Var(T).Var(P).Array(*ComponentList, each(Z));
          a.Array(*ComponentList, each(Y)).Array(*ComponentList, each(X)).Var(VF).Var(HV).Var(HL);
        },
        &ComponentList);
    b.Eq("Energy", 1, U, M * ((VF * HV) + ((1.0 - VF) * HL)));
    b.Eq("Heating", 2, Der(U), Q);
  }
};
QL_GENERATED_DEFINE(QL_HHEATUP)

// A liquid whose mass density comes from a local model: the fitting
// procedure gives DSID at T, P and X, and the local density routine reads it.
// MODE "Solve": the temperature at which the density is RHOSET; "Heat": T
// rises at RATE and RHO follows it.
class QL_HLOCALRHO : public QL_Generated<QL_HLOCALRHO, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_HLOCALRHO)
  static const char* IdentityText() { return "Model HLOCALRHO\tV12"; }

  QL_STRINGPARAMETER MODE{true};
  QL_REALPARAMETER RHOSET{true};
  QL_REALPARAMETER RATE{true};
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_ARRAY_S<QL_MOLEFRACTION> X;
  QL_REALVARIABLE DSID{true};
  QL_DENS_MASS_LIQ RHO{true};

  void PropertyList(QL_Registrar& r) {
    r(MODE, "MODE")(RHOSET, "RHOSET")(RATE, "RATE")(T, "T")(P, "P")(X, "X")(DSID, "DSID")(RHO, "RHO");
  }
  void Dims() { X.SetDim(*ComponentList); }
  void Assignments(QL_Assigner& s) {
    s.Set(1, MODE, "Solve");
    s.Set(2, P.SPEC(), QL_SpecFixed);
    for (const char* c : QL_Strings((*ComponentList).v())) s.Set(3, X.Find(c).SPEC(), QL_SpecFixed);
    if (RQValue::CompareCI(MODE.String(), "Heat") == 0) s.Set(4, T.SPEC(), QL_SpecInitial);
  }
  void Equations(EquationBuilder& b) {
    b.Procedure<QLProc_PLIQUID_PAR>(
        "Fit", 0, 1, 0, 0,
        [&](QL_ProcArgs& a) {
          a.Var(T).Var(P).Array(*ComponentList, [&](const char* c) -> QL_VarParam& { return X.Find(c); }).Var(DSID);
        },
        &ComponentList);
    b.Procedure<QLProc_PDENS_MASS_LIQL>("Density", 1, 2, 0, 0, [&](QL_ProcArgs& a) { a.Var(T).Var(DSID).Int(1).Var(RHO); });
    if (b.Is(MODE, "Heat"))
      b.Eq("Heating", 2, Der(T), RATE);
    else
      b.Eq("Target", 2, RHO, RHOSET);
  }
};
QL_GENERATED_DEFINE(QL_HLOCALRHO)

const TableTypeSource& Types() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("HSPLIT", [] { return QL_MakeInstance<QL_HSPLIT>(); });
    t.Add("HHEATUP", [] { return QL_MakeInstance<QL_HHEATUP>(); });
    t.Add("HLOCALRHO", [] { return QL_MakeInstance<QL_HLOCALRHO>(); });
    return t;
  }();
  return table;
}

class ProcedureSolveTest : public FrameworkTest {
 protected:
  HostSession& Build(const std::string& type, const std::vector<std::string>& settings,
                     const std::vector<std::string>& components = {}) {
    session_ = std::make_unique<HostSession>(Types(), type);
    if (!components.empty()) session_->SetComponents(components);
    for (const auto& s : settings) session_->Set(s);
    session_->Build();
    tape_ = session_->CompileEquations();
    return *session_;
  }
  NewtonResult SolveStart() {
    EquationSystem sys(tape_, SystemMode::Start);
    std::vector<double> x(static_cast<size_t>(sys.Cols()));
    sys.ReadUnknowns(x.data(), nullptr);
    NewtonResult r = SolveNewton(sys, 0.0, x, nullptr);
    sys.WriteUnknowns(x.data(), nullptr);
    return r;
  }
  std::unique_ptr<HostSession> session_;
  Tape tape_;
};

TEST_F(ProcedureSolveTest, AUtilityProcedureIsSolvedWithTheModelsEquations) {
  auto& m = static_cast<QL_HSPLIT&>(Build("HSPLIT", {"LF1=0.75"}).root());
  NewtonResult r = SolveStart();
  EXPECT_LE(r.residual, 1e-10);
  EXPECT_NEAR(m.LF.Real(), 1.0, 1e-12);
  EXPECT_NEAR(m.BETA.Real(), 0.75, 1e-12);
}

const std::vector<std::string> kPair = {"BENZENE", "TOLUENE"};

// The vessel's state by the core: a T-P flash of the feed, and the total enthalpy.
struct CoreState {
  propcore::FlashResult flash;
  double h = 0.0;
};
CoreState CoreAt(double first, double p, const std::vector<double>& z,
                 propcore::FlashSpec spec = propcore::FlashSpec::kTP) {
  propcore::Mixture mix;
  EXPECT_EQ(propcore::Mixture::Make(kPair, mix, nullptr), propcore::kOk);
  CoreState s;
  EXPECT_EQ(propcore::Flash(mix, propcore::Phases::kVaporLiquid, spec, spec == propcore::FlashSpec::kTP ? first : p, spec == propcore::FlashSpec::kTP ? p : first, z.data(), s.flash), propcore::kOk);
  s.h = s.flash.h;
  return s;
}

TEST_F(ProcedureSolveTest, AFlashModelSolvesAtATemperatureAndPressure) {
  // Between the bubble and dew points of a 40/60 benzene-toluene liquid at 1 bar.
  auto& m = static_cast<QL_HHEATUP&>(
      Build("HHEATUP", {"T.SPEC=fixed", "T=100", "P=1.01325", "Z[BENZENE]=0.4", "Z[TOLUENE]=0.6", "M=1", "Q=0",
                        "U.SPEC=free"},
            kPair)
          .root());
  NewtonResult r = SolveStart();
  EXPECT_LE(r.residual, 1e-9);
  CoreState core = CoreAt(100.0, 1.01325, {0.4, 0.6});
  EXPECT_GT(core.flash.vf, 0.0);
  EXPECT_LT(core.flash.vf, 1.0);
  EXPECT_NEAR(m.VF.Real(), core.flash.vf, 1e-9);
  EXPECT_NEAR(m.Y.Find("BENZENE").Real(), core.flash.y[0], 1e-9);
  EXPECT_NEAR(m.X.Find("TOLUENE").Real(), core.flash.x1[1], 1e-9);
  EXPECT_NEAR(m.U.Real(), core.h, 1e-9);
}

TEST_F(ProcedureSolveTest, AHeatUpCrossesTheBubblePointWithItsEnergyBalanceClosed) {
  // Start as subcooled liquid at 60 C; heat at a constant duty past the bubble point.
  const std::vector<double> z = {0.4, 0.6};
  const double q = 0.02, until = 1.0;
  CoreState start = CoreAt(60.0, 1.01325, z);
  ASSERT_EQ(start.flash.vf, 0.0);
  auto& m = static_cast<QL_HHEATUP&>(
      Build("HHEATUP", {"P=1.01325", "Z[BENZENE]=0.4", "Z[TOLUENE]=0.6", "M=1", "Q=" + std::to_string(q),
                        "T=60", "U=" + std::to_string(start.h)},
            kPair)
          .root());
  Simulator sim(tape_);
  SimulationOptions o;
  o.until = until;
  o.interval = 0.25;
  std::vector<double> times;
  sim.Run(o, [&](double t, const std::vector<double>&) { times.push_back(t); });
  ASSERT_EQ(times.size(), 5u);
  // The energy rose by the duty times the time, and the state at the end is
  // the one the core's P-H flash gives for the energy the run holds (the
  // vapour fraction moves by 1 / heat of vaporisation, about 30 per GJ/kmol,
  // so the energy's own 1e-6 would allow 3e-5 of it).
  const double h = start.h + q * until;
  EXPECT_NEAR(m.U.Real(), h, 1e-6);
  CoreState end = CoreAt(m.U.Real(), 1.01325, z, propcore::FlashSpec::kPH);
  EXPECT_GT(end.flash.vf, 0.0) << "the run should end past the bubble point";
  EXPECT_NEAR(m.T.Real(), end.flash.t, 1e-4);
  EXPECT_NEAR(m.VF.Real(), end.flash.vf, 1e-5);
}

// The core's mass density of liquid benzene.
double CoreLiquidDensity(double t) {
  propcore::Mixture mix;
  const std::vector<std::string> names = {"BENZENE"};
  EXPECT_EQ(propcore::Mixture::Make(names, mix, nullptr), propcore::kOk);
  const double x[] = {1.0};
  double rho = 0.0;
  EXPECT_EQ(propcore::LiquidMassDensity(mix, t, x, rho), propcore::kOk);
  return rho;
}

TEST_F(ProcedureSolveTest, SolutionPassesRefitALocalModelAtTheSolution) {
  // The temperature at which the density is the core's at 80 C, from a start
  // at 20 C. The data set is first fitted at the start; only the post-call
  // pass refits it where the solve ended, until the temperature stops moving.
  const double target = CoreLiquidDensity(80.0);
  const std::vector<std::string> settings = {"T=20", "P=1.01325", "X[BENZENE]=1", "RHOSET=" + FormatNumber(target, 17)};
  for (bool passes : {false, true}) {
    auto& m = static_cast<QL_HLOCALRHO&>(Build("HLOCALRHO", settings, {"BENZENE"}).root());
    EquationSystem sys(tape_, SystemMode::Start);
    std::vector<double> x(static_cast<size_t>(sys.Cols()));
    sys.ReadUnknowns(x.data(), nullptr);
    if (passes) {
      SolveWithPasses(sys, 0.0, x, nullptr);
    } else {
      sys.StartFromProcedureOutputs(0.0, x.data());  // the first fit's DSID
      SolveNewton(sys, 0.0, x, nullptr);
    }
    sys.WriteUnknowns(x.data(), nullptr);
    if (passes) {
      EXPECT_NEAR(m.T.Real(), 80.0, 1e-6);
      EXPECT_NEAR(m.RHO.Real(), target, 1e-9 * target);
    } else {
      // The line fitted at 20 C meets the target elsewhere.
      EXPECT_GT(std::fabs(m.T.Real() - 80.0), 1e-2);
    }
  }
  // Passes that still move when their number runs out are a failure.
  Build("HLOCALRHO", settings, {"BENZENE"});
  EquationSystem sys(tape_, SystemMode::Start);
  std::vector<double> x(static_cast<size_t>(sys.Cols()));
  sys.ReadUnknowns(x.data(), nullptr);
  NewtonOptions two;
  two.maxPasses = 2;
  EXPECT_THAT(ErrorOf([&] { SolveWithPasses(sys, 0.0, x, nullptr, two); }),
              ::testing::StartsWith("no convergence of the pre-call and post-call passes: after 2 passes the unknowns "
                                    "still move (T by "));
}

TEST_F(ProcedureSolveTest, ADynamicRunRefitsItsLocalModelAroundEveryStep) {
  // T rises from 20 C at 10 per unit time; the density follows the core's at
  // each T when the data set is refitted as the run goes, not the line fitted at 20 C.
  auto& m = static_cast<QL_HLOCALRHO&>(
      Build("HLOCALRHO", {"MODE=Heat", "T=20", "P=1.01325", "X[BENZENE]=1", "RATE=10"}, {"BENZENE"}).root());
  Simulator sim(tape_);
  SimulationOptions o;
  o.until = 6.0;
  o.interval = 1.0;
  sim.Run(o, [](double, const std::vector<double>&) {});
  EXPECT_NEAR(m.T.Real(), 80.0, 1e-6);
  const double core = CoreLiquidDensity(80.0);
  // The line fitted at 20 C, for comparison: the local form is exact at its
  // fit and linear in T with the core's slope there.
  const double h = 1e-4;
  const double line = CoreLiquidDensity(20.0) + 60.0 * (CoreLiquidDensity(20.0 + h) - CoreLiquidDensity(20.0 - h)) / (2 * h);
  ASSERT_GT(std::fabs(line - core), 1.0);
  // Refitted at the start of the run's last step, the local form misses the
  // core at 80 C by far less than the line from 20 C does.
  EXPECT_LT(std::fabs(m.RHO.Real() - core), 0.3 * std::fabs(line - core));
}

}  // namespace
