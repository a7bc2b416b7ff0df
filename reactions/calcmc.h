// The initial charge of a reactor. A charge given by its total mass or moles
// and its composition as mass or mole fractions or concentrations becomes
// component holdups. With nitrogen added (ADDN2) the holdups are given and a
// flash at T and P with the vessel volume finds the inert that fills the vapour
// space; without phase equilibrium the charge is split into its liquid,
// vapour and solid holdups. The phase split comes from the rigorous flash and
// density routines or from one of four optional simple-flash submodels.
#pragma once

#include "../frame/frame.h"
#include "../properties/simple_flash2.h"
#include "../types/parameter_types.h"
#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"

// The members in declaration and registration order. ROW(name, class, the
// constructor's full flag (none for references and arrays), description);
// SUB(array) is an optional simple-flash submodel: its array is declared before
// its index set QL_<array>_SET1 and registered after it.
// clang-format off
#define QL_CALCMC_MEMBERS(ROW, SUB) \
  ROW(GLOBALTIMESCALER, QL_Global<QL_TIMESCALERPARAMETER>, ,     "Seconds per model time unit") \
  ROW(CHARGEBASIS,      QL_FLOWBASISVAL,                   true, "Charge basis") \
  ROW(COMPCHARGEBASIS,  QL_COMPONENTBASISPARAM,            true, "Component charge basis") \
  ROW(CM,               QL_ARRAY_S<QL_CONC_MASS>,          ,     "Initial charge overall mass concentration") \
  ROW(C,                QL_ARRAY_S<QL_CONC_MOLE>,          ,     "Initial charge overall mole concentration") \
  ROW(MM,               QL_HOLDUP_MASS,                    true, "Initial total mass holdup in reactor") \
  ROW(M,                QL_HOLDUP_MOL,                     true, "Initial total mole holdup in reactor") \
  ROW(MMC,              QL_ARRAY_S<QL_HOLDUP_MASS>,        ,     "Initial component holdup in reactor") \
  ROW(ZM,               QL_ARRAY_S<QL_FRACTION>,           ,     "Initial calculated charge overall fraction") \
  ROW(MC,               QL_ARRAY_S<QL_HOLDUP_MOL>,         ,     "Initial calculated component holdup in reactor") \
  ROW(Z,                QL_ARRAY_S<QL_MOLEFRACTION>,       ,     "Initial calculated charge overall fraction") \
  ROW(MWC,              QL_ARRAY_S<QL_MOLWEIGHT>,          ,     "Component molar weights") \
  ROW(PROPOPTION,       QL_PROPMODETYPE,                   true, "Property calculation method") \
  ROW(SOLIDCOMPS,       QL_STRINGSET,                      true, "Solid components") \
  ROW(NONSOLIDCOMPS,    QL_STRINGSET,                      true, "Non Solid components") \
  ROW(PHASEEQUILIBRIUM, QL_YESNO,                          true, "Phase Equilibrium") \
  ROW(MLC_NE,           QL_ARRAY_S<QL_HOLDUP_MOL>,         ,     "Liquid component molar holdup") \
  ROW(MVC_NE,           QL_ARRAY_S<QL_HOLDUP_MOL>,         ,     "Vapor component molar holdup") \
  ROW(VALIDPHASES,      QL_PHASETYPE,                      true, "Reactor phase") \
  ROW(Y,                QL_ARRAY_S<QL_MOLEFRACTION>,       ,     "Vapor equilibrium molefraction") \
  ROW(X,                QL_ARRAY_S<QL_MOLEFRACTION>,       ,     "Liquid equilibrium molefraction") \
  ROW(X1,               QL_ARRAY_S<QL_MOLEFRACTION>,       ,     "Liquid 1 equilibrium molefraction") \
  ROW(X2,               QL_ARRAY_S<QL_MOLEFRACTION>,       ,     "Liquid 2 equilibrium molefraction") \
  ROW(T,                QL_TEMPERATURE,                    true, "Temperature") \
  ROW(P,                QL_PRESSURE,                       true, "Pressure") \
  ROW(H,                QL_ENTH_MOL,                       true, "Molar enthalpy") \
  ROW(HL,               QL_ENTH_MOL_LIQ,                   true, "Liquid molar enthalpy") \
  ROW(HL1,              QL_ENTH_MOL_LIQ,                   true, "Liquid 1 molar enthalpy") \
  ROW(HL2,              QL_ENTH_MOL_LIQ,                   true, "Liquid 2 molar enthalpy") \
  ROW(HV,               QL_ENTH_MOL_VAP,                   true, "Vapor molar enthalpy") \
  ROW(LF,               QL_LIQFRACTION,                    true, "Liquid mole fraction") \
  ROW(LF1,              QL_LIQFRACTION,                    true, "Liquid 1 mole fraction") \
  ROW(LF2,              QL_LIQFRACTION,                    true, "Liquid 2 mole fraction") \
  ROW(VF,               QL_VAPFRACTION,                    true, "Vapor mole fraction") \
  ROW(ML,               QL_HOLDUP_MOL,                     true, "Total liquid moles in reactor") \
  ROW(ML1,              QL_HOLDUP_MOL,                     true, "Total liquid 1 moles in reactor") \
  ROW(ML2,              QL_HOLDUP_MOL,                     true, "Total liquid 2 moles in reactor") \
  ROW(MV,               QL_HOLDUP_MOL,                     true, "Total vapor moles in reactor") \
  ROW(MLC,              QL_ARRAY_S<QL_HOLDUP_MOL>,         ,     "Liquid component molar holdup") \
  ROW(MSC,              QL_ARRAY_S<QL_HOLDUP_MOL>,         ,     "Solid component molar holdup") \
  ROW(MVLS,             QL_HOLDUP_MOL,                     true, "Total non-solid moles in reactor") \
  ROW(MVLSC,            QL_ARRAY_S<QL_HOLDUP_MOL>,         ,     "Non-solid component molar holdup") \
  ROW(ZVLS,             QL_ARRAY_S<QL_MOLEFRACTION>,       ,     "Mole fraction of non-solid components (when solids present)") \
  ROW(RHO,              QL_DENS_MOL,                       true, "Molar density") \
  ROW(RHOL,             QL_DENS_MOL_LIQ,                   true, "Liquid molar density") \
  ROW(RHOL1,            QL_DENS_MOL_LIQ,                   true, "Liquid 1 molar density") \
  ROW(RHOL2,            QL_DENS_MOL_LIQ,                   true, "Liquid 2 molar density") \
  ROW(RHOV,             QL_DENS_MOL_VAP,                   true, "Vapor molar density") \
  ROW(RIGOR,            QL_STRINGPARAMETER,                true, "Parameter for 3 phase flash") \
  ROW(COMPPRIMARYPHASE, QL_ARRAY_S<QL_PRIMARYPHASETYPE>,   ,     "Component primary phase to use in simple properties") \
  ROW(RHOMC,            QL_ARRAY_S<QL_DENSMASSPARAM>,      ,     "component mass density") \
  ROW(CPMC,             QL_ARRAY_S<QL_CPMASSPARAM>,        ,     "component mass capacity") \
  ROW(CPM,              QL_CP_MASS,                        true, "Mass specific heat capacity") \
  ROW(HUSER,            QL_ARRAY_S<QL_K_VALUE>,            ,     "Component Henry's constant") \
  ROW(HUNITS,           QL_ARRAY_S<QL_HUNITSPARAM>,        ,     "Units used for Henry's law constant") \
  ROW(VREACTOR,         QL_VOLUME,                         true, "Reactor volume") \
  ROW(INERT,            QL_STRINGPARAMETER,                true, "Inert required to calculate initial holdups for two phase system") \
  ROW(ADDN2,            QL_LOGICALPARAMETER,               true, nullptr) \
  ROW(ZLOCAL,           QL_ARRAY_S<QL_MOLEFRACTION>,       ,     nullptr) \
  ROW(MTOT,             QL_HOLDUP_MOL,                     true, nullptr) \
  ROW(ISACTIVE,         QL_LOGICALPARAMETER,               true, nullptr) \
  ROW(DORUN,            QL_LOGICALPARAMETER,               true, "Do a run in InitializeAddingN2") \
  ROW(TIMESCALER,       QL_TIMESCALERPARAMETER,            true, nullptr) \
  SUB(PFLASH2SIMPLE) \
  SUB(PFLASH2SSIMPLE) \
  SUB(SIMPLEFLASH2INIT) \
  SUB(SIMPLEFLASH2SINIT)
