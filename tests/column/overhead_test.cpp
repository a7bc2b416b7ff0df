// The reflux splitter and the reflux and distillate switches, held by a small
// enclosing model as the column holds them. The numbers are worked by hand
// from the inlets: ETHANOL 46.069, WATER 18.015 and 1-BUTANOL 74.123 kg/kmol,
// whose different weights show a wrong weighting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "column/refluxdumpswitchzw.h"
#include "column/refluxsplitzw.h"
#include "column/switchzw.h"
#include "column_fixture.h"
#include "frame/exports.h"
#include "host/commands.h"
#include "host/system.h"
#include "tests/host/host_fixture.h"
#include "tests/support/library_types.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The enclosing model: the options the overhead types read by name, one of
// each type, and with LINK the condenser liquid led through the dump switch
// into the splitter and the splitter's distillate into the distillate switch
// (liquid 1's, when there are two liquids).
class QL_OVERHEADHOST : public QL_Generated<QL_OVERHEADHOST, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_OVERHEADHOST)
  static const char* IdentityText() { return "Model OVERHEADHOST\tV12"; }

  QL_CONFIGPARAM CONFIGURATION{true};
  QL_REALVARIABLE DUMPTORECEIVER{true};
  QL_INITMODEPARAM INITMODE{true};
  QL_INTEGERPARAMETER NCOMP{true};
  QL_VALIDPHASESPARAM VALIDPHASES{true};
  QL_INTEGERPARAMETER NDISTRECV{true};
  QL_LOGICALPARAMETER LINK{true};
  QL_REFLUXSPLITZW SPLIT{true, nullptr};
  QL_REFLUXDUMPSWITCHZW DRUMSWITCH{true, nullptr};
  QL_SWITCHZW LIQDISTSWITCH{true, nullptr};
  QL_CONNECTION CONDENSATE{true, nullptr};
  QL_CONNECTION DISTILLATE{true, nullptr};

  void PropertyList(QL_Registrar& r) {
    r(CONFIGURATION, "CONFIGURATION");
    r(DUMPTORECEIVER, "DUMPTORECEIVER");
    r(INITMODE, "INITMODE");
    r(NCOMP, "NCOMP");
    r(VALIDPHASES, "VALIDPHASES");
    r(NDISTRECV, "NDISTRECV");
    r(LINK, "LINK");
    r(SPLIT, "SPLIT");
    r(DRUMSWITCH, "DRUMSWITCH");
    r(LIQDISTSWITCH, "LIQDISTSWITCH");
    r(CONDENSATE, "CONDENSATE");
    r(DISTILLATE, "DISTILLATE");
  }
  void Assignments(QL_Assigner& s) {
    s.Set(1, NCOMP, SizeOfSet(&(*ComponentList).v()));
    s.Fix(2, DUMPTORECEIVER, 0.0);
    if (!LINK.v()) return;
    s.Connect(4, CONDENSATE, DRUMSWITCH.OUT_P_SPLIT, CondenserInlet(VALIDPHASES.v()));
    s.Connect(5, DISTILLATE, Distillate(VALIDPHASES.v()), LIQDISTSWITCH.IN_F);
  }
  void Equations(EquationBuilder& b) {
    if (!b.Flag(LINK)) return;
    b.Connect("QL_Connect1", 0, CONDENSATE, DRUMSWITCH.OUT_P_SPLIT, CondenserInlet(b.Text(VALIDPHASES)));
    b.Connect("QL_Connect2", 0, DISTILLATE, Distillate(b.Text(VALIDPHASES)), LIQDISTSWITCH.IN_F);
  }

 private:
  // The whole liquid's ports, or liquid 1's.
  QL_MATERIALPORT& CondenserInlet(const char* phases) {
    return RQValue::CompareCI(phases, "Vapor-Liquid") == 0 ? SPLIT.IN_LCOND : SPLIT.IN_L1COND;
  }
  QL_MATERIALPORT& Distillate(const char* phases) {
    return RQValue::CompareCI(phases, "Vapor-Liquid") == 0 ? SPLIT.LIQDIST : SPLIT.LIQ1DIST;
  }
};
QL_GENERATED_DEFINE(QL_OVERHEADHOST)

const TableTypeSource& Types() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("OVERHEADHOST", [] { return QL_MakeInstance<QL_OVERHEADHOST>(); });
    return t;
  }();
  return table;
}

// A fixed inlet: flow (kmol/hr), mole fractions, T, P, H, V, AV.
struct Inlet {
  std::string port;
  double f;
  std::vector<double> z;
  double t = 350, p = 1.0, h = -0.28, v = 0.05, av = 1.0;
};

std::string Text(double v) {
  std::ostringstream o;
  o.precision(17);
  o << v;
  return o.str();
}

const std::vector<std::string> kEthanolWater{"ETHANOL", "WATER"};
const std::vector<std::string> kButanolWater{"1-BUTANOL", "WATER"};

class OverheadTest : public ColumnTest {
 protected:
  // The parent over the components, its inlets fixed, with the settings; built.
  QL_OVERHEADHOST& Host(const std::vector<Inlet>& inlets, const std::vector<std::string>& settings,
                        const std::vector<std::string>& components = kEthanolWater,
                        const std::function<void(QL_OVERHEADHOST&)>& before = nullptr) {
    session_ = std::make_unique<HostSession>(Types(), "OVERHEADHOST");
    session_->SetComponents(components);
    for (const auto& in : inlets) {
      auto fix = [&](const std::string& what, double v) { session_->Fix(in.port + "." + what, Text(v)); };
      fix("F", in.f);
      for (size_t k = 0; k < in.z.size() && k < components.size(); ++k) fix("Z[" + components[k] + "]", in.z[k]);
      fix("T", in.t);
      fix("P", in.p);
      fix("H", in.h);
      fix("V", in.v);
      fix("AV", in.av);
    }
    for (const auto& a : settings) session_->Set(a);
    if (before) before(host());
    session_->Build();
    return host();
  }
  // The same, its equations built.
  QL_OVERHEADHOST& Built(const std::vector<Inlet>& inlets, const std::vector<std::string>& settings,
                         const std::vector<std::string>& components = kEthanolWater) {
    QL_OVERHEADHOST& h = Host(inlets, settings, components);
    session_->BuildEquations();
    return h;
  }
  QL_OVERHEADHOST& host() { return static_cast<QL_OVERHEADHOST&>(session_->root()); }

