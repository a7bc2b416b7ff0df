// The operating-step structure, and the rules it shares with the
// operating-step model: the trigger stage among the inner stages, the valid
// receivers, side-draw receivers and components, and the thresholds' starts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "opstep_hosts.h"
#include "platform/framework/ql_record.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class OpStepTest : public OpStepHostTest {
 protected:
  // Value, lower and upper bound of a stage number.
  static std::vector<int> Range(QL_INTEGERPARAMETER& p) {
    return {p.v(), static_cast<int>(p.LOWER().Integer()), static_cast<int>(p.UPPER().Integer())};
  }
};

TEST_F(OpStepTest, StructureRegistersItsTwentyNineProperties) {
  QL_OPERATINGSTEPSTRUCT o;
  std::vector<std::string> names;
  for (const auto& e : o.Properties()) names.push_back(e.name);
  EXPECT_THAT(names, ElementsAreArray({"ComponentList", "NDISTRECV", "NSTAGE", "SDREC", "ACTIVE", "INDEX",
                                       "ENDCONDITION", "DURATION", "MAXDURATION", "TRIGGERLOC", "TRIGGERSTAGE",
                                       "TRIGGERDISTRECEIVER", "TRIGGERSDRECEIVER", "TRIGGER", "TRIGGERCOMP",
                                       "TRIGGERCOND", "TRIGGERPATH", "TRIGGERTEMP", "TRIGGERPRESSURE",
                                       "TRIGGERMASSFRAC", "TRIGGERMOLEFRAC", "TRIGGERMASSHOLD", "TRIGGERMOLEHOLD",
                                       "TRIGGERVOLUME", "VARS", "CHANGE", "ISCURRENT", "DUMMYCURRENT", "ENDTIME",
                                       "ENDTIMEDUM"}));
  std::vector<std::string> lines = QL_RenderRegistrations(o);
  EXPECT_EQ(lines[3], "SDREC external 0 none");
  EXPECT_EQ(lines[7], "DURATION own 0 \"Fixed duration of the operating step\"");
  EXPECT_EQ(lines[8], "MAXDURATION own 0 \"Maximum duration of the operating step\"");
  EXPECT_EQ(lines[28], "ENDTIME own 0 \"End time\"");
  EXPECT_EQ(lines[29], "ENDTIMEDUM own 0 \"End time\"");
}

TEST_F(OpStepTest, StructureStartsWithItsTabledDefaults) {
  auto s = Host({"NSTAGE=10"});
  QL_OPERATINGSTEPSTRUCT& o = host(*s).OPSTEP;
  EXPECT_TRUE(o.ACTIVE.v());
  EXPECT_EQ(o.INDEX.LOWER().Integer(), 1);
  EXPECT_STREQ(o.ENDCONDITION.v(), "Elapsed time");
  EXPECT_TRUE(o.ENDCONDITION.IsValidText("trigger value"));
  EXPECT_STREQ(o.TRIGGERLOC.v(), "Condenser");
  EXPECT_EQ(o.TRIGGERLOC.VALID().Value().Strings().size(), 10u);
  EXPECT_STREQ(o.TRIGGER.v(), "Temperature");
  EXPECT_EQ(o.TRIGGER.VALID().Value().Strings().size(), 16u);
  EXPECT_FALSE(o.TRIGGER.IsValidText("Stage efficiency"));
  EXPECT_STREQ(o.TRIGGERCOND.v(), "Approach from Below");
  EXPECT_STREQ(o.TRIGGERPATH.v(), "");
  EXPECT_EQ(o.VARS.v().Ints(), std::vector<int>{1});
  EXPECT_EQ(o.CHANGE.Count(), 1u);
  ExpectVariables({
      {&o.DURATION, 0, 0, 1e10},
      {&o.MAXDURATION, 24, 0, 1e10},
      {&o.ISCURRENT, 0, -1e37, 1e37},
      {&o.DUMMYCURRENT, 0, -1e37, 1e37, QL_SpecFree},
      {&o.ENDTIME, 0, 0, 1e8},
  });
  EXPECT_TRUE(o.ENDTIME.RECORD().v());
  // The fraction thresholds are parameters with their types' defaults.
  for (QL_REALPARAMETER* p : std::initializer_list<QL_REALPARAMETER*>{&o.TRIGGERMASSFRAC, &o.TRIGGERMOLEFRAC}) {
    EXPECT_DOUBLE_EQ(p->v(), 0.5);
    EXPECT_DOUBLE_EQ(p->LOWER().Real(), 0.0);
    EXPECT_DOUBLE_EQ(p->UPPER().Real(), 1.0);
  }
  EXPECT_STREQ(o.TRIGGERMOLEFRAC.QL_DefaultPHYSICALQUANTITY()->AsText(), "MoleFraction");
  EXPECT_STREQ(o.TRIGGERMASSFRAC.QL_DefaultBASEUOMNAME()->AsText(), "kg/kg");
}

