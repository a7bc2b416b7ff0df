// Pieces the reaction models share: the reference that names the complete
// configuration, the four-coefficient temperature law, the concentration in a
// user's unit, and the adsorption block of a kinetic expression with its
// reference scale.
#pragma once

#include "../frame/frame.h"
#include "../types/variable_types.h"
#include "zoxrxncfg.h"

class QL_MF2CONC;

// A reference typed with the set's base definition. The instance it creates
// is the complete configuration, which references typed with it name too.
using QL_ZOXRXNBASECFGREF = QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNBASECFG, QL_ZOXRXNCFG>;

// Runs f on the element of each key of the set (or pair of keys of the two
// sets) that the array holds; an element the array does not hold yet waits
// for the host's next round of the build.
template <class A, class F>
void QL_Each(A& array, const RQValue& set, F f) {
  for (const char* k : QL_StrKeys(set))
    if (auto* e = array.TryFind(k)) f(*e);
}
template <class A, class F>
void QL_Each(A& array, const RQValue& outer, const RQValue& inner, F f) {
  for (const char* a : QL_StrKeys(outer))
    for (const char* b : QL_StrKeys(inner))
      if (auto* e = array.TryFind(a, b)) f(*e);
}

// (a + b / TK) + (c * ln(TK) + d * TK), with TK = T + C_TO_K built afresh at
// each of its three uses.
Ex QL_TemperatureLaw(Ex a, Ex b, Ex c, Ex d, QL_VarParam& T, QL_VarParam& cToK);

// CONCUSER(i) = (DRVFORCE(k).CONC(i) - conv2) / conv1 for each i of comps,
// k running over the one-element set holding concType.
template <class DrvForce>
void QL_ConcUserEquations(EquationBuilder& b, const char* name, int offset, const RQValue& comps, int concType,
                          DrvForce& drvforce, QL_ARRAY_S<QL_REALVARIABLE>& concUser, QL_VarParam& conv1,
                          QL_VarParam& conv2) {
  QL_IntSetValue one(1, 0);
  one += concType;
  for (const char* i : QL_StrKeys(comps))
    for (int k : QL_IntKeys(one))
      b.Eq(name, offset, concUser.Find(i), (drvforce.Find(k).CONC.Find(i) - conv2) / conv1);
}

// The adsorption block of a kinetic expression: per term j the adsorption
// constant from its temperature law, per term and active component the factor
// C(i)^e(j,i) (an explicit equation or a guarded power call, as POWMETHOD
// says), and the scaled expression
//   ADSEXPRESS = (1 / ADSSCALE) * (sum_j KADS(j) * prod_i factor(j, i))^ADS_POWER,
// which is 1 without terms.
struct QL_AdsorptionBlock {
  int constantOffset;  // LnKadsTerm, KadsTerm
  int factorOffset;    // the factors
  int expressOffset;   // the expression
  QL_VarParam& T;
  QL_VarParam& cToK;
  QL_AdsorptionTerms& params;
  QL_INTEGERSET& terms;
  QL_ARRAY_I<QL_REALVARIABLE>& lnkads;
  QL_ARRAY_I<QL_REALVARIABLE>& kads;
  QL_ARRAY_IS<QL_REALVARIABLE>& factors;
  QL_ARRAY_S<QL_REALVARIABLE>& concUser;
  QL_REALVARIABLE& express;
  QL_REALVARIABLE& scale;
  QL_STRINGPARAMETER& powMethod;
  QL_REALPARAMETER& epsPow;
  int powerCallSite;
};
// LnKadsTerm and KadsTerm of every term.
void QL_AdsorptionConstants(EquationBuilder& b, const QL_AdsorptionBlock& a);
// The factors of every term, then the expression.
void QL_AdsorptionExpression(EquationBuilder& b, const QL_AdsorptionBlock& a);

// Start values of the adsorption block: CONCUSER(i) = (CONC(i) - conv2) /
// conv1 from the converter's concentrations (statement kConc; none without
// the converter or with conv1 0).
void QL_ConcUserValueStart(QL_Assigner& s, int kConc, QL_ARRAY_S<QL_REALVARIABLE>& concUser, QL_MF2CONC* converter,
                           const RQValue& comps, double conv1, double conv2);
// The factors of every term's active components freed (kFree, none when 0)
// and started at max(CONCUSER(i), 1e-35)^e(j,i) (kValue); the sum over the
// terms of KADS(j) times the product of its factors.
double QL_AdsorptionFactorStart(QL_Assigner& s, int kFree, int kValue, QL_AdsorptionTerms& params,
                                const RQValue& terms, QL_ARRAY_IS<QL_REALVARIABLE>& factors,
                                QL_ARRAY_S<QL_REALVARIABLE>& concUser, QL_ARRAY_I<QL_REALVARIABLE>& kads);

// The active components of every term of the set, in term order.
RQValue QL_ActiveComponentUnion(QL_AdsorptionTerms& params, const RQValue& terms);
// The product over the active components of term j, but the one at the
// zero-based position skip (none when negative), of barToNm2^EXPONENT.
// Terms, exponents and scales not created yet count as absent; the host's
// next round of the build sees them.
double QL_ReferenceTermProduct(QL_AdsorptionTerms& params, int j, int skip, double barToNm2);
// The sum over the terms of KADTERMSCALE(j) times the term's reference product.
double QL_ReferenceAdsorptionSum(QL_AdsorptionTerms& params, const RQValue& terms,
                                 QL_ARRAY_I<QL_REALVARIABLE>& kadTermScale, double barToNm2);
