// The top model's script table, generated at build from top/script_table.txt
// and the texts under scripts/: the run-control scripts, the marker and the
// enciphered type entries, each its name line, its body lines and a null.
#pragma once

#include "frame/scripts.h"

// Every line of the table; the last is the null closing the last entry.
extern const char* const kDornavelScriptTable[];
extern const int kDornavelScriptTableLines;

// 37 scripts, the marker and 419 type entries, in table order; with the end
// entry the store holds 458 scripts.
constexpr int kDornavelScriptEntryCount = 457;
extern const QL_ScriptTableEntry kDornavelScriptEntries[kDornavelScriptEntryCount];
