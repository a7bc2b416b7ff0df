#include "flash3_holder.h"

QL_GENERATED_DEFINE(QL_FLASH3HOLDER)

void QL_FLASH3HOLDER::PropertyList(QL_Registrar& r) {
  r(OWNTBOUNDS, "OWNTBOUNDS");
  r(T, "T")(P, "P")(X1, "X1")(X2, "X2")(Y, "Y")(LF1, "LF1")(LF2, "LF2")(VF, "VF")(HL1, "HL1")(HL2, "HL2");
  r(HV, "HV")(RHOV, "RHOV")(MWV, "MWV")(EFFTYPE, "EFFTYPE");
  r.IndexSet(QL_PFLASH3_SET1, "PFLASH3", 1);
  r(PFLASH3, "PFLASH3");
}

void QL_FLASH3HOLDER::Dims() {
  for (auto* a : {&X1, &X2, &Y}) a->SetDim(*ComponentList);
  PFLASH3.SetDim(QL_PFLASH3_SET1);
}

void QL_FLASH3HOLDER::IndexSets(QL_Assigner& s) { s.Optional(1, QL_PFLASH3_SET1, true); }

void QL_FLASH3HOLDER::Assignments(QL_Assigner& s) {
  s.Set(2, EFFTYPE, "Vaporization");
  if (OWNTBOUNDS.v()) {
    s.Set(3, T.LOWER(), 0.0);
    s.Set(4, T.UPPER(), 500.0);
  }
}
