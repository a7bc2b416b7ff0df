#include "fittingcasestruct.h"

#include "../../frame/statements.h"

QL_GENERATED_DEFINE(QL_FITTINGCASESTRUCT)

void QL_FITTINGCASESTRUCT::PropertyList(QL_Registrar& r) { QL_FITTINGCASESTRUCT_MEMBERS(QL_MEMBER_REGISTER) }

void QL_FITTINGCASESTRUCT::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&EXPERIMENTACTIVE, &EXPERIMENTCONSISTENCY, &EXPERIMENTWEIGHT,
                                                        &EXPERIMENTTEMP, &EXPERIMENTSPEC})
    a->SetDim(EXPERIMENTSSET);
  AVAILABLEVARS.SetDim(AVAILABLEVARSSET);
  CORRELATION.SetDim(ESTIMATEDVARSSET, ESTIMATEDVARSSET);
  EXPERIMENTRESULTS.SetDim(ACTIVEEXPERIMENTSSET);
}

void QL_FITTINGCASESTRUCT::Assignments(QL_Assigner& s) {
  using A = QL_Attr;
  using F = QL_FITTINGCASESTRUCT;
  const bool each = true;  // once for each experiment, in EXPERIMENTSSET's order
  QL_Run<F>(s, *this, EXPERIMENTSSET.v(),
            {
                {1, &F::EXPERIMENTACTIVE, A::Value, false, each},
                {2, &F::EXPERIMENTCONSISTENCY, A::Value, true, each},
                {3, &F::EXPERIMENTWEIGHT, A::Lower, 0, each},
                {4, &F::EXPERIMENTWEIGHT, A::Value, 1.0, each},
                {5, &F::FITTINGRESULTSPRESENT, A::Value, false},
                {6, &F::MODIFIEDSINCELASTFIT, A::Value, true},
                {7, &F::REACTIONMODIFIED, A::Value, false},
                {8, &F::EXPERIMENTMODIFIED, A::Value, false},
                {9, &F::RXNMODELSSETMODIFIED, A::Value, false},
                {10, &F::EXPERIMENTSSETMODIFIED, A::Value, false},
                {11, &F::PHASEEQUILIBRIUMMODIFIED, A::Value, false},
            });
  for (const char* i : QL_Strings(ESTIMATEDVARSSET.v()))
    for (const char* j : QL_Strings(ESTIMATEDVARSSET.v())) s.Set(12, CORRELATION.Find(i, j), 0);
  s.Set(13, HAVELEGALEXPERIMENT, false);
  s.Set(14, ACTIVEEXPERIMENTSSET, EXPERIMENTSSET.v());
  double active = 0;
  for (const char* e : QL_Strings(EXPERIMENTSSET.v()))
    if (EXPERIMENTACTIVE.Find(e).v()) active += 1;
  s.Set(15, NUMBEROFACTIVEEXPERIMENTS, active);
  // A ratio parameter is based on one of the other base parameters; any
  // other parameter keeps its type's own choice.
  for (const char* v : QL_Strings(AVAILABLEVARSSET.v())) {
    QL_ESTIMATEDVARSTRUCT& var = AVAILABLEVARS.Find(v);
    if (RQValue::CompareCI(var.SPECV.v(), "Ratio") == 0) {
      QL_SetValue bases = BASEPARAMETERSSET.v();
      bases -= RQValue::MakeStrSet({v});
      s.Set(16, var.BASEPARAMETER.VALID(), bases);
    } else {
      s.Set(17, var.BASEPARAMETER.VALID(), QL_StrSetValue("\""));
    }
  }
  QL_SetValue unselected = AVAILABLEVARSSET.v();
  unselected -= SELECTEDVARSSET.v();
  s.Set(18, UNSELECTEDVARSSET, unselected);
}
