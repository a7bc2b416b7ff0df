// The pot held by a test column: its registration, its dimensions, which of
// its submodels exist for which options, and the values and specifications its
// statements give, checked against the values stated for them or worked by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "frame/exports.h"
#include "frame/statements.h"
#include "host/commands.h"
#include "pot/potzw.h"
#include "tests/host/host_fixture.h"
#include "tests/pot/pot_host.h"
#include "tests/support/library_types.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

const std::vector<std::string> kFour = {"WATER", "METHANOL", "ETHANOL", "ACETONE"};

class PotTest : public HostTest {
 protected:
  // The column built with the settings (the pot's own under "POT."), after the
  // connections are made.
  QL_POTZW& Build(const std::vector<std::string>& settings, const std::vector<std::string>& components = kFour,
                  const std::function<void(QL_POTZW&)>& connect = {}) {
    session_ = std::make_unique<HostSession>(PotHostTypes(), "POTHOST");
    session_->SetComponents(components);
    QL_Session::Get().SetComponents("TrueList", {"WATER", "ETHANOL"});
    if (connect) connect(pot());
    for (const auto& s : settings) session_->Set(s);
    session_->Build();
    return pot();
  }
  QL_POTHOST& host() { return static_cast<QL_POTHOST&>(session_->root()); }
  QL_POTZW& pot() { return host().POT; }

  // The submodels whose index sets hold 1.
  static std::vector<std::string> Existing(QL_POTZW& p) {
    static const char* names[] = {"PFLASH2",        "PFLASH3",         "PFLASH2W",        "PFLASH2AB",     "PFLASH3AB",
                                  "PFLASH2WAB",     "PFLASH2ON",       "PFLASH3ON",       "PFLASH2WON",    "PLIQ",
                                  "PFLASH2S",       "PLIQS",           "PLIQBULK",        "PVAPBULK",      "PLIQSBULK",
                                  "PFLASH2NE",      "PLIQSIMPLE",      "PFLASH2SIMPLE",   "PFLASH2NESIMPLE", "PFLASH2SSIMPLE",
                                  "PLIQSSIMPLE",    "PLIQBULKSIMPLE",  "PLIQBULKSSIMPLE", "PVAPBULKSIMPLE", "TRUEPROP",
                                  "VESSELCALCS",    "KSOLID"};
    std::vector<std::string> out;
    for (int m = 0; m < QL_POTZW::kSubmodelCount; ++m)
      if (p.SetOf(static_cast<QL_POTZW::Submodel>(m)).Value().SetSize() > 0) out.push_back(names[m]);
    return out;
  }
  static int Spec(QL_Variable& v) { return static_cast<int>(v.SPEC().fv()); }
  static std::string Text(const QL_VarParamProp& p) { return p.Value().ToString(); }

  std::unique_ptr<HostSession> session_;
};

}  // namespace

// Registration and lifecycle ----------------------------------------------------------------

TEST_F(PotTest, RegistersGlobalsExternalsThenItsOwnMembersInOrder) {
  SetComponents(kFour);
  QL_POTZW pot;
  const size_t base = QL_RenderRegistrations(QL_GENERICMODEL(true, nullptr)).size();
  auto all = QL_RenderRegistrations(pot);
  ASSERT_EQ(all.size(), base + 495);
  std::vector<std::string> rows(all.begin() + static_cast<long>(base), all.end());
  auto field = [](const std::string& line, int n) {
    size_t at = 0;
    for (int i = 0; i < n; ++i) at = line.find(' ', at) + 1;
    return line.substr(at, line.find(' ', at) - at);
  };
  std::map<std::string, int> kinds;
  for (const auto& line : rows) kinds[field(line, 1)]++;
  EXPECT_EQ(kinds["global"], 20);
  EXPECT_EQ(kinds["external"], 25);
  EXPECT_EQ(kinds["own"], 450);
  // Order, name and direction of the anchors.
  const std::map<int, std::string> anchors = {
      {1, "BARM3_TO_GJ global 0"},    {21, "CALCPROPS external 0"},        {46, "TIMESCALER own 0"},
      {71, "QL_KEYCOMPSA_SET1 own 0"}, {72, "KEYCOMPSA own 0"},             {77, "LIQIN own 4"},
      {78, "VAPOUT own 8"},           {80, "FAB own 4"},                   {84, "LIQ2DRAW own 8"},
      {425, "QL_PFLASH2_SET1 own 0"}, {426, "PFLASH2 own 0"},              {475, "HEATTRANSFER own 0"},
      {476, "QL_VESSELCALCS_SET1 own 0"}, {477, "VESSELCALCS own 0"},      {493, "DUMMY own 0"},
      {494, "QL_KSOLID_SET1 own 0"},  {495, "KSOLID own 0"},
  };
  for (const auto& [order, expected] : anchors) {
    const std::string& line = rows[static_cast<size_t>(order - 1)];
    EXPECT_EQ(field(line, 0) + " " + field(line, 1) + " " + field(line, 2), expected) << "order " << order;
  }
  // Texts as registered, odd capitals and the full stop included; none is no text at all.
  const std::map<int, std::string> texts = {
      {63, "LIQLEV own 0 \"Calculate liquid Level\""},
      {76, "PHASEEQUILIBRIUM own 0 \"Phase Equilibrium\""},
      {138, "K own 0 \"constant\""},
      {492, "MM0 own 0 \"Pot holdup after initialization.\""},
      {20, "V_HEEL global 0 none"},
      {331, "MVLTOT own 0 \"Non-Solid otal component molar holdup\""},
  };
  for (const auto& [order, expected] : texts) EXPECT_EQ(rows[static_cast<size_t>(order - 1)], expected);
  // Only the eight ports are given the host's port type.
  std::vector<std::string> typed;
  for (const auto& e : pot.Properties())
    if (auto* t = dynamic_cast<QL_Type*>(e.member); t && t->HasHostPortType()) {
      typed.push_back(e.name);
      EXPECT_EQ(t->GetHostPortType(), QL_HostPortMaterial);
    }
  EXPECT_THAT(typed, ElementsAre("LIQIN", "VAPOUT", "FON", "FAB", "VAPDRAW", "LIQDRAW", "LIQ1DRAW", "LIQ2DRAW"));
  EXPECT_EQ(pot.LIQIN.Owner(), &pot);
  // A pot given a parent registers its members with the parent.
  QL_GENERICMODEL parent(true, nullptr);
  QL_POTZW held(true, &parent);
  EXPECT_EQ(held.LIQIN.Owner(), &parent);
  EXPECT_EQ(held.KSOLID.Owner(), &parent);
  QL_POTZW bare(false, nullptr);
  EXPECT_EQ(QL_RenderRegistrations(bare).size(), 0u);
}

