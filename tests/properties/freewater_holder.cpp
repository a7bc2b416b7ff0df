#include "freewater_holder.h"

#include "frame/exports.h"

QL_GENERATED_DEFINE(QL_FLASH2WHOLDER)
QL_GENERATED_DEFINE(QL_LWEHOLDER)

void QL_FLASH2WHOLDER::PropertyList(QL_Registrar& r) {
  r(WITHSUB, "WITHSUB")(T, "T")(P, "P")(X1, "X1")(X2, "X2")(Y, "Y")(LF1, "LF1")(LF2, "LF2")(VF, "VF");
  r(HL1, "HL1")(HL2, "HL2")(HV, "HV")(RHOV, "RHOV")(MWV, "MWV")(EFFTYPE, "EFFTYPE");
  r.IndexSet(QL_PFLASH2W_SET1, "PFLASH2W", 1);
  r(PFLASH2W, "PFLASH2W");
}

void QL_FLASH2WHOLDER::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&X1, &X2, &Y}) a->SetDim(*ComponentList);
  PFLASH2W.SetDim(QL_PFLASH2W_SET1);
}

void QL_FLASH2WHOLDER::IndexSets(QL_Assigner& s) { s.Optional(1, QL_PFLASH2W_SET1, WITHSUB.v()); }

void QL_FLASH2WHOLDER::Assignments(QL_Assigner& s) {
  s.Set(2, WITHSUB, true);
  s.Set(3, EFFTYPE, "Vaporization");
}

void QL_LWEHOLDER::PropertyList(QL_Registrar& r) {
  r(WITHSUB, "WITHSUB")(T, "T")(P, "P")(X1, "X1")(X2, "X2")(LF1, "LF1")(LF2, "LF2")(HL1, "HL1")(HL2, "HL2");
  r.IndexSet(QL_PLWE_SET1, "PLWE", 1);
  r(PLWE, "PLWE");
}

void QL_LWEHOLDER::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&X1, &X2}) a->SetDim(*ComponentList);
  PLWE.SetDim(QL_PLWE_SET1);
}

void QL_LWEHOLDER::IndexSets(QL_Assigner& s) { s.Optional(1, QL_PLWE_SET1, WITHSUB.v()); }

void QL_LWEHOLDER::Assignments(QL_Assigner& s) { s.Set(2, WITHSUB, true); }

const TypeSource& FreeWaterTypes() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("PROPS_FLASH2W", [] { return QL_MakeInstance<QL_PROPS_FLASH2W>(); });
    t.Add("PROPS_FLASH2W_EXT", [] { return QL_MakeInstance<QL_PROPS_FLASH2W_EXT>(); });
    t.Add("PROPS_LWE", [] { return QL_MakeInstance<QL_PROPS_LWE>(); });
    t.Add("PROPS_LWE_EXT", [] { return QL_MakeInstance<QL_PROPS_LWE_EXT>(); });
    t.Add("FLASH2WHOLDER", [] { return QL_MakeInstance<QL_FLASH2WHOLDER>(); });
    t.Add("LWEHOLDER", [] { return QL_MakeInstance<QL_LWEHOLDER>(); });
    return t;
  }();
  return table;
}
