// A column section at total reflux: stages of the test components LIGHT and
// HEAVY joined in the test parent, a boil-up of 20 % LIGHT at the bottom, and
// at the top either a total condenser written as equations or the condenser
// model. With constant molar overflow (HL 0, HV 0.03 at any T) every flow is
// the boil-up's 10 kmol/hr; at total reflux the vapour rising from a stage has
// the composition of the liquid coming down to it, y(k + 1) = x(k), and each
// stage is an equilibrium stage, y = 2x/(1 + x). So from the bottom, x(N) =
// 0.2 and x(k) = 2x(k + 1)/(1 + x(k + 1)): at the top y(1)/(1 - y(1)) =
// 0.25 2^N, Fenske's relation for relative volatility 2.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "column_fixture.h"
#include "host/properties_file.h"
#include "platform/routines/propcore/propcore.h"
#include "stage_section.h"
#include "test_components.h"
#include "tests/host/host_fixture.h"

namespace {

class StageSectionTest : public TestComponentsTest {
 protected:
  QL_STAGESECTION& Host(int nstage, bool condenser) {
    session_ = std::make_unique<HostSession>(StageSectionTypes(), "STAGESECTION");
    session_->SetComponents({"LIGHT", "HEAVY"});
    session_->Set("NSTAGE=" + std::to_string(nstage));
    session_->Set(std::string("CONDENSER=") + (condenser ? "true" : "false"));
    session_->Build();
    for (const auto& a : Settings(nstage, condenser)) session_->Set(a);
    session_->Build();
    session_->BuildEquations();
    return static_cast<QL_STAGESECTION&>(session_->root());
  }
  // Holdups steady; the boil-up's composition; every stage started at the
  // middle of the column (T 120 C, x 0.5, y 0.6, flows 10).
  static std::vector<std::string> Settings(int nstage, bool condenser) {
    std::vector<std::string> s = {"BOILUP.Z[LIGHT]=0.2", "BOILUP.Z[HEAVY]=0.8", "BOILUP.T=126.8",
                                  "REFLUX.T=112.5"};
    for (int k = 1; k <= nstage; ++k) {
      const std::string st = "STAGE[" + std::to_string(k) + "].";
      for (const char* a : {"MC[LIGHT].SPEC=steady", "MC[HEAVY].SPEC=steady", "T=120", "FV_OUT=10",
                            "FV_OUTU=10", "LIQOUT.F=10", "FL_OUTR=10", "X[LIGHT]=0.5", "X[HEAVY]=0.5",
                            "Y[LIGHT]=0.6", "Y[HEAVY]=0.4"})
        s.push_back(st + a);
    }
    if (condenser)
      for (const char* a : {"COND[1].T=115", "COND[1].X[LIGHT]=0.7", "COND[1].X[HEAVY]=0.3", "COND[1].Y[LIGHT]=0.8",
                            "COND[1].Y[HEAVY]=0.2"})
        s.push_back(a);
    return s;
  }
};

// The liquid leaving each stage from the bottom up by the closed form, top first.
std::vector<double> TotalRefluxLiquids(int nstage) {
  std::vector<double> x(static_cast<size_t>(nstage));
  double xk = 0.2;
  for (int k = nstage; k >= 1; --k) {
    x[static_cast<size_t>(k - 1)] = xk;
    xk = 2 * xk / (1 + xk);
  }
  return x;
}

TEST_F(StageSectionTest, TotalRefluxGivesTheEquilibriumStaircase) {
  // The closed form against the worked four-stage profile.
  const std::vector<double> x4 = TotalRefluxLiquids(4);
  const double want[] = {2.0 / 3.0, 0.5, 1.0 / 3.0, 0.2};
  const double temperatures[] = {115.085, 118.757, 122.954, 126.796};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(x4[static_cast<size_t>(k)], want[k], 1e-12);
    EXPECT_NEAR(TestBubblePoint(want[k]), temperatures[k], 1e-3);
  }

  struct Case {
    const char* what;
    int nstage;
    bool condenser;
    double top;  // y(1)
  } cases[] = {
      {"four stages under a total condenser", 4, false, 0.8},
      {"ten stages under a total condenser", 10, false, 0.996109},
      {"four stages under the condenser model", 4, true, 0.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QL_STAGESECTION& h = Host(c.nstage, c.condenser);
    EXPECT_LE(SolveSquare(), 1e-8);
    const std::vector<double> x = TotalRefluxLiquids(c.nstage);
    for (int k = 1; k <= c.nstage; ++k) {
      SCOPED_TRACE("stage " + std::to_string(k));
      QL_STAGEZW& st = h.Stage(k);
      const double xk = x[static_cast<size_t>(k - 1)];
      const double yk = 2 * xk / (1 + xk);
      EXPECT_NEAR(R(st.X.Find("LIGHT")), xk, 1e-7);
      EXPECT_NEAR(R(st.Y.Find("LIGHT")), yk, 1e-7);
      EXPECT_NEAR(R(st.LIQOUT.Z.Find("LIGHT")), xk, 1e-7);
      EXPECT_NEAR(R(st.VAPOUT.Z.Find("LIGHT")), yk, 1e-7);
      EXPECT_NEAR(R(st.T), TestBubblePoint(xk), 1e-5);
      EXPECT_NEAR(R(st.LIQOUT.F), 10.0, 1e-6);
      EXPECT_NEAR(R(st.VAPOUT.F), 10.0, 1e-6);
      // What comes down to the stage is what rises from it.
      EXPECT_NEAR(R(st.LIQIN.Z.Find("LIGHT")), yk, 1e-7);
      EXPECT_NEAR(R(st.LIQIN.F), 10.0, 1e-6);
    }
    EXPECT_NEAR(R(h.Stage(1).Y.Find("LIGHT")), c.top, 1e-6);
    const double y1 = R(h.Stage(1).Y.Find("LIGHT"));
    EXPECT_NEAR(y1 / (1 - y1), 0.25 * std::pow(2.0, c.nstage), 1e-5 * std::pow(2.0, c.nstage));
    if (c.condenser) {
      // The whole overhead vapour condensed at its bubble point.
      QL_CONDENSERZW& cond = h.Condenser();
      EXPECT_NEAR(R(cond.T), TestBubblePoint(0.8), 1e-6);
      EXPECT_NEAR(R(cond.T), 112.452, 1e-3);
      EXPECT_NEAR(R(cond.Q), 10 * (0.0 - 0.03), 1e-6);
      EXPECT_NEAR(R(cond.LIQOUT.Z.Find("LIGHT")), 0.8, 1e-7);
      EXPECT_NEAR(R(cond.LIQOUT.H), 0.0, 1e-9);
      EXPECT_NEAR(R(cond.LIQOUT.F), 10.0, 1e-6);
    }
  }
}

}  // namespace
