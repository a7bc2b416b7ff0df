#include "props_lwe.h"

QL_GENERATED_DEFINE(QL_PROPS_LWE)

namespace {
// Call-site identifiers by site; the fitting call carries flag 1.
const QL_LweSites kSites(0xDBFF000, 0x10, {{ql_lwe::kLocFit, 0xDBFFC10}}, {ql_lwe::kLocFit});
const QL_LweBinding kBinding{652, kSites};
}  // namespace

void QL_PROPS_LWE::PropertyList(QL_Registrar& r) {
  QL_RegisterReferences(r, QL_LweGlobals(*this));
  r(PROPMODE, "PROPMODE", "Physical property calculation method");
  QL_RegisterMode(r, FLASHBASIS, QL_FamilyMode::FLASHBASIS);
  QL_RegisterMode(r, FLASHSMOOTHTOL, QL_FamilyMode::FLASHSMOOTHTOL);
  r(T, "T")(P, "P")(X1, "X1")(X2, "X2")(Z, "Z")(LF1, "LF1")(LF2, "LF2")(H, "H")(HL1, "HL1")(HL2, "HL2");
  r(RHOL1, "RHOL1")(RHOL2, "RHOL2")(MWL1, "MWL1")(MWL2, "MWL2");
  r(EFF, "EFF", "Water equilibrium efficiency");
  r(KLW, "KLW")(RHOML1, "RHOML1")(RHOML2, "RHOML2")(L1FACTOR, "L1FACTOR")(L2FACTOR, "L2FACTOR");
  r(ZFACTOR, "ZFACTOR")(DSID, "DSID");
  QL_RegisterMode(r, POLYMERPROP, QL_FamilyMode::POLYMERPROP);
  r(SEGMENTS, "SEGMENTS")(ZMOMC, "ZMOMC")(SFLOWC, "SFLOWC")(SMOMC, "SMOMC");
}

void QL_PROPS_LWE::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&X1, &X2, &Z}) a->SetDim(*ComponentList);
  SFLOWC.SetDim(SEGMENTS);
}

void QL_PROPS_LWE::Assignments(QL_Assigner& s) { QL_LweStatements(s, *this); }

void QL_PROPS_LWE::Equations(EquationBuilder& b) { QL_LweSection<QL_PROPS_LWE>(b, *this, kBinding).Build(); }
