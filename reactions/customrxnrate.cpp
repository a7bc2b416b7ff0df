#include "customrxnrate.h"

#include "../procedures/equilibrium_procs.h"
#include "call_sites.h"
#include "../frame/fixed_names.h"

QL_GENERATED_DEFINE(QL_CUSTOMRXNRATE)

void QL_CUSTOMRXNRATE::PropertyList(QL_Registrar& r) {
  RegisterReferences(r);
  r(PSAT, "PSAT");
  r(PARTIALPRESSURE, "PARTIALPRESSURE");
  r(ACT_COEFF, "ACT_COEFF", "Activity coefficient of components in liquid phase");
  r(ACT_COEFFL1, "ACT_COEFFL1", "Activity coefficient of components in liquid 1 phase");
  r(ACT_COEFFL2, "ACT_COEFFL2", "Activity coefficient of components in liquid 2 phase");
  r(ACT_COEFFSL, "ACT_COEFFSL", "Activity coefficient of components in liquid-solid phase");
  r(GAMMA, "GAMMA", "liquid phase activity");
  r(GAMMA1, "GAMMA1", "liquid 1 phase activity");
  r(GAMMA2, "GAMMA2", "liquid 2 phase activity");
  r(GAMMASL, "GAMMASL", "liquid-solid phase activity");
  r(PHIL, "PHIL", "Fugacity coefficient of components in liquid phase");
  r(PHIL1, "PHIL1", "Fugacity coefficient of components in liquid 1 phase");
  r(PHIL2, "PHIL2", "Fugacity coefficient of components in liquid 2 phase");
  r(PHISL, "PHISL", "Fugacity coefficient of components in liquid-solid phase");
  r(PHIV, "PHIV", "Fugacity coefficient of components in vapor phase");
  r(FUGL, "FUGL", "Fugacity of components in liquid phase");
  r(FUGL1, "FUGL1", "Fugacity of components in liquid 1 phase");
  r(FUGL2, "FUGL2", "Fugacity of components in liquid 2 phase");
  r(FUGSL, "FUGSL", "Fugacity of components in liquid-solid phase");
  r(FUGV, "FUGV", "Fugacity of components in vapor phase");
  r(X, "X");
  r(X1, "X1");
  r(X2, "X2");
  r(XSL, "XSL");
  r(Y, "Y");
  r(XM, "XM");
  r(XM1, "XM1");
  r(XM2, "XM2");
  r(XMSL, "XMSL");
  r(YM, "YM");
  r(CONCL, "CONCL", "Molarity of components in liquid phase");
  r(CONCL1, "CONCL1", "Molarity of components in liquid 1 phase");
  r(CONCL2, "CONCL2", "Molarity of components in liquid 2 phase");
  r(CONCSL, "CONCSL", "Molarity of components in liquid-solid phase");
  r(CONCV, "CONCV", "Molarity of components in vapor phase");
  r(MOLALL, "MOLALL", "Molality of components in liquid phase");
  r(MOLALL1, "MOLALL1", "Molality of components in liquid 1 phase");
  r(MOLALL2, "MOLALL2", "Molality of components in liquid 2 phase");
  r(MOLALSL, "MOLALSL", "Molality of components in liquid-solid phase");
  r(CONCML, "CONCML", "Mass concentration of components in liquid phase");
  r(CONCML1, "CONCML1", "Mass concentration of components in liquid 1 phase");
  r(CONCML2, "CONCML2", "Mass concentration of components in liquid 2 phase");
  r(CONCMSL, "CONCMSL", "Mass concentration of components in liquid-solid phase");
  r(CONCMV, "CONCMV", "Mass concentration of components in vapor phase");
  r(CATALYSTMASS, "CATALYSTMASS");
  r(TRUEMOLARCONCL, "TRUEMOLARCONCL", "True molar concentration of components in liquid phase");
  r(TRUEMOLARCONCL1, "TRUEMOLARCONCL1", "True molar concentration of components in liquid 1 phase");
  r(TRUEMOLARCONCL2, "TRUEMOLARCONCL2", "True molar concentration of components in liquid 2 phase");
  r(PH_L, "PH_L", "pH value of liquid phase");
  r(PH_L1, "PH_L1", "pH value of liquid 1 phase");
  r(PH_L2, "PH_L2", "pH value of liquid 2 phase");
  r(XAREA, "XAREA", "Cross area");
  r(REACTIME, "REACTIME", "Time");
  r(MASSFLOWL, "MASSFLOWL", "Mass flow of liquid phase");
  r(MASSFLOWL1, "MASSFLOWL1", "Mass flow of liquid 1 phase");
  r(MASSFLOWL2, "MASSFLOWL2", "Mass flow of liquid 2 phase");
  r(MASSFLOWV, "MASSFLOWV", "Mass flow of vapor phase");
  r(MOLARFLOWL, "MOLARFLOWL", "Molar flow of liquid phase");
  r(MOLARFLOWL1, "MOLARFLOWL1", "Molar flow of liquid 1 phase");
  r(MOLARFLOWL2, "MOLARFLOWL2", "Molar flow of liquid 2 phase");
  r(MOLARFLOWV, "MOLARFLOWV", "Molar flow of vapor phase");
  r(VOLUMEFLOWL, "VOLUMEFLOWL", "Volume flow of liquid phase");
  r(VOLUMEFLOWL1, "VOLUMEFLOWL1", "Volume flow of liquid 1 phase");
  r(VOLUMEFLOWL2, "VOLUMEFLOWL2", "Volume flow of liquid 2 phase");
  r(VOLUMEFLOWV, "VOLUMEFLOWV", "Volume flow of vapor phase");
  r(VOLUMEHOLDUPL, "VOLUMEHOLDUPL", "Volume holdup of liquid phase");
  r(VOLUMEHOLDUPL1, "VOLUMEHOLDUPL1", "Volume holdup of liquid 1 phase");
  r(VOLUMEHOLDUPL2, "VOLUMEHOLDUPL2", "Volume holdup of liquid 2 phase");
  r(VOLUMEHOLDUPV, "VOLUMEHOLDUPV", "Volume holdup of vapor phase");
  r(DFC, "DFC", "Driving force constant for forward reaction");
  r(DFCREV, "DFCREV", "Driving force constant for reverse reaction");
  r(ACTIVECOMPS, "ACTIVECOMPS");
  r(CONCUSER, "CONCUSER", "Concentration in user-specified units");
  r(DRVSCALE, "DRVSCALE", "Scaling factor for driving force");
  r(CUSTOMTERM, "CUSTOMTERM");
  r(COMPDRVFORCETERM, "COMPDRVFORCETERM", "Driving force contribution for a component");
  r(COMPDRVFORCETERMREV, "COMPDRVFORCETERMREV", "Reverse driving force contribution for a component");
  r(VARNAMELIST, "VARNAMELIST");
  r(OUTPUTVARNAME, "OUTPUTVARNAME");
  r(CUSTOMVARS, "CUSTOMVARS");
}

