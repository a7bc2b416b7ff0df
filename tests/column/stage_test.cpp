// The column stage in an enclosing model: its registration, the dimensions
// of its arrays, which submodels it holds for the column's options, and the
// values, bounds and specifications its assignments give.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "frame/exports.h"
#include "stage_host.h"
#include "tests/host/host_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class StageTest : public HostTest {
 protected:
  // The host with the components and settings, built; connect names FAB,
  // FON and VAPDRAW connections of the stage, made before a second build.
  std::unique_ptr<HostSession> Host(const std::vector<std::string>& settings,
                                    const std::vector<std::string>& components = {"ETHANOL", "WATER", "METHANOL"},
                                    const std::vector<std::string>& fab = {}, const std::vector<std::string>& fon = {},
                                    const std::vector<std::string>& vapdraw = {}) {
    auto s = std::make_unique<HostSession>(StageTestTypes(), "STAGEHOST");
    // The session outlives a case of a table: each case names its own list.
    s->SetComponents(components);
    // The true-species model reads the apparent list "Rigorous" and the true
    // list "TrueList"; here both hold the stage's components.
    for (const char* list : {"Rigorous", "TrueList"}) QL_Session::Get().SetComponents(list, components);
    for (const auto& a : settings) s->Set(a);
    s->Build();
    QL_STAGEZW& st = stage(*s);
    for (const auto& c : fab) st.FAB.Connect(c.c_str());
    for (const auto& c : fon) st.FON.Connect(c.c_str());
    for (const auto& c : vapdraw) st.VAPDRAW.Connect(c.c_str());
    if (!fab.empty() || !fon.empty() || !vapdraw.empty()) s->Build();
    return s;
  }
  static QL_STAGEHOST& host(HostSession& s) { return static_cast<QL_STAGEHOST&>(s.root()); }
  static QL_STAGEZW& stage(HostSession& s) { return host(s).Stage(); }
  static int Size(QL_Set& set) { return SizeOfSet(&set.v()); }
  static int Spec(QL_Variable& v) { return static_cast<int>(v.SPEC().Integer()); }
};

// Registration ---------------------------------------------------------------------------

TEST_F(StageTest, RegistersItsRowsInOrderAfterTheBase) {
  QL_ModelType* m = QL_MakeInstance<QL_STAGEZW>();
  auto rows = QL_RenderRegistrations(*m);
  auto first = std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return r.rfind("BARM3_TO_GJ ", 0) == 0; });
  ASSERT_NE(first, rows.end());
  const size_t base = static_cast<size_t>(first - rows.begin());
  ASSERT_EQ(rows.size(), base + 324);
  auto row = [&](int n) { return rows[base + static_cast<size_t>(n) - 1]; };
  EXPECT_EQ(row(1), "BARM3_TO_GJ global 0 none");
  EXPECT_EQ(row(19), "V_HEEL global 0 none");
  EXPECT_EQ(row(20), "CALCPROPS external 0 none");
  EXPECT_EQ(row(39), "VALIDPHASES external 0 none");
  EXPECT_EQ(row(40), "PI own 0 none");
  EXPECT_EQ(row(50), "DUTY own 0 \"Heating duty (positive) or cooling duty (negative) \"");
  EXPECT_EQ(row(69), "LIQIN own 4 none");
  EXPECT_EQ(row(70), "LIQOUT own 8 none");
  EXPECT_EQ(row(73), "FAB own 4 none");
  EXPECT_EQ(row(78), "LIQ2DRAW own 8 none");
  EXPECT_EQ(row(139), "HL2_AB own 0 none");
  EXPECT_EQ(row(140), "KVSR_RMISS own 0 \"KVSR ignore real value\"");
  EXPECT_EQ(row(165), "QL_PANELHW_SET1 own 0 none");
  EXPECT_EQ(row(166), "PANELHW own 0 \"Outlet weir height for panel\"");
  EXPECT_EQ(row(197),
            "HETPC own 0 \"HETP used for vendor packing calculations. Calculated from section packing height or "
            "user-specified HETP \"");
  EXPECT_THAT(row(213), HasSubstr("for the Stichlmair method. U\""));
  EXPECT_EQ(row(220), "QL_INTERNALS_SET1 own 0 none");
  EXPECT_EQ(row(221), "INTERNALS own 0 none");
  EXPECT_EQ(row(222), "ONS own 0 none");
  EXPECT_EQ(row(293), "QL_PFLASH2_SET1 own 0 none");
  EXPECT_EQ(row(294), "PFLASH2 own 0 none");
  EXPECT_EQ(row(324), "QREACT own 0 \"Heat of reaction correction computed by ZOX\"");
  m->Release();

  // Without the full flag nothing is registered.
  QL_STAGEZW bare(false);
  EXPECT_TRUE(QL_RenderRegistrations(bare).empty());
}

