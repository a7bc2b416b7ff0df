// The heat-transfer model's equations inside the test pot (D 2, L 2,
// elliptical heads, LEVEL 1.5, T 80): which equations each option builds,
// their names, groups and trees, and the duties the host solves them to,
// against closed forms worked by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "frame/exports.h"
#include "host/integrator.h"
#include "host/newton.h"
#include "host/properties_file.h"
#include "host/system.h"
#include "platform/framework/ql_alloc.h"
#include "platform/routines/propcore/propcore.h"
#include "pot/potheattransferzw.h"
#include "procedures/flash_procs.h"
#include "procedures/phase_property_procs.h"
#include "procedures/ramp_procs.h"
#include "procedures/transport_procs.h"
#include "tests/host/host_fixture.h"
#include "tests/pot/hthost.h"

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

const TableTypeSource& Types() { return HtHostTypes(); }

// Test components: two that differ in volatility alone, and LIGHTCP, whose
// liquid enthalpy is 1.5e-4 (T - 25) GJ/kmol.
const char* const kComponents = R"(components:
  - {name: LIGHT, mw: 50, hf: 30, psat: {a: 7.301029995663981, b: 1500, c: 230}, cpig: 1.0e-6, hvap: 3.0e7, rhol: 10}
  - {name: HEAVY, mw: 50, hf: 30, psat: {a: 7.0, b: 1500, c: 230}, cpig: 1.0e-6, hvap: 3.0e7, rhol: 10}
  - {name: LIGHTCP, mw: 50, hf: 30, psat: {a: 7.301029995663981, b: 1500, c: 230}, cpig: 150, hvap: 3.0e7, rhol: 10}
)";

const std::vector<std::string> kPair = {"LIGHT", "HEAVY"};

// The jacket switched off, so that another device stands alone.
const std::vector<std::string> kOff = Model({"JACKETHEATING=false"});

// The jacket's geometry in the test pot: the band runs from 0.5 to 2.49999 m
// of a 2 m pot, LEVEL 1.5 wets half of it; U 0.5 kW/m2/K.
const double kPi = 3.141593;
const double kBand = kPi * 2.0 * (2.49999 - 0.5);
const double kWetted = kPi * 2.0 * (1.5 - 0.5);
const double kKwToGjHr = 0.0036;

// One equation as the framework received it.
struct Line {
  int index = 0;
  std::string name;
  int group = 0;
  std::string tree;
};

class HeatTransferEquationsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    LoadPropertiesFile(WriteTestFile("dornavel_heat_transfer_components.yaml", kComponents));
  }
  void TearDown() override {
    propcore::ClearUserData();
    HostTest::TearDown();
  }
  QL_POTHEATTRANSFERZW& Build(const std::vector<std::string>& settings,
                              const std::vector<std::string>& components = kPair) {
    session_ = std::make_unique<HostSession>(Types(), "HTHOST");
    session_->SetComponents(components);
    for (const auto& s : settings) session_->Set(s);
    session_->Build();
    session_->BuildEquations();
    return ht();
  }
  QL_HTHOST& host() { return static_cast<QL_HTHOST&>(session_->root()); }
  QL_POTHEATTRANSFERZW& ht() { return host().HEATTRANSFER; }

  // Newton with the procedures' passes from the values the objects hold.
  QL_POTHEATTRANSFERZW& Solved(const std::vector<std::string>& settings,
                               const std::vector<std::string>& components = kPair) {
    Build(settings, components);
    Tape tape = session_->CompileEquations();
    EquationSystem sys(tape, SystemMode::Start);
    std::vector<double> x(static_cast<size_t>(sys.Cols()));
    sys.ReadUnknowns(x.data(), nullptr);
    NewtonResult r = SolveWithPasses(sys, 0.0, x, nullptr);
    EXPECT_LE(r.residual, 1e-8);
    sys.WriteUnknowns(x.data(), nullptr);
    return ht();
  }

  // The residual of an equation at the values the objects hold.
  double ResidualOf(const std::string& name) {
    Tape tape = session_->CompileEquations();
    EquationSystem sys(tape, SystemMode::Start);
    std::vector<double> x(static_cast<size_t>(sys.Cols())), f(static_cast<size_t>(sys.Rows()));
    sys.RefreshInputs();
    sys.ReadUnknowns(x.data(), nullptr);
    std::string why;
    EXPECT_TRUE(sys.Residuals(0.0, x.data(), nullptr, f.data(), &why)) << why;
    for (int row = 0; row < sys.Rows(); ++row)
      if (sys.RowLabel(row).find(": " + name + " (") != std::string::npos) return f[static_cast<size_t>(row)];
    ADD_FAILURE() << "no equation " << name;
    return NAN;
  }

  // The model's equations and calls, in the order handed over, groups relative to the base.
  std::vector<Line> Lines() {
    std::vector<Line> out;
    for (const std::string& line : QL_RenderTrees(ht())) {
      if (line.rfind("eq ", 0) != 0 && line.rfind("proc ", 0) != 0) continue;
      std::istringstream in(line);
      std::string kind, index, name, group;
      in >> kind >> index >> name >> group;
      Line l;
      l.index = std::stoi(index);
      l.name = name.substr(0, name.find('['));  // a call's equations carry their ordinal
      l.group = std::stoi(group.substr(1)) - ht().Book().groupBase;
      const size_t colon = line.find(": ");
      l.tree = colon == std::string::npos ? "" : line.substr(colon + 2);
      out.push_back(l);
    }
    return out;
  }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const Line& l : Lines())
      if (out.empty() || out.back() != l.name) out.push_back(l.name);
    return out;
  }
  std::string Tree(const std::string& name) {
    for (const Line& l : Lines())
      if (l.name == name) return l.tree;
    return "";
  }

  std::unique_ptr<HostSession> session_;
};

// Counts, names and the frame ------------------------------------------------------------

