// The concentrations of one phase on one of ten bases, from its mole
// fractions: mole or mass fraction, molarity, molality, partial pressure,
// mass concentration, activity-corrected mole fraction or molality, fugacity
// and activity. CBASIS chooses the basis; for fugacity and activity PHASE
// chooses the vapour or the liquid fugacity coefficients.
#pragma once

#include "zoxrxncfgmodel.h"

class QL_MF2CONC : public QL_Generated<QL_MF2CONC, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_MF2CONC)
  static const char* IdentityText() { return "Model MF2CONC\tV12"; }

  QL_Global<QL_REALPARAMETER> BAR_TO_N_M2;
  QL_Global<QL_REALPARAMETER> KMOLE_TO_MOLE;
  QL_Global<QL_STRINGPARAMETER> WATERID;
  QL_External<QL_INTEGERPARAMETER> ICFG;
  QL_External<QL_ARRAY_I<QL_ZOXRXNCFGMODEL>> IRXNCFGMODEL;
  QL_External<QL_PRESSURE> P;
  QL_External<QL_TEMPERATURE> T;
  QL_REALPARAMETER P_REF{true};
  QL_STRINGPARAMETER PHASE{true};
  QL_STRINGPARAMETER CBASIS{true};
  QL_ARRAY_S<QL_MOLEFRACTION> Z;
  QL_ARRAY_S<QL_POS_LARGE> CONC;
  QL_DENS_MOL RHO{true};
  QL_MOLWEIGHT MW{true};
  QL_ARRAY_S<QL_FUGA_VAP> FUGA_COEFF_VAP;
  QL_ARRAY_S<QL_FUGA_LIQ> FUGA_COEFF_LIQ;
  QL_ARRAY_S<QL_ACT_COEFF_LIQ> GAMMA;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

 private:
  // The procedure equations of the coefficients out, one per component.
  template <class Proc, class Out>
  void Coefficients(EquationBuilder& b, const char* call, int site, Out& out);
  // A molal basis: while Z(W) > 0 the molal form, else the fallback.
  template <class F, class G>
  void Molal(EquationBuilder& b, const char* cond, const char* name, F molal, const char* fallbackName,
             G fallback);
};
