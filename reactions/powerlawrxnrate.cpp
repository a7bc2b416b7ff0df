#include "powerlawrxnrate.h"

#include "call_sites.h"

QL_GENERATED_DEFINE(QL_POWERLAWRXNRATE)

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
  std::optional<QL_RateMembers> members =
      QL_PowerRateStart(s, *this, Coefs, {6, 9, 10, 11, 12, 13, 15, 18, 20, 21, 22, 23, {24, 27, 30, 31, 32}});
  QL_REACTION* rate = (*RATE).TryFind((*IRXN).v());
  if (!members || !rate) return;
  const QL_RateMembers& m = *members;
  QL_ZOXRXNPARAMUNION& rp = m.rec;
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
