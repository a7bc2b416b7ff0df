// The constructors and destructors of the procedure classes of vessel_geometry_procs.h, and
// with them each class's template instance, compiled once.
#include "vessel_geometry_procs.h"

QL_PROC_DEFINE(QLProc_PVHORIZCONE)
QL_PROC_DEFINE(QLProc_PVOLHORIZTORVL)
QL_PROC_DEFINE(QLProc_PAWCONESIMPSON)
QL_PROC_DEFINE(QLProc_PAWTORUSSIMPSON)
