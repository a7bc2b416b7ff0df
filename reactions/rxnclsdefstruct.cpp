#include "rxnclsdefstruct.h"

QL_GENERATED_DEFINE(QL_RXNCLSDEFSTRUCT)
QL_TYPE_DEFINE(QL_RXNCLASSDEF_RXNCLSDEFSTRUCT)

bool QL_RXNCLSDEFSTRUCT::IsClass(const char* name) const { return RQValue::CompareCI(RXNCLASS.fv(), name) == 0; }
