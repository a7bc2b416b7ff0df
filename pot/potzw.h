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
#include "../frame/table_helpers.h"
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

// The key-component argument of the three-phase flashes: "0" and then the
// key components, in order.
RQValue PotKeyComponents(const RQValue& keys);

struct QL_PotTerm;
enum class QL_PotCallId;

using QL_PotRxnCfgArray = QL_ARRAY_I<QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG>, QL_ZOXRXNCFG>;

// The pot's properties in registration order, as member-table rows
// (frame/table_helpers.h) with one further column, the index sets Dims binds
// the member to: a flowsheet global, an external reference to the enclosing
// model's property of that name, an own member with its description, an inlet
// or outlet port, or a submodel array (or KEYED, a data array over a string
// set) over its generated index set QL_<NAME>_SET1 (declared after the array,
// registered before it). Index sets: NONE none, C the component list, AB
// ABOVES, ON ONS, PC PRECIPITATINGCOMPS, FON, VAPDRAW and LIQDRAW the
// connections of that multiport, TRUE the true component list, RS and RS2 the
// reaction sets, SET the generated set; two sets are joined by _, first index
// first.
// clang-format off
#define QL_POTZW_PROPERTIES(ROW) \
  ROW(GLOBAL, BARM3_TO_GJ, QL_REALPARAMETER, nullptr, NONE) \
  ROW(GLOBAL, C_TO_K, QL_REALPARAMETER, nullptr, NONE) \
  ROW(GLOBAL, DEL_PL, QL_REALPARAMETER, nullptr, NONE) \
  ROW(GLOBAL, DEL_PU, QL_REALPARAMETER, nullptr, NONE) \
  ROW(GLOBAL, DEL_VL, QL_REALPARAMETER, nullptr, NONE) \
  ROW(GLOBAL, DEL_VU, QL_REALPARAMETER, nullptr, NONE) \
  ROW(GLOBAL, DELTA_T, QL_REALPARAMETER, nullptr, NONE) \
  ROW(GLOBAL, EPS, QL_REALPARAMETER, nullptr, NONE) \
  ROW(GLOBAL, F_MAX, QL_REALPARAMETER, "Flow rate upper limit (kmol/hr)", NONE) \
  ROW(GLOBAL, F_MIN, QL_REALPARAMETER, nullptr, NONE) \
  ROW(GLOBAL, GJ_TO_KJ, QL_REALPARAMETER, nullptr, NONE) \
  ROW(GLOBAL, GLOBALFLASHBASIS, QL_FLASHMODE, "Global flash calculation method", NONE) \
  ROW(GLOBAL, GLOBALTIMESCALER, QL_TIMESCALERPARAMETER, "Seconds per model time unit", NONE) \
  ROW(GLOBAL, KW_TO_GJ_HR, QL_REALPARAMETER, nullptr, NONE) \
  ROW(GLOBAL, P_MAX, QL_REALPARAMETER, "Pressure upper limit (bar)", NONE) \
  ROW(GLOBAL, P_MIN, QL_REALPARAMETER, "Pressure lower limit (bar)", NONE) \
  ROW(GLOBAL, T_MAX, QL_REALPARAMETER, "Temperature upper limit (C)", NONE) \
  ROW(GLOBAL, T_MIN, QL_REALPARAMETER, "Temperature lower limit (C)", NONE) \
  ROW(GLOBAL, TREF_SP, QL_REALPARAMETER, "Stream reference temperature in K for simple properties", NONE) \
  ROW(GLOBAL, V_HEEL, QL_REALPARAMETER, nullptr, NONE) \
  ROW(EXTERNAL, CALCPROPS, QL_LOGICALPARAMETER, nullptr, NONE) \
  ROW(EXTERNAL, COMPPRIMARYPHASE, QL_ARRAY_S<QL_PRIMARYPHASETYPE>, nullptr, NONE) \
  ROW(EXTERNAL, CONFIGURATION, QL_STRINGPARAMETER, nullptr, NONE) \
  ROW(EXTERNAL, CPMC, QL_ARRAY_S<QL_CPMASSPARAM>, nullptr, NONE) \
  ROW(EXTERNAL, FIXEDPHOLDUPFLOWMETH, QL_STRINGPARAMETER, nullptr, NONE) \
  ROW(EXTERNAL, HEATCAP, QL_LOGICALPARAMETER, nullptr, NONE) \
  ROW(EXTERNAL, HEATLOSS, QL_LOGICALPARAMETER, nullptr, NONE) \
  ROW(EXTERNAL, HUNITS, QL_ARRAY_S<QL_HUNITSPARAM>, nullptr, NONE) \
  ROW(EXTERNAL, HUSER, QL_ARRAY_S<QL_K_VALUE>, nullptr, NONE) \
  ROW(EXTERNAL, INERT, QL_STRINGPARAMETER, nullptr, NONE) \
  ROW(EXTERNAL, INITIALCOND, QL_STRINGPARAMETER, nullptr, NONE) \
  ROW(EXTERNAL, INITMODE, QL_STRINGPARAMETER, nullptr, NONE) \
  ROW(EXTERNAL, KEYCOMPS, QL_STRINGSET, nullptr, NONE) \
  ROW(EXTERNAL, LIQIDMETHOD, QL_STRINGPARAMETER, nullptr, NONE) \
  ROW(EXTERNAL, LLSTABILITYCHECK, QL_ONOFF, nullptr, NONE) \
  ROW(EXTERNAL, MWC, QL_ARRAY_S<QL_MOLWEIGHT>, nullptr, NONE) \
  ROW(EXTERNAL, PRESSUREHOLDUPS, QL_STRINGPARAMETER, nullptr, NONE) \
  ROW(EXTERNAL, REACTIONMODEL, QL_STRINGPARAMETER, nullptr, NONE) \
  ROW(EXTERNAL, RHOMC, QL_ARRAY_S<QL_DENSMASSPARAM>, nullptr, NONE) \
  ROW(EXTERNAL, TAMB, QL_TEMPERATURE, nullptr, NONE) \
  ROW(EXTERNAL, TRUECOMPLST, QL_COMPONENTLISTNAME, nullptr, NONE) \
  ROW(EXTERNAL, TRUECOMPS, QL_LOGICALPARAMETER, nullptr, NONE) \
  ROW(EXTERNAL, USEAPPARENT, QL_LOGICALPARAMETER, nullptr, NONE) \
  ROW(EXTERNAL, USEREACTIONS, QL_LOGICALPARAMETER, nullptr, NONE) \
  ROW(EXTERNAL, VALIDPHASES, QL_STRINGPARAMETER, nullptr, NONE) \
  ROW(OWN, TIMESCALER, QL_TIMESCALERPARAMETER, nullptr, NONE) \
  ROW(OWN, PI, QL_REALPARAMETER, nullptr, NONE) \
  ROW(OWN, VESSELID, QL_STRINGPARAMETER, "Identifier used to store/retrieve vessel from user vessel library", NONE) \
  ROW(OWN, VESSELDESCRIPTION, QL_STRINGPARAMETER, "Vessel description stored in user vessel library", NONE) \
  ROW(OWN, VESSELLIBRARYPATH, QL_STRINGPARAMETER, "Full path of the user vessel library", NONE) \
  ROW(OWN, HEADTYPE, QL_HEADTYPEPARAM, "Horizontal vessel head type", NONE) \
  ROW(OWN, TOPHEAD, QL_HEADTYPEPARAM, "Top head type", NONE) \
  ROW(OWN, BOTTOMHEAD, QL_HEADTYPEPARAM, "Bottom head type", NONE) \
  ROW(OWN, ORIENTATION, QL_ORIENTATIONPARAM, "Pot orientation", NONE) \
  ROW(OWN, COMPBASIS, QL_COMPBASISPARAM, "Charge composition basis", NONE) \
  ROW(OWN, HOLDUPBASIS, QL_RESULTSBASISPARAM, "Charge holdup basis", NONE) \
  ROW(OWN, EFFTYPE, QL_EFFICTYPE, "Efficiency type", NONE) \
  ROW(OWN, DEL_VL1, QL_REALPARAMETER, "Lower liquid 1 volume limit (fraction of range)", NONE) \
  ROW(OWN, DEL_VL2, QL_REALPARAMETER, "Lower liquid 2 volume limit (fraction of range)", NONE) \
  ROW(OWN, PROPMODE, QL_PROPERTYMODE, "Property calculation method", NONE) \
  ROW(OWN, RIGOR, QL_STRINGPARAMETER, "Parameter for 3 phase PV flash", NONE) \
  ROW(OWN, GEOMETRYSPEC, QL_GEOMETRYSPECPARAM_POTZW, "Geometry specification", NONE) \
  ROW(OWN, LIQLEV, QL_YESNO, "Calculate liquid Level", NONE) \
  ROW(OWN, MODELDETAIL, QL_MODELDETAILPARAM, "Model detail: Shortcut or Detailed", NONE) \
  ROW(OWN, THERMALSPEC, QL_THERMALSPECPARAM, "Thermal specification for shortcut model", NONE) \
  ROW(OWN, VFBOUNDINGMETHOD, QL_VFBOUNDINGMETHODPARAM_POTZW, "Vapor fraction bounding method in pot", NONE) \
  ROW(OWN, POTTRCMP, QL_LOGICALPARAMETER, nullptr, NONE) \
  ROW(OWN, HTOPT, QL_HEATOPTPARAM_POTZW, "Pot heating option - superseded", NONE) \
  ROW(OWN, HEATINGMETHOD, QL_HEATINGMETHODPARAM_POTZW, "Pot heating method - superseded", NONE) \
  ROW(OWN, JACKETCOVERSHEAD, QL_LOGICALPARAMETER, "Jacket covers bottom head", NONE) \
  ROW(KEYED, KEYCOMPSA, QL_ARRAY_S<QL_STRINGPARAMETER>, nullptr, SET) \
  ROW(OWN, HOMFRACREAC, QL_FRACTION, "Fraction varied by Homotopy when initializing reactions", NONE) \
  ROW(OWN, PROPOPTION, QL_PROPMODETYPE, "Property calculation method", NONE) \
  ROW(OWN, STREAMPHASE, QL_STREAMPHASETYPE, "Feed phase", NONE) \
  ROW(OWN, PHASEEQUILIBRIUM, QL_YESNO, "Phase Equilibrium", NONE) \
  ROW(IN, LIQIN, QL_MATERIALPORT, nullptr, NONE) \
  ROW(OUT, VAPOUT, QL_MATERIALPORT, nullptr, NONE) \
  ROW(IN, FON, QL_QL_MIMATERIALPORT, nullptr, NONE) \
  ROW(IN, FAB, QL_QL_MIMATERIALPORT, nullptr, NONE) \
  ROW(OUT, VAPDRAW, QL_QL_MOMATERIALPORT, nullptr, NONE) \
  ROW(OUT, LIQDRAW, QL_QL_MOMATERIALPORT, nullptr, NONE) \
  ROW(OUT, LIQ1DRAW, QL_QL_MOMATERIALPORT, nullptr, NONE) \
  ROW(OUT, LIQ2DRAW, QL_QL_MOMATERIALPORT, nullptr, NONE) \
  ROW(OWN, D, QL_LENGTH, "Pot diameter", NONE) \
  ROW(OWN, L, QL_LENGTH, "Tangent-to-tangent length of pot. This excludes the heads", NONE) \
  ROW(OWN, V, QL_VOLUME, "Pot volume", NONE) \
  ROW(OWN, UENV, QL_HEAT_TRANS_COEFF, "Pot overall heat transfer coeff. for heat loss to the environment", NONE) \
  ROW(OWN, MASS, QL_MASS, "Pot mass", NONE) \
  ROW(OWN, CP, QL_CP_MASS, "Pot heat capacity", NONE) \
  ROW(OWN, P, QL_PRESSURE_ZW, "Pot pressure", NONE) \
  ROW(OWN, P_MEAS, QL_PRESSURE_ZW, "Measured pot pressure", NONE) \
  ROW(OWN, PR, QL_PRESSURE_ZW, "Required pot pressure", NONE) \
  ROW(OWN, CONEHEIGHT, QL_LENGTH, "Height of conical head", NONE) \
  ROW(OWN, FD, QL_RATIO_, "Ratio of dish radius to vessel diameter for torispherical heads", NONE) \
  ROW(OWN, KD, QL_RATIO_, "Ratio of knuckle radius to vessel diameter for torispherical heads", NONE) \
  ROW(OWN, DUTY, QL_ENTHFLOW, "Pot heating duty", NONE) \
  ROW(OWN, TMED, QL_TEMPERATURE, "Pot heating medium temperature", NONE) \
  ROW(OWN, U, QL_HEAT_TRANS_COEFF, "Overall heat transfer coefficient", NONE) \
  ROW(OWN, LLOWJACKET, QL_LENGTH, "Height of the bottom of the jacket from the bottom of the pot", NONE) \
  ROW(OWN, LHIGHJACKET, QL_LENGTH, "Height of the top of the jacket from the bottom of the pot", NONE) \
  ROW(OWN, ACOIL, QL_AREA, "Coil heat transfer area", NONE) \
  ROW(OWN, LLOWCOIL, QL_LENGTH, "Height of the bottom of the coil from the bottom of the pot", NONE) \
  ROW(OWN, LHIGHCOIL, QL_LENGTH, "Height of the top of the coil from the bottom of the pot", NONE) \
  ROW(OWN, LEVEL, QL_LENGTH, "Liquid level", NONE) \
  ROW(OWN, LEVEL_L2, QL_LENGTH, "Liquid interface level", NONE) \
  ROW(OWN, T, QL_TEMPERATURE, "Temperature", NONE) \
  ROW(OWN, TR, QL_TEMPERATURE, "Temperature", NONE) \
  ROW(OWN, T_MEAS, QL_TEMPERATURE, "Measured temperature", NONE) \
  ROW(OWN, X, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid mole fraction", C) \
  ROW(OWN, X1, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid 1 mole fraction", C) \
  ROW(OWN, X2, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid 2 mole fraction", C) \
  ROW(OWN, Y, QL_ARRAY_S<QL_MOLEFRACTION>, "Vapor mole fraction", C) \
  ROW(OWN, X_MEAS, QL_ARRAY_S<QL_MOLEFRACTION>, "Measured Liquid mole fraction", C) \
  ROW(OWN, X1_MEAS, QL_ARRAY_S<QL_MOLEFRACTION>, "Measured Liquid 1 mole fraction", C) \
  ROW(OWN, X2_MEAS, QL_ARRAY_S<QL_MOLEFRACTION>, "Measured Liquid 2 mole fraction", C) \
  ROW(OWN, Y_MEAS, QL_ARRAY_S<QL_MOLEFRACTION>, "Measured Vapor mole fraction", C) \
  ROW(OWN, XM, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid mass fraction", C) \
  ROW(OWN, XM1, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid 1 mass fraction", C) \
  ROW(OWN, XM2, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid 2 mass fraction", C) \
  ROW(OWN, YM, QL_ARRAY_S<QL_MASSFRACTION>, "Vapor mass fraction", C) \
  ROW(OWN, XM_MEAS, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid mass fraction", C) \
  ROW(OWN, XM1_MEAS, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid 1 mass fraction", C) \
  ROW(OWN, XM2_MEAS, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid 2 mass fraction", C) \
  ROW(OWN, YM_MEAS, QL_ARRAY_S<QL_MASSFRACTION>, "Vapor mass fraction", C) \
  ROW(OWN, COLDP, QL_PRESS_DIFF, "Column pressure drop", NONE) \
  ROW(OWN, MC, QL_ARRAY_S<QL_HOLDUP_MOL>, "Component molar holdups", C) \
  ROW(OWN, MMC, QL_ARRAY_S<QL_HOLDUP_MASS>, "Component mass holdups", C) \
  ROW(OWN, MC_MEAS, QL_ARRAY_S<QL_HOLDUP_MOL>, "Measured component molar holdups", C) \
  ROW(OWN, MMC_MEAS, QL_ARRAY_S<QL_HOLDUP_MASS>, "Measured component mass holdups", C) \
  ROW(OWN, M, QL_HOLDUP_MOL, "Total molar holdup", NONE) \
  ROW(OWN, MM, QL_HOLDUP_MASS, "Total mass holdup", NONE) \
  ROW(OWN, Z, QL_ARRAY_S<QL_MOLEFRACTION>, "Overall mole fraction", C) \
  ROW(OWN, ZM, QL_ARRAY_S<QL_MASSFRACTION>, "Overall mass fraction", C) \
  ROW(OWN, E, QL_HOLDUP_HEAT, "Internal energy", NONE) \
  ROW(OWN, E_, QL_ENTH_MOL, "Internal energy per kmol", NONE) \
  ROW(OWN, E_DUM, QL_ENTH_MOL, "Dummy internal energy per kmol", NONE) \
  ROW(OWN, K, QL_REALVARIABLE, "constant", NONE) \
  ROW(OWN, Q, QL_ENTHFLOW, "Heating duty", NONE) \
  ROW(OWN, QENV, QL_ENTHFLOW, "Duty for heat transfer with environment", NONE) \
  ROW(OWN, QNET, QL_ENTHFLOW, "Net duty", NONE) \
  ROW(OWN, A, QL_AREA, "Heat transfer area", NONE) \
  ROW(OWN, AJACKET, QL_AREA, "Total jacket heat transfer area", NONE) \
  ROW(OWN, AJACKETACT, QL_AREA, "Jacket heat transfer area in contact with liquid", NONE) \
  ROW(OWN, ACOILACT, QL_AREA, "Coil heat transfer area in contact with liquid", NONE) \
  ROW(OWN, AENV, QL_AREA, "Area for heat transfer with the environment", NONE) \
  ROW(OWN, RATE, QL_ARRAY_S<QL_FLOW_MOL_>, "Reaction rate", C) \
  ROW(OWN, FV_OUT, QL_FLOW_MOL_VAP, "Molar boilup rate", NONE) \
  ROW(OWN, FMV_OUT, QL_FLOW_MASS_VAP, "Mass boilup rate", NONE) \
  ROW(OWN, F_OUTREF, QL_FLOW_MOL, "Reference flow rate for high-gain controller equations", NONE) \
  ROW(OWN, P_GAIN, QL_POSITIVE, "Gain for pseudo pressure controller", NONE) \
  ROW(OWN, QW, QL_ENTHFLOW_SMALL, "Net Heat transfer in W", NONE) \
  ROW(OWN, QW_MEAS, QL_ENTHFLOW_SMALL, "Measured Net Heat transfer in W", NONE) \
  ROW(OWN, QWR, QL_ENTHFLOW_SMALL, "Required Net Heat transfer in W", NONE) \
  ROW(OWN, QR, QL_ENTHFLOW, "Specified external heat duty", NONE) \
  ROW(OWN, TAUTFILTER, QL_TIME_, "Temperature measurement filter time constant", NONE) \
  ROW(OWN, FMBOILUPRATE, QL_FLOW_MASS, "Mass boilup rate", NONE) \
  ROW(OWN, FBOILUPRATE, QL_FLOW_MOL, "Molar boilup rate", NONE) \
  ROW(OWN, ABOVES, QL_STRINGSET, nullptr, NONE) \
  ROW(OWN, FL_AB, QL_ARRAY_S<QL_FLOW_MOL_LIQ>, nullptr, AB) \
  ROW(OWN, X_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_AB) \
  ROW(OWN, HL_AB, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr, AB) \
  ROW(OWN, FV_AB, QL_ARRAY_S<QL_FLOW_MOL_VAP>, nullptr, AB) \
  ROW(OWN, Y_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_AB) \
  ROW(OWN, HV_AB, QL_ARRAY_S<QL_ENTH_MOL_VAP>, nullptr, AB) \
  ROW(OWN, VFAB, QL_ARRAY_S<QL_VAPFRACTION>, nullptr, AB) \
  ROW(OWN, LFAB, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, AB) \
  ROW(OWN, BETAAB, QL_ARRAY_S<QL_FRACTION>, nullptr, AB) \
  ROW(OWN, H_ABC, QL_ARRAY_S<QL_ENTH_MOL>, nullptr, AB) \
  ROW(OWN, T_ABC, QL_ARRAY_S<QL_TEMPERATURE>, nullptr, AB) \
  ROW(OWN, P_ABC, QL_ARRAY_S<QL_PRESSURE_ZW>, nullptr, AB) \
  ROW(OWN, P_RATAB, QL_ARRAY_S<QL_POS_LARGE>, nullptr, AB) \
  ROW(OWN, X1_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_AB) \
  ROW(OWN, LF1AB, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, AB) \
  ROW(OWN, HL1_AB, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr, AB) \
  ROW(OWN, X2_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_AB) \
  ROW(OWN, LF2AB, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, AB) \
  ROW(OWN, HL2_AB, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr, AB) \
  ROW(OWN, ONS, QL_STRINGSET, nullptr, NONE) \
  ROW(OWN, NONS, QL_INTEGERPARAMETER, nullptr, NONE) \
  ROW(OWN, FL_ON, QL_ARRAY_S<QL_FLOW_MOL_LIQ>, nullptr, ON) \
  ROW(OWN, X_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_ON) \
  ROW(OWN, HL_ON, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr, ON) \
  ROW(OWN, FV_ON, QL_ARRAY_S<QL_FLOW_MOL_VAP>, nullptr, ON) \
  ROW(OWN, Y_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_ON) \
  ROW(OWN, HV_ON, QL_ARRAY_S<QL_ENTH_MOL_VAP>, nullptr, ON) \
  ROW(OWN, VFON, QL_ARRAY_S<QL_VAPFRACTION>, nullptr, ON) \
  ROW(OWN, LFON, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, ON) \
  ROW(OWN, BETAON, QL_ARRAY_S<QL_FRACTION>, nullptr, ON) \
  ROW(OWN, H_ONC, QL_ARRAY_S<QL_ENTH_MOL>, nullptr, ON) \
  ROW(OWN, T_ONC, QL_ARRAY_S<QL_TEMPERATURE>, nullptr, ON) \
  ROW(OWN, X1_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_ON) \
  ROW(OWN, LF1ON, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, ON) \
  ROW(OWN, HL1_ON, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr, ON) \
  ROW(OWN, X2_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, C_ON) \
  ROW(OWN, LF2ON, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, ON) \
  ROW(OWN, HL2_ON, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr, ON) \
  ROW(OWN, VF, QL_VAPFRACTION, "Vapor fraction", NONE) \
  ROW(OWN, VFR, QL_VAPFRACTION_WIDE, "specified vapor fraction", NONE) \
  ROW(OWN, LF, QL_LIQFRACTION, "Liquid fraction", NONE) \
  ROW(OWN, BETA, QL_FRACTION, "Liquid split fraction", NONE) \
  ROW(OWN, ZFACTOR, QL_REALVARIABLE, "Factor", NONE) \
  ROW(OWN, MW, QL_MOLWEIGHT, "Molar weight", NONE) \
  ROW(OWN, RHO, QL_DENS_MOL, "Molar density", NONE) \
  ROW(OWN, RHOM, QL_DENS_MASS, "Mass density", NONE) \
  ROW(OWN, RHOMS, QL_DENS_MASS, "Solid mass density", NONE) \
  ROW(OWN, H, QL_ENTH_MOL, "Molar enthalpy", NONE) \
  ROW(OWN, HS, QL_ENTH_MOL, "Solid molar enthalpy", NONE) \
  ROW(OWN, VV, QL_VOLUME, "Vapor volume", NONE) \
  ROW(OWN, MV, QL_HOLDUP_MOL, "Vapor molar holdup", NONE) \
  ROW(OWN, MVC, QL_ARRAY_S<QL_HOLDUP_MOL>, "Vapor component molar holdup", C) \
  ROW(OWN, MVC_MEAS, QL_ARRAY_S<QL_HOLDUP_MOL>, "Measured vapor component molar holdup", C) \
  ROW(OWN, MMV, QL_HOLDUP_MASS, "Vapor mass holdup", NONE) \
  ROW(OWN, MMVC, QL_ARRAY_S<QL_HOLDUP_MASS>, "Vapor component mass holdup", C) \
  ROW(OWN, MMVC_MEAS, QL_ARRAY_S<QL_HOLDUP_MASS>, "Measured vapor component mass holdup", C) \
  ROW(OWN, RHOV, QL_DENS_MOL_VAP, "Vapor molar density", NONE) \
  ROW(OWN, RHOMV, QL_DENS_MASS_VAP, "Vapor mass density", NONE) \
  ROW(OWN, MWV, QL_MOLWEIGHT, "Vapor molecular weight", NONE) \
  ROW(OWN, HV, QL_ENTH_MOL_VAP, "Vapor molar enthalpy", NONE) \
  ROW(OWN, VL, QL_VOLUME, "Liquid volume", NONE) \
  ROW(OWN, ML, QL_HOLDUP_MOL, "Liquid molar holdup", NONE) \
  ROW(OWN, MLC, QL_ARRAY_S<QL_HOLDUP_MOL>, "Liquid component molar holdup", C) \
  ROW(OWN, MLC_MEAS, QL_ARRAY_S<QL_HOLDUP_MOL>, "Measured liquid component molar holdup", C) \
  ROW(OWN, MML, QL_HOLDUP_MASS, "Liquid mass holdup", NONE) \
  ROW(OWN, MMLC, QL_ARRAY_S<QL_HOLDUP_MASS>, "Liquid component mass holdup", C) \
  ROW(OWN, MMLC_MEAS, QL_ARRAY_S<QL_HOLDUP_MASS>, "Measured liquid component mass holdup", C) \
  ROW(OWN, RHOL, QL_DENS_MOL_LIQ, "Liquid molar density", NONE) \
  ROW(OWN, RHOML, QL_DENS_MASS_LIQ, "Liquid mass density", NONE) \
  ROW(OWN, MWL, QL_MOLWEIGHT, "Liquid molecular weight", NONE) \
  ROW(OWN, HL, QL_ENTH_MOL_LIQ, "Liquid molar enthalpy", NONE) \
  ROW(OWN, ML1, QL_HOLDUP_MOL, "Liquid 1 molar holdup", NONE) \
  ROW(OWN, ML1C, QL_ARRAY_S<QL_HOLDUP_MOL>, "Liquid 1 component molar holdup", C) \
  ROW(OWN, ML1C_MEAS, QL_ARRAY_S<QL_HOLDUP_MOL>, "Measured liquid 1 component molar holdup", C) \
  ROW(OWN, MML1, QL_HOLDUP_MASS, "Liquid 1 mass holdup", NONE) \
  ROW(OWN, MML1C, QL_ARRAY_S<QL_HOLDUP_MASS>, "Liquid 1 component mass holdup", C) \
  ROW(OWN, MML1C_MEAS, QL_ARRAY_S<QL_HOLDUP_MASS>, "Measured liquid 1 component mass holdup", C) \
  ROW(OWN, RHOL1, QL_DENS_MOL_LIQ, "Liquid 1 molar density", NONE) \
  ROW(OWN, RHOML1, QL_DENS_MASS_LIQ, "Liquid 1 mass density", NONE) \
  ROW(OWN, MWL1, QL_MOLWEIGHT, "Liquid 1 molecular weight", NONE) \
  ROW(OWN, HL1, QL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy", NONE) \
  ROW(OWN, VL1, QL_VOLUME, "Liquid 1 volume", NONE) \
  ROW(OWN, LF1, QL_LIQFRACTION, "Liquid 1 fraction", NONE) \
  ROW(OWN, ML2, QL_HOLDUP_MOL, "Liquid 2 molar holdup", NONE) \
  ROW(OWN, ML2C, QL_ARRAY_S<QL_HOLDUP_MOL>, "Liquid 2 component molar holdup", C) \
  ROW(OWN, ML2C_MEAS, QL_ARRAY_S<QL_HOLDUP_MOL>, "Measured liquid 2 component molar holdup", C) \
  ROW(OWN, MML2, QL_HOLDUP_MASS, "Liquid 2 mass holdup", NONE) \
  ROW(OWN, MML2C, QL_ARRAY_S<QL_HOLDUP_MASS>, "Liquid 2 component mass holdup", C) \
  ROW(OWN, MML2C_MEAS, QL_ARRAY_S<QL_HOLDUP_MASS>, "Measured liquid 2 component mass holdup", C) \
  ROW(OWN, RHOL2, QL_DENS_MOL_LIQ, "Liquid 2 molar density", NONE) \
  ROW(OWN, RHOML2, QL_DENS_MASS_LIQ, "Liquid 2 mass density", NONE) \
  ROW(OWN, MWL2, QL_MOLWEIGHT, "Liquid 2 molecular weight", NONE) \
  ROW(OWN, HL2, QL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy", NONE) \
  ROW(OWN, VL2, QL_VOLUME, "Liquid 2 volume", NONE) \
  ROW(OWN, LF2, QL_LIQFRACTION, "Liquid 2 fraction", NONE) \
  ROW(OWN, MSL, QL_HOLDUP_MOL, "Molar holdup in solid+liquid phase", NONE) \
  ROW(OWN, MMSL, QL_HOLDUP_MASS, "Mass holdup in solid+liquid phase", NONE) \
  ROW(OWN, MSOL, QL_HOLDUP_MOL, "Molar holdup in solid phase", NONE) \
  ROW(OWN, MMSOL, QL_HOLDUP_MASS, "Mass holdup in solid phase", NONE) \
  ROW(OWN, XLS_TR, QL_ARRAY_S<QL_MOLEFRACTION>, "True liquid + salt phase composition", TRUE) \
  ROW(OWN, XL_TR, QL_ARRAY_S<QL_MOLEFRACTION>, "True liquid phase composition", TRUE) \
  ROW(OWN, XS_TR, QL_ARRAY_S<QL_MOLEFRACTION>, "True salt phase composition", TRUE) \
  ROW(OWN, SFRAC, QL_SOLFRACTION, "Fraction of liquid+salt phase that is precipitated salt", NONE) \
  ROW(OWN, TRRATIO, QL_RATIO_, "Ratio of true moles to apparent moles", NONE) \
  ROW(OWN, VF_TR, QL_VAPFRACTION, "Vapor phase fraction using true moles", NONE) \
  ROW(OWN, SF_TR, QL_SOLFRACTION, "Salt phase fraction", NONE) \
  ROW(OWN, VS, QL_VOLUME, "Solid volume", NONE) \
  ROW(OWN, VREACTOR, QL_VOLUME, "Reactor volume", NONE) \
  ROW(OWN, CL, QL_ARRAY_S<QL_CONC_MOLE>, "Component liquid phase molarity", C) \
  ROW(OWN, CL_MEAS, QL_ARRAY_S<QL_CONC_MOLE>, "Measured component liquid phase molarity", C) \
  ROW(OWN, CML, QL_ARRAY_S<QL_CONC_MASS>, "Component liquid phase mass concentration", C) \
  ROW(OWN, CML_MEAS, QL_ARRAY_S<QL_CONC_MASS>, "Measured component liquid phase mass concentration", C) \
  ROW(OWN, CV, QL_ARRAY_S<QL_CONC_MOLE>, "Component vapor phase molarity", C) \
  ROW(OWN, CV_MEAS, QL_ARRAY_S<QL_CONC_MOLE>, "Measured component vapor phase molarity", C) \
  ROW(OWN, CMV, QL_ARRAY_S<QL_CONC_MASS>, "Component vapor phase mass concentration", C) \
  ROW(OWN, CMV_MEAS, QL_ARRAY_S<QL_CONC_MASS>, "Measured component vapor phase mass concentration", C) \
  ROW(OWN, VISCV, QL_VISC_VAP, "Vapor viscosity", NONE) \
  ROW(OWN, VISCL, QL_VISC_LIQ, "Liquid viscosity", NONE) \
  ROW(OWN, SURFL, QL_SURF_TENS, "Surface tension", NONE) \
  ROW(OWN, FV_OVER, QL_ARRAY_S<QL_FLOW_MOL>, "Vapor draw overflow rate", VAPDRAW) \
  ROW(OWN, FV_OVERFLOW, QL_FLOW_MOL, "Vapor draw overflow rate", NONE) \
  ROW(OWN, FL_OVER, QL_FLOW_MOL, "Liquid overflow rate", NONE) \
  ROW(OWN, FL1_OVER, QL_FLOW_MOL, "Liquid 1 overflow rate", NONE) \
  ROW(OWN, FL2_OVER, QL_FLOW_MOL, "Liquid 2 overflow rate", NONE) \
  ROW(OWN, AV_V, QL_FRACTION, nullptr, NONE) \
  ROW(OWN, AV_L, QL_FRACTION, nullptr, NONE) \
  ROW(OWN, AV_L1, QL_FRACTION, nullptr, NONE) \
  ROW(OWN, AV_L2, QL_FRACTION, nullptr, NONE) \
  ROW(OWN, MCINITIAL, QL_ARRAY_S<QL_HOLDUP_MOL>, "Initial charge component molar holdups", C) \
  ROW(OWN, MMCINITIAL, QL_ARRAY_S<QL_HOLDUP_MASS>, "Initial charge component mass holdups", C) \
  ROW(OWN, MINITIAL, QL_HOLDUP_MOL, "Initial charge total molar holdup", NONE) \
  ROW(OWN, MMINITIAL, QL_HOLDUP_MASS, "Initial charge total mass holdup", NONE) \
  ROW(OWN, ZINITIAL, QL_ARRAY_S<QL_MOLEFRACTION>, "Initial charge overall mole fraction", C) \
  ROW(OWN, ZMINITIAL, QL_ARRAY_S<QL_MASSFRACTION>, "Initial charge overall mass fraction", C) \
  ROW(OWN, ZNINITIAL, QL_ARRAY_S<QL_MOLEFRACTION>, "Normalized initial charge overall mole fraction", C) \
  ROW(OWN, VFBUB, QL_VAPFRACTION, "Vapor fraction at bubble point", NONE) \
  ROW(OWN, MCFRESH, QL_ARRAY_S<QL_HOLDUP_MOL>, "Fresh charge component molar holdups", C) \
  ROW(OWN, MMCFRESH, QL_ARRAY_S<QL_HOLDUP_MASS>, "Fresh charge component mass holdups", C) \
  ROW(OWN, MFRESH, QL_HOLDUP_MOL, "Fresh charge total molar holdup", NONE) \
  ROW(OWN, MMFRESH, QL_HOLDUP_MASS, "Fresh charge total mass holdup", NONE) \
  ROW(OWN, ZFRESH, QL_ARRAY_S<QL_MOLEFRACTION>, "Fresh charge overall mole fraction", C) \
  ROW(OWN, ZMFRESH, QL_ARRAY_S<QL_MASSFRACTION>, "Fresh charge overall mass fraction", C) \
  ROW(OWN, MRECYCLE, QL_HOLDUP_MOL, "Moles recycled from previous batch", NONE) \
  ROW(OWN, MMRECYCLE, QL_HOLDUP_MASS, "Mass recycled from previous batch", NONE) \
  ROW(OWN, MRECYCLED, QL_HOLDUP_MOL, "Moles recycled from previous batch", NONE) \
  ROW(OWN, MMRECYCLED, QL_HOLDUP_MASS, "Mass recycled from previous batch", NONE) \
  ROW(OWN, MCOLD, QL_ARRAY_S<QL_HOLDUP_MOL>, "Component molar holdups at the end of the last batch", C) \
  ROW(OWN, MMCOLD, QL_ARRAY_S<QL_HOLDUP_MASS>, "Component mass holdups at the end of the last batch", C) \
  ROW(OWN, CATDENSITY, QL_DENS_MASS, "Catalyst mass density", NONE) \
  ROW(OWN, BEDVOIDAGE, QL_CAT_FRACTION, "Reactor bed void fraction", NONE) \
  ROW(OWN, CATPRESENT, QL_LOGICALPARAMETER, "Is there a catalyst present?", NONE) \
  ROW(OWN, IGNORECATVOL, QL_LOGICALPARAMETER, "Ignore catalyst volume while computing rates?", NONE) \
  ROW(OWN, CATVOLSPEC, QL_CATVOLSPECPARAM, "Specify catalyst volume or density?", NONE) \
  ROW(OWN, CATWT, QL_MASS, "Catalyst loading", NONE) \
  ROW(OWN, VCATINPUT, QL_VOLUME, "Catalyst volume (input by user)", NONE) \
  ROW(OWN, VCAT, QL_VOLUME, "Volume occupied by catalyst", NONE) \
  ROW(OWN, VACTIVE, QL_VOLUME, "Active volume: reactor volume - catalyst volume", NONE) \
  ROW(OWN, TDUM, QL_TEMPERATURE, nullptr, NONE) \
  ROW(OWN, ETARG, QL_HOLDUP_HEAT, nullptr, NONE) \
  ROW(OWN, SFACTOR, QL_HOLDUP_MOL, nullptr, NONE) \
  ROW(OWN, SFACTOR1, QL_HOLDUP_MOL, nullptr, NONE) \
  ROW(OWN, ZTRUE, QL_ARRAY_S<QL_MOLEFRACTION>, nullptr, C) \
  ROW(OWN, SF, QL_RATIO_, nullptr, NONE) \
  ROW(OWN, T2A, QL_RATIO_, nullptr, NONE) \
  ROW(OWN, FLASHBASIS, QL_FLASHMODE, "Basis for solving flash", NONE) \
  ROW(OWN, SOLIDCOMPS, QL_STRINGSET, "Solid components", NONE) \
  ROW(OWN, PRECIPITATINGCOMPS, QL_STRINGSET, "Precipitating components in liquid phase", NONE) \
  ROW(OWN, PRECIPITATEDSOLID, QL_ARRAY_S<QL_STRINGPARAMETER>, "Solid precipitate", PC) \
  ROW(OWN, SOLIDBASIS, QL_SOLIDBASISPARAM, "Component basis for precipitation equilibrium constant", NONE) \
  ROW(OWN, MVLSC, QL_ARRAY_S<QL_HOLDUP_MOL>, "Non-Solid component molar holdup", C) \
  ROW(OWN, MMVLSC, QL_ARRAY_S<QL_HOLDUP_MASS>, "Non-Solid component mass holdup", C) \
  ROW(OWN, MVLTOT, QL_HOLDUP_MOL, "Non-Solid otal component molar holdup", NONE) \
  ROW(OWN, MCSL, QL_ARRAY_S<QL_HOLDUP_MOL>, "Solid+Liquid component molar holdup", C) \
  ROW(OWN, MMCSL, QL_ARRAY_S<QL_HOLDUP_MASS>, "Solid+Liquid component mass holdup", C) \
  ROW(OWN, MCSOL, QL_ARRAY_S<QL_HOLDUP_MOL>, "Solid component molar holdup", C) \
  ROW(OWN, MMCSOL, QL_ARRAY_S<QL_HOLDUP_MASS>, "Solid component mass holdup", C) \
  ROW(OWN, MMS, QL_HOLDUP_MASS, "Solid mass holdup", NONE) \
  ROW(OWN, MS, QL_HOLDUP_MOL, "Solid molar holdup", NONE) \
  ROW(OWN, RHOMSINVERSE, QL_VOL_MASS, nullptr, NONE) \
  ROW(OWN, SIGMA_ZS, QL_POSITIVE, nullptr, NONE) \
  ROW(OWN, ZL, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid mole fraction of non-solid components (when solids present)", C) \
  ROW(OWN, ZS, QL_ARRAY_S<QL_MOLEFRACTION>, "Solid mole fraction of solid components (when solids present)", C) \
  ROW(OWN, ZMS, QL_ARRAY_S<QL_MASSFRACTION>, "Solid mass fraction of solid components (when solids present)", C) \
  ROW(OWN, ZVLS, QL_ARRAY_S<QL_MOLEFRACTION>, "VLS: overall mole fraction of non-solid components (when solids present)", C) \
  ROW(OWN, ZSL, QL_ARRAY_S<QL_MOLEFRACTION>, "VLS: mole fraction of components in Solid+Liquid phase", C) \
  ROW(OWN, ZMSL, QL_ARRAY_S<QL_MASSFRACTION>, "VLS: mass fraction of components in Solid+Liquid phase", C) \
  ROW(OWN, LNKPEQ, QL_ARRAY_S<QL_NOTYPE>, "Precipitation constant", PC) \
  ROW(OWN, KPEQ, QL_ARRAY_S<QL_NOTYPE>, "Precipitation constant", PC) \
  ROW(OWN, KPA, QL_ARRAY_S<QL_REALPARAMETER>, nullptr, PC) \
  ROW(OWN, KPB, QL_ARRAY_S<QL_REALPARAMETER>, nullptr, PC) \
  ROW(OWN, KPC, QL_ARRAY_S<QL_REALPARAMETER>, nullptr, PC) \
  ROW(OWN, KPD, QL_ARRAY_S<QL_REALPARAMETER>, nullptr, PC) \
  ROW(OWN, GAMMA, QL_ARRAY_S<QL_ACT_COEFF>, nullptr, C) \
  ROW(OWN, MOLALPREC, QL_ARRAY_S<QL_MOLALITY>, "Molality of precipitating components", PC) \
  ROW(OWN, MOLEPREC, QL_ARRAY_S<QL_CONC_MOLE>, "Mole concentration of precipitating components", PC) \
  ROW(OWN, MASSPREC, QL_ARRAY_S<QL_CONC_MASS>, "Mass concentration of precipitating components", PC) \
  ROW(OWN, ZPREC, QL_ARRAY_S<QL_MOLEFRACTION>, "Mole fraction of precipitating components", PC) \
  ROW(OWN, ZMPREC, QL_ARRAY_S<QL_MASSFRACTION>, "Mass fraction of precipitating components", PC) \
  ROW(OWN, PRATE, QL_ARRAY_S<QL_FLOW_MOL_>, "Precipitating rate", C) \
  ROW(OWN, STOIC, QL_ARRAY_SS<QL_REALPARAMETER>, nullptr, PC_C) \
  ROW(OWN, DRATE, QL_ARRAY_S<QL_FLOW_MOL_>, "Precipitating rate", C) \
  ROW(OWN, SRATE, QL_ARRAY_S<QL_FLOW_MOL_>, "Precipitating rate", C) \
  ROW(OWN, PROD, QL_ARRAY_S<QL_REALVARIABLE>, nullptr, C) \
  ROW(OWN, K_PREC, QL_REALPARAMETER, nullptr, NONE) \
  ROW(OWN, KLA, QL_FLOW_VOL, "Gas-liquid mass transfer coefficient by interfacial area", NONE) \
  ROW(OWN, KLA_SOLID, QL_FLOW_VOL, "Solid-liquid mass transfer coefficient by interfacial area", NONE) \
  ROW(OWN, CBULK, QL_ARRAY_S<QL_CONC_MOLE>, "Bulk mole concentration", C) \
  ROW(OWN, CEQ, QL_ARRAY_S<QL_CONC_MOLE>, "Equilibrium liquid mole concentration for Vapor-Liquid non-equilibrium calculations", C) \
  ROW(OWN, MLC_NE, QL_ARRAY_S<QL_HOLDUP_MOL>, "Liquid ( + Solid, if existing) component molar holdup", C) \
  ROW(OWN, MVC_NE, QL_ARRAY_S<QL_HOLDUP_MOL>, "Vapor component molar holdup", C) \
  ROW(OWN, MSC_NE, QL_ARRAY_S<QL_HOLDUP_MOL>, "Solid component molar holdup", C) \
  ROW(OWN, MMLC_NE, QL_ARRAY_S<QL_HOLDUP_MASS>, "Liquid component mass holdup", C) \
  ROW(OWN, MMVC_NE, QL_ARRAY_S<QL_HOLDUP_MASS>, "Vapor component mass holdup", C) \
  ROW(OWN, XEQ, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid equilibrium molefraction for Vapor-Liquid non-equilibrium calculations", C) \
  ROW(OWN, VRATE, QL_ARRAY_S<QL_FLOW_MOL_>, "Vapor phase rate of reaction", C) \
  ROW(OWN, LRATE, QL_ARRAY_S<QL_FLOW_MOL_>, "Liquid phase rate of reaction", C) \
  ROW(OWN, EFF, QL_ARRAY_S<QL_POS_SMALL>, "Component VLE efficiency", C) \
  ROW(OWN, RESID, QL_ARRAY_S<QL_NOTYPE>, nullptr, C) \
  ROW(OWN, NT, QL_ARRAY_S<QL_NOTYPE>, nullptr, C) \
  ROW(OWN, NT_SOLID, QL_ARRAY_S<QL_NOTYPE>, nullptr, C) \
  ROW(OWN, CEQ_SOLID, QL_ARRAY_S<QL_CONC_MOLE>, "Equilibrium liquid mole concentration for Solid-Liquid non-equilibrium calculations", C) \
  ROW(OWN, XEQ_SOLID, QL_ARRAY_S<QL_REALVARIABLE>, "Liquid equilibrium concentration (user basis) for Solid-Liquid non-equilibrium calculations", C) \
  ROW(OWN, HCONST, QL_ARRAY_S<QL_PRESSURE>, "Component Henry's constant in bar", C) \
  ROW(OWN, ATM_TO_BAR, QL_REALPARAMETER, nullptr, NONE) \
  ROW(OWN, CPML, QL_CP_MASS, "Liquid phase mass specific heat capacity", NONE) \
  ROW(OWN, CPMV, QL_CP_MASS, "Vapor phase mass specific heat capacity", NONE) \
  ROW(OWN, VENT_VAPOR, QL_LOGICALPARAMETER, "Controling pressure with vent flow", NONE) \
  ROW(OWN, P_VENT, QL_PRESSURE, "Set pressure for venting", NONE) \
  ROW(OWN, K_VENT, QL_REALPARAMETER, "Venting valve constant", NONE) \
  ROW(OWN, FV_VENT, QL_POSITIVE, "Vent flow", NONE) \
  ROW(OWN, NREACTIONSETS, QL_INTEGERPARAMETER, "Number of IRxnCfg", NONE) \
  ROW(OWN, NREACTIONSETS2, QL_INTEGERPARAMETER, "Number of IRxnCfgModel", NONE) \
  ROW(OWN, REACTIONSETS, QL_INTEGERSET, "Index set for IRxnCfg", NONE) \
  ROW(OWN, REACTIONSETS2, QL_INTEGERSET, "Index set for IRxnCfgModel", NONE) \
  ROW(OWN, IRXNCFG, QL_PotRxnCfgArray, nullptr, RS) \
  ROW(OWN, IRXNCFGMODEL, QL_ARRAY_I<QL_ZOXRXNCFGMODEL>, nullptr, RS2) \
  ROW(OWN, IRXNMODEL, QL_ARRAY_I<QL_ZOXRXNMODEL>, nullptr, RS2) \
  ROW(OWN, QREACT, QL_ENTHFLOW, "Heat of reaction correction computed by ZOX", NONE) \
  ROW(OWN, VCOMP, QL_ARRAY_I<QL_INTEGERPARAMETER>, nullptr, RS2) \
  ROW(OWN, LCOMP, QL_ARRAY_I<QL_INTEGERPARAMETER>, nullptr, RS2) \
  ROW(OWN, FL_NE, QL_ARRAY_S<QL_FLOW_MOL_LIQ>, nullptr, FON) \
  ROW(OWN, X_NE, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, FON_C) \
  ROW(OWN, HL_NE, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr, FON) \
  ROW(OWN, FV_NE, QL_ARRAY_S<QL_FLOW_MOL_VAP>, nullptr, FON) \
  ROW(OWN, Y_NE, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr, FON_C) \
  ROW(OWN, HV_NE, QL_ARRAY_S<QL_ENTH_MOL_VAP>, nullptr, FON) \
  ROW(OWN, VFNE, QL_ARRAY_S<QL_VAPFRACTION>, nullptr, FON) \
  ROW(OWN, LFNE, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, FON) \
  ROW(OWN, H_NE, QL_ARRAY_S<QL_ENTH_MOL>, nullptr, FON) \
  ROW(OWN, T_NE, QL_ARRAY_S<QL_TEMPERATURE>, nullptr, FON) \
  ROW(OWN, CP_CHARGE, QL_ARRAY_S<QL_CP_MASS>, "Simple properties Cp for each charge in Pot Configuration", FON) \
  ROW(OWN, FM_CHARGE, QL_ARRAY_S<QL_FLOW_MASS>, "Simple properties Fm for each charge in Pot Configuration", FON) \
  ROW(OWN, SIGMAZMW, QL_ARRAY_S<QL_REALVARIABLE>, nullptr, FON) \
  ROW(OWN, ZM_CHARGE, QL_ARRAY_SS<QL_MASSFRACTION>, nullptr, FON_C) \
  ROW(OWN, CP_LIQDRAW, QL_ARRAY_S<QL_CP_MASS>, "Simple properties Cp for each liquid draw in Pot Configuration", LIQDRAW) \
  ROW(OWN, FM_LIQDRAW, QL_ARRAY_S<QL_FLOW_MASS>, "Simple properties Fm for each liquid draw in Pot Configuration", LIQDRAW) \
  ROW(OWN, SIGMAZMWLIQ, QL_ARRAY_S<QL_REALVARIABLE>, nullptr, LIQDRAW) \
  ROW(OWN, ZM_LIQDRAW, QL_ARRAY_SS<QL_MASSFRACTION>, nullptr, LIQDRAW_C) \
  ROW(OWN, CP_VAPDRAW, QL_ARRAY_S<QL_CP_MASS>, "Simple properties Cp for each Vapor draw in Pot Configuration", VAPDRAW) \
  ROW(OWN, FM_VAPDRAW, QL_ARRAY_S<QL_FLOW_MASS>, "Simple properties Fm for each vapor draw in Pot Configuration", VAPDRAW) \
  ROW(OWN, SIGMAZMWVAP, QL_ARRAY_S<QL_REALVARIABLE>, nullptr, VAPDRAW) \
  ROW(OWN, ZM_VAPDRAW, QL_ARRAY_SS<QL_MASSFRACTION>, nullptr, VAPDRAW_C) \
  ROW(OWN, CPV, QL_CP_MASS, "Vapor mixture mass heat capacity (simple properties)", NONE) \
  ROW(OWN, CPL, QL_CP_MASS, "Liquid mixture mass heat capacity (simple properties)", NONE) \
  ROW(OWN, CPS, QL_CP_MASS, "Solid mixture mass heat capacity (simple properties)", NONE) \
  ROW(SUBMODELS, PFLASH2, QL_ARRAY_I<QL_PROPS_FLASH2_EXT>, nullptr, SET) \
  ROW(SUBMODELS, PFLASH3, QL_ARRAY_I<QL_PROPS_FLASH3_EXT>, nullptr, SET) \
  ROW(SUBMODELS, PFLASH2W, QL_ARRAY_I<QL_PROPS_FLASH2W_EXT>, nullptr, SET) \
  ROW(SUBMODELS, PFLASH2AB, QL_ARRAY_IS<QL_PROPS_FLASH2>, nullptr, SET_AB) \
  ROW(SUBMODELS, PFLASH3AB, QL_ARRAY_IS<QL_PROPS_FLASH3>, nullptr, SET_AB) \
  ROW(SUBMODELS, PFLASH2WAB, QL_ARRAY_IS<QL_PROPS_FLASH2W>, nullptr, SET_AB) \
  ROW(SUBMODELS, PFLASH2ON, QL_ARRAY_IS<QL_PROPS_FLASH2>, nullptr, SET_ON) \
  ROW(SUBMODELS, PFLASH3ON, QL_ARRAY_IS<QL_PROPS_FLASH3>, nullptr, SET_ON) \
  ROW(SUBMODELS, PFLASH2WON, QL_ARRAY_IS<QL_PROPS_FLASH2W>, nullptr, SET_ON) \
  ROW(SUBMODELS, PLIQ, QL_ARRAY_I<QL_PROPS_LIQUID>, nullptr, SET) \
  ROW(SUBMODELS, PFLASH2S, QL_ARRAY_I<QL_PROPS_FLASH2>, nullptr, SET) \
  ROW(SUBMODELS, PLIQS, QL_ARRAY_I<QL_PROPS_LIQUID>, nullptr, SET) \
  ROW(SUBMODELS, PLIQBULK, QL_ARRAY_I<QL_PROPS_LIQUID>, nullptr, SET) \
  ROW(SUBMODELS, PVAPBULK, QL_ARRAY_I<QL_PROPS_VAPOR>, nullptr, SET) \
  ROW(SUBMODELS, PLIQSBULK, QL_ARRAY_I<QL_PROPS_LIQUID>, nullptr, SET) \
  ROW(SUBMODELS, PFLASH2NE, QL_ARRAY_IS<QL_PROPS_FLASH2>, nullptr, SET_FON) \
  ROW(SUBMODELS, PLIQSIMPLE, QL_ARRAY_I<QL_SIMPLE_PLIQ>, nullptr, SET) \
  ROW(SUBMODELS, PFLASH2SIMPLE, QL_ARRAY_I<QL_SIMPLE_FLASH2>, nullptr, SET) \
  ROW(SUBMODELS, PFLASH2NESIMPLE, QL_ARRAY_IS<QL_SIMPLE_FLASH2>, nullptr, SET_FON) \
  ROW(SUBMODELS, PFLASH2SSIMPLE, QL_ARRAY_I<QL_SIMPLE_FLASH2>, nullptr, SET) \
  ROW(SUBMODELS, PLIQSSIMPLE, QL_ARRAY_I<QL_SIMPLE_PLIQ>, nullptr, SET) \
  ROW(SUBMODELS, PLIQBULKSIMPLE, QL_ARRAY_I<QL_SIMPLE_PLIQ>, nullptr, SET) \
  ROW(SUBMODELS, PLIQBULKSSIMPLE, QL_ARRAY_I<QL_SIMPLE_PLIQ>, nullptr, SET) \
  ROW(SUBMODELS, PVAPBULKSIMPLE, QL_ARRAY_I<QL_SIMPLE_PVAP>, nullptr, SET) \
  ROW(SUBMODELS, TRUEPROP, QL_ARRAY_I<QL_TRUECOMPREPZW>, nullptr, SET) \
  ROW(OWN, HEATTRANSFER, QL_POTHEATTRANSFERZW, nullptr, NONE) \
  ROW(SUBMODELS, VESSELCALCS, QL_ARRAY_I<QL_VESSELCALCS>, nullptr, SET) \
  ROW(OWN, MCINITIALD, QL_ARRAY_S<QL_HOLDUP_MOL>, "Initial charge component molar holdups", C) \
  ROW(OWN, MMCINITIALD, QL_ARRAY_S<QL_HOLDUP_MASS>, "Initial charge component mass holdups", C) \
  ROW(OWN, MINITIALD, QL_HOLDUP_MOL, "Initial charge total molar holdup", NONE) \
  ROW(OWN, MMINITIALD, QL_HOLDUP_MASS, "Initial charge total mass holdup", NONE) \
  ROW(OWN, ZINITIALD, QL_ARRAY_S<QL_MOLEFRACTION>, "Initial charge overall mole fraction", C) \
  ROW(OWN, ZMINITIALD, QL_ARRAY_S<QL_MASSFRACTION>, "Initial charge overall mass fraction", C) \
  ROW(OWN, MCFRESHD, QL_ARRAY_S<QL_HOLDUP_MOL>, "Fresh charge component molar holdups", C) \
  ROW(OWN, MMCFRESHD, QL_ARRAY_S<QL_HOLDUP_MASS>, "Fresh charge component mass holdups", C) \
  ROW(OWN, MFRESHD, QL_HOLDUP_MOL, "Fresh charge total molar holdup", NONE) \
  ROW(OWN, MMFRESHD, QL_HOLDUP_MASS, "Fresh charge total mass holdup", NONE) \
  ROW(OWN, ZFRESHD, QL_ARRAY_S<QL_MOLEFRACTION>, "Fresh charge overall mole fraction", C) \
  ROW(OWN, ZMFRESHD, QL_ARRAY_S<QL_MASSFRACTION>, "Fresh charge overall mass fraction", C) \
  ROW(OWN, MCOLDD, QL_ARRAY_S<QL_HOLDUP_MOL>, "Component molar holdups at the end of the last batch", C) \
  ROW(OWN, MMCOLDD, QL_ARRAY_S<QL_HOLDUP_MASS>, "Component mass holdups at the end of the last batch", C) \
  ROW(OWN, MM0, QL_HOLDUP_MASS, "Pot holdup after initialization.", NONE) \
  ROW(OWN, DUMMY, QL_REALVARIABLE, nullptr, NONE) \
  ROW(SUBMODELS, KSOLID, QL_ARRAY_I<QL_KSOLIDEQ>, nullptr, SET)

// clang-format on

class QL_POTZW : public QL_Generated<QL_POTZW, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_POTZW)
  static const char* IdentityText() { return "Model POTZW\tV12"; }

  QL_POTZW_PROPERTIES(QL_MEMBER_DECLARE)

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
  // The reaction block: the links into the reaction sets' models, then the
  // pot's rates, heat of reaction and catalyst volume.
  void ReactionBlock(EquationBuilder& b);
  void CustomMeasures(EquationBuilder& b, int set);
  void ReactionPhaseLinks(EquationBuilder& b, int set);
  void ReactionRatesAndHeat(EquationBuilder& b);
  void CatalystVolume(EquationBuilder& b);
  Ex GenerationSum(EquationBuilder& b, const char* k, QL_ARRAY_I<QL_INTEGERPARAMETER>* weight = nullptr);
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
