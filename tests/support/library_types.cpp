#include "library_types.h"

#include "frame/exports.h"
#include "top/type_list.h"

TableTypeSource LibraryTypeTable() {
  TableTypeSource table;
#define QL_TABLE_ROW(NAME) table.Add(#NAME, [] { return QL_MakeInstance<QL_##NAME>(); });
  DORNAVEL_TYPES(QL_TABLE_ROW)
  DORNAVEL_TOP_TYPE(QL_TABLE_ROW)
#undef QL_TABLE_ROW
  return table;
}
