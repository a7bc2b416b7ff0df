// The reflux drum in its test parent: its registration, the submodels and
// values its assignments give, which equations the options build with their
// names and groups, and solved and integrated states of the drum against
// hand-worked balances of the test components LIGHT and HEAVY.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "column_fixture.h"
#include "drum_host.h"
#include "frame/exports.h"
#include "host/integrator.h"
#include "host/properties_file.h"
#include "platform/routines/propcore/propcore.h"
#include "test_components.h"
#include "tests/host/host_fixture.h"
#include "tests/reactions/rate_fixture.h"

using ::testing::AllOf;
using ::testing::HasSubstr;

namespace {

const std::vector<std::string> kPair = {"LIGHT", "HEAVY"};

class DrumTest : public TestComponentsTest {
 protected:
  // The parent with the components and settings, built; inlets names the
  // IN_F connections, made before a second build whose settings follow them;
  // with equations, the equations are built too.
  QL_REFLUXDRUMZW& Host(const std::vector<std::string>& settings, const std::vector<std::string>& components = kPair,
                        const std::vector<std::string>& inlets = {"F1"},
                        const std::vector<std::string>& inletSettings = {}, bool equations = true) {
    session_ = std::make_unique<HostSession>(DrumTestTypes(), "DRUMHOST");
    session_->SetComponents(components);
    for (const char* list : {"Rigorous", "TrueList"}) QL_Session::Get().SetComponents(list, components);
    for (const auto& a : settings) session_->Set(a);
    session_->Build();
    for (const auto& c : inlets) Drum().IN_F.Connect(c.c_str());
    for (const auto& a : inletSettings) session_->Set(a);
    session_->Build();
    if (equations) session_->BuildEquations();
    return Drum();
  }
  QL_REFLUXDRUMZW& Drum() { return static_cast<QL_DRUMHOST&>(session_->root()).Drum(); }
  // Integrates from the start to until; the drum keeps the end values.
  void Integrate(double until) {
    Tape tape = session_->CompileEquations();
    Simulator sim(tape);
    SimulationOptions o;
    o.until = until;
    o.interval = until;
    sim.Run(o, [](double, const std::vector<double>&) {});
  }
  static int Spec(QL_Variable& v) { return static_cast<int>(v.SPEC().Integer()); }
};

// The two inlets of the solved cases: 6 kmol/hr of 20 % LIGHT at 1.2 bar and
// 4 kmol/hr of 70 % at 1.0 bar, both with H 0: 10 kmol/hr of 40 % LIGHT.
std::vector<std::string> Inlets(double f1 = 6, double f2 = 4) {
  std::vector<std::string> s;
  const struct {
    const char* name;
    double f, x, p;
  } inlets[] = {{"F1", f1, 0.2, 1.2}, {"F2", f2, 0.7, 1.0}};
  for (const auto& i : inlets) {
    const std::string c = std::string("DRUM[1].IN_F.CONNECTION[") + i.name + "].";
    s = Join(s, Fixed({{c + "F", std::to_string(i.f)},
                       {c + "Z[LIGHT]", std::to_string(i.x)},
                       {c + "Z[HEAVY]", std::to_string(1 - i.x)},
                       {c + "H", "0"},
                       {c + "P", std::to_string(i.p)},
                       {c + "AV", "1"}}));
  }
  return s;
}

const std::vector<std::string> kTwoInlets = {"F1", "F2"};

// LIGHT -> HEAVY, first order in LIGHT with 0.1 /hr on the molarity, in the
// phase, as the configuration CFG the parent names.
std::vector<std::string> Reaction(const std::string& phase) {
  const std::string r1 = "IRXNCFG.RXNPARAM[R1].";
  std::vector<std::string> s = Join(PhaseReaction(phase, "Molarity", "PowerLaw", {{"LIGHT", -1}, {"HEAVY", 1}}),
                                    {r1 + "ACTIVECOMPS=LIGHT", r1 + "EXPONENT[LIGHT]=1", r1 + "PRE_EXP=0.1",
                                     r1 + "RATEUNITVOL=kmol/cum-hr"});
  for (auto& a : s) a.replace(0, std::string("IRXNCFG.").size(), "RXNCFG.");
  return Join({"USEREACTIONS=true"}, s);
}

// The drum at 45 C with its holdups steady, a consistent start.
std::vector<std::string> Steady() {
  return {"DRUM[1].T=45",           "DRUM[1].MC[LIGHT].SPEC=steady", "DRUM[1].MC[HEAVY].SPEC=steady",
          "DRUM[1].MC[LIGHT]=4",   "DRUM[1].MC[HEAVY]=6",           "DRUM[1].X[LIGHT]=0.4",
          "DRUM[1].X[HEAVY]=0.6",  "DRUM[1].OUT_L.F=10",            "DRUM[1].FL_OUT=10",
          "DRUM[1].FL_OUTR=10",    "DRUM[1].ML=10",                 "DRUM[1].VL=1",
          "DRUM[1].RHOL=10",       "DRUM[1].P=1",                   "DRUM[1].MWL=50",
          "DRUM[1].RHOML=500",     "DRUM[1].MML=500",               "DRUM[1].MMLC[LIGHT]=200",
          "DRUM[1].MMLC[HEAVY]=300", "DRUM[1].MLC[LIGHT]=4",        "DRUM[1].MLC[HEAVY]=6",
          "DRUM[1].XM[LIGHT]=0.4", "DRUM[1].XM[HEAVY]=0.6"};
}

// Registration ---------------------------------------------------------------------------

TEST_F(DrumTest, RegistersItsRowsInOrderAfterTheBase) {
  QL_ModelType* m = QL_MakeInstance<QL_REFLUXDRUMZW>();
  ASSERT_NE(m, nullptr);
  auto rows = QL_RenderRegistrations(*m);
  auto first = std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return r.rfind("BARM3_TO_GJ ", 0) == 0; });
  ASSERT_NE(first, rows.end());
  const size_t base = static_cast<size_t>(first - rows.begin());
  ASSERT_EQ(rows.size(), base + 149);
  auto row = [&](int n) { return rows[base + static_cast<size_t>(n) - 1]; };
  EXPECT_EQ(row(6), "F_MAX global 0 \"Flow rate upper limit (kmol/hr)\"");
  EXPECT_EQ(row(17), "ZERO global 0 none");
  EXPECT_EQ(row(18), "CALCPROPS external 0 none");
  EXPECT_EQ(row(38), "PI own 0 none");
  EXPECT_EQ(row(43), "IN_F own 4 none");
  for (int n = 44; n <= 49; ++n) EXPECT_THAT(row(n), HasSubstr(" own 8 none"));
  EXPECT_EQ(row(130), "QL_PLIQ_SET1 own 0 none");
  EXPECT_EQ(row(131), "PLIQ own 0 none");
  EXPECT_EQ(row(136), "QL_TRUEPROP_SET1 own 0 none");
  EXPECT_EQ(row(137), "TRUEPROP own 0 none");
  EXPECT_EQ(row(149), "NEXC own 0 none");
  m->Release();

  // Without the full flag nothing is registered.
  QL_REFLUXDRUMZW bare(false);
  EXPECT_TRUE(QL_RenderRegistrations(bare).empty());
}

