// Liquid thermal conductivity of a medium by the equation 100 polynomial, in W/m/K.
#pragma once

#include "dippr_family.h"

class QL_DIPPRCONDUCTIVITY final : public QL_DipprCorrelation<QL_DIPPRCONDUCTIVITY> {
 public:
  explicit QL_DIPPRCONDUCTIVITY(bool full = true, QL_Container* parent = nullptr) : QL_DipprCorrelation(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText();

  QL_CONDUCTIVITY KF{true};
  QL_INTEGERPARAMETER TRNSWT{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s) { AssignDefaults(s, 0, TRNSWT, 100); }
  void Equations(EquationBuilder& b);
};
