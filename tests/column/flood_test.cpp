// The tray and packing flooding models: registration, constants, the
// equations each method choice declares, their trees, and solved flooding
// factors against hand calculations of the correlations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "column_fixture.h"
#include "platform/framework/ql_record.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class FloodTest : public ColumnTest {};

// Structure and assignments ---------------------------------------------------------

TEST_F(FloodTest, PropertiesAreRegisteredInMemberOrderWithTheGlobalsFirst) {
  QL_TRAY_FLOOD tray;
  QL_PACK_FLOOD pack;
  auto tr = QL_RenderRegistrations(tray);
  auto pr = QL_RenderRegistrations(pack);
  // The base's component list, then the members.
  ASSERT_EQ(tr.size(), 1u + 46u);
  ASSERT_EQ(pr.size(), 1u + 57u);
  EXPECT_EQ(tr[1], "PI global 0 none");
  EXPECT_EQ(tr[2], "UCF1 global 0 none");
  EXPECT_EQ(tr[3], "FLOOD_CALC_METH own 0 \"Flooding calculation method for simple trays\"");
  EXPECT_EQ(tr[13], "FV_IN own 0 \"Molar flow rate of vapor entering  stage\"");
  EXPECT_EQ(tr[46], "M3_PER_S_TO_GPM own 0 none");
  EXPECT_EQ(pr[6], "WATERID global 0 \"Water component ID\"");
  EXPECT_EQ(pr[8], "PRESSFLOW own 0 \"Pressure drop/ flow relationship to be used with Kister-Gill correlation\"");
  EXPECT_EQ(pr[18], "FV_IN_FLOOD own 0 \"Molar flow rate of vapor entering  stage at flood point\"");
  EXPECT_EQ(pr[57], "UGFLOOD own 0 \"Vapor velocity at flood point\"");
  EXPECT_STREQ(pack.PRESSFLOW.v(), "QX");
  EXPECT_STREQ(pack.FLOOD_CALC_METH.v(), "Eckert");
  EXPECT_STREQ(tray.FLOOD_CALC_METH.v(), "Fair");
}

TEST_F(FloodTest, AssignmentsFixTheCorrelationConstants) {
  auto& tray = static_cast<QL_TRAY_FLOOD&>(Build("TRAY_FLOOD", {}));
  EXPECT_DOUBLE_EQ(tray.C1.v(), -0.00667);
  EXPECT_EQ(tray.C1.SPEC().v(), QL_SpecFixed);
  EXPECT_DOUBLE_EQ(tray.M3_PER_S_TO_GPM.v(), 15850.32324);
  EXPECT_EQ(tray.M3_PER_S_TO_GPM.SPEC().v(), QL_SpecFixed);
  EXPECT_DOUBLE_EQ(tray.SYS_FOAM_FAC.v(), 1.0);
  EXPECT_NE(tray.SYS_FOAM_FAC.SPEC().v(), QL_SpecFixed);
  EXPECT_DOUBLE_EQ((*tray.UCF1).v(), 3600.0);

  auto& pack = static_cast<QL_PACK_FLOOD&>(Build("PACK_FLOOD", {}, {"WATER", "ETHANOL"}));
  EXPECT_DOUBLE_EQ(pack.C6.v(), -0.001011905);
  EXPECT_EQ(pack.C0.SPEC().v(), QL_SpecFree);
  EXPECT_STREQ(pack.CALC_RHOM_H2O.v(), "No");
  EXPECT_DOUBLE_EQ(pack.T.UPPER().Real(), 9726.85);
  // With the constant water density the composition keeps its class value.
  EXPECT_EQ(pack.Z_H2O.Find("WATER").SPEC().v(), QL_SpecFixed);
  EXPECT_DOUBLE_EQ(pack.Z_H2O.Find("ETHANOL").v(), 0.5);
}