  // Every port's state equals the inlet's.
  static void ExpectCarries(QL_MATERIALPORT& out, const Inlet& in, const std::vector<std::string>& components,
                            const std::string& what) {
    EXPECT_NEAR(out.T.Real(), in.t, 1e-9) << what;
    EXPECT_NEAR(out.P.Real(), in.p, 1e-9) << what;
    EXPECT_NEAR(out.H.Real(), in.h, 1e-9) << what;
    EXPECT_NEAR(out.V.Real(), in.v, 1e-9) << what;
    EXPECT_NEAR(out.AV.Real(), in.av, 1e-9) << what;
    for (size_t k = 0; k < in.z.size(); ++k) EXPECT_NEAR(out.Z.Find(components[k].c_str()).Real(), in.z[k], 1e-9) << what;
  }
};

// The ordinary inlets of the one-liquid case: the splitter's liquid and the
// dump switch's feed (whose equations exist in normal operation).
const Inlet kLiquid{"SPLIT.IN_L", 10.0, {0.4, 0.6}};
const Inlet kDrumFeed{"DRUMSWITCH.IN_F", 5.0, {0.2, 0.8}, 340, 1.1, -0.3, 0.04, 0.5};
std::vector<std::string> DrumSwitchAt(double fraction) { return Fixed({{"DRUMSWITCH.CONDSWITCH", Text(fraction)}}); }

std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The AddConditional calls in a rendering.
int Conditionals(const std::vector<std::string>& lines) {
  int n = 0;
  for (const std::string& line : lines) n += line == "conditional";
  return n;
}

// Counts --------------------------------------------------------------------------------------

TEST_F(OverheadTest, EquationCountsFollowTheOptions) {
  const std::vector<Inlet> one{kLiquid, kDrumFeed};
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    int split, conditionals, drum, dist;
  } cases[] = {
      {"a bare pot (any case)", {"CONFIGURATION=pot"}, 0, 0, 16, 0},
      {"not normal, one liquid", {"INITMODE=TotalReflux", "SPLIT.SPECTYPE=Distillate mass flow rate"}, 2, 0, 0, 0},
      {"not normal, two liquids",
       {"INITMODE=TotalReflux", "VALIDPHASES=Vapor-Liquid-Liquid", "SPLIT.SPECTYPE=Reflux mole flow rate"}, 3, 0, 0, 0},
      {"one liquid: 21 + 3n", {}, 27, 14, 16, 0},
      {"one liquid, condenser inlet connected", {"LINK=true"}, 27, 14, 16, 0},
      {"free water: 41 + 5n", {"VALIDPHASES=Vapor-Liquid-FreeWater"}, 51, 14, 16, 0},
      {"free water in the condenser", {"VALIDPHASES=Vapor-Liquid-FreeWaterCondenser"}, 51, 14, 16, 0},
      {"two liquids", {"VALIDPHASES=Vapor-Liquid-Liquid"}, 51, 14, 16, 0},
      {"two liquids, condenser inlet connected", {"VALIDPHASES=Vapor-Liquid-Liquid", "LINK=true"}, 51, 14, 16, 0},
      {"two liquids in the condenser", {"VALIDPHASES=Vapor-Liquid-LiquidCondenser"}, 51, 14, 16, 0},
      {"one liquid without molar weights: 21 + 2n", {"NCOMP=0"}, 25, 14, 16, 0},
      {"two liquids without molar weights: 41 + 4n", {"NCOMP=0", "VALIDPHASES=Vapor-Liquid-Liquid"}, 49, 14, 16, 0},
      {"three receivers: 3 (6 + n)", {"NDISTRECV=3"}, 27, 14, 16, 24},
  };
  for (const auto& c : cases) {
    QL_OVERHEADHOST& h = Built(one, c.settings);
    EXPECT_EQ(h.SPLIT.Book().ownEqnCount, c.split) << c.what;
    EXPECT_EQ(EquationCount(h.SPLIT), c.split) << c.what;
    EXPECT_EQ(QL_CheckAgreement(h.SPLIT), "") << c.what;
    EXPECT_EQ(Conditionals(QL_RenderTrees(h.SPLIT)), c.conditionals) << c.what;
    EXPECT_EQ(Conditionals(QL_RenderIncidence(h.SPLIT)), c.conditionals) << c.what;
    EXPECT_EQ(h.DRUMSWITCH.Book().ownEqnCount, c.drum) << c.what;
    EXPECT_EQ(QL_CheckAgreement(h.DRUMSWITCH), "") << c.what;
    EXPECT_EQ(h.LIQDISTSWITCH.Book().ownEqnCount, c.dist) << c.what;
    EXPECT_EQ(QL_CheckAgreement(h.LIQDISTSWITCH), "") << c.what;
  }
  // Outside normal operation the specification SPECTYPE names is all there is.
  auto names = [&](const std::vector<std::string>& settings) {
    std::vector<std::string> out;
    for (const auto& [name, i] : Indices(Built(one, settings).SPLIT)) out.push_back(name);
    return out;
  };
  EXPECT_THAT(names({"INITMODE=TotalReflux", "SPLIT.SPECTYPE=Distillate mass flow rate"}),
              ElementsAre("QL_Eqn1", "QL_Eqn8"));
  EXPECT_THAT(names({"INITMODE=TotalReflux", "VALIDPHASES=Vapor-Liquid-Liquid", "SPLIT.SPECTYPE=Reflux mole flow rate"}),
              ElementsAre("QL_Eqn1", "QL_Eqn30", "QL_Eqn31"));
  EXPECT_THAT(names({"INITMODE=TotalReflux", "SPLIT.SPECTYPE=reflux RATIO"}), ElementsAre("QL_Eqn1", "QL_Eqn7"));

  // The dump switch over an empty list, and outside normal operation.
  EXPECT_EQ(Built(one, {}, {}).DRUMSWITCH.Book().ownEqnCount, 12);
  EXPECT_EQ(Built(one, {"INITMODE=Flash"}).DRUMSWITCH.Book().ownEqnCount, 0);
}

