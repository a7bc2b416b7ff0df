// The material-stream block in a flowsheet that holds the column's molar
// weights: its members, the sets and specifications its statements give, the
// equations each option builds (counts against the closed forms, names,
// groups, trees against the formulas), the settings it refuses, and charges
// solved against numbers worked by hand: benzene/toluene from their molar
// weights (78.114, 92.141) and liquid densities (11.176126 and 9.376264
// kmol/m3 at 25 C, mixed ideally), LIGHT/HEAVY from the closed forms of its
// file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "host/properties_file.h"
#include "streams/materialstreamblockzw.h"
#include "tests/streams/stream_fixture.h"

using ::testing::ContainsRegex;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

using Block = QL_MATERIALSTREAMBLOCKZW;

const std::vector<std::string> kTwo = {"BENZENE", "TOLUENE"};
const std::vector<std::string> kThree = {"BENZENE", "TOLUENE", "P-XYLENE"};

// The column's molar weights, as the top model would hold them.
std::vector<StreamSetting> Weights(const std::vector<std::string>& components) {
  const std::map<std::string, std::string> mw = {{"BENZENE", "78.114"}, {"TOLUENE", "92.141"}, {"P-XYLENE", "106.165"},
                                                 {"WATER", "18.015"},   {"LIGHT", "50"},     {"HEAVY", "50"}};
  std::vector<StreamSetting> out;
  for (const auto& c : components) out.push_back(Set("MWC[" + c + "]", mw.at(c)));
  return out;
}

// Each component's element of an array set to the value.
std::vector<StreamSetting> Each(const std::string& array, const std::vector<std::string>& components,
                                const std::string& value, bool fix = false) {
  std::vector<StreamSetting> out;
  for (const auto& c : components) out.push_back({array + "[" + c + "]", value, fix});
  return out;
}

std::vector<StreamSetting> With(const StreamSetting& first, const std::vector<StreamSetting>& more) {
  return std::vector<StreamSetting>{first} + more;
}

class BlockTest : public StreamTest {
 protected:
  Block& Make(const std::vector<std::string>& components, const std::vector<StreamSetting>& settings) {
    return Built<Block>("MATERIALSTREAMBLOCKZW", components, Weights(components) + settings);
  }
  // A liquid charge of benzene and toluene at 25 C and 1.01325 bar.
  Block& Liquid(const std::vector<StreamSetting>& settings) {
    return Make(kTwo, std::vector<StreamSetting>{Set("VALIDPHASES", "Liquid-Only"), Fix("T", 25.0),
                                                 Fix("P", 1.01325)} +
                          settings);
  }
};

int SetSize(QL_Set& s) { return SizeOfSet(&s.v()); }
bool Fixed(QL_Variable& v) { return v.SPEC().Integer() == QL_SpecFixed; }

// Members ------------------------------------------------------------------------------

