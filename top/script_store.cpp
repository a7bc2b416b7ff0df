// The top model's script store: its run-control scripts and the type entries,
// over the table generated from top/script_table.txt.
#include "dornavel.h"
#include "script_table.h"

const char16_t* QL_DORNAVEL::ScriptText(const char16_t* name, int n) {
  // Built once, under the run time's thread-safe initialisation of statics.
  static const QL_ScriptArray scripts(kDornavelScriptTable, kDornavelScriptEntries, kDornavelScriptEntryCount);
  return QL_Script::Script(scripts.data(), name, n);
}
