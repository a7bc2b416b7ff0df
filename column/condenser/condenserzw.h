// The overhead condenser: it condenses the column's overhead vapour, totally or
// partially, into one liquid product or two (a second liquid or free water),
// may subcool the condensate, and takes its duty from the energy balance or
// from the coolant. One property submodel, chosen by the valid phases, works
// on the condenser's own phase variables.
#pragma once

#include <type_traits>

#include "../../frame/frame.h"
#include "../../frame/table_helpers.h"
#include "../../properties/props_flash2_ext.h"
#include "../../properties/props_flash2w_ext.h"
#include "../../properties/props_flash3_ext.h"
#include "../../types/parameter_types.h"
#include "../../types/ports.h"
#include "../../types/string_parameter_types.h"
#include "../../types/variable_types.h"

// clang-format off
QL_STRING_PARAMETER_TYPE(QL_CONDENSERTYPEPARAM_CONDENSERZW, Text<"Total">,
                         Literal<R"(Partial"Partial, with 2nd condenser"Total")">)
QL_STRING_PARAMETER_TYPE(QL_CONDTYPEPARAM_CONDENSERZW, Text<"Total">,
                         Literal<R"(Partial"Partial, with 2nd condenser"Subcooled"Total")">)
QL_STRING_PARAMETER_TYPE(QL_PARTIALSPECPARAM_CONDENSERZW, Text<"Temperature">,
                         Literal<R"(Coolant temperature"Temperature"Vapor fraction")">)
QL_STRING_PARAMETER_TYPE(QL_SUBCOOLSPECPARAM_CONDENSERZW, Text<"Temperature">,
                         Literal<R"(Degree of subcooling"Temperature")">)
QL_STRING_PARAMETER_TYPE(QL_SUBCSPECPARAM_CONDENSERZW, Text<"None">,
                         Literal<R"(Degree of subcooling"None"Temperature")">)

using QL_CondenserMoleFractions = QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>;
using QL_CondenserMassFractions = QL_ARRAY_S<QL_MASSFRACTION, QL_MASSFRACTION>;
using QL_CondenserMolWeights = QL_ARRAY_S<QL_MOLWEIGHT, QL_MOLWEIGHT>;
using QL_CondenserFlash2 = QL_ARRAY_I<QL_PROPS_FLASH2_EXT, QL_PROPS_FLASH2_EXT>;
using QL_CondenserFlash3 = QL_ARRAY_I<QL_PROPS_FLASH3_EXT, QL_PROPS_FLASH3_EXT>;
using QL_CondenserFlash2W = QL_ARRAY_I<QL_PROPS_FLASH2W_EXT, QL_PROPS_FLASH2W_EXT>;

