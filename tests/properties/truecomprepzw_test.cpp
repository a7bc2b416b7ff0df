// The apparent-to-true composition model in a unit with the lists "Rigorous"
// and "TrueList": its three ways, the two fraction relations worked by hand,
// the guarded salt fraction of an all-vapour state, its counts and failures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "media_fixture.h"
#include "property_parents.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

const std::vector<std::string> kThree = {"WATER", "METHANOL", "ETHANOL"};

class ApparentToTrueTest : public MediaTest {
 protected:
  // The unit's apparent list is its own ("Default"); both named lists hold
  // the same three components unless the case says otherwise.
  void Lists(const std::vector<std::string>& apparent, const std::vector<std::string>& truth) {
    Components(kThree);
    if (!apparent.empty()) QL_Session::Get().SetComponents("Rigorous", apparent);
    if (!truth.empty()) QL_Session::Get().SetComponents("TrueList", truth);
  }
  // T, P, the apparent X and Z and VF fixed, plus the case's own settings.
  static std::vector<std::string> State(std::vector<std::string> extra) {
    std::vector<std::string> s = {"T.SPEC=fixed", "T=30", "P.SPEC=fixed", "P=1", "VF.SPEC=fixed", "VF=0.4"};
    const double x[] = {0.5, 0.3, 0.2};
    for (size_t i = 0; i < 3; ++i) {
      for (const char* a : {"X", "Z"}) {
        s.push_back(std::string(a) + "[" + kThree[i] + "].SPEC=fixed");
        s.push_back(std::string(a) + "[" + kThree[i] + "]=" + std::to_string(x[i]));
      }
    }
    s.insert(s.end(), extra.begin(), extra.end());
    return s;
  }
  // The residual of the one row whose label names the equation.
  double Row(const std::vector<double>& f, const std::string& name) {
    int found = -1;
    for (int k = 0; k < System().Rows(); ++k)
      if (System().RowLabel(k).find(name + " ") != std::string::npos) {
        EXPECT_EQ(found, -1) << name << " labels two rows";
        found = k;
      }
    EXPECT_GE(found, 0) << name;
    return found < 0 ? NAN : f[static_cast<size_t>(found)];
  }
};

// With apparent = true the conversion is the identity: TRRATIO 1, no salt.
TEST_F(ApparentToTrueTest, TheLiquidOnlyWayIsTheIdentityWithoutIons) {
  Lists(kThree, kThree);
  auto& unit = SolveAs<QL_TESTTRUEPARENT>("TESTTRUEPARENT", State({}));
  auto& tr = unit.TRUEPROP.Find(1);
  EXPECT_NEAR(tr.TRRATIO.Real(), 1.0, 1e-10);
  EXPECT_NEAR(tr.SFRAC.Real(), 0.0, 1e-12);
  EXPECT_NEAR(unit.VF_TR.Real(), 0.4, 1e-10);
  EXPECT_NEAR(unit.SF_TR.Real(), 0.0, 1e-12);
  for (const auto& c : kThree) {
    EXPECT_NEAR(unit.XL_TR.Find(c).Real(), unit.X.Find(c).Real(), 1e-10) << c;
    EXPECT_NEAR(tr.X_AP.Find(c).Real(), unit.X.Find(c).Real(), 1e-12) << c;
  }
}

// VF_TR = VF / (TRRATIO (1 - VF) + VF) = 0.5 / 1.5 and
// SF_TR = SFRAC (1 - VF_TR) = 0.3 * 2/3, as residuals at VF_TR, SF_TR 0 and 1/3.
TEST_F(ApparentToTrueTest, TheFractionRelationsScaleTheLiquidPart) {
  Lists(kThree, kThree);
  const auto s = State({"VF=0.5"});
  auto f = Residuals("TESTTRUEPARENT", s,
                     {"TRUEPROP[1].TRRATIO=2", "TRUEPROP[1].SFRAC=0.3", "VF_TR=0", "SF_TR=0"});
  EXPECT_NEAR(Row(f, "QL_Eqn3"), -1.0 / 3.0, 1e-14);
  f = Residuals("TESTTRUEPARENT", s,
                {"TRUEPROP[1].TRRATIO=2", "TRUEPROP[1].SFRAC=0.3", "VF_TR=0.3333333333333333", "SF_TR=0"});
  EXPECT_NEAR(Row(f, "QL_Eqn4"), -0.2, 1e-14);
}

