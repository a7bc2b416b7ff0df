// The initial charge of a reactor: its registrations, the options that create
// its simple flashes and settle its degrees of freedom, the equations each set
// of options declares, the charges it solves, and its inert-fill script.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "host/newton.h"
#include "host/session.h"
#include "platform/framework/ql_record.h"
#include "reactions/calcmc.h"
#include "tests/host/host_fixture.h"
#include "tests/support/library_types.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

const std::vector<std::string> kWaterEthanol = {"WATER", "ETHANOL"};
// The databank's molar weights of water and ethanol.
constexpr double kMwWater = 18.015;
constexpr double kMwEthanol = 46.069;

std::string Num(double v) {
  char s[32];
  std::snprintf(s, sizeof s, "%.17g", v);
  return s;
}

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const TableTypeSource& Types() {
  static const TableTypeSource table = LibraryTypeTable();
  return table;
}

class CalcMcTest : public FrameworkTest {
 protected:
  void TearDown() override {
    system_.reset();
    tape_.reset();
    session_.reset();
    FrameworkTest::TearDown();
  }
  // Built with the user's settings and fixed values (SetDims and the statements).
  QL_CALCMC& Build(const std::vector<std::string>& settings, const std::vector<std::string>& fixed = {},
                   const std::vector<std::string>& components = kWaterEthanol) {
    system_.reset();
    tape_.reset();
    session_ = std::make_unique<HostSession>(Types(), "CALCMC");
    session_->SetComponents(components);
    for (const auto& a : settings) session_->Set(a);
    for (const auto& a : fixed) session_->Fix(a);
    session_->Build();
    return static_cast<QL_CALCMC&>(session_->root());
  }
  // Built, then its equations (and its submodels') solved as the host solves
  // them: the procedures' passes around Newton's method.
  QL_CALCMC& Solved(const std::vector<std::string>& settings, const std::vector<std::string>& fixed = {},
                    const std::vector<std::string>& components = kWaterEthanol) {
    QL_CALCMC& m = Build(settings, fixed, components);
    tape_ = std::make_unique<Tape>(session_->CompileEquations());
    system_ = std::make_unique<EquationSystem>(*tape_, SystemMode::Start);
    std::vector<double> x(static_cast<size_t>(system_->Cols()));
    system_->ReadUnknowns(x.data(), nullptr);
    SolveWithPasses(*system_, 0.0, x, nullptr);
    system_->WriteUnknowns(x.data(), nullptr);
    return m;
  }
  std::unique_ptr<HostSession> session_;
  std::unique_ptr<Tape> tape_;
  std::unique_ptr<EquationSystem> system_;
};

double Value(QL_ARRAY_S<QL_HOLDUP_MOL>& a, const char* c) { return a.Find(c).Real(); }

// ---- Registrations ------------------------------------------------------------------

TEST_F(FrameworkTest, CalcMcRegistersItsSeventyOnePropertiesInOrder) {
  QL_CALCMC m;
  const std::vector<std::string> expected = {
      "ComponentList", "GLOBALTIMESCALER", "CHARGEBASIS", "COMPCHARGEBASIS", "CM", "C", "MM", "M", "MMC", "ZM",
      "MC", "Z", "MWC", "PROPOPTION", "SOLIDCOMPS", "NONSOLIDCOMPS", "PHASEEQUILIBRIUM", "MLC_NE", "MVC_NE",
      "VALIDPHASES", "Y", "X", "X1", "X2", "T", "P", "H", "HL", "HL1", "HL2", "HV", "LF", "LF1", "LF2", "VF", "ML",
      "ML1", "ML2", "MV", "MLC", "MSC", "MVLS", "MVLSC", "ZVLS", "RHO", "RHOL", "RHOL1", "RHOL2", "RHOV", "RIGOR",
      "COMPPRIMARYPHASE", "RHOMC", "CPMC", "CPM", "HUSER", "HUNITS", "VREACTOR", "INERT", "ADDN2", "ZLOCAL", "MTOT",
      "ISACTIVE", "DORUN", "TIMESCALER", "QL_PFLASH2SIMPLE_SET1", "PFLASH2SIMPLE", "QL_PFLASH2SSIMPLE_SET1",
      "PFLASH2SSIMPLE", "QL_SIMPLEFLASH2INIT_SET1", "SIMPLEFLASH2INIT", "QL_SIMPLEFLASH2SINIT_SET1",
      "SIMPLEFLASH2SINIT"};
  const auto rendered = QL_RenderRegistrations(m);
  std::vector<std::string> names;
  for (const auto& l : rendered) names.push_back(l.substr(0, l.find(' ')));
  EXPECT_THAT(names, ElementsAreArray(expected));
  auto line = [&](const std::string& name) {
    for (const auto& l : rendered)
      if (l.rfind(name + " ", 0) == 0) return l;
    return std::string();
  };
  EXPECT_EQ(line("GLOBALTIMESCALER"), "GLOBALTIMESCALER global 0 \"Seconds per model time unit\"");
  EXPECT_EQ(line("ZM"), "ZM own 0 \"Initial calculated charge overall fraction\"");
  EXPECT_EQ(line("Z"), "Z own 0 \"Initial calculated charge overall fraction\"");
  EXPECT_EQ(line("NONSOLIDCOMPS"), "NONSOLIDCOMPS own 0 \"Non Solid components\"");
  EXPECT_EQ(line("RHOMC"), "RHOMC own 0 \"component mass density\"");
  EXPECT_EQ(line("DORUN"), "DORUN own 0 \"Do a run in InitializeAddingN2\"");
  // Only the global is no own property; thirteen have no description.
  int own = 0, undescribed = 0;
  for (size_t k = 1; k < rendered.size(); ++k) {
    own += rendered[k].find(" own ") != std::string::npos;
    undescribed += rendered[k].ends_with(" none");
  }
  EXPECT_EQ(own, 70);
  EXPECT_EQ(undescribed, 13);
  EXPECT_STREQ(m.QL_DefaultDESCRIPTION(), "Model CALCMC\tV12");
  EXPECT_TRUE(m.ContainerDerivesFrom("model calcmc\tV12"));
}

