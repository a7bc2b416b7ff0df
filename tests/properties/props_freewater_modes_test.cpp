// The liquid free-water model against the core's activity coefficients, the
// local property mode of both models, the Murphree efficiency form, the
// parent-variable forms' exact parent values, and the failures: WATERID
// outside the list, unbound references, a parent array without a component.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "freewater_solve.h"
#include "host/errors.h"
#include "tests/procedures/proc_support.h"

namespace freewater {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

template <class F>
std::string HostErrorOf(F&& f) {
  try {
    f();
  } catch (const HostError& e) {
    return e.what();
  }
  return "";
}

// ---- Liquid free-water model ---------------------------------------------------

// A toluene/water liquid at 25 C and 1 atm, with start values of a toluene
// liquid and pure free water; prefix reaches the holder's submodel.
std::vector<std::string> Liquid(double zWater, const std::string& prefix = "") {
  return Join({Fix("T", 25.0), Fix("P", kOneAtm),
               FixedZ({kBinary, {1.0 - zWater, zWater}}, prefix),
               {"X1[TOLUENE]=0.99", "X1[WATER]=0.01", "X2[TOLUENE]=0.01", "X2[WATER]=0.99", "LF1=0.6", "LF2=0.4"}});
}

// The split of the even liquid: free water beside toluene holding water at
// its solubility, where gamma_w x_w = 1 (KLW = gamma_w of the core).
// In local mode the free water's molar density is the fitted mass density over
// MWW rather than the core's molar density.
void ExpectEvenSplit(const View& v, double tol, bool local = false) {
  const auto x1 = v.x1(), x2 = v.x2();
  EXPECT_NEAR(x2[0], 0.0, 1e-12);
  EXPECT_NEAR(x2[1], 1.0, tol);
  const CoreProperties c = CoreAt(kBinary, 25.0, kOneAtm, x1, {0.5, 0.5});
  EXPECT_NEAR(v.KLW->Real(), c.gamma1[1], tol * c.gamma1[1]);
  EXPECT_NEAR(x1[1], 1.0 / (c.gamma1[1] * v.EFF->Real()), tol);
  EXPECT_NEAR(v.LF1->Real(), 0.5 / (1.0 - x1[1]), tol);
  EXPECT_NEAR(v.LF2->Real(), 1.0 - v.LF1->Real(), tol);
  EXPECT_NEAR(v.RHOL2->Real(), local ? c.rhol2 * c.mww / 18.01528 : c.rhol2, 1e-8);
  EXPECT_NEAR(v.HL2->Real(), c.hl2, 1e-8);
  EXPECT_NEAR(v.RHOL1->Real(), c.rhol1, 1e-8);
  EXPECT_NEAR(v.MWL1->Real(), c.mwl1, 1e-8);
}

TEST_F(FreeWaterTest, TheLiquidSplitsOffPureWaterAtItsSolubility) {
  for (const char* polymer : {"No", "Yes"}) {
    SCOPED_TRACE(polymer);
    // The polymer routines take the polymer attributes, which they ignore.
    Build("PROPS_LWE",
          Join({Liquid(0.5), Fix("ZMOMC", 0.01), Fix("SMOMC", 10.0),
                {std::string("POLYMERPROP=") + polymer}}),
          kBinary);
    EXPECT_LE(Solve(), 1e-9);
    ExpectEvenSplit(Look(), 1e-9);
  }
}

TEST_F(FreeWaterTest, ALiquidBelowTheSolubilityStaysOnePhase) {
  Build("PROPS_LWE", Liquid(0.5), kBinary);
  ASSERT_LE(Solve(), 1e-9);
  const double zWater = Look().x1()[1] / 10.0;
  Build("PROPS_LWE", Liquid(zWater), kBinary);
  EXPECT_LE(Solve(), 1e-9);
  const View v = Look();
  EXPECT_NEAR(v.LF2->Real(), 0.0, 1e-9);
  EXPECT_NEAR(v.x1()[0], 1.0 - zWater, 1e-9);
  EXPECT_NEAR(v.x1()[1], zWater, 1e-9);
  const CoreProperties c = CoreAt(kBinary, 25.0, kOneAtm, {1.0 - zWater, zWater}, {0.5, 0.5});
  EXPECT_NEAR(v.L2FACTOR->Real(), 1.0 - c.gamma1[1] * 1.0 * zWater, 1e-9);
}

TEST_F(FreeWaterTest, TheParentFormSplitsTheHoldersLiquid) {
  Build("LWEHOLDER", Liquid(0.5, "PLWE[1]."), kBinary);
  EXPECT_LE(Solve(), 1e-9);
  ExpectEvenSplit(Look(), 1e-9);
}

// ---- Local property mode ----------------------------------------------------------

TEST_F(FreeWaterTest, TheLocalModeReachesTheRigorousStates) {
  const propcore::FlashResult r = CoreFlash(kThree, propcore::FlashSpec::kTP, 78.0, kOneAtm);
  for (const char* type : {"PROPS_FLASH2W", "FLASH2WHOLDER"}) {
    SCOPED_TRACE(type);
    const std::string prefix = std::string(type) == "PROPS_FLASH2W" ? "" : "PFLASH2W[1].";
    Hook<void (*)()>("qlpropmod_clear_data_sets")();
    Build(type,
          Join({StartNear(kThree, r, true, prefix), Fix("T", 78.0), Fix("P", kOneAtm), FixedZ(kThree, prefix),
                {prefix + "PROPMODE=Local"}}),
          kTernary);
    EXPECT_LE(Solve(), 1e-9);
    const View v = Look();
    EXPECT_NEAR(v.VF->Real(), r.vf, 1e-6);
    EXPECT_NEAR(v.LF2->Real(), r.lf2, 1e-6);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(v.x1()[i], r.x1[i], 1e-6);
      EXPECT_NEAR(v.y()[i], r.y[i], 1e-6);
    }
    EXPECT_NEAR(v.HV->Real(), r.hv, 1e-6);
    EXPECT_NEAR(v.HL1->Real(), r.hl1, 1e-6);
    EXPECT_NEAR(v.HL2->Real(), r.hl2, 1e-6);
    EXPECT_EQ(DataSets(), 1);
    if (prefix.empty()) continue;
    // The fitting call writes its inputs back, but never changes them.
    auto& h = static_cast<QL_FLASH2WHOLDER&>(session_->root());
    EXPECT_EQ(h.T.Real(), 78.0);
    EXPECT_EQ(h.P.Real(), kOneAtm);
  }
  for (const char* type : {"PROPS_LWE", "LWEHOLDER"}) {
    SCOPED_TRACE(type);
    const std::string prefix = std::string(type) == "PROPS_LWE" ? "" : "PLWE[1].";
    Hook<void (*)()>("qlpropmod_clear_data_sets")();
    Build(type, Join({Liquid(0.5, prefix), {prefix + "PROPMODE=Local"}}), kBinary);
    EXPECT_LE(Solve(), 1e-9);
    ExpectEvenSplit(Look(), 1e-6, true);
    EXPECT_EQ(DataSets(), 1);
    if (prefix.empty()) continue;
    auto& h = static_cast<QL_LWEHOLDER&>(session_->root());
    EXPECT_EQ(h.T.Real(), 25.0);
    EXPECT_EQ(h.P.Real(), kOneAtm);
  }
}

