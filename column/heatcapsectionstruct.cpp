#include "heatcapsectionstruct.h"

#include "../frame/statements.h"
#include "section_range.h"

QL_GENERATED_DEFINE(QL_HEATCAPSECTIONSTRUCT)

void QL_HEATCAPSECTIONSTRUCT::PropertyList(QL_Registrar& r) {
  QL_SectionRange{NSTAGE, STARTSTAGE, ENDSTAGE}.Register(r);
  r(CP, "CP", "Section heat capacity");
  r(MASS, "MASS", "Mass for each stage in section");
}

void QL_HEATCAPSECTIONSTRUCT::Assignments(QL_Assigner& s) {
  using A = QL_Attr;
  using S = QL_HEATCAPSECTIONSTRUCT;
  QL_SectionRange{NSTAGE, STARTSTAGE, ENDSTAGE}.Inner(s, 1);
  QL_Run<S>(s, *this, (*ComponentList).v(),
            {
                {19, &S::CP, A::Lower, 0.1},
                {20, &S::CP, A::Upper, 10.0},
                {21, &S::CP, A::Value, 0.5},
                {22, &S::CP, A::Spec, QL_SpecFixed},
                {23, &S::MASS, A::Lower, 0},
                {24, &S::MASS, A::Upper, 10000},
                {25, &S::MASS, A::Value, 250},
                {26, &S::MASS, A::Spec, QL_SpecFixed},
            });
}
