// Vessel liquid volume and total volume, the phase factor and the draw
// limits: fabrel routines that return their own derivatives.
#pragma once

#include "procedure_template.h"

// Level, length, diameter, orientation, head type -> liquid volume below the level.
class QLProc_PLEVVES : public QL_ProcedureTemplate<QLProc_PLEVVES, 5, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PLEVVES, "RQ55IF_splevv", "Fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kText, kText, kReal};
};

// Length, diameter, head type -> total volume; runs on the caller's component list.
class QLProc_PVTVOL
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PVTVOL, 3, 1, 0, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PVTVOL, 3, 1, 0, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PVTVOL, "RQ55IF_spvtvol", "Fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kText, kReal};
};

// Phase amount, phase factor -> 1 exactly when one of them is zero.
class QLProc_PPHASEFAC : public QL_ProcedureTemplate<QLProc_PPHASEFAC, 2, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PPHASEFAC, "RQ55IF_spphasef", "Fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal};
};

// 1.0, measure, F_MAX, lower limit, upper limit, lower band, upper band,
// kind (0 pressure, 1 liquid volume) -> availability AV, overflow rate.
class QLProc_PCHAIRX : public QL_ProcedureTemplate<QLProc_PCHAIRX, 8, 2, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PCHAIRX, "RQ55IF_spchrx", "Fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kKeep, kCopyBack, kCopyBack, kCopyBack, kKeep, kCopyBack, kCopyBack, kKeep};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kInteger, kReal, kReal};
};

// 1.0, this liquid's volume, the other liquid's volume, F_MAX, volume, lower
// band of this liquid, upper band -> availability AV, overflow rate.
class QLProc_PL12CHAIRX : public QL_ProcedureTemplate<QLProc_PL12CHAIRX, 7, 2, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PL12CHAIRX, "RQ55IF_spl12x", "Fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kKeep, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};
