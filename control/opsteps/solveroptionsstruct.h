// The numerical settings of a run: the equation solver's tolerances and
// limits, the integrator's method, tolerances, step sizes and communication
// interval, and the estimator's method, reporting levels and the settings of
// each estimation algorithm. The structure only holds them; the column's
// run-control scripts hand them to the host's solver and integrator.
#pragma once

#include "../../frame/frame.h"
#include "../../frame/table_helpers.h"
#include "../../types/parameter_types.h"
#include "../../types/string_parameter_types.h"

// clang-format off
#define QL_SOLVEROPTIONSSTRUCT_PROPERTIES(ROW) \
  ROW(OWN, ABSTOL,                QL_REALPARAMETER,      "Absolute variable tolerance") \
  ROW(OWN, RELTOL,                QL_REALPARAMETER,      "Relative variable tolerance") \
  ROW(OWN, EQNTOL,                QL_REALPARAMETER,      "Absolute equation tolerance") \
  ROW(OWN, CHANGETOL,             QL_REALPARAMETER,      "Absolute equation tolerance") \
  ROW(OWN, NL_MAXVARSTEP,         QL_INTEGERPARAMETER,   "Maximum variable step, parameter used to bound the step length of variables") \
  ROW(OWN, NL_MAXITER,            QL_INTEGERPARAMETER,   "Maximum number of iterations for the non-linear solver") \
  ROW(OWN, NL_MAXDIVSTEPS,        QL_INTEGERPARAMETER,   "Maximum number of divergent steps for the non-linear solver") \
  ROW(OWN, NL_MAXSTEPRED,         QL_INTEGERPARAMETER,   "Maximum number of step reductions") \
  ROW(OWN, NL_HIRESIDUAL,         QL_INTEGERPARAMETER,   "Number of highest residuals above tolerance to be displayed") \
  ROW(OWN, NL_HIVARSTEPS,         QL_INTEGERPARAMETER,   "Number of highest variable steps between successive iterations to be displayed") \
  ROW(OWN, INT_TESTSANDAVARS,     QL_INTEGERPARAMETER,   "Test for convergence for both state and algebraic variables: 0 (no), 1 (yes)") \
  ROW(OWN, INT_RELERRORTOL,       QL_REALPARAMETER,      "Integrator relative tolerance parameter for variable step acceptance") \
  ROW(OWN, INT_ABSERRORTOL,       QL_REALPARAMETER,      "Integrator absolute tolerance parameter for variable step acceptance") \
  ROW(OWN, INT_RELTEARTOL,        QL_REALPARAMETER,      "Integrator relative tolerance parameter for step acceptance of torn variables") \
  ROW(OWN, INT_ABSTEARTOL,        QL_REALPARAMETER,      "Integrator absolute tolerance parameter for step acceptance of torn variables") \
  ROW(OWN, INT_SHOWHIERRORS,      QL_INTEGERPARAMETER,   "Number of highest integration errors to be displayed") \
  ROW(OWN, INT_ITPLTOCOMTIME,     QL_LOGICALPARAMETER,   "Interpolate to communication time?") \
  ROW(OWN, INT_INITSTEPSIZE,      QL_REALPARAMETER,      "Initial integration step size(hr)") \
  ROW(OWN, INT_MINSTEPSIZE,       QL_REALPARAMETER,      "Minimum integration step size(hr)") \
  ROW(OWN, INT_MAXSTEPSIZE,       QL_REALPARAMETER,      "Maximum integration step size(hr)") \
  ROW(OWN, INTEGRATOR,            QL_INTMETHPARAM,       "Integration method") \
  ROW(OWN, COMMUNICATIONINTERVAL, QL_REALPARAMETER,      "Integrator communication interval in hours") \
  ROW(OWN, COMINTERVALWITHUOM,    QL_TIMEPARAM,          "Integrator communication interval") \
  ROW(OWN, INT_LOCATEIEVENTS,     QL_LOGICALPARAMETER,   "Locate model discontinuities") \
  ROW(OWN, INT_REINITAFTERIE,     QL_LOGICALPARAMETER,   "Reinitialize after a model discontinuity is located?") \
  ROW(OWN, INT_ENFORCEMINSTEP,    QL_INTEGERPARAMETER,   "Enforce minimum step size?") \
  ROW(OWN, ESTIMATION_SOLVER,     QL_ESTMETHPARAM,       "Estimation method") \
  ROW(OWN, ESTIMATIONPRINTLEVEL,  QL_ESTPRINTLEVELPARAM, "Reporting level for estimator diagnostic output") \
  ROW(OWN, PRINTLEVEL,            QL_PRINTLEVELPARAM,    "Reporting level for solver diagnostic output") \
  ROW(OWN, NL2S_MAXITER,          QL_INTEGERPARAMETER,   "Maximum number of iterations") \
  ROW(OWN, NL2S_ABSFUNCTOL,       QL_REALPARAMETER,      "Absolute function tolerance") \
  ROW(OWN, NL2S_RELFUNCTOL,       QL_REALPARAMETER,      "Relative function tolerance") \
  ROW(OWN, NL2S_FALSECONVTOL,     QL_REALPARAMETER,      "False convergence tolerance") \
  ROW(OWN, NL2S_SOLTOL,           QL_REALPARAMETER,      "Tolerance for relative change in the estimated parameter at the end of the run") \
  ROW(OWN, NM_MAXITER,            QL_INTEGERPARAMETER,   "Maximum number of iterations") \
  ROW(OWN, NM_OPTTOL,             QL_REALPARAMETER,      "Relative function tolerance") \
  ROW(OWN, NM_INITIAL_SIMPLEX,    QL_REALPARAMETER,      "Initial simplex size") \
  ROW(OWN, NM_NRESTARTS,          QL_INTEGERPARAMETER,   "Number of restarts") \
  ROW(OWN, NM_PENALTYPARAM,       QL_REALPARAMETER,      "Constraint penalty factor") \
  ROW(OWN, VF13_MAXITER,          QL_INTEGERPARAMETER,   "Maximum number of iterations") \
  ROW(OWN, VF13_OPTTOL,           QL_REALPARAMETER,      "Absolute function tolerance") \
  ROW(OWN, VF13_MAXABSSTEP,       QL_REALPARAMETER,      "Maximum Absolute Step") \
  ROW(OWN, VF13_PRINTLEVEL,       QL_INTEGERPARAMETER,   "Solver print level") \
  ROW(OWN, HYP_MAXITER,           QL_INTEGERPARAMETER,   "Maximum number of iterations") \
  ROW(OWN, HYP_OPTTOL,            QL_REALPARAMETER,      "Absolute function tolerance") \
  ROW(OWN, HYP_MAXLINESEARCHES,   QL_INTEGERPARAMETER,   "Maximum line searches") \
  ROW(OWN, HYP_QPMODE,            QL_INTEGERPARAMETER,   "QP initialization mode(0=normal; 1=reliable)") \
  ROW(OWN, HYP_STEPSIZE,          QL_REALPARAMETER,      "Initial step size limit") \
  ROW(OWN, HYP_PRINTLEVEL,        QL_HYPPRINTLEVELPARAM, "Solver print level") \
  ROW(OWN, HYP_PRINTFREQ,         QL_INTEGERPARAMETER,   "Print step information every x iterations")
// clang-format on

class QL_SOLVEROPTIONSSTRUCT : public QL_Generated<QL_SOLVEROPTIONSSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_SOLVEROPTIONSSTRUCT)
  static const char* IdentityText() { return "Structure SOLVEROPTIONSSTRUCT\tV12"; }

  QL_SOLVEROPTIONSSTRUCT_PROPERTIES(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
};
