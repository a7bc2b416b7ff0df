#include "props_vapor.h"

QL_GENERATED_DEFINE(QL_PROPS_VAPOR)

namespace {
// Call-site identifiers; the fitting call carries flag 1.
const QL_VaporSites kSites({{kVapRigEnth, 228484592},
                            {kVapRigDens, 228484704},
                            {kVapPolyEnth, 228488176},
                            {kVapPolyDens, 228492544},
                            {kVapLocParams, 228488736},
                            {kVapLocEnth, 228487728},
                            {kVapLocDens, 228491424},
                            {kVapRigMolweight, 228487504}},
                           {kVapLocParams});
}  // namespace

void QL_PROPS_VAPOR::PropertyList(QL_Registrar& r) {
  QL_RegisterReferences(r, QL_SinglePhaseGlobals(*this));
  QL_RegisterMode(r, PROPMODE, QL_FamilyMode::PROPMODE);
  r(T, "T")(P, "P")(Y, "Y")(H, "H")(RHO, "RHO")(MW, "MW")(DSID, "DSID");
  QL_RegisterMode(r, POLYMERPROP, QL_FamilyMode::POLYMERPROP);
  r(SEGMENTS, "SEGMENTS")(ZMOMC, "ZMOMC")(SFLOWC, "SFLOWC")(SMOMC, "SMOMC");
}

void QL_PROPS_VAPOR::Dims() {
  Y.SetDim(*ComponentList);
  SFLOWC.SetDim(SEGMENTS);
}

void QL_PROPS_VAPOR::Assignments(QL_Assigner& s) { QL_SinglePhaseStatements(s, *this, Y); }

void QL_PROPS_VAPOR::Equations(EquationBuilder& b) { QL_VaporEquations(b, *this, kSites); }
