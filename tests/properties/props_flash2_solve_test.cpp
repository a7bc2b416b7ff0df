// The flash model solved by the host in every flash basis, on its own
// variables and on a holder's, against the property core called directly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "flash2_solve.h"
#include "host/commands.h"
#include "tests/support/library_types.h"
#include "platform/framework/ql_record.h"

namespace {

using propcore::FlashSpec;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

std::vector<std::string> Fix(const std::string& name, double v) { return {name + ".SPEC=fixed", name + "=" + Num(v)}; }

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<std::string> FixedZ(const std::string& prefix = "") {
  return Join({Fix(prefix + "Z[BENZENE]", 0.4), Fix(prefix + "Z[TOLUENE]", 0.6)});
}

// Whether a recorded equation or procedure equation (name[k]) of the model carries the name.
bool Builds(const QL_ModelType& m, const std::string& name) {
  for (const auto& line : QL_RenderTrees(m))
    if (line.find(" " + name + " ") != std::string::npos || line.find(" " + name + "[") != std::string::npos)
      return true;
  return false;
}

// A 40/60 benzene/toluene mixture at 100 C and 1 atm is two-phase; each basis
// is given the specification it takes and must reach the core's state.
struct BasisCase {
  const char* basis;
  std::function<std::vector<std::string>(const CoreState&)> spec;
};

class Flash2BasisTest : public Flash2Test, public ::testing::WithParamInterface<BasisCase> {};

TEST_P(Flash2BasisTest, ReachesTheCoresStateOnItsOwnVariables) {
  const CoreState core = CoreFlash(FlashSpec::kTP, 100.0, kAtm);
  ASSERT_GT(core.flash.vf, 0.6);
  ASSERT_LT(core.flash.vf, 0.8);
  Build("PROPS_FLASH2", Join({GetParam().spec(core), FixedZ(), StartXY(), {std::string("FLASHBASIS=") + GetParam().basis}}));
  EXPECT_LE(Solve(), 1e-9);
  ExpectState(core, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBasis, Flash2BasisTest,
    ::testing::Values(
        BasisCase{"Equation", [](const CoreState&) { return Join({Fix("T", 100.0), Fix("P", kAtm)}); }},
        BasisCase{"Procedure", [](const CoreState&) { return Join({Fix("T", 100.0), Fix("P", kAtm)}); }},
        BasisCase{"ProcedurePH", [](const CoreState& c) { return Join({Fix("H", c.flash.h), Fix("P", kAtm)}); }},
        BasisCase{"ProcedurePV", [](const CoreState& c) { return Join({Fix("VF", c.flash.vf), Fix("P", kAtm)}); }},
        BasisCase{"ProcedureTV", [](const CoreState& c) { return Join({Fix("VF", c.flash.vf), Fix("T", 100.0)}); }}),
    [](const auto& info) { return std::string(info.param.basis); });

// From the command line the flash starts at its defaults, both phases of the
// feed's composition, where the equation basis's Jacobian is singular (the
// two phase fractions enter the balances alike); the solve must step off that
// point and reach the core's state, as the procedure basis does.
TEST_F(Flash2Test, TheCommandLineSolvesFromTheDefaultsInBothBases) {
  const CoreState core = CoreFlash(FlashSpec::kTP, 100.0, kAtm);
  for (const char* basis : {"Equation", "Procedure"}) {
    SCOPED_TRACE(basis);
    std::ostringstream out, err;
    int status = RunCommand(LibraryTypeTable(),
                            {"solve", "PROPS_FLASH2", "--components", "BENZENE,TOLUENE", "--fix", "T=100", "--fix",
                             "P=1.01325", "--fix", "Z[BENZENE]=0.4", "--fix", "Z[TOLUENE]=0.6", "--set",
                             std::string("FLASHBASIS=") + basis},
                            out, err);
    ASSERT_EQ(status, 0) << err.str();
    std::istringstream lines(out.str());
    double vf = NAN;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("VF = ", 0) == 0) vf = std::stod(line.substr(5));
    EXPECT_NEAR(vf, core.flash.vf, 1e-8);
  }
}

TEST_F(Flash2Test, TheParentFormReachesTheSameStateOnTheHoldersVariables) {
  const CoreState core = CoreFlash(FlashSpec::kTP, 100.0, kAtm);
  for (const char* basis : {"Equation", "Procedure"}) {
    SCOPED_TRACE(basis);
    Build("FLASH2HOLDER",
          Join({Fix("T", 100.0), Fix("P", kAtm), FixedZ("PFLASH2[1]."), StartXY(),
                {std::string("PFLASH2[1].FLASHBASIS=") + basis}}));
    EXPECT_LE(Solve(), 1e-9);
    ExpectState(core, 1e-8);
  }
}

// The smoothed basis shifts the state by the rounding of its corner: each
// phase fraction times its factor is a quarter of the tolerance.
TEST_F(Flash2Test, TheSmoothedBasisApproachesTheStateAsItsToleranceShrinks) {
  const CoreState core = CoreFlash(FlashSpec::kTP, 100.0, kAtm);
  for (auto [tol, within] : {std::pair{1e-6, 1e-5}, std::pair{1e-12, 1e-8}}) {
    SCOPED_TRACE(tol);
    Build("PROPS_FLASH2", Join({Fix("T", 100.0), Fix("P", kAtm), FixedZ(), StartXY(),
                                {"FLASHBASIS=smoothequation", "FLASHSMOOTHTOL=" + Num(tol)}}));
    EXPECT_LE(Solve(), 1e-12);
    ExpectState(core, within);
    FlashView v = View();
    EXPECT_NEAR(v.LF->Real() * v.LFACTOR->Real(), tol / 4, 1e-14);
    EXPECT_NEAR(v.VF->Real() * v.VFACTOR->Real(), tol / 4, 1e-14);
  }
}

// Outside the two-phase region one phase vanishes, its factor takes up the
// difference of the composition sums, and VFR leaves 0..1.
TEST_F(Flash2Test, ASinglePhaseStateCarriesTheMissingPhasesFactor) {
  const std::vector<double> z = {0.4, 0.6};
  {
    SCOPED_TRACE("subcooled at 60 C");
    Build("PROPS_FLASH2", Join({Fix("T", 60.0), Fix("P", kAtm), FixedZ(), StartXY()}));
    EXPECT_LE(Solve(), 1e-9);
    const std::vector<double> k = CoreK(60.0, kAtm, z);
    FlashView v = View();
    EXPECT_NEAR(v.VF->Real(), 0.0, 1e-10);
    const double vfactor = 1.0 - (k[0] * z[0] + k[1] * z[1]);
    EXPECT_NEAR(vfactor, 0.68, 0.02);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(v.x(i), z[static_cast<size_t>(i)], 1e-9);
      EXPECT_NEAR(v.y(i), k[static_cast<size_t>(i)] * z[static_cast<size_t>(i)], 1e-9);
    }
    EXPECT_NEAR(v.VFACTOR->Real(), vfactor, 1e-9);
    EXPECT_NEAR(v.VFR->Real(), -vfactor, 1e-9);
  }
  {
    SCOPED_TRACE("superheated at 120 C");
    Build("PROPS_FLASH2", Join({Fix("T", 120.0), Fix("P", kAtm), FixedZ(), StartXY()}));
    EXPECT_LE(Solve(), 1e-9);
    // The liquid that would form: x = z / K, with K taken at that liquid.
    std::vector<double> x = z, k;
    for (int pass = 0; pass < 50; ++pass) {
      k = CoreK(120.0, kAtm, x);
      for (size_t i = 0; i < 2; ++i) x[i] = z[i] / k[i];
    }
    FlashView v = View();
    EXPECT_NEAR(v.VF->Real(), 1.0, 1e-10);
    const double lfactor = 1.0 - (x[0] + x[1]);
    EXPECT_NEAR(lfactor, 0.40, 0.02);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(v.y(i), z[static_cast<size_t>(i)], 1e-9);
      EXPECT_NEAR(v.x(i), x[static_cast<size_t>(i)], 1e-9);
    }
    EXPECT_NEAR(v.LFACTOR->Real(), lfactor, 1e-9);
    EXPECT_NEAR(v.VFR->Real(), 1.0 + lfactor, 1e-9);
  }
}