TEST_F(FloodTest, RigorousWaterDensityTakesPureWaterOrFailsNamingTheMissingComponent) {
  auto& pack = static_cast<QL_PACK_FLOOD&>(
      Build("PACK_FLOOD", {"CALC_RHOM_H2O=yes", "WATERID=Water"}, {"WATER", "ETHANOL", "METHANOL"}));
  EXPECT_DOUBLE_EQ(pack.Z_H2O.Find("WATER").v(), 1.0);
  EXPECT_DOUBLE_EQ(pack.Z_H2O.Find("ETHANOL").v(), 0.0);
  EXPECT_DOUBLE_EQ(pack.Z_H2O.Find("METHANOL").v(), 0.0);
  // The procedure equation replaces the constant density.
  EXPECT_EQ(Tree(pack, "QL_Eqn6"), "");
  EXPECT_THAT(Declared(pack), ::testing::Contains("QL_Eqn5[1] g545"));

  std::string message;
  try {
    Build("PACK_FLOOD", {"CALC_RHOM_H2O=Yes"}, {"ETHANOL", "METHANOL"});
  } catch (const std::exception& e) {
    message = e.what();
  }
  EXPECT_THAT(message, HasSubstr("WATERID \"Water\""));
}

// The equations of each method ---------------------------------------------------------

struct OptionCase {
  const char* type;
  std::vector<std::string> settings;
  std::vector<std::string> declared;  // name and group offset, in order
};

TEST_F(FloodTest, EachMethodDeclaresItsEquationsInOrderWithTheirGroups) {
  const OptionCase cases[] = {
      {"TRAY_FLOOD",
       {"FLOOD_CALC_METH=fair"},
       {"QL_Eqn1 g533", "QL_Eqn2 g534", "QL_Eqn3 g535", "QL_Eqn4 g536", "QL_Eqn5 g537", "QL_Eqn6 g537",
        "QL_Eqn7 g537", "QL_Eqn8 g537", "QL_Eqn9 g537", "QL_Eqn10 g537", "QL_Eqn11 g537", "QL_Eqn22 g538",
        "QL_Eqn23 g539", "QL_Eqn24 g540"}},
      {"TRAY_FLOOD",
       {"FLOOD_CALC_METH=Kister-Haas"},
       {"QL_Eqn1 g533", "QL_Eqn2 g534", "QL_Eqn3 g535", "QL_Eqn4 g536", "QL_Eqn12 g537", "QL_Eqn13 g537",
        "QL_Eqn14 g537", "QL_Eqn15 g537", "QL_Eqn16 g537", "QL_Eqn17 g537", "QL_Eqn18 g537", "QL_Eqn19 g537",
        "QL_Eqn20 g537", "QL_Eqn21 g537", "QL_Eqn22 g538", "QL_Eqn23 g539", "QL_Eqn24 g540"}},
      {"PACK_FLOOD",
       {"FLOOD_CALC_METH=ECKERT"},
       {"QL_Eqn1 g541", "QL_Eqn2 g542", "QL_Eqn3 g543", "QL_Eqn4 g544", "QL_Eqn6 g545", "QL_Eqn7 g545",
        "QL_Eqn8 g545", "QL_Eqn9 g545", "QL_Eqn10 g545", "QL_Eqn11 g545", "QL_Eqn12 g545", "QL_Eqn13 g545",
        "QL_Eqn21 g546", "QL_Eqn22 g547", "QL_Eqn23 g548", "QL_Eqn24 g549", "QL_Eqn25 g550", "QL_Eqn26 g551"}},
      {"PACK_FLOOD",
       {"FLOOD_CALC_METH=Kister-Gill"},
       {"QL_Eqn1 g541", "QL_Eqn2 g542", "QL_Eqn3 g543", "QL_Eqn4 g544", "QL_Eqn14 g545", "QL_Eqn15 g545",
        "QL_Eqn16 g545", "QL_Eqn17 g545", "QL_Eqn20 g545", "QL_Eqn21 g546", "QL_Eqn22 g547", "QL_Eqn23 g548",
        "QL_Eqn24 g549", "QL_Eqn25 g550", "QL_Eqn26 g551"}},
      {"PACK_FLOOD",
       {"FLOOD_CALC_METH=Kister-Gill", "PRESSFLOW=leva"},
       {"QL_Eqn1 g541", "QL_Eqn2 g542", "QL_Eqn3 g543", "QL_Eqn4 g544", "QL_Eqn14 g545", "QL_Eqn15 g545",
        "QL_Eqn16 g545", "QL_Eqn18 g545", "QL_Eqn19 g545", "QL_Eqn20 g545", "QL_Eqn21 g546", "QL_Eqn22 g547",
        "QL_Eqn23 g548", "QL_Eqn24 g549", "QL_Eqn25 g550", "QL_Eqn26 g551"}},
  };
  for (const auto& c : cases) {
    QL_ModelType& m = Build(c.type, c.settings);
    SCOPED_TRACE(std::string(c.type) + " " + c.settings.back());
    EXPECT_EQ(Declared(m), c.declared);
    EXPECT_EQ(QL_CheckAgreement(m), "");
  }
}

