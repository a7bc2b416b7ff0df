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
  static constexpr std::array<unsigned char, 7> kWriteBack{1, 1, 1, 0, 1, 1, 0};
  static constexpr std::array<unsigned char, 8> kDims{1, 1, 1, 0, 0, 0, 0, 1};
  static constexpr std::array<unsigned char, 8> kTypes{4, 4, 4, 4, 4, 4, 5, 4};
};

// Y[c], X[c], EFF[c], K-value offset, T, P, ZMOMC, SFLOWC[segments], SMOMC,
// VALIDPHASES -> RESID[c]; the routine ignores the polymer attributes.
class QLProc_PYKXP : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PYKXP, 10, 1, 5, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PYKXP, 10, 1, 5, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PYKXP, "RQ55IF_spykxp", "tolmex")
  static constexpr std::array<unsigned char, 10> kWriteBack{1, 1, 1, 0, 1, 1, 1, 1, 1, 0};
  static constexpr std::array<unsigned char, 11> kDims{1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1};
  static constexpr std::array<unsigned char, 11> kTypes{4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4};
};

// Y[c], X[c], EFF[c], K-value offset, YIN[c], T, P, VALIDPHASES -> RESID[c].
class QLProc_PYKX_MURPHREE
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PYKX_MURPHREE, 8, 1, 5, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PYKX_MURPHREE, 8, 1, 5, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PYKX_MURPHREE, "RQ55IF_spykx_murphreeD", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array<unsigned char, 8> kWriteBack{1, 1, 1, 0, 1, 1, 1, 0};
  static constexpr std::array<unsigned char, 9> kDims{1, 1, 1, 0, 1, 0, 0, 0, 1};
  static constexpr std::array<unsigned char, 9> kTypes{4, 4, 4, 4, 4, 4, 4, 5, 4};
};

// Free-water models, first liquid: Y[c], X1[c], EFF1[c], T, P -> RESID[c].
class QLProc_PYKX_WAT
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PYKX_WAT, 5, 1, 4, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PYKX_WAT, 5, 1, 4, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PYKX_WAT, "RQ55IF_spykxw", "QLPropMod")
  static constexpr std::array<unsigned char, 5> kWriteBack{1, 1, 1, 1, 1};
  static constexpr std::array<unsigned char, 6> kDims{1, 1, 1, 0, 0, 1};
  static constexpr std::array<unsigned char, 6> kTypes{4, 4, 4, 4, 4, 4};
};

// Free-water models, first liquid: Y[c], X1[c], EFF1[c], YIN[c], T, P -> RESID[c].
class QLProc_PYKX_MURPHREE_WAT
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PYKX_MURPHREE_WAT, 6, 1, 5, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PYKX_MURPHREE_WAT, 6, 1, 5, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PYKX_MURPHREE_WAT, "RQ55IF_spykx_murphreew", "QLPropMod")
  static constexpr std::array<unsigned char, 6> kWriteBack{1, 1, 1, 1, 1, 1};
  static constexpr std::array<unsigned char, 7> kDims{1, 1, 1, 1, 0, 0, 1};
  static constexpr std::array<unsigned char, 7> kTypes{4, 4, 4, 4, 4, 4, 4};
};
