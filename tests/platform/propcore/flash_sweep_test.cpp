// The flash engines across the databank's mixtures: every feasible
// specification in every phase form converges to a state that holds the feed,
// meets the specification and is in equilibrium; and the states that were
// hard to reach: a single liquid that would split, free water beside such a
// liquid, three phases with nitrogen, heterogeneous boiling, liquids near
// their critical point or far apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "propcore_support.h"

namespace propcore {
namespace {

constexpr double kAtm = 1.01325;
constexpr Phases kForms[] = {Phases::kVaporLiquid, Phases::kVaporLiquidLiquid, Phases::kVaporLiquidFreeWater};

const char* FormName(Phases phases) {
  return phases == Phases::kVaporLiquid ? "VL" : phases == Phases::kVaporLiquidLiquid ? "VLL" : "VL-free water";
}

const char* SpecName(FlashSpec spec) {
  return spec == FlashSpec::kTP ? "TP" : spec == FlashSpec::kPH ? "PH" : spec == FlashSpec::kPV ? "PV" : "TV";
}

// What is wrong with the flash result r of the specification (first, second),
// empty when nothing: the phase fractions, the balance of every component, the
// specification, the equilibrium of the phases present, the stability of the
// liquids against their pure components, and at a bubble or dew point the
// saturation of the incipient phase.
std::string Fault(const Mixture& m, Phases phases, FlashSpec spec, double first, double second,
                  const std::vector<double>& z, const FlashResult& r) {
  const int n = m.Size();
  std::string fault;
  auto flag = [&](const char* what) { fault += fault.empty() ? what : std::string(", ") + what; };
  if (std::fabs(r.vf + r.lf1 + r.lf2 - 1) > 1e-10 || r.vf < 0 || r.lf1 < 0 || r.lf2 < 0) flag("fractions");
  for (int i = 0; i < n; ++i)
    if (std::fabs(r.vf * r.y[i] + r.lf1 * r.x1[i] + r.lf2 * r.x2[i] - z[i]) > 1e-8) {
      flag("balance");
      break;
    }
  const bool specMet = spec == FlashSpec::kTP   ? std::fabs(r.t - first) < 1e-9 && r.p == second
                        : spec == FlashSpec::kPH ? r.p == first && std::fabs(r.h - second) < 1e-8
                        : spec == FlashSpec::kPV ? r.p == first && std::fabs(r.vf - second) < 1e-8
                                                 : std::fabs(r.t - first) < 1e-9 && std::fabs(r.vf - second) < 1e-8;
  if (!specMet) flag("specification");

  std::vector<double> k1(n), k2(n), g1(n), g2(n);
  KValues(m, r.t, r.p, r.x1.data(), k1.data());
  KValues(m, r.t, r.p, r.x2.data(), k2.data());
  ActivityCoefficients(m, r.t, r.x1.data(), g1.data());
  ActivityCoefficients(m, r.t, r.x2.data(), g2.data());
  // Two fugacities agree to 1e-6 of the larger, or both are traces.
  auto differ = [](double a, double b) { return std::fabs(a - b) > std::max(1e-6 * std::max(a, b), 1e-12); };
  const bool freeWater = phases == Phases::kVaporLiquidFreeWater && m.WaterIndex() >= 0;
  constexpr double kPresent = 1e-12;
  const bool v = r.vf > kPresent, l1 = r.lf1 > kPresent, l2 = r.lf2 > kPresent;
  bool apart = false;
  for (int i = 0; i < n; ++i) {
    if (z[i] <= 0) continue;
    apart = apart || (v && l1 && differ(r.y[i], k1[i] * r.x1[i]));
    apart = apart || (!freeWater && v && l2 && differ(r.y[i], k2[i] * r.x2[i]));
    apart = apart || (!freeWater && l1 && l2 && differ(g1[i] * r.x1[i], g2[i] * r.x2[i]));
  }
  if (freeWater && l2) {
    double k1w = 0, k2w = 0;
    FreeWaterKValues(m, r.t, r.p, r.x1.data(), k1w, k2w);
    const int w = m.WaterIndex();
    apart = apart || r.x2[w] != 1.0 || (v && differ(r.y[w], k2w)) || (l1 && differ(g1[w] * r.x1[w], 1.0));
  }
  if (apart) flag("equilibrium");
  // Where two liquids may form, a lone liquid in which some component is more
  // active than pure would shed that component as a second liquid: it is no
  // equilibrium state. (Two such liquids would shed a third, which no form
  // holds; the other forms hold one liquid by request, which may well be one
  // that would split.)
  const bool lone = l1 != l2;
  for (int i = 0; i < n && phases == Phases::kVaporLiquidLiquid && lone; ++i)
    if ((l1 && g1[i] * r.x1[i] > 1 + 1e-6) || (l2 && g2[i] * r.x2[i] > 1 + 1e-6)) {
      flag("stability");
      break;
    }

  if ((spec == FlashSpec::kPV || spec == FlashSpec::kTV) && (second == 0 || second == 1)) {
    double saturation = 0;
    for (int i = 0; i < n; ++i) saturation += second == 0 ? k1[i] * r.x1[i] : z[i] / k1[i];
    if (freeWater && second == 1) {
      double k1w = 0, k2w = 0;
      FreeWaterKValues(m, r.t, r.p, r.x1.data(), k1w, k2w);
      saturation = std::max(saturation, z[m.WaterIndex()] / k2w);
    }
    if (std::fabs(saturation - 1) > 1e-6) flag("saturation");
  }
  return fault;
}

// The points of a sweep: T-P flashes at every pressure and temperature, P-H
// flashes at their enthalpies and halfway between neighbours, P-V flashes at
// every pressure and vapour fraction, T-V flashes at every T-V temperature
// and vapour fraction. Every one is feasible.
struct Grid {
  std::vector<double> pressures, temperatures, fractions, tvTemperatures;
};

struct Tally {
  int flashes = 0;
  std::vector<std::string> faults;
};

void Sweep(const std::vector<std::string>& names, const std::vector<double>& z, const Grid& grid, Tally& tally) {
  const Mixture m = Make(names);
  std::string list;
  for (const std::string& name : names) list += name + " ";
  for (Phases phases : kForms) {
    auto run = [&](FlashSpec spec, double first, double second, FlashResult& r) {
      ++tally.flashes;
      const Status st = Flash(m, phases, spec, first, second, z.data(), r);
      const std::string fault = st != kOk ? StatusText(st) : Fault(m, phases, spec, first, second, z, r);
      if (!fault.empty()) {
        std::string where = list + "z";
        for (double zi : z) where += " " + std::to_string(zi);
        where += std::string(" ") + FormName(phases) + " " + SpecName(spec);
        tally.faults.push_back(where + " " + std::to_string(first) + " " + std::to_string(second) + ": " + fault);
      }
      return st == kOk;
    };
    FlashResult r;
    for (double p : grid.pressures) {
      double below = std::nan("");
      for (double t : grid.temperatures) {
        const bool ok = run(FlashSpec::kTP, t, p, r);
        const double h = r.h;
        if (ok) run(FlashSpec::kPH, p, h, r);
        if (ok && std::isfinite(below)) run(FlashSpec::kPH, p, 0.5 * (below + h), r);
        below = ok ? h : std::nan("");
      }
      for (double vf : grid.fractions) run(FlashSpec::kPV, p, vf, r);
    }
    for (double t : grid.tvTemperatures)
      for (double vf : grid.fractions) run(FlashSpec::kTV, t, vf, r);
  }
}

// The feeds of a list: equimolar, and each component at 0.7 with the others
// sharing the rest.
std::vector<std::vector<double>> Feeds(size_t n) {
  std::vector<std::vector<double>> feeds{std::vector<double>(n, 1.0 / n)};
  for (size_t k = 0; k < n; ++k) {
    feeds.emplace_back(n, 0.3 / (n - 1));
    feeds.back()[k] = 0.7;
  }
  return feeds;
}

// A representative grid over the lists that hold each kind of state: ideal,
// azeotropic (minimum and maximum boiling), partly miscible, immiscible with
// water, with nitrogen, and the esterification system.
TEST(PropcoreFlashSweep, EveryFeasibleSpecificationConverges) {
  const std::vector<std::vector<std::string>> lists = {
      {"benzene", "toluene"},
      {"water", "1-butanol"},
      {"water", "toluene"},
      {"water", "methanol", "n-heptane"},
      {"water", "1-propanol", "acetone"},
      {"water", "methanol", "n-heptane", "nitrogen"},
      {"ethanol", "benzene"},
      {"acetone", "chloroform"},
      {"methanol", "n-hexane"},
      {"ethyl acetate", "water"},
      {"tetrahydrofuran", "water"},
      {"acetic acid", "ethanol", "ethyl acetate", "water"},
      {"ethanol", "cyclohexane", "water"},
  };
  const Grid grid{{0.1, kAtm, 10.0}, {-30, 25, 80, 150}, {0, 0.001, 0.3, 1}, {20, 80}};
  Tally tally;
  for (const auto& names : lists) {
    const auto feeds = Feeds(names.size());
    for (size_t f = 0; f < std::min<size_t>(feeds.size(), 3); ++f) Sweep(names, feeds[f], grid, tally);
  }
  EXPECT_GT(tally.flashes, 1500);
  EXPECT_TRUE(tally.faults.empty()) << tally.faults.size() << " of " << tally.flashes << ", first: " << tally.faults[0];
}

// The full sweep, run by hand (--gtest_also_run_disabled_tests, two minutes):
// every binary of the databank, water with every pair of the other condensable
// components, and those with nitrogen, over all their feeds.
TEST(PropcoreFlashSweep, DISABLED_EveryFeasibleSpecificationOverTheDatabank) {
  std::vector<std::string> all, organic;
  for (const ComponentData& c : Databank()) {
    all.push_back(c.name);
    if (std::string(c.name) != "WATER" && !c.noncondensable) organic.push_back(c.name);
  }
  std::vector<std::vector<std::string>> lists;
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) lists.push_back({all[i], all[j]});
  for (bool nitrogen : {false, true})
    for (size_t i = 0; i < organic.size(); ++i)
      for (size_t j = i + 1; j < organic.size(); ++j) {
        lists.push_back({"WATER", organic[i], organic[j]});
        if (nitrogen) lists.back().push_back("NITROGEN");
      }
  const Grid grid{{0.1, kAtm, 10.0}, {-30, 20, 60, 100, 150, 250}, {0, 0.001, 0.3, 0.7, 0.999, 1}, {20, 80, 150}};
  Tally tally;
  for (const auto& names : lists)
    for (const auto& z : Feeds(names.size())) Sweep(names, z, grid, tally);
  std::string faults;
  for (const std::string& f : tally.faults) faults += "\n" + f;
  EXPECT_TRUE(tally.faults.empty()) << tally.faults.size() << " of " << tally.flashes << faults;
}

// Specifications the engines used to fail on or answer wrongly, each held
// against what its state must satisfy.
TEST(PropcoreFlashSweep, StatesThatWereHardToReach) {
  const struct {
    const char* what;
    std::vector<std::string> names;
    std::vector<double> z;
    Phases phases;
    FlashSpec spec;
    double first, second;
  } cases[] = {
      // One liquid for two: the vapour-liquid states fold back in T, and the
      // T-P flash leaps from the bubble point to a third of the feed boiled.
      {"fold, P-V", {"water", "1-butanol"}, {0.7, 0.3}, Phases::kVaporLiquid, FlashSpec::kPV, kAtm, 0.001},
      {"fold, P-V", {"water", "1-butanol"}, {0.7, 0.3}, Phases::kVaporLiquid, FlashSpec::kPV, kAtm, 0.3},
      {"fold, T-V", {"water", "1-butanol"}, {0.7, 0.3}, Phases::kVaporLiquid, FlashSpec::kTV, 80, 0.3},
      {"fold, P-V", {"water", "toluene"}, {0.5, 0.5}, Phases::kVaporLiquid, FlashSpec::kPV, kAtm, 0.3},
      // The same liquid beside free water that does not form.
      {"free-water bubble point", {"water", "1-butanol"}, {0.7, 0.3}, Phases::kVaporLiquidFreeWater,
       FlashSpec::kPV, kAtm, 0},
      {"free-water bubble point", {"water", "1-butanol"}, {0.7, 0.3}, Phases::kVaporLiquidFreeWater,
       FlashSpec::kTV, 80, 0},
      // Three phases with nitrogen: the bubble point lies where the liquids
      // are so far apart that substitution sends them round a cycle.
      {"nitrogen, bubble", {"water", "methanol", "n-heptane", "nitrogen"}, {0.25, 0.25, 0.25, 0.25},
       Phases::kVaporLiquidLiquid, FlashSpec::kPV, kAtm, 0},
      {"nitrogen, P-V", {"water", "methanol", "n-heptane", "nitrogen"}, {0.25, 0.25, 0.25, 0.25},
       Phases::kVaporLiquidLiquid, FlashSpec::kPV, kAtm, 0.5},
      {"nitrogen, dew", {"water", "methanol", "n-heptane", "nitrogen"}, {0.25, 0.25, 0.25, 0.25},
       Phases::kVaporLiquidLiquid, FlashSpec::kPV, 0.1, 1},
      {"nitrogen, cold", {"water", "methanol", "n-hexane", "nitrogen"}, {0.25, 0.25, 0.25, 0.25},
       Phases::kVaporLiquidLiquid, FlashSpec::kTP, -200, 0.1},
      // Two liquids near their critical point: substitution crawls.
      {"near critical", {"water", "ethanol", "1-butanol"}, {0.7, 0.15, 0.15}, Phases::kVaporLiquidLiquid,
       FlashSpec::kTP, 20, kAtm},
      // A three-phase region a hundredth of a kelvin wide.
      {"narrow three-phase", {"water", "methanol", "n-hexane"}, {0.7, 0.15, 0.15}, Phases::kVaporLiquidLiquid,
       FlashSpec::kPV, 0.1, 0.001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.names[1]);
    const Mixture m = Make(c.names);
    FlashResult r;
    ASSERT_EQ(Flash(m, c.phases, c.spec, c.first, c.second, c.z.data(), r), kOk);
    EXPECT_EQ(Fault(m, c.phases, c.spec, c.first, c.second, c.z, r), "");
  }
}

// A binary of two liquids, as free water or as a second liquid, boils at one
// temperature, the heterogeneous point: every vapour fraction up to the one
// where the water-rich liquid is gone lies there, with the three phases in the
// proportions the balance sets.
TEST(PropcoreFlashSweep, HeterogeneousBinaryBoilsAtOneTemperature) {
  const Mixture m = Make({"water", "toluene"});
  const std::vector<double> z{0.5, 0.5};
  for (Phases form : {Phases::kVaporLiquidFreeWater, Phases::kVaporLiquidLiquid}) {
    SCOPED_TRACE(FormName(form));
    FlashResult bubble, r;
    ASSERT_EQ(Flash(m, form, FlashSpec::kPV, kAtm, 0.0, z.data(), bubble), kOk);
    EXPECT_NEAR(bubble.t, 84.1, 0.6);
    // The water-rich liquid is gone where the vapour holds all the water.
    for (double vf : {0.2, 0.5, 0.8}) {
      SCOPED_TRACE(vf);
      ASSERT_EQ(Flash(m, form, FlashSpec::kPV, kAtm, vf, z.data(), r), kOk);
      EXPECT_EQ(Fault(m, form, FlashSpec::kPV, kAtm, vf, z, r), "");
      EXPECT_NEAR(r.t, bubble.t, 1e-7);
      EXPECT_GT(r.lf1, 0.01);
      EXPECT_GT(r.lf2, 0.01);
    }
    // An enthalpy between the bubble point's and that of the state with 80 %
    // of the feed boiled is reached at the same temperature.
    const double h = 0.5 * (bubble.h + r.h);
    FlashResult ph;
    ASSERT_EQ(Flash(m, form, FlashSpec::kPH, kAtm, h, z.data(), ph), kOk);
    EXPECT_EQ(Fault(m, form, FlashSpec::kPH, kAtm, h, z, ph), "");
    EXPECT_NEAR(ph.t, bubble.t, 1e-7);
    EXPECT_GT(ph.vf, 0.01);
    EXPECT_LT(ph.vf, 0.8);
  }
}

// A single-liquid split may hide a liquid that would split: the full form
// finds the second liquid, and the single liquid is unstable against it.
TEST(PropcoreFlashSweep, FindsTheSecondLiquidOfAnUnstableOne) {
  const Mixture m = Make({"water", "1-propanol", "benzene"});
  const std::vector<double> z{0.15, 0.15, 0.7};
  const double t = 20, p = 0.1;
  FlashResult one, two;
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kTP, t, p, z.data(), one), kOk);
  ASSERT_EQ(Flash(m, Phases::kVaporLiquidLiquid, FlashSpec::kTP, t, p, z.data(), two), kOk);
  EXPECT_EQ(Fault(m, Phases::kVaporLiquidLiquid, FlashSpec::kTP, t, p, z, two), "");
  ASSERT_GT(two.lf2, 0.001);
  // The water-rich liquid, the second by density.
  const std::vector<double>& water = two.x2;
  EXPECT_GT(water[0], 0.9);
  // Its tangent-plane distance from the single liquid is negative.
  std::vector<double> g1(3), gw(3);
  ActivityCoefficients(m, t, one.x1.data(), g1.data());
  ActivityCoefficients(m, t, water.data(), gw.data());
  double distance = 0;
  for (int i = 0; i < 3; ++i) distance += water[i] * std::log(water[i] * gw[i] / (one.x1[i] * g1[i]));
  EXPECT_LT(distance, -1e-3);
}

