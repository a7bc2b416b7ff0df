// The internals model inside a stage: registration, the flooding submodel and
// its options, the equations of each internals type and option, their trees,
// and solved tray and packing hydraulics against hand calculations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "column_fixture.h"
#include "platform/framework/ql_record.h"

using ::testing::HasSubstr;

namespace {

class InternalsTest : public ColumnTest {
 protected:
  QL_INTERNALSZW& Stage(std::vector<std::string> settings) {
    auto& stage = static_cast<QL_TESTSTAGE&>(Build("TESTSTAGE", settings));
    return stage.Internals();
  }
};

TEST_F(InternalsTest, RegistersItsPropertiesWithTheIndexSetsBeforeTheirArrays) {
  QL_INTERNALSZW m;
  auto r = QL_RenderRegistrations(m);
  ASSERT_EQ(r.size(), 1u + 170u);
  EXPECT_EQ(r[1], "G global 0 \"Acceleration due to gravity (m/s2)\"");
  EXPECT_EQ(r[5], "UEC7 global 0 none");
  EXPECT_EQ(r[6], "AERAFAC external 0 none");
  EXPECT_EQ(r[79], "VOIDFRACACT external 0 none");
  EXPECT_EQ(r[80], "PI own 0 none");
  EXPECT_EQ(r[83], "V own 0 \"Stage volume\"");
  EXPECT_EQ(r[166], "HT_BACKUP own 0 \"Downcomer backup height\"");
  EXPECT_EQ(r[167], "QL_TRAY_FLOOD_SET1 own 0 none");
  EXPECT_EQ(r[168], "TRAY_FLOOD own 0 none");
  EXPECT_EQ(r[169], "QL_PACK_FLOOD_SET1 own 0 none");
  EXPECT_EQ(r[170], "PACK_FLOOD own 0 none");
  EXPECT_STREQ(m.VENDORALGORITHM.v(), "V11");
}

TEST_F(InternalsTest, TheFloodingSubmodelExistsOnlyForNormalSimpleInternalsWithFloodingOn) {
  struct Case {
    std::vector<std::string> settings;
    int tray, pack;
  } cases[] = {
      {{"INTTYPE=Tray", "FLOOD_CALC=Yes"}, 1, 0},
      {{"INTTYPE=tray", "FLOOD_CALC=yes", "INITMODE=NORMAL"}, 1, 0},
      {{"INTTYPE=Tray", "FLOOD_CALC=Yes", "INITMODE=TotalReflux"}, 0, 0},
      {{"INTTYPE=Packing", "FLOOD_CALC=Yes"}, 0, 1},
      {{"INTTYPE=Packing", "FLOOD_CALC=No"}, 0, 0},
      {{"INTTYPE=Vendor Tray", "FLOOD_CALC=Yes"}, 0, 0},
      {{"INTTYPE=Vendor Packing", "FLOOD_CALC=Yes"}, 0, 0},
  };
  for (const auto& c : cases) {
    QL_INTERNALSZW& m = Stage(c.settings);
    SCOPED_TRACE(c.settings[0] + " " + c.settings[1]);
    EXPECT_EQ(SizeOfSet(&m.QL_TRAY_FLOOD_SET1.v()), c.tray);
    EXPECT_EQ(SizeOfSet(&m.QL_PACK_FLOOD_SET1.v()), c.pack);
    EXPECT_EQ(m.TRAY_FLOOD.TryFind(1) != nullptr, c.tray == 1);
    EXPECT_EQ(m.PACK_FLOOD.TryFind(1) != nullptr, c.pack == 1);
  }
}

TEST_F(InternalsTest, TheStagesFloodingMethodsReachTheSubmodel) {
  QL_INTERNALSZW& tray = Stage({"FLOOD_CALC=Yes", "TRAY_FLOOD_CALC_METH=Kister-Haas"});
  EXPECT_STREQ(tray.TRAY_FLOOD.Find(1).FLOOD_CALC_METH.v(), "Kister-Haas");
  QL_INTERNALSZW& pack = Stage({"INTTYPE=Packing", "FLOOD_CALC=Yes", "PACK_FLOOD_CALC_METH=Kister-Gill"});
  EXPECT_STREQ(pack.PACK_FLOOD.Find(1).FLOOD_CALC_METH.v(), "Kister-Gill");
  EXPECT_STREQ(pack.PACK_FLOOD.Find(1).PRESSFLOW.v(), "Leva");
}

TEST_F(InternalsTest, LevaCoefficientsTheStageGaveStand) {
  QL_INTERNALSZW& m = Stage({"C2_LEVA=0.9"});
  EXPECT_DOUBLE_EQ((*m.C2_LEVA).v(), 0.9);
  EXPECT_DOUBLE_EQ((*m.C3_LEVA).v(), 0.3);
  EXPECT_EQ((*m.C3_LEVA).SPEC().v(), QL_SpecFixed);
}

TEST_F(InternalsTest, VendorStartValuesComeFromTheCurrentFlowsWhenTheyAreFinite) {
  QL_INTERNALSZW& m = Stage({"INTTYPE=Vendor Packing", "INTERNALS[1].FL_OUT=36", "INTERNALS[1].MWL=100",
                             "INTERNALS[1].RHOML=1000", "INTERNALS[1].AACTIVE=1", "INTERNALS[1].P_DIFF=0.002"});
  EXPECT_NEAR(m.UL.v(), 0.001, 1e-15);
  EXPECT_DOUBLE_EQ(m.P_DIFF_SIMPLE.v(), 0.002);
  EXPECT_DOUBLE_EQ(m.P_DIFF_RIG.v(), 0.002);
  // A zero area makes the quotients infinite: the starts keep the values
  // they had before.
  QL_INTERNALSZW& zero = Stage({"INTTYPE=Vendor Packing", "INTERNALS[1].AACTIVE=0"});
  EXPECT_TRUE(std::isfinite(zero.UL.v()));
  EXPECT_TRUE(std::isfinite(zero.UG.v()));

  QL_INTERNALSZW& tray = Stage({"INTTYPE=Vendor Tray", "PANELHW[1]=0.05"});
  EXPECT_EQ(tray.FMV_IN_REF.SPEC().v(), QL_SpecFree);
  EXPECT_NEAR(tray.LEVEL.v(), 0.0505, 1e-15);
  EXPECT_NEAR(tray.LEVELT.v(), 0.0505, 1e-15);
  QL_INTERNALSZW& v10 = Stage({"INTTYPE=Vendor Tray", "INTERNALS[1].VENDORALGORITHM=V10", "PANELHW[1]=0.05"});
  EXPECT_EQ(v10.FMV_IN_REF.SPEC().v(), QL_SpecFixed);
  EXPECT_NEAR(v10.LEVEL.v(), 0.0505, 1e-15);
}

TEST_F(InternalsTest, AnAssignmentOfANonFiniteRealIsRefused) {
  QL_REALVARIABLE x(true);
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
    QL_Value v(bad, 0u, 1000u, 7);
    EXPECT_EQ(x.Assign(&v), QL_AssignRejected);
  }
  QL_Value ok(2.5, 0u, 1000u, 8);
  EXPECT_EQ(x.Assign(&ok), QL_AssignDone);
  EXPECT_DOUBLE_EQ(x.v(), 2.5);
}

