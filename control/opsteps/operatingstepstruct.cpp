#include "operatingstepstruct.h"

QL_GENERATED_DEFINE(QL_OPERATINGSTEPSTRUCT)
QL_OPERATINGSTEPSTRUCT_STRING_TYPES(QL_TYPE_DEFINE)
QL_OPERATINGSTEPSTRUCT_REAL_TYPES(QL_TYPE_DEFINE)

QL_TRIGGERDISTRECPARAM_OPERATINGSTEPSTRUCT::QL_TRIGGERDISTRECPARAM_OPERATINGSTEPSTRUCT(bool full)
    : QL_TRIGGERDISTRECPARAM(full) {}
QL_TRIGGERDISTRECPARAM_OPERATINGSTEPSTRUCT::~QL_TRIGGERDISTRECPARAM_OPERATINGSTEPSTRUCT() = default;

void QL_OPERATINGSTEPSTRUCT::PropertyList(QL_Registrar& r) { QL_OPERATINGSTEPSTRUCT_PROPERTIES(QL_MEMBER_REGISTER) }

void QL_OPERATINGSTEPSTRUCT::Dims() { CHANGE.SetDim(VARS); }

// A step lasts a fixed 0 hours or at most 24 until the user says otherwise,
// makes one change, and starts neither current nor ended.
void QL_OPERATINGSTEPSTRUCT::Assignments(QL_Assigner& s) {
  s.Set(1, ACTIVE, true);
  s.Set(2, INDEX.LOWER(), 1);
  QL_StepDuration(s, 3, DURATION, 0);
  QL_StepDuration(s, 7, MAXDURATION, 24);
  s.Set(11, TRIGGERDISTRECEIVER.VALID(), QL_IntSetValue(1, (*NDISTRECV).v()));
  s.Set(12, TRIGGERSDRECEIVER.VALID(), (*SDREC).v());
  s.Set(13, TRIGGERCOMP.VALID(), (*ComponentList).v());
  s.Set(14, TRIGGERPATH, "");
  for (const QL_ThresholdStatement& st : QL_ThresholdStatements()) {
    QL_VarParam& threshold = QL_WithThreshold(*this, st.threshold, [](auto& p) -> QL_VarParam& { return p; });
    s.Set(15 + st.offset, QL_AttributeOf(threshold, st.attr), st.value.value);
  }
  s.Set(33, VARS, QL_IntSetValue(1, 1));
  QL_StepCurrent(s, 34, ISCURRENT, DUMMYCURRENT);
  QL_TriggerStage(s, 37, (*NSTAGE).v(), TRIGGERSTAGE);
  QL_StepEnd(s, 46, ENDTIME, ENDTIMEDUM);
}

void QL_OPERATINGSTEPSTRUCT::Equations(EquationBuilder& b) {
  b.Eq("QL_Eqn1", 778, ENDTIMEDUM, ENDTIME);
  b.Eq("QL_Eqn2", 779, DUMMYCURRENT, ISCURRENT);
}
