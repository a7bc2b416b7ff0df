#include "calckeq.h"

#include "../procedures/property_config_procs.h"
#include "call_sites.h"

QL_GENERATED_DEFINE(QL_CALCKEQ)

void QL_CALCKEQ::PropertyList(QL_Registrar& r) {
  r(C_TO_K, "C_TO_K");
  r(GJ_TO_KJ, "GJ_TO_KJ");
  r(HR_TO_S, "HR_TO_S");
  r(R, "R", "Ideal gas constant (kJ/kmol/k)");
  r(CLSDIST, "CLSDIST");
  r(ICFG, "ICFG");
  r(ICLS, "ICLS");
  r(IRXN, "IRXN");
  r(IRXNCFGMODEL, "IRXNCFGMODEL");
  r(IRXNCONCTYPE, "IRXNCONCTYPE");
  r(ISUBCLS, "ISUBCLS");
  r(KEQ, "KEQ");
  r(LNKEQ, "LNKEQ");
  r(T, "T");
  r(IRXNCFG, "IRXNCFG");
  r(P_REF, "P_REF");
  r(EPS, "EPS");
  r(G_0, "G_0");
  r(DG_0, "DG_0");
  r(ZEQ, "ZEQ");
  r(TEQ, "TEQ", "Temperature at which equilibrium constant is computed");
  r(STOIC_COEF, "STOIC_COEF");
}

void QL_CALCKEQ::Dims() {
  G_0.SetDim(*ComponentList);
  ZEQ.SetDim(*ComponentList);
  STOIC_COEF.SetDim(*ComponentList);
}

QL_CALCKEQ::Route QL_CALCKEQ::RouteOf(const char* keqMethod, const char* propOption, const char* hasIons) {
  if (RQValue::CompareCI(keqMethod, "Correlation") == 0 || RQValue::CompareCI(propOption, "Simple") == 0)
    return Route::Correlation;
  if (RQValue::CompareCI(keqMethod, "Rigorous") == 0)
    return RQValue::CompareCI(hasIons, "No") == 0 ? Route::IdealGas : Route::Electrolyte;
  return Route::None;
}

void QL_CALCKEQ::GlobalAssignments(QL_Assigner& s) {
  s.Set(1, *C_TO_K, 273.15);
  s.Set(2, *GJ_TO_KJ, 1000000.0);
  s.Set(3, *HR_TO_S, 3600.0);
  s.Set(4, *R, 8.31433);
}

void QL_CALCKEQ::Assignments(QL_Assigner& s) {
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  QL_ZOXRXNPARAMUNION* rec = cfg.RXNPARAM.TryFind((*IRXN).v());
  const RQValue comps = (*ComponentList).v();
  s.Set(5, P_REF, 1.01325);
  s.Set(6, EPS, 1e-8);
  QL_Each(ZEQ, comps, [&](QL_MOLEFRACTION& z) { s.Set(7, z.SPEC(), QL_SpecFixed); });
  QL_Each(STOIC_COEF, comps, [&](QL_NOTYPE& c) { s.Set(8, c.SPEC(), QL_SpecFree); });
  QL_Each(STOIC_COEF, comps, [&](QL_NOTYPE& c) { s.Set(9, c, 0.0); });
  s.Set(10, TEQ, (*T).v());
  const Route route = rec ? RouteOf(rec->KEQMETHOD.v(), cfg.PROPOPTION.v(), rec->HASIONS.v()) : Route::None;
  if (route == Route::IdealGas || route == Route::Electrolyte)
    QL_Each(ZEQ, comps, [&](QL_MOLEFRACTION& z) { s.Set(11, z, 1.0 / static_cast<double>(SizeOfSet(&comps))); });
}

// ln K is held within [-35, 35] on both sides, the bounds of LNKEQ: a very
// small K would otherwise have no solution within them. A KEQMETHOD that
// names no route fails the build, as nothing would determine KEQ.
void QL_CALCKEQ::Equations(EquationBuilder& b) {
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  const char* rxn = b.Text(*IRXN);
  QL_ZOXRXNPARAMUNION& rec = cfg.RXNPARAM.Find(rxn);
  QL_STRINGSET& comps = *ComponentList;
  QL_NOTYPE& keq = (*KEQ).Find(rxn);
  QL_NOTYPE& lnkeq = (*LNKEQ).Find(rxn);
  auto tk = [&] { return Ex(TEQ) + Ex(*C_TO_K); };
  auto clamp = [](Ex lnk) { return Max(Min(lnk, 35), -35); };
  const char* phase = b.Text(rec.PHASE);
  auto coef = [&](const char* i) -> QL_REALVARIABLE& { return cfg.CSTOICH.Find(phase, i).COEF.Find(rxn); };
  RQValue species = b.SetOf(rec.REACTANTS);
  species += b.SetOf(rec.PRODUCTS);
  const Route route = RouteOf(b.Text(rec.KEQMETHOD), b.Text(cfg.PROPOPTION), b.Text(rec.HASIONS));
  if (route == Route::None)
    QL_Fail(b.Where("reaction", rxn) + ": KEQMETHOD \"" + b.Text(rec.KEQMETHOD) +
            "\" matches none of \"Correlation\", \"Rigorous\"");

  const int g = 11, gk = 12;
  b.Eq("QL_Eqn1", g, TEQ, *T + rec.DTEQ.Find(1));
  if (route == Route::Correlation) {
    auto a = [&](int n) { return Ex(rec.KEQCOEF.Find(1, n)); };
    b.Eq("LnKeqTermCorr", gk, lnkeq, clamp(QL_TemperatureLaw(a(1), a(2), a(3), a(4), TEQ, *C_TO_K)));
    b.Eq("KeqTermCorr", gk, keq, Min(Exp(lnkeq), 1e15));
    return;
  }
  if (route == Route::IdealGas) {
    b.Procedure<QLProc_PGIBBS_MOL_IDLGAS>(
        "QL_Eqn4", gk, kSiteKeqGibbs, 0, 0,
        [&](QL_ProcArgs& a) {
          a.Var(TEQ);
          a.Array(comps, [&](const char* i) -> QL_VarParam& { return ZEQ.Find(i); });
          a.Array(comps, [&](const char* i) -> QL_VarParam& { return G_0.Find(i); });
        },
        &ComponentList);
    b.Eq("QL_Eqn5", gk, DG_0, b.Sigma(species, [&](const char* i) { return G_0.Find(i) * coef(i); }));
    b.Eq("LnKeqTermRig", gk, lnkeq, clamp(-((DG_0 * *GJ_TO_KJ) / (*R * tk()))));
  } else {
    for (const char* i : b.Strings(comps)) {
      if (IsInSet(i, &species))
        b.Eq("QL_Eqn7", gk, STOIC_COEF.Find(i), coef(i));
      else
        b.Zero("QL_Eqn8", gk, STOIC_COEF.Find(i));
    }
    b.Procedure<QLProc_PKEQ_ELEC>(
        "LnKeqTermRigElec", gk, kSiteKeqElectrolyte, 0, 0,
        [&](QL_ProcArgs& a) {
          a.Var(TEQ);
          a.Array(comps, [&](const char* i) -> QL_VarParam& { return STOIC_COEF.Find(i); });
          a.Var(keq);
        },
        &ComponentList);
  }
  b.Eq("QL_Eqn10", gk, keq, Min(Exp(lnkeq), 1e15));
}
