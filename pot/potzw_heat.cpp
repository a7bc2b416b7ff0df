// The pot's ties to its geometry and heat-transfer models and its duty
// conversions; the stand-alone pot's volume relation, shortcut heat,
// concentrations and vent.
#include "../procedures/ramp_procs.h"
#include "potzw_equations.h"

namespace {

const int kHeatGroup = 461;
const int kStandAloneGroup = 463;

// A duty in GJ/h from its twin in W, the sign turned: duty = -3.6e-06 * watts.
void QL_PotFromWatts(EquationBuilder& b, const char* name, int group, QL_VarParam& duty, QL_VarParam& watts) {
  b.Res(name, group, Ex(duty) + (3.6e-06 * Ex(watts)));
}

}  // namespace


void QL_POTZW::SpecifiedDuty(EquationBuilder& b, QL_PotCallId site) {
  QL_PotProcedure<QLProc_PQSPEC>(b, site, [&](QL_ProcArgs& a) {
    a.Var(QR).Var(T).Var(*T_MIN).Var(*T_MAX).Var(*DELTA_T).Var(Q);
  });
}

void QL_POTZW::HeatLinks(EquationBuilder& b) {
  const bool running = QL_In(b.Text(*INITMODE), "Normal\"TotalReflux\"TotalRefluxStart\"");
  const bool normal = b.Is(*INITMODE, "Normal");
  QL_POTHEATTRANSFERZW& ht = HEATTRANSFER;
  if (b.Is(MODELDETAIL, "Detailed")) {
    auto vessel = [&](const char* name, QL_VarParam& (*pick)(QL_VESSELCALCS&), QL_VarParam& other, bool potFirst) {
      QL_PotEach(*this, kVESSELCALCS, [&](int e) {
        QL_VarParam& v = pick(VESSELCALCS.Find(e));
        if (potFirst)
          b.Eq(name, kHeatGroup, other, v);
        else
          b.Eq(name, kHeatGroup, v, other);
      });
    };
    const bool jacket = b.Flag(ht.JACKETHEATING) || b.Flag(ht.JACKETCOOLING);
    if (b.Flag(*HEATLOSS)) {
      vessel("QL_Eqn254", [](QL_VESSELCALCS& v) -> QL_VarParam& { return v.AENV; }, AENV, true);
      b.Eq("QL_Eqn255", kHeatGroup, AENV, ht.AENV);
      if (jacket)
        vessel("QL_Eqn256", [](QL_VESSELCALCS& v) -> QL_VarParam& { return v.LHIGHJACKET; }, ht.LHIGHJACKET, false);
    } else {
      b.Zero("QL_Eqn257", kHeatGroup, AENV);
    }
    const bool unspecifiedJacket = (b.Flag(ht.JACKETHEATING) && !b.Is(ht.JACKETHEATOPT, "Specified duty")) ||
                                   (b.Flag(ht.JACKETCOOLING) && !b.Is(ht.JACKETCOOLOPT, "Specified duty"));
    if (running && unspecifiedJacket && b.Is(ORIENTATION, "Vertical") && b.Flag(ht.JACKETCOVERSHEAD)) {
      vessel("QL_Eqn258", [](QL_VESSELCALCS& v) -> QL_VarParam& { return v.AWETTED; }, ht.AWETTED, false);
      vessel("QL_Eqn259", [](QL_VESSELCALCS& v) -> QL_VarParam& { return v.AJACKET; }, ht.AJACKET, false);
      if (!b.Flag(*HEATLOSS))
        vessel("QL_Eqn260", [](QL_VESSELCALCS& v) -> QL_VarParam& { return v.LHIGHJACKET; }, ht.LHIGHJACKET, false);
    }
    if (running) {
      vessel("QL_Eqn261", [](QL_VESSELCALCS& v) -> QL_VarParam& { return v.VL; }, VL, true);
      vessel("QL_Eqn262", [](QL_VESSELCALCS& v) -> QL_VarParam& { return v.LEVEL; }, LEVEL, true);
      if (b.Is(*VALIDPHASES, "Vapor-Liquid-Liquid")) {
        vessel("QL_Eqn263", [](QL_VESSELCALCS& v) -> QL_VarParam& { return v.VL2; }, VL2, true);
        vessel("QL_Eqn264", [](QL_VESSELCALCS& v) -> QL_VarParam& { return v.LEVEL_L2; }, LEVEL_L2, true);
      }
    }
  } else if (!b.Is(*CONFIGURATION, "Pot")) {
    if (normal) QL_PotFromWatts(b, "Qconvert", kHeatGroup, Q, QW);
    if (b.Is(THERMALSPEC, "Duty")) {
      if (normal) {
        QL_PotFromWatts(b, "QRconvert", kHeatGroup, QR, QWR);
        SpecifiedDuty(b, QL_PotCallId::Duty);
      } else if (QL_In(b.Text(*INITMODE), "TotalReflux\"TotalRefluxStart\"")) {
        b.Eq("QL_Eqn268", kHeatGroup, Q, QR);
      }
    }
  }
}

