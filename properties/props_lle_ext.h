// The liquid-liquid property submodel on its enclosing model's variables: the
// split of a liquid into two liquids. T, P, X1, X2, LF1, LF2, HL1 and HL2 are
// the enclosing model's properties of those names; the overall composition
// and enthalpy, the liquids' densities and molar weights, the liquid-liquid
// K-values with their source and basis, and the phase factors are its own.
#pragma once

#include "flash3_section.h"

// Where the K-values come from, and on which composition basis K relates the
// two liquids.
QL_STRING_PARAMETER_TYPE(QL_KLLSPECTYPE_PROPS_LLE_EXT, Text<"Property method">,
                         Literal<R"(KLL correlation"Property method"Property method, rigorous")">)
QL_STRING_PARAMETER_TYPE(QL_KLLBASISTYPE_PROPS_LLE_EXT, Text<"Mole">, Literal<R"(Mass"Mole"StdVol")">)

class QL_PROPS_LLE_EXT : public QL_Generated<QL_PROPS_LLE_EXT, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_PROPS_LLE_EXT)
  static const char* IdentityText() { return "Model PROPS_LLE_EXT\tV12"; }
  static constexpr bool kParentVariables = true;
  static constexpr bool kPolymer = true;

  using Fractions = QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>;
  using Coefficients = QL_ARRAY_S<QL_NOTYPE, QL_NOTYPE>;

  QL_Global<QL_REALPARAMETER> C_TO_K;
  QL_Global<QL_FLASHMODE> GLOBALFLASHBASIS;
  QL_Global<QL_FLASHSMOOTHTOL> GLOBALFLASHSMOOTHTOL;
  QL_Global<QL_ONOFF> GLOBALLLSTABILITYCHECK;
  QL_Global<QL_PROPERTYMODE> GLOBALPROPMODE;
  QL_Global<QL_REALPARAMETER> P_MAX;
  QL_Global<QL_REALPARAMETER> P_MIN;
  QL_Global<QL_REALPARAMETER> T_MAX;
  QL_Global<QL_REALPARAMETER> T_MIN;
  QL_External<QL_ENTH_MOL_LIQ> HL1;
  QL_External<QL_ENTH_MOL_LIQ> HL2;
  QL_External<QL_FRACTION> LF1;
  QL_External<QL_FRACTION> LF2;
  QL_External<QL_PRESSURE> P;
  QL_External<QL_TEMPERATURE> T;
  QL_External<Fractions> X1;
  QL_External<Fractions> X2;
  QL_PROPERTYMODE PROPMODE{true};
  QL_FLASHMODE FLASHBASIS{true};
  QL_FLASHSMOOTHTOL FLASHSMOOTHTOL{true};
  QL_ONOFF LLSTABILITYCHECK{true};
  QL_KLLSPECTYPE_PROPS_LLE_EXT KLLSPEC{true};
  QL_KLLBASISTYPE_PROPS_LLE_EXT KLLBASIS{true};
  QL_STRINGSET KEYCOMPS{true};
  QL_ARRAY_S<QL_STRINGPARAMETER, QL_STRINGPARAMETER> KEYCOMPSA;
  QL_STRINGSET QL_KEYCOMPSA_SET1{true};
  QL_LIQIDMETHODPARAM LIQIDMETHOD{true};
  Fractions Z;
  QL_ENTH_MOL H{true};
  QL_DENS_MOL_LIQ RHOL1{true};
  QL_DENS_MOL_LIQ RHOL2{true};
  QL_MOLWEIGHT MWL1{true};
  QL_MOLWEIGHT MWL2{true};
  QL_ARRAY_S<QL_POS_SMALL, QL_POS_SMALL> EFF;
  Coefficients KLL_A;
  Coefficients KLL_B;
  Coefficients KLL_C;
  Coefficients KLL_D;
  QL_ARRAY_S<QL_K_VALUE, QL_K_VALUE> K;
  QL_DENS_MASS_LIQ RHOML1{true};
  QL_DENS_MASS_LIQ RHOML2{true};
  QL_NOTYPE LOCK1{true};
  QL_NOTYPE LOCK2{true};
  QL_PHASEFACTOR L1FACTOR{true};
  QL_PHASEFACTOR L2FACTOR{true};
  QL_NOTYPE ZFACTOR{true};
  QL_NOTYPE DSID{true};
  QL_ARRAY_S<QL_MOLWEIGHT, QL_MOLWEIGHT> MWC;
  QL_ARRAY_S<QL_VOL_MOL_LIQ, QL_VOL_MOL_LIQ> VLSTDC;
  QL_YESNO POLYMERPROP{true};
  QL_STRINGSET SEGMENTS{true};
  QL_ZMOM_MASS ZMOMC{true};
  QL_ARRAY_S<QL_SEG_MASS, QL_SEG_MASS> SFLOWC;
  QL_SMOM_MASS SMOMC{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