TEST_F(DrumTest, TrueCompositionsFollowTheTrueComponentList) {
  session_ = std::make_unique<HostSession>(DrumTestTypes(), "DRUMHOST");
  session_->SetComponents(kPair);
  QL_Session::Get().SetComponents("TrueList", {"LIGHT", "HEAVY", "WATER"});
  session_->Build();
  QL_REFLUXDRUMZW& d = Drum();
  int held = 0;
  for (const char* c : {"LIGHT", "HEAVY", "WATER"}) held += d.XL_TR.TryFind(c) ? 1 : 0;
  EXPECT_EQ(held, 3);
  EXPECT_EQ(d.X.TryFind("WATER"), nullptr);
}

// Assignments ----------------------------------------------------------------------------

TEST_F(DrumTest, DefaultsChooseTheLiquidModelAndStartEvenly) {
  QL_REFLUXDRUMZW& d = Host({"DRUM[1].PROPMODE=Local"}, kPair, {"F1"}, {}, false);
  ASSERT_NE(d.PLIQ.TryFind(1), nullptr);
  EXPECT_STREQ(d.PLIQ.Find(1).PROPMODE.v(), "Local");
  EXPECT_EQ(d.PLLE.TryFind(1), nullptr);
  EXPECT_EQ(d.NC.v(), 2);
  EXPECT_DOUBLE_EQ(R(d.X.Find("LIGHT")), 0.5);
  EXPECT_DOUBLE_EQ(R(d.XM.Find("HEAVY")), 0.5);
  EXPECT_DOUBLE_EQ(R(d.DEL_VL1), -0.005);
  EXPECT_DOUBLE_EQ(R(d.DEL_VL2), -0.005);
  EXPECT_EQ(Spec(d.T), 2);
  EXPECT_EQ(Spec(d.MC.Find("LIGHT")), 2);
  // The parent's tolerance outranks the drum's global statement.
  EXPECT_DOUBLE_EQ((*d.EPS).v(), 1e-6);
}

TEST_F(DrumTest, InitialLevelsFollowTheGeometry) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    double level, interface;
  } cases[] = {
      {"elliptical", {"DRUM[1].HEADTYPE=Elliptical"}, 0.75, 0.25},
      {"hemispherical", {"DRUM[1].HEADTYPE=Hemispherical"}, 1.0, 0.25},
      {"flat", {"DRUM[1].HEADTYPE=Flat"}, 0.5, 0.25},
      {"horizontal, two liquids",
       {"DRUM[1].ORIENTATION=Horizontal", "DRUM[1].DIAMETER=2", "VALIDPHASES=Vapor-Liquid-Liquid"}, 1.0, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QL_REFLUXDRUMZW& d = Host(Join({"PRESSUREHOLDUPS=Calculated"}, c.settings), kPair, {"F1"}, {}, false);
    EXPECT_DOUBLE_EQ(R(d.LEVEL), c.level);
    EXPECT_DOUBLE_EQ(R(d.LEVEL_L2), c.interface);
  }
}

