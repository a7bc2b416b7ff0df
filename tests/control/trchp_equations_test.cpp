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
  // QL_Eqn1 to 56, then 57 to 108, each procedure output one equation.
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    std::vector<std::string> components;
    int first, second;
  } cases[] = {
      {"the test column", {}, {"LIGHT25", "HEAVY25"}, 35, 99},
      {"two liquids, three components, TotalRefluxStart",
       {"VALIDPHASES=Vapor-Liquid-Liquid", "INITMODE=TotalRefluxStart"},
       {"LIGHT25", "HEAVY25", "LIGHT"},
       65,
       111},
      {"no drum", {"REFLUXDRUM=No"}, {"LIGHT25", "HEAVY25"}, 30, 97},
      {"liquid condenser", {"VALIDPHASES=Vapor-Liquid-LiquidCondenser"}, {"LIGHT25", "HEAVY25"}, 48, 108},
      {"free-water condenser", {"VALIDPHASES=Vapor-Liquid-FreeWaterCondenser"}, {"LIGHT25", "HEAVY25"}, 48, 108},
      {"NSTAGEACT 3", {"NSTAGEACT=3", "INITMODE=TotalRefluxStart"}, {"LIGHT25", "HEAVY25"}, 25, 59},
      {"NSTAGEACT 2", {"NSTAGEACT=2"}, {"LIGHT25", "HEAVY25"}, 20, 36},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Host(c.settings, c.components);
    QL_TOTALREFLUXCHPZW& tr = Chp();
    EXPECT_EQ(StretchOf(tr, 1, 56), c.first);
    EXPECT_EQ(StretchOf(tr, 57, 108), c.second);
    EXPECT_EQ(tr.Book().ownEqnCount, c.first + c.second);
    EXPECT_EQ(EquationCount(tr), c.first + c.second);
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
  std::vector<std::string> got = Declared(Chp());
  for (std::string& line : got) {
    // The offset from the group base; the block names each procedure output.
    const size_t g = line.find(" g");
    line = line.substr(0, g + 2) + line.substr(g + 2);
  }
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
  };
  for (const auto& c : cases) {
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
      const bool flash = std::stoi(name.substr(6)) >= 96;
      EXPECT_EQ(e.procEq->Procedure()->ModeValue(), flash ? 100 : 0) << name;
      EXPECT_EQ(e.procEq->Procedure()->ComponentListName(), name == "QL_Eqn79" ? nullptr : &tr.ComponentList) << name;
    }
    for (const auto& [name, ids] : sites) EXPECT_EQ(ids.size(), 1u) << name;
    for (const auto& [id, users] : names) EXPECT_EQ(users.size(), 1u) << id;
    for (const auto& [name, id] : c.ids) EXPECT_EQ(sites[name], std::set<int>{id}) << name;
    EXPECT_EQ(torn, (c.ids.count("QL_Eqn79") ? std::map<std::string, int>{{"QL_Eqn79", 2}} : std::map<std::string, int>{}));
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
