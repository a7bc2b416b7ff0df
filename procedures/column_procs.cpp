// The constructors and destructors of the procedure classes of column_procs.h, and
// with them each class's template instance, compiled once.
#include "column_procs.h"

QL_PROC_DEFINE(QLProc_PCOPY1)