// An all-vapour state: SFRAC = SF_TR / max(1 - VF_TR, 1e-10) stays finite.
TEST_F(ApparentToTrueTest, TheSaltFractionOfAnAllVapourStateIsFinite) {
  Lists(kThree, kThree);
  std::vector<std::string> at = {"VF_TR=1", "SF_TR=0", "TRUEPROP[1].SFRAC=0.25"};
  const double z[] = {0.5, 0.3, 0.2};
  for (size_t i = 0; i < 3; ++i) at.push_back("TRUEPROP[1].Z_AP[" + kThree[i] + "]=" + std::to_string(z[i]));
  const auto f = Residuals("TESTTRUEPARENT", State({"TRUEPROP[1].LIQONLYCONV=false"}), at);
  EXPECT_NEAR(Row(f, "QL_Eqn7"), 0.25, 1e-14);
  for (double r : f) EXPECT_TRUE(std::isfinite(r));
}

TEST_F(ApparentToTrueTest, EachWayCountsItsEquations) {
  Lists(kThree, kThree);
  struct Case {
    std::vector<std::string> settings;
    int count;
    const char* first;
  } cases[] = {
      {{}, 16, "QL_Eqn1"},
      {{"TRUEPROP[1].LIQONLYCONV=false", "VALIDPHASES=Vapor-Liquid-LiquidCondenser"}, 16, "QL_Eqn5"},
      {{"VALIDPHASES=Liquid-Only"}, 14, "QL_Eqn8"},
      {{"VALIDPHASES=Vapor-Liquid-Liquid", "TRUEPROP[1].LIQONLYCONV=false"}, 14, "QL_Eqn8"},
  };
  for (const auto& c : cases) {
    auto& unit = dynamic_cast<QL_TESTTRUEPARENT&>(Build("TESTTRUEPARENT", c.settings));
    auto& tr = unit.TRUEPROP.Find(1);
    RunEquations(tr);
    EXPECT_EQ(QL_CheckAgreement(tr), "");
    EXPECT_EQ(tr.Book().ownEqnCount, c.count) << c.first;
    EXPECT_THAT(QL_RenderTrees(tr), ::testing::Contains(HasSubstr(std::string(c.first) + " g")));
  }
}

TEST_F(ApparentToTrueTest, AMissingApparentListOrComponentFailsTheBuildNamingIt) {
  Lists({}, kThree);
  std::string why = ErrorOf([&] {
    Build("TESTTRUEPARENT");
    Session().CompileEquations();
  });
  EXPECT_THAT(why, AllOf(HasSubstr("TRUEPROP[1]"), HasSubstr("\"Rigorous\""), HasSubstr("APPCOMPLST")));
  Lists(kThree, {"WATER", "METHANOL"});
  why = ErrorOf([&] {
    Build("TESTTRUEPARENT");
    Session().CompileEquations();
  });
  EXPECT_THAT(why, AllOf(HasSubstr("ETHANOL"), HasSubstr("\"TrueList\"")));
}

TEST_F(ApparentToTrueTest, AMissingTrueListOrParentFailsNamingIt) {
  Lists(kThree, {});
  std::string why = ErrorOf([&] {
    Build("TESTTRUEPARENT");
    Session().CompileEquations();
  });
  EXPECT_THAT(why, HasSubstr("'TrueList'"));
  why = ErrorOf([&] { Build("TRUECOMPREPZW"); });
  EXPECT_THAT(why, AllOf(HasSubstr("TRUECOMPREPZW"), HasSubstr("external reference")));
}

}  // namespace

namespace {

TEST_F(FrameworkTest, TheApparentToTrueModelRegistersItsReferencesInNameOrder) {
  QL_TRUECOMPREPZW m;
  std::vector<std::string> expected = {"ComponentList own 0 none"};
  for (const char* n : {"P", "SF_TR", "T", "TRUECOMPLST", "VALIDPHASES", "VF", "VF_TR", "X", "XL_TR", "XLS_TR", "XS_TR",
                        "Y", "Z"})
    expected.push_back(std::string(n) + " external 0 none");
  for (const char* o : {"APPCOMPLST own 0 none", "VALIDPHASESLOC own 0 none",
                        "LIQONLYCONV own 0 \"Use liquid only conversion or use vapor-liquid procedure\"",
                        "Z_AP own 0 none", "X_AP own 0 none",
                        "SFRAC own 0 \"Fraction of liquid + salt phase that is salt\"",
                        "TRRATIO own 0 \"Ratio of true moles to apparent moles\""})
    expected.push_back(o);
  EXPECT_THAT(QL_RenderRegistrations(m), ::testing::ElementsAreArray(expected));
}

}  // namespace