TEST_F(FloodTest, IncidenceCountsMatchTheFormulas) {
  // One incidence entry per leaf: Fair 52, Kister-Haas 73, Eckert 72, QX 58, Leva 62.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"TRAY_FLOOD", {"FLOOD_CALC_METH=Fair"}},          {"TRAY_FLOOD", {"FLOOD_CALC_METH=Kister-Haas"}},
      {"PACK_FLOOD", {"FLOOD_CALC_METH=Eckert"}},        {"PACK_FLOOD", {"FLOOD_CALC_METH=Kister-Gill"}},
      {"PACK_FLOOD", {"FLOOD_CALC_METH=Kister-Gill", "PRESSFLOW=Leva"}}};
  const int expected[] = {52, 73, 72, 58, 62};
  for (size_t k = 0; k < 5; ++k) {
    QL_ModelType& m = Build(cases[k].first, cases[k].second);
    int leaves = 0;
    for (const std::string& line : QL_RenderIncidence(m))
      if (line.rfind("g", 0) == 0) leaves += static_cast<int>(std::count(line.begin(), line.end(), ' '));
    EXPECT_EQ(leaves, expected[k]) << cases[k].first << " " << cases[k].second.back();
  }
}

TEST_F(FloodTest, TreesKeepTheNestingOfTheFormulas) {
  QL_ModelType& kh = Build("TRAY_FLOOD", {"FLOOD_CALC_METH=Kister-Haas"});
  EXPECT_EQ(Tree(kh, "QL_Eqn15"),
            "(- (* H_CT_H2O (+ 1 (* 0.0036 (* (^ (max Q_L 1e-05) -0.59) (^ A_F -1.79))))) "
            "(* 0.29 (* (* IN_TO_M (^ A_F -0.791)) (^ (* HOLE_DIA M_TO_IN) 0.833))))");
  EXPECT_EQ(Tree(kh, "QL_Eqn23"),
            "(- C_SB (* (/ QV_IN (* ACTIVE_AREA ::UCF1)) (^ (/ RHOMV_IN (- RHOML RHOMV_IN)) 0.5)))");
  QL_ModelType& fair = Build("TRAY_FLOOD", {});
  EXPECT_EQ(Tree(fair, "QL_Eqn6"), "(- (ln (max 1e-30 FLOW_PARAM)) (/ (- AUX1 C2) C1))");
  QL_ModelType& eckert = Build("PACK_FLOOD", {});
  EXPECT_EQ(Tree(eckert, "QL_Eqn6"), "(+ -1000.0 RHOM_H2O)");
  EXPECT_EQ(Tree(eckert, "QL_Eqn11"), "(- Y_FLOOD (exp (min 70 Y)))");
  EXPECT_EQ(Tree(eckert, "QL_Eqn12"),
            "(- G_FLOOD2 (min 1e+10 (/ (* 0.012786255 (* (* Y_FLOOD RHOMV_IN) (* RHOML ::UCF7))) "
            "(* (* PACK_FAC PHI) (^ VISCL 0.2)))))");
  QL_ModelType& leva = Build("PACK_FLOOD", {"FLOOD_CALC_METH=Kister-Gill", "PRESSFLOW=Leva"});
  EXPECT_EQ(Tree(leva, "QL_Eqn19"), "(- (* 3600 (* (* UGFLOOD RHOV_IN) ACTIVE_AREA)) FV_IN_FLOOD)");
}

TEST_F(FloodTest, APackingMethodOutsideTheValidValuesFailsTheBuild) {
  for (const auto& settings : {std::vector<std::string>{"FLOOD_CALC_METH=Billet"},
                               std::vector<std::string>{"FLOOD_CALC_METH=Kister-Gill", "PRESSFLOW=Ergun"}}) {
    std::string message;
    try {
      Build("PACK_FLOOD", settings);
    } catch (const std::exception& e) {
      message = e.what();
    }
    EXPECT_THAT(message, HasSubstr(settings.back().substr(settings.back().find('=') + 1))) << settings.back();
  }
}

// Solved flooding factors ----------------------------------------------------------------

