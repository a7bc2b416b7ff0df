#include "calcdhrxn.h"

#include "../procedures/phase_property_procs.h"
#include "call_sites.h"

QL_GENERATED_DEFINE(QL_CALCDHRXN)

void QL_CALCDHRXN::PropertyList(QL_Registrar& r) {
  r(C_TO_K, "C_TO_K");
  r(DHRXNCORR, "DHRXNCORR");
  r(DHRXNCORRPHASE, "DHRXNCORRPHASE");
  r(DHRXNREF, "DHRXNREF");
  r(HREACTION, "HREACTION");
  r(IRXNCFG, "IRXNCFG");
  r(IRXN, "IRXN");
  r(DHPROP, "DHPROP");
  r(HREAC, "HREAC", "Enthalpy of mixture containing reactants at stoichiometric composition");
  r(HPROD, "HPROD", "Enthalpy of mixture containing products at stoichiometric composition");
  r(ZREAC, "ZREAC", "Mole fractions in mixture containing reactants at stoichiometric composition");
  r(ZPROD, "ZPROD", "Mole fractions in mixture containing products at stoichiometric composition");
  r(SUMREAC, "SUMREAC", "Sum of reactant stoichiometric coefficients");
  r(SUMPROD, "SUMPROD", "Sum of product stoichiometric coefficients");
  r(INERTS, "INERTS", "component id of inerts");
  r(PROPOPTION, "PROPOPTION");
  r(CPMC, "CPMC", "component mass capacity");
  r(MWC, "MWC", "Component molar weights");
  r(T, "T");
  r(COMPPRIMARYPHASE, "COMPPRIMARYPHASE");
}

void QL_CALCDHRXN::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&DHPROP, &HREAC, &HPROD}) a->SetDim((*IRXNCFG).RXNSET);
  ZREAC.SetDim((*IRXNCFG).RXNSET, *ComponentList);
  ZPROD.SetDim((*IRXNCFG).RXNSET, *ComponentList);
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&SUMREAC, &SUMPROD, &INERTS}) a->SetDim((*IRXNCFG).RXNSET);
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&CPMC, &MWC, &COMPPRIMARYPHASE}) a->SetDim(*ComponentList);
}

void QL_CALCDHRXN::GlobalAssignments(QL_Assigner& s) { s.Set(1, *C_TO_K, 273.15); }

void QL_CALCDHRXN::Assignments(QL_Assigner& s) {
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  const RQValue reactions = cfg.RXNSET.v();
  const RQValue comps = (*ComponentList).v();
  QL_Each(DHPROP, reactions, [&](QL_ENTH_MOL& h) { s.Set(2, h.UPPER(), 10000.0); });
  QL_Each(ZREAC, reactions, comps, [&](QL_MOLEFRACTION& z) { s.Set(3, z, 0.0); });
  QL_Each(ZPROD, reactions, comps, [&](QL_MOLEFRACTION& z) { s.Set(4, z, 0.0); });
  s.Set(5, PROPOPTION, "Rigorous");
  for (const char* r : QL_Strings(reactions)) {
    QL_ZOXRXNPARAMUNION* R = cfg.RXNPARAM.TryFind(r);
    QL_STRINGSET* inerts = INERTS.TryFind(r);
    if (!R || !inerts) continue;
    RQValue others = comps;
    others -= R->PRODUCTS.v();
    others -= R->REACTANTS.v();
    s.Set(6, *inerts, others);
  }
}

// Per reaction, first the stoichiometric mixtures of every reaction, then
// their enthalpies and the heats of reaction.
void QL_CALCDHRXN::Equations(EquationBuilder& b) {
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  for (const char* r : b.Strings(cfg.RXNSET)) StoichiometricMixtures(b, cfg, r);
  for (const char* r : b.Strings(cfg.RXNSET)) HeatOfReaction(b, cfg, r);
}

// Each component gets one equation of each mixture: its share of the
// coefficients' sum as a reactant (product), else 0.
void QL_CALCDHRXN::StoichiometricMixtures(EquationBuilder& b, QL_ZOXRXNCFG& cfg, const char* r) {
  const int g = 1;
  QL_ZOXRXNPARAMUNION& R = cfg.RXNPARAM.Find(r);
  const char* phase = b.Text(R.PHASE);
  auto nu = [&](const char* k) { return Ex(cfg.CSTOICH.Find(phase, k).COEF.Find(r)); };
  b.Eq("QL_Eqn1", g, SUMREAC.Find(r), b.Sigma(R.REACTANTS, nu));
  b.Eq("QL_Eqn2", g, SUMPROD.Find(r), b.Sigma(R.PRODUCTS, nu));
  RQValue productsOnly = b.SetOf(R.PRODUCTS);
  productsOnly -= b.SetOf(R.REACTANTS);
  RQValue reactantsOnly = b.SetOf(R.REACTANTS);
  reactantsOnly -= b.SetOf(R.PRODUCTS);
  for (const char* k : b.Strings(R.REACTANTS)) b.Eq("QL_Eqn3", g, ZREAC.Find(r, k), nu(k) / SUMREAC.Find(r));
  for (const char* k : QL_Strings(productsOnly)) b.Zero("QL_Eqn4", g, ZREAC.Find(r, k));
  for (const char* k : b.Strings(R.PRODUCTS)) b.Eq("QL_Eqn5", g, ZPROD.Find(r, k), nu(k) / SUMPROD.Find(r));
  for (const char* k : QL_Strings(reactantsOnly)) b.Zero("QL_Eqn6", g, ZPROD.Find(r, k));
  for (const char* k : b.Strings(INERTS.Find(r))) {
    b.Zero("QL_Eqn7", g, ZREAC.Find(r, k));
    b.Zero("QL_Eqn8", g, ZPROD.Find(r, k));
  }
}

