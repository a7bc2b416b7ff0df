#include "props_flash2w_ext.h"

QL_GENERATED_DEFINE(QL_PROPS_FLASH2W_EXT)

namespace {
// Call-site identifiers by site; the fitting call carries flag 1.
const QL_Flash2WSites kSites(0xDBFA000, 0x10, {{ql_flash2w::kLocFit, 0xDBFAAB0}}, {ql_flash2w::kLocFit});
const QL_Flash2WBinding kBinding{54, kSites};
}  // namespace

void QL_PROPS_FLASH2W_EXT::PropertyList(QL_Registrar& r) {
  QL_RegisterReferences(r, QL_Flash2WGlobals(*this),
                        {{EFFTYPE, "EFFTYPE"},
                         {HL1, "HL1"},
                         {HL2, "HL2"},
                         {HV, "HV"},
                         {LF1, "LF1"},
                         {LF2, "LF2"},
                         {MWV, "MWV"},
                         {P, "P"},
                         {RHOV, "RHOV"},
                         {T, "T"},
                         {VF, "VF"},
                         {X1, "X1"},
                         {X2, "X2"},
                         {Y, "Y"}});
  QL_RegisterMode(r, PROPMODE, QL_FamilyMode::PROPMODE);
  QL_RegisterMode(r, FLASHBASIS, QL_FamilyMode::FLASHBASIS);
  r(RIGOR, "RIGOR");
  QL_RegisterMode(r, PROPDAMPING, QL_FamilyMode::PROPDAMPING);
  QL_RegisterMode(r, FLASHSMOOTHTOL, QL_FamilyMode::FLASHSMOOTHTOL);
  r(Z, "Z")(VFR, "VFR")(H, "H")(RHOL1, "RHOL1")(RHOL2, "RHOL2")(MWL1, "MWL1")(MWL2, "MWL2");
  r(EFF1, "EFF1", "Liquid 1 component efficiency")(EFF2, "EFF2", "Liquid 2 component efficiency");
  r(YIN, "YIN")(RESID, "RESID")(K1, "K1")(K1W, "K1W")(K2W, "K2W")(RHOML1, "RHOML1")(RHOML2, "RHOML2");
  r(VFACTOR, "VFACTOR")(L1FACTOR, "L1FACTOR")(L2FACTOR, "L2FACTOR")(ZFACTOR, "ZFACTOR")(DSID, "DSID");
}

void QL_PROPS_FLASH2W_EXT::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&Z, &EFF1, &YIN, &RESID, &K1}) a->SetDim(*ComponentList);
}

void QL_PROPS_FLASH2W_EXT::Assignments(QL_Assigner& s) { QL_Flash2WStatements(s, *this); }

void QL_PROPS_FLASH2W_EXT::Equations(EquationBuilder& b) {
  QL_Flash2WSection<QL_PROPS_FLASH2W_EXT>(b, *this, kBinding).Build();
}
