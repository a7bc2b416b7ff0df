// Liquid molar and mass density of a medium: the equation 100 polynomial when
// THRSWT is 100, otherwise the equation 105 form A / B^(1 + (1 - T/C)^D)
// through the auxiliary EXPONENT; RHOM = RHO MW either way.
#pragma once

#include "dippr_family.h"

class QL_DIPPRMASSDENSITY final : public QL_DipprCorrelation<QL_DIPPRMASSDENSITY> {
 public:
  explicit QL_DIPPRMASSDENSITY(bool full = true, QL_Container* parent = nullptr) : QL_DipprCorrelation(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText();

  QL_INTEGERPARAMETER THRSWT{true};
  QL_REALPARAMETER MW{true};
  QL_DENS_MOL_LIQ RHO{true};
  QL_DENS_MASS_LIQ RHOM{true};
  QL_REALVARIABLE EXPONENT{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s) { AssignDefaults(s, 1, THRSWT, 100); }
  void Equations(EquationBuilder& b);
};
