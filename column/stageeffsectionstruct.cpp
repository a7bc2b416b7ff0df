#include "stageeffsectionstruct.h"

#include "../frame/statements.h"
#include "section_range.h"

QL_GENERATED_DEFINE(QL_STAGEEFFSECTIONSTRUCT)

void QL_STAGEEFFSECTIONSTRUCT::PropertyList(QL_Registrar& r) {
  QL_SectionRange{NSTAGE, STARTSTAGE, ENDSTAGE}.Register(r);
  r(EFF, "EFF", "Efficiency for section");
}

void QL_STAGEEFFSECTIONSTRUCT::Assignments(QL_Assigner& s) {
  QL_SectionRange{NSTAGE, STARTSTAGE, ENDSTAGE}.Whole(s, 1);
  s.Set(7, EFF.LOWER(), 0);
  s.Set(8, EFF.UPPER(), 1.0);
  s.Set(9, EFF, 1.0);
}
