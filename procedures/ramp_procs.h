// Division, ramps, the temperature-limited duty and the log-mean temperature
// difference: fabrel routines that return their own derivatives.
#pragma once

#include "procedure_template.h"

// LF1, LFAB -> BETAAB = LF1 / LFAB.
class QLProc_PDIVIDE : public QL_ProcedureTemplate<QLProc_PDIVIDE, 2, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PDIVIDE, "RQ55IF_spdivi", "Fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array<unsigned char, 2> kWriteBack{1, 1};
  static constexpr std::array<unsigned char, 3> kDims{0, 0, 0};
  static constexpr std::array<unsigned char, 3> kTypes{4, 4, 4};
};

// Value, measure, minimum -> the value ramped down as the measure falls to the minimum.
class QLProc_PMINRAMP : public QL_ProcedureTemplate<QLProc_PMINRAMP, 3, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PMINRAMP, "RQ55IF_spminrmp", "Fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array<unsigned char, 3> kWriteBack{1, 1, 1};
  static constexpr std::array<unsigned char, 4> kDims{0, 0, 0, 0};
  static constexpr std::array<unsigned char, 4> kTypes{4, 4, 4, 4};
};

// Duty, liquid volume, minus the volume fraction, volume -> the duty ramped by the liquid volume.
class QLProc_PMINRAMPA : public QL_ProcedureTemplate<QLProc_PMINRAMPA, 4, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PMINRAMPA, "RQ55IF_spminarm", "Fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array<unsigned char, 4> kWriteBack{1, 1, 1, 1};
  static constexpr std::array<unsigned char, 5> kDims{0, 0, 0, 0, 0};
  static constexpr std::array<unsigned char, 5> kTypes{4, 4, 4, 4, 4};
};

// Duty, T, T_MIN, T_MAX, DELTA_T -> the duty limited near the temperature limits.
class QLProc_PQSPEC : public QL_ProcedureTemplate<QLProc_PQSPEC, 5, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PQSPEC, "RQ55IF_spqspc", "Fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array<unsigned char, 5> kWriteBack{1, 1, 1, 1, 1};
  static constexpr std::array<unsigned char, 6> kDims{0, 0, 0, 0, 0, 0};
  static constexpr std::array<unsigned char, 6> kTypes{4, 4, 4, 4, 4, 4};
};

// Process inlet, medium inlet, process outlet, medium outlet, flow direction -> LMTD.
class QLProc_PLMTD : public QL_ProcedureTemplate<QLProc_PLMTD, 5, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PLMTD, "RQ55IF_splmtd", "fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array<unsigned char, 5> kWriteBack{0, 0, 0, 0, 0};
  static constexpr std::array<unsigned char, 6> kDims{0, 0, 0, 0, 0, 0};
  static constexpr std::array<unsigned char, 6> kTypes{4, 4, 4, 4, 5, 4};
};
