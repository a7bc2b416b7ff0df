#include "table_helpers.h"

#include "shared.h"

bool QL_Same(const char* text, const char* literal) { return RQValue::CompareCI(text, literal) == 0; }

bool QL_In(const char* text, const char* literal) {
  QL_StrSetValue set(literal);
  return IsInSet(text, &set) != 0;
}
