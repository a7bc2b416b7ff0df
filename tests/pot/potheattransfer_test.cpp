// The pot's heat-transfer model inside a small test pot: its members, which
// optional submodels exist for which options, what the existing ones are told,
// its defaults, the heights of the jacket and the coils and the LMTD starting
// values, all against the values worked by hand from the pot's geometry (D 2,
// L 2) and temperature (80 C).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "frame/exports.h"
#include "host/commands.h"
#include "pot/potheattransferzw.h"
#include "tests/host/host_fixture.h"
#include "tests/pot/hthost.h"
#include "tests/support/library_types.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

const TableTypeSource& Types() { return HtHostTypes(); }

const std::vector<std::string> kPair = {"BENZENE", "TOLUENE"};

template <class T>
std::unique_ptr<QL_STRINGPARAMETER> Option() {
  return std::make_unique<T>(true);
}

class PotHeatTransferTest : public HostTest {
 protected:
  // The test pot built with the settings (paths from the pot, "HEATTRANSFER." added for the model's own).
  QL_POTHEATTRANSFERZW& Build(const std::vector<std::string>& settings,
                              const std::vector<std::string>& components = kPair) {
    session_ = std::make_unique<HostSession>(Types(), "HTHOST");
    session_->SetComponents(components);
    for (const auto& s : settings) session_->Set(s);
    session_->Build();
    return ht();
  }
  QL_HTHOST& host() { return static_cast<QL_HTHOST&>(session_->root()); }
  QL_POTHEATTRANSFERZW& ht() { return host().HEATTRANSFER; }

  // The statement numbers (17 to 55) of the index sets that hold 1.
  static std::vector<int> FilledSets(QL_POTHEATTRANSFERZW& m) {
    std::vector<int> out;
    int k = 17;
    for (const auto& e : m.Properties()) {
      if (e.name.rfind("QL_", 0) != 0) continue;
      if (dynamic_cast<QL_Type*>(e.member)->Value().SetSize() > 0) out.push_back(k);
      ++k;
    }
    return out;
  }
  static std::string Text(QL_Type& p) { return p.Value().AsText(); }
  static int Spec(QL_Variable& v) { return static_cast<int>(v.SPEC().fv()); }

  std::unique_ptr<HostSession> session_;
};

// Members ---------------------------------------------------------------------------------

TEST_F(PotHeatTransferTest, RegistersItsMembersAfterTheBaseInTableOrder) {
  SetComponents(kPair);
  QL_POTHEATTRANSFERZW m;
  auto all = QL_RenderRegistrations(m);
  const size_t base = QL_RenderRegistrations(QL_GENERICMODEL(true, nullptr)).size();
  ASSERT_EQ(all.size(), base + 456);
  std::vector<std::string> rows(all.begin() + static_cast<long>(base), all.end());
  std::map<std::string, int> kinds;
  int described = 0;
  for (const auto& line : rows) {
    std::string kind = line.substr(line.find(' ') + 1);
    kinds[kind.substr(0, kind.find(' '))]++;
    if (line.compare(line.size() - 5, 5, " none") != 0) ++described;
  }
  EXPECT_EQ(kinds["global"], 16);
  EXPECT_EQ(kinds["external"], 27);
  EXPECT_EQ(kinds["own"], 413);
  EXPECT_EQ(described, 311);
  auto name = [&](int row) { return rows[static_cast<size_t>(row - 1)].substr(0, rows[static_cast<size_t>(row - 1)].find(' ')); };
  const std::map<int, std::string> anchors = {
      {1, "DEL_PL"},       {4, "DEL_VU"},          {5, "DELTA_T"},
      {17, "BOTTOMHEAD"},  {43, "X"},              {44, "PRODUCTMODE"},
      {58, "THERMALFLUIDPROPHEATJACKET"},          {86, "DUMMY_TEMP"},
      {95, "DHYDHEATCOILS"}, {185, "PARENT"},      {207, "DUMMY"},
      {280, "FRACVAPEXTHX"}, {301, "HEADDEPTH"},   {379, "QL_JACKETSTEAMLATENTHEAT_SET1"},
      {380, "JACKETSTEAMLATENTHEAT"},              {437, "QL_CPEXTHXCHEATDIPPR_SET1"},
      {438, "CPEXTHXCHEATDIPPR"},                  {456, "CPEXTHXCCOOLDIPPR"},
  };
  for (const auto& [row, expected] : anchors) EXPECT_EQ(name(row), expected) << "row " << row;
  // Texts as registered, shared and misspelt ones included.
  EXPECT_EQ(rows[72], "FILMHTCOPTCOOLJACKET own 0 \"Jacket heating film heat transfer coefficient calculation option\"");
  EXPECT_EQ(rows[5], "EPS global 0 none");
  EXPECT_EQ(rows[6], "F_MAX global 0 \"Flow rate upper limit (kmol/hr)\"");
  for (const auto& e : m.Properties()) EXPECT_EQ(e.member->Owner(), &m) << e.name;
  QL_POTHEATTRANSFERZW bare(false, nullptr);
  EXPECT_TRUE(QL_RenderRegistrations(bare).empty());
  EXPECT_TRUE(m.ContainerDerivesFrom("MODEL potheattransferzw\tv12"));
  EXPECT_STREQ(m.QL_DefaultDESCRIPTION(), "Model POTHEATTRANSFERZW\tV12");
}

