// The constructors and destructors of the procedure classes of efficiency_procs.h, and
// with them each class's template instance, compiled once.
#include "efficiency_procs.h"

QL_PROC_DEFINE_LIST(QLProc_PYKX)
QL_PROC_DEFINE_LIST(QLProc_PYKXP)
QL_PROC_DEFINE_LIST(QLProc_PYKX_MURPHREE)
QL_PROC_DEFINE_LIST(QLProc_PYKX_WAT)
QL_PROC_DEFINE_LIST(QLProc_PYKX_MURPHREE_WAT)
