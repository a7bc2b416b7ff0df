// The property submodel of a one-liquid holdup on its own T, P and X: the
// liquid's molar enthalpy, molar and mass densities and molar weight, by the
// rigorous (plain or polymer) procedures or from a fitted local data set.
#pragma once

#include "single_phase_section.h"

class QL_PROPS_LIQUID : public QL_Generated<QL_PROPS_LIQUID, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_PROPS_LIQUID)
  static const char* IdentityText() { return "Model PROPS_LIQUID\tV12"; }

  QL_Global<QL_PROPERTYMODE> GLOBALPROPMODE;
  QL_Global<QL_REALPARAMETER> P_MAX;
  QL_Global<QL_REALPARAMETER> P_MIN;
  QL_Global<QL_REALPARAMETER> T_MAX;
  QL_Global<QL_REALPARAMETER> T_MIN;
  QL_PROPERTYMODE PROPMODE{true};
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> X;
  QL_ENTH_MOL_LIQ H{true};
  QL_DENS_MOL_LIQ RHO{true};
  QL_MOLWEIGHT MW{true};
  QL_DENS_MASS_LIQ RHOM{true};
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
