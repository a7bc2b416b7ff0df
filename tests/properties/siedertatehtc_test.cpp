// The film coefficient: a water-cooled jacket (service side) and an agitated
// vessel (process side) against hand-worked Nusselt, Reynolds and Prandtl
// numbers, the fallback of an empty vessel, and the build-time choice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "media_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class SiederTateTest : public MediaTest {
 protected:
  QL_SIEDERTATEHTC& Film(const std::vector<std::string>& extra) {
    // Water: 1 cP in the bulk and at the wall, k 0.6 W/m/K, cp 4.18 kJ/kg/K,
    // 1000 kg/m3, 1 m/s in a 0.05 m channel; f 0.027 with 0.8, 1/3, 0.14.
    std::vector<std::string> settings = {"ML=10"};
    const char* inputs[] = {"MU=1", "MUW=1", "KF=0.6", "CP=4.18", "RHOM=1000", "VEL=1", "DH=0.05", "DN=0.05",
                            "FCOEFF=0.027", "ARE=0.8", "BPR=0.333333333333333333", "CMU=0.14", "NSPEED=120",
                            "DAG=0.5"};
    for (const char* in : inputs) {
      std::string s(in);
      std::string name = s.substr(0, s.find('='));
      settings.push_back("FILM[1]." + s);
      settings.push_back("FILM[1]." + name + ".SPEC=fixed");
    }
    for (const auto& e : extra) settings.push_back(e);
    auto& parent = SolveAs<QL_TESTFILMPARENT>("TESTFILMPARENT", settings);
    return parent.FILM.Find(1);
  }
};

TEST_F(SiederTateTest, CoefficientOnEachSide) {
  struct Case {
    std::vector<std::string> settings;
    double re, pr, htc;
    const char* what;
  } cases[] = {
      // Re = 1000 * 1 * 0.05 / 0.001, Pr = 4180 * 0.001 / 0.6,
      // HTC = 0.6 / 0.05 * 0.027 Re^0.8 Pr^(1/3) / 1000.
      {{"FILM[1].SIDECALCULATED=Service"}, 50000, 6.9666667, 3.5540977, "service"},
      {{"FILM[1].SIDECALCULATED=service"}, 50000, 6.9666667, 3.5540977, "service, other case"},
      {{"FILM[1].SIDECALCULATED=Service", "ML=0"}, 50000, 6.9666667, 3.5540977, "service, empty vessel"},
      // The wall correction (1/2)^0.14.
      {{"FILM[1].SIDECALCULATED=Service", "FILM[1].MUW=2"}, 50000, 6.9666667, 3.2254117, "wall viscosity 2 cP"},
      // Agitator: Re = 1000 * (120/60) * 0.5^2 / 0.001.
      {{"ML=1"}, 500000, 6.9666667, 22.424840, "process"},
      // An empty vessel: the fallback values.
      {{"ML=0"}, 1000, 1, 0.5, "process, empty vessel"},
      {{"ML=1e-5"}, 1000, 1, 0.5, "process, holdup at the threshold"},
  };
  for (const auto& c : cases) {
    auto& f = Film(c.settings);
    EXPECT_NEAR(f.RENUMBER.Real(), c.re, 1e-6 * c.re) << c.what;
    EXPECT_NEAR(f.PRNUMBER.Real(), c.pr, 1e-6 * c.pr) << c.what;
    EXPECT_NEAR(f.HTC.Real(), c.htc, 1e-6 * c.htc) << c.what;
    EXPECT_NEAR(f.HTC1.Real(), c.htc, 1e-6 * c.htc) << c.what;
  }
}

// HTC passes HTC1 on with a floor of 0.001 kW/m2/K.
TEST_F(SiederTateTest, CoefficientFloor) {
  auto& f = Film({"FILM[1].SIDECALCULATED=Service", "FILM[1].FCOEFF=0.0000027"});
  EXPECT_NEAR(f.HTC1.Real(), 3.5540977e-4, 1e-6 * 3.5540977e-4);
  EXPECT_DOUBLE_EQ(f.HTC.Real(), 0.001);
}

