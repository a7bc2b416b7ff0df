// A batch still starts from any charge: a standing table of mixtures, vent
// pressures and charge temperatures, each started from the pot's own start
// values and run for an hour, and held against the property core. At every
// checked row the pot's temperature is the bubble point of its liquid at the
// pot's own pressure (its headspace holds the equilibrium vapour); a cold
// charge first heats at QR / (sum MC CPL), the core's liquid heat capacity at
// the charge, which is its liquid enthalpy's slope; once it
// boils the vent holds the pressure a little above P_VENT. Charges that
// cannot start are refused with the cause named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "host/commands.h"
#include "host/text.h"
#include "platform/routines/propcore/propcore.h"
#include "tests/support/fixture.h"
#include "tests/support/library_types.h"
#include "tests/source_dir.h"

using ::testing::ContainsRegex;
using ::testing::HasSubstr;

namespace {

const char* const kLightHeavy = DORNAVEL_SOURCE_DIR "/examples/light_heavy.yaml";

// The still: 12 m3, heated at 0.3 GJ/h, venting its vapour.
constexpr double kQR = 0.3;
constexpr double kHour = 1.0, kInterval = 0.01;

struct Charge {
  std::vector<std::string> components;
  std::vector<double> kmol;
  bool lightHeavy = false;  // the components of the repository's LIGHT/HEAVY file
};

struct Case {
  Charge charge;
  double pVent = 1.01325, t = 25.0;
  std::string label() const {
    std::string out;
    for (size_t i = 0; i < charge.components.size(); ++i)
      out += (i ? "/" : "") + charge.components[i] + " " + FormatNumber(charge.kmol[i], 6);
    return out + " at " + FormatNumber(t, 8) + " C, P_VENT " + FormatNumber(pVent, 6);
  }
};

struct Profile {
  int status = 0;
  std::string err;
  std::vector<std::string> header;
  std::vector<std::vector<double>> rows;
  double at(size_t row, const std::string& column) const {
    auto c = std::find(header.begin(), header.end(), column);
    EXPECT_NE(c, header.end()) << column;
    return c == header.end() ? NAN : rows[row][static_cast<size_t>(c - header.begin())];
  }
};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, ',');) out.push_back(f);
  return out;
}

class PotStartTest : public FrameworkTest {
 protected:
  void TearDown() override {
    propcore::ClearUserData();
    FrameworkTest::TearDown();
  }

  static const TableTypeSource& Library() {
    static const TableTypeSource library = LibraryTypeTable();
    return library;
  }

  // The README's still with the case's charge, run for the hour.
  static Profile Simulate(const Case& c, const std::vector<std::string>& more = {}) {
    std::string list;
    for (const auto& name : c.charge.components) list += (list.empty() ? "" : ",") + name;
    std::vector<std::string> args = {"simulate", "POTZW", "--flowsheet", "--components", list};
    if (c.charge.lightHeavy) args.insert(args.end(), {"--properties", kLightHeavy});
    auto set = [&](const std::string& a) { args.insert(args.end(), {"--set", a}); };
    for (const char* a : {"CONFIGURATION=Pot", "INITMODE=Normal", "VALIDPHASES=Vapor-Liquid", "VENT_VAPOR=true",
                          "QR=0.3", "VREACTOR=12"})
      set(a);
    for (size_t i = 0; i < c.charge.components.size(); ++i) {
      const std::string& name = c.charge.components[i];
      const double mw = c.charge.lightHeavy ? 50.0 : propcore::FindComponent(name)->mw;
      set("MWC[" + name + "]=" + FormatNumber(mw, 10));
      set("MC[" + name + "]=" + FormatNumber(c.charge.kmol[i], 10));
    }
    set("P_VENT=" + FormatNumber(c.pVent, 10));
    set("T=" + FormatNumber(c.t, 10));
    args.insert(args.end(), {"--until", FormatNumber(kHour, 6), "--interval", FormatNumber(kInterval, 6)});
    args.insert(args.end(), more.begin(), more.end());
    std::ostringstream out, err;
    Profile r;
    r.status = RunCommand(Library(), args, out, err);
    r.err = err.str();
    std::istringstream in(out.str());
    std::string line;
    if (std::getline(in, line)) r.header = Fields(line);
    while (std::getline(in, line)) {
      std::vector<double> row;
      for (const auto& f : Fields(line)) row.push_back(std::stod(f));
      r.rows.push_back(row);
    }
    return r;
  }
};

