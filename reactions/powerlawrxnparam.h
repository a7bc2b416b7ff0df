// The driving-force coefficients of one power-law reaction.
#pragma once

#include "kinetic_terms.h"

class QL_POWERLAWRXNPARAM : public QL_Generated<QL_POWERLAWRXNPARAM, QL_GENERICSTRUCTURE>, public QL_DrivingForceCoefs {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_POWERLAWRXNPARAM)
  static const char* IdentityText() { return "Structure POWERLAWRXNPARAM\tV12"; }

  void PropertyList(QL_Registrar& r) { RegisterCoefs(r); }
  void Assignments(QL_Assigner& s) { AssignCoefs(s, 1); }
};
