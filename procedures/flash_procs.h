// Flash procedures of tolmex: the two-phase flashes at T-P, P-H, P-VF and
// T-VF with their polymer forms, and the three-phase flashes at the same
// specifications in plain, key-component and polymer forms. Every array of
// compositions runs over the calling type's component list; SFLOWC runs over
// the calling type's segments and KEYCOMPSA over "0" and its key components.
//
// The classes whose routine starts from the current state hand it their
// outputs' values (PresetOutputs); the three-phase polymer forms leave that to
// the framework. None returns derivatives: the template differences them.
#pragma once

#include "procedure_template.h"

// The flash classes' own answer: the routine always receives the current outputs.
#define QL_PROC_PRESET_OUTPUTS \
  bool PresetOutputs() const { return true; }

template <class P, int nIn, int nOut, int nArr>
using QL_TolmexFlash = QL_WithComponentList<QL_ProcedureTemplate<P, nIn, nOut, nArr, QL_ProcedureType_F, 2>>;

// Two phases -------------------------------------------------------------------------

// T, P, Z -> Y, X, VF, HV, HL.
class QLProc_PFLASH : public QL_TolmexFlash<QLProc_PFLASH, 3, 5, 3> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH, 3, 5, 3, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH, "RQ55IF_gpi2fe", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kArray, kArray, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// P, H, Z -> T, VF, Y, X, HV, HL.
class QLProc_PFLASHPH : public QL_TolmexFlash<QLProc_PFLASHPH, 3, 6, 3> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASHPH, 3, 6, 3, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASHPH, "RQ55IF_gpi2ph", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kScalar, kArray, kArray, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// T, VF, Z -> P, Y, X, HV, HL.
class QLProc_PFLASHTV : public QL_TolmexFlash<QLProc_PFLASHTV, 3, 5, 3> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASHTV, 3, 5, 3, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASHTV, "RQ55IF_gpi2tv", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kArray, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// P, VF, Z -> T, Y, X, HV, HL; with VF 0 the bubble point.
class QLProc_PFLASHPV : public QL_TolmexFlash<QLProc_PFLASHPV, 3, 5, 3> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASHPV, 3, 5, 3, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASHPV, "RQ55IF_gpi2pv", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kArray, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// Polymer forms: ZMOMC, SFLOWC[segments] and SMOMC follow Z.

// T, P, Z, ZMOMC, SFLOWC, SMOMC -> Y, X, VF, HV, HL.
class QLProc_PFLASHP_MOL : public QL_TolmexFlash<QLProc_PFLASHP_MOL, 6, 5, 4> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASHP_MOL, 6, 5, 4, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASHP_MOL, "RQ55IF_gpipfl2", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kScalar, kArray, kArray, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// P, H, Z, ZMOMC, SFLOWC, SMOMC -> T, VF, Y, X, HV, HL.
class QLProc_PFLASHPHP : public QL_TolmexFlash<QLProc_PFLASHPHP, 6, 6, 4> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASHPHP, 6, 6, 4, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASHPHP, "RQ55IF_gpip2ph", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kScalar, kScalar, kScalar, kArray, kArray, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// P, VF, Z, ZMOMC, SFLOWC, SMOMC -> T, Y, X, HV, HL.
class QLProc_PFLASHPVP : public QL_TolmexFlash<QLProc_PFLASHPVP, 6, 5, 4> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASHPVP, 6, 5, 4, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASHPVP, "RQ55IF_gpip2pv", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kScalar, kScalar, kArray, kArray, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// T, VF, Z, ZMOMC, SFLOWC, SMOMC -> P, Y, X, HV, HL.
class QLProc_PFLASHTVP : public QL_TolmexFlash<QLProc_PFLASHTVP, 6, 5, 4> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASHTVP, 6, 5, 4, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASHTVP, "RQ55IF_gpip2tv", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kScalar, kScalar, kArray, kArray, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// Three phases at T and P ------------------------------------------------------------
//
// RIGOR "DECANT" makes the second liquid free water, "FULL" a second liquid
// found by a stability test. The key-component forms add LIQIDMETHOD ("Density"
// or "Key components"), which tells the two liquids apart, and KEYCOMPSA.

// T, P, Z, RIGOR -> Y, X1, X2, VF, LF2, HV, HL1, HL2.
class QLProc_PFLASH3 : public QL_TolmexFlash<QLProc_PFLASH3, 4, 8, 4> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH3, 4, 8, 4, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH3, "RQ55IF_gpi3fh", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kKeep};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kArray, kArray, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kText, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// T, P, Z, RIGOR, LIQIDMETHOD, KEYCOMPSA -> Y, X1, X2, VF, LF2, HV, HL1, HL2.
class QLProc_PFLASH3KC : public QL_TolmexFlash<QLProc_PFLASH3KC, 6, 8, 5> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH3KC, 6, 8, 5, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH3KC, "RQ55IF_gpi3fhkc", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kKeep, kKeep, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kScalar, kArray, kArray, kArray, kArray, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kText, kText, kText, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// T, P, Z, ZMOMC, SFLOWC, SMOMC -> Y, X1, X2, VF, LF2, HV, HL1, HL2.
class QLProc_PFLASH3P_MOL : public QL_TolmexFlash<QLProc_PFLASH3P_MOL, 6, 8, 5> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH3P_MOL, 6, 8, 5, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH3P_MOL, "RQ55IF_gpipfl3", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kScalar, kArray, kArray, kArray, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// Three phases at P and H ------------------------------------------------------------

