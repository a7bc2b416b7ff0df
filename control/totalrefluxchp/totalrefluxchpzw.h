// The total-reflux initialisation block of the batch column when the stage
// pressures and holdups are calculated: it brings the charged column to a
// steady state at total reflux along a pressure profile of its own (P over
// the stage numbers), with the stage and drum holdups torn (MLTR, MVTR) and
// the charge split between the column and the pot; the homotopy fraction
// HOMFRAC moves the column's share of the charge from the pot (0) into the
// stages and the drum (1).
//
// The block has no ports and no submodels of its own: it reaches the units,
// the column's options and its profile arrays through external references to
// the column's properties of the same names. Stage numbers: 1 the condenser
// (with the drum), 2 .. NSTAGEACT - 1 the stages, NSTAGEACT the pot; in the
// column's profiles 0 is the drum.
#pragma once

#include <functional>

#include "../../procedures/flash_procs.h"
#include "../totalreflux/totalrefluxzw.h"

using QL_TrProfileFlows = QL_ARRAY_I<QL_FLOW_MOL, QL_FLOW_MOL>;
using QL_TrProfileMassFlows = QL_ARRAY_I<QL_FLOW_MASS, QL_FLOW_MASS>;

// The members in registration order: the flowsheet globals and the external
// references, each in lower-case name order, then the own properties. A KEYED
// or INDEXED row is the array and its generated index set, declared after the
// array and registered before it.
// clang-format off
#define QL_TOTALREFLUXCHPZW_MEMBERS(ROW) \
  ROW(GLOBAL,   BARM3_TO_GJ,          QL_REALPARAMETER,          nullptr) \
  ROW(GLOBAL,   DEL_VL,               QL_REALPARAMETER,          nullptr) \
  ROW(GLOBAL,   DELTA_T,              QL_REALPARAMETER,          nullptr) \
  ROW(GLOBAL,   T_MAX,                QL_REALPARAMETER,          "Temperature upper limit (C)") \
  ROW(GLOBAL,   T_MIN,                QL_REALPARAMETER,          "Temperature lower limit (C)") \
  ROW(EXTERNAL, ALLSTAGESP,           QL_INTEGERSET,             nullptr) \
  ROW(EXTERNAL, COND2,                QL_LOGICALPARAMETER,       nullptr) \
  ROW(EXTERNAL, CONDENSER,            QL_CONDENSERZW,            nullptr) \
  ROW(EXTERNAL, CONDENSER2,           QL_TrCondensers,           nullptr) \
  ROW(EXTERNAL, DRUM,                 QL_TrDrums,                nullptr) \
  ROW(EXTERNAL, FL1OUT,               QL_TrProfileFlows,         nullptr) \
  ROW(EXTERNAL, FL2OUT,               QL_TrProfileFlows,         nullptr) \
  ROW(EXTERNAL, FLOUT,                QL_TrProfileFlows,         nullptr) \
  ROW(EXTERNAL, FML1OUT,              QL_TrProfileMassFlows,     nullptr) \
  ROW(EXTERNAL, FML2OUT,              QL_TrProfileMassFlows,     nullptr) \
  ROW(EXTERNAL, FMLOUT,               QL_TrProfileMassFlows,     nullptr) \
  ROW(EXTERNAL, FMVOUT,               QL_TrProfileMassFlows,     nullptr) \
  ROW(EXTERNAL, FVOUT,                QL_TrProfileFlows,         nullptr) \
  ROW(EXTERNAL, HEATCAP,              QL_LOGICALPARAMETER,       nullptr) \
  ROW(EXTERNAL, HEATLOSS,             QL_LOGICALPARAMETER,       nullptr) \
  ROW(EXTERNAL, INITIALCOND,          QL_STRINGPARAMETER,        nullptr) \
  ROW(EXTERNAL, INITMODE,             QL_STRINGPARAMETER,        nullptr) \
  ROW(EXTERNAL, KEYCOMPS,             QL_STRINGSET,              nullptr) \
  ROW(EXTERNAL, LF,                   QL_TrProfileFractions,     nullptr) \
  ROW(EXTERNAL, LF1,                  QL_TrProfileFractions,     nullptr) \
  ROW(EXTERNAL, LF2,                  QL_TrProfileFractions,     nullptr) \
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
  ROW(EXTERNAL, T,                    QL_TrProfileTemperatures,  nullptr) \
  ROW(EXTERNAL, TAMB,                 QL_TEMPERATURE,            nullptr) \
  ROW(EXTERNAL, TEARHOLDUPS,          QL_STRINGPARAMETER,        nullptr) \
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
  ROW(OWN,      PI,                   QL_REALPARAMETER,                    nullptr) \
  ROW(OWN,      COMPBASIS,            QL_COMPBASISPARAM,                   "Charge composition basis") \
  ROW(OWN,      RIGOR,                QL_STRINGPARAMETER,                  "Parameter for 3 phase flash") \
  ROW(OWN,      ALLSTAGES,            QL_INTEGERSET,                       "Set of stages") \
  ROW(OWN,      STAGES,               QL_INTEGERSET,                       nullptr) \
  ROW(OWN,      HEADTYPE,             QL_HEADTYPEPARAM,                    "Pot head type") \
  ROW(OWN,      TOPHEAD,              QL_HEADTYPEPARAM,                    "Top head type") \
  ROW(OWN,      BOTTOMHEAD,           QL_HEADTYPEPARAM,                    "Bottom head type") \
  ROW(OWN,      ORIENTATION,          QL_ORIENTATIONPARAM,                 "Pot orientation") \
  ROW(OWN,      LIQLEV,               QL_YESNO,                            "Calculate liquid level") \
  ROW(KEYED,    KEYCOMPSA,            QL_ARRAY_S<QL_STRINGPARAMETER>,      nullptr) \
  ROW(INDEXED,  MLTR,                 QL_ARRAY_I<QL_HOLDUP_MOL>,           "Stage liquid molar holdups") \
  ROW(INDEXED,  MLINT,                QL_ARRAY_I<QL_HOLDUP_MOL>,           "Stage liquid molar holdups") \
  ROW(OWN,      DRUMMLT,              QL_HOLDUP_MOL,                       nullptr) \
  ROW(INDEXED,  MVTR,                 QL_ARRAY_I<QL_HOLDUP_MOL>,           "Stage vapor molar holdups") \
  ROW(INDEXED,  MVINT,                QL_ARRAY_I<QL_HOLDUP_MOL>,           "Stage vapor molar holdups") \
  ROW(OWN,      P_DIFF,               QL_ARRAY_I<QL_PRESS_DIFF>,           nullptr) \
  ROW(OWN,      P,                    QL_ARRAY_I<QL_PRESSURE>,             "Pressure") \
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
  ROW(OWN,      MPOT,                 QL_HOLDUP_MOL,                       "Pot molar holdup") \
  ROW(OWN,      MLPOT,                QL_HOLDUP_MOL,                       "Pot liquid molar holdup") \
  ROW(OWN,      MVPOT,                QL_HOLDUP_MOL,                       "Pot vapor molar holdup") \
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
  ROW(OWN,      D,                    QL_ARRAY_I<QL_LENGTH>,               "Column diameter") \
  ROW(OWN,      HT,                   QL_ARRAY_I<QL_LENGTH>,               "Spacing between trays") \
  ROW(OWN,      HW,                   QL_ARRAY_I<QL_LENGTH>,               "Weir height") \
  ROW(OWN,      LWD,                  QL_ARRAY_I<QL_FRACTION>,             "Ratio of weir length to column diameter") \
  ROW(OWN,      PCTACTIVE,            QL_ARRAY_I<QL_PERCENT>,              "The active area as a % of the column cross sectional area") \
  ROW(OWN,      PCTHOLE,              QL_ARRAY_I<QL_PERCENT>,              "Hole area as a % of the active area") \
  ROW(OWN,      CD,                   QL_ARRAY_I<QL_FRACTION>,             "Discharge coefficient") \
  ROW(OWN,      HETP,                 QL_ARRAY_I<QL_LENGTH>,               "Height equivalent to a theoretical plate") \
  ROW(OWN,      VOIDAGE,              QL_ARRAY_I<QL_FRACTION>,             "Packing voidage fraction") \
  ROW(OWN,      SPSURF,               QL_ARRAY_I<QL_SPEC_SURFACE_VOL>,     "Packing specific surface") \
  ROW(OWN,      VISCL,                QL_ARRAY_I<QL_VISC_LIQ>,             "Liquid viscosity") \
  ROW(OWN,      VISCV,                QL_ARRAY_I<QL_VISC_VAP>,             "Vapor viscosity") \
  ROW(OWN,      SURFL,                QL_ARRAY_I<QL_SURF_TENS>,            "Surface tension") \
  ROW(OWN,      Q,                    QL_ENTHFLOW,                         "Duty") \
  ROW(OWN,      DIN,                  QL_LENGTH,                           "Equivalent diameter of condenser inlet for pressure drop calculation") \
  ROW(OWN,      AO,                   QL_AREA,                             "Equivalent area of condenser inlet for pressure drop calculation") \
  ROW(OWN,      CONDDP,               QL_PRESS_DIFF,                       "Condenser inlet pressure drop") \
  ROW(OWN,      QCOND,                QL_ENTHFLOW,                         "Condenser duty") \
  ROW(OWN,      BOILUPRATE,           QL_FLOW_MOL,                         "Boilup rate at total reflux") \
  ROW(OWN,      MASSBOILUPRATE,       QL_FLOW_MASS,                        "Mass boilup rate at total reflux") \
  ROW(OWN,      BETA2,                QL_ARRAY_I<QL_LIQFRACTION>,          "1-Beta") \
  ROW(OWN,      DRUMLEVELR,           QL_LENGTH,                           "Liquid level in the reflux drum") \
  ROW(OWN,      HOMFRAC,              QL_FRACTION,                         "Fraction varied by Homotopy") \
  ROW(OWN,      HOMFRACD,             QL_REALVARIABLE,                     "Dummy variable to make HomFrac active")
