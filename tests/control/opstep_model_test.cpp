// The operating-step model in a parent that gives it the column's receivers,
// stages and side-draw receivers: its properties, its index sets on both
// passes, its statements, its equations for each kind and direction of end
// condition, and a run in which one of two end conditions ends the step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "opstep_hosts.h"
#include "platform/framework/ql_record.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

class OpStepModelTest : public OpStepHostTest {
 protected:
  static QL_OPERATINGSTEPMODEL& model(HostSession& s) { return host(s).OPSTEPMODEL; }
};

// The equation names of a model's trees, in order.
std::vector<std::string> EquationNames(const QL_ModelType& m) {
  std::vector<std::string> names;
  for (const auto& line : QL_RenderTrees(m)) {
    if (line.compare(0, 3, "eq ") != 0) continue;
    size_t name = line.find(' ', 3) + 1;
    names.push_back(line.substr(name, line.find(' ', name) - name));
  }
  return names;
}

TEST_F(OpStepModelTest, RegistersEachConditionSetJustBeforeItsArray) {
  QL_OPERATINGSTEPMODEL m;
  std::vector<std::string> names;
  for (const auto& e : m.Properties()) names.push_back(e.name);
  std::vector<std::string> expected = {"ComponentList", "NDISTRECV", "NSTAGE", "SDREC", "ACTIVE", "INDEX", "VARS",
                                       "CHANGE", "NTRIGGER", "DURATION"};
  for (const char* a : {"TRIGGERLOC", "TRIGGERSTAGE", "TRIGGERDISTRECEIVER", "TRIGGERSDRECEIVER", "TRIGGER",
                        "TRIGGERCOMP", "TRIGGERCOND", "TRIGGERPATH", "TRIGGERTEMP", "TRIGGERPRESSURE",
                        "TRIGGERMASSFRAC", "TRIGGERMOLEFRAC", "TRIGGERMASSHOLD", "TRIGGERMOLEHOLD", "TRIGGERVOLUME",
                        "TRIGGERS", "THRESHOLD", "MEASUREDVAR"}) {
    expected.push_back(std::string("QL_") + a + "_SET1");
    expected.push_back(a);
  }
  for (const char* a : {"MAXTRIGGER", "STARTTIME", "ISCURRENT", "DUMMYCURRENT", "DUMMY", "ENDTIME", "ENDTIMEDUM"})
    expected.push_back(a);
  EXPECT_THAT(names, ElementsAreArray(expected));
  std::vector<std::string> lines = QL_RenderRegistrations(m);
  EXPECT_THAT(std::vector<std::string>(lines.begin() + 1, lines.begin() + 4),
              ElementsAre("NDISTRECV external 0 none", "NSTAGE external 0 none", "SDREC external 0 none"));
  EXPECT_EQ(lines[8], "NTRIGGER own 0 \"Number of possible end conditions for the operating step\"");
  EXPECT_EQ(lines[51], "ENDTIME own 0 \"End time\"");
  EXPECT_EQ(lines[52], "ENDTIMEDUM own 0 \"End time\"");
  // Each set is declared after its array, so built after it and gone before it.
  const std::pair<const void*, const void*> declared[] = {
      {&m.TRIGGERLOC, &m.QL_TRIGGERLOC_SET1}, {&m.TRIGGERSTAGE, &m.QL_TRIGGERSTAGE_SET1},
      {&m.TRIGGER, &m.QL_TRIGGER_SET1},       {&m.TRIGGERS, &m.QL_TRIGGERS_SET1},
      {&m.MEASUREDVAR, &m.QL_MEASUREDVAR_SET1}};
  for (const auto& [array, set] : declared) EXPECT_LT(array, set);
  EXPECT_LT(static_cast<const void*>(&m.QL_TRIGGERLOC_SET1), static_cast<const void*>(&m.TRIGGERSTAGE));
}