// The equations of each configuration --------------------------------------------------

TEST_F(InternalsTest, EachInternalsTypeAndOptionBuildsItsEquations) {
  struct Case {
    std::vector<std::string> settings;
    int count;  // equation indices the model takes, procedure equations included
  } cases[] = {
      {{"FLOOD_CALC=Yes", "VALIDPHASES=Vapor-Liquid-Liquid"}, 30},
      {{"FLOOD_CALC=Yes"}, 29},
      {{"FLOOD_CALC=No"}, 13},
      {{"INITMODE=TotalReflux", "PRESSUREHOLDUPS=Fixed"}, 9},
      {{"INTTYPE=Packing", "FLOOD_CALC=Yes"}, 24},
      {{"INTTYPE=Packing", "FLOOD_CALC=No", "PRESSUREHOLDUPS=Fixed"}, 9},
      {{"INTTYPE=Packing", "INITMODE=TotalReflux", "PRESSUREHOLDUPS=Fixed"}, 8},
      {{"INTTYPE=Packing", "PACKINGHOLDUPFORM=Cubic"}, 11},
      {{"INTTYPE=vendor packing"}, 18},
      {{"INTTYPE=Vendor Packing", "PRESSUREHOLDUPS=Fixed"}, 14},
      {{"INTTYPE=Vendor Tray", "PRESSUREHOLDUPS=Fixed"}, 13},
      {{"INTTYPE=Vendor Tray", "INTERNALS[1].VENDORALGORITHM=v10"}, 30},
      {{"INTTYPE=Vendor Tray"}, 31},
  };
  for (const auto& c : cases) {
    QL_INTERNALSZW& m = Stage(c.settings);
    SCOPED_TRACE(::testing::PrintToString(c.settings));
    EXPECT_EQ(EquationCount(m), c.count);
    EXPECT_EQ(m.Book().ownEqnCount, c.count);
    EXPECT_EQ(QL_CheckAgreement(m), "");
  }
}