// The mixtures of the table, 50/50 kmol unless said otherwise.
Charge Binary(const char* a, const char* b, double each = 50.0) { return {{a, b}, {each, each}}; }

TEST_F(PotStartTest, EveryChargeStartsAndBoilsAtItsBubblePoint) {
  std::vector<Case> cases;
  const std::vector<Charge> mixtures = {Binary("2-PROPANOL", "WATER"), Binary("CYCLOHEXANE", "TOLUENE"),
                                        Binary("ETHYL ACETATE", "ETHANOL"),
                                        // 100 kmol of n-hexane/n-heptane take 13.9 m3 at 25 C: 70 fit.
                                        Binary("N-HEXANE", "N-HEPTANE", 35.0)};
  for (const auto& mixture : mixtures)
    for (double pVent : {1.01325, 1.5})
      for (double t : {25.0, 45.0, 60.0, 75.0, 90.0}) cases.push_back({mixture, pVent, t});
  for (double t : {25.0, 60.0, 100.0, 119.0, 119.2207, 125.0})
    cases.push_back({{{"LIGHT", "HEAVY"}, {50.0, 50.0}, true}, 1.01325, t});
  for (double t : {25.0, 70.0, 95.0}) {
    cases.push_back({Binary("METHANOL", "WATER"), 1.01325, t});
    cases.push_back({{{"ACETONE", "METHANOL", "WATER"}, {30.0, 30.0, 40.0}}, 1.01325, t});
  }

  for (const auto& c : cases) {
    SCOPED_TRACE(c.label());
    const Profile r = Simulate(c);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.rows.size(), 101u);
    EXPECT_NEAR(r.at(0, "T"), c.t, 1e-9);  // the charge's temperature is held at the start

    propcore::Mixture mixture;
    ASSERT_EQ(propcore::Mixture::Make(c.charge.components, mixture), propcore::kOk);
    const size_t n = c.charge.components.size();
    auto liquid = [&](size_t row) {
      std::vector<double> x(n);
      for (size_t i = 0; i < n; ++i) x[i] = r.at(row, "X[" + c.charge.components[i] + "]");
      return x;
    };
    // The pot's temperature is its liquid's bubble point at its pressure, at
    // the start and at the end of the hour, where the integrator stops (rows
    // between its steps come from its interpolant).
    for (size_t row : {size_t{0}, r.rows.size() - 1}) {
      propcore::FlashResult bubble;
      const std::vector<double> x = liquid(row);
      ASSERT_EQ(propcore::Flash(mixture, propcore::Phases::kVaporLiquid, propcore::FlashSpec::kPV, r.at(row, "P"), 0.0,
                                x.data(), bubble),
                propcore::kOk);
      EXPECT_NEAR(r.at(row, "T"), bubble.t, 0.05) << "at " << r.at(row, "time") << " h";
    }
    // Boiling at the end, the vent holds the pressure a little above P_VENT.
    const double pEnd = r.at(r.rows.size() - 1, "P");
    if (pEnd > c.pVent) {
      EXPECT_LT(pEnd, c.pVent + 0.05);
    }
    // The LIGHT/HEAVY file gives its liquid no heat capacity: it boils at once.
    if (c.charge.lightHeavy) continue;
    double m = 0.0;
    std::vector<double> z(n);
    for (size_t i = 0; i < n; ++i) m += c.charge.kmol[i];
    for (size_t i = 0; i < n; ++i) z[i] = c.charge.kmol[i] / m;
    double cpl = 0.0;
    ASSERT_EQ(propcore::LiquidHeatCapacity(mixture, c.t, z.data(), cpl), propcore::kOk);
    const double rate = kQR / (m * cpl * 1e-6);  // K/h while no vapour leaves; CPL in kJ/kmol/K
    // A cold charge, its vapour pressure well below the vent's, first heats
    // at QR / (sum MC CPL): the vapour its headspace gains takes a small share
    // of the heat (near the boil it takes more than 1 %).
    if (r.at(0, "P") < 0.25 * c.pVent) {
      const double heated = (r.at(1, "T") - r.at(0, "T")) / kInterval;
      EXPECT_NEAR(heated, rate, 0.01 * rate);
    }
    // The vent opens once the charge reaches its bubble point at P_VENT: a
    // charge that needs under half the hour to get there crosses the switch
    // and ends boiling; one that needs more than one and a half hours at the
    // rate it starts with (the rate falls as it warms) keeps the vent shut.
    propcore::FlashResult boil;
    ASSERT_EQ(propcore::Flash(mixture, propcore::Phases::kVaporLiquid, propcore::FlashSpec::kPV, c.pVent, 0.0, z.data(),
                              boil),
              propcore::kOk);
    const double toBoil = std::max(boil.t - c.t, 0.0) / rate;
    if (toBoil < 0.5 * kHour) {
      EXPECT_GT(pEnd, c.pVent) << "boils after " << toBoil << " h";
    } else if (toBoil > 1.5 * kHour) {
      EXPECT_LT(pEnd, c.pVent) << "boils after " << toBoil << " h";
    }
  }
}

