// The library's per-type exports: four exports for every row of the type list.
#include "../frame/exports.h"
#include "type_list.h"

DORNAVEL_TYPES(QL_EXPORT_TYPE)
