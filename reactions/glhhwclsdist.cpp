#include "glhhwclsdist.h"

#include <cmath>

#include "call_sites.h"

QL_GENERATED_DEFINE(QL_GLHHWCLSDIST)

namespace {
constexpr const char* kInternal = "ZOX internal parameter; do not modify.";
}  // namespace

void QL_GLHHWCLSDIST::PropertyList(QL_Registrar& r) {
  r(BAR_TO_N_M2, "BAR_TO_N_M2");
  r(C_TO_K, "C_TO_K");
  r(CATEFF, "CATEFF");
  r(DRVFORCE, "DRVFORCE");
  r(HOLDUP, "HOLDUP");
  r(ICFG, "ICFG");
  r(ICLS, "ICLS");
  r(IRXNCFGMODEL, "IRXNCFGMODEL");
  r(MW, "MW");
  r(P, "P");
  r(RHO, "RHO");
  r(T, "T");
  r(Z, "Z");
  r(IRXNCFG, "IRXNCFG");
  r(ISUBCLS, "ISUBCLS", kInternal);
  r(ICLSCONCTYPE, "ICLSCONCTYPE", kInternal);
  r(ADSTERMSET, "ADSTERMSET", "Set for adsorption terms");
  r(ACTIVECOMPS, "ACTIVECOMPS");
  r(CONCUSER, "CONCUSER", "Concentration is user-specified units");
  r(LNKADS, "LNKADS");
  r(KADS, "KADS");
  r(ADSEXPRESS, "ADSEXPRESS");
  r(ADSSCALE, "ADSSCALE", "Scaling factor for the adsorption expression");
  r(KADTERMSCALE, "KADTERMSCALE", "Scaling factor for kadterm");
  r(ADSCOMPDRVFORCETERM, "ADSCOMPDRVFORCETERM");
}

void QL_GLHHWCLSDIST::Dims() {
  CONCUSER.SetDim(ACTIVECOMPS);
  LNKADS.SetDim(ADSTERMSET);
  KADS.SetDim(ADSTERMSET);
  KADTERMSCALE.SetDim(ADSTERMSET);
  ADSCOMPDRVFORCETERM.SetDim(ADSTERMSET, *ComponentList);
}

QL_GLHHWCLSPARAM* QL_GLHHWCLSDIST::TryParams() {
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  QL_ZOXCLSPARAMUNION* C = cfg.CLSPARAM.TryFind((*ICLS).v());
  return C ? C->GLHHW.TryFind(ISUBCLS.v()) : nullptr;
}

QL_GLHHWCLSPARAM& QL_GLHHWCLSDIST::Params() {
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  return cfg.CLSPARAM.Find((*ICLS).v()).GLHHW.Find(ISUBCLS.v());
}

int QL_GLHHWCLSDIST::MatchingConcType(QL_GLHHWCLSPARAM& G) {
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  int match = 0;
  for (int k : QL_Ints(cfg.CONCTYPESET.v())) {
    QL_STRINGPARAMETER* phase = cfg.ACTIVECONCTYPE.TryFind(k, 1);
    QL_STRINGPARAMETER* basis = cfg.ACTIVECONCTYPE.TryFind(k, 2);
    if (phase && basis && QL_Is(*phase, G.PHASE.v()) && QL_Is(*basis, G.CBASIS.v())) match = k;
  }
  return match;
}

RQValue QL_GLHHWCLSDIST::ActiveComponentUnion() { return QL_ActiveComponentUnion(Params(), ADSTERMSET.v()); }

double QL_GLHHWCLSDIST::ReferenceTermProduct(int j, int skip) {
  return QL_ReferenceTermProduct(Params(), j, skip, (*BAR_TO_N_M2).v());
}

double QL_GLHHWCLSDIST::ReferenceAdsorptionSum() {
  return QL_ReferenceAdsorptionSum(Params(), ADSTERMSET.v(), KADTERMSCALE, (*BAR_TO_N_M2).v());
}

void QL_GLHHWCLSDIST::GlobalAssignments(QL_Assigner& s) {
  s.Set(1, *BAR_TO_N_M2, 100000.0);
  s.Set(2, *C_TO_K, 273.15);
}

