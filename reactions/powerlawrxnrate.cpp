#include "powerlawrxnrate.h"

#include "call_sites.h"

void QL_POWERLAWRXNRATE::PropertyList(QL_Registrar& r) {
  RegisterReferences(r);
  r(DFC, "DFC", "Driving force constant for forward reaction");
  r(DFCREV, "DFCREV", "Driving force constant for reverse reaction");
  r.IndexSet(QL_EQUILCALC_SET1, "EQUILCALC", 1);
  r(EQUILCALC, "EQUILCALC");
  r(COMPDRVFORCETERM, "COMPDRVFORCETERM", "Driving force contribution for a component");
  r(COMPDRVFORCETERMREV, "COMPDRVFORCETERMREV", "Reverse driving force contribution for a component");
  r(ACTIVECOMPS, "ACTIVECOMPS");
  r(CONCUSER, "CONCUSER", "Concentration in user-specified units");
  r(DRVSCALE, "DRVSCALE", "Scaling factor for driving force");
}

void QL_POWERLAWRXNRATE::Dims() {
  EQUILCALC.SetDim(QL_EQUILCALC_SET1);
  QL_FactorDims(*this);
  CONCUSER.SetDim(ACTIVECOMPS);
}

QL_DrivingForceCoefs* QL_POWERLAWRXNRATE::Coefs(QL_ZOXRXNPARAMUNION& rec) { return rec.POWERLAW.TryFind(1); }

void QL_POWERLAWRXNRATE::GlobalAssignments(QL_Assigner& s) { AssignGlobals(s); }

void QL_POWERLAWRXNRATE::IndexSets(QL_Assigner& s) { QL_EquilCalcIndexSet(s, 5, *this); }

void QL_POWERLAWRXNRATE::Assignments(QL_Assigner& s) {
  s.Set(6, DFC, 1.0);
  s.Set(7, DFCREV, 0.0);
  QL_ZOXRXNPARAMUNION* record = QL_TryRecordOf(*this);
  if (!record) return;
  QL_ZOXRXNPARAMUNION& rp = *record;
  QL_ActiveComponentsStart(s, *this, rp, 9, 10, 11, 12, QL_SetValue(true));
  s.Fix(13, DRVSCALE, 1.0);
  const char* rxn = (*IRXN).v();
  std::optional<QL_RateMembers> members = QL_TryRateMembers(*this, rxn, (*ICFG).v(), Coefs, &COMPDRVFORCETERMREV);
  QL_REACTION* rate = (*RATE).TryFind(rxn);
  if (!members || !rate) return;
  const QL_RateMembers& m = *members;
  const QL_RateStartMembers r{m, (*DRVFORCE).TryFind((*IRXNCONCTYPE).v()), ACTIVECOMPS, (*BAR_TO_N_M2).v()};
  QL_RateConstantStart(s, m, 15, 16, 17);
  QL_ConcUserStart(s, rp, CONCUSER, r.converter, ACTIVECOMPS.v(), 18, 19);
  QL_FactorStart(s, 20, m, COMPDRVFORCETERM, rp.ACTIVECOMPS.v(), rp.EXPONENT);
  QL_DrivingScaleStart(s, r, 21, 22);
  QL_DrivingForceStart(s, 23, m, m.DF, DFC, COMPDRVFORCETERM, rp.ACTIVECOMPS.v());
  QL_ReverseStart(s, m, {24, 27, 30, 31, 32});
  const double perVolume =
      (*HR_TO_S).v() * rp.RATEUNITCONV.v() * DRVSCALE.v() * QL_KineticDifferenceValue(m);
  const char* p = rp.PHASE.v();
  if (QL_Is(rp.RBASIS, "Reac-Vol")) {
    s.Set(35, *rate, perVolume);
  } else if (QL_Is(rp.RBASIS, "Cat-Wt")) {
    QL_FRACTION* holdup = (*HOLDUP).TryFind(p);
    QL_FRACTION* eff = (*CATEFF).TryFind(p);
    if (holdup && eff)
      s.Set(36, *rate,
            (1 / (1e-5 + holdup->v())) * perVolume * (1 - m.cm.BEDVOIDAGE.v()) * m.cm.CATDENSITY.v() * eff->v());
  }
}

void QL_POWERLAWRXNRATE::SubmodelAssignments(QL_Assigner& s) { QL_EquilCalcStructure(s, 8, *this); }

void QL_POWERLAWRXNRATE::Equations(EquationBuilder& b) {
  const QL_RateMembers m = QL_RateMembersOf(b, *this, Coefs, &COMPDRVFORCETERMREV);
  QL_ZOXRXNPARAMUNION& rp = m.rec;
  const char* rxn = b.Text(*IRXN);
  QL_CheckRateRecord(b, rxn, rp);
  static constexpr QL_RateLayout kLayout{13, 7, true, 15, kSitePowerLawForward, 10, 16, 11, 17,
                                         kSitePowerLawReverse, 20, 17, false};
  QL_RateConstantEquation(b, m, kLayout);
  QL_ConcUserEquations(b, "QL_Eqn6", 14, b.SetOf(ACTIVECOMPS), b.Int(*IRXNCONCTYPE), *DRVFORCE, CONCUSER,
                       rp.CONCUNITCONV1, rp.CONCUNITCONV2);
  QL_ForwardEquations(b, m, kLayout);
  QL_ReverseEquations(b, m, kLayout);
  QL_VarParam& rate = (*RATE).Find(rxn);
  const Ex units = Ex(*HR_TO_S) * rp.RATEUNITCONV;
  if (b.Is(rp.RBASIS, "Reac-Vol")) {
    b.Eq("ReactionRate", 18, rate, units * (DRVSCALE * QL_KineticDifference(m)));
  } else {
    const char* p = b.Text(rp.PHASE);
    b.Eq("ReactionRate", 18, Ex(rate) * (*HOLDUP).Find(p),
         units * ((DRVSCALE * (1.0 - Ex(m.cm.BEDVOIDAGE))) *
                  ((m.cm.CATDENSITY * Ex((*CATEFF).Find(p))) * QL_KineticDifference(m))));
  }
}
