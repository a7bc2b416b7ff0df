// The three-phase model on its enclosing model's variables: its registrations,
// the bounds it gives the holder's T and P, its equations under every option,
// and the splits of the model on its own variables reached on the holder's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flash3_holder.h"
#include "flash3_solve.h"
#include "host/errors.h"
#include "platform/framework/ql_record.h"
#include "properties/props_flash3_ext.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

TEST_F(FrameworkTest, Flash3ExtRegistersItsFiftySixProperties) {
  QL_PROPS_FLASH3_EXT m;
  std::vector<std::string> names;
  for (const auto& l : QL_RenderRegistrations(m)) names.push_back(l.substr(0, l.find(' ')));
  EXPECT_THAT(names,
              ElementsAreArray(
                  {"ComponentList", "GLOBALFLASHBASIS", "GLOBALFLASHSMOOTHTOL", "GLOBALLLSTABILITYCHECK",
                   "GLOBALPROPDAMPING", "GLOBALPROPMODE", "P_MAX", "P_MIN", "T_MAX", "T_MIN", "EFFTYPE", "HL1", "HL2",
                   "HV", "LF1", "LF2", "MWV", "P", "RHOV", "T", "VF", "X1", "X2", "Y", "PROPMODE", "FLASHBASIS", "RIGOR",
                   "PROPDAMPING", "FLASHSMOOTHTOL", "LLSTABILITYCHECK", "KEYCOMPS", "QL_KEYCOMPSA_SET1", "KEYCOMPSA",
                   "LIQIDMETHOD", "VALIDPHASES", "Z", "VFR", "H", "RHOL1", "RHOL2", "MWL1", "MWL2", "EFF1", "EFF2", "YIN",
                   "RESID", "K1", "K2", "RHOML1", "RHOML2", "LOCK1", "LOCK2", "VFACTOR", "L1FACTOR", "L2FACTOR",
                   "ZFACTOR", "DSID"}));
  EXPECT_TRUE(m.ContainerDerivesFrom("model props_flash3_ext\tv12"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model PROPS_FLASH3\tV12"));
}

// The submodel's bounds on the holder's T take effect only where neither the
// holder's statements nor the user set them.
TEST_F(FrameworkTest, Flash3ExtBoundsTheHoldersTemperatureOnlyWhereNobodyElseDid) {
  SetComponents(kWaterButanol);
  struct Row {
    bool own;
    const char* user;
    double lower, upper;
  };
  for (const Row& row : {Row{false, nullptr, -253.15, 9726.85}, Row{true, nullptr, 0.0, 500.0},
                         Row{false, "10", 10.0, 9726.85}}) {
    QL_FLASH3HOLDER h;
    h.OWNTBOUNDS.AssignUser(RQValue(row.own));
    if (row.user) h.T.LOWER().AssignUser(RQValue(std::stod(row.user)));
    RunBuildSteps(h);
    EXPECT_EQ(h.T.LOWER().Real(), row.lower);
    EXPECT_EQ(h.T.UPPER().Real(), row.upper);
    EXPECT_EQ(h.P.LOWER().Real(), 1e-5);
    EXPECT_EQ(h.P.UPPER().Real(), 500.0);
  }
}

struct CountCase {
  const char* flashBasis;
  const char* propMode;
  const char* stability;
  const char* effType;
  int base;  // own equations: base + 5 NC
};

class Flash3ExtCountTest : public FrameworkTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(Flash3ExtCountTest, SetUpAndPatternAgreeOnTheFormulasCount) {
  const CountCase& c = GetParam();
  const std::vector<std::string> three = {"WATER", "1-BUTANOL", "ETHANOL"};
  for (size_t n : {size_t{0}, size_t{2}, size_t{3}}) {
    SCOPED_TRACE(n);
    SetComponents(std::vector<std::string>(three.begin(), three.begin() + static_cast<long>(n)));
    QL_FLASH3HOLDER h;
    h.EFFTYPE.AssignUser(RQValue(c.effType));
    RunBuildSteps(h);
    auto& sub = h.PFLASH3.Find(1);
    sub.FLASHBASIS.AssignUser(RQValue(c.flashBasis));
    sub.PROPMODE.AssignUser(RQValue(c.propMode));
    sub.LLSTABILITYCHECK.AssignUser(RQValue(c.stability));
    RunBuildSteps(h);
    EquationRun run = RunEquations(sub);
    const int expected = c.base + 5 * static_cast<int>(n);
    EXPECT_EQ(QL_CheckAgreement(sub), "");
    EXPECT_EQ(run.setUp, expected);
    EXPECT_EQ(run.jac, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBranch, Flash3ExtCountTest,
                         ::testing::Values(CountCase{"Equation", "Rigorous", "On", "Vaporization", 23},
                                           CountCase{"Equation", "Rigorous", "Off", "Murphree", 22},
                                           CountCase{"SmoothEquation", "Rigorous", "On", "Vaporization", 22},
                                           CountCase{"SmoothEquation", "Rigorous", "Off", "Vaporization", 21},
                                           CountCase{"Equation", "Local", "Off", "Murphree", 23},
                                           CountCase{"SmoothEquation", "Local", "On", "Vaporization", 22},
                                           CountCase{"Procedure", "Rigorous", "On", "Vaporization", 20},
                                           CountCase{"ProcedurePH", "Local", "On", "Vaporization", 20},
                                           CountCase{"ProcedurePV", "Rigorous", "Off", "Vaporization", 20},
                                           CountCase{"ProcedureTV", "Rigorous", "On", "Murphree", 20}),
                         [](const auto& info) {
                           const CountCase& c = info.param;
                           return std::string(c.flashBasis) + "_" + c.propMode + "_" + c.stability + "_" + c.effType;
                         });

// The parent form orders its rigorous block and its procedure-basis
// properties its own way, and names its flash calls its own way.
TEST_F(FrameworkTest, Flash3ExtBuildsItsBlocksInItsOwnOrder) {
  SetComponents({"WATER", "1-BUTANOL"});
  struct Row {
    const char* basis;
    std::vector<std::string> heads;
  };
  const std::vector<Row> rows = {
      {"Equation",
       {"Phase_fractions g151", "Required_VF g152", "Enth_constraint g153", "Comp_constraint g153",
        "Comp_constraint g153", "Equilibrium3 g153", "Equilibrium4 g153", "Equilibrium5[1] g153",
        "Equilibrium6[1] g153", "Equilibrium7[1] g153", "Equilibrium8 g153", "Loc_flash3_par[1] g153",
        "Loc_flash3_par[2] g153", "Loc_flash3_par[3] g153", "Rig_Equilibrium1a[1_1] g153",
        "Rig_Equilibrium1a[1_2] g153", "Rig_Equilibrium2a[1_1] g153", "Rig_Equilibrium2a[1_2] g153",
        "Rig_enth_mol_vap[1] g153", "Rig_dens_mol_vap[1] g153", "Rig_enth_mol_liq1[1] g153",
        "Rig_dens_mol_liq1[1] g153", "Rig_mole_dens_liq1 g153", "Rig_enth_mol_liq2[1] g153",
        "Rig_dens_mol_liq2[1] g153", "Rig_mole_dens_liq2 g153", "Rig_kvalues1[1_1] g153", "Rig_kvalues1[1_2] g153",
        "Rig_kvalues2[1_1] g153", "Rig_kvalues2[1_2] g153", "Rig_MW_liq1[1] g153", "Rig_MW_liq2[1] g153",
        "Rig_MW_vap[1] g153"}},
      {"ProcedurePH",
       {"Phase_fractions g151", "Required_VF g152", "Equilibrium5[1] g153", "Equilibrium6[1] g153",
        "Equilibrium7[1] g153", "Equilibrium8 g153", "QL_Eqn58[1] g153", "QL_Eqn58[2] g153", "QL_Eqn58[3_1] g153",
        "QL_Eqn58[3_2] g153", "QL_Eqn58[4_1] g153", "QL_Eqn58[4_2] g153", "QL_Eqn58[5_1] g153",
        "QL_Eqn58[5_2] g153", "QL_Eqn58[6] g153", "QL_Eqn58[7] g153", "QL_Eqn58[8] g153", "QL_Eqn58[9] g153",
        "Proc_dens_mol_vap[1] g153", "Proc_dens_mol_liq1[1] g153", "Proc_mole_dens_liq1 g153",
        "Proc_dens_mol_liq2[1] g153", "Proc_mole_dens_liq2 g153", "Proc_MW_liq1[1] g153", "Proc_MW_liq2[1] g153",
        "Proc_MW_vap[1] g153", "Proc_kvalues1[1_1] g153", "Proc_kvalues1[1_2] g153", "Proc_kvalues2[1_1] g153",
        "Proc_kvalues2[1_2] g153"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.basis);
    QL_FLASH3HOLDER h;
    RunBuildSteps(h);
    auto& sub = h.PFLASH3.Find(1);
    sub.FLASHBASIS.AssignUser(RQValue(row.basis));
    RunBuildSteps(h);
    LastGroup base(100);
    RunEquations(sub);
    std::vector<std::string> heads;
    for (const auto& t : QL_RenderTrees(sub)) {
      if (t.rfind("call", 0) == 0) continue;
      const size_t name = t.find(' ', t.find(' ') + 1) + 1;
      heads.push_back(t.substr(name, t.find(':') - name));
    }
    EXPECT_THAT(heads, ElementsAreArray(row.heads));
  }
}

TEST_F(Flash3Test, Flash3ExtAloneFailsItsBuildNamingTheReference) {
  const std::string why = HostErrorOf([&] {
    Build("PROPS_FLASH3_EXT", {});
    session_->CompileEquations();
  });
  EXPECT_THAT(why, AllOf(HasSubstr("PROPS_FLASH3_EXT"), HasSubstr("external reference")));
}

// The splits of the model on its own variables, reached on the holder's.
TEST_F(Flash3Test, Flash3ExtSplitsTheHoldersMixture) {
  const std::string sub = "PFLASH3[1].";
  {
    SCOPED_TRACE("two liquids at 25 C");
    Build("FLASH3HOLDER",
          Join({Fixed("T", 25.0), Fixed("P", kAtm3), Fixed(sub + "Z[WATER]", 0.8), Fixed(sub + "Z[1-BUTANOL]", 0.2),
                Starting("X1[WATER]", 0.5), Starting("X1[1-BUTANOL]", 0.5), Starting("X2[WATER]", 0.98),
                Starting("X2[1-BUTANOL]", 0.02), Starting("LF1", 0.4), Starting("LF2", 0.6), Starting("Y[WATER]", 0.03),
                Starting("Y[1-BUTANOL]", 0.005), Starting(sub + "VFACTOR", 0.9)}));
    EXPECT_LE(Solve(), 1e-9);
    auto& h = Root<QL_FLASH3HOLDER>();
    EXPECT_NEAR(h.VF.Real(), 0.0, 1e-9);
    EXPECT_NEAR(h.X1.Find("1-BUTANOL").Real(), 0.491, 1e-5);
    EXPECT_NEAR(h.X2.Find("1-BUTANOL").Real(), 0.0199, 1e-5);
    EXPECT_NEAR(h.LF1.Real(), 0.38230, 1e-5);
  }
  {
    SCOPED_TRACE("three phases at 1 atm");
    Build("FLASH3HOLDER",
          Join({{sub + "FLASHBASIS=ProcedurePV"}, Fixed("P", kAtm3), Fixed("VF", 0.1), Fixed(sub + "Z[WATER]", 0.9),
                Fixed(sub + "Z[1-BUTANOL]", 0.1), ThreePhaseStart()}));
    EXPECT_LE(Solve(), 1e-9);
    auto& h = Root<QL_FLASH3HOLDER>();
    EXPECT_NEAR(h.T.Real(), 93.76, 0.005);
    EXPECT_NEAR(h.X1.Find("1-BUTANOL").Real(), 0.4242, 5e-5);
    EXPECT_NEAR(h.X2.Find("1-BUTANOL").Real(), 0.0608, 5e-5);
    EXPECT_NEAR(h.Y.Find("1-BUTANOL").Real(), 0.2319, 5e-5);
    EXPECT_NEAR(h.LF1.Real(), 0.0607, 5e-5);
  }
}

}  // namespace
