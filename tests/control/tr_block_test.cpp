// The total-reflux block's object, assignments and first equations (the
// holdup and pressure specifications, the charge, the units' molar weights
// and densities, the holdups and the inventory), built in the test column.
// Every number is worked by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "frame/exports.h"
#include "host/system.h"
#include "platform/framework/ql_record.h"
#include "tests/host/host_fixture.h"
#include "tr_fixture.h"

using ::testing::AllOf;
using ::testing::HasSubstr;

namespace {

// Structure ---------------------------------------------------------------------------

TEST_F(TotalRefluxTest, RegistersTheExternalsInNameOrderThenItsOwnProperties) {
  Column({});
  const auto& props = Block().Properties();
  ASSERT_GE(props.size(), 112u);
  const std::vector<std::string> expected = Words(
      "ALLSTAGESP COND2 CONDENSER CONDENSER2 DRUM FIXEDPHOLDUPFLOWMETH HEATCAP HEATLOSS HOLDUPBASIS INITIALCOND "
      "INITMODE KEYCOMPS LF LF1 LF2 LIQ1DISTSWITCH LIQ2DISTSWITCH LIQDISTSWITCH LIQIDMETHOD ML ML1 ML2 MML MML1 "
      "MML2 MMV MSCALE MV MWC NSTAGEACT POT REFLUXDRUM SPLIT STAGE STAGES T TAMB TEARSTAGEINLETCOMP VALIDPHASES VF "
      "VL VL1 VL2 VV X X1 X2 XM XM1 XM2 Y YM "
      "COMPBASIS RIGOR ALLSTAGES HEADTYPE TOPHEAD BOTTOMHEAD ORIENTATION LIQLEV QL_KEYCOMPSA_SET1 KEYCOMPSA MCPOT "
      "MCPOTNEW MCCHARGE MCFINAL MCREST MCHARGE MMCHARGE ZCHARGE ZMCHARGE MWCHARGE XPOT X1POT X2POT QL_M_SET1 M "
      "QL_MM_SET1 MM QL_V_SET1 V RHOL RHOL1 RHOL2 RHOV MWL MWL1 MWL2 MWV QL_MC_SET1 MC HV HL HL1 HL2 VFBUB HOMFRAC "
      "HOMFRACD POTD POTL CONEHEIGHT FD KD POTLEVEL POTVL POTV POTT POTP POTMWL BOILUPRATE MASSBOILUPRATE Q");
  ASSERT_EQ(expected.size(), 112u);
  const size_t first = props.size() - 112;
  std::vector<std::string> names;
  for (size_t k = first; k < props.size(); ++k) names.push_back(props[k].name);
  EXPECT_EQ(names, expected);
  // The externals, the generated sets and KEYCOMPSA carry no description;
  // MASSBOILUPRATE has BOILUPRATE's.
  for (size_t k = first; k < props.size(); ++k) {
    const auto& e = props[k];
    const bool none = k < first + 52 || e.name.rfind("QL_", 0) == 0 || e.name == "KEYCOMPSA";
    EXPECT_EQ(e.description == nullptr, none) << e.name;
    EXPECT_EQ(e.kind == QL_PropertyKind::External, k < first + 52) << e.name;
  }
  auto described = [&](const char* name) {
    for (const auto& e : props)
      if (e.name == name) return std::string(e.description ? e.description : "");
    return std::string("<none>");
  };
  EXPECT_EQ(described("MASSBOILUPRATE"), "Molar boilup rate");
  EXPECT_EQ(described("MCREST"), "Sum of stage Mcs");
  EXPECT_EQ(described("HOMFRACD"), "Dummy variable to make homfrac active");
}

TEST_F(TotalRefluxTest, DerivesFromItsIdentityTextInAnyCase) {
  QL_TOTALREFLUXZW& block = static_cast<QL_TOTALREFLUXZW&>(*QL_MakeInstance<QL_TOTALREFLUXZW>());
  EXPECT_TRUE(block.ContainerDerivesFrom("model totalrefluxzw\tv12"));
  EXPECT_TRUE(block.ContainerDerivesFrom("Model TOTALREFLUXZW\tV12"));
  // Without its tab and V12 the name is the base's to judge.
  EXPECT_EQ(block.ContainerDerivesFrom("Model TOTALREFLUXZW"),
            block.QL_GENERICMODEL::ContainerDerivesFrom("Model TOTALREFLUXZW"));
  EXPECT_FALSE(block.ContainerDerivesFrom("Model TOTALREFLUXZW"));
  block.Release();
}

TEST_F(TotalRefluxTest, ABlockBuiltAloneFailsNamingAnUnboundReference) {
  static const TableTypeSource alone = [] {
    TableTypeSource t;
    t.Add("TOTALREFLUXZW", [] { return QL_MakeInstance<QL_TOTALREFLUXZW>(); });
    return t;
  }();
  const std::string error = ErrorOf([&] {
    HostSession s(alone, "TOTALREFLUXZW");
    s.SetComponents({"LIGHT", "HEAVY"});
    s.Build();
  });
  EXPECT_THAT(error, AllOf(HasSubstr("KEYCOMPS"), HasSubstr("not bound")));
}

// Assignments -------------------------------------------------------------------------

std::vector<int> Members(QL_Set& s) { return s.v().Ints(); }

TEST_F(TotalRefluxTest, FillsItsSetsAndTakesItsChargeAndGeometryDefaults) {
  Column({"TOTALREFLUXINIT[1].HEADTYPE=Torispherical", "KEYCOMPS=LIGHT"});
  QL_TOTALREFLUXZW& tr = Block();
  EXPECT_EQ(Members(tr.ALLSTAGES), (std::vector<int>{1, 2, 3, 4, 5}));
  for (QL_INTEGERSET* set : {&tr.QL_M_SET1, &tr.QL_MM_SET1, &tr.QL_V_SET1, &tr.QL_MC_SET1})
    EXPECT_EQ(Members(*set), (std::vector<int>{1, 2, 3, 4})) << set->Name();
  for (const char* c : {"LIGHT", "HEAVY"})
    for (auto* a : {&tr.ZCHARGE, &tr.XPOT, &tr.X1POT, &tr.X2POT}) EXPECT_DOUBLE_EQ(R(a->Find(c)), 0.5) << c;
  for (const char* c : {"LIGHT", "HEAVY"}) EXPECT_DOUBLE_EQ(R(tr.ZMCHARGE.Find(c)), 0.5) << c;
  struct Fixed {
    QL_REALVARIABLE& v;
    double value;
  } fixed[] = {{tr.VFBUB, 0.0}, {tr.HOMFRAC, 0.0}, {tr.POTD, 1.0}, {tr.POTL, 1.0},
               {tr.CONEHEIGHT, 0.5}, {tr.FD, 1.0}, {tr.KD, 0.06}};
  for (const auto& f : fixed) {
    EXPECT_DOUBLE_EQ(R(f.v), f.value) << f.v.Name();
    EXPECT_EQ(f.v.SPEC().v(), QL_SpecFixed) << f.v.Name();
  }
  EXPECT_DOUBLE_EQ(tr.FD.LOWER().Real(), 0.5);
  EXPECT_DOUBLE_EQ(tr.KD.LOWER().Real(), 0.0);
  EXPECT_DOUBLE_EQ(tr.KD.UPPER().Real(), 0.5);
  EXPECT_STREQ(tr.RIGOR.v(), "FULL");
  EXPECT_STREQ(tr.LIQLEV.v(), "Yes");
  EXPECT_STREQ(tr.TOPHEAD.v(), "Torispherical");
  EXPECT_STREQ(tr.BOTTOMHEAD.v(), "Torispherical");
  // Position "0" and each key component by its own name.
  EXPECT_EQ(tr.QL_KEYCOMPSA_SET1.v().Strings(), (std::vector<std::string>{"0", "LIGHT"}));
  EXPECT_STREQ(tr.KEYCOMPSA.Find("LIGHT").v(), "LIGHT");
  EXPECT_STREQ(tr.KEYCOMPSA.Find("0").v(), "");
  // The column's profiles: every LF2 entry 0 and recorded, and so the others.
  QL_TRCOLUMN& col = column();
  for (int i = 1; i <= 5; ++i) {
    EXPECT_DOUBLE_EQ(R(col.LF2.Find(i)), 0.0) << i;
    for (QL_VarParam* v : {static_cast<QL_VarParam*>(&col.LF2.Find(i)), static_cast<QL_VarParam*>(&col.VV.Find(i)),
                           static_cast<QL_VarParam*>(&col.YM.Find(i, "HEAVY"))})
      EXPECT_TRUE(dynamic_cast<QL_REALVARIABLE&>(*v).RECORD().v()) << v->Path();
  }
  EXPECT_FALSE(col.T.Find(3).RECORD().v());
}

TEST_F(TotalRefluxTest, TheConeIsHalfThePotDiameterOfTheMoment) {
  Column({"TOTALREFLUXINIT[1].POTD=2"});
  EXPECT_DOUBLE_EQ(R(Block().CONEHEIGHT), 1.0);
}

TEST_F(TotalRefluxTest, TheChargeIsFixedOnItsBasis) {
  struct Case {
    const char* basis;
    bool molar, mass;
  } cases[] = {{"Mole-frac", true, false},
               {"Mole-holdup", true, false},
               {"Mass-frac", false, true},
               {"Mass-holdup", false, true}};
  for (const auto& c : cases) {
    Column({std::string("TOTALREFLUXINIT[1].COMPBASIS=") + c.basis});
    QL_TOTALREFLUXZW& tr = Block();
    auto fixed = [](QL_REALVARIABLE& v) { return v.SPEC().v() == QL_SpecFixed; };
    EXPECT_EQ(fixed(tr.MCHARGE), c.molar) << c.basis;
    EXPECT_EQ(fixed(tr.MMCHARGE), c.mass) << c.basis;
    for (const char* k : {"LIGHT", "HEAVY"}) {
      EXPECT_EQ(fixed(tr.ZCHARGE.Find(k)), c.molar) << c.basis << " " << k;
      EXPECT_EQ(fixed(tr.ZMCHARGE.Find(k)), c.mass) << c.basis << " " << k;
    }
  }
}

}  // namespace