void QL_CUSTOMRXNRATE::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&PSAT, &PARTIALPRESSURE, &ACT_COEFF, &ACT_COEFFL1, &ACT_COEFFL2, &ACT_COEFFSL, &GAMMA, &GAMMA1, &GAMMA2, &GAMMASL, &PHIL, &PHIL1, &PHIL2, &PHISL, &PHIV, &FUGL, &FUGL1, &FUGL2, &FUGSL, &FUGV, &X, &X1, &X2, &XSL, &Y, &XM, &XM1, &XM2, &XMSL, &YM, &CONCL, &CONCL1, &CONCL2, &CONCSL, &CONCV, &MOLALL, &MOLALL1, &MOLALL2, &MOLALSL, &CONCML, &CONCML1, &CONCML2, &CONCMSL, &CONCMV, &TRUEMOLARCONCL, &TRUEMOLARCONCL1, &TRUEMOLARCONCL2})
    a->SetDim(*ComponentList);
  CONCUSER.SetDim(ACTIVECOMPS);
  QL_FactorDims(*this);
  CUSTOMVARS.SetDim(VARNAMELIST);
}

void QL_CUSTOMRXNRATE::GlobalAssignments(QL_Assigner& s) { AssignGlobals(s); }

void QL_CUSTOMRXNRATE::Assignments(QL_Assigner& s) {
  const RQValue comps = (*ComponentList).v();
  int k = 5;
  for (QL_ARRAY_S<QL_ACT_COEFF_LIQ>* g : {&GAMMA, &GAMMA1, &GAMMA2, &GAMMASL}) {
    QL_Each(*g, comps, [&](QL_ACT_COEFF_LIQ& x) { s.Set(k, x, 1.0); });
    ++k;
  }
  s.Set(9, DFC, 1.0);
  s.Set(10, DFCREV, 0.0);
  QL_ZOXRXNPARAMUNION* record = QL_TryRecordOf(*this);
  if (!record) return;
  QL_ZOXRXNPARAMUNION& rp = *record;
  RQValue active = rp.ACTIVECOMPS.v();
  active += rp.ACTIVECOMPSREV.v();
  s.Set(11, ACTIVECOMPS, active);
  QL_Each(CONCUSER, ACTIVECOMPS.v(), [&](QL_REALVARIABLE& c) { s.Set(12, c.LOWER(), 0); });
  s.Fix(13, DRVSCALE, 1.0);
  s.Set(15, CUSTOMTERM.SPEC(), QL_SpecFixed);
  s.Set(16, CUSTOMTERM, 1);
  QL_Each(COMPDRVFORCETERM, rp.ACTIVECOMPS.v(), [&](QL_REALVARIABLE& x) { s.Set(17, x.LOWER(), 0); });
  QL_Each(COMPDRVFORCETERMREV, rp.ACTIVECOMPSREV.v(), [&](QL_REALVARIABLE& x) { s.Set(18, x.LOWER(), 0); });
  if (QL_CUSTOMRXNPARAM* cp = Params(rp)) {
    s.Set(19, VARNAMELIST, cp->VARNAMELIST.v());
    s.Set(20, OUTPUTVARNAME, cp->OUTPUTVARNAME.v());
    for (const char* v : QL_Strings(VARNAMELIST.v())) {
      QL_CUSTOMVARSTRUCT* own = CUSTOMVARS.TryFind(v);
      QL_CUSTOMVARSTRUCT* given = cp->CUSTOMVARS.TryFind(v);
      if (!own || !given) continue;
      s.Set(21, own->VARTYPE, given->VARTYPE.v());
      s.Set(22, own->VARCOMP, given->VARCOMP.v());
      s.Set(23, own->VARPHASE, given->VARPHASE.v());
      s.Set(24, own->VARUNITS, given->VARUNITS.v());
    }
  }
  QL_ConcUserStart(s, rp, CONCUSER, (*DRVFORCE).TryFind((*IRXNCONCTYPE).v()), ACTIVECOMPS.v(), 25, 26);
  if (!rp.IsClass("Custom")) return;
  const char* rxn = (*IRXN).v();
  std::optional<QL_RateMembers> members = QL_TryRateMembers(*this, rxn, (*ICFG).v(), NoCoefs, nullptr);
  if (!members) return;
  const QL_RateMembers& m = *members;
  const QL_RateStartMembers r{m, nullptr, ACTIVECOMPS, (*BAR_TO_N_M2).v()};
  QL_RateConstantStart(s, m, 27, 28, 29);
  QL_FactorStart(s, 30, m, COMPDRVFORCETERM, rp.ACTIVECOMPS.v(), rp.EXPONENT);
  QL_DrivingScaleStart(s, r, 31, 32);
  QL_DrivingForceStart(s, 33, m, m.DF, DFC, COMPDRVFORCETERM, rp.ACTIVECOMPS.v());
  s.Set(34, DFC, 1.0);
  s.Set(35, m.DFREV, 0.0);
  s.Set(36, m.KREV, 0.0);
}