// Dimensions -------------------------------------------------------------------------------

TEST_F(StageTest, FeedArraysFollowTheConnectionsAndTheirFlashesTheirSets) {
  auto s = Host({}, {"ETHANOL", "WATER", "METHANOL"}, {"F1", "F2"}, {}, {"D1"});
  QL_STAGEZW& st = stage(*s);
  int pairs = 0;
  for (const char* c : {"ETHANOL", "WATER", "METHANOL"})
    for (const char* f : {"F1", "F2"}) pairs += st.X_AB.TryFind(c, f) ? 1 : 0;
  EXPECT_EQ(pairs, 6);
  EXPECT_EQ(Size(st.QL_PFLASH2AB_SET1), 1);
  EXPECT_NE(st.PFLASH2AB.TryFind(1, "F1"), nullptr);
  EXPECT_NE(st.PFLASH2AB.TryFind(1, "F2"), nullptr);
  EXPECT_NE(st.FV_OVER.TryFind("D1"), nullptr);

  // Away from "Normal" the above-stage flashes go, the feed data stay.
  s->Set("INITMODE=TotalReflux");
  s->Build();
  EXPECT_EQ(Size(st.QL_PFLASH2AB_SET1), 0);
  EXPECT_EQ(st.PFLASH2AB.TryFind(1, "F1"), nullptr);
  EXPECT_NE(st.X_AB.TryFind("WATER", "F2"), nullptr);
}

// Which submodels exist -------------------------------------------------------------------

struct ExistenceCase {
  const char* name;
  std::vector<std::string> settings;
  std::vector<std::string> components;
  std::vector<std::string> fon;
  std::set<std::string> present;  // the submodels whose element 1 exists
  int ons;
};

// Which of the stage's submodels hold element 1 (a feed flash: for feed F1).
std::set<std::string> Present(QL_STAGEZW& st) {
  const std::pair<const char*, bool> held[] = {
      {"INTERNALS", st.INTERNALS.TryFind(1) != nullptr},
      {"PFLASH2", st.PFLASH2.TryFind(1) != nullptr},
      {"PFLASH3", st.PFLASH3.TryFind(1) != nullptr},
      {"PFLASH2W", st.PFLASH2W.TryFind(1) != nullptr},
      {"PFLASH2ON", st.PFLASH2ON.TryFind(1, "F1") != nullptr},
      {"PVAP_HYD", st.PVAP_HYD.TryFind(1) != nullptr},
      {"TRUEPROP", st.TRUEPROP.TryFind(1) != nullptr},
      {"IRXNCFGMODEL", st.IRXNCFGMODEL.TryFind(1) != nullptr},
      {"IRXNMODEL", st.IRXNMODEL.TryFind(1) != nullptr},
  };
  std::set<std::string> out;
  for (const auto& [name, exists] : held)
    if (exists) out.insert(name);
  return out;
}

