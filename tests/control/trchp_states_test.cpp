// The total-reflux block with a pressure profile: the residuals of its first
// equations at hand-computed states of its test column (LIGHT25 and HEAVY25,
// molar weights 40 and 60, relative volatility 2.5), zero there and off zero
// where one value moves.
#include <gtest/gtest.h>

#include <cmath>

#include "trchp_fixture.h"

namespace {

class TotalRefluxChpStateTest : public TotalRefluxChpTest {
 protected:
  // Every residual of the equations of that name (all instances).
  void ExpectZero(const std::string& name, double tolerance = 1e-9) {
    const std::vector<double> r = ResidualsOf(Chp(), name);
    EXPECT_FALSE(r.empty()) << name;
    for (double v : r) EXPECT_NEAR(v, 0.0, tolerance) << name;
  }
  // The residuals of a two-phase flash of two components, all seven outputs.
  void ExpectFlashAtRest(const std::string& name) {
    for (const char* k : {"[1]", "[2_1]", "[2_2]", "[3_1]", "[3_2]", "[4]", "[5]"}) ExpectZero(name + k, 1e-6);
  }
  template <class A>
  static void PutPair(A& a, double light, double heavy) {
    Put(a.Find("LIGHT25"), light);
    Put(a.Find("HEAVY25"), heavy);
  }
};

TEST_F(TotalRefluxChpStateTest, TheChargeWeighsItsComponentsByTheirMolarWeights) {
  Host({});
  QL_TOTALREFLUXCHPZW& tr = Chp();
  // Half of 40 and half of 60: 50 kg/kmol, LIGHT25 0.5 * 40 / 50 = 0.4 of the mass.
  PutPair(tr.ZCHARGE, 0.5, 0.5);
  PutPair(tr.ZMCHARGE, 0.4, 0.6);
  Put(tr.MWCHARGE, 50);
  Put(tr.MCHARGE, 100);
  Put(tr.MMCHARGE, 5000);
  PutPair(tr.MCCHARGE, 50, 50);
  for (const char* name : {"QL_Eqn2", "QL_Eqn3", "QL_Eqn4", "QL_Eqn75"}) ExpectZero(name);
  // Mole fractions summing to 2 give the same molar weight and split, and
  // mass fractions scaled alike: 2 * 40 / 100 = 0.8 and 2 * 60 / 100 = 1.2.
  PutPair(tr.ZCHARGE, 1, 1);
  for (const char* name : {"QL_Eqn3", "QL_Eqn75"}) ExpectZero(name);
  EXPECT_NEAR(ResidualsOf(Chp(), "QL_Eqn2").at(0), 0.4 * 100 - 2 * 40, 1e-12);
  PutPair(tr.ZMCHARGE, 0.8, 1.2);
  ExpectZero("QL_Eqn2");
  // MWCHARGE * 2 = 100.
  Put(tr.MWCHARGE, 45);
  EXPECT_NEAR(ChpResidual("QL_Eqn3"), -10.0, 1e-12);
}

TEST_F(TotalRefluxChpStateTest, TheDrumHoldsItsCylinderOfLiquid) {
  Host({});
  QL_TOTALREFLUXCHPZW& tr = Chp();
  QL_REFLUXDRUMZW& d = host().DRUM.Find(1);
  // 0.25 * 3.141593 * 1 * 1 * 0.5 = 0.392699125 m3; 10 kmol/m3; 45 kg/kmol.
  Put(d.DIAMETER, 1);
  Put(d.LEVEL, 0.5);
  Put(d.VL, 0.392699125);
  Put(d.RHOL, 10);
  Put(tr.MLTR.Find(1), 3.92699125);
  Put(d.MWL, 45);
  Put(d.MML, 176.71460625);
  for (const char* name : {"QL_Eqn46", "QL_Eqn47", "QL_Eqn48"}) ExpectZero(name);
  Put(d.LEVEL, 1.0);
  EXPECT_NEAR(ChpResidual("QL_Eqn48"), 0.392699125, 1e-9);
}

TEST_F(TotalRefluxChpStateTest, AStageHoldsItsTornLiquidAndVapour) {
  Host({});
  QL_TOTALREFLUXCHPZW& tr = Chp();
  QL_STAGEZW& st = host().Stage(2);
  Put(tr.MLTR.Find(2), 1);
  Put(tr.MVTR.Find(2), 0.01);
  Put(st.ML, 1);
  Put(st.MV, 0.01);
  Put(st.M, 1.01);
  Put(st.LF, 1 / 1.01);  // 0.9900990
  Put(st.VF, 0.01 / 1.01);  // 0.0099010
  for (const char* name : {"QL_Eqn59", "QL_Eqn69", "QL_Eqn70", "QL_Eqn71", "QL_Eqn74"})
    EXPECT_NEAR(ResidualsOf(Chp(), name).at(0), 0.0, 1e-9) << name;
  Put(st.VF, 0.02);
  EXPECT_NEAR(ResidualsOf(Chp(), "QL_Eqn74").at(0), 0.02 - 0.01 / 1.01, 1e-12);
}

TEST_F(TotalRefluxChpStateTest, TheChargeSplitsBetweenTheColumnAndThePot) {
  Host({"MSCALE=2"});
  QL_TOTALREFLUXCHPZW& tr = Chp();
  QL_TRCHPHOST& col = host();
  Put(tr.HOMFRAC, 1);
  Put(tr.MLTR.Find(1), 2);
  PutPair(col.DRUM.Find(1).X, 0.9, 0.1);
  for (int j = 2; j <= 4; ++j) {
    PutPair(col.Stage(j).X, 0.8, 0.2);
    PutPair(col.Stage(j).Y, 0.9, 0.1);
    Put(tr.MLTR.Find(j), 1);
    Put(tr.MVTR.Find(j), 0.01);
  }
  // LIGHT25: 3 (0.8 + 0.009) + 2 * 0.9 = 4.227; HEAVY25: 3 (0.2 + 0.001) + 0.2 = 0.803.
  PutPair(tr.MCREST, 4.227, 0.803);
  PutPair(tr.MCCHARGE, 50, 50);
  PutPair(tr.MCPOT, 45.773, 49.197);
  PutPair(tr.MCFINAL, 50, 50);
  Put(tr.MPOT, 94.97);
  Put(col.POT.M, 94.97);
  Put(col.POT.ML, 94.97);
  PutPair(col.POT.X, 45.773 / 94.97, 49.197 / 94.97);  // 0.4819733, 0.5180267
  for (const char* name : {"QL_Eqn76", "QL_Eqn80", "QL_Eqn81", "QL_Eqn83", "QL_Eqn84", "QL_Eqn85", "QL_Eqn94"})
    ExpectZero(name);
  // The scale divides both sides: a holdup 1 kmol off leaves 1/2.
  Put(tr.MCREST.Find("LIGHT25"), 5.227);
  EXPECT_NEAR(ResidualsOf(Chp(), "QL_Eqn76").at(0), 0.5, 1e-12);
  // A charge of 4 kmol LIGHT25 below the column's 4.227: the pot keeps none
  // and the final holdup is the column's, above the charge.
  Put(tr.MCREST.Find("LIGHT25"), 4.227);
  Put(tr.MCCHARGE.Find("LIGHT25"), 4.0);
  Put(tr.MCPOT.Find("LIGHT25"), 0);
  Put(tr.MCFINAL.Find("LIGHT25"), 4.227);
  EXPECT_NEAR(ResidualsOf(Chp(), "QL_Eqn80").at(0), 0.0, 1e-12);
  EXPECT_NEAR(ResidualsOf(Chp(), "QL_Eqn81").at(0), 0.0, 1e-12);
}

TEST_F(TotalRefluxChpStateTest, EachUnitBoilsAtItsBubblePointFedFromBelow) {
  Host({});
  QL_TOTALREFLUXCHPZW& tr = Chp();
  QL_TRCHPHOST& col = host();
  // T = 1500 / (7 - log10(750.0617 P / (1 + 1.5 x))) - 230 and
  // y = 2.5 x / (1 + 1.5 x); HV = 0.03, HL = 0.
  auto state = [&](auto& u, double p, double t, double y, double x) {
    Put(u.P, p);
    Put(u.T, t);
    PutPair(u.Y, y, 1 - y);
    PutPair(u.X, x, 1 - x);
    Put(u.HV, 0.03);
    Put(u.HL, 0);
  };
  // The pot at 1.04 bar with x 0.5: 114.7556 C, y 0.714286, XPOT 0.5.
  state(col.POT, 1.04, 114.75564564957523, 2.5 * 0.5 / 1.75, 0.5);
  PutPair(tr.XPOT, 0.5, 0.5);
  ExpectFlashAtRest("QL_Eqn96");
  // Stage 4 at 1.03 bar fed the pot's vapour 0.714286: 108.7277 C, y 0.862069.
  state(col.Stage(4), 1.03, 108.72770392385684, 0.8620689655172415, 2.5 * 0.5 / 1.75);
  ExpectFlashAtRest("QL_Eqn99");
  // The condenser at 1.00 bar fed stage 2's vapour 0.975039: 102.1311 C, y 0.989864.
  PutPair(col.Stage(2).Y, 0.975039, 1 - 0.975039);
  state(col.CONDENSER, 1.00, 102.13105093051695, 0.9898637940986985, 0.975039);
  ExpectFlashAtRest("QL_Eqn100");
  // The pot's overall composition is its liquid's.
  PutPair(col.POT.Z, 0.5, 0.5);
  ExpectZero("QL_Eqn97");
  // A pot one degree off its bubble point.
  Put(col.POT.T, 115.75564564957523);
  EXPECT_GT(std::fabs(ResidualsOf(Chp(), "QL_Eqn96[1]").at(0)), 0.5);
}

TEST_F(TotalRefluxChpStateTest, TwoLiquidsMixByTheLiquidTwoFraction) {
  Host({"VALIDPHASES=Vapor-Liquid-Liquid"});
  QL_TOTALREFLUXCHPZW& tr = Chp();
  QL_TRCHPHOST& col = host();
  QL_CONDENSERZW& cond = col.CONDENSER;
  // A quarter of a liquid of 5 kmol/m3 and three quarters of one of 10:
  // 1 / (0.075 + 0.05) = 8 kmol/m3; weights 40 and 60 give 45.
  Put(cond.LF2, 0.25);
  Put(cond.RHOL1, 10);
  Put(cond.RHOL2, 5);
  Put(cond.RHOL, 8);
  Put(cond.MWL1, 40);
  Put(cond.MWL2, 60);
  Put(cond.MWL, 45);
  PutPair(cond.X1, 0.9, 0.1);
  PutPair(cond.X2, 0.1, 0.9);
  PutPair(cond.X, 0.7, 0.3);
  for (const char* name : {"QL_Eqn13", "QL_Eqn14", "QL_Eqn88"}) ExpectZero(name);
  // A stage with BETA2 0.2 of its 1 kmol of liquid as liquid 2, 0.01 of vapour.
  QL_STAGEZW& st = col.Stage(3);
  Put(tr.BETA2.Find(3), 0.2);
  Put(tr.MLTR.Find(3), 1);
  Put(st.ML, 1);
  Put(st.ML2, 0.2);
  Put(st.ML1, 0.8);
  Put(st.M, 1.01);
  Put(st.LF1, 0.8 / 1.01);
  Put(st.LF2, 0.2 / 1.01);
  Put(st.LF, 1 / 1.01);
  for (const char* name : {"QL_Eqn60", "QL_Eqn61", "QL_Eqn62", "QL_Eqn63", "QL_Eqn64"})
    EXPECT_NEAR(ResidualsOf(Chp(), name).at(1), 0.0, 1e-12) << name;
  // The liquid-1 holdup is the liquid less liquid 2: 0.1 kmol too much shows.
  Put(st.ML1, 0.9);
  EXPECT_NEAR(ResidualsOf(Chp(), "QL_Eqn61").at(1), 0.1, 1e-12);
}

}  // namespace
