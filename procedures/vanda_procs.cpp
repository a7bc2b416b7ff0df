// The constructors and destructors of the procedure classes of vanda_procs.h, and
// with them each class's template instance, compiled once.
#include "vanda_procs.h"

QL_PROC_DEFINE(QLProc_PVANDA_TRAY)
QL_PROC_DEFINE(QLProc_PVANDA_PACK)
