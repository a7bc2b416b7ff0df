#include "lhhwrxnparam.h"

QL_GENERATED_DEFINE(QL_LHHWRXNPARAM)

void QL_LHHWRXNPARAM::PropertyList(QL_Registrar& r) {
  RegisterTerms(r, "Number of term in the Adsoprtion expression", "Set of adsorption terms");
  RegisterCoefs(r);
}

void QL_LHHWRXNPARAM::Assignments(QL_Assigner& s) {
  int next = AssignTerms(s, true);
  AssignCoefs(s, next);
}
