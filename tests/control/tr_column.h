// A stand-in for the column top model as the total-reflux blocks see it: the
// properties their external references bind to, typed as the column types
// them (the options, the sets, the profile arrays over ALLSTAGESP), the real
// units (pot, stages, condensers, drum, splitter and distillate switches) with
// what they read by name, and the total-reflux block as element 1 of
// TOTALREFLUXINIT while the initialisation mode asks for it. A column for
// another initialisation block derives from it and adds that block.
//
// Positions: ALLSTAGESP runs from 0 (with a drum) or 1 to NSTAGEACT; 1 is the
// condenser, STAGES = 2 .. NSTAGEACT - 1 the stages and NSTAGEACT the pot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "control/totalreflux/totalrefluxzw.h"
#include "host/session.h"
#include "tests/column/unit_options.h"

// The column's own members: the options and sets the blocks read, the
// profile arrays, the units and the initialisation block. DIM: NONE, P the
// positions ALLSTAGESP, PC the positions and the components, STAGES, or SET
// the member's generated set QL_<NAME>_SET1.
// clang-format off
#define QL_TRCOLUMN_MEMBERS(ROW) \
  ROW(OWN,       COND2,              QL_LOGICALPARAMETER,       nullptr, NONE) \
  ROW(OWN,       MSCALE,             QL_REALPARAMETER,          nullptr, NONE) \
  ROW(OWN,       NDISTRECV,          QL_INTEGERPARAMETER,       nullptr, NONE) \
  ROW(OWN,       NSTAGEACT,          QL_INTEGERPARAMETER,       nullptr, NONE) \
  ROW(OWN,       REFLUXDRUM,         QL_YESNO,                  nullptr, NONE) \
  ROW(OWN,       TEARSTAGEINLETCOMP, QL_YESNO,                  nullptr, NONE) \
  ROW(OWN,       ALLSTAGESP,         QL_INTEGERSET,             nullptr, NONE) \
  ROW(OWN,       STAGES,             QL_INTEGERSET,             nullptr, NONE) \
  ROW(ARRAY,     T,                  QL_TrProfileTemperatures,  nullptr, P) \
  ROW(ARRAY,     VF,                 QL_TrProfileFractions,     nullptr, P) \
  ROW(ARRAY,     LF,                 QL_TrProfileFractions,     nullptr, P) \
  ROW(ARRAY,     LF1,                QL_TrProfileFractions,     nullptr, P) \
  ROW(ARRAY,     LF2,                QL_TrProfileFractions,     nullptr, P) \
  ROW(ARRAY,     ML,                 QL_TrProfileMoles,         nullptr, P) \
  ROW(ARRAY,     ML1,                QL_TrProfileMoles,         nullptr, P) \
  ROW(ARRAY,     ML2,                QL_TrProfileMoles,         nullptr, P) \
  ROW(ARRAY,     MV,                 QL_TrProfileMoles,         nullptr, P) \
  ROW(ARRAY,     MML,                QL_TrProfileMasses,        nullptr, P) \
  ROW(ARRAY,     MML1,               QL_TrProfileMasses,        nullptr, P) \
  ROW(ARRAY,     MML2,               QL_TrProfileMasses,        nullptr, P) \
  ROW(ARRAY,     MMV,                QL_TrProfileMasses,        nullptr, P) \
  ROW(ARRAY,     VL,                 QL_TrProfileVolumes,       nullptr, P) \
  ROW(ARRAY,     VL1,                QL_TrProfileVolumes,       nullptr, P) \
  ROW(ARRAY,     VL2,                QL_TrProfileVolumes,       nullptr, P) \
  ROW(ARRAY,     VV,                 QL_TrProfileVolumes,       nullptr, P) \
  ROW(ARRAY,     X,                  QL_TrProfileMoleFractions, nullptr, PC) \
  ROW(ARRAY,     X1,                 QL_TrProfileMoleFractions, nullptr, PC) \
  ROW(ARRAY,     X2,                 QL_TrProfileMoleFractions, nullptr, PC) \
  ROW(ARRAY,     Y,                  QL_TrProfileMoleFractions, nullptr, PC) \
  ROW(ARRAY,     XM,                 QL_TrProfileMassFractions, nullptr, PC) \
  ROW(ARRAY,     XM1,                QL_TrProfileMassFractions, nullptr, PC) \
  ROW(ARRAY,     XM2,                QL_TrProfileMassFractions, nullptr, PC) \
  ROW(ARRAY,     YM,                 QL_TrProfileMassFractions, nullptr, PC) \
  ROW(OWN,       POT,                QL_POTZW,                  nullptr, NONE) \
  ROW(ARRAY,     STAGE,              QL_TrStages,               nullptr, STAGES) \
  ROW(OWN,       CONDENSER,          QL_CONDENSERZW,            nullptr, NONE) \
  ROW(SUBMODELS, CONDENSER2,         QL_TrCondensers,           nullptr, SET) \
  ROW(SUBMODELS, DRUM,               QL_TrDrums,                nullptr, SET) \
  ROW(OWN,       SPLIT,              QL_REFLUXSPLITZW,          nullptr, NONE) \
  ROW(SUBMODELS, LIQDISTSWITCH,      QL_TrSwitches,             nullptr, SET) \
  ROW(SUBMODELS, LIQ1DISTSWITCH,     QL_TrSwitches,             nullptr, SET) \
  ROW(SUBMODELS, LIQ2DISTSWITCH,     QL_TrSwitches,             nullptr, SET) \
  ROW(SUBMODELS, TOTALREFLUXINIT,    QL_ARRAY_I<QL_TOTALREFLUXZW>, nullptr, SET)
// clang-format on

class QL_TRCOLUMN : public QL_Generated<QL_TRCOLUMN, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TRCOLUMN)
  static const char* IdentityText() { return "Model TRCOLUMN\tV12"; }

  QL_TEST_UNIT_OPTIONS(QL_MEMBER_DECLARE)
  QL_TEST_POT_OPTIONS(QL_MEMBER_DECLARE)
  QL_TEST_STAGE_OPTIONS(QL_MEMBER_DECLARE)
  QL_TEST_DRUM_OPTIONS(QL_MEMBER_DECLARE)
  QL_TRCOLUMN_MEMBERS(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);

  QL_TOTALREFLUXZW& Block() { return TOTALREFLUXINIT.Find(1); }
  QL_STAGEZW& Stage(int i) { return STAGE.Find(i); }
};

// A type source with TRCOLUMN.
const TypeSource& TrColumnTypes();