TEST_F(HeatTransferEquationsTest, EachOptionBuildsItsEquationsAndBothPassesAgree) {
  const auto film = Model({"UOPTHEATJACKET=Film"});
  const auto library = Model({"PROPOPTHEATJACKET=Use thermal fluid library"});
  const auto mediumST = Model({"FILMHTCOPTHEATJACKET=Sieder-Tate correlation"});
  const auto potST = Model({"FILMHTCOPTPOT=Sieder-Tate correlation"});
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    int constant;
    int perComponent;
  } cases[] = {
      {"all six switches off", kOff, 30, 0},
      {"defaults", {}, 36, 0},
      {"with heat loss", {"HEATLOSS=true"}, 36, 0},
      {"a pot configuration: cooling only", {"CONFIGURATION=Pot"}, 36, 0},
      {"horizontal", {"ORIENTATION=Horizontal"}, 31, 0},
      {"specified duty", Model({"JACKETHEATOPT=Specified duty"}), 33, 0},
      {"heating and cooling by specified duty",
       Model({"JACKETHEATOPT=Specified duty", "JACKETCOOLING=true", "JACKETCOOLOPT=Specified duty"}), 34, 0},
      {"LMTD", Model({"JACKETHEATOPT=LMTD"}), 38, 0},
      {"LMTD over the head", Model({"JACKETHEATOPT=LMTD", "JACKETCOVERSHEAD=true"}), 37, 0},
      {"mass boilup", Model({"JACKETHEATOPT=Mass boilup rate"}), 34, 0},
      {"steam by pressure to the latent heat", Model({"JACKETHEATOPT=Steam heating"}), 45, 0},
      {"steam by temperature to a maximum duty",
       Model({"JACKETHEATOPT=Steam heating", "JACKETSTEAMSPEC=Temperature", "JACKETSTEAMLIMIT=Maximum duty"}), 42, 0},
      {"heating and cooling, cooling by LMTD", Model({"JACKETCOOLING=true", "JACKETCOOLOPT=LMTD"}), 40, 0},
      {"films, both fixed", film, 39, 0},
      {"films, medium Sieder-Tate", film + mediumST, 54, 0},
      {"films, medium Sieder-Tate from the library", film + mediumST + library, 63, 0},
      {"films, pot Sieder-Tate", film + potST, 61, 0},
      {"LMTD, films, both Sieder-Tate, library", Model({"JACKETHEATOPT=LMTD"}) + film + mediumST + potST + library, 85,
       0},
      {"LMTD, overall, library", Model({"JACKETHEATOPT=LMTD"}) + library, 40, 0},
      {"coils heating", kOff + Model({"COILSHEATING=true"}), 34, 0},
      {"coils cooling", kOff + Model({"COILSCOOLING=true"}), 34, 0},
      {"coils heating, medium Sieder-Tate",
       kOff + Model({"COILSHEATING=true", "UOPTHEATCOILS=Film", "FILMHTCOPTHEATCOILS=Sieder-Tate correlation"}), 52, 0},
      {"coils steam and LMTD cooling",
       kOff + Model({"COILSHEATING=true", "COILSHEATOPT=Steam heating", "COILSCOOLING=true", "COILSCOOLOPT=LMTD"}), 48,
       0},
      {"exchanger vaporizing, two phases", kOff + Model({"EXTHXHEATING=true", "EXTHXHEATOPT=Fraction vaporized"}), 36, 2},
      {"exchanger vaporizing, three phases",
       kOff + Model({"EXTHXHEATING=true", "EXTHXHEATOPT=Fraction vaporized"}) +
           std::vector<std::string>{"VALIDPHASES=Vapor-Liquid-Liquid"},
       38, 3},
      {"exchanger LMTD", kOff + Model({"EXTHXHEATING=true", "EXTHXHEATOPT=LMTD"}), 37, 0},
      {"exchanger LMTD, library",
       kOff + Model({"EXTHXHEATING=true", "EXTHXHEATOPT=LMTD", "PROPOPTHEATEXTHX=Use thermal fluid library"}), 39, 0},
      {"exchanger mass boilup", kOff + Model({"EXTHXHEATING=true", "EXTHXHEATOPT=Mass boilup rate"}), 31, 0},
      {"every switch on, heat loss",
       Model({"JACKETCOOLING=true", "COILSHEATING=true", "COILSCOOLING=true", "EXTHXHEATING=true",
              "EXTHXCOOLING=true"}) +
           std::vector<std::string>{"HEATLOSS=true"},
       49, 0},
      {"a total-reflux copy: inactive", {"INITMODE=TotalRefluxCopy"}, 0, 0},
      {"shortcut", film + mediumST + std::vector<std::string>{"MODELDETAIL=Shortcut"}, 0, 0},
  };
  for (const std::vector<std::string>& components :
       {kPair, std::vector<std::string>{"LIGHT", "HEAVY", "WATER"}}) {
    const int n = static_cast<int>(components.size());
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", n = " + std::to_string(n));
      QL_POTHEATTRANSFERZW& m = Build(c.settings, components);
      EXPECT_EQ(m.Book().ownEqnCount, c.constant + c.perComponent * n);
      EXPECT_EQ(QL_CheckAgreement(m), "");
      EquationRun run = RunEquations(m);
      EXPECT_EQ(run.jac - run.setUp, 0);
      EXPECT_EQ(run.setUp, c.constant + c.perComponent * n);
    }
  }
}

TEST_F(HeatTransferEquationsTest, DefaultsBuildTheBlockInOrderInOneGroup) {
  Build({});
  std::vector<std::string> expected;
  for (int n : {163, 164, 165, 166, 175, 176, 183, 184, 204, 206, 239, 280, 282, 283, 284, 296, 339, 340, 341, 342,
                344, 345, 346, 347, 348, 349, 351, 352, 353, 354, 355, 356, 358, 359, 360, 361})
    expected.push_back("QL_Eqn" + std::to_string(n));
  EXPECT_THAT(Names(), ElementsAreArray(expected));
  for (const Line& l : Lines()) EXPECT_EQ(l.group, 294) << l.name;
  // The duty weighted once, in the total (not here).
  EXPECT_EQ(Tree("QL_Eqn183"),
            "(- QHEATJACKET (* (* HTCHEATJACKET AJACKETACT) (* ::KW_TO_GJ_HR (- TMEDHEATJACKET ::T))))");
  EXPECT_EQ(Tree("QL_Eqn184"), "(+ T_DIFFHEATJACKET (- ::T TMEDHEATJACKET))");
  EXPECT_EQ(Tree("QL_Eqn176"),
            "(- AJACKETACT (* AJACKET (min 1 (max 0 (/ (- ::LEVEL LLOWJACKET) (- LHIGHJACKET LLOWJACKET))))))");
}

TEST_F(HeatTransferEquationsTest, LinksLieInGroupsOfTheirOwnAndTheBlockAfterThem) {
  Build(Model({"JACKETHEATOPT=LMTD", "UOPTHEATJACKET=Film", "FILMHTCOPTHEATJACKET=Sieder-Tate correlation",
               "FILMHTCOPTPOT=Sieder-Tate correlation", "PROPOPTHEATJACKET=Use thermal fluid library"}));
  std::vector<std::string> expected;
  std::vector<int> groups;
  auto link = [&](int from, int to) {
    for (int n = from; n <= to; ++n) {
      expected.push_back("QL_Eqn" + std::to_string(n));
      groups.push_back(131 + n);
    }
  };
  auto block = [&](std::initializer_list<int> entries) {
    for (int n : entries) {
      expected.push_back("QL_Eqn" + std::to_string(n));
      groups.push_back(294);
    }
  };
  link(19, 28);
  link(73, 84);
  link(109, 121);
  block({164, 165, 166, 175, 176, 185, 186, 187, 188, 204, 206, 239, 280, 282, 283, 284, 285, 286, 287, 288, 289,
         292, 293, 295, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342, 344, 345, 346, 347, 348, 349, 351, 352, 353,
         354, 355, 356, 358, 359, 360, 361});
  EXPECT_THAT(Names(), ElementsAreArray(expected));
  std::vector<int> seen;
  std::string last;
  for (const Line& l : Lines())
    if (l.name != last) {
      seen.push_back(l.group);
      last = l.name;
    }
  EXPECT_THAT(seen, ElementsAreArray(groups));
  // The wall's own resistance carries the flux across it.
  EXPECT_EQ(Tree("QL_Eqn286"),
            "(- (* (* HFILMPOTHEATJACKET (- TWALLPROCESSHEATJACKET ::T)) WALLRESISTANCEHEATJACKET) "
            "(- TWALLHEATJACKET TWALLPROCESSHEATJACKET))");
  EXPECT_EQ(Tree("QL_Eqn287"),
            "(- (* 0.25 (* (* UHEATJACKETSTCALC[1].VEL RHOMMEDHEATJACKET) (* PI (+ (* 2 (* ::D DHYDHEATJACKET)) "
            "(* DHYDHEATJACKET DHYDHEATJACKET)))))"
            " (* 0.0002777777777777778 FMMEDHEATJACKET))");
}

