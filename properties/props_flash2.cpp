#include "props_flash2.h"

QL_GENERATED_DEFINE(QL_PROPS_FLASH2)

namespace {
// Call-site identifiers by site number; the fitting call (25, 26) carries flag 1.
const QL_Flash2Sites kSites(
    {
      {6, 228486384},  {7, 228491200},  {11, 228486160}, {12, 228491648}, {14, 228489744}, {15, 228487168},
      {16, 228489184}, {17, 228491984}, {18, 228491760}, {19, 228489968}, {20, 228490080}, {21, 228486272},
      {22, 228485600}, {23, 228491872}, {25, 228498816}, {26, 228493104}, {27, 228498592}, {28, 228493776},
      {29, 228493440}, {30, 228494896}, {31, 228499040}, {32, 228496912}, {33, 228499600}, {35, 228494560},
      {36, 228496128}, {37, 228498144}, {38, 228496800}, {40, 228497808}, {41, 228493552}, {43, 228492992},
      {44, 228497584}, {46, 228494112}, {47, 228499264}, {49, 228499376}, {50, 228494784}, {51, 228498256},
      {52, 228497472}, {53, 228499488}, {54, 228495344}, {55, 228492768}, {57, 228493888}, {58, 228496576},
    },
    {25, 26});
const QL_Flash2Binding kBinding{58, kSites};
}  // namespace

void QL_PROPS_FLASH2::PropertyList(QL_Registrar& r) {
  QL_RegisterReferences(r, QL_Flash2Globals(*this));
  QL_RegisterMode(r, PROPMODE, QL_FamilyMode::PROPMODE);
  QL_RegisterMode(r, EFFTYPE, QL_FamilyMode::EFFTYPE);
  QL_RegisterMode(r, FLASHBASIS, QL_FamilyMode::FLASHBASIS);
  QL_RegisterMode(r, PROPDAMPING, QL_FamilyMode::PROPDAMPING);
  QL_RegisterMode(r, FLASHSMOOTHTOL, QL_FamilyMode::FLASHSMOOTHTOL);
  r(T, "T")(P, "P")(X, "X")(Y, "Y")(Z, "Z")(LF, "LF")(VF, "VF")(VFR, "VFR")(H, "H")(HL, "HL")(HV, "HV");
  r(RHOL, "RHOL")(RHOV, "RHOV")(MWL, "MWL")(MWV, "MWV");
  r(EFF, "EFF", "Component VLE efficiency");
  r(YIN, "YIN")(RESID, "RESID")(K, "K")(RHOML, "RHOML")(VFACTOR, "VFACTOR")(LFACTOR, "LFACTOR");
  r(ZFACTOR, "ZFACTOR")(DSID, "DSID");
  QL_RegisterMode(r, POLYMERPROP, QL_FamilyMode::POLYMERPROP);
  r(SEGMENTS, "SEGMENTS")(ZMOMC, "ZMOMC")(SFLOWC, "SFLOWC")(SMOMC, "SMOMC");
  QL_RegisterMode(r, VALIDPHASES, QL_FamilyMode::VALIDPHASES);
}

void QL_PROPS_FLASH2::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&X, &Y, &Z, &EFF, &YIN, &RESID, &K}) a->SetDim(*ComponentList);
  SFLOWC.SetDim(SEGMENTS);
}

void QL_PROPS_FLASH2::Assignments(QL_Assigner& s) {
  QL_Flash2Statements(s, *this);
}

void QL_PROPS_FLASH2::Equations(EquationBuilder& b) { QL_Flash2Section<QL_PROPS_FLASH2>(b, *this, kBinding).Build(); }
