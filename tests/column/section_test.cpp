// The column's section structures in an enclosing model with its stage count:
// the stage ranges they keep, their data, and the order in which the bounds
// and values of the range move when the column grows or shrinks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "stage_host.h"
#include "tests/host/host_fixture.h"

using ::testing::ElementsAre;

namespace {

class SectionTest : public HostTest {
 protected:
  std::unique_ptr<HostSession> Host(int nstage, const std::vector<std::string>& settings = {}) {
    auto s = std::make_unique<HostSession>(StageTestTypes(), "STAGEHOST");
    s->SetComponents({"ETHANOL", "WATER", "METHANOL"});
    s->Set("NSTAGE=" + std::to_string(nstage));
    for (const auto& a : settings) s->Set(a);
    s->Build();
    return s;
  }
  static QL_STAGEHOST& host(HostSession& s) { return static_cast<QL_STAGEHOST&>(s.root()); }
  // Value and bounds of a stage number.
  static std::vector<int> Range(QL_INTEGERPARAMETER& p) {
    return {p.v(), static_cast<int>(p.LOWER().Integer()), static_cast<int>(p.UPPER().Integer())};
  }
  // The statement numbers that wrote the stage range of one section, in order,
  // from the lines of the assignment log.
  static std::vector<int> RangeStatements(const std::vector<std::string>& log, const std::string& section) {
    std::vector<int> ks;
    const std::string prefix = "assign " + section + ".";
    for (const auto& line : log) {
      if (line.compare(0, prefix.size(), prefix) != 0) continue;
      if (line.find("STARTSTAGE") == std::string::npos && line.find("ENDSTAGE") == std::string::npos) continue;
      ks.push_back(std::atoi(line.c_str() + line.find(" k=") + 3));
    }
    return ks;
  }
};

// The inner range as the holdup section and the internals section keep it;
// the first statement of the block is 1 in the one and 12 in the other.
TEST_F(SectionTest, InnerSectionsFollowTheColumnUpAndDown) {
  QL_Session::Get().SetLogging(true);
  auto s = Host(12);
  QL_STAGEHOST& h = host(*s);
  for (QL_INTEGERPARAMETER* p : {&h.HOLDUPSECTION.STARTSTAGE, &h.INTERNALSSECTION.STARTSTAGE})
    EXPECT_THAT(Range(*p), ElementsAre(2, 2, 11));
  for (QL_INTEGERPARAMETER* p : {&h.HOLDUPSECTION.ENDSTAGE, &h.HEATLOSSSECTION.ENDSTAGE,
                                 &h.HEATCAPSECTION.ENDSTAGE, &h.INTERNALSSECTION.ENDSTAGE})
    EXPECT_THAT(Range(*p), ElementsAre(11, 2, 11));

  const struct {
    int nstage;
    int first;  // the block's statement for the holdup section; +11 for the internals
    std::vector<int> start, end;
  } steps[] = {
      {6, 7, {2, 2, 5}, {5, 2, 5}},     // values before the bounds drop
      {12, 1, {2, 2, 11}, {11, 2, 11}},  // bounds raised first
      {2, 13, {2, 2, 2}, {2, 2, 2}},
      {1, 13, {2, 2, 2}, {2, 2, 2}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.nstage);
    Log();
    s->Set("NSTAGE=" + std::to_string(step.nstage));
    s->Build();
    EXPECT_EQ(Range(h.HOLDUPSECTION.STARTSTAGE), step.start);
    EXPECT_EQ(Range(h.HOLDUPSECTION.ENDSTAGE), step.end);
    EXPECT_EQ(Range(h.INTERNALSSECTION.ENDSTAGE), step.end);
    std::vector<int> holdup, internals;
    for (int k = step.first; k < step.first + 6; ++k) {
      holdup.push_back(k);
      internals.push_back(k + 11);
    }
    // Taking the log empties it: read it once for both sections.
    const std::vector<std::string> log = Log();
    auto logged = RangeStatements(log, "HOLDUPSECTION");
    ASSERT_GE(logged.size(), 6u);
    EXPECT_EQ(std::vector<int>(logged.begin(), logged.begin() + 6), holdup);
    logged = RangeStatements(log, "INTERNALSSECTION");
    ASSERT_GE(logged.size(), 6u);
    EXPECT_EQ(std::vector<int>(logged.begin(), logged.begin() + 6), internals);
  }
}

TEST_F(SectionTest, WholeSectionsSpanTheColumn) {
  for (int n : {12, 1}) {
    auto s = Host(n);
    QL_STAGEHOST& h = host(*s);
    for (QL_INTEGERPARAMETER* p : {&h.STAGEEFFSECTION.STARTSTAGE, &h.COMPEFFSECTION.STARTSTAGE})
      EXPECT_THAT(Range(*p), ElementsAre(1, 1, n));
    for (QL_INTEGERPARAMETER* p : {&h.STAGEEFFSECTION.ENDSTAGE, &h.COMPEFFSECTION.ENDSTAGE})
      EXPECT_THAT(Range(*p), ElementsAre(n, 1, n));
  }
}

TEST_F(SectionTest, DataStartFixedAtTheirTabledValues) {
  QL_Session::Get().SetLogging(true);
  auto s = Host(12);
  QL_STAGEHOST& h = host(*s);
  const struct {
    QL_REALVARIABLE* v;
    double value, lower, upper;
  } data[] = {
      {&h.HOLDUPSECTION.HOLDUPMOLE, 1.0, 1e-8, 1e10}, {&h.HOLDUPSECTION.HOLDUPMASS, 1.0, 1e-6, 1e10},
      {&h.HOLDUPSECTION.HOLDUPVOL, 1.0, 1e-9, 1e10},  {&h.HEATLOSSSECTION.UENV, 0.0005, 0.0, 1000.0},
      {&h.HEATLOSSSECTION.AENV, 2.0, 0.0, 1e6},       {&h.HEATCAPSECTION.CP, 0.5, 0.1, 10.0},
      {&h.HEATCAPSECTION.MASS, 250.0, 0.0, 10000.0},
  };
  for (const auto& d : data) {
    SCOPED_TRACE(d.v->Path());
    EXPECT_DOUBLE_EQ(d.v->v(), d.value);
    EXPECT_DOUBLE_EQ(d.v->QL_LOWERValue(), d.lower);
    EXPECT_DOUBLE_EQ(d.v->QL_UPPERValue(), d.upper);
    EXPECT_EQ(d.v->SPEC().Integer(), QL_SpecFixed);
  }
  for (const char* c : {"ETHANOL", "WATER", "METHANOL"}) {
    QL_REALPARAMETER& e = h.COMPEFFSECTION.EFFC.Find(c);
    EXPECT_DOUBLE_EQ(e.v(), 1.0);
    EXPECT_DOUBLE_EQ(e.LOWER().Real(), 0.0);
    EXPECT_DOUBLE_EQ(e.UPPER().Real(), 1.0);
  }
  // Each statement walks the whole list before the next begins.
  std::vector<std::string> walk;
  for (const auto& line : LogLines("assign COMPEFFSECTION.EFFC")) {
    auto k = line.substr(line.find(" k=") + 3);
    walk.push_back(k.substr(0, k.find(')')) + line.substr(std::string("assign COMPEFFSECTION.EFFC[").size(), 1));
  }
  ASSERT_GE(walk.size(), 9u);
  EXPECT_THAT(std::vector<std::string>(walk.begin(), walk.begin() + 9),
              ElementsAre("7E", "7W", "7M", "8E", "8W", "8M", "9E", "9W", "9M"));
}

TEST_F(SectionTest, InternalsSectionDerivesItsData) {
  {
    auto s = Host(10, {"INTERNALSSECTION.INTERNALS=vendor packing", "INTERNALSSECTION.CAPSPEC=number of rows",
                       "INTERNALSSECTION.PANELHW[1]=0.06", "INTERNALSSECTION.NUMCAPS[1]=7",
                       "INTERNALSSECTION.VLVSPANEL[1]=9"});
    QL_INTERNALSSECTIONSTRUCT& in = host(*s).INTERNALSSECTION;
    EXPECT_DOUBLE_EQ(in.HP.v(), 0.6 * 8);
    EXPECT_EQ(in.CAPSPECI.v(), 3);
    for (int i = 2; i <= 4; ++i) {
      EXPECT_DOUBLE_EQ(in.PANELHW.Find(i).v(), 0.06);
      EXPECT_EQ(in.NUMCAPS.Find(i).v(), 7);
      EXPECT_EQ(in.VLVSPANEL.Find(i).v(), 9);
    }
    // The marker stays where no distance from the centre was given.
    EXPECT_EQ(in.TRAYOFFCD.v(), 1e35);
    EXPECT_EQ(in.TRAYOFFCD.QL_UPPERValue(), 2e35);
    EXPECT_EQ(in.PDROPMETH.v(), 19);
  }
  auto s = Host(10, {"INTERNALSSECTION.TRAYOFFCDC=0.1"});
  QL_INTERNALSSECTIONSTRUCT& in = host(*s).INTERNALSSECTION;
  EXPECT_DOUBLE_EQ(in.TRAYOFFCD.v(), 0.4);
  EXPECT_DOUBLE_EQ(in.HP.v(), 1.0);
  EXPECT_EQ(in.CAPSPECI.v(), 0);
}

TEST_F(SectionTest, SectionsDeclareNoEquations) {
  auto s = Host(5);
  s->BuildEquations();
  QL_STAGEHOST& h = host(*s);
  EXPECT_EQ(h.STAGEEFFSECTION.Book().ownEqnCount, 0);
  EXPECT_EQ(h.INTERNALSSECTION.Book().ownEqnCount, 0);
  EXPECT_EQ(h.HOLDUPSECTION.Book().ownExprCount, 0);
  EXPECT_EQ(h.COMPEFFSECTION.Book().ownExprCount, 0);
}

}  // namespace