// ---- Statements ---------------------------------------------------------------------

// Which simple flash the options create, and the specifications of MC, P and
// MWC that settle the charge's degrees of freedom.
TEST_F(CalcMcTest, OptionsCreateOneSimpleFlashAndSettleTheSpecifications) {
  const QL_SpecType created = QL_HOLDUP_MOL(true).SPEC().v();  // what no statement touched keeps
  const auto fixed = QL_SpecFixed, free = QL_SpecFree;
  struct Case {
    std::vector<std::string> settings;
    int flash;  // the one set holding 1 (QL_CALCMC::Flash), -1 for none
    QL_SpecType mc, p, mwc;
    const char* what;
  } cases[] = {
      {{}, -1, free, fixed, free, "the defaults: a rigorous liquid charge by its basis"},
      {{"VALIDPHASES=Vapor-Liquid", "PROPOPTION=Simple", "ADDN2=true"}, QL_CALCMC::VaporLiquid, fixed, free, fixed,
       "nitrogen fill, simple vapour-liquid"},
      {{"VALIDPHASES=Vapor-Liquid-Solid", "PROPOPTION=Simple", "ADDN2=true"}, QL_CALCMC::VaporLiquidSolid, fixed, free,
       fixed, "nitrogen fill, simple vapour-liquid-solid"},
      {{"VALIDPHASES=Vapor-Liquid", "PROPOPTION=Simple", "ADDN2=true", "PHASEEQUILIBRIUM=No"},
       QL_CALCMC::VaporLiquidInit, fixed, fixed, fixed, "no equilibrium, with nitrogen"},
      {{"VALIDPHASES=Vapor-Liquid", "PROPOPTION=Simple", "PHASEEQUILIBRIUM=No"}, QL_CALCMC::VaporLiquidInit, fixed,
       fixed, fixed, "no equilibrium, without nitrogen"},
      {{"VALIDPHASES=Vapor-Liquid-Solid", "PROPOPTION=Simple", "PHASEEQUILIBRIUM=No"},
       QL_CALCMC::VaporLiquidSolidInit, fixed, free, fixed, "no equilibrium, simple solids: P freed after fixed"},
      {{"VALIDPHASES=Vapor-Liquid-Solid", "PHASEEQUILIBRIUM=No"}, -1, fixed, fixed, free,
       "no equilibrium, rigorous solids"},
      {{"VALIDPHASES=Liquid-Only", "ADDN2=true"}, -1, free, fixed, free, "nitrogen without a vapour phase"},
      {{"VALIDPHASES=Solid-Liquid", "ADDN2=true", "PROPOPTION=Simple"}, -1, free, fixed, fixed,
       "nitrogen without a vapour phase, simple"},
      {{"VALIDPHASES=Vapor-Liquid", "ADDN2=true"}, -1, fixed, free, free, "nitrogen fill, rigorous"},
      {{"VALIDPHASES=Vapor-Liquid", "PROPOPTION=Simple", "ADDN2=true", "ISACTIVE=false"}, -1, created, fixed, created,
       "inactive: no flash and no degrees of freedom settled"},
      {{"VALIDPHASES=vapor-liquid", "PROPOPTION=SIMPLE", "ADDN2=true", "PHASEEQUILIBRIUM=yes"},
       QL_CALCMC::VaporLiquid, fixed, free, fixed, "options in other letter case"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QL_CALCMC& m = Build(c.settings);
    QL_INTEGERSET* sets[] = {&m.QL_PFLASH2SIMPLE_SET1, &m.QL_PFLASH2SSIMPLE_SET1, &m.QL_SIMPLEFLASH2INIT_SET1,
                             &m.QL_SIMPLEFLASH2SINIT_SET1};
    QL_CALCMC::SimpleFlashes* arrays[] = {&m.PFLASH2SIMPLE, &m.PFLASH2SSIMPLE, &m.SIMPLEFLASH2INIT,
                                          &m.SIMPLEFLASH2SINIT};
    for (int f = 0; f < 4; ++f) {
      const std::vector<int> expected = f == c.flash ? std::vector<int>{1} : std::vector<int>{};
      EXPECT_EQ(sets[f]->v().Ints(), expected) << "set " << f;
      EXPECT_EQ(arrays[f]->TryFind(1) != nullptr, f == c.flash) << "array " << f;
    }
    for (const char* comp : {"WATER", "ETHANOL"}) {
      EXPECT_EQ(m.MC.Find(comp).SPEC().v(), c.mc) << comp;
      EXPECT_EQ(m.MWC.Find(comp).SPEC().v(), c.mwc) << comp;
    }
    EXPECT_EQ(m.P.SPEC().v(), c.p);
    EXPECT_EQ(m.T.SPEC().v(), fixed);
  }
}

TEST_F(CalcMcTest, StatementsGiveDefaultsSolidsAndTheTimeScaler) {
  QL_CALCMC& m = Build({"SOLIDCOMPS=ETHANOL"});
  EXPECT_EQ(m.NONSOLIDCOMPS.v().Strings(), std::vector<std::string>{"WATER"});
  EXPECT_STREQ(m.COMPCHARGEBASIS.v(), "Mass Fraction");
  EXPECT_STREQ(m.RIGOR.v(), "FULL");
  EXPECT_STREQ(m.INERT.v(), "");
  EXPECT_FALSE(m.ADDN2.v());
  EXPECT_TRUE(m.ISACTIVE.v());
  EXPECT_TRUE(m.DORUN.v());
  EXPECT_EQ(m.TIMESCALER.Real(), 3600.0);
  EXPECT_EQ(m.VREACTOR.SPEC().v(), QL_SpecFixed);
  for (const char* c : {"WATER", "ETHANOL"}) {
    EXPECT_EQ(m.HUSER.Find(c).SPEC().v(), QL_SpecFixed);
    EXPECT_EQ(m.HUSER.Find(c).LOWER().Real(), 0.0);
    EXPECT_EQ(m.CPMC.Find(c).LOWER().Real(), 1e-30);
    EXPECT_EQ(m.CPMC.Find(c).UPPER().Real(), 1e10);
  }
  EXPECT_EQ(Build({}).NONSOLIDCOMPS.v().Strings(), kWaterEthanol);
}

// The nitrogen fill with solids starts its flash from the charge's non-solid
// part; an all-solid charge has none, and its shares stay 0.
TEST_F(CalcMcTest, NitrogenFillWithSolidsStartsFromTheNonSolidPart) {
  const std::vector<std::string> fill = {"VALIDPHASES=Vapor-Liquid-Solid", "ADDN2=true", "MC[WATER]=3",
                                         "MC[ETHANOL]=1"};
  QL_CALCMC& m = Build(With(fill, {"SOLIDCOMPS=ETHANOL"}));
  EXPECT_EQ(Value(m.MVLSC, "WATER"), 3.0);
  EXPECT_EQ(Value(m.MVLSC, "ETHANOL"), 0.0);
  EXPECT_EQ(m.MVLS.Real(), 3.0);
  EXPECT_EQ(m.ZVLS.Find("WATER").Real(), 1.0);
  EXPECT_EQ(m.ZVLS.Find("ETHANOL").Real(), 0.0);

  QL_CALCMC& none = Build(fill);
  EXPECT_EQ(none.MVLS.Real(), 4.0);
  EXPECT_EQ(none.ZVLS.Find("WATER").Real(), 0.75);
  EXPECT_EQ(none.ZVLS.Find("ETHANOL").Real(), 0.25);

  QL_CALCMC& solid = Build(With(fill, {"SOLIDCOMPS=WATER,ETHANOL"}));
  EXPECT_EQ(solid.MVLS.Real(), 0.0);
  for (const char* c : {"WATER", "ETHANOL"}) EXPECT_EQ(solid.ZVLS.Find(c).Real(), 0.0) << c;
}

// A user's value outranks every statement: the simple flash built inside the
// block reads the user's primary phase of a component.
TEST_F(CalcMcTest, UsersPrimaryPhaseSurvivesTheSimpleFlashBuild) {
  QL_CALCMC& m = Build({"VALIDPHASES=Vapor-Liquid", "PROPOPTION=Simple", "ADDN2=true",
                        "COMPPRIMARYPHASE[ETHANOL]=Vapor", "CPMC[WATER]=4.2"});
  EXPECT_STREQ(m.COMPPRIMARYPHASE.Find("ETHANOL").v(), "Vapor");
  EXPECT_STREQ(m.COMPPRIMARYPHASE.Find("WATER").v(), "Liquid");
  QL_SIMPLE_FLASH2& flash = m.PFLASH2SIMPLE.Find(1);
  EXPECT_EQ(flash.VCOMP.Find("ETHANOL").v(), 1);
  EXPECT_EQ(flash.LCOMP.Find("ETHANOL").v(), 0);
  EXPECT_EQ(flash.LCOMP.Find("WATER").v(), 1);
  // The block's bound outranks the submodel's statement of 20.
  EXPECT_EQ(m.CPMC.Find("WATER").UPPER().Real(), 1e10);
  EXPECT_EQ(m.CPMC.Find("WATER").Real(), 4.2);
}

// ---- Equations by option set ----------------------------------------------------------

struct Sizes {
  int NC, NX, NN, NS, NR;
};

// Names repeated: {name, times}.
std::vector<std::string> Expand(std::initializer_list<std::pair<const char*, int>> runs) {
  std::vector<std::string> out;
  for (auto [name, n] : runs) out.insert(out.end(), static_cast<size_t>(n), name);
  return out;
}

struct Declared {
  std::string name;
  int offset;  // group less the group base
};

std::vector<Declared> DeclaredEquations(const QL_CALCMC& m) {
  std::vector<Declared> out;
  for (const auto& l : QL_RenderTrees(m)) {
    if (l.rfind("eq ", 0) != 0 && l.rfind("proc ", 0) != 0) continue;
    // "eq <index> <name> g<group>: ..."
    const size_t a = l.find(' ') + 1, b = l.find(' ', a) + 1, c = l.find(' ', b);
    const int group = std::stoi(l.substr(c + 2, l.find(':', c) - c - 2));
    // A procedure's equations carry the element of the output they give: "Flash[1_2]".
    const std::string name = l.substr(b, c - b);
    out.push_back({name.substr(0, name.find('[')), group - m.Book().groupBase});
  }
  return out;
}

TEST_F(CalcMcTest, EachOptionSetDeclaresTheEquationsOfItsFormula) {
  const std::vector<std::string> mass = {"CHARGEBASIS=Mass", "COMPCHARGEBASIS=Mass fraction"};
  const std::vector<std::string> fill = {"PHASEEQUILIBRIUM=Yes", "ADDN2=true"};
  const std::vector<std::string> split = {"PHASEEQUILIBRIUM=No"};
  struct Case {
    std::vector<std::string> settings;
    std::function<int(const Sizes&)> added;
    const char* what;
  } cases[] = {
      {mass, [](const Sizes& s) { return 3 * s.NC + 1; }, "basis by mass fractions, rigorous"},
      {{"CHARGEBASIS=Mass", "COMPCHARGEBASIS=Mole concentration", "PROPOPTION=Simple"},
       [](const Sizes& s) { return 2 * s.NC + 1; }, "mass basis by concentrations, simple"},
      {{"CHARGEBASIS=Mole", "COMPCHARGEBASIS=Mole fraction"}, [](const Sizes& s) { return 2 * s.NC; },
       "mole basis, no sum into M"},
      {With({"ADDN2=false", "VALIDPHASES=Vapor-Liquid"}, mass), [](const Sizes& s) { return 3 * s.NC + 1; },
       "no nitrogen: the phase set plays no part"},
      {With(fill, {"VALIDPHASES=Vapor-Only"}), [](const Sizes& s) { return 2 * s.NC + 1; },
       "nitrogen, vapour only"},
      {With(fill, {"VALIDPHASES=Vapor-Liquid"}), [](const Sizes& s) { return 4 * s.NC + 9; },
       "nitrogen, vapour-liquid, rigorous"},
      {With(fill, {"VALIDPHASES=Vapor-Liquid", "PROPOPTION=Simple"}),
       [](const Sizes& s) { return 3 * s.NX + 9 + s.NC + 4; }, "nitrogen, vapour-liquid, simple"},
      {With(fill, {"VALIDPHASES=Vapor-Liquid-Solid"}),
       [](const Sizes& s) { return 3 * s.NC + 5 + s.NC + 2 * s.NN + 2 * s.NS + 5; },
       "nitrogen, vapour-liquid-solid, rigorous"},
      {With(fill, {"VALIDPHASES=Vapor-Liquid-Solid", "PROPOPTION=Simple"}),
       [](const Sizes& s) { return 3 * s.NX + 10 + s.NC + 2 * s.NN + 2 * s.NS + 5; },
       "nitrogen, vapour-liquid-solid, simple"},
      {With(fill, {"VALIDPHASES=Vapor-Liquid-Liquid"}),
       [](const Sizes& s) { return 4 * s.NC + 11 + s.NC + 4; }, "nitrogen, vapour-liquid-liquid, rigorous"},
      {With(fill, {"VALIDPHASES=Liquid-Only"}), [](const Sizes& s) { return s.NC; },
       "nitrogen, liquid only"},
      {With(fill, {"VALIDPHASES=Solid-Liquid", "PROPOPTION=Simple"}),
       [](const Sizes&) { return 0; }, "nitrogen, solid-liquid, simple"},
      {With(split, {"VALIDPHASES=Vapor-Liquid"}), [](const Sizes& s) { return 6 * s.NC + 5; },
       "split, vapour-liquid, rigorous"},
      {With(split, {"VALIDPHASES=Vapor-Liquid", "PROPOPTION=Simple"}),
       [](const Sizes& s) { return 3 * s.NX + 5 + 3 * s.NC + 2; }, "split, vapour-liquid, simple"},
      {With(split, {"VALIDPHASES=Vapor-Liquid-Solid"}),
       [](const Sizes& s) { return 3 * s.NC + 3 + 3 * s.NC + 2 * s.NR + 2 * s.NS + 2; },
       "split, vapour-liquid-solid, rigorous"},
      {With(split, {"VALIDPHASES=Vapor-Liquid-Solid", "PROPOPTION=Simple"}),
       [](const Sizes& s) { return 3 * s.NX + 5 + 3 * s.NC + 2 * s.NR + 2 * s.NS + 2; },
       "split, vapour-liquid-solid, simple"},
      {With(split, {"VALIDPHASES=Solid-Liquid"}),
       [](const Sizes& s) { return s.NC + 2 * s.NC + 2 * s.NR + 2 * s.NS + 1; }, "split, solid-liquid, rigorous"},
      {With(split, {"VALIDPHASES=Vapor-Liquid-Liquid"}), [](const Sizes& s) { return s.NC; },
       "split, vapour-liquid-liquid: molar weights only"},
      {With(split, {"VALIDPHASES=Liquid-Only", "PROPOPTION=Simple"}),
       [](const Sizes&) { return 0; }, "split, liquid only, simple"},
      {With(fill, {"VALIDPHASES=Vapor-Liquid", "PROPOPTION=Simple", "ISACTIVE=false"}),
       [](const Sizes&) { return 0; }, "inactive"},
  };
  for (const Case& c : cases) {
    for (bool oneSolid : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (oneSolid ? ", ETHANOL solid" : ""));
      const Sizes sizes = oneSolid ? Sizes{2, 2, 1, 1, 1} : Sizes{2, 2, 2, 0, 2};
      QL_CALCMC& m = Build(oneSolid ? With(c.settings, {"SOLIDCOMPS=ETHANOL"}) : c.settings);
      session_->BuildEquations();
      EXPECT_EQ(QL_CheckAgreement(m), "");
      EXPECT_EQ(m.Book().ownEqnCount, c.added(sizes));
      const auto declared = DeclaredEquations(m);
      EXPECT_EQ(static_cast<int>(declared.size()), c.added(sizes));
      for (const Declared& d : declared) {
        int n = 0;
        const bool tie = std::sscanf(d.name.c_str(), "QL_Eqn%d", &n) == 1 && n <= 41;
        EXPECT_EQ(d.offset, tie ? 468 + n : 510) << d.name;
      }
    }
  }
}

