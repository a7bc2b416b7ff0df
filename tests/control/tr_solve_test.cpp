// The test column solved at total reflux: a pot, three stages and a
// condenser, charged with 100 kmol of LIGHT/HEAVY at relative volatility 2.5
// (tests/control/light_heavy_25.yaml) and heated at 0.3 GJ/h. Every number is
// worked by hand from the file's closed forms: a liquid of LIGHT fraction x
// boils at T = 1500 / (7 - log10(760 / (1 + 1.5 x))) - 230 C, its vapour holds
// 2.5 x / (1 + 1.5 x), the vapour's enthalpy is 0.03 GJ/kmol above the
// liquid's (which is 0), 10 kmol/m3 and 50 kg/kmol.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "host/properties_file.h"
#include "platform/routines/propcore/propcore.h"
#include "tests/source_dir.h"
#include "tr_fixture.h"

namespace {

class TotalRefluxColumnTest : public TotalRefluxTest {
 protected:
  void SetUp() override {
    ColumnTest::SetUp();
    LoadPropertiesFile(DORNAVEL_SOURCE_DIR "/tests/control/light_heavy_25.yaml");
  }
  void TearDown() override {
    propcore::ClearUserData();
    ColumnTest::TearDown();
  }
  // The column charged with 100 kmol, half LIGHT, heated at 0.3 GJ/h, with
  // the settings; solved from its start values (checked square).
  QL_TRCOLUMN& Solved(const std::vector<std::string>& settings) {
    Column(Join({"TOTALREFLUXINIT[1].MCHARGE=100", "POT.QR=0.3"}, settings));
    EXPECT_LT(SolveSquare(), 1e-9);
    return column();
  }
};

// A position's liquid LIGHT fraction and temperature.
struct Position {
  int p;
  double x, t;
};

void ExpectProfile(QL_TRCOLUMN& col, const std::vector<Position>& rows) {
  for (const Position& r : rows) {
    SCOPED_TRACE(r.p);
    EXPECT_NEAR(col.X.Find(r.p, "LIGHT").Real(), r.x, 1e-6);
    EXPECT_NEAR(col.X.Find(r.p, "HEAVY").Real(), 1 - r.x, 1e-6);
    EXPECT_NEAR(col.T.Find(r.p).Real(), r.t, 1e-4);
  }
}

// Every unit's vapour is the liquid of the unit above: Fenske at total reflux.
void ExpectVapourOfEachUnitIsTheLiquidAbove(QL_TRCOLUMN& col, int n) {
  for (int p = 2; p <= n; ++p)
    EXPECT_NEAR(col.Y.Find(p, "LIGHT").Real(), col.X.Find(p - 1, "LIGHT").Real(), 1e-9) << p;
}

// At HOMFRAC 0 the pot holds the whole charge: x = 0.5, and at k positions
// above it x / (1 - x) = 2.5^k.
TEST_F(TotalRefluxColumnTest, AtHomotopyZeroTheColumnTakesTheFenskeProfile) {
  QL_TRCOLUMN& col = Solved({});
  ExpectProfile(col, {{5, 0.500000, 113.8613},
                      {4, 0.714286, 108.1839},
                      {3, 0.862069, 104.8506},
                      {2, 0.939850, 103.2472},
                      {1, 0.975039, 102.5520}});
  EXPECT_NEAR(col.CONDENSER.Y.Find("LIGHT").Real(), 0.989864, 1e-6);
  EXPECT_NEAR(col.Y.Find(1, "LIGHT").Real(), 0.989864, 1e-6);
  ExpectVapourOfEachUnitIsTheLiquidAbove(col, 5);
  // The condenser's liquid: 2.5^4 / (1 + 2.5^4).
  EXPECT_NEAR(col.CONDENSER.X.Find("LIGHT").Real(), std::pow(2.5, 4) / (1 + std::pow(2.5, 4)), 1e-9);
  QL_TOTALREFLUXZW& tr = Block();
  for (const char* c : {"LIGHT", "HEAVY"}) {
    EXPECT_NEAR(R(tr.MCREST.Find(c)), 0.0, 1e-12) << c;
    EXPECT_NEAR(R(tr.MCPOT.Find(c)), 50.0, 1e-9) << c;
    EXPECT_NEAR(R(tr.MCFINAL.Find(c)), 50.0, 1e-9) << c;
  }
}

TEST_F(TotalRefluxColumnTest, MoreStagesEnrichTheCondenserFurtherAndNoneLeavesThePotsVapour) {
  // Six positions above the pot: 2.5^6 / (1 + 2.5^6).
  QL_TRCOLUMN& seven = Solved({"NSTAGEACT=7"});
  EXPECT_NEAR(seven.CONDENSER.X.Find("LIGHT").Real(), 0.995921, 1e-6);
  ExpectVapourOfEachUnitIsTheLiquidAbove(seven, 7);
  // The condenser on the pot condenses the pot's vapour, and the boil-up
  // comes back from it: Q / (POT.HV - CONDENSER.HL) = 0.3 / 0.03.
  QL_TRCOLUMN& two = Solved({"NSTAGEACT=2"});
  EXPECT_NEAR(two.CONDENSER.X.Find("LIGHT").Real(), 0.714286, 1e-6);
  EXPECT_NEAR(two.POT.LIQIN.F.Real(), 10.0, 1e-5);
  EXPECT_NEAR(R(Block().BOILUPRATE), 10.0, 1e-5);
}

// At HOMFRAC 1 the stages hold their 1 kmol each out of the charge: the
// pot's x solves 50 = 97 x + the stages' LIGHT, x_k / (1 - x_k) = 2.5^k x / (1 - x).
TEST_F(TotalRefluxColumnTest, AtHomotopyOneTheStagesHoldTheirShareAndTheChargeIsConserved) {
  for (const char* mode : {"TotalReflux", "TotalRefluxStart"}) {
    SCOPED_TRACE(mode);
    QL_TRCOLUMN& col = Solved({"TOTALREFLUXINIT[1].HOMFRAC=1", std::string("INITMODE=") + mode});
    ExpectProfile(col, {{5, 0.489687, 114.1655},
                        {4, 0.705792, 108.3883},
                        {3, 0.857090, 104.9565},
                        {2, 0.937474, 103.2948},
                        {1, 0.974015, 102.5720}});
    ExpectVapourOfEachUnitIsTheLiquidAbove(col, 5);
    QL_TOTALREFLUXZW& tr = Block();
    double held = 0;
    for (int i = 2; i <= 4; ++i) held += col.Stage(i).M.Real();
    EXPECT_NEAR(held, 3.0, 1e-9);
    EXPECT_NEAR(R(tr.MCREST.Find("LIGHT")), 2.500356, 1e-6);
    EXPECT_NEAR(R(tr.MCREST.Find("HEAVY")), 0.499644, 1e-6);
    EXPECT_NEAR(R(tr.MCPOT.Find("LIGHT")), 47.49964, 1e-5);
    EXPECT_NEAR(R(tr.MCPOT.Find("HEAVY")), 49.50036, 1e-5);
    for (const char* c : {"LIGHT", "HEAVY"}) EXPECT_NEAR(R(col.POT.MC.Find(c)), R(tr.MCPOT.Find(c)), 1e-9) << c;
    EXPECT_NEAR(R(col.POT.ML), 97.0, 1e-9);
    EXPECT_NEAR(R(col.POT.M), 97.0, 1e-9);
    EXPECT_NEAR(R(col.POT.VL), 9.7, 1e-9);
    double final = 0;
    for (const char* c : {"LIGHT", "HEAVY"}) {
      EXPECT_NEAR(R(tr.MCFINAL.Find(c)), R(tr.MCCHARGE.Find(c)), 1e-9) << c;
      EXPECT_NEAR(R(tr.MCCHARGE.Find(c)), 50.0, 1e-9) << c;
      final += R(tr.MCFINAL.Find(c));
    }
    EXPECT_NEAR(final / R(tr.MCHARGE), 1.0, 1e-9);
  }
}

// The duty sets the boil-up: Q = BOILUPRATE (POT.HV - STAGE(4).HL), every
// internal flow carries it, and no distillate leaves.
TEST_F(TotalRefluxColumnTest, TheDutySetsTheBoilupThatEveryInternalStreamCarries) {
  struct Case {
    const char* homfrac;
    double potVolume;
  } cases[] = {{"0", 10.0}, {"1", 9.7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.homfrac);
    QL_TRCOLUMN& col = Solved({std::string("TOTALREFLUXINIT[1].HOMFRAC=") + c.homfrac});
    QL_TOTALREFLUXZW& tr = Block();
    QL_POTZW& pot = col.POT;
    EXPECT_NEAR(R(tr.Q), 0.3, 1e-12);
    EXPECT_NEAR(R(pot.Q), 0.3, 1e-12);
    EXPECT_NEAR(R(pot.HV) - R(col.Stage(4).HL), 0.03, 1e-9);
    EXPECT_NEAR(R(tr.BOILUPRATE), 10.0, 1e-5);
    EXPECT_NEAR(R(tr.MASSBOILUPRATE), 500.0, 5e-4);
    std::vector<QL_VarParam*> boilup = {&pot.VAPOUT.F, &pot.FV_OUT, &pot.F_OUTREF, &pot.LIQIN.F,
                                        &col.CONDENSER.VAPIN.F, &col.CONDENSER.LIQOUT.F, &col.SPLIT.IN_L.F,
                                        &col.SPLIT.LIQREFLUX.F};
    for (int i = 2; i <= 4; ++i) {
      QL_STAGEZW& st = col.Stage(i);
      for (QL_VarParam* v : {static_cast<QL_VarParam*>(&st.FV_OUT), static_cast<QL_VarParam*>(&st.VAPOUT.F),
                             static_cast<QL_VarParam*>(&st.LIQOUT.F), static_cast<QL_VarParam*>(&st.VAPIN.F),
                             static_cast<QL_VarParam*>(&st.FL_OUT), static_cast<QL_VarParam*>(&st.FL_OUTR),
                             static_cast<QL_VarParam*>(&st.F_OUTREF)})
        boilup.push_back(v);
      if (i > 2) boilup.push_back(&st.LIQIN.F);
    }
    for (QL_VarParam* v : boilup) EXPECT_NEAR(R(*v), 10.0, 1e-5) << v->Path();
    EXPECT_NEAR(R(pot.FMV_OUT), 500.0, 5e-4);
    // The reflux enters the top stage through its feed; nothing is drawn.
    for (QL_VarParam* v : {static_cast<QL_VarParam*>(&col.Stage(2).LIQIN.F),
                           static_cast<QL_VarParam*>(&col.SPLIT.LIQDIST.F),
                           static_cast<QL_VarParam*>(&col.LIQDISTSWITCH.Find(1).IN_F.F)})
      EXPECT_NEAR(R(*v), 0.0, 1e-12) << v->Path();
    // Energy holdups: the liquid's enthalpy (0) less 0.0001 P V.
    EXPECT_NEAR(R(pot.VL), c.potVolume, 1e-9);
    EXPECT_NEAR(R(pot.E), -0.0001 * 1.01325 * c.potVolume, 1e-8);
    EXPECT_NEAR(R(pot.E_), -1.01325e-5, 1e-9);
    for (int i = 2; i <= 4; ++i) {
      QL_STAGEZW& st = col.Stage(i);
      EXPECT_NEAR(R(st.E_), -1.01325e-5, 1e-9) << i;
      EXPECT_NEAR(R(st.E), R(st.E_) * R(st.M), 1e-8) << i;
    }
  }
}

TEST_F(TotalRefluxColumnTest, TheProfilesHoldTheUnitsStates) {
  QL_TRCOLUMN& col = Solved({"TOTALREFLUXINIT[1].HOMFRAC=1"});
  QL_TOTALREFLUXZW& tr = Block();
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(p);
    for (const char* c : {"LIGHT", "HEAVY"}) {
      EXPECT_DOUBLE_EQ(col.XM.Find(p, c).Real(), col.X.Find(p, c).Real());
      EXPECT_DOUBLE_EQ(col.YM.Find(p, c).Real(), col.Y.Find(p, c).Real());
    }
    EXPECT_NEAR(col.VF.Find(p).Real(), 0.0, 1e-12);
    EXPECT_NEAR(col.LF.Find(p).Real(), 1.0, 1e-12);
  }
  // The condenser's and the stages' liquid is all liquid 1; the pot's
  // liquid fractions have no row with one liquid.
  for (int p = 1; p <= 4; ++p) {
    EXPECT_NEAR(col.LF1.Find(p).Real(), 1.0, 1e-12) << p;
    EXPECT_NEAR(col.LF2.Find(p).Real(), 0.0, 1e-12) << p;
  }
  for (const char* c : {"LIGHT", "HEAVY"}) {
    EXPECT_NEAR(col.Y.Find(1, c).Real(), col.CONDENSER.Y.Find(c).Real(), 1e-12);
    EXPECT_NEAR(col.Y.Find(5, c).Real(), col.POT.Y.Find(c).Real(), 1e-12);
  }
  for (int i = 2; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(col.MV.Find(i).Real(), 0.0, 1e-12);
    EXPECT_NEAR(col.MMV.Find(i).Real(), 0.0, 1e-12);
    EXPECT_NEAR(col.VV.Find(i).Real(), 0.0, 1e-12);
    EXPECT_NEAR(R(tr.RHOL.Find(i)), 10.0, 1e-9);
    EXPECT_NEAR(col.ML1.Find(i).Real(), col.ML.Find(i).Real(), 1e-12);
    EXPECT_NEAR(col.ML2.Find(i).Real(), 0.0, 1e-12);
    EXPECT_NEAR(col.MML2.Find(i).Real(), 0.0, 1e-12);
  }
  for (int i = 2; i <= 4; ++i) {
    EXPECT_NEAR(col.ML.Find(i).Real(), 1.0, 1e-9) << i;
    EXPECT_NEAR(col.MML.Find(i).Real(), 50.0, 1e-9) << i;
    EXPECT_NEAR(col.VL.Find(i).Real(), 0.1, 1e-9) << i;
  }
  EXPECT_NEAR(col.ML.Find(5).Real(), R(col.POT.M), 1e-12);
  EXPECT_NEAR(col.VL1.Find(5).Real(), R(col.POT.VL), 1e-12);
  EXPECT_NEAR(col.VL2.Find(5).Real(), 0.0, 1e-12);
}

}  // namespace