// The Murphree relation with efficiency 0.5 and a fixed entering vapour: the
// efficiency procedure, and with polymer properties the written-out equation
// on the polymer K-values, give the same state. The K-values start near their
// values (from their default 1 the host's first Newton step finds no descent).
TEST_F(Flash2Test, TheMurphreeRelationHoldsWithTheCoresKValues) {
  for (const char* polymer : {"No", "Yes"}) {
    SCOPED_TRACE(polymer);
    Build("PROPS_FLASH2", Join({Fix("T", 100.0), Fix("P", kAtm), FixedZ(), StartXY(), Fix("YIN[BENZENE]", 0.6),
                                Fix("YIN[TOLUENE]", 0.4), {"ZMOMC.SPEC=fixed", "SMOMC.SPEC=fixed"},
                                {"EFFTYPE=Murphree", "EFF[BENZENE]=0.5", "EFF[TOLUENE]=0.5",
                                 "K[BENZENE]=1.6", "K[TOLUENE]=0.65", std::string("POLYMERPROP=") + polymer}}));
    EXPECT_LE(Solve(), 1e-9);
    EXPECT_EQ(Builds(session_->root(), "Rig_Equilibrium1b"), true);
    FlashView v = View();
    const std::vector<double> x = {v.x(0), v.x(1)};
    const std::vector<double> k = CoreK(v.T->Real(), v.P->Real(), x);
    const double yin[] = {0.6, 0.4};
    for (int i = 0; i < 2; ++i) {
      const size_t n = static_cast<size_t>(i);
      EXPECT_NEAR(v.y(i), yin[n] + 0.5 * (k[n] * x[n] - yin[n]), 1e-9);
    }
    EXPECT_NEAR(v.y(0) + v.y(1), 1.0, 1e-9);
    EXPECT_NEAR(v.x(0) + v.x(1), 1.0, 1e-9);
    EXPECT_NEAR(v.VF->Real(), 0.53, 0.01);
  }
}