TEST_F(PotTest, LifecycleIdentityOptionTypesAndFactory) {
  QL_POTZW pot;
  EXPECT_STREQ(pot.QL_DefaultDESCRIPTION(), "Model POTZW\tV12");
  EXPECT_TRUE(pot.ContainerDerivesFrom("model potzw\tv12"));
  QL_GENERICMODEL base(true, nullptr);
  EXPECT_EQ(pot.ContainerDerivesFrom("POTZW"), base.ContainerDerivesFrom("POTZW"));
  // Declaration order: the array before its set; the last set declared is destroyed first.
  auto at = [](const void* p) { return reinterpret_cast<uintptr_t>(p); };
  EXPECT_LT(at(&pot.KEYCOMPSA), at(&pot.QL_KEYCOMPSA_SET1));
  EXPECT_LT(at(&pot.DUMMY), at(&pot.KSOLID));
  EXPECT_LT(at(&pot.KSOLID), at(&pot.QL_KSOLID_SET1));
  EXPECT_EQ(std::string(pot.GEOMETRYSPEC.v()), "LD");
  EXPECT_EQ(std::string(pot.HTOPT.v()), "Specified medium temperature");
  EXPECT_EQ(std::string(pot.HEATINGMETHOD.v()), "Jacket");
  EXPECT_EQ(std::string(pot.VFBOUNDINGMETHOD.v()), "Slack");
  EXPECT_EQ(pot.GEOMETRYSPEC.VALID().Value().Strings(), (std::vector<std::string>{"DV", "LD", "LV"}));
  EXPECT_EQ(pot.HEATINGMETHOD.VALID().Value().Strings(),
            (std::vector<std::string>{"Coils", "Jacket", "Jacket & Coils"}));
  QL_Value refused("XY", 0, 0, 1);
  EXPECT_EQ(pot.GEOMETRYSPEC.Assign(&refused), QL_AssignRejected);
  QL_Value taken("dv", 0, 0, 1);
  pot.GEOMETRYSPEC.Assign(&taken);
  EXPECT_EQ(RQValue::CompareCI(pot.GEOMETRYSPEC.v(), "DV"), 0);
  QL_FailNextAllocations(1);
  EXPECT_EQ(QL_MakeInstance<QL_POTZW>(), nullptr);
  QL_FailNextAllocations(0);
}

// Dimensions --------------------------------------------------------------------------------

