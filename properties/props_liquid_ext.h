// The liquid property submodel on its enclosing model's T, P and X: the same
// properties and equations as QL_PROPS_LIQUID, with the parent's variables as
// the procedures' inputs. Its statements bound the parent's T and P and give
// the parent's X its start values.
#pragma once

#include "single_phase_section.h"

class QL_PROPS_LIQUID_EXT : public QL_Generated<QL_PROPS_LIQUID_EXT, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_PROPS_LIQUID_EXT)
  static const char* IdentityText() { return "Model PROPS_LIQUID_EXT\tV12"; }

  QL_Global<QL_PROPERTYMODE> GLOBALPROPMODE;
  QL_Global<QL_REALPARAMETER> P_MAX;
  QL_Global<QL_REALPARAMETER> P_MIN;
  QL_Global<QL_REALPARAMETER> T_MAX;
  QL_Global<QL_REALPARAMETER> T_MIN;
  QL_External<QL_PRESSURE> P;
  QL_External<QL_TEMPERATURE> T;
  QL_External<QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>> X;
  QL_PROPERTYMODE PROPMODE{true};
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
  void Dims() { SFLOWC.SetDim(SEGMENTS); }
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