// NTRIGGER 3 before the first call: pass 0 sizes every set from it, the
// statements run, and pass 1 sizes them again under the same numbers.
TEST_F(OpStepModelTest, ConditionSetsFollowTheCountOnBothPasses) {
  QL_OPSTEPHOST h;
  QL_OPERATINGSTEPMODEL& m = h.OPSTEPMODEL;
  m.NTRIGGER.AssignUser(RQValue(3));
  h.NSTAGE.AssignUser(RQValue(10));
  m.SetDims();
  QL_Session::Get().SetLogging(true);
  Log();
  m.ExecuteAssignments(5, 7);
  for (QL_Matrix* a : std::initializer_list<QL_Matrix*>{&m.TRIGGERLOC, &m.TRIGGERSTAGE, &m.TRIGGERDISTRECEIVER,
                                                          &m.TRIGGERSDRECEIVER, &m.TRIGGER, &m.TRIGGERCOMP,
                                                          &m.TRIGGERCOND, &m.TRIGGERPATH, &m.TRIGGERTEMP,
                                                          &m.TRIGGERPRESSURE, &m.TRIGGERMASSFRAC, &m.TRIGGERMOLEFRAC,
                                                          &m.TRIGGERMASSHOLD, &m.TRIGGERMOLEHOLD, &m.TRIGGERVOLUME,
                                                          &m.TRIGGERS, &m.THRESHOLD, &m.MEASUREDVAR})
    EXPECT_EQ(a->Count(), 3u) << a->Name();
  // The statement numbers in the order they ran, a loop's repeats as one.
  std::vector<int> ks;
  std::vector<int> passes;
  for (const auto& line : Log()) {
    size_t k = line.find(" k=");
    if (k == std::string::npos) continue;
    EXPECT_NE(line.find("(b=7 a=5 k="), std::string::npos) << line;
    int n = std::atoi(line.c_str() + k + 3);
    if (ks.empty() || ks.back() != n) ks.push_back(n);
    if (line.compare(0, 9, "indexset ") == 0) {
      EXPECT_THAT(line, HasSubstr(" = {1,2,3} "));
      passes.push_back(line.back() - '0');
    }
  }
  // Each FOR statement visits the three conditions before the next runs;
  // the stage rule of a new instance with NSTAGE 10 takes 59 to 61 for each.
  std::vector<int> expected;
  for (int k = 1; k <= 55; ++k) expected.push_back(k);
  for (int i = 1; i <= 3; ++i)
    for (int k = 59; k <= 61; ++k) expected.push_back(k);
  for (int k = 65; k <= 68; ++k) expected.push_back(k);
  for (int k = 1; k <= 18; ++k) expected.push_back(k);
  EXPECT_EQ(ks, expected);
  std::vector<int> expectedPasses(36, 0);
  std::fill(expectedPasses.begin() + 18, expectedPasses.end(), 1);
  EXPECT_EQ(passes, expectedPasses);
  EXPECT_EQ(m.receivedAssignmentA, 4);
  EXPECT_EQ(m.receivedAssignmentB, 7);
}

