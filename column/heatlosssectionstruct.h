// The heat loss to the environment of the inner stages STARTSTAGE to ENDSTAGE
// of a column section: the overall coefficient and each stage's area.
#pragma once

#include "../frame/frame.h"
#include "../types/variable_types.h"

class QL_HEATLOSSSECTIONSTRUCT : public QL_Generated<QL_HEATLOSSSECTIONSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_HEATLOSSSECTIONSTRUCT)
  static const char* IdentityText() { return "Structure HEATLOSSSECTIONSTRUCT\tV12"; }

  QL_External<QL_INTEGERPARAMETER> NSTAGE;
  QL_INTEGERPARAMETER STARTSTAGE{true};
  QL_INTEGERPARAMETER ENDSTAGE{true};
  QL_HEAT_TRANS_COEFF UENV{true};
  QL_AREA AENV{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
};
