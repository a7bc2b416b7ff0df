// The Vandaprocs rating routines through their procedure classes: a sieve
// tray and a packed bed at one state each against values worked out by hand
// from the correlations, codes clamped to their ranges, missing values
// (1e35 and above) taking their neutral value or failing the call.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "proc_call.h"
#include "procedures/vanda_procs.h"

namespace {

using namespace proc_call;

constexpr double kMissing = 1e35;

// A one-pass sieve tray: D 1.5 m, HT 0.6 m, weir 50 mm, side downcomer 0.2 m
// wide at the top and 0.15 m at the bottom (straight over 0.3 m), clearance
// 40 mm, holes 10 % of the active area; 20000 kg/hr of liquid (800 kg/m3) and
// 15000 kg/hr of vapour (2.5 kg/m3), σ 0.02 N/m, aeration factor 0.6.
std::vector<Arg> TrayArgs() {
  return {V(1.5), V(0.6), IP(1), V(1.0), V(0.6), V(1.0), IP(1), IP(2), V(0.7), IP(1), IP(1), V(0.3), V(0.002),
          VA({0.05, 0.05, 0.05, 0.05}), VA({0.04, 0.04, 0.04}), VA({0.2, 0.15, 0.15}), VA({0.15, 0.1, 0.1}),
          VA({0.3, 0.3, 0.3}), IP(0), V(kMissing), IPA({0, 0, 0, 0}), IP(1), IP(1), IP(1), IP(1), V(0.0127),
          V(0.0381), V(0.1), IP(1), IP(1), V(kMissing), IP(1), IPA({0, 0, 0, 0}), IPA({0, 0, 0, 0}), V(20000.0),
          V(15000.0), V(800.0), V(2.5), V(0.3), V(0.01), V(0.02), V(1.0), V(40.0), V(40.0)};
}
const Outs kTrayOuts{0, 0, 0, 0, 0, 0, 0};

// A bed of HETP 0.5 m in a 0.8 m column: packing factor 200 1/m, voids 0.95,
// surface 200 m2/m3, Stichlmair constants 5, 3, 0.45; 8000 kg/hr of liquid
// (800 kg/m3, 0.3 cP) and 4000 kg/hr of vapour (2.5 kg/m3, 0.01 cP).
std::vector<Arg> PackArgs(int method) {
  return {IP(1), IP(1), IP(1), IP(1), V(0.8), V(0.5), V(0.025), V(200.0), V(kMissing), V(kMissing), V(1.0), V(1.0),
          IP(method), V(0.95), V(200.0), V(5.0), V(3.0), V(0.45), V(8000.0), V(4000.0), V(800.0), V(2.5), V(0.3),
          V(0.01), V(0.02), V(1.0), V(40.0), V(40.0)};
}
const Outs kPackOuts{0, 0, 0};

std::vector<Arg> With(std::vector<Arg> args, const std::function<void(std::vector<Arg>&)>& change) {
  change(args);
  return args;
}

class VandaTest : public FrameworkTest {
 protected:
  std::vector<double> Rate(Factory make, const std::vector<Arg>& args, const Outs& outs, int* status = nullptr) {
    Call c;
    Build(c, make, args, outs, nullptr);
    return c.Computed(status);
  }
};

TEST_F(VandaTest, ASieveTrayAndAPackedBedGiveTheirCorrelationsValues) {
  // Tray, worked out by hand:
  //   section 1.767146 m2; downcomer segment 0.140070 m2 (bottom 0.091969),
  //   weir 1.019804 m; active 1.487006 m2, net 1.627076 m2.
  //   F_LV = (20000/15000)(2.5/800)^0.5 = 0.0745356; C_SB = 0.0105 + 8.127e-4
  //   600^0.755 exp(-1.463 F_LV^0.842) = 0.0968093 m/s; u_f = C_SB (797.5/2.5)^0.5
  //   = 1.729069 m/s; net-area velocity 1.024349 m/s: FLOODFAC 0.592419.
  //   Crest (0.006944/(1.84 × 1.019804))^(2/3) = 0.023926 m: LEVEL 0.073926 m.
  //   Holes 0.148701 m2, 11.208207 m/s: dry head 0.037560 m; tray head
  //   0.037560 + 0.6 × 0.073926 = 0.081916 m: ΔP 0.081916 × 800 × 9.80665 Pa.
  //   Ks 0.062754: froth density 0.364070, froth 0.203054 m.
  //   Backup 0.073926 + 0.081916 + 0.166 (0.006944/0.040792)² = 0.160652 m:
  //   0.267754 of HT; in the downcomer, tapered below 0.3 m, 0.016844 m3.
  int status = 0;
  auto tray = Rate(Make<QLProc_PVANDA_TRAY>, TrayArgs(), kTrayOuts, &status);
  ASSERT_EQ(status, 0);
  //   Holdup LEVEL × active area = 0.073926 × 1.487006 = 0.109928 m3.
  // The hand values carry five to six digits: they hold to 3e-5 relative.
  const double trayExpected[] = {0.081916 * 800 * 9.80665 / 1e5, 0.109928, 0.016844, 0.203054,
                                 0.0739259, 0.592419, 0.267754};
  for (size_t k = 0; k < 7; ++k) EXPECT_NEAR(tray[k], trayExpected[k], 3e-5 * trayExpected[k]) << "tray output " << k;

  // Packing, worked out by hand: area 0.502655 m2, uL 0.0055262 m/s, uG
  // 0.884194 m/s. Sawistowski: exp(-4 × 2^0.25 × (2.5/800)^0.125) = 0.0989649,
  //   u_f = (0.0989649 × 9.80665/200 × 320 × 0.3^-0.2)^0.5 = 1.405558 m/s:
  //   FLOODFAC 0.629070. Holdup 0.555 (uL² 200/(g 0.95^4.65))^(1/3) = 0.051319:
  //   VL 0.051319 × 0.502655 × 0.5 m3. Kister and Gill at flood: 0.12 (61 1/ft)^0.7
  //   inH2O/ft, times 0.629070². Stichlmair: dp 1.5 mm, Re 331.573, f0 0.629832,
  //   c -0.154733, dry 39.0648 Pa/m, irrigated ×1.9993.
  //   The drop over one HETP of 0.5 m in bar: Kister and Gill 0.0034484 (with
  //   the packing factor rounded to 61 1/ft, so to 1e-3), Stichlmair 39.0648 ×
  //   1.9993 × 0.5 Pa = 0.00039051 (to 3e-4, the rounding of its factors).
  const struct {
    int method;
    double drop, tolerance;
  } beds[] = {{1, 0.0034484, 1e-3}, {2, 39.0648 * 1.9993 * 0.5 / 1e5, 3e-4}};
  for (const auto& bed : beds) {
    auto pack = Rate(Make<QLProc_PVANDA_PACK>, PackArgs(bed.method), kPackOuts, &status);
    ASSERT_EQ(status, 0) << bed.method;
    EXPECT_NEAR(pack[0], bed.drop, bed.tolerance * bed.drop) << "method " << bed.method;
    EXPECT_NEAR(pack[1], 0.051319 * 0.502655 * 0.5, 2e-5 * 0.0128978) << "method " << bed.method;
    EXPECT_NEAR(pack[2], 0.629070, 2e-6) << "method " << bed.method;
  }
  // A given capacity factor replaces the routine's flooding velocity:
  // 0.884194 (2.5/797.5)^0.5 / 0.09 = 0.550060.
  auto given = Rate(Make<QLProc_PVANDA_PACK>, With(PackArgs(1), [](auto& a) { a[9] = V(0.09); }), kPackOuts);
  EXPECT_NEAR(given[2], 0.550060, 2e-6);
}

TEST_F(VandaTest, CodesAreClampedToTheirRangesAndMissingOptionalValuesTakeTheirNeutralValue) {
  const double holes = 0.25 * 3.14159265358979323846 / (0.5 * std::sqrt(3.0)) * (0.0127 / 0.0381) * (0.0127 / 0.0381);
  auto multi = [](int passes) {
    return With(TrayArgs(), [passes](auto& a) {
      a[6] = IP(passes);
      a[13] = VA({0.05, 0.06, 0.055, 0.045});
      a[14] = VA({0.04, 0.05, 0.045});
      a[15] = VA({0.15, 0.12, 0.1});
      a[16] = VA({0.12, 0.1, 0.08});
    });
  };
  auto valves = [](int type, int capdia) {
    return With(TrayArgs(), [=](auto& a) {
      a[2] = IP(type);
      a[20] = IPA({60, 0, 0, 0});
      a[28] = IP(capdia);
      a[32] = IPA({40, 0, 0, 0});
    });
  };
  struct Case {
    const char* name;
    Factory make;
    std::vector<Arg> given, same;
    Outs outs;
  } cases[] = {
      {"PASSES above 4", Make<QLProc_PVANDA_TRAY>, multi(9), multi(4), kTrayOuts},
      {"PASSES below 1", Make<QLProc_PVANDA_TRAY>, multi(-3), multi(1), kTrayOuts},
      {"TRAYTYPE above 3", Make<QLProc_PVANDA_TRAY>, valves(8, 2), valves(3, 2), kTrayOuts},
      {"CAPDIA above 3", Make<QLProc_PVANDA_TRAY>, valves(3, 12), valves(3, 3), kTrayOuts},
      {"PDROPMETH below 1", Make<QLProc_PVANDA_PACK>, PackArgs(0), PackArgs(1), kPackOuts},
      {"PDROPMETH above 2", Make<QLProc_PVANDA_PACK>, PackArgs(7), PackArgs(2), kPackOuts},
      {"missing factors", Make<QLProc_PVANDA_TRAY>,
       With(TrayArgs(), [](auto& a) { a[3] = a[5] = V(kMissing); }), TrayArgs(), kTrayOuts},
      {"missing aeration factor", Make<QLProc_PVANDA_TRAY>,
       With(TrayArgs(), [](auto& a) { a[4] = V(2e35); }), With(TrayArgs(), [](auto& a) { a[4] = V(1.0); }),
       kTrayOuts},
      {"missing hole area", Make<QLProc_PVANDA_TRAY>, With(TrayArgs(), [](auto& a) { a[27] = V(kMissing); }),
       With(TrayArgs(), [&](auto& a) { a[27] = V(holes); }), kTrayOuts},
      {"missing bottom widths and straight heights", Make<QLProc_PVANDA_TRAY>,
       With(TrayArgs(), [](auto& a) {
         a[16] = VA({kMissing, kMissing, kMissing});
         a[17] = VA({kMissing, kMissing, kMissing});
       }),
       With(TrayArgs(), [](auto& a) {
         a[16] = VA({0.2, 0.15, 0.15});
         a[17] = VA({0.6, 0.6, 0.6});
       }),
       kTrayOuts},
      {"missing packing factor", Make<QLProc_PVANDA_PACK>,
       With(PackArgs(1), [](auto& a) { a[7] = V(kMissing); }),
       With(PackArgs(1), [](auto& a) { a[7] = V(200.0 / (0.95 * 0.95 * 0.95)); }), kPackOuts},
  };
  for (const auto& c : cases) {
    int status = 0, same = 0;
    auto got = Rate(c.make, c.given, c.outs, &status);
    auto want = Rate(c.make, c.same, c.outs, &same);
    ASSERT_EQ(status, 0) << c.name;
    ASSERT_EQ(same, 0) << c.name;
    for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-12 * std::fabs(want[k])) << c.name << " " << k;
  }
  // The passes and the tray types do change the rating.
  EXPECT_NE(Rate(Make<QLProc_PVANDA_TRAY>, multi(2), kTrayOuts), Rate(Make<QLProc_PVANDA_TRAY>, multi(1), kTrayOuts));
  EXPECT_NE(Rate(Make<QLProc_PVANDA_TRAY>, valves(2, 1), kTrayOuts), Rate(Make<QLProc_PVANDA_TRAY>, valves(3, 1), kTrayOuts));
}

