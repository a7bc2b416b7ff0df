#include "flash2_holder.h"

#include "frame/exports.h"

QL_GENERATED_DEFINE(QL_FLASH2HOLDER)

void QL_FLASH2HOLDER::PropertyList(QL_Registrar& r) {
  r(GLOBALPROPMODE, "GLOBALPROPMODE");
  r(WITHFLASH, "WITHFLASH")(PARENTPROPMODE, "PARENTPROPMODE")(OWNTBOUNDS, "OWNTBOUNDS")(SHORTX, "SHORTX");
  r(XKEYS, "XKEYS");
  r(T, "T")(P, "P")(X, "X")(Y, "Y")(LF, "LF")(VF, "VF")(HL, "HL")(HV, "HV")(RHOV, "RHOV")(MWV, "MWV");
  r(EFFTYPE, "EFFTYPE");
  r.IndexSet(QL_PFLASH2_SET1, "PFLASH2", 1);
  r(PFLASH2, "PFLASH2");
}

void QL_FLASH2HOLDER::Dims() {
  X.SetDim(XKEYS);
  Y.SetDim(*ComponentList);
  PFLASH2.SetDim(QL_PFLASH2_SET1);
}

void QL_FLASH2HOLDER::GlobalAssignments(QL_Assigner& s) {
  if (*PARENTPROPMODE.v()) s.Set(1, *GLOBALPROPMODE, PARENTPROPMODE.v());
}

void QL_FLASH2HOLDER::IndexSets(QL_Assigner& s) { s.Optional(2, QL_PFLASH2_SET1, WITHFLASH.v()); }

void QL_FLASH2HOLDER::Assignments(QL_Assigner& s) {
  s.Set(3, WITHFLASH, true);
  std::vector<std::string> keys = (*ComponentList).v().Strings();
  if (SHORTX.v() && !keys.empty()) keys.resize(1);
  s.Set(4, XKEYS, QL_SetValue(RQValue::MakeStrSet(keys)));
  if (OWNTBOUNDS.v()) {
    s.Set(5, T.LOWER(), 0.0);
    s.Set(6, T.UPPER(), 500.0);
  }
}

const TypeSource& Flash2Types() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("PROPS_FLASH2", [] { return QL_MakeInstance<QL_PROPS_FLASH2>(); });
    t.Add("PROPS_FLASH2_EXT", [] { return QL_MakeInstance<QL_PROPS_FLASH2_EXT>(); });
    t.Add("FLASH2HOLDER", [] { return QL_MakeInstance<QL_FLASH2HOLDER>(); });
    return t;
  }();
  return table;
}
