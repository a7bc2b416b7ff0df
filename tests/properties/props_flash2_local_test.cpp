// The local property mode: a fitting call gives the data set that the local
// property and equilibrium calls use; refitted as the state moves, it reaches
// the rigorous state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "flash2_solve.h"
#include "tests/procedures/proc_support.h"

namespace {

TEST_F(Flash2Test, TheLocalModeReachesTheRigorousState) {
  const CoreState core = CoreFlash(propcore::FlashSpec::kTP, 100.0, kAtm);
  for (const char* damping : {"Off", "On"}) {
    SCOPED_TRACE(damping);
    Hook<void (*)()>("qlpropmod_clear_data_sets")();  // count only this solve's sets
    Build("PROPS_FLASH2", {"T.SPEC=fixed", "T=100", "P.SPEC=fixed", "P=" + Num(kAtm), "Z[BENZENE].SPEC=fixed",
                           "Z[BENZENE]=0.4", "Z[TOLUENE].SPEC=fixed", "Z[TOLUENE]=0.6", "X[BENZENE]=0.3",
                           "X[TOLUENE]=0.7", "Y[BENZENE]=0.6", "Y[TOLUENE]=0.4", "GLOBALPROPMODE=Local",
                           std::string("PROPDAMPING=") + damping});
    EXPECT_LE(Solve(), 1e-9);
    FlashView v = View();
    EXPECT_NEAR(v.VF->Real(), core.flash.vf, 1e-6);
    EXPECT_NEAR(v.x(0), core.flash.x1[0], 1e-6);
    EXPECT_NEAR(v.y(0), core.flash.y[0], 1e-6);
    EXPECT_NEAR(v.HV->Real(), core.flash.hv, 1e-6);
    EXPECT_NEAR(v.HL->Real(), core.flash.hl1, 1e-6);
    // The one fitting site keeps one data set, refitted in place.
    EXPECT_EQ(DataSets(), 1);
  }
}

// Data sets belong to the session whose models fitted them: a new session
// starts without any, so no identifier of its own can name an old one.
TEST_F(Flash2Test, ANewSessionStartsWithoutTheLastSessionsDataSets) {
  const std::vector<std::string> local = {"T.SPEC=fixed", "T=100", "P.SPEC=fixed", "P=" + Num(kAtm),
                                          "Z[BENZENE].SPEC=fixed", "Z[BENZENE]=0.4", "Z[TOLUENE].SPEC=fixed",
                                          "Z[TOLUENE]=0.6", "GLOBALPROPMODE=Local"};
  Build("PROPS_FLASH2", local);
  EXPECT_LE(Solve(), 1e-9);
  ASSERT_GE(DataSets(), 1);
  Build("PROPS_FLASH2", local);
  EXPECT_EQ(DataSets(), 0);
}

// The fitting call may write its inputs back, but the routine never changes
// them: the holder's fixed T and P keep their exact values.
TEST_F(Flash2Test, ALocalModeSolveLeavesTheParentsFixedValuesExactlyAsSet) {
  const double t = 100.0, p = kAtm;
  Build("FLASH2HOLDER", {"T.SPEC=fixed", "T=" + Num(t), "P.SPEC=fixed", "P=" + Num(p), "PFLASH2[1].Z[BENZENE].SPEC=fixed",
                         "PFLASH2[1].Z[BENZENE]=0.4", "PFLASH2[1].Z[TOLUENE].SPEC=fixed", "PFLASH2[1].Z[TOLUENE]=0.6",
                         "X[BENZENE]=0.3", "X[TOLUENE]=0.7", "Y[BENZENE]=0.6", "Y[TOLUENE]=0.4",
                         "PFLASH2[1].PROPMODE=Local"});
  EXPECT_LE(Solve(), 1e-9);
  auto& h = static_cast<QL_FLASH2HOLDER&>(session_->root());
  EXPECT_EQ(h.T.Real(), t);
  EXPECT_EQ(h.P.Real(), p);
  EXPECT_NEAR(h.VF.Real(), CoreFlash(propcore::FlashSpec::kTP, t, p).flash.vf, 1e-6);
}

}  // namespace