namespace {
using C = QL_CUSTOMRXNRATE;
using Composition = QL_ARRAY_S<QL_MOLEFRACTION> C::*;
using Flag = QL_LOGICALPARAMETER QL_CUSTOMRXNPARAM::*;
using Element = QL_VarParam& (*)(C&, const char*);

// A phase's coefficients and the quantity made of them: the call over the
// composition x, then per component quantity(i) = (coef(i) * P) * x(i) for
// a fugacity, x(i) * coef(i) for an activity.
enum class Call { FugacityLiquid, FugacityVapour, Activity };
struct PropertyRow {
  Flag phase;
  int ordinal;  // the call's; the quantity takes the next
  int site;
  Call call;
  Composition x;
  Element coef;
  Element quantity;
};
// A liquid's pH.
struct PhRow {
  Flag phase;
  int ordinal;
  int site;
  Composition x;
  QL_PH C::*ph;
};

using CP = QL_CUSTOMRXNPARAM;
#define QL_ELEMENT(M) [](C& c, const char* i) -> QL_VarParam& { return c.M.Find(i); }
// clang-format off
const PropertyRow kFugacities[] = {
  {&CP::LIQUIDPHASE, 4,  kSiteCustomFugacityL,  Call::FugacityLiquid, &C::X,   QL_ELEMENT(PHIL),  QL_ELEMENT(FUGL)},
  {&CP::L1PHASE,     6,  kSiteCustomFugacityL1, Call::FugacityLiquid, &C::X1,  QL_ELEMENT(PHIL1), QL_ELEMENT(FUGL1)},
  {&CP::L2PHASE,     8,  kSiteCustomFugacityL2, Call::FugacityLiquid, &C::X2,  QL_ELEMENT(PHIL2), QL_ELEMENT(FUGL2)},
  {&CP::SLPHASE,     10, kSiteCustomFugacitySL, Call::FugacityLiquid, &C::XSL, QL_ELEMENT(PHISL), QL_ELEMENT(FUGSL)},
  {&CP::VAPORPHASE,  12, kSiteCustomFugacityV,  Call::FugacityVapour, &C::Y,   QL_ELEMENT(PHIV),  QL_ELEMENT(FUGV)},
};
const PropertyRow kActivities[] = {
  {&CP::LIQUIDPHASE, 14, kSiteCustomActivityL,  Call::Activity, &C::X,   QL_ELEMENT(ACT_COEFF),   QL_ELEMENT(GAMMA)},
  {&CP::L1PHASE,     16, kSiteCustomActivityL1, Call::Activity, &C::X1,  QL_ELEMENT(ACT_COEFFL1), QL_ELEMENT(GAMMA1)},
  {&CP::L2PHASE,     18, kSiteCustomActivityL2, Call::Activity, &C::X2,  QL_ELEMENT(ACT_COEFFL2), QL_ELEMENT(GAMMA2)},
  {&CP::SLPHASE,     20, kSiteCustomActivitySL, Call::Activity, &C::XSL, QL_ELEMENT(ACT_COEFFSL), QL_ELEMENT(GAMMASL)},
};
const PhRow kPhs[] = {
  {&CP::LIQUIDPHASE, 22, kSiteCustomPhL,  &C::X,  &C::PH_L},
  {&CP::L1PHASE,     23, kSiteCustomPhL1, &C::X1, &C::PH_L1},
  {&CP::L2PHASE,     24, kSiteCustomPhL2, &C::X2, &C::PH_L2},
};
// clang-format on
#undef QL_ELEMENT
}  // namespace

