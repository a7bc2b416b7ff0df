// The measurement structure: its members and their sets, the kind chain that
// sizes one kind's arrays from NPTS, and the residuals and statistics of the
// selected kind, held against values worked out by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "control/estimation/measurementstruct.h"
#include "estimation_fixture.h"
#include "host/commands.h"

using ::testing::ElementsAreArray;

namespace {

constexpr double kLowest = -1.7976931348623157e308;

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> out;
  std::stringstream in(list);
  std::string name;
  while (std::getline(in, name, ',')) out.push_back(name.substr(name.find_first_not_of(' ')));
  return out;
}

// The 122 properties in registration order.
const char* kRegistrationOrder =
    "MEASUREMENT, COMPONENTID, STREAMID, PHASE, NPTS, NPTSSET, QL_TIMES_SET1, TIMES, NDUTY, NDUTYSET, "
    "QL_DUTYVALUES_SET1, DUTYVALUES, QL_DUTYVALUESCALC_SET1, DUTYVALUESCALC, QL_ABSRESIDUALSDUTY_SET1, "
    "ABSRESIDUALSDUTY, NTEMP, NTEMPSET, QL_TEMPERATUREVALUES_SET1, TEMPERATUREVALUES, "
    "QL_TEMPERATUREVALUESCALC_SET1, TEMPERATUREVALUESCALC, QL_ABSRESIDUALSTEMPERATURE_SET1, "
    "ABSRESIDUALSTEMPERATURE, NPRES, NPRESSET, QL_PRESSUREVALUES_SET1, PRESSUREVALUES, "
    "QL_PRESSUREVALUESCALC_SET1, PRESSUREVALUESCALC, QL_ABSRESIDUALSPRESSURE_SET1, ABSRESIDUALSPRESSURE, "
    "NMOLEFRAC, NMOLEFRACSET, QL_MOLEFRACVALUES_SET1, MOLEFRACVALUES, QL_MOLEFRACVALUESCALC_SET1, "
    "MOLEFRACVALUESCALC, NMASSFRAC, NMASSFRACSET, QL_MASSFRACVALUES_SET1, MASSFRACVALUES, "
    "QL_MASSFRACVALUESCALC_SET1, MASSFRACVALUESCALC, NMOLARHOLDUP, NMOLARHOLDUPSET, MOLARHOLDUPVALUES, "
    "MOLARHOLDUPVALUESCALC, ABSRESIDUALSMOLARHOLDUP, NMASSHOLDUP, NMASSHOLDUPSET, MASSHOLDUPVALUES, "
    "MASSHOLDUPVALUESCALC, ABSRESIDUALSMASSHOLDUP, NMOLARCONC, NMOLARCONCSET, QL_MOLARCONCVALUES_SET1, "
    "MOLARCONCVALUES, QL_MOLARCONCVALUESCALC_SET1, MOLARCONCVALUESCALC, QL_ABSRESIDUALSMOLARCONC_SET1, "
    "ABSRESIDUALSMOLARCONC, NMASSCONC, NMASSCONCSET, QL_MASSCONCVALUES_SET1, MASSCONCVALUES, "
    "QL_ABSRESIDUALSMASSCONC_SET1, ABSRESIDUALSMASSCONC, QL_MASSCONCVALUESCALC_SET1, MASSCONCVALUESCALC, "
    "NMOLEFLOW, NMOLEFLOWSET, QL_MOLEFLOWVALUES_SET1, MOLEFLOWVALUES, QL_MOLEFLOWVALUESCALC_SET1, "
    "MOLEFLOWVALUESCALC, NMASSFLOW, NMASSFLOWSET, NVOLFLOW, NVOLFLOWSET, QL_MASSFLOWVALUES_SET1, "
    "MASSFLOWVALUES, QL_MASSFLOWVALUESCALC_SET1, MASSFLOWVALUESCALC, QL_VOLUMEFLOWVALUES_SET1, "
    "VOLUMEFLOWVALUES, QL_VOLUMEFLOWVALUESCALC_SET1, VOLUMEFLOWVALUESCALC, NMOLEDOSAGE, NMOLEDOSAGESET, "
    "QL_MOLEDOSAGEVALUES_SET1, MOLEDOSAGEVALUES, QL_MOLEDOSAGEVALUESCALC_SET1, MOLEDOSAGEVALUESCALC, "
    "NMASSDOSAGE, NMASSDOSAGESET, QL_MASSDOSAGEVALUES_SET1, MASSDOSAGEVALUES, QL_MASSDOSAGEVALUESCALC_SET1, "
    "MASSDOSAGEVALUESCALC, NVOLUMEDOSAGE, NVOLUMEDOSAGESET, QL_VOLUMEDOSAGEVALUES_SET1, VOLUMEDOSAGEVALUES, "
    "QL_VOLUMEDOSAGEVALUESCALC_SET1, VOLUMEDOSAGEVALUESCALC, EXCLUDEFROMEXPERIMENT, QL_LOC_SET1, LOC, DESC, "
    "QL_ABSRESIDUALS_SET1, ABSRESIDUALS, QL_STDRESIDUALS_SET1, STDRESIDUALS, QL_PERCENTERROR_SET1, "
    "PERCENTERROR, RMSERROR, STANDARD_ERROR, WEIGHT, MAXMEAS, VARNAME, VALUEPATH";