TEST_F(DrumTest, SubmodelsAndSpecificationsFollowTheOptions) {
  {
    QL_REFLUXDRUMZW& d = Host({"VALIDPHASES=Vapor-Liquid-LiquidCondenser", "DRUM[1].KLLSPEC=KLL correlation",
                               "LLSTABILITYCHECK=Off"},
                              kPair, {"F1"}, {}, false);
    ASSERT_NE(d.PLLE.TryFind(1), nullptr);
    EXPECT_STREQ(d.PLLE.Find(1).KLLSPEC.v(), "KLL correlation");
    EXPECT_STREQ(d.PLLE.Find(1).LLSTABILITYCHECK.v(), "Off");
    EXPECT_EQ(d.PLIQ.TryFind(1), nullptr);
  }
  {
    QL_REFLUXDRUMZW& d = Host({"VALIDPHASES=Vapor-Liquid-FreeWater"}, {"LIGHT", "WATER"}, {"F1"}, {}, false);
    EXPECT_NE(d.PLWE.TryFind(1), nullptr);
  }
  {
    QL_REFLUXDRUMZW& d = Host({"TRUECOMPS=true", "USEAPPARENT=true"}, kPair, {"F1"}, {}, false);
    ASSERT_NE(d.TRUEPROP.TryFind(1), nullptr);
    EXPECT_STREQ(d.TRUEPROP.Find(1).VALIDPHASESLOC.v(), "Liquid-Only");
  }
  {
    QL_REFLUXDRUMZW& d = Host({"CONFIGURATION=Pot"}, kPair, {"F1"}, {}, false);
    EXPECT_EQ(d.PLIQ.TryFind(1), nullptr);
    EXPECT_EQ(Spec(d.T), 2);
    EXPECT_EQ(Spec(d.MC.Find("HEAVY")), 2);
  }
  {
    // A pot drum still takes the true-component model, which reads no
    // configuration; its reaction sets are left as they were (empty).
    QL_REFLUXDRUMZW& d = Host({"CONFIGURATION=Pot", "TRUECOMPS=true", "USEAPPARENT=true", "USEREACTIONS=true"},
                              kPair, {"F1"}, {}, false);
    ASSERT_NE(d.TRUEPROP.TryFind(1), nullptr);
    EXPECT_STREQ(d.TRUEPROP.Find(1).VALIDPHASESLOC.v(), "Liquid-Only");
    EXPECT_EQ(d.PLIQ.TryFind(1), nullptr);
    EXPECT_EQ(Spec(d.T), 2);
    EXPECT_EQ(Spec(d.MC.Find("LIGHT")), 2);
    EXPECT_EQ(SizeOfSet(&d.REACTIONSETS2.v()), 0);
    EXPECT_EQ(d.IRXNMODEL.TryFind(1), nullptr);
  }
  {
    QL_REFLUXDRUMZW& d = Host({"INITMODE=TotalReflux"}, kPair, {"F1"}, {}, false);
    EXPECT_EQ(d.PLIQ.TryFind(1), nullptr);
    EXPECT_EQ(Spec(d.T), 1);
    EXPECT_EQ(Spec(d.MC.Find("LIGHT")), 1);
    EXPECT_EQ(SizeOfSet(&d.REACTIONSETS2.v()), 0);
  }
  for (const char* holdups : {"Calculated", "Fixed"}) {
    SCOPED_TRACE(holdups);
    QL_REFLUXDRUMZW& d =
        Host({"HEATLOSS=true", std::string("PRESSUREHOLDUPS=") + holdups}, kPair, {"F1"}, {}, false);
    EXPECT_EQ(Spec(d.AENV), std::string(holdups) == "Calculated" ? 1 : 4);
  }
}

TEST_F(DrumTest, EachReactionModelNamesTheConfigurationAndGoesWithReactionsOff) {
  QL_REFLUXDRUMZW& d = Host({"USEREACTIONS=true"}, kPair, {"F1"}, {}, false);
  ASSERT_NE(d.IRXNCFGMODEL.TryFind(1), nullptr);
  ASSERT_NE(d.IRXNMODEL.TryFind(1), nullptr);
  EXPECT_STREQ(d.IRXNCFGMODEL.Find(1).IRXNCFG.String(), "CFG");
  EXPECT_STREQ(d.IRXNMODEL.Find(1).IRXNCFG.String(), "CFG");
  EXPECT_EQ(d.IRXNMODEL.Find(1).ICFG.v(), 1);
  session_->Set("USEREACTIONS=false");
  session_->Build();
  EXPECT_EQ(SizeOfSet(&d.REACTIONSETS2.v()), 0);
  EXPECT_EQ(d.IRXNMODEL.TryFind(1), nullptr);
}

// Reactions on with no reaction models asked for: no set and no model, also
// when a model was there before, and the drum builds the reaction-free rows.
TEST_F(DrumTest, NoReactionModelsAskedForLeavesNone) {
  QL_REFLUXDRUMZW& d = Host({"USEREACTIONS=true", "DRUM[1].NREACTIONSETS2=0"}, kPair);
  EXPECT_EQ(SizeOfSet(&d.REACTIONSETS2.v()), 0);
  EXPECT_EQ(d.IRXNCFGMODEL.TryFind(1), nullptr);
  EXPECT_EQ(d.IRXNMODEL.TryFind(1), nullptr);
  EXPECT_EQ(d.Book().ownEqnCount, 10 * 2 + 28);
  EXPECT_EQ(QL_CheckAgreement(d), "");

  QL_REFLUXDRUMZW& again = Host({"USEREACTIONS=true"}, kPair, {"F1"}, {}, false);
  ASSERT_NE(again.IRXNMODEL.TryFind(1), nullptr);
  session_->Set("DRUM[1].NREACTIONSETS2=0");
  session_->Build();
  EXPECT_EQ(SizeOfSet(&again.REACTIONSETS2.v()), 0);
  EXPECT_EQ(again.IRXNCFGMODEL.TryFind(1), nullptr);
  EXPECT_EQ(again.IRXNMODEL.TryFind(1), nullptr);
}

