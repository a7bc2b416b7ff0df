// The pot (still) of the batch column: the heated vessel that holds the
// charge, fed through LIQIN and the inlet multiports FON (on the pot) and FAB
// (from the stage above), sending vapour up through VAPOUT and drawing product
// through four outlet multiports. It stands alone (CONFIGURATION "Pot") or
// serves as the bottom stage of a column.
//
// It may hold up to 27 optional submodels: property models of the holdup and
// of each feed, simple-property models, the true-component model, the vessel
// geometry and the solid-equilibrium model. Each is an array over a generated
// index set that holds 1 when the submodel exists. One predicate per submodel
// (Exists) decides it; the index sets, the statements that write into the
// submodels and the equations all ask it. The heat-transfer model is held by
// every pot.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "../frame/frame.h"
#include "../properties/props_flash2.h"
#include "../properties/props_flash2_ext.h"
#include "../properties/props_flash2w.h"
#include "../properties/props_flash2w_ext.h"
#include "../properties/props_flash3.h"
#include "../properties/props_flash3_ext.h"
#include "../properties/props_liquid.h"
#include "../properties/props_vapor.h"
#include "../properties/simple_flash2.h"
#include "../properties/simple_pliq.h"
#include "../properties/simple_pvap.h"
#include "../properties/truecomprepzw.h"
#include "../reactions/ksolideq.h"
#include "../reactions/zoxrxncfg.h"
#include "../reactions/zoxrxncfgmodel.h"
#include "../reactions/zoxrxnmodel.h"
#include "../types/parameter_types.h"
#include "../types/ports.h"
#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"
#include "potheattransferzw.h"
#include "vesselcalcs.h"


// The pot's own option types.
// clang-format off
QL_STRING_PARAMETER_TYPE(QL_GEOMETRYSPECPARAM_POTZW,     Text<"LD">,                           Literal<R"(DV"LD"LV")">)
QL_STRING_PARAMETER_TYPE(QL_HEATINGMETHODPARAM_POTZW,    Text<"Jacket">,                       Literal<R"(Coils"Jacket"Jacket & Coils")">)
QL_STRING_PARAMETER_TYPE(QL_HEATOPTPARAM_POTZW,          Text<"Specified medium temperature">, Literal<R"(Specified duty"Specified medium temperature")">)
QL_STRING_PARAMETER_TYPE(QL_VFBOUNDINGMETHODPARAM_POTZW, Text<"Slack">,                        Literal<R"(Hardbound"Slack")">)
// clang-format on

// A text compared with one option text, ignoring case; and membership in a
// literal set whose elements each end in a double quote.
inline bool PotIs(const char* text, const char* literal) { return RQValue::CompareCI(text, literal) == 0; }
inline bool PotOneOf(const char* text, const char* literal) {
  QL_StrSetValue set(literal);
  return IsInSet(text, &set) != 0;
}

// The key-component argument of the three-phase flashes: "0" and then the
// key components, in order.
RQValue PotKeyComponents(const RQValue& keys);

struct QL_PotTerm;
enum class QL_PotCallId;

using QL_PotRxnCfgArray = QL_ARRAY_I<QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG>, QL_ZOXRXNCFG>;

