// The pot's vapour outlet, its liquid and vapour overflows and its draw ports,
// its transport properties, boil-up and duty links, and the closing copies.
#include "../procedures/transport_procs.h"
#include "../procedures/vessel_procs.h"
#include "potzw_equations.h"

namespace {

const int kGroup = 464;

}  // namespace

void QL_POTZW::Outlets(EquationBuilder& b) {
  if (!b.Is(*INITMODE, "Normal")) return;  // every phase set has its outlets and draws
  QL_STRINGSET& comps = *ComponentList;
  const char* phases = b.Text(*VALIDPHASES);
  const bool pot = b.Is(*CONFIGURATION, "Pot");
  if (!pot) {
    if (SizeOfSet(&b.SetOf(ABOVES)) > 0) {
      auto aboveSum = [&](auto term) { return b.Sigma(ABOVES, term); };
      b.Eq("QL_Eqn534", kGroup, VAPOUT.F, Ex(FV_OUT) + aboveSum([&](const char* a) { return Ex(FV_AB.Find(a)); }));
      for (const char* i : b.Strings(comps))
        b.Eq("QL_Eqn535", kGroup, (VAPOUT.F + *EPS) * VAPOUT.Z.Find(i),
             ((FV_OUT + *EPS) * Y.Find(i)) + aboveSum([&](const char* a) { return FV_AB.Find(a) * Y_AB.Find(i, a); }));
      b.Eq("QL_Eqn536", kGroup, (VAPOUT.F + *EPS) * VAPOUT.H,
           ((FV_OUT + *EPS) * HV) + aboveSum([&](const char* a) { return FV_AB.Find(a) * HV_AB.Find(a); }));
    } else {
      b.Eq("QL_Eqn537", kGroup, VAPOUT.F, FV_OUT);
      for (const char* i : QL_StrKeys(b.Common(*VAPOUT.ComponentList, comps)))
        b.Eq("QL_Eqn538", kGroup, VAPOUT.Z.Find(i), Y.Find(i));
      b.Eq("QL_Eqn539", kGroup, VAPOUT.H, HV);
    }
    b.Eq("QL_Eqn540", kGroup, 1.0, VAPOUT.V * RHOV);
  } else {
    // A stand-alone pot sends nothing up: its vapour leaves by the vent or the draws.
    b.Zero("QL_Eqn541", kGroup, VAPOUT.F);
    for (const char* i : QL_StrKeys(b.Common(*VAPOUT.ComponentList, comps)))
      b.Eq("QL_Eqn542", kGroup, VAPOUT.Z.Find(i), Z.Find(i));
    if (!QL_In(phases, "Liquid-Only\"Solid-Liquid\""))
      b.Eq("QL_Eqn543", kGroup, VAPOUT.H, HV);
    else
      b.Res("QL_Eqn544", kGroup, Ex(-0.06) + VAPOUT.H);
    b.Eq("QL_Eqn545", kGroup, 1.0, VAPOUT.V * RHO);
  }
  b.Eq("QL_Eqn546", kGroup, VAPOUT.P, P);
  b.Eq("QL_Eqn547", kGroup, VAPOUT.T, T);
  b.Res("QL_Eqn548", kGroup, Ex(-1.0) + VAPOUT.AV);

  // The liquid overflow: from the draw routines where the volume is known,
  // none otherwise; a one-liquid pot's second liquids copy its liquid.
  const bool detailed = pot || b.Is(MODELDETAIL, "Detailed");
  const bool oneLiquid =
      QL_In(phases, "Vapor-Liquid\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-LiquidCondenser\"Vapor-Liquid-Solid\"");
  const bool twoLiquids = QL_In(phases, "Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"");
  auto liquidCopies = [&](int first) {
    for (const char* i : b.Strings(comps)) b.Eq(QL_PotEqn(first), kGroup, X1.Find(i), X.Find(i));
    for (const char* i : b.Strings(comps)) b.Eq(QL_PotEqn(first + 1), kGroup, X2.Find(i), X.Find(i));
    b.Eq(QL_PotEqn(first + 2), kGroup, HL1, HL);
    b.Eq(QL_PotEqn(first + 3), kGroup, HL2, HL);
  };
  if (detailed) {
    if (oneLiquid) {
      QL_PotProcedure<QLProc_PCHAIRX>(b, QL_PotCallId::LiquidOverflow, [&](QL_ProcArgs& a) {
        a.Real(1.0).Var(VL).Var(*F_MAX).Var(*V_HEEL).Var(V).Var(*DEL_VL).Var(*DEL_VU).Int(1).Var(AV_L).Var(FL_OVER);
      });
      b.Zero("QL_Eqn550", kGroup, FL1_OVER);
      b.Zero("QL_Eqn551", kGroup, FL2_OVER);
      liquidCopies(552);
    } else if (twoLiquids) {
      QL_PotProcedure<QLProc_PL12CHAIRX>(b, QL_PotCallId::Liquid1Overflow, [&](QL_ProcArgs& a) {
        a.Real(1.0).Var(VL1).Var(VL2).Var(*F_MAX).Var(V).Var(DEL_VL1).Var(*DEL_VU).Var(AV_L1).Var(FL1_OVER);
      });
      QL_PotProcedure<QLProc_PL12CHAIRX>(b, QL_PotCallId::Liquid2Overflow, [&](QL_ProcArgs& a) {
        a.Real(1.0).Var(VL2).Var(VL1).Var(*F_MAX).Var(V).Var(DEL_VL2).Var(*DEL_VU).Var(AV_L2).Var(FL2_OVER);
      });
      b.Zero("QL_Eqn558", kGroup, FL_OVER);
    } else {
      b.Zero("Flover", kGroup, FL_OVER);
      b.Res("QL_Eqn560", kGroup, Ex(-1.0) + AV_L);
    }
  } else if (oneLiquid) {
    b.Zero("QL_Eqn561", kGroup, FL_OVER);
    b.Zero("QL_Eqn562", kGroup, FL1_OVER);
    b.Zero("QL_Eqn563", kGroup, FL2_OVER);
    liquidCopies(564);
    b.Res("QL_Eqn568", kGroup, Ex(-1.0) + AV_L);
  } else if (twoLiquids) {
    b.Res("QL_Eqn569", kGroup, Ex(-1.0) + AV_L1);
    b.Zero("QL_Eqn570", kGroup, FL1_OVER);
    b.Res("QL_Eqn571", kGroup, Ex(-1.0) + AV_L2);
    b.Zero("QL_Eqn572", kGroup, FL2_OVER);
    b.Zero("QL_Eqn573", kGroup, FL_OVER);
  } else {
    b.Zero("QL_Eqn574", kGroup, FL_OVER);
    b.Res("QL_Eqn575", kGroup, Ex(-1.0) + AV_L);
  }

  // The vapour overflow, its band in bar below the pressure limit.
  QL_PotProcedure<QLProc_PCHAIRX>(b, QL_PotCallId::VapourOverflow, [&](QL_ProcArgs& a) {
    a.Real(1.0).Var(P).Var(*F_MAX).Var(*P_MIN).Var(*P_MAX).Var(*DEL_PL).Var(*DEL_PU).Int(0).Var(AV_V).Var(FV_OVERFLOW);
  });
  Draws(b);
}

// The draw ports: each connection of a multiport takes the pot's state in
// its phase, one row per port member.
void QL_POTZW::Draws(EquationBuilder& b) {
  QL_STRINGSET& comps = *ComponentList;
  enum class Is { AV, P, T, Z, H, V };
  struct Row {
    Is what;
    int eqn;
  };
  struct Draw {
    QL_PotMultiport& ports;
    QL_VarParam& av;
    QL_ARRAY_S<QL_MOLEFRACTION>& z;
    std::function<QL_VarParam&()> h, rho;
    std::vector<Row> rows;
  };
  const bool liquidOnly = QL_In(b.Text(*VALIDPHASES), "Liquid-Only\"");
  const Draw draws[] = {
      {VAPDRAW, AV_V, Y, [&]() -> QL_VarParam& { return HV; }, [&]() -> QL_VarParam& { return RHOV; },
       {{Is::AV, 577}, {Is::Z, 578}, {Is::T, 579}, {Is::P, 580}, {Is::H, 581}, {Is::V, 582}}},
      {LIQDRAW, AV_L, X, [&]() -> QL_VarParam& { return liquidOnly ? static_cast<QL_VarParam&>(H) : HL; },
       [&]() -> QL_VarParam& { return liquidOnly ? static_cast<QL_VarParam&>(RHO) : RHOL; },
       {{Is::AV, 583}, {Is::P, 584}, {Is::T, 585}, {Is::H, liquidOnly ? 586 : 588}, {Is::V, liquidOnly ? 587 : 589},
        {Is::Z, 590}}},
      {LIQ1DRAW, AV_L1, X1, [&]() -> QL_VarParam& { return HL1; }, [&]() -> QL_VarParam& { return RHOL1; },
       {{Is::AV, 591}, {Is::P, 592}, {Is::Z, 593}, {Is::T, 594}, {Is::H, 595}, {Is::V, 596}}},
      {LIQ2DRAW, AV_L2, X2, [&]() -> QL_VarParam& { return HL2; }, [&]() -> QL_VarParam& { return RHOL2; },
       {{Is::AV, 597}, {Is::P, 598}, {Is::Z, 599}, {Is::T, 600}, {Is::H, 601}, {Is::V, 602}}},
  };
  for (const Draw& d : draws)
    for (const char* k : b.Strings(d.ports.m_ConnectionNames)) {
      QL_MATERIALPORT& port = d.ports.CONNECTION.Find(k);
      for (const Row& r : d.rows) {
        const char* name = QL_PotEqn(r.eqn);
        switch (r.what) {
          case Is::AV: b.Eq(name, kGroup, port.AV, d.av); break;
          case Is::P: b.Eq(name, kGroup, port.P, P); break;
          case Is::T: b.Eq(name, kGroup, port.T, T); break;
          case Is::Z:
            for (const char* i : b.Strings(comps)) b.Eq(name, kGroup, port.Z.Find(i), d.z.Find(i));
            break;
          case Is::H: b.Eq(name, kGroup, port.H, d.h()); break;
          case Is::V: b.Eq(name, kGroup, 1.0, port.V * d.rho()); break;
        }
      }
    }
}

void QL_POTZW::TransportAndDuties(EquationBuilder& b) {
  if (!b.Is(*INITMODE, "Normal")) return;  // every phase set has its transport properties and duties
  const bool vapour = !b.Is(*VALIDPHASES, "Liquid-Only") && !b.Is(*VALIDPHASES, "Solid-Liquid");
  if (b.Flag(*CALCPROPS)) {
    if (vapour) QL_PotPhaseProperty<QLProc_PVISC_VAP>(b, *this, QL_PotCallId::VapourViscosity, Y, VISCV);
    b.If("QL_If254", Ex(ML) > 1e-05,
         [&] {
           QL_PotPhaseProperty<QLProc_PSURF_TENS>(b, *this, QL_PotCallId::SurfaceTension, X, SURFL);
           QL_PotPhaseProperty<QLProc_PVISC_LIQ>(b, *this, QL_PotCallId::LiquidViscosity, X, VISCL);
         })
        .Else([&] {
          b.Res("QL_Eqn606", kGroup, Ex(-0.05) + SURFL);
          b.Res("QL_Eqn607", kGroup, Ex(-1.0) + VISCL);
        });
  } else {
    b.Res("QL_Eqn608", kGroup, Ex(-0.05) + SURFL);
    b.Res("QL_Eqn609", kGroup, Ex(-1.0) + VISCL);
    b.Res("QL_Eqn610", kGroup, Ex(-1.0) + VISCV);
  }
  if (vapour)
    b.Eq("QL_Eqn611", kGroup, FMV_OUT, FV_OUT * MWV);
  else
    b.Zero("QL_Eqn612", kGroup, FMV_OUT);
  const bool detailed = b.Is(MODELDETAIL, "Detailed");
  QL_POTHEATTRANSFERZW& ht = HEATTRANSFER;
  if (!b.Is(*CONFIGURATION, "Pot")) {
    if (detailed) {
      b.Eq("QL_Eqn613", kGroup, ht.FMBOILUPRATE, FMV_OUT);
      b.Eq("QL_Eqn614", kGroup, ht.FBOILUPRATE, FV_OUT);
    } else {
      b.Eq("QL_Eqn615", kGroup, FMBOILUPRATE, FMV_OUT);
      b.Eq("QL_Eqn616", kGroup, FBOILUPRATE, FV_OUT);
    }
  }
  if (detailed) {
    b.Eq("QL_Eqn617", kGroup, QNET, ht.QNET);
    b.Eq("QL_Eqn618", kGroup, Q, ht.Q);
    b.Eq("QL_Eqn619", kGroup, QENV, ht.QENV);
  } else {
    b.Eq("QL_Eqn620", kGroup, QNET, Q);
    b.Zero("QL_Eqn621", kGroup, QENV);
  }
}

void QL_POTZW::Closing(EquationBuilder& b) {
  // A pot without a solid phase has no solid volume.
  if (b.Is(*CONFIGURATION, "Pot") && b.Is(*INITMODE, "Normal") &&
      !QL_In(b.Text(*VALIDPHASES), "Solid-Liquid\"Vapor-Liquid-Solid\""))
    b.Zero("QL_Eqn766", 465, VS);
  b.Eq("QL_Eqn767", 466, MRECYCLED, MRECYCLE);
  b.Eq("QL_Eqn768", 467, MMRECYCLED, MMRECYCLE);
  // One equation in which every measured value takes part.
  QL_STRINGSET& comps = *ComponentList;
  auto sum = [&](auto& a) { return b.Sigma(comps, [&](const char* i) { return Ex(a.Find(i)); }); };
  auto pair = [](Ex x, Ex y) { return x + y; };
  const Ex pairs[] = {
      pair(QW_MEAS, P_MEAS),          pair(T_MEAS, sum(X_MEAS)),          pair(sum(Y_MEAS), sum(X1_MEAS)),
      pair(sum(X2_MEAS), sum(CL_MEAS)), pair(sum(CML_MEAS), sum(CV_MEAS)), pair(sum(CMV_MEAS), sum(MLC_MEAS)),
      pair(sum(MMLC_MEAS), sum(ML1C_MEAS)), pair(sum(MML1C_MEAS), sum(ML2C_MEAS)),
      pair(sum(MML2C_MEAS), sum(MVC_MEAS)), pair(sum(MMVC_MEAS), sum(MC_MEAS)), pair(sum(MMC_MEAS), MM0),
  };
  // Nested to the right: P1 + (P2 + (... + (P10 + P11))).
  Ex chain = pairs[10];
  for (int k = 9; k >= 0; --k) chain = pairs[k] + chain;
  b.Eq("QL_Eqn769", 468, DUMMY, chain);
}
