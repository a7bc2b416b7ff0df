#include "stage_host.h"

#include "frame/exports.h"
#include "host/system.h"

QL_GENERATED_DEFINE(QL_STAGEHOST)

void QL_STAGEHOST::PropertyList(QL_Registrar& r) {
  QL_TEST_UNIT_OPTIONS(QL_MEMBER_REGISTER)
  QL_TEST_STAGE_OPTIONS(QL_MEMBER_REGISTER)
  r(NSTAGE, "NSTAGE");
  r.IndexSet(STAGES, "STAGE", 1);
  r(STAGE, "STAGE");
  r(STAGEEFFSECTION, "STAGEEFFSECTION");
  r(INTERNALSSECTION, "INTERNALSSECTION");
  r(HOLDUPSECTION, "HOLDUPSECTION");
  r(HEATLOSSSECTION, "HEATLOSSSECTION");
  r(HEATCAPSECTION, "HEATCAPSECTION");
  r(COMPEFFSECTION, "COMPEFFSECTION");
}

void QL_STAGEHOST::Dims() {
  QL_TEST_UNIT_OPTIONS(QL_TEST_OPTION_DIMS)
  QL_TEST_STAGE_OPTIONS(QL_TEST_OPTION_DIMS)
  STAGE.SetDim(STAGES);
}

// The column's own tolerance, which outranks the stage's.
void QL_STAGEHOST::GlobalAssignments(QL_Assigner& s) { s.Set(1, *EPS, 1e-6); }

void QL_STAGEHOST::IndexSets(QL_Assigner& s) { s.IndexSet(1, STAGES, QL_IntSetValue(1, 1)); }

void QL_STAGEHOST::Assignments(QL_Assigner& s) { s.Set(2, NCOMP, SizeOfSet(&(*ComponentList).v())); }

const TypeSource& StageTestTypes() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("STAGEHOST", [] { return QL_MakeInstance<QL_STAGEHOST>(); });
    return t;
  }();
  return table;
}
