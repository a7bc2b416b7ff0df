// The rate of one equilibrium-controlled reaction. In a dynamic run the rate
// drives the composition towards equilibrium, scaled by the class's rate
// factor K: K * (KEQ - Q) / max(KEQ, 1e-5) with the reaction quotient Q, or
// K * (R - F / max(KEQ, 1e-5)) over the reactants' and products' terms; in a
// steady-state run (solution mode 1) the same equation holds the equilibrium
// condition and the unit's balances give the rate. The terms are
// concentrations in the reaction's unit, or activities from fugacity or
// activity coefficients.
#pragma once

#include "rate_kernel.h"

class QL_EQUILRXNRATE : public QL_Generated<QL_EQUILRXNRATE, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_EQUILRXNRATE)
  static const char* IdentityText() { return "Model EQUILRXNRATE\tV12"; }

  QL_External<QL_ARRAY_I<QL_ZOXCLSDISTUNION>> CLSDIST;
  QL_External<QL_ARRAY_I<QL_MF2CONC>> DRVFORCE;
  QL_External<QL_INTEGERPARAMETER> ICFG;
  QL_External<QL_INTEGERPARAMETER> ICLS;
  QL_External<QL_STRINGPARAMETER> IRXN;
  QL_External<QL_ARRAY_I<QL_ZOXRXNCFGMODEL>> IRXNCFGMODEL;
  QL_External<QL_INTEGERPARAMETER> IRXNCONCTYPE;
  QL_External<QL_INTEGERPARAMETER> ISUBCLS;
  QL_External<QL_ARRAY_S<QL_NOTYPE>> KEQ;
  QL_External<QL_ARRAY_S<QL_NOTYPE>> LNKEQ;
  QL_External<QL_ARRAY_S<QL_MOLWEIGHT>> MW;
  QL_External<QL_PRESSURE> P;
  QL_External<QL_ARRAY_S<QL_REACTION>> RATE;
  QL_External<QL_TEMPERATURE> T;
  QL_External<QL_ARRAY_SS<QL_MOLEFRACTION>> Z;
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> IRXNCFG;
  QL_REALPARAMETER P_REF{true};
  QL_REALPARAMETER EPS{true};
  QL_ARRAY_S<QL_MOLEFRACTION> ZEQ;
  QL_ARRAY_S<QL_FUGA_VAP> FUGA_COEFF_VAP;
  QL_ARRAY_S<QL_FUGA_LIQ> FUGA_COEFF_LIQ;
  QL_ARRAY_S<QL_NOTYPE> A;
  QL_ARRAY_S<QL_ACT_COEFF_LIQ> GAMMA;
  QL_STRINGSET ACTIVECOMPS{true};
  QL_ARRAY_S<QL_REALVARIABLE> COMPDRVFORCETERM;
  QL_ARRAY_S<QL_REALVARIABLE> CONCUSER;
  QL_CALCKEQ EQUILCALC{true, nullptr};
  QL_REALVARIABLE CONCPROD{true};
  QL_NOTYPE SOLMODE{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

  // The concentration path: KEQMETHOD "Correlation" or PROPOPTION "Simple".
  static bool ConcentrationPath(const char* keqMethod, const char* propOption);

 private:
  // The class's equilibrium parameters; null while the configuration lacks them.
  QL_EQUILCLSPARAM* TryClassParams(int icls);
};