TEST_F(HeatTransferEquationsTest, IfPairsShareAnIndexAndCallsAdvanceByTheirOutputs) {
  Build(Model({"JACKETHEATOPT=Mass boilup rate", "JACKETCOVERSHEAD=true"}));
  std::map<std::string, int> index;
  for (const Line& l : Lines()) index[l.name] = l.index;
  EXPECT_EQ(index.at("QL_Eqn173"), index.at("QL_Eqn174"));
  EXPECT_EQ(index.at("QL_Eqn179"), index.at("QL_Eqn180"));
  const std::vector<std::string> first = QL_RenderTrees(ht());
  EXPECT_THAT(first, ::testing::Contains(HasSubstr("(>= ::LEVEL LHIGHJACKET)")));
  EXPECT_THAT(first, ::testing::Contains(HasSubstr("(== 0 FMBOILUPHEATJACKET)")));
  RunEquations(ht());
  EXPECT_EQ(QL_RenderTrees(ht()), first);

  // A group base of 1000 moves every group with it.
  Build(kOff + Model({"EXTHXHEATING=true", "EXTHXHEATOPT=LMTD", "PROPOPTHEATEXTHX=Use thermal fluid library"}));
  QL_ModelType::m_stLastGroup = 1000;
  RunEquations(ht());
  ASSERT_EQ(ht().Book().groupBase, 1000);
  std::map<std::string, int> group;
  for (const Line& l : Lines()) group[l.name] = l.group + 1000;
  EXPECT_EQ(group.at("QL_Eqn59"), 1190);
  EXPECT_EQ(group.at("QL_Eqn60"), 1191);
  EXPECT_EQ(group.at("QL_Eqn248"), 1294);
  EXPECT_EQ(group.at("QL_Eqn361"), 1294);
}

// Every device on with one heating and one cooling option each ("" keeps the
// default), plus further settings of the model.
std::vector<std::string> EveryDevice(const std::string& heating, const std::string& cooling,
                                     const std::vector<std::string>& more = {}) {
  std::vector<std::string> s = {"JACKETCOOLING=true", "COILSHEATING=true", "COILSCOOLING=true", "EXTHXHEATING=true",
                                "EXTHXCOOLING=true"};
  for (const char* device : {"JACKET", "COILS", "EXTHX"}) {
    if (!heating.empty()) s.push_back(std::string(device) + "HEATOPT=" + heating);
    if (!cooling.empty()) s.push_back(std::string(device) + "COOLOPT=" + cooling);
  }
  s.insert(s.end(), more.begin(), more.end());
  return Model(s);
}

// The same setting for each jacket and coil service: "UOPT" gives UOPTHEATJACKET=... and so on.
std::vector<std::string> EachService(const std::string& stem, const std::string& value) {
  std::vector<std::string> s;
  for (const char* service : {"HEATJACKET", "COOLJACKET", "HEATCOILS", "COOLCOILS"})
    s.push_back(stem + service + "=" + value);
  return s;
}

template <class C>
bool IsA(const QL_ProcedureType* p) {
  return dynamic_cast<const C*>(p) != nullptr;
}

// The entry number of a name "QL_EqnN" or "QL_EqnN[k]".
int EntryOf(const std::string& name) { return std::stoi(name.substr(6)); }

TEST_F(HeatTransferEquationsTest, EachCallCarriesItsClassModeTagAndComponentList) {
  struct Site {
    bool (*is)(const QL_ProcedureType*);
    int k;
    int tag;
    bool components;
  };
  const std::map<int, Site> kSites = {
      {177, {IsA<QLProc_PQSPEC>, 5, 0xE287810, false}},        {178, {IsA<QLProc_PMINRAMPA>, 0, 0xE2872D0, false}},
      {185, {IsA<QLProc_PLMTD>, 20, 0xE287030, false}},        {196, {IsA<QLProc_PQSPEC>, 5, 0xE286D90, false}},
      {197, {IsA<QLProc_PMINRAMPA>, 0, 0xE2878F0, false}},     {200, {IsA<QLProc_PLMTD>, 20, 0xE2873B0, false}},
      {210, {IsA<QLProc_PQSPEC>, 5, 0xE2868C0, false}},        {211, {IsA<QLProc_PMINRAMPA>, 0, 0xE286930, false}},
      {218, {IsA<QLProc_PLMTD>, 20, 0xE2893A0, false}},        {228, {IsA<QLProc_PQSPEC>, 5, 0xE289410, false}},
      {229, {IsA<QLProc_PMINRAMPA>, 0, 0xE288990, false}},     {232, {IsA<QLProc_PLMTD>, 20, 0xE289020, false}},
      {240, {IsA<QLProc_PQSPEC>, 5, 0xE288F40, false}},        {241, {IsA<QLProc_PMINRAMPA>, 0, 0xE288060, false}},
      {248, {IsA<QLProc_PLMTD>, 20, 0xE2881B0, false}},        {251, {IsA<QLProc_PENTH_MOL>, 100, 0xE289480, true}},
      {252, {IsA<QLProc_PENTH_MOL>, 100, 0xE288370, true}},    {260, {IsA<QLProc_PFLASHPV>, 100, 0xE288920, true}},
      {262, {IsA<QLProc_PFLASH3PV>, 100, 0xE289100, true}},    {265, {IsA<QLProc_PENTH_MOL>, 100, 0xE2883E0, true}},
      {266, {IsA<QLProc_PQSPEC>, 5, 0xE2891E0, false}},        {267, {IsA<QLProc_PMINRAMPA>, 0, 0xE2892C0, false}},
      {270, {IsA<QLProc_PLMTD>, 20, 0xE287C00, false}},        {273, {IsA<QLProc_PENTH_MOL>, 100, 0xE288840, true}},
      {274, {IsA<QLProc_PENTH_MOL>, 100, 0xE287B20, true}},    {292, {IsA<QLProc_PVISC_LIQ>, 0, 0xE28B160, true}},
      {304, {IsA<QLProc_PVISC_LIQ>, 0, 0xE28AB40, true}},      {316, {IsA<QLProc_PVISC_LIQ>, 0, 0xE28AF30, true}},
      {328, {IsA<QLProc_PVISC_LIQ>, 0, 0xE289DB0, true}},      {333, {IsA<QLProc_PDENS_MASS_LIQ>, 0, 0xE28B010, true}},
      {334, {IsA<QLProc_PVISC_LIQ>, 0, 0xE28AC90, true}},      {335, {IsA<QLProc_PCOND_LIQ>, 0, 0xE28AD00, true}},
      {336, {IsA<QLProc_PCP_MOL_LIQ>, 0, 0xE28A7C0, true}},    {337, {IsA<QLProc_PMOLWEIGHT>, 0, 0xE28B080, true}},
  };
  const std::vector<std::string> vaporizing = kOff + Model({"EXTHXHEATING=true", "EXTHXHEATOPT=Fraction vaporized"});
  std::set<int> seen;
  for (const std::vector<std::string>& settings :
       {EveryDevice("Specified duty", "Specified duty"),
        EveryDevice("LMTD", "LMTD", EachService("UOPT", "Film") + std::vector<std::string>{"FILMHTCOPTPOT=Sieder-Tate correlation"}),
        vaporizing, vaporizing + std::vector<std::string>{"VALIDPHASES=Vapor-Liquid-Liquid"}}) {
    QL_POTHEATTRANSFERZW& m = Build(settings);
    for (const QL_ExprEvent& e : m.ExprEvents()) {
      if (e.kind != QL_ExprEvent::ProcEquation || !e.procEq) continue;
      const int entry = EntryOf(e.procEq->EquationName());
      SCOPED_TRACE(entry);
      seen.insert(entry);
      auto site = kSites.find(entry);
      ASSERT_NE(site, kSites.end());
      const QL_ProcedureType* proc = e.procEq->Procedure();
      EXPECT_TRUE(site->second.is(proc)) << proc->EntryPointName();
      EXPECT_EQ(proc->ModeValue(), site->second.k);
      EXPECT_EQ(e.procEq->CallSite(), site->second.tag);
      EXPECT_EQ(proc->ComponentListName(), site->second.components ? &m.ComponentList : nullptr);
      EXPECT_EQ(e.group - m.Book().groupBase, 294);
    }
  }
  std::set<int> all;
  for (const auto& [entry, site] : kSites) all.insert(entry);
  EXPECT_EQ(seen, all);
}