TEST_F(StageTest, HoldsTheSubmodelsItsOptionsCallFor) {
  const std::vector<std::string> three = {"ETHANOL", "WATER", "METHANOL"};
  const std::vector<std::string> vendor = {"PRESSUREHOLDUPS=Calculated", "STAGE[1].INTTYPE=Vendor Tray"};
  const ExistenceCase cases[] = {
      {"defaults", {}, three, {}, {"PFLASH2"}, 0},
      {"three phases, in lower case", {"VALIDPHASES=vapor-liquid-liquid"}, three, {}, {"PFLASH3"}, 0},
      {"free water", {"VALIDPHASES=Vapor-Liquid-FreeWater"}, three, {}, {"PFLASH2W"}, 0},
      {"no components", {}, {}, {}, {}, 0},
      {"total reflux, calculated", {"INITMODE=TotalReflux", "PRESSUREHOLDUPS=Calculated"}, three, {}, {"INTERNALS"},
       0},
      {"total reflux, flooding calcs", {"INITMODE=TotalReflux", "PRESSUREHOLDUPS=Fixed with flooding calcs"}, three,
       {}, {}, 0},
      {"vendor tray with a feed", vendor, three, {"F1", "Reflux(1)"},
       {"INTERNALS", "PFLASH2", "PFLASH2ON", "PVAP_HYD"}, 1},
      {"vendor tray with reflux only", vendor, three, {"Reflux(1)"}, {"INTERNALS", "PFLASH2"}, 0},
      {"true components", {"TRUECOMPS=true", "USEAPPARENT=true"}, three, {}, {"PFLASH2", "TRUEPROP"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = Host(c.settings, c.components, {}, c.fon);
    QL_STAGEZW& st = stage(*s);
    EXPECT_EQ(Present(st), c.present);
    EXPECT_EQ(Size(st.ONS), c.ons);
    EXPECT_EQ(st.PFLASH2ON.TryFind(1, "Reflux(1)"), nullptr);
  }
}

TEST_F(StageTest, EachReactionModelNamesTheStagesConfigurationOfItsSet) {
  // The configurations are named once the stage has its two sets.
  auto s = Host({"STAGE[1].NREACTIONSETS=2", "STAGE[1].NREACTIONSETS2=2"});
  QL_STAGEZW& st = stage(*s);
  for (const char* a : {"STAGE[1].IRXNCFG[1]=CFGA", "STAGE[1].IRXNCFG[2]=CFGB", "USEREACTIONS=true"}) s->Set(a);
  s->Build();
  EXPECT_EQ(Present(st), (std::set<std::string>{"PFLASH2", "IRXNCFGMODEL", "IRXNMODEL"}));
  const char* names[] = {"CFGA", "CFGB"};
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(st.IRXNCFGMODEL.TryFind(i), nullptr);
    ASSERT_NE(st.IRXNMODEL.TryFind(i), nullptr);
    EXPECT_STREQ(st.IRXNCFGMODEL.Find(i).IRXNCFG.String(), names[i - 1]);
    EXPECT_STREQ(st.IRXNMODEL.Find(i).IRXNCFG.String(), names[i - 1]);
    EXPECT_EQ(st.IRXNMODEL.Find(i).ICFG.v(), i);
  }
  // Reactions off: the models go with their set.
  s->Set("USEREACTIONS=false");
  s->Build();
  EXPECT_EQ(Size(st.REACTIONSETS2), 0);
  EXPECT_EQ(Present(st), std::set<std::string>{"PFLASH2"});
}

TEST_F(StageTest, TheEnteringVapoursPropertiesAppearOnTheSecondPass) {
  QL_Session::Get().SetLogging(true);
  auto s = Host({"PRESSUREHOLDUPS=Calculated", "STAGE[1].INTTYPE=Vendor Tray"}, {"ETHANOL", "WATER", "METHANOL"}, {},
                {"F1"});
  // The feed's name reaches ONS between the passes: the first pass of the
  // call that sees it still finds ONS empty.
  auto lines = LogLines("indexset STAGE[1].QL_PVAP_HYD_SET1");
  auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("{1}") != l.npos; });
  ASSERT_NE(first, lines.end());
  EXPECT_THAT(*first, HasSubstr("pass 1"));
  ASSERT_NE(first, lines.begin());
  EXPECT_THAT(*(first - 1), AllOf(HasSubstr("pass 0"), HasSubstr("{}")));
}

TEST_F(StageTest, EmptyComponentListKeepsTheAboveStageFlashSet) {
  auto s = Host({}, {});
  EXPECT_EQ(Size(stage(*s).QL_PFLASH2_SET1), 0);
  EXPECT_EQ(Size(stage(*s).QL_PFLASH2AB_SET1), 1);
}

TEST_F(StageTest, TheFirstPassSeesTheEfficiencyTypeOfTheCallsStart) {
  QL_Session::Get().SetLogging(true);
  auto s = Host({});
  std::vector<std::string> passes;
  for (const auto& line : LogLines("indexset STAGE[1].QL_PFLASH2ON_SET1")) passes.push_back(line);
  ASSERT_GE(passes.size(), 2u);
  EXPECT_THAT(passes[0], HasSubstr("pass 0"));
  EXPECT_THAT(passes[0], HasSubstr("{}"));
  EXPECT_THAT(passes[1], HasSubstr("pass 1"));
  EXPECT_THAT(passes[1], HasSubstr("{1}"));
}

TEST_F(StageTest, UnderCalculatedTheInternalsModelReadsTheStagesData) {
  auto s = Host({"PRESSUREHOLDUPS=Calculated"});
  QL_STAGEZW& st = stage(*s);
  QL_INTERNALSZW& in = st.INTERNALS.Find(1);
  EXPECT_EQ(&*in.INTTYPE, static_cast<QL_STRINGPARAMETER*>(&st.INTTYPE));
  EXPECT_EQ(&*in.PANELHW, static_cast<QL_Type*>(&st.PANELHW));
  EXPECT_EQ(&*in.VOIDFRACACT, static_cast<QL_REALPARAMETER*>(&st.VOIDFRACACT));
  EXPECT_EQ(&*in.PRESSUREHOLDUPS, static_cast<QL_STRINGPARAMETER*>(&host(*s).PRESSUREHOLDUPS));
#define QL_RESOLVES(NAME, CLASS) EXPECT_NE(in.NAME.TryGet(), nullptr) << #NAME;
  QL_INTERNALS_DATA_TABLE(QL_RESOLVES)
#undef QL_RESOLVES
}