TEST_F(PotHeatTransferTest, OwnOptionTypesGiveTheirDefaultsAndValidSets) {
  struct Case {
    std::unique_ptr<QL_STRINGPARAMETER> (*make)();
    const char* value;
    std::vector<std::string> valid;
  };
  const Case cases[] = {
      {Option<QL_AGITATORCONDPARAM_POTHEATTRANSFERZW>, "", {}},
      {Option<QL_AGITATORTYPEPARAM_POTHEATTRANSFERZW>,
       "Flat Blade Disc Turbine",
       {"3 Blade Propeller", "Anchor", "Baffled 3 Blade Turbine", "Flat Blade Disc Turbine", "Flat Blade Paddle",
        "Helical Ribbon", "Pitched-blade Turbine"}},
      {Option<QL_FILMHTCOPTPARAM_POTHEATTRANSFERZW>, "Fixed", {"Fixed", "Sieder-Tate correlation"}},
      {Option<QL_HEATOPTPARAM_POTHEATTRANSFERZW>,
       "Specified medium temperature",
       {"Fraction vaporized", "LMTD", "Mass boilup rate", "Mole boilup rate", "Specified duty",
        "Specified medium temperature", "Steam heating"}},
      {Option<QL_MEDIUMPROPOPTPARAM_POTHEATTRANSFERZW>, "Specify properties",
       {"Specify properties", "Use thermal fluid library"}},
      {Option<QL_PARENTPARAM_POTHEATTRANSFERZW>, "Pot", {"Pot", "TotalReflux", "TotalRefluxCHP"}},
      {Option<QL_STEAMHEATLIMITPARAM_POTHEATTRANSFERZW>, "Latent heat", {"Latent heat", "Maximum duty"}},
      {Option<QL_STEAMSPECPARAM_POTHEATTRANSFERZW>, "Pressure", {"Pressure", "Temperature"}},
      {Option<QL_UOPTPARAM_POTHEATTRANSFERZW>, "Overall", {"Film", "Overall"}},
  };
  for (const Case& c : cases) {
    std::unique_ptr<QL_STRINGPARAMETER> p = c.make();
    EXPECT_EQ(std::string(p->fv()), c.value);
    EXPECT_EQ(p->VALID().Value().Strings(), c.valid) << c.value;
    // The agitator condition's lone-quote set is empty: it takes any text
    // until the statements give it the conditions of its agitator.
    if (c.valid.empty()) {
      for (const char* text : {"Baffled, Re > 400", "", "anything"}) EXPECT_TRUE(p->IsValidText(text)) << text;
    }
  }
  // The thermal fluid keeps the plain string parameter's defaults.
  QL_THERMALFLUIDPARAM_POTHEATTRANSFERZW fluid(true);
  QL_STRINGPARAMETER plain(true);
  EXPECT_EQ(fluid.Value(), plain.Value());
  EXPECT_EQ(fluid.VALID().Value(), plain.VALID().Value());
}

TEST_F(PotHeatTransferTest, FlashArraysFollowTheComponentsAndNoSubmodelExistsByDefault) {
  auto& m = Build({}, {"BENZENE", "TOLUENE", "WATER"});
  for (auto* a : {&m.YFVEXTHX, &m.XFVEXTHX, &m.X1FVEXTHX, &m.X2FVEXTHX}) EXPECT_EQ(a->Count(), 3u);
  EXPECT_THAT(FilledSets(m), ElementsAre());
  for (const auto& e : m.Properties())
    if (auto* a = dynamic_cast<QL_BASE_I*>(e.member)) {
      EXPECT_EQ(a->Count(), 0u) << e.name;
    }
}

// Protocol --------------------------------------------------------------------------------

