// The constructors and destructors of the procedure classes of transport_procs.h, and
// with them each class's template instance, compiled once.
#include "transport_procs.h"

QL_PROC_DEFINE_LIST(QLProc_PVISC_LIQ)
QL_PROC_DEFINE_LIST(QLProc_PVISC_VAP)
QL_PROC_DEFINE_LIST(QLProc_PSURF_TENS)