// Specifications ---------------------------------------------------------------------------

TEST_F(StageTest, PressureAndEnergySpecificationsFollowTheOptions) {
  const struct {
    std::vector<std::string> settings;
    int p, e;  // e 0: not written (the type's default stands)
  } cases[] = {
      {{"PRESSUREHOLDUPS=Calculated", "INITMODE=Normal", "INITIALCOND=Total reflux"}, 2, 0},
      {{"PRESSUREHOLDUPS=Calculated", "INITMODE=TotalReflux", "INITIALCOND=Total reflux"}, 1, 0},
      {{"PRESSUREHOLDUPS=Calculated", "INITMODE=TotalReflux", "INITIALCOND=Empty"}, 2, 0},
      {{"PRESSUREHOLDUPS=Fixed", "FIXEDPHOLDUPFLOWMETH=Energy-balance"}, 1, 0},
      {{"PRESSUREHOLDUPS=Fixed", "FIXEDPHOLDUPFLOWMETH=High-gain-controller"}, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings[0] + " " + c.settings[1] + " " + c.settings.back());
    auto s = Host(c.settings);
    QL_STAGEZW& st = stage(*s);
    EXPECT_EQ(Spec(st.P), c.p);
    if (c.e) {
      EXPECT_EQ(Spec(st.E), c.e);
    }
  }
}

TEST_F(StageTest, HoldupAndTemperatureSpecificationsFollowTheInitialCondition) {
  {
    auto s = Host({"INITIALCOND=Initial charge"});
    QL_STAGEZW& st = stage(*s);
    for (const char* c : {"ETHANOL", "WATER", "METHANOL"}) EXPECT_EQ(Spec(st.MC.Find(c)), 2) << c;
    EXPECT_EQ(Spec(st.T), 1);
  }
  {
    auto s = Host({"INITIALCOND=Initial charge", "INERT=water"});
    QL_STAGEZW& st = stage(*s);
    EXPECT_EQ(Spec(st.MC.Find("WATER")), 1);
    EXPECT_EQ(Spec(st.MC.Find("ETHANOL")), 2);
    EXPECT_EQ(Spec(st.MC.Find("METHANOL")), 2);
    EXPECT_EQ(Spec(st.T), 2);
  }
  for (const auto& [mode, spec] : {std::pair{"TotalRefluxStart", 1}, std::pair{"Normal", 2}}) {
    auto s = Host({"INITIALCOND=Total reflux", std::string("INITMODE=") + mode});
    for (const char* c : {"ETHANOL", "WATER"}) EXPECT_EQ(Spec(stage(*s).MC.Find(c)), spec) << mode << " " << c;
  }
  auto s = Host({});
  EXPECT_EQ(Spec(stage(*s).E_DUM), 8);
  EXPECT_EQ(Spec(stage(*s).K), 4);
  EXPECT_DOUBLE_EQ(stage(*s).K.v(), 100.0);
  EXPECT_EQ(Spec(stage(*s).F_OUTREF), 4);
  auto t = Host({"INITMODE=TotalReflux"});
  EXPECT_EQ(Spec(stage(*t).F_OUTREF), 1);
}

// Values -------------------------------------------------------------------------------------

