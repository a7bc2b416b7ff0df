// The internal streams at total reflux (groups 869 to 892): every stream
// carries the boil-up and the state of the unit it leaves; the energy
// holdups of the pot and the stages are their liquids' enthalpies less the
// pressure-volume term; pot and condenser hold liquid only.
#include "totalrefluxzw.h"

namespace {

// When a boil-up row is built: always, with "Vapor-Liquid" or any other
// phase set, in a column whose condenser sits on the pot with
// "Vapor-Liquid", or in a column of NSTAGEACT other than 2.
enum class When { Always, OneLiquid, TwoLiquids, NoStagesOneLiquid, NotTwoPositions };

}  // namespace

void QL_TOTALREFLUXZW::Boilup(EquationBuilder& b, int first, int last, int i) {
  using Self = QL_TOTALREFLUXZW;
  struct Row {
    int eqn;
    int group;
    QL_VarParam& (*flow)(Self&, int);
    QL_VarParam* (*share)(Self&);  // the liquid fraction of a split boil-up, or none
    When when;
  };
  auto none = [](Self&) -> QL_VarParam* { return nullptr; };
#define QL_TR_FLOW(EXPR) [](Self & t, [[maybe_unused]] int i) -> QL_VarParam& { return EXPR; }
#define QL_TR_SHARE(EXPR) [](Self & t) -> QL_VarParam* { return &(EXPR); }
  // clang-format off
  static const Row kRows[] = {
      {184, 876, QL_TR_FLOW(t.Stage(i).FV_OUT),        none, When::Always},
      {185, 876, QL_TR_FLOW(t.Stage(i).VAPOUT.F),      none, When::Always},
      {186, 876, QL_TR_FLOW(t.Stage(i).LIQOUT.F),      none, When::Always},
      {187, 876, QL_TR_FLOW(t.Stage(i).VAPIN.F),       none, When::Always},
      {188, 876, QL_TR_FLOW(t.Stage(i).FL_OUT),        none, When::Always},
      {189, 876, QL_TR_FLOW(t.Stage(i).FL_OUTR),       none, When::Always},
      {190, 876, QL_TR_FLOW(t.Stage(i).F_OUTREF),      none, When::Always},
      {192, 876, QL_TR_FLOW(t.Stage(i).LIQIN.F),       none, When::Always},
      {193, 877, QL_TR_FLOW(t.Pot().F_OUTREF),         none, When::Always},
      {194, 878, QL_TR_FLOW(t.Pot().FV_OUT),           none, When::Always},
      {196, 880, QL_TR_FLOW(t.Pot().VAPOUT.F),         none, When::Always},
      {197, 881, QL_TR_FLOW(t.Pot().LIQIN.F),          none, When::NoStagesOneLiquid},
      {199, 881, QL_TR_FLOW(t.Pot().LIQIN.F),          none, When::NotTwoPositions},
      {200, 882, QL_TR_FLOW(t.Condenser().VAPIN.F),    none, When::Always},
      {201, 883, QL_TR_FLOW(t.Condenser().LIQOUT.F),   none, When::OneLiquid},
      {202, 883, QL_TR_FLOW(t.Condenser().LIQ1OUT.F),  QL_TR_SHARE(t.Condenser().LF1), When::TwoLiquids},
      {203, 883, QL_TR_FLOW(t.Condenser().LIQ2OUT.F),  QL_TR_SHARE(t.Condenser().LF2), When::TwoLiquids},
      {253, 894, QL_TR_FLOW(t.Drum().OUT_L.F),         none, When::OneLiquid},
      {254, 894, QL_TR_FLOW(t.Drum().OUT_L1.F),        QL_TR_SHARE(t.Drum().LF1), When::TwoLiquids},
      {255, 894, QL_TR_FLOW(t.Drum().OUT_L2.F),        QL_TR_SHARE(t.Drum().LF2), When::TwoLiquids},
      {256, 894, QL_TR_FLOW(t.Drum().FL_OUT),          none, When::Always},
      {257, 894, QL_TR_FLOW(t.Drum().FL_OUTR),         none, When::Always},
      {258, 895, QL_TR_FLOW((*t.SPLIT).IN_L.F),        none, When::OneLiquid},
      {259, 895, QL_TR_FLOW((*t.SPLIT).IN_L1.F),       QL_TR_SHARE(t.Condenser().LF1), When::TwoLiquids},
      {260, 895, QL_TR_FLOW((*t.SPLIT).IN_L2.F),       QL_TR_SHARE(t.Condenser().LF2), When::TwoLiquids},
      {261, 896, QL_TR_FLOW((*t.SPLIT).LIQREFLUX.F),   none, When::OneLiquid},
      {262, 896, QL_TR_FLOW((*t.SPLIT).LIQ1REFLUX.F),  QL_TR_SHARE(t.Condenser().LF1), When::TwoLiquids},
      {263, 896, QL_TR_FLOW((*t.SPLIT).LIQ2REFLUX.F),  QL_TR_SHARE(t.Condenser().LF2), When::TwoLiquids},
  };
  // clang-format on
#undef QL_TR_FLOW
#undef QL_TR_SHARE
  const bool oneLiquid = b.Is(*VALIDPHASES, "Vapor-Liquid");
  const int n = b.Int(*NSTAGEACT);
  for (const Row& row : kRows) {
    if (row.eqn < first || row.eqn > last) continue;
    const bool built = row.when == When::Always || (row.when == When::OneLiquid && oneLiquid) ||
                       (row.when == When::TwoLiquids && !oneLiquid) ||
                       (row.when == When::NoStagesOneLiquid && n == 2 && oneLiquid) ||
                       (row.when == When::NotTwoPositions && n != 2);
    if (!built) continue;
    QL_VarParam* share = row.share(*this);
    b.Eq(QL_NumberedName("QL_Eqn", row.eqn), row.group, row.flow(*this, i),
         share ? Ex(BOILUPRATE) * *share : Ex(BOILUPRATE));
  }
}

