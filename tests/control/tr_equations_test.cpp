// The total-reflux block's first equations in the test column: which exist
// under which options, in which order and groups, and their residuals at
// hand-computed states (zero there, off zero when one value moves).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "platform/framework/ql_record.h"
#include "tests/host/host_fixture.h"
#include "tr_fixture.h"

using ::testing::AllOf;
using ::testing::HasSubstr;

namespace {

// Counts and order ------------------------------------------------------------------------

TEST_F(TotalRefluxTest, TheFirstEquationsFollowTheOptions) {
  // s stages, n components, D = 1 with a drum, T = 1 under "TotalRefluxStart":
  // 12 + 10s + 5D + (7 + D + T + 2s) n with one liquid, "Mole", "Energy-balance".
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    std::vector<std::string> components;
    int count;
  } cases[] = {
      {"drum, TotalRefluxStart", {"REFLUXDRUM=Yes", "INITMODE=TotalRefluxStart"}, {"LIGHT", "HEAVY"}, 77},
      {"the test column", {}, {"LIGHT", "HEAVY"}, 68},
      {"three components", {}, {"LIGHT", "HEAVY", "LIGHTCP"}, 81},
      {"two liquids", {"VALIDPHASES=Vapor-Liquid-Liquid"}, {"LIGHT", "HEAVY"}, 118},
      {"high-gain controller", {"FIXEDPHOLDUPFLOWMETH=High-gain-controller"}, {"LIGHT", "HEAVY"}, 72},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Column(c.settings, c.components);
    QL_TOTALREFLUXZW& tr = Block();
    EXPECT_EQ(Stretch(1, 93), c.count);
    EXPECT_EQ(tr.Book().ownEqnCount, EquationCount(tr));
    EXPECT_EQ(QL_CheckAgreement(tr), "");
    EXPECT_EQ(QL_CheckTrees(tr), "");
  }
}

// The test column's equations in order: each "name g<offset>" times count.
std::vector<std::string> Expand(std::initializer_list<std::pair<const char*, int>> rows) {
  std::vector<std::string> out;
  for (const auto& [row, count] : rows)
    for (int k = 0; k < count; ++k) out.push_back(row);
  return out;
}

TEST_F(TotalRefluxTest, TheTestColumnsEquationsComeInOrderWithTheirGroups) {
  Column({});
  std::vector<std::string> expected =
      Expand({{"QL_Eqn1 g830", 1}, {"QL_Eqn2 g831", 3}, {"QL_Eqn16 g833", 2}, {"QL_Eqn17 g834", 1},
              {"QL_Eqn18 g835", 1}});
  for (int i = 2; i <= 4; ++i)
    for (const char* row : {"QL_Eqn19[1] g836", "QL_Eqn20[1] g836", "QL_Eqn21[1] g836", "QL_Eqn22[1] g836"})
      expected.push_back(row);
  for (const char* row : {"QL_Eqn30[1] g837", "QL_Eqn31[1] g838", "QL_Eqn32[1] g839", "QL_Eqn33[1] g839",
                          "QL_Eqn49[1] g841", "QL_Eqn50[1] g842", "QL_Eqn51[1] g843", "QL_Eqn52[1] g843",
                          "QL_Eqn53 g843"})
    expected.push_back(row);
  for (int i = 2; i <= 4; ++i)
    for (const char* row : {"QL_Eqn61 g844", "QL_Eqn62 g844", "QL_Eqn63 g844", "QL_Eqn64 g844", "QL_Eqn65 g844"})
      expected.push_back(row);
  for (const auto& row : Expand({{"QL_Eqn80 g846", 2}, {"QL_Eqn82 g847", 2}, {"QL_Eqn85 g848", 2},
                                 {"QL_Eqn86 g849", 2}, {"QL_Eqn88 g850", 2}}))
    expected.push_back(row);
  for (int k = 0; k < 3 * 2; ++k)  // each stage, each component
    for (const char* row : {"QL_Eqn91 g852", "QL_Eqn92 g852"}) expected.push_back(row);
  for (const auto& row : Expand({{"QL_Eqn93 g853", 2}})) expected.push_back(row);
  const std::vector<std::string> declared = Declared(Block());
  ASSERT_GE(declared.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(declared.begin(), declared.begin() + static_cast<long>(expected.size())), expected);
}

