#include "customvarstruct.h"

QL_GENERATED_DEFINE(QL_CUSTOMVARSTRUCT)
QL_TYPE_DEFINE(QL_CUSTOMVARTYPEPARAM_CUSTOMVARSTRUCT)
QL_TYPE_DEFINE(QL_CUSTOMVARCOMPPARAM_CUSTOMVARSTRUCT)
QL_TYPE_DEFINE(QL_CUSTOMVARPHASEPARAM_CUSTOMVARSTRUCT)

void QL_CUSTOMVARSTRUCT::PropertyList(QL_Registrar& r) {
  r(VARTYPE, "VARTYPE");
  r(VARCOMP, "VARCOMP");
  r(VARPHASE, "VARPHASE");
  r(VARVALUE, "VARVALUE");
  r(VARUNITS, "VARUNITS");
  r(VAREQN, "VAREQN");
}

void QL_CUSTOMVARSTRUCT::Assignments(QL_Assigner& s) {
  s.Set(1, VARCOMP.VALID(), (*ComponentList).v());
  s.Set(2, VARVALUE.SPEC(), QL_SpecFixed);
  static const QL_StrSetValue kPressures(R"(Partial Pressure"Pressure"Saturation Pressure")");
  if (RQValue::CompareCI(VARTYPE.fv(), "Temperature") == 0)
    s.Set(3, VARUNITS, "C");
  else if (IsInSet(VARTYPE.fv(), &kPressures))
    s.Set(4, VARUNITS, "bar");
  else
    s.Set(5, VARUNITS, "");
}
