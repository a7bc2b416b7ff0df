#include "potzw_statements.h"

void QL_RunPotStatement(QL_Assigner& s, QL_POTZW& pot, const QL_PotStatement& row) {
  if (row.when && !row.when(pot)) return;
  QL_Type& target = row.target(pot);
  const RQValue components = (*pot.ComponentList).Value();
  auto apply = [&](QL_Type& element, const char* key) {
    const QL_PotStatement::Value& v = row.value;
    RQValue value = v.value;
    if (v.even) {
      int n = SizeOfSet(&components);
      if (n == 0) return;
      value = RQValue(1.0 / n);
    } else if (v.readPot) {
      value = v.readPot(pot);
    } else if (v.readKey) {
      value = v.readKey(pot, key);
    }
    s.Set(row.k, QL_AttributeOf(dynamic_cast<QL_VarParam&>(element), row.attr), value);
  };
  auto array = [&]() -> QL_Matrix& { return dynamic_cast<QL_Matrix&>(target); };
  auto over = [&](const RQValue& set) {
    for (const char* key : QL_Strings(set)) {
      QL_Key keys[] = {QL_Key(key)};
      apply(*array().FindKeys(keys, 1), key);
    }
  };
  auto pairs = [&](const RQValue& outer, const QL_Set& inner) {
    for (const char* a : QL_Strings(outer))
      for (const char* b : QL_Strings(inner.Value())) {
        QL_Key keys[] = {QL_Key(a), QL_Key(b)};
        apply(*array().FindKeys(keys, 2), b);
      }
  };
  switch (row.loop) {
    case QL_PotLoop::Once: return apply(target, nullptr);
    case QL_PotLoop::C: return over(components);
    case QL_PotLoop::AB: return over(pot.ABOVES.Value());
    case QL_PotLoop::VAPDRAW: return over(pot.VAPDRAW.m_ConnectionNames.Value());
    case QL_PotLoop::PC: return over(pot.PRECIPITATINGCOMPS.Value());
    case QL_PotLoop::KEYCOMPS: return over((*pot.KEYCOMPS).Value());
    case QL_PotLoop::C_AB: return pairs(components, pot.ABOVES);
    case QL_PotLoop::C_ON: return pairs(components, pot.ONS);
    case QL_PotLoop::FON_C: return pairs(pot.FON.m_ConnectionNames.Value(), *pot.ComponentList);
    case QL_PotLoop::PC_C: return pairs(pot.PRECIPITATINGCOMPS.Value(), *pot.ComponentList);
  }
}