// What one equation hands over: its operators by name, its variable and
// parameter leaves (its run-time condition's included), its constants, and
// the incidence SetUpEquations declared for it.
struct Handed {
  std::map<std::string, int> ops;
  int leaves = 0;
  std::map<std::string, int> reals;
  std::map<int64_t, int> ints;
  int incidence = 0;
  bool operator==(const Handed&) const = default;
};

// The model's equations by name, calls left out.
std::map<std::string, Handed> HandedOver(const QL_ModelType& m) {
  std::map<std::string, Handed> out;
  std::vector<std::string> order;
  Handed* cur = nullptr;
  for (const QL_ExprEvent& e : m.ExprEvents()) {
    switch (e.kind) {
      case QL_ExprEvent::Equation:
        order.push_back(e.text);
        cur = &out[e.text];
        break;
      case QL_ExprEvent::ProcEquation: cur = nullptr; break;
      case QL_ExprEvent::Op:
        if (cur) cur->ops[QL_OpName(e.code)]++;
        break;
      case QL_ExprEvent::Var:
        if (cur) cur->leaves++;
        break;
      case QL_ExprEvent::Real:
        if (cur) cur->reals[QL_FormatReal(e.r)]++;
        break;
      case QL_ExprEvent::Int:
        if (cur) cur->ints[e.i]++;
        break;
      default: break;
    }
  }
  // SetUpEquations' declarations in the same order, a call's declaration left out.
  const auto& ie = m.IncidenceEvents();
  size_t declared = 0;
  for (size_t n = 0; n < ie.size(); ++n) {
    if (ie[n].kind == QL_IncidenceEvent::Group) {
      const bool call = n + 1 < ie.size() && ie[n + 1].kind == QL_IncidenceEvent::ProcCount;
      cur = call || declared >= order.size() ? nullptr : &out[order[declared++]];
    } else if (ie[n].kind == QL_IncidenceEvent::NonZero && cur) {
      cur->incidence++;
    }
  }
  EXPECT_EQ(declared, order.size());
  return out;
}

TEST_F(HeatTransferEquationsTest, EveryEntryCountedOnceGivesTheModelsTotals) {
  const auto library = EachService("PROPOPT", "Use thermal fluid library") +
                       std::vector<std::string>{"PROPOPTHEATEXTHX=Use thermal fluid library",
                                                "PROPOPTCOOLEXTHX=Use thermal fluid library"};
  const auto films = EachService("UOPT", "Film") + EachService("FILMHTCOPT", "Sieder-Tate correlation") +
                     std::vector<std::string>{"FILMHTCOPTPOT=Sieder-Tate correlation"};
  const auto fixedFilms = EachService("UOPT", "Film");
  const std::vector<std::string> steam = {"JACKETHEATOPT=Steam heating", "COILSHEATOPT=Steam heating",
                                          "EXTHXHEATOPT=Steam heating"};
  const std::vector<std::string> byTemperature = {"JACKETSTEAMSPEC=Temperature", "COILSSTEAMSPEC=Temperature",
                                                  "EXTHXSTEAMSPEC=Temperature", "JACKETSTEAMLIMIT=Maximum duty",
                                                  "COILSSTEAMLIMIT=Maximum duty", "EXTHXSTEAMLIMIT=Maximum duty"};
  const std::vector<std::vector<std::string>> configurations = {
      EveryDevice("LMTD", "LMTD", films + library),
      EveryDevice("Specified medium temperature", "Specified medium temperature", films + library),
      EveryDevice("Specified medium temperature", "Specified medium temperature", fixedFilms),
      EveryDevice("", "", {"HEATLOSS=true"}),
      EveryDevice("Specified duty", "Specified duty"),
      EveryDevice("Mass boilup rate", ""),
      EveryDevice("Mole boilup rate", ""),
      EveryDevice("", "", steam),
      EveryDevice("", "", steam + byTemperature),
      EveryDevice("", "", {"EXTHXHEATOPT=Fraction vaporized"}),
      EveryDevice("", "", {"EXTHXHEATOPT=Fraction vaporized"}) + std::vector<std::string>{"VALIDPHASES=Vapor-Liquid-Liquid"},
      // Devices on one side only.
      Model({"JACKETHEATING=false", "JACKETCOOLING=true", "COILSCOOLING=true", "EXTHXCOOLING=true"}),
      Model({"COILSHEATING=true", "EXTHXHEATING=true"}),
      Model({"JACKETCOVERSHEAD=true"}),
      {"ORIENTATION=Horizontal"},
  };
  std::map<std::string, Handed> all;
  for (const auto& settings : configurations) {
    SCOPED_TRACE(testing::PrintToString(settings));
    QL_POTHEATTRANSFERZW& m = Build(settings);
    ASSERT_EQ(QL_CheckAgreement(m), "");
    for (const auto& [name, handed] : HandedOver(m)) {
      auto [at, fresh] = all.emplace(name, handed);
      // A name hands over the same tree whatever the options.
      if (!fresh) {
        EXPECT_TRUE(at->second == handed) << name;
      }
    }
  }
  // Every entry but the 34 calls is an equation, each branch of an IF its own.
  const std::set<int> calls = {177, 178, 185, 196, 197, 200, 210, 211, 218, 228, 229, 232, 240, 241, 248, 251, 252,
                               260, 262, 265, 266, 267, 270, 273, 274, 292, 304, 316, 328, 333, 334, 335, 336, 337};
  std::vector<std::string> missing;
  for (int n = 1; n <= 361; ++n)
    if (!calls.count(n) && !all.count("QL_Eqn" + std::to_string(n))) missing.push_back("QL_Eqn" + std::to_string(n));
  EXPECT_THAT(missing, ::testing::IsEmpty());
  EXPECT_EQ(all.size(), 327u);

  Handed total;
  for (const auto& [name, h] : all) {
    for (const auto& [op, n] : h.ops) total.ops[op] += n;
    for (const auto& [r, n] : h.reals) total.reals[r] += n;
    for (const auto& [i, n] : h.ints) total.ints[i] += n;
    total.leaves += h.leaves;
    total.incidence += h.incidence;
  }
  // Worked from the equations' formulas: among the quotients, twelve
  // reciprocals of the film sums, six medium balances dividing 1.0 by GJ_TO_KJ,
  // four wall resistances, four flows per molar weight and the two wetted bands;
  // among the reals 1.0 in those eighteen, three mode blends and two flash
  // enthalpies.
  int ops = 0;
  for (const auto& [op, n] : total.ops) ops += n;
  EXPECT_EQ(ops, 707);
  EXPECT_EQ(total.ops, (std::map<std::string, int>{{QL_OpName(eMinus), 357}, {QL_OpName(ePlus), 148},
                                                   {QL_OpName(eTimes), 137}, {QL_OpName(eDivide), 28},
                                                   {QL_OpName(eIdentity), 16}, {QL_OpName(eMax), 7},
                                                   {QL_OpName(eMin), 7}, {QL_OpName(eEqual), 6},
                                                   {QL_OpName(eGreaterEqual), 1}}));
  // The run-time conditions' eight leaves are no incidence.
  EXPECT_EQ(total.leaves, 976);
  EXPECT_EQ(total.incidence, 968);
  EXPECT_EQ(total.reals, (std::map<std::string, int>{{"1.0", 23},
                                                     {"0.001", 7},
                                                     {"0.25", 2},
                                                     {QL_FormatReal(0.0002777777777777778), 2},
                                                     {QL_FormatReal(0.0011111111111111111), 2}}));
  EXPECT_EQ(total.ints, (std::map<int64_t, int>{{0, 9}, {1, 2}, {2, 2}}));
}