// Counts ---------------------------------------------------------------------------------

TEST_F(DrumTest, EquationCountsFollowTheOptions) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    int base, perComponent;
  } cases[] = {
      {"defaults", {}, 28, 10},
      {"high-gain controller", {"FIXEDPHOLDUPFLOWMETH=High-gain-controller"}, 28, 10},
      {"mass basis", {"HOLDUPBASIS=Mass"}, 28, 10},
      {"volume basis", {"HOLDUPBASIS=Volume"}, 28, 10},
      {"metal heat", {"HEATCAP=true"}, 28, 10},
      {"heat loss", {"HEATLOSS=true"}, 28, 10},
      {"properties calculated", {"CALCPROPS=true"}, 28, 10},
      {"a receiver", {"HAVEREFLUXDUMPRECV=Yes"}, 29, 10},
      {"calculated with a receiver", {"PRESSUREHOLDUPS=Calculated", "HAVEREFLUXDUMPRECV=Yes"}, 29, 10},
      {"calculated with a receiver and heat loss",
       {"PRESSUREHOLDUPS=Calculated", "HAVEREFLUXDUMPRECV=Yes", "HEATLOSS=true"}, 30, 10},
      {"two liquids", {"VALIDPHASES=Vapor-Liquid-Liquid"}, 51, 19},
      {"free water", {"VALIDPHASES=Vapor-Liquid-FreeWater"}, 51, 19},
      {"two liquids, calculated with a receiver",
       {"VALIDPHASES=Vapor-Liquid-Liquid", "PRESSUREHOLDUPS=Calculated", "HAVEREFLUXDUMPRECV=Yes"}, 53, 19},
      {"one reaction set", Reaction("Liquid"), 35, 12},
      {"empty start, fixed", {"INITIALCOND=Empty", "INERT=LIGHT"}, 28, 10},
      {"empty start, calculated", {"INITIALCOND=Empty", "INERT=LIGHT", "PRESSUREHOLDUPS=Calculated"}, 28, 10},
      {"total reflux, fixed", {"INITMODE=TotalReflux"}, 0, 0},
      {"total reflux, calculated", {"INITMODE=TotalReflux", "PRESSUREHOLDUPS=Calculated"}, 1, 0},
      {"pot", {"CONFIGURATION=Pot"}, 0, 0},
  };
  // Free water needs WATER in the list, the reaction LIGHT and HEAVY.
  const std::vector<std::string> lists[] = {{"LIGHT", "HEAVY"}, {"LIGHT", "HEAVY", "WATER"}};
  for (const auto& list : lists) {
    const int n = static_cast<int>(list.size());
    for (const auto& c : cases) {
      if (n == 2 && std::string(c.what) == "free water") continue;
      for (const auto& inlets : {std::vector<std::string>{"F1"}, kTwoInlets}) {
        SCOPED_TRACE(std::string(c.what) + ", n = " + std::to_string(n) + ", inlets " + std::to_string(inlets.size()));
        QL_REFLUXDRUMZW& d = Host(c.settings, list, inlets);
        EXPECT_EQ(d.Book().ownEqnCount, c.base + c.perComponent * n);
        EXPECT_EQ(EquationCount(d), c.base + c.perComponent * n);
        EXPECT_EQ(QL_CheckAgreement(d), "");
      }
    }
  }
}

TEST_F(DrumTest, DefaultsDeclareTheirEquationsInOrder) {
  Host({}, kPair);
  std::vector<std::string> want;
  auto add = [&](int n, int g, int times = 1) {
    for (int k = 0; k < times; ++k) want.push_back("QL_Eqn" + std::to_string(n) + " g" + std::to_string(g));
  };
  for (int n = 1; n <= 4; ++n) add(n, 634 + n);
  const std::pair<int, int> main[] = {{28, 1},  {61, 2},  {62, 1},  {63, 2},  {64, 1},  {68, 1},  {71, 2},
                                      {73, 1},  {75, 1},  {76, 2},  {77, 1},  {78, 1},  {79, 1},  {80, 1},
                                      {81, 2},  {82, 1},  {83, 1},  {84, 1},  {85, 1},  {88, 1},  {89, 1},
                                      {119, 1}, {120, 1}, {126, 1}, {129, 1}, {130, 1}, {131, 2}, {132, 2},
                                      {158, 1}, {159, 2}, {160, 2}, {161, 2}, {162, 2}, {163, 2}, {172, 1},
                                      {173, 1}};
  for (const auto& [n, times] : main) add(n, 650, times);
  EXPECT_EQ(Declared(Drum()), want);
  EXPECT_EQ(EquationCount(Drum()), 48);
}