TEST_F(PotTest, BindsEveryArrayToTheSetsOfItsRow) {
  QL_POTZW& p = Build({"CONFIGURATION=Batch distillation column"}, kFour, [](QL_POTZW& pot) {
    pot.FAB.Connect("F1");
    pot.FAB.Connect("F2");
    pot.FON.Connect("G1");
  });
  std::map<const QL_Set*, std::string> names = {
      {&*p.ComponentList, "C"},
      {&p.ABOVES, "AB"},
      {&p.ONS, "ON"},
      {&p.PRECIPITATINGCOMPS, "PC"},
      {&p.FON.m_ConnectionNames, "FON"},
      {&p.VAPDRAW.m_ConnectionNames, "VAPDRAW"},
      {&p.LIQDRAW.m_ConnectionNames, "LIQDRAW"},
      {&p.REACTIONSETS, "RS"},
      {&p.REACTIONSETS2, "RS2"},
  };
  std::map<std::string, int> bindings;
  for (const auto& e : p.Properties()) {
    if (e.kind != QL_PropertyKind::Own) continue;
    auto* a = dynamic_cast<QL_Matrix*>(e.member);
    if (!a) continue;
    std::string sig;
    for (int d = 0; d < a->Dimensions(); ++d) {
      const QL_Set* set = a->DimensionSet(d);
      std::string name = names.count(set) ? names[set] : (set->Path().find("_SET1") != std::string::npos ? "SET" : "?");
      if (set == &*(*p.TRUECOMPLST)) name = "TRUE";
      sig += (d ? "," : "") + name;
    }
    bindings[sig]++;
  }
  const std::map<std::string, int> expected = {
      {"C", 103},     {"AB", 15},    {"ON", 13},       {"PC", 12},       {"FON", 11},      {"VAPDRAW", 4},
      {"LIQDRAW", 3}, {"TRUE", 3},   {"RS", 1},        {"RS2", 4},       {"SET", 20},      {"C,AB", 4},
      {"C,ON", 4},    {"FON,C", 3},  {"VAPDRAW,C", 1}, {"LIQDRAW,C", 1}, {"PC,C", 1},      {"SET,AB", 3},
      {"SET,ON", 3},  {"SET,FON", 2},
  };
  EXPECT_EQ(bindings, expected);
  EXPECT_EQ(p.XLS_TR.Count(), 2u);
  // The connections reach the arrays: component first for X_AB, connection first for X_NE.
  EXPECT_EQ(p.X_AB.Count(), 8u);
  EXPECT_EQ(p.X_AB.KeysAt(1), (std::vector<std::string>{"WATER", "F2"}));
  EXPECT_EQ(p.X_NE.KeysAt(1), (std::vector<std::string>{"G1", "METHANOL"}));
  ASSERT_EQ(p.PFLASH2AB.Count(), 2u);
  EXPECT_EQ(p.PFLASH2AB.KeysAt(0), (std::vector<std::string>{"1", "F1"}));
  EXPECT_EQ(p.PFLASH2AB.KeysAt(1), (std::vector<std::string>{"1", "F2"}));
}

// Which submodels exist ---------------------------------------------------------------------

TEST_F(PotTest, OptionsDecideWhichSubmodelsExist) {
  struct Case {
    std::vector<std::string> settings;
    std::vector<std::string> existing;
  };
  const std::vector<std::string> pot = {"CONFIGURATION=Pot"};
  const std::vector<std::string> column = {"CONFIGURATION=Batch distillation column"};
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {with(pot, {"VALIDPHASES=Vapor-Liquid"}), {"PFLASH2"}},
      {with(pot, {"VALIDPHASES=Vapor-Liquid", "POT.MODELDETAIL=Detailed"}), {"PFLASH2", "VESSELCALCS"}},
      {with(column, {"VALIDPHASES=Vapor-Liquid"}), {"PFLASH2", "PFLASH2AB", "VESSELCALCS"}},
      {with(column, {"VALIDPHASES=vapor-liquid-liquid"}), {"PFLASH3", "PFLASH3AB", "VESSELCALCS"}},
      {with(column, {"VALIDPHASES=Vapor-Liquid-FreeWater"}), {"PFLASH2W", "PFLASH2WAB", "VESSELCALCS"}},
      {with(pot, {"VALIDPHASES=Vapor-Liquid", "POT.PHASEEQUILIBRIUM=No"}), {"PLIQBULK", "PVAPBULK", "PFLASH2NE"}},
      {with(pot, {"VALIDPHASES=Vapor-Liquid-Solid", "POT.PROPOPTION=Simple", "POT.PHASEEQUILIBRIUM=No"}),
       {"PFLASH2NESIMPLE", "PLIQBULKSSIMPLE", "PVAPBULKSIMPLE", "KSOLID"}},
      {with(pot, {"VALIDPHASES=Liquid-Only", "POT.PROPOPTION=Simple"}), {"PLIQSIMPLE"}},
      {with(pot, {"VALIDPHASES=Solid-Liquid", "POT.PROPOPTION=Simple"}), {"PLIQSSIMPLE", "KSOLID"}},
      {with(pot, {"VALIDPHASES=Vapor-Liquid", "TRUECOMPS=true", "USEAPPARENT=true"}), {"PFLASH2", "TRUEPROP"}},
      {with(column, {"VALIDPHASES=Vapor-Liquid", "INITMODE=Flash"}), {"VESSELCALCS"}},
  };
  for (const Case& c : cases) {
    QL_POTZW& p = Build(c.settings);
    EXPECT_EQ(Existing(p), c.existing) << testing::PrintToString(c.settings);
  }
  // A Murphree column pot flashes its feed on the pot and counts it.
  QL_POTZW& p = Build(with(column, {"VALIDPHASES=Vapor-Liquid", "POT.EFFTYPE=Murphree"}), kFour,
                      [](QL_POTZW& pot) { pot.FON.Connect("G1"); });
  EXPECT_EQ(Existing(p), (std::vector<std::string>{"PFLASH2", "PFLASH2AB", "PFLASH2ON", "VESSELCALCS"}));
  EXPECT_EQ(p.ONS.Value().Strings(), (std::vector<std::string>{"G1"}));
  EXPECT_EQ(p.NONS.v(), 1);
}

