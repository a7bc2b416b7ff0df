#include "props_flash2_ext.h"

QL_GENERATED_DEFINE(QL_PROPS_FLASH2_EXT)

namespace {
// Call-site identifiers by site number; the fitting call (25, 26) carries flag 1.
const QL_Flash2Sites kSites(
    {
      {6, 0xD9EBC90},  {7, 0xD9EB130},  {11, 0xD9EAF70}, {12, 0xD9EB910}, {14, 0xD9EB750}, {15, 0xD9EAA30},
      {16, 0xD9EB1A0}, {17, 0xD9EBC20}, {18, 0xD9EBD70}, {19, 0xD9EBAD0}, {20, 0xD9EA8E0}, {21, 0xD9EA950},
      {22, 0xD9EA720}, {23, 0xD9EA4F0}, {25, 0xD9EAF00}, {26, 0xD9EA3A0}, {27, 0xD9EA790}, {28, 0xD9EA640},
      {29, 0xD9EAAA0}, {30, 0xD9EB830}, {31, 0xD9EA9C0}, {32, 0xD9EADB0}, {33, 0xD9EA800}, {35, 0xD9EA870},
      {36, 0xD9EA250}, {37, 0xD9EA2C0}, {38, 0xD9EBBB0}, {40, 0xD9EA5D0}, {41, 0xD9EA480}, {43, 0xD9EABF0},
      {44, 0xD9EB520}, {46, 0xD9EB980}, {47, 0xD9EAE90}, {49, 0xD9EB4B0}, {50, 0xD9EB0C0}, {51, 0xD9EB280},
      {52, 0xD9EB2F0}, {53, 0xD9EB360}, {54, 0xD9EB3D0}, {55, 0xD9EB440}, {57, 0xD9EB600}, {58, 0xDBEA890},
    },
    {25, 26});
const QL_Flash2Binding kBinding{48, kSites};
}  // namespace

void QL_PROPS_FLASH2_EXT::PropertyList(QL_Registrar& r) {
  QL_RegisterReferences(r, QL_Flash2Globals(*this),
                        {{EFFTYPE, "EFFTYPE"},
                         {HL, "HL"},
                         {HV, "HV"},
                         {LF, "LF"},
                         {MWV, "MWV"},
                         {P, "P"},
                         {RHOV, "RHOV"},
                         {T, "T"},
                         {VF, "VF"},
                         {X, "X"},
                         {Y, "Y"}});
  QL_RegisterMode(r, PROPMODE, QL_FamilyMode::PROPMODE);
  QL_RegisterMode(r, FLASHBASIS, QL_FamilyMode::FLASHBASIS);
  QL_RegisterMode(r, PROPDAMPING, QL_FamilyMode::PROPDAMPING);
  QL_RegisterMode(r, FLASHSMOOTHTOL, QL_FamilyMode::FLASHSMOOTHTOL);
  QL_RegisterMode(r, VALIDPHASES, QL_FamilyMode::VALIDPHASES);
  r(Z, "Z")(VFR, "VFR")(H, "H")(RHOL, "RHOL")(MWL, "MWL");
  r(EFF, "EFF", "Component VLE efficiency");
  r(YIN, "YIN")(RESID, "RESID")(K, "K")(RHOML, "RHOML")(VFACTOR, "VFACTOR")(LFACTOR, "LFACTOR");
  r(ZFACTOR, "ZFACTOR")(DSID, "DSID");
  QL_RegisterMode(r, POLYMERPROP, QL_FamilyMode::POLYMERPROP);
  r(SEGMENTS, "SEGMENTS")(ZMOMC, "ZMOMC")(SFLOWC, "SFLOWC")(SMOMC, "SMOMC");
}

void QL_PROPS_FLASH2_EXT::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&Z, &EFF, &YIN, &RESID, &K}) a->SetDim(*ComponentList);
  SFLOWC.SetDim(SEGMENTS);
}

void QL_PROPS_FLASH2_EXT::Assignments(QL_Assigner& s) {
  QL_Flash2Statements(s, *this);
}

void QL_PROPS_FLASH2_EXT::Equations(EquationBuilder& b) {
  QL_Flash2Section<QL_PROPS_FLASH2_EXT>(b, *this, kBinding).Build();
}
