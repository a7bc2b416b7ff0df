// A guarded power for the reaction rates, and the run's solution mode.
#pragma once

#include "procedure_template.h"

// Base, exponent, small value -> base^exponent, the base held at the small value.
class QLProc_PPOW : public QL_ProcedureTemplate<QLProc_PPOW, 3, 1, 0, QL_ProcedureType_F, 4> {
 public:
  QL_PROC_NAMES(QLProc_PPOW, "QLN13_spPow", "Fabrel")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kKeep, kKeep, kKeep};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};

// -> SOLMODE. Without inputs it is called at every residual request.
class QLProc_PSOLMODE : public QL_ProcedureTemplate<QLProc_PSOLMODE, 0, 1, 0, QL_ProcedureType_F, 2> {
 public:
  QL_PROC_NAMES(QLProc_PSOLMODE, "RQ55IF_spsolmod", "fabrel")
  static constexpr std::array<QL_ArgCodes::Copy, 0> kWriteBack{};
  static constexpr std::array kDims{kScalar};
  static constexpr std::array kTypes{kReal};
};