TEST_F(InternalsTest, TrayWithFloodingDeclaresTiesHydraulicsAndDowncomerInOrder) {
  QL_INTERNALSZW& m = Stage({"FLOOD_CALC=Yes", "VALIDPHASES=Vapor-Liquid-FreeWater"});
  std::vector<std::string> expected;
  for (int k = 1; k <= 14; ++k) expected.push_back("QL_Eqn" + std::to_string(k) + " g" + std::to_string(551 + k));
  for (const char* e : {"TrayVol g580", "QL_Eqn33 g581", "TrayActiveArea g584", "TrayLiqVolume g584",
                        "TrayDPArea g585", "TornLevel[1] g585", "TrayPressureDrop g585", "QL_Eqn44 g585",
                        "TrayWeirLength g586", "TrayVolFlow g586", "TrayLiq2Volume g586", "TrayLiqMoleFlow g586",
                        "DCEArea g586", "HtDowncomer g586", "HtBackup g586", "HtBackupFrac g586"})
    expected.push_back(e);
  EXPECT_EQ(Declared(m), expected);
  EXPECT_EQ(Tree(m, "QL_Eqn10"), "(- TRAY_FLOOD[1].HOLE_DIA ::HLDIA)");
  EXPECT_EQ(Tree(m, "QL_Eqn13"), "(- TRAY_FLOOD[1].SYS_FOAM_FAC ::FOAMFAC)");
}

TEST_F(InternalsTest, AnInternalsTypeOutsideTheFourFailsTheBuildNamingIt) {
  std::string message;
  try {
    Stage({"INTTYPE=Sieve"});
  } catch (const std::exception& e) {
    message = e.what();
  }
  // The stage's INTTYPE refuses it before the internals model sees it.
  EXPECT_THAT(message, AllOf(HasSubstr("INTTYPE"), HasSubstr("Sieve")));
}

