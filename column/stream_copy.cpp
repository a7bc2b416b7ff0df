#include "stream_copy.h"

#include <optional>
#include <string>

#include "../frame/fixed_names.h"

QL_StreamEnd QL_PortEnd(QL_MATERIALPORT& port) {
  QL_StreamEnd e;
  e.F = &port.F;
  e.T = &port.T;
  e.P = &port.P;
  e.H = &port.H;
  e.V = &port.V;
  e.AV = &port.AV;
  e.Z = &port.Z;
  e.components = &*port.ComponentList;
  return e;
}

QL_StreamEnd QL_OwnEnd(QL_VarParam& f, QL_VarParam& t, QL_VarParam& p, QL_VarParam* h, QL_StreamFractions& z,
                       QL_COMPONENTLISTNAME& components) {
  QL_StreamEnd e;
  e.F = &f;
  e.T = &t;
  e.P = &p;
  e.H = h;
  e.Z = &z;
  e.components = &*components;
  return e;
}

namespace {

QL_VarParam* Scalar(const QL_StreamEnd& e, QL_StreamQuantity q) {
  switch (q) {
    case QL_StreamQuantity::F: return e.F;
    case QL_StreamQuantity::T: return e.T;
    case QL_StreamQuantity::P: return e.P;
    case QL_StreamQuantity::H: return e.H;
    case QL_StreamQuantity::V: return e.V;
    case QL_StreamQuantity::AV: return e.AV;
    case QL_StreamQuantity::Z: break;
  }
  return nullptr;
}

// The source's value: from's, or from's and the second end's blended.
Ex Source(QL_VarParam& first, QL_VarParam* second, const QL_StreamBlend* blend) {
  if (!blend) return first;
  return (Ex(first) * (1.0 - Ex(blend->weight))) + (Ex(*second) * Ex(blend->weight));
}

}  // namespace

void QL_CopyRows(EquationBuilder& b, const QL_StreamEnd& to, const QL_StreamEnd& from,
                 std::initializer_list<QL_CopyRow> rows, const QL_StreamBlend* blend) {
  for (const QL_CopyRow& row : rows) {
    if (row.what != QL_StreamQuantity::Z) {
      QL_VarParam* lhs = Scalar(to, row.what);
      QL_VarParam* rhs = Scalar(from, row.what);
      QL_VarParam* other = blend ? Scalar(blend->second, row.what) : nullptr;
      if (!lhs || !rhs || (blend && !other))
        QL_Fail(b.Where("equation", row.name) + ": an end of the row carries no such quantity");
      b.Eq(row.name, row.offset, *lhs, Source(*rhs, other, blend));
      continue;
    }
    RQValue set = b.Common(*to.components, *from.components);
    if (blend) set *= b.SetOf(*blend->second.components);
    for (const char* i : QL_StrKeys(set))
      b.Eq(row.name, row.offset, to.Z->Find(i),
           Source(from.Z->Find(i), blend ? &blend->second.Z->Find(i) : nullptr, blend));
  }
}

void QL_CopyStream(EquationBuilder& b, int offset, int first, QL_MATERIALPORT& dest, const QL_CopySource& source,
                   QL_CopyOrder order, QL_Set* components) {
  using Q = QL_StreamQuantity;
  // Given components stand for every end's list.
  auto end = [&](QL_MATERIALPORT& port) {
    QL_StreamEnd e = QL_PortEnd(port);
    if (components) e.components = components;
    return e;
  };
  const QL_StreamEnd to = end(dest);
  const QL_StreamEnd from = end(source.in);
  std::optional<QL_StreamEnd> second;
  std::optional<QL_StreamBlend> blend;
  if (source.second) {
    second = end(*source.second);
    blend.emplace(QL_StreamBlend{*second, *source.weight});
  }
  const bool volumeFirst = order == QL_CopyOrder::VolumeThenAvailability;
  auto name = [&](int k) { return QL_NumberedName("QL_Eqn", first + k); };
  QL_CopyRows(b, to, from,
              {{Q::T, name(0), offset},
               {Q::P, name(1), offset},
               {Q::Z, name(2), offset},
               {Q::H, name(3), offset},
               {volumeFirst ? Q::V : Q::AV, name(4), offset},
               {volumeFirst ? Q::AV : Q::V, name(5), offset}},
              blend ? &*blend : nullptr);
}