// The stand-in polymer routines ignore the polymer attributes, so the polymer
// calls give the plain state.
TEST_F(Flash2Test, APolymerModelBuildsThePolymerCallsAndStaysRigorous) {
  const CoreState core = CoreFlash(FlashSpec::kTP, 100.0, kAtm);
  for (const char* globalMode : {"Rigorous", "Local"}) {
    SCOPED_TRACE(globalMode);
    Build("PROPS_FLASH2", Join({Fix("T", 100.0), Fix("P", kAtm), FixedZ(), StartXY(),
                                {"ZMOMC.SPEC=fixed", "SMOMC.SPEC=fixed", "POLYMERPROP=yes", std::string("GLOBALPROPMODE=") + globalMode}}));
    EXPECT_LE(Solve(), 1e-9);
    auto& m = static_cast<QL_PROPS_FLASH2&>(session_->root());
    EXPECT_STREQ(m.PROPMODE.v(), "Rigorous");
    for (const char* name : {"QL_Eqn20", "QL_Eqn21", "QL_Eqn22", "Rig_Equilibrium1a"})
      EXPECT_TRUE(Builds(m, name)) << name;
    EXPECT_FALSE(Builds(m, "Rig_enth_mol_liq"));
    EXPECT_FALSE(Builds(m, "Loc_flash2_par"));
    ExpectState(core, 1e-8);
  }
}

TEST_F(Flash2Test, AnEnclosingModelsGlobalReachesItsSubmodel) {
  Build("FLASH2HOLDER", Join({Fix("T", 100.0), Fix("P", kAtm), FixedZ("PFLASH2[1]."), {"PARENTPROPMODE=Local"}}));
  auto& h = static_cast<QL_FLASH2HOLDER&>(session_->root());
  session_->CompileEquations();
  auto& sub = h.PFLASH2.Find(1);
  EXPECT_STREQ(sub.PROPMODE.v(), "Local");
  EXPECT_TRUE(Builds(sub, "Loc_flash2_par"));
  EXPECT_FALSE(Builds(sub, "Rig_enth_mol_vap"));
}

TEST_F(Flash2Test, AUsersGlobalFlashBasisBuildsTheProcedurePath) {
  const CoreState core = CoreFlash(FlashSpec::kTP, 100.0, kAtm);
  Build("PROPS_FLASH2", Join({Fix("T", 100.0), Fix("P", kAtm), FixedZ(), {"GLOBALFLASHBASIS=Procedure"}}));
  EXPECT_LE(Solve(), 1e-9);
  auto& m = session_->root();
  EXPECT_TRUE(Builds(m, "Proc_flash"));
  EXPECT_FALSE(Builds(m, "Comp_constraint"));
  ExpectState(core, 1e-8);
}

// The parent's T and P take the global limits unless the parent bounds them.
TEST_F(Flash2Test, TheParentsTemperatureIsBoundedByTheGlobalLimitsUnlessItBoundsItItself) {
  Build("FLASH2HOLDER", {});
  auto& h = static_cast<QL_FLASH2HOLDER&>(session_->root());
  EXPECT_EQ(h.T.LOWER().Real(), -253.15);
  EXPECT_EQ(h.T.UPPER().Real(), 9726.85);
  EXPECT_EQ(h.P.LOWER().Real(), 1e-5);
  EXPECT_EQ(h.P.UPPER().Real(), 500.0);
  Build("FLASH2HOLDER", {"OWNTBOUNDS=true"});
  auto& own = static_cast<QL_FLASH2HOLDER&>(session_->root());
  EXPECT_EQ(own.T.LOWER().Real(), 0.0);
  EXPECT_EQ(own.T.UPPER().Real(), 500.0);
  EXPECT_EQ(own.P.UPPER().Real(), 500.0);
}

}  // namespace
