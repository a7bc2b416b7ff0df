#include "simple_pliq.h"

QL_GENERATED_DEFINE(QL_SIMPLE_PLIQ)

namespace {
const QL_SimplePhaseForm kForm{"Liquid", 71, {"QL_Eqn1", "QL_Eqn2", "QL_Eqn3", "QL_Eqn4", "QL_Eqn5", "QL_Eqn6", "QL_Eqn7"}};
}  // namespace

void QL_SIMPLE_PLIQ::PropertyList(QL_Registrar& r) {
  QL_RegisterReferences(r, {{C_TO_K, QL_FamilyGlobal::C_TO_K}, {TREF_SP, QL_FamilyGlobal::TREF_SP}},
                        {{COMPPRIMARYPHASE, "COMPPRIMARYPHASE"}, {CPMC, "CPMC"}, {MWC, "MWC"}, {RHOMC, "RHOMC"}});
  r(X, "X", "Mole fraction")(T, "T", "Temperature")(P, "P", "Pressure")(LCOMP, "LCOMP")(XL, "XL");
  r(XM, "XM", "Liquid mass fraction")(RHO, "RHO", "Mixure mass density")(CP, "CP", "Mixure mole heat capacity");
  r(CPM, "CPM", "Mixure mass heat capacity")(MW, "MW", "Mixure molar weight")(H, "H", "Molar enthalpy");
  r(SIGMAXL, "SIGMAXL");
}

void QL_SIMPLE_PLIQ::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&X, &LCOMP, &XL, &XM}) a->SetDim(*ComponentList);
}

void QL_SIMPLE_PLIQ::Assignments(QL_Assigner& s) { QL_SimplePhaseStatements(s, *this, kForm, {X, XL, XM, LCOMP}); }

void QL_SIMPLE_PLIQ::Equations(EquationBuilder& b) { QL_SimplePhaseEquations(b, *this, kForm, {X, XL, XM, LCOMP}); }