// The pot's properties in registration order: a flowsheet global, an external
// reference to the enclosing model's property of that name, an own member with
// its description and the index sets SetDims binds it to, an inlet or outlet
// port, or an array over its generated index set QL_<NAME>_SET1 (declared after
// the array, registered before it). Index sets: C the component list, AB ABOVES,
// ON ONS, PC PRECIPITATINGCOMPS, FON, VAPDRAW and LIQDRAW the connections of
// that multiport, TRUE the true component list, RS and RS2 the reaction sets,
// SET the generated set; two sets are joined by _, first index first.
// clang-format off
#define QL_POTZW_PROPERTIES(global, external, own, inlet, outlet, indexed) \
  global(BARM3_TO_GJ, QL_REALPARAMETER, nullptr) \
  global(C_TO_K, QL_REALPARAMETER, nullptr) \
  global(DEL_PL, QL_REALPARAMETER, nullptr) \
  global(DEL_PU, QL_REALPARAMETER, nullptr) \
  global(DEL_VL, QL_REALPARAMETER, nullptr) \
  global(DEL_VU, QL_REALPARAMETER, nullptr) \
  global(DELTA_T, QL_REALPARAMETER, nullptr) \
  global(EPS, QL_REALPARAMETER, nullptr) \
  global(F_MAX, QL_REALPARAMETER, "Flow rate upper limit (kmol/hr)") \
  global(F_MIN, QL_REALPARAMETER, nullptr) \
  global(GJ_TO_KJ, QL_REALPARAMETER, nullptr) \
  global(GLOBALFLASHBASIS, QL_FLASHMODE, "Global flash calculation method") \
  global(GLOBALTIMESCALER, QL_TIMESCALERPARAMETER, "Seconds per model time unit") \
  global(KW_TO_GJ_HR, QL_REALPARAMETER, nullptr) \
  global(P_MAX, QL_REALPARAMETER, "Pressure upper limit (bar)") \
  global(P_MIN, QL_REALPARAMETER, "Pressure lower limit (bar)") \
  global(T_MAX, QL_REALPARAMETER, "Temperature upper limit (C)") \
  global(T_MIN, QL_REALPARAMETER, "Temperature lower limit (C)") \
  global(TREF_SP, QL_REALPARAMETER, "Stream reference temperature in K for simple properties") \
  global(V_HEEL, QL_REALPARAMETER, nullptr) \
  external(CALCPROPS, QL_LOGICALPARAMETER) \
  external(COMPPRIMARYPHASE, QL_ARRAY_S<QL_PRIMARYPHASETYPE>) \
  external(CONFIGURATION, QL_STRINGPARAMETER) \
  external(CPMC, QL_ARRAY_S<QL_CPMASSPARAM>) \
  external(FIXEDPHOLDUPFLOWMETH, QL_STRINGPARAMETER) \
  external(HEATCAP, QL_LOGICALPARAMETER) \
  external(HEATLOSS, QL_LOGICALPARAMETER) \
  external(HUNITS, QL_ARRAY_S<QL_HUNITSPARAM>) \
  external(HUSER, QL_ARRAY_S<QL_K_VALUE>) \
  external(INERT, QL_STRINGPARAMETER) \
  external(INITIALCOND, QL_STRINGPARAMETER) \
  external(INITMODE, QL_STRINGPARAMETER) \
  external(KEYCOMPS, QL_STRINGSET) \
  external(LIQIDMETHOD, QL_STRINGPARAMETER) \
  external(LLSTABILITYCHECK, QL_ONOFF) \
  external(MWC, QL_ARRAY_S<QL_MOLWEIGHT>) \
  external(PRESSUREHOLDUPS, QL_STRINGPARAMETER) \
  external(REACTIONMODEL, QL_STRINGPARAMETER) \
  external(RHOMC, QL_ARRAY_S<QL_DENSMASSPARAM>) \
  external(TAMB, QL_TEMPERATURE) \
  external(TRUECOMPLST, QL_COMPONENTLISTNAME) \
  external(TRUECOMPS, QL_LOGICALPARAMETER) \
  external(USEAPPARENT, QL_LOGICALPARAMETER) \
  external(USEREACTIONS, QL_LOGICALPARAMETER) \
  external(VALIDPHASES, QL_STRINGPARAMETER) \
  own(TIMESCALER, QL_TIMESCALERPARAMETER, nullptr, NONE) \
  own(PI, QL_REALPARAMETER, nullptr, NONE) \
  own(VESSELID, QL_STRINGPARAMETER, "Identifier used to store/retrieve vessel from user vessel library", NONE) \
  own(VESSELDESCRIPTION, QL_STRINGPARAMETER, "Vessel description stored in user vessel library", NONE) \
  own(VESSELLIBRARYPATH, QL_STRINGPARAMETER, "Full path of the user vessel library", NONE) \
  own(HEADTYPE, QL_HEADTYPEPARAM, "Horizontal vessel head type", NONE) \
  own(TOPHEAD, QL_HEADTYPEPARAM, "Top head type", NONE) \
  own(BOTTOMHEAD, QL_HEADTYPEPARAM, "Bottom head type", NONE) \
  own(ORIENTATION, QL_ORIENTATIONPARAM, "Pot orientation", NONE) \
  own(COMPBASIS, QL_COMPBASISPARAM, "Charge composition basis", NONE) \
  own(HOLDUPBASIS, QL_RESULTSBASISPARAM, "Charge holdup basis", NONE) \
  own(EFFTYPE, QL_EFFICTYPE, "Efficiency type", NONE) \
  own(DEL_VL1, QL_REALPARAMETER, "Lower liquid 1 volume limit (fraction of range)", NONE) \
  own(DEL_VL2, QL_REALPARAMETER, "Lower liquid 2 volume limit (fraction of range)", NONE) \
  own(PROPMODE, QL_PROPERTYMODE, "Property calculation method", NONE) \
  own(RIGOR, QL_STRINGPARAMETER, "Parameter for 3 phase PV flash", NONE) \
  own(GEOMETRYSPEC, QL_GEOMETRYSPECPARAM_POTZW, "Geometry specification", NONE) \
  own(LIQLEV, QL_YESNO, "Calculate liquid Level", NONE) \
  own(MODELDETAIL, QL_MODELDETAILPARAM, "Model detail: Shortcut or Detailed", NONE) \
  own(THERMALSPEC, QL_THERMALSPECPARAM, "Thermal specification for shortcut model", NONE) \
  own(VFBOUNDINGMETHOD, QL_VFBOUNDINGMETHODPARAM_POTZW, "Vapor fraction bounding method in pot", NONE) \
  own(POTTRCMP, QL_LOGICALPARAMETER, nullptr, NONE) \
  own(HTOPT, QL_HEATOPTPARAM_POTZW, "Pot heating option - superseded", NONE) \
  own(HEATINGMETHOD, QL_HEATINGMETHODPARAM_POTZW, "Pot heating method - superseded", NONE) \
  own(JACKETCOVERSHEAD, QL_LOGICALPARAMETER, "Jacket covers bottom head", NONE) \
  indexed(KEYCOMPSA, QL_ARRAY_S<QL_STRINGPARAMETER>, QL_STRINGSET, SET) \
  own(HOMFRACREAC, QL_FRACTION, "Fraction varied by Homotopy when initializing reactions", NONE) \
  own(PROPOPTION, QL_PROPMODETYPE, "Property calculation method", NONE) \
  own(STREAMPHASE, QL_STREAMPHASETYPE, "Feed phase", NONE) \
  own(PHASEEQUILIBRIUM, QL_YESNO, "Phase Equilibrium", NONE) \
  inlet(LIQIN, QL_MATERIALPORT) \
  outlet(VAPOUT, QL_MATERIALPORT) \
  inlet(FON, QL_QL_MIMATERIALPORT) \
  inlet(FAB, QL_QL_MIMATERIALPORT) \
  outlet(VAPDRAW, QL_QL_MOMATERIALPORT) \
  outlet(LIQDRAW, QL_QL_MOMATERIALPORT) \
  outlet(LIQ1DRAW, QL_QL_MOMATERIALPORT) \
  outlet(LIQ2DRAW, QL_QL_MOMATERIALPORT) \
  own(D, QL_LENGTH, "Pot diameter", NONE) \
  own(L, QL_LENGTH, "Tangent-to-tangent length of pot. This excludes the heads", NONE) \
  own(V, QL_VOLUME, "Pot volume", NONE) \
  own(UENV, QL_HEAT_TRANS_COEFF, "Pot overall heat transfer coeff. for heat loss to the environment", NONE) \
  own(MASS, QL_MASS, "Pot mass", NONE) \
  own(CP, QL_CP_MASS, "Pot heat capacity", NONE) \
  own(P, QL_PRESSURE_ZW, "Pot pressure", NONE) \
  own(P_MEAS, QL_PRESSURE_ZW, "Measured pot pressure", NONE) \
  own(PR, QL_PRESSURE_ZW, "Required pot pressure", NONE) \
  own(CONEHEIGHT, QL_LENGTH, "Height of conical head", NONE) \
  own(FD, QL_RATIO_, "Ratio of dish radius to vessel diameter for torispherical heads", NONE) \
  own(KD, QL_RATIO_, "Ratio of knuckle radius to vessel diameter for torispherical heads", NONE) \
  own(DUTY, QL_ENTHFLOW, "Pot heating duty", NONE) \
  own(TMED, QL_TEMPERATURE, "Pot heating medium temperature", NONE) \
  own(U, QL_HEAT_TRANS_COEFF, "Overall heat transfer coefficient", NONE) \
  own(LLOWJACKET, QL_LENGTH, "Height of the bottom of the jacket from the bottom of the pot", NONE) \
  own(LHIGHJACKET, QL_LENGTH, "Height of the top of the jacket from the bottom of the pot", NONE) \
  own(ACOIL, QL_AREA, "Coil heat transfer area", NONE) \
  own(LLOWCOIL, QL_LENGTH, "Height of the bottom of the coil from the bottom of the pot", NONE) \
  own(LHIGHCOIL, QL_LENGTH, "Height of the top of the coil from the bottom of the pot", NONE) \
  own(LEVEL, QL_LENGTH, "Liquid level", NONE) \
  own(LEVEL_L2, QL_LENGTH, "Liquid interface level", NONE) \
  own(T, QL_TEMPERATURE, "Temperature", NONE) \
  own(TR, QL_TEMPERATURE, "Temperature", NONE) \
  own(T_MEAS, QL_TEMPERATURE, "Measured temperature", NONE) \
  own(X, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid mole fraction", C) \
  own(X1, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid 1 mole fraction", C) \
  own(X2, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid 2 mole fraction", C) \
  own(Y, QL_ARRAY_S<QL_MOLEFRACTION>, "Vapor mole fraction", C) \
  own(X_MEAS, QL_ARRAY_S<QL_MOLEFRACTION>, "Measured Liquid mole fraction", C) \
  own(X1_MEAS, QL_ARRAY_S<QL_MOLEFRACTION>, "Measured Liquid 1 mole fraction", C) \
  own(X2_MEAS, QL_ARRAY_S<QL_MOLEFRACTION>, "Measured Liquid 2 mole fraction", C) \
  own(Y_MEAS, QL_ARRAY_S<QL_MOLEFRACTION>, "Measured Vapor mole fraction", C) \
  own(XM, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid mass fraction", C) \
  own(XM1, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid 1 mass fraction", C) \
  own(XM2, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid 2 mass fraction", C) \
  own(YM, QL_ARRAY_S<QL_MASSFRACTION>, "Vapor mass fraction", C) \
  own(XM_MEAS, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid mass fraction", C) \
  own(XM1_MEAS, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid 1 mass fraction", C) \
  own(XM2_MEAS, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid 2 mass fraction", C) \
  own(YM_MEAS, QL_ARRAY_S<QL_MASSFRACTION>, "Vapor mass fraction", C) \
  own(COLDP, QL_PRESS_DIFF, "Column pressure drop", NONE) \
  own(MC, QL_ARRAY_S<QL_HOLDUP_MOL>, "Component molar holdups", C) \
  own(MMC, QL_ARRAY_S<QL_HOLDUP_MASS>, "Component mass holdups", C) \
  own(MC_MEAS, QL_ARRAY_S<QL_HOLDUP_MOL>, "Measured component molar holdups", C) \
  own(MMC_MEAS, QL_ARRAY_S<QL_HOLDUP_MASS>, "Measured component mass holdups", C) \
  own(M, QL_HOLDUP_MOL, "Total molar holdup", NONE) \
  own(MM, QL_HOLDUP_MASS, "Total mass holdup", NONE) \
  own(Z, QL_ARRAY_S<QL_MOLEFRACTION>, "Overall mole fraction", C) \
  own(ZM, QL_ARRAY_S<QL_MASSFRACTION>, "Overall mass fraction", C) \
  own(E, QL_HOLDUP_HEAT, "Internal energy", NONE) \
  own(E_, QL_ENTH_MOL, "Internal energy per kmol", NONE) \
  own(E_DUM, QL_ENTH_MOL, "Dummy internal energy per kmol", NONE) \
  own(K, QL_REALVARIABLE, "constant", NONE) \
  own(Q, QL_ENTHFLOW, "Heating duty", NONE) \
  own(QENV, QL_ENTHFLOW, "Duty for heat transfer with environment", NONE) \
  own(QNET, QL_ENTHFLOW, "Net duty", NONE) \
  own(A, QL_AREA, "Heat transfer area", NONE) \
  own(AJACKET, QL_AREA, "Total jacket heat transfer area", NONE) \
  own(AJACKETACT, QL_AREA, "Jacket heat transfer area in contact with liquid", NONE) \
  own(ACOILACT, QL_AREA, "Coil heat transfer area in contact with liquid", NONE) \
  own(AENV, QL_AREA, "Area for heat transfer with the environment", NONE) \
  own(RATE, QL_ARRAY_S<QL_FLOW_MOL_>, "Reaction rate", C) \
  own(FV_OUT, QL_FLOW_MOL_VAP, "Molar boilup rate", NONE) \
  own(FMV_OUT, QL_FLOW_MASS_VAP, "Mass boilup rate", NONE) \
  own(F_OUTREF, QL_FLOW_MOL, "Reference flow rate for high-gain controller equations", NONE) \
  own(P_GAIN, QL_POSITIVE, "Gain for pseudo pressure controller", NONE) \
  own(QW, QL_ENTHFLOW_SMALL, "Net Heat transfer in W", NONE) \
  own(QW_MEAS, QL_ENTHFLOW_SMALL, "Measured Net Heat transfer in W", NONE) \
  own(QWR, QL_ENTHFLOW_SMALL, "Required Net Heat transfer in W", NONE) \
  own(QR, QL_ENTHFLOW, "Specified external heat duty", NONE) \
  own(TAUTFILTER, QL_TIME_, "Temperature measurement filter time constant", NONE) \
  own(FMBOILUPRATE, QL_FLOW_MASS, "Mass boilup rate", NONE) \
  own(FBOILUPRATE, QL_FLOW_MOL, "Molar boilup rate", NONE) \
  own(ABOVES, QL_STRINGSET, nullptr, NONE) \
  own(FL_AB, QL_ARRAY_S<QL_FLOW_MOL_LIQ>, nullptr, AB) \
  own(X_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_AB) \
  own(HL_AB, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr, AB) \
  own(FV_AB, QL_ARRAY_S<QL_FLOW_MOL_VAP>, nullptr, AB) \
  own(Y_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_AB) \
  own(HV_AB, QL_ARRAY_S<QL_ENTH_MOL_VAP>, nullptr, AB) \
  own(VFAB, QL_ARRAY_S<QL_VAPFRACTION>, nullptr, AB) \
  own(LFAB, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, AB) \
  own(BETAAB, QL_ARRAY_S<QL_FRACTION>, nullptr, AB) \
  own(H_ABC, QL_ARRAY_S<QL_ENTH_MOL>, nullptr, AB) \
  own(T_ABC, QL_ARRAY_S<QL_TEMPERATURE>, nullptr, AB) \
  own(P_ABC, QL_ARRAY_S<QL_PRESSURE_ZW>, nullptr, AB) \
  own(P_RATAB, QL_ARRAY_S<QL_POS_LARGE>, nullptr, AB) \
  own(X1_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_AB) \
  own(LF1AB, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, AB) \
  own(HL1_AB, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr, AB) \
  own(X2_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_AB) \
  own(LF2AB, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, AB) \
  own(HL2_AB, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr, AB) \
  own(ONS, QL_STRINGSET, nullptr, NONE) \
  own(NONS, QL_INTEGERPARAMETER, nullptr, NONE) \
  own(FL_ON, QL_ARRAY_S<QL_FLOW_MOL_LIQ>, nullptr, ON) \
  own(X_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_ON) \
  own(HL_ON, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr, ON) \
  own(FV_ON, QL_ARRAY_S<QL_FLOW_MOL_VAP>, nullptr, ON) \
  own(Y_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_ON) \
  own(HV_ON, QL_ARRAY_S<QL_ENTH_MOL_VAP>, nullptr, ON) \
  own(VFON, QL_ARRAY_S<QL_VAPFRACTION>, nullptr, ON) \
  own(LFON, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, ON) \
  own(BETAON, QL_ARRAY_S<QL_FRACTION>, nullptr, ON) \
  own(H_ONC, QL_ARRAY_S<QL_ENTH_MOL>, nullptr, ON) \
  own(T_ONC, QL_ARRAY_S<QL_TEMPERATURE>, nullptr, ON) \
  own(X1_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_ON) \
  own(LF1ON, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, ON) \
  own(HL1_ON, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr, ON) \
  own(X2_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_ON) \
  own(LF2ON, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, ON) \
  own(HL2_ON, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr, ON) \
  own(VF, QL_VAPFRACTION, "Vapor fraction", NONE) \
  own(VFR, QL_VAPFRACTION_WIDE, "specified vapor fraction", NONE) \
  own(LF, QL_LIQFRACTION, "Liquid fraction", NONE) \
  own(BETA, QL_FRACTION, "Liquid split fraction", NONE) \
  own(ZFACTOR, QL_REALVARIABLE, "Factor", NONE) \
  own(MW, QL_MOLWEIGHT, "Molar weight", NONE) \
  own(RHO, QL_DENS_MOL, "Molar density", NONE) \
  own(RHOM, QL_DENS_MASS, "Mass density", NONE) \
  own(RHOMS, QL_DENS_MASS, "Solid mass density", NONE) \
  own(H, QL_ENTH_MOL, "Molar enthalpy", NONE) \
  own(HS, QL_ENTH_MOL, "Solid molar enthalpy", NONE) \
  own(VV, QL_VOLUME, "Vapor volume", NONE) \
  own(MV, QL_HOLDUP_MOL, "Vapor molar holdup", NONE) \
  own(MVC, QL_ARRAY_S<QL_HOLDUP_MOL>, "Vapor component molar holdup", C) \
  own(MVC_MEAS, QL_ARRAY_S<QL_HOLDUP_MOL>, "Measured vapor component molar holdup", C) \
  own(MMV, QL_HOLDUP_MASS, "Vapor mass holdup", NONE) \
  own(MMVC, QL_ARRAY_S<QL_HOLDUP_MASS>, "Vapor component mass holdup", C) \
  own(MMVC_MEAS, QL_ARRAY_S<QL_HOLDUP_MASS>, "Measured vapor component mass holdup", C) \
  own(RHOV, QL_DENS_MOL_VAP, "Vapor molar density", NONE) \
  own(RHOMV, QL_DENS_MASS_VAP, "Vapor mass density", NONE) \
  own(MWV, QL_MOLWEIGHT, "Vapor molecular weight", NONE) \
  own(HV, QL_ENTH_MOL_VAP, "Vapor molar enthalpy", NONE) \
  own(VL, QL_VOLUME, "Liquid volume", NONE) \
  own(ML, QL_HOLDUP_MOL, "Liquid molar holdup", NONE) \
  own(MLC, QL_ARRAY_S<QL_HOLDUP_MOL>, "Liquid component molar holdup", C) \
  own(MLC_MEAS, QL_ARRAY_S<QL_HOLDUP_MOL>, "Measured liquid component molar holdup", C) \
  own(MML, QL_HOLDUP_MASS, "Liquid mass holdup", NONE) \
  own(MMLC, QL_ARRAY_S<QL_HOLDUP_MASS>, "Liquid component mass holdup", C) \
  own(MMLC_MEAS, QL_ARRAY_S<QL_HOLDUP_MASS>, "Measured liquid component mass holdup", C) \
  own(RHOL, QL_DENS_MOL_LIQ, "Liquid molar density", NONE) \
  own(RHOML, QL_DENS_MASS_LIQ, "Liquid mass density", NONE) \
  own(MWL, QL_MOLWEIGHT, "Liquid molecular weight", NONE) \
  own(HL, QL_ENTH_MOL_LIQ, "Liquid molar enthalpy", NONE) \
  own(ML1, QL_HOLDUP_MOL, "Liquid 1 molar holdup", NONE) \
  own(ML1C, QL_ARRAY_S<QL_HOLDUP_MOL>, "Liquid 1 component molar holdup", C) \
  own(ML1C_MEAS, QL_ARRAY_S<QL_HOLDUP_MOL>, "Measured liquid 1 component molar holdup", C) \
  own(MML1, QL_HOLDUP_MASS, "Liquid 1 mass holdup", NONE) \
  own(MML1C, QL_ARRAY_S<QL_HOLDUP_MASS>, "Liquid 1 component mass holdup", C) \
  own(MML1C_MEAS, QL_ARRAY_S<QL_HOLDUP_MASS>, "Measured liquid 1 component mass holdup", C) \
  own(RHOL1, QL_DENS_MOL_LIQ, "Liquid 1 molar density", NONE) \
  own(RHOML1, QL_DENS_MASS_LIQ, "Liquid 1 mass density", NONE) \
  own(MWL1, QL_MOLWEIGHT, "Liquid 1 molecular weight", NONE) \
  own(HL1, QL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy", NONE) \
  own(VL1, QL_VOLUME, "Liquid 1 volume", NONE) \
  own(LF1, QL_LIQFRACTION, "Liquid 1 fraction", NONE) \
  own(ML2, QL_HOLDUP_MOL, "Liquid 2 molar holdup", NONE) \
  own(ML2C, QL_ARRAY_S<QL_HOLDUP_MOL>, "Liquid 2 component molar holdup", C) \
  own(ML2C_MEAS, QL_ARRAY_S<QL_HOLDUP_MOL>, "Measured liquid 2 component molar holdup", C) \
  own(MML2, QL_HOLDUP_MASS, "Liquid 2 mass holdup", NONE) \
  own(MML2C, QL_ARRAY_S<QL_HOLDUP_MASS>, "Liquid 2 component mass holdup", C) \
  own(MML2C_MEAS, QL_ARRAY_S<QL_HOLDUP_MASS>, "Measured liquid 2 component mass holdup", C) \
  own(RHOL2, QL_DENS_MOL_LIQ, "Liquid 2 molar density", NONE) \
  own(RHOML2, QL_DENS_MASS_LIQ, "Liquid 2 mass density", NONE) \
  own(MWL2, QL_MOLWEIGHT, "Liquid 2 molecular weight", NONE) \
  own(HL2, QL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy", NONE) \
  own(VL2, QL_VOLUME, "Liquid 2 volume", NONE) \
  own(LF2, QL_LIQFRACTION, "Liquid 2 fraction", NONE) \
  own(MSL, QL_HOLDUP_MOL, "Molar holdup in solid+liquid phase", NONE) \
  own(MMSL, QL_HOLDUP_MASS, "Mass holdup in solid+liquid phase", NONE) \
  own(MSOL, QL_HOLDUP_MOL, "Molar holdup in solid phase", NONE) \
  own(MMSOL, QL_HOLDUP_MASS, "Mass holdup in solid phase", NONE) \
  own(XLS_TR, QL_ARRAY_S<QL_MOLEFRACTION>, "True liquid + salt phase composition", TRUE) \
  own(XL_TR, QL_ARRAY_S<QL_MOLEFRACTION>, "True liquid phase composition", TRUE) \
  own(XS_TR, QL_ARRAY_S<QL_MOLEFRACTION>, "True salt phase composition", TRUE) \
  own(SFRAC, QL_SOLFRACTION, "Fraction of liquid+salt phase that is precipitated salt", NONE) \
  own(TRRATIO, QL_RATIO_, "Ratio of true moles to apparent moles", NONE) \
  own(VF_TR, QL_VAPFRACTION, "Vapor phase fraction using true moles", NONE) \
  own(SF_TR, QL_SOLFRACTION, "Salt phase fraction", NONE) \
  own(VS, QL_VOLUME, "Solid volume", NONE) \
  own(VREACTOR, QL_VOLUME, "Reactor volume", NONE) \
  own(CL, QL_ARRAY_S<QL_CONC_MOLE>, "Component liquid phase molarity", C) \
  own(CL_MEAS, QL_ARRAY_S<QL_CONC_MOLE>, "Measured component liquid phase molarity", C) \
  own(CML, QL_ARRAY_S<QL_CONC_MASS>, "Component liquid phase mass concentration", C) \
  own(CML_MEAS, QL_ARRAY_S<QL_CONC_MASS>, "Measured component liquid phase mass concentration", C) \
  own(CV, QL_ARRAY_S<QL_CONC_MOLE>, "Component vapor phase molarity", C) \
  own(CV_MEAS, QL_ARRAY_S<QL_CONC_MOLE>, "Measured component vapor phase molarity", C) \
  own(CMV, QL_ARRAY_S<QL_CONC_MASS>, "Component vapor phase mass concentration", C) \
  own(CMV_MEAS, QL_ARRAY_S<QL_CONC_MASS>, "Measured component vapor phase mass concentration", C) \
  own(VISCV, QL_VISC_VAP, "Vapor viscosity", NONE) \
  own(VISCL, QL_VISC_LIQ, "Liquid viscosity", NONE) \
  own(SURFL, QL_SURF_TENS, "Surface tension", NONE) \
  own(FV_OVER, QL_ARRAY_S<QL_FLOW_MOL>, "Vapor draw overflow rate", VAPDRAW) \
  own(FV_OVERFLOW, QL_FLOW_MOL, "Vapor draw overflow rate", NONE) \
  own(FL_OVER, QL_FLOW_MOL, "Liquid overflow rate", NONE) \
  own(FL1_OVER, QL_FLOW_MOL, "Liquid 1 overflow rate", NONE) \
  own(FL2_OVER, QL_FLOW_MOL, "Liquid 2 overflow rate", NONE) \
  own(AV_V, QL_FRACTION, nullptr, NONE) \
  own(AV_L, QL_FRACTION, nullptr, NONE) \
  own(AV_L1, QL_FRACTION, nullptr, NONE) \
  own(AV_L2, QL_FRACTION, nullptr, NONE) \
  own(MCINITIAL, QL_ARRAY_S<QL_HOLDUP_MOL>, "Initial charge component molar holdups", C) \
  own(MMCINITIAL, QL_ARRAY_S<QL_HOLDUP_MASS>, "Initial charge component mass holdups", C) \
  own(MINITIAL, QL_HOLDUP_MOL, "Initial charge total molar holdup", NONE) \
  own(MMINITIAL, QL_HOLDUP_MASS, "Initial charge total mass holdup", NONE) \
  own(ZINITIAL, QL_ARRAY_S<QL_MOLEFRACTION>, "Initial charge overall mole fraction", C) \
  own(ZMINITIAL, QL_ARRAY_S<QL_MASSFRACTION>, "Initial charge overall mass fraction", C) \
  own(ZNINITIAL, QL_ARRAY_S<QL_MOLEFRACTION>, "Normalized initial charge overall mole fraction", C) \
  own(VFBUB, QL_VAPFRACTION, "Vapor fraction at bubble point", NONE) \
  own(MCFRESH, QL_ARRAY_S<QL_HOLDUP_MOL>, "Fresh charge component molar holdups", C) \
  own(MMCFRESH, QL_ARRAY_S<QL_HOLDUP_MASS>, "Fresh charge component mass holdups", C) \
  own(MFRESH, QL_HOLDUP_MOL, "Fresh charge total molar holdup", NONE) \
  own(MMFRESH, QL_HOLDUP_MASS, "Fresh charge total mass holdup", NONE) \
  own(ZFRESH, QL_ARRAY_S<QL_MOLEFRACTION>, "Fresh charge overall mole fraction", C) \
  own(ZMFRESH, QL_ARRAY_S<QL_MASSFRACTION>, "Fresh charge overall mass fraction", C) \
  own(MRECYCLE, QL_HOLDUP_MOL, "Moles recycled from previous batch", NONE) \
  own(MMRECYCLE, QL_HOLDUP_MASS, "Mass recycled from previous batch", NONE) \
  own(MRECYCLED, QL_HOLDUP_MOL, "Moles recycled from previous batch", NONE) \
  own(MMRECYCLED, QL_HOLDUP_MASS, "Mass recycled from previous batch", NONE) \
  own(MCOLD, QL_ARRAY_S<QL_HOLDUP_MOL>, "Component molar holdups at the end of the last batch", C) \
  own(MMCOLD, QL_ARRAY_S<QL_HOLDUP_MASS>, "Component mass holdups at the end of the last batch", C) \
  own(CATDENSITY, QL_DENS_MASS, "Catalyst mass density", NONE) \
  own(BEDVOIDAGE, QL_CAT_FRACTION, "Reactor bed void fraction", NONE) \
  own(CATPRESENT, QL_LOGICALPARAMETER, "Is there a catalyst present?", NONE) \
  own(IGNORECATVOL, QL_LOGICALPARAMETER, "Ignore catalyst volume while computing rates?", NONE) \
  own(CATVOLSPEC, QL_CATVOLSPECPARAM, "Specify catalyst volume or density?", NONE) \
  own(CATWT, QL_MASS, "Catalyst loading", NONE) \
  own(VCATINPUT, QL_VOLUME, "Catalyst volume (input by user)", NONE) \
  own(VCAT, QL_VOLUME, "Volume occupied by catalyst", NONE) \
  own(VACTIVE, QL_VOLUME, "Active volume: reactor volume - catalyst volume", NONE) \
  own(TDUM, QL_TEMPERATURE, nullptr, NONE) \
  own(ETARG, QL_HOLDUP_HEAT, nullptr, NONE) \
  own(SFACTOR, QL_HOLDUP_MOL, nullptr, NONE) \
  own(SFACTOR1, QL_HOLDUP_MOL, nullptr, NONE) \
  own(ZTRUE, QL_ARRAY_S<QL_MOLEFRACTION>, nullptr, C) \
  own(SF, QL_RATIO_, nullptr, NONE) \
  own(T2A, QL_RATIO_, nullptr, NONE) \
  own(FLASHBASIS, QL_FLASHMODE, "Basis for solving flash", NONE) \
  own(SOLIDCOMPS, QL_STRINGSET, "Solid components", NONE) \
  own(PRECIPITATINGCOMPS, QL_STRINGSET, "Precipitating components in liquid phase", NONE) \
  own(PRECIPITATEDSOLID, QL_ARRAY_S<QL_STRINGPARAMETER>, "Solid precipitate", PC) \
  own(SOLIDBASIS, QL_SOLIDBASISPARAM, "Component basis for precipitation equilibrium constant", NONE) \
  own(MVLSC, QL_ARRAY_S<QL_HOLDUP_MOL>, "Non-Solid component molar holdup", C) \
  own(MMVLSC, QL_ARRAY_S<QL_HOLDUP_MASS>, "Non-Solid component mass holdup", C) \
  own(MVLTOT, QL_HOLDUP_MOL, "Non-Solid otal component molar holdup", NONE) \
  own(MCSL, QL_ARRAY_S<QL_HOLDUP_MOL>, "Solid+Liquid component molar holdup", C) \
  own(MMCSL, QL_ARRAY_S<QL_HOLDUP_MASS>, "Solid+Liquid component mass holdup", C) \
  own(MCSOL, QL_ARRAY_S<QL_HOLDUP_MOL>, "Solid component molar holdup", C) \
  own(MMCSOL, QL_ARRAY_S<QL_HOLDUP_MASS>, "Solid component mass holdup", C) \
  own(MMS, QL_HOLDUP_MASS, "Solid mass holdup", NONE) \
  own(MS, QL_HOLDUP_MOL, "Solid molar holdup", NONE) \
  own(RHOMSINVERSE, QL_VOL_MASS, nullptr, NONE) \
  own(SIGMA_ZS, QL_POSITIVE, nullptr, NONE) \
  own(ZL, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid mole fraction of non-solid components (when solids present)", C) \
  own(ZS, QL_ARRAY_S<QL_MOLEFRACTION>, "Solid mole fraction of solid components (when solids present)", C) \
  own(ZMS, QL_ARRAY_S<QL_MASSFRACTION>, "Solid mass fraction of solid components (when solids present)", C) \
  own(ZVLS, QL_ARRAY_S<QL_MOLEFRACTION>, "VLS: overall mole fraction of non-solid components (when solids present)", C) \
  own(ZSL, QL_ARRAY_S<QL_MOLEFRACTION>, "VLS: mole fraction of components in Solid+Liquid phase", C) \
  own(ZMSL, QL_ARRAY_S<QL_MASSFRACTION>, "VLS: mass fraction of components in Solid+Liquid phase", C) \
  own(LNKPEQ, QL_ARRAY_S<QL_NOTYPE>, "Precipitation constant", PC) \
  own(KPEQ, QL_ARRAY_S<QL_NOTYPE>, "Precipitation constant", PC) \
  own(KPA, QL_ARRAY_S<QL_REALPARAMETER>, nullptr, PC) \
  own(KPB, QL_ARRAY_S<QL_REALPARAMETER>, nullptr, PC) \
  own(KPC, QL_ARRAY_S<QL_REALPARAMETER>, nullptr, PC) \
  own(KPD, QL_ARRAY_S<QL_REALPARAMETER>, nullptr, PC) \
  own(GAMMA, QL_ARRAY_S<QL_ACT_COEFF>, nullptr, C) \
  own(MOLALPREC, QL_ARRAY_S<QL_MOLALITY>, "Molality of precipitating components", PC) \
  own(MOLEPREC, QL_ARRAY_S<QL_CONC_MOLE>, "Mole concentration of precipitating components", PC) \
  own(MASSPREC, QL_ARRAY_S<QL_CONC_MASS>, "Mass concentration of precipitating components", PC) \
  own(ZPREC, QL_ARRAY_S<QL_MOLEFRACTION>, "Mole fraction of precipitating components", PC) \
  own(ZMPREC, QL_ARRAY_S<QL_MASSFRACTION>, "Mass fraction of precipitating components", PC) \
  own(PRATE, QL_ARRAY_S<QL_FLOW_MOL_>, "Precipitating rate", C) \
  own(STOIC, QL_ARRAY_SS<QL_REALPARAMETER>, nullptr, PC_C) \
  own(DRATE, QL_ARRAY_S<QL_FLOW_MOL_>, "Precipitating rate", C) \
  own(SRATE, QL_ARRAY_S<QL_FLOW_MOL_>, "Precipitating rate", C) \
  own(PROD, QL_ARRAY_S<QL_REALVARIABLE>, nullptr, C) \
  own(K_PREC, QL_REALPARAMETER, nullptr, NONE) \
  own(KLA, QL_FLOW_VOL, "Gas-liquid mass transfer coefficient by interfacial area", NONE) \
  own(KLA_SOLID, QL_FLOW_VOL, "Solid-liquid mass transfer coefficient by interfacial area", NONE) \
  own(CBULK, QL_ARRAY_S<QL_CONC_MOLE>, "Bulk mole concentration", C) \
  own(CEQ, QL_ARRAY_S<QL_CONC_MOLE>, "Equilibrium liquid mole concentration for Vapor-Liquid non-equilibrium calculations", C) \
  own(MLC_NE, QL_ARRAY_S<QL_HOLDUP_MOL>, "Liquid ( + Solid, if existing) component molar holdup", C) \
  own(MVC_NE, QL_ARRAY_S<QL_HOLDUP_MOL>, "Vapor component molar holdup", C) \
  own(MSC_NE, QL_ARRAY_S<QL_HOLDUP_MOL>, "Solid component molar holdup", C) \
  own(MMLC_NE, QL_ARRAY_S<QL_HOLDUP_MASS>, "Liquid component mass holdup", C) \
  own(MMVC_NE, QL_ARRAY_S<QL_HOLDUP_MASS>, "Vapor component mass holdup", C) \
  own(XEQ, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid equilibrium molefraction for Vapor-Liquid non-equilibrium calculations", C) \
  own(VRATE, QL_ARRAY_S<QL_FLOW_MOL_>, "Vapor phase rate of reaction", C) \
  own(LRATE, QL_ARRAY_S<QL_FLOW_MOL_>, "Liquid phase rate of reaction", C) \
  own(EFF, QL_ARRAY_S<QL_POS_SMALL>, "Component VLE efficiency", C) \
  own(RESID, QL_ARRAY_S<QL_NOTYPE>, nullptr, C) \
  own(NT, QL_ARRAY_S<QL_NOTYPE>, nullptr, C) \
  own(NT_SOLID, QL_ARRAY_S<QL_NOTYPE>, nullptr, C) \
  own(CEQ_SOLID, QL_ARRAY_S<QL_CONC_MOLE>, "Equilibrium liquid mole concentration for Solid-Liquid non-equilibrium calculations", C) \
  own(XEQ_SOLID, QL_ARRAY_S<QL_REALVARIABLE>, "Liquid equilibrium concentration (user basis) for Solid-Liquid non-equilibrium calculations", C) \
  own(HCONST, QL_ARRAY_S<QL_PRESSURE>, "Component Henry's constant in bar", C) \
  own(ATM_TO_BAR, QL_REALPARAMETER, nullptr, NONE) \
  own(CPML, QL_CP_MASS, "Liquid phase mass specific heat capacity", NONE) \
  own(CPMV, QL_CP_MASS, "Vapor phase mass specific heat capacity", NONE) \
  own(VENT_VAPOR, QL_LOGICALPARAMETER, "Controling pressure with vent flow", NONE) \
  own(P_VENT, QL_PRESSURE, "Set pressure for venting", NONE) \
  own(K_VENT, QL_REALPARAMETER, "Venting valve constant", NONE) \
  own(FV_VENT, QL_POSITIVE, "Vent flow", NONE) \
  own(NREACTIONSETS, QL_INTEGERPARAMETER, "Number of IRxnCfg", NONE) \
  own(NREACTIONSETS2, QL_INTEGERPARAMETER, "Number of IRxnCfgModel", NONE) \
  own(REACTIONSETS, QL_INTEGERSET, "Index set for IRxnCfg", NONE) \
  own(REACTIONSETS2, QL_INTEGERSET, "Index set for IRxnCfgModel", NONE) \
  own(IRXNCFG, QL_PotRxnCfgArray, nullptr, RS) \
  own(IRXNCFGMODEL, QL_ARRAY_I<QL_ZOXRXNCFGMODEL>, nullptr, RS2) \
  own(IRXNMODEL, QL_ARRAY_I<QL_ZOXRXNMODEL>, nullptr, RS2) \
  own(QREACT, QL_ENTHFLOW, "Heat of reaction correction computed by ZOX", NONE) \
  own(VCOMP, QL_ARRAY_I<QL_INTEGERPARAMETER>, nullptr, RS2) \
  own(LCOMP, QL_ARRAY_I<QL_INTEGERPARAMETER>, nullptr, RS2) \
  own(FL_NE, QL_ARRAY_S<QL_FLOW_MOL_LIQ>, nullptr, FON) \
  own(X_NE, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, FON_C) \
  own(HL_NE, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr, FON) \
  own(FV_NE, QL_ARRAY_S<QL_FLOW_MOL_VAP>, nullptr, FON) \
  own(Y_NE, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, FON_C) \
  own(HV_NE, QL_ARRAY_S<QL_ENTH_MOL_VAP>, nullptr, FON) \
  own(VFNE, QL_ARRAY_S<QL_VAPFRACTION>, nullptr, FON) \
  own(LFNE, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, FON) \
  own(H_NE, QL_ARRAY_S<QL_ENTH_MOL>, nullptr, FON) \
  own(T_NE, QL_ARRAY_S<QL_TEMPERATURE>, nullptr, FON) \
  own(CP_CHARGE, QL_ARRAY_S<QL_CP_MASS>, "Simple properties Cp for each charge in Pot Configuration", FON) \
  own(FM_CHARGE, QL_ARRAY_S<QL_FLOW_MASS>, "Simple properties Fm for each charge in Pot Configuration", FON) \
  own(SIGMAZMW, QL_ARRAY_S<QL_REALVARIABLE>, nullptr, FON) \
  own(ZM_CHARGE, QL_ARRAY_SS<QL_MASSFRACTION>, nullptr, FON_C) \
  own(CP_LIQDRAW, QL_ARRAY_S<QL_CP_MASS>, "Simple properties Cp for each liquid draw in Pot Configuration", LIQDRAW) \
  own(FM_LIQDRAW, QL_ARRAY_S<QL_FLOW_MASS>, "Simple properties Fm for each liquid draw in Pot Configuration", LIQDRAW) \
  own(SIGMAZMWLIQ, QL_ARRAY_S<QL_REALVARIABLE>, nullptr, LIQDRAW) \
  own(ZM_LIQDRAW, QL_ARRAY_SS<QL_MASSFRACTION>, nullptr, LIQDRAW_C) \
  own(CP_VAPDRAW, QL_ARRAY_S<QL_CP_MASS>, "Simple properties Cp for each Vapor draw in Pot Configuration", VAPDRAW) \
  own(FM_VAPDRAW, QL_ARRAY_S<QL_FLOW_MASS>, "Simple properties Fm for each vapor draw in Pot Configuration", VAPDRAW) \
  own(SIGMAZMWVAP, QL_ARRAY_S<QL_REALVARIABLE>, nullptr, VAPDRAW) \
  own(ZM_VAPDRAW, QL_ARRAY_SS<QL_MASSFRACTION>, nullptr, VAPDRAW_C) \
  own(CPV, QL_CP_MASS, "Vapor mixture mass heat capacity (simple properties)", NONE) \
  own(CPL, QL_CP_MASS, "Liquid mixture mass heat capacity (simple properties)", NONE) \
  own(CPS, QL_CP_MASS, "Solid mixture mass heat capacity (simple properties)", NONE) \
  indexed(PFLASH2, QL_ARRAY_I<QL_PROPS_FLASH2_EXT>, QL_INTEGERSET, SET) \
  indexed(PFLASH3, QL_ARRAY_I<QL_PROPS_FLASH3_EXT>, QL_INTEGERSET, SET) \
  indexed(PFLASH2W, QL_ARRAY_I<QL_PROPS_FLASH2W_EXT>, QL_INTEGERSET, SET) \
  indexed(PFLASH2AB, QL_ARRAY_IS<QL_PROPS_FLASH2>, QL_INTEGERSET, SET_AB) \
  indexed(PFLASH3AB, QL_ARRAY_IS<QL_PROPS_FLASH3>, QL_INTEGERSET, SET_AB) \
  indexed(PFLASH2WAB, QL_ARRAY_IS<QL_PROPS_FLASH2W>, QL_INTEGERSET, SET_AB) \
  indexed(PFLASH2ON, QL_ARRAY_IS<QL_PROPS_FLASH2>, QL_INTEGERSET, SET_ON) \
  indexed(PFLASH3ON, QL_ARRAY_IS<QL_PROPS_FLASH3>, QL_INTEGERSET, SET_ON) \
  indexed(PFLASH2WON, QL_ARRAY_IS<QL_PROPS_FLASH2W>, QL_INTEGERSET, SET_ON) \
  indexed(PLIQ, QL_ARRAY_I<QL_PROPS_LIQUID>, QL_INTEGERSET, SET) \
  indexed(PFLASH2S, QL_ARRAY_I<QL_PROPS_FLASH2>, QL_INTEGERSET, SET) \
  indexed(PLIQS, QL_ARRAY_I<QL_PROPS_LIQUID>, QL_INTEGERSET, SET) \
  indexed(PLIQBULK, QL_ARRAY_I<QL_PROPS_LIQUID>, QL_INTEGERSET, SET) \
  indexed(PVAPBULK, QL_ARRAY_I<QL_PROPS_VAPOR>, QL_INTEGERSET, SET) \
  indexed(PLIQSBULK, QL_ARRAY_I<QL_PROPS_LIQUID>, QL_INTEGERSET, SET) \
  indexed(PFLASH2NE, QL_ARRAY_IS<QL_PROPS_FLASH2>, QL_INTEGERSET, SET_FON) \
  indexed(PLIQSIMPLE, QL_ARRAY_I<QL_SIMPLE_PLIQ>, QL_INTEGERSET, SET) \
  indexed(PFLASH2SIMPLE, QL_ARRAY_I<QL_SIMPLE_FLASH2>, QL_INTEGERSET, SET) \
  indexed(PFLASH2NESIMPLE, QL_ARRAY_IS<QL_SIMPLE_FLASH2>, QL_INTEGERSET, SET_FON) \
  indexed(PFLASH2SSIMPLE, QL_ARRAY_I<QL_SIMPLE_FLASH2>, QL_INTEGERSET, SET) \
  indexed(PLIQSSIMPLE, QL_ARRAY_I<QL_SIMPLE_PLIQ>, QL_INTEGERSET, SET) \
  indexed(PLIQBULKSIMPLE, QL_ARRAY_I<QL_SIMPLE_PLIQ>, QL_INTEGERSET, SET) \
  indexed(PLIQBULKSSIMPLE, QL_ARRAY_I<QL_SIMPLE_PLIQ>, QL_INTEGERSET, SET) \
  indexed(PVAPBULKSIMPLE, QL_ARRAY_I<QL_SIMPLE_PVAP>, QL_INTEGERSET, SET) \
  indexed(TRUEPROP, QL_ARRAY_I<QL_TRUECOMPREPZW>, QL_INTEGERSET, SET) \
  own(HEATTRANSFER, QL_POTHEATTRANSFERZW, nullptr, NONE) \
  indexed(VESSELCALCS, QL_ARRAY_I<QL_VESSELCALCS>, QL_INTEGERSET, SET) \
  own(MCINITIALD, QL_ARRAY_S<QL_HOLDUP_MOL>, "Initial charge component molar holdups", C) \
  own(MMCINITIALD, QL_ARRAY_S<QL_HOLDUP_MASS>, "Initial charge component mass holdups", C) \
  own(MINITIALD, QL_HOLDUP_MOL, "Initial charge total molar holdup", NONE) \
  own(MMINITIALD, QL_HOLDUP_MASS, "Initial charge total mass holdup", NONE) \
  own(ZINITIALD, QL_ARRAY_S<QL_MOLEFRACTION>, "Initial charge overall mole fraction", C) \
  own(ZMINITIALD, QL_ARRAY_S<QL_MASSFRACTION>, "Initial charge overall mass fraction", C) \
  own(MCFRESHD, QL_ARRAY_S<QL_HOLDUP_MOL>, "Fresh charge component molar holdups", C) \
  own(MMCFRESHD, QL_ARRAY_S<QL_HOLDUP_MASS>, "Fresh charge component mass holdups", C) \
  own(MFRESHD, QL_HOLDUP_MOL, "Fresh charge total molar holdup", NONE) \
  own(MMFRESHD, QL_HOLDUP_MASS, "Fresh charge total mass holdup", NONE) \
  own(ZFRESHD, QL_ARRAY_S<QL_MOLEFRACTION>, "Fresh charge overall mole fraction", C) \
  own(ZMFRESHD, QL_ARRAY_S<QL_MASSFRACTION>, "Fresh charge overall mass fraction", C) \
  own(MCOLDD, QL_ARRAY_S<QL_HOLDUP_MOL>, "Component molar holdups at the end of the last batch", C) \
  own(MMCOLDD, QL_ARRAY_S<QL_HOLDUP_MASS>, "Component mass holdups at the end of the last batch", C) \
  own(MM0, QL_HOLDUP_MASS, "Pot holdup after initialization.", NONE) \
  own(DUMMY, QL_REALVARIABLE, nullptr, NONE) \
  indexed(KSOLID, QL_ARRAY_I<QL_KSOLIDEQ>, QL_INTEGERSET, SET)

// clang-format on

class QL_POTZW : public QL_Generated<QL_POTZW, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_POTZW)
  static const char* IdentityText() { return "Model POTZW\tV12"; }

