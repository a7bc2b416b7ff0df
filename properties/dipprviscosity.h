// Liquid viscosity by the DIPPR equation 101 form, exp(A + B/T + C ln T + D T^E)
// in Pa s with its argument capped at 10, and in cP.
#pragma once

#include "dippr_family.h"

class QL_DIPPRVISCOSITY final : public QL_DipprCorrelation<QL_DIPPRVISCOSITY> {
 public:
  explicit QL_DIPPRVISCOSITY(bool full = true, QL_Container* parent = nullptr) : QL_DipprCorrelation(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText();

  QL_POSITIVE MUSI{true};
  QL_VISCOSITY MU{true};
  QL_INTEGERPARAMETER TRNSWT{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s) { AssignDefaults(s, 0, TRNSWT, 101); }
  void Equations(EquationBuilder& b);
};