TEST_F(TotalRefluxTest, TheWholeBlockFollowsTheOptions) {
  // Equilibrium and duty (QL_Eqn94 to 148), boil-up, streams and overhead
  // (149 to 269), profiles (270 to 368), with two components.
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    int equilibrium, streams, profiles, whole;
  } cases[] = {
      {"drum, TotalRefluxStart", {"REFLUXDRUM=Yes", "INITMODE=TotalRefluxStart"}, 55, 101, 119, 352},
      {"the test column", {}, 50, 98, 109, 325},
      {"two liquids", {"VALIDPHASES=Vapor-Liquid-Liquid"}, 79, 110, 157, 464},
      {"NSTAGEACT 3", {"NSTAGEACT=3"}, 32, 54, 61, 187},
      {"NSTAGEACT 2", {"NSTAGEACT=2"}, 23, 32, 37, 118},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Column(c.settings);
    QL_TOTALREFLUXZW& tr = Block();
    EXPECT_EQ(Stretch(94, 148), c.equilibrium);
    EXPECT_EQ(Stretch(149, 269), c.streams);
    EXPECT_EQ(Stretch(270, 368), c.profiles);
    EXPECT_EQ(tr.Book().ownEqnCount, c.whole);
    EXPECT_EQ(EquationCount(tr), c.whole);
    EXPECT_EQ(QL_CheckAgreement(tr), "");
    EXPECT_EQ(QL_CheckTrees(tr), "");
  }
  // The internal streams 22 s + 20 with one liquid and the profiles
  // 21 + 8 n + s (16 + 4 n) without a drum, for s = 3 and 5 stages.
  for (int stages : {3, 5}) {
    Column({"NSTAGEACT=" + std::to_string(stages + 2)});
    EXPECT_EQ(Stretch(165, 220), 22 * stages + 20) << stages;
    EXPECT_EQ(Stretch(270, 368), 21 + 8 * 2 + stages * (16 + 4 * 2)) << stages;
  }
}

// The number of an equation's line ("QL_Eqn96[2_1] g854" is 96) and its group.
std::pair<int, std::string> NumberAndGroup(const std::string& line) {
  return {std::stoi(line.substr(6)), line.substr(line.find(' ') + 1)};
}

TEST_F(TotalRefluxTest, TheBubblePointsFollowTheInventoryEachUnitFedFromBelow) {
  Column({});
  const std::vector<std::string> declared = Declared(Block());
  // After QL_Eqn93: the pot's flash (2n + 3 outputs), its overall
  // composition, the stages fed from a stage, the stage above the pot and
  // the condenser, all in group 854.
  std::vector<std::pair<int, std::string>> expected;
  auto add = [&](int eqn, int count) {
    for (int k = 0; k < count; ++k) expected.emplace_back(eqn, "g854");
  };
  add(94, 7);
  add(95, 2);
  add(96, 14);
  add(97, 7);
  add(98, 7);
  std::vector<std::pair<int, std::string>> after;
  for (size_t k = 68; k < declared.size() && after.size() < expected.size(); ++k)
    after.push_back(NumberAndGroup(declared[k]));
  EXPECT_EQ(after, expected);
  // Without a drum the profiles open with the condenser's temperature.
  for (const std::string& line : declared)
    if (NumberAndGroup(line).first >= 270) {
      EXPECT_EQ(line, "QL_Eqn290 g899");
      break;
    }
  // The feeds: stage 2 from stage 3, stage 3 from stage 4, stage 4 from the
  // pot, the condenser from stage 2.
  std::vector<std::string> feeds;
  for (const std::string& line : QL_RenderTrees(Block()))
    for (const char* name : {"QL_Eqn96[1] ", "QL_Eqn97[1] ", "QL_Eqn98[1] "})
      if (line.find(name) != std::string::npos) feeds.push_back(line.substr(line.find(':')));
  ASSERT_EQ(feeds.size(), 4u);
  EXPECT_THAT(feeds[0], AllOf(HasSubstr("::STAGE[2].T"), HasSubstr("::STAGE[3].Y[LIGHT]")));
  EXPECT_THAT(feeds[1], AllOf(HasSubstr("::STAGE[3].T"), HasSubstr("::STAGE[4].Y[LIGHT]")));
  EXPECT_THAT(feeds[2], AllOf(HasSubstr("::STAGE[4].T"), HasSubstr("::POT.Y[LIGHT]")));
  EXPECT_THAT(feeds[3], AllOf(HasSubstr("::CONDENSER.T"), HasSubstr("::STAGE[2].Y[LIGHT]")));
}

