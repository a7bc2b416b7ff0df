#include "stream_copy.h"
#include "../frame/fixed_names.h"

#include <string>


namespace {

using Member = QL_VarParam& (*)(QL_MATERIALPORT&);

Ex ValueOf(const QL_CopySource& s, const std::function<QL_VarParam&(QL_MATERIALPORT&)>& member) {
  if (!s.second) return member(s.in);
  return (member(s.in) * (1.0 - Ex(*s.weight))) + (member(*s.second) * Ex(*s.weight));
}

}  // namespace

void QL_CopyStream(EquationBuilder& b, int offset, int first, QL_MATERIALPORT& dest, const QL_CopySource& source,
                   QL_CopyOrder order, QL_Set* components) {
  const Member t = [](QL_MATERIALPORT& p) -> QL_VarParam& { return p.T; };
  const Member p = [](QL_MATERIALPORT& x) -> QL_VarParam& { return x.P; };
  const Member h = [](QL_MATERIALPORT& x) -> QL_VarParam& { return x.H; };
  const Member v = [](QL_MATERIALPORT& x) -> QL_VarParam& { return x.V; };
  const Member av = [](QL_MATERIALPORT& x) -> QL_VarParam& { return x.AV; };
  const bool volumeFirst = order == QL_CopyOrder::VolumeThenAvailability;
  const Member rows[] = {t, p, nullptr, h, volumeFirst ? v : av, volumeFirst ? av : v};
  int n = first;
  for (Member row : rows) {
    const char* name = QL_EqnName(n++);
    if (row) {
      b.Eq(name, offset, row(dest), ValueOf(source, row));
      continue;
    }
    RQValue set = components ? RQValue(b.SetOf(*components)) : RQValue(b.SetOf(*dest.ComponentList));
    if (!components) {
      set *= b.SetOf(*source.in.ComponentList);
      if (source.second) set *= b.SetOf(*source.second->ComponentList);
    }
    for (const char* c : QL_StrKeys(set))
      b.Eq(name, offset, dest.Z.Find(c),
           ValueOf(source, [&](QL_MATERIALPORT& x) -> QL_VarParam& { return x.Z.Find(c); }));
  }
}
