#include "props_lwe_ext.h"

QL_GENERATED_DEFINE(QL_PROPS_LWE_EXT)

namespace {
// Call-site identifiers by site; the fitting call carries flag 1.
const QL_LweSites kSites(0xDC01000, 0x10, {{ql_lwe::kLocFit, 0xDC01260}}, {ql_lwe::kLocFit});
const QL_LweBinding kBinding{626, kSites};
}  // namespace

void QL_PROPS_LWE_EXT::PropertyList(QL_Registrar& r) {
  QL_RegisterReferences(r, QL_LweGlobals(*this),
                        {{HL1, "HL1"}, {HL2, "HL2"}, {LF1, "LF1"}, {LF2, "LF2"}, {P, "P"}, {T, "T"}, {X1, "X1"}, {X2, "X2"}});
  r(PROPMODE, "PROPMODE", "Physical property calculation method");
  QL_RegisterMode(r, FLASHBASIS, QL_FamilyMode::FLASHBASIS);
  QL_RegisterMode(r, FLASHSMOOTHTOL, QL_FamilyMode::FLASHSMOOTHTOL);
  r(Z, "Z")(H, "H")(RHOL1, "RHOL1")(RHOL2, "RHOL2")(MWL1, "MWL1")(MWL2, "MWL2");
  r(EFF, "EFF", "Water equilibrium efficiency");
  r(KLW, "KLW")(RHOML1, "RHOML1")(RHOML2, "RHOML2")(L1FACTOR, "L1FACTOR")(L2FACTOR, "L2FACTOR");
  r(ZFACTOR, "ZFACTOR")(DSID, "DSID");
  QL_RegisterMode(r, POLYMERPROP, QL_FamilyMode::POLYMERPROP);
  r(SEGMENTS, "SEGMENTS")(ZMOMC, "ZMOMC")(SFLOWC, "SFLOWC")(SMOMC, "SMOMC");
}

void QL_PROPS_LWE_EXT::Dims() {
  Z.SetDim(*ComponentList);
  SFLOWC.SetDim(SEGMENTS);
}

void QL_PROPS_LWE_EXT::Assignments(QL_Assigner& s) { QL_LweStatements(s, *this); }

void QL_PROPS_LWE_EXT::Equations(EquationBuilder& b) { QL_LweSection<QL_PROPS_LWE_EXT>(b, *this, kBinding).Build(); }
