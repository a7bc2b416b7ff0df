// One adsorption term: its active adsorbing components and an exponent for each.
#pragma once

#include "../frame/frame.h"

class QL_ADSPARAM : public QL_Generated<QL_ADSPARAM, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_ADSPARAM)
  static const char* IdentityText() { return "Structure ADSPARAM\tV12"; }

  QL_STRINGSET ACTIVECOMPS{true};
  QL_ARRAY_S<QL_REALVARIABLE> EXPONENT;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
};