// Charges that cannot start: each refusal names its cause.
TEST_F(PotStartTest, ChargesThatCannotStartAreRefusedNamingTheCause) {
  const Charge still = {{"LIGHT", "HEAVY"}, {50.0, 50.0}, true};
  struct Refusal {
    const char* what;
    Case start;
    std::vector<std::string> more;
    std::vector<std::string> says;
  } refusals[] = {
      // 200 kmol of 10 kmol/m3 in 12 m3: the volume relation is left unmet
      // with the liquid filling the pot.
      {"overfull",
       {{{"LIGHT", "HEAVY"}, {100.0, 100.0}, true}, 1.01325, 119.2207},
       {},
       {"RHOVL", "LF = 1 (its upper bound)"}},
      // 100 kmol of n-hexane/n-heptane need 13.9 m3 of liquid at 25 C and
      // 15.3 m3 at 90 C.
      {"hexane", {Binary("N-HEXANE", "N-HEPTANE"), 1.01325, 25.0}, {}, {"RHOVL", "LF = 1 (its upper bound)"}},
      {"hexane hot", {Binary("N-HEXANE", "N-HEPTANE"), 1.5, 90.0}, {}, {"RHOVL", "LF = 1 (its upper bound)"}},
      {"empty", {{{"LIGHT", "HEAVY"}, {0.0, 0.0}, true}, 1.01325, 119.2207}, {}, {"M = 0 (its lower bound)"}},
      {"no volume", {still, 1.01325, 119.2207}, {"--set", "VREACTOR=0"}, {"VREACTOR = 0 (its lower bound)"}},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.what);
    const Profile run = Simulate(r.start, r.more);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.rows.empty());
    EXPECT_THAT(run.err, HasSubstr("the start of the run cannot be solved"));
    for (const auto& say : r.says) EXPECT_THAT(run.err, HasSubstr(say));
  }
}

// The README's still boils its 100 kmol off at 10 kmol/h: near t = 10 h the
// pot runs dry. Whatever the vent's coefficient, the run stops there naming
// the liquid holdup that reaches its bound, with the rows up to there.
TEST_F(PotStartTest, ARunThatEmptiesThePotStopsNamingTheHoldup) {
  const Case still = {{{"LIGHT", "HEAVY"}, {50.0, 50.0}, true}, 1.01325, 119.2207};
  for (const char* k : {"K_VENT=1000", "K_VENT=1e6"}) {
    SCOPED_TRACE(k);
    const Profile run = Simulate(still, {"--set", k, "--until", "12", "--interval", "0.5"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.rows.size(), 20u);  // 0 to 9.5 h
    EXPECT_THAT(run.err, ContainsRegex("ML.* (lies below|reaches) its lower bound 0 at (about )?t = 9\\.99"));
  }
}

}  // namespace