TEST_F(TotalRefluxTest, FreeWaterProfilesCopyTheStagesAndThePotsTwoLiquids) {
  // Free water gives the stages and the pot a second liquid, so their
  // profile rows copy both liquids rather than writing liquid 2 as 0.
  Column({"VALIDPHASES=Vapor-Liquid-FreeWater"});
  EXPECT_EQ(Stretch(319, 330), 3 * (8 + 4 * 2));
  EXPECT_EQ(Stretch(331, 336), 0);
  EXPECT_EQ(Stretch(351, 362), 8 + 4 * 2);
  EXPECT_EQ(Stretch(363, 368), 0);
  // The condenser- and drum-only sets keep the single-liquid stage rows.
  Column({"VALIDPHASES=Vapor-Liquid-LiquidCondenser"});
  EXPECT_EQ(Stretch(319, 330), 0);
  EXPECT_EQ(Stretch(331, 336), 3 * 6);
  EXPECT_EQ(Stretch(363, 368), 6);
}

TEST_F(TotalRefluxTest, AColumnConfiguredPotHasNoDistillateSwitchToStop) {
  // The column holds no distillate switch then, but does hold the block.
  Column({"CONFIGURATION=Pot"});
  EXPECT_EQ(column().LIQDISTSWITCH.Count(), 0u);
  EXPECT_EQ(Stretch(264, 264), 1);
  EXPECT_EQ(Stretch(265, 265), 0);
  Column({});
  EXPECT_EQ(Stretch(265, 265), 1);
}

TEST_F(TotalRefluxTest, AFailingBaseSetUpComesBackUnchanged) {
  Column({});
  ExpectFailingBaseLeavesGroups(Block());
}

// Refusals -------------------------------------------------------------------------------

TEST_F(TotalRefluxTest, RefusesPhaseSetsWithoutATotalRefluxState) {
  // A column configured "Pot" (whose pot takes these sets, while a column's
  // pot refuses them itself) still holds the block at total reflux.
  for (const char* phases : {"Vapor-Liquid-Solid", "Liquid-Only", "Solid-Liquid"}) {
    const std::string error = ErrorOf([&] { Column({"CONFIGURATION=Pot", std::string("VALIDPHASES=") + phases}); });
    EXPECT_THAT(error, AllOf(HasSubstr("TOTALREFLUXINIT"), HasSubstr("VALIDPHASES"), HasSubstr(phases))) << phases;
  }
}

TEST_F(TotalRefluxTest, RefusesAUnitWhoseComponentListIsNotTheBlocks) {
  // The same components in another order would misplace every array argument.
  QL_Session::Get().SetComponents("REVERSED", {"HEAVY", "LIGHT"});
  for (const char* unit : {"POT", "CONDENSER", "STAGE[3]"}) {
    const std::string error = ErrorOf([&] { Column({std::string(unit) + ".ComponentList=REVERSED"}); });
    EXPECT_THAT(error, AllOf(HasSubstr("TOTALREFLUXINIT"), HasSubstr(unit), HasSubstr("REVERSED"),
                             HasSubstr("Default")))
        << unit;
  }
}