TEST_F(BlockTest, RegistersItsHundredAndFourPropertiesInOrder) {
  const char* const names[] = {
      "GLOBALFLASHBASIS", "UPDATEVERSION", "COMPPRIMARYPHASE", "CPMC", "HCONST", "HUNITS", "HUSER", "MWC", "RHOMC",
      "IN_F", "OUT_P", "VALIDPHASES", "FLOWBASIS", "COMPBASIS", "TOTFLOWSPEC", "FEEDCOMPS", "FEEDINDEX",
      "FEEDINDEX1", "VCOMPS", "LCOMPS", "L1COMPS", "L2COMPS", "FLASHBASIS", "ISDOSE", "PROPOPTION", "F", "FM", "FV",
      "FVLSTD", "FR", "FMR", "FVR", "FVLSTDR", "ZVLSTDR", "ZR", "ZMR", "FCR", "FMCR", "FVLSTDCR", "Z", "ZM",
      "ZVLSTD", "FC", "FMC", "FVLSTDC", "ZN", "ZMN", "ZVLSTDN", "FCN", "FMCN", "FVLSTDCN", "C", "CM", "T", "P",
      "VFR", "VFMR", "H", "MW", "RHO", "RHOM", "CPM", "Y", "X", "X1", "X2", "VF", "LF", "LF1", "LF2", "BETA", "HV",
      "HL", "HL1", "HL2", "RHOV", "RHOL", "RHOL1", "RHOL2", "MWV", "MWL", "MWL1", "MWL2", "VLSTDC", "MASSDOSAGE",
      "VOLUMEDOSAGE", "MOLEDOSAGE", "DOSAGEINTERVAL", "QL_PVAP_SET1", "PVAP", "QL_PLIQ_SET1", "PLIQ",
      "QL_PLIQW_SET1", "PLIQW", "QL_PFLASH2_SET1", "PFLASH2", "QL_PFLASH2W_SET1", "PFLASH2W", "QL_PFLASH3_SET1",
      "PFLASH3", "QL_PVAPSIMPLE_SET1", "PVAPSIMPLE", "QL_PLIQSIMPLE_SET1", "PLIQSIMPLE"};
  Block block;
  std::vector<std::string> registered;
  std::map<std::string, const QL_PropertyEntry*> entries;
  for (const auto& e : block.Properties()) {
    if (e.name == "ComponentList") continue;
    registered.push_back(e.name);
    entries[e.name] = &e;
  }
  ASSERT_EQ(std::size(names), 104u);
  EXPECT_THAT(registered, ElementsAreArray(names));
  EXPECT_EQ(entries["IN_F"]->direction, QL_DirInput);
  EXPECT_EQ(entries["OUT_P"]->direction, QL_DirOutput);
  EXPECT_EQ(entries["MWC"]->kind, QL_PropertyKind::External);
  EXPECT_EQ(entries["UPDATEVERSION"]->kind, QL_PropertyKind::Global);
  EXPECT_EQ(entries["VOLUMEDOSAGE"]->description, nullptr);
  EXPECT_STREQ(entries["MWV"]->description, "Vapor molar weight ");
  EXPECT_STREQ(entries["ISDOSE"]->description, "Flag to indicate if the charge is a dose or a continuous feed");
  // The local option types before any statement runs.
  EXPECT_STREQ(block.FLOWBASIS.String(), "Mole");
  EXPECT_STREQ(block.COMPBASIS.String(), "Mole-Flow");
  EXPECT_THAT(block.COMPBASIS.VALID().Value().Strings(),
              ElementsAreArray({"Mass-Conc", "Mass-Flow", "Mass-Frac", "Mole-Conc", "Mole-Flow", "Mole-Frac",
                                "StdVol-Flow", "StdVol-Frac"}));
  Block bare(false, nullptr);
  EXPECT_TRUE(bare.Properties().empty());
}

// Assignments ---------------------------------------------------------------------------

