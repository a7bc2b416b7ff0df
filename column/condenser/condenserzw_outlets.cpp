// The condenser's inlet, its mole and energy balances, and its outlets: the
// vapour product of a partial condenser and one liquid product or two.
#include "../../procedures/phase_property_procs.h"
#include "condenserzw.h"

namespace {

const int kGroup = 532;

}  // namespace

void QL_CONDENSERZW::InletAndBalances(EquationBuilder& b) {
  QL_STRINGSET& comps = *ComponentList;
  auto& mwc = *MWC;
  b.Eq("QL_Eqn29", kGroup, TIN, VAPIN.T);
  for (const char* j : QL_StrKeys(b.Common(comps, *VAPIN.ComponentList)))
    b.Eq("QL_Eqn30", kGroup, ZIN.Find(j), VAPIN.Z.Find(j));
  for (const char* j : b.Strings(comps))
    b.Eq("QL_Eqn31", kGroup, ZMIN.Find(j) * b.Sigma(comps, [&](const char* k) { return mwc.Find(k) * ZIN.Find(k); }),
         (b.Sigma(comps, [&](const char* k) { return Ex(ZIN.Find(k)); }) * ZIN.Find(j)) * mwc.Find(j));

  // Q enters on the inlet side: the heat supplied, negative when removed.
  const bool vl = b.Is(*VALIDPHASES, "Vapor-Liquid");
  const bool two = TwoLiquids(b);
  Ex liquids = vl ? Ex(LIQOUT.F) : Ex(LIQ1OUT.F) + LIQ2OUT.F;
  auto liquidHeat = [&]() -> Ex {
    return vl ? LIQOUT.F * LIQOUT.H : (LIQ1OUT.F * LIQ1OUT.H) + (LIQ2OUT.F * LIQ2OUT.H);
  };
  if (Partial(b)) {
    if (vl || two) {
      const char* names[] = {"QL_Eqn32", "QL_Eqn33", "QL_Eqn34", "QL_Eqn35", "QL_If22"};
      const char* namesTwo[] = {"QL_Eqn36", "QL_Eqn37", "QL_Eqn38", "QL_Eqn39", "QL_If25"};
      const char* const* n = vl ? names : namesTwo;
      b.Eq(n[0], kGroup, VAPIN.F, liquids + VAPOUT.F);
      auto energy = [&](const char* name) {
        b.Res(name, kGroup, (VAPIN.F * VAPIN.H) + (Q - (liquidHeat() + (VAPOUT.F * VAPOUT.H))));
      };
      if (b.Is(PARTIALSPEC, "Coolant temperature")) {
        // With no vapour coming in, the condenser stands at the coolant's outlet temperature.
        b.If(n[4], Abs(VAPIN.F) > *EPS, [&] { energy(n[1]); }).Else([&] { b.Eq(n[2], kGroup, T, TCOOLOUT); });
      } else {
        energy(n[3]);
      }
    }
  } else if (b.Is(CONDENSERTYPE, "Total")) {
    if (vl) {
      b.Eq("QL_Eqn40", kGroup, VAPIN.F, LIQOUT.F);
      b.Res("QL_Eqn41", kGroup, (VAPIN.F * VAPIN.H) + (Q - liquidHeat()));
    } else if (two) {
      b.Eq("QL_Eqn42", kGroup, VAPIN.F, liquids);
      b.Res("QL_Eqn43", kGroup, (VAPIN.F * VAPIN.H) + (Q - liquidHeat()));
    }
  }
  for (const char* j : QL_StrKeys(b.Common(comps, *VAPIN.ComponentList)))
    b.Eq("QL_Eqn44", kGroup, Z.Find(j), VAPIN.Z.Find(j));
}

void QL_CONDENSERZW::OutletComposition(EquationBuilder& b, const char* name, QL_MATERIALPORT& port,
                                       QL_CondenserMoleFractions& x) {
  for (const char* j : QL_StrKeys(b.Common(*port.ComponentList, *ComponentList)))
    b.Eq(name, kGroup, port.Z.Find(j), x.Find(j));
}

void QL_CONDENSERZW::VapourOutlet(EquationBuilder& b) {
  if (Partial(b)) {
    b.Eq("QL_Eqn45", kGroup, VAPOUT.F, Max(VAPIN.F, 1e-15) * VF);
    b.Eq("QL_Eqn46", kGroup, VAPOUT.T, T);
    b.Eq("QL_Eqn47", kGroup, VAPOUT.P, P);
    b.Eq("QL_Eqn48", kGroup, VAPOUT.H, HV);
    OutletComposition(b, "QL_Eqn49", VAPOUT, Y);
    b.Eq("QL_Eqn50", kGroup, VAPOUT.AV, VAPIN.AV);
    b.Eq("QL_Eqn51", kGroup, 1.0, VAPOUT.V * RHOV);
    b.Eq("QL_Eqn52", kGroup, FVOUT, VAPOUT.F);
    b.Eq("QL_Eqn53", kGroup, FMVOUT, FVOUT * MWV);
  }
  // The liquid leaves at T, or at TSUB while it is subcooled.
  if (Subcooling(b))
    b.If("QL_If31", SubcooledCondition(), [&] { b.Eq("QL_Eqn54", kGroup, T_CALC, TSUB); }).Else([&] {
      b.Eq("QL_Eqn55", kGroup, T_CALC, T);
    });
  else
    b.Eq("QL_Eqn56", kGroup, T_CALC, T);
}

Ex QL_CONDENSERZW::SubcooledCondition() { return (Ex(VF) < 1) && (Ex(TSUB) < (Ex(-1e-05) + T)); }

