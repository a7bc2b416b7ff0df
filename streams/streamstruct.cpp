#include "streamstruct.h"

#include <initializer_list>

#include "../frame/statements.h"

QL_GENERATED_DEFINE(QL_STREAMSTRUCT)

void QL_STREAMSTRUCT::PropertyList(QL_Registrar& r) { QL_STREAMSTRUCT_MEMBERS(QL_MEMBER_REGISTER) }

void QL_STREAMSTRUCT::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&Z, &ZM, &ZR, &ZMR, &C, &CM}) a->SetDim(*ComponentList);
}

namespace {

// Statement k: to(i) := from(i) / (sum over j of from(j)) for every component.
// A specification summing to 0 gives no fractions: nothing is assigned, and
// the target keeps its even start or what the host holds.
void Normalise(QL_Assigner& s, int k, const RQValue& comps, QL_ARRAY_S<QL_FRACTIONPARAM>& to,
               QL_ARRAY_S<QL_FRACTIONPARAM>& from) {
  double sum = 0.0;
  for (const char* c : QL_Strings(comps)) sum += from.Find(c).v();
  if (sum == 0.0) return;
  for (const char* c : QL_Strings(comps)) s.Set(k, to.Find(c), from.Find(c).v() / sum);
}

}  // namespace

void QL_STREAMSTRUCT::Assignments(QL_Assigner& s) {
  using A = QL_Attr;
  using S = QL_STREAMSTRUCT;
  const bool each = true;
  const RQValue& comps = (*ComponentList).v();
  const QL_StatementValue even = QL_StatementValue::Even();
  QL_Run<S>(s, *this, comps,
            {
                {1, &S::FLOWBASIS, A::Value, "Mass"},
                {2, &S::COMPBASIS, A::Value, "Mass fraction"},
                {3, &S::T, A::Value, 25},
                {4, &S::P, A::Value, 1},
                {5, &S::Z, A::Value, even, each},
                {6, &S::ZM, A::Value, even, each},
                {7, &S::ZR, A::Value, even, each},
                {8, &S::ZMR, A::Value, even, each},
                {9, &S::C, A::Value, even, each},
                {10, &S::CM, A::Value, even, each},
                {11, &S::F, A::Value, 0},
                {12, &S::FM, A::Value, 0},
                {13, &S::PHASE, A::Value, "Vapor"},
            });
  if (QL_Same(COMPBASIS.v(), "Mole fraction"))
    Normalise(s, 14, comps, Z, ZR);
  else if (QL_Same(COMPBASIS.v(), "Mass fraction"))
    Normalise(s, 15, comps, ZM, ZMR);
}