// Residuals at set states ----------------------------------------------------------------

void ExpectZero(const std::vector<double>& residuals, const std::string& what, double tolerance = 1e-9) {
  EXPECT_FALSE(residuals.empty()) << what;
  for (double r : residuals) EXPECT_NEAR(r, 0.0, tolerance) << what;
}

TEST_F(TotalRefluxTest, TheChargeRelationsGiveWeightMassAndComponentHoldups) {
  // Molar weights 50 and 100, a charge of 100 kmol given as 0.6 and 0.2:
  // normalised 0.75 and 0.25, so MWCHARGE = (0.6 * 50 + 0.2 * 100) / 0.8 =
  // 62.5, MMCHARGE 6250 and MCCHARGE 75 and 25. The mass fractions are the
  // normalised ones times the fractions' sum 0.8: 0.8 * 0.6 * 50 / 50 = 0.48
  // and 0.8 * 0.2 * 100 / 50 = 0.32 (on a mass basis the same relation
  // makes the fixed mass fractions give mole fractions that sum to theirs).
  Column({"MWC[HEAVY]=100", "TOTALREFLUXINIT[1].ZCHARGE[LIGHT]=0.6", "TOTALREFLUXINIT[1].ZCHARGE[HEAVY]=0.2",
          "TOTALREFLUXINIT[1].MCHARGE=100"});
  QL_TOTALREFLUXZW& tr = Block();
  Put(tr.ZMCHARGE.Find("LIGHT"), 0.48);
  Put(tr.ZMCHARGE.Find("HEAVY"), 0.32);
  Put(tr.MWCHARGE, 62.5);
  Put(tr.MMCHARGE, 6250);
  Put(tr.MCCHARGE.Find("LIGHT"), 75);
  Put(tr.MCCHARGE.Find("HEAVY"), 25);
  for (const char* name : {"QL_Eqn16", "QL_Eqn17", "QL_Eqn18", "QL_Eqn80"}) ExpectZero(BlockResiduals(name), name);
  // A wrong molar weight shows in both of its relations, a wrong holdup in its own.
  Put(tr.MWCHARGE, 62.0);
  Put(tr.MCCHARGE.Find("HEAVY"), 26);
  EXPECT_NEAR(BlockResidual("QL_Eqn17"), 62.0 * 0.8 - 50.0, 1e-9);
  EXPECT_NEAR(BlockResidual("QL_Eqn18"), 100 * 62.0 - 6250.0, 1e-9);
  EXPECT_THAT(BlockResiduals("QL_Eqn80"), ::testing::ElementsAre(::testing::DoubleNear(0.0, 1e-9),
                                                                 ::testing::DoubleNear(1.0, 1e-9)));
  ExpectZero(BlockResiduals("QL_Eqn16"), "QL_Eqn16");
  // Mass fractions 0.6 and 0.4 of the same components are the mole fractions
  // 0.75 and 0.25, which sum to 1 as the mass fractions do.
  Put(tr.ZMCHARGE.Find("LIGHT"), 0.6);
  Put(tr.ZMCHARGE.Find("HEAVY"), 0.4);
  Put(tr.ZCHARGE.Find("LIGHT"), 0.75);
  Put(tr.ZCHARGE.Find("HEAVY"), 0.25);
  ExpectZero(BlockResiduals("QL_Eqn16"), "QL_Eqn16 on a mass basis");
}

