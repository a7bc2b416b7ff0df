// The adsorption expression of one subclass of a generalised-LHHW class:
//   ADSEXPRESS = (1 / ADSSCALE) * (sum_j KADS(j) * prod_i C(i)^e(j,i))^m,
// with each KADS(j) from its temperature law and C in the class's own unit.
// For a class in partial pressures in N/sqm ADSSCALE is the unscaled
// expression at 25 C with every concentration at 1 bar, otherwise 1.
#pragma once

#include "mf2conc.h"

class QL_GLHHWCLSDIST : public QL_Generated<QL_GLHHWCLSDIST, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_GLHHWCLSDIST)
  static const char* IdentityText() { return "Model GLHHWCLSDIST\tV12"; }

  QL_Global<QL_REALPARAMETER> BAR_TO_N_M2;
  QL_Global<QL_REALPARAMETER> C_TO_K;
  QL_External<QL_ARRAY_S<QL_FRACTION>> CATEFF;
  QL_External<QL_ARRAY_I<QL_MF2CONC>> DRVFORCE;
  QL_External<QL_ARRAY_S<QL_FRACTION>> HOLDUP;
  QL_External<QL_INTEGERPARAMETER> ICFG;
  QL_External<QL_INTEGERPARAMETER> ICLS;
  QL_External<QL_ARRAY_I<QL_ZOXRXNCFGMODEL>> IRXNCFGMODEL;
  QL_External<QL_ARRAY_S<QL_MOLWEIGHT>> MW;
  QL_External<QL_PRESSURE> P;
  QL_External<QL_ARRAY_S<QL_DENS_MOL>> RHO;
  QL_External<QL_TEMPERATURE> T;
  QL_External<QL_ARRAY_SS<QL_MOLEFRACTION>> Z;
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> IRXNCFG;
  QL_INTEGERPARAMETER ISUBCLS{true};
  QL_INTEGERPARAMETER ICLSCONCTYPE{true};
  QL_INTEGERSET ADSTERMSET;
  QL_STRINGSET ACTIVECOMPS{true};
  QL_ARRAY_S<QL_REALVARIABLE> CONCUSER;
  QL_ARRAY_I<QL_REALVARIABLE> LNKADS;
  QL_ARRAY_I<QL_REALVARIABLE> KADS;
  QL_REALVARIABLE ADSEXPRESS{true};
  QL_REALVARIABLE ADSSCALE{true};
  QL_ARRAY_I<QL_REALVARIABLE> KADTERMSCALE;
  QL_ARRAY_IS<QL_REALVARIABLE> ADSCOMPDRVFORCETERM;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

  // The active components of every adsorption term.
  RQValue ActiveComponentUnion();
  // The unscaled adsorption expression's sum at 25 C and 1 bar.
  double ReferenceAdsorptionSum();
  // The reference product of term j, leaving out the component at position skip.
  double ReferenceTermProduct(int j, int skip);

 private:
  // This subclass's parameters: CLSPARAM(ICLS).GLHHW(ISUBCLS) of the
  // configuration; null while the configuration does not hold them yet.
  QL_GLHHWCLSPARAM* TryParams();
  QL_GLHHWCLSPARAM& Params();
  // The concentration type whose phase and basis are the class's, the last
  // in set order when several are; 0 when none is.
  int MatchingConcType(QL_GLHHWCLSPARAM& G);
  // CONCUSER, LNKADS, KADS, the factors and ADSEXPRESS started from the
  // current state (statements 20 to 24).
  void StartValues(QL_Assigner& s, QL_GLHHWCLSPARAM& G);
};
