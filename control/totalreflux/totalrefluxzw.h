// The total-reflux initialisation block of the batch column: it brings the
// charged column to a steady state at total reflux. Every internal flow is the
// boil-up, no distillate leaves, each unit boils at its bubble point, the stage
// and drum holdups take their specified values and the charge is split between
// the column and the pot; the homotopy fraction HOMFRAC moves the column's
// share of the charge from the pot (0) into the stages and the drum (1).
//
// The block has no ports and no submodels of its own: it reaches the pot, the
// stages, the condensers, the drum, the splitter, the distillate switches, the
// column's options and its profile arrays through external references to the
// column's properties of the same names. Column positions: 0 the drum, 1 the
// condenser, 2 .. NSTAGEACT - 1 the stages (2 the top one), NSTAGEACT the pot.
#pragma once

#include <functional>
#include <span>
#include <type_traits>

#include "../../column/condenser/condenserzw.h"
#include "../../column/refluxdrum/refluxdrumzw.h"
#include "../../column/refluxsplitzw.h"
#include "../../column/stage/stagezw.h"
#include "../../column/switchzw.h"
#include "../../frame/fixed_names.h"
#include "../../frame/frame.h"
#include "../../frame/table_helpers.h"
#include "../../pot/potzw.h"
#include "../../types/parameter_types.h"
#include "../../types/string_parameter_types.h"
#include "../../types/variable_types.h"

// The option sets of VALIDPHASES the equations test, as set literals.
// Two liquids on the stages and in the pot.
inline constexpr const char* kTrStageTwoLiquids = "Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"";
// Two liquids in the condenser and the drum.
inline constexpr const char* kTrCondenserTwoLiquids =
    "Vapor-Liquid-FreeWater\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-Liquid\"Vapor-Liquid-LiquidCondenser\"";
// A second liquid in the condenser (and drum) only.
inline constexpr const char* kTrCondenserOnly = "Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-LiquidCondenser\"";
// The phase sets that have no total-reflux state.
inline constexpr const char* kTrWithoutTotalReflux = "Liquid-Only\"Solid-Liquid\"Vapor-Liquid-Solid\"";

using QL_TrStages = QL_ARRAY_I<QL_STAGEZW, QL_STAGEZW>;
using QL_TrCondensers = QL_ARRAY_I<QL_CONDENSERZW, QL_CONDENSERZW>;
using QL_TrDrums = QL_ARRAY_I<QL_REFLUXDRUMZW, QL_REFLUXDRUMZW>;
using QL_TrSwitches = QL_ARRAY_I<QL_SWITCHZW, QL_SWITCHZW>;
using QL_TrProfileFractions = QL_ARRAY_I<QL_FRACTION, QL_FRACTION>;
using QL_TrProfileMoles = QL_ARRAY_I<QL_HOLDUP_MOL, QL_HOLDUP_MOL>;
using QL_TrProfileMasses = QL_ARRAY_I<QL_HOLDUP_MASS, QL_HOLDUP_MASS>;
using QL_TrProfileVolumes = QL_ARRAY_I<QL_VOLUME, QL_VOLUME>;
using QL_TrProfileTemperatures = QL_ARRAY_I<QL_TEMPERATURE, QL_TEMPERATURE>;
using QL_TrProfileMoleFractions = QL_ARRAY_IS<QL_MOLEFRACTION, QL_MOLEFRACTION>;
using QL_TrProfileMassFractions = QL_ARRAY_IS<QL_MASSFRACTION, QL_MASSFRACTION>;