TEST_F(PotHeatTransferTest, OneCallRunsTheGlobalsOnceAndEveryIndexSetTwice) {
  auto& m = Build({});
  Log();
  m.ExecuteAssignments(990, 7);
  std::vector<std::string> log = Log();
  auto count = [&](const std::string& prefix) {
    return std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  // Each index set: pass 0, then pass 1, stamped with (b, a) = (7, 990).
  std::vector<std::string> sets;
  for (const auto& l : log)
    if (l.rfind("indexset HEATTRANSFER.QL_JACKETSTEAMPTOT_SET1 ", 0) == 0) sets.push_back(l);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_THAT(sets[0], HasSubstr("(b=7 a=990 k=20) pass 0"));
  EXPECT_THAT(sets[1], HasSubstr("(b=7 a=990 k=20) pass 1"));
  EXPECT_EQ(count("indexset"), 78);
  EXPECT_EQ(count("assign DEL_VU = -0.0050000000000000001 (b=7 a=990 k=4)"), 1);
  EXPECT_EQ(count("assign GLOBALTIMESCALER = 3600 (b=7 a=990 k=10)"), 1);
  // The pot's EPS of 1e-6 outranks statement 6.
  EXPECT_EQ(count("assign EPS = 1.0000000000000001e-05 (b=7 a=990 k=6) outranked"), 1);
  EXPECT_DOUBLE_EQ((*m.EPS).fv(), 1e-6);
  EXPECT_DOUBLE_EQ((*m.T_MIN).fv(), -253.15);
  EXPECT_DOUBLE_EQ((*m.KW_TO_GJ_HR).fv(), 0.0036);
}

TEST_F(PotHeatTransferTest, TheBasesStatusComesBackAfterEveryStatementForTheLowerLevel) {
  auto& m = Build({});
  Log();
  EXPECT_EQ(m.ExecuteAssignments(990, 7), 0);
  const std::vector<std::string> whole = Log();
  for (int32_t status : {-1, 4}) {
    m.injectedAssignmentStatus = status;
    EXPECT_EQ(m.ExecuteAssignments(990, 7), status);
    EXPECT_EQ(m.receivedAssignmentA, 989);
    EXPECT_EQ(m.receivedAssignmentB, 7);
    // The base's status stops nothing: the same statements run in the same order.
    EXPECT_EQ(Log(), whole) << status;
  }
}

// Which submodels exist -----------------------------------------------------------------

TEST_F(PotHeatTransferTest, EachSubmodelExistsExactlyUnderItsCondition) {
  const std::vector<std::string> jacketFilm = {"JACKETHEATOPT=Specified medium temperature", "UOPTHEATJACKET=Film",
                                               "PROPOPTHEATJACKET=Use thermal fluid library",
                                               "FILMHTCOPTHEATJACKET=Sieder-Tate correlation"};
  const std::vector<std::string> coilsCooling = {"COILSCOOLING=true", "COILSCOOLOPT=LMTD", "UOPTCOOLCOILS=Film",
                                                 "FILMHTCOPTCOOLCOILS=Sieder-Tate correlation",
                                                 "FILMHTCOPTPOT=Sieder-Tate correlation"};
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    std::vector<int> filled;
  } cases[] = {
      {"inactive while copying at total reflux",
       std::vector<std::string>{"INITMODE=TotalRefluxCopy"} +
           Model({"JACKETHEATOPT=Steam heating", "UOPTHEATJACKET=Film"}),
       {}},
      {"steam by pressure", Model({"JACKETHEATOPT=Steam heating"}), {17, 20}},
      {"steam by temperature, any case", Model({"JACKETHEATOPT=steam heating", "JACKETSTEAMSPEC=Temperature"}), {17, 21}},
      {"steam to a maximum duty", Model({"JACKETHEATOPT=Steam heating", "JACKETSTEAMLIMIT=Maximum duty"}), {20}},
      {"LMTD on overall coefficients",
       Model({"JACKETHEATOPT=LMTD", "PROPOPTHEATJACKET=Use thermal fluid library"}),
       {27}},
      {"medium temperature on film coefficients", Model(jacketFilm), {26, 27, 28, 29, 30, 48}},
      {"and the pot side on Sieder-Tate", Model(jacketFilm + std::vector<std::string>{"FILMHTCOPTPOT=Sieder-Tate correlation"}),
       {26, 27, 28, 29, 30, 48, 51}},
      {"coils cooling on LMTD and film, whatever the coils' heating",
       Model(coilsCooling + std::vector<std::string>{"COILSHEATOPT=Steam heating"}),
       {49, 54}},
      {"a switched-off device", Model({"JACKETHEATING=false", "JACKETHEATOPT=Steam heating"}), {}},
      {"the exchanger's LMTD media",
       Model({"EXTHXHEATING=true", "EXTHXHEATOPT=LMTD", "PROPOPTHEATEXTHX=Use thermal fluid library",
              "EXTHXCOOLING=true", "EXTHXCOOLOPT=LMTD", "PROPOPTCOOLEXTHX=Use thermal fluid library"}),
       {46, 55}},
      {"the shortcut model",
       std::vector<std::string>{"MODELDETAIL=Shortcut"} + Model(jacketFilm + coilsCooling) +
           Model({"EXTHXHEATING=true", "EXTHXHEATOPT=LMTD", "PROPOPTHEATEXTHX=Use thermal fluid library"}),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& m = Build(c.settings);
    EXPECT_THAT(FilledSets(m), ElementsAreArray(c.filled));
    int elements = 0;
    for (const auto& e : m.Properties())
      if (auto* a = dynamic_cast<QL_BASE_I*>(e.member)) elements += static_cast<int>(a->Count());
    EXPECT_EQ(elements, static_cast<int>(c.filled.size()));
  }
}

// What the submodels are told ------------------------------------------------------------

TEST_F(PotHeatTransferTest, ElementsAreConfiguredInTheFirstCallAfterTheirSetsAreFinal) {
  SetComponents(kPair);
  QL_HTHOST h;
  QL_POTHEATTRANSFERZW& m = h.HEATTRANSFER;
  h.SetDims();
  m.SetDims();
  h.ExecuteAssignments(1000, 0);
  for (auto* f : {&m.THERMALFLUIDPROPHEATJACKET, &m.THERMALFLUIDPROPHEATCOILS}) f->ExecuteAssignments(980, 0);
  for (auto [p, v] : std::vector<std::pair<QL_Type*, const char*>>{
           {&m.JACKETHEATOPT, "Steam heating"},
           {&m.JACKETSTEAMSPEC, "Temperature"},
           {&m.COILSHEATING, nullptr},
           {&m.COILSHEATOPT, "Specified medium temperature"},
           {&m.UOPTHEATCOILS, "Film"},
           {&m.FILMHTCOPTHEATCOILS, "Sieder-Tate correlation"},
           {&m.PROPOPTHEATCOILS, "Use thermal fluid library"},
           {&m.FILMHTCOPTPOT, "Sieder-Tate correlation"}})
    p->AssignUser(v ? RQValue(v) : RQValue(true));
  // The coils' thermal fluid, as a user would give it.
  QL_THERMALFLUIDPROPSTRUCT& fluid = m.THERMALFLUIDPROPHEATCOILS;
  const double kl[] = {0.13, -1.2e-4, 2e-7, 0.0, 0.0};
  int n = 0;
  for (QL_REALPARAMETER* p : {&fluid.KLDIP_A, &fluid.KLDIP_B, &fluid.KLDIP_C, &fluid.KLDIP_D, &fluid.KLDIP_E})
    p->AssignUser(RQValue(kl[n++]));
  fluid.TRNSWT_KL.AssignUser(RQValue(100));
  Log();
  m.ExecuteAssignments(990, 0);
  std::vector<std::string> log = Log();

  ASSERT_EQ(m.JACKETSTEAMLATENTHEAT.Count(), 1u);
  EXPECT_EQ(Text(m.JACKETSTEAMLATENTHEAT.Find(1).BASIS), "Temperature");
  EXPECT_EQ(Spec(m.JACKETSTEAMTTOP.Find(1).T), QL_SpecFree);
  EXPECT_EQ(Spec(m.TSTEAMHEATJACKET), QL_SpecFixed);
  EXPECT_EQ(Spec(m.FBOILUPHEATJACKET), QL_SpecFree);
  EXPECT_EQ(Spec(m.FMBOILUPHEATJACKET), QL_SpecFree);
  EXPECT_EQ(Text(m.UHEATCOILSSTCALC.Find(1).SIDECALCULATED), "Service");
  EXPECT_EQ(Text(m.UPROCESSSTCALCHEATCOILS.Find(1).SIDECALCULATED), "Process");
  auto& kf = m.KFHEATCOILSDIPPR.Find(1);
  n = 0;
  for (QL_REALPARAMETER* p : {&kf.A, &kf.B, &kf.C, &kf.D, &kf.E}) EXPECT_EQ(p->Real(), kl[n++]);
  EXPECT_EQ(kf.TRNSWT.Value().kind(), RQValue::Int);
  EXPECT_EQ(kf.TRNSWT.Integer(), 100);
  EXPECT_EQ(m.RHOHEATCOILSDIPPR.Find(1).MW.Real(), 18.0);
  for (QL_REALVARIABLE* v : std::initializer_list<QL_REALVARIABLE*>{&m.KMEDHEATCOILS, &m.VISCMEDHEATCOILS, &m.RHOMMEDHEATCOILS, &m.CPMEDHEATCOILS})
    EXPECT_EQ(Spec(*v), QL_SpecFree) << v->Path();

  // Every write into an element follows the second pass over the index sets.
  size_t lastSet = 0, firstWrite = log.size();
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i].rfind("indexset", 0) == 0) lastSet = i;
    if (log[i].rfind("assign", 0) == 0 && log[i].find("[1].") != std::string::npos) firstWrite = std::min(firstWrite, i);
  }
  ASSERT_LT(firstWrite, log.size());
  EXPECT_GT(firstWrite, lastSet);
  EXPECT_THAT(log[firstWrite], HasSubstr("k=483"));
}

