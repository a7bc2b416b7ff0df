// The stage's ties to its internals model: the state the hydraulics read,
// the vapour entering the stage from below (mixed with the vapour of the
// on-stage feeds for vendor internals) and the transport properties the
// internals type needs.
#include "../../procedures/transport_procs.h"
#include "stagezw_equations.h"

namespace {

const int kGroup = 614;

}  // namespace

void QL_STAGEZW::Internals(EquationBuilder& b, const QL_StageConditions& c) {
  if (!((b.Is(*PRESSUREHOLDUPS, "Calculated") || b.Is(*PRESSUREHOLDUPS, "Fixed with flooding calcs")) && c.n))
    return;
  QL_INTERNALSZW& in = INTERNALS.Find(1);
  auto copies = [&](std::initializer_list<std::pair<QL_VarParam*, QL_VarParam*>> pairs, int first) {
    for (const auto& [to, from] : pairs) b.Eq(QL_StageEqn(first++), kGroup, *to, *from);
  };
  copies({{&in.P, &P},
          {&in.VL, &VL},
          {&in.ML, &ML},
          {&in.V, &V},
          {&in.RHOML, &RHOML},
          {&in.MWL, &MWL},
          {&in.PV_IN, &VAPIN.P},
          {&in.FL_OUT, &LIQOUT.F}},
         25);

  QL_StrSetValue vendorTypes("Vendor Packing\"Vendor Tray\"");
  const bool vendor = IsInSet(b.Text(INTTYPE), &vendorTypes) != 0;
  // The vapour from below alone: its flow, molar weight and densities.
  auto vapourIn = [&](int first) {
    copies({{&in.FV_IN, &VAPIN.F}, {&in.MWVIN, &MWVIN}, {&in.RHOVIN, &RHOVIN}, {&in.RHOMVIN, &RHOMVIN}}, first);
    b.Eq(QL_StageEqn(first + 4), kGroup, RHOMVIN, MWVIN * RHOVIN);
  };
  auto viscosity = [&](QL_StageCallId id, QL_VarParam& t, QL_VarParam& p, QL_Set& list,
                       std::function<QL_VarParam&(const char*)> y) {
    QL_StageProcedure<QLProc_PVISC_VAP>(
        b, id, [&](QL_ProcArgs& a) { a.Var(t).Var(p).Array(list, y).Var(VISCVIN); }, &ComponentList);
  };
  if (vendor) {
    if (SizeOfSet(&b.SetOf(ONS)) != 0) {
      // The vapour from below mixed with the vapour parts of the on-stage feeds.
      auto fedVapour = [&] { return b.Sigma(ONS, [&](const char* s) { return Ex(FV_ON.Find(s)); }); };
      b.Eq("QL_Eqn33", kGroup, in.FV_IN, VAPIN.F + fedVapour());
      copies({{&in.MWVIN, &MWV_HYD}, {&in.RHOVIN, &RHOV_HYD}, {&in.RHOMVIN, &RHOMV_HYD}}, 34);
      b.Eq("QL_Eqn37", kGroup, RHOMV_HYD, RHOV_HYD * MWV_HYD);
      b.Eq("QL_Eqn38", kGroup, PV_HYD, VAPIN.P);
      viscosity(QL_StageCallId::MixedVapourViscosity, TV_HYD, PV_HYD, *ComponentList,
                [&](const char* i) -> QL_VarParam& { return Y_HYD.Find(i); });
      // The mixing enthalpy; EPS keeps HV_HYD defined when no vapour flows.
      QL_REALPARAMETER& eps = *EPS;
      b.Eq("QL_Eqn40", kGroup, HV_HYD * ((VAPIN.F + fedVapour()) + eps),
           ((VAPIN.F + eps) * VAPIN.H) + b.Sigma(ONS, [&](const char* s) { return FV_ON.Find(s) * HV_ON.Find(s); }));
    } else {
      vapourIn(41);
      viscosity(QL_StageCallId::InletVapourViscosity, VAPIN.T, VAPIN.P, *VAPIN.ComponentList,
                [&](const char* i) -> QL_VarParam& { return VAPIN.Z.Find(i); });
    }
    copies({{&in.VISCL, &VISCL}, {&in.VISCVIN, &VISCVIN}, {&in.SURFL, &SURFL}}, 47);
  } else {
    if (b.Is(FLOOD_CALC, "Yes")) b.Eq("QL_Eqn50", kGroup, in.SURFL, SURFL);
    vapourIn(51);
  }
  QL_StrSetValue twoLiquids("Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"");
  if (b.Is(INTTYPE, "Tray") && IsInSet(b.Text(*VALIDPHASES), &twoLiquids) != 0)
    b.Eq("QL_Eqn56", kGroup, in.VL2, VL2);
  else if (b.Is(INTTYPE, "Packing"))
    b.Eq("QL_Eqn57", kGroup, in.VISCL, VISCL);
}
