// Hands every concentration converter of the reaction model the molar
// density, composition and molar weight of the phase its concentration type
// is based on.
#pragma once

#include "mf2conc.h"

class QL_CALCCONC : public QL_Generated<QL_CALCCONC, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_CALCCONC)
  static const char* IdentityText() { return "Model CALCCONC\tV12"; }

  QL_External<QL_ARRAY_I<QL_MF2CONC>> DRVFORCE;
  QL_External<QL_INTEGERPARAMETER> ICFG;
  QL_External<QL_ARRAY_I<QL_ZOXRXNCFGMODEL>> IRXNCFGMODEL;
  QL_External<QL_ARRAY_S<QL_MOLWEIGHT>> MW;
  QL_External<QL_PRESSURE> P;
  QL_External<QL_ARRAY_S<QL_DENS_MOL>> RHO;
  QL_External<QL_ARRAY_SS<QL_MOLEFRACTION>> Z;
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> IRXNCFG;

  void PropertyList(QL_Registrar& r);
  void Equations(EquationBuilder& b);
};
