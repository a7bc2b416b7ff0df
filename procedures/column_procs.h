// Column utility procedures: the copy into a torn variable, and (from their
// own headers) the division, duty limits, ramps and draw limits the column
// models call.
#pragma once

#include "procedure_template.h"
#include "ramp_procs.h"
#include "vessel_procs.h"

// x -> its torn copy.
class QLProc_PCOPY1 : public QL_ProcedureTemplate<QLProc_PCOPY1, 1, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PCOPY1, "RQ55IF_spcopy1", "fabrel")
  static constexpr std::array kWriteBack{kKeep};
  static constexpr std::array kDims{kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal};
};
