// Fitting of the local property data sets by QLPropMod: each class gives the
// routine the model's state (and, but for the single-phase forms, its current
// phase properties) and receives DSID, the identifier of the data set that
// the model's local property procedures then read. Unlike other procedures
// these also run their routine at the framework's precall and postcall. All
// run on the model's component list.
#pragma once

#include "procedure_template.h"

// The precall and postcall of a fitting class: a call of type 1 and 2. Its
// DSID output stays valid only while the registry keeps the data set: an
// evicted one is fitted afresh instead of being kept for unchanged inputs.
#define QL_PROC_FITTING_CALLS                                                                  \
  int Precall(bool flag) override { return this->CallProcedure(1, flag); }                   \
  int Postcall(bool flag) override { return this->CallProcedure(2, flag); }                  \
  bool OutputsLive() const {                                                                   \
    using Live = int64_t (*)(double);                                                          \
    auto live = reinterpret_cast<Live>(this->LibrarySymbol("qlpropmod_data_set_live"));        \
    return !live || !this->m_argArea || live(this->m_argArea[this->ArgumentPosition(Template::InputCount())]) != 0; \
  }

// The answers that make the current outputs arrive as the routine's starting
// values, and the routine's changed inputs be written back.
#define QL_PROC_PRESET_OUTPUTS \
  bool PresetOutputs() const { return true; }
#define QL_PROC_POSTSET_INPUTS \
  bool PostsetInputs() const { return true; }

// T, P, X[c] -> DSID of the liquid model.
class QLProc_PLIQUID_PAR
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PLIQUID_PAR, 3, 1, 1, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PLIQUID_PAR, 3, 1, 1, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PLIQUID_PAR, "RQ55IF_gpllpr", "QLPropMod")
  QL_PROC_FITTING_CALLS
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};

// T, P, Y[c] -> DSID of the vapour model.
class QLProc_PVAPOR_PAR
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PVAPOR_PAR, 3, 1, 1, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PVAPOR_PAR, 3, 1, 1, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PVAPOR_PAR, "RQ55IF_gplvpr", "QLPropMod")
  QL_PROC_FITTING_CALLS
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};

// T, P, X[c], Y[c], LF, K[c], HL, HV, RHOML, RHOV, MWL, MWV, damping flag
// (integer constant) -> DSID of the vapour-liquid model.
class QLProc_PFLASH2_PAR
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PFLASH2_PAR, 13, 1, 3, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH2_PAR, 13, 1, 3, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH2_PAR, "RQ55IF_gpl2pf", "QLPropMod")
  QL_PROC_FITTING_CALLS
  QL_PROC_PRESET_OUTPUTS
  QL_PROC_POSTSET_INPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kKeep};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kArray, kScalar, kArray, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kInteger, kReal};
};

// T, P, X1[c], LF1, LF2, KLW, HL1, HL2, RHOML1, RHOML2, RHOL1, RHOL2, MWL1
// -> DSID of the liquid-free-water model.
class QLProc_PLWE_PAR
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PLWE_PAR, 13, 1, 1, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PLWE_PAR, 13, 1, 1, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PLWE_PAR, "RQ55IF_gpllwe", "QLPropMod")
  QL_PROC_FITTING_CALLS
  QL_PROC_POSTSET_INPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// T, P, X1[c], Y[c], LF1, LF2, K1[c], K2W, HL1, HL2, HV, RHOML1, RHOML2,
// RHOL1, RHOL2, RHOV, MWL1, MWV -> DSID of the vapour-liquid-free-water model.
class QLProc_PFLASH2W_PAR
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PFLASH2W_PAR, 18, 1, 3, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH2W_PAR, 18, 1, 3, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH2W_PAR, "RQ55IF_gpl2pw", "QLPropMod")
  QL_PROC_FITTING_CALLS
  QL_PROC_POSTSET_INPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kArray, kScalar, kScalar, kArray, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// T, P, X1[c], X2[c], Y[c], LF1, LF2, K1[c], K2[c], HL1, HL2, HV, RHOML1,
// RHOML2, RHOL1, RHOL2, RHOV, MWL1, MWL2, MWV, damping flag (integer
// constant), LIQIDMETHOD, KEYCOMPSA[keys] -> DSID, LOCK1, LOCK2 of the
// vapour-liquid-liquid model.
class QLProc_PFLASH3KC_PAR
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PFLASH3KC_PAR, 23, 3, 6, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH3KC_PAR, 23, 3, 6, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH3KC_PAR, "RQ55IF_gpl3pfkc", "QLPropMod")
  QL_PROC_FITTING_CALLS
  QL_PROC_PRESET_OUTPUTS
  QL_PROC_POSTSET_INPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kKeep, kKeep, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kArray, kArray, kScalar, kScalar, kArray, kArray, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kArray, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kInteger, kText, kText, kReal, kReal, kReal};
};

// T, P, X1[c], X2[c], LF1, LF2, K[c], HL1, HL2, RHOML1, RHOML2, RHOL1, RHOL2,
// MWL1, MWL2, LIQIDMETHOD, KEYCOMPSA[keys] -> DSID, LOCK1, LOCK2 of the
// liquid-liquid model.
class QLProc_PLLEKC_PAR
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PLLEKC_PAR, 17, 3, 4, QL_ProcedureType_F, 1>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PLLEKC_PAR, 17, 3, 4, QL_ProcedureType_F, 1>;
  QL_PROC_NAMES_LIST(QLProc_PLLEKC_PAR, "RQ55IF_gplllekc", "QLPropMod")
  QL_PROC_FITTING_CALLS
  QL_PROC_PRESET_OUTPUTS
  QL_PROC_POSTSET_INPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kKeep, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kArray, kScalar, kScalar, kArray, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kArray, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kText, kText, kReal, kReal, kReal};
};