TEST_F(InternalsTest, TreesFollowTheFormulas) {
  QL_INTERNALSZW& tray = Stage({});
  EXPECT_EQ(Tree(tray, "TrayPressureDrop"),
            "(- (* (* 7.71604938271605e-08 (/ (/ (* MWVIN FV_IN) ::CD) AO)) (max (/ (/ (/ FV_IN ::CD) AO) RHOVIN) 100)) "
            "(* 200000.0 (max 0 (- (- PV_IN P) (* (* (* RHOML ::G) LEVELT) ::N_M2_TO_BAR)))))");
  EXPECT_EQ(Tree(tray, "TrayVolFlow"),
            "(- QL_OUT (* (* ::UEC7 L_WEIR) (^ (max (* (- LEVEL ::HW) ::M_TO_MM) 0) 1.5)))");
  QL_INTERNALSZW& cubed = Stage({"INTTYPE=Packing", "PACKINGHOLDUPFORM=Cubed"});
  EXPECT_EQ(Tree(cubed, "LiqHoldUp1"),
            "(- (* HOSCAL (^ (- HO (* (* 1.8 (^ (/ 1 (* 9.80665 DP)) 0.5)) UL)) 3)) "
            "(* (* 2.2 HOSCAL) (/ (* (* 0.0005 VISCL) (+ (abs UL) UL)) (* (* 9.80665 RHOML) (sqr DP)))))");
  QL_INTERNALSZW& vp = Stage({"INTTYPE=Vendor Packing"});
  EXPECT_EQ(Tree(vp, "KVSRPDiff"), "(+ P_DIFF (- P PV_IN))");
  EXPECT_EQ(Tree(vp, "QL_Eqn76"),
            "(neg (* 1000.0 (- P_DIFF (+ (* AV P_DIFF_RIG) (* (- 1 AV) P_DIFF_SIMPLE)))))");
  QL_INTERNALSZW& vt = Stage({"INTTYPE=Vendor Tray", "INTERNALS[1].VENDORALGORITHM=V10"});
  EXPECT_EQ(Tree(vt, "QL_Eqn87"),
            "(- (* K_DP (+ 1e-05 K_DP)) (/ (/ (* (* 3.8580246913580245e-13 FMV_IN_REF) FMV_IN_REF) RHOMVIN) "
            "(max 0.0001 (- P_DIFF_REF (* (* (* RHOML ::G) LEVEL_REF) ::N_M2_TO_BAR)))))");
}

// Solved hydraulics ----------------------------------------------------------------------

// A 1 m sieve tray: 90 % active, 12.5 % holes, 2500 m3/h of vapour at 1.2 kg/m3.
std::vector<std::string> SieveTray(std::vector<std::string> more = {}) {
  std::vector<std::string> s = Fixed({{"D", "1"},
                                      {"HT", "0.6"},
                                      {"HW", "0.05"},
                                      {"INTERNALS[1].LEVEL", "0.06"},
                                      {"INTERNALS[1].RHOML", "800"},
                                      {"INTERNALS[1].MWL", "80"},
                                      {"INTERNALS[1].MWVIN", "30"},
                                      {"INTERNALS[1].RHOVIN", "0.04"},
                                      {"INTERNALS[1].FV_IN", "100"},
                                      {"INTERNALS[1].P", "1"}});
  // The vapour-side pressure starts above the stage's, where the dry drop is positive.
  s.push_back("INTERNALS[1].PV_IN=1.2");
  for (const char* p : {"PCTACTIVE=90", "PCTHOLE=12.5", "CD=0.8", "LWD=0.726"}) s.push_back(p);
  s.insert(s.end(), more.begin(), more.end());
  return s;
}

TEST_F(InternalsTest, SieveTrayPressureDifferenceIsTheOrificeDropPlusTheClearLiquidHead) {
  QL_INTERNALSZW& m = Stage(SieveTray());
  ASSERT_LE(Solve(), 1e-9);
  EXPECT_NEAR(m.AACTIVE.v(), 0.9 * 3.141593 / 4, 1e-12);
  EXPECT_NEAR(m.AO.v(), 0.088357, 1e-6);
  // Dry drop rho u^2 / 2 with u = Q / (CD AO); head rho_L g LEVEL; in bar.
  const double u = 2500.0 / 3600.0 / (0.8 * m.AO.v());
  const double dry = 1.2 * u * u / 2 * 1e-5, head = 800 * 9.80665 * 0.06 * 1e-5;
  EXPECT_NEAR(dry * 1e3, 0.5791, 1e-4);
  EXPECT_NEAR(head * 1e3, 4.7072, 1e-4);
  EXPECT_NEAR(m.P_DIFF.v(), dry + head, 1e-10);
  EXPECT_NEAR(m.P_DIFF.v() * 1e3, 5.2863, 1e-4);
  EXPECT_NEAR(m.LEVELT.v(), 0.06, 1e-12);
  // A 10 mm crest over a 0.726 m weir.
  EXPECT_NEAR(m.QL_OUT.v(), 4.8304, 1e-4);
  EXPECT_NEAR(m.FL_OUT.v(), 48.304, 1e-3);
  EXPECT_NEAR(m.FLOODFAC.v(), 0.0, 1e-15);
}

