// The simple liquid property model: from the liquid's T, P and X and the
// enclosing model's per-component data, the composition over the "Liquid"
// components, its mass fractions and molar weight, the molar density by
// ideal mixing of the component mass densities, the heat capacities and the
// enthalpy from TREF_SP.
#pragma once

#include "simple_section.h"

class QL_SIMPLE_PLIQ : public QL_Generated<QL_SIMPLE_PLIQ, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_SIMPLE_PLIQ)
  static const char* IdentityText() { return "Model SIMPLE_PLIQ\tV12"; }

  QL_Global<QL_REALPARAMETER> C_TO_K;
  QL_Global<QL_REALPARAMETER> TREF_SP;
  QL_External<QL_ARRAY_S<QL_PRIMARYPHASETYPE, QL_PRIMARYPHASETYPE>> COMPPRIMARYPHASE;
  QL_External<QL_ARRAY_S<QL_CPMASSPARAM, QL_CPMASSPARAM>> CPMC;
  QL_External<QL_ARRAY_S<QL_MOLWEIGHT, QL_MOLWEIGHT>> MWC;
  QL_External<QL_ARRAY_S<QL_DENSMASSPARAM, QL_DENSMASSPARAM>> RHOMC;
  QL_MoleFractions X;
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_Indicators LCOMP;
  QL_MoleFractions XL;
  QL_MoleFractions XM;
  QL_DENS_MOL RHO{true};
  QL_CP_MOL CP{true};
  QL_CP_MASS CPM{true};
  QL_MOLWEIGHT MW{true};
  QL_ENTH_MOL H{true};
  QL_REALVARIABLE SIGMAXL{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
