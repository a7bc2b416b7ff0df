// The constructors and destructors of the procedure classes of local_efficiency_procs.h, and
// with them each class's template instance, compiled once.
#include "local_efficiency_procs.h"

QL_PROC_DEFINE_LIST(QLProc_PYKXL)
QL_PROC_DEFINE_LIST(QLProc_PYKX_MURPHREEL)
