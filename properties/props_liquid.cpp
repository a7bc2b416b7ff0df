#include "props_liquid.h"

QL_GENERATED_DEFINE(QL_PROPS_LIQUID)

namespace {
// Call-site identifiers; the fitting call carries flag 1.
const QL_LiquidSites kSites({{kLiqRigEnth, 228476864},
                             {kLiqRigDens, 228473392},
                             {kLiqPolyEnth, 228475856},
                             {kLiqPolyDens, 228476976},
                             {kLiqRigMolweight, 228476304},
                             {kLiqLocParams, 228474736},
                             {kLiqLocEnth, 228475296},
                             {kLiqLocDens, 228476192},
                             {kLiqLocMolweight, 228476416}},
                            {kLiqLocParams});
const QL_LiquidBinding kBinding{68, kSites};
}  // namespace

void QL_PROPS_LIQUID::PropertyList(QL_Registrar& r) {
  QL_RegisterReferences(r, QL_SinglePhaseGlobals(*this));
  QL_RegisterMode(r, PROPMODE, QL_FamilyMode::PROPMODE);
  r(T, "T")(P, "P")(X, "X")(H, "H")(RHO, "RHO")(MW, "MW")(RHOM, "RHOM")(DSID, "DSID");
  QL_RegisterMode(r, POLYMERPROP, QL_FamilyMode::POLYMERPROP);
  r(SEGMENTS, "SEGMENTS")(ZMOMC, "ZMOMC")(SFLOWC, "SFLOWC")(SMOMC, "SMOMC");
}

void QL_PROPS_LIQUID::Dims() {
  X.SetDim(*ComponentList);
  SFLOWC.SetDim(SEGMENTS);
}

void QL_PROPS_LIQUID::Assignments(QL_Assigner& s) { QL_SinglePhaseStatements(s, *this, X); }

void QL_PROPS_LIQUID::Equations(EquationBuilder& b) { QL_LiquidEquations(b, *this, kBinding); }