TEST_F(StageTest, StartsItsCompositionsAndDataAsTabled) {
  auto s = Host({"STAGE[1].HETP=0.8"}, {"ETHANOL", "WATER", "METHANOL", "ACETONE"}, {"F1", "F2"});
  QL_STAGEZW& st = stage(*s);
  for (const char* c : {"ETHANOL", "WATER", "METHANOL", "ACETONE"}) {
    EXPECT_DOUBLE_EQ(st.Z.Find(c).v(), 0.25);
    EXPECT_DOUBLE_EQ(st.ZM.Find(c).v(), 0.25);
    for (const char* f : {"F1", "F2"})
      for (auto* x : {&st.X_AB, &st.Y_AB, &st.X1_AB, &st.X2_AB}) EXPECT_DOUBLE_EQ(x->Find(c, f).v(), 0.25);
  }
  for (const char* f : {"F1", "F2"}) {
    EXPECT_DOUBLE_EQ(st.P_RATAB.Find(f).v(), 1.0);
    EXPECT_EQ(Spec(st.P_RATAB.Find(f)), 4);
  }
  // The rating inputs without a value of their own carry the marker.
  std::vector<QL_REALVARIABLE*> marked = {&st.TRAYOFFCD, &st.TRAYRT,   &st.CAPSPACE,   &st.PACKSIZE,
                                          &st.PACKFAC,   &st.PACKSHTTHK, &st.CAPFAC, &st.PACKSPSURF};
  for (int i = 1; i <= 3; ++i)
    for (auto* a : {&st.TDCCLR, &st.TDCWT, &st.TDCWB}) marked.push_back(&a->Find(i));
  for (auto* v : marked) {
    EXPECT_EQ(v->v(), 1e35) << v->Path();
    EXPECT_EQ(v->QL_UPPERValue(), 2e35) << v->Path();
    EXPECT_EQ(Spec(*v), 4) << v->Path();
  }
  for (int i = 1; i <= 4; ++i) {
    EXPECT_DOUBLE_EQ(st.PANELHW.Find(i).v(), 0.0508);
    EXPECT_DOUBLE_EQ(st.PANELHW.Find(i).QL_UPPERValue(), 20.0);
  }
  EXPECT_DOUBLE_EQ(st.HETPC.v(), 0.8);
  EXPECT_DOUBLE_EQ(st.PI.v(), 3.141593);
  EXPECT_STREQ(st.EFFTYPE.v(), "Murphree");
  EXPECT_STREQ(st.FLOOD_CALC.v(), "No");
}

TEST_F(StageTest, GlobalsTakeTheirValuesAndTheColumnsOwnOutranksThem) {
  auto s = Host({});
  QL_STAGEZW& st = stage(*s);
  EXPECT_DOUBLE_EQ((*st.EPS).v(), 1e-6);
  EXPECT_DOUBLE_EQ((*st.DEL_VL).v(), -0.005);
  EXPECT_DOUBLE_EQ((*st.DEL_VU).v(), -0.005);
  EXPECT_DOUBLE_EQ((*st.T_MAX).v(), 9726.85);
  EXPECT_DOUBLE_EQ((*st.V_HEEL).v(), -0.001);
  EXPECT_DOUBLE_EQ(st.DEL_VL1.v(), -0.005);
}

TEST_F(StageTest, AnUnconnectedLiquidInletCarriesNoFlow) {
  auto s = Host({});
  QL_STAGEZW& st = stage(*s);
  EXPECT_DOUBLE_EQ(st.LIQIN.F.v(), 0.0);
  for (QL_Variable* v : std::initializer_list<QL_Variable*>{&st.LIQIN.F, &st.LIQIN.T, &st.LIQIN.P, &st.LIQIN.H,
                                                            &st.LIQIN.AV, &st.LIQIN.V})
    EXPECT_EQ(Spec(*v), 4) << v->Path();
  auto t = Host({"INITMODE=TotalReflux"});
  EXPECT_NE(Spec(stage(*t).LIQIN.F), 4);
}

// Rulings ------------------------------------------------------------------------------------

TEST_F(StageTest, RefusesWhatItCannotBuild) {
  EXPECT_THAT(ErrorOf([&] { Host({"INITIALCOND=Initial charge", "INERT=XYZ"}); }),
              AllOf(HasSubstr("INERT"), HasSubstr("XYZ")));
  EXPECT_THAT(ErrorOf([&] {
                Host({"USEREACTIONS=true", "STAGE[1].NREACTIONSETS=2", "STAGE[1].NREACTIONSETS2=3"});
              }),
              AllOf(HasSubstr("NREACTIONSETS2 3"), HasSubstr("NREACTIONSETS 2")));
  EXPECT_THAT(ErrorOf([&] { Host({"STAGE[1].INTTYPE=Sieve"}); }), HasSubstr("Sieve"));
}

TEST_F(StageTest, WithoutReactionsNoReactionModelSurvives) {
  auto s = Host({"STAGE[1].NREACTIONSETS2=2"});
  EXPECT_EQ(Size(stage(*s).REACTIONSETS2), 0);
}

// Counts -------------------------------------------------------------------------------------

TEST_F(StageTest, DeclaresNoEquationsOfItsOwn) {
  auto s = Host({});
  s->BuildEquations();
  EXPECT_EQ(stage(*s).Book().ownEqnCount, 0);
  EXPECT_EQ(stage(*s).Book().ownExprCount, 0);
}

}  // namespace