const char* kCounts[] = {"NDUTY",        "NTEMP",       "NPRES",       "NMOLEFRAC",   "NMASSFRAC",
                         "NMOLARHOLDUP", "NMASSHOLDUP", "NMOLARCONC",  "NMASSCONC",   "NMOLEFLOW",
                         "NMASSFLOW",    "NVOLFLOW",    "NMOLEDOSAGE", "NMASSDOSAGE", "NVOLUMEDOSAGE"};

QL_VarParam& Property(QL_ModelType& m, const char* name) {
  auto* p = dynamic_cast<QL_VarParam*>(m.FindProperty(name));
  EXPECT_NE(p, nullptr) << name;
  return *p;
}

// The values of a real array's elements, in key order.
std::vector<double> Values(QL_BASE_I& a) {
  std::vector<double> out;
  for (size_t n = 0; n < a.Count(); ++n) out.push_back(static_cast<QL_VarParam*>(a.ElementAt(n))->Real());
  return out;
}

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t n = 0; n < want.size(); ++n)
    EXPECT_NEAR(got[n], want[n], 1e-7 * std::max(1.0, std::fabs(want[n]))) << what << "(" << n + 1 << ")";
}

std::vector<std::string> Settings(std::vector<std::string> head, const char* array, std::vector<double> values) {
  for (size_t n = 0; n < values.size(); ++n) {
    std::ostringstream s;
    s.precision(17);
    s << array << "[" << n + 1 << "]=" << values[n];
    head.push_back(s.str());
  }
  return head;
}

class MeasurementTest : public EstimationTest {
 protected:
  // The worked temperature data set: four points, the last below 0 C.
  std::unique_ptr<HostSession> Temperature(const std::string& standardError = "") {
    std::vector<std::string> settings =
        Joined(Settings({"MEASUREMENT=Temperature", "NPTS=4"}, "TEMPERATUREVALUES", {80, 90, 100, -10}),
               Settings({}, "TEMPERATUREVALUESCALC", {79, 91, 100, -12}));
    if (!standardError.empty()) settings.push_back("STANDARD_ERROR=" + standardError);
    return BuiltType("MEASUREMENTSTRUCT", settings);
  }
};

TEST_F(MeasurementTest, RegistersItsMembersInOrderAndDeclaresEachGeneratedSetAfterItsArray) {
  QL_MEASUREMENTSTRUCT m;
  std::vector<std::string> names;
  for (const auto& e : m.Properties()) names.push_back(e.name);
  std::vector<std::string> expected = Split(kRegistrationOrder);
  ASSERT_EQ(expected.size(), 122u);
  expected.insert(expected.begin(), "ComponentList");
  EXPECT_THAT(names, ElementsAreArray(expected));
  EXPECT_EQ(names[7], "QL_TIMES_SET1");
  // Members are laid out in declaration order: the generated set follows its array.
  auto at = [](const void* p) { return reinterpret_cast<uintptr_t>(p); };
  EXPECT_LT(at(&m.NPTSSET), at(&m.TIMES));
  EXPECT_LT(at(&m.TIMES), at(&m.QL_TIMES_SET1));
  EXPECT_LT(at(&m.QL_TIMES_SET1), at(&m.NDUTY));
  EXPECT_LT(at(&m.MASSCONCVALUESCALC), at(&m.QL_MASSCONCVALUESCALC_SET1));
  EXPECT_LT(at(&m.ABSRESIDUALSMASSCONC), at(&m.MASSCONCVALUESCALC));

  // Only the predicted values and five others carry a description; the
  // pressure's predicted values carry the temperature's text.
  int described = 0;
  for (const auto& e : m.Properties())
    if (e.description) ++described;
  EXPECT_EQ(described, 18);
  EXPECT_STREQ(m.FindEntry("PRESSUREVALUESCALC")->description, "Predicted values of temperature after the estimation");
  EXPECT_STREQ(m.FindEntry("MOLARCONCVALUESCALC")->description,
               "Predicted values of molar concentration after the estimation");
  EXPECT_EQ(m.FindEntry("MOLARCONCVALUES")->description, nullptr);
  EXPECT_STREQ(m.FindEntry("LOC")->description, "Row number of a measurement row in the experiment table");
}

