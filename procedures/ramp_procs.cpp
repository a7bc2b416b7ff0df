// The constructors and destructors of the procedure classes of ramp_procs.h, and
// with them each class's template instance, compiled once.
#include "ramp_procs.h"

QL_PROC_DEFINE(QLProc_PDIVIDE)
QL_PROC_DEFINE(QLProc_PMINRAMP)
QL_PROC_DEFINE(QLProc_PMINRAMPA)
QL_PROC_DEFINE(QLProc_PQSPEC)
QL_PROC_DEFINE(QLProc_PLMTD)
