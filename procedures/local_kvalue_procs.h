// Equilibrium ratios from the local correlations of QLPropMod, from the data
// set that the model's fitting procedure names by DSID: vapour-liquid K of a
// liquid, the water K-value to the free water, liquid-liquid K and the
// liquid-water KLW. The routines return their own derivatives; no
// component-list bracket (the vectors take the data set's component count).
#pragma once

#include "procedure_template.h"

// T, P, DSID, liquid number (1 or 2) -> K[c].
class QLProc_PKVALUESL : public QL_ProcedureTemplate<QLProc_PKVALUESL, 4, 1, 1, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PKVALUESL, "RQ55IF_tolmex0kx", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kKeep};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar, kArray};
  static constexpr std::array kTypes{kReal, kReal, kReal, kInteger, kReal};
};

// T, P, DSID -> K2W, water between the vapour and the free water.
class QLProc_PKVALUES_WATL : public QL_ProcedureTemplate<QLProc_PKVALUES_WATL, 3, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PKVALUES_WATL, "RQ55IF_tolmex0kw", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};

// T, DSID -> liquid-liquid K[c] (x2 = K x1).
class QLProc_PKLLVALUESL : public QL_ProcedureTemplate<QLProc_PKLLVALUESL, 2, 1, 1, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PKLLVALUESL, "RQ55IF_tolmexkll", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray};
  static constexpr std::array kTypes{kReal, kReal, kReal};
};

// T, DSID -> KLW, water between the organic liquid and the free water.
class QLProc_PKLWVALUEL : public QL_ProcedureTemplate<QLProc_PKLWVALUEL, 2, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PKLWVALUEL, "RQ55IF_tolmexklw", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal};
};