// The host keeps equation names by pointer: the splitter's numbered names and
// the switches' copied streams stay readable as long as the models.
TEST_F(OverheadTest, EquationNamesLiveAsLongAsTheModels) {
  for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-Liquid"}) {
    SCOPED_TRACE(phases);
    QL_OVERHEADHOST& h = Built({kLiquid, kDrumFeed}, {std::string("VALIDPHASES=") + phases, "NDISTRECV=2"});
    for (QL_ModelType* m : std::initializer_list<QL_ModelType*>{&h.SPLIT, &h.DRUMSWITCH, &h.LIQDISTSWITCH}) {
      ASSERT_GT(EquationCount(*m), 0) << m->Path();
      EXPECT_EQ(NamesNotKept(*m), "") << m->Path();
    }
  }
}

// Order and trees -------------------------------------------------------------------------------

TEST_F(OverheadTest, TheOneLiquidSplitComesInOrderWithSharedIndices) {
  QL_OVERHEADHOST& h = Built({kLiquid, kDrumFeed}, {});
  std::vector<std::string> names;
  std::map<std::string, int> index;
  for (const auto& [name, i] : Indices(h.SPLIT)) {
    names.push_back(name);
    index[name] = i;
  }
  for (const std::string& d : Declared(h.SPLIT))
    EXPECT_THAT(d, ::testing::EndsWith(" g" + std::to_string(h.SPLIT.Book().groupBase + 651)));
  std::vector<std::string> expected{"QL_Eqn1", "QL_Eqn2", "QL_Eqn3", "QL_Eqn4", "QL_Eqn5", "QL_Eqn6", "QL_Eqn32",
                                    "QL_Eqn34", "QL_Eqn36", "QL_Eqn37", "QL_Eqn38", "QL_Eqn39", "QL_Eqn40",
                                    "QL_Eqn41", "QL_Eqn62", "QL_Eqn63"};
  for (int k = 68; k <= 80; ++k) {
    expected.push_back("QL_Eqn" + std::to_string(k));
    if (k == 71 || k == 77) expected.push_back("QL_Eqn" + std::to_string(k));
  }
  for (const char* n : {"QL_Eqn146[1_1]", "QL_Eqn146[1_2]", "QL_Eqn147", "QL_Eqn153", "QL_Eqn154"})
    expected.push_back(n);
  EXPECT_EQ(names, expected);
  // The branches of each chain share indices position by position.
  for (const char* n : {"QL_Eqn3", "QL_Eqn4", "QL_Eqn5", "QL_Eqn6"}) EXPECT_EQ(index[n], index["QL_Eqn2"]) << n;
  EXPECT_EQ(index["QL_Eqn38"], index["QL_Eqn36"]);
  EXPECT_EQ(index["QL_Eqn40"], index["QL_Eqn36"]);
  EXPECT_EQ(index["QL_Eqn41"], index["QL_Eqn37"]);
  EXPECT_EQ(index["QL_Eqn37"], index["QL_Eqn36"] + 1);
  EXPECT_EQ(index["QL_Eqn154"], index["QL_Eqn153"]);
  EXPECT_EQ(index["QL_Eqn2"], index["QL_Eqn1"] + 1);

  // The molar weight: the weighted sum over the common components, and 75
  // for the fraction the composition leaves unaccounted.
  EXPECT_EQ(Tree(h.SPLIT, "QL_Eqn147"),
            "(- MWL (+ (sum (* IN_L.Z[ETHANOL] MWC[ETHANOL]) (* IN_L.Z[WATER] MWC[WATER])) "
            "(* 75.0 (max (- 1 (sum IN_L.Z[ETHANOL] IN_L.Z[WATER])) 0))))");
  EXPECT_EQ(Tree(h.SPLIT, "QL_Eqn154"), "(- LIQREFLUX.F (* REFLUXRATIOC (max FLOWMIN LIQDIST.F)))");
  EXPECT_EQ(Tree(h.SPLIT, "QL_Eqn32"), "(- FDIST_CLIP (min FDIST IN_L.F))");

  // With the condenser inlet connected every carried value is the blend.
  QL_OVERHEADHOST& linked = Built({kLiquid, kDrumFeed}, {"LINK=true"});
  EXPECT_EQ(Tree(linked.SPLIT, "QL_Eqn82"),
            "(- LIQREFLUX.T (+ (* IN_L.T (- 1.0 ::DUMPTORECEIVER)) (* IN_LCOND.T ::DUMPTORECEIVER)))");
  EXPECT_EQ(Tree(linked.SPLIT, "QL_Eqn33"), "(- FDIST_CLIP (min FDIST (+ IN_L.F IN_LCOND.F)))");
  EXPECT_THAT(QL_RenderIncidence(linked.SPLIT),
              ::testing::Contains(HasSubstr("LIQREFLUX.T IN_L.T ::DUMPTORECEIVER IN_LCOND.T ::DUMPTORECEIVER")));
  EXPECT_EQ(Tree(linked.SPLIT, "QL_Eqn32"), "");
}

