#include "rating_data.h"

void QL_MissingValue(QL_Assigner& s, int k, QL_VarParam& target, double marker) {
  s.Set(k, QL_AttributeOf(target, QL_Attr::Upper), 2.0 * marker);
  s.Set(k + 1, target, marker);
  if (dynamic_cast<QL_Variable*>(&target)) s.Set(k + 2, QL_AttributeOf(target, QL_Attr::Spec), QL_SpecFixed);
}