TEST_F(InternalsTest, SieveTrayWithFloodingTakesTheFairFactorAndTheDowncomerBackup) {
  std::vector<std::string> more = Fixed({{"HLDIA", "0.005"}, {"INTERNALS[1].SURFL", "0.02"}});
  for (const char* p : {"FLOOD_CALC=Yes", "D=2", "DCEAREAPCT=10", "FOAMFAC=1"}) more.push_back(p);
  QL_INTERNALSZW& m = Stage(SieveTray(more));
  ASSERT_LE(Solve(), 1e-9);
  EXPECT_NEAR(m.DCE_AREA.v(), 0.3141593, 1e-9);
  // Fair's correlation by hand at the solved loads.
  const double fml = m.FL_OUT.v() * 80, fmv = 3000, rl = 800, rv = 1.2;
  const double flow = fml / fmv * std::sqrt(rv / rl);
  const double aux1 = 0.0192 - 0.00667 * std::log(flow);
  const double aux3 = std::max(0.001, aux1 * std::exp((1.466 - 0.434 * flow) * 0.6));
  const double holeCorr = std::min(1.0, 0.5 + 5 * m.AO.v() / m.AACTIVE.v());
  const double flood = aux3 * holeCorr * std::pow(50 * 0.02, 0.2);
  const double csb = fmv / rv / (m.AACTIVE.v() * 3600) * std::sqrt(rv / (rl - rv));
  EXPECT_NEAR(m.FLOODFAC.v(), csb / flood, 1e-9);
  EXPECT_NEAR(m.FLOODFAC.v(), m.TRAY_FLOOD.Find(1).FLOOD_FAC.v(), 1e-12);
  // The backup: the pressure difference as liquid head, the level and the
  // downcomer loss UEC6 (Q/A)^2.
  const double hd = 1.2747e-08 * std::pow(m.QL_OUT.v() / m.DCE_AREA.v(), 2);
  const double backup = m.P_DIFF.v() / (800 * 9.80665 * 1e-5) + 0.06 + hd;
  EXPECT_NEAR(m.HT_BACKUP.v(), backup, 1e-12);
  EXPECT_NEAR(m.DCBACKUPFRAC.v(), std::min(1.0, backup / 0.6), 1e-12);
}

// A packed section of 1 m, HETP 1 m: the Leva gradient and the holdup forms.
std::vector<std::string> Packed(std::vector<std::string> more, std::vector<std::string> starts = {}) {
  std::vector<std::string> s = Fixed({{"D", "1"},
                                      {"HETP", "1"},
                                      {"SPSURF", "240"},
                                      {"INTERNALS[1].RHOML", "1000"},
                                      {"INTERNALS[1].MWL", "20"},
                                      {"INTERNALS[1].VISCL", "1"},
                                      {"INTERNALS[1].RHOVIN", "0.05"},
                                      {"INTERNALS[1].RHOMVIN", "1.2"},
                                      {"INTERNALS[1].UG", "1"},
                                      {"INTERNALS[1].P", "1"}});
  for (const char* p : {"INTTYPE=Packing", "VOIDAGE=0.6", "INTERNALS[1].PV_IN=1.01", "HLACTAR=0.1", "FOAMFAC=1", "AERAFAC=1", "OVERFAC=1"}) s.push_back(p);
  s.insert(s.end(), more.begin(), more.end());
  s.insert(s.end(), starts.begin(), starts.end());
  return s;
}

TEST_F(InternalsTest, IrrigatedPressureGradientFollowsTheLevaForm) {
  // An empty stage: the run-time IF sets UL to zero.
  QL_INTERNALSZW& empty = Stage(Packed(Fixed({{"INTERNALS[1].ML", "0"}, {"INTERNALS[1].HO", "0.05"}}), {"INTERNALS[1].UL=0"}));
  ASSERT_LE(Solve(), 1e-9);
  EXPECT_NEAR(empty.UL.v(), 0.0, 1e-15);
  EXPECT_NEAR((empty.PV_IN.v() - empty.P.v()) * 1e3, 4.9374, 1e-4);
  QL_INTERNALSZW& wet = Stage(Packed(Fixed({{"INTERNALS[1].ML", "1"}, {"INTERNALS[1].UL", "0.01"}})));
  ASSERT_LE(Solve(), 1e-9);
  EXPECT_NEAR((wet.PV_IN.v() - wet.P.v()) * 1e3, 5.0506, 1e-4);
}

