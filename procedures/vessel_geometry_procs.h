// Liquid volume and wetted (or jacketed) wall area of a horizontal vessel with
// conical or torispherical heads, computed by fabrel routines through the
// 13-style interface. Their derivatives are forward differences.
#pragma once

#include "procedure_template.h"

// D, L, level, segment angle, cone height -> liquid volume.
class QLProc_PVHORIZCONE : public QL_ProcedureTemplate<QLProc_PVHORIZCONE, 5, 1, 0, QL_ProcedureType_F, 4> {
 public:
  QL_PROC_NAMES(QLProc_PVHORIZCONE, "QLN13_SPVHORIZCONE", "fabrel")
  static constexpr std::array<unsigned char, 5> kWriteBack{1, 1, 1, 1, 1};
  static constexpr std::array<unsigned char, 6> kDims{0, 0, 0, 0, 0, 0};
  static constexpr std::array<unsigned char, 6> kTypes{4, 4, 4, 4, 4, 4};
};

// KD, D, L, level, FD, ALPHA, STEPS1 -> liquid volume.
class QLProc_PVOLHORIZTORVL : public QL_ProcedureTemplate<QLProc_PVOLHORIZTORVL, 7, 1, 0, QL_ProcedureType_F, 4> {
 public:
  QL_PROC_NAMES(QLProc_PVOLHORIZTORVL, "QLN13_SPVVHORIZTOR", "fabrel")
  static constexpr std::array<unsigned char, 7> kWriteBack{1, 1, 1, 1, 1, 1, 1};
  static constexpr std::array<unsigned char, 8> kDims{0, 0, 0, 0, 0, 0, 0, 0};
  static constexpr std::array<unsigned char, 8> kTypes{4, 4, 4, 4, 4, 4, 2, 4};
};

// Angle, L, D, height, cone height, STEPS1 -> wetted area.
class QLProc_PAWCONESIMPSON : public QL_ProcedureTemplate<QLProc_PAWCONESIMPSON, 6, 1, 0, QL_ProcedureType_F, 4> {
 public:
  QL_PROC_NAMES(QLProc_PAWCONESIMPSON, "QLN13_spAWCSimpson", "fabrel")
  static constexpr std::array<unsigned char, 6> kWriteBack{1, 1, 1, 1, 1, 1};
  static constexpr std::array<unsigned char, 7> kDims{0, 0, 0, 0, 0, 0, 0};
  static constexpr std::array<unsigned char, 7> kTypes{4, 4, 4, 4, 4, 2, 4};
};

// Angle, L, D, height, KD, FD, ALPHA, A2, STEPS1 -> wetted area.
class QLProc_PAWTORUSSIMPSON : public QL_ProcedureTemplate<QLProc_PAWTORUSSIMPSON, 9, 1, 0, QL_ProcedureType_F, 4> {
 public:
  QL_PROC_NAMES(QLProc_PAWTORUSSIMPSON, "QLN13_spAWTSimpson", "fabrel")
  static constexpr std::array<unsigned char, 9> kWriteBack{1, 1, 1, 1, 1, 1, 1, 1, 1};
  static constexpr std::array<unsigned char, 10> kDims{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  static constexpr std::array<unsigned char, 10> kTypes{4, 4, 4, 4, 4, 4, 4, 4, 2, 4};
};