TEST_F(CalcMcTest, EquationsAreNamedInBuildOrder) {
  struct Case {
    std::vector<std::string> settings;
    std::vector<std::string> names;
    const char* what;
  } cases[] = {
      {{}, Expand({{"MWscalc", 2}, {"MmZm", 2}, {"MnMc", 2}, {"MmM", 1}}),
       "the default basis \"Mass Fraction\" is \"Mass fraction\""},
      {{"CHARGEBASIS=Mole", "COMPCHARGEBASIS=Mass concentration"}, Expand({{"MWscalc", 2}, {"MCm", 2}}),
       "mole basis by mass concentrations"},
      {{"ADDN2=true", "VALIDPHASES=Vapor-Liquid", "PROPOPTION=Simple"},
       Expand({{"QL_Eqn1", 1}, {"QL_Eqn2", 1}, {"QL_Eqn3", 2}, {"QL_Eqn4", 2}, {"QL_Eqn5", 2}, {"QL_Eqn6", 1},
               {"QL_Eqn7", 1}, {"QL_Eqn8", 1}, {"QL_Eqn9", 1}, {"QL_Eqn10", 1}, {"QL_Eqn11", 1}, {"QL_Eqn12", 1},
               {"zcalc", 2}, {"totalholdup", 1}, {"QL_Eqn73", 1}, {"QL_Eqn74", 1}, {"QL_Eqn76", 1}}),
       "nitrogen fill on the simple vapour-liquid flash"},
      {{"ADDN2=true", "VALIDPHASES=Vapor-Liquid-Solid", "SOLIDCOMPS=ETHANOL"},
       Expand({{"MWscalc", 2}, {"zcalc", 2}, {"totalholdup", 1}, {"NEinitSol1", 1}, {"NEinitSol2", 1},
               {"QL_Eqn57", 1}, {"Mlccalc", 1}, {"NEinitSolzl", 1}, {"FlashVLS", 7}, {"RHOLcalcVLS", 1},
               {"RHOVcalcVLS", 1}, {"QL_Eqn73", 1}, {"QL_Eqn74", 1}, {"QL_Eqn76", 1}}),
       "nitrogen fill with a solid, rigorous"},
      {{"ADDN2=true", "VALIDPHASES=Vapor-Liquid-Liquid"},
       Expand({{"MWscalc", 2}, {"zcalc", 2}, {"totalholdup", 1}, {"FlashVLL", 11}, {"RHOVCalcVLL", 1},
               {"RHOL1CalcVLL", 1}, {"RHOL2CalcVLL", 1}, {"QL_Eqn70", 1}, {"QL_Eqn71", 1}, {"QL_Eqn72", 1},
               {"QL_Eqn73", 1}, {"QL_Eqn74", 1}, {"QL_Eqn75", 1}}),
       "nitrogen fill with two liquids"},
      {{"PHASEEQUILIBRIUM=No", "VALIDPHASES=Vapor-Liquid-Solid", "PROPOPTION=Simple", "SOLIDCOMPS=ETHANOL"},
       Expand({{"QL_Eqn34", 1}, {"QL_Eqn35", 1}, {"QL_Eqn36", 2}, {"QL_Eqn37", 2}, {"QL_Eqn38", 2}, {"QL_Eqn39", 1},
               {"QL_Eqn40", 1}, {"QL_Eqn41", 1}, {"NEinitSol1", 1}, {"NEInitSol11", 1}, {"NEinitSol2", 1},
               {"NEInitSol22", 1}, {"QL_Eqn84", 1}, {"NEinitSolzl", 2}, {"QL_Eqn87", 2}, {"QL_Eqn88", 2},
               {"QL_Eqn89", 1}}),
       "split with a solid on the simple flash"},
      {{"PHASEEQUILIBRIUM=No", "VALIDPHASES=Vapor-Liquid"},
       Expand({{"MWscalc", 2}, {"NEinitZ", 2}, {"totM", 1}, {"NEinitflash", 7}, {"QL_Eqn90", 2}, {"QL_Eqn91", 2},
               {"QL_Eqn92", 1}}),
       "vapour-liquid split, rigorous"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QL_CALCMC& m = Build(c.settings);
    session_->BuildEquations();
    std::vector<std::string> names;
    for (const Declared& d : DeclaredEquations(m)) names.push_back(d.name);
    EXPECT_THAT(names, ElementsAreArray(c.names));
  }
}

// The trees of the formulas whose shape a wrong operand order or a missing
// guard would change.
TEST_F(CalcMcTest, TreesFollowTheFormulas) {
  auto trees = [&](const std::vector<std::string>& settings) {
    QL_CALCMC& m = Build(settings);
    session_->BuildEquations();
    std::vector<std::string> out;
    for (const auto& l : QL_RenderTrees(m))
      if (l.rfind("eq ", 0) == 0) out.push_back(l.substr(l.find(": ") + 2));
    return out;
  };
  EXPECT_THAT(trees({"COMPCHARGEBASIS=Mole fraction"}),
              ::testing::Contains("(- (* MMC[WATER] (sum (* Z[WATER] MWC[WATER]) (* Z[ETHANOL] MWC[ETHANOL]))) "
                                  "(* (* Z[WATER] MWC[WATER]) MM))"));
  EXPECT_THAT(trees({"CHARGEBASIS=Mole", "COMPCHARGEBASIS=Mass fraction"}),
              ::testing::Contains("(- (* (* MC[ETHANOL] MWC[ETHANOL]) (sum (/ ZM[WATER] MWC[WATER]) "
                                  "(/ ZM[ETHANOL] MWC[ETHANOL]))) (* ZM[ETHANOL] M))"));
  const auto split = trees({"PHASEEQUILIBRIUM=No", "VALIDPHASES=Vapor-Liquid-Solid", "SOLIDCOMPS=ETHANOL"});
  EXPECT_THAT(split, ::testing::Contains("(- ZVLS[WATER] (/ MVLSC[WATER] (max MVLS 1e-08)))"));
  EXPECT_THAT(split, ::testing::Contains("(id MSC[WATER])"));
  EXPECT_THAT(split,
              ::testing::Contains("(- MLC_NE[WATER] (+ (* (* X[WATER] MVLS) (- 1.0 VF)) MSC[WATER]))"));
  EXPECT_THAT(split, ::testing::Contains("(+ LF (+ -1.0 VF))"));
  const auto fill = trees({"ADDN2=true", "VALIDPHASES=Vapor-Liquid-Liquid"});
  EXPECT_THAT(fill, ::testing::Contains("(- ML (* (- 1 VF) M))"));
  EXPECT_THAT(fill, ::testing::Contains("(- VREACTOR (+ (+ (/ ML1 RHOL1) (/ ML2 RHOL2)) (/ MV RHOV)))"));
  // With solids only the non-solid part is flashed: the solids stay liquid.
  const auto solids = trees({"ADDN2=true", "VALIDPHASES=Vapor-Liquid-Solid"});
  EXPECT_THAT(solids, ::testing::Contains("(- ML (- M (* VF MVLS)))"));
  EXPECT_THAT(solids, ::testing::Contains("(- MV (* VF MVLS))"));
}

// Every procedure call under its own name, with the registration value and
// mode of its site: mode 100 for the flashes, 0 for the others.
TEST_F(CalcMcTest, ProceduresAreRegisteredWithTheirCallSitesAndModes) {
  const std::map<std::string, std::pair<int, int>> kSites = {
      {"MWscalc", {235777504, 0}},      {"FlashVL", {235781088, 100}},     {"RHOLcalcVL", {235781648, 0}},
      {"RHOVcalcVL", {235778736, 0}},   {"FlashVLS", {235781760, 100}},    {"RHOLcalcVLS", {235779968, 0}},
      {"RHOVcalcVLS", {235781872, 0}},  {"FlashVLL", {235781984, 100}},    {"RHOVCalcVLL", {235780528, 0}},
      {"RHOL1CalcVLL", {235779632, 0}}, {"RHOL2CalcVLL", {235780192, 0}},  {"NEinitflash", {235780304, 100}},
      {"NEinitSolFlash", {235780080, 100}}};
  std::set<std::string> seen;
  for (const std::vector<std::string>& settings :
       {std::vector<std::string>{"ADDN2=true", "VALIDPHASES=Vapor-Liquid"},
        {"ADDN2=true", "VALIDPHASES=Vapor-Liquid-Solid"},
        {"ADDN2=true", "VALIDPHASES=Vapor-Liquid-Liquid"},
        {"PHASEEQUILIBRIUM=No", "VALIDPHASES=Vapor-Liquid"},
        {"PHASEEQUILIBRIUM=No", "VALIDPHASES=Vapor-Liquid-Solid"}}) {
    QL_CALCMC& m = Build(settings);
    session_->BuildEquations();
    for (const QL_ExprEvent& e : m.ExprEvents()) {
      if (e.kind != QL_ExprEvent::ProcEquation || !e.procEq) continue;
      const std::string& full = e.procEq->EquationName();
      const std::string name = full.substr(0, full.find('['));
      seen.insert(name);
      auto site = kSites.find(name);
      ASSERT_NE(site, kSites.end()) << name;
      EXPECT_EQ(e.procEq->CallSite(), site->second.first) << name;
      EXPECT_EQ(e.procEq->Procedure()->ModeValue(), site->second.second) << name;
      EXPECT_EQ(e.group - m.Book().groupBase, 510) << name;
    }
  }
  EXPECT_EQ(seen.size(), kSites.size());
}

// The three-phase flash takes RIGOR as a scalar after the feed.
TEST_F(CalcMcTest, ThreePhaseFlashTakesRigorAfterTheFeed) {
  QL_CALCMC& m = Build({"ADDN2=true", "VALIDPHASES=Vapor-Liquid-Liquid"});
  session_->BuildEquations();
  const QL_ProcedureType* flash = nullptr;
  for (const QL_ExprEvent& e : m.ExprEvents())
    if (e.kind == QL_ExprEvent::ProcEquation && e.procEq && e.procEq->EquationName().starts_with("FlashVLL"))
      flash = e.procEq->Procedure();
  ASSERT_NE(flash, nullptr);
  ASSERT_EQ(flash->m_nInVars, 5);
  const QL_VarParam* inputs[] = {&m.T, &m.P, &m.Z.Find("WATER"), &m.Z.Find("ETHANOL"), &m.RIGOR};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(flash->m_vars[k], inputs[k]) << "input " << k;
}

// ---- Build failures -----------------------------------------------------------------

TEST_F(FrameworkTest, CalcMcRefusesACompositionBasisThatMatchesNone) {
  SetComponents(kWaterEthanol);
  QL_CALCMC m;
  // Only a widened valid set lets another text through.
  m.COMPCHARGEBASIS.VALID().AssignUser(QL_StrSetValue("Mass fraction\"Volume fraction\""));
  m.COMPCHARGEBASIS.AssignUser(RQValue("Volume fraction"));
  RunBuildSteps(m);
  try {
    RunEquations(m);
    ADD_FAILURE() << "built without a composition equation";
  } catch (const QL_FatalError& e) {
    EXPECT_THAT(e.message, AllOf(HasSubstr("COMPCHARGEBASIS"), HasSubstr("Volume fraction")));
  }
}

TEST_F(CalcMcTest, RefusesANitrogenFillWithTwoLiquidsOnSimpleProperties) {
  Build({"ADDN2=true", "VALIDPHASES=Vapor-Liquid-Liquid", "PROPOPTION=Simple"});
  EXPECT_THAT(ErrorOf([&] { session_->BuildEquations(); }),
              AllOf(HasSubstr("CALCMC"), HasSubstr("VALIDPHASES \"Vapor-Liquid-Liquid\""),
                    HasSubstr("PROPOPTION \"Simple\"")));
}

// ---- Solved charges -------------------------------------------------------------------

// 10 kg at 50/50 by mass: MC = 5/18.015 and 5/46.069 kmol.
TEST_F(CalcMcTest, EveryChargeBasisGivesTheSameComponentHoldups) {
  const double n[] = {5 / kMwWater, 5 / kMwEthanol};
  const double total = n[0] + n[1];
  EXPECT_NEAR(n[0], 0.2775465, 1e-7);
  EXPECT_NEAR(n[1], 0.1085329, 1e-7);
  EXPECT_NEAR(total, 0.3860793, 1e-7);
  const double volume = 0.0125;  // any: the concentrations only carry the ratios
  auto both = [](const char* name, double water, double ethanol) {
    return std::vector<std::string>{std::string(name) + "[WATER]=" + Num(water),
                                    std::string(name) + "[ETHANOL]=" + Num(ethanol)};
  };
  const std::vector<std::string> byMass = {"MM=10"}, byMoles = {"M=" + Num(total)};
  struct Case {
    const char* charge;
    const char* composition;
    std::vector<std::string> fixed;
  } cases[] = {
      {"Mass", nullptr, With(byMass, both("ZM", 0.5, 0.5))},  // the default composition basis
      {"Mass", "Mole fraction", With(byMass, both("Z", n[0] / total, n[1] / total))},
      {"Mass", "Mole concentration", With(byMass, both("C", n[0] / volume, n[1] / volume))},
      {"Mass", "Mass concentration", With(byMass, both("CM", 5 / volume, 5 / volume))},
      {"Mole", "Mass fraction", With(byMoles, both("ZM", 0.5, 0.5))},
      {"Mole", "Mole fraction", With(byMoles, both("Z", n[0] / total, n[1] / total))},
      {"Mole", "Mole concentration", With(byMoles, both("C", n[0] / volume, n[1] / volume))},
      {"Mole", "Mass concentration", With(byMoles, both("CM", 5 / volume, 5 / volume))},
  };
  EXPECT_NEAR(n[0] / total, 0.718885, 1e-6);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.charge) + ", " + (c.composition ? c.composition : "default"));
    std::vector<std::string> settings = {std::string("CHARGEBASIS=") + c.charge};
    if (c.composition) settings.push_back(std::string("COMPCHARGEBASIS=") + c.composition);
    QL_CALCMC& m = Solved(settings, c.fixed);
    EXPECT_NEAR(m.MWC.Find("WATER").Real(), kMwWater, 1e-9);
    EXPECT_NEAR(m.MWC.Find("ETHANOL").Real(), kMwEthanol, 1e-9);
    EXPECT_NEAR(Value(m.MC, "WATER"), n[0], 1e-9 * n[0]);
    EXPECT_NEAR(Value(m.MC, "ETHANOL"), n[1], 1e-9 * n[1]);
    EXPECT_NEAR(m.M.Real(), total, 1e-9 * total);
  }
}

