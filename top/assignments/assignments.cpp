// The order of the first body's statements between the two passes over the
// index sets.
#include "../dornavel.h"

void QL_DORNAVEL::Assignments(QL_Assigner& s) { OwnDefaults(s); }
