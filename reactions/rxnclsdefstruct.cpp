#include "rxnclsdefstruct.h"

bool QL_RXNCLSDEFSTRUCT::IsClass(const char* name) const { return RQValue::CompareCI(RXNCLASS.fv(), name) == 0; }