TEST_F(OverheadTest, TheJacobianMatchesDifferences) {
  // Fractions summing to 0.9 keep the molar weights off the kink of max; so
  // does the start value of the connected inlet's, an unknown.
  const Inlet partial{"SPLIT.IN_L", 10.0, {0.4, 0.5}};
  const Inlet first{"SPLIT.IN_L1", 6.0, {0.5, 0.4}};
  const Inlet second{"SPLIT.IN_L2", 4.0, {0.02, 0.88}};
  const Inlet secondCond{"SPLIT.IN_L2COND", 1.0, {0.1, 0.8}};
  struct Case {
    const char* what;
    std::vector<Inlet> inlets;
    std::vector<std::string> settings;
  } cases[] = {
      {"one liquid, condenser inlet blended",
       {partial, kDrumFeed},
       {"LINK=true", "DUMPTORECEIVER=0.3", "SPLIT.IN_LCOND.Z[ETHANOL]=0.3"}},
      {"two liquids, condenser inlets blended",
       {first, second, secondCond, kDrumFeed},
       {"VALIDPHASES=Vapor-Liquid-Liquid", "LINK=true", "DUMPTORECEIVER=0.3", "SPLIT.IN_L1COND.Z[ETHANOL]=0.3"}},
  };
  for (const auto& c : cases) {
    Host(c.inlets, Plus(c.settings, DrumSwitchAt(0.5)));
    Tape tape = session_->CompileEquations();
    EquationSystem sys(tape, SystemMode::Start);
    sys.RefreshInputs();
    std::vector<double> x(static_cast<size_t>(sys.Cols()));
    sys.ReadUnknowns(x.data(), nullptr);
    ExpectJacobianMatchesDifferences(sys, 0.0, x, c.what);
  }
}

// One liquid ----------------------------------------------------------------------------------

const double kMWL = 0.4 * 46.069 + 0.6 * 18.015;  // 29.2366