TEST_F(MeasurementTest, BindsEveryArrayToItsGeneratedSetAndTheHoldupsToTheirCountSets) {
  QL_MEASUREMENTSTRUCT m;
  m.SetDims();
  int bound = 0;
  for (const auto& e : m.Properties()) {
    auto* a = dynamic_cast<QL_Matrix*>(e.member);
    if (!a) continue;
    ++bound;
    ASSERT_TRUE(a->IsBound()) << e.name;
    std::string set = "QL_" + e.name + "_SET1";
    for (const char* held : {"MOLARHOLDUP", "MASSHOLDUP"})
      if (e.name.find(held) != std::string::npos) set = std::string("N") + held + "SET";
    EXPECT_EQ(a->DimensionSet(0)->Name(), set) << e.name;
  }
  EXPECT_EQ(bound, 42);
}

TEST_F(MeasurementTest, TemperatureDataSetGivesItsResidualsErrorsAndWeight) {
  auto s = Temperature();
  auto& m = RootOf<QL_MEASUREMENTSTRUCT>(*s);
  for (const char* count : kCounts)
    EXPECT_EQ(Property(m, count).Integer(), std::string(count) == "NTEMP" ? 4 : 0) << count;
  ExpectNear(Values(m.ABSRESIDUALS), {1, 1, 0, 2}, "ABSRESIDUALS");
  ExpectNear(Values(m.ABSRESIDUALSTEMPERATURE), {1, 1, 0, 2}, "ABSRESIDUALSTEMPERATURE");
  // 100 |r| / (1e-5 + |predicted|): the last point's prediction is -12 C.
  ExpectNear(Values(m.PERCENTERROR), {1.2658226, 1.0989010, 0, 16.666653}, "PERCENTERROR");
  EXPECT_NEAR(m.RMSERROR.v(), std::sqrt(1.5), 1e-7);
  ExpectNear(Values(m.STDRESIDUALS), {0.8164899, 0.8164899, 0, 1.6329798}, "STDRESIDUALS");
  EXPECT_DOUBLE_EQ(m.MAXMEAS.v(), 100);
  EXPECT_NEAR(m.WEIGHT.v(), 0.1, 1e-12);
  EXPECT_STREQ(m.VALUEPATH.v(), "TemperatureValues");
  // Every data value is fixed: nothing is left for a solver.
  for (QL_BASE_I* a : {static_cast<QL_BASE_I*>(&m.TIMES), static_cast<QL_BASE_I*>(&m.TEMPERATUREVALUES),
                       static_cast<QL_BASE_I*>(&m.TEMPERATUREVALUESCALC),
                       static_cast<QL_BASE_I*>(&m.ABSRESIDUALSTEMPERATURE), static_cast<QL_BASE_I*>(&m.ABSRESIDUALS),
                       static_cast<QL_BASE_I*>(&m.STDRESIDUALS), static_cast<QL_BASE_I*>(&m.PERCENTERROR)}) {
    ASSERT_EQ(a->Count(), 4u) << a->Name();
    for (size_t n = 0; n < a->Count(); ++n)
      EXPECT_EQ(static_cast<QL_Variable*>(a->ElementAt(n))->SPEC().v(), QL_SpecFixed) << a->Name() << n + 1;
  }
  for (QL_REALVARIABLE* v : {&m.RMSERROR, &m.STANDARD_ERROR, &m.WEIGHT, &m.MAXMEAS})
    EXPECT_EQ(v->SPEC().v(), QL_SpecFixed) << v->Name();

  // A coarser standard error weighs the data set less.
  auto coarse = Temperature("0.02");
  EXPECT_NEAR(RootOf<QL_MEASUREMENTSTRUCT>(*coarse).WEIGHT.v(), 0.005, 1e-12);
}