// Values ----------------------------------------------------------------------------------

TEST_F(PotHeatTransferTest, DefaultsFollowTheStartAndTheConfiguration) {
  auto& m = Build({});
  EXPECT_TRUE(m.JACKETHEATING.fv());
  EXPECT_FALSE(m.JACKETCOOLING.fv());
  EXPECT_EQ(m.HTMODEJACKET.Real(), 1.0);
  for (QL_STRINGPARAMETER* o : {&m.JACKETHEATOPT, &m.JACKETCOOLOPT, &m.COILSHEATOPT, &m.COILSCOOLOPT,
                                &m.EXTHXHEATOPT, &m.EXTHXCOOLOPT})
    EXPECT_EQ(std::string(o->fv()), "Specified medium temperature");
  EXPECT_EQ(std::string(m.UOPT.fv()), "Overall");
  EXPECT_EQ(m.TIMESCALER.Real(), 3600.0);
  EXPECT_DOUBLE_EQ(m.VOL_FRAC_MIN.Real(), 0.005);
  EXPECT_DOUBLE_EQ(m.DEL_VL_LOC.Real(), -0.005);
  EXPECT_EQ(m.DNUSSPOT.Real(), 2.0);
  EXPECT_TRUE(m.EQUATIONSACTIVE.fv());

  auto& pot = Build({"CONFIGURATION=Pot"});
  EXPECT_TRUE(pot.JACKETCOOLING.fv());
  EXPECT_FALSE(pot.JACKETHEATING.fv());
  EXPECT_EQ(pot.HTMODEJACKET.Real(), 0.0);
  EXPECT_EQ(Build({"CONFIGURATION=Pot", "HEATTRANSFER.JACKETHEATING=true"}).HTMODEJACKET.Real(), 1.0);

  // An empty pot starts its heating media at 20 C.
  auto& empty = Build({"INITIALCOND=Empty"});
  EXPECT_EQ(empty.TMEDHEATJACKET.Real(), 20.0);
  auto& coils = Build({"INITIALCOND=Empty", "HEATTRANSFER.COILSHEATING=true", "HEATTRANSFER.COILSHEATOPT=LMTD"});
  EXPECT_EQ(coils.TMEDINHEATCOILS.Real(), 20.0);
  EXPECT_EQ(coils.TMEDHEATCOILS.Real(), 120.0);

  EXPECT_EQ(std::string(Build(Model({"UOPTCOOLCOILS=Film"})).UOPT.fv()), "Film");
}

