#include "trchp_host.h"

#include "frame/exports.h"
#include "frame/statements.h"
#include "host/system.h"

QL_GENERATED_DEFINE(QL_TRCHPHOST)

void QL_TRCHPHOST::PropertyList(QL_Registrar& r) { QL_TRCHPHOST_MEMBERS(QL_MEMBER_REGISTER) }

#define QL_TRCHPHOST_DIM_NONE(NAME)
#define QL_TRCHPHOST_DIM_P(NAME) NAME.SetDim(ALLSTAGESP);
#define QL_TRCHPHOST_DIM_SET(NAME) NAME.SetDim(QL_##NAME##_SET1);
#define QL_TRCHPHOST_DIMS(KIND, NAME, CLASS, DESC, DIM) QL_TRCHPHOST_DIM_##DIM(NAME)

void QL_TRCHPHOST::Dims() { QL_TRCHPHOST_MEMBERS(QL_TRCHPHOST_DIMS) }

// The profile positions from -1 with a second condenser (the column's own
// from 0 with a drum, else 1), and the block while the column initialises at
// total reflux with calculated pressures and holdups.
void QL_TRCHPHOST::IndexSets(QL_Assigner& s) {
  const int n = NSTAGEACT.v();
  const int first = COND2.v() ? -1 : QL_Same(REFLUXDRUM.v(), "Yes") ? 0 : 1;
  s.IndexSet(1, ALLSTAGESP, QL_IntSetValue(first, n));
  s.Optional(2, QL_TOTALREFLUXINITCHP_SET1,
             QL_In(INITMODE.v(), "TotalReflux\"TotalRefluxStart\"") && QL_Same(PRESSUREHOLDUPS.v(), "Calculated"));
}

// The column's own values over the block's statements: a temperature limit
// and the drum's liquid-2 fraction. The stages' holdups are not torn, and
// the top stage is fed with the reflux.
void QL_TRCHPHOST::Assignments(QL_Assigner& s) {
  s.Set(6, TEARHOLDUPS, "No");
  s.Set(3, *T_MAX, 500.0);
  if (QL_FRACTION* drum = LF2.TryFind(0)) s.Set(4, *drum, 0.3);
  if (QL_STAGEZW* top = STAGE.TryFind(2)) s.Set(5, top->LIQIN.IsConnected, true);
}

const TypeSource& TrChpHostTypes() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("TRCHPHOST", [] { return QL_MakeInstance<QL_TRCHPHOST>(); });
    return t;
  }();
  return table;
}
