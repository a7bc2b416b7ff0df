// The constructors and destructors of the procedure classes of local_fit_procs.h, and
// with them each class's template instance, compiled once.
#include "local_fit_procs.h"

QL_PROC_DEFINE_LIST(QLProc_PLIQUID_PAR)
QL_PROC_DEFINE_LIST(QLProc_PVAPOR_PAR)
QL_PROC_DEFINE_LIST(QLProc_PFLASH2_PAR)
QL_PROC_DEFINE_LIST(QLProc_PLWE_PAR)
QL_PROC_DEFINE_LIST(QLProc_PFLASH2W_PAR)
QL_PROC_DEFINE_LIST(QLProc_PFLASH3KC_PAR)
QL_PROC_DEFINE_LIST(QLProc_PLLEKC_PAR)