// The jacket, solved ----------------------------------------------------------------------

TEST_F(HeatTransferEquationsTest, JacketDutiesFollowUAdTOnTheWettedBand) {
  const double q = 0.5 * kWetted * kKwToGjHr * (120.0 - 80.0);
  {
    QL_POTHEATTRANSFERZW& m = Solved(Model({"TMEDHEATJACKET=120", "UHEATJACKET=0.5"}));
    EXPECT_NEAR(m.AJACKET.Real(), kBand, 1e-6);
    EXPECT_NEAR(m.AJACKETACT.Real(), kWetted, 1e-6);
    EXPECT_NEAR(m.T_DIFFHEATJACKET.Real(), 40.0, 1e-9);
    EXPECT_NEAR(m.HTCHEATJACKET.Real(), 0.5, 1e-12);
    for (QL_REALVARIABLE* v : {&m.QHEATJACKET, &m.QJACKET, &m.Q, &m.QNET}) EXPECT_NEAR(v->Real(), q, 1e-9);
  }
  // Below the band nothing is wetted; above it all of it.
  EXPECT_NEAR(Solved({"LEVEL=0.4"}).QJACKET.Real(), 0.0, 1e-12);
  EXPECT_NEAR(Solved({"LEVEL=3"}).QJACKET.Real(), 0.5 * kBand * kKwToGjHr * 40.0, 1e-9);

  // The surroundings at 20 C through 10 m2 at 0.002 kW/m2/K.
  QL_POTHEATTRANSFERZW& loss = Solved({"HEATLOSS=true", "HEATTRANSFER.AENV=10", "HEATTRANSFER.AENV.SPEC=fixed"});
  const double qenv = 0.002 * 10.0 * kKwToGjHr * (20.0 - 80.0);
  EXPECT_NEAR(loss.QENV.Real(), qenv, 1e-12);
  EXPECT_NEAR(loss.QNET.Real(), q + qenv, 1e-9);
}

TEST_F(HeatTransferEquationsTest, AJacketOverTheHeadTakesTheWettedAreaUntilFull) {
  const auto over = Model({"JACKETCOVERSHEAD=true", "AJACKET=12", "AJACKET.SPEC=fixed", "AWETTED=7",
                           "AWETTED.SPEC=fixed"});
  EXPECT_NEAR(Solved(over).AJACKETACT.Real(), 7.0, 1e-12);
  EXPECT_NEAR(Solved(over + std::vector<std::string>{"LEVEL=2.6"}).AJACKETACT.Real(), 12.0, 1e-12);
}

TEST_F(HeatTransferEquationsTest, LmtdDutyMeetsTheMediumBalance) {
  // A pot at constant T: the medium leaves at T + (TIN - T) exp(-UA / (m cp)).
  const double ua = 0.5 * kWetted, mcp = 1000.0 * 4.2 / 3600.0;
  const double tout = 80.0 + 40.0 * std::exp(-ua / mcp);
  const double lmtd = ((tout - 80.0) - 40.0) / std::log((tout - 80.0) / 40.0);
  for (const char* dir : {"Countercurrent", "Cocurrent"}) {
    SCOPED_TRACE(dir);
    QL_POTHEATTRANSFERZW& m =
        Solved(Model({"JACKETHEATOPT=LMTD", "TMEDINHEATJACKET=120", "FMMEDHEATJACKET=1000", "CPMEDHEATJACKET=4.2",
                      "TMEDOUTHEATJACKET=85", std::string("LMTDFLOWDIR=") + dir}));
    EXPECT_NEAR(m.TMEDOUTHEATJACKET.Real(), tout, 1e-6);
    EXPECT_NEAR(m.LMTDHEATJACKET.Real(), lmtd, 1e-6);
    EXPECT_NEAR(m.QHEATJACKET.Real(), mcp * 3600.0 * (120.0 - tout) / 1e6, 1e-9);
    EXPECT_NEAR(m.QHEATJACKET.Real(), ua * lmtd * kKwToGjHr, 1e-9);
    EXPECT_NEAR(m.T_DIFFHEATJACKET.Real(), tout - 80.0, 1e-6);
  }
}

TEST_F(HeatTransferEquationsTest, TheLibraryGivesTheMediumItsHeatCapacity) {
  // Water's DIPPR heat capacity (J/kmol/K) at the medium temperature, 120 C.
  const double tk = 120.0 + 273.15;
  const double cp = (276370 - 2090.1 * tk + 8.125 * tk * tk - 0.014116 * std::pow(tk, 3) + 9.3701e-6 * std::pow(tk, 4)) /
                    1000.0 / 18.0;
  QL_POTHEATTRANSFERZW& m = Solved(Model({"JACKETHEATOPT=LMTD", "PROPOPTHEATJACKET=Use thermal fluid library",
                                          "TMEDINHEATJACKET=120", "FMMEDHEATJACKET=1000", "TMEDOUTHEATJACKET=100",
                                          "THERMALFLUIDPROPHEATJACKET.CPLDIP_A=276370",
                                          "THERMALFLUIDPROPHEATJACKET.CPLDIP_B=-2090.1",
                                          "THERMALFLUIDPROPHEATJACKET.CPLDIP_C=8.125",
                                          "THERMALFLUIDPROPHEATJACKET.CPLDIP_D=-0.014116",
                                          "THERMALFLUIDPROPHEATJACKET.CPLDIP_E=9.3701e-6"}));
  EXPECT_NEAR(m.CPMEDHEATJACKET.Real(), cp, 1e-9);
  const double ua = 0.5 * kWetted, mcp = 1000.0 * cp / 3600.0;
  const double tout = 80.0 + 40.0 * std::exp(-ua / mcp);
  EXPECT_NEAR(m.TMEDOUTHEATJACKET.Real(), tout, 1e-6);
  EXPECT_NEAR(m.Q.Real(), mcp * 3600.0 * (120.0 - tout) / 1e6, 1e-9);
}

TEST_F(HeatTransferEquationsTest, ASpecifiedDutyIsRampedDownAsTheLiquidRunsLow) {
  // The ramp's smooth step 3t^2 - 2t^3 of VL / (0.005 V).
  auto step = [](double t) { return t >= 1 ? 1.0 : t * t * (3 - 2 * t); };
  for (double vl : {5.0, 0.025, 0.0125}) {
    SCOPED_TRACE(vl);
    QL_POTHEATTRANSFERZW& m = Solved(Model({"JACKETHEATOPT=Specified duty", "DUTYHEATJACKET=0.5"}) +
                                     std::vector<std::string>{"VL=" + std::to_string(vl)});
    EXPECT_NEAR(m.QJACKET.Real(), 0.5 * step(vl / (0.005 * 10.0)), 1e-12);
  }
}

