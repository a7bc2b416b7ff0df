// One fitting case of a kinetic parameter estimation: the experiments that
// take part, with whether each is active and consistent, its weight,
// temperature and specification; the reaction model and what is fitted; the
// candidate parameters with the names they are grouped under; six change
// flags; and room for a fit's results. The assignments give the defaults,
// take every experiment as a candidate for results, count the active ones,
// restrict each ratio parameter's base to the other base parameters and
// form the set of unselected parameters. No equations.
#pragma once

#include "../../frame/frame.h"
#include "../../frame/table_helpers.h"
#include "../../types/parameter_types.h"
#include "../../types/string_parameter_types.h"
#include "estimatedvarstruct.h"
#include "experimentstruct.h"

// The members in declaration and registration order (frame/table_helpers.h).
// clang-format off
#define QL_FITTINGCASESTRUCT_MEMBERS(ROW) \
  ROW(OWN,   EXPERIMENTSSET,           QL_STRINGSET,                      nullptr) \
  ROW(OWN,   ACTIVEEXPERIMENTSSET,     QL_STRINGSET,                      nullptr) \
  ROW(OWN,   REACTIONMODEL,            QL_REACTIONMODELPARAM,             "Reaction model to be fitted") \
  ROW(OWN,   FITTINGOPTION,            QL_FITTINGOPTIONPARAM,             "Fitting option") \
  ROW(ARRAY, EXPERIMENTACTIVE,         QL_ARRAY_S<QL_LOGICALPARAMETER>,   nullptr) \
  ROW(ARRAY, EXPERIMENTCONSISTENCY,    QL_ARRAY_S<QL_LOGICALPARAMETER>,   nullptr) \
  ROW(OWN,   BASEEXPERIMENT,           QL_STRINGPARAMETER,                nullptr) \
  ROW(ARRAY, EXPERIMENTWEIGHT,         QL_ARRAY_S<QL_REALPARAMETER>,      nullptr) \
  ROW(ARRAY, EXPERIMENTTEMP,           QL_ARRAY_S<QL_TEMPERATUREPARAM>,   nullptr) \
  ROW(ARRAY, EXPERIMENTSPEC,           QL_ARRAY_S<QL_STRINGPARAMETER>,    nullptr) \
  ROW(OWN,   AVAILABLEVARSSET,         QL_STRINGSET,                      nullptr) \
  ROW(OWN,   RATECONSTANTSSET,         QL_STRINGSET,                      nullptr) \
  ROW(OWN,   ORDERSSET,                QL_STRINGSET,                      nullptr) \
  ROW(OWN,   ARRHENIUSSET,             QL_STRINGSET,                      nullptr) \
  ROW(OWN,   DHRXNSET,                 QL_STRINGSET,                      nullptr) \
  ROW(OWN,   CUSTOMSET,                QL_STRINGSET,                      nullptr) \
  ROW(OWN,   FITTINGRESULTSPRESENT,    QL_LOGICALPARAMETER,               nullptr) \
  ROW(OWN,   BASEPARAMETERSSET,        QL_STRINGSET,                      nullptr) \
  ROW(ARRAY, AVAILABLEVARS,            QL_ARRAY_S<QL_ESTIMATEDVARSTRUCT>, nullptr) \
  ROW(OWN,   SELECTEDVARSSET,          QL_STRINGSET,                      nullptr) \
  ROW(OWN,   UNSELECTEDVARSSET,        QL_STRINGSET,                      nullptr) \
  ROW(OWN,   ESTIMATEDVARSSET,         QL_STRINGSET,                      nullptr) \
  ROW(OWN,   MODIFIEDSINCELASTFIT,     QL_LOGICALPARAMETER,               "Flag used to tell the Fitting Case that something has changed since the last fit") \
  ROW(OWN,   REACTIONMODIFIED,         QL_LOGICALPARAMETER,               "Flag used to tell the Fitting Case that reaction model has changed") \
  ROW(OWN,   EXPERIMENTMODIFIED,       QL_LOGICALPARAMETER,               "Flag used to tell the Fitting Case that experiment has changed") \
  ROW(OWN,   RXNMODELSSETMODIFIED,     QL_LOGICALPARAMETER,               "Flag to indicate that a reaction model has been added or removed") \
  ROW(OWN,   EXPERIMENTSSETMODIFIED,   QL_LOGICALPARAMETER,               "Flag to indicate that an experiment has been added or removed") \
  ROW(OWN,   PHASEEQUILIBRIUMMODIFIED, QL_LOGICALPARAMETER,               "Flag used to tell the Fitting Case that the phase equilibrium spec has changed") \
  ROW(ARRAY, CORRELATION,              QL_ARRAY_SS<QL_REALPARAMETER>,     "Correlaton matrix for estimated variables") \
  ROW(OWN,   SUMOFWEIGHTEDSQUARESERROR, QL_REALPARAMETER,                 nullptr) \
  ROW(OWN,   LEGALSTRUCTURE,           QL_LOGICALPARAMETER,               nullptr) \
  ROW(OWN,   HAVELEGALEXPERIMENT,      QL_LOGICALPARAMETER,               nullptr) \
  ROW(OWN,   LEGALITYMESSAGE,          QL_STRINGPARAMETER,                nullptr) \
  ROW(OWN,   FLOWSHEETCONSTRAINTTEXT,  QL_STRINGPARAMETER,                nullptr) \
  ROW(OWN,   NUMBEROFACTIVEEXPERIMENTS, QL_REALPARAMETER,                 nullptr) \
  ROW(ARRAY, EXPERIMENTRESULTS,        QL_ARRAY_S<QL_EXPERIMENTSTRUCT>,   nullptr)
// clang-format on

class QL_FITTINGCASESTRUCT : public QL_Generated<QL_FITTINGCASESTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_FITTINGCASESTRUCT)
  static const char* IdentityText() { return "Structure FITTINGCASESTRUCT\tV12"; }

  QL_FITTINGCASESTRUCT_MEMBERS(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
};
