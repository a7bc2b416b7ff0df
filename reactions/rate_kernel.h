// The blocks the kinetic rate models share: the rate constant, the forward
// component factors and driving force, the reverse or irreversible part and
// the start values that match them. Each model hands its members and its own
// layout (which statement ordinal and group offset each block takes, which
// residual form its forward factors have) and writes only what is its own.
#pragma once

#include <optional>
#include <string>

#include "calckeq.h"
#include "kinetic_terms.h"


// True when the reaction's rate constant is written for K / PRE_EXP: a
// "Standard" or "Reference" rate constant in partial pressures in N/sqm.
bool QL_PartialPressureNsqm(QL_ZOXRXNPARAMUNION& rec);
// True when the reverse parameters come from the equilibrium constant: a
// reversible reaction whose REVPARAMCALC is not "User-Specified". The same
// test sizes EQUILCALC and chooses the reverse equations.
bool QL_AutomaticReverse(QL_ZOXRXNPARAMUNION& rec);
bool QL_AutomaticReverse(EquationBuilder& b, QL_ZOXRXNPARAMUNION& rec);

// The members of one rate model that the blocks read and write.
struct QL_RateMembers {
  QL_VarParam& T;
  QL_VarParam& cToK;
  QL_VarParam& R;
  QL_ZOXRXNPARAMUNION& rec;
  QL_ZOXRXNCFGMODEL& cm;
  QL_DrivingForceCoefs* coefs;  // AF..DR of the reaction's class record; null without reverse block
  QL_VarParam& K;
  QL_VarParam& KREV;
  QL_VarParam& KEQ;
  QL_VarParam& DF;     // DRVFORCETERM(IRXN)
  QL_VarParam& DFREV;  // DRVFORCETERMREV(IRXN)
  QL_REALVARIABLE& DFC;
  QL_REALVARIABLE& DFCREV;
  QL_REALVARIABLE& DRVSCALE;
  QL_ARRAY_S<QL_REALVARIABLE>& CONCUSER;
  QL_ARRAY_S<QL_REALVARIABLE>& COMPDF;
  QL_ARRAY_S<QL_REALVARIABLE>* COMPDFREV;  // null for a model without reverse factors
};

// The members of the rate model t for the reaction rxn and configuration model icfg, with the class
// record's coefficients coefs(record) and the reverse factors (null when the
// model has none); nothing while the configuration, the configuration model
// or an element of the enclosing arrays does not exist yet.
template <class M, class Coefs>
std::optional<QL_RateMembers> QL_TryRateMembers(M& t, const char* rxn, int icfg, Coefs coefs,
                                                QL_ARRAY_S<QL_REALVARIABLE>* compRev) {
  QL_ZOXRXNCFG& cfg = *t.IRXNCFG;
  QL_ZOXRXNPARAMUNION* rec = cfg.RXNPARAM.TryFind(rxn);
  QL_ZOXRXNCFGMODEL* cm = (*t.IRXNCFGMODEL).TryFind(icfg);
  QL_VarParam* k = (*t.K).TryFind(rxn);
  QL_VarParam* krev = (*t.KREV).TryFind(rxn);
  QL_VarParam* keq = (*t.KEQ).TryFind(rxn);
  QL_VarParam* df = (*t.DRVFORCETERM).TryFind(rxn);
  QL_VarParam* dfrev = (*t.DRVFORCETERMREV).TryFind(rxn);
  if (!rec || !cm || !k || !krev || !keq || !df || !dfrev) return std::nullopt;
  return QL_RateMembers{*t.T,  *t.C_TO_K, *t.R,      *rec,     *cm,       coefs(*rec), *k,
                        *krev, *keq,      *df,       *dfrev,   t.DFC,     t.DFCREV,    t.DRVSCALE,
                        t.CONCUSER, t.COMPDRVFORCETERM, compRev};
}

// The same for the equations, where every member must exist: a missing one
// fails the build naming the reaction.
template <class M, class Coefs>
QL_RateMembers QL_RateMembersOf(EquationBuilder& b, M& t, Coefs coefs, QL_ARRAY_S<QL_REALVARIABLE>* compRev) {
  const char* rxn = b.Text(*t.IRXN);
  std::optional<QL_RateMembers> m = QL_TryRateMembers(t, rxn, b.Int(*t.ICFG), coefs, compRev);
  if (!m)
    QL_Fail(b.Where("reaction", rxn) +
            ": the configuration, its configuration model or the reaction model holds nothing for it");
  return *m;
}

