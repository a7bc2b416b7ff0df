#include "dosestruct.h"

QL_GENERATED_DEFINE(QL_DOSESTRUCT)

void QL_DOSESTRUCT::PropertyList(QL_Registrar& r) {
  r(BASIS, "BASIS", "Dose basis");
  r(COMPBASIS, "COMPBASIS", "Dose composition basis");
  r(NDOSES, "NDOSES", "Number of doses");
  r(PHASE, "PHASE", "Dose phase");
  r.IndexSet(QL_MASSDOSAGE_SET1, "MASSDOSAGE", 1);
  r(MASSDOSAGE, "MASSDOSAGE", "Dosage amount (mass)");
  r.IndexSet(QL_MOLEDOSAGE_SET1, "MOLEDOSAGE", 1);
  r(MOLEDOSAGE, "MOLEDOSAGE", "Dosage amount (mole)");
  r.IndexSet(QL_VOLUMEDOSAGE_SET1, "VOLUMEDOSAGE", 1);
  r(VOLUMEDOSAGE, "VOLUMEDOSAGE", "Dosage amount (volume)");
  r.IndexSet(QL_DOSAGETIME_SET1, "DOSAGETIME", 1);
  r(DOSAGETIME, "DOSAGETIME", "Time corresponding to a dose");
  r.IndexSet(QL_DOSAGEINTERVAL_SET1, "DOSAGEINTERVAL", 1);
  r(DOSAGEINTERVAL, "DOSAGEINTERVAL", "Dosage interval");
  r(T, "T", "Dose temperature");
  r(P, "P", "Dose pressure");
  r(ZR, "ZR", "Dose mole fraction");
  r(ZMR, "ZMR", "Dose mass fraction");
  r(Z, "Z", "Dose mole fraction");
  r(ZM, "ZM", "Dose mass fraction");
  r(C, "C", "Dose mole concentration");
  r(CM, "CM", "Dose mass concentration");
}

void QL_DOSESTRUCT::Dims() {
  MASSDOSAGE.SetDim(QL_MASSDOSAGE_SET1);
  MOLEDOSAGE.SetDim(QL_MOLEDOSAGE_SET1);
  VOLUMEDOSAGE.SetDim(QL_VOLUMEDOSAGE_SET1);
  DOSAGETIME.SetDim(QL_DOSAGETIME_SET1);
  DOSAGEINTERVAL.SetDim(QL_DOSAGEINTERVAL_SET1);
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&ZR, &ZMR, &Z, &ZM, &C, &CM}) a->SetDim(*ComponentList);
}

namespace {
// The ten dose slots, whatever NDOSES says.
const char* const kDoseSlots = "1\":10\"";
}  // namespace

void QL_DOSESTRUCT::IndexSets(QL_Assigner& s) {
  int k = 1;
  for (QL_Set* set : std::initializer_list<QL_Set*>{&QL_MASSDOSAGE_SET1, &QL_MOLEDOSAGE_SET1, &QL_VOLUMEDOSAGE_SET1,
                                                   &QL_DOSAGETIME_SET1, &QL_DOSAGEINTERVAL_SET1})
    s.IndexSet(k++, *set, QL_IntSetValue(kDoseSlots));
}

void QL_DOSESTRUCT::Normalise(QL_Assigner& s, int k, QL_ARRAY_S<QL_FRACTIONPARAM, QL_FRACTIONPARAM>& to,
                              QL_ARRAY_S<QL_FRACTIONPARAM, QL_FRACTIONPARAM>& from) {
  const RQValue& comps = (*ComponentList).v();
  for (const char* c : QL_Strings(comps)) {
    double sum = 0.0;
    for (const char* d : QL_Strings(comps)) sum += from.Find(d).v();
    s.Set(k, to.Find(c), from.Find(c).v() / MaxReal(sum, 1e-06));
  }
}

void QL_DOSESTRUCT::Assignments(QL_Assigner& s) {
  s.Set(6, BASIS, "Mass");
  s.Set(7, COMPBASIS, "Mass fraction");
  s.Set(8, NDOSES, 1);
  s.Set(9, PHASE.VALUE(), "Liquid");
  QL_IntSetValue slots(kDoseSlots);
  for (int k : QL_Ints(slots)) s.Set(10, MASSDOSAGE.Find(k), 0);
  for (int k : QL_Ints(slots)) s.Set(11, MOLEDOSAGE.Find(k), 0);
  for (int k : QL_Ints(slots)) s.Set(12, VOLUMEDOSAGE.Find(k), 0);
  for (int k : QL_Ints(slots)) s.Set(13, DOSAGEINTERVAL.Find(k), 0.01);
  for (int k : QL_Ints(slots)) s.Set(14, DOSAGEINTERVAL.Find(k).LOWER(), 0.0001);
  const RQValue& comps = (*ComponentList).v();
  int k = 15;
  for (auto* a : std::initializer_list<QL_ARRAY_S<QL_FRACTIONPARAM, QL_FRACTIONPARAM>*>{&ZR, &ZMR, &Z, &ZM}) {
    for (const char* c : QL_Strings(comps)) s.Set(k, a->Find(c), 0.0);
    ++k;
  }
  for (const char* c : QL_Strings(comps)) s.Set(19, C.Find(c), 0.0);
  for (const char* c : QL_Strings(comps)) s.Set(20, CM.Find(c), 0.0);
  if (RQValue::CompareCI(COMPBASIS.v(), "Mole fraction") == 0)
    Normalise(s, 21, Z, ZR);
  else if (RQValue::CompareCI(COMPBASIS.v(), "Mass fraction") == 0)
    Normalise(s, 22, ZM, ZMR);
}
