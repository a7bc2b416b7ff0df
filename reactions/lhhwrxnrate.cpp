#include "lhhwrxnrate.h"

#include <cmath>

#include "call_sites.h"

QL_GENERATED_DEFINE(QL_LHHWRXNRATE)

void QL_LHHWRXNRATE::PropertyList(QL_Registrar& r) {
  RegisterReferences(r);
  r(DFC, "DFC", "Driving force constant for forward reaction");
  r(DFCREV, "DFCREV", "Driving force constant for reverse reaction");
  r(ADSTERMSET, "ADSTERMSET", "Set of LHHW adsorption terms");
  r(ACTIVECOMPS, "ACTIVECOMPS");
  r(DRVSCALE, "DRVSCALE", "Scaling factor for driving force");
  r(ADSSCALE, "ADSSCALE", "Scaling factor for the adsorption expression");
  r(KADTERMSCALE, "KADTERMSCALE", "Scaling factor for kadterm");
  r(LNKADS, "LNKADS");
  r(KADS, "KADS");
  r(ADSEXPRESS, "ADSEXPRESS");
  r(COMPDRVFORCETERM, "COMPDRVFORCETERM", "Driving force contribution of a component");
  r(COMPDRVFORCETERMREV, "COMPDRVFORCETERMREV", "Reverse driving force contribution of a component");
  r(CONCUSER, "CONCUSER", "Concentration in user-specified units");
  r(ADSCOMPDRVFORCETERM, "ADSCOMPDRVFORCETERM");
  r.IndexSet(QL_EQUILCALC_SET1, "EQUILCALC", 1);
  r(EQUILCALC, "EQUILCALC");
}

void QL_LHHWRXNRATE::Dims() {
  KADTERMSCALE.SetDim(ADSTERMSET);
  LNKADS.SetDim(ADSTERMSET);
  KADS.SetDim(ADSTERMSET);
  QL_FactorDims(*this);
  CONCUSER.SetDim(ACTIVECOMPS);
  ADSCOMPDRVFORCETERM.SetDim(ADSTERMSET, *ComponentList);
  EQUILCALC.SetDim(QL_EQUILCALC_SET1);
}

void QL_LHHWRXNRATE::GlobalAssignments(QL_Assigner& s) { AssignGlobals(s); }

void QL_LHHWRXNRATE::IndexSets(QL_Assigner& s) { QL_EquilCalcIndexSet(s, 5, *this); }

void QL_LHHWRXNRATE::Assignments(QL_Assigner& s) {
  s.Set(6, DFC, 1.0);
  s.Set(7, DFCREV, 0.0);
  QL_ZOXRXNPARAMUNION* record = QL_TryRecordOf(*this);
  QL_LHHWRXNPARAM* params = record ? Params(*record) : nullptr;
  if (!params) return;
  QL_ZOXRXNPARAMUNION& rp = *record;
  QL_LHHWRXNPARAM& lp = *params;
  s.Set(8, ADSTERMSET, QL_IntSetValue(1, lp.NADSTERM.v()));
  QL_ActiveComponentsStart(s, *this, rp, 16, 17, 9, 18, QL_ActiveComponentUnion(lp, ADSTERMSET.v()));
  s.Fix(10, DRVSCALE, 1.0);
  s.Fix(12, ADSSCALE, 1.0);
  QL_Each(KADTERMSCALE, ADSTERMSET.v(), [&](QL_REALVARIABLE& k) { s.Set(14, k.SPEC(), QL_SpecFixed); });
  QL_Each(KADTERMSCALE, ADSTERMSET.v(), [&](QL_REALVARIABLE& k) { s.Set(15, k, 1.0); });
  const char* rxn = (*IRXN).v();
  std::optional<QL_RateMembers> members = QL_TryRateMembers(*this, rxn, (*ICFG).v(), Coefs, &COMPDRVFORCETERMREV);
  QL_REACTION* rate = (*RATE).TryFind(rxn);
  if (!members || !rate) return;
  const QL_RateMembers& m = *members;
  const QL_RateStartMembers r{m, (*DRVFORCE).TryFind((*IRXNCONCTYPE).v()), ACTIVECOMPS, (*BAR_TO_N_M2).v()};
  QL_ConcUserStart(s, rp, CONCUSER, r.converter, ACTIVECOMPS.v(), 23, 24);
  AdsorptionStart(s, rp, lp);
  QL_RateConstantStart(s, m, 33, 34, 35);
  QL_FactorStart(s, 36, m, COMPDRVFORCETERM, rp.ACTIVECOMPS.v(), rp.EXPONENT);
  QL_DrivingScaleStart(s, r, 37, 38);
  QL_DrivingForceStart(s, 39, m, m.DF, DFC, COMPDRVFORCETERM, rp.ACTIVECOMPS.v());
  QL_ReverseStart(s, m, {40, 43, 46, 47, 0});
  const double kinetic =
      (DRVSCALE.v() / ADSSCALE.v()) * ((*HR_TO_S).v() * rp.RATEUNITCONV.v()) * QL_KineticDifferenceValue(m);
  const char* p = rp.PHASE.v();
  if (QL_Is(rp.RBASIS, "Reac-Vol")) {
    s.Set(48, *rate, (1.0 / ADSEXPRESS.v()) * kinetic);
  } else if (QL_Is(rp.RBASIS, "Cat-Wt")) {
    QL_FRACTION* holdup = (*HOLDUP).TryFind(p);
    QL_FRACTION* eff = (*CATEFF).TryFind(p);
    if (holdup && eff)
      s.Set(49, *rate,
            (1.0 / (1e-5 + ADSEXPRESS.v() * holdup->v())) * kinetic *
                ((1.0 - m.cm.BEDVOIDAGE.v()) * m.cm.CATDENSITY.v()) * eff->v());
  }
}

