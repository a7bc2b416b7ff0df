// The stage-efficiency classes with rigorous K-values (QLPropMod, and the
// polymer form in tolmex) through the template: every class at a known state
// against the core's own K-values, the analytic derivatives against
// differences, residuals that vanish at a flash's equilibrium and at the
// Murphree relation, the local forms agreeing at their fit's state, and the
// failures the routines report.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/routines/propcore/propcore.h"
#include "proc_call.h"
#include "procedures/efficiency_procs.h"
#include "procedures/local_efficiency_procs.h"
#include "procedures/local_fit_procs.h"

namespace {

using namespace proc_call;

// Water, ethanol and 1-butanol: an NRTL liquid, so K depends on x.
const std::vector<std::string> kNames{"WATER", "ETHANOL", "1-BUTANOL"};
constexpr double kT = 75.0, kP = 1.1, kLock = 0.05;
const std::vector<double> kY{0.45, 0.35, 0.20}, kX{0.60, 0.15, 0.25}, kEff{0.9, 0.7, 1.0}, kYin{0.30, 0.30, 0.40};
const std::vector<double> kSegments{2.0, 3.0};

std::vector<double> CoreK(const std::vector<std::string>& names, double T, double P, const std::vector<double>& x) {
  propcore::Mixture m;
  EXPECT_EQ(propcore::Mixture::Make(names, m), propcore::kOk);
  std::vector<double> k(names.size());
  EXPECT_EQ(propcore::KValues(m, T, P, x.data(), k.data()), propcore::kOk);
  return k;
}

// The relation written out with the core's K: vaporisation without yin.
std::vector<double> Relation(double lock, const std::vector<double>* yin) {
  const auto k = CoreK(kNames, kT, kP, kX);
  std::vector<double> r;
  for (size_t i = 0; i < k.size(); ++i) {
    const double eq = (1.0 + lock) * k[i] * kX[i], in = yin ? (*yin)[i] : 0.0;
    r.push_back(kY[i] - (in + kEff[i] * (eq - in)));
  }
  return r;
}

class EfficiencyTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    SetComponents(kNames);
  }
  QL_COMPONENTLISTNAME list;

  // A call evaluated once; the output runs over the first argument's
  // elements, or is a scalar for the one-component classes.
  std::vector<double> Evaluate(Factory make, const std::vector<Arg>& args, int* status = nullptr) {
    Call c;
    Build(c, make, args, {args[0].kind == Arg::Vars ? static_cast<int>(args[0].x.size()) : 0}, &list);
    return c.Computed(status);
  }
};

TEST_F(EfficiencyTest, EveryClassGivesTheRelationWithTheCoresKValuesAndTheAnalyticOnesTheirDerivatives) {
  const Arg phases = SP("Vapor-Liquid");
  const struct {
    const char* name;
    Factory make;
    std::vector<Arg> in;
    std::vector<double> expected;
    bool analytic;
  } cases[] = {
      {"vaporisation", Make<QLProc_PYKX>, {VA(kY), VA(kX), VA(kEff), V(kLock), V(kT), V(kP), phases},
       Relation(kLock, nullptr), true},
      {"vaporisation, constant offset", Make<QLProc_PYKX>, {VA(kY), VA(kX), VA(kEff), RC(0.0), V(kT), V(kP), phases},
       Relation(0.0, nullptr), true},
      {"polymer vaporisation", Make<QLProc_PYKXP>,
       {VA(kY), VA(kX), VA(kEff), V(kLock), V(kT), V(kP), V(0.7), VA(kSegments), V(1.3), phases},
       Relation(kLock, nullptr), false},
      {"Murphree", Make<QLProc_PYKX_MURPHREE>, {VA(kY), VA(kX), VA(kEff), V(kLock), VA(kYin), V(kT), V(kP), phases},
       Relation(kLock, &kYin), true},
      {"free-water vaporisation", Make<QLProc_PYKX_WAT>, {VA(kY), VA(kX), VA(kEff), V(kT), V(kP)},
       Relation(0.0, nullptr), false},
      {"free-water Murphree", Make<QLProc_PYKX_MURPHREE_WAT>, {VA(kY), VA(kX), VA(kEff), VA(kYin), V(kT), V(kP)},
       Relation(0.0, &kYin), false},
  };
  // Every input the template may write back is written back after each call:
  // a routine that touched one would move its variable.
  QL_GetProcedureOptions().postsetInputs = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Call call;
    Build(call, c.make, c.in, {3}, &list);
    int status = 0;
    const auto got = call.Computed(&status);
    ASSERT_EQ(status, 0) << call.proc->LastMessage();
    ASSERT_EQ(got.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-13) << i;
    if (c.analytic) ExpectDerivativesMatchDifferences(call, c.name);
    for (size_t k = 0; k < c.in.size(); ++k)
      for (size_t e = 0; e < c.in[k].x.size() && c.in[k].kind != Arg::RealConst; ++e)
        EXPECT_EQ(call.Input(k, e).Real(), c.in[k].x[e]) << "input " << k;
  }
}

