// Phase properties from the local correlations of QLPropMod: molar weight,
// molar enthalpies and densities of a liquid, the vapour or the free water,
// each from the data set that the model's fitting procedure names by DSID.
// The routines return their own derivatives; no component-list bracket.
#pragma once

#include "procedure_template.h"

// Composition[c], DSID -> molar weight.
class QLProc_PMOLWEIGHTL : public QL_ProcedureTemplate<QLProc_PMOLWEIGHTL, 2, 1, 1, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PMOLWEIGHTL, "RQ55IF_gpp0wx", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack};
  static constexpr std::array kDims{kArray, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal};
};

// T, liquid composition[c], DSID, liquid number (1 or 2) -> liquid molar enthalpy.
class QLProc_PENTH_MOL_LIQL : public QL_ProcedureTemplate<QLProc_PENTH_MOL_LIQL, 4, 1, 1, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PENTH_MOL_LIQL, "RQ55IF_gpplex", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kKeep};
  static constexpr std::array kDims{kScalar, kArray, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kInteger, kReal};
};

// T, P, vapour composition[c], DSID -> vapour molar enthalpy.
class QLProc_PENTH_MOL_VAPL : public QL_ProcedureTemplate<QLProc_PENTH_MOL_VAPL, 4, 1, 1, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PENTH_MOL_VAPL, "RQ55IF_gppvex", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal};
};

// T, DSID -> free-water molar enthalpy.
class QLProc_PENTH_MOL_WATL : public QL_ProcedureTemplate<QLProc_PENTH_MOL_WATL, 2, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PENTH_MOL_WATL, "RQ55IF_gppwex", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal};
};

// T, P, DSID -> vapour molar density.
class QLProc_PDENS_MOL_VAPL : public QL_ProcedureTemplate<QLProc_PDENS_MOL_VAPL, 3, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PDENS_MOL_VAPL, "RQ55IF_gppvmx", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};

// T, DSID, liquid number (1 or 2) -> liquid mass density.
class QLProc_PDENS_MASS_LIQL : public QL_ProcedureTemplate<QLProc_PDENS_MASS_LIQL, 3, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PDENS_MASS_LIQL, "RQ55IF_gppldx", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kKeep};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kInteger, kReal};
};

// T, DSID -> free-water mass density.
class QLProc_PDENS_MASS_WATL : public QL_ProcedureTemplate<QLProc_PDENS_MASS_WATL, 2, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PDENS_MASS_WATL, "RQ55IF_gppwdx", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal};
};