void QL_CALCDHRXN::HeatOfReaction(EquationBuilder& b, QL_ZOXRXNCFG& cfg, const char* r) {
  const int g = 2;
  QL_ZOXRXNPARAMUNION& R = cfg.RXNPARAM.Find(r);
  QL_STRINGSET& comps = *ComponentList;
  auto mixture = [&]<class Proc>(const char* name, int site, QL_ARRAY_SS<QL_MOLEFRACTION>& z, QL_ENTH_MOL& h, Proc*) {
    b.Procedure<Proc>(
        name, g, site, 0, 0,
        [&](QL_ProcArgs& a) {
          a.Var(R.TREF_DH).Var(R.PREF_DH);
          a.Array(comps, [&](const char* k) -> QL_VarParam& { return z.Find(r, k); });
          a.Var(h);
        },
        &ComponentList);
  };
  if (b.Is(PROPOPTION, "Rigorous")) {
    if (b.Is(R.PHASE_DH, "Vapor")) {
      mixture("QL_Eqn9", kSiteDhReacVap, ZREAC, HREAC.Find(r), static_cast<QLProc_PENTH_MOL_VAP*>(nullptr));
      mixture("QL_Eqn10", kSiteDhProdVap, ZPROD, HPROD.Find(r), static_cast<QLProc_PENTH_MOL_VAP*>(nullptr));
    } else {
      mixture("QL_Eqn11", kSiteDhReacLiq, ZREAC, HREAC.Find(r), static_cast<QLProc_PENTH_MOL_LIQ*>(nullptr));
      mixture("QL_Eqn12", kSiteDhProdLiq, ZPROD, HPROD.Find(r), static_cast<QLProc_PENTH_MOL_LIQ*>(nullptr));
    }
  } else {
    // Sensible heats in kJ/kmol; 1000000 turns the GJ/kmol enthalpies into kJ/kmol.
    auto sensible = [&](QL_ARRAY_SS<QL_MOLEFRACTION>& z) {
      return b.Sigma(comps, [&](const char* k) {
        return (z.Find(r, k) * CPMC.Find(k)) * (MWC.Find(k) * (T - R.TREF_DH));
      });
    };
    b.Eq("QL_Eqn13", g, 1000000.0 * Ex(HREAC.Find(r)), sensible(ZREAC));
    b.Eq("QL_Eqn14", g, 1000000.0 * Ex(HPROD.Find(r)), sensible(ZPROD));
  }
  b.Eq("QL_Eqn15", g, DHPROP.Find(r), (HREAC.Find(r) * SUMREAC.Find(r)) + (HPROD.Find(r) * SUMPROD.Find(r)));
  QL_ENTH_MOL& ref = (*DHRXNREF).Find(r);
  QL_ENTH_MOL& corr = (*DHRXNCORR).Find(r);
  if (b.Is(PROPOPTION, "Simple")) {
    b.Eq("QL_Eqn16", g, ref, R.DHRXNREF);
    b.Eq("QL_Eqn17", g, (*HREACTION).Find(r), ref + DHPROP.Find(r));
    b.Zero("QL_Eqn18", g, corr);
  } else if (b.Is(R.DHOPT, "User-Specified")) {
    b.Eq("QL_Eqn19", g, ref, R.DHRXNREF);
    b.Res("QL_Eqn20", g, corr + (ref - DHPROP.Find(r)));
  } else {
    b.Eq("QL_Eqn21", g, ref, DHPROP.Find(r));
    b.Zero("QL_Eqn22", g, corr);
  }
  const char* phase = b.Text(R.PHASE);
  for (const char* p : b.Strings(cfg.ACTIVEPHASE)) {
    if (RQValue::CompareCI(p, phase) == 0)
      b.Eq("QL_Eqn23", g, (*DHRXNCORRPHASE).Find(phase, r), corr);
    else
      b.Zero("QL_Eqn24", g, (*DHRXNCORRPHASE).Find(p, r));
  }
}