// The two structures that read the column, in a parent with ten stages: the
// base gets the first integer less one, and every statement runs once, in
// its numbered order, stamped with both integers.
TEST_F(OpStepTest, StructuresInAColumnRunTheirStatementsOnceInOrder) {
  auto range = [](int from, int to) {
    std::vector<int> ks;
    for (int k = from; k <= to; ++k) ks.push_back(k);
    return ks;
  };
  auto join = [](std::initializer_list<std::vector<int>> parts) {
    std::vector<int> ks;
    for (const auto& p : parts) ks.insert(ks.end(), p.begin(), p.end());
    return ks;
  };
  QL_OPSTEPHOST h;
  h.NSTAGE.AssignUser(RQValue(10));
  const struct {
    QL_ModelType* structure;
    std::vector<int> statements;  // a new instance's stage rule with NSTAGE 10
  } rows[] = {
      {&h.OPSTEP, join({range(1, 36), range(40, 42), range(46, 49)})},
      {&h.CONTROLLER, join({range(1, 3), range(7, 10)})},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.structure->QL_DefaultDESCRIPTION());
    r.structure->SetDims();
    AssignOnceInOrder(*r.structure, r.statements);
  }
}

// The threshold statements, the same in both types (the model's for each end
// condition, statements 32 to 49; the structure's 15 to 32).
TEST_F(OpStepTest, ThresholdsStartFixedAtTheSameValuesInModelAndStructure) {
  QL_Session::Get().SetLogging(true);
  auto s = Host({"OPSTEPMODEL.NTRIGGER=2"});
  QL_OPSTEPHOST& h = host(*s);
  QL_OPERATINGSTEPMODEL& m = h.OPSTEPMODEL;
  QL_OPERATINGSTEPSTRUCT& o = h.OPSTEP;
  const struct {
    QL_REALVARIABLE* model;
    QL_REALVARIABLE* structure;
    double value, lower, upper;
  } rows[] = {
      {&m.TRIGGERTEMP.Find(2), &o.TRIGGERTEMP, 20, -246, 5000},
      {&m.TRIGGERPRESSURE.Find(2), &o.TRIGGERPRESSURE, 1, 1e-10, 5e6},
      {&m.TRIGGERMASSHOLD.Find(2), &o.TRIGGERMASSHOLD, 10, 0, 1e10},
      {&m.TRIGGERMOLEHOLD.Find(2), &o.TRIGGERMOLEHOLD, 2.5, 0, 1e10},
      {&m.TRIGGERVOLUME.Find(2), &o.TRIGGERVOLUME, 1, 0, 1e10},
  };
  std::vector<VariableRow> both;
  for (const auto& r : rows)
    for (QL_REALVARIABLE* v : {r.model, r.structure}) both.push_back({v, r.value, r.lower, r.upper});
  ExpectVariables(both);
  const std::vector<std::string> log = Log();
  EXPECT_THAT(StatementsOn(log, "OPSTEP.TRIGGERMOLEHOLD", 4), ElementsAre(25, 26, 27, 28));
  EXPECT_THAT(StatementsOn(log, "OPSTEPMODEL.TRIGGERMOLEHOLD[1]", 4), ElementsAre(42, 43, 44, 45));
  // Each statement visits both conditions before the next runs.
  EXPECT_THAT(StatementsOn(log, "OPSTEPMODEL.TRIGGERTEMP", 4), ElementsAre(32, 32, 33, 33));
}

// The rule that keeps the trigger stage among the inner stages, the same
// in the structure (statements 37 to 45) and in each end condition of the
// model (56 to 64). The upper bound rises before the value and falls after it.
TEST_F(OpStepTest, TriggerStageFollowsTheColumnUpAndDown) {
  QL_Session::Get().SetLogging(true);
  struct Case {
    int before;  // 0: a new instance
    int nstage;
    std::vector<int> range;
    std::vector<int> statements;  // the structure's
  };
  const Case cases[] = {
      {0, 10, {9, 2, 9}, {40, 41, 42}}, {5, 10, {9, 2, 9}, {37, 38, 39}}, {10, 5, {4, 2, 4}, {40, 41, 42}},
      {0, 3, {2, 2, 2}, {40, 41, 42}},  {0, 2, {2, 2, 2}, {43, 44, 45}},  {0, 1, {2, 2, 2}, {43, 44, 45}},
      {0, 0, {2, 2, 2}, {43, 44, 45}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.nstage));
    auto s = Host({"NSTAGE=" + std::to_string(c.before ? c.before : c.nstage), "OPSTEPMODEL.NTRIGGER=2"});
    if (c.before) {
      Log();
      s->Set("NSTAGE=" + std::to_string(c.nstage));
      s->Build();
    }
    const std::vector<std::string> log = Log();
    QL_OPSTEPHOST& h = host(*s);
    EXPECT_EQ(Range(h.OPSTEP.TRIGGERSTAGE), c.range);
    EXPECT_EQ(StatementsOn(log, "OPSTEP.TRIGGERSTAGE", 3), c.statements);
    std::vector<int> model;
    for (int k : c.statements) model.push_back(k + 19);
    for (int i : {1, 2}) {
      EXPECT_EQ(Range(h.OPSTEPMODEL.TRIGGERSTAGE.Find(i)), c.range) << i;
      EXPECT_EQ(StatementsOn(log, "OPSTEPMODEL.TRIGGERSTAGE[" + std::to_string(i) + "]", 3), model) << i;
    }
  }
}

