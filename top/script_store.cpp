#include "script_store.h"

#include "script_table.h"

const char16_t* DornavelScriptText(const char16_t* name, int n) {
  // Built once, under the run time's thread-safe initialisation of statics.
  static const QL_ScriptArray scripts(kDornavelScriptTable, kDornavelScriptEntries, kDornavelScriptEntryCount);
  return QL_Script::Script(scripts.data(), name, n);
}