TEST_F(OverheadTest, EachOfTheFiveSpecificationsSplitsOneLiquid) {
  struct Row {
    const char* spectype;
    std::vector<std::string> settings;
    int code;
    double dist, reflux, ratio;
    std::map<std::string, double> also;
  } rows[] = {
      {"Reflux ratio", {"SPLIT.REFLUXRATIO=3"}, 0, 2.5, 7.5, 3, {{"FMDIST", 73.0915}, {"FMREFLUX", 219.2745}}},
      {"Distillate mass flow rate", {"SPLIT.FMRDIST=100"}, 1, 100 / kMWL, 10 - 100 / kMWL, 0.1 * kMWL - 1, {}},
      {"distillate MOLE flow rate", {"SPLIT.FRDIST=4"}, 2, 4, 6, 1.5, {{"FMDIST", 4 * kMWL}}},
      {"Distillate mole flow rate", {"SPLIT.FRDIST=12"}, 2, 10, 0, 0,
       {{"FDIST", 12}, {"FDIST_CLIP", 10}, {"FREFLUX", 0}}},
      {"Reflux mass flow rate", {"SPLIT.FMRREFLUX=200"}, 3, 10 - 200 / kMWL, 200 / kMWL,
       (200 / kMWL) / (10 - 200 / kMWL), {}},
      {"Reflux mole flow rate", {"SPLIT.FRREFLUX=12"}, 4, 0, 10, 1e6, {{"FREFLUX_CLIP", 10}, {"FDIST", 0}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.spectype);
    QL_OVERHEADHOST& h =
        Host({kLiquid, kDrumFeed}, Plus(Plus(row.settings, {std::string("SPLIT.SPECTYPE=") + row.spectype}),
                                        DrumSwitchAt(0.5)));
    QL_REFLUXSPLITZW& s = h.SPLIT;
    EXPECT_EQ(s.RSPECTYPE.Real(), row.code);
    EXPECT_LT(Solve(1e12), 1e-8);
    EXPECT_NEAR(s.LIQDIST.F.Real(), row.dist, 1e-7);
    EXPECT_NEAR(s.LIQREFLUX.F.Real(), row.reflux, 1e-7);
    EXPECT_NEAR(s.REFLUXRATIOC.Real(), row.ratio, 1e-6 * std::max(1.0, row.ratio));
    EXPECT_NEAR(s.MWL.Real(), kMWL, 1e-9);
    for (const auto& [name, value] : row.also) {
      auto* v = dynamic_cast<QL_REALVARIABLE*>(s.FindProperty(name.c_str()));
      ASSERT_NE(v, nullptr) << name;
      EXPECT_NEAR(v->Real(), value, 1e-6) << name;
    }
    ExpectCarries(s.LIQDIST, kLiquid, kEthanolWater, "LIQDIST");
    ExpectCarries(s.LIQREFLUX, kLiquid, kEthanolWater, "LIQREFLUX");
  }
}

TEST_F(OverheadTest, RSpecTypeSwitchesTheSpecificationOnTheCompiledSystem) {
  struct Run {
    std::vector<std::string> settings;
    std::function<void(QL_REFLUXSPLITZW&)> check;  // after the switch to the distillate mole flow
  } runs[] = {
      {{"SPLIT.REFLUXRATIO=3", "SPLIT.FRDIST=4"},
       [](QL_REFLUXSPLITZW& s) {
         EXPECT_NEAR(s.LIQDIST.F.Real(), 4, 1e-8);
         EXPECT_NEAR(s.LIQREFLUX.F.Real(), 6, 1e-8);
         EXPECT_NEAR(s.REFLUXRATIOC.Real(), 1.5, 1e-8);
         EXPECT_NEAR(s.FMDIST.Real(), 4 * kMWL, 1e-6);
       }},
      {{"VALIDPHASES=Vapor-Liquid-Liquid", "SPLIT.REFLUXRATIO1=3", "SPLIT.REFLUXRATIO2=1", "SPLIT.FRDIST1=2",
        "SPLIT.FRDIST2=1"},
       [](QL_REFLUXSPLITZW& s) {
         EXPECT_NEAR(s.REFLUXRATIO1C.Real(), 2, 1e-8);
         EXPECT_NEAR(s.REFLUXRATIO2C.Real(), 3, 1e-8);
       }},
  };
  for (const auto& run : runs) {
    const bool two = run.settings[0].find("Liquid-Liquid") != std::string::npos;
    std::vector<Inlet> inlets{kDrumFeed};
    if (two) {
      inlets.push_back({"SPLIT.IN_L1", 6.0, {0.5, 0.5}});
      inlets.push_back({"SPLIT.IN_L2", 4.0, {0.02, 0.98}});
    } else {
      inlets.push_back(kLiquid);
    }
    QL_OVERHEADHOST& h = Host(inlets, Plus(run.settings, DrumSwitchAt(0.5)), two ? kButanolWater : kEthanolWater);
    Tape tape = session_->CompileEquations();
    EquationSystem sys(tape, SystemMode::Start);
    // Each row's place: its instance and index, not the name of the branch that holds.
    auto places = [&] {
      std::vector<std::string> out;
      for (int r = 0; r < sys.Rows(); ++r) {
        const std::string label = sys.RowLabel(r);
        out.push_back(label.substr(0, label.find(':')) + label.substr(label.find(" (equation")));
      }
      return out;
    };
    const std::vector<std::string> before = places();
    auto solve = [&] {
      sys.RefreshInputs();
      std::vector<double> x(static_cast<size_t>(sys.Cols()));
      sys.ReadUnknowns(x.data(), nullptr);
      EXPECT_LT(SolveNewton(sys, 0.0, x, nullptr).residual, 1e-8);
      sys.WriteUnknowns(x.data(), nullptr);
    };
    solve();
    // The reflux ratios hold first.
    EXPECT_NEAR(h.SPLIT.REFLUXRATIOC.Real(), two ? 1.0 : 3.0, 1e-8);
    if (two) {
      EXPECT_NEAR(h.SPLIT.LIQ1DIST.F.Real(), 1.5, 1e-8);
      EXPECT_NEAR(h.SPLIT.LIQ1REFLUX.F.Real(), 4.5, 1e-8);
      EXPECT_NEAR(h.SPLIT.LIQ2DIST.F.Real(), 2, 1e-8);
      EXPECT_NEAR(h.SPLIT.LIQ2REFLUX.F.Real(), 2, 1e-8);
    } else {
      EXPECT_NEAR(h.SPLIT.LIQDIST.F.Real(), 2.5, 1e-8);
    }
    // The run-control scripts' switch: the value only, no rebuild.
    h.SPLIT.RSPECTYPE.AssignUser(RQValue(2.0));
    solve();
    run.check(h.SPLIT);
    EXPECT_EQ(places(), before);
  }
}

TEST_F(OverheadTest, TheCondenserInletAddsItsFlowAndBlendsByDumpToReceiver) {
  const Inlet drum{"DRUMSWITCH.IN_F", 5.0, {0.2, 0.8}, 340, 1.1, -0.3, 0.04, 0.5};
  struct Row {
    double dump;
    double z, mwl, fmdist;
    const Inlet& carried;
  } rows[] = {
      {0, 0.4, kMWL, 109.63725, kLiquid},
      {1, 0.2, 23.6258, 88.59675, drum},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.dump);
    QL_OVERHEADHOST& h = Built({kLiquid, drum}, Plus({"LINK=true", "SPLIT.REFLUXRATIO=3", "DUMPTORECEIVER=" + Text(row.dump)},
                                                    DrumSwitchAt(0)));
    EXPECT_EQ(h.SPLIT.Book().ownEqnCount, 27);
    EXPECT_LT(Solve(), 1e-8);
    QL_REFLUXSPLITZW& s = h.SPLIT;
    EXPECT_NEAR(s.LIQDIST.F.Real(), 3.75, 1e-8);
    EXPECT_NEAR(s.LIQREFLUX.F.Real(), 11.25, 1e-8);
    EXPECT_NEAR(s.MWL.Real(), row.mwl, 1e-9);
    EXPECT_NEAR(s.FMDIST.Real(), row.fmdist, 1e-6);
    Inlet carried = row.carried;
    carried.z = {row.z, 1 - row.z};
    ExpectCarries(s.LIQDIST, carried, kEthanolWater, "LIQDIST");
    ExpectCarries(s.LIQREFLUX, carried, kEthanolWater, "LIQREFLUX");
    // The distillate went on into the distillate switch.
    EXPECT_NEAR(h.LIQDISTSWITCH.IN_F.F.Real(), 3.75, 1e-8);
  }
}

// Two liquids ---------------------------------------------------------------------------------