TEST_F(OpStepTest, ReceiversSideDrawsAndComponentsAreThoseOfTheColumn) {
  auto s = Host({"NDISTRECV=3", "SDREC=SD1,SD2", "OPSTEPMODEL.NTRIGGER=2"});
  QL_OPSTEPHOST& h = host(*s);
  std::vector<QL_TRIGGERDISTRECPARAM*> receivers = {&h.OPSTEP.TRIGGERDISTRECEIVER,
                                                     &h.OPSTEPMODEL.TRIGGERDISTRECEIVER.Find(1),
                                                     &h.OPSTEPMODEL.TRIGGERDISTRECEIVER.Find(2)};
  for (QL_TRIGGERDISTRECPARAM* r : receivers) {
    SCOPED_TRACE(r->Path());
    EXPECT_EQ(r->VALID().Value().Ints(), (std::vector<int>{1, 2, 3}));
    // VALID is the parameter's first attribute, found in any letter case.
    EXPECT_EQ(r->FindProperty("vAlId"), &r->VALID());
    EXPECT_EQ(r->FindPropertyById(1), &r->VALID());
    int id = 0;
    EXPECT_TRUE(r->PropertyNameToId("valid", id));
    EXPECT_EQ(id, 1);
  }
  std::vector<QL_STRINGPARAMETER*> sideDraws = {&h.OPSTEP.TRIGGERSDRECEIVER,
                                                 &h.OPSTEPMODEL.TRIGGERSDRECEIVER.Find(2)};
  for (QL_STRINGPARAMETER* p : sideDraws) {
    SCOPED_TRACE(p->Path());
    EXPECT_EQ(p->VALID().Value().Strings(), (std::vector<std::string>{"SD1", "SD2"}));
    EXPECT_TRUE(p->IsValidText("sd2"));
    EXPECT_FALSE(p->IsValidText("SD3"));
  }
  std::vector<QL_STRINGPARAMETER*> components = {&h.OPSTEP.TRIGGERCOMP, &h.OPSTEPMODEL.TRIGGERCOMP.Find(1),
                                                  &h.CONTROLLER.PVCOMP};
  for (QL_STRINGPARAMETER* p : components) {
    SCOPED_TRACE(p->Path());
    EXPECT_EQ(p->VALID().Value().Strings(), (std::vector<std::string>{"BENZENE", "TOLUENE"}));
    EXPECT_FALSE(p->IsValidText("WATER"));
  }
  // A text outside the valid set is refused by name.
  std::string error = ErrorOf([&] {
    s->Set("OPSTEP.TRIGGERCOMP=WATER");
    s->Build();
  });
  EXPECT_THAT(error, ::testing::HasSubstr("OPSTEP.TRIGGERCOMP: 'WATER' is not a valid value"));
  // No receivers: nothing is valid.
  auto none = Host({"NDISTRECV=0"});
  EXPECT_TRUE(host(*none).OPSTEP.TRIGGERDISTRECEIVER.VALID().Value().Ints().empty());
}

// ENDTIMEDUM and DUMMYCURRENT are computed copies of the fixed ENDTIME and
// ISCURRENT, which the run sets.
TEST_F(OpStepTest, StructureCopiesItsEndTimeAndCurrentFlag) {
  QL_OPERATINGSTEPSTRUCT o;
  EquationRun run = RunEquations(o);
  EXPECT_EQ(run.setUp, 2);
  EXPECT_EQ(run.jac, 2);
  EXPECT_THAT(QL_RenderTrees(o), ElementsAre("eq 0 QL_Eqn1 g778: (- ENDTIMEDUM ENDTIME)",
                                             "eq 1 QL_Eqn2 g779: (- DUMMYCURRENT ISCURRENT)"));
  EXPECT_THAT(QL_RenderIncidence(o), ElementsAre("g778: ENDTIMEDUM ENDTIME", "g779: DUMMYCURRENT ISCURRENT"));
  EXPECT_EQ(QL_CheckAgreement(o), "");
  auto s = Host({"OPSTEP.ISCURRENT=1", "OPSTEP.ENDTIME=1.5"});
  RunRows p = RunOf(s->CompileEquations(), 1.0, 0.5);
  for (double t : p.times) {
    EXPECT_DOUBLE_EQ(p.at(t, "OPSTEP.DUMMYCURRENT"), 1.0) << t;
    EXPECT_DOUBLE_EQ(p.at(t, "OPSTEP.ENDTIMEDUM"), 1.5) << t;
  }
}

}  // namespace