TEST_F(PotTest, KeyComponentsIndexTheirOwnArray) {
  QL_POTZW& none = Build({});
  EXPECT_EQ(none.QL_KEYCOMPSA_SET1.Value().Strings(), (std::vector<std::string>{"0"}));
  QL_POTZW& two = Build({"KEYCOMPS=WATER,METHANOL"});
  EXPECT_EQ(two.QL_KEYCOMPSA_SET1.Value().Strings(), (std::vector<std::string>{"0", "WATER", "METHANOL"}));
  EXPECT_EQ(std::string(two.KEYCOMPSA.Find("WATER").v()), "WATER");
}

// The statement number a log line carries.
int StatementOf(const std::string& line) {
  size_t at = line.find(" k=");
  return at == std::string::npos ? -1 : std::stoi(line.substr(at + 3));
}

TEST_F(PotTest, IndexSetsRunAroundTheOtherStatements) {
  Build({"CONFIGURATION=Pot"});
  // The first round of the pot: 21 to 48 at pass 0, then 49 to 581 (the last
  // two the lower bounds that admit a pot without solid), then 21 to 48 at pass 1.
  std::vector<std::string> lines;
  for (const auto& l : Log())
    if (l.rfind("indexset POT.", 0) == 0 || l.rfind("assign POT.", 0) == 0) lines.push_back(l);
  ASSERT_GE(lines.size(), 56u);
  for (int k = 21; k <= 48; ++k) {
    EXPECT_EQ(StatementOf(lines[static_cast<size_t>(k - 21)]), k);
    EXPECT_THAT(lines[static_cast<size_t>(k - 21)], HasSubstr("pass 0"));
  }
  size_t second = 28;
  while (second < lines.size() && lines[second].rfind("indexset", 0) != 0) {
    int k = StatementOf(lines[second]);
    EXPECT_TRUE(k >= 49 && k <= 581) << lines[second];
    ++second;
  }
  ASSERT_LE(second + 28, lines.size());
  for (int k = 21; k <= 48; ++k) {
    EXPECT_EQ(StatementOf(lines[second + static_cast<size_t>(k - 21)]), k);
    EXPECT_THAT(lines[second + static_cast<size_t>(k - 21)], HasSubstr("pass 1"));
  }
}

TEST_F(PotTest, TheBasesStatusComesBackAfterEveryStatementAndItsSetDimsRunsLast) {
  QL_POTZW& p = Build({"CONFIGURATION=Pot"});
  Log();
  EXPECT_EQ(p.ExecuteAssignments(990, 2), 0);
  const std::vector<std::string> whole = Log();
  p.injectedAssignmentStatus = -1;
  EXPECT_EQ(p.ExecuteAssignments(990, 2), -1);
  EXPECT_EQ(p.receivedAssignmentA, 989);
  EXPECT_EQ(p.receivedAssignmentB, 2);
  // A failing base stops nothing: the same statements run in the same order.
  EXPECT_EQ(Log(), whole);

  p.SetDims();
  const std::vector<std::string> dims = Log();
  ASSERT_FALSE(dims.empty());
  EXPECT_EQ(dims.back(), "basedims POT");
  EXPECT_EQ(std::count_if(dims.begin(), dims.end(), [](const std::string& l) { return l.rfind("setdim POT.", 0) == 0; }),
            211);
}

// Values ------------------------------------------------------------------------------------

