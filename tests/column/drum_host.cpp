#include "drum_host.h"

#include "frame/exports.h"
#include "frame/statements.h"
#include "host/system.h"

QL_GENERATED_DEFINE(QL_DRUMHOST)

void QL_DRUMHOST::PropertyList(QL_Registrar& r) {
  QL_TEST_UNIT_OPTIONS(QL_MEMBER_REGISTER)
  QL_TEST_DRUM_OPTIONS(QL_MEMBER_REGISTER)
  r(RXNCFG, "RXNCFG");
  r.IndexSet(DRUMS, "DRUM", 1);
  r(DRUM, "DRUM");
}

void QL_DRUMHOST::Dims() {
  QL_TEST_UNIT_OPTIONS(QL_TEST_OPTION_DIMS)
  QL_TEST_DRUM_OPTIONS(QL_TEST_OPTION_DIMS)
  DRUM.SetDim(DRUMS);
}

// The column's own tolerance, which outranks the drum's.
void QL_DRUMHOST::GlobalAssignments(QL_Assigner& s) { s.Set(1, *EPS, 1e-6); }

void QL_DRUMHOST::IndexSets(QL_Assigner& s) { s.IndexSet(2, DRUMS, QL_IntSetValue(1, 1)); }

// The ambient temperature, the molar weights and the dump command are the
// column's to fix, and it has no dump receiver unless a test says so; the drum's one reaction set names the configuration CFG,
// whose homotopy fraction is held at 1.
void QL_DRUMHOST::Assignments(QL_Assigner& s) {
  s.Fix(3, TAMB, 25);
  for (const char* c : QL_Strings((*ComponentList).v())) s.Fix(5, MWC.Find(c), 50);
  s.Fix(7, DUMPTORECEIVER, 0);
  s.Set(9, RXNCFG, "CFG");
  s.Set(10, TRUECOMPLST, "TrueList");
  s.Set(15, HAVEREFLUXDUMPRECV, "No");
  if (QL_REFLUXDRUMZW* d = DRUM.TryFind(1)) {
    s.Set(11, d->NREACTIONSETS, 1);
    s.Set(12, d->NREACTIONSETS2, 1);
    if (auto* cfg = d->ConfigurationName(1)) s.Set(13, *cfg, "CFG");
    s.Fix(14, d->HOMFRACREAC, 1.0);
  }
}

const TypeSource& DrumTestTypes() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("DRUMHOST", [] { return QL_MakeInstance<QL_DRUMHOST>(); });
    return t;
  }();
  return table;
}
