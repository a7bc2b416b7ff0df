// The parameters of one LHHW reaction: its adsorption expression and its
// driving-force coefficients.
#pragma once

#include "kinetic_terms.h"

class QL_LHHWRXNPARAM : public QL_Generated<QL_LHHWRXNPARAM, QL_GENERICSTRUCTURE>,
                        public QL_AdsorptionTerms,
                        public QL_DrivingForceCoefs {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_LHHWRXNPARAM)
  static const char* IdentityText() { return "Structure LHHWRXNPARAM\tV12"; }

  void PropertyList(QL_Registrar& r);
  void Dims() { TermDims(); }
  void IndexSets(QL_Assigner& s) { TermIndexSet(s); }
  void Assignments(QL_Assigner& s);
};