void QL_CUSTOMRXNRATE::PropertyEquations(EquationBuilder& b, QL_CUSTOMRXNPARAM& cp) {
  QL_STRINGSET& comps = *ComponentList;
  auto array = [&](QL_ProcArgs& a, auto element) {
    a.Array(comps, [&](const char* i) -> QL_VarParam& { return element(i); });
  };
  // One call of Proc over the component list: T (and P and the composition
  // x when there is one) in, then out.
  auto call = [&]<class Proc>(const char* name, int offset, int site, QL_ARRAY_S<QL_MOLEFRACTION>* x,
                              const std::function<void(QL_ProcArgs&)>& out) {
    b.Procedure<Proc>(
        name, offset, site, 0, 0,
        [&](QL_ProcArgs& a) {
          a.Var(*T);
          if (x) {
            a.Var(*P);
            array(a, [&](const char* i) -> QL_VarParam& { return x->Find(i); });
          }
          out(a);
        },
        &ComponentList);
  };
  if (b.Flag(cp.CALCULATEPSAT))
    call.template operator()<QLProc_PVAP_PRESSURES>("QL_Eqn2", 38, kSiteCustomVapourPressure, nullptr,
                                                   [&](QL_ProcArgs& a) {
                                                     array(a, [&](const char* i) -> QL_VarParam& { return PSAT.Find(i); });
                                                   });
  if (b.Flag(cp.CALCULATEPP))
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn3", 39, PARTIALPRESSURE.Find(i), Y.Find(i) * *P);
  auto properties = [&](QL_LOGICALPARAMETER& flag, const PropertyRow* rows, size_t n, int offset) {
    if (!b.Flag(flag)) return;
    for (const PropertyRow* row = rows; row != rows + n; ++row) {
      if (!b.Flag(cp.*row->phase)) continue;
      QL_ARRAY_S<QL_MOLEFRACTION>& x = this->*row->x;
      auto coef = [&](const char* i) -> QL_VarParam& { return row->coef(*this, i); };
      auto out = [&](QL_ProcArgs& a) { array(a, coef); };
      const char* name = QL_EqnName(row->ordinal);
      if (row->call == Call::FugacityLiquid)
        call.template operator()<QLProc_PFUGA_LIQ>(name, offset, row->site, &x, out);
      else if (row->call == Call::FugacityVapour)
        call.template operator()<QLProc_PFUGA_VAP>(name, offset, row->site, &x, out);
      else
        call.template operator()<QLProc_PACT_COEFF_LIQ>(name, offset, row->site, &x, out);
      const char* quantity = QL_EqnName(row->ordinal + 1);
      for (const char* i : b.Strings(comps)) {
        if (row->call == Call::Activity)
          b.Eq(quantity, offset, row->quantity(*this, i), x.Find(i) * coef(i));
        else
          b.Eq(quantity, offset, row->quantity(*this, i), (coef(i) * *P) * x.Find(i));
      }
    }
  };
  properties(cp.CALCULATEPHI, kFugacities, std::size(kFugacities), 40);
  properties(cp.CALCULATEGAMMA, kActivities, std::size(kActivities), 41);
  if (b.Flag(cp.CALCULATEPH))
    for (const PhRow& row : kPhs)
      if (b.Flag(cp.*row.phase))
        call.template operator()<QLProc_PPH>(QL_EqnName(row.ordinal), 42, row.site, &(this->*row.x),
                                             [&](QL_ProcArgs& a) { a.Var(this->*row.ph); });
}

