// Every parameter of one reaction, whatever its kinetic class: the
// class-independent data, the unit-conversion factors and exactly one
// parameter record, that of the class RXNCLASS names.
#pragma once

#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"
#include "customrxnparam.h"
#include "equilrxnparam.h"
#include "glhhwrxnparam.h"
#include "lhhwrxnparam.h"
#include "powerlawrxnparam.h"
#include "rxnclsdefstruct.h"

QL_STRING_PARAMETER_TYPE(QL_REVPARAMCALCTYPE_ZOXRXNPARAMUNION, Text<"Automatic">, Literal<R"(Automatic"User-Specified")">)
QL_STRING_PARAMETER_TYPE(QL_KEQMETHODDEF_ZOXRXNPARAMUNION, Text<"Correlation">, Literal<R"(Correlation"Rigorous")">)
QL_STRING_PARAMETER_TYPE(QL_DHOPTTYPE_ZOXRXNPARAMUNION, Text<"Calculated">,
                         Literal<R"(Calculated"Not-Calculated"User-Specified")">)

class QL_ZOXRXNPARAMUNION : public QL_Generated<QL_ZOXRXNPARAMUNION, QL_RXNCLSDEFSTRUCT> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_ZOXRXNPARAMUNION)
  static const char* IdentityText() { return "Structure ZOXRXNPARAMUNION\tV12"; }

  QL_External<QL_STRINGSET> ACTIVEPHASE;
  QL_External<QL_STRINGPARAMETER> PROPOPTION;
  QL_RXNSTATUSDEF STATUS{true};
  QL_RXNPHASEDEF PHASE{true};
  QL_CBASISDEF CBASIS{true};
  QL_RBASISDEF RBASIS{true};
  QL_KMETHODDEF KMETHOD{true};
  QL_YESNO REVERSIBLE{true};
  QL_INTEGERPARAMETER ISUBCLS{true};
  QL_NOTYPE PRE_EXP{true};
  QL_ENERGY_ACT ACT_ENERGY{true};
  QL_REALVARIABLE TEMP_EXP{true};
  QL_TEMPERATURE TREF{true};
  QL_STRINGSET ACTIVECOMPS{true};
  QL_ARRAY_S<QL_REALVARIABLE> EXPONENT;
  QL_RATEUNITVOLDEF RATEUNITVOL{true};
  QL_RATEUNITCATWTDEF RATEUNITCATWT{true};
  QL_PRESUNITDEF PRESUNIT{true};
  QL_STRINGSET REACTANTS{true};
  QL_STRINGSET PRODUCTS{true};
  QL_STRINGSET RXNCOMPS{true};
  QL_REVPARAMCALCTYPE_ZOXRXNPARAMUNION REVPARAMCALC{true};
  QL_STRINGSET ACTIVECOMPSREV{true};
  QL_ARRAY_S<QL_REALVARIABLE> EXPONENTREV;
  QL_KEQMETHODDEF_ZOXRXNPARAMUNION KEQMETHOD{true};
  QL_ARRAY_II<QL_REALVARIABLE> KEQCOEF;
  QL_INTEGERSET QL_KEQCOEF_SET1;
  QL_INTEGERSET QL_KEQCOEF_SET2;
  QL_ARRAY_I<QL_TEMP_DIFF> DTEQ;
  QL_INTEGERSET QL_DTEQ_SET1;
  QL_TEMPERATURE TREF_DH{true};
  QL_PRESSURE PREF_DH{true};
  QL_ZOXRXNPHASE PHASE_DH{true};
  QL_DHOPTTYPE_ZOXRXNPARAMUNION DHOPT{true};
  QL_ENTH_MOL DHRXNREF{true};
  QL_YESNO HASIONS{true};
  QL_ARRAY_I<QL_POWERLAWRXNPARAM> POWERLAW;
  QL_INTEGERSET QL_POWERLAW_SET1;
  QL_ARRAY_I<QL_LHHWRXNPARAM> LHHW;
  QL_INTEGERSET QL_LHHW_SET1;
  QL_ARRAY_I<QL_GLHHWRXNPARAM> GLHHW;
  QL_INTEGERSET QL_GLHHW_SET1;
  QL_ARRAY_I<QL_EQUILRXNPARAM> EQUIL;
  QL_INTEGERSET QL_EQUIL_SET1;
  QL_ARRAY_I<QL_CUSTOMRXNPARAM> CUSTOM;
  QL_INTEGERSET QL_CUSTOM_SET1;
  QL_REALVARIABLE RATEUNITCONV{true};
  QL_REALPARAMETER CONCUNITCONV1{true};
  QL_REALPARAMETER CONCUNITCONV2{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);

  // A reversible reaction with automatic reverse parameters, or an equilibrium reaction.
  bool EquilibriumNeeded() const;
  // EquilibriumNeeded, and the equilibrium constant from its correlation.
  bool CorrelationNeeded();
  // REACTANTS + PRODUCTS + ACTIVECOMPS, in that order.
  RQValue DrivingComponents() const;

 private:
  void AssignRateUnit(QL_Assigner& s);
};
