// The stage-efficiency residuals with the rigorous K-values of the property
// core: per component, vaporisation Y - EFF (1 + offset) K X, or Murphree
// Y - (YIN + EFF ((1 + offset) K X - YIN)), with K of the given liquid at T
// and P. The calling model fixes every RESID at 0, so its procedure equations
// state the relation. Whole component vectors, on the model's component list.
// The plain and Murphree forms return their own derivatives; the polymer and
// free-water forms are differenced by the template.
#pragma once

#include "procedure_template.h"

// Y[c], X[c], EFF[c], K-value offset, T, P, VALIDPHASES -> RESID[c].
class QLProc_PYKX : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PYKX, 7, 1, 4, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PYKX, 7, 1, 4, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PYKX, "RQ55IF_spykxD", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kKeep, kCopyBack, kCopyBack, kKeep};
  static constexpr std::array kDims{kArray, kArray, kArray, kScalar, kScalar, kScalar, kScalar, kArray};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kText, kReal};
};

// Y[c], X[c], EFF[c], K-value offset, T, P, ZMOMC, SFLOWC[segments], SMOMC,
// VALIDPHASES -> RESID[c]; the routine ignores the polymer attributes.
class QLProc_PYKXP : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PYKXP, 10, 1, 5, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PYKXP, 10, 1, 5, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PYKXP, "RQ55IF_spykxp", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kKeep, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kKeep};
  static constexpr std::array kDims{kArray, kArray, kArray, kScalar, kScalar, kScalar, kScalar, kArray, kScalar, kScalar, kArray};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kText, kReal};
};

// Y[c], X[c], EFF[c], K-value offset, YIN[c], T, P, VALIDPHASES -> RESID[c].
class QLProc_PYKX_MURPHREE
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PYKX_MURPHREE, 8, 1, 5, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PYKX_MURPHREE, 8, 1, 5, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PYKX_MURPHREE, "RQ55IF_spykx_murphreeD", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kKeep, kCopyBack, kCopyBack, kCopyBack, kKeep};
  static constexpr std::array kDims{kArray, kArray, kArray, kScalar, kArray, kScalar, kScalar, kScalar, kArray};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kText, kReal};
};

// Free-water models, first liquid: Y[c], X1[c], EFF1[c], T, P -> RESID[c].
class QLProc_PYKX_WAT
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PYKX_WAT, 5, 1, 4, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PYKX_WAT, 5, 1, 4, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PYKX_WAT, "RQ55IF_spykxw", "QLPropMod")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kArray, kArray, kArray, kScalar, kScalar, kArray};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal};
};

// Free-water models, first liquid: Y[c], X1[c], EFF1[c], YIN[c], T, P -> RESID[c].
class QLProc_PYKX_MURPHREE_WAT
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PYKX_MURPHREE_WAT, 6, 1, 5, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PYKX_MURPHREE_WAT, 6, 1, 5, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PYKX_MURPHREE_WAT, "RQ55IF_spykx_murphreew", "QLPropMod")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kArray, kArray, kArray, kArray, kScalar, kScalar, kArray};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};
