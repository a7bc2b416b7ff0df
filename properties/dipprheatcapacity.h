// Liquid heat capacity of a medium by the equation 100 polynomial, which gives
// J/kmol/K: CP in kJ/kmol/K and CPM = CP / MW in kJ/kg/K.
#pragma once

#include "dippr_family.h"

class QL_DIPPRHEATCAPACITY final : public QL_DipprCorrelation<QL_DIPPRHEATCAPACITY> {
 public:
  explicit QL_DIPPRHEATCAPACITY(bool full = true, QL_Container* parent = nullptr) : QL_DipprCorrelation(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText();

  QL_REALPARAMETER MW{true};
  QL_CP_MOL_LIQ CP{true};
  QL_CP_MASS_LIQ CPM{true};
  QL_INTEGERPARAMETER THRSWT{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s) { AssignDefaults(s, 0, THRSWT, 100); }
  void Equations(EquationBuilder& b);
};