// The tray loads of the hand calculations: 8000 kg/h of liquid at 800 kg/m3,
// 4000 kg/h of vapour at 2 kg/m3, 0.5 m2 active area, 0.6 m spacing.
std::vector<std::string> TrayLoads(double fl) {
  return Fixed({{"HT", "0.6"},
                {"FL", std::to_string(fl)},
                {"MWL", "80"},
                {"RHOL", "10"},
                {"FV_IN", "100"},
                {"MWV_IN", "40"},
                {"RHOV_IN", "0.05"},
                {"ACTIVE_AREA", "0.5"},
                {"HOLE_AREA", "0.05"},
                {"SURFL", "0.02"},
                {"SYS_FOAM_FAC", "1"},
                {"HOLE_DIA", "0.005"},
                {"L_WEIR", "0.4"}});
}

TEST_F(FloodTest, FairFloodingFactorMatchesTheHandCalculation) {
  auto& m = static_cast<QL_TRAY_FLOOD&>(Build("TRAY_FLOOD", TrayLoads(100)));
  ASSERT_LE(Solve(), 1e-9);
  EXPECT_NEAR(m.FLOW_PARAM.v(), 0.1, 1e-9);
  EXPECT_NEAR(m.C_SB_FLOOD.v(), 0.081142, 2e-6);
  EXPECT_NEAR(m.C_SB.v(), 0.055625, 1e-6);
  EXPECT_NEAR(m.FLOOD_FAC.v(), 0.68552, 2e-5);
  EXPECT_NEAR(m.HOLE_AREA_CORR.v(), 1.0, 1e-12);

  // No liquid: the logarithm sees its floor; a hole ratio of 0.08 derates by 0.9.
  std::vector<std::string> s = TrayLoads(0);
  s.push_back("HOLE_AREA=0.04");
  auto& dry = static_cast<QL_TRAY_FLOOD&>(Build("TRAY_FLOOD", s));
  ASSERT_LE(Solve(), 1e-9);
  EXPECT_NEAR(dry.AUX1.v(), 0.0192 - 0.00667 * std::log(1e-30), 1e-9);
  EXPECT_NEAR(dry.AUX1.v(), 0.47995, 1e-5);
  EXPECT_NEAR(dry.HOLE_AREA_CORR.v(), 0.9, 1e-12);
}

TEST_F(FloodTest, KisterHaasFloodingFactorMatchesTheCorrelationInItsOwnUnits) {
  std::vector<std::string> s = TrayLoads(100);
  // Start values in the correlation's range (powers of zero have no derivative).
  for (const char* start : {"FLOOD_CALC_METH=Kister-Haas", "HOLE_DIA2=2.5e-5", "H_CT=0.01", "H_CT_H2O=0.01"})
    s.push_back(start);
  auto& m = static_cast<QL_TRAY_FLOOD&>(Build("TRAY_FLOOD", s));
  ASSERT_LE(Solve(), 1e-9);
  EXPECT_NEAR(m.Q_L.v(), 2.7958, 1e-4);
  EXPECT_NEAR(m.H_CT.v(), 0.011645, 1e-6);
  EXPECT_NEAR(m.C_SB_FLOOD.v(), 0.10281, 1e-5);
  EXPECT_NEAR(m.FLOOD_FAC.v(), 0.54104, 1e-5);
}

// Packing loads: rho_V 1 and rho_L 1000 kg/m3, and equal mass flows scaled
// by sqrt(1000) so that the flow parameter is 1.
std::vector<std::string> PackLoads(double liquidKmolH, std::vector<std::string> more = {}) {
  std::vector<std::string> s = Fixed({{"FL", std::to_string(liquidKmolH)},
                                      {"MWL", "20"},
                                      {"RHOL", "50"},
                                      {"FV_IN", "18"},
                                      {"MWV_IN", "20"},
                                      {"RHOV_IN", "0.05"},
                                      {"PACK_FAC", "100"},
                                      {"VISCL", "1"},
                                      {"ACTIVE_AREA", "1"},
                                      {"HT", "1"},
                                      {"SYS_FOAM_FAC", "1"},
                                      {"P", "1"}});
  // Start values: the mass flows and densities of the loads (a square root
  // and a quotient of them are taken).
  for (const std::string& start : std::vector<std::string>{"PHI=1", "RHOML=1000", "RHOMV_IN=1", "FMV_IN=360",
                                                           "FML=" + std::to_string(20 * liquidKmolH)})
    s.push_back(start);
  s.insert(s.end(), more.begin(), more.end());
  return s;
}

