#include "dosestructzw.h"

QL_GENERATED_DEFINE(QL_DOSESTRUCTZW)
QL_TYPE_DEFINE(QL_MATERIALPARAM_DOSESTRUCTZW)

void QL_DOSESTRUCTZW::PropertyList(QL_Registrar& r) {
  r(BASIS, "BASIS", "Dose basis");
  r(COMPBASIS, "COMPBASIS", "Dose composition basis");
  r(NDOSES, "NDOSES", "Number of doses");
  r(PHASE, "PHASE", "Dose phase");
  r(MASSDOSAGE, "MASSDOSAGE", "Dosage amount (mass)");
  r(MOLEDOSAGE, "MOLEDOSAGE", "Dosage amount (mole)");
  r(VOLUMEDOSAGE, "VOLUMEDOSAGE", "Dosage amount (volume)");
  r(DOSAGEAMOUNT, "DOSAGEAMOUNT", "Dosage amount");
  r(DOSAGEUNITS, "DOSAGEUNITS", "Dosage units");
  r(DOSAGETIME, "DOSAGETIME", "Time corresponding to a dose");
  r(DOSAGEINTERVAL, "DOSAGEINTERVAL", "Dosage interval");
  r(MATERIAL, "MATERIAL", "Material corresponding to a dose");
}

void QL_DOSESTRUCTZW::Assignments(QL_Assigner& s) {
  s.Set(1, BASIS, "Mass");
  s.Set(2, COMPBASIS, "Mass fraction");
  s.Set(3, NDOSES, 1);
  s.Set(4, PHASE.VALUE(), "Liquid");
  s.Set(5, MASSDOSAGE, 0);
  s.Set(6, MOLEDOSAGE, 0);
  s.Set(7, VOLUMEDOSAGE, 0);
  s.Set(8, DOSAGEAMOUNT, 0);
  s.Set(9, DOSAGEINTERVAL, 0.01);
  s.Set(10, DOSAGEINTERVAL.LOWER(), 0.0001);
}