TEST_F(OverheadTest, TwoLiquidsSplitEachOnItsOwn) {
  const Inlet first{"SPLIT.IN_L1", 6.0, {0.5, 0.5}};
  const Inlet second{"SPLIT.IN_L2", 4.0, {0.02, 0.98}};
  const double mwl2 = 0.02 * 74.123 + 0.98 * 18.015;  // 19.13716
  QL_OVERHEADHOST& h = Built({first, second, kDrumFeed},
                             Plus({"VALIDPHASES=Vapor-Liquid-Liquid", "SPLIT.REFLUXRATIO1=3", "SPLIT.REFLUXRATIO2=1"},
                                  DrumSwitchAt(0.5)),
                             kButanolWater);
  EXPECT_LT(Solve(), 1e-8);
  QL_REFLUXSPLITZW& s = h.SPLIT;
  EXPECT_NEAR(s.MWL1.Real(), 46.069, 1e-9);
  EXPECT_NEAR(s.MWL2.Real(), mwl2, 1e-9);
  EXPECT_NEAR(s.LIQ1DIST.F.Real(), 1.5, 1e-8);
  EXPECT_NEAR(s.LIQ1REFLUX.F.Real(), 4.5, 1e-8);
  EXPECT_NEAR(s.LIQ2DIST.F.Real(), 2, 1e-8);
  EXPECT_NEAR(s.LIQ2REFLUX.F.Real(), 2, 1e-8);
  EXPECT_NEAR(s.FMDIST1.Real(), 69.1035, 1e-6);
  EXPECT_NEAR(s.FMDIST2.Real(), 38.27432, 1e-6);
  ExpectCarries(s.LIQ1DIST, first, kButanolWater, "LIQ1DIST");
  ExpectCarries(s.LIQ2REFLUX, second, kButanolWater, "LIQ2REFLUX");

  // Liquid 1's condenser inlet connected decides for liquid 2 as well, whose
  // own condenser inlet is not: its flow still adds, and its values blend in.
  const Inlet secondCond{"SPLIT.IN_L2COND", 1.0, {0.1, 0.9}, 330, 1.2, -0.2, 0.03, 0.25};
  QL_OVERHEADHOST& linked =
      Built({first, second, secondCond, kDrumFeed},
            Plus({"VALIDPHASES=Vapor-Liquid-Liquid", "LINK=true", "DUMPTORECEIVER=1", "SPLIT.REFLUXRATIO1=3",
                  "SPLIT.REFLUXRATIO2=1"},
                 DrumSwitchAt(0)),
            kButanolWater);
  EXPECT_FALSE(linked.SPLIT.IN_L2COND.IsConnected.v());
  EXPECT_EQ(Tree(linked.SPLIT, "QL_Eqn133"), "(- (+ IN_L2.F IN_L2COND.F) (+ LIQ2REFLUX.F LIQ2DIST.F))");
  EXPECT_EQ(Tree(linked.SPLIT, "QL_Eqn45"), "(- FDIST2_CLIP (min FDIST2 (+ IN_L2.F IN_L2COND.F)))");
  EXPECT_LT(Solve(), 1e-8);
  EXPECT_NEAR(linked.SPLIT.LIQ2DIST.F.Real(), 2.5, 1e-8);
  EXPECT_NEAR(linked.SPLIT.LIQ1DIST.F.Real(), (6 + 5) / 4.0, 1e-8);
  ExpectCarries(linked.SPLIT.LIQ2DIST, secondCond, kButanolWater, "LIQ2DIST");
  ExpectCarries(linked.SPLIT.LIQ1REFLUX, kDrumFeed, kButanolWater, "LIQ1REFLUX");
  EXPECT_NEAR(linked.SPLIT.MWL2.Real(), 0.1 * 74.123 + 0.9 * 18.015, 1e-9);
}

TEST_F(OverheadTest, TheUnaccountedFractionWeighsSeventyFive) {
  struct Row {
    const char* what;
    std::vector<double> z;
    double mwl;
  } rows[] = {
      {"fractions summing to 0.9", {0.4, 0.5}, 0.4 * 46.069 + 0.5 * 18.015 + 7.5},
      {"fractions summing to 1.1 add nothing", {0.5, 0.6}, 0.5 * 46.069 + 0.6 * 18.015},
  };
  for (const auto& row : rows) {
    Built({{"SPLIT.IN_L", 10.0, row.z}, kDrumFeed}, DrumSwitchAt(0.5));
    EXPECT_LT(Solve(), 1e-8) << row.what;
    EXPECT_NEAR(host().SPLIT.MWL.Real(), row.mwl, 1e-9) << row.what;
  }
  // A component the model lacks counts in the fraction sum but not in the
  // weighted one: it adds nothing.
  QL_Session::Get().SetComponents("WITHMETHANOL", {"ETHANOL", "WATER", "METHANOL"});
  Host({{"SPLIT.IN_L", 10.0, {0.4, 0.5}}, kDrumFeed}, Plus({"SPLIT.IN_L.Z[METHANOL].SPEC=fixed", "SPLIT.IN_L.Z[METHANOL]=0.1"}, DrumSwitchAt(0.5)),
       kEthanolWater, [](QL_OVERHEADHOST& h) { h.SPLIT.IN_L.ComponentList.AssignUser(RQValue("WITHMETHANOL")); });
  session_->BuildEquations();
  EXPECT_LT(Solve(), 1e-8);
  EXPECT_NEAR(host().SPLIT.MWL.Real(), 0.4 * 46.069 + 0.5 * 18.015, 1e-9);
}

// Switches ------------------------------------------------------------------------------------

TEST_F(OverheadTest, TheDumpSwitchDividesByCondSwitchAndCopiesTheState) {
  QL_OVERHEADHOST& h = Built({kLiquid, kDrumFeed}, DrumSwitchAt(0.3));
  EXPECT_LT(Solve(), 1e-8);
  EXPECT_NEAR(h.DRUMSWITCH.OUT_P_DRUM.F.Real(), 1.5, 1e-9);
  EXPECT_NEAR(h.DRUMSWITCH.OUT_P_SPLIT.F.Real(), 3.5, 1e-9);
  ExpectCarries(h.DRUMSWITCH.OUT_P_DRUM, kDrumFeed, kEthanolWater, "OUT_P_DRUM");
  ExpectCarries(h.DRUMSWITCH.OUT_P_SPLIT, kDrumFeed, kEthanolWater, "OUT_P_SPLIT");
  EXPECT_EQ(Tree(h.DRUMSWITCH, "QL_Eqn8"), "(- OUT_P_SPLIT.F (* IN_F.F (- 1.0 CONDSWITCH)))");
  EXPECT_EQ(Tree(h.DRUMSWITCH, "QL_Eqn6"), "(- OUT_P_DRUM.AV IN_F.AV)");

  QL_OVERHEADHOST& idle = Built({kLiquid, kDrumFeed}, {"INITMODE=TotalReflux"});
  EXPECT_EQ(idle.DRUMSWITCH.Book().ownEqnCount, 0);
  EXPECT_EQ(idle.DRUMSWITCH.CONDSWITCH.Real(), 1.0);
}

