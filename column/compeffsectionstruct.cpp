#include "compeffsectionstruct.h"

#include "../frame/statements.h"
#include "section_range.h"

QL_GENERATED_DEFINE(QL_COMPEFFSECTIONSTRUCT)

void QL_COMPEFFSECTIONSTRUCT::PropertyList(QL_Registrar& r) {
  QL_SectionRange{NSTAGE, STARTSTAGE, ENDSTAGE}.Register(r);
  r(EFFC, "EFFC", "Efficiency for section");
}

void QL_COMPEFFSECTIONSTRUCT::Dims() { EFFC.SetDim(*ComponentList); }

void QL_COMPEFFSECTIONSTRUCT::Assignments(QL_Assigner& s) {
  using A = QL_Attr;
  using C = QL_COMPEFFSECTIONSTRUCT;
  const bool each = true;
  QL_SectionRange{NSTAGE, STARTSTAGE, ENDSTAGE}.Whole(s, 1);
  QL_Run<C>(s, *this, (*ComponentList).v(),
            {
                {7, &C::EFFC, A::Lower, 0, each},
                {8, &C::EFFC, A::Upper, 1.0, each},
                {9, &C::EFFC, A::Value, 1.0, each},
            });
}
