#include "feed_flash_rows.h"

#include <type_traits>

namespace {

// The flash rows of feed s, named from first on. A two-liquid family mixes its
// liquids with the feed's first-liquid share: above the holdup the share is
// the division routine's (after the enthalpy row), on it the guarded quotient
// (after the liquid fraction row).
template <class Flash>
void FlashRows(EquationBuilder& b, const QL_FeedFlashOwner& owner, const QL_FeedFlashSide& side, Flash& f,
               const char* s, int first, QL_FeedFlashFamily family) {
  constexpr bool two = !std::is_same_v<Flash, QL_PROPS_FLASH2>;
  const int g = owner.group;
  QL_MATERIALPORT& conn = side.port.CONNECTION.Find(s);
  QL_VarParam& beta = side.beta.Find(s);
  auto mix = [&](QL_VarParam& one, QL_VarParam& other) { return (beta * one) + ((1 - beta) * other); };
  int n = first;
  auto next = [&] { return owner.name(n++); };

  b.Eq(next(), g, f.T, side.t.Find(s));
  b.Eq(next(), g, f.P, side.pressure(s));
  const char* z = next();
  for (const char* i : QL_StrKeys(b.Common(*f.ComponentList, *conn.ComponentList)))
    b.Eq(z, g, f.Z.Find(i), conn.Z.Find(i));
  const char* y = next();
  const char* x = next();
  for (const char* i : b.Strings(owner.components)) {
    b.Eq(y, g, f.Y.Find(i), side.y.Find(i, s));
    if constexpr (two)
      b.Eq(x, g, mix(f.X1.Find(i), f.X2.Find(i)), side.x.Find(i, s));
    else
      b.Eq(x, g, f.X.Find(i), side.x.Find(i, s));
  }
  if constexpr (two)
    b.Eq(next(), g, mix(f.HL1, f.HL2), side.hl.Find(s));
  else
    b.Eq(next(), g, f.HL, side.hl.Find(s));
  b.Eq(next(), g, f.HV, side.hv.Find(s));
  b.Eq(next(), g, f.H, side.h.Find(s));
  if constexpr (two) {
    if (side.above) {
      ++n;  // the procedure statement's own number
      owner.split(family, [&](QL_ProcArgs& a) { a.Var(f.LF1).Var(side.lf.Find(s)).Var(beta); });
    }
    b.Eq(next(), g, f.LF1 + f.LF2, side.lf.Find(s));
    if (!side.above) b.Res(next(), g, beta + (Ex(-1.0) + (f.LF2 / (1e-10 + (f.LF1 + f.LF2)))));
  } else {
    b.Eq(next(), g, f.LF, side.lf.Find(s));
  }
  b.Eq(next(), g, f.VF, side.vf.Find(s));
}

}  // namespace

void QL_FeedSplitRows(EquationBuilder& b, const QL_FeedFlashOwner& owner, const QL_FeedFlashSide& side,
                      const RQValue& parts, const RQValue& enthalpy, int first) {
  const int g = owner.group;
  for (const char* s : QL_StrKeys(parts))
    b.Eq(owner.name(first), g, side.fl.Find(s), side.lf.Find(s) * side.port.CONNECTION.Find(s).F);
  for (const char* s : QL_StrKeys(parts))
    b.Eq(owner.name(first + 1), g, side.fv.Find(s), side.vf.Find(s) * side.port.CONNECTION.Find(s).F);
  for (const char* s : QL_StrKeys(enthalpy))
    b.Eq(owner.name(first + 2), g, side.port.CONNECTION.Find(s).H, side.h.Find(s));
}

void QL_FeedFlashes(EquationBuilder& b, const QL_FeedFlashOwner& owner, const QL_FeedFlashSide& side,
                    QL_FeedFlashFamily family) {
  for (const char* s : b.Strings(side.feeds)) {
    switch (family) {
      case QL_FeedFlashFamily::OneLiquid:
        FlashRows(b, owner, side, side.flash2.Find(1, s), s, side.first2, family);
        break;
      case QL_FeedFlashFamily::TwoLiquids:
        FlashRows(b, owner, side, side.flash3.Find(1, s), s, side.first3, family);
        break;
      case QL_FeedFlashFamily::FreeWater:
        FlashRows(b, owner, side, side.flash2w.Find(1, s), s, side.first2w, family);
        break;
      case QL_FeedFlashFamily::None:
        break;
    }
  }
}