TEST_F(TotalRefluxTest, TheHighGainControllerRaisesHoldupsAndPressuresByOneOverItsGain) {
  Column({"FIXEDPHOLDUPFLOWMETH=High-gain-controller"});
  QL_TRCOLUMN& col = column();
  for (int i = 2; i <= 4; ++i) {
    QL_STAGEZW& st = col.Stage(i);
    Put(st.L_GAIN, 100);
    Put(st.MLR, 2);
    Put(st.M, 2.02);
    Put(st.P_GAIN, 1000);
    Put(st.PR, 1.01325);
    Put(st.P, 1.01426325);
  }
  Put(col.POT.P_GAIN, 1000);
  Put(col.POT.PR, 1.01325);
  Put(col.POT.P, 1.01426325);
  ExpectZero(BlockResiduals("QL_Eqn3"), "QL_Eqn3");
  ExpectZero(BlockResiduals("QL_Eqn14"), "QL_Eqn14");
  ExpectZero(BlockResiduals("QL_Eqn15"), "QL_Eqn15");
  Put(col.Stage(3).M, 2.0);
  EXPECT_NEAR(BlockResiduals("QL_Eqn3").at(1), -0.02, 1e-12);
}

TEST_F(TotalRefluxTest, AStageHoldsLiquidOnly) {
  Column({});
  QL_STAGEZW& st = column().Stage(2);
  // 1 kmol of molar weight 50 at 10 kmol/m3.
  Put(st.M, 1);
  Put(st.MWL, 50);
  Put(st.RHOL, 10);
  Put(st.MM, 50);
  Put(st.MML, 50);
  Put(st.V, 0.1);
  Put(st.VL, 0.1);
  Put(st.ML, 1);
  for (const char* name : {"QL_Eqn61", "QL_Eqn62", "QL_Eqn63", "QL_Eqn64", "QL_Eqn65"})
    EXPECT_NEAR(BlockResiduals(name).at(0), 0.0, 1e-12) << name;
  Put(st.MM, 49);
  EXPECT_NEAR(BlockResiduals("QL_Eqn61").at(0), 1.0, 1e-12);
  EXPECT_NEAR(BlockResiduals("QL_Eqn62").at(0), 1.0, 1e-12);
}

// The inventory of a charge of 100 kmol, half LIGHT, with stages 2, 3 and 4
// holding 1 kmol of LIGHT fractions 0.937474, 0.857090 and 0.705792.
class TotalRefluxInventoryTest : public TotalRefluxTest {
 protected:
  void Charge(double homfrac, double scale = 1.0, const std::vector<std::string>& settings = {}) {
    Column(Join({"TOTALREFLUXINIT[1].MCHARGE=100"}, settings));
    QL_TRCOLUMN& col = column();
    QL_TOTALREFLUXZW& tr = Block();
    Put(col.MSCALE, scale);
    Put(tr.HOMFRAC, homfrac);
    const double light[] = {0.937474, 0.857090, 0.705792};
    for (int i = 2; i <= 4; ++i) {
      QL_STAGEZW& st = col.Stage(i);
      const double x = light[i - 2];
      Put(st.M, 1);
      Put(st.X.Find("LIGHT"), x);
      Put(st.X.Find("HEAVY"), 1 - x);
      Put(st.Z.Find("LIGHT"), x);
      Put(st.Z.Find("HEAVY"), 1 - x);
      Put(st.MC.Find("LIGHT"), homfrac * x);
      Put(st.MC.Find("HEAVY"), homfrac * (1 - x));
    }
    // The column's share, the pot's and the final holdups.
    const double rest[] = {2.500356 * homfrac, 0.499644 * homfrac};
    const char* names[] = {"LIGHT", "HEAVY"};
    for (int k = 0; k < 2; ++k) {
      Put(tr.MCCHARGE.Find(names[k]), 50);
      Put(tr.MCREST.Find(names[k]), rest[k]);
      Put(tr.MCPOT.Find(names[k]), 50 - rest[k]);
      Put(tr.MCFINAL.Find(names[k]), 50);
      Put(col.POT.X.Find(names[k]), (50 - rest[k]) / (100 - 3 * homfrac));
    }
  }
};