void QL_GLHHWCLSDIST::Assignments(QL_Assigner& s) {
  QL_GLHHWCLSPARAM* params = TryParams();
  if (!params) return;
  QL_GLHHWCLSPARAM& G = *params;
  const RQValue comps = (*ComponentList).v();
  s.Set(3, ADSTERMSET, QL_IntSetValue(1, G.NADSTERM.v()));
  s.Set(4, ACTIVECOMPS, ActiveComponentUnion());
  QL_Each(CONCUSER, ACTIVECOMPS.v(), [&](QL_REALVARIABLE& c) { s.Set(5, c.LOWER(), 0); });
  if (int k = MatchingConcType(G)) s.Set(6, ICLSCONCTYPE, k);
  const RQValue terms = ADSTERMSET.v();
  s.Set(7, ADSSCALE.SPEC(), QL_SpecFixed);
  s.Set(8, ADSSCALE, 1.0);
  QL_Each(KADTERMSCALE, terms, [&](QL_REALVARIABLE& k) { s.Set(9, k.SPEC(), QL_SpecFixed); });
  QL_Each(KADTERMSCALE, terms, [&](QL_REALVARIABLE& k) { s.Set(10, k, 1.0); });
  auto factors = [&](auto f) {
    for (int j : QL_Ints(terms))
      for (const char* i : QL_Strings(comps))
        if (QL_REALVARIABLE* x = ADSCOMPDRVFORCETERM.TryFind(j, i)) f(*x);
  };
  factors([&](QL_REALVARIABLE& x) { s.Set(11, x.SPEC(), QL_SpecFixed); });
  factors([&](QL_REALVARIABLE& x) { s.Set(12, x, 1.0); });
  factors([&](QL_REALVARIABLE& x) { s.Set(13, x.LOWER(), 0); });
  const bool newtonPerSqm = QL_Is(G.CBASIS, "Partial pressure") && QL_Is(G.PRESUNIT, "N/sqm");
  const double tk = 25 + (*C_TO_K).v();
  for (int j : QL_Ints(terms)) {
    QL_REALVARIABLE* k = KADTERMSCALE.TryFind(j);
    if (!k) continue;
    if (newtonPerSqm) {
      auto coef = [&](int n) { return G.KADSCOEF.Find(j, n).v(); };
      s.Set(14, *k, std::exp((coef(1) + coef(2) / tk) + (coef(3) * std::log(tk) + coef(4) * tk)));
    } else {
      s.Set(15, *k, 1);
    }
  }
  if (QL_Is(G.CBASIS, "Partial pressure") && G.CONCUNITCONV2.v() > 0.001)
    QL_Each(CONCUSER, ACTIVECOMPS.v(), [&](QL_REALVARIABLE& c) {
      s.Set(16, c.LOWER(), (-1 * G.CONCUNITCONV2.v()) / G.CONCUNITCONV1.v());
    });
  for (int j : QL_Ints(terms))
    if (QL_ADSPARAM* term = G.ADSPARAM.TryFind(j))
      for (const char* i : QL_Strings(term->ACTIVECOMPS.v()))
        if (QL_REALVARIABLE* x = ADSCOMPDRVFORCETERM.TryFind(j, i)) s.Set(17, x->SPEC(), QL_SpecFree);
  // A reference sum whose power is not a positive finite number leaves the
  // scale at 1: it divides out of the rates.
  double scale = 1.0;
  if (newtonPerSqm && G.NADSTERM.v() >= 1) {
    double power = std::pow(ReferenceAdsorptionSum(), G.ADS_POWER.v());
    if (std::isfinite(power) && power > 0) scale = power;
    s.Set(18, ADSSCALE, scale);
  } else {
    s.Set(19, ADSSCALE, scale);
  }
  StartValues(s, G);
}

// Start values that agree with the equations at the enclosing model's
// state: left at the framework's zeros, CONCUSER 0 would put the factor
// equations at a base of 1e-35 (residuals near 1e35) and ADSEXPRESS 0 would
// leave every rate of the subclass undetermined.
void QL_GLHHWCLSDIST::StartValues(QL_Assigner& s, QL_GLHHWCLSPARAM& G) {
  const RQValue terms = ADSTERMSET.v();
  QL_ConcUserValueStart(s, 20, CONCUSER, (*DRVFORCE).TryFind(ICLSCONCTYPE.v()), ACTIVECOMPS.v(), G.CONCUNITCONV1.v(),
                        G.CONCUNITCONV2.v());
  const double tk = (*T).v() + (*C_TO_K).v();
  for (int j : QL_Ints(terms)) {
    QL_REALVARIABLE* lnk = LNKADS.TryFind(j);
    QL_REALVARIABLE* k = KADS.TryFind(j);
    if (!lnk || !k || !G.KADSCOEF.TryFind(j, 4)) continue;
    auto coef = [&](int n) { return G.KADSCOEF.Find(j, n).v(); };
    s.Set(21, *lnk, (coef(1) + coef(2) / tk) + (coef(3) * std::log(tk) + coef(4) * tk));
    s.Set(22, *k, std::exp(lnk->v()));
  }
  const double sum = QL_AdsorptionFactorStart(s, 0, 23, G, terms, ADSCOMPDRVFORCETERM, CONCUSER, KADS);
  s.Set(24, ADSEXPRESS, G.NADSTERM.v() == 0 ? 1.0 : (1.0 / ADSSCALE.v()) * std::pow(sum, G.ADS_POWER.v()));
}

// A class whose phase and basis match no concentration type, or whose
// CONCUNITCONV1 is 0, fails the build: its concentrations would be read from
// a converter of another basis, or divided by zero.
void QL_GLHHWCLSDIST::Equations(EquationBuilder& b) {
  QL_GLHHWCLSPARAM& G = Params();
  const std::string which = b.Where("class", "") + std::to_string(b.Int(*ICLS)) + " subclass " +
                            std::to_string(b.Int(ISUBCLS));
  if (MatchingConcType(G) == 0)
    QL_Fail(which + ": no concentration type of " + b.Text(IRXNCFG) + " has phase \"" + b.Text(G.PHASE) +
            "\" and basis \"" + b.Text(G.CBASIS) + "\"");
  if (b.Real(G.CONCUNITCONV1) == 0.0) QL_Fail(which + ": CONCUNITCONV1 is 0");
  QL_ZOXRXNCFGMODEL& cm = (*IRXNCFGMODEL).Find(b.Int(*ICFG));
  const QL_AdsorptionBlock block{7,        9,       10,          *T,          *C_TO_K,     G,
                                 ADSTERMSET, LNKADS, KADS,        ADSCOMPDRVFORCETERM, CONCUSER, ADSEXPRESS,
                                 ADSSCALE,   cm.POWMETHOD, cm.EPSPOW, kSiteClsAdsorptionPower};
  QL_AdsorptionConstants(b, block);
  QL_ConcUserEquations(b, "QL_Eqn3", 8, b.SetOf(ACTIVECOMPS), b.Int(ICLSCONCTYPE), *DRVFORCE, CONCUSER,
                       G.CONCUNITCONV1, G.CONCUNITCONV2);
  QL_AdsorptionExpression(b, block);
}