// The members in construction order: the external references in ascending
// order of their names, then the own properties. A KEYED or INDEXED row is
// the array and its generated index set, declared after the array and
// registered before it.
// clang-format off
#define QL_TOTALREFLUXZW_MEMBERS(ROW) \
  ROW(EXTERNAL, ALLSTAGESP,           QL_INTEGERSET,             nullptr) \
  ROW(EXTERNAL, COND2,                QL_LOGICALPARAMETER,       nullptr) \
  ROW(EXTERNAL, CONDENSER,            QL_CONDENSERZW,            nullptr) \
  ROW(EXTERNAL, CONDENSER2,           QL_TrCondensers,           nullptr) \
  ROW(EXTERNAL, DRUM,                 QL_TrDrums,                nullptr) \
  ROW(EXTERNAL, FIXEDPHOLDUPFLOWMETH, QL_STRINGPARAMETER,        nullptr) \
  ROW(EXTERNAL, HEATCAP,              QL_LOGICALPARAMETER,       nullptr) \
  ROW(EXTERNAL, HEATLOSS,             QL_LOGICALPARAMETER,       nullptr) \
  ROW(EXTERNAL, HOLDUPBASIS,          QL_STRINGPARAMETER,        nullptr) \
  ROW(EXTERNAL, INITIALCOND,          QL_STRINGPARAMETER,        nullptr) \
  ROW(EXTERNAL, INITMODE,             QL_STRINGPARAMETER,        nullptr) \
  ROW(EXTERNAL, KEYCOMPS,             QL_STRINGSET,              nullptr) \
  ROW(EXTERNAL, LF,                   QL_TrProfileFractions,     nullptr) \
  ROW(EXTERNAL, LF1,                  QL_TrProfileFractions,     nullptr) \
  ROW(EXTERNAL, LF2,                  QL_TrProfileFractions,     nullptr) \
  ROW(EXTERNAL, LIQ1DISTSWITCH,       QL_TrSwitches,             nullptr) \
  ROW(EXTERNAL, LIQ2DISTSWITCH,       QL_TrSwitches,             nullptr) \
  ROW(EXTERNAL, LIQDISTSWITCH,        QL_TrSwitches,             nullptr) \
  ROW(EXTERNAL, LIQIDMETHOD,          QL_STRINGPARAMETER,        nullptr) \
  ROW(EXTERNAL, ML,                   QL_TrProfileMoles,         nullptr) \
  ROW(EXTERNAL, ML1,                  QL_TrProfileMoles,         nullptr) \
  ROW(EXTERNAL, ML2,                  QL_TrProfileMoles,         nullptr) \
  ROW(EXTERNAL, MML,                  QL_TrProfileMasses,        nullptr) \
  ROW(EXTERNAL, MML1,                 QL_TrProfileMasses,        nullptr) \
  ROW(EXTERNAL, MML2,                 QL_TrProfileMasses,        nullptr) \
  ROW(EXTERNAL, MMV,                  QL_TrProfileMasses,        nullptr) \
  ROW(EXTERNAL, MSCALE,               QL_REALPARAMETER,          nullptr) \
  ROW(EXTERNAL, MV,                   QL_TrProfileMoles,         nullptr) \
  ROW(EXTERNAL, MWC,                  QL_ARRAY_S<QL_MOLWEIGHT>,  nullptr) \
  ROW(EXTERNAL, NSTAGEACT,            QL_INTEGERPARAMETER,       nullptr) \
  ROW(EXTERNAL, POT,                  QL_POTZW,                  nullptr) \
  ROW(EXTERNAL, REFLUXDRUM,           QL_STRINGPARAMETER,        nullptr) \
  ROW(EXTERNAL, SPLIT,                QL_REFLUXSPLITZW,          nullptr) \
  ROW(EXTERNAL, STAGE,                QL_TrStages,               nullptr) \
  ROW(EXTERNAL, STAGES,               QL_INTEGERSET,             nullptr) \
  ROW(EXTERNAL, T,                    QL_TrProfileTemperatures,  nullptr) \
  ROW(EXTERNAL, TAMB,                 QL_TEMPERATURE,            nullptr) \
  ROW(EXTERNAL, TEARSTAGEINLETCOMP,   QL_STRINGPARAMETER,        nullptr) \
  ROW(EXTERNAL, VALIDPHASES,          QL_STRINGPARAMETER,        nullptr) \
  ROW(EXTERNAL, VF,                   QL_TrProfileFractions,     nullptr) \
  ROW(EXTERNAL, VL,                   QL_TrProfileVolumes,       nullptr) \
  ROW(EXTERNAL, VL1,                  QL_TrProfileVolumes,       nullptr) \
  ROW(EXTERNAL, VL2,                  QL_TrProfileVolumes,       nullptr) \
  ROW(EXTERNAL, VV,                   QL_TrProfileVolumes,       nullptr) \
  ROW(EXTERNAL, X,                    QL_TrProfileMoleFractions, nullptr) \
  ROW(EXTERNAL, X1,                   QL_TrProfileMoleFractions, nullptr) \
  ROW(EXTERNAL, X2,                   QL_TrProfileMoleFractions, nullptr) \
  ROW(EXTERNAL, XM,                   QL_TrProfileMassFractions, nullptr) \
  ROW(EXTERNAL, XM1,                  QL_TrProfileMassFractions, nullptr) \
  ROW(EXTERNAL, XM2,                  QL_TrProfileMassFractions, nullptr) \
  ROW(EXTERNAL, Y,                    QL_TrProfileMoleFractions, nullptr) \
  ROW(EXTERNAL, YM,                   QL_TrProfileMassFractions, nullptr) \
  ROW(OWN,      COMPBASIS,            QL_COMPBASISPARAM,                   "Charge composition basis") \
  ROW(OWN,      RIGOR,                QL_STRINGPARAMETER,                  "Parameter for 3 phase flash") \
  ROW(OWN,      ALLSTAGES,            QL_INTEGERSET,                       "Set of stages") \
  ROW(OWN,      HEADTYPE,             QL_HEADTYPEPARAM,                    "Pot head type") \
  ROW(OWN,      TOPHEAD,              QL_HEADTYPEPARAM,                    "Top head type") \
  ROW(OWN,      BOTTOMHEAD,           QL_HEADTYPEPARAM,                    "Bottom head type") \
  ROW(OWN,      ORIENTATION,          QL_ORIENTATIONPARAM,                 "Pot orientation") \
  ROW(OWN,      LIQLEV,               QL_YESNO,                            "Calculate liquid level") \
  ROW(KEYED,    KEYCOMPSA,            QL_ARRAY_S<QL_STRINGPARAMETER>,      nullptr) \
  ROW(OWN,      MCPOT,                QL_ARRAY_S<QL_HOLDUP_MOL>,           "Torn Pot component molar holdups") \
  ROW(OWN,      MCPOTNEW,             QL_ARRAY_S<QL_HOLDUP_MOL>,           "Pot component molar holdups") \
  ROW(OWN,      MCCHARGE,             QL_ARRAY_S<QL_HOLDUP_MOL>,           "Charge component molar holdups") \
  ROW(OWN,      MCFINAL,              QL_ARRAY_S<QL_HOLDUP_MOL>,           "Final component molar holdups") \
  ROW(OWN,      MCREST,               QL_ARRAY_S<QL_HOLDUP_MOL>,           "Sum of stage Mcs") \
  ROW(OWN,      MCHARGE,              QL_HOLDUP_MOL,                       "Total molar charge") \
  ROW(OWN,      MMCHARGE,             QL_HOLDUP_MASS,                      "Total mass charge") \
  ROW(OWN,      ZCHARGE,              QL_ARRAY_S<QL_MOLEFRACTION>,         "Charge mole fractions") \
  ROW(OWN,      ZMCHARGE,             QL_ARRAY_S<QL_MASSFRACTION>,         "Charge mass fractions") \
  ROW(OWN,      MWCHARGE,             QL_MOLWEIGHT,                        "Charge molar weight") \
  ROW(OWN,      XPOT,                 QL_ARRAY_S<QL_MOLEFRACTION>,         "Liquid composition for pot") \
  ROW(OWN,      X1POT,                QL_ARRAY_S<QL_MOLEFRACTION>,         "Liquid 1 composition for pot") \
  ROW(OWN,      X2POT,                QL_ARRAY_S<QL_MOLEFRACTION>,         "Liquid 2 composition for pot") \
  ROW(INDEXED,  M,                    QL_ARRAY_I<QL_HOLDUP_MOL>,           "Stage molar holdups") \
  ROW(INDEXED,  MM,                   QL_ARRAY_I<QL_HOLDUP_MASS>,          "Stage mass holdups") \
  ROW(INDEXED,  V,                    QL_ARRAY_I<QL_VOLUME>,               "Stage volume holdups") \
  ROW(OWN,      RHOL,                 QL_ARRAY_I<QL_DENS_MOL_LIQ>,         "Liquid molar density") \
  ROW(OWN,      RHOL1,                QL_ARRAY_I<QL_DENS_MOL_LIQ>,         "Liquid 1 molar density") \
  ROW(OWN,      RHOL2,                QL_ARRAY_I<QL_DENS_MOL_LIQ>,         "Liquid 2 molar density") \
  ROW(OWN,      RHOV,                 QL_ARRAY_I<QL_DENS_MOL_VAP>,         "Vapor molar density") \
  ROW(OWN,      MWL,                  QL_ARRAY_I<QL_MOLWEIGHT>,            "Liquid molar weight") \
  ROW(OWN,      MWL1,                 QL_ARRAY_I<QL_MOLWEIGHT>,            "Liquid 1 molar weight") \
  ROW(OWN,      MWL2,                 QL_ARRAY_I<QL_MOLWEIGHT>,            "Liquid 2 molar weight") \
  ROW(OWN,      MWV,                  QL_ARRAY_I<QL_MOLWEIGHT>,            "Vapor molar weight") \
  ROW(INDEXED,  MC,                   QL_ARRAY_IS<QL_HOLDUP_MOL>,          "Stage component molar holdups") \
  ROW(OWN,      HV,                   QL_ARRAY_I<QL_ENTH_MOL_VAP>,         "Vapor enthalpy") \
  ROW(OWN,      HL,                   QL_ARRAY_I<QL_ENTH_MOL_LIQ>,         "Liquid enthalpy") \
  ROW(OWN,      HL1,                  QL_ARRAY_I<QL_ENTH_MOL_LIQ>,         "Liquid 1 enthalpy") \
  ROW(OWN,      HL2,                  QL_ARRAY_I<QL_ENTH_MOL_LIQ>,         "Liquid 2 enthalpy") \
  ROW(OWN,      VFBUB,                QL_VAPFRACTION,                      "Vapor fraction at bubble point") \
  ROW(OWN,      HOMFRAC,              QL_FRACTION,                         "Fraction varied by Homotopy") \
  ROW(OWN,      HOMFRACD,             QL_REALVARIABLE,                     "Dummy variable to make homfrac active") \
  ROW(OWN,      POTD,                 QL_LENGTH,                           "Pot diameter") \
  ROW(OWN,      POTL,                 QL_LENGTH,                           "Pot height. If head type is elliptical or hemispherical, this is excluding the head length") \
  ROW(OWN,      CONEHEIGHT,           QL_LENGTH,                           "Height of conical head") \
  ROW(OWN,      FD,                   QL_RATIO_,                           "Ratio of dish radius to vessel diameter for torispherical heads") \
  ROW(OWN,      KD,                   QL_RATIO_,                           "Ratio of knuckle radius to vessel diameter for torispherical heads") \
  ROW(OWN,      POTLEVEL,             QL_LENGTH,                           "Pot liquid level") \
  ROW(OWN,      POTVL,                QL_VOLUME,                           "Pot liquid volume") \
  ROW(OWN,      POTV,                 QL_VOLUME,                           "Pot volume") \
  ROW(OWN,      POTT,                 QL_TEMPERATURE,                      "Pot temperature") \
  ROW(OWN,      POTP,                 QL_PRESSURE,                         "Pot pressure") \
  ROW(OWN,      POTMWL,               QL_MOLWEIGHT,                        "Pot liquid molar weight") \
  ROW(OWN,      BOILUPRATE,           QL_FLOW_MOL,                         "Molar boilup rate") \
  ROW(OWN,      MASSBOILUPRATE,       QL_FLOW_MASS,                        "Molar boilup rate") \
  ROW(OWN,      Q,                    QL_ENTHFLOW,                         "Pot duty")
