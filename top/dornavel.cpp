// The batch column block: registration, dimensions and the composition of its
// assignment bodies.
#include "dornavel.h"

QL_GENERATED_DEFINE(QL_DORNAVEL)

void QL_DORNAVEL::PropertyList(QL_Registrar& r) { QL_DORNAVEL_MEMBERS(QL_MEMBER_REGISTER) }

void QL_DORNAVEL::Dims() {
  // The names the set column of the member table uses beside the own sets.
  QL_STRINGSET& C = *ComponentList;
  QL_STRINGSET& IN_F_ = IN_F.m_ConnectionNames;
  QL_STRINGSET& IN_CHARGE_ = IN_CHARGE.m_ConnectionNames;
  QL_STRINGSET& OUT_D_ = OUT_D.m_ConnectionNames;
  QL_STRINGSET& OUT_SD_ = OUT_SD.m_ConnectionNames;
  // Every array is bound on every call, in member order, whatever its sets hold.
#define QL_DORNAVEL_BIND(KIND, NAME, CLASS, DESC, ...) QL_DORNAVEL_BIND_##KIND(NAME, __VA_ARGS__)
#define QL_DORNAVEL_SETDIM(NAME, SETS) NAME.SetDim SETS;
#define QL_DORNAVEL_BIND_GLOBAL(NAME, SETS)
#define QL_DORNAVEL_BIND_GLOBAL_SHADOWED(NAME, SETS)
#define QL_DORNAVEL_BIND_OWN(NAME, SETS)
#define QL_DORNAVEL_BIND_UNIT(NAME, SETS)
#define QL_DORNAVEL_BIND_IN(NAME, SETS)
#define QL_DORNAVEL_BIND_OUT(NAME, SETS)
#define QL_DORNAVEL_BIND_ARRAY(NAME, SETS) QL_DORNAVEL_SETDIM(NAME, SETS)
#define QL_DORNAVEL_BIND_INDEXED(NAME, SETS) QL_DORNAVEL_SETDIM(NAME, SETS)
#define QL_DORNAVEL_BIND_SUBMODELS(NAME, SETS) QL_DORNAVEL_SETDIM(NAME, SETS)
#define QL_DORNAVEL_BIND_SUBMODELS2(NAME, SETS) QL_DORNAVEL_SETDIM(NAME, SETS)
  QL_DORNAVEL_MEMBERS(QL_DORNAVEL_BIND)
#undef QL_DORNAVEL_BIND
#undef QL_DORNAVEL_SETDIM
#undef QL_DORNAVEL_BIND_GLOBAL
#undef QL_DORNAVEL_BIND_GLOBAL_SHADOWED
#undef QL_DORNAVEL_BIND_OWN
#undef QL_DORNAVEL_BIND_UNIT
#undef QL_DORNAVEL_BIND_IN
#undef QL_DORNAVEL_BIND_OUT
#undef QL_DORNAVEL_BIND_ARRAY
#undef QL_DORNAVEL_BIND_INDEXED
#undef QL_DORNAVEL_BIND_SUBMODELS
#undef QL_DORNAVEL_BIND_SUBMODELS2
}

int32_t QL_DORNAVEL::ExecuteAssignments(int first, int second) {
  return ExecuteAssignmentsSecondPart(first, second, ExecuteAssignmentsBody(first, second, 0));
}

int32_t QL_DORNAVEL::ExecuteAssignmentsSecondPart(int, int, int32_t status) { return status; }
