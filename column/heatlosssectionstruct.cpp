#include "heatlosssectionstruct.h"

#include "../frame/statements.h"
#include "section_range.h"

QL_GENERATED_DEFINE(QL_HEATLOSSSECTIONSTRUCT)

void QL_HEATLOSSSECTIONSTRUCT::PropertyList(QL_Registrar& r) {
  QL_SectionRange{NSTAGE, STARTSTAGE, ENDSTAGE}.Register(r);
  r(UENV, "UENV", "Overall heat transfer coeff. for heat loss to the environment");
  r(AENV, "AENV", "Heat transfer area for heat loss to the environment for each stage in section");
}

void QL_HEATLOSSSECTIONSTRUCT::Assignments(QL_Assigner& s) {
  using A = QL_Attr;
  using S = QL_HEATLOSSSECTIONSTRUCT;
  QL_SectionRange{NSTAGE, STARTSTAGE, ENDSTAGE}.Inner(s, 1);
  QL_Run<S>(s, *this, (*ComponentList).v(),
            {
                {19, &S::UENV, A::Lower, 0},
                {20, &S::UENV, A::Upper, 1000.0},
                {21, &S::UENV, A::Value, 0.0005},
                {22, &S::UENV, A::Spec, QL_SpecFixed},
                {23, &S::AENV, A::Lower, 0},
                {24, &S::AENV, A::Upper, 1e6},
                {25, &S::AENV, A::Value, 2.0},
                {26, &S::AENV, A::Spec, QL_SpecFixed},
            });
}
