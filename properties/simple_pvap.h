// The simple vapour property model: from the vapour's T, P and Y and the
// enclosing model's per-component data, the composition over the "Vapor"
// components, its mass fractions and molar weight, the ideal-gas molar
// density, the heat capacities and the enthalpy from TREF_SP.
#pragma once

#include "simple_section.h"

class QL_SIMPLE_PVAP : public QL_Generated<QL_SIMPLE_PVAP, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_SIMPLE_PVAP)
  static const char* IdentityText() { return "Model SIMPLE_PVAP\tV12"; }

  QL_Global<QL_REALPARAMETER> C_TO_K;
  QL_Global<QL_REALPARAMETER> RGAS;
  QL_Global<QL_REALPARAMETER> TREF_SP;
  QL_External<QL_ARRAY_S<QL_PRIMARYPHASETYPE, QL_PRIMARYPHASETYPE>> COMPPRIMARYPHASE;
  QL_External<QL_ARRAY_S<QL_CPMASSPARAM, QL_CPMASSPARAM>> CPMC;
  QL_External<QL_ARRAY_S<QL_MOLWEIGHT, QL_MOLWEIGHT>> MWC;
  QL_External<QL_ARRAY_S<QL_DENSMASSPARAM, QL_DENSMASSPARAM>> RHOMC;
  QL_MoleFractions Y;
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_Indicators VCOMP;
  QL_MoleFractions YL;
  QL_MoleFractions YM;
  QL_DENS_MOL RHO{true};
  QL_CP_MOL CP{true};
  QL_CP_MASS CPM{true};
  QL_MOLWEIGHT MW{true};
  QL_ENTH_MOL H{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