TEST_F(SiederTateTest, SideDecidesTheReynoldsEquation) {
  const std::string nusselt =
      "eq 0 QL_Eqn1 g130: (- (* (* HTC1 DN) (^ (max MUW 0.001) CMU)) (* 0.001 (* (* KF FCOEFF) (* (* (^ RENUMBER ARE) "
      "(^ PRNUMBER BPR)) (^ (max MU 0.001) CMU)))))";
  const std::string prandtl = "eq 2 QL_Eqn4 g130: (- (* PRNUMBER KF) (* 1000 (* CP (* 0.001 MU))))";
  const std::string condition = "if QL_If1 first=0 pos=1: (or (== \"Service\" SIDECALCULATED) (> ::ML 1e-05))";
  const std::vector<std::string> fallback = {
      "eq 0 QL_Eqn5 g130: (+ -0.5 HTC1)", "eq 1 QL_Eqn6 g130: (+ -1000.0 RENUMBER)",
      "eq 2 QL_Eqn7 g130: (+ -1.0 PRNUMBER)", "conditional", "eq 3 QL_Eqn8 g131: (- HTC (max HTC1 0.001))"};
  struct Case {
    const char* side;
    std::string reynolds;
  } cases[] = {
      {"Service", "eq 1 QL_Eqn2 g130: (- (* RENUMBER (* 0.001 MU)) (* (* RHOM VEL) DH))"},
      {"SERVICE", "eq 1 QL_Eqn2 g130: (- (* RENUMBER (* 0.001 MU)) (* (* RHOM VEL) DH))"},
      {"Process",
       "eq 1 QL_Eqn3 g130: (- (* RENUMBER (* 0.001 MU)) (* 0.016666666666666666 (* (* RHOM NSPEED) (* DAG DAG))))"},
  };
  for (const auto& c : cases) {
    auto& p = Build("TESTFILMPARENT", {std::string("FILM[1].SIDECALCULATED=") + c.side});
    auto& f = dynamic_cast<QL_TESTFILMPARENT&>(p).FILM.Find(1);
    auto run = RunEquations(f);
    EXPECT_EQ(run.setUp, 4) << c.side;
    EXPECT_EQ(run.jac, 4) << c.side;
    std::vector<std::string> expected = {nusselt, c.reynolds, prandtl, "conditional", condition};
    expected.insert(expected.end(), fallback.begin(), fallback.end());
    EXPECT_EQ(QL_RenderTrees(f), expected) << c.side;
    EXPECT_EQ(QL_CheckAgreement(f), "") << c.side;
  }
}

TEST_F(SiederTateTest, RegistrationAssignmentsAndAnUnboundHoldup) {
  auto& p = Build("TESTFILMPARENT");
  auto& f = dynamic_cast<QL_TESTFILMPARENT&>(p).FILM.Find(1);
  auto lines = QL_RenderRegistrations(f);
  EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              ElementsAre("ComponentList own 0 none", "ML external 0 none",
                          "SIDECALCULATED own 0 \"Are we calculating Process side (vessel) or Service side (jacket "
                          "or coils)?\"",
                          "HTC own 0 \"Heat transfer coefficient\""));
  EXPECT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[17], "VEL own 0 \" fluid velocity\"");
  EXPECT_STREQ(f.SIDECALCULATED.fv(), "Process");
  EXPECT_DOUBLE_EQ(f.HTC.Real(), 0.5);
  EXPECT_DOUBLE_EQ(f.HTC1.Real(), 0.5);

  std::string error = ErrorOf([&] { Solve("SIEDERTATEHTC"); });
  EXPECT_THAT(error, HasSubstr("ML"));
  EXPECT_THAT(error, HasSubstr("not bound"));
  EXPECT_THAT(ErrorOf([&] { Build("SIEDERTATEHTC", {"SIDECALCULATED=Vessel"}); }), HasSubstr("not a valid value"));
}

}  // namespace
