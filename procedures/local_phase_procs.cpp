// The constructors and destructors of the procedure classes of local_phase_procs.h, and
// with them each class's template instance, compiled once.
#include "local_phase_procs.h"

QL_PROC_DEFINE(QLProc_PMOLWEIGHTL)
QL_PROC_DEFINE(QLProc_PENTH_MOL_LIQL)
QL_PROC_DEFINE(QLProc_PENTH_MOL_VAPL)
QL_PROC_DEFINE(QLProc_PENTH_MOL_WATL)
QL_PROC_DEFINE(QLProc_PDENS_MOL_VAPL)
QL_PROC_DEFINE(QLProc_PDENS_MASS_LIQL)
QL_PROC_DEFINE(QLProc_PDENS_MASS_WATL)