TEST_F(OverheadTest, TheDistillateSwitchSendsTheStreamWhereItsMultipliersSay) {
  const Inlet feed{"LIQDISTSWITCH.IN_F", 7.0, {0.3, 0.7}, 345, 1.05, -0.29, 0.045, 0.75};
  std::vector<std::string> settings{"NDISTRECV=3"};
  for (int i = 1; i <= 3; ++i)
    for (const auto& a : Fixed({{"LIQDISTSWITCH.SWITCHCONST[" + std::to_string(i) + "]", i == 2 ? "1" : "0"}}))
      settings.push_back(a);
  QL_OVERHEADHOST& h = Built({kLiquid, kDrumFeed, feed}, Plus(settings, DrumSwitchAt(0.5)));
  EXPECT_LT(Solve(), 1e-8);
  QL_SWITCHZW& sw = h.LIQDISTSWITCH;
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(sw.OUT_P.Find(i).F.Real(), i == 2 ? 7.0 : 0.0, 1e-9) << i;
    ExpectCarries(sw.OUT_P.Find(i), feed, kEthanolWater, "OUT_P(" + std::to_string(i) + ")");
  }
  std::vector<std::string> names;
  for (const auto& [name, i] : Indices(sw)) names.push_back(name);
  std::vector<std::string> port{"QL_Eqn1", "QL_Eqn2", "QL_Eqn3", "QL_Eqn4", "QL_Eqn4", "QL_Eqn5", "QL_Eqn6", "QL_Eqn7"};
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), port.begin(), port.end());
  EXPECT_EQ(names, expected);
  EXPECT_EQ(Tree(sw, "QL_Eqn1"), "(- OUT_P[1].F (* IN_F.F SWITCHCONST[1]))");

  // No receivers: empty sets, no elements, nothing built.
  QL_OVERHEADHOST& none = Built({kLiquid, kDrumFeed}, {"NDISTRECV=0"});
  EXPECT_EQ(none.LIQDISTSWITCH.QL_OUT_P_SET1.v().SetSize(), 0);
  EXPECT_EQ(none.LIQDISTSWITCH.OUT_P.Count(), 0u);
  EXPECT_EQ(none.LIQDISTSWITCH.SWITCHCONST.Count(), 0u);
  EXPECT_EQ(none.LIQDISTSWITCH.Book().ownEqnCount, 0);

  // Outside normal operation the multipliers are still set.
  QL_OVERHEADHOST& idle = Built({kLiquid, kDrumFeed}, {"NDISTRECV=3", "INITMODE=TotalReflux"});
  EXPECT_EQ(idle.LIQDISTSWITCH.Book().ownEqnCount, 0);
  EXPECT_EQ(idle.LIQDISTSWITCH.QL_SWITCHCONST_SET1.v().SetSize(), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(idle.LIQDISTSWITCH.SWITCHCONST.Find(i).Real(), 0.0) << i;
}

// Structure and assignments --------------------------------------------------------------------

TEST_F(OverheadTest, RegistrationsFollowTheMemberTables) {
  QL_REFLUXSPLITZW split;
  QL_REFLUXDUMPSWITCHZW dump;
  QL_SWITCHZW sw;
  // Each registers its base's component list first, then its own members.
  ASSERT_EQ(split.Properties().size(), 1 + 68u);
  ASSERT_EQ(dump.Properties().size(), 1 + 5u);
  ASSERT_EQ(sw.Properties().size(), 1 + 7u);
  const auto& p = split.Properties();
  EXPECT_EQ(p[1].name, "CONFIGURATION");
  EXPECT_EQ(p[7].name, "SPECTYPE");
  EXPECT_STREQ(p[7].description, "Reflux splitter specification");
  EXPECT_EQ(p[59].name, "MWC");
  EXPECT_EQ(p[68].name, "FREFLUX2_CLIP");
  for (size_t k = 1; k < p.size(); ++k) {
    const QL_Direction expected = k >= 9 && k <= 14 ? QL_DirInput : k >= 15 && k <= 20 ? QL_DirOutput : QL_DirNone;
    EXPECT_EQ(p[k].direction, expected) << p[k].name;
  }
  std::vector<std::string> names;
  for (const auto& e : sw.Properties()) names.push_back(e.name);
  EXPECT_THAT(names, ElementsAre("ComponentList", "INITMODE", "NDISTRECV", "IN_F", "QL_OUT_P_SET1", "OUT_P",
                                 "QL_SWITCHCONST_SET1", "SWITCHCONST"));
  EXPECT_EQ(sw.IN_F.GetHostPortType(), QL_HostPortFeed);
  EXPECT_FALSE(dump.CONDSWITCH.HasHostPortType());
  EXPECT_FALSE(static_cast<QL_Type&>(sw.OUT_P).IsToBeExported());
  for (QL_Type* port : std::initializer_list<QL_Type*>{&dump.IN_F, &dump.OUT_P_SPLIT, &split.IN_LCOND, &split.LIQDIST}) {
    EXPECT_TRUE(port->HasHostPortType());
    EXPECT_EQ(port->GetHostPortType(), QL_HostPortMaterial);
    EXPECT_TRUE(port->IsToBeExported());
  }

  EXPECT_STREQ(split.SPECTYPE.String(), "Reflux ratio");
  EXPECT_THAT(split.SPECTYPE.VALID().Value().Strings(),
              ElementsAre("Distillate mass flow rate", "Distillate mole flow rate", "Reflux mass flow rate",
                          "Reflux mole flow rate", "Reflux ratio"));

  QL_REFLUXSPLITZW bareSplit(false, nullptr);
  QL_REFLUXDUMPSWITCHZW bareDump(false, nullptr);
  QL_SWITCHZW bareSwitch(false, nullptr);
  EXPECT_TRUE(bareSplit.Properties().empty());
  EXPECT_TRUE(bareDump.Properties().empty());
  EXPECT_TRUE(bareSwitch.Properties().empty());
}

// The statement numbers the splitter's assignments ran.
std::set<int> Statements(const std::vector<std::string>& log) {
  std::set<int> numbers;
  for (const auto& line : log) {
    auto k = line.find(" k=");
    if (k != std::string::npos) numbers.insert(std::atoi(line.c_str() + k + 3));
  }
  return numbers;
}