TEST_F(HeatTransferEquationsTest, HeatingAndCoolingAreWeightedOnceByTheMode) {
  const double heat = 0.5 * kWetted * kKwToGjHr * (120.0 - 80.0);
  const double cool = 0.5 * kWetted * kKwToGjHr * (20.0 - 80.0);
  for (double mode : {1.0, 0.5, 0.0}) {
    SCOPED_TRACE(mode);
    QL_POTHEATTRANSFERZW& m =
        Solved(Model({"JACKETCOOLING=true", "TMEDCOOLJACKET=20", "HTMODEJACKET=" + std::to_string(mode)}));
    EXPECT_NEAR(m.QJACKET.Real(), heat * mode + cool * (1 - mode), 1e-9);
  }
  // Cooling coils alone, at the default mode 1, still cool.
  QL_POTHEATTRANSFERZW& coils = Solved(kOff + Model({"COILSCOOLING=true", "TMEDCOOLCOILS=20"}));
  const double wet = coils.ACOILS.Real() * std::min(1.0, std::max(0.0, (1.5 - coils.LLOWCOILS.Real()) /
                                                                          (coils.LHIGHCOILS.Real() - coils.LLOWCOILS.Real())));
  EXPECT_NEAR(coils.ACOILSACT.Real(), wet, 1e-9);
  EXPECT_NEAR(coils.QCOILS.Real(), 0.5 * wet * kKwToGjHr * (20.0 - 80.0), 1e-9);
  EXPECT_LT(coils.QCOILS.Real(), 0.0);
}

TEST_F(HeatTransferEquationsTest, SteamGivesTheSmallerOfItsLimitAndTheTransfer) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    double tsteam, psteam;  // the saturation state of the steam tables
  } cases[] = {
      {"by pressure", Model({"PSTEAMHEATJACKET=1.01325"}), 100.01784, 1.01325},
      {"by temperature", Model({"JACKETSTEAMSPEC=Temperature", "TSTEAMHEATJACKET=100"}), 100.0, 1.012606},
  };
  const auto steam = Model({"JACKETHEATOPT=Steam heating", "FMSTEAMHEATJACKET=50", "UHEATJACKET=0.5"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QL_POTHEATTRANSFERZW& m = Solved(steam + c.settings);
    EXPECT_NEAR(m.TSTEAMHEATJACKET.Real(), c.tsteam, 1e-4);
    EXPECT_NEAR(m.PSTEAMHEATJACKET.Real(), c.psteam, 1e-5);
    const double latent = 0.001 * 50.0 * m.JACKETSTEAMLATENTHEAT.Find(1).LAMBDA.Real();
    const double transfer = 0.5 * kWetted * kKwToGjHr * (m.TSTEAMHEATJACKET.Real() - 80.0);
    EXPECT_NEAR(m.QHEATJACKET1.Real(), latent, 1e-10);
    EXPECT_NEAR(m.QHEATJACKET2.Real(), transfer, 1e-9);
    EXPECT_NEAR(m.Q.Real(), std::min(latent, transfer), 1e-9);
    EXPECT_NEAR(m.HTCHEATJACKET.Real(), 0.5, 1e-12);
    EXPECT_NEAR(m.TSTEAMHEATJACKET_CALC.Real(), m.TSTEAMHEATJACKET.Real(), 1e-9);
    EXPECT_NEAR(m.PSTEAMHEATJACKET_CALC.Real(), m.PSTEAMHEATJACKET.Real(), 1e-9);
    EXPECT_NEAR(m.FMSTEAMHEATJACKET_CALC.Real(), 50.0, 1e-9);

    QL_POTHEATTRANSFERZW& capped =
        Solved(steam + c.settings + Model({"JACKETSTEAMLIMIT=Maximum duty", "MAXDUTYHEATJACKET=0.2258"}));
    EXPECT_NEAR(capped.Q.Real(), 0.2258, 1e-9);
  }
}

TEST_F(HeatTransferEquationsTest, FixedFilmsAddTheirResistances) {
  QL_POTHEATTRANSFERZW& m = Solved(Model({"UOPTHEATJACKET=Film", "HFILMFIXHEATJACKET=0.5", "HFILMFIXPOT=0.5"}));
  const double eps = (*m.EPS).Real();
  // 1/(U + eps) = 2/(0.5 + eps), no wall.
  const double u = (0.5 + eps) / 2.0 - eps;
  EXPECT_NEAR(m.HTCHEATJACKET.Real(), u, 1e-12);
  EXPECT_NEAR(m.WALLRESISTANCEHEATJACKET.Real(), 0.0, 1e-15);
  EXPECT_NEAR(m.Q.Real(), u * kWetted * kKwToGjHr * 40.0, 1e-9);
}

TEST_F(HeatTransferEquationsTest, APotHeatsUpTowardsTheMedium) {
  Build({"HEATUP=true", "T=20", "T.SPEC=initial", "HEATTRANSFER.TMEDHEATJACKET=120"});
  Tape tape = session_->CompileEquations();
  Simulator sim(tape);
  SimulationOptions o;
  o.until = 1.0;
  o.interval = 0.25;
  const auto columns = sim.Columns();
  const auto at = std::find(columns.begin(), columns.end(), host().T.Path());
  ASSERT_NE(at, columns.end());
  const size_t t = static_cast<size_t>(at - columns.begin());
  // dT/dt = (1e6 U A 0.0036 / MCP) (120 - T), per hour.
  const double rate = 1e6 * 0.5 * kWetted * kKwToGjHr / 4200.0;
  sim.Run(o, [&](double time, const std::vector<double>& values) {
    EXPECT_NEAR(values[t], 120.0 - 100.0 * std::exp(-rate * time), 1e-4 * values[t]) << time;
  });
}

TEST_F(HeatTransferEquationsTest, AJacketMediumFlowsThroughItsAnnulus) {
  QL_POTHEATTRANSFERZW& m =
      Solved(Model({"UOPTHEATJACKET=Film", "FILMHTCOPTHEATJACKET=Sieder-Tate correlation", "FMMEDHEATJACKET=3600",
                    "RHOMMEDHEATJACKET=1000", "DHYDHEATJACKET=0.2", "VISCMEDHEATJACKET=1", "CPMEDHEATJACKET=4.2",
                    "KMEDHEATJACKET=0.5", "UHEATJACKETSTCALC[1].VEL=0.0003", "UHEATJACKETSTCALC[1].RENUMBER=50",
                    "UHEATJACKETSTCALC[1].PRNUMBER=8"}));
  // The annulus of a 0.1 m gap around a vessel 2 m across: PI 0.1 (2 + 0.1),
  // 0.659734 m2.
  const double area = kPi * 0.1 * (2.0 + 0.1);
  const double vel = 1.0 / (1000.0 * area);
  const double re = 1000.0 * vel * 0.2 / 0.001, pr = 4200.0 * 0.001 / 0.5;
  QL_SIEDERTATEHTC& st = m.UHEATJACKETSTCALC.Find(1);
  EXPECT_NEAR(st.VEL.Real(), vel, 1e-10);
  EXPECT_NEAR(st.RENUMBER.Real(), re, 1e-6);
  EXPECT_NEAR(m.HFILMSTHJ.Real(), 0.54 * std::pow(re, 0.67) * std::pow(pr, 0.33) * 0.5 / 0.2 / 1000.0, 1e-8);
}

