#include "estimatedvarstruct.h"

#include "../../frame/statements.h"

QL_GENERATED_DEFINE(QL_ESTIMATEDVARSTRUCT)

void QL_ESTIMATEDVARSTRUCT::PropertyList(QL_Registrar& r) {
  r(ALIAS, "ALIAS");
  r(VARNAME, "VARNAME");
  r(ISREACTORVAR, "ISREACTORVAR");
  r(REACTIONMODELNAME, "REACTIONMODELNAME");
  r(REACTIONNAME, "REACTIONNAME");
  r(COMPONENTNAME, "COMPONENTNAME");
  r(KINETICMODELNAME, "KINETICMODELNAME");
  r(PARAMETERNAME, "PARAMETERNAME");
  r(SPECV, "SPECV");
  r(BASEPARAMETER, "BASEPARAMETER");
  r(MULTIPLIER, "MULTIPLIER");
  r(INITIALVAL, "INITIALVAL");
  r(ESTIMATEDVAL, "ESTIMATEDVAL");
  r(DEFAULTVAL, "DEFAULTVAL");
  r(DEFAULTUPPER, "DEFAULTUPPER");
  r(DEFAULTLOWER, "DEFAULTLOWER");
  r(DEFAULTUOM, "DEFAULTUOM");
  r(QLNVARVAL, "QLNVARVAL");
  r(QLNVARUNIT, "QLNVARUNIT");
  r(UNIT, "UNIT");
  r(LOWERBOUND, "LOWERBOUND");
  r(UPPERBOUND, "UPPERBOUND");
  r(SCALEV, "SCALEV");
  r(STDERROR, "STDERROR");
  r(L95, "L95");
  r(U95, "U95");
}

void QL_ESTIMATEDVARSTRUCT::Assignments(QL_Assigner& s) {
  using A = QL_Attr;
  using E = QL_ESTIMATEDVARSTRUCT;
  // 1e35 stands for a value not given yet; it is copied like any other.
  QL_Run<E>(s, *this, (*ComponentList).v(),
            {
                {1, &E::ISREACTORVAR, A::Value, false},
                {2, &E::MULTIPLIER, A::Value, 1.0},
                {3, &E::INITIALVAL, A::Value, 1e35},
                {4, &E::DEFAULTVAL, A::Value, 1e35},
                {5, &E::DEFAULTVAL, A::Upper, 1e35},
                {6, &E::DEFAULTUPPER, A::Value, 1e35},
                {7, &E::DEFAULTUPPER, A::Upper, 1e35},
                {8, &E::DEFAULTLOWER, A::Value, 1e35},
                {9, &E::DEFAULTLOWER, A::Upper, 1e35},
                {10, &E::DEFAULTUOM, A::Value, ""},
                {11, &E::SCALEV, A::Value, 1.0},
                {12, &E::STDERROR, A::Value, 0.0},
            });
  s.Set(13, LOWERBOUND, DEFAULTLOWER.v());
  s.Set(14, UPPERBOUND, DEFAULTUPPER.v());
  s.Set(15, INITIALVAL, DEFAULTVAL.v());
  s.Set(16, UNIT, DEFAULTUOM.v());
  // The 95 % limits at two standard errors from the estimate.
  s.Set(17, L95, ESTIMATEDVAL.v() - 2 * STDERROR.v());
  s.Set(18, U95, ESTIMATEDVAL.v() + 2 * STDERROR.v());
}