// The numbers the statements carry, as the table of kinds gives them.
TEST_F(MeasurementTest, StatementsCarryTheirNumbers) {
  auto s = BuiltType("MEASUREMENTSTRUCT", {"MEASUREMENT=Mass concentration", "NPTS=2"});
  auto& m = RootOf<QL_MEASUREMENTSTRUCT>(*s);
  struct Case {
    QL_VarParamProp* target;
    int k;
  };
  const Case cases[] = {
      {&m.QL_TIMES_SET1, 1},
      {&m.QL_DUTYVALUES_SET1, 2},
      {&m.QL_MASSCONCVALUES_SET1, 18},
      {&m.QL_ABSRESIDUALSMASSCONC_SET1, 19},
      {&m.QL_MASSCONCVALUESCALC_SET1, 20},
      {&m.QL_VOLUMEFLOWVALUESCALC_SET1, 26},
      {&m.QL_VOLUMEDOSAGEVALUESCALC_SET1, 32},
      {&m.QL_LOC_SET1, 33},
      {&m.QL_PERCENTERROR_SET1, 36},
      {&m.NPTSSET, 38},
      {&m.TIMES.Find(2).SPEC(), 39},
      {&m.NDUTYSET, 40},
      {&m.NMOLARHOLDUPSET, 58},
      {&m.NMASSCONCSET, 73},
      {&m.MASSCONCVALUES.Find(1).SPEC(), 74},
      {&m.MASSCONCVALUES.Find(1).LOWER(), 75},
      {&m.ABSRESIDUALSMASSCONC.Find(2).SPEC(), 76},
      {&m.ABSRESIDUALSMASSCONC.Find(2).LOWER(), 77},
      {&m.MASSCONCVALUESCALC.Find(1).SPEC(), 78},
      {&m.MASSCONCVALUESCALC.Find(1).LOWER(), 79},
      {&m.NMASSFLOWSET, 83},
      {&m.NVOLFLOWSET, 84},
      {&m.NVOLUMEDOSAGESET, 95},
      {&m.EXCLUDEFROMEXPERIMENT, 98},
      {&m.STDRESIDUALS.Find(1).SPEC(), 100},
      {&m.PERCENTERROR.Find(1).SPEC(), 101},
      {&m.STANDARD_ERROR, 104},
      {&m.COMPONENTID.VALID(), 108},
      {&m.NDUTY, 115},
      {&m.NMASSCONC, 163},
      {&m.MAXMEAS, 164},
      {&m.ABSRESIDUALS.Find(1), 165},
      {&m.ABSRESIDUALSMASSCONC.Find(1), 166},
      {&m.PERCENTERROR.Find(2), 167},
      {&m.VALUEPATH, 168},
      {&m.NMASSFLOW, 173},
      {&m.NMOLEDOSAGE, 193},
      {&m.WEIGHT, 194},
      {&m.RMSERROR, 197},
      {&m.STDRESIDUALS.Find(2), 198},
  };
  for (const auto& c : cases) EXPECT_EQ(c.target->stampK(), c.k) << c.target->Describe();
  EXPECT_EQ(m.MASSCONCVALUESCALC.Find(2).LOWER().Real(), 0.0);
  EXPECT_STREQ(m.VALUEPATH.v(), "MassConcValues");
}

TEST_F(MeasurementTest, OneCallOnANewInstanceSizesTheKindBeforeItsElementSteps) {
  QL_MEASUREMENTSTRUCT m;
  m.NPTS.AssignUser(RQValue(4));
  m.MEASUREMENT.AssignUser(RQValue("Temperature"));
  OneRound(m);
  EXPECT_EQ(m.NTEMP.v(), 4);
  EXPECT_THAT(m.QL_ABSRESIDUALS_SET1.v().Ints(), ElementsAreArray({1, 2, 3, 4}));
  EXPECT_EQ(m.ABSRESIDUALS.Count(), 4u);
  EXPECT_EQ(m.TEMPERATUREVALUESCALC.Count(), 4u);
  EXPECT_STREQ(m.VALUEPATH.v(), "TemperatureValues");
}