void QL_LHHWRXNRATE::AdsorptionStart(QL_Assigner& s, QL_ZOXRXNPARAMUNION& rp, QL_LHHWRXNPARAM& lp) {
  const RQValue terms = ADSTERMSET.v();
  const RQValue comps = (*ComponentList).v();
  // Every factor starts fixed at 1; those the equations compute are freed below.
  QL_Each(ADSCOMPDRVFORCETERM, terms, comps, [&](QL_REALVARIABLE& x) { s.Set(19, x.SPEC(), QL_SpecFixed); });
  QL_Each(ADSCOMPDRVFORCETERM, terms, comps, [&](QL_REALVARIABLE& x) { s.Set(20, x, 1.0); });
  QL_Each(ADSCOMPDRVFORCETERM, terms, comps, [&](QL_REALVARIABLE& x) { s.Set(21, x.LOWER(), 0); });
  const bool nsqm = QL_PartialPressureNsqm(rp);
  const double tk = (*T).v() + (*C_TO_K).v();
  const double tk25 = 25 + (*C_TO_K).v();
  auto law = [&](int j, double t) {
    auto c = [&](int n) { return lp.KADSCOEF.Find(j, n).v(); };
    return (c(1) + c(2) / t) + (c(3) * std::log(t) + c(4) * t);
  };
  for (int j : QL_Ints(terms)) {
    QL_REALVARIABLE* scale = KADTERMSCALE.TryFind(j);
    QL_REALVARIABLE* lnk = LNKADS.TryFind(j);
    QL_REALVARIABLE* k = KADS.TryFind(j);
    // Coefficients the record does not hold yet wait for the host's next round.
    if (!scale || !lnk || !k || !lp.KADSCOEF.TryFind(j, 4)) continue;
    if (nsqm) s.Set(25, *scale, std::exp(law(j, tk25)));
    s.Set(26, *lnk, law(j, tk));
    s.Set(27, *k, std::exp(lnk->v()));
  }
  const double sum = QL_AdsorptionFactorStart(s, 28, 29, lp, terms, ADSCOMPDRVFORCETERM, CONCUSER, KADS);
  if (nsqm && lp.NADSTERM.v() > 0)
    s.Set(30, ADSSCALE,
          std::pow(QL_ReferenceAdsorptionSum(lp, terms, KADTERMSCALE, (*BAR_TO_N_M2).v()), lp.ADS_POWER.v()));
  else
    s.Set(31, ADSSCALE, 1.0);
  if (lp.NADSTERM.v() != 0) s.Set(32, ADSEXPRESS, (1.0 / ADSSCALE.v()) * std::pow(sum, lp.ADS_POWER.v()));
}

void QL_LHHWRXNRATE::SubmodelAssignments(QL_Assigner& s) { QL_EquilCalcStructure(s, 22, *this); }

void QL_LHHWRXNRATE::Equations(EquationBuilder& b) {
  const QL_RateMembers m = QL_RateMembersOf(b, *this, Coefs, &COMPDRVFORCETERMREV);
  QL_ZOXRXNPARAMUNION& rp = m.rec;
  const char* rxn = b.Text(*IRXN);
  QL_CheckRateRecord(b, rxn, rp);
  QL_LHHWRXNPARAM* lp = Params(rp);
  if (!lp) QL_Fail(b.Where("reaction", rxn) + ": the configuration holds no LHHW parameters for it");
  QL_ConcUserEquations(b, "QL_Eqn1", 19, b.SetOf(ACTIVECOMPS), b.Int(*IRXNCONCTYPE), *DRVFORCE, CONCUSER,
                       rp.CONCUNITCONV1, rp.CONCUNITCONV2);
  const QL_AdsorptionBlock block{20,     21,   22,         *T,       *C_TO_K,  *lp,
                                 ADSTERMSET, LNKADS, KADS, ADSCOMPDRVFORCETERM, CONCUSER, ADSEXPRESS,
                                 ADSSCALE,   m.cm.POWMETHOD, m.cm.EPSPOW, kSiteLhhwAdsorptionPower};
  QL_AdsorptionConstants(b, block);
  QL_AdsorptionExpression(b, block);
  static constexpr QL_RateLayout kLayout{23, 13, false, 24, kSiteLhhwForward, 15, 25, 16, 26,
                                         kSiteLhhwReverse, 25, 26, true};
  QL_RateConstantEquation(b, m, kLayout);
  QL_ForwardEquations(b, m, kLayout);
  QL_ReverseEquations(b, m, kLayout);
  QL_AdsorbedRateEquation(b, 27, m, (*RATE).Find(rxn), ADSEXPRESS, ADSSCALE, *HR_TO_S, *HOLDUP, *CATEFF);
}
