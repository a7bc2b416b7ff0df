// The library's per-type exports: four exports for every row of the type list,
// the top model's under the plain names.
#include "../frame/exports.h"
#include "type_list.h"

DORNAVEL_TYPES(QL_EXPORT_TYPE)
DORNAVEL_TOP_TYPE(QL_EXPORT_TOP_TYPE)