// The worked counts: three equations per condition, one more for each kind
// with a threshold, and three for the step.
TEST_F(OpStepModelTest, EquationsFollowTheConditionsKindsAndDirections) {
  struct Case {
    std::vector<std::string> settings;
    std::vector<std::string> names;
  };
  const std::string below = "Approach from Below", above = "Approach from Above";
  const Case cases[] = {
      {{}, {"QL_Eqn13", "QL_Eqn14", "QL_Eqn15"}},
      {{"OPSTEPMODEL.NTRIGGER=2", "OPSTEPMODEL.TRIGGER[1]=Inlet temperature",
        "OPSTEPMODEL.TRIGGERCOND[1]=" + below, "OPSTEPMODEL.TRIGGER[2]=Total molar holdup",
        "OPSTEPMODEL.TRIGGERCOND[2]=" + above},
       {"QL_Eqn1", "QL_Eqn1", "QL_Eqn2", "QL_Eqn9", "QL_Eqn10", "QL_Eqn7", "QL_Eqn11", "QL_Eqn12", "QL_Eqn13",
        "QL_Eqn14", "QL_Eqn15"}},
      {{"OPSTEPMODEL.NTRIGGER=3", "OPSTEPMODEL.TRIGGER[1]=Pressure", "OPSTEPMODEL.TRIGGER[2]=liquid volume",
        "OPSTEPMODEL.TRIGGERCOND[2]=" + above, "OPSTEPMODEL.TRIGGER[3]=Overall mole fraction"},
       {"QL_Eqn1", "QL_Eqn1", "QL_Eqn1", "QL_Eqn3", "QL_Eqn9", "QL_Eqn10", "QL_Eqn8", "QL_Eqn11", "QL_Eqn12",
        "QL_Eqn5", "QL_Eqn9", "QL_Eqn10", "QL_Eqn13", "QL_Eqn14", "QL_Eqn15"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.size());
    auto s = Host(c.settings);
    QL_OPERATINGSTEPMODEL& m = model(*s);
    EquationRun run = RunEquations(m);
    EXPECT_EQ(run.setUp, static_cast<int>(c.names.size()));
    EXPECT_EQ(run.jac, run.setUp);
    EXPECT_EQ(EquationNames(m), c.names);
    EXPECT_EQ(QL_CheckAgreement(m), "");
  }
}

TEST_F(OpStepModelTest, TreesCopyNegateAndCollectTheTriggers) {
  auto s = Host({"OPSTEPMODEL.NTRIGGER=2", "OPSTEPMODEL.TRIGGER[2]=Liquid mass fraction",
                 "OPSTEPMODEL.TRIGGERCOND[2]=Approach from Above"});
  QL_OPERATINGSTEPMODEL& m = model(*s);
  RunEquations(m);
  EXPECT_THAT(QL_RenderTrees(m),
              ElementsAre("eq 0 QL_Eqn1 g782: (- TRIGGERS[1].STARTTIME STARTTIME)",
                          "eq 1 QL_Eqn1 g782: (- TRIGGERS[2].STARTTIME STARTTIME)",
                          "eq 2 QL_Eqn2 g783: (- THRESHOLD[1] TRIGGERTEMP[1])",
                          "eq 3 QL_Eqn9 g783: (- TRIGGERS[1].THRESHOLD THRESHOLD[1])",
                          "eq 4 QL_Eqn10 g783: (- TRIGGERS[1].MEASUREDVAR MEASUREDVAR[1])",
                          "eq 5 QL_Eqn4 g783: (- THRESHOLD[2] TRIGGERMASSFRAC[2])",
                          "eq 6 QL_Eqn11 g783: (+ TRIGGERS[2].THRESHOLD THRESHOLD[2])",
                          "eq 7 QL_Eqn12 g783: (+ TRIGGERS[2].MEASUREDVAR MEASUREDVAR[2])",
                          "eq 8 QL_Eqn13 g784: (- MAXTRIGGER (maxlist TRIGGERS[1].CALCULATEDOUTPUT "
                          "TRIGGERS[2].CALCULATEDOUTPUT))",
                          "eq 9 QL_Eqn14 g785: (- ENDTIMEDUM ENDTIME)", "eq 10 QL_Eqn15 g786: (- DUMMYCURRENT ISCURRENT)"));
  // Without conditions the maximum runs over an empty list of MAXTRIGGER alone.
  auto none = Host({});
  RunEquations(model(*none));
  EXPECT_EQ(QL_RenderTrees(model(*none))[0], "eq 0 QL_Eqn13 g784: (- MAXTRIGGER (maxlist))");
  EXPECT_EQ(QL_RenderIncidence(model(*none))[0], "g784: MAXTRIGGER");
}

// Condition 1: a temperature 95 - 25 t falling to 80 (an approach from
// above, handed to its trigger negated), reached at t = 0.6. Condition 2: a
// molar holdup 2 + 0.25 t rising to its default threshold 2.5, reached at
// t = 2. Both lie on the far side of their thresholds from the start, so
// both triggers arm just after it.
TEST_F(OpStepModelTest, TheFirstConditionMetRaisesMaxTrigger) {
  auto s = Host({"OPSTEPMODEL.NTRIGGER=2", "OPSTEPMODEL.STARTTIME=0", "OPSTEPMODEL.TRIGGER[1]=Temperature",
                 "OPSTEPMODEL.TRIGGERTEMP[1]=80", "OPSTEPMODEL.TRIGGERCOND[1]=Approach from Above", "A[1]=95",
                 "B[1]=-25", "OPSTEPMODEL.TRIGGER[2]=Total molar holdup", "A[2]=2", "B[2]=0.25",
                 "OPSTEPMODEL.ISCURRENT=1", "OPSTEPMODEL.ENDTIME=0.25"});
  RunRows p = RunOf(s->CompileEquations(), 2.2, 0.1);
  const std::string m = "OPSTEPMODEL.";
  for (double t : p.times) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(p.at(t, m + "TRIGGERS[1].THRESHOLD"), -80.0, 1e-9);
    EXPECT_NEAR(p.at(t, m + "TRIGGERS[1].MEASUREDVAR"), -(95.0 - 25.0 * t), 1e-9);
    EXPECT_NEAR(p.at(t, m + "TRIGGERS[2].THRESHOLD"), 2.5, 1e-9);
    EXPECT_NEAR(p.at(t, m + "TRIGGERS[1].STARTTIME"), 0.0, 1e-12);
    EXPECT_NEAR(p.at(t, m + "DUMMYCURRENT"), 1.0, 1e-12);
    EXPECT_NEAR(p.at(t, m + "ENDTIMEDUM"), 0.25, 1e-12);
  }
  const struct {
    double t;
    double maxTrigger, first, second;
  } rows[] = {{0.5, 0, 0, 0}, {0.7, 1, 1, 0}, {1.9, 1, 1, 0}, {2.1, 1, 1, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.t);
    EXPECT_NEAR(p.at(r.t, m + "MAXTRIGGER"), r.maxTrigger, 1e-9);
    EXPECT_NEAR(p.at(r.t, m + "TRIGGERS[1].CALCULATEDOUTPUT"), r.first, 1e-9);
    EXPECT_NEAR(p.at(r.t, m + "TRIGGERS[2].CALCULATEDOUTPUT"), r.second, 1e-9);
    EXPECT_NEAR(p.at(r.t, m + "TRIGGERS[1].X"), 1.0, 1e-9);
    EXPECT_NEAR(p.at(r.t, m + "TRIGGERS[2].X"), 1.0, 1e-9);
  }
  // Each trigger fires once, at its crossing.
  std::vector<std::pair<std::string, double>> fired;
  for (const SwitchEvent& e : p.events)
    if (e.value && e.condition.find("QL_If2") != std::string::npos) fired.emplace_back(e.condition, e.time);
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[0].first, m + "TRIGGERS[1] (Model TRIGGER): condition QL_If2");
  EXPECT_NEAR(fired[0].second, 0.6, 1e-6);
  EXPECT_EQ(fired[1].first, m + "TRIGGERS[2] (Model TRIGGER): condition QL_If2");
  EXPECT_NEAR(fired[1].second, 2.0, 1e-6);
}

