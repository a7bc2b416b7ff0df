// Liquid volume and wetted (or jacketed) wall area of a horizontal vessel with
// conical or torispherical heads, computed by fabrel routines through the
// 13-style interface. Their derivatives are forward differences.
#pragma once

#include "procedure_template.h"

// D, L, level, segment angle, cone height -> liquid volume.
class QLProc_PVHORIZCONE : public QL_ProcedureTemplate<QLProc_PVHORIZCONE, 5, 1, 0, QL_ProcedureType_F, 4> {
 public:
  QL_PROC_NAMES(QLProc_PVHORIZCONE, "QLN13_SPVHORIZCONE", "fabrel")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal};
};

// KD, D, L, level, FD, ALPHA, STEPS1 -> liquid volume.
class QLProc_PVOLHORIZTORVL : public QL_ProcedureTemplate<QLProc_PVOLHORIZTORVL, 7, 1, 0, QL_ProcedureType_F, 4> {
 public:
  QL_PROC_NAMES(QLProc_PVOLHORIZTORVL, "QLN13_SPVVHORIZTOR", "fabrel")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kInteger, kReal};
};

// Angle, L, D, height, cone height, STEPS1 -> wetted area.
class QLProc_PAWCONESIMPSON : public QL_ProcedureTemplate<QLProc_PAWCONESIMPSON, 6, 1, 0, QL_ProcedureType_F, 4> {
 public:
  QL_PROC_NAMES(QLProc_PAWCONESIMPSON, "QLN13_spAWCSimpson", "fabrel")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kInteger, kReal};
};

// Angle, L, D, height, KD, FD, ALPHA, A2, STEPS1 -> wetted area.
class QLProc_PAWTORUSSIMPSON : public QL_ProcedureTemplate<QLProc_PAWTORUSSIMPSON, 9, 1, 0, QL_ProcedureType_F, 4> {
 public:
  QL_PROC_NAMES(QLProc_PAWTORUSSIMPSON, "QLN13_spAWTSimpson", "fabrel")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kInteger, kReal};
};
