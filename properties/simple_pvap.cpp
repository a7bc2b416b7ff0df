#include "simple_pvap.h"

QL_GENERATED_DEFINE(QL_SIMPLE_PVAP)

namespace {
const QL_SimplePhaseForm kForm{"Vapor", 106, {"ylcalc", "mascomp", "molweight", "density", "Cpmass", "CpMol", "Enthalpy"}};
}  // namespace

void QL_SIMPLE_PVAP::PropertyList(QL_Registrar& r) {
  QL_RegisterReferences(
      r, {{C_TO_K, QL_FamilyGlobal::C_TO_K}, {RGAS, QL_FamilyGlobal::RGAS}, {TREF_SP, QL_FamilyGlobal::TREF_SP}},
      {{COMPPRIMARYPHASE, "COMPPRIMARYPHASE"}, {CPMC, "CPMC"}, {MWC, "MWC"}, {RHOMC, "RHOMC"}});
  r(Y, "Y", "Mole fraction")(T, "T", "Temperature")(P, "P", "Pressure")(VCOMP, "VCOMP")(YL, "YL");
  r(YM, "YM", "Vapor mass fraction")(RHO, "RHO", "Mixure mass ensity")(CP, "CP", "Mixure mass heat capacity");
  r(CPM, "CPM", "Mixure mass heat capacity")(MW, "MW", "Mixure molar weight")(H, "H", "Molar enthalpy");
}

void QL_SIMPLE_PVAP::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&Y, &VCOMP, &YL, &YM}) a->SetDim(*ComponentList);
}

void QL_SIMPLE_PVAP::Assignments(QL_Assigner& s) { QL_SimplePhaseStatements(s, *this, kForm, {Y, YL, YM, VCOMP}); }

void QL_SIMPLE_PVAP::Equations(EquationBuilder& b) { QL_SimplePhaseEquations(b, *this, kForm, {Y, YL, YM, VCOMP}); }