TEST_F(PotHeatTransferTest, TheEquationsAreActiveForTheParentsAndModesThatRunThem) {
  struct Case {
    const char* parent;
    const char* mode;
    bool active;
  } cases[] = {
      {"Pot", "Normal", true},
      {"Pot", "TotalRefluxCopy", false},
      {"TotalRefluxCHP", "Normal", false},
      {"TotalReflux", "TotalRefluxStart", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Build({std::string("HEATTRANSFER.PARENT=") + c.parent, std::string("INITMODE=") + c.mode})
                  .EQUATIONSACTIVE.fv(),
              c.active)
        << c.parent << " " << c.mode;
}

TEST_F(PotHeatTransferTest, TheAgitatorDecidesTheConditionsAndThePotSideCorrelation) {
  struct Case {
    const char* type;
    const char* condition;  // the user's, or null for the type's default
    std::vector<std::string> conditions;
    double f, a, b, c;
  } cases[] = {
      {"Flat Blade Disc Turbine", nullptr, {"Baffled, Re > 400", "Re < 400"}, 0.54, 0.67, 0.33, 0.14},
      {"Anchor", nullptr, {"30 < Re < 300", "300 < Re < 5000"}, 1, 0.5, 0.33, 0.14},
      {"Pitched-blade Turbine", nullptr, {"80 < Re < 200"}, 0.87, 0.53, 0.67, 0.24},
      {"Helical Ribbon", nullptr, {"8 < Re < 100000"}, 0.87, 0.633, 0.5, 0.18},
      {"anchor", "300 < Re < 5000", {"30 < Re < 300", "300 < Re < 5000"}, 0.38, 0.67, 0.33, 0.14},
      {"Baffled 3 Blade Turbine", "Alloy steel, 2e4 < Re < 2e6",
       {"Alloy steel, 2e4 < Re < 2e6", "Glassed steel, 2e4 < Re < 2e6"}, 0.37, 0.67, 0.33, 0.14},
  };
  for (const Case& c : cases) {
    auto& m = Build(Model({std::string("AGITATORTYPE=") + c.type}));
    if (c.condition) {
      m.AGITATORCONDITION.AssignUser(RQValue(c.condition));
      m.ExecuteAssignments(990, 0);
    }
    EXPECT_EQ(m.AGITATORCONDITION.VALID().Value().Strings(), c.conditions) << c.type;
    EXPECT_EQ(m.FPOT.Real(), c.f) << c.type;
    EXPECT_EQ(m.AREPOT.Real(), c.a) << c.type;
    EXPECT_EQ(m.BPRPOT.Real(), c.b) << c.type;
    EXPECT_EQ(m.MUCPOT.Real(), c.c) << c.type;
  }
  // A user's condition kept from another agitator fails naming both.
  auto& m = Build({});
  m.AGITATORCONDITION.AssignUser(RQValue("Re < 400"));
  m.AGITATORTYPE.AssignUser(RQValue("Anchor"));
  std::string message;
  try {
    m.ExecuteAssignments(990, 0);
  } catch (const QL_FatalError& e) {
    message = e.message;
  }
  EXPECT_THAT(message, HasSubstr("AGITATORCONDITION \"Re < 400\""));
  EXPECT_THAT(message, HasSubstr("AGITATORTYPE \"Anchor\""));
}

TEST_F(PotHeatTransferTest, MediaPropertiesAreFixedUnlessTheLibraryComputesThem) {
  auto& m = Build({});
  for (QL_REALVARIABLE* v : std::initializer_list<QL_REALVARIABLE*>{&m.KMEDHEATJACKET, &m.VISCMEDHEATJACKET, &m.RHOMMEDHEATJACKET, &m.CPMEDHEATJACKET, &m.KMEDCOOLJACKET,
        &m.VISCMEDCOOLJACKET, &m.RHOMMEDCOOLJACKET, &m.CPMEDCOOLJACKET, &m.KMEDHEATCOILS, &m.VISCMEDHEATCOILS,
        &m.RHOMMEDHEATCOILS, &m.CPMEDHEATCOILS, &m.KMEDCOOLCOILS, &m.VISCMEDCOOLCOILS, &m.RHOMMEDCOOLCOILS,
        &m.CPMEDCOOLCOILS, &m.CPMEDHEATEXTHX, &m.CPMEDCOOLEXTHX})
    EXPECT_EQ(Spec(*v), QL_SpecFixed) << v->Path();
  // LMTD with library properties on overall coefficients: only the heat capacity is computed.
  auto& lmtd = Build(Model({"JACKETHEATOPT=LMTD", "PROPOPTHEATJACKET=Use thermal fluid library"}));
  EXPECT_EQ(Spec(lmtd.CPMEDHEATJACKET), QL_SpecFree);
  EXPECT_EQ(Spec(lmtd.KMEDHEATJACKET), QL_SpecFixed);
  EXPECT_EQ(lmtd.CPHEATJACKETDIPPR.Find(1).MW.Real(), 18.0);
}

TEST_F(PotHeatTransferTest, SteamAndBoilupSpecificationsFollowTheHeatingOption) {
  auto& mass = Build(Model({"JACKETHEATOPT=Mass boilup rate"}));
  EXPECT_EQ(Spec(mass.FMBOILUPHEATJACKET), QL_SpecFixed);
  EXPECT_EQ(Spec(mass.FBOILUPHEATJACKET), QL_SpecFree);
  auto& steam = Build(Model({"JACKETHEATOPT=Steam heating", "JACKETSTEAMSPEC=Pressure"}));
  EXPECT_EQ(Spec(steam.PSTEAMHEATJACKET), QL_SpecFixed);
  EXPECT_EQ(Spec(steam.JACKETSTEAMPTOT.Find(1).P), QL_SpecFree);
  EXPECT_EQ(Text(steam.JACKETSTEAMLATENTHEAT.Find(1).BASIS), "Pressure");
}

TEST_F(PotHeatTransferTest, OptionsOfferWhatTheirDeviceSupports) {
  auto& m = Build({});
  EXPECT_FALSE(m.JACKETHEATOPT.IsValidText("Fraction vaporized"));
  EXPECT_TRUE(m.EXTHXHEATOPT.IsValidText("Fraction vaporized"));
  for (QL_STRINGPARAMETER* o : {&m.JACKETCOOLOPT, &m.COILSCOOLOPT, &m.EXTHXCOOLOPT}) {
    EXPECT_FALSE(o->IsValidText("Steam heating"));
    EXPECT_TRUE(o->IsValidText("LMTD"));
  }
  EXPECT_EQ(m.DUTYHEATJACKET.QL_LOWERValue(), 0.0);
  EXPECT_EQ(m.DUTYCOOLJACKET.QL_UPPERValue(), 0.0);
  EXPECT_EQ(m.TSTEAMHEATJACKET.QL_LOWERValue(), 25.0);
}

// Heights ---------------------------------------------------------------------------------

TEST_F(PotHeatTransferTest, HeightsFollowTheBottomHead) {
  const std::vector<std::string> both = Model({"COILSHEATING=true"});
  struct Case {
    std::vector<std::string> settings;
    double depth, low, high;
  } cases[] = {
      {both, 0.5, 0.5, 2.49999},
      {std::vector<std::string>{"BOTTOMHEAD=Hemispherical"} + both, 1.0, 1.0, 2.99999},
      {std::vector<std::string>{"BOTTOMHEAD=Conical"} + both, 1.0, 1.0, 2.99999},
      {std::vector<std::string>{"BOTTOMHEAD=Flat"} + both, 0.0, 0.0, 1.99999},
      // D 1, FD 1, KD 0.06: asin(0.88 / 1.88), the depth 0.169338 by hand.
      {std::vector<std::string>{"BOTTOMHEAD=Torispherical", "D=1"} + both, 0.169338, 0.169338, 2.169328},
      {std::vector<std::string>{"BOTTOMHEAD=Torispherical", "D=1", "FD=0.5"} + both, 0.5, 0.5, 2.49999},
  };
  for (const Case& c : cases) {
    auto& m = Build(c.settings);
    EXPECT_NEAR(m.HEADDEPTH.Real(), c.depth, 2e-6) << c.settings[0];
    EXPECT_NEAR(m.LLOWCOILS.Real(), c.low, 2e-6);
    EXPECT_NEAR(m.LLOWJACKET.Real(), c.low, 2e-6);
    EXPECT_NEAR(m.LHIGHCOILS.Real(), c.high, 2e-6);
    EXPECT_NEAR(m.LHIGHJACKET.Real(), c.high, 2e-6);
  }
  EXPECT_EQ(Build(Model({"JACKETCOVERSHEAD=true"})).LLOWJACKET.Real(), 0.0);
  // A horizontal pot: the tops just below the diameter, the bottoms at 0.
  auto& lying = Build(std::vector<std::string>{"ORIENTATION=Horizontal"} + both);
  EXPECT_DOUBLE_EQ(lying.LHIGHJACKET.Real(), 1.99999);
  EXPECT_DOUBLE_EQ(lying.LHIGHCOILS.Real(), 1.99999);
  EXPECT_EQ(lying.LLOWCOILS.Real(), 0.0);
  EXPECT_EQ(lying.HEADDEPTH.Real(), 0.5);
  // The shortcut model keeps the defaults.
  auto& shortcut = Build(std::vector<std::string>{"MODELDETAIL=Shortcut", "BOTTOMHEAD=Flat"});
  EXPECT_EQ(shortcut.HEADDEPTH.Real(), 0.5);
  EXPECT_EQ(shortcut.LHIGHJACKET.Real(), 1.0);
}

TEST_F(PotHeatTransferTest, ATorisphericalHeadWithoutAKnuckleAngleFailsTheBuild) {
  for (const char* fd : {"FD=0.4", "FD=0.06"}) {
    std::string message = ErrorOf([&] { Build({"BOTTOMHEAD=Torispherical", "D=1", fd}); });
    EXPECT_THAT(message, HasSubstr("BOTTOMHEAD \"Torispherical\"")) << fd;
    EXPECT_THAT(message, HasSubstr("FD")) << fd;
    EXPECT_THAT(message, HasSubstr("KD")) << fd;
    EXPECT_EQ(ht().HEADDEPTH.Real(), 0.25) << fd;
  }
}

// LMTD starting values ------------------------------------------------------------------

TEST_F(PotHeatTransferTest, LmtdDevicesStartHalfwayToThePotWithoutMovingIt) {
  struct Case {
    std::vector<std::string> settings;
    QL_TEMPERATURE QL_POTHEATTRANSFERZW::*outlet;
    QL_TEMP_DIFF QL_POTHEATTRANSFERZW::*lmtd;
    QL_ENTHFLOW QL_POTHEATTRANSFERZW::*duty;
    double outletValue, lmtdValue, dutyValue;
  } cases[] = {
      {Model({"JACKETCOOLING=true", "JACKETCOOLOPT=LMTD", "FMMEDCOOLJACKET=1000"}), &QL_POTHEATTRANSFERZW::TMEDOUTCOOLJACKET,
       &QL_POTHEATTRANSFERZW::LMTDCOOLJACKET, &QL_POTHEATTRANSFERZW::QCOOLJACKET, 50, -45, -0.126},
      {Model({"JACKETCOOLING=true", "JACKETCOOLOPT=LMTD"}), &QL_POTHEATTRANSFERZW::TMEDOUTCOOLJACKET,
       &QL_POTHEATTRANSFERZW::LMTDCOOLJACKET, &QL_POTHEATTRANSFERZW::QCOOLJACKET, 50, -45, 0},
      {Model({"COILSHEATING=true", "COILSHEATOPT=LMTD", "FMMEDHEATCOILS=1000"}), &QL_POTHEATTRANSFERZW::TMEDOUTHEATCOILS,
       &QL_POTHEATTRANSFERZW::LMTDHEATCOILS, &QL_POTHEATTRANSFERZW::QHEATCOILS, 100, 30, 0.084},
      {Model({"COILSCOOLING=true", "COILSCOOLOPT=LMTD", "FMMEDCOOLCOILS=1000", "TMEDINCOOLCOILS=-10"}),
       &QL_POTHEATTRANSFERZW::TMEDOUTCOOLCOILS, &QL_POTHEATTRANSFERZW::LMTDCOOLCOILS, &QL_POTHEATTRANSFERZW::QCOOLCOILS, 35,
       -67.5, -0.189},
  };
  for (const Case& c : cases) {
    for (const char* tSpec : {"fixed", "free"}) {
      auto& m = Build(c.settings + std::vector<std::string>{std::string("T.SPEC=") + tSpec});
      EXPECT_EQ(host().T.Real(), 80.0);
      EXPECT_DOUBLE_EQ((m.*c.outlet).Real(), c.outletValue) << c.settings[1];
      EXPECT_DOUBLE_EQ((m.*c.lmtd).Real(), c.lmtdValue) << c.settings[1];
      EXPECT_NEAR((m.*c.duty).Real(), c.dutyValue, 1e-12) << c.settings[1];
    }
  }
  // A horizontal pot's jacket gets no starting values.
  auto& lying = Build(std::vector<std::string>{"ORIENTATION=Horizontal"} +
                      Model({"JACKETCOOLING=true", "JACKETCOOLOPT=LMTD", "FMMEDCOOLJACKET=1000"}));
  EXPECT_EQ(lying.TMEDOUTCOOLJACKET.Real(), 25.0);
  EXPECT_EQ(lying.QCOOLJACKET.Real(), 1.0);
}

// The command line and the factory --------------------------------------------------------

TEST_F(PotHeatTransferTest, TheCommandLineDescribesItAndRefusesItsEquationsAlone) {
  static const TableTypeSource library = LibraryTypeTable();
  std::ostringstream out, err;
  EXPECT_EQ(RunCommand(library, {"types"}, out, err), 0);
  EXPECT_THAT(out.str(), HasSubstr("POTHEATTRANSFERZW\n"));
  std::ostringstream dout, derr;
  EXPECT_EQ(RunCommand(library, {"describe", "POTHEATTRANSFERZW"}, dout, derr), 0) << derr.str();
  EXPECT_THAT(dout.str(), HasSubstr("JACKETHEATOPT"));
  std::ostringstream eout, eerr;
  EXPECT_NE(RunCommand(library, {"equations", "POTHEATTRANSFERZW"}, eout, eerr), 0);
  EXPECT_THAT(eerr.str(), HasSubstr("external reference INITIALCOND is not bound"));

  QL_FailNextAllocations(1);
  EXPECT_EQ(QL_MakeInstance<QL_POTHEATTRANSFERZW>(), nullptr);
  QL_FailNextAllocations(0);
}

}  // namespace
