// The constructors and destructors of the procedure classes of vessel_procs.h, and
// with them each class's template instance, compiled once.
#include "vessel_procs.h"

QL_PROC_DEFINE(QLProc_PLEVVES)
QL_PROC_DEFINE_LIST(QLProc_PVTVOL)
QL_PROC_DEFINE(QLProc_PPHASEFAC)
QL_PROC_DEFINE(QLProc_PCHAIRX)
QL_PROC_DEFINE(QLProc_PL12CHAIRX)
