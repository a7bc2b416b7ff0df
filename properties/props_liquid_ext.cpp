#include "props_liquid_ext.h"

QL_GENERATED_DEFINE(QL_PROPS_LIQUID_EXT)

namespace {
// Call-site identifiers; the fitting call carries flag 1.
const QL_LiquidSites kSites({{kLiqRigEnth, 228479776},
                             {kLiqRigDens, 228484256},
                             {kLiqPolyEnth, 228485264},
                             {kLiqPolyDens, 228483024},
                             {kLiqRigMolweight, 228482912},
                             {kLiqLocParams, 228482240},
                             {kLiqLocEnth, 228485488},
                             {kLiqLocDens, 228482576},
                             {kLiqLocMolweight, 228479216}},
                            {kLiqLocParams});
const QL_LiquidBinding kBinding{618, kSites};
}  // namespace

void QL_PROPS_LIQUID_EXT::PropertyList(QL_Registrar& r) {
  QL_RegisterReferences(r, QL_SinglePhaseGlobals(*this), {{P, "P"}, {T, "T"}, {X, "X"}});
  QL_RegisterMode(r, PROPMODE, QL_FamilyMode::PROPMODE);
  r(H, "H")(RHO, "RHO")(MW, "MW")(RHOM, "RHOM")(DSID, "DSID");
  QL_RegisterMode(r, POLYMERPROP, QL_FamilyMode::POLYMERPROP);
  r(SEGMENTS, "SEGMENTS")(ZMOMC, "ZMOMC")(SFLOWC, "SFLOWC")(SMOMC, "SMOMC");
}

void QL_PROPS_LIQUID_EXT::Assignments(QL_Assigner& s) { QL_SinglePhaseStatements(s, *this, X); }

void QL_PROPS_LIQUID_EXT::Equations(EquationBuilder& b) { QL_LiquidEquations(b, *this, kBinding); }
