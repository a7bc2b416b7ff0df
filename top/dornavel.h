// The batch column block DORNAVEL: a pot alone, a pot with an overhead
// condenser, or the whole column, as CONFIGURATION says. It holds its 155
// flowsheet globals and 782 own members by value (the pot alone is some
// hundreds of kilobytes), so it is only ever created on the heap, through its
// factory or ql_new.
//
// Its units bind their external references to its members by name. The own
// ambient temperature TAMB is registered after the flowsheet global of the
// same name, and a lookup by name finds the later registration: the units and
// the user reach the block's own TAMB, while the global stays reachable
// through its reference.
#pragma once

#include "dornavel_members.h"

class QL_DORNAVEL : public QL_Generated<QL_DORNAVEL, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_DORNAVEL)
  static const char* IdentityText() { return "Model DORNAVEL\tV12"; }

  QL_DORNAVEL_MEMBERS(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();

  // The first assignment body, then the second, which receives the first's
  // status; the result is what the second returns.
  int32_t ExecuteAssignments(int first, int second) override;
  // The first body's statements, by block (top/assignments/).
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void OwnDefaults(QL_Assigner& s);
  // Statements 1001 to 2053. The block has none of them yet: the status
  // passes through unchanged.
  int32_t ExecuteAssignmentsSecondPart(int first, int second, int32_t status);

  // The block's run-control scripts by name, and an entry per library type:
  // the text of the entry of that name, or null for a name no entry carries.
  // The store is built on the process's first request, from any thread, and
  // shared by every block afterwards; n is passed on unchanged.
  static const char16_t* ScriptText(const char16_t* name, int n);
  const char16_t* Script(const char16_t* name, int n) override { return ScriptText(name, n); }
};
