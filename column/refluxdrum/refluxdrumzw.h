// The reflux drum: it receives the condensate through its inlet multiport,
// holds one liquid or two (a second liquid or free water), balances its
// components and energy over time, controls its outflow against a holdup
// reference or takes its levels from the vessel geometry, loses heat, dumps
// to a receiver and carries reactions. One property submodel, chosen by the
// valid phases, works on the drum's own variables.
#pragma once

#include "../../frame/frame.h"
#include "../../frame/table_helpers.h"
#include "../../properties/props_liquid_ext.h"
#include "../../properties/props_lle_ext.h"
#include "../../properties/props_lwe_ext.h"
#include "../../properties/truecomprepzw.h"
#include "../../reactions/zoxrxncfg.h"
#include "../../reactions/zoxrxncfgmodel.h"
#include "../../reactions/zoxrxnmodel.h"
#include "../../types/parameter_types.h"
#include "../../types/ports.h"
#include "../../types/string_parameter_types.h"
#include "../../types/variable_types.h"

using QL_DrumRxnCfgArray = QL_ARRAY_I<QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG>, QL_ZOXRXNCFG>;

// The members in declaration order: kind, name, class, description. A
// SUBMODELS row is the array and then its generated set, which registers
// first.
// clang-format off
#define QL_REFLUXDRUMZW_MEMBERS(ROW) \
  ROW(GLOBAL,    BARM3_TO_GJ,          QL_REALPARAMETER,                  nullptr) \
  ROW(GLOBAL,    DEL_VL,               QL_REALPARAMETER,                  nullptr) \
  ROW(GLOBAL,    DEL_VU,               QL_REALPARAMETER,                  nullptr) \
  ROW(GLOBAL,    DELTA_T,              QL_REALPARAMETER,                  nullptr) \
  ROW(GLOBAL,    EPS,                  QL_REALPARAMETER,                  nullptr) \
  ROW(GLOBAL,    F_MAX,                QL_REALPARAMETER,                  "Flow rate upper limit (kmol/hr)") \
  ROW(GLOBAL,    F_MIN,                QL_REALPARAMETER,                  nullptr) \
  ROW(GLOBAL,    GJ_TO_KJ,             QL_REALPARAMETER,                  nullptr) \
  ROW(GLOBAL,    KW_TO_GJ_HR,          QL_REALPARAMETER,                  nullptr) \
  ROW(GLOBAL,    LARGE,                QL_REALPARAMETER,                  nullptr) \
  ROW(GLOBAL,    ONE,                  QL_REALPARAMETER,                  nullptr) \
  ROW(GLOBAL,    P_MAX,                QL_REALPARAMETER,                  "Pressure upper limit (bar)") \
  ROW(GLOBAL,    P_MIN,                QL_REALPARAMETER,                  "Pressure lower limit (bar)") \
  ROW(GLOBAL,    T_MAX,                QL_REALPARAMETER,                  "Temperature upper limit (C)") \
  ROW(GLOBAL,    T_MIN,                QL_REALPARAMETER,                  "Temperature lower limit (C)") \
  ROW(GLOBAL,    V_HEEL,               QL_REALPARAMETER,                  nullptr) \
  ROW(GLOBAL,    ZERO,                 QL_REALPARAMETER,                  nullptr) \
  ROW(EXTERNAL,  CALCPROPS,            QL_LOGICALPARAMETER,               nullptr) \
  ROW(EXTERNAL,  CONFIGURATION,        QL_CONFIGPARAM,                    nullptr) \
  ROW(EXTERNAL,  DUMPTORECEIVER,       QL_REALVARIABLE,                   nullptr) \
  ROW(EXTERNAL,  FIXEDPHOLDUPFLOWMETH, QL_STRINGPARAMETER,                nullptr) \
  ROW(EXTERNAL,  HAVEREFLUXDUMPRECV,   QL_YESNO,                          nullptr) \
  ROW(EXTERNAL,  HEATCAP,              QL_LOGICALPARAMETER,               nullptr) \
  ROW(EXTERNAL,  HEATLOSS,             QL_LOGICALPARAMETER,               nullptr) \
  ROW(EXTERNAL,  HOLDUPBASIS,          QL_STRINGPARAMETER,                nullptr) \
  ROW(EXTERNAL,  INERT,                QL_STRINGPARAMETER,                nullptr) \
  ROW(EXTERNAL,  INITIALCOND,          QL_STRINGPARAMETER,                nullptr) \
  ROW(EXTERNAL,  INITMODE,             QL_STRINGPARAMETER,                nullptr) \
  ROW(EXTERNAL,  LLSTABILITYCHECK,     QL_ONOFF,                          nullptr) \
  ROW(EXTERNAL,  MWC,                  QL_ARRAY_S<QL_MOLWEIGHT>,          nullptr) \
  ROW(EXTERNAL,  PRESSUREHOLDUPS,      QL_STRINGPARAMETER,                nullptr) \
  ROW(EXTERNAL,  TAMB,                 QL_TEMPERATURE,                    nullptr) \
  ROW(EXTERNAL,  TRUECOMPLST,          QL_COMPONENTLISTNAME,              nullptr) \
  ROW(EXTERNAL,  TRUECOMPS,            QL_LOGICALPARAMETER,               nullptr) \
  ROW(EXTERNAL,  USEAPPARENT,          QL_LOGICALPARAMETER,               nullptr) \
  ROW(EXTERNAL,  USEREACTIONS,         QL_LOGICALPARAMETER,               nullptr) \
  ROW(EXTERNAL,  VALIDPHASES,          QL_STRINGPARAMETER,                nullptr) \
  ROW(OWN,       PI,                   QL_REALPARAMETER,                  nullptr) \
  ROW(OWN,       DEL_VL1,              QL_REALPARAMETER,                  "Lower liquid 1 volume limit (fraction of range)") \
  ROW(OWN,       DEL_VL2,              QL_REALPARAMETER,                  "Lower liquid 2 volume limit (fraction of range)") \
  ROW(OWN,       NC,                   QL_INTEGERPARAMETER,               nullptr) \
  ROW(OWN,       HOLDUPMIN,            QL_REALPARAMETER,                  "Minimum holdup for dump to receiver calculation") \
  ROW(IN,        IN_F,                 QL_QL_MIMATERIALPORT,              nullptr) \
  ROW(OUT,       OUT_L,                QL_MATERIALPORT,                   nullptr) \
  ROW(OUT,       OUT_L1,               QL_MATERIALPORT,                   nullptr) \
  ROW(OUT,       OUT_L2,               QL_MATERIALPORT,                   nullptr) \
  ROW(OUT,       DUMP_L,               QL_MATERIALPORT,                   nullptr) \
  ROW(OUT,       DUMP_L1,              QL_MATERIALPORT,                   nullptr) \
  ROW(OUT,       DUMP_L2,              QL_MATERIALPORT,                   nullptr) \
  ROW(OWN,       ORIENTATION,          QL_ORIENTATIONPARAM,               "Reflux drum orientation") \
  ROW(OWN,       HEADTYPE,             QL_REFLUXDRUMHEADTYPEPARAM,        "Reflux drum head type") \
  ROW(OWN,       FRAC_MIN,             QL_REALPARAMETER,                  "Minimum liquid/vapor fractions for ramping") \
  ROW(OWN,       PROPMODE,             QL_PROPERTYMODE,                   "Property calculation method") \
  ROW(OWN,       GEOMETRYSPEC,         QL_GEOMETRYSPECPARAM,              "Geometry specification") \
  ROW(OWN,       KLLSPEC,              QL_KLLSPECPARAM,                   "K-value calculation method for lle flash") \
  ROW(OWN,       HOMFRACREAC,          QL_FRACTION,                       "Fraction varied by Homotopy when initializing reactions") \
  ROW(OWN,       DIAMETER,             QL_LENGTH,                         "Diameter of vessel") \
  ROW(OWN,       LENGTH,               QL_LENGTH,                         "Height of vessel, excluding heads") \
  ROW(OWN,       UENV,                 QL_HEAT_TRANS_COEFF,               "Reflux drum overall heat transfer coeff. for heat loss to the environment") \
  ROW(OWN,       AENV,                 QL_AREA,                           "Reflux drum overall heat transfer area for heat loss to the environment") \
  ROW(OWN,       MASS,                 QL_MASS,                           "Reflux drum mass") \
  ROW(OWN,       CP,                   QL_CP_MASS,                        "Reflux drum heat capacity") \
  ROW(OWN,       MLR,                  QL_HOLDUP_MOL,                     "Liquid molar holdup") \
  ROW(OWN,       MMLR,                 QL_HOLDUP_MASS,                    "Liquid mass holdup") \
  ROW(OWN,       VLR,                  QL_VOLUME,                         "Liquid volume") \
  ROW(OWN,       V_GAIN,               QL_POSITIVE,                       "Gain for built in controller") \
  ROW(OWN,       LEVEL,                QL_LENGTH,                         "Liquid level") \
  ROW(OWN,       LEVEL_L2,             QL_LENGTH,                         "Liquid interface level") \
  ROW(OWN,       E,                    QL_HOLDUP_HEAT,                    "Internal energy") \
  ROW(OWN,       T,                    QL_TEMPERATURE,                    "Temperature") \
  ROW(OWN,       P,                    QL_PRESSURE_ZW,                    "Pressure") \
  ROW(OWN,       ML,                   QL_HOLDUP_MOL,                     "Molar holdup") \
  ROW(OWN,       ML1,                  QL_HOLDUP_MOL_LIQ,                 "Liquid 1 molar holdup") \
  ROW(OWN,       ML2,                  QL_HOLDUP_MOL_LIQ,                 "Liquid 2 molar holdup") \
  ROW(OWN,       MLC,                  QL_ARRAY_S<QL_HOLDUP_MOL>,         "Component liquid molar holdups") \
  ROW(OWN,       ML1C,                 QL_ARRAY_S<QL_HOLDUP_MOL_LIQ>,     "Component liquid 1 molar holdups") \
  ROW(OWN,       ML2C,                 QL_ARRAY_S<QL_HOLDUP_MOL_LIQ>,     "Component liquid 2 molar holdups") \
  ROW(OWN,       RHOL,                 QL_DENS_MOL_LIQ,                   "Liquid molar density") \
  ROW(OWN,       RHOL1,                QL_DENS_MOL_LIQ,                   "Liquid 1 molar density") \
  ROW(OWN,       RHOL2,                QL_DENS_MOL_LIQ,                   "Liquid 2 molar density") \
  ROW(OWN,       RHOML,                QL_DENS_MASS_LIQ,                  "Liquid mass density") \
  ROW(OWN,       MWL,                  QL_MOLWEIGHT,                      "Liquid molecular weight") \
  ROW(OWN,       MWL1,                 QL_MOLWEIGHT,                      "Liquid 1 molecular weight") \
  ROW(OWN,       MWL2,                 QL_MOLWEIGHT,                      "Liquid 2 molecular weight") \
  ROW(OWN,       V,                    QL_VOLUME,                         "Total volume") \
  ROW(OWN,       VL,                   QL_VOLUME,                         "Liquid volume") \
  ROW(OWN,       VL1,                  QL_VOLUME,                         "Liquid 1 volume") \
  ROW(OWN,       VL2,                  QL_VOLUME,                         "Liquid 2 volume") \
  ROW(OWN,       MML,                  QL_HOLDUP_MASS,                    "Liquid mass holdup") \
  ROW(OWN,       MML1,                 QL_HOLDUP_MASS,                    "Liquid 1 mass holdup") \
  ROW(OWN,       MML2,                 QL_HOLDUP_MASS,                    "Liquid 2 mass holdup") \
  ROW(OWN,       MMLC,                 QL_ARRAY_S<QL_HOLDUP_MASS>,        "Component liquid mass holdup") \
  ROW(OWN,       MML1C,                QL_ARRAY_S<QL_HOLDUP_MASS>,        "Component liquid 1 mass holdup") \
  ROW(OWN,       MML2C,                QL_ARRAY_S<QL_HOLDUP_MASS>,        "Component liquid 2 mass holdup") \
  ROW(OWN,       QENV,                 QL_ENTHFLOW,                       "Heat transfer to environment") \
  ROW(OWN,       FL_OUTR,              QL_FLOW_MOL,                       "Required liquid outlet flow rate") \
  ROW(OWN,       FL_OUT,               QL_FLOW_MOL,                       "Actual liquid outlet flow rate") \
  ROW(OWN,       MC,                   QL_ARRAY_S<QL_HOLDUP_MOL>,         "Component molar holdups") \
  ROW(OWN,       AVIN,                 QL_FRACTION,                       "Inlet availability") \
  ROW(OWN,       X,                    QL_ARRAY_S<QL_MOLEFRACTION>,       "Liquid mole fraction") \
  ROW(OWN,       X_REPORT,             QL_ARRAY_S<QL_MOLEFRACTION>,       "Liquid mole fraction, clipped to 0 for small holdups") \
  ROW(OWN,       X1,                   QL_ARRAY_S<QL_MOLEFRACTION>,       "Liquid 1 mole fraction") \
  ROW(OWN,       X2,                   QL_ARRAY_S<QL_MOLEFRACTION>,       "Liquid 2 mole fraction") \
  ROW(OWN,       Y,                    QL_ARRAY_S<QL_MOLEFRACTION>,       "Dummy vapor composition for submodels that need them") \
  ROW(OWN,       Z,                    QL_ARRAY_S<QL_MOLEFRACTION>,       "Dummy overall composition for submodels that need them") \
  ROW(OWN,       MMC,                  QL_ARRAY_S<QL_HOLDUP_MASS>,        "Component mass holdups") \
  ROW(OWN,       XM,                   QL_ARRAY_S<QL_MASSFRACTION>,       "Liquid mass fraction") \
  ROW(OWN,       XM1,                  QL_ARRAY_S<QL_MASSFRACTION>,       "Liquid 1 mass fraction") \
  ROW(OWN,       XM2,                  QL_ARRAY_S<QL_MASSFRACTION>,       "Liquid 2 mass fraction") \
  ROW(OWN,       HL,                   QL_ENTH_MOL_LIQ,                   "Liquid molar enthalpy") \
  ROW(OWN,       HL1,                  QL_ENTH_MOL_LIQ,                   "Liquid 1 molar enthalpy") \
  ROW(OWN,       HL2,                  QL_ENTH_MOL_LIQ,                   "Liquid 2 molar enthalpy") \
  ROW(OWN,       LF1,                  QL_LIQFRACTION,                    "Liquid 1 fraction") \
  ROW(OWN,       LF2,                  QL_LIQFRACTION,                    "Liquid 2 fraction") \
  ROW(OWN,       VF,                   QL_VAPFRACTION,                    "Dummy vapor fraction for submodels that need them") \
  ROW(OWN,       L_OVER,               QL_FLOW_MOL,                       "Liquid overflow") \
  ROW(OWN,       L1_OVER,              QL_FLOW_MOL,                       "Liquid 1 overflow") \
  ROW(OWN,       L2_OVER,              QL_FLOW_MOL,                       "Liquid 2 overflow") \
  ROW(OWN,       VISCL,                QL_VISC_LIQ,                       "Liquid viscosity") \
  ROW(OWN,       SURFL,                QL_SURF_TENS,                      "Surface tension") \
  ROW(OWN,       RATE,                 QL_ARRAY_S<QL_FLOW_MOL_>,          "Reaction rate") \
  ROW(OWN,       FRDUMP,               QL_FLOW_MOL,                       "Required flow for reflux dump to receiver") \
  ROW(OWN,       L_GAIN,               QL_POSITIVE,                       "Gain for pseudo level controller") \
  ROW(OWN,       XLS_TR,               QL_ARRAY_S<QL_MOLEFRACTION>,       "True liquid + salt phase composition") \
  ROW(OWN,       XL_TR,                QL_ARRAY_S<QL_MOLEFRACTION>,       "True liquid phase composition") \
  ROW(OWN,       XS_TR,                QL_ARRAY_S<QL_MOLEFRACTION>,       "True salt phase composition") \
  ROW(OWN,       TRRATIO,              QL_RATIO_,                         "Ratio of true moles to apparent moles") \
  ROW(OWN,       SF_TR,                QL_SOLFRACTION,                    "Salt phase fraction") \
  ROW(OWN,       VF_TR,                QL_VAPFRACTION,                    "Dummy true vapor fraction for submodels that need them") \
  ROW(SUBMODELS, PLIQ,                 QL_ARRAY_I<QL_PROPS_LIQUID_EXT>,   nullptr) \
  ROW(SUBMODELS, PLLE,                 QL_ARRAY_I<QL_PROPS_LLE_EXT>,      nullptr) \
  ROW(SUBMODELS, PLWE,                 QL_ARRAY_I<QL_PROPS_LWE_EXT>,      nullptr) \
  ROW(SUBMODELS, TRUEPROP,             QL_ARRAY_I<QL_TRUECOMPREPZW>,      nullptr) \
  ROW(OWN,       CATDENSITY,           QL_DENS_MASS,                      "Catalyst mass density") \
  ROW(OWN,       BEDVOIDAGE,           QL_CAT_FRACTION,                   "Reactor bed void fraction") \
  ROW(OWN,       NREACTIONSETS,        QL_INTEGERPARAMETER,               "Number of IRxnCfg") \
  ROW(OWN,       NREACTIONSETS2,       QL_INTEGERPARAMETER,               "Number of IRxnCfgModel") \
  ROW(OWN,       REACTIONSETS,         QL_INTEGERSET,                     "Index set for IRxnCfg") \
  ROW(OWN,       REACTIONSETS2,        QL_INTEGERSET,                     "Index set for IRxnCfgModel") \
  ROW(OWN,       IRXNCFG,              QL_DrumRxnCfgArray,                nullptr) \
  ROW(OWN,       IRXNCFGMODEL,         QL_ARRAY_I<QL_ZOXRXNCFGMODEL>,     nullptr) \
  ROW(OWN,       IRXNMODEL,            QL_ARRAY_I<QL_ZOXRXNMODEL>,        nullptr) \
  ROW(OWN,       QREACT,               QL_ENTHFLOW,                       "Heat of reaction correction computed by ZOX") \
  ROW(OWN,       EXCLUDEDCOMP,         QL_STRINGPARAMETER,                nullptr) \
  ROW(OWN,       NEXC,                 QL_INTEGERPARAMETER,               nullptr)
