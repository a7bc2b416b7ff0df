// The bubble points with two liquids on the stages and in the pot (group
// 951): every unit takes a three-phase flash, with the key components under
// "Vapor-Liquid-Liquid", else with "DECANT". The condenser closes its two
// liquids' split by its own fractions; the pot and the stages give their
// liquid-2 share to BETA2 and mix their liquid enthalpy by it.
#include "totalrefluxchpzw.h"

void QL_TOTALREFLUXCHPZW::TwoLiquidFlashes(EquationBuilder& b, const Phases&) {
  const int n = b.Int(*NSTAGEACT);
  const bool columnStages = n > 2;
  const bool keys = b.Is(*VALIDPHASES, "Vapor-Liquid-Liquid");
  QL_POTZW& pot = Pot();
  QL_CONDENSERZW& cond = Condenser();

  ThreePhaseFlash(b, keys, columnStages ? 109 : 111, columnStages ? 110 : 112, cond,
                  columnStages ? Stage(2).Y : pot.Y, cond.LF2);
  b.Res("QL_Eqn113", 951, Ex(cond.LF1) + (-1.0 + Ex(cond.LF2)));
  b.Eq("QL_Eqn114", 951, cond.BETA, cond.LF1);
  b.Eq("QL_Eqn115", 951, cond.HL, (Ex(cond.LF1) * cond.HL1) + (Ex(cond.LF2) * cond.HL2));

  // A unit's liquid enthalpy mixed by its share of liquid 2.
  auto mixedEnthalpy = [&](int eqn, auto& u, QL_VarParam& beta2) {
    b.Eq(QL_NumberedName("QL_Eqn", eqn), 951, u.HL, QL_TrMixed(beta2, u.HL1, u.HL2));
  };
  QL_LIQFRACTION& potShare = BETA2.Find(n);
  ThreePhaseFlash(b, keys, 116, 117, pot, pot.X, potShare);
  mixedEnthalpy(118, pot, potShare);
  if (!columnStages) return;
  for (int i : QL_IntKeys(StagesFedFromAStage(b))) {
    ThreePhaseFlash(b, keys, 119, 120, Stage(i), Stage(i + 1).Y, BETA2.Find(i));
    mixedEnthalpy(121, Stage(i), BETA2.Find(i));
  }
  QL_STAGEZW& bottom = Stage(n - 1);
  ThreePhaseFlash(b, keys, 122, 123, bottom, pot.Y, BETA2.Find(n - 1));
  mixedEnthalpy(124, bottom, BETA2.Find(n - 1));
}
