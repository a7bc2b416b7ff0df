// The total-reflux block with a pressure profile, its first equations in its
// test column: which exist under which options, in which order and groups,
// their trees, and their residuals at hand-computed states.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "platform/framework/ql_record.h"
#include "trchp_fixture.h"

using ::testing::HasSubstr;

namespace {

// Counts and order ------------------------------------------------------------------------

TEST_F(TotalRefluxChpTest, TheFirstEquationsFollowTheOptions) {
  // QL_Eqn1 to 56, 57 to 108; the two-liquid bubble points 109 to 124:
  // NSTAGEACT flashes of 3n + 5 outputs and NSTAGEACT + 2 mixing rows; the
  // states 125 to 142: the drum's 3 + n, with two liquids in the condenser
  // 2n + 4 more, the pot's 2 and each stage's 2 + 4n; the vapour traffic
  // 143 to 152: NSTAGEACT - 1 flows, each stage's liquid and the inlet's
  // area and pressure drop; the internals' inputs 153 to 205: 4 per stage
  // (5 with two liquids throughout), then 5 for a tray above the lowest stage
  // and 3 on it, 5 for packing, 10 and 9 for vendor internals (a conditional's
  // two branches share one), and 4 per stage when the holdups are torn. Each
  // procedure output is one equation.
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    std::vector<std::string> components;
    int first, second, third, states, traffic, internals = 2 * (4 + 5) + (4 + 3);
    int conditionals = 0;  // each declares its two branches under one index
  } cases[] = {
      {"the test column", {}, {"LIGHT25", "HEAVY25"}, 35, 99, 0, 5 + 2 + 3 * 10, 4 + 3 + 2},
      {"two liquids, three components, TotalRefluxStart",
       {"VALIDPHASES=Vapor-Liquid-Liquid", "INITMODE=TotalRefluxStart"},
       {"LIGHT25", "HEAVY25", "LIGHT"},
       65,
       111,
       5 * 14 + 7,
       6 + 10 + 2 + 3 * 14,
       4 + 3 + 2,
       2 * (5 + 5) + (5 + 3)},
      {"no drum", {"REFLUXDRUM=No"}, {"LIGHT25", "HEAVY25"}, 30, 97, 0, 2 + 3 * 10, 4 + 3 + 2},
      {"liquid condenser", {"VALIDPHASES=Vapor-Liquid-LiquidCondenser"}, {"LIGHT25", "HEAVY25"}, 48, 108, 0,
       5 + 8 + 2 + 3 * 10, 4 + 3 + 2},
      {"free-water condenser", {"VALIDPHASES=Vapor-Liquid-FreeWaterCondenser"}, {"LIGHT25", "HEAVY25"}, 48, 108, 0,
       5 + 8 + 2 + 3 * 10, 4 + 3 + 2},
      {"NSTAGEACT 3", {"NSTAGEACT=3", "INITMODE=TotalRefluxStart"}, {"LIGHT25", "HEAVY25"}, 25, 59, 0, 5 + 2 + 10, 2 + 1 + 2,
       4 + 3},
      {"NSTAGEACT 2", {"NSTAGEACT=2", "TEARHOLDUPS=Yes"}, {"LIGHT25", "HEAVY25"}, 20, 36, 0, 5 + 2, 1 + 2, 0},
      // Two liquids throughout, s stages, n components, a drum: 35 + n + 9 s,
      // then 15 s + 4 n + (s + 1) + 5 + 3 n + 3 n s + 2 n (the holdups, the
      // charge split, the units' component holdups and the pot's). Free water
      // gives the drum its two liquids' links too.
      {"free water, NSTAGEACT 2", {"VALIDPHASES=Vapor-Liquid-FreeWater", "NSTAGEACT=2"}, {"LIGHT25", "HEAVY25"},
       37, 24, 2 * 11 + 4, 5 + 8 + 2, 1 + 2, 0},
      {"two liquids, NSTAGEACT 3", {"VALIDPHASES=Vapor-Liquid-Liquid", "NSTAGEACT=3"}, {"LIGHT25", "HEAVY25"},
       46, 46, 3 * 11 + 5, 5 + 8 + 2 + 10, 2 + 1 + 2, 5 + 3},
      // The internals' types, stage by stage, and the holdup tear.
      {"vendor trays", {"STAGE[2].INTTYPE=Vendor Tray", "STAGE[3].INTTYPE=Vendor Tray", "STAGE[4].INTTYPE=Vendor Tray"}, {"LIGHT25", "HEAVY25"}, 35, 99, 0, 5 + 2 + 3 * 10, 4 + 3 + 2,
       2 * (4 + 10) + (4 + 9), 3},
      {"packing", {"STAGE[2].INTTYPE=Packing", "STAGE[3].INTTYPE=Packing", "STAGE[4].INTTYPE=Packing"}, {"LIGHT25", "HEAVY25"}, 35, 99, 0, 5 + 2 + 3 * 10, 4 + 3 + 2,
       2 * (4 + 5) + (4 + 5)},
      {"mixed, lower case", {"STAGE[2].INTTYPE=vendor packing", "STAGE[3].INTTYPE=packing", "STAGE[4].INTTYPE=vendor tray"},
       {"LIGHT25", "HEAVY25"}, 35, 99, 0, 5 + 2 + 3 * 10, 4 + 3 + 2, (4 + 10) + (4 + 5) + (4 + 9), 2},
      {"torn, TotalRefluxStart", {"INITMODE=TotalRefluxStart", "TEARHOLDUPS=Yes"}, {"LIGHT25", "HEAVY25"}, 35, 101, 0,
       5 + 2 + 3 * 10, 4 + 3 + 2, 2 * (4 + 5) + (4 + 3) + 3 * 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Host(c.settings, c.components);
    QL_TOTALREFLUXCHPZW& tr = Chp();
    const int whole = c.first + c.second + c.third + c.states + c.traffic + c.internals;
    EXPECT_EQ(StretchOf(tr, 1, 56), c.first);
    EXPECT_EQ(StretchOf(tr, 57, 108), c.second);
    EXPECT_EQ(StretchOf(tr, 109, 124), c.third);
    EXPECT_EQ(StretchOf(tr, 125, 142), c.states);
    EXPECT_EQ(StretchOf(tr, 143, 152), c.traffic);
    EXPECT_EQ(StretchOf(tr, 153, 205), c.internals + c.conditionals);
    EXPECT_EQ(tr.Book().ownEqnCount, whole);
    EXPECT_EQ(EquationCount(tr), whole);
    EXPECT_EQ(QL_CheckAgreement(tr), "");
    EXPECT_EQ(QL_CheckTrees(tr), "");
  }
}

TEST_F(TotalRefluxChpTest, TheTestColumnsEquationsComeInOrderWithTheirGroups) {
  Host({});
  std::vector<std::string> want;
  auto add = [&](const char* name, int group, int times = 1) {
    for (int k = 0; k < times; ++k) want.push_back(std::string(name) + " g" + std::to_string(group));
  };
  add("QL_Eqn1", 923);
  add("QL_Eqn2", 924, 2);
  add("QL_Eqn3", 925);
  add("QL_Eqn4", 926);
  add("QL_Eqn5[1]", 927);
  add("QL_Eqn6[1]", 928);
  add("QL_Eqn7[1]", 929);
  add("QL_Eqn8[1]", 929);
  add("QL_Eqn15[1]", 930);
  add("QL_Eqn16", 931);
  add("QL_Eqn17", 931);
  for (int j = 2; j <= 4; ++j)
    for (const char* name : {"QL_Eqn24[1]", "QL_Eqn25[1]", "QL_Eqn26[1]", "QL_Eqn27[1]", "QL_Eqn34[1]"}) add(name, 932);
  add("QL_Eqn35[1]", 933);
  add("QL_Eqn36[1]", 934);
  add("QL_Eqn37[1]", 935);
  add("QL_Eqn38[1]", 935);
  add("QL_Eqn45[1]", 936);
  for (const char* name : {"QL_Eqn46", "QL_Eqn47", "QL_Eqn48"}) add(name, 937);
  for (int j = 2; j <= 4; ++j)
    for (int n : {57, 58, 59, 69, 70, 71, 72, 73, 74}) add(QL_NumberedName("QL_Eqn", n), 938);
  add("QL_Eqn75", 939, 2);
  add("QL_Eqn76", 940, 2);
  add("QL_Eqn80", 941, 2);
  add("QL_Eqn81", 942, 2);
  add("QL_Eqn82", 943, 4);
  add("QL_Eqn83", 944);
  add("QL_Eqn84", 945);
  add("QL_Eqn85", 946);
  for (int c = 0; c < 2; ++c) {
    add("QL_Eqn89", 948);
    add("QL_Eqn90", 948);
  }
  for (int k = 0; k < 3 * 2; ++k) {
    add("QL_Eqn92", 949);
    add("QL_Eqn93", 949);
  }
  for (int c = 0; c < 2; ++c) {
    add("QL_Eqn94", 950);
    add("QL_Eqn95", 950);
  }
  // The flashes: a two-phase flash of two components has 7 outputs, T, Y
  // (2), the liquid (2), HV and HL.
  auto flash = [&](const char* name) {
    for (const char* k : {"[1]", "[2_1]", "[2_2]", "[3_1]", "[3_2]", "[4]", "[5]"}) add((std::string(name) + k).c_str(), 951);
  };
  flash("QL_Eqn96");
  add("QL_Eqn97", 951, 2);
  flash("QL_Eqn98");
  flash("QL_Eqn98");
  flash("QL_Eqn99");
  flash("QL_Eqn100");
  ASSERT_EQ(want.size(), 134u);
  // The drum's state from the condenser, the pot's and the stages' pressures
  // and energies, and the stages' compositions.
  add("QL_Eqn125", 952);
  add("QL_Eqn126", 952);
  add("QL_Eqn127", 952, 2);
  add("QL_Eqn128", 952);
  add("QL_Eqn135", 953);
  add("QL_Eqn136", 954);
  for (int j = 2; j <= 4; ++j) {
    add("QL_Eqn137", 955);
    add("QL_Eqn138", 955);
    for (const char* name : {"QL_Eqn139", "QL_Eqn140", "QL_Eqn141", "QL_Eqn142"}) add(name, 955, 2);
  }
  // The vapour traffic from the pot up to the condenser, the stages' liquid,
  // the condenser inlet's area and pressure drop.
  add("QL_Eqn143", 956);
  add("QL_Eqn145", 956);
  add("QL_Eqn146", 956);
  add("QL_Eqn147", 957);
  add("QL_Eqn149", 959, 3);
  add("QL_Eqn150", 960);
  add("QL_Eqn151", 961);
  // The trays' inputs: stages 2 and 3 from the stage below, stage 4 from the
  // pot without LEVEL and RHOMVIN.
  for (int j = 2; j <= 3; ++j)
    for (int n : {153, 154, 155, 156, 158, 159, 160, 161, 162}) add(QL_NumberedName("QL_Eqn", n), 962);
  for (int n : {179, 180, 181, 182, 184, 185, 186}) add(QL_NumberedName("QL_Eqn", n), 963);
  const std::vector<std::string> got = Declared(Chp());
  EXPECT_THAT(got, ::testing::ElementsAreArray(want));
}

// Trees ----------------------------------------------------------------------------------

TEST_F(TotalRefluxChpTest, TreesCarryTheirFormulas) {
  struct Case {
    std::vector<std::string> settings;
    const char* name;
    std::vector<std::string> parts;  // in the tree's order
  } cases[] = {
      {{},
       "QL_Eqn2",
       {"(- (* ZMCHARGE[LIGHT25] (sum (* ::MWC[LIGHT25] ZCHARGE[LIGHT25]) (* ::MWC[HEAVY25] ZCHARGE[HEAVY25]))) "
        "(* (* (sum ZCHARGE[LIGHT25] ZCHARGE[HEAVY25]) ZCHARGE[LIGHT25]) ::MWC[LIGHT25]))"}},
      {{"VALIDPHASES=Vapor-Liquid-LiquidCondenser"},
       "QL_Eqn13",
       {"(- (/ 1.0 ::CONDENSER.RHOL) (+ (/ (- 1 ::CONDENSER.LF2) ::CONDENSER.RHOL1) "
        "(/ ::CONDENSER.LF2 ::CONDENSER.RHOL2)))"}},
      {{},
       "QL_Eqn48",
       {"(- (* 0.25 (* (* PI ::DRUM[1].DIAMETER) (* ::DRUM[1].DIAMETER ::DRUM[1].LEVEL))) ::DRUM[1].VL)"}},
      {{"VALIDPHASES=Vapor-Liquid-Liquid"}, "QL_Eqn61", {"(+ ::STAGE[2].ML1 (- ::STAGE[2].ML2 ::STAGE[2].ML))"}},
      {{}, "QL_Eqn74", {"(+ ::STAGE[2].VF (+ -1.0 ::STAGE[2].LF))"}},
      // The pot's and a stage's liquid enthalpy by their share of liquid 2.
      {{"VALIDPHASES=Vapor-Liquid-FreeWater"},
       "QL_Eqn118",
       {"(- ::POT.HL (+ (* (- 1 BETA2[5]) ::POT.HL1) (* BETA2[5] ::POT.HL2)))"}},
      {{"VALIDPHASES=Vapor-Liquid-FreeWater"}, "QL_Eqn113", {"(+ ::CONDENSER.LF1 (+ -1.0 ::CONDENSER.LF2))"}},
      // The pot's energy: E = MV HV + ML HL - BARM3_TO_GJ P VL.
      {{},
       "QL_Eqn136",
       {"(+ ::POT.E (- (* (* ::BARM3_TO_GJ ::POT.P) ::POT.VL) (+ (* ::POT.MV ::POT.HV) (* ::POT.ML ::POT.HL))))"}},
      // One velocity head at the condenser's inlet against twice CONDDP.
      {{},
       "QL_Eqn151",
       {"(- (* 7.71604938271605e-08 (* (/ (* ::STAGE[2].MWV ::CONDENSER.VAPIN.F) AO) (max (/ (/ "
        "::CONDENSER.VAPIN.F AO) ::STAGE[2].RHOV) 100))) (* 200000.0 (max 0 CONDDP)))"}},
      // Each section carries what the one below it carries.
      {{},
       "QL_Eqn146",
       {"(- (* ::STAGE[2].INTERNALS[1].FV_IN (- ::STAGE[3].HV ::STAGE[2].HL)) "
        "(* ::STAGE[3].INTERNALS[1].FV_IN (- ::STAGE[4].HV ::STAGE[3].HL)))"}},
      {{},
       "QL_Eqn147",
       {"(- (* ::STAGE[3].INTERNALS[1].FV_IN (- ::STAGE[4].HV ::STAGE[3].HL)) "
        "(* ::STAGE[4].INTERNALS[1].FV_IN (- ::POT.HV ::STAGE[4].HL)))"}},
      {{"NSTAGEACT=2"}, "QL_Eqn148", {"(- (* ::CONDENSER.VAPIN.F (- ::POT.HV ::CONDENSER.HL)) Q)"}},
      {{"VALIDPHASES=Vapor-Liquid-FreeWater"}, "QL_Eqn134", {"(+ ::DRUM[1].LF2 (+ -1.0 ::DRUM[1].LF1))"}},
      {{"VALIDPHASES=Vapor-Liquid-Liquid"},
       "QL_Eqn121",
       {"(- ::STAGE[2].HL (+ (* (- 1 BETA2[2]) ::STAGE[2].HL1) (* BETA2[2] ::STAGE[2].HL2)))"}},
      {{"INITMODE=TotalRefluxStart"},
       "QL_Eqn78",
       {"(- MCPOTNEW[LIGHT25] (max 0 (- MCCHARGE[LIGHT25] MCREST[LIGHT25])))"}},
      {{},
       "QL_Eqn94",
       {"(+ (* ::POT.X[LIGHT25] (max 1e-15 (- (sum MCPOT[LIGHT25] MCPOT[HEAVY25]) MVPOT))) "
        "(- (* MVPOT ::POT.Y[LIGHT25]) MCPOT[LIGHT25]))"}},
      // The stages' share and the drum's, both sides scaled by 1/MSCALE.
      {{},
       "QL_Eqn76",
       {"(- (* (/ 1.0 ::MSCALE) MCREST[LIGHT25]) (* (+ (sum (* HOMFRAC (+ (* MLTR[2] ::STAGE[2].X[LIGHT25]) "
        "(* MVTR[2] ::STAGE[2].Y[LIGHT25])))", "(* (* HOMFRAC MLTR[1]) ::DRUM[1].X[LIGHT25])) (/ 1.0 ::MSCALE)))"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Host(c.settings);
    const std::string tree = Tree(Chp(), c.name);
    size_t at = 0;
    for (const std::string& part : c.parts) {
      const size_t found = tree.find(part, at);
      EXPECT_NE(found, std::string::npos) << part << "\nin " << tree;
      if (found != std::string::npos) at = found + part.size();
    }
  }
}

TEST_F(TotalRefluxChpTest, EveryCallSiteHasItsIdentifierAndOnlyTheCopyIsTorn) {
  struct Case {
    std::vector<std::string> settings;
    std::map<std::string, int> ids;  // a few sites' identifiers
  } cases[] = {
      {{"INITMODE=TotalRefluxStart"},
       {{"QL_Eqn5", 0xE7AE3C0}, {"QL_Eqn15", 0xE7AD780}, {"QL_Eqn34", 0xE7AD160}, {"QL_Eqn45", 0xE7AD5C0},
        {"QL_Eqn79", 0xE7AFD20}, {"QL_Eqn96", 0xE7AE740}, {"QL_Eqn98", 0xE7AE660}, {"QL_Eqn99", 0xE7AEE40},
        {"QL_Eqn100", 0xE7AFE70}}},
      {{"VALIDPHASES=Vapor-Liquid-LiquidCondenser", "NSTAGEACT=2"},
       {{"QL_Eqn9", 0xE7AE4A0}, {"QL_Eqn12", 0xE7ACD70}, {"QL_Eqn104", 0xE7AEF90}}},
      {{"VALIDPHASES=vapor-liquid-liquid"},
       {{"QL_Eqn109", 0xE7AE7B0}, {"QL_Eqn116", 0xE7B0180}, {"QL_Eqn119", 0xE7AE970}, {"QL_Eqn122", 0xE7AF540}}},
      {{"VALIDPHASES=Vapor-Liquid-FreeWater", "NSTAGEACT=2"}, {{"QL_Eqn112", 0xE7AE820}, {"QL_Eqn117", 0xE7AF070}}},
      // The internals' liquid viscosity and surface tension, and the holdup
      // tear's two copies.
      {{"STAGE[2].INTTYPE=Packing", "STAGE[3].INTTYPE=Vendor Tray", "STAGE[4].INTTYPE=Vendor Packing",
        "TEARHOLDUPS=Yes"},
       {{"QL_Eqn167", 0xE7B0570}, {"QL_Eqn175", 0xE7B13E0}, {"QL_Eqn177", 0xE7B1CA0}, {"QL_Eqn199", 0xE7B1C30},
        {"QL_Eqn201", 0xE7B11B0}, {"QL_Eqn202", 0xE7B1220}, {"QL_Eqn204", 0xE7B14C0}}},
      {{"STAGE[2].INTTYPE=Packing", "STAGE[3].INTTYPE=Packing", "STAGE[4].INTTYPE=Packing"}, {{"QL_Eqn191", 0xE7B1B50}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings.front());
    Host(c.settings);
    QL_TOTALREFLUXCHPZW& tr = Chp();
    std::map<std::string, std::set<int>> sites;
    std::map<int, std::set<std::string>> names;
    std::map<std::string, int> torn;
    for (const QL_ExprEvent& e : tr.ExprEvents()) {
      if (e.kind != QL_ExprEvent::ProcEquation || !e.procEq) continue;
      const std::string& full = e.procEq->EquationName();
      const std::string name = full.substr(0, full.find('['));
      sites[name].insert(e.procEq->CallSite());
      names[e.procEq->CallSite()].insert(name);
      if (e.procEq->Torn()) ++torn[name];
      const int number = std::stoi(name.substr(6));
      const bool flash = number >= 96 && number <= 124;
      EXPECT_EQ(e.procEq->Procedure()->ModeValue(), flash ? 100 : 0) << name;
      const bool copy = name == "QL_Eqn79" || name == "QL_Eqn202" || name == "QL_Eqn204";
      EXPECT_EQ(e.procEq->Procedure()->ComponentListName(), copy ? nullptr : &tr.ComponentList) << name;
    }
    for (const auto& [name, ids] : sites) EXPECT_EQ(ids.size(), 1u) << name;
    for (const auto& [id, users] : names) EXPECT_EQ(users.size(), 1u) << id;
    for (const auto& [name, id] : c.ids) EXPECT_EQ(sites[name], std::set<int>{id}) << name;
    // One liquid on the stages takes no three-phase flash of two liquids
    // throughout, and two liquids no flash of one.
    for (const auto& [name, ids] : sites) {
      const int eqn = std::stoi(name.substr(6));
      const bool two = c.ids.count("QL_Eqn116") || c.ids.count("QL_Eqn117");
      if (eqn >= 96 && eqn <= 124) {
        EXPECT_EQ(eqn >= 109, two) << name;
      }
    }
    // The charge's copy into the pot, per component, and the tear's two per stage.
    std::map<std::string, int> wantTorn;
    if (c.ids.count("QL_Eqn79")) wantTorn["QL_Eqn79"] = 2;
    if (c.ids.count("QL_Eqn202")) wantTorn = {{"QL_Eqn202", 3}, {"QL_Eqn204", 3}};
    EXPECT_EQ(torn, wantTorn);
  }
}

TEST_F(TotalRefluxChpTest, TheViscosityCallsTakeTheVapourComposition) {
  Host({});
  // The condenser's, the top stage's and the pot's vapour viscosity at their
  // own Y: moving X leaves the residual, moving Y does not.
  QL_TRCHPHOST& col = host();
  for (auto [name, y, x] : {std::tuple{"QL_Eqn15[1]", &col.CONDENSER.Y, &col.CONDENSER.X},
                            std::tuple{"QL_Eqn45[1]", &col.POT.Y, &col.POT.X}}) {
    const double before = ResidualsOf(Chp(), name).at(0);
    Put(x->Find("LIGHT25"), 0.9);
    Put(x->Find("HEAVY25"), 0.1);
    EXPECT_DOUBLE_EQ(ResidualsOf(Chp(), name).at(0), before) << name;
    Put(y->Find("LIGHT25"), 0.9);
    Put(y->Find("HEAVY25"), 0.1);
    EXPECT_NE(ResidualsOf(Chp(), name).at(0), before) << name;
  }
}

}  // namespace