// The members in construction order: kind, name, class, description. A
// SUBMODELS row is the array and its generated set, which registers first.
#define QL_CONDENSERZW_MEMBERS(ROW) \
  ROW(GLOBAL,    EPS,              QL_REALPARAMETER,                    nullptr) \
  ROW(GLOBAL,    GJ_TO_KJ,         QL_REALPARAMETER,                    nullptr) \
  ROW(GLOBAL,    GLOBALFLASHBASIS, QL_FLASHMODE,                        "Global flash calculation method") \
  ROW(GLOBAL,    KW_TO_GJ_HR,      QL_REALPARAMETER,                    nullptr) \
  ROW(EXTERNAL,  CALCPROPS,        QL_LOGICALPARAMETER,                 nullptr) \
  ROW(EXTERNAL,  CONFIGURATION,    QL_STRINGPARAMETER,                  nullptr) \
  ROW(EXTERNAL,  INITMODE,         QL_STRINGPARAMETER,                  nullptr) \
  ROW(EXTERNAL,  LLSTABILITYCHECK, QL_ONOFF,                            nullptr) \
  ROW(EXTERNAL,  MWC,              QL_CondenserMolWeights,              nullptr) \
  ROW(EXTERNAL,  NCOMP,            QL_INTEGERPARAMETER,                 nullptr) \
  ROW(EXTERNAL,  PRESSUREHOLDUPS,  QL_STRINGPARAMETER,                  nullptr) \
  ROW(EXTERNAL,  VALIDPHASES,      QL_STRINGPARAMETER,                  nullptr) \
  ROW(VALUE,     PRODUCTMODE,      QL_PRODUCTMODEPARAM,                 nullptr) \
  ROW(VALUE,     PI,               QL_REALPARAMETER,                    nullptr) \
  ROW(VALUE,     PROPMODE,         QL_PROPERTYMODE,                     "Property calculation method") \
  ROW(VALUE,     CONDTYPE,         QL_CONDTYPEPARAM_CONDENSERZW,        "Condenser type") \
  ROW(VALUE,     CONDENSERTYPE,    QL_CONDENSERTYPEPARAM_CONDENSERZW,   "Condenser type") \
  ROW(VALUE,     PARTIALSPEC,      QL_PARTIALSPECPARAM_CONDENSERZW,     "Partial condenser specification") \
  ROW(VALUE,     SUBCOOLSPEC,      QL_SUBCOOLSPECPARAM_CONDENSERZW,     "Subcooled condenser specification") \
  ROW(VALUE,     SUBCSPEC,         QL_SUBCSPECPARAM_CONDENSERZW,        "Subcooled condenser specification") \
  ROW(VALUE,     LMTDFLOWDIR,      QL_STRINGPARAMETER,                  "Flow direction for LMTD calculation") \
  ROW(VALUE,     EFFTYPE,          QL_EFFICTYPE,                        "Efficiency type") \
  ROW(VALUE,     ISCOND2,          QL_LOGICALPARAMETER,                 "Is this the 2nd condenser?") \
  ROW(VALUE,     FLASHBASIS,       QL_FLASHMODE,                        "Basis for solving flash") \
  ROW(VALUE,     T,                QL_TEMPERATURE,                      "Outlet temperature") \
  ROW(VALUE,     P,                QL_PRESSURE_ZW,                      "Pressure") \
  ROW(VALUE,     P_CALC,           QL_PRESSURE_ZW,                      "Calculated pressure") \
  ROW(VALUE,     VFR,              QL_VAPFRACTION_WIDE,                 "Condenser vapor fraction") \
  ROW(VALUE,     TSUB,             QL_TEMPERATURE,                      "Subcooled temperature") \
  ROW(VALUE,     SUBCOOLING,       QL_TEMP_DIFF,                        "Degree of subcooling") \
  ROW(VALUE,     UCOND,            QL_HEAT_TRANS_COEFF,                 "Condensing overall heat transfer coefficient") \
  ROW(VALUE,     USUB,             QL_HEAT_TRANS_COEFF,                 "Subcooling overall heat transfer coefficient") \
  ROW(VALUE,     A,                QL_AREA,                             "Condenser area") \
  ROW(VALUE,     TCOOLIN,          QL_TEMPERATURE,                      "Coolant inlet temperature") \
  ROW(VALUE,     FCOOL,            QL_FLOW_MASS,                        "Coolant mass flow rate") \
  ROW(VALUE,     CPCOOL,           QL_CP_MASS,                          "Coolant mass heat capacity") \
  ROW(VALUE,     DIN,              QL_LENGTH,                           "Equivalent diameter of condenser inlet for pressure drop calculation") \
  ROW(VALUE,     TIN,              QL_TEMPERATURE,                      "Inlet temperature") \
  ROW(VALUE,     T_CALC,           QL_TEMPERATURE,                      "Outlet temperature") \
  ROW(VALUE,     HOUT,             QL_ENTH_MOL,                         "Outlet enthalpy") \
  ROW(ARRAY,     ZIN,              QL_CondenserMoleFractions,           "Inlet mole fractions") \
  ROW(ARRAY,     ZMIN,             QL_CondenserMassFractions,           "Inlet mass fractions") \
  ROW(VALUE,     Q,                QL_ENTHFLOW,                         "Heat duty") \
  ROW(VALUE,     QCOOL,            QL_ENTHFLOW,                         "Heat duty due to external cooling") \
  ROW(VALUE,     Q_SUB_EXTRA,      QL_ENTHFLOW,                         "Additional heat duty required to satify subcooling spec") \
  ROW(VALUE,     TBUB,             QL_TEMPERATURE,                      "Bubble point temperature") \
  ROW(VALUE,     H_BUB,            QL_ENTH_MOL,                         "Enthalpy at bubble point") \
  ROW(ARRAY,     Z,                QL_CondenserMoleFractions,           "Overall mole fractions") \
  ROW(ARRAY,     ZM,               QL_CondenserMassFractions,           "Overall mass fractions") \
  ROW(VALUE,     H,                QL_ENTH_MOL,                         "Overall enthalpy") \
  ROW(VALUE,     RHO,              QL_DENS_MOL,                         "Molar density") \
  ROW(VALUE,     MW,               QL_MOLWEIGHT,                        "Mixed molar weight") \
  ROW(VALUE,     TCOOLOUT,         QL_TEMPERATURE,                      "Coolant outlet temperature") \
  ROW(VALUE,     LMTD,             QL_TEMP_DIFF,                        "Log mean temperature difference") \
  ROW(VALUE,     QCOND,            QL_ENTHFLOW,                         "Condensing duty") \
  ROW(VALUE,     QSUB,             QL_ENTHFLOW,                         "Subcooling duty") \
  ROW(VALUE,     RHOVIN,           QL_DENS_MOL_VAP,                     "Inlet vapor density") \
  ROW(VALUE,     MWVIN,            QL_MOLWEIGHT,                        "Inlet vapor molar weight") \
  ROW(VALUE,     AO,               QL_AREA,                             "Equivalent area of condenser inlet for pressure drop calculation") \
  ROW(VALUE,     DT1,              QL_TEMP_DIFF,                        "Inlet temperature difference") \
  ROW(VALUE,     DT2,              QL_TEMP_DIFF,                        "Outlet temperature difference") \
  ROW(VALUE,     LF,               QL_LIQFRACTION,                      "Outlet molar liquid fraction") \
  ROW(VALUE,     LFM,              QL_FRACTION,                         "Outlet mass liquid fraction") \
  ROW(VALUE,     LF1,              QL_LIQFRACTION,                      "Outlet molar liquid 1 fraction") \
  ROW(VALUE,     LF2,              QL_LIQFRACTION,                      "Outlet molar liquid 2 fraction") \
  ROW(VALUE,     LFM1,             QL_FRACTION,                         "outlet mass liquid 1 fraction") \
  ROW(VALUE,     LFM2,             QL_FRACTION,                         "outlet mass liquid 2 fraction") \
  ROW(VALUE,     BETA,             QL_FRACTION,                         "Moles liquid 1 / total moles liquid in outlet") \
  ROW(VALUE,     VF,               QL_VAPFRACTION,                      "Outlet molar vapor fraction") \
  ROW(VALUE,     VFM,              QL_FRACTION,                         "Outlet mass vapor fraction") \
  ROW(ARRAY,     X,                QL_CondenserMoleFractions,           "Liquid mole fraction") \
  ROW(ARRAY,     X1,               QL_CondenserMoleFractions,           "Liquid 1 mole fraction") \
  ROW(ARRAY,     X2,               QL_CondenserMoleFractions,           "Liquid 2 mole fraction") \
  ROW(ARRAY,     Y,                QL_CondenserMoleFractions,           "Vapor mole fraction") \
  ROW(ARRAY,     YIN,              QL_CondenserMoleFractions,           "Mole fractions in inlet vapor") \
  ROW(VALUE,     MWV,              QL_MOLWEIGHT,                        "Vapor molar weight") \
  ROW(VALUE,     MWL,              QL_MOLWEIGHT,                        "Liquid molar weight") \
  ROW(VALUE,     MWL1,             QL_MOLWEIGHT,                        "Liquid 1 molar weight") \
  ROW(VALUE,     MWL2,             QL_MOLWEIGHT,                        "Liquid 2 molar weight") \
  ROW(VALUE,     RHOV,             QL_DENS_MOL_VAP,                     "Vapor molar density") \
  ROW(VALUE,     RHOL,             QL_DENS_MOL_LIQ,                     "Liquid molar density") \
  ROW(VALUE,     RHOL1,            QL_DENS_MOL_LIQ,                     "Liquid 1 molar density") \
  ROW(VALUE,     RHOL2,            QL_DENS_MOL_LIQ,                     "Liquid 2 molar density") \
  ROW(VALUE,     RHOMV,            QL_DENS_MASS_VAP,                    "Vapor mass density") \
  ROW(VALUE,     RHOML,            QL_DENS_MASS_LIQ,                    "Liquid mass density") \
  ROW(VALUE,     RHOML1,           QL_DENS_MASS_LIQ,                    "Liquid 1 mass density") \
  ROW(VALUE,     RHOML2,           QL_DENS_MASS_LIQ,                    "Liquid 2 mass density") \
  ROW(VALUE,     HV,               QL_ENTH_MOL_VAP,                     "Vapor molar enthalpy") \
  ROW(VALUE,     HL,               QL_ENTH_MOL_LIQ,                     "Liquid molar enthalpy") \
  ROW(VALUE,     HL1,              QL_ENTH_MOL_LIQ,                     "Liquid 1 molar enthalpy") \
  ROW(VALUE,     HL2,              QL_ENTH_MOL_LIQ,                     "Liquid 2 molar enthalpy") \
  ROW(ARRAY,     YM,               QL_CondenserMassFractions,           "Vapor mass fraction") \
  ROW(ARRAY,     XM,               QL_CondenserMassFractions,           "Liquid mass fraction") \
  ROW(ARRAY,     XM1,              QL_CondenserMassFractions,           "Liquid 1 mass fraction") \
  ROW(ARRAY,     XM2,              QL_CondenserMassFractions,           "Liquid 2 mass fraction") \
  ROW(VALUE,     VISCV,            QL_VISC_VAP,                         "Vapor viscosity") \
  ROW(VALUE,     VISCL,            QL_VISC_LIQ,                         "Liquid viscosity") \
  ROW(VALUE,     SURFL,            QL_SURF_TENS,                        "Surface tension") \
  ROW(VALUE,     RHOL_OUT,         QL_DENS_MOL_LIQ,                     "Molar density of liquid leaving the condenser") \
  ROW(VALUE,     RHOL1_OUT,        QL_DENS_MOL_LIQ,                     "Molar density of 1st liquid leaving the condenser") \
  ROW(VALUE,     RHOL2_OUT,        QL_DENS_MOL_LIQ,                     "Molar density of 2nd liquid molar density") \
  ROW(VALUE,     HL_OUT,           QL_ENTH_MOL_LIQ,                     "Molar enthalpy of liquid leaving the condenser") \
  ROW(VALUE,     HL1_OUT,          QL_ENTH_MOL_LIQ,                     "Molar enthalpy of 1st liquid leaving the condenser") \
  ROW(VALUE,     HL2_OUT,          QL_ENTH_MOL_LIQ,                     "Molar enthalpy of 2nd liquid leaving the condenser") \
  ROW(VALUE,     FVOUT,            QL_FLOW_MOL,                         "Vapor outlet molar flow") \
  ROW(VALUE,     FMVOUT,           QL_FLOW_MASS,                        "Vapor outlet mass flow") \
  ROW(VALUE,     FLOUT,            QL_FLOW_MOL,                         "Liquid outlet molar flow") \
  ROW(VALUE,     FMLOUT,           QL_FLOW_MASS,                        "Liquid outlet mass flow") \
  ROW(VALUE,     FL1OUT,           QL_FLOW_MOL,                         "Liquid 1 outlet molar flow") \
  ROW(VALUE,     FML1OUT,          QL_FLOW_MASS,                        "Liquid 1 outlet mass flow") \
  ROW(VALUE,     FL2OUT,           QL_FLOW_MOL,                         "Liquid 2 outlet molar flow") \
  ROW(VALUE,     FML2OUT,          QL_FLOW_MASS,                        "Liquid 2 outlet mass flow") \
  ROW(IN,        VAPIN,            QL_MATERIALPORT,                     nullptr) \
  ROW(OUT,       VAPOUT,           QL_MATERIALPORT,                     nullptr) \
  ROW(OUT,       LIQOUT,           QL_MATERIALPORT,                     nullptr) \
  ROW(OUT,       LIQ1OUT,          QL_MATERIALPORT,                     nullptr) \
  ROW(OUT,       LIQ2OUT,          QL_MATERIALPORT,                     nullptr) \
  ROW(SUBMODELS, PFLASH2,          QL_CondenserFlash2,                  nullptr) \
  ROW(SUBMODELS, PFLASH3,          QL_CondenserFlash3,                  nullptr) \
  ROW(SUBMODELS, PFLASH2W,         QL_CondenserFlash2W,                 nullptr)