std::set<int> Range(int from, int to, std::set<int> also = {}) {
  for (int k = from; k <= to; ++k) also.insert(k);
  return also;
}

TEST_F(OverheadTest, TheAssignmentsFixTheSpecificationsOfTheLiquidForm) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    std::set<int> statements;
    int rspectype;
  } cases[] = {
      {"a bare pot", {"CONFIGURATION=POT"}, Range(1, 47), 0},
      {"one liquid", {}, Range(1, 47, {49, 51, 53, 55, 57, 78}), 0},
      {"two liquids", {"VALIDPHASES=Vapor-Liquid-Liquid"},
       Range(1, 47, {59, 61, 63, 65, 67, 69, 71, 73, 75, 77, 78}), 0},
      {"another phase value", {"VALIDPHASES=Liquid-Only", "SPLIT.SPECTYPE=Reflux mass flow rate"},
       Range(1, 47, {59, 61, 63, 65, 67, 69, 71, 73, 75, 77, 81}), 3},
      {"distillate mole flow, any case", {"SPLIT.SPECTYPE=distillate MOLE flow rate"},
       Range(1, 47, {49, 51, 53, 55, 57, 80}), 2},
  };
  for (const auto& c : cases) {
    Log();
    QL_OVERHEADHOST& h = Host({}, c.settings);
    EXPECT_EQ(Statements(LogLines("assign SPLIT.")), c.statements) << c.what;
    EXPECT_EQ(h.SPLIT.RSPECTYPE.Real(), c.rspectype) << c.what;
    EXPECT_EQ(h.SPLIT.RSPECTYPE.SPEC().Integer(), QL_SpecFixed) << c.what;
  }
  QL_OVERHEADHOST& one = Host({}, {});
  for (QL_REALVARIABLE* v : std::initializer_list<QL_REALVARIABLE*>{&one.SPLIT.REFLUXRATIO, &one.SPLIT.FMRDIST, &one.SPLIT.FRDIST, &one.SPLIT.FMRREFLUX,
                             &one.SPLIT.FRREFLUX})
    EXPECT_EQ(v->SPEC().Integer(), QL_SpecFixed);
  EXPECT_EQ(one.SPLIT.REFLUXRATIO1.SPEC().Integer(), QL_SpecFree);
  EXPECT_EQ(one.SPLIT.FLOWMIN.Real(), 1e-05);
  EXPECT_EQ(one.SPLIT.REFLUXRATIOC.Real(), 1.0);
  EXPECT_TRUE(one.SPLIT.REFLUXRATIO.RECORD().Value().AsBool());
}

TEST_F(OverheadTest, AConnectedSpecificationIsLeftToItsConnection) {
  QL_OVERHEADHOST& h = Host({}, {}, kEthanolWater, [](QL_OVERHEADHOST& h) {
    h.SPLIT.REFLUXRATIO.ISCONNECTED().AssignUser(RQValue(true));
  });
  std::set<int> ran = Statements(LogLines("assign SPLIT."));
  EXPECT_TRUE(ran.count(48));
  EXPECT_FALSE(ran.count(49));
  EXPECT_EQ(h.SPLIT.REFLUXRATIO.SPEC().Integer(), QL_SpecFree);
}

// Failures ------------------------------------------------------------------------------------

TEST_F(OverheadTest, FailuresNameWhatIsWrong) {
  // A phase value outside the five would build a model without balances.
  Host({kLiquid, kDrumFeed}, {"VALIDPHASES=Liquid-Only"});
  std::string message = ErrorOf([&] { session_->BuildEquations(); });
  EXPECT_THAT(message, HasSubstr("option VALIDPHASES \"Liquid-Only\" is none of"));
  // Outside normal operation it keeps its specification only.
  EXPECT_EQ(Built({kLiquid, kDrumFeed}, {"VALIDPHASES=Liquid-Only", "INITMODE=TotalReflux"}).SPLIT.Book().ownEqnCount, 3);

  // A product set that lacks a receiver of the range.
  Host({kLiquid, kDrumFeed}, {"NDISTRECV=3", "LIQDISTSWITCH.QL_OUT_P_SET1=1,2"});
  message = ErrorOf([&] { session_->BuildEquations(); });
  EXPECT_THAT(message, HasSubstr("OUT_P has no element [3]"));

  // A failed allocation of the molar-weight procedure names its call.
  Host({kLiquid, kDrumFeed}, DrumSwitchAt(0.5));
  QL_FailNextAllocations(1);
  EXPECT_THAT(ErrorOf([&] { session_->BuildEquations(); }), HasSubstr("QL_Eqn146"));
  QL_FailNextAllocations(0);

  // Factories under a failed allocation return null.
  for (auto make : {+[] { return QL_MakeInstance<QL_REFLUXSPLITZW>(); },
                    +[] { return QL_MakeInstance<QL_REFLUXDUMPSWITCHZW>(); },
                    +[] { return QL_MakeInstance<QL_SWITCHZW>(); }}) {
    QL_FailNextAllocations(1);
    EXPECT_EQ(make(), nullptr);
    QL_FailNextAllocations(0);
  }

  // So do the distillate switch's element factories.
  QL_SWITCHZW sw;
  for (QL_Matrix* array : std::initializer_list<QL_Matrix*>{&sw.OUT_P, &sw.SWITCHCONST}) {
    QL_FailNextAllocations(1);
    EXPECT_EQ(array->NewElement(), nullptr);
    QL_FailNextAllocations(0);
  }

  // Alone, the splitter has no column to read its options from.
  std::ostringstream out, err;
  EXPECT_NE(RunCommand(LibraryTypeTable(), {"equations", "REFLUXSPLITZW"}, out, err), 0);
  EXPECT_THAT(err.str(), HasSubstr("CONFIGURATION"));
}

}  // namespace