void QL_CONDENSERZW::SubcooledLiquid(EquationBuilder& b, const LiquidOut& l) {
  QL_STRINGSET& comps = *ComponentList;
  auto property = [&](auto* proc, int k, QL_VarParam& out) {
    using Proc = std::remove_pointer_t<decltype(proc)>;
    b.Procedure<Proc>(
        l.names[k], kGroup, l.callSites[k], 0, 0,
        [&](QL_ProcArgs& a) {
          a.Var(TSUB).Var(P).Array(comps, [&](const char* j) -> QL_VarParam& { return l.x.Find(j); }).Var(out);
        },
        &ComponentList);
  };
  if (Subcooling(b)) {
    b.If(l.ifName, SubcooledCondition(), [&] {
       property(static_cast<QLProc_PENTH_MOL_LIQ*>(nullptr), 0, l.hlOut);
       property(static_cast<QLProc_PDENS_MOL_LIQ*>(nullptr), 1, l.rholOut);
     }).Else([&] {
      b.Eq(l.names[2], kGroup, l.hlOut, l.hl);
      b.Eq(l.names[3], kGroup, l.rholOut, l.rhol);
    });
  } else {
    b.Eq(l.names[4], kGroup, l.hlOut, l.hl);
    b.Eq(l.names[5], kGroup, l.rholOut, l.rhol);
  }
}

void QL_CONDENSERZW::OneLiquid(EquationBuilder& b) {
  b.Eq("QL_Eqn57", kGroup, FMLOUT, FLOUT * MWL);
  OutletComposition(b, "QL_Eqn58", LIQOUT, X);
  b.Eq("QL_Eqn59", kGroup, LIQOUT.AV, VAPIN.AV);
  b.Eq("QL_Eqn60", kGroup, LIQOUT.P, P);
  b.Eq("QL_Eqn61", kGroup, FLOUT, LIQOUT.F);
  SubcooledLiquid(b, {X,
                      HL_OUT,
                      RHOL_OUT,
                      HL,
                      RHOL,
                      {"QL_Eqn62", "QL_Eqn63", "QL_Eqn64", "QL_Eqn65", "QL_Eqn66", "QL_Eqn67"},
                      {0xE0C1150, 0xE0C0F20},
                      "QL_If34"});
  b.Eq("QL_Eqn68", kGroup, LIQOUT.T, T_CALC);
  b.Eq("QL_Eqn69", kGroup, 1.0, LIQOUT.V * RHOL_OUT);
  b.Eq("QL_Eqn70", kGroup, LIQOUT.H, HL_OUT);
}

void QL_CONDENSERZW::TwoLiquidOutlets(EquationBuilder& b) {
  b.Eq("QL_Eqn71", kGroup, LIQ1OUT.F, Max(VAPIN.F, 1e-15) * LF1);
  OutletComposition(b, "QL_Eqn72", LIQ1OUT, X1);
  SubcooledLiquid(b, {X1,
                      HL1_OUT,
                      RHOL1_OUT,
                      HL1,
                      RHOL1,
                      {"QL_Eqn73", "QL_Eqn74", "QL_Eqn75", "QL_Eqn76", "QL_Eqn77", "QL_Eqn78"},
                      {0xE0C19A0, 0xE0C10E0},
                      "QL_If37"});
  b.Eq("QL_Eqn79", kGroup, LIQ1OUT.T, T_CALC);
  b.Eq("QL_Eqn80", kGroup, LIQ1OUT.H, HL1_OUT);
  b.Eq("QL_Eqn81", kGroup, 1.0, LIQ1OUT.V * RHOL1_OUT);
  SubcooledLiquid(b, {X2,
                      HL2_OUT,
                      RHOL2_OUT,
                      HL2,
                      RHOL2,
                      {"QL_Eqn82", "QL_Eqn83", "QL_Eqn84", "QL_Eqn85", "QL_Eqn86", "QL_Eqn87"},
                      {0xE0C2260, 0xE0C1A10},
                      "QL_If39"});
  b.Eq("QL_Eqn88", kGroup, LIQ2OUT.T, T_CALC);
  b.Eq("QL_Eqn89", kGroup, LIQ2OUT.H, HL2_OUT);
  OutletComposition(b, "QL_Eqn90", LIQ2OUT, X2);
  b.Eq("QL_Eqn91", kGroup, 1.0, LIQ2OUT.V * RHOL2_OUT);
  b.Eq("QL_Eqn92", kGroup, FML1OUT, FL1OUT * MWL1);
  b.Eq("QL_Eqn93", kGroup, FML2OUT, FL2OUT * MWL2);
  b.Eq("QL_Eqn94", kGroup, LIQ1OUT.P, P);
  b.Eq("QL_Eqn95", kGroup, LIQ2OUT.P, P);
  b.Eq("QL_Eqn96", kGroup, LIQ1OUT.AV, VAPIN.AV);
  b.Eq("QL_Eqn97", kGroup, LIQ2OUT.AV, VAPIN.AV);
  b.Eq("QL_Eqn98", kGroup, FL1OUT, LIQ1OUT.F);
  b.Eq("QL_Eqn99", kGroup, FL2OUT, LIQ2OUT.F);
  b.Eq("QL_Eqn100", kGroup, FLOUT, FL1OUT + FL2OUT);
  b.Eq("QL_Eqn101", kGroup, FMLOUT, FML1OUT + FML2OUT);
  b.Eq("QL_Eqn102", kGroup, HL_OUT, (BETA * HL1_OUT) + ((1 - Ex(BETA)) * HL2_OUT));
}