TEST_F(PotTest, DefaultsCarryTheirStatedValuesAndNumbers) {
  QL_POTZW& p = Build({"CONFIGURATION=Pot"}, kFour, [](QL_POTZW& pot) {
    pot.FAB.Connect("F1");
    pot.FON.Connect("G1");
  });
  EXPECT_DOUBLE_EQ((*p.EPS).Real(), 1e-5);
  EXPECT_DOUBLE_EQ((*p.T_MAX).Real(), 9726.85);
  EXPECT_DOUBLE_EQ((*p.DEL_VL).Real(), -0.005);
  EXPECT_DOUBLE_EQ((*p.DEL_VU).Real(), -0.005);
  EXPECT_DOUBLE_EQ((*p.V_HEEL).Real(), -0.001);
  EXPECT_DOUBLE_EQ(p.PI.Real(), 3.141593);
  EXPECT_DOUBLE_EQ(p.TIMESCALER.Real(), 3600.0);
  EXPECT_DOUBLE_EQ(p.DEL_VL1.Real(), -0.005);
  EXPECT_DOUBLE_EQ(p.D.Real(), 1.0);
  EXPECT_DOUBLE_EQ(p.L.Real(), 1.0);
  EXPECT_DOUBLE_EQ(p.V.Real(), 1.0472);
  EXPECT_DOUBLE_EQ(p.CONEHEIGHT.Real(), 0.5);
  // Each uniform fraction is 1/4 and carries its statement's number.
  const std::map<std::string, int> fractions = {{"Z", 143}, {"ZM", 145}, {"X_AB", 190}, {"Y_AB", 191},
                                                {"X1_AB", 194}, {"X2_AB", 195}, {"X_NE", 399}, {"Y_NE", 400}};
  for (const auto& [name, k] : fractions) {
    auto* array = dynamic_cast<QL_Matrix*>(p.FindProperty(name.c_str()));
    ASSERT_NE(array, nullptr) << name;
    ASSERT_GT(array->Count(), 0u) << name;
    for (size_t n = 0; n < array->Count(); ++n) {
      auto* v = dynamic_cast<QL_VarParam*>(array->ElementAt(n));
      EXPECT_DOUBLE_EQ(v->Real(), 0.25) << name;
      EXPECT_EQ(v->stampK(), k) << name;
    }
  }
  // The fresh charge ends at the initial charge's zeros.
  for (const char* c : QL_Strings((*p.ComponentList).v())) {
    EXPECT_EQ(p.MCFRESH.Find(c).Real(), 0.0);
    EXPECT_EQ(p.ZFRESH.Find(c).Real(), 0.0);
    EXPECT_EQ(p.ZMFRESH.Find(c).stampK(), 306);
    EXPECT_EQ(p.RESID.Find(c).Real(), 0.0);
    EXPECT_EQ(Spec(p.RESID.Find(c)), QL_SpecFixed);
    EXPECT_EQ(p.EFF.Find(c).Real(), 1.0);
    EXPECT_EQ(Spec(p.EFF.Find(c)), QL_SpecFixed);
  }
  EXPECT_EQ(p.K.Real(), 1000.0);
  EXPECT_EQ(Spec(p.K), QL_SpecFixed);
  EXPECT_EQ(Spec(p.E_DUM), QL_SpecRateInitial);
  EXPECT_EQ(Spec(p.TDUM), QL_SpecRateInitial);
  EXPECT_EQ(p.TDUM.DERIVATIVE().Real(), 0.0);
  EXPECT_EQ(p.TDUM.DERIVATIVE().stampK(), 329);
  EXPECT_EQ(p.ABOVES.Value().Strings(), (std::vector<std::string>{"F1"}));
  EXPECT_EQ(p.NONS.v(), 0);
  EXPECT_EQ(Spec(p.P_RATAB.Find("F1")), QL_SpecFixed);
}

TEST_F(PotTest, UserValuesOutrankTheStatements) {
  QL_POTZW& p = Build({"CONFIGURATION=Pot", "POT.D=2", "POT.EPS=1e-6"});
  EXPECT_DOUBLE_EQ(p.D.Real(), 2.0);
  EXPECT_DOUBLE_EQ(p.CONEHEIGHT.Real(), 1.0);
  // The flowsheet's tolerance keeps the user's value against statement 8.
  EXPECT_DOUBLE_EQ((*p.EPS).Real(), 1e-6);
  Log();
  p.ExecuteAssignments(990, 0);
  EXPECT_THAT(LogLines("assign EPS "), ElementsAre(HasSubstr("(b=0 a=990 k=8) outranked")));
  EXPECT_DOUBLE_EQ((*p.EPS).Real(), 1e-6);
  // The column's own specification and bounds survive statements 380 to 383.
  for (const char* c : QL_Strings((*p.ComponentList).v())) {
    EXPECT_EQ(Spec(host().HUSER.Find(c)), QL_SpecFree);
    EXPECT_EQ(QL_AttributeOf(host().HUSER.Find(c), QL_Attr::Lower).Real(), -1.0);
    EXPECT_EQ(QL_AttributeOf(host().CPMC.Find(c), QL_Attr::Lower).Real(), 0.5);
    EXPECT_EQ(QL_AttributeOf(host().CPMC.Find(c), QL_Attr::Upper).Real(), 9.0);
  }
}