// The flowsheet globals, the externals and IRXNCFG that the power-law, both
// LHHW and the custom rate models declare alike, in their order; the
// externals bind to the rate distribution's properties of the same names.
class QL_RateReferences {
 public:
  QL_Global<QL_REALPARAMETER> BAR_TO_N_M2;
  QL_Global<QL_REALPARAMETER> C_TO_K;
  QL_Global<QL_REALPARAMETER> HR_TO_S;
  QL_Global<QL_REALPARAMETER> R;
  QL_External<QL_ARRAY_S<QL_FRACTION>> CATEFF;
  QL_External<QL_ARRAY_I<QL_ZOXCLSDISTUNION>> CLSDIST;
  QL_External<QL_ARRAY_I<QL_MF2CONC>> DRVFORCE;
  QL_External<QL_ARRAY_S<QL_POS_LARGE>> DRVFORCETERM;
  QL_External<QL_ARRAY_S<QL_POS_LARGE>> DRVFORCETERMREV;
  QL_External<QL_ARRAY_S<QL_FRACTION>> HOLDUP;
  QL_External<QL_INTEGERPARAMETER> ICFG;
  QL_External<QL_INTEGERPARAMETER> ICLS;
  QL_External<QL_STRINGPARAMETER> IRXN;
  QL_External<QL_ARRAY_I<QL_ZOXRXNCFGMODEL>> IRXNCFGMODEL;
  QL_External<QL_INTEGERPARAMETER> IRXNCONCTYPE;
  QL_External<QL_INTEGERPARAMETER> ISUBCLS;
  QL_External<QL_ARRAY_S<QL_POS_LARGE>> K;
  QL_External<QL_ARRAY_S<QL_NOTYPE>> KEQ;
  QL_External<QL_ARRAY_S<QL_POS_LARGE>> KREV;
  QL_External<QL_ARRAY_S<QL_NOTYPE>> LNKEQ;
  QL_External<QL_ARRAY_S<QL_MOLWEIGHT>> MW;
  QL_External<QL_PRESSURE> P;
  QL_External<QL_ARRAY_S<QL_REACTION>> RATE;
  QL_External<QL_ARRAY_S<QL_DENS_MOL>> RHO;
  QL_External<QL_TEMPERATURE> T;
  QL_External<QL_ARRAY_SS<QL_MOLEFRACTION>> Z;
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> IRXNCFG;
 protected:
  void RegisterReferences(QL_Registrar& r);
  // Statements 1 to 4: the four globals' values.
  void AssignGlobals(QL_Assigner& s);
};

// The reaction's record in the configuration; null while IRXN names none,
// or when the model stands alone without the distribution that gives IRXN.
template <class M>
QL_ZOXRXNPARAMUNION* QL_TryRecordOf(M& t) {
  QL_STRINGPARAMETER* rxn = t.IRXN.TryGet();
  if (!rxn) return nullptr;
  QL_ZOXRXNCFG& cfg = *t.IRXNCFG;
  return cfg.RXNPARAM.TryFind(rxn->v());
}

// EQUILCALC's index set: {1} while the reverse parameters are automatic.
template <class M>
void QL_EquilCalcIndexSet(QL_Assigner& s, int k, M& t) {
  QL_ZOXRXNPARAMUNION* rec = QL_TryRecordOf(t);
  s.Optional(k, t.QL_EQUILCALC_SET1, rec && QL_AutomaticReverse(*rec));
}

// EQUILCALC's element names the configuration this model names.
template <class M>
void QL_EquilCalcStructure(QL_Assigner& s, int k, M& t) {
  for (int j : QL_Ints(t.QL_EQUILCALC_SET1.v()))
    if (QL_CALCKEQ* e = t.EQUILCALC.TryFind(j)) s.Set(k, e->IRXNCFG, t.IRXNCFG.v());
}

// The lower bound 0 of the forward (kForward) and reverse (kReverse)
// factors, ACTIVECOMPS as the union of both sets and of extra (kUnion), and
// the lower bound 0 of CONCUSER (kConc).
template <class M>
void QL_ActiveComponentsStart(QL_Assigner& s, M& t, QL_ZOXRXNPARAMUNION& rp, int kForward, int kReverse,
                              int kUnion, int kConc, const RQValue& extra) {
  QL_Each(t.COMPDRVFORCETERM, rp.ACTIVECOMPS.v(), [&](QL_REALVARIABLE& x) { s.Set(kForward, x.LOWER(), 0); });
  QL_Each(t.COMPDRVFORCETERMREV, rp.ACTIVECOMPSREV.v(), [&](QL_REALVARIABLE& x) { s.Set(kReverse, x.LOWER(), 0); });
  RQValue active = rp.ACTIVECOMPS.v();
  active += rp.ACTIVECOMPSREV.v();
  active += extra;
  s.Set(kUnion, t.ACTIVECOMPS, active);
  QL_Each(t.CONCUSER, t.ACTIVECOMPS.v(), [&](QL_REALVARIABLE& c) { s.Set(kConc, c.LOWER(), 0); });
}