// clang-format on

class QL_CALCMC final : public QL_Generated<QL_CALCMC, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_CALCMC)
  static const char* IdentityText() { return "Model CALCMC\tV12"; }

  using SimpleFlashes = QL_ARRAY_I<QL_SIMPLE_FLASH2, QL_SIMPLE_FLASH2>;
#define QL_CALCMC_DECLARE(NAME, CLASS, FULL, DESC) CLASS NAME{FULL};
#define QL_CALCMC_DECLARE_SUBMODEL(NAME) \
  SimpleFlashes NAME;                    \
  QL_INTEGERSET QL_##NAME##_SET1;
  QL_CALCMC_MEMBERS(QL_CALCMC_DECLARE, QL_CALCMC_DECLARE_SUBMODEL)
#undef QL_CALCMC_DECLARE
#undef QL_CALCMC_DECLARE_SUBMODEL

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

  // "InitializeAddingN2", the inert-fill initialisation.
  const char16_t* Script(const char16_t* name, int) override;

  // The four optional simple flashes, in the order of the property list.
  enum Flash { VaporLiquid, VaporLiquidSolid, VaporLiquidInit, VaporLiquidSolidInit };
  // Whether the simple flash exists under the current options: the condition
  // its index set is filled by and its ties are declared under.
  bool Holds(Flash f);

 private:
  void DegreesOfFreedom(QL_Assigner& s);
  void SimpleFlashTies(EquationBuilder& b);
  void ChargeBasis(EquationBuilder& b);
  void NitrogenFill(EquationBuilder& b);
  void NonEquilibriumSplit(EquationBuilder& b);
};
