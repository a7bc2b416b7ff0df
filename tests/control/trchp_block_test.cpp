// The total-reflux block with a pressure profile: its object, its
// assignments and the refusals of its equation section, in its test column.
// Every number is worked by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>


#include "frame/exports.h"
#include "tests/host/host_fixture.h"
#include "trchp_fixture.h"

using ::testing::AllOf;
using ::testing::HasSubstr;

namespace {

// Structure ---------------------------------------------------------------------------

TEST_F(TotalRefluxChpTest, RegistersGlobalsThenExternalsInNameOrderThenItsOwnProperties) {
  Host({});
  const auto& props = Chp().Properties();
  const std::vector<std::string> expected = Words(
      "BARM3_TO_GJ DEL_VL DELTA_T T_MAX T_MIN "
      "ALLSTAGESP COND2 CONDENSER CONDENSER2 DRUM FL1OUT FL2OUT FLOUT FML1OUT FML2OUT FMLOUT FMVOUT FVOUT HEATCAP "
      "HEATLOSS INITIALCOND INITMODE KEYCOMPS LF LF1 LF2 LIQIDMETHOD ML ML1 ML2 MML MML1 MML2 MMV MSCALE MV MWC "
      "NSTAGEACT POT REFLUXDRUM SPLIT STAGE T TAMB TEARHOLDUPS TEARSTAGEINLETCOMP VALIDPHASES VF VL VL1 VL2 VV X X1 "
      "X2 XM XM1 XM2 Y YM "
      "PI COMPBASIS RIGOR ALLSTAGES STAGES HEADTYPE TOPHEAD BOTTOMHEAD ORIENTATION LIQLEV QL_KEYCOMPSA_SET1 KEYCOMPSA "
      "QL_MLTR_SET1 MLTR QL_MLINT_SET1 MLINT DRUMMLT QL_MVTR_SET1 MVTR QL_MVINT_SET1 MVINT P_DIFF P MCPOT MCPOTNEW "
      "MCCHARGE MCFINAL MCREST MCHARGE MMCHARGE ZCHARGE ZMCHARGE MWCHARGE XPOT X1POT X2POT QL_M_SET1 M MPOT MLPOT "
      "MVPOT RHOL RHOL1 RHOL2 RHOV MWL MWL1 MWL2 MWV QL_MC_SET1 MC HV HL HL1 HL2 VFBUB D HT HW LWD PCTACTIVE PCTHOLE "
      "CD HETP VOIDAGE SPSURF VISCL VISCV SURFL Q DIN AO CONDDP QCOND BOILUPRATE MASSBOILUPRATE BETA2 DRUMLEVELR "
      "HOMFRAC HOMFRACD");
  ASSERT_EQ(expected.size(), 140u);
  ASSERT_GE(props.size(), 140u);
  const size_t first = props.size() - 140;
  std::vector<std::string> names;
  for (size_t k = first; k < props.size(); ++k) names.push_back(props[k].name);
  EXPECT_EQ(names, expected);
  for (size_t k = first; k < props.size(); ++k) {
    const size_t row = k - first + 1;
    const QL_PropertyKind kind = row <= 5 ? QL_PropertyKind::Global
                                 : row <= 60 ? QL_PropertyKind::External
                                             : props[k].kind;
    EXPECT_EQ(props[k].kind, kind) << props[k].name;
    if (row > 60) {
      EXPECT_NE(props[k].kind, QL_PropertyKind::External) << props[k].name;
    }
  }
  auto described = [&](const char* name) {
    for (size_t k = first; k < props.size(); ++k)
      if (props[k].name == name) return std::string(props[k].description ? props[k].description : "<none>");
    return std::string("<missing>");
  };
  EXPECT_EQ(described("T_MIN"), "Temperature lower limit (C)");
  EXPECT_EQ(described("DEL_VL"), "<none>");
  EXPECT_EQ(described("MLINT"), "Stage liquid molar holdups");
  EXPECT_EQ(described("MVINT"), "Stage vapor molar holdups");
  EXPECT_EQ(described("BETA2"), "1-Beta");
  EXPECT_EQ(described("STAGES"), "<none>");
  EXPECT_EQ(described("HOMFRACD"), "Dummy variable to make HomFrac active");

  // The arrays' index sets: VISCV and P over the stage numbers, VISCL, SURFL
  // and P_DIFF over the column stages, BETA2 over the column's positions.
  QL_TOTALREFLUXCHPZW& tr = Chp();
  struct Binding {
    QL_Matrix& array;
    QL_Set* set;
  } bindings[] = {
      {tr.VISCV, &tr.ALLSTAGES}, {tr.P, &tr.ALLSTAGES},    {tr.HL2, &tr.ALLSTAGES},
      {tr.VISCL, &tr.STAGES},    {tr.SURFL, &tr.STAGES},   {tr.P_DIFF, &tr.STAGES},
      {tr.SPSURF, &tr.STAGES},   {tr.BETA2, &host().ALLSTAGESP}, {tr.MLINT, &tr.QL_MLINT_SET1},
      {tr.MC, &tr.QL_MC_SET1},   {tr.KEYCOMPSA, &tr.QL_KEYCOMPSA_SET1},
  };
  for (const Binding& b : bindings) EXPECT_EQ(b.array.DimensionSet(0), b.set) << b.array.Path();
  EXPECT_EQ(tr.MC.Dimensions(), 2);
  EXPECT_EQ(tr.MC.DimensionSet(1), &static_cast<QL_Set&>(*tr.ComponentList));
}

TEST_F(TotalRefluxChpTest, DerivesFromItsIdentityTextInAnyCase) {
  auto& block = static_cast<QL_TOTALREFLUXCHPZW&>(*QL_MakeInstance<QL_TOTALREFLUXCHPZW>());
  EXPECT_TRUE(block.ContainerDerivesFrom("Model TOTALREFLUXCHPZW\tV12"));
  EXPECT_TRUE(block.ContainerDerivesFrom("model totalrefluxchpzw\tv12"));
  EXPECT_EQ(block.ContainerDerivesFrom("TOTALREFLUXCHPZW"), block.QL_GENERICMODEL::ContainerDerivesFrom("TOTALREFLUXCHPZW"));
  EXPECT_FALSE(block.ContainerDerivesFrom("TOTALREFLUXCHPZW"));
  block.Release();
}

// Assignments -------------------------------------------------------------------------

std::vector<int> Members(QL_Set& s) { return s.v().Ints(); }
bool IsFixed(QL_Variable& v) { return v.SPEC().v() == QL_SpecFixed; }

TEST_F(TotalRefluxChpTest, FillsItsSetsAndTakesItsDefaults) {
  Host({"KEYCOMPS=LIGHT25", "TOTALREFLUXINITCHP[1].HEADTYPE=Torispherical"});
  QL_TOTALREFLUXCHPZW& tr = Chp();
  EXPECT_EQ(Members(tr.ALLSTAGES), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Members(tr.STAGES), (std::vector<int>{2, 3, 4}));
  for (QL_INTEGERSET* set : {&tr.QL_MLTR_SET1, &tr.QL_MLINT_SET1, &tr.QL_MVTR_SET1, &tr.QL_MVINT_SET1, &tr.QL_M_SET1,
                             &tr.QL_MC_SET1})
    EXPECT_EQ(Members(*set), (std::vector<int>{1, 2, 3, 4})) << set->Name();
  EXPECT_EQ(tr.QL_KEYCOMPSA_SET1.v().Strings(), (std::vector<std::string>{"0", "LIGHT25"}));
  EXPECT_STREQ(tr.KEYCOMPSA.Find("LIGHT25").v(), "LIGHT25");
  EXPECT_STREQ(tr.KEYCOMPSA.Find("0").v(), "");

  for (int j = 1; j <= 4; ++j) {
    EXPECT_TRUE(IsFixed(tr.MLTR.Find(j))) << j;
    EXPECT_TRUE(IsFixed(tr.MVTR.Find(j))) << j;
  }
  for (int j = 1; j <= 5; ++j) EXPECT_TRUE(IsFixed(tr.P.Find(j))) << j;
  struct Geometry {
    QL_BASE_I& array;
    double value;
  } geometry[] = {{tr.D, 1.0},        {tr.HT, 0.6},    {tr.HW, 0.05},   {tr.LWD, 0.726},     {tr.PCTACTIVE, 90},
                  {tr.PCTHOLE, 12.5}, {tr.CD, 0.8},    {tr.HETP, 1.0},  {tr.VOIDAGE, 0.9},   {tr.SPSURF, 50}};
  for (const Geometry& g : geometry)
    for (int j = 2; j <= 4; ++j) {
      auto& v = dynamic_cast<QL_REALVARIABLE&>(*g.array.Find(j));
      EXPECT_DOUBLE_EQ(R(v), g.value) << v.Path();
      EXPECT_TRUE(IsFixed(v)) << v.Path();
    }
  struct Scalar {
    QL_REALVARIABLE& v;
    double value;
  } scalars[] = {{tr.DIN, 0.1}, {tr.MVPOT, 0}, {tr.VFBUB, 0}, {tr.DRUMLEVELR, 0.075}, {tr.HOMFRAC, 0}};
  for (const Scalar& s : scalars) {
    EXPECT_DOUBLE_EQ(R(s.v), s.value) << s.v.Name();
    EXPECT_TRUE(IsFixed(s.v)) << s.v.Name();
  }
  EXPECT_EQ(tr.PI.v(), 3.141593);
  EXPECT_STREQ(tr.RIGOR.v(), "FULL");
  EXPECT_STREQ(tr.TOPHEAD.v(), "Torispherical");
  EXPECT_STREQ(tr.BOTTOMHEAD.v(), "Torispherical");
  for (const char* c : {"LIGHT25", "HEAVY25"})
    for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&tr.ZCHARGE, &tr.ZMCHARGE, &tr.XPOT, &tr.X1POT, &tr.X2POT})
      EXPECT_DOUBLE_EQ(R(dynamic_cast<QL_VarParam&>(*a->Find(c))), 0.5) << c;

  // The column's profiles from the drum (0) to the pot (5) are recorded;
  // LF2 and BETA2 start at 0, but the column's own LF2(0) of 0.3 and T_MAX
  // of 500 stand over the block's statements.
  QL_TRCHPHOST& col = host();
  EXPECT_EQ(Members(col.ALLSTAGESP), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  for (int j = 0; j <= 5; ++j) {
    for (QL_REALVARIABLE* v : {static_cast<QL_REALVARIABLE*>(&col.FLOUT.Find(j)),
                               static_cast<QL_REALVARIABLE*>(&col.FMVOUT.Find(j)),
                               static_cast<QL_REALVARIABLE*>(&col.YM.Find(j, "HEAVY25")),
                               static_cast<QL_REALVARIABLE*>(&col.VV.Find(j)), static_cast<QL_REALVARIABLE*>(&tr.BETA2.Find(j))})
      EXPECT_TRUE(v->RECORD().v()) << v->Path();
    EXPECT_DOUBLE_EQ(R(tr.BETA2.Find(j)), 0.0) << j;
    EXPECT_DOUBLE_EQ(R(col.LF2.Find(j)), j == 0 ? 0.3 : 0.0) << j;
  }
  EXPECT_FALSE(col.T.Find(3).RECORD().v());
  EXPECT_DOUBLE_EQ((*col.T_MAX).v(), 500.0);
  EXPECT_DOUBLE_EQ((*tr.DEL_VL).v(), -0.005);
}

