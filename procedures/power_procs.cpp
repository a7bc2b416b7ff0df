// The constructors and destructors of the procedure classes of power_procs.h, and
// with them each class's template instance, compiled once.
#include "power_procs.h"

QL_PROC_DEFINE(QLProc_PPOW)
QL_PROC_DEFINE(QLProc_PSOLMODE)
