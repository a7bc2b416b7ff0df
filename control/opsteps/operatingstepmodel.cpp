#include "operatingstepmodel.h"

QL_GENERATED_DEFINE(QL_OPERATINGSTEPMODEL)

void QL_OPERATINGSTEPMODEL::PropertyList(QL_Registrar& r) { QL_OPERATINGSTEPMODEL_PROPERTIES(QL_MEMBER_REGISTER) }

void QL_OPERATINGSTEPMODEL::Dims() {
  CHANGE.SetDim(VARS);
  QL_OPERATINGSTEPMODEL_CONDITIONS(QL_MEMBER_DIMS)
}

// Statements 1 to 18: every generated set becomes 1..NTRIGGER, on both passes,
// so the arrays follow the count the statements leave.
void QL_OPERATINGSTEPMODEL::IndexSets(QL_Assigner& s) {
#define QL_CONDITION_SET(KIND, NAME, CLASS, DESC) &QL_##NAME##_SET1,
  QL_Set* const sets[] = {QL_OPERATINGSTEPMODEL_CONDITIONS(QL_CONDITION_SET)};
#undef QL_CONDITION_SET
  int k = 1;
  for (QL_Set* set : sets) s.IndexSet(k++, *set, Conditions());
}

QL_VarParam& QL_OPERATINGSTEPMODEL::ThresholdOf(QL_Threshold t, int i) {
  return QL_WithThreshold(*this, t, [i](auto& array) -> QL_VarParam& { return array.Find(i); });
}

// The step starts not started (STARTTIME -1, which keeps the triggers
// disarmed), not current and not ended, with one change and no end condition.
void QL_OPERATINGSTEPMODEL::Assignments(QL_Assigner& s) {
  s.Set(19, ACTIVE, true);
  s.Set(20, INDEX.LOWER(), 1);
  s.Set(21, VARS, QL_IntSetValue(1, 1));
  s.Set(22, NTRIGGER, 0);
  s.Set(23, NTRIGGER.LOWER(), 0);
  QL_StepDuration(s, 24, DURATION, 24);
  // Each of these statements visits every end condition before the next one runs.
  auto each = [&](auto&& statement) {
    for (int i : QL_Ints(Conditions())) statement(i);
  };
  each([&](int i) { s.Set(28, TRIGGERDISTRECEIVER.Find(i).VALID(), QL_IntSetValue(1, (*NDISTRECV).v())); });
  each([&](int i) { s.Set(29, TRIGGERSDRECEIVER.Find(i).VALID(), (*SDREC).v()); });
  each([&](int i) { s.Set(30, TRIGGERCOMP.Find(i).VALID(), (*ComponentList).v()); });
  each([&](int i) { s.Set(31, TRIGGERPATH.Find(i), ""); });
  for (const QL_ThresholdStatement& st : QL_ThresholdStatements())
    each([&](int i) { s.Set(32 + st.offset, QL_AttributeOf(ThresholdOf(st.threshold, i), st.attr), st.value.value); });
  s.Set(50, STARTTIME.LOWER(), -1);
  s.Set(51, STARTTIME.SPEC(), QL_SpecFixed);
  s.Set(52, STARTTIME, -1);
  QL_StepCurrent(s, 53, ISCURRENT, DUMMYCURRENT);
  each([&](int i) { QL_TriggerStage(s, 56, (*NSTAGE).v(), TRIGGERSTAGE.Find(i)); });
  QL_StepEnd(s, 65, ENDTIME, ENDTIMEDUM);
}

void QL_OPERATINGSTEPMODEL::Equations(EquationBuilder& b) {
  const QL_IntSetValue conditions(1, b.Int(NTRIGGER));
  // Every trigger starts with the step.
  for (int i : QL_Ints(conditions)) b.Eq("QL_Eqn1", 782, TRIGGERS.Find(i).STARTTIME, STARTTIME);
  for (int i : QL_Ints(conditions)) {
    // The threshold of the condition's kind. A kind without one would leave
    // THRESHOLD(i) to no equation at all: the build stops here, naming it.
    QL_TRIGGERPARAM& kind = TRIGGER.Find(i);
    const QL_TriggerKind* k = QL_TriggerKindOf(b.Text(kind));
    if (!k)
      QL_Fail(kind.Path() + " \"" + b.Text(kind) +
              "\" has no threshold to end the step on; choose a kind of trigger variable that has one");
    b.Eq(k->equation, 783, THRESHOLD.Find(i), ThresholdOf(k->threshold, i));
    // The trigger detects rises; a fall to the threshold is handed to it as
    // the rise of both values negated (residual lhs + rhs).
    QL_TRIGGER& trigger = TRIGGERS.Find(i);
    if (b.Is(TRIGGERCOND.Find(i), "Approach from Below")) {
      b.Eq("QL_Eqn9", 783, trigger.THRESHOLD, THRESHOLD.Find(i));
      b.Eq("QL_Eqn10", 783, trigger.MEASUREDVAR, MEASUREDVAR.Find(i));
    } else {
      b.Res("QL_Eqn11", 783, Ex(trigger.THRESHOLD) + THRESHOLD.Find(i));
      b.Res("QL_Eqn12", 783, Ex(trigger.MEASUREDVAR) + MEASUREDVAR.Find(i));
    }
  }
  b.Eq("QL_Eqn13", 784, MAXTRIGGER,
       b.MaxList(conditions, [&](int i) { return Ex(TRIGGERS.Find(i).CALCULATEDOUTPUT); }));
  b.Eq("QL_Eqn14", 785, ENDTIMEDUM, ENDTIME);
  b.Eq("QL_Eqn15", 786, DUMMYCURRENT, ISCURRENT);
}
