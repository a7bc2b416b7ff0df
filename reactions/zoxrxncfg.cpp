#include "zoxrxncfg.h"

#include "kinetic_terms.h"

QL_GENERATED_DEFINE(QL_ZOXRXNCFG)

void QL_ZOXRXNCFG::PropertyList(QL_Registrar& r) {
  r(ID, "ID");
  r(CLSPARAM, "CLSPARAM");
  r(RXNPARAM, "RXNPARAM");
}

void QL_ZOXRXNCFG::Dims() {
  CLSPARAM.SetDim(CLSSET);
  RXNPARAM.SetDim(RXNSET);
}

QL_ZOXRXNPARAMUNION* QL_ZOXRXNCFG::ReactionOfNumber(int i) {
  QL_STRINGPARAMETER* name = RXNLIST.TryFind(i);
  return name ? RXNPARAM.TryFind(name->fv()) : nullptr;
}

std::optional<RQValue> QL_ZOXRXNCFG::LhhwAdsorbedComponents(int i) {
  QL_ZOXRXNPARAMUNION* R = ReactionOfNumber(i);
  QL_LHHWRXNPARAM* L = R ? R->LHHW.TryFind(1) : nullptr;
  if (!L) return std::nullopt;
  return L->AdsorbedComponents();
}

std::optional<RQValue> QL_ZOXRXNCFG::GlhhwAdsorbedComponents(int i) {
  QL_ZOXRXNPARAMUNION* R = ReactionOfNumber(i);
  if (!R) return std::nullopt;
  QL_INTEGERPARAMETER* cls = RXNCLS.TryFind(RXNLIST.Find(i).fv(), 1);
  QL_ZOXCLSPARAMUNION* C = cls ? CLSPARAM.TryFind(cls->fv()) : nullptr;
  if (!C || !C->IsClass("GLHHW")) return std::nullopt;
  QL_GLHHWCLSPARAM* G = C->GLHHW.TryFind(R->ISUBCLS.fv());
  if (!G) return std::nullopt;
  return G->AdsorbedComponents();
}

RQValue QL_ZOXRXNCFG::ReactionPhases() {
  RQValue phases = QL_SetValue(true);
  for (const char* r : QL_Strings(RXNSET.v()))
    if (QL_ZOXRXNPARAMUNION* R = RXNPARAM.TryFind(r)) phases += R->PHASE.fv();
  return phases;
}

void QL_ZOXRXNCFG::Assignments(QL_Assigner& s) {
  s.Set(1, ID, "ZOX");
  for (int n : QL_Ints(CLSSET.v())) {
    QL_ZOXCLSPARAMUNION* C = CLSPARAM.TryFind(n);
    QL_STRINGPARAMETER* name = ACTIVECLS.TryFind(n);
    if (C && name) s.Set(2, C->RXNCLASS, name->fv());
  }
  for (int i : QL_Ints(RXNLISTSET.v())) {
    QL_ZOXRXNPARAMUNION* R = ReactionOfNumber(i);
    if (!R) continue;
    const char* r = RXNLIST.Find(i).fv();
    QL_INTEGERPARAMETER* cls = RXNCLS.TryFind(r, 1);
    QL_STRINGPARAMETER* clsName = cls ? ACTIVECLS.TryFind(cls->fv()) : nullptr;
    if (clsName) s.Set(3, R->RXNCLASS, clsName->fv());
    if (QL_INTEGERPARAMETER* sub = RXNCLS.TryFind(r, 2)) s.Set(4, R->ISUBCLS, sub->fv());
  }
  for (int i : QL_Ints(RXNLISTSET.v())) {
    QL_ZOXRXNPARAMUNION* R = ReactionOfNumber(i);
    if (!R) continue;
    RQValue comps = R->DrivingComponents();
    comps += R->ACTIVECOMPSREV.fv();
    if (R->IsClass("LHHW")) {
      if (auto ads = LhhwAdsorbedComponents(i)) s.Set(5, R->RXNCOMPS, comps += *ads);
    } else if (R->IsClass("GLHHW")) {
      if (auto ads = GlhhwAdsorbedComponents(i)) s.Set(6, R->RXNCOMPS, comps += *ads);
    } else {
      s.Set(7, R->RXNCOMPS, comps);
    }
  }
  s.Set(8, ACTIVEPHASE, ReactionPhases());
  for (const char* r : QL_Strings(RXNSET.v())) {
    QL_ZOXRXNPARAMUNION* R = RXNPARAM.TryFind(r);
    if (R && QL_Is(R->REVERSIBLE, "Yes") && QL_Is(R->REVPARAMCALC, "Automatic") && !R->IsClass("Equil"))
      AssignReverseExponents(s, r, *R);
  }
}

// EXPONENTREV(j) = (EXPONENT(j) for a forward active component, else 0)
//                + (the coefficient of j in reaction r in the reaction's own phase, for a reactant or product, else 0).
void QL_ZOXRXNCFG::AssignReverseExponents(QL_Assigner& s, const char* r, QL_ZOXRXNPARAMUNION& R) {
  RQValue species = R.REACTANTS.fv();
  species += R.PRODUCTS.fv();
  for (const char* j : QL_Strings(R.ACTIVECOMPSREV.v())) {
    QL_REALVARIABLE* rev = R.EXPONENTREV.TryFind(j);
    if (!rev) continue;
    bool stoich = IsInSet(j, &species);
    bool active = IsInSet(j, &R.ACTIVECOMPS.v());
    QL_REALVARIABLE* fwd = active ? R.EXPONENT.TryFind(j) : nullptr;
    QL_REALVARIABLE* coef = nullptr;
    if (stoich) {
      QL_CSTOICHPARAM* cs = CSTOICH.TryFind(R.PHASE.fv(), j);
      coef = cs ? cs->COEF.TryFind(r) : nullptr;
    }
    if ((active && !fwd) || (stoich && !coef)) continue;
    if (stoich && active)
      s.Set(9, *rev, fwd->v() + coef->v());
    else if (stoich)
      s.Set(10, *rev, coef->v());
    else if (active)
      s.Set(11, *rev, fwd->v());
    else
      s.Set(12, *rev, 0);
  }
}