TEST_F(MeasurementTest, SwitchingToAKindWithoutResidualsDropsTheOldKindAndItsResiduals) {
  QL_MEASUREMENTSTRUCT m;
  auto values = [](QL_BASE_I& a, std::vector<double> v) {
    for (size_t n = 0; n < v.size(); ++n)
      static_cast<QL_VarParam*>(a.Find(static_cast<int>(n) + 1))->AssignUser(RQValue(v[n]));
  };
  m.NPTS.AssignUser(RQValue(4));
  m.MEASUREMENT.AssignUser(RQValue("Temperature"));
  OneRound(m);
  values(m.TEMPERATUREVALUES, {80, 90, 100, -10});
  values(m.TEMPERATUREVALUESCALC, {79, 91, 100, -12});
  OneRound(m);
  OneRound(m);
  ExpectNear(Values(m.ABSRESIDUALS), {1, 1, 0, 2}, "temperature residuals");

  m.NPTS.AssignUser(RQValue(3));
  m.MEASUREMENT.AssignUser(RQValue("Mass flow"));
  OneRound(m);
  values(m.MASSFLOWVALUES, {100, 250, 40});
  for (int round = 0; round < 3; ++round) OneRound(m);
  EXPECT_EQ(m.NTEMP.v(), 0);
  EXPECT_EQ(m.NMASSFLOW.v(), 3);
  for (QL_BASE_I* a : {static_cast<QL_BASE_I*>(&m.TEMPERATUREVALUES), static_cast<QL_BASE_I*>(&m.TEMPERATUREVALUESCALC),
                       static_cast<QL_BASE_I*>(&m.ABSRESIDUALSTEMPERATURE)})
    EXPECT_EQ(a->Count(), 0u) << a->Name();
  EXPECT_DOUBLE_EQ(m.MAXMEAS.v(), 250);
  EXPECT_NEAR(m.WEIGHT.v(), 0.04, 1e-12);  // 1e-4 * min(1e4, 1e5 / 250)
  // No residual of the temperatures survives into the mass flow's statistics.
  ExpectNear(Values(m.ABSRESIDUALS), {0, 0, 0}, "ABSRESIDUALS");
  ExpectNear(Values(m.PERCENTERROR), {0, 0, 0}, "PERCENTERROR");
  ExpectNear(Values(m.STDRESIDUALS), {0, 0, 0}, "STDRESIDUALS");
  EXPECT_EQ(m.RMSERROR.v(), 0.0);
  EXPECT_STREQ(m.VALUEPATH.v(), "MassFlowValues");
}

TEST_F(MeasurementTest, NoKindOrNoPointsLeavesAWeightOfOne) {
  // No kind named: every count 0, MAXMEAS keeps its default of 1.
  auto blank = BuiltType("MEASUREMENTSTRUCT", {"NPTS=3"});
  auto& b = RootOf<QL_MEASUREMENTSTRUCT>(*blank);
  for (const char* count : kCounts) EXPECT_EQ(Property(b, count).Integer(), 0) << count;
  EXPECT_EQ(b.MAXMEAS.v(), 1.0);
  EXPECT_NEAR(b.WEIGHT.v(), 1.0, 1e-12);
  EXPECT_STREQ(b.VALUEPATH.v(), "");

  // A kind with no points has no largest value: MAXMEAS 0, and the weight
  // comes from the standard error alone.
  auto empty = BuiltType("MEASUREMENTSTRUCT", {"MEASUREMENT=Temperature", "NPTS=0"});
  auto& e = RootOf<QL_MEASUREMENTSTRUCT>(*empty);
  EXPECT_EQ(e.MAXMEAS.v(), 0.0);
  EXPECT_NEAR(e.WEIGHT.v(), 1.0, 1e-12);
  EXPECT_EQ(e.RMSERROR.v(), 0.0);
  EXPECT_EQ(e.RMSERROR.stampK(), 195);
  EXPECT_EQ(e.ABSRESIDUALS.Count(), 0u);
  EXPECT_EQ(e.TEMPERATUREVALUES.Count(), 0u);
  EXPECT_STREQ(e.VALUEPATH.v(), "TemperatureValues");
}

