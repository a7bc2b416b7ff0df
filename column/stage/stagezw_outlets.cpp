// The stage's outlet ports and side draws, its duty and heat exchange with
// the environment, its mass fractions and mass holdups, and its transport
// properties.
#include "../../procedures/ramp_procs.h"
#include "../../procedures/transport_procs.h"
#include "../../procedures/vessel_procs.h"
#include "stagezw_equations.h"

namespace {

const int kGroup = 617;

// The rows that copy the stage's state into an outlet port.
enum class Row { Z, T, P, H, AV, V };

// One port's copy rows, in the family's order, each with its QL_Eqn number.
struct PortCopy {
  EquationBuilder& b;
  QL_STAGEZW& st;
  QL_MATERIALPORT& port;
  QL_ARRAY_S<QL_MOLEFRACTION>& x;  // the phase's mole fractions
  QL_VarParam& h;                  // and its molar enthalpy
  std::function<Ex()> density;     // and its molar density

  void operator()(std::initializer_list<std::pair<Row, int>> rows) {
    for (const auto& [row, n] : rows) {
      const char* name = QL_StageEqn(n);
      switch (row) {
        case Row::Z:
          for (const char* i : QL_StrKeys(b.Common(*port.ComponentList, *st.ComponentList)))
            b.Eq(name, kGroup, port.Z.Find(i), x.Find(i));
          break;
        case Row::T:
          b.Eq(name, kGroup, port.T, st.T);
          break;
        case Row::P:
          b.Eq(name, kGroup, port.P, st.P);
          break;
        case Row::H:
          b.Eq(name, kGroup, port.H, h);
          break;
        case Row::AV:
          b.Res(name, kGroup, Ex(-1.0) + port.AV);
          break;
        case Row::V:
          b.Eq(name, kGroup, 1.0, port.V * density());
          break;
      }
    }
  }
};

}  // namespace

