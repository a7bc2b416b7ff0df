// The constructors and destructors of the procedure classes of property_config_procs.h, and
// with them each class's template instance, compiled once.
#include "property_config_procs.h"

QL_PROC_DEFINE_LIST(QLProc_PGIBBS_MOL_IDLGAS)
QL_PROC_DEFINE_LIST(QLProc_PKEQ_ELEC)
QL_PROC_DEFINE_LIST(QLProc_PMOLWEIGHTS)
QL_PROC_DEFINE_LIST(QLProc_PSOLID_SOLUBILITY_CONFIG)