// clang-format on

// The options that decide which property submodels the drum holds, read as
// the caller reads them (current values in assignments and incidence, final
// ones in trees).
struct QL_DrumOptions {
  const char* phases;
  const char* mode;
  const char* configuration;
  bool trueComps;
  bool useApparent;

  bool Normal() const;
  bool Pot() const;
  bool OneLiquid() const;  // VALIDPHASES "Vapor-Liquid"
  bool TwoLiquids() const;  // VALIDPHASES one of the liquid-liquid and free-water values
  bool Liquid() const;       // PLIQ exists
  bool LiquidLiquid() const;  // PLLE exists
  bool FreeWater() const;    // PLWE exists
  bool TrueProp() const;     // TRUEPROP exists
};

class QL_REFLUXDRUMZW : public QL_Generated<QL_REFLUXDRUMZW, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_REFLUXDRUMZW)
  static const char* IdentityText() { return "Model REFLUXDRUMZW\tV12"; }

  QL_REFLUXDRUMZW_MEMBERS(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

  QL_DrumOptions Options();
  QL_DrumOptions Options(EquationBuilder& b);
  // The reference of reaction set i that names its configuration, or null.
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG>* ConfigurationName(int i);

 private:
  void ReactionSets(QL_Assigner& s);                             // statements 126 to 131, 142
  void InitialLevels(QL_Assigner& s);                            // statements 132 to 139

  // Blocks of the equation section, in build order.
  void SubmodelLinks(EquationBuilder& b, const QL_DrumOptions& o);  // QL_Eqn1 to QL_Eqn15
  void Dump(EquationBuilder& b, bool oneLiquid);                     // QL_Eqn17 to QL_Eqn30
  void Reactions(EquationBuilder& b, bool oneLiquid);                // QL_Eqn31 to QL_Eqn62
  void Balances(EquationBuilder& b, bool oneLiquid);                 // QL_Eqn63 to QL_Eqn75
  void Outlets(EquationBuilder& b, bool oneLiquid);                  // QL_Eqn76 to QL_Eqn118
  void Controller(EquationBuilder& b, bool oneLiquid);               // QL_Eqn119 to QL_Eqn128
  void Holdups(EquationBuilder& b, bool oneLiquid);                  // QL_Eqn129 to QL_Eqn150
  void LevelAndHeatLoss(EquationBuilder& b, bool oneLiquid);         // QL_Eqn151 to QL_Eqn158
  void FractionsAndTransport(EquationBuilder& b, bool twoLiquids);   // QL_Eqn159 to QL_Eqn173
};