void QL_STAGEZW::Outlets(EquationBuilder& b) {
  QL_STRINGSET& comps = *ComponentList;
  QL_REALPARAMETER& eps = *EPS;
  auto vapourDensity = [&] { return Ex(RHOV); };
  // The vapour leaving upwards carries the vapour of the streams fed from above.
  if (SizeOfSet(&b.SetOf(ABOVES)) != 0) {
    b.Eq("QL_Eqn253", kGroup, VAPOUT.F, FV_OUT + b.Sigma(ABOVES, [&](const char* j) { return Ex(FV_AB.Find(j)); }));
    for (const char* i : b.Strings(comps))
      b.Eq("QL_Eqn254", kGroup, (VAPOUT.F + eps) * VAPOUT.Z.Find(i),
           ((FV_OUT + eps) * Y.Find(i)) + b.Sigma(ABOVES, [&](const char* j) { return FV_AB.Find(j) * Y_AB.Find(i, j); }));
    b.Eq("QL_Eqn255", kGroup, (VAPOUT.F + eps) * VAPOUT.H,
         ((FV_OUT + eps) * HV) + b.Sigma(ABOVES, [&](const char* j) { return FV_AB.Find(j) * HV_AB.Find(j); }));
  } else {
    b.Eq("QL_Eqn256", kGroup, VAPOUT.F, FV_OUT);
    PortCopy{b, *this, VAPOUT, Y, HV, vapourDensity}({{Row::Z, 257}, {Row::H, 258}});
  }
  PortCopy{b, *this, VAPOUT, Y, HV, vapourDensity}({{Row::P, 259}, {Row::T, 260}, {Row::AV, 261}, {Row::V, 262}});
  b.Eq("QL_Eqn263", kGroup, LIQOUT.F, FL_OUT);
  PortCopy{b, *this, LIQOUT, X, HL, [&] { return RHOML / MWL; }}(
      {{Row::Z, 264}, {Row::H, 265}, {Row::P, 266}, {Row::T, 267}, {Row::AV, 268}, {Row::V, 269}});

  for (const char* k : b.Strings(VAPDRAW.m_ConnectionNames)) {
    QL_MATERIALPORT& d = VAPDRAW.CONNECTION.Find(k);
    QL_StageProcedure<QLProc_PCHAIRX>(b, QL_StageCallId::VapourDraw, [&](QL_ProcArgs& a) {
      a.Real(1.0).Var(P).Var(*F_MAX).Var(*P_MIN).Var(*P_MAX).Var(*DEL_PL).Var(*DEL_PU).Int(0);
      a.Var(d.AV).Var(FV_OVER.Find(k));
    });
    PortCopy{b, *this, d, Y, HV, vapourDensity}({{Row::Z, 271}, {Row::T, 272}, {Row::P, 273}, {Row::H, 274}, {Row::V, 275}});
  }

  // The liquid draws: under "Calculated" the draw routine gives the port's
  // availability and the overflow, otherwise the port is always available.
  struct LiquidDraw {
    QL_QL_MOMATERIALPORT& draw;
    QL_StageCallId call;
    int first;  // the QL_Eqn number of its AV row
    QL_ARRAY_S<QL_MOLEFRACTION>& x;
    QL_VarParam &h, &rhoml, &mwl;
    std::function<void(QL_ProcArgs&, const char*)> args;
  };
  const LiquidDraw draws[] = {
      {LIQDRAW, QL_StageCallId::LiquidDraw, 277, X, HL, RHOML, MWL,
       [&](QL_ProcArgs& a, const char* k) {
         a.Real(1.0).Var(VL).Var(*F_MAX).Var(*V_HEEL).Var(V).Var(*DEL_VL).Var(*DEL_VU).Int(1);
         a.Var(LIQDRAW.CONNECTION.Find(k).AV).Var(FL_OVER.Find(k));
       }},
      {LIQ1DRAW, QL_StageCallId::Liquid1Draw, 284, X1, HL1, RHOML1, MWL1,
       [&](QL_ProcArgs& a, const char* k) {
         a.Real(1.0).Var(VL1).Var(VL2).Var(*F_MAX).Var(V).Var(DEL_VL1).Var(*DEL_VU);
         a.Var(LIQ1DRAW.CONNECTION.Find(k).AV).Var(FL1_OVER.Find(k));
       }},
      {LIQ2DRAW, QL_StageCallId::Liquid2Draw, 291, X2, HL2, RHOML2, MWL2,
       [&](QL_ProcArgs& a, const char* k) {
         a.Real(1.0).Var(VL2).Var(VL1).Var(*F_MAX).Var(V).Var(DEL_VL2).Var(*DEL_VU);
         a.Var(LIQ2DRAW.CONNECTION.Find(k).AV).Var(FL2_OVER.Find(k));
       }},
  };
  for (const LiquidDraw& l : draws) {
    for (const char* k : b.Strings(l.draw.m_ConnectionNames)) {
      QL_MATERIALPORT& d = l.draw.CONNECTION.Find(k);
      PortCopy copy{b, *this, d, l.x, l.h, [&] { return l.rhoml / l.mwl; }};
      const int a = l.first;
      if (b.Is(*PRESSUREHOLDUPS, "Calculated")) {
        if (l.call == QL_StageCallId::LiquidDraw)
          QL_StageProcedure<QLProc_PCHAIRX>(b, l.call, [&](QL_ProcArgs& p) { l.args(p, k); });
        else
          QL_StageProcedure<QLProc_PL12CHAIRX>(b, l.call, [&](QL_ProcArgs& p) { l.args(p, k); });
      } else {
        copy({{Row::AV, a}});
      }
      copy({{Row::P, a + 1}, {Row::Z, a + 2}, {Row::T, a + 3}, {Row::H, a + 4}, {Row::V, a + 5}});
    }
  }
}

