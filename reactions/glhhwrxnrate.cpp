#include "glhhwrxnrate.h"

#include "call_sites.h"

QL_GENERATED_DEFINE(QL_GLHHWRXNRATE)

void QL_GLHHWRXNRATE::PropertyList(QL_Registrar& r) {
  RegisterReferences(r);
  r(DFC, "DFC", "Driving force constant for forward reaction");
  r(DFCREV, "DFCREV", "Driving force constant for reverse reaction");
  r(COMPDRVFORCETERM, "COMPDRVFORCETERM", "Driving force contribution of a component");
  r(COMPDRVFORCETERMREV, "COMPDRVFORCETERMREV", "Reverse driving force contribution of a component");
  r(ACTIVECOMPS, "ACTIVECOMPS");
  r(CONCUSER, "CONCUSER", "Concentration in user-specified units");
  r(DRVSCALE, "DRVSCALE", "Scaling factor for driving force");
  r.IndexSet(QL_EQUILCALC_SET1, "EQUILCALC", 1);
  r(EQUILCALC, "EQUILCALC");
}

void QL_GLHHWRXNRATE::Dims() {
  QL_FactorDims(*this);
  CONCUSER.SetDim(ACTIVECOMPS);
  EQUILCALC.SetDim(QL_EQUILCALC_SET1);
}

QL_DrivingForceCoefs* QL_GLHHWRXNRATE::Coefs(QL_ZOXRXNPARAMUNION& rec) { return rec.GLHHW.TryFind(1); }

QL_GLHHWCLSDIST* QL_GLHHWRXNRATE::TryAdsorption(int icls, int isubcls) {
  QL_ZOXCLSDISTUNION* cls = (*CLSDIST).TryFind(icls);
  return cls ? cls->GLHHW.TryFind(isubcls) : nullptr;
}

void QL_GLHHWRXNRATE::GlobalAssignments(QL_Assigner& s) { AssignGlobals(s); }

void QL_GLHHWRXNRATE::IndexSets(QL_Assigner& s) { QL_EquilCalcIndexSet(s, 5, *this); }

void QL_GLHHWRXNRATE::Assignments(QL_Assigner& s) {
  std::optional<QL_RateMembers> members =
      QL_PowerRateStart(s, *this, Coefs, {6, 8, 9, 10, 11, 12, 15, 18, 20, 21, 0, 22, {23, 26, 29, 30, 31}});
  QL_REACTION* rate = (*RATE).TryFind((*IRXN).v());
  if (!members || !rate) return;
  const QL_RateMembers& m = *members;
  QL_ZOXRXNPARAMUNION& rp = m.rec;
  QL_GLHHWCLSDIST* cd = TryAdsorption((*ICLS).v(), (*ISUBCLS).v());
  if (!cd) return;
  const double kinetic = (DRVSCALE.v() / cd->ADSSCALE.v()) * ((*HR_TO_S).v() * rp.RATEUNITCONV.v()) *
                         QL_KineticDifferenceValue(m);
  const char* p = rp.PHASE.v();
  if (QL_Is(rp.RBASIS, "Reac-Vol")) {
    s.Set(34, *rate, (1 / (1e-5 + cd->ADSEXPRESS.v())) * kinetic);
  } else if (QL_Is(rp.RBASIS, "Cat-Wt")) {
    QL_FRACTION* holdup = (*HOLDUP).TryFind(p);
    QL_FRACTION* eff = (*CATEFF).TryFind(p);
    if (holdup && eff)
      s.Set(35, *rate,
            (1 / (1e-5 + cd->ADSEXPRESS.v() * holdup->v())) * kinetic *
                ((1 - m.cm.BEDVOIDAGE.v()) * m.cm.CATDENSITY.v()) * eff->v());
  }
}

void QL_GLHHWRXNRATE::SubmodelAssignments(QL_Assigner& s) { QL_EquilCalcStructure(s, 14, *this); }

void QL_GLHHWRXNRATE::Equations(EquationBuilder& b) {
  const QL_RateMembers m = QL_RateMembersOf(b, *this, Coefs, &COMPDRVFORCETERMREV);
  QL_ZOXRXNPARAMUNION& rp = m.rec;
  const char* rxn = b.Text(*IRXN);
  QL_CheckRateRecord(b, rxn, rp);
  QL_GLHHWCLSDIST* cd = TryAdsorption(b.Int(*ICLS), b.Int(*ISUBCLS));
  if (!cd)
    QL_Fail(b.Where("reaction", rxn) + ": class " + std::to_string(b.Int(*ICLS)) + " holds no adsorption model of subclass " +
            std::to_string(b.Int(*ISUBCLS)));
  static constexpr QL_RateLayout kLayout{28, 7, false, 30, kSiteGlhhwForward, 9, 31, 10, 32,
                                         kSiteGlhhwReverse, 19, 32, false};
  QL_RateConstantEquation(b, m, kLayout);
  QL_ConcUserEquations(b, "ConcU", 29, b.SetOf(ACTIVECOMPS), b.Int(*IRXNCONCTYPE), *DRVFORCE, CONCUSER,
                       rp.CONCUNITCONV1, rp.CONCUNITCONV2);
  QL_ForwardEquations(b, m, kLayout);
  QL_ReverseEquations(b, m, kLayout);
  QL_AdsorbedRateEquation(b, 33, m, (*RATE).Find(rxn), cd->ADSEXPRESS, cd->ADSSCALE, *HR_TO_S, *HOLDUP, *CATEFF);
}
