// One charge stream of the column: the pot charge, an external feed or an
// internal charge such as a recycle. While a stream is connected to its inlet
// IN_F the block passes it through to OUT_P; otherwise it turns the user's
// specification (flow and composition bases, valid phases, property method,
// temperature, pressure or vapour fraction) into a complete stream whose phase
// split and properties its one property submodel computes.
#pragma once

#include "../frame/frame.h"
#include "../properties/props_flash2.h"
#include "../properties/props_flash2w.h"
#include "../properties/props_flash3.h"
#include "../properties/props_liquid.h"
#include "../properties/props_lwe.h"
#include "../properties/props_vapor.h"
#include "../properties/simple_pliq.h"
#include "../properties/simple_pvap.h"
#include "../types/parameter_types.h"
#include "../types/ports.h"
#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"
#include "stream_members.h"
#include "stream_rows.h"

// clang-format off
QL_STRING_PARAMETER_TYPE(QL_FLOWBASISVAL_MATERIALSTREAMBLOCKZW, Text<"Mole">,
                         Literal<R"(Mass"Mole"StdVol"Volume")">)
QL_STRING_PARAMETER_TYPE(QL_COMPBASISVAL_MATERIALSTREAMBLOCKZW, Text<"Mole-Flow">,
                         Literal<R"(Mass-Conc"Mass-Flow"Mass-Frac"Mole-Conc"Mole-Flow"Mole-Frac"StdVol-Flow"StdVol-Frac")">)

