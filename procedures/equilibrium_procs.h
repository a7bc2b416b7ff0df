// Rigorous equilibrium properties from tolmex: vapour-liquid, free-water,
// liquid-liquid and liquid-water K-values, fugacity and activity
// coefficients, vapour pressures, the pH of a liquid and the equilibrium
// constant of an electrolyte reaction. Every class runs on the calling
// type's component list, and every array but the polymer segment values
// runs over it. The polymer forms (a P after the property name) add the
// polymer attributes ZMOMC, SFLOWC[segments] and SMOMC after the first
// composition.
#pragma once

#include "procedure_template.h"

// T, P, x[c], y[c] -> K[c] (y = K x); returns its derivatives.
class QLProc_PKVALUES : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PKVALUES, 4, 1, 3, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PKVALUES, 4, 1, 3, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PKVALUES, "RQ55IF_gpid0kx", "tolmex")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kArray, kArray};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal};
};

// T, P, x[c], ZMOMC, SFLOWC[s], SMOMC, y[c] -> K[c].
class QLProc_PKVALUESP_MOL
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PKVALUESP_MOL, 7, 1, 4, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PKVALUESP_MOL, 7, 1, 4, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PKVALUESP_MOL, "RQ55IF_gpipkvl", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kScalar, kArray, kArray};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// T, P, x1[c], y[c] -> K1W (vapour over liquid 1), K2W (vapour over free water).
class QLProc_PKVALUES_WAT
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PKVALUES_WAT, 4, 2, 2, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PKVALUES_WAT, 4, 2, 2, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PKVALUES_WAT, "RQ55IF_gpikvw", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kArray, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal};
};

// T, P, x1[c], ZMOMC, SFLOWC[s], SMOMC, y[c] -> K1W, K2W.
class QLProc_PKVALUESP_WAT
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PKVALUESP_WAT, 7, 2, 3, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PKVALUESP_WAT, 7, 2, 3, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PKVALUESP_WAT, "RQ55IF_gpipkvw", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kScalar, kArray, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// T, P, x1[c], x2[c] -> K[c] (x2 = K x1); returns its derivatives.
class QLProc_PKLLVALUES
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PKLLVALUES, 4, 1, 3, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PKLLVALUES, 4, 1, 3, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PKLLVALUES, "RQ55IF_gpidkll", "tolmex")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kArray, kArray};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal};
};

// T, P, x1[c], ZMOMC, SFLOWC[s], SMOMC, x2[c] -> K[c].
class QLProc_PKLLVALUESP_MOL
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PKLLVALUESP_MOL, 7, 1, 4, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PKLLVALUESP_MOL, 7, 1, 4, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PKLLVALUESP_MOL, "RQ55IF_gpipkll", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kScalar, kArray, kArray};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// T, P, x1[c] -> KLW (water in the free-water liquid = KLW x water in liquid 1).
class QLProc_PKLWVALUES
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PKLWVALUES, 3, 1, 1, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PKLWVALUES, 3, 1, 1, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PKLWVALUES, "RQ55IF_gpiklw", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};

// T, P, x1[c], ZMOMC, SFLOWC[s], SMOMC -> KLW.
class QLProc_PKLWVALUESP
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PKLWVALUESP, 6, 1, 2, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PKLWVALUESP, 6, 1, 2, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PKLWVALUESP, "RQ55IF_gpipklw", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// T, P, x[c] -> fugacity coefficients of a liquid[c] (f = phi x P); returns its derivatives.
class QLProc_PFUGA_LIQ
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PFUGA_LIQ, 3, 1, 2, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFUGA_LIQ, 3, 1, 2, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFUGA_LIQ, "RQ55IF_gpidlfu", "tolmex")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kArray};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};

// T, P, y[c] -> fugacity coefficients of a vapour[c]; returns its derivatives.
class QLProc_PFUGA_VAP
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PFUGA_VAP, 3, 1, 2, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PFUGA_VAP, 3, 1, 2, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PFUGA_VAP, "RQ55IF_gpidvfu", "tolmex")
  QL_PROC_ANALYTIC_DERIVATIVES
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kArray};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};

// T, P, x[c] -> activity coefficients of a liquid[c] (activity = gamma x).
class QLProc_PACT_COEFF_LIQ
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PACT_COEFF_LIQ, 3, 1, 2, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PACT_COEFF_LIQ, 3, 1, 2, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PACT_COEFF_LIQ, "RQ55IF_gpilax", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kArray};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};

// T -> vapour pressure of each component[c] (bar).
class QLProc_PVAP_PRESSURES
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PVAP_PRESSURES, 1, 1, 1, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PVAP_PRESSURES, 1, 1, 1, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PVAP_PRESSURES, "RQ55IF_gpizp0", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack};
  static constexpr std::array kDims{kScalar, kArray};
  static constexpr std::array kTypes{kReal, kReal};
};

// T, P, x[c] -> pH of the liquid.
class QLProc_PPH : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PPH, 3, 1, 1, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PPH, 3, 1, 1, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PPH, "RQ55IF_gpiph", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};

// T, P, stoichiometric coefficients[c] -> ln K of the electrolyte reaction.
class QLProc_PKRXN_ELEC
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PKRXN_ELEC, 3, 1, 1, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PKRXN_ELEC, 3, 1, 1, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PKRXN_ELEC, "RQ55IF_gpikrxn_elec", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};