TEST_F(DrumTest, TreesCarryTheirFormulas) {
  struct Case {
    std::vector<std::string> settings;
    const char* name;
    const char* tree;
  } cases[] = {
      {{"PRESSUREHOLDUPS=Calculated", "HEATLOSS=true", "DRUM[1].HEADTYPE=Flat"},
       "QL_Eqn154",
       "(- AENV (+ (* (* PI DIAMETER) LENGTH) (* 0.5 (* (* PI DIAMETER) DIAMETER))))"},
      {{}, "QL_Eqn120",
       "(- FL_OUT (max (+ FL_OUTR (/ (* (* (max FL_OUTR 1) V_GAIN) (- ML MLR)) MLR)) 0))"},
      {{}, "QL_Eqn63",
       "(- (+ $MC[LIGHT] (+ (* DUMP_L.F X[LIGHT]) (- (* OUT_L.F X[LIGHT]) (sum (* IN_F.CONNECTION[F1].F "
       "IN_F.CONNECTION[F1].Z[LIGHT]))))) RATE[LIGHT])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QL_REFLUXDRUMZW& d = Host(c.settings, kPair);
    EXPECT_EQ(Tree(d, c.name), c.tree);
  }
}

// The energy balance over two inlets, non-zero by non-zero: each inlet where
// the sum over IN_F stands, the outlets and dumps in the formula's order.
TEST_F(DrumTest, TheEnergyBalanceOverTwoInletsListsItsNonZerosInFormulaOrder) {
  using V = std::vector<std::string>;
  const V f1 = {"IN_F.CONNECTION[F1].F", "IN_F.CONNECTION[F1].H"}, f2 = {"IN_F.CONNECTION[F2].F", "IN_F.CONNECTION[F2].H"};
  struct Case {
    const char* phases;
    const char* name;
    V want;
  } cases[] = {
      {"Vapor-Liquid", "QL_Eqn64",
       Join(Join(Join({"$E"}, f1), f2), {"OUT_L.F", "OUT_L.H", "DUMP_L.F", "DUMP_L.H", "QENV", "QREACT"})},
      {"Vapor-Liquid-Liquid", "QL_Eqn66",
       Join(Join(Join({"$E"}, f1), f2), {"OUT_L1.F", "OUT_L1.H", "OUT_L2.F", "OUT_L2.H", "DUMP_L1.F", "DUMP_L1.H",
                                         "DUMP_L2.F", "DUMP_L2.H", "QENV", "QREACT"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QL_REFLUXDRUMZW& d = Host({std::string("VALIDPHASES=") + c.phases}, kPair, {"F1", "F2"});
    EXPECT_EQ(IncidenceOf(d, c.name), c.want);
  }
}

// Frame ----------------------------------------------------------------------------------

TEST_F(DrumTest, AFailedAllocationGivesNoDrum) {
  QL_FailNextAllocations(1);
  EXPECT_EQ(QL_MakeInstance<QL_REFLUXDRUMZW>(), nullptr);
  QL_FailNextAllocations(0);
}

// A failing base stops the walk before it declares anything.
TEST_F(DrumTest, AFailingBaseLeavesTheGroupsAlone) { ExpectFailingBaseLeavesGroups(Host({}, kPair)); }

// A drum built as a level of an enclosing model opens its procedure calls'
// groups on that model, while their non-zeros count on the drum: the same
// calls as the drum on its own, with the same groups, recorded on the parent.
TEST_F(DrumTest, ProcedureGroupsOpenOnAModelParent) {
  const std::vector<std::string> options = {"PRESSUREHOLDUPS=Calculated", "HEATLOSS=true", "CALCPROPS=true",
                                            "HAVEREFLUXDUMPRECV=Yes"};
  QL_REFLUXDRUMZW& alone = Host(options, kPair);
  struct Call {
    int group, equations;
    int64_t nonzeros;
    bool operator==(const Call&) const = default;
  };
  auto calls = [](const QL_ModelType& m) {
    std::vector<Call> out;
    const auto& ie = m.IncidenceEvents();
    for (size_t n = 0; n + 1 < ie.size(); ++n)
      if (ie[n].kind == QL_IncidenceEvent::Group && ie[n + 1].kind == QL_IncidenceEvent::ProcCount)
        out.push_back({ie[n].value, ie[n + 1].value, ie[n + 1].nonzeros});
    return out;
  };
  const std::vector<Call> own = calls(alone);
  ASSERT_FALSE(own.empty());

  // The parent sits in the test parent, so the drum's references find the
  // column's options there; the drum's members register on the parent.
  QL_GENERICMODEL parent(true, nullptr);
  parent.SetPlacement(&session_->root(), "SHELL");
  QL_REFLUXDRUMZW held(true, &parent);
  EXPECT_EQ(held.IN_F.Owner(), &parent);
  held.ComponentList.AssignUser(alone.ComponentList.Value());
  held.IN_F.Connect("F1");
  auto fatal = [](auto&& f) -> std::string {
    try {
      f();
    } catch (const QL_FatalError& e) {
      return e.message;
    }
    return "";
  };
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(fatal([&] {
                held.SetDims();
                held.IN_F.CONNECTION.Find("F1").SetDims();
                // The drum's ports, registered on the parent.
                for (const auto& e : parent.Properties())
                  if (auto* port = dynamic_cast<QL_MATERIALPORT*>(e.member)) port->SetDims();
                held.ExecuteAssignments(1000, 0);
                if (auto* p = held.PLIQ.TryFind(1)) {
                  p->SetDims();
                  p->ExecuteAssignments(990, 0);
                }
              }),
              "");
  }
  const int last = QL_ModelType::m_stLastGroup;
  QL_ModelType::m_stLastGroup = alone.Book().groupBase;
  int declared = 0;
  ASSERT_EQ(fatal([&] { declared = held.SetUpEquations(); }), "");
  QL_ModelType::m_stLastGroup = last;
  EXPECT_EQ(declared, static_cast<int>(alone.Book().ownEqnCount));
  EXPECT_TRUE(calls(held).empty());
  EXPECT_EQ(calls(parent), own);
  EXPECT_EQ(held.m_nNonZeros, alone.m_nNonZeros);
  EXPECT_EQ(parent.m_nNonZeros, 0);
}

// Solved states --------------------------------------------------------------------------

TEST_F(DrumTest, ASteadyDrumHoldsItsReference) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    double ml;
  } cases[] = {
      {"mole basis", {}, 10},
      {"mass basis", {"HOLDUPBASIS=Mass", "DRUM[1].MMLR=400"}, 8},
      {"volume basis", {"HOLDUPBASIS=Volume"}, 5},
      {"high-gain controller", {"FIXEDPHOLDUPFLOWMETH=High-gain-controller"}, 10.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QL_REFLUXDRUMZW& d = Host(c.settings, kPair, kTwoInlets, Join(Inlets(), Steady()));
    ASSERT_LE(Solve(), 1e-8);
    EXPECT_NEAR(R(d.ML), c.ml, 1e-7);
    EXPECT_NEAR(R(d.X.Find("LIGHT")), 0.4, 1e-9);
    EXPECT_NEAR(R(d.P), 1.0, 1e-12);
    EXPECT_NEAR(R(d.OUT_L.F), 10, 1e-8);
    EXPECT_NEAR(R(d.OUT_L.Z.Find("LIGHT")), 0.4, 1e-9);
    EXPECT_NEAR(R(d.OUT_L.V), 0.1, 1e-12);
    EXPECT_NEAR(R(d.OUT_L.AV), 1.0, 1e-12);
    EXPECT_NEAR(R(d.VL), c.ml / 10, 1e-8);
    EXPECT_NEAR(R(d.MML), 50 * c.ml, 1e-6);
    EXPECT_NEAR(R(d.MMC.Find("LIGHT")), 50 * 0.4 * c.ml, 1e-6);
    EXPECT_NEAR(R(d.X_REPORT.Find("HEAVY")), 0.6, 1e-9);
    // E = ML HL - 1e-4 P VL + 1e-6 T with HL 0.
    EXPECT_NEAR(R(d.E), -1e-4 * c.ml / 10 + 4.5e-5, 1e-9);
  }
}

TEST_F(DrumTest, TheHoldupReturnsToItsReference) {
  for (const double until : {0.01, 0.02}) {
    SCOPED_TRACE(until);
    std::vector<std::string> s = Join(Inlets(), Steady());
    for (const char* a : {"DRUM[1].MC[LIGHT].SPEC=initial", "DRUM[1].MC[HEAVY].SPEC=initial", "DRUM[1].MC[LIGHT]=4.4",
                          "DRUM[1].MC[HEAVY]=6.6"})
      s.push_back(a);
    QL_REFLUXDRUMZW& d = Host({}, kPair, kTwoInlets, s);
    ASSERT_NO_THROW(Integrate(until));
    EXPECT_NEAR(R(d.ML) - 10, std::exp(-100 * until), 1e-4);
    EXPECT_NEAR(R(d.X.Find("LIGHT")), 0.4, 1e-8);
    EXPECT_NEAR(R(d.E), -6.5e-5, 1e-9);
  }
}

TEST_F(DrumTest, HeatLossCoolsTheDrumTowardsAmbient) {
  for (const auto& [until, t] : {std::pair{10.0, 38.9535}, std::pair{50.0, 28.3060}}) {
    SCOPED_TRACE(until);
    std::vector<std::string> s = Join(Inlets(), Steady());
    for (const char* a : {"DRUM[1].MC[LIGHT].SPEC=initial", "DRUM[1].MC[HEAVY].SPEC=initial"}) s.push_back(a);
    QL_REFLUXDRUMZW& d = Host({"HEATLOSS=true", "HEATCAP=true"}, kPair, kTwoInlets, s);
    ASSERT_LE(Solve(), 1e-8);
    EXPECT_NEAR(R(d.QENV), -1.8e-4, 1e-12);
    ASSERT_NO_THROW(Integrate(until));
    EXPECT_NEAR(R(d.T), t, 1e-3);
    EXPECT_NEAR(R(d.T) - 25, 20 * std::exp(-0.036 * until), 1e-3);
  }
}

// The geometry: MC held at (2, 3), so VL 0.5 in a vertical drum of D = L = 1.
TEST_F(DrumTest, TheGeometryGivesVolumeLevelAndArea) {
  struct Case {
    const char* head;
    double v, level, area;
  } cases[] = {
      {"Flat", 0.785398, 0.636620, 4.712390},
      {"Elliptical", 1.047198, 0.719953, 5.309564},
      {"Hemispherical", 1.308997, 0.803286, 6.283186},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    std::vector<std::string> s = Join(Inlets(), Fixed({{"DRUM[1].OUT_L.F", "10"}}));
    for (const char* a : {"DRUM[1].MC[LIGHT]=2", "DRUM[1].MC[HEAVY]=3", "DRUM[1].T=45", "DRUM[1].X[LIGHT]=0.4",
                          "DRUM[1].X[HEAVY]=0.6", "DRUM[1].ML=5", "DRUM[1].VL=0.5", "DRUM[1].RHOL=10"})
      s.push_back(a);
    QL_REFLUXDRUMZW& d = Host({"PRESSUREHOLDUPS=Calculated", "HEATLOSS=true", "HAVEREFLUXDUMPRECV=Yes",
                               std::string("DRUM[1].HEADTYPE=") + c.head},
                              kPair, kTwoInlets, Join(s, Fixed({{"DUMPTORECEIVER", "1e-6"}})));
    ASSERT_LE(Solve(), 1e-8);
    EXPECT_NEAR(R(d.VL), 0.5, 1e-9);
    EXPECT_NEAR(R(d.V), c.v, 1e-6);
    EXPECT_NEAR(R(d.LEVEL), c.level, 1e-6);
    EXPECT_NEAR(R(d.AENV), c.area, 1e-6);
    EXPECT_NEAR(R(d.OUT_L.AV), 1.0, 1e-9);
    EXPECT_NEAR(R(d.DUMP_L.AV), 1.0, 1e-9);
    EXPECT_NEAR(R(d.L_OVER), 0.0, 1e-9);
    EXPECT_NEAR(R(d.FRDUMP), 1.8, 1e-9);
    EXPECT_NEAR(R(d.DUMP_L.F), 1.8, 1e-6);
  }
}

// An empty drum and a nearly empty one, 1e-7 kmol of each component. The
// weight of the drum's own composition is w = 1e5 * ML, so X = w * MC / ML +
// (1 - w) / m over the m balanced components: with nothing held 1/m, 0.5 each
// or 1 with HEAVY left out; with 2e-7 kmol (w = 0.02) 0.4902 each, or 0.9802.
TEST_F(DrumTest, AnEmptyDrumSpreadsItsCompositionOverTheBalancedComponents) {
  struct Case {
    const char* inert;
    double mc, light, heavy;
    int nexc;
  } cases[] = {{"", 0, 0.5, 0.5, 0},
               {"HEAVY", 0, 1.0, 0.0, 1},
               {"", 1e-7, 0.4902, 0.4902, 0},
               {"HEAVY", 1e-7, 0.9802, 0.0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("INERT \"") + c.inert + "\", MC " + std::to_string(c.mc));
    char held[4][64];
    std::snprintf(held[0], sizeof held[0], "DRUM[1].MC[LIGHT]=%.17g", c.mc);
    std::snprintf(held[1], sizeof held[1], "DRUM[1].MC[HEAVY]=%.17g", c.mc);
    std::snprintf(held[2], sizeof held[2], "DRUM[1].ML=%.17g", 2 * c.mc);
    std::snprintf(held[3], sizeof held[3], "DRUM[1].VL=%.17g", 0.2 * c.mc);
    std::vector<std::string> s = Join(Inlets(), Fixed({{"DRUM[1].OUT_L.F", "0"}}));
    for (const char* a : std::initializer_list<const char*>{held[0], held[1], held[2], held[3], "DRUM[1].T=45",
                                                            "DRUM[1].RHOL=10"})
      s.push_back(a);
    s.push_back(c.mc > 0 ? "DRUM[1].LEVEL=2.5e-8" : "DRUM[1].LEVEL=0");
    QL_REFLUXDRUMZW& d = Host({"PRESSUREHOLDUPS=Calculated", "DRUM[1].HEADTYPE=Flat", "INITIALCOND=Empty",
                               std::string("INERT=") + c.inert},
                              kPair, kTwoInlets, s);
    EXPECT_EQ(d.NEXC.v(), c.nexc);
    ASSERT_LE(Solve(), 1e-8);
    EXPECT_NEAR(R(d.X.Find("LIGHT")), c.light, 1e-9);
    EXPECT_NEAR(R(d.X.Find("HEAVY")), c.heavy, 1e-9);
    EXPECT_NEAR(R(d.ML), 2 * c.mc, 1e-15);
    for (const char* i : {"LIGHT", "HEAVY"}) {
      EXPECT_NEAR(R(d.XM.Find(i)), 0.0, 1e-12);
      EXPECT_NEAR(R(d.X_REPORT.Find(i)), 0.0, 1e-12);
    }
    EXPECT_NEAR(R(d.DUMP_L.F), 0.0, 1e-12);
  }
}

// LIGHT decays in the liquid at 0.1 /hr from MC (5, 0), with nothing coming
// in: ML stays 5, below MLR, so nothing leaves either.
TEST_F(DrumTest, AReactionTurnsLightIntoHeavyAtItsRate) {
  struct Case {
    const char* what;
    std::vector<std::string> settings, extra;
  } cases[] = {
      {"fixed holdups", {}, {}},
      {"calculated holdups", {"PRESSUREHOLDUPS=Calculated"}, Fixed({{"DRUM[1].OUT_L.F", "0"}})},
  };
  for (const auto& c : cases)
    for (const double until : {5.0, 10.0}) {
      SCOPED_TRACE(std::string(c.what) + ", t = " + std::to_string(until));
      std::vector<std::string> s = Join(Inlets(0, 0), c.extra);
      for (const char* a : {"DRUM[1].MC[LIGHT]=5", "DRUM[1].MC[HEAVY]=0", "DRUM[1].T=45", "DRUM[1].X[LIGHT]=1",
                            "DRUM[1].X[HEAVY]=0", "DRUM[1].ML=5", "DRUM[1].VL=0.5", "DRUM[1].RHOL=10"})
        s.push_back(a);
      QL_REFLUXDRUMZW& d = Host(Join(Reaction("Liquid"), c.settings), kPair, kTwoInlets, s);
      ASSERT_NO_THROW(Integrate(until));
      EXPECT_NEAR(R(d.MC.Find("LIGHT")), 5 * std::exp(-0.1 * until), 1e-4);
      EXPECT_NEAR(R(d.ML), 5, 1e-8);
      EXPECT_NEAR(R(d.OUT_L.F), 0, 1e-10);
    }
}

// Water and 1-butanol at 25 C and 1.01325 bar split into a butanol-rich
// liquid of 0.491 and a water-rich one of 0.0199 butanol (the property
// core's split, as the liquid-liquid model's tests find it); the drum's 30 %
// butanol divides by the lever rule, and its outflow by the fractions.
TEST_F(DrumTest, TwoLiquidsSplitByTheLeverRule) {
  const std::string c = "DRUM[1].IN_F.CONNECTION[F1].";
  std::vector<std::string> s = Fixed({{c + "F", "10"},
                                      {c + "Z[WATER]", "0.7"},
                                      {c + "Z[1-BUTANOL]", "0.3"},
                                      {c + "H", "0"},
                                      {c + "P", "1.01325"},
                                      {c + "AV", "1"},
                                      {"MWC[WATER]", "18.015"},
                                      {"MWC[1-BUTANOL]", "74.123"}});
  for (const char* a :
       {"DRUM[1].RHOL1=17.9", "DRUM[1].RHOL2=50.7", "DRUM[1].RHOL=28", "DRUM[1].PLLE[1].RHOL1=17.9",
        "DRUM[1].PLLE[1].RHOL2=50.7", "DRUM[1].PLLE[1].MWL1=45.56", "DRUM[1].PLLE[1].MWL2=19.13",
        "DRUM[1].PLLE[1].K[1-BUTANOL]=0.0405", "DRUM[1].PLLE[1].K[WATER]=1.9255", "DRUM[1].MWL1=45.56", "DRUM[1].MWL2=19.13", "DRUM[1].MWL=35.5", "DRUM[1].XM1[1-BUTANOL]=0.7988",
        "DRUM[1].XM1[WATER]=0.2012", "DRUM[1].XM2[1-BUTANOL]=0.0771", "DRUM[1].XM2[WATER]=0.9229",
        "DRUM[1].XM[1-BUTANOL]=0.638", "DRUM[1].XM[WATER]=0.362", "DRUM[1].T=25", "DRUM[1].MC[WATER].SPEC=steady", "DRUM[1].MC[1-BUTANOL].SPEC=steady", "DRUM[1].MC[WATER]=7",
        "DRUM[1].MC[1-BUTANOL]=3", "DRUM[1].X[WATER]=0.7", "DRUM[1].X[1-BUTANOL]=0.3", "DRUM[1].X1[WATER]=0.509",
        "DRUM[1].X1[1-BUTANOL]=0.491", "DRUM[1].X2[WATER]=0.9801", "DRUM[1].X2[1-BUTANOL]=0.0199", "DRUM[1].LF1=0.6",
        "DRUM[1].LF2=0.4", "DRUM[1].ML=10", "DRUM[1].ML1=6", "DRUM[1].ML2=4", "DRUM[1].FL_OUT=10",
        "DRUM[1].FL_OUTR=10", "DRUM[1].OUT_L1.F=6", "DRUM[1].OUT_L2.F=4", "DRUM[1].P=1.01325"})
    s.push_back(a);
  QL_REFLUXDRUMZW& d = Host({"VALIDPHASES=Vapor-Liquid-Liquid"}, {"WATER", "1-BUTANOL"}, {"F1"}, s);
  ASSERT_LE(Solve(), 1e-8);
  const double x1 = R(d.X1.Find("1-BUTANOL")), x2 = R(d.X2.Find("1-BUTANOL"));
  EXPECT_NEAR(x1, 0.491, 1e-4);
  EXPECT_NEAR(x2, 0.0199, 1e-4);
  EXPECT_NEAR(R(d.X.Find("1-BUTANOL")), 0.3, 1e-9);
  EXPECT_NEAR(R(d.LF1), (0.3 - x2) / (x1 - x2), 1e-8);
  EXPECT_NEAR(R(d.OUT_L1.F), 10 * R(d.LF1), 1e-8);
  EXPECT_NEAR(R(d.OUT_L2.F), 10 * R(d.LF2), 1e-8);
  EXPECT_NEAR(1 / R(d.RHOL), R(d.LF1) / R(d.RHOL1) + R(d.LF2) / R(d.RHOL2), 1e-12);
  EXPECT_NEAR(R(d.VL), R(d.VL1) + R(d.VL2), 1e-12);
  EXPECT_NEAR(R(d.OUT_L1.Z.Find("1-BUTANOL")), x1, 1e-12);
}

// Failures -------------------------------------------------------------------------------

TEST_F(DrumTest, UnsupportedSettingsFailTheBuildNamingThem) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    std::vector<std::string> inlets;
    std::vector<std::string> expect;
  } cases[] = {
      {"an inert outside the list", {"INITIALCOND=Empty", "INERT=XYZ"}, {"F1"}, {"INERT", "XYZ"}},
      {"no inlet", {}, {}, {"IN_F"}},
      {"more models than configurations", {"USEREACTIONS=true", "DRUM[1].NREACTIONSETS2=2"}, {"F1"},
       {"NREACTIONSETS2 2", "NREACTIONSETS 1"}},
      {"the second liquid active on one liquid", Reaction("Liquid2"), {"F1"},
       {"reaction set 1", "Liquid2", "Vapor-Liquid"}},
      {"liquid only", {"VALIDPHASES=Liquid-Only"}, {"F1"}, {"VALIDPHASES", "Liquid-Only"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string why = ErrorOf([&] { Host(c.settings, kPair, c.inlets); });
    EXPECT_NE(why, "");
    for (const auto& e : c.expect) EXPECT_THAT(why, HasSubstr(e));
  }
}

}  // namespace