void QL_STAGEZW::HeatAndTransport(EquationBuilder& b) {
  QL_STRINGSET& comps = *ComponentList;
  auto& mwc = *MWC;
  const bool calculated = b.Is(*PRESSUREHOLDUPS, "Calculated");
  QL_StageProcedure<QLProc_PQSPEC>(b, QL_StageCallId::Duty, [&](QL_ProcArgs& a) {
    a.Var(DUTY).Var(T).Var(*T_MIN).Var(*T_MAX).Var(*DELTA_T).Var(QRT);
  });
  if (calculated)
    QL_StageProcedure<QLProc_PMINRAMPA>(b, QL_StageCallId::DutyRamp, [&](QL_ProcArgs& a) {
      a.Var(QRT).Var(VL).Var(*DEL_VL).Var(V).Var(Q);
    });
  else
    b.Eq("QL_Eqn299", kGroup, Q, QRT);
  if (b.Flag(*HEATLOSS))
    b.Eq("QL_Eqn300", kGroup, QENV, (UENV * AENV) * (*KW_TO_GJ_HR * (*TAMB - T)));
  else
    b.Zero("QL_Eqn301", kGroup, QENV);
  b.Eq("QL_Eqn302", kGroup, QNET, Q + QENV);

  // A liquid's mass fraction, its divisor floored and the fraction capped at 1.
  auto massFraction = [&](const char* name, QL_ARRAY_S<QL_MASSFRACTION>& xm, QL_ARRAY_S<QL_MOLEFRACTION>& x,
                          QL_VarParam& mw, const char* i) {
    b.Eq(name, kGroup, xm.Find(i), Min((x.Find(i) * mwc.Find(i)) / Max(mw, 1e-05), 1));
  };
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn303", kGroup, MMC.Find(i), MM * ZM.Find(i));
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn304", kGroup, YM.Find(i) * MWV, Y.Find(i) * mwc.Find(i));
  for (const char* i : b.Strings(comps)) massFraction("QL_Eqn305", XM, X, MWL, i);
  const bool twoLiquids = RQValue::CompareCI(b.Text(*VALIDPHASES), "Vapor-Liquid-FreeWater") == 0 ||
                          RQValue::CompareCI(b.Text(*VALIDPHASES), "Vapor-Liquid-Liquid") == 0;
  if (twoLiquids)
    for (const char* i : b.Strings(comps)) {
      massFraction("QL_Eqn306", XM1, X1, MWL1, i);
      massFraction("QL_Eqn307", XM2, X2, MWL2, i);
    }
  if (calculated) b.Eq("QL_Eqn308", kGroup, MMV, MV * MWV);
  b.Eq("QL_Eqn309", kGroup, MML, ML * MWL);
  if (twoLiquids) {
    b.Eq("QL_Eqn310", kGroup, MML1, ML1 * MWL1);
    b.Eq("QL_Eqn311", kGroup, MML2, ML2 * MWL2);
  }
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn312", kGroup, MMC.Find(i), MC.Find(i) * mwc.Find(i));
  b.Eq("QL_Eqn313", kGroup, MM, b.Sigma(comps, [&](const char* i) { return Ex(MMC.Find(i)); }));

  // Transport properties: from the property routines where the options ask
  // for them, held at constants otherwise or while the liquid is (nearly) gone.
  auto property = [&](QL_StageCallId id, auto* cls, QL_ARRAY_S<QL_MOLEFRACTION>& x, QL_VarParam& out) {
    using Proc = std::remove_pointer_t<decltype(cls)>;
    QL_StageProcedure<Proc>(
        b, id,
        [&](QL_ProcArgs& a) {
          a.Var(T).Var(P).Array(comps, [&](const char* i) -> QL_VarParam& { return x.Find(i); }).Var(out);
        },
        &ComponentList);
  };
  const bool reduced = !b.Is(*PRESSUREHOLDUPS, "Fixed");
  const char* type = b.Text(INTTYPE);
  auto typeIn = [&](const char* literal) {
    QL_StrSetValue set(literal);
    return IsInSet(type, &set) != 0;
  };
  const bool gateA = b.Flag(*CALCPROPS) || (reduced && typeIn("Packing\"Vendor Packing\"Vendor Tray\""));
  const bool gateB = b.Flag(*CALCPROPS) || (reduced && typeIn("Vendor Packing\"Vendor Tray\""));
  auto* liquidViscosity = static_cast<QLProc_PVISC_LIQ*>(nullptr);
  if (gateA && b.Flag(*TEARVISCOSITY))
    property(QL_StageCallId::TornLiquidViscosity, liquidViscosity, X, VISCL);
  else if (gateA)
    b.If("QL_If119", Ex(ML) > 1e-06, [&] { property(QL_StageCallId::LiquidViscosity, liquidViscosity, X, VISCL); })
        .Else([&] { b.Res("QL_Eqn316", kGroup, Ex(-1.0) + VISCL); });
  else
    b.Res("QL_Eqn317", kGroup, Ex(-1.0) + VISCL);
  if (gateB) {
    property(QL_StageCallId::VapourViscosity, static_cast<QLProc_PVISC_VAP*>(nullptr), Y, VISCV);
    b.If("QL_If121", Ex(ML) > 1e-05, [&] {
       property(QL_StageCallId::SurfaceTension, static_cast<QLProc_PSURF_TENS*>(nullptr), X, SURFL);
     }).Else([&] { b.Res("QL_Eqn320", kGroup, Ex(-0.05) + SURFL); });
  } else {
    b.Res("QL_Eqn321", kGroup, Ex(-0.05) + SURFL);
    b.Res("QL_Eqn322", kGroup, Ex(-1.0) + VISCV);
  }
  b.Eq("QL_Eqn323", kGroup, RHOMV, RHOV * MWV);
}
