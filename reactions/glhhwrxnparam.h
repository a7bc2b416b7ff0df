// The driving-force coefficients of one generalised-LHHW reaction.
#pragma once

#include "kinetic_terms.h"

class QL_GLHHWRXNPARAM : public QL_Generated<QL_GLHHWRXNPARAM, QL_GENERICSTRUCTURE>, public QL_DrivingForceCoefs {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_GLHHWRXNPARAM)
  static const char* IdentityText() { return "Structure GLHHWRXNPARAM\tV12"; }

  void PropertyList(QL_Registrar& r) { RegisterCoefs(r); }
  void Assignments(QL_Assigner& s) { AssignCoefs(s, 1); }
};
