#include "equilrxnrate.h"

#include <cmath>

#include "../procedures/equilibrium_procs.h"
#include "../procedures/power_procs.h"
#include "call_sites.h"

QL_GENERATED_DEFINE(QL_EQUILRXNRATE)

void QL_EQUILRXNRATE::PropertyList(QL_Registrar& r) {
  r(CLSDIST, "CLSDIST");
  r(DRVFORCE, "DRVFORCE");
  r(ICFG, "ICFG");
  r(ICLS, "ICLS");
  r(IRXN, "IRXN");
  r(IRXNCFGMODEL, "IRXNCFGMODEL");
  r(IRXNCONCTYPE, "IRXNCONCTYPE");
  r(ISUBCLS, "ISUBCLS");
  r(KEQ, "KEQ");
  r(LNKEQ, "LNKEQ");
  r(MW, "MW");
  r(P, "P");
  r(RATE, "RATE");
  r(T, "T");
  r(Z, "Z");
  r(IRXNCFG, "IRXNCFG");
  r(P_REF, "P_REF");
  r(EPS, "EPS");
  r(ZEQ, "ZEQ");
  r(FUGA_COEFF_VAP, "FUGA_COEFF_VAP");
  r(FUGA_COEFF_LIQ, "FUGA_COEFF_LIQ");
  r(A, "A");
  r(GAMMA, "GAMMA");
  r(ACTIVECOMPS, "ACTIVECOMPS");
  r(COMPDRVFORCETERM, "COMPDRVFORCETERM", "Driving force contribution of a component");
  r(CONCUSER, "CONCUSER", "Concentration in user-specified units");
  r(EQUILCALC, "EQUILCALC");
  r(CONCPROD, "CONCPROD");
  r(SOLMODE, "SOLMODE");
}

void QL_EQUILRXNRATE::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&ZEQ, &FUGA_COEFF_VAP, &FUGA_COEFF_LIQ, &A, &GAMMA})
    a->SetDim(*ComponentList);
  COMPDRVFORCETERM.SetDim(ACTIVECOMPS);
  CONCUSER.SetDim(ACTIVECOMPS);
}

bool QL_EQUILRXNRATE::ConcentrationPath(const char* keqMethod, const char* propOption) {
  return RQValue::CompareCI(keqMethod, "Correlation") == 0 || RQValue::CompareCI(propOption, "Simple") == 0;
}

QL_EQUILCLSPARAM* QL_EQUILRXNRATE::TryClassParams(int icls) {
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  QL_ZOXCLSPARAMUNION* c = cfg.CLSPARAM.TryFind(icls);
  return c ? c->EQUIL.TryFind(1) : nullptr;
}

namespace {
// The product over the set of max(x(i), 1e-35)^nu(i), each factor read
// where both exist; an empty set gives 1.
template <class X, class Nu>
double GuardedProduct(const RQValue& set, X x, Nu nu) {
  double product = 1.0;
  for (const char* i : QL_StrKeys(set)) {
    QL_VarParam* xi = x(i);
    QL_VarParam* ni = nu(i);
    if (xi && ni) product *= std::pow(std::max(xi->Real(), 1e-35), ni->Real());
  }
  return product;
}
}  // namespace