// The flooding line's variables of a solved instance, as start values of the next.
std::vector<std::string> StartFrom(QL_PACK_FLOOD& m) {
  std::vector<std::string> s;
  for (QL_REALVARIABLE* v : std::vector<QL_REALVARIABLE*>{&m.FLOW_PARAM, &m.X, &m.Y, &m.Y_FLOOD, &m.G_FLOOD2, &m.G_FLOOD})
    s.push_back(v->Name() + std::string("=") + std::to_string(v->v()));
  return s;
}

TEST_F(FloodTest, EckertFloodingFluxFollowsTheFittedFloodingLine) {
  // FML / FMV * sqrt(1/1000) = 1 needs FML = sqrt(1000) * FMV; FMV = 360 kg/h.
  const double fl = std::sqrt(1000.0) * 360.0 / 20.0;
  auto& m = static_cast<QL_PACK_FLOOD&>(
      Build("PACK_FLOOD", PackLoads(fl, {"FLOW_PARAM=1", "X=0", "Y=-3.9", "Y_FLOOD=0.02", "G_FLOOD2=0.03",
                                         "G_FLOOD=0.2"})));
  ASSERT_LE(Solve(), 1e-9);
  EXPECT_NEAR(m.FLOW_PARAM.v(), 1.0, 1e-9);
  EXPECT_NEAR(m.Y.v(), -3.897876, 1e-9);
  EXPECT_NEAR(m.Y_FLOOD.v(), 0.020285, 1e-6);
  EXPECT_NEAR(m.G_FLOOD.v(), 0.159485, 1e-6);
  // G = 360 / 3600 / 1 = 0.1 kg/s/m2.
  EXPECT_NEAR(m.G.v(), 0.1, 1e-12);
  EXPECT_NEAR(m.FLOOD_FAC.v(), 0.62702, 1e-5);

  // Away from 1, rough guesses of the flooding line start the solve.
  const struct {
    double fp, y;
    std::vector<std::string> start;
  } lines[] = {{0.1, -1.99680, StartFrom(m)},
               {10.0, -6.92902, {"FLOW_PARAM=10", "X=2.3", "Y=-7", "Y_FLOOD=0.001", "G_FLOOD2=0.001", "G_FLOOD=0.03"}}};
  for (const auto& [fp, y, start] : lines) {
    auto& at = static_cast<QL_PACK_FLOOD&>(Build("PACK_FLOOD", PackLoads(fl * fp, start)));
    ASSERT_LE(Solve(), 1e-9);
    EXPECT_NEAR(at.FLOW_PARAM.v(), fp, 1e-9);
    EXPECT_NEAR(at.Y.v(), y, 1e-5) << fp;
  }
  auto& dry = static_cast<QL_PACK_FLOOD&>(Build(
      "PACK_FLOOD", PackLoads(0, {"FLOW_PARAM=0", "X=-69", "Y=100", "Y_FLOOD=1e30", "G_FLOOD2=1e10", "G_FLOOD=1e5"})));
  // No liquid: the ordinate is e^70, which the flooding flux caps.
  ASSERT_LE(Solve(1e35), 1e-9);
  EXPECT_NEAR(dry.G_FLOOD.v(), 1e5, 1e-3);
}

TEST_F(FloodTest, KisterGillFloodPressureDropAndTheLevaFloodingVelocity) {
  auto& m = static_cast<QL_PACK_FLOOD&>(Build(
      "PACK_FLOOD", PackLoads(10, {"FLOOD_CALC_METH=Kister-Gill", "PRESSFLOW=Leva", "FV_IN=180"})));
  ASSERT_LE(Solve(), 1e-9);
  EXPECT_NEAR(m.P_DROP_FLOOD_IN_H2O_PER_FT.v(), 1.25750, 1e-5);
  EXPECT_NEAR(m.P_DROP_FLOOD.v() / 1.0, 0.0102766, 1e-7);
  EXPECT_NEAR(m.UGFLOOD.v(), 1.58040, 1e-5);
  EXPECT_NEAR(m.G_FLOOD.v(), 1.58040, 1e-5);
  // 180 kmol/h of 20 kg/kmol over 1 m2: G = 1 kg/s/m2.
  EXPECT_NEAR(m.FLOOD_FAC.v(), 0.63275, 1e-5);
}

}  // namespace
