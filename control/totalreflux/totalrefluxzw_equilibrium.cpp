// The bubble points of the units (group 854): each unit is flashed at its
// pressure and VFBUB (fixed at 0) with the vapour of the unit below it, the
// pot with its own liquid. With one liquid in the stages and the pot (the
// second liquid at most in the condenser) the stages and the pot take the
// two-phase flash; otherwise every unit takes a three-phase one and closes
// its liquid fractions.
#include <climits>

#include "totalrefluxzw.h"

#include "../../procedures/flash_procs.h"

namespace {

// The elements of a composition array, by component: a flash's feed or output.
std::function<QL_VarParam&(const char*)> ElementsOf(QL_ARRAY_S<QL_MOLEFRACTION>& x) {
  return [&x](const char* c) -> QL_VarParam& { return x.Find(c); };
}

}  // namespace

template <class U>
void QL_TOTALREFLUXZW::FlashUnit(EquationBuilder& b, int eqn, Flash kind, U& u,
                                 const std::function<QL_VarParam&(const char*)>& feed,
                                 QL_ARRAY_S<QL_MOLEFRACTION>* liquid) {
  QL_STRINGSET& components = *ComponentList;
  const auto over = ElementsOf;
  auto inputs = [&](QL_ProcArgs& a) { a.Var(u.P).Var(VFBUB).Array(components, feed); };
  auto threePhaseOutputs = [&](QL_ProcArgs& a) {
    a.Var(u.T).Array(components, over(u.Y)).Array(components, over(u.X1)).Array(components, over(u.X2));
    a.Var(u.LF2).Var(u.HV).Var(u.HL1).Var(u.HL2);
  };
  switch (kind) {
    case Flash::TwoPhase:
      Call<QLProc_PFLASHPV>(b, eqn, 854, [&](QL_ProcArgs& a) {
        inputs(a);
        a.Var(u.T).Array(components, over(u.Y)).Array(components, over(liquid ? *liquid : u.X));
        a.Var(u.HV).Var(u.HL);
      });
      return;
    case Flash::Decant:
      Call<QLProc_PFLASH3PV>(b, eqn, 854, [&](QL_ProcArgs& a) {
        inputs(a);
        a.Str("DECANT");
        threePhaseOutputs(a);
      });
      return;
    case Flash::KeyComponents: {
      const RQValue keys = PotKeyComponents(b.SetOf(*KEYCOMPS));
      Call<QLProc_PFLASH3PVKC>(b, eqn, 854, [&](QL_ProcArgs& a) {
        inputs(a);
        a.Var(RIGOR).Var(*LIQIDMETHOD).Array(keys, [&](const char* k) -> QL_VarParam& { return KEYCOMPSA.Find(k); });
        threePhaseOutputs(a);
      });
      return;
    }
  }
}