TEST_F(InternalsTest, HoldupFormsGiveTheirOwnHoldups) {
  const std::pair<const char*, double> forms[] = {{"PACKINGHOLDUPFORM=Cubic root", 0.066759},
                                                  {"PACKINGHOLDUPFORM=Cubed", 0.051125}};
  for (const auto& [form, ho] : forms) {
    std::vector<std::string> s = Packed(Fixed({{"INTERNALS[1].ML", "1"}, {"INTERNALS[1].UL", "0.005"}}));
    s.push_back(form);
    QL_INTERNALSZW& m = Stage(s);
    ASSERT_LE(Solve(), 1e-9) << form;
    EXPECT_NEAR(m.DP.v(), 0.01, 1e-14);
    EXPECT_NEAR(m.HO.v(), ho, 1e-6) << form;
  }
}

}  // namespace

namespace {

// Vendor packing at chosen values of its own variables: the weight of the
// rigorous pressure difference, the blend, and the liquid volume's switch.
class VendorPackingTest : public InternalsTest {
 protected:
  // A bed the rating routine accepts: HETP 0.5 m in a 0.8 m column, packing
  // factor 200 1/m, voids 0.95, 200 m2/m3, Stichlmair constants 5, 3, 0.45.
  QL_INTERNALSZW& At(std::vector<std::string> values) {
    for (const char* v : {"INTTYPE=Vendor Packing", "PACKTYPE=1", "PACKVNDR=1", "PACKMTRL=1", "PACKDIM=1", "D=0.8",
                          "HETPC=0.5", "PACKSIZE=0.025", "PACKFAC=200", "PACKSHTTHK=1e35", "FOAMFAC=1", "OVERFAC=1",
                          "PDROPMETH=1", "VOIDFRAC=0.95", "PACKSPSURF=200", "C1=5", "C2=3", "C3=0.45",
                          "INTERNALS[1].RHOML=800", "INTERNALS[1].RHOMVIN=2.5", "INTERNALS[1].VISCL=0.3",
                          "INTERNALS[1].VISCVIN=0.01", "INTERNALS[1].SURFL=0.02", "INTERNALS[1].P=1",
                          "INTERNALS[1].MWL=40", "INTERNALS[1].MWVIN=40", "INTERNALS[1].FMV_IN=4000"})
      values.push_back(v);
    return Stage(values);
  }
};

TEST_F(VendorPackingTest, TheRigorousWeightRampsWithBothVelocities) {
  const struct {
    const char* ul;
    const char* ug;
    double av;
  } cases[] = {
      {"0.0001", "0.002", 0.0},   // the liquid at the start of its ramp
      {"0.000125", "0.0015", 0.5},  // half the liquid ramp, the vapour ramp complete
      {"0.000125", "0.00125", 0.25},
      {"0.001", "0.0005", 0.0},   // the vapour below its ramp
      {"0.001", "0.01", 1.0},
  };
  for (const auto& c : cases) {
    At({std::string("INTERNALS[1].UL=") + c.ul, std::string("INTERNALS[1].UG=") + c.ug,
        "INTERNALS[1].AV=" + std::to_string(c.av)});
    EXPECT_NEAR(ResidualOf("QL_Eqn73"), 0.0, 1e-12) << c.ul << " " << c.ug;
  }
  // The residual does see a wrong weight.
  At({"INTERNALS[1].UL=0.000125", "INTERNALS[1].UG=0.002", "INTERNALS[1].AV=0.3"});
  EXPECT_NEAR(ResidualOf("QL_Eqn73"), 0.3 - 0.5, 1e-12);
}

TEST_F(VendorPackingTest, ThePressureDifferenceBlendsTheRigorousAndSimpleValues) {
  At({"INTERNALS[1].AV=0.25", "INTERNALS[1].P_DIFF_RIG=0.004", "INTERNALS[1].P_DIFF_SIMPLE=0.002",
      "INTERNALS[1].P_DIFF=0.0025"});
  EXPECT_NEAR(ResidualOf("QL_Eqn76"), 0.0, 1e-15);
  At({"INTERNALS[1].AV=0.25", "INTERNALS[1].P_DIFF_RIG=0.004", "INTERNALS[1].P_DIFF_SIMPLE=0.002",
      "INTERNALS[1].P_DIFF=0.003"});
  EXPECT_NEAR(ResidualOf("QL_Eqn76"), -1000.0 * 0.0005, 1e-12);
}

TEST_F(VendorPackingTest, TheLiquidVolumeIsTheRigorousOneFromASmallLiquidFlow) {
  struct Case {
    const char* fml;
    const char* branch;
    double residual;
  } cases[] = {{"0.01", "QL_Eqn75", 1.0 - 3.0}, {"0.02", "QL_Eqn75", 1.0 - 3.0}, {"0.005", "QL_Eqn74", 1.0 - 2.0}};
  for (const auto& c : cases) {
    // FML_OUT is the flow the condition reads; VL 1, VL_SIMPLE 2, VL_RIG 3.
    At({std::string("INTERNALS[1].FML_OUT=") + c.fml, "INTERNALS[1].VL=1", "INTERNALS[1].VL_SIMPLE=2",
        "INTERNALS[1].VL_RIG=3"});
    // The IF's one row is labelled by the branch the condition picks and holds its residual.
    EXPECT_NEAR(ResidualOf(c.branch), c.residual, 1e-12) << c.fml;
  }
}

}  // namespace

