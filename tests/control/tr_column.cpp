#include "tr_column.h"

#include "frame/exports.h"
#include "frame/statements.h"
#include "host/system.h"

QL_GENERATED_DEFINE(QL_TRCOLUMN)

void QL_TRCOLUMN::PropertyList(QL_Registrar& r) {
  QL_TEST_UNIT_OPTIONS(QL_MEMBER_REGISTER)
  QL_TEST_POT_OPTIONS(QL_MEMBER_REGISTER)
  QL_TEST_STAGE_OPTIONS(QL_MEMBER_REGISTER)
  QL_TEST_DRUM_OPTIONS(QL_MEMBER_REGISTER)
  QL_TRCOLUMN_MEMBERS(QL_MEMBER_REGISTER)
}

#define QL_TRCOLUMN_DIM_NONE(NAME)
#define QL_TRCOLUMN_DIM_P(NAME) NAME.SetDim(ALLSTAGESP);
#define QL_TRCOLUMN_DIM_PC(NAME) NAME.SetDim(ALLSTAGESP, *ComponentList);
#define QL_TRCOLUMN_DIM_STAGES(NAME) NAME.SetDim(STAGES);
#define QL_TRCOLUMN_DIM_SET(NAME) NAME.SetDim(QL_##NAME##_SET1);
#define QL_TRCOLUMN_DIMS(KIND, NAME, CLASS, DESC, DIM) QL_TRCOLUMN_DIM_##DIM(NAME)

void QL_TRCOLUMN::Dims() {
  QL_TEST_UNIT_OPTIONS(QL_TEST_OPTION_DIMS)
  QL_TEST_POT_OPTIONS(QL_TEST_OPTION_DIMS)
  QL_TEST_STAGE_OPTIONS(QL_TEST_OPTION_DIMS)
  QL_TEST_DRUM_OPTIONS(QL_TEST_OPTION_DIMS)
  QL_TRCOLUMN_MEMBERS(QL_TRCOLUMN_DIMS)
}

// The positions, the stages and the optional units, as the column sets them.
void QL_TRCOLUMN::IndexSets(QL_Assigner& s) {
  const int n = NSTAGEACT.v();
  const bool drum = QL_Same(REFLUXDRUM.v(), "Yes");
  const bool pot = QL_Same(CONFIGURATION.v(), "Pot");
  const char* phases = VALIDPHASES.v();
  s.IndexSet(1, ALLSTAGESP, QL_IntSetValue(drum ? 0 : 1, n));
  s.IndexSet(2, STAGES, QL_IntSetValue(2, n - 1));
  s.Optional(3, QL_CONDENSER2_SET1, COND2.v());
  s.Optional(4, QL_DRUM_SET1, drum);
  s.Optional(5, QL_LIQDISTSWITCH_SET1, QL_Same(phases, "Vapor-Liquid") && !pot);
  s.Optional(6, QL_LIQ1DISTSWITCH_SET1, QL_In(phases, kTrCondenserTwoLiquids) && !pot);
  s.Optional(7, QL_LIQ2DISTSWITCH_SET1, QL_In(phases, kTrCondenserTwoLiquids) && !pot);
  s.Optional(8, QL_TOTALREFLUXINIT_SET1,
             QL_In(INITMODE.v(), "TotalReflux\"TotalRefluxStart\"") && !QL_Same(PRESSUREHOLDUPS.v(), "Calculated"));
}

// The column's defaults: five positions without a drum, the total-reflux
// mode, the scale 1, molar weights of 50, no dump to a receiver, a shortcut
// pot (a column's pot is otherwise detailed) and a required holdup of
// 1 kmol on every stage.
void QL_TRCOLUMN::Assignments(QL_Assigner& s) {
  const RQValue& components = (*ComponentList).v();
  s.Set(9, NSTAGEACT, 5);
  s.Set(10, MSCALE, 1.0);
  s.Set(11, REFLUXDRUM, "No");
  s.Set(12, INITMODE, "TotalReflux");
  s.Set(13, NCOMP, SizeOfSet(&components));
  for (const char* c : QL_Strings(components)) s.Fix(14, MWC.Find(c), 50.0);
  s.Fix(16, DUMPTORECEIVER, 0.0);
  s.Set(17, POT.MODELDETAIL, "Shortcut");
  for (int i : QL_Ints(STAGES.v()))
    if (QL_STAGEZW* st = STAGE.TryFind(i)) s.Set(18, st->MLR, 1.0);
  // At total reflux the column's pressure profile is fixed: every unit at
  // 1.01325 bar, without pressure drop.
  if (QL_TOTALREFLUXINIT_SET1.v().SetSize() == 0) return;
  const double pressure = 1.01325;
  s.Fix(19, POT.P, pressure);
  s.Fix(21, CONDENSER.P, pressure);
  for (int i : QL_Ints(STAGES.v()))
    if (QL_STAGEZW* st = STAGE.TryFind(i)) s.Fix(23, st->P, pressure);
}

const TypeSource& TrColumnTypes() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("TRCOLUMN", [] { return QL_MakeInstance<QL_TRCOLUMN>(); });
    return t;
  }();
  return table;
}