// clang-format on

class QL_TOTALREFLUXZW : public QL_Generated<QL_TOTALREFLUXZW, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TOTALREFLUXZW)
  static const char* IdentityText() { return "Model TOTALREFLUXZW\tV12"; }

  QL_TOTALREFLUXZW_MEMBERS(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

 private:
  // The units, looked up afresh at each use.
  QL_POTZW& Pot() { return *POT; }
  QL_CONDENSERZW& Condenser() { return *CONDENSER; }
  QL_STAGEZW& Stage(int i) { return (*STAGE).Find(i); }
  QL_REFLUXDRUMZW& Drum() { return (*DRUM).Find(1); }
  bool HasDrum(EquationBuilder& b) { return b.Is(*REFLUXDRUM, "Yes"); }
  // VALIDPHASES in one of the option sets above.
  bool PhasesIn(EquationBuilder& b, const char* set) { return QL_In(b.Text(*VALIDPHASES), set); }

  // The equation section's refusals, checked before any equation is built.
  void Refusals(EquationBuilder& b);
  // Blocks of the equation section, in build order.
  void HoldupSpecifications(EquationBuilder& b);
  void PressureSpecifications(EquationBuilder& b);
  void ChargeRelations(EquationBuilder& b);
  void PhaseProperties(EquationBuilder& b);
  void Holdups(EquationBuilder& b);
  void Inventory(EquationBuilder& b);
  void Equilibrium(EquationBuilder& b);
  void Closures(EquationBuilder& b);
  void Streams(EquationBuilder& b);
  void Overhead(EquationBuilder& b);
  void Profiles(EquationBuilder& b);

  // The flows of equations first .. last that carry the boil-up (or its
  // share by a liquid fraction), each where its condition holds; i is the
  // stage of the stage rows.
  void Boilup(EquationBuilder& b, int first, int last, int i = 0);

  // The flash that sets a unit's bubble point: two-phase, or three-phase
  // with "DECANT" or with the key components.
  enum class Flash { TwoPhase, Decant, KeyComponents };
  // Flash equation eqn of unit u fed with feed(c) over the block's
  // components at u's pressure and VFBUB: the two-phase flash gives T, Y,
  // the liquid (u's X, or liquid where given), HV and HL; the three-phase
  // ones T, Y, X1, X2, LF2, HV, HL1 and HL2.
  template <class U>
  void FlashUnit(EquationBuilder& b, int eqn, Flash kind, U& u, const std::function<QL_VarParam&(const char*)>& feed,
                 QL_ARRAY_S<QL_MOLEFRACTION>* liquid = nullptr);

  // The column's share of component c held in a unit: (HOMFRAC * m) * x.
  Ex Held(Ex m, Ex x) { return (Ex(HOMFRAC) * m) * x; }

  // The procedure equation "QL_Eqn<eqn>" in the group of that offset, with its
  // call site's identifier, mode and torn flag from the call-site table; a
  // property procedure carries the block's component list.
  template <class P>
  void Call(EquationBuilder& b, int eqn, int offset, const std::function<void(QL_ProcArgs&)>& args);
};

