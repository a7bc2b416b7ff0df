// The test column for the total-reflux block with a pressure profile: the
// total-reflux test column with what this block reaches besides (the
// flowsheet globals it declares, TEARHOLDUPS, the outlet-flow profiles), the
// profile positions from -1 with a second condenser, and the block as element
// 1 of TOTALREFLUXINITCHP while the column initialises at total reflux with
// calculated pressures and holdups.
#pragma once

#include "control/totalrefluxchp/totalrefluxchpzw.h"
#include "tr_column.h"

// clang-format off
#define QL_TRCHPHOST_MEMBERS(ROW) \
  ROW(GLOBAL,    BARM3_TO_GJ,        QL_REALPARAMETER,      nullptr,                        NONE) \
  ROW(GLOBAL,    DEL_VL,             QL_REALPARAMETER,      nullptr,                        NONE) \
  ROW(GLOBAL,    DELTA_T,            QL_REALPARAMETER,      nullptr,                        NONE) \
  ROW(GLOBAL,    T_MAX,              QL_REALPARAMETER,      "Temperature upper limit (C)",  NONE) \
  ROW(GLOBAL,    T_MIN,              QL_REALPARAMETER,      "Temperature lower limit (C)",  NONE) \
  ROW(OWN,       TEARHOLDUPS,        QL_YESNO,              nullptr,                        NONE) \
  ROW(ARRAY,     FLOUT,              QL_TrProfileFlows,     nullptr,                        P) \
  ROW(ARRAY,     FL1OUT,             QL_TrProfileFlows,     nullptr,                        P) \
  ROW(ARRAY,     FL2OUT,             QL_TrProfileFlows,     nullptr,                        P) \
  ROW(ARRAY,     FVOUT,              QL_TrProfileFlows,     nullptr,                        P) \
  ROW(ARRAY,     FMLOUT,             QL_TrProfileMassFlows, nullptr,                        P) \
  ROW(ARRAY,     FML1OUT,            QL_TrProfileMassFlows, nullptr,                        P) \
  ROW(ARRAY,     FML2OUT,            QL_TrProfileMassFlows, nullptr,                        P) \
  ROW(ARRAY,     FMVOUT,             QL_TrProfileMassFlows, nullptr,                        P) \
  ROW(SUBMODELS, TOTALREFLUXINITCHP, QL_ARRAY_I<QL_TOTALREFLUXCHPZW>, nullptr,              SET)
// clang-format on

class QL_TRCHPHOST : public QL_Generated<QL_TRCHPHOST, QL_TRCOLUMN> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TRCHPHOST)
  static const char* IdentityText() { return "Model TRCHPHOST\tV12"; }

  QL_TRCHPHOST_MEMBERS(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);

  QL_TOTALREFLUXCHPZW& Block() { return TOTALREFLUXINITCHP.Find(1); }
};

// A type source with TRCHPHOST.
const TypeSource& TrChpHostTypes();
