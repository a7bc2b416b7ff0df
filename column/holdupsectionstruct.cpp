#include "holdupsectionstruct.h"

#include "../frame/statements.h"
#include "section_range.h"

QL_GENERATED_DEFINE(QL_HOLDUPSECTIONSTRUCT)

void QL_HOLDUPSECTIONSTRUCT::PropertyList(QL_Registrar& r) {
  QL_SectionRange{NSTAGE, STARTSTAGE, ENDSTAGE}.Register(r);
  r(HOLDUPMOLE, "HOLDUPMOLE", "Stage liquid molar holdup");
  r(HOLDUPMASS, "HOLDUPMASS", "Stage liquid mass holdup");
  r(HOLDUPVOL, "HOLDUPVOL", "Stage liquid volume holdup");
}

void QL_HOLDUPSECTIONSTRUCT::Assignments(QL_Assigner& s) {
  using A = QL_Attr;
  using S = QL_HOLDUPSECTIONSTRUCT;
  QL_SectionRange{NSTAGE, STARTSTAGE, ENDSTAGE}.Inner(s, 1);
  QL_Run<S>(s, *this, (*ComponentList).v(),
            {
                {19, &S::HOLDUPMOLE, A::Spec, QL_SpecFixed},
                {20, &S::HOLDUPMOLE, A::Lower, 1e-8},
                {21, &S::HOLDUPMOLE, A::Upper, 1e10},
                {22, &S::HOLDUPMOLE, A::Value, 1.0},
                {23, &S::HOLDUPMASS, A::Spec, QL_SpecFixed},
                {24, &S::HOLDUPMASS, A::Lower, 1e-6},
                {25, &S::HOLDUPMASS, A::Upper, 1e10},
                {26, &S::HOLDUPMASS, A::Value, 1.0},
                {27, &S::HOLDUPVOL, A::Spec, QL_SpecFixed},
                {28, &S::HOLDUPVOL, A::Lower, 1e-9},
                {29, &S::HOLDUPVOL, A::Upper, 1e10},
                {30, &S::HOLDUPVOL, A::Value, 1.0},
            });
}
