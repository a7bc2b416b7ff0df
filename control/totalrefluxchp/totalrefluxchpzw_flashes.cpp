// The bubble points with one liquid on the stages and in the pot (group
// 951): each unit is flashed at its own pressure and VFBUB (fixed at 0) with
// the vapour of the unit below it, the pot with its own liquid. The condenser
// takes a two-phase flash with "Vapor-Liquid", else a three-phase one (with
// the key components, or "DECANT") and closes its two liquids' split.
#include <climits>

#include "totalrefluxchpzw.h"

#include "../../procedures/flash_procs.h"

namespace {

using Fractions = QL_ARRAY_S<QL_MOLEFRACTION>;

std::function<QL_VarParam&(const char*)> ElementsOf(Fractions& x) {
  return [&x](const char* c) -> QL_VarParam& { return x.Find(c); };
}

}  // namespace

void QL_TOTALREFLUXCHPZW::Flashes(EquationBuilder& b, const Phases& ph) {
  if (!ph.oneLiquid) return;
  QL_STRINGSET& components = *ComponentList;
  const int n = b.Int(*NSTAGEACT);
  const bool columnStages = n > 2;
  QL_POTZW& pot = Pot();
  QL_CONDENSERZW& cond = Condenser();
  // A two-phase flash of unit u fed with feed, its liquid into liquid.
  auto twoPhase = [&](int eqn, auto& u, Fractions& feed, Fractions& liquid) {
    Call<QLProc_PFLASHPV>(b, eqn, 951, [&](QL_ProcArgs& a) {
      a.Var(u.P).Var(VFBUB).Array(components, ElementsOf(feed));
      a.Var(u.T).Array(components, ElementsOf(u.Y)).Array(components, ElementsOf(liquid)).Var(u.HV).Var(u.HL);
    });
  };

  twoPhase(96, pot, pot.X, XPOT);
  QL_SetValue potComponents(b.SetOf(*pot.ComponentList));
  potComponents *= b.SetOf(*pot.ComponentList);
  for (const char* c : QL_StrKeys(potComponents)) b.Eq("QL_Eqn97", 951, pot.Z.Find(c), pot.X.Find(c));
  if (columnStages) {
    // Every stage but the one above the pot is fed from the stage below it.
    QL_IntSetValue ends(n, INT_MIN);
    ends += n - 1;
    QL_IntSetValue skipped("1\"");
    skipped += ends;
    QL_SetValue interior(b.SetOf(ALLSTAGES));
    interior -= skipped;
    for (int i : QL_IntKeys(interior)) twoPhase(98, Stage(i), Stage(i + 1).Y, Stage(i).X);
    twoPhase(99, Stage(n - 1), pot.Y, Stage(n - 1).X);
  }
  // The condenser on the top stage, or on the pot without stages.
  Fractions& feed = columnStages ? Stage(2).Y : pot.Y;
  if (ph.vaporLiquid) {
    twoPhase(columnStages ? 100 : 101, cond, feed, cond.X);
    return;
  }
  if (!ph.condenserOnly) return;
  auto threePhaseOutputs = [&](QL_ProcArgs& a) {
    a.Var(cond.T).Array(components, ElementsOf(cond.Y)).Array(components, ElementsOf(cond.X1));
    a.Array(components, ElementsOf(cond.X2)).Var(cond.LF2).Var(cond.HV).Var(cond.HL1).Var(cond.HL2);
  };
  if (b.Is(*VALIDPHASES, "Vapor-Liquid-LiquidCondenser")) {
    const RQValue keys = PotKeyComponents(b.SetOf(*KEYCOMPS));
    Call<QLProc_PFLASH3PVKC>(b, columnStages ? 102 : 104, 951, [&](QL_ProcArgs& a) {
      a.Var(cond.P).Var(VFBUB).Array(components, ElementsOf(feed));
      a.Var(RIGOR).Var(*LIQIDMETHOD).Array(keys, [&](const char* k) -> QL_VarParam& { return KEYCOMPSA.Find(k); });
      threePhaseOutputs(a);
    });
  } else {
    Call<QLProc_PFLASH3PV>(b, columnStages ? 103 : 105, 951, [&](QL_ProcArgs& a) {
      a.Var(cond.P).Var(VFBUB).Array(components, ElementsOf(feed)).Str("DECANT");
      threePhaseOutputs(a);
    });
  }
  b.Res("QL_Eqn106", 951, Ex(cond.LF1) + (-1.0 + Ex(cond.LF2)));
  b.Eq("QL_Eqn107", 951, cond.BETA, cond.LF1);
  b.Eq("QL_Eqn108", 951, cond.HL, (Ex(cond.LF1) * cond.HL1) + (Ex(cond.LF2) * cond.HL2));
}
