// One candidate parameter of a kinetic fit: which variable it is, how the fit
// treats it (estimated, fixed or a ratio to a base parameter), its default,
// bounds and unit, its estimate and the statistics of the fit. The
// assignments give the defaults, copy the default value, bounds and unit into
// the working ones and form the 95 % limits from the estimate and its
// standard error. No equations.
#pragma once

#include "../../frame/frame.h"
#include "../../types/string_parameter_types.h"

class QL_ESTIMATEDVARSTRUCT : public QL_Generated<QL_ESTIMATEDVARSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_ESTIMATEDVARSTRUCT)
  static const char* IdentityText() { return "Structure ESTIMATEDVARSTRUCT\tV12"; }

  QL_STRINGPARAMETER ALIAS{true};
  QL_STRINGPARAMETER VARNAME{true};
  QL_LOGICALPARAMETER ISREACTORVAR{true};
  QL_STRINGPARAMETER REACTIONMODELNAME{true};
  QL_STRINGPARAMETER REACTIONNAME{true};
  QL_STRINGPARAMETER COMPONENTNAME{true};
  QL_STRINGPARAMETER KINETICMODELNAME{true};
  QL_STRINGPARAMETER PARAMETERNAME{true};
  QL_ESTIMATEDVARSPECPARAM SPECV{true};
  QL_BASEPARAM BASEPARAMETER{true};
  QL_REALPARAMETER MULTIPLIER{true};
  QL_REALPARAMETER INITIALVAL{true};
  QL_REALPARAMETER ESTIMATEDVAL{true};
  QL_REALPARAMETER DEFAULTVAL{true};
  QL_REALPARAMETER DEFAULTUPPER{true};
  QL_REALPARAMETER DEFAULTLOWER{true};
  QL_STRINGPARAMETER DEFAULTUOM{true};
  QL_REALPARAMETER QLNVARVAL{true};
  QL_STRINGPARAMETER QLNVARUNIT{true};
  QL_UNITSPARAM UNIT{true};
  QL_REALPARAMETER LOWERBOUND{true};
  QL_REALPARAMETER UPPERBOUND{true};
  QL_REALPARAMETER SCALEV{true};
  QL_REALPARAMETER STDERROR{true};
  QL_REALPARAMETER L95{true};
  QL_REALPARAMETER U95{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
};
