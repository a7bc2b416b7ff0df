#include "equilclsparam.h"

QL_GENERATED_DEFINE(QL_EQUILCLSPARAM)

void QL_EQUILCLSPARAM::PropertyList(QL_Registrar& r) {
  r(USEDISTINCTSSRATEEQN, "USEDISTINCTSSRATEEQN");
  r(USECONCPRODUCT, "USECONCPRODUCT");
  r(K, "K");
}

void QL_EQUILCLSPARAM::Assignments(QL_Assigner& s) {
  s.Set(1, USEDISTINCTSSRATEEQN, "No");
  s.Set(2, USECONCPRODUCT, true);
  s.Set(3, K.SPEC(), QL_SpecFixed);
  s.Set(4, K, 1000.0);
  if (USECONCPRODUCT.v())
    s.Set(5, K, 1000.0);
  else
    s.Set(6, K, 100000.0);
}