const std::vector<std::string> kCharge = {"MC[WATER]=" + Num(5 / kMwWater), "MC[ETHANOL]=" + Num(5 / kMwEthanol)};

// Between the charge's bubble point (81.7 C) and dew point (91.9 C) it splits
// into both phases, and the phase holdups add up to the charge.
TEST_F(CalcMcTest, NonEquilibriumChargeSplitsIntoVapourAndLiquid) {
  QL_CALCMC& m = Solved(With({"PHASEEQUILIBRIUM=No", "VALIDPHASES=Vapor-Liquid", "T=85", "P=1.01325"}, kCharge));
  EXPECT_GT(m.VF.Real(), 0.0);
  EXPECT_LT(m.VF.Real(), 1.0);
  EXPECT_NEAR(m.LF.Real() + m.VF.Real(), 1.0, 1e-12);
  for (const char* c : {"WATER", "ETHANOL"}) {
    const double mc = Value(m.MC, c);
    EXPECT_NEAR(Value(m.MLC_NE, c) + Value(m.MVC_NE, c), mc, 1e-9 * mc) << c;
  }
  // Ethanol is the lighter: the vapour is richer in it than the liquid.
  EXPECT_GT(m.Y.Find("ETHANOL").Real(), m.X.Find("ETHANOL").Real());
}