// clang-format on

class QL_TOTALREFLUXCHPZW : public QL_Generated<QL_TOTALREFLUXCHPZW, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TOTALREFLUXCHPZW)
  static const char* IdentityText() { return "Model TOTALREFLUXCHPZW\tV12"; }

  QL_TOTALREFLUXCHPZW_MEMBERS(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void SubmodelAssignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

  // How many liquids the units hold, by VALIDPHASES, decided once per build.
  struct Phases {
    bool vaporLiquid;     // "Vapor-Liquid": one liquid in the condenser and the drum
    bool oneLiquid;       // A: one liquid on the stages and in the pot
    bool twoLiquids;      // B: two liquids on the stages and in the pot
    bool secondLiquid;    // C: a second liquid somewhere
    bool condenserOnly;   // D: a second liquid in the condenser and the drum only
  };
  Phases PhasesOf(EquationBuilder& b);

 private:
  // The units, looked up afresh at each use.
  QL_POTZW& Pot() { return *POT; }
  QL_CONDENSERZW& Condenser() { return *CONDENSER; }
  QL_STAGEZW& Stage(int i) { return (*STAGE).Find(i); }
  QL_REFLUXDRUMZW& Drum() { return (*DRUM).Find(1); }
  bool HasDrum(EquationBuilder& b) { return b.Is(*REFLUXDRUM, "Yes"); }

  // The settings the equations cannot describe, refused before any is built.
  void Refusals(EquationBuilder& b);
  // Blocks of the equation section, in build order.
  void Charge(EquationBuilder& b);
  void PhaseProperties(EquationBuilder& b, const Phases& ph);
  void Holdups(EquationBuilder& b, const Phases& ph);
  void ChargeSplit(EquationBuilder& b, const Phases& ph);
  void Flashes(EquationBuilder& b, const Phases& ph);
  void TwoLiquidFlashes(EquationBuilder& b, const Phases& ph);
  void DrumAndUnitStates(EquationBuilder& b);
  void VapourTraffic(EquationBuilder& b);
  void Internals(EquationBuilder& b);

  using Fractions = QL_ARRAY_S<QL_MOLEFRACTION>;
  // The bubble point of unit u at its pressure and VFBUB, fed with feed over
  // the block's components. The two-phase flash gives u's T, Y, the liquid
  // (into liquid), HV and HL; the three-phase one, with the key components
  // (equation keyEqn) or "DECANT" (decantEqn), gives T, Y, X1, X2, the
  // liquid-2 fraction (into lf2), HV, HL1 and HL2.
  template <class U>
  void TwoPhaseFlash(EquationBuilder& b, int eqn, U& u, Fractions& feed, Fractions& liquid);
  template <class U>
  void ThreePhaseFlash(EquationBuilder& b, bool keyComponents, int keyEqn, int decantEqn, U& u, Fractions& feed,
                       QL_VarParam& lf2);
  // The stages fed from the stage below: ALLSTAGES less {1, NSTAGEACT - 1, NSTAGEACT}.
  QL_SetValue StagesFedFromAStage(EquationBuilder& b);

  // The column stages: ALLSTAGES less {1, NSTAGEACT}.
  QL_SetValue ColumnStages(EquationBuilder& b);

  // The procedure equation "QL_Eqn<eqn>" in the group of that offset, with its
  // call site's identifier, mode and torn flag from the call-site table; a
  // property procedure or a flash carries the block's component list.
  template <class P>
  void Call(EquationBuilder& b, int eqn, int offset, const std::function<void(QL_ProcArgs&)>& args);
};