// The members in declaration and registration order: kind, name, class,
// description, and the set an array runs over. (*ComponentList) is the
// block's component list.
#define QL_MATERIALSTREAMBLOCKZW_MEMBERS(ROW) \
  ROW(GLOBAL,    GLOBALFLASHBASIS, QL_FLASHMODE,                   "Global flash calculation method") \
  ROW(GLOBAL,    UPDATEVERSION,    QL_REALPARAMETER,               nullptr) \
  ROW(EXTERNAL,  COMPPRIMARYPHASE, QL_ARRAY_S<QL_PRIMARYPHASETYPE>, nullptr) \
  ROW(EXTERNAL,  CPMC,             QL_ARRAY_S<QL_CPMASSPARAM>,     nullptr) \
  ROW(EXTERNAL,  HCONST,           QL_ARRAY_S<QL_PRESSURE>,        nullptr) \
  ROW(EXTERNAL,  HUNITS,           QL_ARRAY_S<QL_HUNITSPARAM>,     nullptr) \
  ROW(EXTERNAL,  HUSER,            QL_ARRAY_S<QL_K_VALUE>,         nullptr) \
  ROW(EXTERNAL,  MWC,              QL_ARRAY_S<QL_MOLWEIGHT>,       nullptr) \
  ROW(EXTERNAL,  RHOMC,            QL_ARRAY_S<QL_DENSMASSPARAM>,   nullptr) \
  ROW(IN,        IN_F,             QL_MATERIALPORTRREV,            "Input, (Optional)") \
  ROW(OUT,       OUT_P,            QL_MATERIALPORTRREV,            "Output, (Optional)") \
  ROW(OWN,       VALIDPHASES,      QL_VALIDFWPHASETYPE,            "Valid phases") \
  ROW(OWN,       FLOWBASIS,        QL_FLOWBASISVAL_MATERIALSTREAMBLOCKZW, "Flow basis") \
  ROW(OWN,       COMPBASIS,        QL_COMPBASISVAL_MATERIALSTREAMBLOCKZW, "Composition basis") \
  ROW(OWN,       TOTFLOWSPEC,      QL_LOGICALPARAMETER,            "Normalize component flows") \
  ROW(OWN,       FEEDCOMPS,        QL_STRINGSET,                   nullptr) \
  ROW(OWN,       FEEDINDEX,        QL_STRINGSET,                   nullptr) \
  ROW(OWN,       FEEDINDEX1,       QL_STRINGSET,                   nullptr) \
  ROW(OWN,       VCOMPS,           QL_STRINGSET,                   nullptr) \
  ROW(OWN,       LCOMPS,           QL_STRINGSET,                   nullptr) \
  ROW(OWN,       L1COMPS,          QL_STRINGSET,                   nullptr) \
  ROW(OWN,       L2COMPS,          QL_STRINGSET,                   nullptr) \
  ROW(OWN,       FLASHBASIS,       QL_FLASHMODE,                   "Basis for solving flash") \
  ROW(OWN,       ISDOSE,           QL_LOGICALPARAMETER,            "Flag to indicate if the charge is a dose or a continuous feed") \
  ROW(OWN,       PROPOPTION,       QL_PROPMODETYPE,                "Property calculation method") \
  ROW(OWN,       F,                QL_FLOW_MOL_REV,                "Total mole flow") \
  ROW(OWN,       FM,               QL_FLOW_MASS_REV,               "Total mass flow") \
  ROW(OWN,       FV,               QL_FLOW_VOL_REV,                "Total volume flow") \
  ROW(OWN,       FVLSTD,           QL_FLOW_VOL_REV,                "Total std. liq. vol. flow") \
  ROW(OWN,       FR,               QL_FLOW_MOL_REV,                "Specified total molar flow") \
  ROW(OWN,       FMR,              QL_FLOW_MASS_REV,               "Specified total mass flow") \
  ROW(OWN,       FVR,              QL_FLOW_VOL_REV,                "Specified total volume flow") \
  ROW(OWN,       FVLSTDR,          QL_FLOW_VOL_REV,                "Specified total std. liq. vol. flow") \
  ROW(ARRAY,     ZVLSTDR,          QL_ARRAY_S<QL_POS_LARGE>,       "Specified std. liq. vol. fraction", FEEDINDEX) \
  ROW(ARRAY,     ZR,               QL_ARRAY_S<QL_MOLEFRACTION_WIDE>, "Specified mole fraction", FEEDINDEX) \
  ROW(ARRAY,     ZMR,              QL_ARRAY_S<QL_MASSFRACTION_WIDE>, "Specified mass fraction", FEEDINDEX) \
  ROW(ARRAY,     FCR,              QL_ARRAY_S<QL_FLOW_MOL_REV>,    "Specified component mole flow", FEEDINDEX) \
  ROW(ARRAY,     FMCR,             QL_ARRAY_S<QL_FLOW_MASS_REV>,   "Specified component mass flow", FEEDINDEX) \
  ROW(ARRAY,     FVLSTDCR,         QL_ARRAY_S<QL_FLOW_VOL_REV>,    "Specified component std. liq. vol. flow", FEEDINDEX) \
  ROW(ARRAY,     Z,                QL_ARRAY_S<QL_MOLEFRACTION_WIDE>, nullptr, (*ComponentList)) \
  ROW(ARRAY,     ZM,               QL_ARRAY_S<QL_MASSFRACTION_WIDE>, nullptr, (*ComponentList)) \
  ROW(ARRAY,     ZVLSTD,           QL_ARRAY_S<QL_POS_LARGE>,       nullptr, FEEDINDEX1) \
  ROW(ARRAY,     FC,               QL_ARRAY_S<QL_FLOW_MOL_REV>,    nullptr, (*ComponentList)) \
  ROW(ARRAY,     FMC,              QL_ARRAY_S<QL_FLOW_MASS_REV>,   nullptr, (*ComponentList)) \
  ROW(ARRAY,     FVLSTDC,          QL_ARRAY_S<QL_FLOW_VOL_REV>,    nullptr, FEEDINDEX1) \
  ROW(ARRAY,     ZN,               QL_ARRAY_S<QL_MOLEFRACTION>,    "Mole fraction", (*ComponentList)) \
  ROW(ARRAY,     ZMN,              QL_ARRAY_S<QL_MASSFRACTION>,    "Mass fraction", (*ComponentList)) \
  ROW(ARRAY,     ZVLSTDN,          QL_ARRAY_S<QL_FRACTION>,        "std. liq. vol. fraction", FEEDINDEX1) \
  ROW(ARRAY,     FCN,              QL_ARRAY_S<QL_FLOW_MOL_REV>,    "Component mole flow", (*ComponentList)) \
  ROW(ARRAY,     FMCN,             QL_ARRAY_S<QL_FLOW_MASS_REV>,   "Component mass flow", (*ComponentList)) \
  ROW(ARRAY,     FVLSTDCN,         QL_ARRAY_S<QL_FLOW_VOL_REV>,    "Component std. liq. vol. flow", FEEDINDEX1) \
  ROW(ARRAY,     C,                QL_ARRAY_S<QL_CONC_MOLE>,       "Mole concentration", FEEDINDEX) \
  ROW(ARRAY,     CM,               QL_ARRAY_S<QL_CONC_MASS>,       "Mass concentration", FEEDINDEX) \
  ROW(OWN,       T,                QL_TEMPERATURE,                 "Temperature") \
  ROW(OWN,       P,                QL_PRESSURE,                    "Pressure") \
  ROW(OWN,       VFR,              QL_NOTYPE,                      "Specified molar vapor fraction") \
  ROW(OWN,       VFMR,             QL_NOTYPE,                      "Specified mass vapor fraction") \
  ROW(OWN,       H,                QL_ENTH_MOL,                    "Molar enthalpy") \
  ROW(OWN,       MW,               QL_MOLWEIGHT,                   "Molar weight") \
  ROW(OWN,       RHO,              QL_DENS_MOL,                    "Molar density") \
  ROW(OWN,       RHOM,             QL_DENS_MASS,                   "Mass density") \
  ROW(OWN,       CPM,              QL_CP_MASS,                     "Mass specific heat capacity") \
  ROW(ARRAY,     Y,                QL_ARRAY_S<QL_MOLEFRACTION>,    "Vapor mole fraction", VCOMPS) \
  ROW(ARRAY,     X,                QL_ARRAY_S<QL_MOLEFRACTION>,    "Liquid mole fraction", LCOMPS) \
  ROW(ARRAY,     X1,               QL_ARRAY_S<QL_MOLEFRACTION>,    "Liquid 1 mole fraction", L1COMPS) \
  ROW(ARRAY,     X2,               QL_ARRAY_S<QL_MOLEFRACTION>,    "Liquid 2 mole fraction", L2COMPS) \
  ROW(OWN,       VF,               QL_FRACTION,                    "Molar vapor fraction") \
  ROW(OWN,       LF,               QL_FRACTION,                    "Molar liquid fraction") \
  ROW(OWN,       LF1,              QL_FRACTION,                    "Molar liquid 1 fraction") \
  ROW(OWN,       LF2,              QL_FRACTION,                    "Molar liquid 2 fraction") \
  ROW(OWN,       BETA,             QL_FRACTION,                    "Molar ratio of the first liquid phase to the total liquid mixture") \
  ROW(OWN,       HV,               QL_ENTH_MOL_VAP,                "Vapor molar enthalpy") \
  ROW(OWN,       HL,               QL_ENTH_MOL_LIQ,                "Liquid molar enthalpy") \
  ROW(OWN,       HL1,              QL_ENTH_MOL_LIQ,                "Liquid 1 molar enthalpy") \
  ROW(OWN,       HL2,              QL_ENTH_MOL_LIQ,                "Liquid 2 molar enthalpy") \
  ROW(OWN,       RHOV,             QL_DENS_MOL_VAP,                "Vapor molar density") \
  ROW(OWN,       RHOL,             QL_DENS_MOL_LIQ,                "Liquid molar density") \
  ROW(OWN,       RHOL1,            QL_DENS_MOL_LIQ,                "Liquid 1 molar density") \
  ROW(OWN,       RHOL2,            QL_DENS_MOL_LIQ,                "Liquid 2 molar density") \
  ROW(OWN,       MWV,              QL_MOLWEIGHT,                   "Vapor molar weight ") \
  ROW(OWN,       MWL,              QL_MOLWEIGHT,                   "Liquid molar weight") \
  ROW(OWN,       MWL1,             QL_MOLWEIGHT,                   "Liquid 1 molar weight") \
  ROW(OWN,       MWL2,             QL_MOLWEIGHT,                   "Liquid 2 molar weight") \
  ROW(ARRAY,     VLSTDC,           QL_ARRAY_S<QL_VOL_MOL_LIQ>,     "Component std. liq. volume", (*ComponentList)) \
  ROW(OWN,       MASSDOSAGE,       QL_MASSHOLDUPPARAM,             "Dosage amount (mass)") \
  ROW(OWN,       VOLUMEDOSAGE,     QL_VOLUMEHOLDUPPARAM,           nullptr) \
  ROW(OWN,       MOLEDOSAGE,       QL_MOLARHOLDUPPARAM,            "Dosage amount (mole)") \
  ROW(OWN,       DOSAGEINTERVAL,   QL_TIMEPARAM,                   "Dosage interval") \
  ROW(SUBMODELS, PVAP,             QL_ARRAY_I<QL_PROPS_VAPOR>,     nullptr) \
  ROW(SUBMODELS, PLIQ,             QL_ARRAY_I<QL_PROPS_LIQUID>,    nullptr) \
  ROW(SUBMODELS, PLIQW,            QL_ARRAY_I<QL_PROPS_LWE>,       nullptr) \
  ROW(SUBMODELS, PFLASH2,          QL_ARRAY_I<QL_PROPS_FLASH2>,    nullptr) \
  ROW(SUBMODELS, PFLASH2W,         QL_ARRAY_I<QL_PROPS_FLASH2W>,   nullptr) \
  ROW(SUBMODELS, PFLASH3,          QL_ARRAY_I<QL_PROPS_FLASH3>,    nullptr) \
  ROW(SUBMODELS, PVAPSIMPLE,       QL_ARRAY_I<QL_SIMPLE_PVAP>,     nullptr) \
  ROW(SUBMODELS, PLIQSIMPLE,       QL_ARRAY_I<QL_SIMPLE_PLIQ>,     nullptr)