TEST_F(TotalRefluxInventoryTest, TheColumnHoldsItsShareAndThePotTheRest) {
  // At HOMFRAC 1: MCREST (2.500356, 0.499644), MCPOT (47.499644, 49.500356)
  // and the pot's liquid 47.499644 / 97 = 0.489687 LIGHT.
  EXPECT_NEAR(47.499644 / 97, 0.489687, 1e-6);
  for (double homfrac : {1.0, 0.0}) {
    SCOPED_TRACE(homfrac);
    Charge(homfrac);
    for (const char* name : {"QL_Eqn80", "QL_Eqn82", "QL_Eqn85", "QL_Eqn86", "QL_Eqn91", "QL_Eqn92", "QL_Eqn93"})
      ExpectZero(BlockResiduals(name), name, 1e-9);
  }
  // The scale divides both sides: the zeros stay, a wrong share shows divided.
  Charge(1.0, 10.0);
  ExpectZero(BlockResiduals("QL_Eqn82"), "QL_Eqn82, MSCALE 10");
  Put(Block().MCREST.Find("LIGHT"), 2.500356 + 1);
  EXPECT_NEAR(BlockResiduals("QL_Eqn82").at(0), 1.0 / 10, 1e-9);
}

TEST_F(TotalRefluxInventoryTest, TheStartModeTearsThePotHoldupsThroughACopy) {
  Charge(1.0, 1.0, {"INITMODE=TotalRefluxStart"});
  QL_TOTALREFLUXZW& tr = Block();
  for (const char* c : {"LIGHT", "HEAVY"}) Put(tr.MCPOTNEW.Find(c), R(tr.MCPOT.Find(c)));
  EXPECT_TRUE(BlockResiduals("QL_Eqn85").empty());
  ExpectZero(BlockResiduals("QL_Eqn83"), "QL_Eqn83");
  ExpectZero(BlockResiduals("QL_Eqn84[1]"), "QL_Eqn84");
  // The copy holds the torn holdup equal to the new one.
  Put(tr.MCPOTNEW.Find("HEAVY"), R(tr.MCPOT.Find("HEAVY")) + 1);
  EXPECT_NEAR(BlockResiduals("QL_Eqn84[1]").at(1), -1.0, 1e-9);
}

TEST_F(TotalRefluxTest, EveryCallSiteHasItsOwnIdentifierAndOnlyTheCopyIsTorn) {
  Column({"INITMODE=TotalRefluxStart", "REFLUXDRUM=Yes", "VALIDPHASES=Vapor-Liquid-LiquidCondenser"});
  QL_TOTALREFLUXZW& tr = Block();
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
    // The flashes of the bubble points take the mode 100, the others 0.
    const bool flash = std::stoi(name.substr(6)) >= 94;
    EXPECT_EQ(e.procEq->Procedure()->ModeValue(), flash ? 100 : 0) << name;
    // The property procedures carry the block's list, the copy none.
    EXPECT_EQ(e.procEq->Procedure()->ComponentListName(), name == "QL_Eqn84" ? nullptr : &tr.ComponentList) << name;
  }
  // Stages, condenser (two liquids), drum (two liquids), pot, copy, and the
  // flashes of the pot, the stages fed from a stage, the stage above the pot
  // and the condenser.
  EXPECT_EQ(sites.size(), 4u + 6u + 4u + 4u + 1u + 4u);
  for (const auto& [name, ids] : sites) EXPECT_EQ(ids.size(), 1u) << name;
  for (const auto& [id, users] : names) EXPECT_EQ(users.size(), 1u) << id;
  EXPECT_EQ(torn, (std::map<std::string, int>{{"QL_Eqn84", 2}}));
}

