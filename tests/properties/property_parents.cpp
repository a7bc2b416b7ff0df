#include "property_parents.h"

#include "frame/exports.h"

QL_GENERATED_DEFINE(QL_TESTLIQUIDPARENT)
QL_GENERATED_DEFINE(QL_TESTTRUEPARENT)
QL_GENERATED_DEFINE(QL_TESTSIMPLEPARENT)

void QL_TESTLIQUIDPARENT::PropertyList(QL_Registrar& r) {
  r(PARENTX, "PARENTX")(T, "T")(P, "P")(X, "X");
  r.IndexSet(QL_PLIQ_SET1, "PLIQ", 1);
  r(PLIQ, "PLIQ");
}

void QL_TESTLIQUIDPARENT::Dims() {
  X.SetDim(*ComponentList);
  PLIQ.SetDim(QL_PLIQ_SET1);
}

void QL_TESTLIQUIDPARENT::IndexSets(QL_Assigner& s) { s.Optional(1, QL_PLIQ_SET1, true); }

void QL_TESTLIQUIDPARENT::Assignments(QL_Assigner& s) {
  if (!PARENTX.v()) return;
  for (const char* c : QL_Strings((*ComponentList).v()))
    if (auto* e = X.TryFind(c)) s.Set(2, *e, 0.25);
}

void QL_TESTTRUEPARENT::PropertyList(QL_Registrar& r) {
  r(P, "P")(SF_TR, "SF_TR")(T, "T")(TRUECOMPLST, "TRUECOMPLST")(VALIDPHASES, "VALIDPHASES")(VF, "VF");
  r(VF_TR, "VF_TR")(X, "X")(XL_TR, "XL_TR")(XLS_TR, "XLS_TR")(XS_TR, "XS_TR")(Y, "Y")(Z, "Z");
  r.IndexSet(QL_TRUEPROP_SET1, "TRUEPROP", 1);
  r(TRUEPROP, "TRUEPROP");
}

void QL_TESTTRUEPARENT::Dims() {
  for (Fractions* a : {&X, &Y, &Z}) a->SetDim(*ComponentList);
  for (Fractions* a : {&XL_TR, &XLS_TR, &XS_TR}) a->SetDim(*TRUECOMPLST);
  TRUEPROP.SetDim(QL_TRUEPROP_SET1);
}

void QL_TESTTRUEPARENT::IndexSets(QL_Assigner& s) { s.Optional(1, QL_TRUEPROP_SET1, true); }

void QL_TESTTRUEPARENT::Assignments(QL_Assigner& s) { s.Set(2, VALIDPHASES, "Vapor-Liquid"); }

void QL_TESTSIMPLEPARENT::PropertyList(QL_Registrar& r) {
  r(WITHFLASH, "WITHFLASH")(WITHPVAP, "WITHPVAP")(WITHPLIQ, "WITHPLIQ");
  r(COMPPRIMARYPHASE, "COMPPRIMARYPHASE")(CPMC, "CPMC")(HUNITS, "HUNITS")(HUSER, "HUSER")(MWC, "MWC");
  r(RHOMC, "RHOMC")(VALIDPHASES, "VALIDPHASES");
  r.IndexSet(QL_FLASH_SET1, "FLASH", 1);
  r(FLASH, "FLASH");
  r.IndexSet(QL_PVAP_SET1, "PVAP", 1);
  r(PVAP, "PVAP");
  r.IndexSet(QL_PLIQ_SET1, "PLIQ", 1);
  r(PLIQ, "PLIQ");
}

void QL_TESTSIMPLEPARENT::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&COMPPRIMARYPHASE, &CPMC, &HUNITS, &HUSER, &MWC, &RHOMC})
    a->SetDim(*ComponentList);
  FLASH.SetDim(QL_FLASH_SET1);
  PVAP.SetDim(QL_PVAP_SET1);
  PLIQ.SetDim(QL_PLIQ_SET1);
}

void QL_TESTSIMPLEPARENT::IndexSets(QL_Assigner& s) {
  s.Optional(1, QL_FLASH_SET1, WITHFLASH.v());
  s.Optional(2, QL_PVAP_SET1, WITHPVAP.v());
  s.Optional(3, QL_PLIQ_SET1, WITHPLIQ.v());
}

// The molar weights and Henry's constants are data of the unit: fixed.
void QL_TESTSIMPLEPARENT::Assignments(QL_Assigner& s) {
  s.Set(4, WITHFLASH, true);
  s.Set(5, WITHPVAP, true);
  s.Set(6, WITHPLIQ, true);
  for (const char* c : QL_Strings((*ComponentList).v()))
    for (QL_REALVARIABLE* e : {static_cast<QL_REALVARIABLE*>(MWC.TryFind(c)), static_cast<QL_REALVARIABLE*>(HUSER.TryFind(c))})
      if (e) s.Set(7, e->SPEC(), QL_SpecFixed);
}

void AddPropertyParents(TableTypeSource& t) {
  t.Add("TESTLIQUIDPARENT", [] { return QL_MakeInstance<QL_TESTLIQUIDPARENT>(); });
  t.Add("TESTTRUEPARENT", [] { return QL_MakeInstance<QL_TESTTRUEPARENT>(); });
  t.Add("TESTSIMPLEPARENT", [] { return QL_MakeInstance<QL_TESTSIMPLEPARENT>(); });
}
