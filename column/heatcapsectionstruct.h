// The heat capacity of the inner stages STARTSTAGE to ENDSTAGE of a column
// section and the mass of each of its stages.
#pragma once

#include "../frame/frame.h"
#include "../types/variable_types.h"

class QL_HEATCAPSECTIONSTRUCT : public QL_Generated<QL_HEATCAPSECTIONSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_HEATCAPSECTIONSTRUCT)
  static const char* IdentityText() { return "Structure HEATCAPSECTIONSTRUCT\tV12"; }

  QL_External<QL_INTEGERPARAMETER> NSTAGE;
  QL_INTEGERPARAMETER STARTSTAGE{true};
  QL_INTEGERPARAMETER ENDSTAGE{true};
  QL_CP_MASS CP{true};
  QL_MASS MASS{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
};