void QL_EQUILRXNRATE::Assignments(QL_Assigner& s) {
  const RQValue comps = (*ComponentList).v();
  s.Set(1, P_REF, 1.01325);
  s.Set(2, EPS, 1e-8);
  QL_Each(ZEQ, comps, [&](QL_MOLEFRACTION& z) { s.Set(3, z, 0); });
  QL_Each(FUGA_COEFF_VAP, comps, [&](QL_FUGA_VAP& f) { s.Set(4, f, 1); });
  QL_Each(FUGA_COEFF_LIQ, comps, [&](QL_FUGA_LIQ& f) { s.Set(5, f, 1); });
  QL_Each(A, comps, [&](QL_NOTYPE& a) { s.Set(6, a, 0); });
  QL_Each(A, comps, [&](QL_NOTYPE& a) { s.Set(7, a.SPEC(), QL_SpecFree); });
  QL_Each(GAMMA, comps, [&](QL_ACT_COEFF_LIQ& g) { s.Set(8, g, 1); });
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  const char* rxn = (*IRXN).v();
  // The submodel refers to the same configuration whether or not it holds
  // the reaction yet, so that its own statements find one.
  QL_ZOXRXNPARAMUNION* record = cfg.RXNPARAM.TryFind(rxn);
  RQValue c;
  if (record) {
    c = record->REACTANTS.v();
    c += record->PRODUCTS.v();
    s.Set(9, ACTIVECOMPS, c);
    QL_Each(COMPDRVFORCETERM, ACTIVECOMPS.v(), [&](QL_REALVARIABLE& x) { s.Set(10, x.LOWER(), 0); });
    QL_Each(CONCUSER, ACTIVECOMPS.v(), [&](QL_REALVARIABLE& x) { s.Set(11, x.LOWER(), 0); });
  }
  s.Set(12, EQUILCALC.IRXNCFG, IRXNCFG.v());
  s.Set(13, CONCPROD.LOWER(), 0);
  if (!record) return;
  QL_ZOXRXNPARAMUNION& rp = *record;
  QL_NOTYPE* keq = (*KEQ).TryFind(rxn);
  QL_ZOXRXNCFGMODEL* cm = (*IRXNCFGMODEL).TryFind((*ICFG).v());
  QL_EQUILCLSPARAM* cls = TryClassParams((*ICLS).v());
  if (!keq || !cm || !cls) return;
  s.Set(14, CONCPROD, keq->v());
  const char* ph = rp.PHASE.v();
  auto nu = [&](const char* i) -> QL_VarParam* {
    QL_CSTOICHPARAM* st = cfg.CSTOICH.TryFind(ph, i);
    return st ? st->COEF.TryFind(rxn) : nullptr;
  };
  const bool product = cls->USECONCPRODUCT.v();
  const bool standard = QL_Is(cm->POWMETHOD, "Standard");
  auto plainProduct = [&] {
    double p = 1.0;
    for (const char* i : QL_Strings(c))
      if (QL_REALVARIABLE* x = COMPDRVFORCETERM.TryFind(i)) p *= x->v();
    return p;
  };
  if (ConcentrationPath(rp.KEQMETHOD.v(), cfg.PROPOPTION.v())) {
    QL_ConcUserStart(s, rp, CONCUSER, (*DRVFORCE).TryFind((*IRXNCONCTYPE).v()), ACTIVECOMPS.v(), 15, 16);
    auto conc = [&](const char* i) -> QL_VarParam* { return CONCUSER.TryFind(i); };
    if (product && standard) {
      s.Set(17, CONCPROD, GuardedProduct(c, conc, nu));
    } else if (product) {
      for (const char* i : QL_Strings(ACTIVECOMPS.v())) {
        QL_REALVARIABLE* x = COMPDRVFORCETERM.TryFind(i);
        QL_VarParam* ci = conc(i);
        QL_VarParam* ni = nu(i);
        if (x && ci && ni) s.Set(18, *x, std::pow(std::max(ci->Real(), 1e-35), ni->Real()));
      }
      s.Set(19, CONCPROD, plainProduct());
    }
  } else if (QL_Is(rp.KEQMETHOD, "Rigorous")) {
    for (const char* i : QL_Strings(comps)) {
      QL_MOLEFRACTION* z = (*Z).TryFind(ph, i);
      if (!z) continue;
      if (QL_NOTYPE* a = A.TryFind(i)) s.Set(20, *a, z->v());
      if (QL_MOLEFRACTION* ze = ZEQ.TryFind(i)) s.Set(21, *ze, z->v());
    }
    if (product && standard)
      s.Set(22, CONCPROD, GuardedProduct(c, [&](const char* i) -> QL_VarParam* { return A.TryFind(i); }, nu));
    else if (product)
      s.Set(23, CONCPROD, plainProduct());
  }
}

