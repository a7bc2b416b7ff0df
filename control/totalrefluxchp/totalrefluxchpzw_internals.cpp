// The inputs of each column stage's internals at total reflux (groups 962 and
// 963): the block's pressure of the stage, the stage's liquid and volume, and
// the vapour entering it from the unit below (the stage below, or the pot for
// the lowest stage), by the stage's internals type. Vendor internals take
// their surface tension from the procedure only while the stage holds liquid
// (above 1e-05 kmol), else 0.05 N/m. Then the holdup tear (964): MLTR and
// MVTR become copies of the holdups the internals imply.
#include "totalrefluxchpzw.h"

#include "../../procedures/transport_procs.h"
#include "../../procedures/column_procs.h"

namespace {

// The vapour entering a stage: its molar weight, molar density and viscosity.
struct VapourBelow {
  QL_VarParam& MWV;
  QL_VarParam& RHOV;
  QL_VarParam& VISCV;
};

}  // namespace

void QL_TOTALREFLUXCHPZW::Internals(EquationBuilder& b) {
  const int n = b.Int(*NSTAGEACT);
  if (n <= 2) return;
  const bool secondLiquid = QL_In(b.Text(*VALIDPHASES), kTrStageTwoLiquids);

  // Stage i's rows, numbered on from first in the order they are built; the
  // lowest stage skips the tray's LEVEL and RHOMVIN and the vendor types'
  // MWVIN taken back, and its numbers run on without them.
  auto stage = [&](int i, int first, int group, const VapourBelow& in, bool lowest, const char* conditional) {
    QL_STAGEZW& st = Stage(i);
    QL_INTERNALSZW& it = st.INTERNALS.Find(1);
    int next = first;
    auto eq = [&](QL_VarParam& lhs, Ex rhs) { b.Eq(QL_NumberedName("QL_Eqn", next++), group, lhs, rhs); };
    auto atStage = [&](auto procedure, QL_VarParam& out) {
      Call<typename decltype(procedure)::type>(b, next++, group, [&](QL_ProcArgs& a) {
        a.Var(st.T).Var(P.Find(i)).Array(*st.ComponentList, [&](const char* c) -> QL_VarParam& {
          return st.X.Find(c);
        });
        a.Var(out);
      });
    };
    const std::type_identity<QLProc_PVISC_LIQ> liquidViscosity;
    const std::type_identity<QLProc_PSURF_TENS> surfaceTension;
    eq(it.P, P.Find(i));
    eq(it.RHOML, Ex(st.RHOL) * st.MWL);
    eq(it.MWL, st.MWL);
    eq(it.V, st.V);
    if (secondLiquid) eq(it.VL2, st.VL2);
    // The first number of each type's rows on this stage.
    const int tray = first + 5, packing = tray + (lowest ? 3 : 5), vendor = packing + 5;
    if (b.Is(st.INTTYPE, "Tray")) {
      next = tray;
      eq(it.MWVIN, in.MWV);
      eq(it.RHOVIN, in.RHOV);
      if (!lowest) eq(it.LEVEL, st.LEVEL);
      if (!lowest) eq(it.RHOMVIN, Ex(in.RHOV) * in.MWV);
      eq(it.ML, MLTR.Find(i));
    } else if (b.Is(st.INTTYPE, "Packing")) {
      next = packing;
      eq(it.RHOVIN, in.RHOV);
      eq(it.RHOMVIN, Ex(in.RHOV) * in.MWV);
      eq(it.VISCL, st.VISCL);
      eq(it.ML, MLTR.Find(i));
      atStage(liquidViscosity, st.VISCL);
    } else if (QL_In(b.Text(st.INTTYPE), "Vendor Packing\"Vendor Tray\"")) {
      next = vendor;
      eq(it.MWVIN, in.MWV);
      eq(it.RHOVIN, in.RHOV);
      eq(it.RHOMVIN, Ex(in.RHOV) * in.MWV);
      eq(it.ML, MLTR.Find(i));
      eq(it.VISCL, st.VISCL);
      eq(it.VISCVIN, in.VISCV);
      eq(it.SURFL, st.SURFL);
      const int procedure = next, fallback = next + 1;
      b.If(conditional, Ex(MLTR.Find(i)) > 1e-05, [&] {
         next = procedure;
         atStage(surfaceTension, st.SURFL);
       }).Else([&] { b.Res(QL_NumberedName("QL_Eqn", fallback), group, -0.05 + Ex(st.SURFL)); });
      next = fallback + 1;
      atStage(liquidViscosity, st.VISCL);
      if (!lowest) eq(st.MWVIN, it.MWVIN);
    }
  };
  const QL_IntSetValue lowest(n - 1, n - 1);
  QL_SetValue upper(b.SetOf(STAGES));
  upper -= lowest;
  for (int i : QL_IntKeys(upper)) {
    QL_STAGEZW& below = Stage(i + 1);
    stage(i, 153, 962, {below.MWV, below.RHOV, below.VISCV}, false, "QL_If45");
  }
  QL_POTZW& pot = Pot();
  stage(n - 1, 179, 963, {pot.MWV, pot.RHOV, pot.VISCV}, true, "QL_If51");

  // The holdup tear: the liquid the internals hold, and the rest of the stage
  // volume filled with vapour.
  if (!b.Is(*TEARHOLDUPS, "Yes")) return;
  for (int i : b.Ints(STAGES)) {
    QL_STAGEZW& st = Stage(i);
    QL_INTERNALSZW& it = st.INTERNALS.Find(1);
    Call<QLProc_PCOPY1>(b, 202, 964, [&](QL_ProcArgs& a) { a.Var(MLINT.Find(i)).Var(MLTR.Find(i)); });
    b.Eq("QL_Eqn203", 964, MLINT.Find(i), Ex(it.VL) * st.RHOL);
    Call<QLProc_PCOPY1>(b, 204, 964, [&](QL_ProcArgs& a) { a.Var(MVINT.Find(i)).Var(MVTR.Find(i)); });
    b.Eq("QL_Eqn205", 964, MVINT.Find(i), (Ex(it.V) - it.VL) * st.RHOV);
  }
}
