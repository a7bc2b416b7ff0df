// The apparent-to-true composition classes through the template against the
// tolmex routines: without ions in the core the true species are the
// apparent ones, the liquid-plus-salt phase is the liquid, and the
// vapour-liquid form splits off the vapour of the core's flash; failures come
// back through the failure flag.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/routines/propcore/propcore.h"
#include "proc_call.h"
#include "procedures/true_composition_procs.h"

namespace {

using namespace proc_call;

const std::vector<std::string> kBrine{"WATER", "NACL", "NACL(S)", "KCL", "KCL(S)"};
const std::vector<std::string> kSaltyEthanol{"ETHANOL", "WATER", "NACL", "NACL(S)"};

class TrueCompositionTest : public FrameworkTest {
 protected:
  QL_COMPONENTLISTNAME list;
};

// The outputs in argument order: XLS, XL, XS, then the scalars.
std::vector<double> Outputs(const std::vector<double>& liquid, std::vector<double> scalars) {
  std::vector<double> out = liquid;
  out.insert(out.end(), liquid.begin(), liquid.end());
  out.insert(out.end(), liquid.size(), 0.0);
  out.insert(out.end(), scalars.begin(), scalars.end());
  return out;
}

propcore::FlashResult CoreFlash(const std::vector<std::string>& names, double T, double P,
                                const std::vector<double>& z) {
  propcore::Mixture m;
  EXPECT_EQ(propcore::Mixture::Make(names, m), propcore::kOk);
  propcore::FlashResult r;
  EXPECT_EQ(propcore::Flash(m, propcore::Phases::kVaporLiquid, propcore::FlashSpec::kTP, T, P, z.data(), r),
            propcore::kOk);
  return r;
}

TEST_F(TrueCompositionTest, TheTrueSpeciesAreTheApparentOnesAndTheVapourIsTheCoresFlash) {
  const std::vector<double> brine{0.88, 0.07, 0.0, 0.05, 0.0}, salty{0.25, 0.65, 0.10, 0.0};
  const auto boiling = CoreFlash(kSaltyEthanol, 90.0, 1.01325, salty);
  ASSERT_GT(boiling.vf, 0.05);
  ASSERT_LT(boiling.vf, 0.95);
  const auto cold = CoreFlash(kSaltyEthanol, 25.0, 1.01325, salty);
  ASSERT_EQ(cold.vf, 0.0);
  const struct {
    const char* name;
    const std::vector<std::string>* components;
    Factory make;
    std::vector<Arg> in;
    Outs outs;
    std::vector<double> expected;
  } cases[] = {
      {"brine", &kBrine, Make<QLProc_PTRUECMP2>, {V(60.0), V(1.0), VA(brine)}, {5, 5, 5, 0, 0},
       Outputs(brine, {0.0, 1.0})},
      {"brine with ethanol, liquid only", &kSaltyEthanol, Make<QLProc_PTRUECMP2>, {V(90.0), V(1.01325), VA(salty)},
       {4, 4, 4, 0, 0}, Outputs(salty, {0.0, 1.0})},
      {"boiling brine with ethanol", &kSaltyEthanol, Make<QLProc_PTRUECMPVLS>, {V(90.0), V(1.01325), VA(salty)},
       {4, 4, 4, 0, 0, 0}, Outputs(boiling.x1, {boiling.vf, 0.0, 1.0})},
      {"cold brine with ethanol", &kSaltyEthanol, Make<QLProc_PTRUECMPVLS>, {V(25.0), V(1.01325), VA(salty)},
       {4, 4, 4, 0, 0, 0}, Outputs(salty, {0.0, 0.0, 1.0})},
  };
  QL_GetProcedureOptions().postsetInputs = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetComponents(*c.components);
    Call call;
    Build(call, c.make, c.in, c.outs, &list);
    int status = 0;
    const auto got = call.Computed(&status);
    ASSERT_EQ(status, 0) << call.proc->LastMessage();
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.expected[k], 1e-12) << k;
    for (size_t k = 0; k < c.in.size(); ++k)
      for (size_t e = 0; e < c.in[k].x.size(); ++e) EXPECT_EQ(call.Input(k, e).Real(), c.in[k].x[e]) << k;
  }
}

TEST_F(TrueCompositionTest, FailuresAreReportedThroughTheFailureFlag) {
  const std::vector<double> brine{0.88, 0.07, 0.0, 0.05, 0.0};
  const int bad = 100 - propcore::kBadInput;
  const Outs liquid{5, 5, 5, 0, 0};
  SetComponents({});
  ExpectRefused({{"no components", Make<QLProc_PTRUECMP2>, {V(60.0), V(1.0), VA(brine)}, liquid, 91}}, &list);
  SetComponents(kBrine);
  ExpectRefused(
      {
          {"a composition of another list", Make<QLProc_PTRUECMPVLS>, {V(60.0), V(1.0), VA({0.5, 0.5})},
           {2, 2, 2, 0, 0, 0}, 92},
          {"outputs of another list", Make<QLProc_PTRUECMP2>, {V(60.0), V(1.0), VA(brine)}, {5, 5, 4, 0, 0}, 92},
          {"below absolute zero", Make<QLProc_PTRUECMP2>, {V(-300.0), V(1.0), VA(brine)}, liquid, bad},
          {"no pressure", Make<QLProc_PTRUECMP2>, {V(60.0), V(0.0), VA(brine)}, liquid, bad},
          {"a composition that is not finite", Make<QLProc_PTRUECMP2>,
           {V(60.0), V(1.0), VA({0.9, NAN, 0.0, 0.1, 0.0})}, liquid, bad},
          {"nothing to flash", Make<QLProc_PTRUECMPVLS>, {V(60.0), V(1.0), VA({0, 0, 0, 0, 0})}, {5, 5, 5, 0, 0, 0},
           bad},
      },
      &list);
}

}  // namespace