TEST_F(PotTest, ThermalSpecificationAndInletFollowTheConfiguration) {
  QL_POTZW& pot = Build({"CONFIGURATION=Pot"});
  EXPECT_EQ(pot.THERMALSPEC.VALID().Value().Strings(), (std::vector<std::string>{"Duty", "Temperature"}));
  EXPECT_EQ(std::string(pot.THERMALSPEC.v()), "Duty");
  auto inletFixed = [](QL_POTZW& p) {
    bool all = Spec(p.LIQIN.T) == QL_SpecFixed && Spec(p.LIQIN.P) == QL_SpecFixed &&
               Spec(p.LIQIN.H) == QL_SpecFixed && Spec(p.LIQIN.AV) == QL_SpecFixed && Spec(p.LIQIN.V) == QL_SpecFixed;
    for (const char* c : QL_Strings((*p.LIQIN.ComponentList).v())) all = all && Spec(p.LIQIN.Z.Find(c)) == QL_SpecFixed;
    return all;
  };
  EXPECT_TRUE(inletFixed(pot));
  QL_POTZW& column = Build({"CONFIGURATION=Batch distillation column"});
  EXPECT_EQ(column.THERMALSPEC.VALID().Value().Strings(),
            (std::vector<std::string>{"Duty", "Mass boilup rate", "Mole boilup rate"}));
  EXPECT_EQ(std::string(column.THERMALSPEC.v()), "Duty");
  EXPECT_TRUE(inletFixed(column));
  QL_POTZW& connected = Build({"CONFIGURATION=Batch distillation column", "POT.LIQIN.IsConnected=true"});
  EXPECT_FALSE(inletFixed(connected));
}

// Specifications ----------------------------------------------------------------------------

TEST_F(PotTest, StandAloneSpecificationsFollowTheOptions) {
  struct Case {
    std::vector<std::string> settings;
    std::map<std::string, int> codes;  // a scalar variable or the first component's element
  };
  const Case cases[] = {
      {{"POT.PHASEEQUILIBRIUM=Yes", "VALIDPHASES=Vapor-Liquid"},
       {{"MC", 2}, {"MLC_NE", 1}, {"MVC_NE", 1}, {"GAMMA", 1}, {"QR", 4}, {"QWR", 1}, {"T", 2}, {"E", 1}}},
      {{"POT.PHASEEQUILIBRIUM=No", "VALIDPHASES=Liquid-Only"}, {{"MC", 1}, {"MLC_NE", 2}, {"MVC_NE", 2}}},
      {{"THERMALSPEC Temperature"}, {{"TR", 4}, {"E", 8}, {"QW", 1}, {"Q", 1}, {"T", 8}}},
      {{"VALIDPHASES=Solid-Liquid", "POT.PROPOPTION=Simple"}, {{"GAMMA", 4}}},
  };
  for (const Case& c : cases) {
    // The user's thermal specification, with the valid set the pot gives it.
    const bool temperature = c.settings[0] == "THERMALSPEC Temperature";
    std::vector<std::string> settings = temperature ? std::vector<std::string>{} : c.settings;
    settings.push_back("CONFIGURATION=Pot");
    QL_POTZW& p = Build(settings, kFour, [&](QL_POTZW& pot) {
      if (!temperature) return;
      pot.THERMALSPEC.VALID().AssignUser(QL_StrSetValue("Duty\"Temperature\""));
      pot.THERMALSPEC.AssignUser(RQValue("Temperature"));
    });
    for (const auto& [name, code] : c.codes) {
      QL_Type* t = p.FindProperty(name.c_str());
      auto* v = dynamic_cast<QL_Variable*>(t);
      if (auto* a = dynamic_cast<QL_BASE_S*>(t)) v = dynamic_cast<QL_Variable*>(a->Find("WATER"));
      ASSERT_NE(v, nullptr) << name;
      EXPECT_EQ(Spec(*v), code) << name << " with " << testing::PrintToString(c.settings);
    }
  }
  // A detailed pot: T initial from the last step, and nothing else of the shortcut's.
  QL_POTZW& detailed = Build({"CONFIGURATION=Pot", "POT.MODELDETAIL=Detailed"});
  EXPECT_EQ(Spec(detailed.T), QL_SpecInitial);
  EXPECT_EQ(detailed.T.SPEC().stampK(), 573);
  EXPECT_NE(detailed.QR.SPEC().stampK(), 569);
}

