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
  static constexpr std::array<unsigned char, 2> kWriteBack{1, 1};
  static constexpr std::array<unsigned char, 3> kDims{1, 0, 0};
  static constexpr std::array<unsigned char, 3> kTypes{4, 4, 4};
};

// T, liquid composition[c], DSID, liquid number (1 or 2) -> liquid molar enthalpy.
class QLProc_PENTH_MOL_LIQL : public QL_ProcedureTemplate<QLProc_PENTH_MOL_LIQL, 4, 1, 1, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PENTH_MOL_LIQL, "RQ55IF_gpplex", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array<unsigned char, 4> kWriteBack{1, 1, 1, 0};
  static constexpr std::array<unsigned char, 5> kDims{0, 1, 0, 0, 0};
  static constexpr std::array<unsigned char, 5> kTypes{4, 4, 4, 2, 4};
};

// T, P, vapour composition[c], DSID -> vapour molar enthalpy.
class QLProc_PENTH_MOL_VAPL : public QL_ProcedureTemplate<QLProc_PENTH_MOL_VAPL, 4, 1, 1, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PENTH_MOL_VAPL, "RQ55IF_gppvex", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array<unsigned char, 4> kWriteBack{1, 1, 1, 1};
  static constexpr std::array<unsigned char, 5> kDims{0, 0, 1, 0, 0};
  static constexpr std::array<unsigned char, 5> kTypes{4, 4, 4, 4, 4};
};

// T, DSID -> free-water molar enthalpy.
class QLProc_PENTH_MOL_WATL : public QL_ProcedureTemplate<QLProc_PENTH_MOL_WATL, 2, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PENTH_MOL_WATL, "RQ55IF_gppwex", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array<unsigned char, 2> kWriteBack{1, 1};
  static constexpr std::array<unsigned char, 3> kDims{0, 0, 0};
  static constexpr std::array<unsigned char, 3> kTypes{4, 4, 4};
};

// T, P, DSID -> vapour molar density.
class QLProc_PDENS_MOL_VAPL : public QL_ProcedureTemplate<QLProc_PDENS_MOL_VAPL, 3, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PDENS_MOL_VAPL, "RQ55IF_gppvmx", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array<unsigned char, 3> kWriteBack{1, 1, 1};
  static constexpr std::array<unsigned char, 4> kDims{0, 0, 0, 0};
  static constexpr std::array<unsigned char, 4> kTypes{4, 4, 4, 4};
};

// T, DSID, liquid number (1 or 2) -> liquid mass density.
class QLProc_PDENS_MASS_LIQL : public QL_ProcedureTemplate<QLProc_PDENS_MASS_LIQL, 3, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PDENS_MASS_LIQL, "RQ55IF_gppldx", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array<unsigned char, 3> kWriteBack{1, 1, 0};
  static constexpr std::array<unsigned char, 4> kDims{0, 0, 0, 0};
  static constexpr std::array<unsigned char, 4> kTypes{4, 4, 2, 4};
};

// T, DSID -> free-water mass density.
class QLProc_PDENS_MASS_WATL : public QL_ProcedureTemplate<QLProc_PDENS_MASS_WATL, 2, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_PDENS_MASS_WATL, "RQ55IF_gppwdx", "QLPropMod")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array<unsigned char, 2> kWriteBack{1, 1};
  static constexpr std::array<unsigned char, 3> kDims{0, 0, 0};
  static constexpr std::array<unsigned char, 3> kTypes{4, 4, 4};
};
