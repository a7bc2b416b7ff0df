// The constructors and destructors of the procedure classes of true_composition_procs.h, and
// with them each class's template instance, compiled once.
#include "true_composition_procs.h"

QL_PROC_DEFINE_LIST(QLProc_PTRUECMP2)
QL_PROC_DEFINE_LIST(QLProc_PTRUECMPVLS)