TEST_F(BlockTest, AnUnconnectedBlockFillsItsSetsAndFixesItsSpecification) {
  Block& b = Make(kThree, {});
  EXPECT_EQ(SetSize(b.FEEDINDEX), 3);
  EXPECT_EQ(SetSize(b.VCOMPS), 3);
  EXPECT_EQ(SetSize(b.LCOMPS), 3);
  for (QL_Set* empty : std::initializer_list<QL_Set*>{&b.FEEDCOMPS, &b.FEEDINDEX1, &b.L1COMPS, &b.L2COMPS})
    EXPECT_EQ(SetSize(*empty), 0) << empty->Path();
  // Only the vapour-liquid flash exists, and it takes the global flash basis.
  EXPECT_EQ(b.PFLASH2.Count(), 1u);
  for (QL_Matrix* none : std::initializer_list<QL_Matrix*>{&b.PVAP, &b.PLIQ, &b.PLIQW, &b.PFLASH2W, &b.PFLASH3,
                                                           &b.PVAPSIMPLE, &b.PLIQSIMPLE})
    EXPECT_EQ(none->Count(), 0u) << none->Path();
  EXPECT_STREQ(b.PFLASH2.Find(1).FLASHBASIS.String(), "Equation");
  EXPECT_STREQ(b.FLOWBASIS.String(), "Mass");
  EXPECT_TRUE(Fixed(b.FMR));
  EXPECT_FALSE(Fixed(b.FR));
  EXPECT_TRUE(Fixed(b.T));
  EXPECT_TRUE(Fixed(b.P));
  EXPECT_TRUE(Fixed(b.IN_F.AV));
  for (const auto& c : kThree) {
    EXPECT_TRUE(Fixed(b.FCR.Find(c))) << c;
    EXPECT_FALSE(Fixed(b.ZR.Find(c))) << c;
    EXPECT_DOUBLE_EQ(b.ZN.Find(c).Real(), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(b.IN_F.Z.Find(c).Real(), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(b.ZVLSTDR.Find(c).Real(), 1.0 / 3.0);
    EXPECT_EQ(b.ZR.Find(c).Real(), 0.0);
    EXPECT_EQ(b.FCN.Find(c).LOWER().Real(), 0.0);
  }
  EXPECT_EQ(b.Y.Count(), 3u);
  EXPECT_EQ(b.X1.Count(), 0u);
  EXPECT_EQ(b.DOSAGEINTERVAL.Real(), 0.00139);
  EXPECT_EQ(b.DOSAGEINTERVAL.LOWER().Real(), 1e-6);
}

TEST_F(BlockTest, OptionsDecideTheSetsSubmodelAndSpecifications) {
  struct Case {
    const char* what;
    std::vector<StreamSetting> settings;
    const char* submodel;  // the one array with an element, or "" for none
    int feed, standard, vapour, liquid, liquid1;
    bool temperatureFixed, compositionFixed;
  } cases[] = {
      {"IN_F connected", {Set("IN_F.IsConnected", "true")}, "", 0, 0, 0, 0, 0, false, false},
      {"Solid-Only", {Set("VALIDPHASES", "Solid-Only")}, "", 2, 0, 0, 0, 0, true, true},
      {"simple vapour-liquid", {Set("PROPOPTION", "Simple")}, "", 2, 0, 2, 2, 0, true, true},
      {"simple vapour", {Set("PROPOPTION", "Simple"), Set("VALIDPHASES", "Vapor-Only")}, "PVAPSIMPLE", 2, 0, 2, 0, 0,
       true, true},
      {"rigorous liquid in capitals", {Set("PROPOPTION", "RIGOROUS"), Set("VALIDPHASES", "Liquid-Only")}, "PLIQ", 2, 0,
       0, 2, 0, true, true},
      {"free water", {Set("VALIDPHASES", "Liquid-FreeWater")}, "PLIQW", 2, 0, 0, 0, 2, true, true},
      {"three phases", {Set("VALIDPHASES", "Vapor-Liquid-Liquid")}, "PFLASH3", 2, 0, 2, 0, 2, true, true},
      {"a fixed vapour fraction", {Fix("VFR", 0.5)}, "PFLASH2", 2, 0, 2, 2, 0, false, true},
      {"a standard-volume flow", {Set("FLOWBASIS", "StdVol")}, "PFLASH2", 2, 2, 2, 2, 0, true, true},
      {"a mole concentration", {Set("COMPBASIS", "Mole-Conc")}, "PFLASH2", 2, 2, 2, 2, 0, true, true},
  };
  for (const auto& c : cases) {
    Block& b = Make(kTwo, c.settings);
    for (const auto& e : b.Properties()) {
      auto* array = dynamic_cast<QL_BASE_I*>(e.member);
      if (!array) continue;
      EXPECT_EQ(array->Count(), e.name == c.submodel ? 1u : 0u) << c.what << ": " << e.name;
    }
    EXPECT_EQ(SetSize(b.FEEDINDEX), c.feed) << c.what;
    EXPECT_EQ(SetSize(b.FEEDINDEX1), c.standard) << c.what;
    EXPECT_EQ(SetSize(b.VCOMPS), c.vapour) << c.what;
    EXPECT_EQ(SetSize(b.LCOMPS), c.liquid) << c.what;
    EXPECT_EQ(SetSize(b.L1COMPS), c.liquid1) << c.what;
    EXPECT_EQ(SetSize(b.L2COMPS), c.liquid1) << c.what;
    EXPECT_EQ(Fixed(b.T), c.temperatureFixed) << c.what;
    EXPECT_EQ(Fixed(b.IN_F.AV), c.feed > 0) << c.what;
    const bool composition = c.feed > 0 && (Fixed(b.FCR.Find("BENZENE")) || Fixed(b.C.Find("BENZENE")));
    EXPECT_EQ(composition, c.compositionFixed) << c.what;
    // The total of the flow basis is fixed whatever the inlet.
    EXPECT_TRUE(Fixed(b.FMR) || Fixed(b.FVLSTDR)) << c.what;
  }
}

// Equations -----------------------------------------------------------------------------

TEST_F(BlockTest, CountsFollowTheClosedForms) {
  struct Case {
    const char* what;
    std::vector<StreamSetting> settings;
    int constant, perComponent;
  } cases[] = {
      {"connected, mole basis", {Set("IN_F.IsConnected", "true"), Set("FLOWBASIS", "Mole")}, 16, 2},
      {"connected, mass basis", {Set("IN_F.IsConnected", "true")}, 16, 2},
      {"connected, volume basis", {Set("IN_F.IsConnected", "true"), Set("FLOWBASIS", "Volume")}, 16, 2},
      {"connected, a basis refused unconnected",
       {Set("IN_F.IsConnected", "true"), Set("COMPBASIS", "StdVol-Frac"), Set("PROPOPTION", "Simple")}, 16, 2},
      {"unconnected, flows normalised", {}, 30, 13},
      {"unconnected, flows as given", {Set("TOTFLOWSPEC", "false")}, 31, 13},
      {"rigorous liquid by mass fractions",
       {Set("VALIDPHASES", "Liquid-Only"), Set("COMPBASIS", "Mass-Frac"), Set("ZMR[BENZENE]", "0.5")}, 22, 10},
      {"simple liquid by mole flows", {Set("PROPOPTION", "Simple"), Set("VALIDPHASES", "Liquid-Only")}, 23, 11},
  };
  for (const auto& c : cases) {
    for (const auto* list : {&kTwo, &kThree}) {
      const int n = static_cast<int>(list->size());
      Block& b = Make(*list, c.settings);
      const int expected = c.constant + c.perComponent * n;
      EXPECT_EQ(BuildEquations(), expected) << c.what << ", n = " << n;
      EXPECT_EQ(b.Book().ownEqnCount, expected) << c.what << ", n = " << n;
      EXPECT_EQ(static_cast<int>(NamesAndGroups(b.Book().groupBase).size()), expected) << c.what << ", n = " << n;
      EXPECT_EQ(QL_CheckAgreement(b), "") << c.what << ", n = " << n;
    }
  }
}

TEST_F(BlockTest, TheUnconnectedDefaultsBuildTheirEquationsInTheirGroups) {
  Block& b = Make(kTwo, {});
  ASSERT_EQ(BuildEquations(), 56);
  std::vector<std::string> expected;
  auto add = [&](int n, int offset, int times = 1) {
    for (int k = 0; k < times; ++k) expected.push_back("QL_Eqn" + std::to_string(n) + " +" + std::to_string(offset));
  };
  // The vapour-liquid flash's couplings, the composition rows once per component.
  for (int n = 23; n <= 35; ++n) add(n, 660 + n, (n >= 25 && n <= 27) ? 2 : 1);
  for (int n = 82; n <= 93; ++n) add(n, 660 + n, (n == 85 || n == 92) ? 2 : 1);
  for (int n = 97; n <= 99; ++n) add(n, 754);
  for (int n = 104; n <= 106; ++n) add(n, n + 651);
  for (int n : {108, 110}) add(n, 758);
  for (int n : {111, 112, 115, 119}) add(n, 758, 2);
  for (int n = 125; n <= 128; ++n) add(n, 758, 2);
  for (int n : {129, 130}) add(n, 758);
  EXPECT_EQ(NamesAndGroups(b.Book().groupBase), expected);
}

TEST_F(BlockTest, TreesFollowTheFormulas) {
  struct Case {
    std::vector<StreamSetting> settings;
    const char* name;
    std::string tree;
    std::vector<std::string> components = kTwo;
  } cases[] = {
      {{},
       "QL_Eqn93",
       "(- MW (+ (sum (* ::MWC[BENZENE] ZN[BENZENE]) (* ::MWC[TOLUENE] ZN[TOLUENE])) "
       "(* 75 (max 0 (- 1 (sum ZN[BENZENE] ZN[TOLUENE]))))))"},
      {{}, "QL_Eqn104", "(- 1.0 (* IN_F.V RHO))"},
      {{}, "QL_Eqn108", "(- 1 (* RHO (+ (/ VF RHOV) (/ (- 1 VF) RHOL))))"},
      {{}, "QL_Eqn111", "(- (* ZMN[BENZENE] MW) (* (* (sum ZN[BENZENE] ZN[TOLUENE]) ZN[BENZENE]) ::MWC[BENZENE]))"},
      {{}, "QL_Eqn112", "(- FCR[BENZENE] (* (sum FCR[BENZENE] FCR[TOLUENE]) IN_F.Z[BENZENE]))"},
      {{},
       "QL_Eqn129",
       "(- (* VFMR (sum (* ::MWC[BENZENE] IN_F.Z[BENZENE]) (* ::MWC[TOLUENE] IN_F.Z[TOLUENE]))) "
       "(* (* VFR MWV) (sum IN_F.Z[BENZENE] IN_F.Z[TOLUENE])))"},
      {{}, "QL_Eqn130", "(+ -1.0 OUT_P.SLIP)"},
      {{Set("VALIDPHASES", "Vapor-Liquid-Liquid")},
       "QL_Eqn109",
       "(- 1 (* RHO (+ (+ (/ VF RHOV) (/ LF1 RHOL1)) (/ (- (- 1 VF) LF1) RHOL2))))"},
      {{Set("VALIDPHASES", "Liquid-FreeWater")},
       "QL_Eqn107",
       "(- 1 (* RHO (+ (/ LF1 RHOL1) (/ (- 1 LF1) RHOL2))))",
       {"TOLUENE", "WATER"}},
      {{Set("COMPBASIS", "Mole-Frac"), Set("ZR[BENZENE]", "0.5")},
       "QL_Eqn116",
       "(- (* IN_F.Z[BENZENE] (max (sum ZR[BENZENE] ZR[TOLUENE]) 0.01)) ZR[BENZENE])"},
      {{Set("COMPBASIS", "Mass-Frac"), Set("ZMR[BENZENE]", "0.5")},
       "QL_Eqn117",
       "(- (* (* IN_F.Z[BENZENE] (max (sum (/ ZMR[BENZENE] ::MWC[BENZENE]) (/ ZMR[TOLUENE] ::MWC[TOLUENE])) "
       "(/ 0.01 (maxlist ::MWC[BENZENE] ::MWC[TOLUENE])))) ::MWC[BENZENE]) ZMR[BENZENE])"},
      {{Set("COMPBASIS", "Mass-Flow")},
       "QL_Eqn114",
       "(- (* (* IN_F.Z[BENZENE] (sum (/ FMCR[BENZENE] ::MWC[BENZENE]) (/ FMCR[TOLUENE] ::MWC[TOLUENE]))) "
       "::MWC[BENZENE]) FMCR[BENZENE])"},
      {{Set("COMPBASIS", "Mass-Flow"), Set("TOTFLOWSPEC", "false")},
       "QL_Eqn124",
       "(- FM (sum FMCN[BENZENE] FMCN[TOLUENE]))"},
      {{Set("FLOWBASIS", "mole")}, "QL_Eqn94", "(- (* FR IN_F.AV) F)"},
      {{Set("FLOWBASIS", "Volume")}, "QL_Eqn102", "(- FR (* FVR RHO))"},
  };
  for (const auto& c : cases) {
    Make(c.components, c.settings);
    BuildEquations();
    EXPECT_EQ(Tree(c.name), c.tree) << c.name;
  }
}

// Refusals ------------------------------------------------------------------------------

TEST_F(BlockTest, SettingsThatLeaveTheStreamWithoutEquationsAreRefused) {
  struct Case {
    std::vector<StreamSetting> settings;
    std::string message;  // "" when the build goes through
  } cases[] = {
      {{Set("VALIDPHASES", "Solid-Only")}, "option VALIDPHASES \"Solid-Only\" with PROPOPTION \"Rigorous\""},
      {{Set("PROPOPTION", "Simple")}, "option VALIDPHASES \"Vapor-Liquid\" with PROPOPTION \"Simple\""},
      {{Set("IN_F.IsConnected", "true"), Set("FLOWBASIS", "StdVol")}, "option FLOWBASIS \"StdVol\" is not supported"},
      {{Set("FLOWBASIS", "StdVol")}, "option FLOWBASIS \"StdVol\" is not supported"},
      {{Set("COMPBASIS", "StdVol-Flow")}, "option COMPBASIS \"StdVol-Flow\" is not supported"},
      {{Set("COMPBASIS", "StdVol-Frac")}, "option COMPBASIS \"StdVol-Frac\" is not supported"},
      {{Set("COMPBASIS", "Mole-Frac")}, "option COMPBASIS \"Mole-Frac\" fixes ZR, whose elements sum to 0"},
      {{Set("COMPBASIS", "Mass-Frac")}, "option COMPBASIS \"Mass-Frac\" fixes ZMR, whose elements sum to 0"},
      {Each("FCR", kTwo, "0"), "option COMPBASIS \"Mole-Flow\" fixes FCR, whose elements sum to 0"},
      {With(Set("COMPBASIS", "Mass-Flow"), Each("FMCR", kTwo, "0")), "COMPBASIS \"Mass-Flow\" fixes FMCR"},
      {With(Set("COMPBASIS", "Mole-Conc"), Each("C", kTwo, "0")), "COMPBASIS \"Mole-Conc\" fixes C,"},
      {With(Set("COMPBASIS", "Mass-Conc"), Each("CM", kTwo, "0")), "COMPBASIS \"Mass-Conc\" fixes CM,"},
      // One component given is a composition.
      {{Set("COMPBASIS", "Mole-Frac"), Set("ZR[TOLUENE]", "0.2")}, ""},
      // Connected, the block defines no composition.
      {{Set("IN_F.IsConnected", "true"), Set("COMPBASIS", "Mole-Frac")}, ""},
  };
  for (const auto& c : cases) {
    Make(kTwo, c.settings);
    const std::string error = ErrorOf([&] { BuildEquations(); });
    if (c.message.empty()) {
      EXPECT_EQ(error, "") << c.settings.back().path;
      continue;
    }
    EXPECT_THAT(error, HasSubstr(c.message));
    EXPECT_THAT(error, HasSubstr("MATERIALSTREAMBLOCKZW"));
  }
}

TEST_F(BlockTest, ABlockAloneNamesTheColumnPropertyItLacks) {
  Build("MATERIALSTREAMBLOCKZW", kTwo, {}, false);
  const std::string error = ErrorOf([&] { BuildEquations(); });
  EXPECT_THAT(error, ContainsRegex("external reference (COMPPRIMARYPHASE|CPMC|HCONST|HUNITS|HUSER|MWC|RHOMC) is "
                                   "not bound"));
}

// Solved charges ---------------------------------------------------------------------------

TEST_F(BlockTest, AChargeByMassFractionsGivesItsMolarComposition) {
  struct Case {
    double zmBenzene;
    double zBenzene, mw, f;
  } cases[] = {
      {0.5, 0.541194, 84.5497, 11.82737},
      {0.6, 0.638905, 83.17908, 12.02225},
  };
  for (const auto& c : cases) {
    Block& b = Liquid({Set("COMPBASIS", "Mass-Frac"), Fix("FMR", 1000.0), Fix("ZMR[BENZENE]", c.zmBenzene),
                       Fix("ZMR[TOLUENE]", 1.0 - c.zmBenzene)});
    BuildEquations();
    Solve();
    const double z = b.IN_F.Z.Find("BENZENE").Real();
    EXPECT_NEAR(z, c.zBenzene, 1e-6 * c.zBenzene);
    EXPECT_NEAR(b.IN_F.Z.Find("TOLUENE").Real(), 1.0 - c.zBenzene, 1e-6);
    EXPECT_NEAR(b.ZN.Find("BENZENE").Real(), z, 1e-12);
    EXPECT_NEAR(b.ZR.Find("BENZENE").Real(), z, 1e-12);
    EXPECT_NEAR(b.MW.Real(), c.mw, 1e-6 * c.mw);
    EXPECT_NEAR(b.F.Real(), c.f, 1e-6 * c.f);
    EXPECT_NEAR(b.FR.Real(), c.f, 1e-6 * c.f);
    EXPECT_NEAR(b.OUT_P.F.Real(), c.f, 1e-6 * c.f);
    EXPECT_NEAR(b.ZMN.Find("BENZENE").Real(), c.zmBenzene, 1e-9);
    EXPECT_NEAR(b.FMCN.Find("BENZENE").Real(), 1000.0 * c.zmBenzene, 1e-6);
    EXPECT_NEAR(b.FCN.Find("BENZENE").Real(), c.f * c.zBenzene, 1e-6 * c.f);
  }
  // Half and half by mass: the ideal mixture's density and what follows from it.
  Block& b = Liquid({Set("COMPBASIS", "Mass-Frac"), Fix("FMR", 1000.0), Fix("ZMR[BENZENE]", 0.5),
                     Fix("ZMR[TOLUENE]", 0.5)});
  BuildEquations();
  Solve();
  const double z = 0.541194;
  const double rho = 1.0 / (z / 11.176126 + (1.0 - z) / 9.376264);
  EXPECT_NEAR(b.RHO.Real(), 10.27149, 1e-6 * 10.27149);
  EXPECT_NEAR(b.RHO.Real(), rho, 2e-6 * rho);
  EXPECT_NEAR(b.FV.Real(), 1.151475, 1e-6 * 1.151475);
  EXPECT_NEAR(b.FVR.Real(), 1.151475, 1e-6 * 1.151475);
  EXPECT_NEAR(b.RHOM.Real(), 868.4514, 1e-6 * 868.4514);
  EXPECT_NEAR(b.C.Find("BENZENE").Real(), 5.558872, 1e-6 * 5.558872);
  EXPECT_NEAR(b.C.Find("TOLUENE").Real(), 4.712622, 1e-6 * 4.712622);
  EXPECT_NEAR(b.CM.Find("BENZENE").Real(), 434.2257, 1e-6 * 434.2257);
  EXPECT_NEAR(b.CM.Find("TOLUENE").Real(), 434.2257, 1e-6 * 434.2257);
  EXPECT_NEAR(b.OUT_P.SLIP.Real(), 1.0, 1e-12);
  EXPECT_NEAR(b.OUT_P.Z.Find("BENZENE").Real(), 0.541194, 1e-6);
}

TEST_F(BlockTest, MoleFractionsAndMoleFlowsGiveTheirNormalisedComposition) {
  // Mole fractions (0.3, 0.2) sum to 0.5 and are normalised; ZR keeps them.
  Block& frac = Liquid({Set("FLOWBASIS", "Mole"), Fix("FR", 10.0), Set("COMPBASIS", "Mole-Frac"),
                        Fix("ZR[BENZENE]", 0.3), Fix("ZR[TOLUENE]", 0.2)});
  BuildEquations();
  Solve();
  const double mw = 0.6 * 78.114 + 0.4 * 92.141;
  EXPECT_NEAR(frac.IN_F.Z.Find("BENZENE").Real(), 0.6, 1e-9);
  EXPECT_NEAR(frac.IN_F.Z.Find("TOLUENE").Real(), 0.4, 1e-9);
  EXPECT_NEAR(frac.MW.Real(), 83.7248, 1e-9);
  EXPECT_NEAR(frac.MW.Real(), mw, 1e-9);
  EXPECT_NEAR(frac.FM.Real(), 837.248, 1e-7);
  EXPECT_NEAR(frac.ZMN.Find("BENZENE").Real(), 0.6 * 78.114 / mw, 1e-9);
  EXPECT_NEAR(frac.ZMN.Find("BENZENE").Real(), 0.559791, 1e-6);
  EXPECT_NEAR(frac.ZMR.Find("BENZENE").Real(), frac.ZMN.Find("BENZENE").Real(), 1e-12);
  EXPECT_NEAR(frac.ZMR.Find("TOLUENE").Real(), 0.440209, 1e-6);
  EXPECT_EQ(frac.ZR.Find("BENZENE").Real(), 0.3);

  // Component flows (3, 1) at a total of 8 kmol/h.
  Block& flows = Liquid({Set("FLOWBASIS", "Mole"), Fix("FR", 8.0), Fix("FCR[BENZENE]", 3.0), Fix("FCR[TOLUENE]", 1.0)});
  BuildEquations();
  Solve();
  EXPECT_NEAR(flows.IN_F.Z.Find("BENZENE").Real(), 0.75, 1e-9);
  EXPECT_NEAR(flows.FCN.Find("BENZENE").Real(), 6.0, 1e-9);
  EXPECT_NEAR(flows.FCN.Find("TOLUENE").Real(), 2.0, 1e-9);
  EXPECT_NEAR(flows.F.Real(), 8.0, 1e-9);
}

// Concentrations fix the inlet's composition over the density, and ZR and
// ZMR report it: of a vapour, and of a liquid, whose density the property core
// takes at the normalised composition (C (6, 4) at 10 kmol/m3 is Z (0.6, 0.4),
// not any multiple of it).
TEST_F(BlockTest, AConcentrationBasisGivesTheCompositionFromTheDensity) {
  LoadPropertiesFile(kLightHeavyFile);
  for (const auto& [v, phases] : {std::pair{kLightHeavyVapour, "Vapor-Only"}, {kLightHeavyLiquid, "Liquid-Only"}}) {
    for (const ConcentrationCase& c :
         {ConcentrationCase{"Mole-Conc", "C", v.rho}, {"Mass-Conc", "CM", 50.0 * v.rho}}) {
      SCOPED_TRACE(std::string(v.phase) + ", " + c.basis);
      Block& b = Make(v.components, v.Settings(c) + std::vector<StreamSetting>{Set("VALIDPHASES", phases),
                                                                               Set("FLOWBASIS", "Mole"), Fix("FR", 2.0)});
      BuildEquations();
      Solve();
      EXPECT_NEAR(b.RHO.Real(), v.rho, 1e-9 * v.rho);
      EXPECT_NEAR(b.FM.Real(), 100.0, 1e-9);
      v.Expect({{QL_Elements(b.IN_F.Z), 1.0},
                {QL_Elements(b.ZR), 1.0},
                {QL_Elements(b.ZMR), 1.0},
                {QL_Elements(b.C), v.rho},
                {QL_Elements(b.CM), 50.0 * v.rho},
                {QL_Elements(b.FCN), 2.0}},
               c.basis);
    }
  }
}

// The bubble-point temperature of a LIGHT/HEAVY liquid of LIGHT fraction x at
// 760 mmHg: LIGHT's vapour pressure is twice HEAVY's.
double BubblePoint(double x) { return 1500.0 / (7.0 - std::log10(760.0 / (1.0 + x))) - 230.0; }

TEST_F(BlockTest, AVapourFractionAtFixedPressureGivesTheBubbleAndDewPoints) {
  LoadPropertiesFile(kLightHeavyFile);
  const std::vector<std::string> lh = {"LIGHT", "HEAVY"};
  struct Case {
    double vf;
    double xLight, yLight;
  } cases[] = {
      {0.0, 0.5, 2.0 / 3.0},
      // Half vaporised: x + y = 1 with y = 2x / (1 + x), so x = sqrt(2) - 1.
      {0.5, std::sqrt(2.0) - 1.0, 2.0 - std::sqrt(2.0)},
      {1.0, 1.0 / 3.0, 0.5},
  };
  for (const auto& c : cases) {
    Block& b = Make(lh, {Set("FLOWBASIS", "Mole"), Fix("FR", 10.0), Set("COMPBASIS", "Mole-Frac"),
                         Fix("ZR[LIGHT]", 0.5), Fix("ZR[HEAVY]", 0.5), Fix("VFR", c.vf), Fix("P", 1.01325)});
    EXPECT_FALSE(Fixed(b.T));
    BuildEquations();
    Solve();
    EXPECT_NEAR(b.T.Real(), BubblePoint(c.xLight), 1e-4) << c.vf;
    EXPECT_NEAR(b.X.Find("LIGHT").Real(), c.xLight, 1e-6) << c.vf;
    EXPECT_NEAR(b.Y.Find("LIGHT").Real(), c.yLight, 1e-6) << c.vf;
    EXPECT_NEAR(b.VF.Real(), c.vf, 1e-9) << c.vf;
    // Both weigh 50: the mass vapour fraction is the molar one.
    EXPECT_NEAR(b.VFMR.Real(), c.vf, 1e-9) << c.vf;
  }
  // The liquid at its bubble point has the liquid's density, the vapour at
  // its dew point the ideal gas's.
  Block& liquid = Make(lh, {Set("FLOWBASIS", "Mole"), Fix("FR", 10.0), Set("COMPBASIS", "Mole-Frac"),
                            Fix("ZR[LIGHT]", 0.5), Fix("ZR[HEAVY]", 0.5), Fix("VFR", 0.0), Fix("P", 1.01325)});
  BuildEquations();
  Solve();
  EXPECT_NEAR(liquid.RHO.Real(), 10.0, 1e-9);
  Block& vapour = Make(lh, {Set("FLOWBASIS", "Mole"), Fix("FR", 10.0), Set("COMPBASIS", "Mole-Frac"),
                            Fix("ZR[LIGHT]", 0.5), Fix("ZR[HEAVY]", 0.5), Fix("VFR", 1.0), Fix("P", 1.01325)});
  BuildEquations();
  Solve();
  const double tk = BubblePoint(1.0 / 3.0) + 273.15;
  EXPECT_NEAR(vapour.RHO.Real(), 1.01325 / (0.0831433 * tk), 1e-6 * vapour.RHO.Real());
  EXPECT_NEAR(vapour.RHO.Real(), vapour.RHOV.Real(), 1e-12);
}

TEST_F(BlockTest, AConnectedBlockPassesItsInletThroughAtItsOwnFlow) {
  Block& b = Make(kTwo, {Set("IN_F.IsConnected", "true"), Set("FLOWBASIS", "Mole"), Fix("FR", 2.0),
                         Fix("IN_F.Z[BENZENE]", 0.5), Fix("IN_F.Z[TOLUENE]", 0.5), Fix("IN_F.T", 80.0),
                         Fix("IN_F.P", 2.0), Fix("IN_F.H", -0.01), Fix("IN_F.V", 0.1), Fix("IN_F.AV", 0.5)});
  EXPECT_EQ(BuildEquations(), 20);
  Solve();
  EXPECT_DOUBLE_EQ(b.OUT_P.AV.Real(), 0.5);
  EXPECT_DOUBLE_EQ(b.OUT_P.T.Real(), 80.0);
  EXPECT_DOUBLE_EQ(b.OUT_P.P.Real(), 2.0);
  EXPECT_DOUBLE_EQ(b.OUT_P.Z.Find("TOLUENE").Real(), 0.5);
  EXPECT_DOUBLE_EQ(b.OUT_P.H.Real(), -0.01);
  EXPECT_DOUBLE_EQ(b.OUT_P.V.Real(), 0.1);
  EXPECT_NEAR(b.F.Real(), 1.0, 1e-12);
  EXPECT_NEAR(b.OUT_P.F.Real(), 1.0, 1e-12);
  EXPECT_NEAR(b.RHO.Real(), 10.0, 1e-12);
  EXPECT_NEAR(b.FV.Real(), 0.1, 1e-12);
  EXPECT_NEAR(b.MW.Real(), 85.1275, 1e-9);
  EXPECT_NEAR(b.FM.Real(), 85.1275, 1e-9);
  EXPECT_NEAR(b.FMR.Real(), 170.255, 1e-9);
  EXPECT_NEAR(b.FVR.Real(), 0.2, 1e-12);
  EXPECT_EQ(b.PFLASH2.Count() + b.PLIQ.Count(), 0u);
}

}  // namespace
