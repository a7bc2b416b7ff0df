#include "stage_section.h"

#include <string>

#include "frame/exports.h"
#include "host/system.h"

QL_GENERATED_DEFINE(QL_STAGESECTION)

void QL_STAGESECTION::PropertyList(QL_Registrar& r) {
  r(CONDENSER, "CONDENSER");
  r.IndexSet(LINKS, "VAPLINK", 1);
  r(VAPLINK, "VAPLINK");
  r(LIQLINK, "LIQLINK");
  r.In(BOILUP, "BOILUP");
  r(BOILUPLINK, "BOILUPLINK");
  r.Out(REFLUX, "REFLUX");
  r(REFLUXLINK, "REFLUXLINK");
  r.IndexSet(CONDSET, "COND", 1);
  r(COND, "COND");
  r(OVERHEAD, "OVERHEAD");
  r(CONDENSATE, "CONDENSATE");
}

void QL_STAGESECTION::Dims() {
  VAPLINK.SetDim(LINKS);
  LIQLINK.SetDim(LINKS);
  COND.SetDim(CONDSET);
}

void QL_STAGESECTION::IndexSets(QL_Assigner& s) {
  const int n = NSTAGE.v();
  s.IndexSet(1, STAGES, QL_IntSetValue(1, n));
  s.IndexSet(2, LINKS, QL_IntSetValue(1, n - 1));
  s.Optional(3, CONDSET, CONDENSER.v());
}

// The joins in the column's order: each stage with the one below, the
// boil-up into the bottom stage, then the top: the condenser between the
// overhead vapour and the top stage's liquid inlet, or the port REFLUX. A
// join whose ends do not exist yet (an earlier pass) is left for a later one.
template <class Join>
void QL_STAGESECTION::Joins(Join join) {
  const int n = NSTAGE.v();
  for (int k = 1; k < n; ++k) {
    QL_STAGEZW *upper = STAGE.TryFind(k), *lower = STAGE.TryFind(k + 1);
    QL_CONNECTION *vap = VAPLINK.TryFind(k), *liq = LIQLINK.TryFind(k);
    if (!upper || !lower || !vap || !liq) continue;
    join("QL_VapourLink", *vap, lower->VAPOUT, upper->VAPIN);
    join("QL_LiquidLink", *liq, upper->LIQOUT, lower->LIQIN);
  }
  QL_STAGEZW *top = STAGE.TryFind(1), *bottom = STAGE.TryFind(n);
  if (bottom) join("QL_BoilupLink", BOILUPLINK, BOILUP, bottom->VAPIN);
  if (!top) return;
  if (QL_CONDENSERZW* cond = COND.TryFind(1)) {
    join("QL_Overhead", OVERHEAD, top->VAPOUT, cond->VAPIN);
    join("QL_Condensate", CONDENSATE, cond->LIQOUT, top->LIQIN);
  } else if (!CONDENSER.v()) {
    join("QL_RefluxLink", REFLUXLINK, REFLUX, top->LIQIN);
  }
}

void QL_STAGESECTION::Assignments(QL_Assigner& s) {
  const RQValue& comps = (*ComponentList).v();
  for (const char* c : QL_Strings(comps)) s.Fix(2, MWC.Find(c), 50.0);
  // Every stage at 1 bar, and the condenser.
  for (int k : QL_Ints(STAGES.v()))
    if (QL_STAGEZW* st = STAGE.TryFind(k)) s.Fix(4, st->P, 1.0);
  if (QL_CONDENSERZW* cond = COND.TryFind(1)) s.Set(6, cond->P, 1.0);
  // The boil-up is given whole: 10 kmol/hr of saturated vapour at 1 bar; its
  // composition and temperature come from the user.
  s.Fix(7, BOILUP.F, 10.0);
  s.Fix(9, BOILUP.H, 0.03);
  s.Fix(11, BOILUP.P, 1.0);
  s.Fix(13, BOILUP.AV, 1.0);
  s.Set(15, BOILUP.T.SPEC(), QL_SpecFixed);
  s.Set(16, BOILUP.V.SPEC(), QL_SpecFixed);
  for (const char* c : QL_Strings(comps)) s.Set(17, BOILUP.Z.Find(c).SPEC(), QL_SpecFixed);
  // The reflux of a total condenser: saturated liquid of H 0 at 1 bar; its
  // flow and composition are the overhead vapour's, by the equations.
  s.Fix(18, REFLUX.H, 0.0);
  s.Fix(20, REFLUX.P, 1.0);
  s.Fix(22, REFLUX.AV, 1.0);
  s.Fix(24, REFLUX.V, 0.1);
  s.Set(26, REFLUX.T.SPEC(), QL_SpecFixed);
  Joins([&](const char*, QL_CONNECTION& conn, QL_MATERIALPORT& from, QL_MATERIALPORT& to) {
    s.Connect(27, conn, from, to);
  });
}

void QL_STAGESECTION::Equations(EquationBuilder& b) {
  if (!b.Flag(CONDENSER)) {
    QL_STAGEZW& top = STAGE.Find(1);
    b.Eq("QL_RefluxF", 0, REFLUX.F, top.VAPOUT.F);
    for (const char* c : b.Strings(*ComponentList)) b.Eq("QL_RefluxZ", 0, REFLUX.Z.Find(c), top.VAPOUT.Z.Find(c));
  }
  Joins([&](const char* name, QL_CONNECTION& conn, QL_MATERIALPORT& from, QL_MATERIALPORT& to) {
    b.Connect(name, 0, conn, from, to);
  });
}

const TypeSource& StageSectionTypes() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("STAGESECTION", [] { return QL_MakeInstance<QL_STAGESECTION>(); });
    return t;
  }();
  return table;
}