// clang-format on

class QL_MATERIALSTREAMBLOCKZW final : public QL_Generated<QL_MATERIALSTREAMBLOCKZW, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_MATERIALSTREAMBLOCKZW)
  static const char* IdentityText() { return "Model MATERIALSTREAMBLOCKZW\tV12"; }

  QL_MATERIALSTREAMBLOCKZW_MEMBERS(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void SubmodelAssignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

  // The property submodels, in the order of the property list.
  enum Submodel { Vapour, Liquid, LiquidFreeWater, Flash2, Flash2FreeWater, Flash3, SimpleVapour, SimpleLiquid };
  static constexpr int kSubmodels = 8;
  // Whether the submodel exists under the options: the condition its
  // zero-or-one set is filled by and its couplings are declared under.
  static bool Holds(Submodel m, const QL_SubmodelOptions& o);

 private:
  QL_SubmodelOptions Options();
  QL_SubmodelOptions Options(EquationBuilder& b);
  // A component set that statement k fills.
  struct Filling {
    int k;
    QL_STRINGSET* set;
  };
  std::vector<Filling> FilledSets();
  void Starts(QL_Assigner& s);
  void Specifications(QL_Assigner& s);

  void Refusals(EquationBuilder& b, const QL_SubmodelOptions& o);
  void SubmodelCouplings(EquationBuilder& b, const QL_SubmodelOptions& o);
  void InletAndState(EquationBuilder& b);
  void FlowBasis(EquationBuilder& b);
  void FeedDefinition(EquationBuilder& b);
  void FeedComposition(EquationBuilder& b);
};