// The factor arrays over the record's forward and reverse components.
template <class M>
void QL_FactorDims(M& t) {
  if (QL_ZOXRXNPARAMUNION* rec = QL_TryRecordOf(t)) {
    t.COMPDRVFORCETERM.SetDim(rec->ACTIVECOMPS);
    t.COMPDRVFORCETERMREV.SetDim(rec->ACTIVECOMPSREV);
  }
}

// Where a model's blocks stand: statement ordinals and group offsets.
struct QL_RateLayout {
  int rateConstantOffset;  // the rate-constant equations are named, whatever their ordinal
  int forward;       // the explicit forward factor (and the scaled pair's second); then the power call
  bool scaledForward;  // -(scale * (factor - power)) in two forms, else 1 - factor / power
  int forwardOffset;
  int forwardSite;
  int dfTerm;
  int dfTermOffset;
  int reverse;  // first of the nine reverse ordinals; 0: the model has no reverse block
  int reverseOffset;
  int reverseSite;
  int irreversible;  // first of the irreversible ordinals
  int irreversibleOffset;
  bool zeroDfcRev;  // the irreversible part also fixes DFCREV at 0
};


// Fails the build naming the reaction when its conversion factor is 0, and
// (with rateBasis) naming the value when RBASIS is neither "Reac-Vol" nor
// "Cat-Wt": nothing would give the reaction's RATE.
void QL_CheckRateRecord(EquationBuilder& b, const char* rxn, QL_ZOXRXNPARAMUNION& rec, bool rateBasis = true);

// The rate-constant equation.
void QL_RateConstantEquation(EquationBuilder& b, const QL_RateMembers& m, const QL_RateLayout& l);
// The forward factors, then DFTerm.
void QL_ForwardEquations(EquationBuilder& b, const QL_RateMembers& m, const QL_RateLayout& l);
// The reverse block of a reversible reaction, else the irreversible part.
void QL_ReverseEquations(EquationBuilder& b, const QL_RateMembers& m, const QL_RateLayout& l);
// K * DRVFORCETERM - KREV * DRVFORCETERMREV.
Ex QL_KineticDifference(const QL_RateMembers& m);
// ReactionRate of a rate divided by an adsorption expression:
//   RATE * express = ((DRVSCALE / scale) * HR_TO_S) * (RATEUNITCONV * F)
// per reaction volume; on "Cat-Wt" the left side times HOLDUP(p) and the
// right side with the catalyst factor and CATEFF(p).
void QL_AdsorbedRateEquation(EquationBuilder& b, int offset, const QL_RateMembers& m, QL_VarParam& rate,
                             QL_VarParam& express, QL_VarParam& scale, QL_VarParam& hrToS,
                             QL_ARRAY_S<QL_FRACTION>& holdup, QL_ARRAY_S<QL_FRACTION>& cateff);

// Start values, each block with the statement numbers its model gives it.
// The model's members as the start values read them; null while the
// enclosing model does not hold them yet.
struct QL_RateStartMembers {
  QL_RateMembers m;
  QL_MF2CONC* converter;  // DRVFORCE(IRXNCONCTYPE)
  QL_STRINGSET& activeComps;  // the union set CONCUSER runs over
  double barToNm2;
};
// The rate constant at the current T: the "Standard" or "Reference" law,
// else the integer 0 (statements kStandard, kReference, kOther).
void QL_RateConstantStart(QL_Assigner& s, const QL_RateMembers& m, int kStandard, int kReference, int kOther);
// A gauge unit's negative lower bound of CONCUSER over comps (kLower), then
// CONCUSER from the converter's concentrations (kValue; none while the
// converter does not exist or the factor is 0).
void QL_ConcUserStart(QL_Assigner& s, QL_ZOXRXNPARAMUNION& rp, QL_ARRAY_S<QL_REALVARIABLE>& concUser,
                      QL_MF2CONC* converter, const RQValue& comps, int kLower, int kValue);