// A CONCUNITCONV1 of 0 on the concentration path fails the build naming the
// reaction. The rate pair follows the same path test as the terms, so a
// rigorous equilibrium constant under simple properties reads the
// concentrations it has, not activities nothing defines.
void QL_EQUILRXNRATE::Equations(EquationBuilder& b) {
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  const char* rxn = b.Text(*IRXN);
  QL_ZOXRXNPARAMUNION& rp = cfg.RXNPARAM.Find(rxn);
  QL_ZOXRXNCFGMODEL& cm = (*IRXNCFGMODEL).Find(b.Int(*ICFG));
  QL_EQUILCLSPARAM* cls = TryClassParams(b.Int(*ICLS));
  if (!cls)
    QL_Fail(b.Where("reaction", rxn) + ": class " + std::to_string(b.Int(*ICLS)) +
            " of the configuration holds no equilibrium parameters");
  const char* ph = b.Text(rp.PHASE);
  auto nu = [&](const char* i) -> QL_REALVARIABLE& { return cfg.CSTOICH.Find(ph, i).COEF.Find(rxn); };
  RQValue c = b.SetOf(rp.REACTANTS);
  c += b.SetOf(rp.PRODUCTS);
  const bool product = b.Flag(cls->USECONCPRODUCT);
  const bool standard = b.Is(cm.POWMETHOD, "Standard");
  const bool concentrations = ConcentrationPath(b.Text(rp.KEQMETHOD), b.Text(cfg.PROPOPTION));
  QL_STRINGSET& comps = *ComponentList;
  auto guarded = [&](QL_ARRAY_S<QL_REALVARIABLE>* conc, const char* i) -> Ex {
    return Max(conc ? Ex(conc->Find(i)) : Ex(A.Find(i)), 1e-35);
  };
  QL_ARRAY_S<QL_REALVARIABLE>* x = concentrations ? &CONCUSER : nullptr;
  auto quotient = [&] { return b.Product(c, [&](const char* i) { return Pow(guarded(x, i), nu(i)); }); };
  auto factors = [&] { return b.Product(c, [&](const char* i) { return Ex(COMPDRVFORCETERM.Find(i)); }); };
  auto power = [&](const char* name, int site, QL_VarParam& base, const char* i) {
    b.Procedure<QLProc_PPOW>(name, 35, site, 0, 0, [&](QL_ProcArgs& a) {
      a.Var(base).Var(nu(i)).Var(cm.EPSPOW).Var(COMPDRVFORCETERM.Find(i));
    });
  };
  b.Procedure<QLProc_PSOLMODE>("QL_Eqn1", 34, kSiteEquilSolMode, 0, 0, [&](QL_ProcArgs& a) { a.Var(SOLMODE); });
  if (concentrations) {
    if (b.Real(rp.CONCUNITCONV1) == 0.0)
      QL_Fail(b.Where("reaction", rxn) + ": CONCUNITCONV1 is 0, and it divides every concentration of the reaction");
    QL_ConcUserEquations(b, "QL_Eqn2", 35, b.SetOf(ACTIVECOMPS), b.Int(*IRXNCONCTYPE), *DRVFORCE, CONCUSER,
                         rp.CONCUNITCONV1, rp.CONCUNITCONV2);
    if (product && standard) {
      b.Eq("QL_Eqn3", 35, CONCPROD, quotient());
    } else if (product) {
      for (const char* i : b.Strings(ACTIVECOMPS)) power("QL_Eqn4", kSiteEquilConcPower, CONCUSER.Find(i), i);
      b.Eq("QL_Eqn5", 35, CONCPROD, factors());
    }
  } else if (b.Is(rp.KEQMETHOD, "Rigorous")) {
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn6", 35, ZEQ.Find(i), (*Z).Find(ph, i));
    auto coefficients = [&](auto* proc, const char* name, int site, auto& out) {
      using Proc = std::remove_pointer_t<decltype(proc)>;
      b.Procedure<Proc>(
          name, 35, site, 0, 0,
          [&](QL_ProcArgs& a) {
            a.Var(*T).Var(*P);
            a.Array(comps, [&](const char* i) -> QL_VarParam& { return ZEQ.Find(i); });
            a.Array(comps, [&](const char* i) -> QL_VarParam& { return out.Find(i); });
          },
          &ComponentList);
    };
    if (b.Is(rp.HASIONS, "No") && b.Is(rp.PHASE, "Vapor")) {
      coefficients(static_cast<QLProc_PFUGA_VAP*>(nullptr), "VapFugCoef", kSiteEquilFugacityVap, FUGA_COEFF_VAP);
      for (const char* i : QL_StrKeys(c))
        b.Eq("VapAct", 35, A.Find(i), ((FUGA_COEFF_VAP.Find(i) * *P) * ZEQ.Find(i)) / P_REF);
    } else if (b.Is(rp.HASIONS, "No")) {
      coefficients(static_cast<QLProc_PFUGA_LIQ*>(nullptr), "LiqFugCoef", kSiteEquilFugacityLiq, FUGA_COEFF_LIQ);
      for (const char* i : QL_StrKeys(c))
        b.Eq("LiqAct", 35, A.Find(i), ((FUGA_COEFF_LIQ.Find(i) * ZEQ.Find(i)) * *P) / P_REF);
    } else {
      coefficients(static_cast<QLProc_PACT_COEFF_LIQ*>(nullptr), "ActCoeff", kSiteEquilActivityCoeff, GAMMA);
      for (const char* i : QL_StrKeys(c)) b.Eq("ElecAct", 35, A.Find(i), GAMMA.Find(i) * ZEQ.Find(i));
    }
    if (product && standard) {
      b.Eq("QL_Eqn13", 35, CONCPROD, quotient());
    } else if (product) {
      for (const char* i : QL_StrKeys(c)) power("QL_Eqn14", kSiteEquilActivityPower, A.Find(i), i);
      b.Eq("QL_Eqn15", 35, CONCPROD, factors());
    }
  }
  QL_VarParam& keq = (*KEQ).Find(rxn);
  QL_VarParam& rate = (*RATE).Find(rxn);
  auto kd = [&] { return Max(keq, 1e-5); };
  auto steady = [&] { return Abs(Ex(-1) + Ex(SOLMODE)) < 1e-5; };
  if (product) {
    b.If("QL_If11", steady(), [&] { b.Eq("SSEquilRate", 36, keq, CONCPROD); }).Else([&] {
      b.Eq("DynEquilRate", 36, rate, (cls->K * (Ex(keq) - CONCPROD)) / kd());
    });
    return;
  }
  auto reactants = [&] {
    return b.Product(rp.REACTANTS, [&](const char* i) { return Pow(guarded(x, i), -Ex(nu(i))); });
  };
  auto products = [&] { return b.Product(rp.PRODUCTS, [&](const char* i) { return Pow(guarded(x, i), nu(i)); }); };
  const bool activities = !concentrations;
  b.If(activities ? "QL_If13" : "QL_If14", steady(),
       [&] { b.Eq(activities ? "QL_Eqn18" : "QL_Eqn20", 36, products() / kd(), reactants()); })
      .Else([&] {
        b.Eq(activities ? "EquilRateRig" : "EquilRate", 36, rate, cls->K * (reactants() - products() / kd()));
      });
}