// P, H, Z, RIGOR -> T, VF, Y, X1, X2, LF2, HV, HL1, HL2.
class QLProc_PFLASH3PH : public QL_TolmexFlash<QLProc_PFLASH3PH, 4, 9, 4> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH3PH, 4, 9, 4, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH3PH, "RQ55IF_gpi3ph", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kKeep};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kScalar, kScalar, kArray, kArray, kArray, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kText, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// P, H, Z, RIGOR, LIQIDMETHOD, KEYCOMPSA -> T, VF, Y, X1, X2, LF2, HV, HL1, HL2.
class QLProc_PFLASH3PHKC : public QL_TolmexFlash<QLProc_PFLASH3PHKC, 6, 9, 5> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH3PHKC, 6, 9, 5, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH3PHKC, "RQ55IF_gpi3phkc", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kKeep, kKeep, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kScalar, kArray, kScalar, kScalar, kArray, kArray, kArray, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kText, kText, kText, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// P, H, Z, ZMOMC, SFLOWC, SMOMC -> T, VF, Y, X1, X2, LF2, HV, HL1, HL2.
class QLProc_PFLASH3PHP : public QL_TolmexFlash<QLProc_PFLASH3PHP, 6, 9, 5> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH3PHP, 6, 9, 5, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH3PHP, "RQ55IF_gpip3ph", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kScalar, kScalar, kScalar, kArray, kArray, kArray, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// Three phases at P and VF (VF 0: the bubble point) ------------------------------------

// P, VF, Z, RIGOR -> T, Y, X1, X2, LF2, HV, HL1, HL2.
class QLProc_PFLASH3PV : public QL_TolmexFlash<QLProc_PFLASH3PV, 4, 8, 4> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH3PV, 4, 8, 4, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH3PV, "RQ55IF_gpi3pv", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kKeep};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kScalar, kArray, kArray, kArray, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kText, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// P, VF, Z, RIGOR, LIQIDMETHOD, KEYCOMPSA -> T, Y, X1, X2, LF2, HV, HL1, HL2.
class QLProc_PFLASH3PVKC : public QL_TolmexFlash<QLProc_PFLASH3PVKC, 6, 8, 5> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH3PVKC, 6, 8, 5, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH3PVKC, "RQ55IF_gpi3pvkc", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kKeep, kKeep, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kScalar, kArray, kScalar, kArray, kArray, kArray, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kText, kText, kText, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// P, VF, Z, ZMOMC, SFLOWC, SMOMC -> T, Y, X1, X2, LF2, HV, HL1, HL2.
class QLProc_PFLASH3PVP : public QL_TolmexFlash<QLProc_PFLASH3PVP, 6, 8, 5> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH3PVP, 6, 8, 5, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH3PVP, "RQ55IF_gpip3pv", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kScalar, kScalar, kArray, kArray, kArray, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// Three phases at T and VF -----------------------------------------------------------

// T, VF, Z, RIGOR -> P, Y, X1, X2, LF2, HV, HL1, HL2.
class QLProc_PFLASH3TV : public QL_TolmexFlash<QLProc_PFLASH3TV, 4, 8, 4> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH3TV, 4, 8, 4, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH3TV, "RQ55IF_gpi3tv", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kKeep};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kScalar, kArray, kArray, kArray, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kText, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// T, VF, Z, RIGOR, LIQIDMETHOD, KEYCOMPSA -> P, Y, X1, X2, LF2, HV, HL1, HL2.
class QLProc_PFLASH3TVKC : public QL_TolmexFlash<QLProc_PFLASH3TVKC, 6, 8, 5> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH3TVKC, 6, 8, 5, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH3TVKC, "RQ55IF_gpi3tvkc", "tolmex")
  QL_PROC_PRESET_OUTPUTS
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kKeep, kKeep, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kScalar, kArray, kScalar, kArray, kArray, kArray, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kText, kText, kText, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// T, VF, Z, ZMOMC, SFLOWC, SMOMC -> P, Y, X1, X2, LF2, HV, HL1, HL2.
class QLProc_PFLASH3TVP : public QL_TolmexFlash<QLProc_PFLASH3TVP, 6, 8, 5> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFLASH3TVP, 6, 8, 5, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFLASH3TVP, "RQ55IF_gpip3tv", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kScalar, kScalar, kArray, kArray, kArray, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};
