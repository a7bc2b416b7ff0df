// The top model's scripts: its run-control scripts by name, and an entry per
// library type. The top model's Script answers through DornavelScriptText.
#pragma once

// The text of the entry of that name, or null for a name no entry carries.
// The store is built on the process's first request, from any thread, and
// shared by every block afterwards; n is passed on unchanged.
const char16_t* DornavelScriptText(const char16_t* name, int n);