void QL_TOTALREFLUXZW::Equilibrium(EquationBuilder& b) {
  // Which flash the stages and the pot, and which the condenser take, by
  // VALIDPHASES; any other value takes the last row.
  struct Choice {
    const char* phases;
    Flash stages, condenser;
  };
  static const Choice kChoices[] = {
      {"Vapor-Liquid", Flash::TwoPhase, Flash::TwoPhase},
      {"Vapor-Liquid-FreeWaterCondenser", Flash::TwoPhase, Flash::Decant},
      {"Vapor-Liquid-LiquidCondenser", Flash::TwoPhase, Flash::KeyComponents},
      {"Vapor-Liquid-Liquid", Flash::KeyComponents, Flash::KeyComponents},
      {nullptr, Flash::Decant, Flash::Decant},
  };
  const Choice* choice = kChoices;
  while (choice->phases && !b.Is(*VALIDPHASES, choice->phases)) ++choice;
  const Flash stages = choice->stages, condenser = choice->condenser;
  // A three-phase flash's equation: its key-component form, else its "DECANT" one.
  auto pick = [](Flash kind, int keyComponents, int decant) {
    return kind == Flash::KeyComponents ? keyComponents : decant;
  };

  QL_POTZW& pot = Pot();
  const int n = b.Int(*NSTAGEACT);
  const bool columnStages = n > 2;
  // A flash's feed: the composition of the unit below (the pot's own liquid
  // for the pot).
  const auto feedOf = ElementsOf;
  // The stages between the top one and the one above the pot: ALLSTAGES less
  // {1, NSTAGEACT - 1, NSTAGEACT}.
  auto interior = [&] {
    QL_IntSetValue ends(n, INT_MIN);
    ends += n - 1;
    QL_IntSetValue skipped("1\"");
    skipped += ends;
    QL_SetValue stages(b.SetOf(ALLSTAGES));
    stages -= skipped;
    return stages;
  };
  // The condenser fed from the top stage, or from the pot without stages.
  auto condenserFeed = [&]() -> QL_ARRAY_S<QL_MOLEFRACTION>& { return columnStages ? Stage(2).Y : pot.Y; };
  // The closures of a unit's two liquids: the fractions sum to 1.
  auto fractionsSum = [&](int eqn, QL_VarParam& lf1, QL_VarParam& lf2) {
    b.Res(QL_NumberedName("QL_Eqn", eqn), 854, Ex(lf1) + (-1.0 + Ex(lf2)));
  };
  auto stageSplit = [&](int eqn, QL_STAGEZW& st) {
    b.Res(QL_NumberedName("QL_Eqn", eqn), 854,
          Ex(st.BETA) + (-1.0 + (Ex(st.LF2) / Max(Ex(st.LF1) + st.LF2, 1e-05))));
  };
  QL_CONDENSERZW& cond = Condenser();

  if (stages == Flash::TwoPhase) {
    // One liquid in the stages and the pot; the pot's liquid goes to XPOT.
    FlashUnit(b, 94, Flash::TwoPhase, pot, feedOf(pot.X), &XPOT);
    QL_SetValue potComponents(b.SetOf(*pot.ComponentList));
    potComponents *= b.SetOf(*pot.ComponentList);
    for (const char* c : QL_StrKeys(potComponents)) b.Eq("QL_Eqn95", 854, pot.Z.Find(c), pot.X.Find(c));
    if (columnStages) {
      for (int i : QL_IntKeys(interior())) FlashUnit(b, 96, Flash::TwoPhase, Stage(i), feedOf(Stage(i + 1).Y));
      FlashUnit(b, 97, Flash::TwoPhase, Stage(n - 1), feedOf(pot.Y));
    }
    if (condenser == Flash::TwoPhase) {
      FlashUnit(b, columnStages ? 98 : 99, Flash::TwoPhase, cond, feedOf(condenserFeed()));
      return;
    }
    FlashUnit(b, columnStages ? pick(condenser, 100, 101) : pick(condenser, 102, 103), condenser, cond,
              feedOf(condenserFeed()));
    fractionsSum(104, cond.LF1, cond.LF2);
    b.Eq("QL_Eqn105", 854, cond.BETA, cond.LF1);
    return;
  }

  // Two liquids throughout: the condenser, the pot, then the stages.
  FlashUnit(b, columnStages ? pick(stages, 106, 107) : pick(stages, 108, 109), stages, cond,
            feedOf(condenserFeed()));
  fractionsSum(110, cond.LF1, cond.LF2);
  b.Eq("QL_Eqn111", 854, cond.BETA, cond.LF1);
  FlashUnit(b, pick(stages, 112, 113), stages, pot, feedOf(pot.X));
  fractionsSum(114, pot.LF1, pot.LF2);
  if (!columnStages) return;
  for (int i : QL_IntKeys(interior())) {
    QL_STAGEZW& st = Stage(i);
    FlashUnit(b, pick(stages, 115, 116), stages, st, feedOf(Stage(i + 1).Y));
    fractionsSum(117, st.LF1, st.LF2);
    stageSplit(118, st);
  }
  QL_STAGEZW& bottom = Stage(n - 1);
  FlashUnit(b, pick(stages, 119, 120), stages, bottom, feedOf(pot.Y));
  fractionsSum(121, bottom.LF1, bottom.LF2);
  stageSplit(122, bottom);
}
