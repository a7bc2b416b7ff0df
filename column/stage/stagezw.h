// One stage of the batch column, a tray or a packed section with a dynamic
// liquid and vapour holdup. It holds its phase split (PFLASH2, PFLASH3 or
// PFLASH2W by VALIDPHASES), a flash for each feed above it (FAB) and on it
// (FON), its internals model with the tray and packing data it reads by name,
// the properties of the vapour entering it, its true-species compositions and
// its reaction models. Which of these submodels exist is decided by the
// options of the enclosing column (StageConditions).
#pragma once

#include "../../frame/frame.h"
#include "../../frame/table_helpers.h"
#include "../../types/parameter_types.h"
#include "../../types/ports.h"
#include "../../types/string_parameter_types.h"
#include "../../types/variable_types.h"
#include "../internals_data.h"
#include "stage_submodels.h"

using QL_StageRxnCfgArray = QL_ARRAY_I<QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG>, QL_ZOXRXNCFG>;

// The stage's properties in registration order, as member-table rows
// (frame/table_helpers.h): a flowsheet global, an external reference to the
// enclosing model's property of that name, an own member, an inlet or outlet
// port or multiport, or a submodel array or data array over its generated
// index set QL_<NAME>_SET1 (registered just before it).
// clang-format off
#define QL_STAGEZW_PROPERTIES(ROW) \
  ROW(GLOBAL, BARM3_TO_GJ, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DEL_PL, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DEL_PU, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DEL_VL, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DEL_VU, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DELTA_T, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, EPS, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, F_MAX, QL_REALPARAMETER, "Flow rate upper limit (kmol/hr)") \
  ROW(GLOBAL, GJ_TO_KJ, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, KW_TO_GJ_HR, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, M_TO_MM, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, N_M2_TO_BAR, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, P_MAX, QL_REALPARAMETER, "Pressure upper limit (bar)") \
  ROW(GLOBAL, P_MIN, QL_REALPARAMETER, "Pressure lower limit (bar)") \
  ROW(GLOBAL, T_MAX, QL_REALPARAMETER, "Temperature upper limit (C)") \
  ROW(GLOBAL, T_MIN, QL_REALPARAMETER, "Temperature lower limit (C)") \
  ROW(GLOBAL, UEC1, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UEC7, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, V_HEEL, QL_REALPARAMETER, nullptr) \
  ROW(EXTERNAL, CALCPROPS, QL_LOGICALPARAMETER, nullptr) \
  ROW(EXTERNAL, FIXEDPHOLDUPFLOWMETH, QL_STRINGPARAMETER, nullptr) \
  ROW(EXTERNAL, HEATCAP, QL_LOGICALPARAMETER, nullptr) \
  ROW(EXTERNAL, HEATLOSS, QL_LOGICALPARAMETER, nullptr) \
  ROW(EXTERNAL, HOLDUPBASIS, QL_STRINGPARAMETER, nullptr) \
  ROW(EXTERNAL, INERT, QL_STRINGPARAMETER, nullptr) \
  ROW(EXTERNAL, INITIALCOND, QL_STRINGPARAMETER, nullptr) \
  ROW(EXTERNAL, INITMODE, QL_STRINGPARAMETER, nullptr) \
  ROW(EXTERNAL, LLSTABILITYCHECK, QL_ONOFF, nullptr) \
  ROW(EXTERNAL, MWC, QL_ARRAY_S<QL_MOLWEIGHT>, nullptr) \
  ROW(EXTERNAL, NCOMP, QL_INTEGERPARAMETER, nullptr) \
  ROW(EXTERNAL, PACKINGHOLDUPFORM, QL_STRINGPARAMETER, nullptr) \
  ROW(EXTERNAL, PRESSUREHOLDUPS, QL_PRESHOLDPARAM, nullptr) \
  ROW(EXTERNAL, TAMB, QL_TEMPERATURE, nullptr) \
  ROW(EXTERNAL, TEARVISCOSITY, QL_LOGICALPARAMETER, nullptr) \
  ROW(EXTERNAL, TRUECOMPLST, QL_COMPONENTLISTNAME, nullptr) \
  ROW(EXTERNAL, TRUECOMPS, QL_LOGICALPARAMETER, nullptr) \
  ROW(EXTERNAL, USEAPPARENT, QL_LOGICALPARAMETER, nullptr) \
  ROW(EXTERNAL, USEREACTIONS, QL_LOGICALPARAMETER, nullptr) \
  ROW(EXTERNAL, VALIDPHASES, QL_STRINGPARAMETER, nullptr) \
  ROW(OWN, PI, QL_REALPARAMETER, nullptr) \
  ROW(OWN, DEL_VL1, QL_REALPARAMETER, "Lower liquid 1 volume limit (fraction of range)") \
  ROW(OWN, DEL_VL2, QL_REALPARAMETER, "Lower liquid 2 volume limit (fraction of range)") \
  ROW(OWN, EFFTYPE, QL_EFFICTYPE, "Efficiency type") \
  ROW(OWN, PROPMODE, QL_PROPERTYMODE, "Property calculation method") \
  ROW(OWN, HOMFRACREAC, QL_FRACTION, "Fraction varied by Homotopy when initializing reactions") \
  ROW(OWN, UENV, QL_HEAT_TRANS_COEFF, "Stage heat transfer coeff.") \
  ROW(OWN, AENV, QL_AREA, "Stage heat transfer area") \
  ROW(OWN, MASS, QL_MASS, "Stage mass") \
  ROW(OWN, CP, QL_CP_MASS, "Stage heat capacity") \
  ROW(OWN, DUTY, QL_ENTHFLOW, "Heating duty (positive) or cooling duty (negative) ") \
  ROW(OWN, P, QL_PRESSURE_ZW, "Stage pressure") \
  ROW(OWN, PR, QL_PRESSURE_ZW, "Required stage pressure") \
  ROW(OWN, ML, QL_HOLDUP_MOL, "Liquid molar holdup") \
  ROW(OWN, MML, QL_HOLDUP_MASS, "Liquid mass holdup") \
  ROW(OWN, VL, QL_VOLUME, "Liquid volume") \
  ROW(OWN, LEVEL, QL_LENGTH, "Liquid level") \
  ROW(OWN, LEVELT, QL_LENGTH, nullptr) \
  ROW(OWN, LEVEL_L2, QL_LENGTH, "Liquid interface level") \
  ROW(OWN, T, QL_TEMPERATURE, "Temperature") \
  ROW(OWN, X, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid mole fraction") \
  ROW(OWN, X1, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid 1 mole fraction") \
  ROW(OWN, X2, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid 2 mole fraction") \
  ROW(OWN, Y, QL_ARRAY_S<QL_MOLEFRACTION>, "Vapor mole fraction") \
  ROW(OWN, YIN, QL_ARRAY_S<QL_MOLEFRACTION>, "Mole fractions in inlet vapor") \
  ROW(OWN, XM, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid mass fraction") \
  ROW(OWN, XM1, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid 1 mass fraction") \
  ROW(OWN, XM2, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid 2 mass fraction") \
  ROW(OWN, YM, QL_ARRAY_S<QL_MASSFRACTION>, "Vapor mass fraction") \
  ROW(IN, LIQIN, QL_MATERIALPORT, nullptr) \
  ROW(OUT, LIQOUT, QL_MATERIALPORT, nullptr) \
  ROW(IN, VAPIN, QL_MATERIALPORT, nullptr) \
  ROW(OUT, VAPOUT, QL_MATERIALPORT, nullptr) \
  ROW(IN, FAB, QL_QL_MIMATERIALPORT, nullptr) \
  ROW(IN, FON, QL_QL_MIMATERIALPORT, nullptr) \
  ROW(OUT, VAPDRAW, QL_QL_MOMATERIALPORT, nullptr) \
  ROW(OUT, LIQDRAW, QL_QL_MOMATERIALPORT, nullptr) \
  ROW(OUT, LIQ1DRAW, QL_QL_MOMATERIALPORT, nullptr) \
  ROW(OUT, LIQ2DRAW, QL_QL_MOMATERIALPORT, nullptr) \
  ROW(OWN, LIQDRAWS, QL_STRINGSET, nullptr) \
  ROW(OWN, VAPDRAWS, QL_STRINGSET, nullptr) \
  ROW(OWN, LIQ1DRAWS, QL_STRINGSET, nullptr) \
  ROW(OWN, LIQ2DRAWS, QL_STRINGSET, nullptr) \
  ROW(OWN, V, QL_VOLUME, "Stage volume") \
  ROW(OWN, MC, QL_ARRAY_S<QL_HOLDUP_MOL>, "Component molar holdups") \
  ROW(OWN, MMC, QL_ARRAY_S<QL_HOLDUP_MASS>, "Component mass holdups") \
  ROW(OWN, M, QL_HOLDUP_MOL, "Total molar holdup") \
  ROW(OWN, MM, QL_HOLDUP_MASS, "Total mass holdup") \
  ROW(OWN, Z, QL_ARRAY_S<QL_MOLEFRACTION>, "Overall mole fraction") \
  ROW(OWN, ZM, QL_ARRAY_S<QL_MASSFRACTION>, "Overall mass fraction") \
  ROW(OWN, E, QL_HOLDUP_HEAT, "Internal energy") \
  ROW(OWN, E_, QL_ENTH_MOL, "Internal energy per kmol") \
  ROW(OWN, E_DUM, QL_ENTH_MOL, "Dummy internal energy per kmol") \
  ROW(OWN, K, QL_REALVARIABLE, "constant") \
  ROW(OWN, Q, QL_ENTHFLOW, "Heating/cooling Duty") \
  ROW(OWN, QRT, QL_ENTHFLOW, "Limited duty") \
  ROW(OWN, QENV, QL_ENTHFLOW, "Duty for heat transfer with environment") \
  ROW(OWN, QNET, QL_ENTHFLOW, "Net duty") \
  ROW(OWN, RATE, QL_ARRAY_S<QL_FLOW_MOL_>, "Reaction rate") \
  ROW(OWN, FV_OUT, QL_FLOW_MOL_VAP, "Vapor flow to stage above, excluding vapor from above stage feeds") \
  ROW(OWN, FV_OUTU, QL_FLOW_MOL_VAP, "Unclipped vapor flow to stage above, excluding vapor from above stage feeds") \
  ROW(OWN, FL_OUT, QL_FLOW_MOL_LIQ, "Liquid flow to stage below") \
  ROW(OWN, MWVIN, QL_MOLWEIGHT, "Inlet vapor molar weight") \
  ROW(OWN, RHOVIN, QL_DENS_MOL_VAP, "Inlet vapor molar density") \
  ROW(OWN, RHOMVIN, QL_DENS_MASS_VAP, "Vapor mass density") \
  ROW(OWN, MLR, QL_HOLDUP_MOL, "Required liquid molar holdup") \
  ROW(OWN, MMLR, QL_HOLDUP_MASS, "Required liquid mass holdup") \
  ROW(OWN, VLR, QL_VOLUME, "Required liquid volume") \
  ROW(OWN, V_GAIN, QL_POSITIVE, "Gain for built in controller") \
  ROW(OWN, FL_OUTR, QL_FLOW_MOL, "Required liquid outlet flow rate") \
  ROW(OWN, F_OUTREF, QL_FLOW_MOL, "Reference flow rate for high-gain controller equations") \
  ROW(OWN, P_GAIN, QL_POSITIVE, "Gain for pseudo pressure controller") \
  ROW(OWN, L_GAIN, QL_POSITIVE, "Gain for pseudo level controller") \
  ROW(OWN, L_WEIR, QL_LENGTH, "Weir length") \
  ROW(OWN, AACTIVE, QL_AREA, "Active area") \
  ROW(OWN, AO, QL_AREA, "Area for pressure drop calculation") \
  ROW(OWN, P_DIFF, QL_PRESS_DIFF, "Pressure difference") \
  ROW(OWN, P_DIFFV, QL_NOTYPE, nullptr) \
  ROW(OWN, P_DIFFVP, QL_PRESS_DROP, "Positive P_diffv") \
  ROW(OWN, QL_OUT, QL_FLOW_VOL_LIQ, "Liquid volume flow from stage") \
  ROW(OWN, ABOVES, QL_STRINGSET, nullptr) \
  ROW(OWN, FL_AB, QL_ARRAY_S<QL_FLOW_MOL_LIQ>, nullptr) \
  ROW(OWN, X_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  ROW(OWN, HL_AB, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr) \
  ROW(OWN, FV_AB, QL_ARRAY_S<QL_FLOW_MOL_VAP>, nullptr) \
  ROW(OWN, Y_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  ROW(OWN, HV_AB, QL_ARRAY_S<QL_ENTH_MOL_VAP>, nullptr) \
  ROW(OWN, VFAB, QL_ARRAY_S<QL_VAPFRACTION>, nullptr) \
  ROW(OWN, LFAB, QL_ARRAY_S<QL_LIQFRACTION>, nullptr) \
  ROW(OWN, BETAAB, QL_ARRAY_S<QL_FRACTION>, nullptr) \
  ROW(OWN, H_ABC, QL_ARRAY_S<QL_ENTH_MOL>, nullptr) \
  ROW(OWN, T_ABC, QL_ARRAY_S<QL_TEMPERATURE>, nullptr) \
  ROW(OWN, P_ABC, QL_ARRAY_S<QL_PRESSURE_ZW>, nullptr) \
  ROW(OWN, P_RATAB, QL_ARRAY_S<QL_POS_LARGE>, nullptr) \
  ROW(OWN, X1_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  ROW(OWN, LF1AB, QL_ARRAY_S<QL_LIQFRACTION>, nullptr) \
  ROW(OWN, HL1_AB, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr) \
  ROW(OWN, X2_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  ROW(OWN, LF2AB, QL_ARRAY_S<QL_LIQFRACTION>, nullptr) \
  ROW(OWN, HL2_AB, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr) \
  QL_STAGE_INTERNALS_DATA(ROW) \
  ROW(SUBMODELS, INTERNALS, QL_ARRAY_I<QL_INTERNALSZW>, nullptr) \
  ROW(OWN, ONS, QL_STRINGSET, nullptr) \
  ROW(OWN, FL_ON, QL_ARRAY_S<QL_FLOW_MOL_LIQ>, nullptr) \
  ROW(OWN, X_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  ROW(OWN, HL_ON, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr) \
  ROW(OWN, FV_ON, QL_ARRAY_S<QL_FLOW_MOL_VAP>, nullptr) \
  ROW(OWN, Y_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  ROW(OWN, HV_ON, QL_ARRAY_S<QL_ENTH_MOL_VAP>, nullptr) \
  ROW(OWN, VFON, QL_ARRAY_S<QL_VAPFRACTION>, nullptr) \
  ROW(OWN, LFON, QL_ARRAY_S<QL_LIQFRACTION>, nullptr) \
  ROW(OWN, BETAON, QL_ARRAY_S<QL_FRACTION>, nullptr) \
  ROW(OWN, H_ONC, QL_ARRAY_S<QL_ENTH_MOL>, nullptr) \
  ROW(OWN, T_ONC, QL_ARRAY_S<QL_TEMPERATURE>, nullptr) \
  ROW(OWN, X1_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  ROW(OWN, LF1ON, QL_ARRAY_S<QL_LIQFRACTION>, nullptr) \
  ROW(OWN, HL1_ON, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr) \
  ROW(OWN, X2_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  ROW(OWN, LF2ON, QL_ARRAY_S<QL_LIQFRACTION>, nullptr) \
  ROW(OWN, HL2_ON, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr) \
  ROW(OWN, VF, QL_VAPFRACTION, "Vapor fraction") \
  ROW(OWN, LF, QL_LIQFRACTION, "Liquid fraction") \
  ROW(OWN, BETA, QL_FRACTION, "Liquid split fraction") \
  ROW(OWN, VV, QL_VOLUME, "Vapor volume") \
  ROW(OWN, MV, QL_HOLDUP_MOL, "Vapor molar holdup") \
  ROW(OWN, MMV, QL_HOLDUP_MASS, "Vapor mass holdup") \
  ROW(OWN, RHOV, QL_DENS_MOL_VAP, "Vapor molar density") \
  ROW(OWN, RHOMV, QL_DENS_MASS_VAP, "Vapor mass density") \
  ROW(OWN, MWV, QL_MOLWEIGHT, "Vapor molecular weight") \
  ROW(OWN, HV, QL_ENTH_MOL_VAP, "Vapor molar enthalpy") \
  ROW(OWN, HVAP, QL_ENTH_MOL, "Heat of vaporization") \
  ROW(OWN, RHOL, QL_DENS_MOL_LIQ, "Liquid molar density") \
  ROW(OWN, RHOML, QL_DENS_MASS_LIQ, "Liquid mass density") \
  ROW(OWN, MWL, QL_MOLWEIGHT, "Liquid molecular weight") \
  ROW(OWN, HL, QL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
  ROW(OWN, ML1, QL_HOLDUP_MOL, "Liquid 1 molar holdup") \
  ROW(OWN, MML1, QL_HOLDUP_MASS, "Liquid 1 mass holdup") \
  ROW(OWN, RHOL1, QL_DENS_MOL_LIQ, "Liquid 1 molar density") \
  ROW(OWN, RHOML1, QL_DENS_MASS_LIQ, "Liquid 1 mass density") \
  ROW(OWN, MWL1, QL_MOLWEIGHT, "Liquid 1 molecular weight") \
  ROW(OWN, HL1, QL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy") \
  ROW(OWN, VL1, QL_VOLUME, "Liquid 1 volume") \
  ROW(OWN, LF1, QL_LIQFRACTION, "Liquid 1 fraction") \
  ROW(OWN, ML2, QL_HOLDUP_MOL, "Liquid 2 molar holdup") \
  ROW(OWN, MML2, QL_HOLDUP_MASS, "Liquid 2 mass holdup") \
  ROW(OWN, RHOL2, QL_DENS_MOL_LIQ, "Liquid 2 molar density") \
  ROW(OWN, RHOML2, QL_DENS_MASS_LIQ, "Liquid 2 mass density") \
  ROW(OWN, MWL2, QL_MOLWEIGHT, "Liquid 2 molecular weight") \
  ROW(OWN, HL2, QL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy") \
  ROW(OWN, VL2, QL_VOLUME, "Liquid 2 volume") \
  ROW(OWN, LF2, QL_LIQFRACTION, "Liquid 2 fraction") \
  ROW(OWN, VISCV, QL_VISC_VAP, "Vapor viscosity") \
  ROW(OWN, VISCVIN, QL_VISC_VAP, "Viscosity of vapor entering the stage") \
  ROW(OWN, VISCL, QL_VISC_LIQ, "Liquid viscosity") \
  ROW(OWN, SURFL, QL_SURF_TENS, "Surface tension") \
  ROW(OWN, MWV_HYD, QL_MOLWEIGHT, "Molecular weight of mixed vapor entering stage") \
  ROW(OWN, TV_HYD, QL_TEMPERATURE, "Temperature of mixed vapor entering stage") \
  ROW(OWN, HV_HYD, QL_ENTH_MOL_VAP, "Enthalpy of mixed vapor entering stage") \
  ROW(OWN, PV_HYD, QL_PRESSURE, "Pressure of mixed vapor entering stage") \
  ROW(OWN, RHOV_HYD, QL_DENS_MOL_VAP, "Molar density of mixed vapor entering stage") \
  ROW(OWN, RHOMV_HYD, QL_DENS_MASS_VAP, "Mass density of mixed vapor entering stage") \
  ROW(OWN, Y_HYD, QL_ARRAY_S<QL_MOLEFRACTION>, "Mole fraction of vapor entering stage") \
  ROW(OWN, FL_OVER, QL_ARRAY_S<QL_FLOW_MOL>, "Liquid draw overflow rate") \
  ROW(OWN, FV_OVER, QL_ARRAY_S<QL_FLOW_MOL>, "Vapor draw overflow rate") \
  ROW(OWN, FL1_OVER, QL_ARRAY_S<QL_FLOW_MOL>, "Liquid 1 draw overflow rate") \
  ROW(OWN, FL2_OVER, QL_ARRAY_S<QL_FLOW_MOL>, "Liquid 2 draw overflow rate") \
  ROW(OWN, XLS_TR, QL_ARRAY_S<QL_MOLEFRACTION>, "True liquid + salt phase composition") \
  ROW(OWN, XL_TR, QL_ARRAY_S<QL_MOLEFRACTION>, "True liquid phase composition") \
  ROW(OWN, XS_TR, QL_ARRAY_S<QL_MOLEFRACTION>, "True salt phase composition") \
  ROW(OWN, SFRAC, QL_SOLFRACTION, "Fraction of liquid+salt phase that is precipitated salt") \
  ROW(OWN, TRRATIO, QL_RATIO_, "Ratio of true moles to apparent moles") \
  ROW(OWN, VF_TR, QL_VAPFRACTION, "Vapor phase fraction using true moles") \
  ROW(OWN, SF_TR, QL_SOLFRACTION, "Salt phase fraction") \
  ROW(SUBMODELS, PFLASH2, QL_ARRAY_I<QL_PROPS_FLASH2_EXT>, nullptr) \
  ROW(SUBMODELS, PFLASH3, QL_ARRAY_I<QL_PROPS_FLASH3_EXT>, nullptr) \
  ROW(SUBMODELS, PFLASH2W, QL_ARRAY_I<QL_PROPS_FLASH2W_EXT>, nullptr) \
  ROW(SUBMODELS, PFLASH2ON, QL_ARRAY_IS<QL_PROPS_FLASH2>, nullptr) \
  ROW(SUBMODELS, PFLASH3ON, QL_ARRAY_IS<QL_PROPS_FLASH3>, nullptr) \
  ROW(SUBMODELS, PFLASH2WON, QL_ARRAY_IS<QL_PROPS_FLASH2W>, nullptr) \
  ROW(SUBMODELS, PVAP_HYD, QL_ARRAY_I<QL_PROPS_VAPOR>, nullptr) \
  ROW(SUBMODELS, PFLASH2AB, QL_ARRAY_IS<QL_PROPS_FLASH2>, nullptr) \
  ROW(SUBMODELS, PFLASH3AB, QL_ARRAY_IS<QL_PROPS_FLASH3>, nullptr) \
  ROW(SUBMODELS, PFLASH2WAB, QL_ARRAY_IS<QL_PROPS_FLASH2W>, nullptr) \
  ROW(SUBMODELS, TRUEPROP, QL_ARRAY_I<QL_TRUECOMPREPZW>, nullptr) \
  ROW(OWN, CATDENSITY, QL_DENS_MASS, "Catalyst mass density") \
  ROW(OWN, BEDVOIDAGE, QL_CAT_FRACTION, "Reactor bed void fraction") \
  ROW(OWN, NREACTIONSETS, QL_INTEGERPARAMETER, "Number of IRxnCfg") \
  ROW(OWN, NREACTIONSETS2, QL_INTEGERPARAMETER, "Number of IRxnCfgModel") \
  ROW(OWN, REACTIONSETS, QL_INTEGERSET, "Index set for IRxnCfg") \
  ROW(OWN, REACTIONSETS2, QL_INTEGERSET, "Index set for IRxnCfgModel") \
  ROW(OWN, IRXNCFG, QL_StageRxnCfgArray, nullptr) \
  ROW(OWN, IRXNCFGMODEL, QL_ARRAY_I<QL_ZOXRXNCFGMODEL>, nullptr) \
  ROW(OWN, IRXNMODEL, QL_ARRAY_I<QL_ZOXRXNMODEL>, nullptr) \
  ROW(OWN, QREACT, QL_ENTHFLOW, "Heat of reaction correction computed by ZOX")
// clang-format on

// The build-time conditions on the column's options that decide which
// submodels the stage holds; the stage's statements and equations read them
// from here so that a submodel exists exactly where they address it.
struct QL_StageConditions {
  bool v2;  // one vapour and one liquid phase on the stage
  bool v3;  // vapour and two liquid phases
  bool vw;  // vapour, liquid and free water
  bool n;   // INITMODE "Normal"
  bool nc;  // a component list
  bool f;   // the on-stage feeds are flashed
  bool tr;  // INITMODE "TotalReflux" or "TotalRefluxStart"
  bool internals;  // the stage holds its internals model
  bool vapourHyd;  // the stage holds the properties of its entering vapour
  bool trueProp;   // the stage holds its true-species model
};

class QL_STAGEZW : public QL_Generated<QL_STAGEZW, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_STAGEZW)
  static const char* IdentityText() { return "Model STAGEZW\tV12"; }

  QL_STAGEZW_PROPERTIES(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);

  // The conditions at the values in effect now.
  QL_StageConditions Conditions();

  // The equation section: one walk for the incidence and the trees.
  void Equations(EquationBuilder& b);

 private:
  // The equation blocks, in the order of the walk.
  void PropertyCopies(EquationBuilder& b, const QL_StageConditions& c);  // QL_Eqn1 to QL_Eqn24
  void Internals(EquationBuilder& b, const QL_StageConditions& c);       // QL_Eqn25 to QL_Eqn57
  void ReactionHomotopy(EquationBuilder& b);                               // QL_Eqn58
  void Reactions(EquationBuilder& b);                                      // QL_Eqn59 to QL_Eqn121
  void ZeroRates(EquationBuilder& b);                                      // QL_Eqn122, QL_Eqn123
  void Balances(EquationBuilder& b);                                       // QL_Eqn124 to QL_Eqn137
  void FlowsAndVolumes(EquationBuilder& b, const QL_StageConditions& c);   // QL_Eqn138 to QL_Eqn181
  void FedStreams(EquationBuilder& b, const QL_StageConditions& c);      // QL_Eqn182 to QL_Eqn252
  void Outlets(EquationBuilder& b);                                        // QL_Eqn253 to QL_Eqn296
  void HeatAndTransport(EquationBuilder& b);                               // QL_Eqn297 to QL_Eqn323

  void RatingData(QL_Assigner& s);          // statements 86 to 216
  void FeedsAndDraws(QL_Assigner& s);       // statements 217 to 233
  void SubmodelOptions(QL_Assigner& s);     // statements 234 to 254
  void Specifications(QL_Assigner& s);      // statements 255 to 270
  void Reactions(QL_Assigner& s);           // statements 271 to 294
  void UnconnectedInlet(QL_Assigner& s);    // statements 295 to 302
};
