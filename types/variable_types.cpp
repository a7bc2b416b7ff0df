#include "variable_types.h"

QL_VARIABLE_TYPE_TABLE(QL_TYPE_DEFINE)
