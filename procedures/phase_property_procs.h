// Phase properties from the rigorous library tolmex, each call run on the
// calling type's component list: molar enthalpies and densities of a liquid, a
// vapour and the free water, the mean molar weight, their polymer forms, the
// liquid heat capacity, conductivity and mass density, the mixture enthalpy
// and the solid phase's enthalpy and mass density. Every class has one real
// output; the classes that declare analytic derivatives get them from their
// routine, the others are differenced by the template.
#pragma once

#include "procedure_template.h"

// Argument shapes: the number of inputs and of array arguments, and the
// argument tables. Every input may be written back; every argument is real.
// T, P, composition[c] -> value.
struct QL_PhaseArgsTPX : QL_ArgCodes {
  static constexpr int kIn = 3, kArr = 1;
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal};
};
// T, P -> value of the free water (which is the list's water).
struct QL_PhaseArgsTP : QL_ArgCodes {
  static constexpr int kIn = 2, kArr = 0;
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal};
};
// composition[c] -> value.
struct QL_PhaseArgsX : QL_ArgCodes {
  static constexpr int kIn = 1, kArr = 1;
  static constexpr std::array kWriteBack{kCopyBack};
  static constexpr std::array kDims{kArray, kScalar};
  static constexpr std::array kTypes{kReal, kReal};
};
// T, P, composition[c], ZMOMC, SFLOWC[SEGMENTS], SMOMC -> value.
struct QL_PhaseArgsPolymer : QL_ArgCodes {
  static constexpr int kIn = 6, kArr = 2;
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kArray, kScalar, kArray, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// The template instance of a class of this header.
template <class P, class Args>
using QL_TolmexPhaseTemplate = QL_ProcedureTemplate<P, Args::kIn, 1, Args::kArr, QL_ProcedureType_F, 2>;

// A class of this header: its template instance over the calling type's
// component list, with the tables of Args and its entry point in tolmex; the
// optional last argument adds the hooks of a routine that returns its own
// derivatives.
#define QL_TOLMEX_PHASE_PROPERTY(Class, Args, entry, ...)                                       \
  class Class : public QL_WithComponentList<QL_TolmexPhaseTemplate<Class, Args>>, public Args { \
   public:                                                                                      \
    using Template = QL_TolmexPhaseTemplate<Class, Args>;                                       \
    QL_PROC_NAMES_LIST(Class, entry, "tolmex")                                                  \
    __VA_ARGS__                                                                                 \
  };

// Molar enthalpies, GJ/kmol: of a liquid, a vapour, the free water, a mixture
// at T and P whatever its phases, and the solid phase.
QL_TOLMEX_PHASE_PROPERTY(QLProc_PENTH_MOL_LIQ, QL_PhaseArgsTPX, "RQ55IF_gpidlhx", QL_PROC_ANALYTIC_DERIVATIVES)
QL_TOLMEX_PHASE_PROPERTY(QLProc_PENTH_MOL_VAP, QL_PhaseArgsTPX, "RQ55IF_gpidvhx", QL_PROC_ANALYTIC_DERIVATIVES)
QL_TOLMEX_PHASE_PROPERTY(QLProc_PENTH_MOL_WAT, QL_PhaseArgsTP, "RQ55IF_gpidlhw", QL_PROC_ANALYTIC_DERIVATIVES)
QL_TOLMEX_PHASE_PROPERTY(QLProc_PENTH_MOL, QL_PhaseArgsTPX, "RQ55IF_gpi2ex")
QL_TOLMEX_PHASE_PROPERTY(QLProc_PENTH_MOL_SOL_PK, QL_PhaseArgsTPX, "RQ55IF_gpisex")

// Molar densities, kmol/m3: of a liquid, a vapour and the free water.
QL_TOLMEX_PHASE_PROPERTY(QLProc_PDENS_MOL_LIQ, QL_PhaseArgsTPX, "RQ55IF_gpidlmx", QL_PROC_ANALYTIC_DERIVATIVES)
QL_TOLMEX_PHASE_PROPERTY(QLProc_PDENS_MOL_VAP, QL_PhaseArgsTPX, "RQ55IF_gpidvmx", QL_PROC_ANALYTIC_DERIVATIVES)
QL_TOLMEX_PHASE_PROPERTY(QLProc_PDENS_MOL_WAT, QL_PhaseArgsTP, "RQ55IF_gpidlmw", QL_PROC_ANALYTIC_DERIVATIVES)

// Mass densities, kg/m3: of a liquid and of the solid phase.
QL_TOLMEX_PHASE_PROPERTY(QLProc_PDENS_MASS_LIQ, QL_PhaseArgsTPX, "RQ55IF_gpidldx", QL_PROC_ANALYTIC_DERIVATIVES)
QL_TOLMEX_PHASE_PROPERTY(QLProc_PDENS_MASS_SOL, QL_PhaseArgsTPX, "RQ55IF_gpisdx")

// Liquid heat capacity kJ/kmol/K and thermal conductivity W/m/K.
QL_TOLMEX_PHASE_PROPERTY(QLProc_PCP_MOL_LIQ, QL_PhaseArgsTPX, "RQ55IF_gpidlcp", QL_PROC_ANALYTIC_DERIVATIVES)
QL_TOLMEX_PHASE_PROPERTY(QLProc_PCOND_LIQ, QL_PhaseArgsTPX, "RQ55IF_gpidlkx", QL_PROC_ANALYTIC_DERIVATIVES)

// Mean molar weight, kg/kmol: sum x M.
QL_TOLMEX_PHASE_PROPERTY(QLProc_PMOLWEIGHT, QL_PhaseArgsX, "RQ55IF_gpi0wx")

// Polymer forms of the liquid and vapour enthalpies and densities. The
// routines behind them give the plain phase's value: the polymer's attributes
// do not enter it.
QL_TOLMEX_PHASE_PROPERTY(QLProc_PENTH_MOL_LIQP, QL_PhaseArgsPolymer, "RQ55IF_gpipenth")
QL_TOLMEX_PHASE_PROPERTY(QLProc_PENTH_MOL_VAPP, QL_PhaseArgsPolymer, "RQ55IF_gpipenthv")
QL_TOLMEX_PHASE_PROPERTY(QLProc_PDENS_MOL_LIQP, QL_PhaseArgsPolymer, "RQ55IF_gpipden")
QL_TOLMEX_PHASE_PROPERTY(QLProc_PDENS_MOL_VAPP, QL_PhaseArgsPolymer, "RQ55IF_gpipdenv")

#undef QL_TOLMEX_PHASE_PROPERTY
