// The vapour-liquid property submodel on its own variables: the phase split,
// phase enthalpies, densities, molar weights and K-values of a mixture, and
// the vapour-liquid relation with a component efficiency.
#pragma once

#include "flash2_section.h"

class QL_PROPS_FLASH2 : public QL_Generated<QL_PROPS_FLASH2, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_PROPS_FLASH2)
  static const char* IdentityText() { return "Model PROPS_FLASH2\tV12"; }
  static constexpr bool kParentVariables = false;

  QL_Global<QL_FLASHMODE> GLOBALFLASHBASIS;
  QL_Global<QL_FLASHSMOOTHTOL> GLOBALFLASHSMOOTHTOL;
  QL_Global<QL_ONOFF> GLOBALPROPDAMPING;
  QL_Global<QL_PROPERTYMODE> GLOBALPROPMODE;
  QL_Global<QL_REALPARAMETER> P_MAX;
  QL_Global<QL_REALPARAMETER> P_MIN;
  QL_Global<QL_REALPARAMETER> T_MAX;
  QL_Global<QL_REALPARAMETER> T_MIN;
  QL_PROPERTYMODE PROPMODE{true};
  QL_EFFICTYPE EFFTYPE{true};
  QL_FLASHMODE FLASHBASIS{true};
  QL_ONOFF PROPDAMPING{true};
  QL_FLASHSMOOTHTOL FLASHSMOOTHTOL{true};
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> X;
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> Y;
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> Z;
  QL_LIQFRACTION LF{true};
  QL_VAPFRACTION VF{true};
  QL_VAPFRACTION_WIDE VFR{true};
  QL_ENTH_MOL H{true};
  QL_ENTH_MOL_LIQ HL{true};
  QL_ENTH_MOL_VAP HV{true};
  QL_DENS_MOL_LIQ RHOL{true};
  QL_DENS_MOL_VAP RHOV{true};
  QL_MOLWEIGHT MWL{true};
  QL_MOLWEIGHT MWV{true};
  QL_ARRAY_S<QL_POS_SMALL, QL_POS_SMALL> EFF;
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> YIN;
  QL_ARRAY_S<QL_NOTYPE, QL_NOTYPE> RESID;
  QL_ARRAY_S<QL_K_VALUE, QL_K_VALUE> K;
  QL_DENS_MASS_LIQ RHOML{true};
  QL_PHASEFACTOR VFACTOR{true};
  QL_PHASEFACTOR LFACTOR{true};
  QL_NOTYPE ZFACTOR{true};
  QL_NOTYPE DSID{true};
  QL_YESNO POLYMERPROP{true};
  QL_STRINGSET SEGMENTS{true};
  QL_ZMOM_MASS ZMOMC{true};
  QL_ARRAY_S<QL_SEG_MASS, QL_SEG_MASS> SFLOWC;
  QL_SMOM_MASS SMOMC{true};
  QL_STRINGPARAMETER VALIDPHASES{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
