// The liquid free-water property submodel on its own variables: a liquid's
// split into an organic liquid and free water, with each phase's enthalpy,
// densities and molar weight and the water distribution coefficient KLW.
#pragma once

#include "lwe_section.h"

class QL_PROPS_LWE : public QL_Generated<QL_PROPS_LWE, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_PROPS_LWE)
  static const char* IdentityText() { return "Model PROPS_LWE\tV12"; }
  static constexpr bool kParentVariables = false;

  QL_Global<QL_FLASHMODE> GLOBALFLASHBASIS;
  QL_Global<QL_FLASHSMOOTHTOL> GLOBALFLASHSMOOTHTOL;
  QL_Global<QL_PROPERTYMODE> GLOBALPROPMODE;
  QL_Global<QL_REALPARAMETER> MWW;
  QL_Global<QL_REALPARAMETER> P_MAX;
  QL_Global<QL_REALPARAMETER> P_MIN;
  QL_Global<QL_REALPARAMETER> T_MAX;
  QL_Global<QL_REALPARAMETER> T_MIN;
  QL_Global<QL_STRINGPARAMETER> WATERID;
  QL_PROPERTYMODE PROPMODE{true};
  QL_FLASHMODE FLASHBASIS{true};
  QL_FLASHSMOOTHTOL FLASHSMOOTHTOL{true};
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> X1;
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> X2;
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> Z;
  QL_FRACTION LF1{true};
  QL_FRACTION LF2{true};
  QL_ENTH_MOL H{true};
  QL_ENTH_MOL_LIQ HL1{true};
  QL_ENTH_MOL_LIQ HL2{true};
  QL_DENS_MOL_LIQ RHOL1{true};
  QL_DENS_MOL_LIQ RHOL2{true};
  QL_MOLWEIGHT MWL1{true};
  QL_MOLWEIGHT MWL2{true};
  QL_POS_SMALL EFF{true};
  QL_K_VALUE KLW{true};
  QL_DENS_MASS_LIQ RHOML1{true};
  QL_DENS_MASS_LIQ RHOML2{true};
  QL_PHASEFACTOR L1FACTOR{true};
  QL_PHASEFACTOR L2FACTOR{true};
  QL_NOTYPE ZFACTOR{true};
  QL_NOTYPE DSID{true};
  QL_YESNO POLYMERPROP{true};
  QL_STRINGSET SEGMENTS{true};
  QL_ZMOM_MASS ZMOMC{true};
  QL_ARRAY_S<QL_SEG_MASS, QL_SEG_MASS> SFLOWC;
  QL_SMOM_MASS SMOMC{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