TEST_F(PotTest, ColumnSpecificationsFollowTheOptions) {
  const std::vector<std::string> column = {"CONFIGURATION=Batch distillation column"};
  auto with = [&](const std::vector<std::string>& more) {
    std::vector<std::string> s = column;
    s.insert(s.end(), more.begin(), more.end());
    return s;
  };
  QL_POTZW& calculated = Build(with({"PRESSUREHOLDUPS=Calculated", "INITIALCOND=Initial charge"}));
  EXPECT_EQ(Spec(calculated.P), QL_SpecInitial);
  QL_POTZW& fixed = Build(with({"PRESSUREHOLDUPS=Fixed", "FIXEDPHOLDUPFLOWMETH=High-gain-controller"}));
  EXPECT_EQ(Spec(fixed.E), QL_SpecRateInitial);
  EXPECT_EQ(fixed.E.DERIVATIVE().Real(), 0.0);
  EXPECT_EQ(fixed.E.DERIVATIVE().stampK(), 526);
  QL_POTZW& empty = Build(with({"INITIALCOND=Empty", "INERT=ETHANOL"}));
  for (const char* c : {"WATER", "METHANOL", "ACETONE"}) EXPECT_EQ(Spec(empty.MC.Find(c)), QL_SpecInitial) << c;
  EXPECT_EQ(Spec(empty.MC.Find("ETHANOL")), QL_SpecFree);
  EXPECT_EQ(Spec(empty.T), QL_SpecInitial);
  QL_POTZW& flash = Build(with({"INITMODE=Flash"}));
  EXPECT_EQ(Spec(flash.F_OUTREF), QL_SpecFree);
  // The heights of the coils and the jacket: L for a vertical pot with a
  // flat, hemispherical or elliptical head, D for a horizontal one, coils first.
  struct Height {
    std::vector<std::string> settings;
    double top;
    int coilK;  // 0: no coil heights
    int jacketK;
  };
  const Height heights[] = {
      {{"POT.HEADTYPE=Flat", "POT.L=3"}, 3.0, 0, 537},
      {{"POT.HEADTYPE=Hemispherical", "POT.L=3"}, 3.0, 0, 541},
      {{"POT.HEADTYPE=Elliptical", "POT.L=3", "POT.HEATINGMETHOD=Jacket & Coils"}, 3.0, 543, 545},
      {{"POT.ORIENTATION=Horizontal", "POT.D=2", "POT.HEATINGMETHOD=Coils"}, 2.0, 547, 0},
  };
  for (const Height& h : heights) {
    QL_POTZW& p = Build(with(h.settings));
    if (h.coilK) {
      EXPECT_EQ(p.LHIGHCOIL.Real(), h.top);
      EXPECT_EQ(p.LHIGHCOIL.stampK(), h.coilK);
      EXPECT_EQ(p.LLOWCOIL.stampK(), h.coilK + 1);
    }
    if (h.jacketK) {
      EXPECT_EQ(p.LHIGHJACKET.Real(), h.top);
      EXPECT_EQ(p.LHIGHJACKET.stampK(), h.jacketK);
    } else {
      EXPECT_NE(p.LHIGHJACKET.stampK(), 537);
    }
  }
  // A torispherical vertical pot gets no heights from here.
  QL_POTZW& tori = Build(with({"POT.HEADTYPE=Torispherical"}));
  EXPECT_EQ(tori.LHIGHJACKET.stampK(), 97);
}

// Options and the mended order ----------------------------------------------------------------

TEST_F(PotTest, SubmodelsReceiveTheirOptions) {
  QL_POTZW& p = Build({"CONFIGURATION=Batch distillation column", "POT.PROPMODE=Local", "POT.ORIENTATION=Horizontal"},
                      kFour, [](QL_POTZW& pot) { pot.FAB.Connect("F1"); });
  EXPECT_EQ(std::string(p.PFLASH2.Find(1).PROPMODE.v()), "Local");
  EXPECT_EQ(std::string(p.PFLASH2AB.Find(1, "F1").EFFTYPE.v()), "Vaporization");
  EXPECT_EQ(std::string(p.HEATTRANSFER.PARENT.v()), "Pot");
  QL_VESSELCALCS& vessel = p.VESSELCALCS.Find(1);
  EXPECT_EQ(std::string(vessel.ORIENTATION.v()), "Horizontal");
  EXPECT_EQ(std::string(vessel.CONFIGURATION.v()), "Batch distillation column");
  EXPECT_EQ(vessel.ORIENTATION.stampK(), 435);
  // A detailed pot in flash mode calculates no level, and neither do its submodels.
  QL_POTZW& flash = Build({"CONFIGURATION=Pot", "POT.MODELDETAIL=Detailed", "INITMODE=Flash"});
  EXPECT_EQ(std::string(flash.LIQLEV.v()), "No");
  EXPECT_EQ(std::string(flash.HEATTRANSFER.LIQLEV.v()), "No");
  EXPECT_EQ(std::string(flash.VESSELCALCS.Find(1).LIQLEV.v()), "No");
}

// Failures ----------------------------------------------------------------------------------

TEST_F(PotTest, NamesThatReachNoComponentFailTheBuild) {
  std::string inert = ErrorOf([&] { Build({"CONFIGURATION=Batch distillation column", "INITIALCOND=Empty", "INERT=XYZ"}); });
  EXPECT_THAT(inert, HasSubstr("INERT"));
  EXPECT_THAT(inert, HasSubstr("XYZ"));
  std::string solid = ErrorOf([&] {
    Build({"CONFIGURATION=Pot", "VALIDPHASES=Solid-Liquid", "POT.PRECIPITATINGCOMPS=WATER",
           "POT.PRECIPITATEDSOLID[WATER]=Q"});
  });
  EXPECT_THAT(solid, HasSubstr("PRECIPITATEDSOLID"));
  EXPECT_THAT(solid, HasSubstr("WATER"));
  EXPECT_THAT(solid, HasSubstr("\"Q\""));
  // A named solid sets the stoichiometry of its precipitation.
  QL_POTZW& p = Build({"CONFIGURATION=Pot", "VALIDPHASES=Solid-Liquid", "POT.PRECIPITATINGCOMPS=WATER",
                       "POT.PRECIPITATEDSOLID[WATER]=ACETONE"});
  EXPECT_EQ(p.STOIC.Find("WATER", "ACETONE").Real(), -1.0);
  EXPECT_EQ(p.STOIC.Find("WATER", "WATER").Real(), 1.0);
  EXPECT_EQ(p.STOIC.Find("WATER", "METHANOL").Real(), 0.0);
}