TEST_F(CalcMcTest, SolidLiquidChargeKeepsItsSolidsInTheLiquidHoldup) {
  const std::vector<std::string> split = {"PHASEEQUILIBRIUM=No", "VALIDPHASES=Solid-Liquid"};
  QL_CALCMC& m = Solved(With(With(split, kCharge), {"SOLIDCOMPS=ETHANOL"}));
  const double water = 5 / kMwWater, ethanol = 5 / kMwEthanol;
  EXPECT_NEAR(Value(m.MSC, "ETHANOL"), ethanol, 1e-12);
  EXPECT_NEAR(Value(m.MSC, "WATER"), 0.0, 1e-12);
  EXPECT_NEAR(Value(m.MVLSC, "WATER"), water, 1e-12);
  EXPECT_NEAR(Value(m.MVLSC, "ETHANOL"), 0.0, 1e-12);
  EXPECT_NEAR(m.ZVLS.Find("WATER").Real(), 1.0, 1e-12);
  for (const char* c : {"WATER", "ETHANOL"}) EXPECT_NEAR(Value(m.MLC_NE, c), Value(m.MC, c), 1e-12) << c;

  QL_CALCMC& solid = Solved(With(With(split, kCharge), {"SOLIDCOMPS=WATER,ETHANOL"}));
  EXPECT_EQ(solid.MVLS.Real(), 0.0);
  for (const char* c : {"WATER", "ETHANOL"}) {
    EXPECT_EQ(solid.ZVLS.Find(c).Real(), 0.0) << c;
    EXPECT_NEAR(Value(solid.MSC, c), Value(solid.MC, c), 1e-12) << c;
  }
}