void QL_POTZW::StandAloneEquations(EquationBuilder& b) {
  const bool normal = b.Is(*INITMODE, "Normal");
  const char* phases = b.Text(*VALIDPHASES);
  const bool shortcut = b.Is(MODELDETAIL, "Shortcut");
  // The volume relation.
  if (normal) {
    if (QL_Same(phases, "Liquid-Only"))
      b.Eq("LiqVRxL", kStandAloneGroup, VL * RHO, M);
    else if (QL_Same(phases, "Solid-Liquid"))
      b.Eq("LiqVRxSL", kStandAloneGroup, VL * RHOL, ML);
    else if (QL_In(phases, "Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"Vapor-Liquid-Solid\"") &&
             shortcut)
      b.Eq("VLVrx", kStandAloneGroup, V, VREACTOR);
  }
  // Without phase equilibrium: the liquid's equilibrium composition.
  EquilibriumBasis(b);
  // The shortcut pot's heat: a duty, or a temperature that follows its set point.
  if (shortcut) {
    if (normal) QL_PotFromWatts(b, "Qconvert", kStandAloneGroup, Q, QW);
    if (b.Is(THERMALSPEC, "Temperature")) {
      if (normal) {
        const Ex scale = Ex(3600) / TIMESCALER;
        b.Res("QL_Eqn378", kStandAloneGroup, ((Der(T) * TAUTFILTER) * scale) + (Ex(T) - TR));
        if (b.Is(PROPOPTION, "Rigorous"))
          b.Res("lagTspec", kStandAloneGroup,
                QL_PotScaled({{1, 1000000.0 * (Ex(ETARG) - E)}, {-1, Der(E) * scale}}, SFACTOR));
      }
    } else if (normal) {
      QL_PotFromWatts(b, "QRconvert", kStandAloneGroup, QR, QWR);
      SpecifiedDuty(b, QL_PotCallId::StandAloneDuty);
    }
  }
  // Without phase equilibrium: the transfer rates and the phase split.
  MassTransfer(b);
  PhaseSplit(b);
  if (!normal) return;
  // The phases' component concentrations.
  QL_STRINGSET& comps = *ComponentList;
  auto& mwc = *MWC;
  auto concentration = [&](const char* name, auto& c, auto& x, QL_VarParam& rho) {
    for (const char* i : b.Strings(comps)) b.Eq(name, kStandAloneGroup, c.Find(i), x.Find(i) * rho);
  };
  auto mass = [&](const char* name, auto& cm, auto& c) {
    for (const char* i : b.Strings(comps)) b.Eq(name, kStandAloneGroup, cm.Find(i), c.Find(i) * mwc.Find(i));
  };
  if (QL_Same(phases, "Liquid-Only")) {
    concentration("QL_Eqn418", CL, Z, RHO);
    mass("QL_Eqn419", CML, CL);
  } else if (QL_Same(phases, "Solid-Liquid")) {
    concentration("QL_Eqn420", CL, ZL, RHOL);
    mass("QL_Eqn421", CML, CL);
  } else if (QL_Same(phases, "Vapor-Liquid") || QL_Same(phases, "Vapor-Liquid-Solid")) {
    concentration("QL_Eqn422", CL, X, RHOL);
    concentration("QL_Eqn423", CV, Y, RHOV);
    mass("QL_Eqn424", CML, CL);
    mass("QL_Eqn425", CMV, CV);
  }
  // The vent: a shortcut pot that holds its pressure with it vents the excess
  // over the set pressure; every other stand-alone pot is closed.
  const bool vent = QL_In(phases, "Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"Vapor-Liquid-Solid\"") &&
                    b.Flag(VENT_VAPOR) && shortcut;
  if (vent)
    b.Eq("QL_Eqn426", kStandAloneGroup, FV_VENT, K_VENT * Max(Ex(P) - P_VENT, 0));
  else
    b.Zero("QL_Eqn427", kStandAloneGroup, FV_VENT);
  b.Eq("QL_Eqn428", kStandAloneGroup, FV_OUT, FV_VENT);
}