// The call site of equation eqn of the block; a number the table lacks fails,
// naming it.
const QL_TrCallSite& QL_TrChpCallSiteOf(int eqn);

// The liquid volume of a vertical cylinder of diameter d filled to level h:
// 0.25 * ((pi * d) * (d * h)).
Ex QL_CylinderVolume(Ex pi, Ex d, Ex h);

template <class U>
void QL_TOTALREFLUXCHPZW::TwoPhaseFlash(EquationBuilder& b, int eqn, U& u, Fractions& feed, Fractions& liquid) {
  QL_STRINGSET& components = *ComponentList;
  auto over = [&](Fractions& x) { return [&x](const char* c) -> QL_VarParam& { return x.Find(c); }; };
  Call<QLProc_PFLASHPV>(b, eqn, 951, [&](QL_ProcArgs& a) {
    a.Var(u.P).Var(VFBUB).Array(components, over(feed));
    a.Var(u.T).Array(components, over(u.Y)).Array(components, over(liquid)).Var(u.HV).Var(u.HL);
  });
}

template <class U>
void QL_TOTALREFLUXCHPZW::ThreePhaseFlash(EquationBuilder& b, bool keyComponents, int keyEqn, int decantEqn, U& u,
                                          Fractions& feed, QL_VarParam& lf2) {
  QL_STRINGSET& components = *ComponentList;
  auto over = [&](Fractions& x) { return [&x](const char* c) -> QL_VarParam& { return x.Find(c); }; };
  auto outputs = [&](QL_ProcArgs& a) {
    a.Var(u.T).Array(components, over(u.Y)).Array(components, over(u.X1)).Array(components, over(u.X2));
    a.Var(lf2).Var(u.HV).Var(u.HL1).Var(u.HL2);
  };
  if (keyComponents) {
    const RQValue keys = PotKeyComponents(b.SetOf(*KEYCOMPS));
    Call<QLProc_PFLASH3PVKC>(b, keyEqn, 951, [&](QL_ProcArgs& a) {
      a.Var(u.P).Var(VFBUB).Array(components, over(feed));
      a.Var(RIGOR).Var(*LIQIDMETHOD).Array(keys, [&](const char* k) -> QL_VarParam& { return KEYCOMPSA.Find(k); });
      outputs(a);
    });
  } else {
    Call<QLProc_PFLASH3PV>(b, decantEqn, 951, [&](QL_ProcArgs& a) {
      a.Var(u.P).Var(VFBUB).Array(components, over(feed)).Str("DECANT");
      outputs(a);
    });
  }
}

template <class P>
void QL_TOTALREFLUXCHPZW::Call(EquationBuilder& b, int eqn, int offset, const std::function<void(QL_ProcArgs&)>& args) {
  QL_TrCall<P>(b, ComponentList, QL_TrChpCallSiteOf(eqn), offset, args);
}