// 4 kmol of water and 1 of 1-butanol in 1 m3 at 25 C and 1 atm: two liquids,
// and nitrogen fills the rest of the vessel at the vapour's density. The
// settings are those the inert-fill script makes: every holdup fixed but
// nitrogen's, the pressure fixed, and M and Z preset from the holdups.
TEST_F(CalcMcTest, NitrogenFillsTheVapourSpaceOverTwoLiquids) {
  const double mc[] = {4.0, 1.0, 0.03};  // nitrogen's is a start value
  const double total = mc[0] + mc[1] + mc[2];
  QL_CALCMC& m = Solved({"ADDN2=true", "VALIDPHASES=Vapor-Liquid-Liquid", "VREACTOR=1", "T=25",
                         "MC[WATER]=4", "MC[1-BUTANOL]=1", "MC[NITROGEN]=0.03", "MC[NITROGEN].SPEC=free",
                         "M=" + Num(total), "Z[WATER]=" + Num(mc[0] / total), "Z[1-BUTANOL]=" + Num(mc[1] / total),
                         "Z[NITROGEN]=" + Num(mc[2] / total)},
                        {"P=1.01325"}, {"WATER", "1-BUTANOL", "NITROGEN"});
  const double rhov = 1.01325 / (0.0831433 * (25 + 273.15));
  EXPECT_NEAR(rhov, 0.040875, 1e-6);
  EXPECT_NEAR(m.RHOV.Real(), rhov, 1e-4 * rhov);
  EXPECT_GT(Value(m.MC, "NITROGEN"), 0.0);
  EXPECT_EQ(Value(m.MC, "WATER"), 4.0);
  EXPECT_EQ(Value(m.MC, "1-BUTANOL"), 1.0);
  // 1-butanol in each liquid, nitrogen left out.
  std::vector<double> butanol;
  for (auto* x : {&m.X1, &m.X2}) {
    const double b = x->Find("1-BUTANOL").Real(), w = x->Find("WATER").Real();
    butanol.push_back(b / (b + w));
  }
  std::sort(butanol.begin(), butanol.end());
  // The binary split at 25 C is 0.0199 and 0.491; the stand-in flash dissolves
  // some 0.3 mol % of nitrogen in each liquid, which moves the butanol-rich
  // one by about 0.005.
  EXPECT_NEAR(butanol[0], 0.0199, 2e-3);
  EXPECT_NEAR(butanol[1], 0.491, 6e-3);
  // The condensables' partial pressures sum to the liquids' bubble pressure.
  const double condensable = (m.Y.Find("WATER").Real() + m.Y.Find("1-BUTANOL").Real()) * m.P.Real();
  EXPECT_NEAR(condensable, 0.0361, 0.02 * 0.0361);
  // The volumes fill the vessel.
  EXPECT_NEAR(m.ML1.Real() / m.RHOL1.Real() + m.ML2.Real() / m.RHOL2.Real() + m.MV.Real() / m.RHOV.Real(), 1.0,
              1e-9);
}

// ---- Script ---------------------------------------------------------------------------

std::string Utf8(const char16_t* s) {
  std::string out;
  for (; s && *s; ++s) out += static_cast<char>(*s);
  return out;
}

TEST_F(FrameworkTest, CalcMcCarriesItsInertFillScript) {
  QL_CALCMC m;
  for (const char16_t* name : {u"InitializeAddingN2", u"initializeaddingn2"}) {
    const std::string text = Utf8(m.Script(name, 0));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_THAT(text, HasSubstr("Application.msg \"Initializing Reactor: adding Nitrogen if needed\"\n"));
    EXPECT_THAT(text, HasSubstr("\"Error - Nitrogen is not defined as a component in the simulation\"\n"));
    EXPECT_THAT(text, HasSubstr("\"        Please add Nitrogen to the componentlist used for this reactor\"\n"));
    EXPECT_THAT(text, HasSubstr("\"Calculated initial holdup of Nitrogen in vapor phase  \" & Mc(Inert.value).value"));
  }
  for (const char16_t* other : {u"Initialize", u"", u"InitializeAddingN2 "}) EXPECT_EQ(m.Script(other, 0), nullptr);
  EXPECT_EQ(m.Script(nullptr, 0), nullptr);
}

}  // namespace
