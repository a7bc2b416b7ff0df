// A section of the column with one efficiency per component, EFFC, for the
// stages STARTSTAGE to ENDSTAGE anywhere in 1..NSTAGE.
#pragma once

#include "../frame/frame.h"

class QL_COMPEFFSECTIONSTRUCT : public QL_Generated<QL_COMPEFFSECTIONSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_COMPEFFSECTIONSTRUCT)
  static const char* IdentityText() { return "Structure COMPEFFSECTIONSTRUCT\tV12"; }

  QL_External<QL_INTEGERPARAMETER> NSTAGE;
  QL_INTEGERPARAMETER STARTSTAGE{true};
  QL_INTEGERPARAMETER ENDSTAGE{true};
  QL_ARRAY_S<QL_REALPARAMETER, QL_REALPARAMETER> EFFC;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
};