TEST_F(TotalRefluxChpTest, RunsItsStatementsInOrderWithTheTornHoldupsAfterTheSecondPass) {
  Host({"KEYCOMPS=LIGHT25"});
  Log();
  Chp().ExecuteAssignments(990, 0);
  std::vector<int> order;
  for (const std::string& line : Log()) {
    if (line.rfind("assign ", 0) != 0 && line.rfind("indexset ", 0) != 0) continue;
    const int k = std::atoi(line.c_str() + line.find(" k=") + 3);
    if (order.empty() || order.back() != k) order.push_back(k);
  }
  std::vector<int> expected;
  auto run = [&](int first, int last) {
    for (int k = first; k <= last; ++k) expected.push_back(k);
  };
  run(1, 20);
  run(23, 95);  // "Mole-frac": 94 and 95, not 96 and 97
  run(6, 12);
  run(21, 22);
  EXPECT_THAT(order, ::testing::ElementsAreArray(expected));
}

TEST_F(TotalRefluxChpTest, TheOptionsChooseWhichChargeAndHoldupsAreFixed) {
  struct Case {
    std::vector<std::string> settings;
    bool molar, mass;
    int tornStages;  // how MLTR(2..4) and MVTR(2..4) are held (fixed or free)
    bool statement98;
  } cases[] = {
      {{"TOTALREFLUXINITCHP[1].COMPBASIS=Mole-frac"}, true, false, QL_SpecFixed, false},
      {{"TOTALREFLUXINITCHP[1].COMPBASIS=Mole-holdup"}, true, false, QL_SpecFixed, false},
      {{"TOTALREFLUXINITCHP[1].COMPBASIS=Mass-frac"}, false, true, QL_SpecFixed, false},
      {{"TOTALREFLUXINITCHP[1].COMPBASIS=Mass-holdup"}, false, true, QL_SpecFixed, false},
      {{"REFLUXDRUM=No"}, true, false, QL_SpecFixed, true},
      {{"REFLUXDRUM=yes"}, true, false, QL_SpecFixed, false},
      {{"TEARHOLDUPS=Yes"}, true, false, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings.front());
    Host(c.settings);
    QL_TOTALREFLUXCHPZW& tr = Chp();
    EXPECT_EQ(IsFixed(tr.MCHARGE), c.molar);
    EXPECT_EQ(IsFixed(tr.MMCHARGE), c.mass);
    for (const char* k : {"LIGHT25", "HEAVY25"}) {
      EXPECT_EQ(IsFixed(tr.ZCHARGE.Find(k)), c.molar) << k;
      EXPECT_EQ(IsFixed(tr.ZMCHARGE.Find(k)), c.mass) << k;
    }
    EXPECT_TRUE(IsFixed(tr.MLTR.Find(1)));
    EXPECT_TRUE(IsFixed(tr.MVTR.Find(1)));
    for (int j = 2; j <= 4; ++j) {
      EXPECT_EQ(tr.MLTR.Find(j).SPEC().v(), c.tornStages) << j;
      EXPECT_EQ(tr.MVTR.Find(j).SPEC().v(), c.tornStages) << j;
    }
    Log();
    tr.ExecuteAssignments(990, 0);
    bool ran98 = false;
    for (const std::string& line : Log()) ran98 = ran98 || line.find(" k=98)") != std::string::npos;
    EXPECT_EQ(ran98, c.statement98);
  }
}

