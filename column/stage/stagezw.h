// One stage of the batch column, a tray or a packed section with a dynamic
// liquid and vapour holdup. It holds its phase split (PFLASH2, PFLASH3 or
// PFLASH2W by VALIDPHASES), a flash for each feed above it (FAB) and on it
// (FON), its internals model with the tray and packing data it reads by name,
// the properties of the vapour entering it, its true-species compositions and
// its reaction models. Which of these submodels exist is decided by the
// options of the enclosing column (StageConditions).
#pragma once

#include "../../frame/frame.h"
#include "../../types/parameter_types.h"
#include "../../types/ports.h"
#include "../../types/string_parameter_types.h"
#include "../../types/variable_types.h"
#include "../internals_data.h"
#include "stage_submodels.h"

using QL_StageRxnCfgArray = QL_ARRAY_I<QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG>, QL_ZOXRXNCFG>;

// The stage's properties in registration order: a flowsheet global (a real
// parameter), an external reference to the enclosing model's property of that
// name, an own member, an inlet or outlet port or multiport, or an array over
// its generated index set QL_<NAME>_SET1 (registered just before it).
// clang-format off
#define QL_STAGEZW_PROPERTIES(global, external, own, inlet, outlet, indexed) \
  global(BARM3_TO_GJ, nullptr) \
  global(DEL_PL, nullptr) \
  global(DEL_PU, nullptr) \
  global(DEL_VL, nullptr) \
  global(DEL_VU, nullptr) \
  global(DELTA_T, nullptr) \
  global(EPS, nullptr) \
  global(F_MAX, "Flow rate upper limit (kmol/hr)") \
  global(GJ_TO_KJ, nullptr) \
  global(KW_TO_GJ_HR, nullptr) \
  global(M_TO_MM, nullptr) \
  global(N_M2_TO_BAR, nullptr) \
  global(P_MAX, "Pressure upper limit (bar)") \
  global(P_MIN, "Pressure lower limit (bar)") \
  global(T_MAX, "Temperature upper limit (C)") \
  global(T_MIN, "Temperature lower limit (C)") \
  global(UEC1, nullptr) \
  global(UEC7, nullptr) \
  global(V_HEEL, nullptr) \
  external(CALCPROPS, QL_LOGICALPARAMETER) \
  external(FIXEDPHOLDUPFLOWMETH, QL_STRINGPARAMETER) \
  external(HEATCAP, QL_LOGICALPARAMETER) \
  external(HEATLOSS, QL_LOGICALPARAMETER) \
  external(HOLDUPBASIS, QL_STRINGPARAMETER) \
  external(INERT, QL_STRINGPARAMETER) \
  external(INITIALCOND, QL_STRINGPARAMETER) \
  external(INITMODE, QL_STRINGPARAMETER) \
  external(LLSTABILITYCHECK, QL_ONOFF) \
  external(MWC, QL_ARRAY_S<QL_MOLWEIGHT>) \
  external(NCOMP, QL_INTEGERPARAMETER) \
  external(PACKINGHOLDUPFORM, QL_STRINGPARAMETER) \
  external(PRESSUREHOLDUPS, QL_PRESHOLDPARAM) \
  external(TAMB, QL_TEMPERATURE) \
  external(TEARVISCOSITY, QL_LOGICALPARAMETER) \
  external(TRUECOMPLST, QL_COMPONENTLISTNAME) \
  external(TRUECOMPS, QL_LOGICALPARAMETER) \
  external(USEAPPARENT, QL_LOGICALPARAMETER) \
  external(USEREACTIONS, QL_LOGICALPARAMETER) \
  external(VALIDPHASES, QL_STRINGPARAMETER) \
  own(PI, QL_REALPARAMETER, nullptr) \
  own(DEL_VL1, QL_REALPARAMETER, "Lower liquid 1 volume limit (fraction of range)") \
  own(DEL_VL2, QL_REALPARAMETER, "Lower liquid 2 volume limit (fraction of range)") \
  own(EFFTYPE, QL_EFFICTYPE, "Efficiency type") \
  own(PROPMODE, QL_PROPERTYMODE, "Property calculation method") \
  own(HOMFRACREAC, QL_FRACTION, "Fraction varied by Homotopy when initializing reactions") \
  own(UENV, QL_HEAT_TRANS_COEFF, "Stage heat transfer coeff.") \
  own(AENV, QL_AREA, "Stage heat transfer area") \
  own(MASS, QL_MASS, "Stage mass") \
  own(CP, QL_CP_MASS, "Stage heat capacity") \
  own(DUTY, QL_ENTHFLOW, "Heating duty (positive) or cooling duty (negative) ") \
  own(P, QL_PRESSURE_ZW, "Stage pressure") \
  own(PR, QL_PRESSURE_ZW, "Required stage pressure") \
  own(ML, QL_HOLDUP_MOL, "Liquid molar holdup") \
  own(MML, QL_HOLDUP_MASS, "Liquid mass holdup") \
  own(VL, QL_VOLUME, "Liquid volume") \
  own(LEVEL, QL_LENGTH, "Liquid level") \
  own(LEVELT, QL_LENGTH, nullptr) \
  own(LEVEL_L2, QL_LENGTH, "Liquid interface level") \
  own(T, QL_TEMPERATURE, "Temperature") \
  own(X, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid mole fraction") \
  own(X1, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid 1 mole fraction") \
  own(X2, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid 2 mole fraction") \
  own(Y, QL_ARRAY_S<QL_MOLEFRACTION>, "Vapor mole fraction") \
  own(YIN, QL_ARRAY_S<QL_MOLEFRACTION>, "Mole fractions in inlet vapor") \
  own(XM, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid mass fraction") \
  own(XM1, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid 1 mass fraction") \
  own(XM2, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid 2 mass fraction") \
  own(YM, QL_ARRAY_S<QL_MASSFRACTION>, "Vapor mass fraction") \
  inlet(LIQIN, QL_MATERIALPORT) \
  outlet(LIQOUT, QL_MATERIALPORT) \
  inlet(VAPIN, QL_MATERIALPORT) \
  outlet(VAPOUT, QL_MATERIALPORT) \
  inlet(FAB, QL_QL_MIMATERIALPORT) \
  inlet(FON, QL_QL_MIMATERIALPORT) \
  outlet(VAPDRAW, QL_QL_MOMATERIALPORT) \
  outlet(LIQDRAW, QL_QL_MOMATERIALPORT) \
  outlet(LIQ1DRAW, QL_QL_MOMATERIALPORT) \
  outlet(LIQ2DRAW, QL_QL_MOMATERIALPORT) \
  own(LIQDRAWS, QL_STRINGSET, nullptr) \
  own(VAPDRAWS, QL_STRINGSET, nullptr) \
  own(LIQ1DRAWS, QL_STRINGSET, nullptr) \
  own(LIQ2DRAWS, QL_STRINGSET, nullptr) \
  own(V, QL_VOLUME, "Stage volume") \
  own(MC, QL_ARRAY_S<QL_HOLDUP_MOL>, "Component molar holdups") \
  own(MMC, QL_ARRAY_S<QL_HOLDUP_MASS>, "Component mass holdups") \
  own(M, QL_HOLDUP_MOL, "Total molar holdup") \
  own(MM, QL_HOLDUP_MASS, "Total mass holdup") \
  own(Z, QL_ARRAY_S<QL_MOLEFRACTION>, "Overall mole fraction") \
  own(ZM, QL_ARRAY_S<QL_MASSFRACTION>, "Overall mass fraction") \
  own(E, QL_HOLDUP_HEAT, "Internal energy") \
  own(E_, QL_ENTH_MOL, "Internal energy per kmol") \
  own(E_DUM, QL_ENTH_MOL, "Dummy internal energy per kmol") \
  own(K, QL_REALVARIABLE, "constant") \
  own(Q, QL_ENTHFLOW, "Heating/cooling Duty") \
  own(QRT, QL_ENTHFLOW, "Limited duty") \
  own(QENV, QL_ENTHFLOW, "Duty for heat transfer with environment") \
  own(QNET, QL_ENTHFLOW, "Net duty") \
  own(RATE, QL_ARRAY_S<QL_FLOW_MOL_>, "Reaction rate") \
  own(FV_OUT, QL_FLOW_MOL_VAP, "Vapor flow to stage above, excluding vapor from above stage feeds") \
  own(FV_OUTU, QL_FLOW_MOL_VAP, "Unclipped vapor flow to stage above, excluding vapor from above stage feeds") \
  own(FL_OUT, QL_FLOW_MOL_LIQ, "Liquid flow to stage below") \
  own(MWVIN, QL_MOLWEIGHT, "Inlet vapor molar weight") \
  own(RHOVIN, QL_DENS_MOL_VAP, "Inlet vapor molar density") \
  own(RHOMVIN, QL_DENS_MASS_VAP, "Vapor mass density") \
  own(MLR, QL_HOLDUP_MOL, "Required liquid molar holdup") \
  own(MMLR, QL_HOLDUP_MASS, "Required liquid mass holdup") \
  own(VLR, QL_VOLUME, "Required liquid volume") \
  own(V_GAIN, QL_POSITIVE, "Gain for built in controller") \
  own(FL_OUTR, QL_FLOW_MOL, "Required liquid outlet flow rate") \
  own(F_OUTREF, QL_FLOW_MOL, "Reference flow rate for high-gain controller equations") \
  own(P_GAIN, QL_POSITIVE, "Gain for pseudo pressure controller") \
  own(L_GAIN, QL_POSITIVE, "Gain for pseudo level controller") \
  own(L_WEIR, QL_LENGTH, "Weir length") \
  own(AACTIVE, QL_AREA, "Active area") \
  own(AO, QL_AREA, "Area for pressure drop calculation") \
  own(P_DIFF, QL_PRESS_DIFF, "Pressure difference") \
  own(P_DIFFV, QL_NOTYPE, nullptr) \
  own(P_DIFFVP, QL_PRESS_DROP, "Positive P_diffv") \
  own(QL_OUT, QL_FLOW_VOL_LIQ, "Liquid volume flow from stage") \
  own(ABOVES, QL_STRINGSET, nullptr) \
  own(FL_AB, QL_ARRAY_S<QL_FLOW_MOL_LIQ>, nullptr) \
  own(X_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  own(HL_AB, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr) \
  own(FV_AB, QL_ARRAY_S<QL_FLOW_MOL_VAP>, nullptr) \
  own(Y_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  own(HV_AB, QL_ARRAY_S<QL_ENTH_MOL_VAP>, nullptr) \
  own(VFAB, QL_ARRAY_S<QL_VAPFRACTION>, nullptr) \
  own(LFAB, QL_ARRAY_S<QL_LIQFRACTION>, nullptr) \
  own(BETAAB, QL_ARRAY_S<QL_FRACTION>, nullptr) \
  own(H_ABC, QL_ARRAY_S<QL_ENTH_MOL>, nullptr) \
  own(T_ABC, QL_ARRAY_S<QL_TEMPERATURE>, nullptr) \
  own(P_ABC, QL_ARRAY_S<QL_PRESSURE_ZW>, nullptr) \
  own(P_RATAB, QL_ARRAY_S<QL_POS_LARGE>, nullptr) \
  own(X1_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  own(LF1AB, QL_ARRAY_S<QL_LIQFRACTION>, nullptr) \
  own(HL1_AB, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr) \
  own(X2_AB, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  own(LF2AB, QL_ARRAY_S<QL_LIQFRACTION>, nullptr) \
  own(HL2_AB, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr) \
  QL_STAGE_INTERNALS_DATA(own, indexed) \
  indexed(INTERNALS, QL_ARRAY_I<QL_INTERNALSZW>, nullptr) \
  own(ONS, QL_STRINGSET, nullptr) \
  own(FL_ON, QL_ARRAY_S<QL_FLOW_MOL_LIQ>, nullptr) \
  own(X_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  own(HL_ON, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr) \
  own(FV_ON, QL_ARRAY_S<QL_FLOW_MOL_VAP>, nullptr) \
  own(Y_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  own(HV_ON, QL_ARRAY_S<QL_ENTH_MOL_VAP>, nullptr) \
  own(VFON, QL_ARRAY_S<QL_VAPFRACTION>, nullptr) \
  own(LFON, QL_ARRAY_S<QL_LIQFRACTION>, nullptr) \
  own(BETAON, QL_ARRAY_S<QL_FRACTION>, nullptr) \
  own(H_ONC, QL_ARRAY_S<QL_ENTH_MOL>, nullptr) \
  own(T_ONC, QL_ARRAY_S<QL_TEMPERATURE>, nullptr) \
  own(X1_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  own(LF1ON, QL_ARRAY_S<QL_LIQFRACTION>, nullptr) \
  own(HL1_ON, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr) \
  own(X2_ON, QL_ARRAY_SS<QL_MOLEFRACTION>, nullptr) \
  own(LF2ON, QL_ARRAY_S<QL_LIQFRACTION>, nullptr) \
  own(HL2_ON, QL_ARRAY_S<QL_ENTH_MOL_LIQ>, nullptr) \
  own(VF, QL_VAPFRACTION, "Vapor fraction") \
  own(LF, QL_LIQFRACTION, "Liquid fraction") \
  own(BETA, QL_FRACTION, "Liquid split fraction") \
  own(VV, QL_VOLUME, "Vapor volume") \
  own(MV, QL_HOLDUP_MOL, "Vapor molar holdup") \
  own(MMV, QL_HOLDUP_MASS, "Vapor mass holdup") \
  own(RHOV, QL_DENS_MOL_VAP, "Vapor molar density") \
  own(RHOMV, QL_DENS_MASS_VAP, "Vapor mass density") \
  own(MWV, QL_MOLWEIGHT, "Vapor molecular weight") \
  own(HV, QL_ENTH_MOL_VAP, "Vapor molar enthalpy") \
  own(HVAP, QL_ENTH_MOL, "Heat of vaporization") \
  own(RHOL, QL_DENS_MOL_LIQ, "Liquid molar density") \
  own(RHOML, QL_DENS_MASS_LIQ, "Liquid mass density") \
  own(MWL, QL_MOLWEIGHT, "Liquid molecular weight") \
  own(HL, QL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
  own(ML1, QL_HOLDUP_MOL, "Liquid 1 molar holdup") \
  own(MML1, QL_HOLDUP_MASS, "Liquid 1 mass holdup") \
  own(RHOL1, QL_DENS_MOL_LIQ, "Liquid 1 molar density") \
  own(RHOML1, QL_DENS_MASS_LIQ, "Liquid 1 mass density") \
  own(MWL1, QL_MOLWEIGHT, "Liquid 1 molecular weight") \
  own(HL1, QL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy") \
  own(VL1, QL_VOLUME, "Liquid 1 volume") \
  own(LF1, QL_LIQFRACTION, "Liquid 1 fraction") \
  own(ML2, QL_HOLDUP_MOL, "Liquid 2 molar holdup") \
  own(MML2, QL_HOLDUP_MASS, "Liquid 2 mass holdup") \
  own(RHOL2, QL_DENS_MOL_LIQ, "Liquid 2 molar density") \
  own(RHOML2, QL_DENS_MASS_LIQ, "Liquid 2 mass density") \
  own(MWL2, QL_MOLWEIGHT, "Liquid 2 molecular weight") \
  own(HL2, QL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy") \
  own(VL2, QL_VOLUME, "Liquid 2 volume") \
  own(LF2, QL_LIQFRACTION, "Liquid 2 fraction") \
  own(VISCV, QL_VISC_VAP, "Vapor viscosity") \
  own(VISCVIN, QL_VISC_VAP, "Viscosity of vapor entering the stage") \
  own(VISCL, QL_VISC_LIQ, "Liquid viscosity") \
  own(SURFL, QL_SURF_TENS, "Surface tension") \
  own(MWV_HYD, QL_MOLWEIGHT, "Molecular weight of mixed vapor entering stage") \
  own(TV_HYD, QL_TEMPERATURE, "Temperature of mixed vapor entering stage") \
  own(HV_HYD, QL_ENTH_MOL_VAP, "Enthalpy of mixed vapor entering stage") \
  own(PV_HYD, QL_PRESSURE, "Pressure of mixed vapor entering stage") \
  own(RHOV_HYD, QL_DENS_MOL_VAP, "Molar density of mixed vapor entering stage") \
  own(RHOMV_HYD, QL_DENS_MASS_VAP, "Mass density of mixed vapor entering stage") \
  own(Y_HYD, QL_ARRAY_S<QL_MOLEFRACTION>, "Mole fraction of vapor entering stage") \
  own(FL_OVER, QL_ARRAY_S<QL_FLOW_MOL>, "Liquid draw overflow rate") \
  own(FV_OVER, QL_ARRAY_S<QL_FLOW_MOL>, "Vapor draw overflow rate") \
  own(FL1_OVER, QL_ARRAY_S<QL_FLOW_MOL>, "Liquid 1 draw overflow rate") \
  own(FL2_OVER, QL_ARRAY_S<QL_FLOW_MOL>, "Liquid 2 draw overflow rate") \
  own(XLS_TR, QL_ARRAY_S<QL_MOLEFRACTION>, "True liquid + salt phase composition") \
  own(XL_TR, QL_ARRAY_S<QL_MOLEFRACTION>, "True liquid phase composition") \
  own(XS_TR, QL_ARRAY_S<QL_MOLEFRACTION>, "True salt phase composition") \
  own(SFRAC, QL_SOLFRACTION, "Fraction of liquid+salt phase that is precipitated salt") \
  own(TRRATIO, QL_RATIO_, "Ratio of true moles to apparent moles") \
  own(VF_TR, QL_VAPFRACTION, "Vapor phase fraction using true moles") \
  own(SF_TR, QL_SOLFRACTION, "Salt phase fraction") \
  indexed(PFLASH2, QL_ARRAY_I<QL_PROPS_FLASH2_EXT>, nullptr) \
  indexed(PFLASH3, QL_ARRAY_I<QL_PROPS_FLASH3_EXT>, nullptr) \
  indexed(PFLASH2W, QL_ARRAY_I<QL_PROPS_FLASH2W_EXT>, nullptr) \
  indexed(PFLASH2ON, QL_ARRAY_IS<QL_PROPS_FLASH2>, nullptr) \
  indexed(PFLASH3ON, QL_ARRAY_IS<QL_PROPS_FLASH3>, nullptr) \
  indexed(PFLASH2WON, QL_ARRAY_IS<QL_PROPS_FLASH2W>, nullptr) \
  indexed(PVAP_HYD, QL_ARRAY_I<QL_PROPS_VAPOR>, nullptr) \
  indexed(PFLASH2AB, QL_ARRAY_IS<QL_PROPS_FLASH2>, nullptr) \
  indexed(PFLASH3AB, QL_ARRAY_IS<QL_PROPS_FLASH3>, nullptr) \
  indexed(PFLASH2WAB, QL_ARRAY_IS<QL_PROPS_FLASH2W>, nullptr) \
  indexed(TRUEPROP, QL_ARRAY_I<QL_TRUECOMPREPZW>, nullptr) \
  own(CATDENSITY, QL_DENS_MASS, "Catalyst mass density") \
  own(BEDVOIDAGE, QL_CAT_FRACTION, "Reactor bed void fraction") \
  own(NREACTIONSETS, QL_INTEGERPARAMETER, "Number of IRxnCfg") \
  own(NREACTIONSETS2, QL_INTEGERPARAMETER, "Number of IRxnCfgModel") \
  own(REACTIONSETS, QL_INTEGERSET, "Index set for IRxnCfg") \
  own(REACTIONSETS2, QL_INTEGERSET, "Index set for IRxnCfgModel") \
  own(IRXNCFG, QL_StageRxnCfgArray, nullptr) \
  own(IRXNCFGMODEL, QL_ARRAY_I<QL_ZOXRXNCFGMODEL>, nullptr) \
  own(IRXNMODEL, QL_ARRAY_I<QL_ZOXRXNMODEL>, nullptr) \
  own(QREACT, QL_ENTHFLOW, "Heat of reaction correction computed by ZOX")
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

#define QL_STAGEZW_GLOBAL(NAME, DESC) QL_Global<QL_REALPARAMETER> NAME;
#define QL_STAGEZW_EXTERNAL(NAME, CLASS) QL_External<CLASS> NAME;
#define QL_STAGEZW_PORT(NAME, CLASS) QL_FullMember<CLASS> NAME;
  QL_STAGEZW_PROPERTIES(QL_STAGEZW_GLOBAL, QL_STAGEZW_EXTERNAL, QL_STAGE_DATA_MEMBER, QL_STAGEZW_PORT,
                        QL_STAGEZW_PORT, QL_STAGE_DATA_ARRAY_MEMBER)
#undef QL_STAGEZW_GLOBAL
#undef QL_STAGEZW_EXTERNAL
#undef QL_STAGEZW_PORT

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