// ---- Murphree efficiency --------------------------------------------------------

TEST_F(FreeWaterTest, TheMurphreeFormMovesHalfWayFromTheEnteringVapour) {
  const propcore::FlashResult r = CoreFlash(kThree, propcore::FlashSpec::kTP, 78.0, kOneAtm);
  const std::vector<double> yin = {0.3, 0.3, 0.4};
  std::vector<std::string> s = Join({StartNear(kThree, r, true), Fix("T", 78.0), Fix("P", kOneAtm), FixedZ(kThree),
                                     {"EFFTYPE=Murphree", "EFF2=0.5"}});
  for (size_t i = 0; i < 3; ++i) {
    const std::string c = kTernary[i];
    s = Join({s, Fix("YIN[" + c + "]", yin[i]), {"EFF1[" + c + "]=0.5"}});
  }
  Build("PROPS_FLASH2W", s, kTernary);
  EXPECT_LE(Solve(), 1e-9);
  const View v = Look();
  const auto x1 = v.x1(), x2 = v.x2(), y = v.y();
  const CoreProperties c = CoreAt(kTernary, v.T->Real(), v.P->Real(), x1, y);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(kTernary[i]);
    EXPECT_NEAR(y[i], yin[i] + 0.5 * (c.k1[i] * x1[i] - yin[i]), 1e-9);
  }
  EXPECT_NEAR(y[0], yin[0] + 0.5 * (c.k2w * x2[0] - yin[0]), 1e-9);
}