// The mean of two liquids' quantities weighted by the liquid-2 fraction:
// ((1 - lf2) * first) + (lf2 * second).
Ex QL_TrMixed(Ex lf2, Ex first, Ex second);

// One procedure call site of the block: its equation number, identifier,
// mode constant and torn flag.
struct QL_TrCallSite {
  int eqn;
  int id;
  int mode;
  int torn;
};
// The site of equation eqn; a number the table lacks fails, naming it.
const QL_TrCallSite& QL_TrCallSiteOf(int eqn);
// The site of equation eqn in a block's table; a number the table lacks
// fails, naming the block's type and the equation.
const QL_TrCallSite& QL_TrSiteIn(std::span<const QL_TrCallSite> sites, int eqn, const char* type);

// The procedure equation "QL_Eqn<eqn>" of a call site in the group of that
// offset; a property procedure or a flash carries the block's component list.
template <class P>
void QL_TrCall(EquationBuilder& b, QL_COMPONENTLISTNAME& list, const QL_TrCallSite& site, int offset,
               const std::function<void(QL_ProcArgs&)>& args) {
  const char* name = QL_NumberedName("QL_Eqn", site.eqn);
  if constexpr (std::is_constructible_v<P, bool, int, QL_COMPONENTLISTNAME*>)
    b.Procedure<P>(name, offset, site.id, site.torn, site.mode, args, &list);
  else
    b.Procedure<P>(name, offset, site.id, site.torn, site.mode, args);
}

template <class P>
void QL_TOTALREFLUXZW::Call(EquationBuilder& b, int eqn, int offset, const std::function<void(QL_ProcArgs&)>& args) {
  QL_TrCall<P>(b, ComponentList, QL_TrCallSiteOf(eqn), offset, args);
}
