#include "string_parameter_types.h"

QL_STRING_PARAMETER_TYPE_TABLE(QL_TYPE_DEFINE)