// Refusals ------------------------------------------------------------------------------

TEST_F(TotalRefluxChpTest, RefusesSettingsItsEquationsCannotDescribe) {
  struct Case {
    std::vector<std::string> settings;
    const char* setting;
    const char* value;
  } cases[] = {
      // A column configured "Pot" takes these sets in its pot and still
      // holds the block.
      {{"CONFIGURATION=Pot", "VALIDPHASES=Liquid-Only"}, "VALIDPHASES", "Liquid-Only"},
      {{"CONFIGURATION=Pot", "VALIDPHASES=Vapor-Liquid-Solid"}, "VALIDPHASES", "Vapor-Liquid-Solid"},
      {{"NSTAGEACT=1"}, "NSTAGEACT", "1"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf([&] { Host(c.settings); });
    EXPECT_THAT(error, AllOf(HasSubstr("TOTALREFLUXINITCHP"), HasSubstr(c.setting), HasSubstr(c.value))) << c.value;
  }
}

TEST_F(TotalRefluxChpTest, RefusesADrumTheColumnDoesNotHold) {
  // A column built without its drum; REFLUXDRUM then turns "Yes" before its
  // drum is made.
  Host({"REFLUXDRUM=No"});
  ASSERT_EQ(host().DRUM.Count(), 0u);
  const std::string error = ErrorOf([&] {
    session_->Set("REFLUXDRUM=Yes");
    session_->BuildEquations();
  });
  EXPECT_THAT(error, AllOf(HasSubstr("TOTALREFLUXINITCHP"), HasSubstr("REFLUXDRUM"), HasSubstr("Yes")));
}

TEST_F(TotalRefluxChpTest, RefusesASecondCondenserTheColumnDoesNotHold) {
  // COND2 turns true after the column was built without its second condenser.
  Host({});
  ASSERT_EQ(host().CONDENSER2.Count(), 0u);
  const std::string error = ErrorOf([&] {
    session_->Set("COND2=true");
    session_->BuildEquations();
  });
  EXPECT_THAT(error, AllOf(HasSubstr("TOTALREFLUXINITCHP"), HasSubstr("COND2"), HasSubstr("CONDENSER2(1)")));
}

TEST_F(TotalRefluxChpTest, RefusesAStageWithoutItsInternals) {
  Host({});
  // Stage 3 loses its internals after the build.
  QL_STAGEZW& st = host().Stage(3);
  const std::string error = ErrorOf([&] {
    st.QL_INTERNALS_SET1.AssignUser(QL_IntSetValue(1, 0));
    session_->BuildEquations();
  });
  EXPECT_EQ(st.INTERNALS.Count(), 0u);
  EXPECT_THAT(error, AllOf(HasSubstr("TOTALREFLUXINITCHP"), HasSubstr("STAGE[3]"), HasSubstr("INTERNALS(1)"),
                           HasSubstr("PRESSUREHOLDUPS \"Calculated\""), HasSubstr("INITMODE \"TotalReflux\"")));
}

TEST_F(TotalRefluxChpTest, AFailingBaseSetUpComesBackUnchanged) {
  Host({});
  ExpectFailingBaseLeavesGroups(Chp());
}

}  // namespace
