// Division, ramps, the temperature-limited duty and the log-mean temperature
// difference: fabrel routines that return their own derivatives.
#pragma once

#include "procedure_template.h"

// LF1, LFAB -> BETAAB = LF1 / LFAB.
class QLProc_PDIVIDE : public QL_ProcedureTemplate<QLProc_PDIVIDE, 2, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PDIVIDE, "RQ55IF_spdivi", "Fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal};
};

// Value, measure, minimum -> the value ramped down as the measure falls to the minimum.
class QLProc_PMINRAMP : public QL_ProcedureTemplate<QLProc_PMINRAMP, 3, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PMINRAMP, "RQ55IF_spminrmp", "Fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};

// Duty, liquid volume, minus the volume fraction, volume -> the duty ramped by the liquid volume.
class QLProc_PMINRAMPA : public QL_ProcedureTemplate<QLProc_PMINRAMPA, 4, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PMINRAMPA, "RQ55IF_spminarm", "Fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal};
};

// Duty, T, T_MIN, T_MAX, DELTA_T -> the duty limited near the temperature limits.
class QLProc_PQSPEC : public QL_ProcedureTemplate<QLProc_PQSPEC, 5, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PQSPEC, "RQ55IF_spqspc", "Fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal};
};

// Process inlet, medium inlet, process outlet, medium outlet, flow direction -> LMTD.
class QLProc_PLMTD : public QL_ProcedureTemplate<QLProc_PLMTD, 5, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PLMTD, "RQ55IF_splmtd", "fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kKeep, kKeep, kKeep, kKeep, kKeep};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kText, kReal};
};
