#include "cstoichparam.h"

QL_GENERATED_DEFINE(QL_CSTOICHPARAM)

void QL_CSTOICHPARAM::PropertyList(QL_Registrar& r) {
  r(ACTIVERXN, "ACTIVERXN", "Reactions in which component participates");
  r(COEF, "COEF", "Stoichiometric coeff of component in reaction");
}

void QL_CSTOICHPARAM::Assignments(QL_Assigner& s) {
  for (const char* rxn : QL_Strings(ACTIVERXN.v()))
    if (QL_REALVARIABLE* c = COEF.TryFind(rxn)) s.Set(1, c->SPEC(), QL_SpecFixed);
}
