// Heats of reaction of every reaction of a configuration, from the enthalpies
// of a reactant and a product mixture of stoichiometric composition: sensible
// heats from component heat capacities under the "Simple" option, or the
// rigorous mixture enthalpies at the reaction's reference state, with the
// difference from a user-specified value carried as a per-phase correction.
// The results go to the enclosing configuration model's heat-of-reaction
// variables.
#pragma once

#include "../types/parameter_types.h"
#include "../types/string_parameter_types.h"
#include "reaction_support.h"

class QL_CALCDHRXN : public QL_Generated<QL_CALCDHRXN, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_CALCDHRXN)
  static const char* IdentityText() { return "Model CALCDHRXN\tV12"; }

  QL_Global<QL_REALPARAMETER> C_TO_K;
  QL_External<QL_ARRAY_S<QL_ENTH_MOL>> DHRXNCORR;
  QL_External<QL_ARRAY_SS<QL_ENTH_MOL>> DHRXNCORRPHASE;
  QL_External<QL_ARRAY_S<QL_ENTH_MOL>> DHRXNREF;
  QL_External<QL_ARRAY_S<QL_ENTH_MOL>> HREACTION;
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> IRXNCFG;
  QL_STRINGPARAMETER IRXN{true};
  QL_ARRAY_S<QL_ENTH_MOL> DHPROP;
  QL_ARRAY_S<QL_ENTH_MOL> HREAC;
  QL_ARRAY_S<QL_ENTH_MOL> HPROD;
  QL_ARRAY_SS<QL_MOLEFRACTION> ZREAC;
  QL_ARRAY_SS<QL_MOLEFRACTION> ZPROD;
  QL_ARRAY_S<QL_REALVARIABLE> SUMREAC;
  QL_ARRAY_S<QL_REALVARIABLE> SUMPROD;
  QL_ARRAY_S<QL_STRINGSET> INERTS;
  QL_PROPMODETYPE PROPOPTION{true};
  QL_ARRAY_S<QL_CPMASSPARAM> CPMC;
  QL_ARRAY_S<QL_MOLWEIGHT> MWC;
  QL_TEMPERATURE T{true};
  QL_ARRAY_S<QL_PRIMARYPHASETYPE> COMPPRIMARYPHASE;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

 private:
  void StoichiometricMixtures(EquationBuilder& b, QL_ZOXRXNCFG& cfg, const char* r);
  void HeatOfReaction(EquationBuilder& b, QL_ZOXRXNCFG& cfg, const char* r);
};
