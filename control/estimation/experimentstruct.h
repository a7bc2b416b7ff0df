// One experiment of a parameter estimation: a batch run whose measured
// profiles are to be fitted. It holds the measured data sets, the doses, the
// reactor it ran in, its continuous feeds and products, the measurement times
// with an include flag per row, the inert component and a reference to a
// reaction configuration. The assignments default the counts and flags,
// derive the feeds and products from the reactor's phases, and give the
// stream, component and material selectors their valid values. No equations.
#pragma once

#include "../../column/dosestruct.h"
#include "../../column/dosestructzw.h"
#include "../../frame/frame.h"
#include "../../frame/table_helpers.h"
#include "../../reactions/reactorstruct.h"
#include "../../reactions/zoxrxncfg.h"
#include "../../streams/streamstruct.h"
#include "measurementstruct.h"

// The members in declaration and registration order (frame/table_helpers.h).
// clang-format off
#define QL_EXPERIMENTSTRUCT_MEMBERS(ROW) \
  ROW(OWN,     MEASUREMENTSET,            QL_STRINGSET,                            nullptr) \
  ROW(ARRAY,   MEASUREMENTS,              QL_ARRAY_S<QL_MEASUREMENTSTRUCT>,        nullptr) \
  ROW(OWN,     MEASUREMENTDESCRIPTIONSET, QL_STRINGSET,                            nullptr) \
  ROW(ARRAY,   MEASUREMENTNAME,           QL_ARRAY_S<QL_STRINGPARAMETER>,          nullptr) \
  ROW(OWN,     DUMMYDOSE,                 QL_DOSESTRUCTZW,                         nullptr) \
  ROW(OWN,     NDOSES,                    QL_INTEGERPARAMETER,                     nullptr) \
  ROW(INDEXED, DOSESZW,                   QL_ARRAY_I<QL_DOSESTRUCTZW>,             nullptr) \
  ROW(OWN,     REACTOR,                   QL_REACTORSTRUCT,                        nullptr) \
  ROW(OWN,     DOSESET,                   QL_STRINGSET,                            nullptr) \
  ROW(ARRAY,   DOSES,                     QL_ARRAY_S<QL_DOSESTRUCT>,               nullptr) \
  ROW(OWN,     DEFAULTFEEDSET,            QL_STRINGSET,                            "Deafult set of continuous feed streams available depending on reactor phases") \
  ROW(OWN,     FEEDSET,                   QL_STRINGSET,                            "Set of continuous feed streams in the reactor") \
  ROW(OWN,     MATERIALADDSET,            QL_STRINGSET,                            "Set of material addition objects defined in the block") \
  ROW(OWN,     SIDEDRAWSET,               QL_STRINGSET,                            "Set of side draws defined in the block") \
  ROW(OWN,     USERFEEDSET,               QL_STRINGSET,                            "Set of user defined feed streams") \
  ROW(ARRAY,   FEEDS,                     QL_ARRAY_S<QL_STREAMSTRUCT>,             nullptr) \
  ROW(OWN,     PRODUCTSET,                QL_STRINGSET,                            nullptr) \
  ROW(OWN,     STREAMSET,                 QL_STRINGSET,                            nullptr) \
  ROW(ARRAY,   PRODUCTS,                  QL_ARRAY_S<QL_STREAMSTRUCT>,             nullptr) \
  ROW(OWN,     EXPERIMENTDESC,            QL_STRINGPARAMETER,                      "Experiment description") \
  ROW(OWN,     NPTS,                      QL_INTEGERPARAMETER,                     nullptr) \
  ROW(OWN,     NPTSSET,                   QL_INTEGERSET,                           nullptr) \
  ROW(INDEXED, TIMES,                     QL_ARRAY_I<QL_TIME_>,                    "Measurement time") \
  ROW(OWN,     MEASUREMENTTYPE,           QL_MEASTYPE,                             "Dummy parameter for GUI purposes") \
  ROW(OWN,     PHASETYPE,                 QL_STREAMPHASETYPE,                      "Dummy parameter for GUI purposes") \
  ROW(OWN,     STREAMIDTYPE,              QL_STREAMIDPARAM,                        "Dummy parameter for GUI purposes") \
  ROW(OWN,     COMPONENTIDTYPE,           QL_COMPONENTIDPARAM,                     "Dummy parameter for GUI purposes") \
  ROW(INDEXED, EXCLUDEFROMEXPERIMENT,     QL_ARRAY_I<QL_LOGICALPARAMETER>,         "Used to Include/Exclude a row from the Measurements grid") \
  ROW(OWN,     INERT,                     QL_STRINGPARAMETER,                      "Inert required to calculate initial holdups for system containing vapor phase") \
  ROW(OWN,     INERTMISSINGMESSAGE,       QL_STRINGPARAMETER,                      nullptr) \
  ROW(OWN,     INERTMISSING,              QL_LOGICALPARAMETER,                     nullptr) \
  ROW(OWN,     TIMEVALUE,                 QL_TIMEPARAM,                            nullptr) \
  ROW(OWN,     DUTYVALUES,                QL_ENTHFLOWSMALLPARAM,                   nullptr) \
  ROW(OWN,     TEMPERATUREVALUES,         QL_TEMPERATUREPARAM,                     nullptr) \
  ROW(OWN,     PRESSUREVALUES,            QL_PRESSUREPARAM,                        nullptr) \
  ROW(OWN,     MOLEFRACVALUES,            QL_FRACTIONPARAM,                        nullptr) \
  ROW(OWN,     MASSFRACVALUES,            QL_FRACTIONPARAM,                        nullptr) \
  ROW(OWN,     MOLARCONCVALUES,           QL_CONCMOLEPARAM,                        nullptr) \
  ROW(OWN,     MASSCONCVALUES,            QL_CONCMASSPARAM,                        nullptr) \
  ROW(OWN,     MOLEFLOWVALUES,            QL_MOLEFLOWPARAM,                        nullptr) \
  ROW(OWN,     MASSFLOWVALUES,            QL_MASSFLOWPARAM,                        nullptr) \
  ROW(OWN,     VOLUMEFLOWVALUES,          QL_VOLFLOWPARAM,                         nullptr) \
  ROW(OWN,     MOLARHOLDUPVALUES,         QL_MOLARHOLDUPPARAM,                     nullptr) \
  ROW(OWN,     MASSHOLDUPVALUES,          QL_MASSHOLDUPPARAM,                      nullptr) \
  ROW(OWN,     MOLEDOSAGEVALUES,          QL_MOLARHOLDUPPARAM,                     nullptr) \
  ROW(OWN,     MASSDOSAGEVALUES,          QL_MASSHOLDUPPARAM,                      nullptr) \
  ROW(OWN,     VOLUMEDOSAGEVALUES,        QL_VOLUMEHOLDUPPARAM,                    nullptr) \
  ROW(OWN,     NRXNCFG,                   QL_INTEGERPARAMETER,                     "Number of Reactions to configure") \
  ROW(OWN,     IRXNCFG,                   QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG>, nullptr)
// clang-format on

class QL_EXPERIMENTSTRUCT : public QL_Generated<QL_EXPERIMENTSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_EXPERIMENTSTRUCT)
  static const char* IdentityText() { return "Structure EXPERIMENTSTRUCT\tV12"; }

  QL_EXPERIMENTSTRUCT_MEMBERS(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
};
