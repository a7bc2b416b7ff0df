#include "contparamstruct.h"

QL_GENERATED_DEFINE(QL_CONTPARAMSTRUCT)
QL_CONTPARAMSTRUCT_PARAMETER_TYPES(QL_TYPE_DEFINE)

void QL_CONTPARAMSTRUCT::PropertyList(QL_Registrar& r) { QL_CONTPARAMSTRUCT_PROPERTIES(QL_MEMBER_REGISTER) }

// The stage strictly between the condenser and the pot nearest the pot,
// NSTAGE - 1 within 2..NSTAGE - 1, or 2 within 2..2 with fewer than three
// stages: its lower bound, then its upper bound, then its value.
void QL_CONTPARAMSTRUCT::InnerStage(QL_Assigner& s, int k, QL_INTEGERPARAMETER& stage) {
  if ((*NSTAGE).v() > 2) {
    s.Set(k, stage.LOWER(), 2);
    s.Set(k + 1, stage.UPPER(), (*NSTAGE).v() - 1);
    s.Set(k + 2, stage, (*NSTAGE).v() - 1);
  } else {
    s.Set(k + 3, stage.LOWER(), 2);
    s.Set(k + 4, stage.UPPER(), 2);
    s.Set(k + 5, stage, 2);
  }
}

void QL_CONTPARAMSTRUCT::Assignments(QL_Assigner& s) {
  InnerStage(s, 1, PVSTAGE);
  s.Set(7, PVCOMP.VALID(), (*ComponentList).v());
  InnerStage(s, 8, OPSTAGE);
}