TEST_F(MeasurementTest, HoldupKindFillsItsCountSetOnTheNextRound) {
  std::vector<std::string> settings =
      Joined(Settings({"MEASUREMENT=molar holdup", "NPTS=3"}, "MOLARHOLDUPVALUES", {2.0, 1.5, 1.2}),
             Settings({}, "MOLARHOLDUPVALUESCALC", {2.1, 1.5, 1.0}));
  auto s = BuiltType("MEASUREMENTSTRUCT", settings);
  auto& m = RootOf<QL_MEASUREMENTSTRUCT>(*s);
  EXPECT_THAT(m.NMOLARHOLDUPSET.v().Ints(), ElementsAreArray({1, 2, 3}));
  ExpectNear(Values(m.ABSRESIDUALS), {0.1, 0, 0.2}, "ABSRESIDUALS");
  ExpectNear(Values(m.ABSRESIDUALSMOLARHOLDUP), {0.1, 0, 0.2}, "ABSRESIDUALSMOLARHOLDUP");
  ExpectNear(Values(m.PERCENTERROR), {4.7618821, 0, 19.9998}, "PERCENTERROR");
  EXPECT_NEAR(m.RMSERROR.v(), 0.1290994, 1e-7);
  ExpectNear(Values(m.STDRESIDUALS), {0.7745367, 0, 1.5490733}, "STDRESIDUALS");
  EXPECT_DOUBLE_EQ(m.MAXMEAS.v(), 2.0);
  EXPECT_NEAR(m.WEIGHT.v(), 1.0, 1e-12);
  EXPECT_STREQ(m.VALUEPATH.v(), "MolarHoldupValues");

  // The first call sets the count only: the count set was built from the count before it.
  QL_MEASUREMENTSTRUCT fresh;
  fresh.NPTS.AssignUser(RQValue(3));
  fresh.MEASUREMENT.AssignUser(RQValue("molar holdup"));
  OneRound(fresh);
  EXPECT_EQ(fresh.NMOLARHOLDUP.v(), 3);
  EXPECT_EQ(fresh.NMOLARHOLDUPSET.Size(), 0);
  EXPECT_EQ(fresh.MOLARHOLDUPVALUES.Count(), 0u);
  EXPECT_EQ(fresh.MAXMEAS.v(), 0.0);
}

TEST_F(MeasurementTest, LargestAbsoluteValueFunctions) {
  auto s = BuiltType("MEASUREMENTSTRUCT", Settings({"MEASUREMENT=Duty", "NPTS=3"}, "DUTYVALUES", {-3, 7, -9}));
  auto& m = RootOf<QL_MEASUREMENTSTRUCT>(*s);
  struct Case {
    int index;
    double value, result;
  };
  const Case cases[] = {
      {-1, 0.0, 9.0},      // the largest magnitude, though the value is negative
      {1, 7.0, 1.0},       // the second element's magnitude equals 7
      {1, 6.0, 0.0},       // ... and differs from 6
      {2, 9.0, 1.0},       // a negative element compares by its magnitude
      {5, 0.0, kLowest},   // no sixth element
      {-2, 0.0, kLowest},  // no element at a negative position
  };
  for (const auto& c : cases) EXPECT_EQ(m.MaxAbsDutyValues(c.index, c.value), c.result) << c.index << ", " << c.value;
  EXPECT_EQ(m.MAXMEAS.v(), 9.0);
  // Another kind with no points.
  EXPECT_EQ(m.MaxAbsTemperatureValues(-1, 0.0), kLowest);

  QL_MEASUREMENTSTRUCT none;
  EXPECT_EQ(none.MaxAbsDutyValues(-1, 0.0), kLowest);
  EXPECT_EQ(none.SumSquaredAbsResiduals(), 0.0);

  // A holdup kind follows its count set's members, not its count.
  QL_MEASUREMENTSTRUCT held;
  held.SetDims();
  held.NMOLARHOLDUPSET.AssignUser(QL_IntSetValue(1, 2));
  held.MOLARHOLDUPVALUES.Find(1).AssignUser(RQValue(-4.0));
  held.MOLARHOLDUPVALUES.Find(2).AssignUser(RQValue(3.0));
  EXPECT_EQ(held.NMOLARHOLDUP.v(), 0);
  EXPECT_EQ(held.MaxAbsMolarHoldupValues(-1, 0.0), 4.0);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(MinReal(1, nan)));
  EXPECT_TRUE(std::isnan(MaxReal(1, nan)));
  EXPECT_EQ(MinReal(nan, 1), 1.0);
  EXPECT_EQ(MinReal(2, 3), 2.0);
  EXPECT_EQ(MinReal(3, 2), 2.0);
}

TEST_F(MeasurementTest, DescribeShowsTheCountTheKindTook) {
  std::ostringstream out, err;
  int status =
      RunCommand(EstimationTypes(),
                 {"describe", "MEASUREMENTSTRUCT", "--set", "MEASUREMENT=Temperature", "--set", "NPTS=2"}, out, err);
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_THAT(out.str(), ::testing::ContainsRegex("\nNTEMP +integer parameter +2 *\n"));
  EXPECT_THAT(out.str(), ::testing::ContainsRegex("\nNDUTY +integer parameter +0 *\n"));
}

}  // namespace
