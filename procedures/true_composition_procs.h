// Apparent-to-true composition of an electrolyte mixture by tolmex, on the
// true component list the calling model brackets the call with: the true
// compositions of the liquid-plus-salt phase, the liquid and the salt, the
// salt fraction and the ratio of true to apparent moles. Derivatives are the
// template's differences.
#pragma once

#include "procedure_template.h"

// T, P, apparent liquid composition[c] -> XLS[c], XL[c], XS[c], salt fraction
// of the liquid-plus-salt phase, TRRATIO.
class QLProc_PTRUECMP2
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PTRUECMP2, 3, 5, 4, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PTRUECMP2, 3, 5, 4, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PTRUECMP2, "RQ55IF_gpitr2", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kArray, kArray, kArray, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// T, P, apparent overall composition[c] -> XLS[c], XL[c], XS[c], vapour
// fraction on true moles, salt phase fraction, TRRATIO.
class QLProc_PTRUECMPVLS
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PTRUECMPVLS, 3, 6, 4, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PTRUECMPVLS, 3, 6, 4, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PTRUECMPVLS, "RQ55IF_gpitrvls", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kArray, kArray, kArray, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};
