// Rigorous transport properties from tolmex: T, P, x[c] -> the mixture's
// liquid viscosity (cP), vapour viscosity (cP) or liquid surface tension
// (N/m), on the calling type's component list. The routines return their
// derivatives.
#pragma once

#include "procedure_template.h"

class QLProc_PVISC_LIQ
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PVISC_LIQ, 3, 1, 1, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PVISC_LIQ, 3, 1, 1, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PVISC_LIQ, "RQ55IF_gpidlvx", "tolmex")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};

class QLProc_PVISC_VAP
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PVISC_VAP, 3, 1, 1, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PVISC_VAP, 3, 1, 1, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PVISC_VAP, "RQ55IF_gpidvvx", "tolmex")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};

class QLProc_PSURF_TENS
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PSURF_TENS, 3, 1, 1, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PSURF_TENS, 3, 1, 1, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PSURF_TENS, "RQ55IF_gpidltx", "tolmex")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};