// clang-format on

class QL_CONDENSERZW : public QL_Generated<QL_CONDENSERZW, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_CONDENSERZW)
  static const char* IdentityText() { return "Model CONDENSERZW\tV12"; }

  QL_CONDENSERZW_MEMBERS(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

  // The options that decide which submodel exists, read as the caller reads
  // them (current values in assignments and incidence, final ones in trees).
  struct Options {
    const char* validPhases;
    const char* initMode;
    const char* configuration;
    int ncomp;
  };
  static bool Normal(const Options& o);
  static bool Flash2Exists(const Options& o);
  static bool Flash3Exists(const Options& o);
  static bool Flash2WExists(const Options& o);

 private:
  Options Read(EquationBuilder& b);
  Options Read();
  bool Partial(EquationBuilder& b);
  bool Subcooling(EquationBuilder& b);
  bool TwoLiquids(EquationBuilder& b);

  // Blocks of the equation section, in build order.
  void SubmodelLinks(EquationBuilder& b, const Options& o);
  void MurphreeAndVapourFraction(EquationBuilder& b, const Options& o);
  void InletAndBalances(EquationBuilder& b);
  void VapourOutlet(EquationBuilder& b);
  void OneLiquid(EquationBuilder& b);
  void TwoLiquidOutlets(EquationBuilder& b);
  void DutiesAndHeatTransfer(EquationBuilder& b);
  void FractionsAndProperties(EquationBuilder& b);
  void TotalReflux(EquationBuilder& b);

  // One outlet port's rows: its composition (over the port's list ∩
  // ComponentList) from x, and its T, P, H, molar volume and availability.
  // The caller builds them in the port's own order.
  void OutletComposition(EquationBuilder& b, const char* name, QL_MATERIALPORT& port, QL_CondenserMoleFractions& x);
  // The subcooled liquid's enthalpy and density: the two procedures at TSUB
  // while the outlet holds liquid colder than T, else the saturated copies.
  struct LiquidOut {
    QL_CondenserMoleFractions& x;
    QL_ENTH_MOL_LIQ& hlOut;
    QL_DENS_MOL_LIQ& rholOut;
    QL_ENTH_MOL_LIQ& hl;
    QL_DENS_MOL_LIQ& rhol;
    const char* names[6];  // enthalpy and density procedures, branch-2 copies, saturated copies
    int callSites[2];
    const char* ifName;
  };
  void SubcooledLiquid(EquationBuilder& b, const LiquidOut& l);
  Ex SubcooledCondition();
};

#undef QL_CONDENSER_FLASH3
#undef QL_CONDENSER_FLASH2W
