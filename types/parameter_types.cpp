#include "parameter_types.h"

QL_REAL_PARAMETER_TYPE_TABLE(QL_TYPE_DEFINE)

QL_TRIGGERDISTRECPARAM::QL_TRIGGERDISTRECPARAM(bool full) : QL_INTEGERPARAMETER(false) {
  if (full) InitializeSystemAttributes();
}

// The set is built from no text and so holds no element; the value is built from the set.
const QL_Value* QL_TRIGGERDISTRECPARAM::QL_DefaultVALID() {
  static const QL_IntSetValue set(nullptr);
  static const QL_Value constant(set, 0u);
  return &constant;
}

QL_VarParamProp& QL_TRIGGERDISTRECPARAM::VALID() { return GetProperty("VALID", QL_DefaultVALID(), 0); }

QL_VarParamProp* QL_TRIGGERDISTRECPARAM::FindProperty(const char* name) {
  if (RQValue::CompareCI(name, "VALID") == 0) return &VALID();
  return QL_INTEGERPARAMETER::FindProperty(name);
}

QL_VarParamProp* QL_TRIGGERDISTRECPARAM::FindPropertyById(int id) {
  if (id == 1) return &VALID();
  return QL_INTEGERPARAMETER::FindPropertyById(id - 1);
}

bool QL_TRIGGERDISTRECPARAM::PropertyNameToId(const char* name, int& counter) {
  ++counter;
  if (RQValue::CompareCI(name, "VALID") == 0) return true;
  return QL_INTEGERPARAMETER::PropertyNameToId(name, counter);
}