// max(CONCUSER(i), 1e-35)^EXPONENT(i) for each i of the set: a power that
// stays defined for the negative concentrations a gauge unit allows.
void QL_FactorStart(QL_Assigner& s, int k, const QL_RateMembers& m, QL_ARRAY_S<QL_REALVARIABLE>& factors,
                    const RQValue& comps, QL_ARRAY_S<QL_REALVARIABLE>& exponents);
// DRVSCALE: the forward product at 1 bar in N/sqm (kNsqm), else 1.0 (kOther,
// none when 0).
void QL_DrivingScaleStart(QL_Assigner& s, const QL_RateStartMembers& r, int kNsqm, int kOther);
// ((1 / DRVSCALE) * dfc) * the product of the factors over the set.
void QL_DrivingForceStart(QL_Assigner& s, int k, const QL_RateMembers& m, QL_VarParam& target, QL_REALVARIABLE& dfc,
                          QL_ARRAY_S<QL_REALVARIABLE>& factors, const RQValue& comps);
// The reverse part: the user-specified constants (user, user + 1, user + 2),
// the automatic ones (automatic .. + 2), the reverse factors and driving
// force (factors, force); an irreversible reaction's DFC, DRVFORCETERMREV
// and KREV (irreversible .. + 2; none when 0).
struct QL_ReverseStartNumbers {
  int user, automatic, factors, force, irreversible;
};
void QL_ReverseStart(QL_Assigner& s, const QL_RateMembers& m, const QL_ReverseStartNumbers& k);
// K * DRVFORCETERM - KREV * DRVFORCETERMREV at their current values.
double QL_KineticDifferenceValue(const QL_RateMembers& m);

// The start values the power-law and generalised-LHHW rates share, by
// statement number: DFC 1.0 and DFCREV 0.0 (dfc, dfc + 1), the bounds and
// the union of active components, DRVSCALE fixed at 1.0 (scaleFix,
// scaleFix + 1), the rate constant (k .. k + 2), CONCUSER (conc, conc + 1),
// the forward factors, DRVSCALE (scaleNsqm, scaleOther), DRVFORCETERM and
// the reverse part. The members for the model's rate statement, or nothing
// while the configuration or the enclosing arrays do not hold them yet.
struct QL_PowerStartNumbers {
  int dfc, forwardLower, reverseLower, active, concLower, scaleFix, k, conc, factor, scaleNsqm, scaleOther, force;
  QL_ReverseStartNumbers reverse;
};
template <class M, class Coefs>
std::optional<QL_RateMembers> QL_PowerRateStart(QL_Assigner& s, M& t, Coefs coefs, const QL_PowerStartNumbers& k) {
  s.Set(k.dfc, t.DFC, 1.0);
  s.Set(k.dfc + 1, t.DFCREV, 0.0);
  QL_ZOXRXNPARAMUNION* record = QL_TryRecordOf(t);
  if (!record) return std::nullopt;
  QL_ZOXRXNPARAMUNION& rp = *record;
  QL_ActiveComponentsStart(s, t, rp, k.forwardLower, k.reverseLower, k.active, k.concLower, QL_SetValue(true));
  s.Fix(k.scaleFix, t.DRVSCALE, 1.0);
  std::optional<QL_RateMembers> members =
      QL_TryRateMembers(t, (*t.IRXN).v(), (*t.ICFG).v(), coefs, &t.COMPDRVFORCETERMREV);
  if (!members) return std::nullopt;
  const QL_RateMembers& m = *members;
  const QL_RateStartMembers r{m, (*t.DRVFORCE).TryFind((*t.IRXNCONCTYPE).v()), t.ACTIVECOMPS, (*t.BAR_TO_N_M2).v()};
  QL_RateConstantStart(s, m, k.k, k.k + 1, k.k + 2);
  QL_ConcUserStart(s, rp, t.CONCUSER, r.converter, t.ACTIVECOMPS.v(), k.conc, k.conc + 1);
  QL_FactorStart(s, k.factor, m, t.COMPDRVFORCETERM, rp.ACTIVECOMPS.v(), rp.EXPONENT);
  QL_DrivingScaleStart(s, r, k.scaleNsqm, k.scaleOther);
  QL_DrivingForceStart(s, k.force, m, m.DF, t.DFC, t.COMPDRVFORCETERM, rp.ACTIVECOMPS.v());
  QL_ReverseStart(s, m, k.reverse);
  return members;
}
