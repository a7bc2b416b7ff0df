// What the column's units read by name from the column, as the column types
// it: member tables that the tests' enclosing models expand, so a parent that
// holds several units holds each property once. Rows are
// ROW(KIND, NAME, CLASS, DESC, DIM) (frame/table_helpers.h), DIM C for an
// array over the component list, NONE otherwise.
#pragma once

#include "frame/frame.h"
#include "frame/table_helpers.h"
#include "types/parameter_types.h"
#include "types/string_parameter_types.h"
#include "types/variable_types.h"

// What the pot, the stage and the reflux drum read.
// clang-format off
#define QL_TEST_UNIT_OPTIONS(ROW) \
  ROW(GLOBAL, EPS,                  QL_REALPARAMETER,             nullptr, NONE) \
  ROW(OWN,    CALCPROPS,            QL_LOGICALPARAMETER,          nullptr, NONE) \
  ROW(OWN,    CONFIGURATION,        QL_CONFIGPARAM,               nullptr, NONE) \
  ROW(OWN,    FIXEDPHOLDUPFLOWMETH, QL_FIXEDPHOLDUPFLOWMETHPARAM, nullptr, NONE) \
  ROW(OWN,    HEATCAP,              QL_LOGICALPARAMETER,          nullptr, NONE) \
  ROW(OWN,    HEATLOSS,             QL_LOGICALPARAMETER,          nullptr, NONE) \
  ROW(OWN,    HOLDUPBASIS,          QL_HOLDUPBASISPARAM,          nullptr, NONE) \
  ROW(OWN,    INERT,                QL_INERTPARAM,                nullptr, NONE) \
  ROW(OWN,    INITIALCOND,          QL_INITIALCONDPARAM,          nullptr, NONE) \
  ROW(OWN,    INITMODE,             QL_INITMODEPARAM,             nullptr, NONE) \
  ROW(OWN,    LLSTABILITYCHECK,     QL_ONOFF,                     nullptr, NONE) \
  ROW(ARRAY,  MWC,                  QL_ARRAY_S<QL_MOLWEIGHT>,     nullptr, C) \
  ROW(OWN,    PRESSUREHOLDUPS,      QL_PRESHOLDPARAM,             nullptr, NONE) \
  ROW(OWN,    TAMB,                 QL_TEMPERATURE,               nullptr, NONE) \
  ROW(OWN,    TRUECOMPLST,          QL_COMPONENTLISTNAME,         nullptr, NONE) \
  ROW(OWN,    TRUECOMPS,            QL_LOGICALPARAMETER,          nullptr, NONE) \
  ROW(OWN,    USEAPPARENT,          QL_LOGICALPARAMETER,          nullptr, NONE) \
  ROW(OWN,    USEREACTIONS,         QL_LOGICALPARAMETER,          nullptr, NONE) \
  ROW(OWN,    VALIDPHASES,          QL_VALIDPHASESPARAM,          nullptr, NONE)

// What the pot reads besides.
#define QL_TEST_POT_OPTIONS(ROW) \
  ROW(ARRAY,  COMPPRIMARYPHASE,     QL_ARRAY_S<QL_PRIMARYPHASETYPE>, nullptr, C) \
  ROW(ARRAY,  CPMC,                 QL_ARRAY_S<QL_CPMASSPARAM>,      nullptr, C) \
  ROW(ARRAY,  HUNITS,               QL_ARRAY_S<QL_HUNITSPARAM>,      nullptr, C) \
  ROW(ARRAY,  HUSER,                QL_ARRAY_S<QL_K_VALUE>,          nullptr, C) \
  ROW(OWN,    KEYCOMPS,             QL_STRINGSET,                    nullptr, NONE) \
  ROW(OWN,    LIQIDMETHOD,          QL_LIQIDMETHODPARAM,             nullptr, NONE) \
  ROW(OWN,    REACTIONMODEL,        QL_REACTIONMODELPARAM,           nullptr, NONE) \
  ROW(ARRAY,  RHOMC,                QL_ARRAY_S<QL_DENSMASSPARAM>,    nullptr, C)

// What the stage (and the condenser and the splitter) read besides.
#define QL_TEST_STAGE_OPTIONS(ROW) \
  ROW(OWN,    NCOMP,                QL_INTEGERPARAMETER,             nullptr, NONE) \
  ROW(OWN,    PACKINGHOLDUPFORM,    QL_PACKINGHOLDUPFORMPARAM,       nullptr, NONE) \
  ROW(OWN,    TEARVISCOSITY,        QL_LOGICALPARAMETER,             nullptr, NONE)

// What the reflux drum (and the splitter) read besides.
#define QL_TEST_DRUM_OPTIONS(ROW) \
  ROW(OWN,    DUMPTORECEIVER,       QL_REALVARIABLE,                 nullptr, NONE) \
  ROW(OWN,    HAVEREFLUXDUMPRECV,   QL_YESNO,                        nullptr, NONE)
// clang-format on

// The dimensions of the rows, on a model whose component list is ComponentList.
#define QL_TEST_OPTION_DIM_C(NAME) NAME.SetDim(*ComponentList);
#define QL_TEST_OPTION_DIM_NONE(NAME)
#define QL_TEST_OPTION_DIMS(KIND, NAME, CLASS, DESC, DIM) QL_TEST_OPTION_DIM_##DIM(NAME)
