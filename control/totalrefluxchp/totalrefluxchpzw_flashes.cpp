// The bubble points with one liquid on the stages and in the pot (group
// 951): each unit is flashed at its own pressure and VFBUB (fixed at 0) with
// the vapour of the unit below it, the pot with its own liquid. The condenser
// takes a two-phase flash with "Vapor-Liquid", else a three-phase one (with
// the key components, or "DECANT") and closes its two liquids' split.
#include "totalrefluxchpzw.h"

QL_SetValue QL_TOTALREFLUXCHPZW::StagesFedFromAStage(EquationBuilder& b) {
  return QL_TrStagesFedFromAStage(b.SetOf(ALLSTAGES), b.Int(*NSTAGEACT));
}

void QL_TOTALREFLUXCHPZW::Flashes(EquationBuilder& b, const Phases& ph) {
  if (!ph.oneLiquid) return TwoLiquidFlashes(b, ph);
  const int n = b.Int(*NSTAGEACT);
  const bool columnStages = n > 2;
  QL_POTZW& pot = Pot();
  QL_CONDENSERZW& cond = Condenser();

  TwoPhaseFlash(b, 96, pot, pot.X, XPOT);
  QL_SetValue potComponents(b.SetOf(*pot.ComponentList));
  potComponents *= b.SetOf(*pot.ComponentList);
  for (const char* c : QL_StrKeys(potComponents)) b.Eq("QL_Eqn97", 951, pot.Z.Find(c), pot.X.Find(c));
  if (columnStages) {
    for (int i : QL_IntKeys(StagesFedFromAStage(b))) TwoPhaseFlash(b, 98, Stage(i), Stage(i + 1).Y, Stage(i).X);
    TwoPhaseFlash(b, 99, Stage(n - 1), pot.Y, Stage(n - 1).X);
  }
  // The condenser on the top stage, or on the pot without stages.
  Fractions& feed = columnStages ? Stage(2).Y : pot.Y;
  if (ph.vaporLiquid) {
    TwoPhaseFlash(b, columnStages ? 100 : 101, cond, feed, cond.X);
    return;
  }
  if (!ph.condenserOnly) return;
  ThreePhaseFlash(b, b.Is(*VALIDPHASES, "Vapor-Liquid-LiquidCondenser"), columnStages ? 102 : 104,
                  columnStages ? 103 : 105, cond, feed, cond.LF2);
  b.Res("QL_Eqn106", 951, Ex(cond.LF1) + (-1.0 + Ex(cond.LF2)));
  b.Eq("QL_Eqn107", 951, cond.BETA, cond.LF1);
  b.Eq("QL_Eqn108", 951, cond.HL, (Ex(cond.LF1) * cond.HL1) + (Ex(cond.LF2) * cond.HL2));
}