// Without end conditions MAXTRIGGER is the largest of an empty list: 0, with
// the host's warning naming the equation.
TEST_F(OpStepModelTest, WithoutConditionsMaxTriggerIsZero) {
  auto s = Host({});
  Tape tape = s->CompileEquations();
  ASSERT_EQ(tape.warnings().size(), 1u);
  EXPECT_THAT(tape.warnings()[0], HasSubstr("QL_Eqn13"));
  EXPECT_THAT(tape.warnings()[0], HasSubstr("empty list is taken as 0"));
  RunRows p = RunOf(tape, 1.0, 0.5);
  for (double t : p.times) EXPECT_EQ(p.at(t, "OPSTEPMODEL.MAXTRIGGER"), 0.0) << t;
}

// "Stage efficiency" has no threshold: THRESHOLD(i) would be left to no
// equation at all. The build stops, naming the model, the setting and its value.
TEST_F(OpStepModelTest, AKindWithoutAThresholdIsRefusedByName) {
  auto s = Host({"OPSTEPMODEL.NTRIGGER=2", "OPSTEPMODEL.TRIGGER[2]=stage efficiency"});
  EXPECT_EQ(ErrorOf([&] { s->BuildEquations(); }),
            "SetUpEquations of OPSTEPMODEL (Model OPERATINGSTEPMODEL): OPSTEPMODEL.TRIGGER[2] \"stage efficiency\" "
            "has no threshold to end the step on; choose a kind of trigger variable that has one");
}

TEST_F(OpStepModelTest, AStepStartsNotStartedNotCurrentAndNotEnded) {
  auto s = Host({"OPSTEPMODEL.NTRIGGER=1"});
  QL_OPERATINGSTEPMODEL& m = model(*s);
  EXPECT_TRUE(m.ACTIVE.v());
  EXPECT_EQ(m.INDEX.LOWER().Integer(), 1);
  EXPECT_EQ(m.VARS.v().Ints(), std::vector<int>{1});
  EXPECT_EQ(m.CHANGE.Count(), 1u);
  EXPECT_EQ(m.NTRIGGER.LOWER().Integer(), 0);
  ExpectVariables({
      {&m.DURATION, 24, 0, 1e10},
      {&m.STARTTIME, -1, -1, 1e8},
      {&m.ISCURRENT, 0, -1e37, 1e37},
      {&m.ENDTIME, 0, 0, 1e8},
      {&m.ENDTIMEDUM, 0, 0, 1e8, QL_SpecFree},
      {&m.DUMMYCURRENT, 0, -1e37, 1e37, QL_SpecFree},
  });
  EXPECT_TRUE(m.ENDTIME.RECORD().v());
  EXPECT_STREQ(m.TRIGGERPATH.Find(1).v(), "");
  // The kinds and directions keep their types' defaults.
  EXPECT_STREQ(m.TRIGGERLOC.Find(1).v(), "Condenser");
  EXPECT_STREQ(m.TRIGGER.Find(1).v(), "Temperature");
  EXPECT_STREQ(m.TRIGGERCOND.Find(1).v(), "Approach from Below");
  EXPECT_EQ(m.TRIGGER.Find(1).VALID().Value().Strings().size(), 17u);
  // The trigger's own statements: disarmed with X starting the run at 0.
  QL_TRIGGER& t = m.TRIGGERS.Find(1);
  EXPECT_EQ(t.STARTTIME.v(), -1);
  EXPECT_EQ(t.X.SPEC().v(), QL_SpecInitial);
}

}  // namespace