// ---- Failures ----------------------------------------------------------------------

// A WATERID outside the list stops the build at the first equation that looks
// the water component up: in the equation basis of the flash and in the
// liquid model's water equilibrium.
TEST_F(FreeWaterTest, AWaterIdOutsideTheListFailsWhereAnEquationLooksItUp) {
  struct Case {
    const char* type;
    const char* prefix;
    const char* equation;
  } cases[] = {{"PROPS_FLASH2W", "", "Rig_Equilibrium2a"},
               {"FLASH2WHOLDER", "PFLASH2W[1].", "Rig_Equilibrium2a"},
               {"PROPS_LWE", "", "Equilibrium1"},
               {"LWEHOLDER", "PLWE[1].", "Equilibrium1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const std::string why = HostErrorOf([&] {
      Build(c.type, {c.prefix + std::string("WATERID=H2O")}, kBinary);
      session_->CompileEquations();
    });
    EXPECT_THAT(why, AllOf(HasSubstr("WATERID 'H2O' is not a component of"), HasSubstr("TOLUENE, WATER"),
                           HasSubstr(std::string(c.equation) + " looks the water component up")));
  }
}

// A list without water in the procedure basis, which looks no water element
// up: the flash is the two-phase one and the free water absent. Benzene and
// toluene 40/60 at 100 C and 1 atm boil to 72.031 % vapour with 25.647 %
// benzene in the liquid.
TEST_F(FreeWaterTest, AListWithoutWaterFlashesWithoutFreeWaterInTheProcedureBasis) {
  const Feed feed = {{"BENZENE", "TOLUENE"}, {0.4, 0.6}};
  for (const char* type : {"PROPS_FLASH2W", "FLASH2WHOLDER"}) {
    SCOPED_TRACE(type);
    const std::string prefix = std::string(type) == "FLASH2WHOLDER" ? "PFLASH2W[1]." : "";
    Build(type, Join({Fix("T", 100.0), Fix("P", kOneAtm), FixedZ(feed, prefix), {prefix + "FLASHBASIS=Procedure"}}),
          feed.components);
    EXPECT_LE(Solve(), 1e-9);
    const View v = Look();
    EXPECT_NEAR(v.VF->Real(), 0.72031, 1e-5);
    EXPECT_NEAR(v.x1()[0], 0.25647, 1e-5);
    EXPECT_NEAR(v.y()[0], 0.45573, 1e-5);
    EXPECT_EQ(v.LF2->Real(), 0.0);
  }
}

TEST_F(FreeWaterTest, AWaterComponentNamedInLowerCaseIsTheWater) {
  const propcore::FlashResult r = CoreFlash(kEven, propcore::FlashSpec::kTP, 70.0, kOneAtm);
  Build("PROPS_FLASH2W", Join({StartNear(kEven, r, true), Fix("T", 70.0), Fix("P", kOneAtm), FixedZ(kEven)}),
        {"TOLUENE", "water"});
  EXPECT_LE(Solve(), 1e-9);
  EXPECT_NEAR(Look().LF2->Real(), r.lf2, 1e-8);
}

TEST_F(FreeWaterTest, TheParentFormsAloneFailNamingTheirReference) {
  for (const char* type : {"PROPS_FLASH2W_EXT", "PROPS_LWE_EXT"}) {
    SCOPED_TRACE(type);
    const std::string why = HostErrorOf([&] {
      Build(type, {}, kBinary);
      session_->CompileEquations();
    });
    EXPECT_THAT(why, AllOf(HasSubstr(type), HasSubstr("external reference")));
  }
}

}  // namespace
}  // namespace freewater