// The residuals vanish where the vapour is in equilibrium with the liquid of
// a flash, at efficiency 1 and at the Murphree relation with efficiency below 1.
TEST_F(EfficiencyTest, ResidualsVanishAtAFlashsEquilibriumAndAtTheMurphreeRelation) {
  const std::vector<std::string> names{"ETHANOL", "WATER"};
  SetComponents(names);
  propcore::Mixture m;
  ASSERT_EQ(propcore::Mixture::Make(names, m), propcore::kOk);
  propcore::FlashResult r;
  const double T = 85.0, P = 1.01325, z[] = {0.3, 0.7};
  ASSERT_EQ(propcore::Flash(m, propcore::Phases::kVaporLiquid, propcore::FlashSpec::kTP, T, P, z, r), propcore::kOk);
  ASSERT_GT(r.vf, 0.05);
  ASSERT_LT(r.vf, 0.95);
  // The Murphree vapour leaving a stage of efficiency 0.6 with an offset of
  // 0.1 on K: yin + E ((1 + lock) y* - yin), y* the flash's vapour.
  const std::vector<double> yin{0.05, 0.95}, one{1.0, 1.0}, e{0.6, 0.6};
  std::vector<double> y;
  for (int i = 0; i < 2; ++i) y.push_back(yin[i] + 0.6 * (1.1 * r.y[i] - yin[i]));
  const Arg phases = SP("Vapor-Liquid");
  const struct {
    const char* name;
    Factory make;
    std::vector<Arg> in;
  } cases[] = {
      {"vaporisation", Make<QLProc_PYKX>, {VA(r.y), VA(r.x1), VA(one), RC(0.0), V(T), V(P), phases}},
      {"polymer vaporisation", Make<QLProc_PYKXP>,
       {VA(r.y), VA(r.x1), VA(one), RC(0.0), V(T), V(P), V(1.0), VA(kSegments), V(1.0), phases}},
      {"Murphree", Make<QLProc_PYKX_MURPHREE>, {VA(y), VA(r.x1), VA(e), V(0.1), VA(yin), V(T), V(P), phases}},
      {"Murphree at efficiency 1", Make<QLProc_PYKX_MURPHREE>,
       {VA(r.y), VA(r.x1), VA(one), RC(0.0), VA(yin), V(T), V(P), phases}},
      {"free-water vaporisation", Make<QLProc_PYKX_WAT>, {VA(r.y), VA(r.x1), VA(one), V(T), V(P)}},
  };
  for (const auto& c : cases) {
    int status = 0;
    const auto got = Evaluate(c.make, c.in, &status);
    ASSERT_EQ(status, 0) << c.name;
    for (double v : got) EXPECT_NEAR(v, 0.0, 1e-9) << c.name;
  }

  // Toluene over water at one atmosphere, just above the three-phase point:
  // vapour and the toluene-rich liquid, water included in both.
  const std::vector<std::string> wet{"TOLUENE", "WATER"};
  SetComponents(wet);
  ASSERT_EQ(propcore::Mixture::Make(wet, m), propcore::kOk);
  const double zw[] = {0.7, 0.3};
  ASSERT_EQ(propcore::Flash(m, propcore::Phases::kVaporLiquidFreeWater, propcore::FlashSpec::kTP, 84.5, P, zw, r),
            propcore::kOk);
  ASSERT_GT(r.vf, 0.05);
  ASSERT_GT(r.lf1, 0.05);
  int status = 0;
  for (double v : Evaluate(Make<QLProc_PYKX_WAT>, {VA(r.y), VA(r.x1), VA(one), V(84.5), V(P)}, &status))
    EXPECT_NEAR(v, 0.0, 1e-9);
  EXPECT_EQ(status, 0);
  for (double v : Evaluate(Make<QLProc_PYKX_MURPHREE_WAT>, {VA(r.y), VA(r.x1), VA(e), VA(r.y), V(84.5), V(P)}, &status))
    EXPECT_NEAR(v, 0.0, 1e-9);
  EXPECT_EQ(status, 0);
}