TEST_F(VandaTest, MissingRequiredValuesAndImpossibleSectionsFailThroughTheFlagAndNoInputIsWrittenBack) {
  QL_GetProcedureOptions().postsetInputs = true;
  ExpectRefused({
      {"no diameter", Make<QLProc_PVANDA_TRAY>, With(TrayArgs(), [](auto& a) { a[0] = V(kMissing); }), kTrayOuts, 2},
      {"no liquid density", Make<QLProc_PVANDA_TRAY>, With(TrayArgs(), [](auto& a) { a[36] = V(1e36); }), kTrayOuts, 2},
      {"no clearance of a panel in use", Make<QLProc_PVANDA_TRAY>,
       With(TrayArgs(), [](auto& a) { a[14] = VA({kMissing, 0.04, 0.04}); }), kTrayOuts, 2},
      {"no void fraction", Make<QLProc_PVANDA_PACK>, With(PackArgs(2), [](auto& a) { a[13] = V(kMissing); }), kPackOuts, 2},
      {"no Stichlmair constant", Make<QLProc_PVANDA_PACK>, With(PackArgs(2), [](auto& a) { a[16] = V(kMissing); }), kPackOuts, 2},
      {"a downcomer as wide as the column", Make<QLProc_PVANDA_TRAY>,
       With(TrayArgs(), [](auto& a) { a[15] = VA({1.5, 0.15, 0.15}); }), kTrayOuts, 1},
      {"vapour denser than liquid", Make<QLProc_PVANDA_TRAY>, With(TrayArgs(), [](auto& a) { a[37] = V(900.0); }), kTrayOuts, 1},
      {"a not-a-number load", Make<QLProc_PVANDA_PACK>, With(PackArgs(1), [](auto& a) { a[18] = V(std::nan("")); }), kPackOuts, 1},
      {"downcomers over the whole section", Make<QLProc_PVANDA_TRAY>,
       With(TrayArgs(), [](auto& a) { a[15] = VA({0.9, 0.15, 0.15}); }), kTrayOuts, 3},
      {"liquid filling the bed", Make<QLProc_PVANDA_PACK>, With(PackArgs(1), [](auto& a) { a[18] = V(4e7); }), kPackOuts, 4},
  }, nullptr);
  // A successful call, with write-back asked for, leaves every input as it was.
  Call tray;
  Build(tray, Make<QLProc_PVANDA_TRAY>, TrayArgs(), kTrayOuts, nullptr);
  int status = 0;
  tray.Computed(&status);
  ASSERT_EQ(status, 0);
  auto args = TrayArgs();
  for (size_t k = 0; k < args.size(); ++k)
    for (size_t e = 0; e < args[k].x.size() && (args[k].kind == Arg::Var || args[k].kind == Arg::Vars); ++e)
      EXPECT_EQ(tray.in[k][e]->Real(), args[k].x[e]) << "input " << k;
}

}  // namespace