TEST_F(TotalRefluxInventoryTest, AComponentTheColumnOverholdsLeavesNothingInThePot) {
  Charge(1.0);
  QL_TOTALREFLUXZW& tr = Block();
  // 5 kmol charged, 6 held by the column: the pot holds 0 and the final 6.
  Put(tr.MCCHARGE.Find("LIGHT"), 5);
  Put(tr.MCREST.Find("LIGHT"), 6);
  Put(tr.MCPOT.Find("LIGHT"), 0);
  Put(tr.MCFINAL.Find("LIGHT"), 6);
  EXPECT_NEAR(BlockResiduals("QL_Eqn85").at(0), 0.0, 1e-12);
  EXPECT_NEAR(BlockResiduals("QL_Eqn86").at(0), 0.0, 1e-12);
  // An empty pot: its composition must be 0, the sum floored at 1e-15.
  Put(tr.MCPOT.Find("HEAVY"), 0);
  Put(column().POT.X.Find("LIGHT"), 0.5);
  EXPECT_DOUBLE_EQ(BlockResiduals("QL_Eqn93").at(0), 0.5e-15);
  Put(column().POT.X.Find("LIGHT"), 0);
  EXPECT_DOUBLE_EQ(BlockResiduals("QL_Eqn93").at(0), 0.0);
}

TEST_F(TotalRefluxTest, ThePropertyProceduresGiveTheUnitsWeightsAndDensities) {
  Column({});
  QL_TRCOLUMN& col = column();
  QL_STAGEZW& st = col.Stage(2);
  // LIGHT and HEAVY weigh 50 and hold 10 kmol/m3 at any composition.
  Put(st.Y.Find("LIGHT"), 0.3);
  Put(st.Y.Find("HEAVY"), 0.7);
  Put(st.X.Find("LIGHT"), 0.8);
  Put(st.X.Find("HEAVY"), 0.2);
  Put(st.MWV, 50);
  Put(st.MWL, 50);
  Put(st.RHOL, 10);
  for (const char* name : {"QL_Eqn19[1]", "QL_Eqn21[1]", "QL_Eqn22[1]"})
    EXPECT_NEAR(BlockResiduals(name).at(0), 0.0, 1e-9) << name;
  // An ideal gas: 1.01325 / (0.0831433 * (113.8613 + 273.15)) = 0.0314895 kmol/m3.
  Put(col.POT.T, 113.8613);
  Put(col.POT.P, 1.01325);
  Put(col.POT.RHOV, 0.0314895);
  EXPECT_NEAR(BlockResidual("QL_Eqn50[1]"), 0.0, 1e-6);
  // Half benzene (78.114) and half toluene (92.141): 85.1275.
  Column({}, {"BENZENE", "TOLUENE"});
  QL_STAGEZW& bt = column().Stage(2);
  Put(bt.Y.Find("BENZENE"), 0.5);
  Put(bt.Y.Find("TOLUENE"), 0.5);
  Put(bt.MWV, 85.1275);
  EXPECT_NEAR(BlockResiduals("QL_Eqn19[1]").at(0), 0.0, 1e-9);
}

TEST_F(TotalRefluxTest, TwoLiquidsMixByTheLiquidTwoFraction) {
  Column({"VALIDPHASES=Vapor-Liquid-Liquid"});
  QL_STAGEZW& st = column().Stage(2);
  // Half of a liquid of 10 kmol/m3 and half of one of 5: 1 / (0.05 + 0.1).
  Put(st.LF2, 0.5);
  Put(st.RHOL1, 10);
  Put(st.RHOL2, 5);
  Put(st.RHOL, 1 / 0.15);
  EXPECT_NEAR(1 / 0.15, 6.666667, 1e-6);
  Put(st.MWL1, 40);
  Put(st.MWL2, 60);
  Put(st.MWL, 50);
  Put(st.HL1, -0.2);
  Put(st.HL2, -0.3);
  Put(st.HL, -0.25);
  for (const char* name : {"QL_Eqn27", "QL_Eqn28", "QL_Eqn29"})
    EXPECT_NEAR(BlockResiduals(name).at(0), 0.0, 1e-12) << name;
  Put(st.MWL, 45);
  EXPECT_NEAR(BlockResiduals("QL_Eqn28").at(0), -5.0, 1e-12);
}

}  // namespace
