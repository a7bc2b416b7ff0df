#include "zoxclsparamunion.h"

QL_GENERATED_DEFINE(QL_ZOXCLSPARAMUNION)

void QL_ZOXCLSPARAMUNION::PropertyList(QL_Registrar& r) {
  r(NSUBCLS, "NSUBCLS", "Number of subclasses");
  r.IndexSet(QL_GLHHW_SET1, "GLHHW", 1);
  r(GLHHW, "GLHHW");
  r.IndexSet(QL_EQUIL_SET1, "EQUIL", 1);
  r(EQUIL, "EQUIL");
}

void QL_ZOXCLSPARAMUNION::Dims() {
  GLHHW.SetDim(QL_GLHHW_SET1);
  EQUIL.SetDim(QL_EQUIL_SET1);
}

void QL_ZOXCLSPARAMUNION::IndexSets(QL_Assigner& s) {
  s.IndexSet(1, QL_GLHHW_SET1, QL_IntSetValue(1, (IsClass("GLHHW") ? 1 : 0) * NSUBCLS.v()));
  s.Optional(2, QL_EQUIL_SET1, IsClass("Equil"));
}

void QL_ZOXCLSPARAMUNION::Assignments(QL_Assigner& s) {
  s.Set(3, NSUBCLS, 1);
  s.Set(4, NSUBCLS.LOWER(), 1);
  s.Set(5, NSUBCLS.UPPER(), 1);
}
