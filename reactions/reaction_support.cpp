#include "reaction_support.h"

#include <algorithm>
#include <cmath>

#include "../procedures/power_procs.h"
#include "mf2conc.h"

Ex QL_TemperatureLaw(Ex a, Ex b, Ex c, Ex d, QL_VarParam& T, QL_VarParam& cToK) {
  auto tk = [&] { return Ex(T) + Ex(cToK); };
  return (a + b / tk()) + (c * Ln(tk()) + d * tk());
}

void QL_AdsorptionConstants(EquationBuilder& b, const QL_AdsorptionBlock& a) {
  for (int j : b.Ints(a.terms)) {
    auto coef = [&](int n) { return Ex(a.params.KADSCOEF.Find(j, n)); };
    b.Eq("LnKadsTerm", a.constantOffset, a.lnkads.Find(j),
         QL_TemperatureLaw(coef(1), coef(2), coef(3), coef(4), a.T, a.cToK));
    b.Eq("KadsTerm", a.constantOffset, a.kads.Find(j), Exp(a.lnkads.Find(j)));
  }
}

void QL_AdsorptionExpression(EquationBuilder& b, const QL_AdsorptionBlock& a) {
  QL_AdsorptionTerms& p = a.params;
  for (int j : b.Ints(a.terms)) {
    QL_ADSPARAM& term = p.ADSPARAM.Find(j);
    for (const char* i : b.Strings(term.ACTIVECOMPS)) {
      QL_REALVARIABLE& factor = a.factors.Find(j, i);
      QL_REALVARIABLE& exponent = term.EXPONENT.Find(i);
      if (b.Is(a.powMethod, "Standard")) {
        b.Res("QL_Eqn4", a.factorOffset, 1 - factor / Pow(Max(a.concUser.Find(i), 1e-35), exponent));
      } else {
        b.Procedure<QLProc_PPOW>("QL_Eqn5", a.factorOffset, a.powerCallSite, 0, 0, [&](QL_ProcArgs& args) {
          args.Var(a.concUser.Find(i)).Var(exponent).Var(a.epsPow).Var(factor);
        });
      }
    }
  }
  if (b.Int(p.NADSTERM) == 0) {
    b.Res("QL_Eqn6", a.expressOffset, -1.0 + Ex(a.express));
    return;
  }
  Ex sum = b.Sigma(a.terms, [&](int j) {
    QL_ADSPARAM& term = p.ADSPARAM.Find(j);
    return a.kads.Find(j) * b.Product(term.ACTIVECOMPS, [&](const char* i) { return Ex(a.factors.Find(j, i)); });
  });
  b.Eq("AdsExpressTerm", a.expressOffset, a.express, (1.0 / Ex(a.scale)) * Pow(sum, p.ADS_POWER));
}

RQValue QL_ActiveComponentUnion(QL_AdsorptionTerms& params, const RQValue& terms) {
  QL_SetValue components(true);
  for (int j : QL_IntKeys(terms))
    if (QL_ADSPARAM* term = params.ADSPARAM.TryFind(j)) components += term->ACTIVECOMPS.v();
  return components;
}

double QL_ReferenceTermProduct(QL_AdsorptionTerms& params, int j, int skip, double barToNm2) {
  double product = 1.0;
  QL_ADSPARAM* term = params.ADSPARAM.TryFind(j);
  if (!term) return product;
  int position = 0;
  for (const char* i : QL_StrKeys(term->ACTIVECOMPS.v())) {
    if (position++ == skip) continue;
    if (QL_REALVARIABLE* e = term->EXPONENT.TryFind(i)) product *= std::pow(barToNm2, e->v());
  }
  return product;
}

double QL_ReferenceAdsorptionSum(QL_AdsorptionTerms& params, const RQValue& terms,
                                 QL_ARRAY_I<QL_REALVARIABLE>& kadTermScale, double barToNm2) {
  double sum = 0.0;
  for (int j : QL_IntKeys(terms))
    if (QL_REALVARIABLE* k = kadTermScale.TryFind(j)) sum += k->v() * QL_ReferenceTermProduct(params, j, -1, barToNm2);
  return sum;
}

void QL_ConcUserValueStart(QL_Assigner& s, int kConc, QL_ARRAY_S<QL_REALVARIABLE>& concUser, QL_MF2CONC* converter,
                           const RQValue& comps, double conv1, double conv2) {
  if (!converter || conv1 == 0.0) return;
  for (const char* i : QL_StrKeys(comps)) {
    QL_REALVARIABLE* c = concUser.TryFind(i);
    QL_POS_LARGE* x = converter->CONC.TryFind(i);
    if (c && x) s.Set(kConc, *c, (x->v() - conv2) / conv1);
  }
}

double QL_AdsorptionFactorStart(QL_Assigner& s, int kFree, int kValue, QL_AdsorptionTerms& params,
                                const RQValue& terms, QL_ARRAY_IS<QL_REALVARIABLE>& factors,
                                QL_ARRAY_S<QL_REALVARIABLE>& concUser, QL_ARRAY_I<QL_REALVARIABLE>& kads) {
  double sum = 0.0;
  for (int j : QL_IntKeys(terms)) {
    QL_ADSPARAM* term = params.ADSPARAM.TryFind(j);
    if (!term) continue;
    double product = 1.0;
    for (const char* i : QL_Strings(term->ACTIVECOMPS.v())) {
      QL_REALVARIABLE* x = factors.TryFind(j, i);
      QL_REALVARIABLE* c = concUser.TryFind(i);
      QL_REALVARIABLE* e = term->EXPONENT.TryFind(i);
      if (!x || !c || !e) continue;
      if (kFree) s.Set(kFree, x->SPEC(), QL_SpecFree);
      s.Set(kValue, *x, std::pow(std::max(c->v(), 1e-35), e->v()));
      product *= x->v();
    }
    if (QL_REALVARIABLE* k = kads.TryFind(j)) sum += k->v() * product;
  }
  return sum;
}
