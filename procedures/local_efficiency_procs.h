// The stage-efficiency residuals of one component with K-values from the
// local correlations of QLPropMod: the caller builds one object per component
// (and liquid), names the component and passes the data set's DSID. The
// routines return their own derivatives; the calls run on the model's
// component list.
#pragma once

#include "procedure_template.h"

// Y(i), X(i), EFF(i), K-value offset, T, P, component name, DSID, liquid
// number -> RESID(i) = Y - EFF (1 + offset) K X.
class QLProc_PYKXL
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PYKXL, 9, 1, 0, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PYKXL, 9, 1, 0, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PYKXL, "RQ55IF_spykxl", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kKeep, kCopyBack, kCopyBack, kKeep, kKeep, kKeep};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kText, kReal, kInteger, kReal};
};

// Y(i), X(i), EFF(i), K-value offset, YIN(i), T, P, component name, DSID,
// liquid number -> RESID(i) = Y - (YIN + EFF ((1 + offset) K X - YIN)).
class QLProc_PYKX_MURPHREEL
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PYKX_MURPHREEL, 10, 1, 0, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PYKX_MURPHREEL, 10, 1, 0, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PYKX_MURPHREEL, "RQ55IF_spykx_murphreel", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kKeep, kCopyBack, kCopyBack, kCopyBack, kKeep, kKeep, kKeep};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kText, kReal, kInteger, kReal};
};