// Specifications no state meets are refused through the status, in every
// form: nitrogen alone has no bubble or dew point, a pressure search ends at
// the engines' range, and a vapour fraction a rounding above one is above one.
TEST(PropcoreFlashSweep, InfeasibleSpecificationsAreRefused) {
  const struct {
    std::vector<std::string> names;
    std::vector<double> z;
    FlashSpec spec;
    double first, second;
    Status expected;
  } cases[] = {
      {{"nitrogen"}, {1.0}, FlashSpec::kPV, kAtm, 0.0, kNoSolution},
      {{"nitrogen"}, {1.0}, FlashSpec::kTV, -190, 1.0, kNoSolution},
      {{"nitrogen", "water"}, {1.0, 0.0}, FlashSpec::kPV, kAtm, 0.5, kNoSolution},
      {{"water", "ethanol"}, {0.5, 0.5}, FlashSpec::kTV, -200, 0.0, kNoSolution},  // below 1e-10 bar
      {{"water", "1-butanol"}, {0.7, 0.3}, FlashSpec::kPV, kAtm, 1 + 1e-12, kBadInput},
  };
  for (const auto& c : cases) {
    const Mixture m = Make(c.names);
    for (Phases phases : kForms) {
      SCOPED_TRACE(c.names[0] + " " + FormName(phases) + " " + SpecName(c.spec) + " " + std::to_string(c.first));
      FlashResult r;
      EXPECT_EQ(Flash(m, phases, c.spec, c.first, c.second, c.z.data(), r), c.expected);
    }
  }
  // Nitrogen with a condensable component keeps its bubble point.
  const Mixture m = Make({"nitrogen", "water"});
  const std::vector<double> z{0.9, 0.1};
  FlashResult r;
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kPV, kAtm, 0.0, z.data(), r), kOk);
  EXPECT_EQ(Fault(m, Phases::kVaporLiquid, FlashSpec::kPV, kAtm, 0.0, z, r), "");
}

}  // namespace
}  // namespace propcore
