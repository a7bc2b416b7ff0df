// The free-water flash model solved by the host in every flash basis, on its
// own variables and on a holder's, against the property core called directly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "freewater_solve.h"

namespace freewater {
namespace {

using propcore::FlashSpec;

// The settings that give a basis its specification, and start T or P one
// step away from the core's where the model solves for it; own reaches the
// model's own H.
std::vector<std::string> Specification(FlashSpec spec, const propcore::FlashResult& r, const std::string& own = "") {
  switch (spec) {
    case FlashSpec::kTP:
      return Join({Fix("T", r.t), Fix("P", r.p)});
    case FlashSpec::kPV:
      return Join({Fix("P", r.p), Fix("VF", r.vf), Start("T", r.t + 2.0)});
    case FlashSpec::kTV:
      return Join({Fix("T", r.t), Fix("VF", r.vf), Start("P", 1.05 * r.p)});
    case FlashSpec::kPH:
      return Join({Fix("P", r.p), Fix(own + "H", r.h), Start("T", r.t + 2.0)});
  }
  return {};
}

// Every check of a solved state against the core's flash r: the phases the
// core finds present, and for the equation bases the relations that hold for
// an absent phase (vapour Y = K1 X1; free water X2(WATER) = Y(WATER) / K2W).
// The properties are the core's at the model's own state.
void ExpectState(const View& v, const propcore::FlashResult& r, bool equationBasis, double tol) {
  const size_t n = v.comps.size();
  EXPECT_NEAR(v.T->Real(), r.t, tol);
  EXPECT_NEAR(v.P->Real(), r.p, tol);
  EXPECT_NEAR(v.VF->Real(), r.vf, tol);
  EXPECT_NEAR(v.LF1->Real(), r.lf1, tol);
  EXPECT_NEAR(v.LF2->Real(), r.lf2, tol);
  EXPECT_NEAR(v.HL1->Real(), r.hl1, tol);
  EXPECT_NEAR(v.HL2->Real(), r.hl2, tol);
  const auto x1 = v.x1(), x2 = v.x2(), y = v.y();
  const CoreProperties c = CoreAt(v.comps, v.T->Real(), v.P->Real(), x1, y);
  const bool vapour = r.vf > 0.0 || !equationBasis;
  const bool freeWater = r.lf2 > 0.0 || !equationBasis;
  if (vapour) {
    EXPECT_NEAR(v.HV->Real(), r.hv, tol);
    EXPECT_NEAR(v.H->Real(), r.h, tol);
  }
  for (size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(v.comps[i]);
    EXPECT_NEAR(x1[i], r.x1[i], tol);
    EXPECT_NEAR(y[i], vapour ? r.y[i] : c.k1[i] * x1[i], tol);
    const bool water = v.comps[i] == "WATER";
    EXPECT_NEAR(x2[i], freeWater ? r.x2[i] : (water ? y[i] / c.k2w : 0.0), tol);
    if (freeWater) {
      EXPECT_EQ(r.x2[i], water ? 1.0 : 0.0) << "the core's free water is pure water";
    }
    EXPECT_NEAR(v.k1()[i], c.k1[i], 1e-8 * c.k1[i]);
  }
  EXPECT_NEAR(v.RHOV->Real(), c.rhov, 1e-8);
  EXPECT_NEAR(v.RHOL1->Real(), c.rhol1, 1e-8);
  EXPECT_NEAR(v.RHOL2->Real(), c.rhol2, 1e-8);
  EXPECT_NEAR(v.MWL1->Real(), c.mwl1, 1e-8);
  EXPECT_NEAR(v.MWV->Real(), c.mwv, 1e-8);
  EXPECT_NEAR(v.MWL2->Real(), 18.01528, 1e-12);
  EXPECT_NEAR(v.K1W->Real(), c.k1w, 1e-8 * c.k1w);
  EXPECT_NEAR(v.K2W->Real(), c.k2w, 1e-8 * c.k2w);
  EXPECT_NEAR(v.RHOML1->Real(), v.RHOL1->Real() * v.MWL1->Real(), 1e-9);
  EXPECT_NEAR(v.RHOML2->Real(), v.RHOL2->Real() * 18.01528, 1e-9);
  if (equationBasis && !vapour) {
    // Below the heteroazeotrope the vapour factor takes up the sum's shortfall.
    double sumY = 0.0;
    for (double yi : y) sumY += yi;
    EXPECT_NEAR(v.VFACTOR->Real(), 1.0 - sumY, 1e-9);
    EXPECT_NEAR(v.VFR->Real(), -v.VFACTOR->Real(), 1e-9);
  }
}

// One basis on one mixture; spec and its two values feed the core's flash.
struct BasisCase {
  const char* label;
  const char* basis;
  const Feed* feed;
  FlashSpec spec;
  double first, second;
};

// The phases the estimate of the immiscible-liquid law predicts, before the model is held to them.
void ExpectPhases(const BasisCase& c, const propcore::FlashResult& r) {
  const std::string label = c.label;
  if (label.find("70C") != std::string::npos) {
    EXPECT_EQ(r.vf, 0.0);
    EXPECT_GT(r.lf2, 0.0);
  } else if (label.find("95C") != std::string::npos) {
    EXPECT_NEAR(r.vf, 0.54, 0.03);
    EXPECT_EQ(r.lf2, 0.0);
  } else {
    EXPECT_GT(r.vf, 0.0);
    EXPECT_GT(r.lf1, 0.0);
    EXPECT_GT(r.lf2, 0.0);
  }
  // The binary's three phases coexist where p_w + p_tol = P: about 84.4 C at
  // 1 atm with y_w about 0.55; at 80 C the two pressures sum to about 0.86 bar.
  if (c.feed == &kEven && c.spec != FlashSpec::kTP && c.spec != FlashSpec::kTV) {
    EXPECT_NEAR(r.t, 84.4, 0.5);
    EXPECT_NEAR(r.y[1], 0.55, 0.02);
  }
  if (c.spec == FlashSpec::kTV) {
    EXPECT_NEAR(r.p, 0.86, 0.02);
  }
}

propcore::FlashResult CoreOf(const BasisCase& c) {
  if (c.spec == FlashSpec::kPH) {
    // H of the P-V state at VF 0.3.
    const propcore::FlashResult pv = CoreFlash(*c.feed, FlashSpec::kPV, c.first, 0.3);
    return CoreFlash(*c.feed, FlashSpec::kPH, c.first, pv.h);
  }
  return CoreFlash(*c.feed, c.spec, c.first, c.second);
}

const BasisCase kBases[] = {
    {"Equation_two_liquids_70C", "Equation", &kEven, FlashSpec::kTP, 70.0, kOneAtm},
    {"Procedure_two_liquids_70C", "Procedure", &kEven, FlashSpec::kTP, 70.0, kOneAtm},
    {"Equation_toluene_rich_95C", "Equation", &kTolueneRich, FlashSpec::kTP, 95.0, kOneAtm},
    {"Procedure_toluene_rich_95C", "Procedure", &kTolueneRich, FlashSpec::kTP, 95.0, kOneAtm},
    {"Equation_ternary_78C", "Equation", &kThree, FlashSpec::kTP, 78.0, kOneAtm},
    {"Procedure_ternary_78C", "Procedure", &kThree, FlashSpec::kTP, 78.0, kOneAtm},
    {"ProcedurePV_binary", "ProcedurePV", &kEven, FlashSpec::kPV, kOneAtm, 0.3},
    {"ProcedurePH_binary", "ProcedurePH", &kEven, FlashSpec::kPH, kOneAtm, 0.0},
    {"ProcedureTV_binary_80C", "ProcedureTV", &kEven, FlashSpec::kTV, 80.0, 0.3},
};

class Flash2WBasisTest : public FreeWaterTest, public ::testing::WithParamInterface<BasisCase> {};

TEST_P(Flash2WBasisTest, ReachesTheCoresStateOnItsOwnVariables) {
  const BasisCase& c = GetParam();
  const propcore::FlashResult r = CoreOf(c);
  ExpectPhases(c, r);
  const bool equation = std::string(c.basis) == "Equation";
  Build("PROPS_FLASH2W",
        Join({StartNear(*c.feed, r, equation), Specification(c.spec, r), FixedZ(*c.feed), {std::string("FLASHBASIS=") + c.basis}}),
        c.feed->components);
  EXPECT_LE(Solve(), 1e-9);
  ExpectState(Look(), r, std::string(c.basis) == "Equation", 1e-8);
}

TEST_P(Flash2WBasisTest, ReachesTheCoresStateOnTheHoldersVariables) {
  const BasisCase& c = GetParam();
  const propcore::FlashResult r = CoreOf(c);
  const bool equation = std::string(c.basis) == "Equation";
  Build("FLASH2WHOLDER",
        Join({StartNear(*c.feed, r, equation, "PFLASH2W[1]."), Specification(c.spec, r, "PFLASH2W[1]."), FixedZ(*c.feed, "PFLASH2W[1]."),
              {std::string("PFLASH2W[1].FLASHBASIS=") + c.basis}}),
        c.feed->components);
  EXPECT_LE(Solve(), 1e-9);
  ExpectState(Look(), r, std::string(c.basis) == "Equation", 1e-8);
}

// The smoothed basis shifts the state by the rounding of its corners: each
// present phase's fraction times its factor is a quarter of the tolerance.
TEST_F(FreeWaterTest, TheSmoothedBasisRoundsEachCornerByAQuarterOfItsTolerance) {
  const propcore::FlashResult r = CoreFlash(kThree, FlashSpec::kTP, 78.0, kOneAtm);
  Build("PROPS_FLASH2W",
        Join({StartNear(kThree, r, true), Fix("T", 78.0), Fix("P", kOneAtm), FixedZ(kThree), {"FLASHBASIS=SmoothEquation"}}),
        kTernary);
  EXPECT_LE(Solve(), 1e-9);
  const View v = Look();
  EXPECT_NEAR(v.VF->Real() * v.VFACTOR->Real(), 0.25e-6, 1e-12);
  EXPECT_NEAR(v.LF1->Real() * v.L1FACTOR->Real(), 0.25e-6, 1e-12);
  EXPECT_NEAR(v.LF2->Real() * v.L2FACTOR->Real(), 0.25e-6, 1e-12);
  EXPECT_NEAR(v.VF->Real(), r.vf, 1e-5);
  EXPECT_NEAR(v.LF2->Real(), r.lf2, 1e-5);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(v.x1()[i], r.x1[i], 1e-5);
    EXPECT_NEAR(v.y()[i], r.y[i], 1e-5);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBasis, Flash2WBasisTest, ::testing::ValuesIn(kBases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace freewater