namespace {

// A vendor sieve tray of 1 m in the test stage that the rating routine
// accepts: 0.6 m spacing, 50 mm weir, 10 % holes, 3000 kg/h of vapour at
// 1.2 kg/m3 over a liquid of 800 kg/m3.
class VendorTrayTest : public InternalsTest {
 protected:
  static std::string Num(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
  }
  QL_INTERNALSZW& Tray(const char* algorithm, std::vector<std::string> more = {}) {
    std::vector<std::string> s = Fixed({{"D", "1"},
                                        {"HT", "0.6"},
                                        {"HLDIA", "0.005"},
                                        {"HLPTCH", "0.015"},
                                        {"CAPSPACE", "0.1"},
                                        {"TRAYOFFCD", "0.1"},
                                        {"TRAYRT", "1"},
                                        {"INTERNALS[1].RHOML", "800"},
                                        {"INTERNALS[1].RHOMVIN", "1.2"},
                                        {"INTERNALS[1].RHOVIN", "0.04"},
                                        {"INTERNALS[1].SURFL", "0.02"},
                                        {"INTERNALS[1].VISCL", "0.3"},
                                        {"INTERNALS[1].VISCVIN", "0.01"},
                                        {"INTERNALS[1].MWL", "80"},
                                        {"INTERNALS[1].MWVIN", "30"},
                                        {"INTERNALS[1].FV_IN", "100"},
                                        {"INTERNALS[1].VL", "0.05"},
                                        {"INTERNALS[1].P", "1"}});
    // One pass; the panels and downcomers it does not use are held like the
    // first. Downcomers straight over the tray spacing.
    for (int k = 1; k <= 4; ++k)
      for (auto [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
               {"PANELHW", "0.05"}, {"TDCCLR", "0.04"}, {"TDCWT", "0.15"}, {"TDCWB", "0.12"}, {"TDCSH", "0.6"}}) {
        const bool panel = std::string(name) == "PANELHW";
        if (k == 4 && !panel) continue;
        std::string element = std::string(name) + "[" + std::to_string(k) + "]";
        s.insert(s.end(), {element + "=" + value, element + ".SPEC=fixed"});
      }
    for (const char* p : {"INTTYPE=Vendor Tray", "TRAYTYPE=1", "PASSES=1", "HLACTAR=0.1", "FOAMFAC=1", "AERAFAC=1",
                          "OVERFAC=1", "INTERNALS[1].PV_IN=1.01"})
      s.push_back(p);
    s.push_back(std::string("INTERNALS[1].VENDORALGORITHM=") + algorithm);
    s.insert(s.end(), more.begin(), more.end());
    return Stage(s);
  }
};

// "V11": the reference rating runs at the current vapour flow (at least
// 1 kg/h), and the dry-tray constant fitted there carries the dry drop over to
// the current state, so both dry drops (pressure difference less the clear
// liquid head) agree.
TEST_F(VendorTrayTest, V11CarriesTheReferenceDryDropToTheCurrentState) {
  const double g = 9.80665, rhoL = 800, rhoV = 1.2, fmv = 3000;
  const double pRef = 0.006, levelRef = 0.05, level = 0.06;
  const double dry = pRef - rhoL * g * levelRef * 1e-5;
  // The dry drop 2000 (P - head) = 7.716e-8 (0.01 F / k) (F / k) / rho_V (bar,
  // kg/h) solved for k (with the model's offsets 1e-7 and 1e-5).
  const double k = std::sqrt(7.71604938271605e-08 * 0.01 * fmv * (1e-05 + fmv) / rhoV / (2000 * dry)) - 1e-07;
  auto at = [&](double pdiff, double fmvRef) -> QL_INTERNALSZW& {
    return Tray("V11", {"INTERNALS[1].FMV_IN_REF=" + Num(fmvRef), "INTERNALS[1].P_DIFF_REF=" + Num(pRef),
                        "INTERNALS[1].LEVEL_REF=" + Num(levelRef), "INTERNALS[1].LEVELT=" + Num(level),
                        "INTERNALS[1].K_DP=" + Num(k), "INTERNALS[1].K_DPT=" + Num(k),
                        "INTERNALS[1].P_DIFF=" + Num(pdiff), "INTERNALS[1].FMV_IN=" + Num(fmv)});
  };
  const double pdiff = dry + rhoL * g * level * 1e-5;
  at(pdiff, fmv);
  EXPECT_NEAR(ResidualOf("QL_Eqn99"), 0.0, 1e-12);
  EXPECT_NEAR(ResidualOf("K_dp_calc"), 0.0, 1e-9);
  EXPECT_NEAR(ResidualOf("TrayPressureDrop"), 0.0, 1e-9);
  // A current pressure difference 0.1 mbar off is a dry drop 0.2 off (2000 per bar).
  at(pdiff + 1e-4, fmv);
  EXPECT_NEAR(std::fabs(ResidualOf("TrayPressureDrop")), 0.2, 1e-9);
  // The reference flow follows the current one, never below 1 kg/h.
  at(pdiff, 1.0);
  EXPECT_NEAR(std::fabs(ResidualOf("QL_Eqn99")), fmv - 1.0, 1e-9);
  Tray("V11", {"INTERNALS[1].FMV_IN=0.5", "INTERNALS[1].FMV_IN_REF=1"});
  EXPECT_NEAR(ResidualOf("QL_Eqn99"), 0.0, 1e-15);
}

// "V10": above the reference flow the pressure difference is the rating's at
// the current flows; below it, the simple one.
TEST_F(VendorTrayTest, V10TakesTheRatingsPressureDifferenceAboveTheReferenceFlow) {
  struct Case {
    const char* fmv;
    const char* branch;
    double residual;
  } cases[] = {{"3000", "QL_Eqn91", 0.004 - 0.006}, {"1.5", "QL_Eqn91", 0.004 - 0.006}, {"0.5", "QL_Eqn90", 0.004 - 0.005}};
  for (const auto& c : cases) {
    Tray("V10", {std::string("INTERNALS[1].FMV_IN=") + c.fmv, "INTERNALS[1].P_DIFF=0.004",
                 "INTERNALS[1].P_DIFF_SIMPLE=0.005", "INTERNALS[1].P_DIFF_RIG=0.006"});
    EXPECT_NEAR(std::fabs(ResidualOf(c.branch)), std::fabs(c.residual), 1e-12) << c.fmv;
  }
}

}  // namespace