// Equations and the command line --------------------------------------------------------------

TEST_F(PotTest, DeclaresItsEquationsAndDescribesItselfAlone) {
  // A stand-alone vapour-liquid shortcut pot at a given duty, without
  // reactions or extras: 29 equations per component and 58 besides.
  QL_POTZW& p = Build({"CONFIGURATION=Pot", "INITMODE=Normal", "VALIDPHASES=Vapor-Liquid", "CALCPROPS=false",
                       "HEATLOSS=false", "HEATCAP=false", "USEREACTIONS=false", "POT.PROPOPTION=Rigorous",
                       "POT.PHASEEQUILIBRIUM=Yes", "POT.MODELDETAIL=Shortcut"});
  EXPECT_EQ(p.Book().ownEqnCount, 0);
  const int declared = 29 * static_cast<int>(kFour.size()) + 58;
  EquationRun run = RunEquations(p);
  EXPECT_EQ(run.setUp, declared);
  EXPECT_EQ(run.jac, declared);
  EXPECT_EQ(p.Book().ownEqnCount, declared);
  EXPECT_EQ(QL_CheckAgreement(p), "");
  static const TableTypeSource library = LibraryTypeTable();
  std::ostringstream out, err;
  EXPECT_EQ(RunCommand(library, {"types"}, out, err), 0);
  EXPECT_THAT(out.str(), HasSubstr("POTZW\n"));
  std::ostringstream dout, derr;
  EXPECT_EQ(RunCommand(library, {"describe", "POTZW"}, dout, derr), 0) << derr.str();
  EXPECT_THAT(dout.str(), HasSubstr("VALIDPHASES"));
}

// Reactions ---------------------------------------------------------------------------------

TEST_F(PotTest, ReactionModelsAreBoundToTheConfigurationsOfTheirIndex) {
  const std::vector<std::string> reacting = {
      "CONFIGURATION=Pot",          "USEREACTIONS=true",           "POT.NREACTIONSETS=2",
      "POT.NREACTIONSETS2=2",       "POT.IRXNCFG[1]=RXNA",         "POT.IRXNCFG[2]=RXNB",
      "RXNCFG1.RXNSET=R1",          "RXNCFG1.RXNPARAM[R1].PHASE=Liquid1",
      "RXNCFG2.RXNSET=R1",          "RXNCFG2.RXNPARAM[R1].PHASE=Liquid",
      "POT.PROPOPTION=Simple"};
  QL_POTZW& p = Build(reacting);
  EXPECT_EQ(p.REACTIONSETS2.Value().Ints(), (std::vector<int>{1, 2}));
  const char* names[] = {"RXNA", "RXNB"};
  for (int r = 1; r <= 2; ++r) {
    EXPECT_EQ(std::string(p.IRXNCFGMODEL.Find(r).IRXNCFG.v()), names[r - 1]);
    EXPECT_EQ(std::string(p.IRXNMODEL.Find(r).IRXNCFG.v()), names[r - 1]);
    EXPECT_EQ(p.IRXNMODEL.Find(r).ICFG.v(), r);
    // Both configuration models, not only the first, take the property option.
    EXPECT_EQ(std::string(p.IRXNCFGMODEL.Find(r).PROPOPTION.v()), "Simple") << r;
  }
  // A vapour-liquid pot seeds the Liquid1 composition from X.
  QL_ZOXRXNMODEL& first = p.IRXNMODEL.Find(1);
  for (const char* c : QL_Strings((*p.ComponentList).v())) {
    QL_MOLEFRACTION* z = first.Z.TryFind("Liquid1", c);
    ASSERT_NE(z, nullptr) << c;
    EXPECT_EQ(z->stampK(), 476);
    EXPECT_EQ(z->Real(), p.X.Find(c).Real());
  }
  // Reactions switched off leave no reaction model.
  std::vector<std::string> off = reacting;
  off[1] = "USEREACTIONS=false";
  QL_POTZW& none = Build(off);
  EXPECT_EQ(none.REACTIONSETS2.Value().SetSize(), 0);
  EXPECT_EQ(none.IRXNMODEL.Count(), 0u);
  // More reaction models than configurations fails naming both counts.
  std::vector<std::string> more = reacting;
  more[3] = "POT.NREACTIONSETS2=3";
  std::string why = ErrorOf([&] { Build(more); });
  EXPECT_THAT(why, HasSubstr("NREACTIONSETS2 3"));
  EXPECT_THAT(why, HasSubstr("NREACTIONSETS 2"));
}
