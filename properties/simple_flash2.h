// The simple vapour-liquid property model: the split of a mixture into vapour
// and liquid from each component's primary phase, with Henry's law for the
// "Vapor" components, and the molar weights, densities, heat capacities and
// enthalpies of the mixture and of each phase, all from the per-component
// user data of the enclosing model.
#pragma once

#include "simple_section.h"

class QL_SIMPLE_FLASH2 : public QL_Generated<QL_SIMPLE_FLASH2, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_SIMPLE_FLASH2)
  static const char* IdentityText() { return "Model SIMPLE_FLASH2\tV12"; }

  QL_Global<QL_REALPARAMETER> C_TO_K;
  QL_Global<QL_REALPARAMETER> RGAS;
  QL_Global<QL_REALPARAMETER> TREF_SP;
  QL_External<QL_ARRAY_S<QL_PRIMARYPHASETYPE, QL_PRIMARYPHASETYPE>> COMPPRIMARYPHASE;
  QL_External<QL_ARRAY_S<QL_CPMASSPARAM, QL_CPMASSPARAM>> CPMC;
  QL_External<QL_ARRAY_S<QL_HUNITSPARAM, QL_HUNITSPARAM>> HUNITS;
  QL_External<QL_ARRAY_S<QL_K_VALUE, QL_K_VALUE>> HUSER;
  QL_External<QL_ARRAY_S<QL_MOLWEIGHT, QL_MOLWEIGHT>> MWC;
  QL_External<QL_ARRAY_S<QL_DENSMASSPARAM, QL_DENSMASSPARAM>> RHOMC;
  QL_External<QL_STRINGPARAMETER> VALIDPHASES;
  QL_REALPARAMETER ATM_TO_BAR{true};
  QL_REALPARAMETER EPS{true};
  QL_Indicators VCOMP;
  QL_Indicators LCOMP;
  QL_Indicators SCOMP;
  QL_MoleFractions Z;
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_MoleFractions ZM;
  QL_ARRAY_S<QL_PRESSURE, QL_PRESSURE> HCONST;
  QL_MoleFractions Y;
  QL_MoleFractions YM;
  QL_MoleFractions X;
  QL_MoleFractions XM;
  QL_DENS_MOL RHO{true};
  QL_CP_MOL CP{true};
  QL_MOLWEIGHT MW{true};
  QL_DENS_MOL_VAP RHOV{true};
  QL_CP_MOL CPV{true};
  QL_MOLWEIGHT MWV{true};
  QL_DENS_MOL_LIQ RHOL{true};
  QL_CP_MOL CPL{true};
  QL_MOLWEIGHT MWL{true};
  QL_ENTH_MOL H{true};
  QL_ENTH_MOL_LIQ HL{true};
  QL_ENTH_MOL_VAP HV{true};
  QL_FRACTION LF{true};
  QL_VAPFRACTION VF{true};
  QL_VAPFRACTION_WIDE VFR{true};
  QL_MoleFractions ZL;
  QL_MoleFractions ZV;
  QL_MoleFractions ZML;
  QL_MoleFractions ZMV;
  QL_MoleFractions XL;
  QL_CP_MASS CPM{true};
  QL_CP_MASS CPVM{true};
  QL_CP_MASS CPLM{true};
  QL_PHASEFACTOR VFACTOR{true};
  QL_PHASEFACTOR LFACTOR{true};
  QL_NOTYPE ZFACTOR{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

 private:
  void PhaseProperties(EquationBuilder& b);
  void PhaseSplit(EquationBuilder& b);
};
