// Property data of the component list from tolmex: ideal-gas Gibbs energies,
// electrolyte equilibrium constants, molar weights and the solid-solubility
// configuration. Every array runs over the calling type's component list.
#pragma once

#include "procedure_template.h"

// TEQ, mole fractions[c] -> ideal-gas molar Gibbs energy[c].
class QLProc_PGIBBS_MOL_IDLGAS
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PGIBBS_MOL_IDLGAS, 2, 1, 2, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PGIBBS_MOL_IDLGAS, 2, 1, 2, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PGIBBS_MOL_IDLGAS, "RQ55IF_gpizgx_idlgas", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kArray, kArray};
  static constexpr std::array kTypes{kReal, kReal, kReal};
};

// TEQ, stoichiometric coefficients[c] -> the reaction's equilibrium constant.
class QLProc_PKEQ_ELEC
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PKEQ_ELEC, 2, 1, 1, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PKEQ_ELEC, 2, 1, 1, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PKEQ_ELEC, "RQ55IF_gpikeq_elec", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kArray, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal};
};

// -> molar weight[c].
class QLProc_PMOLWEIGHTS
    : public QL_WithComponentList<QL_ProcedureTemplate<QLProc_PMOLWEIGHTS, 0, 1, 1, QL_ProcedureType_F, 2>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PMOLWEIGHTS, 0, 1, 1, QL_ProcedureType_F, 2>;
  QL_PROC_NAMES_LIST(QLProc_PMOLWEIGHTS, "RQ55IF_gpizw0", "tolmex")
  static constexpr std::array<QL_ArgCodes::Copy, 0> kWriteBack{};
  static constexpr std::array kDims{kArray};
  static constexpr std::array kTypes{kReal};
};

// -> precipitating flag[c], precipitated solid index[c], KBASIS.
class QLProc_PSOLID_SOLUBILITY_CONFIG
    : public QL_WithComponentList<
          QL_ProcedureTemplate<QLProc_PSOLID_SOLUBILITY_CONFIG, 0, 3, 2, QL_ProcedureType_F, 4>> {
 public:
  using Template = QL_ProcedureTemplate<QLProc_PSOLID_SOLUBILITY_CONFIG, 0, 3, 2, QL_ProcedureType_F, 4>;
  QL_PROC_NAMES_LIST(QLProc_PSOLID_SOLUBILITY_CONFIG, "QLN13_gpiSolid_solubility_config", "tolmex")
  static constexpr std::array<QL_ArgCodes::Copy, 0> kWriteBack{};
  static constexpr std::array kDims{kArray, kArray, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal};
};
