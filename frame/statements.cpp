#include "statements.h"

QL_VarParamProp& QL_AttributeOf(QL_VarParam& v, QL_Attr attr) {
  switch (attr) {
    case QL_Attr::Spec:
      return dynamic_cast<QL_Variable&>(v).SPEC();
    case QL_Attr::Record:
      return dynamic_cast<QL_REALVARIABLE&>(v).RECORD();
    case QL_Attr::Lower:
      return v.GetProperty("LOWER", v.QL_DefaultLOWER(), 0);
    case QL_Attr::Upper:
      return v.GetProperty("UPPER", v.QL_DefaultUPPER(), 0);
    case QL_Attr::Valid:
      return dynamic_cast<QL_STRINGPARAMETER&>(v).VALID();
    case QL_Attr::Derivative:
      return dynamic_cast<QL_Variable&>(v).DERIVATIVE();
    case QL_Attr::Value:
      break;
  }
  return v;
}
