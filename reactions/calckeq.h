// The equilibrium constant of one reaction, KEQ(IRXN) and LNKEQ(IRXN) of the
// enclosing model, by one of three routes: a four-coefficient correlation in
// the absolute temperature; ln K = -dG / (R T) from the components'
// ideal-gas Gibbs energies; or the electrolyte routine.
#pragma once

#include "zoxclsdistunion.h"

class QL_CALCKEQ : public QL_Generated<QL_CALCKEQ, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_CALCKEQ)
  static const char* IdentityText() { return "Model CALCKEQ\tV12"; }

  QL_Global<QL_REALPARAMETER> C_TO_K;
  QL_Global<QL_REALPARAMETER> GJ_TO_KJ;
  QL_Global<QL_REALPARAMETER> HR_TO_S;
  QL_Global<QL_REALPARAMETER> R;
  QL_External<QL_ARRAY_I<QL_ZOXCLSDISTUNION>> CLSDIST;
  QL_External<QL_INTEGERPARAMETER> ICFG;
  QL_External<QL_INTEGERPARAMETER> ICLS;
  QL_External<QL_STRINGPARAMETER> IRXN;
  QL_External<QL_ARRAY_I<QL_ZOXRXNCFGMODEL>> IRXNCFGMODEL;
  QL_External<QL_INTEGERPARAMETER> IRXNCONCTYPE;
  QL_External<QL_INTEGERPARAMETER> ISUBCLS;
  QL_External<QL_ARRAY_S<QL_NOTYPE>> KEQ;
  QL_External<QL_ARRAY_S<QL_NOTYPE>> LNKEQ;
  QL_External<QL_TEMPERATURE> T;
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> IRXNCFG;
  QL_REALPARAMETER P_REF{true};
  QL_REALPARAMETER EPS{true};
  QL_ARRAY_S<QL_GIBBS_MOL_VAP> G_0;
  QL_GIBBS_MOL_VAP DG_0{true};
  QL_ARRAY_S<QL_MOLEFRACTION> ZEQ;
  QL_TEMPERATURE TEQ{true};
  QL_ARRAY_S<QL_NOTYPE> STOIC_COEF;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

  enum class Route { Correlation, IdealGas, Electrolyte, None };
  // The route the options choose; None when KEQMETHOD names no route.
  static Route RouteOf(const char* keqMethod, const char* propOption, const char* hasIons);
};
