// The constructors and destructors of the procedure classes of local_kvalue_procs.h, and
// with them each class's template instance, compiled once.
#include "local_kvalue_procs.h"

QL_PROC_DEFINE(QLProc_PKVALUESL)
QL_PROC_DEFINE(QLProc_PKVALUES_WATL)
QL_PROC_DEFINE(QLProc_PKLLVALUESL)
QL_PROC_DEFINE(QLProc_PKLWVALUEL)