// The property blocks are not tied to the class; the rate block is the
// "Custom" class's only.
void QL_CUSTOMRXNRATE::Equations(EquationBuilder& b) {
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  const char* rxn = b.Text(*IRXN);
  QL_ZOXRXNPARAMUNION& rp = cfg.RXNPARAM.Find(rxn);
  const bool custom = b.Is(rp.RXNCLASS, "Custom");
  QL_CheckRateRecord(b, rxn, rp, custom);
  QL_ConcUserEquations(b, "QL_Eqn1", 37, b.SetOf(ACTIVECOMPS), b.Int(*IRXNCONCTYPE), *DRVFORCE, CONCUSER,
                       rp.CONCUNITCONV1, rp.CONCUNITCONV2);
  // Without a custom definition no property is asked for; a "Custom"
  // reaction needs one.
  QL_CUSTOMRXNPARAM* cp = Params(rp);
  if (cp) PropertyEquations(b, *cp);
  if (!custom) return;
  if (!cp) QL_Fail(b.Where("reaction", rxn) + ": the configuration holds no custom definition for it");
  const QL_RateMembers m = QL_RateMembersOf(b, *this, NoCoefs, nullptr);
  static constexpr QL_RateLayout kLayout{43, 30, true, 43, kSiteCustomPower, 33, 43, 0, 43, 0, 34, 43, false};
  QL_RateConstantEquation(b, m, kLayout);
  QL_ForwardEquations(b, m, kLayout);
  QL_ReverseEquations(b, m, kLayout);
  QL_VarParam& rate = (*RATE).Find(rxn);
  const Ex units = Ex(*HR_TO_S) * rp.RATEUNITCONV;
  if (b.Is(rp.RBASIS, "Reac-Vol")) {
    b.Eq("ReactionRate", 43, rate, units * ((DRVSCALE * (Ex(m.K) * m.DF)) * CUSTOMTERM));
  } else {
    const char* p = b.Text(rp.PHASE);
    b.Eq("ReactionRate", 43, Ex(rate) * (*HOLDUP).Find(p),
         units * ((DRVSCALE * (1.0 - Ex(m.cm.BEDVOIDAGE))) *
                  ((m.cm.CATDENSITY * Ex((*CATEFF).Find(p))) * ((Ex(m.K) * m.DF) * CUSTOMTERM))));
  }
}