TEST_F(HeatTransferEquationsTest, ACoilMediumFilmFollowsTheCorrelationAtItsVelocity) {
  QL_POTHEATTRANSFERZW& m = Solved(
      kOff + Model({"COILSHEATING=true", "UOPTHEATCOILS=Film", "FILMHTCOPTHEATCOILS=Sieder-Tate correlation",
                    "TMEDHEATCOILS=120", "FMMEDHEATCOILS=3600", "RHOMMEDHEATCOILS=1000", "DHYDHEATCOILS=0.2",
                    "VISCMEDHEATCOILS=1", "CPMEDHEATCOILS=4.2", "KMEDHEATCOILS=0.5", "HFILMFIXPOT=0.5",
                    // starts near the solution, where the correlation's powers are defined
                    "UHEATCOILSSTCALC[1].VEL=0.03", "UHEATCOILSSTCALC[1].RENUMBER=6000",
                    "UHEATCOILSSTCALC[1].PRNUMBER=8", "HFILMSTHC=1", "HFILMHEATCOILS=1"}));
  // 1 kg/s through a tube of 0.2 m; Re = rho v D / mu, Pr = cp mu / k (SI).
  const double vel = 1.0 / (1000.0 * kPi * 0.04 / 4.0);
  const double re = 1000.0 * vel * 0.2 / 0.001, pr = 4200.0 * 0.001 / 0.5;
  const double film = 0.54 * std::pow(re, 0.67) * std::pow(pr, 0.33) * 0.5 / 0.2 / 1000.0;
  QL_SIEDERTATEHTC& st = m.UHEATCOILSSTCALC.Find(1);
  EXPECT_NEAR(st.VEL.Real(), vel, 1e-6);
  EXPECT_NEAR(st.RENUMBER.Real(), re, 1e-2);
  EXPECT_NEAR(st.PRNUMBER.Real(), pr, 1e-9);
  EXPECT_NEAR(m.HFILMSTHC.Real(), film, 1e-6);
  const double eps = (*m.EPS).Real();
  const double u = 1.0 / (1.0 / (0.5 + eps) + 1.0 / (film + eps)) - eps;
  EXPECT_NEAR(m.HTCHEATCOILS.Real(), u, 1e-6);
  const double wetted = m.ACOILSACT.Real();
  EXPECT_NEAR(m.QHEATCOILS.Real(), u * wetted * kKwToGjHr * 40.0, 1e-8);
  // The same flux through both films; no wall resistance on a fixed pot side.
  const double wall = (0.5 * 80.0 + film * 120.0) / (0.5 + film);
  EXPECT_NEAR(m.TWALLPROCESSHEATCOILS.Real(), wall, 1e-4);
  EXPECT_NEAR(m.TWALLHEATCOILS.Real(), wall, 1e-4);
}

TEST_F(HeatTransferEquationsTest, TheWallResistanceCarriesTheFluxAcrossTheWall) {
  // An empty pot: the pot-side correlation gives way to a film of 0.5, as does
  // the fixed medium film. The wall: 0.05 m at 50 W/m/K, plus the scale.
  for (double scale : {0.0, 1.0}) {
    SCOPED_TRACE(scale);
    QL_POTHEATTRANSFERZW& m =
        Solved(Model({"UOPTHEATJACKET=Film", "FILMHTCOPTPOT=Sieder-Tate correlation", "HFILMFIXHEATJACKET=0.5",
                      "KVESSELWALL=50", "THVESSELWALL=0.05", "SCALERESPOT=" + std::to_string(scale)}) +
                   std::vector<std::string>{"ML=0", "X[WATER]=1", "X[WATER].SPEC=fixed"},
               {"WATER"});
    const double eps = (*m.EPS).Real();
    const double wall = 0.05 / (0.001 * 50.0 + eps) + scale;
    EXPECT_NEAR(m.WALLRESISTANCEHEATJACKET.Real(), wall, 1e-9);
    EXPECT_NEAR(m.HFILMPOTHEATJACKET.Real(), 0.5, 1e-9);
    // Films of 0.5 on both sides: the pot side's rise a satisfies 0.5 a R = 40 - 2a.
    const double rise = 40.0 / (2.0 + 0.5 * wall);
    EXPECT_NEAR(m.TWALLPROCESSHEATJACKET.Real(), 80.0 + rise, 1e-6);
    EXPECT_NEAR(m.TWALLHEATJACKET.Real(), 120.0 - rise, 1e-6);
    const double u = 1.0 / (2.0 / (0.5 + eps) + wall) - eps;
    EXPECT_NEAR(m.HTCHEATJACKET.Real(), u, 1e-9);
    EXPECT_NEAR(m.Q.Real(), u * kWetted * kKwToGjHr * 40.0, 1e-9);
    EXPECT_NEAR(m.CPMPOT.Real() * m.MWPOT.Real(), m.CPPOT.Real(), 1e-9);
    EXPECT_NEAR(m.MWPOT.Real(), 18.015, 0.01);
    // The pot liquid's properties are the core's pure water at the pot's
    // temperature, its viscosity at the wall at the wall's.
    propcore::Mixture water;
    const std::vector<std::string> names = {"WATER"};
    ASSERT_EQ(propcore::Mixture::Make(names, water), propcore::kOk);
    const double x[] = {1.0};
    const double t = (*m.T).Real(), twall = m.TWALLPROCESSHEATJACKET.Real();
    double rho = 0, mu = 0, muWall = 0, k = 0, cp = 0, mw = 0;
    ASSERT_EQ(propcore::LiquidMassDensity(water, t, x, rho), propcore::kOk);
    ASSERT_EQ(propcore::LiquidViscosity(water, t, x, mu), propcore::kOk);
    ASSERT_EQ(propcore::LiquidViscosity(water, twall, x, muWall), propcore::kOk);
    ASSERT_EQ(propcore::LiquidConductivity(water, t, x, k), propcore::kOk);
    ASSERT_EQ(propcore::LiquidHeatCapacity(water, t, x, cp), propcore::kOk);
    ASSERT_EQ(propcore::MolarWeight(water, x, mw), propcore::kOk);
    EXPECT_NE(mu, muWall);
    EXPECT_NEAR(m.RHOMPOT.Real(), rho, 1e-9 * rho);
    EXPECT_NEAR(m.VISCPOT.Real(), mu, 1e-9 * mu);
    EXPECT_NEAR(m.VISCPOTWALLHEATJACKET.Real(), muWall, 1e-9 * muWall);
    EXPECT_NEAR(m.KPOT.Real(), k, 1e-9 * k);
    EXPECT_NEAR(m.CPPOT.Real(), cp, 1e-9 * cp);
    EXPECT_NEAR(m.MWPOT.Real(), mw, 1e-12);
  }
}

// Boilup and the exchanger -----------------------------------------------------------------

TEST_F(HeatTransferEquationsTest, ABoilingPotTakesTheBoilupTheDeviceAllows) {
  const auto exchanger = kOff + Model({"EXTHXHEATING=true", "EXTHXHEATOPT=Mass boilup rate", "FMEXTHX=300"}) +
                         std::vector<std::string>{"BOILING=true"};
  struct Case {
    double spec, boilup;
  } cases[] = {{500, 300}, {200, 200}};
  for (const Case& c : cases) {
    QL_POTHEATTRANSFERZW& m = Solved(exchanger + Model({"FMBOILUPHEATEXTHX=" + std::to_string(c.spec)}));
    EXPECT_NEAR(m.FMBOILUPRATE.Real(), c.boilup, 1e-9);
    for (QL_REALVARIABLE* v : {&m.QNET, &m.QEXTHX, &m.QHEATEXTHX}) EXPECT_NEAR(v->Real(), 0.002 * c.boilup, 1e-9);
  }
  QL_POTHEATTRANSFERZW& off = Solved(exchanger + Model({"FMBOILUPHEATEXTHX=0"}));
  EXPECT_NEAR(off.QEXTHX.Real(), 0.0, 1e-12);
  EXPECT_NEAR(off.FMBOILUPRATE.Real(), 0.0, 1e-12);

  QL_POTHEATTRANSFERZW& jacket = Solved(Model({"JACKETHEATOPT=Mass boilup rate", "FMBOILUPHEATJACKET=300"}) +
                                        std::vector<std::string>{"BOILING=true"});
  EXPECT_NEAR(jacket.FMBOILUPRATE.Real(), 300.0, 1e-9);
  EXPECT_NEAR(jacket.QHEATJACKET.Real(), 0.6, 1e-9);

  // A molar boilup is held to the exchanger's flow in kmol/hr (300 / 50).
  for (double rate : {6.0, 5.0}) {
    Build(kOff + Model({"EXTHXHEATING=true", "EXTHXHEATOPT=Mole boilup rate", "FBOILUPHEATEXTHX=10", "FMEXTHX=300",
                        "FBOILUPRATE=" + std::to_string(rate)}) +
          std::vector<std::string>{"MWV=50"});
    EXPECT_NEAR(ResidualOf("QL_Eqn245"), rate - 6.0, 1e-12);
  }
}

