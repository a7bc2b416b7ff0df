// Tray and packing rating of one column stage by Vandaprocs (C conventions):
// geometry and codes of the section, then the stage's loads and properties,
// give pressure drop, liquid holdup and the approach to flooding. Derivatives
// are the template's differences.
#pragma once

#include "procedure_template.h"

// D, HT, TRAYTYPE, FOAMFAC, AERAFAC, OVERFAC, PASSES, DECKTHCK, OSECEFF,
// FLDCLCMTH, TRAYEDGE, TRAYOFFCD, TRAYRT, PANELHW[4], TDCCLR[3], TDCWT[3],
// TDCWB[3], TDCSH[3], VALVEACT, VLVSAREA, VLVSPANEL[4], VLVTYPE, VLVTHCK,
// VLVMAT, VLVLIFT, HLDIA, HLPTCH, HLACTAR, CAPDIA, SKRTHGHT, CAPSPACE,
// CAPSPECI, NUMCAPS[4], NUMROWS[4], FML_OUT, FMV_IN, RHOML, RHOMVIN, VISCL,
// VISCVIN, SURFL, P, MWL, MWVIN -> P_DIFF, VL_TRAY, VL_DC, HT_FROTH, LEVEL,
// FLOODFAC, DCBACKUPFRAC.
class QLProc_PVANDA_TRAY : public QL_ProcedureTemplate<QLProc_PVANDA_TRAY, 44, 7, 8, QL_ProcedureType_C, 2> {
 public:
  QL_PROC_NAMES(QLProc_PVANDA_TRAY, "VANDAT", "Vandaprocs")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kArray, kArray, kArray, kArray, kArray, kScalar, kScalar, kArray, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kArray, kArray, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal, kInteger, kReal, kReal, kReal, kInteger, kInteger, kReal, kInteger, kInteger, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kIntegerAlt, kReal, kInteger, kInteger, kInteger, kInteger, kInteger, kReal, kReal, kReal, kInteger, kInteger, kReal, kInteger, kInteger, kInteger, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};

// PACKTYPE, PACKVNDR, PACKMTRL, PACKDIM, D, HETPC, PACKSIZE, PACKFAC,
// PACKSHTTHK, CAPFAC, FOAMFAC, OVERFAC, PDROPMETH, VOIDFRAC, PACKSPSURF, C1,
// C2, C3, FML_OUT, FMV_IN, RHOML, RHOMVIN, VISCL, VISCVIN, SURFL, P, MWL, MWVIN
// -> P_DIFF, VL_RIG, FLOODFAC.
class QLProc_PVANDA_PACK : public QL_ProcedureTemplate<QLProc_PVANDA_PACK, 28, 3, 0, QL_ProcedureType_C, 2> {
 public:
  QL_PROC_NAMES(QLProc_PVANDA_PACK, "VANDAP", "Vandaprocs")
  static constexpr std::array kWriteBack{kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack, kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar, kScalar};
  static constexpr std::array kTypes{kInteger, kInteger, kInteger, kInteger, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kInteger, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
};
