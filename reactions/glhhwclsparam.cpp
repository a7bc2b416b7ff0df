#include "glhhwclsparam.h"

QL_GENERATED_DEFINE(QL_GLHHWCLSPARAM)

void QL_GLHHWCLSPARAM::PropertyList(QL_Registrar& r) {
  r(PHASE, "PHASE");
  r(CBASIS, "CBASIS");
  RegisterTerms(r, "Number of terms in the Adsorption expression", "Set for adsorption terms");
  r(PRESUNIT, "PRESUNIT");
  r(CONCUNITCONV1, "CONCUNITCONV1");
  r(CONCUNITCONV2, "CONCUNITCONV2");
}

void QL_GLHHWCLSPARAM::Assignments(QL_Assigner& s) {
  int k = AssignTerms(s, false);
  s.Set(k, CONCUNITCONV1, 1.0);
  s.Set(k + 1, CONCUNITCONV2, 0.0);
  QL_AssignPressureUnit(s, QL_PressureChain::ClassRecord, CBASIS, PRESUNIT, CONCUNITCONV1, CONCUNITCONV2);
}
