#include "lle_holder.h"

QL_GENERATED_DEFINE(QL_LLEHOLDER)

void QL_LLEHOLDER::PropertyList(QL_Registrar& r) {
  r(OWNSTART, "OWNSTART");
  r(T, "T")(P, "P")(X1, "X1")(X2, "X2")(LF1, "LF1")(LF2, "LF2")(HL1, "HL1")(HL2, "HL2");
  r.IndexSet(QL_PLLE_SET1, "PLLE", 1);
  r(PLLE, "PLLE");
}

void QL_LLEHOLDER::Dims() {
  for (auto* a : {&X1, &X2}) a->SetDim(*ComponentList);
  PLLE.SetDim(QL_PLLE_SET1);
}

void QL_LLEHOLDER::IndexSets(QL_Assigner& s) { s.Optional(1, QL_PLLE_SET1, true); }

void QL_LLEHOLDER::Assignments(QL_Assigner& s) {
  if (!OWNSTART.v()) return;
  s.Set(2, T.LOWER(), 0.0);
  s.Set(3, T.UPPER(), 500.0);
  for (const char* c : QL_Strings((*ComponentList).v()))
    if (auto* e = X1.TryFind(c)) s.Set(4, *e, 0.5);
}
