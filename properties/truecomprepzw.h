// The true-species representation of an electrolyte holdup: the parent's
// apparent composition placed on the true component list and handed to a
// true-composition procedure, which gives the parent its true liquid + salt,
// liquid and salt compositions, the ratio of true to apparent moles and the
// true salt (and, in two of its three ways, vapour) fractions.
#pragma once

#include "../frame/frame.h"
#include "../types/variable_types.h"

class QL_TRUECOMPREPZW : public QL_Generated<QL_TRUECOMPREPZW, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TRUECOMPREPZW)
  static const char* IdentityText() { return "Model TRUECOMPREPZW\tV12"; }

  using Fractions = QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>;
  QL_External<QL_PRESSURE> P;
  QL_External<QL_SOLFRACTION> SF_TR;
  QL_External<QL_TEMPERATURE> T;
  QL_External<QL_COMPONENTLISTNAME> TRUECOMPLST;
  QL_External<QL_STRINGPARAMETER> VALIDPHASES;
  QL_External<QL_VAPFRACTION> VF;
  QL_External<QL_VAPFRACTION> VF_TR;
  QL_External<Fractions> X;
  QL_External<Fractions> XL_TR;
  QL_External<Fractions> XLS_TR;
  QL_External<Fractions> XS_TR;
  QL_External<Fractions> Y;
  QL_External<Fractions> Z;
  QL_COMPONENTLISTNAME APPCOMPLST;
  QL_STRINGPARAMETER VALIDPHASESLOC{true};
  QL_LOGICALPARAMETER LIQONLYCONV{true};
  Fractions Z_AP;
  Fractions X_AP;
  QL_SOLFRACTION SFRAC{true};
  QL_RATIO_ TRRATIO{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

 private:
  // The way of conversion the phase option and LIQONLYCONV choose: 1 liquid
  // only, 2 vapour-liquid-salt, 3 any other phase option.
  int Way(bool vaporLiquid, bool liquidOnly) const { return vaporLiquid ? (liquidOnly ? 1 : 2) : 3; }
  bool VaporLiquid(const char* phases) const;
  // The apparent list's members, after checking that both lists are defined
  // and that every apparent component is a true one.
  std::vector<std::string> ApparentComponents(const char* apparentList, const char* trueList) const;
};