#define QL_POTZW_GLOBAL(NAME, CLASS, DESC) QL_Global<CLASS> NAME;
#define QL_POTZW_EXTERNAL(NAME, CLASS) QL_External<CLASS> NAME;
#define QL_POTZW_OWN(NAME, CLASS, DESC, DIMS) QL_FullMember<CLASS> NAME;
#define QL_POTZW_PORT(NAME, CLASS) QL_FullMember<CLASS> NAME;
#define QL_POTZW_INDEXED(NAME, CLASS, SETCLASS, DIMS) \
  CLASS NAME;                                        \
  QL_FullMember<SETCLASS> QL_##NAME##_SET1;
  QL_POTZW_PROPERTIES(QL_POTZW_GLOBAL, QL_POTZW_EXTERNAL, QL_POTZW_OWN, QL_POTZW_PORT, QL_POTZW_PORT,
                      QL_POTZW_INDEXED)
#undef QL_POTZW_GLOBAL
#undef QL_POTZW_EXTERNAL
#undef QL_POTZW_OWN
#undef QL_POTZW_PORT
#undef QL_POTZW_INDEXED

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);

  // The optional submodels, in the order of their index sets.
  enum Submodel {
    kPFLASH2, kPFLASH3, kPFLASH2W, kPFLASH2AB, kPFLASH3AB, kPFLASH2WAB, kPFLASH2ON, kPFLASH3ON, kPFLASH2WON,
    kPLIQ, kPFLASH2S, kPLIQS, kPLIQBULK, kPVAPBULK, kPLIQSBULK, kPFLASH2NE, kPLIQSIMPLE, kPFLASH2SIMPLE,
    kPFLASH2NESIMPLE, kPFLASH2SSIMPLE, kPLIQSSIMPLE, kPLIQBULKSIMPLE, kPLIQBULKSSIMPLE, kPVAPBULKSIMPLE,
    kTRUEPROP, kVESSELCALCS, kKSOLID, kSubmodelCount
  };
  // Whether the submodel exists on the values in effect now: the condition its
  // index set is filled by and every statement or equation that reaches into it
  // is guarded by.
  bool Exists(Submodel m);
  // The submodel's generated index set.
  QL_INTEGERSET& SetOf(Submodel m);
  // Whether the submodel's index set holds 1 now, so that its elements exist.
  bool Holds(Submodel m) { return SizeOfSet(&SetOf(m).v()) > 0; }

  // The reaction configuration IRXNCFG(r) names, or null while it names none
  // (an element made this round; the host's next round gives it its name).
  QL_ZOXRXNCFG* Configuration(int r);

  // The tests the statements and equations repeat.
  bool Running();      // INITMODE "Normal", "TotalReflux" or "TotalRefluxStart"
  bool Normal();       // INITMODE "Normal"
  bool InColumn();     // CONFIGURATION is not "Pot"
  bool OneLiquid();    // VALIDPHASES with one liquid phase beside the vapour
  bool TwoLiquids();   // VALIDPHASES "Vapor-Liquid-Liquid" or "Vapor-Liquid-FreeWater"

  // The equation section, in build order.
  void Equations(EquationBuilder& b);

 private:
  // The statement blocks of Assignments, in the order they run.
  void OwnDefaults(QL_Assigner& s);               // 49 to 406
  void SubmodelOptions(QL_Assigner& s);           // 407 to 433
  void ChargeAndThermal(QL_Assigner& s);          // 438 to 462
  void Reactions(QL_Assigner& s);                 // 463 to 487
  void DetailedGeometry(QL_Assigner& s);          // 488 to 508, then 434 to 437
  void LevelAndGeometryOptions(QL_Assigner& s);   // 434 to 437
  void ShortcutThermal(QL_Assigner& s);           // 509 to 515
  void ColumnSpecifications(QL_Assigner& s);      // 516 to 554
  void StandAlone(QL_Assigner& s);                // 555 to 577
  void Precipitation(QL_Assigner& s);             // 578 and 579

  // The equation blocks, in build order.
  void Refusals(EquationBuilder& b);
  void PropertyLinks(EquationBuilder& b);
  void GeometryAndCharge(EquationBuilder& b);
  void ReactionsOff(EquationBuilder& b);
  void HeatLinks(EquationBuilder& b);
  void ConnectionMassProperties(EquationBuilder& b);
  void StandAloneEquations(EquationBuilder& b);
  // The column pot's feeds: the stream from above, the surface feeds, the
  // vapour they carry into the pot's flash and the closed vent.
  void ColumnFeeds(EquationBuilder& b);
  void CarriedVapour(EquationBuilder& b);
  bool SurfaceFlashes(EquationBuilder& b);  // Murphree, surface feeds, INITMODE "Normal"
  void Balances(EquationBuilder& b);
  void EnergyBalance(EquationBuilder& b);
  void VapourFractionBound(EquationBuilder& b);
  void InternalEnergy(EquationBuilder& b);
  void Holdups(EquationBuilder& b);
  void Outlets(EquationBuilder& b);
  void Draws(EquationBuilder& b);
  void TransportAndDuties(EquationBuilder& b);
  // The initial charge flashed in place of the balances (INITMODE "Flash").
  void FlashInitialisation(EquationBuilder& b);
  void Closing(EquationBuilder& b);
  // The stand-alone pot's liquid-only, solid-liquid and vapour-liquid-solid
  // balances (group 465), its solid phase and its precipitation.
  void PhaseSetBalances(EquationBuilder& b);
  void LiquidBalances(EquationBuilder& b);
  void VapourLiquidSolidBalances(EquationBuilder& b);
  void VapourLiquidSolidEnergy(EquationBuilder& b);
  void SolidPhase(EquationBuilder& b);
  void PrecipitationRates(EquationBuilder& b);
  void PrecipitatedSolidRefusals(EquationBuilder& b);

  // The tests and pieces the blocks share.
  Ex TimeScale();                             // (3600 / TIMESCALER)
  bool VapourHoldup(EquationBuilder& b);      // PRESSUREHOLDUPS "Calculated" or a stand-alone pot
  bool VapourLiquid(EquationBuilder& b);      // the five vapour-liquid phase sets
  void SpecifiedDuty(EquationBuilder& b, QL_PotCallId site);
  // The rigorous energy balance "EBalVLrig" of a pot with vapour, in the group
  // of the offset.
  void RigorousEnergyBalance(EquationBuilder& b, int offset);
  // The simple sensible-heat balance, relative to the pot's temperature:
  // charges in, the holdup's heat (accumulation, the term with d(T)/dt), the
  // liquid draws and, with vapourDraws, the vapour draws out, then QREACT and
  // Q + QENV; over SFACTOR, negated or not.
  void SensibleHeatBalance(EquationBuilder& b, const char* name, int offset, Ex accumulation, bool vapourDraws,
                           bool negated);
  // The energy holdup: target = the phases' enthalpy less the pressure-volume
  // work over volume, with the vessel's heat where withVessel asks for it.
  enum class EnergyShape { LiquidFirst, VapourFirst, LiquidOnly };
  void EnergyHoldup(EquationBuilder& b, const char* name, int offset, QL_VarParam& target, QL_VarParam& volume,
                    EnergyShape shape, bool withVessel);
  // What a balance's streams carry: an inlet connection, the liquid from
  // above (by ABOVES member), a draw connection given the pot's own value, and
  // the pot's own value in each phase.
  struct Carried {
    std::function<QL_VarParam&(QL_MATERIALPORT&)> fed;
    std::function<Ex(const char*)> above;
    std::function<Ex(QL_MATERIALPORT&, QL_VarParam&)> drawn;
    QL_VarParam &liquid, &vapour, &liquid1, &liquid2;
  };
  // The inflows from FON and from above, then the draws and overflows, signed.
  std::vector<QL_PotTerm> Flows(EquationBuilder& b, const Carried& c);

  // The pot without phase equilibrium.
  void EquilibriumBasis(EquationBuilder& b);        // XEQ from K-values or Henry's law; solubility links
  void MassTransfer(EquationBuilder& b);            // gas-liquid NT and solid-liquid NT_SOLID
  void PhaseSplit(EquationBuilder& b);              // MC split into MLC_NE and MVC_NE
  void NonEquilibriumBalances(EquationBuilder& b);  // the feed split and the phase balances of group 464
  // Shared with the vapour-liquid-solid pot. FeedSplit builds, in the group
  // of the offset, the split of every FON connection (QL_Eqn<first> to
  // <first + 2>) and, when FON has connections, the links of each one's
  // flash: PFLASH2NE (QL_Eqn<first + 3> to <first + 12>) under rigorous
  // properties, PFLASH2NESIMPLE (QL_Eqn<first + 13> to <first + 22>)
  // otherwise. PhaseBalances builds, per component, the vapour balance under
  // the name vapour and the liquid one under the name liquid; solid adds the
  // solid-liquid transfer NT_SOLID to the liquid's.
  void FeedSplit(EquationBuilder& b, int first, int offset);
  void PhaseBalances(EquationBuilder& b, const char* vapour, const char* liquid, int offset, bool solid);
};
