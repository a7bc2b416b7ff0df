// The vessel geometry model: its members and assignments, the equations each
// choice of orientation, heads and options builds, their trees against the
// formulas, and solves against volumes, levels and areas worked by hand from
// closed forms (with pi taken as the model's PI = 3.14159).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>

#include "frame/exports.h"
#include "host/commands.h"
#include "host/newton.h"
#include "platform/framework/ql_record.h"
#include "pot/vesselcalcs.h"
#include "tests/host/host_fixture.h"

using ::testing::HasSubstr;

namespace {

const TableTypeSource& Types() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("VESSELCALCS", [] { return QL_MakeInstance<QL_VESSELCALCS>(); });
    return t;
  }();
  return table;
}

std::string Num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// The dimensions every case starts from, held fixed: D 2, L 3, a cone of
// height 1, a dish radius of one diameter and a knuckle of 6 %.
const std::vector<std::string> kDims = {"D=2",  "D.SPEC=fixed",  "L=3",  "L.SPEC=fixed",  "CONEHEIGHT=1", "CONEHEIGHT.SPEC=fixed",
                                        "FD=1", "FD.SPEC=fixed", "KD=0.06", "KD.SPEC=fixed", "ALPHA=0.5"};

std::vector<std::string> Fixed(const std::string& name, double v) {
  return {name + "=" + Num(v), name + ".SPEC=fixed"};
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class VesselTest : public FrameworkTest {
 protected:
  QL_VESSELCALCS& Build(const std::vector<std::string>& settings) {
    session_ = std::make_unique<HostSession>(Types(), "VESSELCALCS");
    for (const auto& s : settings) session_->Set(s);
    session_->Build();
    tape_ = session_->CompileEquations();
    sys_ = std::make_unique<EquationSystem>(tape_, SystemMode::Start);
    return m();
  }
  QL_VESSELCALCS& m() { return static_cast<QL_VESSELCALCS&>(session_->root()); }
  // Newton from the values the objects hold; the solution is written back.
  void Solve() {
    sys_->RefreshInputs();
    std::vector<double> x(static_cast<size_t>(sys_->Cols()));
    sys_->ReadUnknowns(x.data(), nullptr);
    NewtonResult r = SolveNewton(*sys_, 0.0, x, nullptr);
    EXPECT_LE(r.residual, 1e-9);
    sys_->WriteUnknowns(x.data(), nullptr);
  }
  QL_VESSELCALCS& Solved(const std::vector<std::string>& settings) {
    Build(settings);
    Solve();
    return m();
  }
  // Solved at a fixed liquid volume, then built again with the level held
  // instead, starting from the first solution, so that the volumes bounding
  // the level's ranges start at their values.
  QL_VESSELCALCS& SolvedAtLevel(const std::vector<std::string>& settings, double level, double vlStart) {
    Solved(settings + Fixed("VL", vlStart) + std::vector<std::string>{"LEVEL=" + Num(level)});
    std::map<std::string, double> start;
    for (const auto& e : m().Properties())
      if (auto* x = dynamic_cast<QL_REALVARIABLE*>(e.member)) start[e.name] = x->Real();
    Build(settings + Fixed("LEVEL", level));
    for (const auto& e : m().Properties())
      if (auto* x = dynamic_cast<QL_REALVARIABLE*>(e.member); x && e.name != "LEVEL") x->SetCurrentValue(start[e.name]);
    Solve();
    return m();
  }
  // The residuals at the values the objects hold.
  std::vector<double> Residuals() {
    sys_->RefreshInputs();
    std::vector<double> x(static_cast<size_t>(sys_->Cols())), F(static_cast<size_t>(sys_->Rows()));
    sys_->ReadUnknowns(x.data(), nullptr);
    std::string why;
    EXPECT_TRUE(sys_->Residuals(0.0, x.data(), nullptr, F.data(), &why)) << why;
    return F;
  }
  double LargestResidual() {
    double worst = 0.0;
    for (double f : Residuals()) worst = std::max(worst, std::fabs(f));
    return worst;
  }
  // The rendered tree of an equation, "" when it was not built.
  std::string Tree(const std::string& name) {
    for (const auto& line : QL_RenderTrees(m())) {
      auto colon = line.find(": ");
      std::istringstream in(line);
      std::string kind, index, n;
      in >> kind >> index >> n;
      if ((kind == "eq" || kind == "if") && n == name) return line.substr(colon + 2);
    }
    return "";
  }
  std::string Condition(const std::string& name) {
    for (const auto& line : QL_RenderTrees(m()))
      if (line.rfind("if " + name + " ", 0) == 0) return line.substr(3 + name.size() + 1);
    return "";
  }

  std::unique_ptr<HostSession> session_;
  Tape tape_;
  std::unique_ptr<EquationSystem> sys_;
};

// Members and assignments ----------------------------------------------------------------

TEST_F(VesselTest, RegistersItsSeventyMembersInOrderWithOnlyEpsGlobal) {
  QL_VESSELCALCS v;
  auto all = QL_RenderRegistrations(v);
  // The generic model's own properties come first; the vessel's 70 follow.
  ASSERT_GE(all.size(), 70u);
  std::vector<std::string> lines(all.end() - 70, all.end());
  EXPECT_EQ(all.size() - 70, QL_RenderRegistrations(QL_GENERICMODEL(true, nullptr)).size());
  EXPECT_EQ(lines[0], "EPS global 0 none");
  EXPECT_EQ(lines[4], "ORIENTATION own 0 \"Vessel orientation\"");
  EXPECT_EQ(lines[41], "STEPS1 own 0 \"Simpson's rule steps for V1 - must be an even number\"");
  EXPECT_EQ(lines[69],
            "CORRECTAREA own 0 \"Account for jacket area in calculating heat transfer to environment\"");
  for (size_t k = 1; k < lines.size(); ++k) EXPECT_THAT(lines[k], HasSubstr(" own 0 ")) << lines[k];
  QL_VESSELCALCS bare(false, nullptr);
  EXPECT_TRUE(QL_RenderRegistrations(bare).empty());
  EXPECT_TRUE(v.ContainerDerivesFrom("model vesselcalcs\tv12"));
  EXPECT_STREQ(v.QL_DefaultDESCRIPTION(), "Model VESSELCALCS\tV12");
}

TEST_F(VesselTest, AssignmentsGiveTheDefaultsAndUserSettingsOutrankThem) {
  QL_VESSELCALCS& v = Build({"LIQLEV=No"});
  EXPECT_DOUBLE_EQ((*v.EPS).Real(), 1e-5);
  EXPECT_DOUBLE_EQ(v.PI.Real(), 3.14159);
  EXPECT_DOUBLE_EQ(v.FD.Real(), 1.0);
  EXPECT_DOUBLE_EQ(v.FD.LOWER().Real(), 0.50001);
  EXPECT_DOUBLE_EQ(v.KD.Real(), 0.06);
  EXPECT_DOUBLE_EQ(v.KD.LOWER().Real(), 0.0);
  EXPECT_DOUBLE_EQ(v.KD.UPPER().Real(), 0.5);
  EXPECT_DOUBLE_EQ(v.THETA.UPPER().Real(), 10.0);
  EXPECT_DOUBLE_EQ(v.THETAL2.UPPER().Real(), 10.0);
  EXPECT_EQ(v.STEPS1.Integer(), 50);
  EXPECT_FALSE(v.CORRECTAREA.v());
  EXPECT_STREQ(v.HEAD.String(), "Elliptical");
  EXPECT_STREQ(v.ORIENTATION.String(), "Vertical");
  EXPECT_STREQ(v.WALLWETHTC.String(), "No");
  EXPECT_DOUBLE_EQ(v.CONEHEIGHT.Real(), 0.5);  // half of D's default of 1
  // The cone height follows D as it stands when the statement runs; a user's
  // EPS outranks the vessel's own statement on the global.
  QL_VESSELCALCS& w = Build({"D=2", "EPS=1e-6"});
  EXPECT_DOUBLE_EQ(w.CONEHEIGHT.Real(), 1.0);
  EXPECT_DOUBLE_EQ((*w.EPS).Real(), 1e-6);
}

TEST_F(VesselTest, TheFactoryAnswersNullWhenNoStorageIsLeft) {
  QL_FailNextAllocations(1);
  EXPECT_EQ(QL_MakeInstance<QL_VESSELCALCS>(), nullptr);
  QL_ModelType* made = QL_MakeInstance<QL_VESSELCALCS>();
  ASSERT_NE(made, nullptr);
  made->Release();
}

// Structure of the equations --------------------------------------------------------------

struct StructureCase {
  std::vector<std::string> settings;
  int positions, equations, conditionals;
};

const std::vector<std::string> kAllOn = {"ENVHTTRANS=Yes", "WALLWETHTC=Yes", "CORRECTAREA=true"};

TEST_F(VesselTest, EachChoiceBuildsItsEquationsWithBothPassesAgreeing) {
  const std::vector<StructureCase> cases = {
      {{}, 7, 13, 12},
      {{"ORIENTATION=Horizontal", "HEAD=Flat", "LIQLEV=No", "LIQ2LEV=No"}, 1, 1, 0},
      {std::vector<std::string>{"BOTTOMHEAD=Torispherical", "TOPHEAD=Torispherical"} + kAllOn, 30, 54, 40},
      {std::vector<std::string>{"ORIENTATION=Horizontal", "HEAD=Torispherical"} + kAllOn, 18, 30, 12},
      {std::vector<std::string>{"ORIENTATION=Horizontal", "HEAD=Conical"} + kAllOn, 12, 24, 12},
      {std::vector<std::string>{"ORIENTATION=Horizontal", "HEAD=Elliptical"} + kAllOn, 12, 26, 16},
      {std::vector<std::string>{"BOTTOMHEAD=Hemispherical", "TOPHEAD=Flat"} + kAllOn, 22, 36, 20},
      {{"LIQLEV=No", "LIQ2LEV=Yes", "WALLWETHTC=Yes"}, 5, 5, 0},
      {{"CORRECTAREA=true", "ENVHTTRANS=No"}, 11, 21, 16},
  };
  for (const auto& c : cases) {
    std::string label = ::testing::PrintToString(c.settings);
    session_ = std::make_unique<HostSession>(Types(), "VESSELCALCS");
    for (const auto& s : c.settings) session_->Set(s);
    session_->Build();
    EquationRun run = RunEquations(m());
    EXPECT_EQ(run.setUp, c.positions) << label;
    EXPECT_EQ(run.jac, c.positions) << label;
    int equations = 0, conditionals = 0;
    for (const auto& line : QL_RenderTrees(m())) {
      if (line.rfind("eq ", 0) == 0 || line.rfind("proc ", 0) == 0) ++equations;
      if (line == "conditional") ++conditionals;
    }
    EXPECT_EQ(equations, c.equations) << label;
    EXPECT_EQ(conditionals, c.conditionals) << label;
    EXPECT_EQ(QL_CheckAgreement(m()), "") << label;
    EXPECT_EQ(QL_CheckTrees(m()), "") << label;
  }
}

TEST_F(VesselTest, TheDefaultsShareOneIndexPerLiquidAcrossTheLevelChain) {
  Build({});
  const int base = m().Book().groupBase;
  std::vector<std::string> got;
  for (const auto& line : QL_RenderTrees(m()))
    if (line.rfind("eq ", 0) == 0) got.push_back(line.substr(0, line.find(':')));
  auto g = [&](int offset) { return " g" + std::to_string(base + offset); };
  EXPECT_THAT(got, ::testing::ElementsAre("eq 0 QL_Eqn8" + g(296), "eq 1 QL_Eqn17" + g(297), "eq 2 QL_Eqn19" + g(297),
                                          "eq 3 QL_Eqn26" + g(297), "eq 4 QL_Eqn32" + g(297), "eq 5 QL_Eqn43" + g(298),
                                          "eq 5 QL_Eqn45" + g(298), "eq 5 QL_Eqn50" + g(298), "eq 5 QL_Eqn52" + g(298),
                                          "eq 6 QL_Eqn68" + g(298), "eq 6 QL_Eqn70" + g(298), "eq 6 QL_Eqn75" + g(298),
                                          "eq 6 QL_Eqn77" + g(298)));
}

// The number of variable and parameter leaves of a rendered tree.
int Leaves(const std::string& tree) {
  int n = 0;
  std::string token;
  std::istringstream in(tree);
  while (in >> token) {
    while (!token.empty() && token.front() == '(') token.erase(0, 1);
    if (!token.empty() && (std::isupper(static_cast<unsigned char>(token[0])) || token[0] == ':')) ++n;
  }
  return n;
}

TEST_F(VesselTest, UnmendedEquationsHaveTheLeavesOfTheirFormulas) {
  struct Row {
    std::vector<std::string> settings;
    const char* name;
    int leaves;
  };
  const std::vector<Row> rows = {
      {{"BOTTOMHEAD=Torispherical"}, "QL_Eqn1", 5},
      {{"ORIENTATION=Horizontal", "HEAD=Torispherical", "LIQLEV=No"}, "QL_Eqn16", 37},
      {{"BOTTOMHEAD=Torispherical"}, "QL_Eqn24", 26},
      {{"BOTTOMHEAD=Torispherical"}, "QL_Eqn49", 56},
      {{}, "QL_Eqn52", 21},
      {{"ORIENTATION=Horizontal", "WALLWETHTC=Yes"}, "QL_Eqn106", 20},
      {{"WALLWETHTC=Yes"}, "QL_Eqn111", 21},
  };
  for (const auto& r : rows) {
    Build(r.settings);
    std::string tree = Tree(r.name);
    ASSERT_NE(tree, "") << r.name;
    EXPECT_EQ(Leaves(tree), r.leaves) << r.name << ": " << tree;
  }
}

// Trees against the formulas, mended ones included.
TEST_F(VesselTest, TreesFollowTheFormulas) {
  Build({"BOTTOMHEAD=Torispherical", "TOPHEAD=Torispherical"});
  EXPECT_EQ(Tree("QL_Eqn1"), "(- ALPHA (asin (/ (- 1 (* 2 KD)) (max (* 2 (- FD KD)) ::EPS))))");
  EXPECT_EQ(Tree("QL_Eqn11"), "(- BASE_HEIGHT (+ A1 A2))");
  EXPECT_EQ(Tree("QL_Eqn23"),
            "(- VBOTTOMDISH (* 0.25 (* PI (+ (* 0.6666666666666666 (* (* A1 A1) A1)) (* 0.5 (* (* A1 D1) D1))))))");
  EXPECT_EQ(Condition("QL_If49"), "first=15 pos=4: (<= VL (+ (+ VBOTTOM VCYLINDER) VTOPTOR))");
  EXPECT_EQ(Condition("QL_If50"), "first=15 pos=5: (<= VL V)");
  EXPECT_EQ(Tree("QL_Eqn56"),
            "(+ VL (- (* 0.25 (* (* PI (- (+ (+ BASE_HEIGHT L) (+ A2 A1)) LEVEL)) (* (- (+ (+ BASE_HEIGHT L) (+ A2 A1)) "
            "LEVEL) (- (+ (* 2 A1) (/ (* D1 D1) (max ::EPS (* 2 A1)))) (* 1.3333333333333333 (- (+ (+ BASE_HEIGHT L) (+ "
            "A2 A1)) LEVEL)))))) V))");
  // R7: above V the level rises as in a shell of the vessel's section.
  EXPECT_EQ(Tree("QL_Eqn157"),
            "(- VL (+ V (* (* 0.25 (* PI (* D D))) (- LEVEL (+ (+ BASE_HEIGHT L) (+ A2 A1))))))");
  Build({"TOPHEAD=Flat", "BOTTOMHEAD=Conical", "ENVHTTRANS=Yes", "WALLWETHTC=Yes", "CORRECTAREA=true"});
  EXPECT_EQ(Tree("QL_Eqn51"), "(- LEVEL (+ BASE_HEIGHT L))");  // R1
  EXPECT_EQ(Tree("QL_Eqn47"),
            "(- VL (/ (* 0.08333333333333333 (* (* PI D) (* (* D LEVEL) (* LEVEL LEVEL)))) (max (* ::EPS ::EPS) (* "
            "CONEHEIGHT CONEHEIGHT))))");  // R6
  EXPECT_EQ(Tree("QL_Eqn99"), "(+ AENV (- AJACKET ATOTAL))");
  // R8: the jacket's trees cap its height at the vessel's top; its conditions do not.
  EXPECT_EQ(Tree("QL_Eqn147"), "(- AWJCYLINDER (max ::EPS (* (* PI D) (- (min LHIGHJACKET (+ BASE_HEIGHT L)) BASE_HEIGHT))))");
  EXPECT_EQ(Condition("QL_If135"),
            "first=17 pos=2: (and (> LHIGHJACKET BASE_HEIGHT) (<= LHIGHJACKET (+ BASE_HEIGHT L)))");
  Build({"TOPHEAD=Conical", "WALLWETHTC=Yes"});
  // R4: the conical top's frustum band.
  EXPECT_EQ(Tree("QL_Eqn125"),
            "(- AWTOP (max ::EPS (/ (* (* (* PI (- D (/ (* (* 0.5 D) (min (- (- LEVEL BASE_HEIGHT) L) CONEHEIGHT)) (max ::EPS "
            "CONEHEIGHT)))) (min (- (- LEVEL BASE_HEIGHT) L) CONEHEIGHT)) (sqrt (+ (* (max ::EPS CONEHEIGHT) (max ::EPS "
            "CONEHEIGHT)) (* 0.25 (* D D))))) (max ::EPS CONEHEIGHT))))");
}

// The second liquid's equations are the first liquid's with its own names,
// but for the flat bottom that never holds.
TEST_F(VesselTest, TheSecondLiquidsLevelChainIsTheFirstsTwin) {
  const char* heads[] = {"Flat", "Elliptical", "Hemispherical", "Conical", "Torispherical"};
  for (const char* bottom : heads)
    for (const char* top : heads) {
      Build({std::string("BOTTOMHEAD=") + bottom, std::string("TOPHEAD=") + top});
      std::map<int, std::string> trees;
      for (const auto& line : QL_RenderTrees(m())) {
        if (line.rfind("eq ", 0) != 0 && line.rfind("if ", 0) != 0) continue;
        auto pos = line.find("QL_");
        int n = std::atoi(line.c_str() + line.find_first_of("0123456789", pos));
        bool isIf = line.rfind("if ", 0) == 0;
        std::string tree = line.substr(line.find(": ") + 2);
        if (isIf) tree = line.substr(line.find(" pos="));
        trees[(isIf ? 1000 : 0) + n] = tree;
      }
      auto asFirst = [](std::string t) {
        for (auto [from, to] : {std::pair<std::string, std::string>{"LEVEL_L2", "LEVEL"}, {"VL2", "VL"}})
          for (size_t p; (p = t.find(from)) != std::string::npos;) t.replace(p, from.size(), to);
        return t;
      };
      std::string label = std::string(bottom) + "/" + top;
      int twins = 0;
      for (int n = 43; n <= 56; ++n) {
        if (n == 44 || !trees.count(n)) continue;
        ASSERT_TRUE(trees.count(n + 25)) << label << " QL_Eqn" << n;
        EXPECT_EQ(asFirst(trees[n + 25]), trees[n]) << label << " QL_Eqn" << n;
        ++twins;
      }
      if (trees.count(157)) { EXPECT_EQ(asFirst(trees[158]), trees[157]) << label; }
      for (int n : {35, 36, 42, 43, 49, 50})
        if (trees.count(1000 + n)) { EXPECT_EQ(asFirst(trees[1000 + n + 25]), trees[1000 + n]) << label << " QL_If" << n; }
      EXPECT_GE(twins, 3) << label;
      EXPECT_EQ(trees.count(44), std::string(bottom) == "Flat" ? 1u : 0u);
    }
}

TEST_F(VesselTest, AHeadTypeOutsideItsValuesFailsTheBuildNamingIt) {
  Build({"ORIENTATION=Horizontal"});
  m().HEAD.SetDefault(RQValue("Oval"));  // past the check that assignments make
  std::string message;
  try {
    RunEquations(m());
  } catch (const QL_FatalError& e) {
    message = e.message;
  }
  EXPECT_THAT(message, HasSubstr("HEAD"));
  EXPECT_THAT(message, HasSubstr("\"Oval\""));
}

// Dimensions and volumes -------------------------------------------------------------------

TEST_F(VesselTest, TorisphericalHeadDimensionsAndVerticalVolumes) {
  QL_VESSELCALCS& v = Solved(kDims + std::vector<std::string>{"BOTTOMHEAD=Torispherical", "LIQLEV=No"});
  EXPECT_NEAR(v.ALPHA.Real(), 0.4871226, 1e-7);
  EXPECT_NEAR(v.A1.Real(), 0.2326332, 1e-7);
  EXPECT_NEAR(v.A2.Real(), 0.1060420, 1e-7);
  EXPECT_NEAR(v.D1.Real(), 1.8723404, 1e-7);
  EXPECT_NEAR(v.S.Real(), 0.003155093, 1e-9);
  EXPECT_NEAR(v.T.Real(), 0.2120840, 1e-7);
  EXPECT_NEAR(v.BASE_HEIGHT.Real(), 0.3386752, 1e-7);
  EXPECT_NEAR(v.VBOTTOMDISH.Real(), 0.3268506, 1e-7);
  EXPECT_NEAR(v.VBOTTOMTOR.Real(), 0.3211409, 1e-7);
  EXPECT_NEAR(v.VBOTTOM.Real(), 0.6479915, 1e-7);
  EXPECT_NEAR(v.VCYLINDER.Real(), 9.42477, 1e-7);
  EXPECT_NEAR(v.VTOP.Real(), 1.0471967, 1e-7);
  EXPECT_NEAR(v.V.Real(), 11.1199582, 1e-7);
  // A knuckle of half a diameter leaves no dish: the head is a hemisphere.
  // ALPHA is then 0, where asin(cos(ALPHA)) has no derivative, so the
  // hemisphere's dimensions are checked through the residuals.
  QL_VESSELCALCS& w = Build(kDims + Fixed("KD", 0.5) +
                            std::vector<std::string>{"BOTTOMHEAD=Torispherical", "LIQLEV=No", "ENVHTTRANS=Yes"});
  const std::vector<std::pair<QL_Variable*, double>> hemisphere = {
      {&w.ALPHA, 0.0}, {&w.A1, 0.0}, {&w.A2, 1.0}, {&w.D1, 0.0}, {&w.S, 0.0}, {&w.T, 2.0},
      {&w.BASE_HEIGHT, 1.0}, {&w.VCYLINDER, 9.42477}, {&w.VBOTTOMDISH, 0.0}, {&w.VBOTTOMTOR, 2.0943933},
      {&w.VBOTTOM, 2.0943933}, {&w.VTOP, 1.0471967}, {&w.V, 12.56636}, {&w.ACYLINDER, 18.84954},
      {&w.ABOTTOM, 6.28318}, {&w.ATOP, 4.3359377}, {&w.ATOTAL, 29.4686577}, {&w.AENV, 29.4686577}};
  for (auto [var, value] : hemisphere) var->SetCurrentValue(value);
  EXPECT_LT(LargestResidual(), 1e-7);
  for (auto [head, height] : {std::pair<const char*, double>{"Elliptical", 0.5}, {"Hemispherical", 1.0}, {"Flat", 0.0}}) {
    QL_VESSELCALCS& h = Solved(kDims + std::vector<std::string>{std::string("BOTTOMHEAD=") + head, "LIQLEV=No"});
    EXPECT_NEAR(h.BASE_HEIGHT.Real(), height, 1e-9) << head;
  }
}

TEST_F(VesselTest, HorizontalVolumesAndOuterAreasByHead) {
  struct Row {
    const char* head;
    double v, atotal, oneHead;
  };
  const std::vector<Row> rows = {{"Flat", 9.42477, 25.13272, 3.14159},
                                 {"Elliptical", 11.5191633, 27.5214154, 4.3359377},
                                 {"Hemispherical", 13.6135567, 31.4159, 6.28318},
                                 {"Conical", 11.5191633, 27.7352984, 4.4428792},
                                 {"Torispherical", 10.7207530, 26.2941963, 3.7223282}};
  for (const auto& r : rows) {
    QL_VESSELCALCS& h =
        Solved(kDims + std::vector<std::string>{"ORIENTATION=Horizontal", std::string("HEAD=") + r.head, "LIQLEV=No",
                                                "ENVHTTRANS=Yes"});
    EXPECT_NEAR(h.V.Real(), r.v, 1e-7) << r.head;
    EXPECT_NEAR(h.ATOTAL.Real(), r.atotal, 1e-7) << r.head;
    EXPECT_NEAR(h.AENV.Real(), r.atotal, 1e-7) << r.head;
    QL_VESSELCALCS& v = Solved(kDims + std::vector<std::string>{std::string("BOTTOMHEAD=") + r.head, "LIQLEV=No",
                                                                "ENVHTTRANS=Yes"});
    EXPECT_NEAR(v.ABOTTOM.Real(), r.oneHead, 1e-7) << r.head;
  }
}

TEST_F(VesselTest, VerticalOuterAreasWithAndWithoutTheKnuckle) {
  QL_VESSELCALCS& v =
      Solved(kDims + std::vector<std::string>{"BOTTOMHEAD=Torispherical", "LIQLEV=No", "ENVHTTRANS=Yes"});
  EXPECT_NEAR(v.ACYLINDER.Real(), 18.84954, 1e-7);
  EXPECT_NEAR(v.ATOTAL.Real(), 26.9078059, 1e-7);
  // KD 0: a spherical cap over the whole diameter (R5).
  for (auto [kd, area] : {std::pair<double, double>{0.0, 3.3671460}}) {
    QL_VESSELCALCS& w = Solved(kDims + Fixed("KD", kd) +
                               std::vector<std::string>{"BOTTOMHEAD=Torispherical", "LIQLEV=No", "ENVHTTRANS=Yes"});
    EXPECT_NEAR(w.ABOTTOM.Real(), area, 1e-7) << kd;
  }
  // A jacket held at 5 m2 leaves the rest of the outer area to the surroundings.
  QL_VESSELCALCS& j = Solved(kDims + Fixed("AJACKET", 5.0) +
                             std::vector<std::string>{"BOTTOMHEAD=Torispherical", "LIQLEV=No", "ENVHTTRANS=Yes",
                                                      "CORRECTAREA=true"});
  EXPECT_NEAR(j.AENV.Real(), 26.9078059 - 5.0, 1e-7);
  QL_VESSELCALCS& k = Solved(kDims + Fixed("KD", 0.0) +
                             std::vector<std::string>{"BOTTOMHEAD=Torispherical", "TOPHEAD=Torispherical", "LIQLEV=No"});
  EXPECT_NEAR(k.VBOTTOM.Real(), 0.4309662, 1e-7);
  EXPECT_NEAR(k.V.Real(), 10.2867024, 1e-7);
}

// Levels ------------------------------------------------------------------------------------

TEST_F(VesselTest, HorizontalLevelsFromTheVolume) {
  struct Row {
    const char* head;
    double vl, level, theta, tol;
  };
  const double pi = M_PI;
  const std::vector<Row> rows = {
      {"Flat", 1.8425545, 0.5, 2.0943951, 1e-7},
      {"Elliptical", 2.1698035, 0.5, 2.0943951, 1e-7},
      {"Hemispherical", 2.4970525, 0.5, 2.0943951, 1e-7},
      {"Flat", 4.7123890, 1.0, pi, 1e-7},
      {"Elliptical", 5.7595856, 1.0, pi, 1e-7},
      {"Hemispherical", 6.8067823, 1.0, pi, 1e-7},
      {"Conical", 1.5 * pi + pi / 3, 1.0, pi, 1e-7},
      {"Torispherical", 5.3603810, 1.0, pi, 1e-6},
      {"Elliptical", 2e-5, 1e-5, 1e-5, 1e-12},
      {"Flat", 9.42477, 2.0, 6.28318, 1e-12},
  };
  for (const auto& r : rows) {
    QL_VESSELCALCS& h = Solved(kDims + Fixed("VL", r.vl) + Fixed("VL2", r.vl) +
                               std::vector<std::string>{"ORIENTATION=Horizontal", std::string("HEAD=") + r.head,
                                                        "LEVEL=0.7", "THETA=2", "LEVEL_L2=0.7", "THETAL2=2"});
    EXPECT_NEAR(h.LEVEL.Real(), r.level, r.tol) << r.head << " " << r.vl;
    EXPECT_NEAR(h.THETA.Real(), r.theta, r.tol * 10) << r.head << " " << r.vl;
    EXPECT_NEAR(h.LEVEL_L2.Real(), h.LEVEL.Real(), 1e-9) << r.head << " " << r.vl;
    if (r.level == 0.5) { EXPECT_NEAR(h.VL2CYLINDER.Real(), 1.8425545, 1e-7) << r.head; }
  }
}

// From its own start values, the half-full angle, a horizontal vessel finds
// the level of any volume: 2 m3 in a flat-ended shell 2 m across and 3 m long
// fills the segment whose angle has theta - sin(theta) = 8 VL / (L D^2) = 4/3.
TEST_F(VesselTest, AHorizontalVesselSolvesFromItsOwnStartValues) {
  Build(kDims + Fixed("VL", 2.0) + std::vector<std::string>{"ORIENTATION=Horizontal", "HEAD=Flat", "LIQ2LEV=No"});
  EXPECT_EQ(m().THETA.Real(), M_PI);
  Solve();
  const double theta = m().THETA.Real();
  EXPECT_NEAR(theta - std::sin(theta), 4.0 / 3.0, 1e-10);
  EXPECT_NEAR(m().LEVEL.Real(), 1.0 - std::cos(0.5 * theta), 1e-10);
  // A quarter of the diameter deep: the angle is 2 pi / 3.
  Build(kDims + Fixed("VL", 1.8425545) + std::vector<std::string>{"ORIENTATION=Horizontal", "HEAD=Flat", "LIQ2LEV=No"});
  Solve();
  EXPECT_NEAR(m().LEVEL.Real(), 0.5, 1e-7);
  EXPECT_NEAR(m().THETA.Real(), 2.0943951, 1e-6);
}

TEST_F(VesselTest, AStepCountTheRoutineRefusesFailsTheSolveNamingTheEquation) {
  for (const char* steps : {"STEPS1=51", "STEPS1=0"}) {
    Build(kDims + Fixed("VL", 5.0) +
          std::vector<std::string>{"ORIENTATION=Horizontal", "HEAD=Torispherical", "LIQ2LEV=No", "LEVEL=0.7", "THETA=2",
                                   steps});
    std::vector<double> x(static_cast<size_t>(sys_->Cols()));
    sys_->ReadUnknowns(x.data(), nullptr);
    std::string message = ErrorOf([&] { SolveNewton(*sys_, 0.0, x, nullptr); });
    EXPECT_THAT(message, HasSubstr("procedure")) << steps;
    EXPECT_THAT(message, HasSubstr("QL_Eqn40[1]")) << steps;
    EXPECT_THAT(message, HasSubstr("failed with status")) << steps;
  }
}

struct VerticalRow {
  const char* bottom;
  const char* top;
  std::vector<std::string> extra;
  double vl, level, start;
};

TEST_F(VesselTest, VerticalLevelsFromTheVolume) {
  const std::vector<VerticalRow> rows = {
      {"Elliptical", "Elliptical", {}, 0.5, 0.3177506, 0.3},
      {"Elliptical", "Elliptical", {}, 5, 1.7582174, 0.3},
      {"Elliptical", "Elliptical", {}, 11, 3.6752556, 3.6},
      {"Elliptical", "Elliptical", {}, 12, 4.2556993, 4.2},
      {"Torispherical", "Torispherical", {}, 10.2333319, 3.3901758, 3.4},
      {"Torispherical", "Torispherical", {}, 11, 3.7662376, 3.5},  // R7: above V
      {"Elliptical", "Flat", {}, 11, 3.5, 3.0},                     // R1
      {"Flat", "Elliptical", {}, 10, 3.1926323, 3.1},               // R2
      {"Flat", "Hemispherical", {}, 10.5, 3.3574849, 3.3},
      {"Conical", "Conical", {}, 0.5, 0.7815929, 0.5},
      {"Torispherical", "Torispherical", Fixed("KD", 0.0), 5.1433512, 1.7679492, 1.5},  // R5
  };
  for (const auto& r : rows) {
    QL_VESSELCALCS& v = Solved(kDims + r.extra + Fixed("VL", r.vl) + Fixed("VL2", r.vl) +
                               std::vector<std::string>{std::string("BOTTOMHEAD=") + r.bottom,
                                                        std::string("TOPHEAD=") + r.top, "LEVEL=" + Num(r.start),
                                                        "LEVEL_L2=" + Num(r.start)});
    std::string label = std::string(r.bottom) + "/" + r.top + " " + Num(r.vl);
    EXPECT_NEAR(v.LEVEL.Real(), r.level, 1e-7) << label;
    EXPECT_NEAR(v.LEVEL_L2.Real(), v.LEVEL.Real(), 1e-9) << label;
  }
}

// For every pair of heads: the branches meet at the ends of their ranges, the
// level rises with the volume up to V, where the top of the vessel holds it,
// and the second liquid's level is the first's.
TEST_F(VesselTest, VerticalLevelsAreContinuousAndRiseForEveryPairOfHeads) {
  const char* heads[] = {"Flat", "Elliptical", "Hemispherical", "Conical", "Torispherical"};
  for (const char* bottom : heads)
    for (const char* top : heads) {
      std::string label = std::string(bottom) + "/" + top;
      QL_VESSELCALCS& v = Build(kDims + Fixed("VL", 1.0) + Fixed("VL2", 1.0) +
                                std::vector<std::string>{std::string("BOTTOMHEAD=") + bottom,
                                                         std::string("TOPHEAD=") + top, "LEVEL=0.3", "LEVEL_L2=0.3"});
      Solve();
      const double V = v.V.Real(), vb = v.VBOTTOM.Real(), vc = v.VCYLINDER.Real();
      auto levelAt = [&](double vl, double start) {
        v.VL.SetCurrentValue(vl);
        v.VL2.SetCurrentValue(vl);
        v.LEVEL.SetCurrentValue(start);
        v.LEVEL_L2.SetCurrentValue(start);
        Solve();
        EXPECT_NEAR(v.LEVEL_L2.Real(), v.LEVEL.Real(), 1e-9) << label << " at " << vl;
        return v.LEVEL.Real();
      };
      // Range ends, each approached from both sides, and the level they stand at.
      const double bh = v.BASE_HEIGHT.Real();
      std::vector<std::pair<double, double>> ends;
      if (std::string(bottom) == "Torispherical") ends.push_back({v.VBOTTOMDISH.Real(), v.A1.Real()});
      if (vb > 0) ends.push_back({vb, bh});
      ends.push_back({vb + vc, bh + 3.0});
      if (std::string(top) == "Torispherical") ends.push_back({vb + vc + v.VTOPTOR.Real(), bh + 3.0 + v.A2.Real()});
      for (auto [e, at] : ends) {
        double below = levelAt(e, at - 0.02);
        double above = levelAt(e * (1 + 1e-13), at + 0.02);
        EXPECT_NEAR(below, at, 1e-9) << label << " at the range end " << e;
        EXPECT_NEAR(above, at, 1e-9) << label << " just above the range end " << e;
      }
      // Rising up to V.
      double last = 0.0;
      for (int k = 1; k <= 20; ++k) {
        double level = levelAt(V * k / 20.5, last + 0.01);
        EXPECT_GT(level, last) << label << " at " << V * k / 20.5;
        last = level;
      }
      // At V the level stands at the vessel's top (a double root, so checked
      // through the residual).
      std::map<std::string, double> depth = {{"Flat", 0.0}, {"Elliptical", 0.5}, {"Hemispherical", 1.0},
                                             {"Conical", 1.0}, {"Torispherical", v.A1.Real() + v.A2.Real()}};
      const double topLevel = v.BASE_HEIGHT.Real() + 3.0 + depth[top];
      v.VL.SetCurrentValue(V);
      v.VL2.SetCurrentValue(V);
      v.LEVEL.SetCurrentValue(topLevel);
      v.LEVEL_L2.SetCurrentValue(topLevel);
      EXPECT_LT(LargestResidual(), 1e-9) << label;
      EXPECT_GE(topLevel, last) << label;
    }
}

// Areas ---------------------------------------------------------------------------------

TEST_F(VesselTest, HorizontalWettedAreaByLevel) {
  struct Row {
    const char* head;
    double level, angle, area;
  };
  const std::vector<Row> rows = {
      {"Flat", 0.5, 2.0943951, 7.5115550},          {"Flat", 1, 3.1415927, 12.5663706},
      {"Flat", 1.5, 4.1887902, 17.6211862},         {"Flat", 2, 6.2831853, 25.1327412},
      {"Elliptical", 0.5, 2.0943951, 8.2506041},    {"Elliptical", 1, 3.1415927, 13.7230240},
      {"Elliptical", 1.5, 4.1887902, 19.1954479},   {"Elliptical", 2, 6.2831853, 27.4460519},
      {"Hemispherical", 0.5, 2.0943951, 9.4247753}, {"Hemispherical", 1, 3.1415927, 15.7079580},
      {"Hemispherical", 1.5, 4.1887902, 21.9911406}, {"Hemispherical", 2, 6.2831853, 31.4159159},
      {"Conical", 1, 3.1415927, 13.8676609},        {"Torispherical", 1, 3.1415927, 13.1471093},
  };
  for (const auto& r : rows) {
    // A full vessel is reached through its volume; below, the level is held.
    const bool full = r.level == 2;
    auto level = full ? Fixed("VL", 100.0) : Fixed("LEVEL", r.level) + std::vector<std::string>{"VL=1"};
    QL_VESSELCALCS& h =
        Solved(kDims + level +
               std::vector<std::string>{"ORIENTATION=Horizontal", std::string("HEAD=") + r.head, "LIQ2LEV=No",
                                        "WALLWETHTC=Yes", "THETA=2", "AWTHETA=2", "AWJTHETA=2", "LHIGHJACKET=1",
                                        "LHIGHJACKET.SPEC=fixed"});
    // A full circle is a double root of the angle's equation, found to about 1e-6.
    const double tol = full ? 1e-4 : 1e-7;
    std::string label = std::string(r.head) + " " + Num(r.level);
    EXPECT_NEAR(h.LEVEL.Real(), r.level, 1e-12) << label;
    EXPECT_NEAR(h.AWTHETA.Real(), r.angle, tol) << label;
    EXPECT_NEAR(h.AWETTED.Real(), r.area, tol) << label;
  }
  QL_VESSELCALCS& empty = Solved(kDims + Fixed("VL", 0.0) +
                                 std::vector<std::string>{"ORIENTATION=Horizontal", "LIQ2LEV=No", "WALLWETHTC=Yes", "LEVEL=0", "LHIGHJACKET=1",
                                                          "LHIGHJACKET.SPEC=fixed", "AWJTHETA=2"});
  EXPECT_DOUBLE_EQ(empty.AWETTED.Real(), 1e-5);
  EXPECT_DOUBLE_EQ(empty.AWTHETA.Real(), 1e-5);
}

TEST_F(VesselTest, VerticalWettedAreaByLevel) {
  struct Row {
    const char* bottom;
    const char* top;
    double level, vlStart;
    QL_AREA QL_VESSELCALCS::*part;
    double area;
  };
  using V = QL_VESSELCALCS;
  const double eps = 1e-5;
  const std::vector<Row> rows = {
      {"Elliptical", "Elliptical", 0.25, 0.5, &V::AWBOTTOM, 2.58063125},
      {"Hemispherical", "Elliptical", 0.5, 0.5, &V::AWBOTTOM, 3.14159},
      // Whole bottom heads once the level is in the shell.
      {"Flat", "Elliptical", 1.5, 5, &V::AWBOTTOM, 3.14159},
      {"Elliptical", "Elliptical", 1.5, 5, &V::AWBOTTOM, 4.3267},
      {"Hemispherical", "Elliptical", 1.5, 5, &V::AWBOTTOM, 6.28318},
      {"Conical", "Elliptical", 1.5, 5, &V::AWBOTTOM, 4.4428792},
      {"Torispherical", "Elliptical", 1.5, 5, &V::AWBOTTOM, 3.7223282},
      {"Elliptical", "Elliptical", 0.5 + 1.5, 5, &V::AWCYLINDER, 9.42477},
      {"Elliptical", "Elliptical", 0.5 + 3, 10, &V::AWCYLINDER, 18.84954},
      // Tops over a flat bottom: just above the shell, mid-head and the top.
      {"Flat", "Elliptical", 3 + 1e-9, 9.5, &V::AWTOP, eps},
      {"Flat", "Elliptical", 3.25, 10, &V::AWTOP, 1.7460688},
      {"Flat", "Elliptical", 3.5, 10.4, &V::AWTOP, 4.3267},
      {"Flat", "Hemispherical", 3 + 1e-9, 9.5, &V::AWTOP, eps},
      {"Flat", "Hemispherical", 3.5, 10.5, &V::AWTOP, 3.14159},
      {"Flat", "Hemispherical", 4, 11.4, &V::AWTOP, 6.2831172},
      {"Flat", "Conical", 3 + 1e-9, 9.5, &V::AWTOP, eps},
      {"Flat", "Conical", 3.5, 10, &V::AWTOP, 3.3321594},
      {"Flat", "Conical", 4, 10.4, &V::AWTOP, 4.4428792},
      {"Flat", "Conical", 4.5, 10.4, &V::AWTOP, 4.4428792},
      {"Flat", "Torispherical", 3 + 1e-9, 9.5, &V::AWTOP, eps},
      {"Flat", "Torispherical", 3.1693376, 9.8, &V::AWTOP, 1.5943708},
      {"Flat", "Torispherical", 3.3386752, 10, &V::AWTOP, 3.7223282},
  };
  for (const auto& r : rows) {
    std::string label = std::string(r.bottom) + "/" + r.top + " " + Num(r.level);
    QL_VESSELCALCS* solved = nullptr;
    std::string error = ErrorOf([&] {
      solved = &SolvedAtLevel(kDims + std::vector<std::string>{std::string("BOTTOMHEAD=") + r.bottom,
                                                                       std::string("TOPHEAD=") + r.top, "LIQ2LEV=No",
                                                                       "WALLWETHTC=Yes", "LHIGHJACKET=1",
                                                                       "LHIGHJACKET.SPEC=fixed"},
                                      r.level, r.vlStart);
    });
    EXPECT_EQ(error, "") << label;
    if (!solved) continue;
    QL_VESSELCALCS& v = *solved;
    // The torispherical top's levels are given to seven decimals, and its area
    // changes by about 7 m2 per metre there.
    const double tol = std::string(r.top) == "Torispherical" ? 1e-6 : 1e-7;
    EXPECT_NEAR((v.*r.part).Real(), r.area, tol) << label;
    EXPECT_NEAR(v.AWETTED.Real(), v.AWCYLINDER.Real() + v.AWBOTTOM.Real() + v.AWTOP.Real(), 1e-9) << label;
    if (std::string(r.bottom) == "Hemispherical" && r.level == 0.5) { EXPECT_NEAR(v.SINALPHA2.Real(), 0.5, 1e-12); }
  }
}

// Where a torispherical head's ranges meet, both forms give the same area.
TEST_F(VesselTest, TorisphericalWettedAreasMeetAtTheirRangeEnds) {
  QL_VESSELCALCS& v = SolvedAtLevel(kDims + std::vector<std::string>{"BOTTOMHEAD=Torispherical", "TOPHEAD=Flat",
                                                                     "LIQ2LEV=No", "WALLWETHTC=Yes", "LHIGHJACKET=1",
                                                                     "LHIGHJACKET.SPEC=fixed"},
                                    0.2, 0.3);
  const double a1 = v.A1.Real();
  for (double level : {a1 * (1 - 1e-12), a1}) {
    v.LEVEL.SetCurrentValue(level);
    Solve();
    EXPECT_NEAR(v.AWBOTTOM.Real(), 2.9233528, 1e-7) << level;
  }
  QL_VESSELCALCS& w = SolvedAtLevel(kDims + std::vector<std::string>{"BOTTOMHEAD=Flat", "TOPHEAD=Torispherical",
                                                                     "LIQ2LEV=No", "WALLWETHTC=Yes", "LHIGHJACKET=1",
                                                                     "LHIGHJACKET.SPEC=fixed"},
                                    3.2, 9.8);
  const double knuckleTop = 3 + w.A2.Real();
  for (double level : {knuckleTop * (1 - 1e-13), knuckleTop}) {
    w.LEVEL.SetCurrentValue(level);
    Solve();
    EXPECT_NEAR(w.AWTOP.Real(), 0.7989754, 1e-7) << level;
  }
}

TEST_F(VesselTest, JacketAreaByHeight) {
  struct Row {
    std::vector<std::string> settings;
    double height;
    QL_AREA QL_VESSELCALCS::*part;
    double area, tol;
  };
  using V = QL_VESSELCALCS;
  const std::vector<std::string> horizontal = {"ORIENTATION=Horizontal"};
  const std::vector<Row> rows = {
      {horizontal + std::vector<std::string>{"HEAD=Flat"}, 1, &V::AJACKET, 12.5663706, 1e-7},
      {horizontal + std::vector<std::string>{"HEAD=Flat"}, 0.5, &V::AJACKET, 7.5115550, 1e-7},
      {horizontal + std::vector<std::string>{"HEAD=Hemispherical"}, 1, &V::AJACKET, 15.7079580, 1e-7},
      {horizontal + std::vector<std::string>{"HEAD=Elliptical"}, 1, &V::AJACKET, 13.7230240, 1e-7},
      // R8: a jacket above the vessel covers the vessel (a full circle: a double root).
      {horizontal + std::vector<std::string>{"HEAD=Flat"}, 2.5, &V::AJACKET, 25.1327412, 1e-4},
      {{"BOTTOMHEAD=Flat", "TOPHEAD=Flat"}, 1.5, &V::AJACKET, 12.56636, 1e-7},
      {{"BOTTOMHEAD=Hemispherical"}, 0.5, &V::AWJBOTTOM, 3.14159, 1e-7},
      {{"ENVHTTRANS=Yes"}, 10, &V::AJACKET, 27.50294, 1e-7},
      {{"ENVHTTRANS=Yes"}, 10, &V::ATOTAL, 27.5214154, 1e-7},
      {{"ENVHTTRANS=Yes"}, 10, &V::AENV, 0.0184754, 1e-7},
  };
  for (const auto& r : rows) {
    std::string label = ::testing::PrintToString(r.settings) + " " + Num(r.height);
    QL_VESSELCALCS& v = Solved(kDims + Fixed("LHIGHJACKET", r.height) + r.settings +
                               std::vector<std::string>{"LIQLEV=No", "CORRECTAREA=true", "AWJTHETA=2"});
    EXPECT_NEAR((v.*r.part).Real(), r.area, r.tol) << label;
    if (r.height == 2.5) { EXPECT_NEAR(v.AWJTHETA.Real(), 6.2831853, 1e-4); }
    if (r.part == &V::AWJBOTTOM) { EXPECT_NEAR(v.ALPHA4.Real(), 0.5235988, 1e-7); }
  }
}

// KD 0 and a cone of no height leave no residual undefined, in any branch.
TEST_F(VesselTest, VanishingKnuckleOrConeLeavesEveryResidualFinite) {
  for (auto [heads, extra] :
       {std::pair<std::vector<std::string>, std::vector<std::string>>{
            {"BOTTOMHEAD=Torispherical", "TOPHEAD=Torispherical"}, Fixed("KD", 0.0)},
        {{"BOTTOMHEAD=Conical", "TOPHEAD=Conical"}, Fixed("CONEHEIGHT", 0.0)}}) {
    QL_VESSELCALCS& v = Build(kDims + extra + heads + kAllOn + Fixed("VL", 1.0) + Fixed("VL2", 1.0) +
                              Fixed("LHIGHJACKET", 1.0));
    for (double level : {0.0, 0.05, 0.3, 1.0, 3.0, 3.05, 3.3, 3.6, 5.0})
      for (double vl : {0.0, 0.2, 0.5, 5.0, 10.2, 10.4, 20.0}) {
        for (auto* x : {&v.LEVEL, &v.LEVEL_L2}) x->SetCurrentValue(level);
        for (auto* x : {&v.VL, &v.VL2}) x->SetCurrentValue(vl);
        v.LHIGHJACKET.SetCurrentValue(level);
        for (double f : Residuals()) EXPECT_TRUE(std::isfinite(f)) << heads[0] << " level " << level << " VL " << vl;
      }
  }
}

// The command line solves a stand-alone vessel: 5 m3 in the shell of a vertical
// vessel with elliptical heads stands 0.5 + (5 - pi/3) / pi above the bottom.
TEST_F(VesselTest, TheCommandLineSolvesALevel) {
  std::ostringstream out, err;
  int status = RunCommand(Types(),
                          {"solve", "VESSELCALCS", "--set", "LIQ2LEV=No", "--fix", "D=2", "--fix", "L=3", "--fix", "VL=5", "--set",
                           "LEVEL=2"},
                          out, err);
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_THAT(out.str(), HasSubstr("LEVEL = 1.758217"));
  EXPECT_THAT(out.str(), HasSubstr("V = 11.51916"));
}

}  // namespace