void QL_TOTALREFLUXZW::Streams(EquationBuilder& b) {
  QL_POTZW& pot = Pot();
  QL_CONDENSERZW& cond = Condenser();
  const int n = b.Int(*NSTAGEACT);
  const bool columnStages = n > 2;
  // The stages less the top one and less the one above the pot, made once.
  QL_SetValue belowTop(b.SetOf(*STAGES));
  belowTop -= QL_IntSetValue("2\"");
  QL_IntSetValue aboveBottom("");
  aboveBottom += n - 1;
  QL_SetValue notBottom(b.SetOf(*STAGES));
  notBottom -= aboveBottom;
  QL_SetValue fedBelowTop(b.SetOf(*STAGES));
  fedBelowTop -= 2;

  // Block 1: the liquid inlets take the enthalpy of the liquid from above.
  if (columnStages) {
    b.Eq("QL_Eqn165", 869, Stage(2).LIQIN.H, cond.HL);
    for (int i : QL_IntKeys(belowTop)) b.Eq("QL_Eqn166", 869, Stage(i).LIQIN.H, Stage(i - 1).HL);
    b.Eq("QL_Eqn167", 869, pot.LIQIN.H, Stage(n - 1).HL);
  } else {
    b.Eq("QL_Eqn168", 869, pot.LIQIN.H, cond.HL);
  }
  // Block 2: the vapour inlets take the enthalpy of the vapour from below.
  if (columnStages) {
    b.Eq("QL_Eqn169", 870, cond.VAPIN.H, Stage(2).HV);
    for (int i : QL_IntKeys(notBottom)) b.Eq("QL_Eqn170", 870, Stage(i).VAPIN.H, Stage(i + 1).HV);
    b.Eq("QL_Eqn171", 870, Stage(n - 1).VAPIN.H, pot.HV);
  } else {
    b.Eq("QL_Eqn172", 870, cond.VAPIN.H, pot.HV);
  }
  // Block 3: a stage's outlets carry its own state.
  for (int i : b.Ints(*STAGES)) {
    QL_STAGEZW& st = Stage(i);
    b.Eq("QL_Eqn173", 871, st.LIQOUT.H, st.HL);
    b.Eq("QL_Eqn174", 871, st.LIQOUT.T, st.T);
    b.Eq("QL_Eqn175", 871, st.LIQOUT.P, st.P);
    b.Eq("QL_Eqn176", 871, st.VAPOUT.H, st.HV);
    b.Eq("QL_Eqn177", 871, st.VAPOUT.T, st.T);
    b.Eq("QL_Eqn178", 871, st.VAPOUT.P, st.P);
  }
  // Block 4: the pot's energy holdup, its liquid's enthalpy less P V.
  b.Res("QL_Eqn179", 872, Ex(pot.E) + ((0.0001 * (Ex(pot.P) * pot.VL)) - (Ex(pot.ML) * pot.HL)));
  b.Eq("QL_Eqn180", 873, Ex(pot.E_) * pot.ML, pot.E);
  b.Eq("QL_Eqn181", 874, pot.E_DUM, pot.E_);
  if (columnStages) {
    // Block 5: the stages' energy holdups.
    for (int i : b.Ints(*STAGES)) {
      QL_STAGEZW& st = Stage(i);
      b.Res("QL_Eqn182", 875, Ex(st.E_) + (((0.0001 * Ex(st.P)) / st.RHOL) - st.HL));
      b.Eq("QL_Eqn183", 875, st.E, Ex(st.E_) * st.M);
    }
    // Block 6: the stages' flows; the top stage takes no liquid inlet flow
    // (the reflux enters it through its feed).
    for (int i : b.Ints(*STAGES)) Boilup(b, 184, 190, i);
    b.Zero("QL_Eqn191", 876, Stage(2).LIQIN.F);
    for (int i : QL_IntKeys(fedBelowTop)) Boilup(b, 192, 192, i);
  }
  // Block 7: the pot's vapour.
  Boilup(b, 193, 194);
  b.Eq("QL_Eqn195", 879, pot.FMV_OUT, MASSBOILUPRATE);
  Boilup(b, 196, 196);
  // Block 8: the pot's liquid inlet, without flow when the condenser on the
  // pot returns two liquids.
  Boilup(b, 197, 199);
  if (n == 2 && !b.Is(*VALIDPHASES, "Vapor-Liquid")) b.Zero("QL_Eqn198", 881, pot.LIQIN.F);
  // Blocks 9 and 10: the condenser's inlet and liquid outlets.
  Boilup(b, 200, 203);
  if (columnStages) {
    // Block 11: the stage inlets' temperatures and pressures, those of the
    // unit the stream comes from.
    for (int i : QL_IntKeys(notBottom)) {
      b.Eq("QL_Eqn204", 884, Stage(i).VAPIN.T, Stage(i + 1).T);
      b.Eq("QL_Eqn205", 884, Stage(i).VAPIN.P, Stage(i + 1).P);
    }
    b.Eq("QL_Eqn206", 884, Stage(n - 1).VAPIN.T, pot.T);
    b.Eq("QL_Eqn207", 884, Stage(n - 1).VAPIN.P, pot.P);
    for (int i : QL_IntKeys(belowTop)) {
      b.Eq("QL_Eqn208", 884, Stage(i).LIQIN.T, Stage(i - 1).T);
      b.Eq("QL_Eqn209", 884, Stage(i).LIQIN.P, Stage(i - 1).P);
    }
    b.Eq("QL_Eqn210", 884, Stage(2).LIQIN.T, cond.T);
    b.Eq("QL_Eqn211", 884, Stage(2).LIQIN.P, cond.P);
  }
  // Block 12: pot and condenser hold liquid only.
  b.Zero("QL_Eqn212", 885, pot.VF);
  b.Res("QL_Eqn213", 886, -1.0 + Ex(pot.LF));
  b.Eq("QL_Eqn214", 887, pot.VAPOUT.T, pot.T);
  b.Eq("QL_Eqn215", 888, pot.VAPOUT.P, pot.P);
  b.Zero("QL_Eqn216", 889, cond.VF);
  b.Res("QL_Eqn217", 890, -1.0 + Ex(cond.LF));
  // Blocks 13 and 14: the condenser's vapour inlet.
  if (columnStages)
    b.Eq("QL_Eqn218", 891, cond.VAPIN.T, Stage(2).T);
  else
    b.Eq("QL_Eqn219", 891, cond.VAPIN.T, pot.T);
  b.Eq("QL_Eqn220", 892, cond.TIN, cond.VAPIN.T);
}