// At the state of its fit a local data set gives the rigorous residuals: the
// local mode starts where the rigorous one stands.
TEST_F(EfficiencyTest, TheLocalFormsGiveTheRigorousResidualsAtTheirFitsState) {
  Call fit;
  const std::vector<Arg> state{V(kT), V(kP), VA(kX), VA(kY), V(0.5), VA({1.0, 1.0, 1.0}), V(0.0), V(0.0), V(0.0),
                               V(0.0), V(0.0), V(0.0), IC(0)};
  Build(fit, Make<QLProc_PFLASH2_PAR>, state, {0}, &list);
  int status = 0;
  const double id = fit.Computed(&status)[0];
  ASSERT_EQ(status, 0) << fit.proc->LastMessage();
  const auto vaporisation = Relation(kLock, nullptr), murphree = Relation(kLock, &kYin);
  for (size_t i = 0; i < kNames.size(); ++i) {
    SCOPED_TRACE(kNames[i]);
    const auto local = Evaluate(Make<QLProc_PYKXL>, {V(kY[i]), V(kX[i]), V(kEff[i]), V(kLock), V(kT), V(kP),
                                                     SC(kNames[i]), V(id), IC(1)});
    EXPECT_NEAR(local[0], vaporisation[i], 1e-13);
    const auto localM = Evaluate(Make<QLProc_PYKX_MURPHREEL>, {V(kY[i]), V(kX[i]), V(kEff[i]), V(kLock), V(kYin[i]),
                                                               V(kT), V(kP), SC(kNames[i]), V(id), IC(1)});
    EXPECT_NEAR(localM[0], murphree[i], 1e-13);
  }
}

// Failures come back through the failure flag (status -1000 - IFAIL): no
// component list, vectors of another list, and states or values the core
// refuses. QLPropMod and tolmex number them their own way.
TEST_F(EfficiencyTest, FailuresAreReportedThroughTheFailureFlag) {
  const double nan = std::nan("");
  const Arg phases = SP("Vapor-Liquid");
  auto pykx = [&](std::vector<double> x, double T, double P, std::vector<double> eff) {
    return std::vector<Arg>{VA(std::vector<double>(x.size(), 0.3)), VA(x), VA(eff), RC(0.0), V(T), V(P), phases};
  };
  auto pykxp = [&](std::vector<double> x, double T, double P, std::vector<double> eff) {
    return std::vector<Arg>{VA(std::vector<double>(x.size(), 0.3)), VA(x), VA(eff), RC(0.0), V(T), V(P), V(1.0),
                            VA(kSegments), V(1.0), phases};
  };
  const int bad = 100 - propcore::kBadInput;
  const Outs three{3};
  SetComponents({});
  ExpectRefused({{"no components", Make<QLProc_PYKX>, pykx(kX, kT, kP, kEff), three, 6},
                 {"no components, polymer", Make<QLProc_PYKXP>, pykxp(kX, kT, kP, kEff), three, 91}},
                &list);
  SetComponents({"WATER", "MERCURY", "ETHANOL"});
  ExpectRefused({{"a component the core does not know", Make<QLProc_PYKX_WAT>,
                  {VA(kY), VA(kX), VA(kEff), V(kT), V(kP)}, three, 6}},
                &list);
  SetComponents(kNames);
  ExpectRefused(
      {
          {"a vector of another list", Make<QLProc_PYKX_MURPHREE>,
           {VA(kY), VA({0.5, 0.5}), VA(kEff), RC(0.0), VA(kYin), V(kT), V(kP), phases}, three, 5},
          {"a vector of another list, polymer", Make<QLProc_PYKXP>, pykxp({0.5, 0.5}, kT, kP, {1.0, 1.0}), {2}, 92},
          {"below absolute zero", Make<QLProc_PYKX>, pykx(kX, -300.0, kP, kEff), three, bad},
          {"below absolute zero, polymer", Make<QLProc_PYKXP>, pykxp(kX, -300.0, kP, kEff), three, bad},
          {"no pressure", Make<QLProc_PYKX_MURPHREE_WAT>, {VA(kY), VA(kX), VA(kEff), VA(kYin), V(kT), V(0.0)}, three,
           bad},
          {"an efficiency that is not finite", Make<QLProc_PYKX>, pykx(kX, kT, kP, {1.0, nan, 1.0}), three, bad},
          {"no liquid", Make<QLProc_PYKX>, pykx({0.0, 0.0, 0.0}, kT, kP, kEff), three, bad},
      },
      &list);
}

}  // namespace
