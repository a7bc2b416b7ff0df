// The charge (groups 923 to 926) and its split between the column and the pot
// with the units' component holdups (groups 939 to 950).
#include "totalrefluxchpzw.h"

#include "../../procedures/column_procs.h"

void QL_TOTALREFLUXCHPZW::Charge(EquationBuilder& b) {
  QL_STRINGSET& components = *ComponentList;
  auto weighted = [&] { return b.Sigma(components, [&](const char* d) { return Ex((*MWC).Find(d)) * ZCHARGE.Find(d); }); };
  auto fractions = [&] { return b.Sigma(components, [&](const char* d) -> Ex { return ZCHARGE.Find(d); }); };
  b.Eq("QL_Eqn1", 923, HOMFRACD, HOMFRAC);
  for (const char* c : b.Strings(components))
    b.Eq("QL_Eqn2", 924, Ex(ZMCHARGE.Find(c)) * weighted(), (fractions() * ZCHARGE.Find(c)) * (*MWC).Find(c));
  b.Eq("QL_Eqn3", 925, Ex(MWCHARGE) * fractions(), weighted());
  b.Eq("QL_Eqn4", 926, Ex(MCHARGE) * MWCHARGE, MMCHARGE);
}

void QL_TOTALREFLUXCHPZW::ChargeSplit(EquationBuilder& b, const Phases& ph) {
  QL_STRINGSET& components = *ComponentList;
  const int n = b.Int(*NSTAGEACT);
  const bool drum = HasDrum(b);
  QL_POTZW& pot = Pot();
  QL_CONDENSERZW& cond = Condenser();
  // The column's share of component c on stage j: HOMFRAC * (MLTR x + MVTR y).
  auto held = [&](int j, const char* c) {
    QL_STAGEZW& st = Stage(j);
    return Ex(HOMFRAC) * ((Ex(MLTR.Find(j)) * st.X.Find(c)) + (Ex(MVTR.Find(j)) * st.Y.Find(c)));
  };

  for (const char* c : b.Strings(components))
    b.Eq("QL_Eqn75", 939, MCCHARGE.Find(c),
         (Ex(MCHARGE) * ZCHARGE.Find(c)) / b.Sigma(components, [&](const char* d) -> Ex { return ZCHARGE.Find(d); }));

  // What the stages and the drum hold, both sides scaled by 1/MSCALE.
  QL_SetValue stages(b.SetOf(STAGES));
  stages -= n;
  for (const char* c : b.Strings(components)) {
    Ex column = b.Sigma(stages, [&](int j) { return held(j, c); });
    if (drum) column = column + ((Ex(HOMFRAC) * MLTR.Find(1)) * Drum().X.Find(c));
    b.Eq(drum ? "QL_Eqn76" : "QL_Eqn77", 940, (1.0 / Ex(*MSCALE)) * MCREST.Find(c), column * (1.0 / Ex(*MSCALE)));
  }

  // The pot keeps the rest of the charge, never below 0; at a total-reflux
  // start through the torn copy MCPOTNEW -> MCPOT.
  auto rest = [&](const char* c) { return Max(0, Ex(MCCHARGE.Find(c)) - MCREST.Find(c)); };
  if (b.Is(*INITMODE, "TotalRefluxStart")) {
    for (const char* c : b.Strings(components)) b.Eq("QL_Eqn78", 941, MCPOTNEW.Find(c), rest(c));
    for (const char* c : b.Strings(components))
      Call<QLProc_PCOPY1>(b, 79, 941, [&](QL_ProcArgs& a) { a.Var(MCPOTNEW.Find(c)).Var(MCPOT.Find(c)); });
  } else {
    for (const char* c : b.Strings(components)) b.Eq("QL_Eqn80", 941, MCPOT.Find(c), rest(c));
  }
  for (const char* c : b.Strings(components))
    b.Eq("QL_Eqn81", 942, MCFINAL.Find(c), Ex(MCREST.Find(c)) + MCPOT.Find(c));

  QL_IntSetValue potOnly(nullptr);
  potOnly += n;
  QL_SetValue torn(b.SetOf(ALLSTAGES));
  torn -= potOnly;
  for (int j : QL_IntKeys(torn)) b.Eq("QL_Eqn82", 943, M.Find(j), Ex(MLTR.Find(j)) + MVTR.Find(j));

  auto potHoldup = [&] { return b.Sigma(components, [&](const char* c) -> Ex { return MCPOT.Find(c); }); };
  b.Eq("QL_Eqn83", 944, MPOT, potHoldup());
  b.Eq("QL_Eqn84", 945, pot.M, MPOT);
  b.Res("QL_Eqn85", 946, Ex(pot.ML) + (Ex(MVPOT) - pot.M));
  if (ph.twoLiquids) {
    b.Res("QL_Eqn86", 947, Ex(pot.ML1) + (Ex(pot.ML2) - pot.ML));
    b.Eq("QL_Eqn87", 947, pot.ML2, Ex(BETA2.Find(n)) * pot.ML);
  }

  for (const char* c : b.Strings(components)) {
    if (ph.secondLiquid) b.Eq("QL_Eqn88", 948, cond.X.Find(c), QL_TrMixed(cond.LF2, cond.X1.Find(c), cond.X2.Find(c)));
    b.Eq("QL_Eqn89", 948, MC.Find(1, c), (Ex(HOMFRAC) * MLTR.Find(1)) * cond.X.Find(c));
    if (drum) b.Eq("QL_Eqn90", 948, Drum().MC.Find(c), MC.Find(1, c));
  }
  for (int j : QL_IntKeys(ColumnStages(b))) {
    QL_STAGEZW& st = Stage(j);
    for (const char* c : b.Strings(components)) {
      if (ph.twoLiquids) b.Eq("QL_Eqn91", 949, st.X.Find(c), QL_TrMixed(st.LF2, st.X1.Find(c), st.X2.Find(c)));
      b.Eq("QL_Eqn92", 949, MC.Find(j, c), held(j, c));
      b.Eq("QL_Eqn93", 949, st.MC.Find(c), MC.Find(j, c));
    }
  }

  // The pot's liquid: x (max(1e-15, sum MCPOT - MVPOT)) = MCPOT - MVPOT y,
  // written without a division.
  for (const char* c : b.Strings(components)) {
    b.Res("QL_Eqn94", 950,
          (Ex(pot.X.Find(c)) * Max(1e-15, potHoldup() - MVPOT)) + ((Ex(MVPOT) * pot.Y.Find(c)) - MCPOT.Find(c)));
    b.Eq("QL_Eqn95", 950, pot.MC.Find(c), MCPOT.Find(c));
  }
}
