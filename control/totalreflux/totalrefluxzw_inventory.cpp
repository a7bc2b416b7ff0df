// The holdups of the stages and the drum and the charge's inventory (groups
// 844 to 853): at total reflux a stage holds liquid only; the charge is split
// into what the stages and the drum hold (scaled by HOMFRAC) and what is left
// for the pot, never below 0.
#include "totalrefluxzw.h"

#include "../../procedures/column_procs.h"

namespace {

// A unit's liquid split into liquid 1 and liquid 2 with their holdups, mass
// holdups and volumes: equations first .. first + 5.
template <class U>
void LiquidSplit(EquationBuilder& b, int first, int group, U& u) {
  auto eq = [&](int k, QL_VarParam& lhs, Ex rhs) { b.Eq(QL_NumberedName("QL_Eqn", first + k), group, lhs, rhs); };
  eq(0, u.ML1, Ex(u.LF1) * u.ML);
  eq(1, u.ML2, Ex(u.LF2) * u.ML);
  eq(2, u.MML1, Ex(u.ML1) * u.MWL1);
  eq(3, u.MML2, Ex(u.ML2) * u.MWL2);
  eq(4, u.VL1, Ex(u.ML1) / u.RHOL1);
  eq(5, u.VL2, Ex(u.ML2) / u.RHOL2);
}

}  // namespace

void QL_TOTALREFLUXZW::Holdups(EquationBuilder& b) {
  for (int i : b.Ints(*STAGES)) {
    QL_STAGEZW& st = Stage(i);
    b.Eq("QL_Eqn61", 844, Ex(st.M) * st.MWL, st.MM);
    b.Eq("QL_Eqn62", 844, st.MML, st.MM);
    b.Eq("QL_Eqn63", 844, st.M, Ex(st.V) * st.RHOL);
    b.Eq("QL_Eqn64", 844, st.ML, st.M);
    b.Eq("QL_Eqn65", 844, st.VL, st.V);
    if (PhasesIn(b, kTrStageTwoLiquids)) LiquidSplit(b, 66, 844, st);
  }
  if (!HasDrum(b)) return;
  QL_REFLUXDRUMZW& d = Drum();
  b.Eq("QL_Eqn72", 845, Ex(d.ML) * d.MWL, d.MML);
  b.Eq("QL_Eqn73", 845, d.ML, Ex(d.VL) * d.RHOL);
  if (PhasesIn(b, kTrCondenserTwoLiquids)) LiquidSplit(b, 74, 845, d);
}

void QL_TOTALREFLUXZW::Inventory(EquationBuilder& b) {
  QL_STRINGSET& components = *ComponentList;
  const bool drum = HasDrum(b);
  for (const char* c : b.Strings(components))
    b.Eq("QL_Eqn80", 846, MCCHARGE.Find(c),
         (Ex(MCHARGE) * ZCHARGE.Find(c)) / b.Sigma(components, [&](const char* d) -> Ex { return ZCHARGE.Find(d); }));
  // The column's holdup of c, both sides scaled by 1/MSCALE (written with the
  // real 1.0 with a drum, the integer 1 without).
  for (const char* c : b.Strings(components)) {
    const Ex scale = (drum ? Ex(1.0) : Ex(1)) / Ex(*MSCALE);
    Ex stages = b.Sigma(*STAGES, [&](int i) { return Held(Stage(i).M, Stage(i).X.Find(c)); });
    if (drum)
      b.Eq("QL_Eqn81", 847, scale * MCREST.Find(c), (stages + Held(Drum().ML, Drum().X.Find(c))) * scale);
    else
      b.Eq("QL_Eqn82", 847, scale * MCREST.Find(c), stages * scale);
  }
  // What the charge leaves for the pot: directly, or through the torn copy.
  auto left = [&](const char* c) { return Max(0, Ex(MCCHARGE.Find(c)) - MCREST.Find(c)); };
  if (b.Is(*INITMODE, "TotalRefluxStart")) {
    for (const char* c : b.Strings(components)) b.Eq("QL_Eqn83", 848, MCPOTNEW.Find(c), left(c));
    for (const char* c : b.Strings(components))
      Call<QLProc_PCOPY1>(b, 84, 848, [&](QL_ProcArgs& a) { a.Var(MCPOTNEW.Find(c)).Var(MCPOT.Find(c)); });
  } else {
    for (const char* c : b.Strings(components)) b.Eq("QL_Eqn85", 848, MCPOT.Find(c), left(c));
  }
  for (const char* c : b.Strings(components))
    b.Eq("QL_Eqn86", 849, MCFINAL.Find(c), Ex(MCREST.Find(c)) + MCPOT.Find(c));
  QL_CONDENSERZW& cond = Condenser();
  for (const char* c : b.Strings(components)) {
    if (PhasesIn(b, kTrCondenserTwoLiquids))
      b.Eq("QL_Eqn87", 850, cond.X.Find(c), QL_TrMixed(cond.LF2, cond.X1.Find(c), cond.X2.Find(c)));
    b.Eq("QL_Eqn88", 850, cond.Z.Find(c), cond.X.Find(c));
  }
  if (drum)
    for (const char* c : b.Strings(components))
      b.Eq("QL_Eqn89", 851, Drum().MC.Find(c), Held(Drum().ML, Drum().X.Find(c)));
  for (int i : b.Ints(*STAGES)) {
    QL_STAGEZW& st = Stage(i);
    for (const char* c : b.Strings(components)) {
      if (PhasesIn(b, kTrStageTwoLiquids))
        b.Eq("QL_Eqn90", 852, st.X.Find(c), QL_TrMixed(st.LF2, st.X1.Find(c), st.X2.Find(c)));
      b.Eq("QL_Eqn91", 852, st.Z.Find(c), st.X.Find(c));
      b.Eq("QL_Eqn92", 852, st.MC.Find(c), Held(st.M, st.X.Find(c)));
    }
  }
  QL_POTZW& pot = Pot();
  for (const char* c : b.Strings(components))
    b.Eq("QL_Eqn93", 853,
         Ex(pot.X.Find(c)) * Max(1e-15, b.Sigma(components, [&](const char* d) -> Ex { return MCPOT.Find(d); })),
         MCPOT.Find(c));
}