TEST_F(HeatTransferEquationsTest, ExchangerLmtdBalancesRateMediumAndProcess) {
  // Effectiveness of a countercurrent and a cocurrent exchanger: the medium
  // (1000 kg/hr at 4.2 kJ/kg/K) is the smaller stream, the pot liquid (2000
  // kg/hr of 50 kg/kmol at 1.5e-4 GJ/kmol/K) the larger; UA 1 kW/K.
  const double cmin = 1000.0 * 4.2 / 3600.0, cmax = 2000.0 / 50.0 * 1.5e-4 * 1e6 / 3600.0;
  const double cr = cmin / cmax, ntu = 1.0 / cmin;
  struct Case {
    const char* dir;
    double effectiveness;
  } cases[] = {
      {"Countercurrent", (1 - std::exp(-ntu * (1 - cr))) / (1 - cr * std::exp(-ntu * (1 - cr)))},
      {"Cocurrent", (1 - std::exp(-ntu * (1 + cr))) / (1 + cr)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    QL_POTHEATTRANSFERZW& m = Solved(
        kOff + Model({"EXTHXHEATING=true", "EXTHXHEATOPT=LMTD", "UHEATEXTHX=0.5", "AEXTHX=2", "FMEXTHX=2000",
                      "FMMEDHEATEXTHX=1000", "CPMEDHEATEXTHX=4.2", "TMEDINHEATEXTHX=100", "TOUTHEATEXTHX=70",
                      "TMEDOUTHEATEXTHX=80", std::string("LMTDFLOWDIR=") + c.dir}) +
            std::vector<std::string>{"T=60", "X[LIGHTCP]=1", "X[LIGHTCP].SPEC=fixed"},
        {"LIGHTCP"});
    const double kw = c.effectiveness * cmin * (100.0 - 60.0);
    EXPECT_NEAR(m.QHEATEXTHX.Real(), kw * kKwToGjHr, 1e-8);
    EXPECT_NEAR(m.TMEDOUTHEATEXTHX.Real(), 100.0 - kw / cmin, 1e-6);
    EXPECT_NEAR(m.TOUTHEATEXTHX.Real(), 60.0 + kw / cmax, 1e-6);
    EXPECT_NEAR(m.HOUTHEATEXTHX.Real() - m.HINHEATEXTHX.Real(), 1.5e-4 * kw / cmax, 1e-10);
    EXPECT_NEAR(m.QNET.Real(), m.QHEATEXTHX.Real(), 1e-12);
  }
}

TEST_F(HeatTransferEquationsTest, AVaporizingExchangerHeatsToItsFlash) {
  // LIGHT is twice as volatile as HEAVY; the HEAVY vapour pressure (mmHg) at
  // which a liquid or a vapour of LIGHT fraction z boils at 1 bar, and its T.
  auto temperature = [](double heavyPressure) { return 1500.0 / (7.0 - std::log10(heavyPressure)) - 230.0; };
  const double bubble = temperature(750.0617 / (1.0 + 0.5)), dew = temperature(750.0617 * (0.25 + 0.5));
  const double x = std::sqrt(2.0) - 1.0;  // the liquid at half vaporized: z = 0.5 (x + 2x / (1 + x))
  struct Case {
    double fraction, t, q;
  } cases[] = {{1.0, dew, 0.3}, {0.5, temperature(750.0617 / (1.0 + x)), 0.15}, {0.0, bubble, 0.0}};
  const auto vaporizing = kOff + Model({"EXTHXHEATING=true", "EXTHXHEATOPT=Fraction vaporized", "FMEXTHX=500"}) +
                          std::vector<std::string>{"X[LIGHT].SPEC=fixed", "X[HEAVY].SPEC=fixed"};
  for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-Liquid"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(phases) + " " + std::to_string(c.fraction));
      QL_POTHEATTRANSFERZW& m = Solved(vaporizing + Model({"FRACVAPEXTHX=" + std::to_string(c.fraction)}) +
                                       std::vector<std::string>{std::string("VALIDPHASES=") + phases});
      EXPECT_NEAR(m.TFVEXTHX.Real(), c.t, 1e-4);
      // 10 kmol/hr taken from a liquid of enthalpy 0 to a vapour of 0.03 GJ/kmol.
      EXPECT_NEAR(m.QHEATEXTHX.Real(), c.q, 1e-6);
      if (std::string(phases) == "Vapor-Liquid" && c.fraction == 0.5) {
        EXPECT_NEAR(m.XFVEXTHX.Find("LIGHT").Real(), x, 1e-5);
        EXPECT_NEAR(m.YFVEXTHX.Find("LIGHT").Real(), 1.0 - x, 1e-5);
      }
      if (std::string(phases) != "Vapor-Liquid") {
        EXPECT_NEAR(m.LF2FVEXTHX.Real(), 0.0, 1e-9);
      }
    }
  }
}

// Failures ----------------------------------------------------------------------------------

// What a failure says, whichever way it is raised.
template <class F>
std::string Failure(F&& f) {
  try {
    f();
  } catch (const QL_FatalError& e) {
    return e.message;
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST_F(HeatTransferEquationsTest, FailuresNameTheirEquationCallOrValue) {
  // A band of no height.
  EXPECT_THAT(Failure([&] {
                Solved(Model({"LLOWJACKET=1", "LLOWJACKET.SPEC=fixed", "LHIGHJACKET=1", "LHIGHJACKET.SPEC=fixed"}) + std::vector<std::string>{"LEVEL=1"});
              }),
              HasSubstr("QL_Eqn176"));

  // An option that reaches the equations outside its device's set builds no duty.
  Build({});
  ht().JACKETHEATOPT.SetDefault(RQValue("Fraction vaporized"));
  const std::string option = Failure([&] { ht().SetUpEquations(); });
  EXPECT_THAT(option, HasSubstr("JACKETHEATOPT"));
  EXPECT_THAT(option, HasSubstr("Fraction vaporized"));

  // A procedure object without storage.
  Build(Model({"JACKETHEATOPT=Specified duty"}));
  const std::string storage = Failure([&] {
    ht().SetUpEquations();
    QL_FailNextAllocations(1);
    RunEquations(ht());
  });
  QL_FailNextAllocations(0);
  EXPECT_THAT(storage, HasSubstr("QL_Eqn177"));
}

TEST_F(HeatTransferEquationsTest, InactiveModelsBuildNothing) {
  // The heat capacity's link is the library medium's, built only while active.
  QL_POTHEATTRANSFERZW& m =
      Build(Model({"PARENT=TotalReflux", "JACKETCOOLING=true", "JACKETCOOLOPT=LMTD",
                   "PROPOPTCOOLJACKET=Use thermal fluid library"}));
  EXPECT_EQ(m.Book().ownEqnCount, 0);
  EXPECT_EQ(QL_CheckAgreement(m), "");
}

}  // namespace
