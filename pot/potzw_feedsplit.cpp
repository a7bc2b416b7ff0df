// The feeds of the pot without phase equilibrium: each FON connection flashed
// at the pot's pressure into a liquid and a vapour part, and the vapour and
// liquid component balances they feed. The vapour-liquid pot (group 464) and
// the vapour-liquid-solid pot (group 465) build the same trees.
#include "potzw_equations.h"

namespace {

// The ten links of a feed's flash model s to the feed's own quantities.
template <class Flash>
void QL_PotFeedFlash(EquationBuilder& b, QL_POTZW& pot, Flash& s, const char* k, int first, int offset) {
  QL_MATERIALPORT& feed = pot.FON.CONNECTION.Find(k);
  auto name = [&](int n) { return QL_PotEqn(first + n); };
  b.Eq(name(0), offset, s.T, pot.T_NE.Find(k));
  b.Eq(name(1), offset, s.P, pot.P);
  for (const char* i : QL_StrKeys(b.Common(*s.ComponentList, *feed.ComponentList)))
    b.Eq(name(2), offset, s.Z.Find(i), feed.Z.Find(i));
  for (const char* i : b.Strings(*pot.ComponentList)) {
    b.Eq(name(3), offset, s.Y.Find(i), pot.Y_NE.Find(k, i));
    b.Eq(name(4), offset, s.X.Find(i), pot.X_NE.Find(k, i));
  }
  b.Eq(name(5), offset, s.HL, pot.HL_NE.Find(k));
  b.Eq(name(6), offset, s.HV, pot.HV_NE.Find(k));
  b.Eq(name(7), offset, s.H, pot.H_NE.Find(k));
  b.Eq(name(8), offset, s.LF, pot.LFNE.Find(k));
  b.Eq(name(9), offset, s.VF, pot.VFNE.Find(k));
}

}  // namespace

void QL_POTZW::FeedSplit(EquationBuilder& b, int first, int offset) {
  QL_Set& feeds = FON.m_ConnectionNames;
  for (const char* k : b.Strings(feeds))
    b.Eq(QL_PotEqn(first), offset, FL_NE.Find(k), LFNE.Find(k) * FON.CONNECTION.Find(k).F);
  for (const char* k : b.Strings(feeds))
    b.Eq(QL_PotEqn(first + 1), offset, FV_NE.Find(k), VFNE.Find(k) * FON.CONNECTION.Find(k).F);
  for (const char* k : b.Strings(feeds)) b.Eq(QL_PotEqn(first + 2), offset, FON.CONNECTION.Find(k).H, H_NE.Find(k));
  if (SizeOfSet(&b.SetOf(feeds)) == 0) return;
  // The flash models exist for exactly the phase sets and property options the
  // walker lets through without phase equilibrium.
  if (b.Is(PROPOPTION, "Rigorous"))
    for (const char* k : b.Strings(feeds)) QL_PotFeedFlash(b, *this, PFLASH2NE.Find(1, k), k, first + 3, offset);
  else
    for (const char* k : b.Strings(feeds)) QL_PotFeedFlash(b, *this, PFLASH2NESIMPLE.Find(1, k), k, first + 13, offset);
}

void QL_POTZW::PhaseBalances(EquationBuilder& b, const char* vapour, const char* liquid, int offset, bool solid) {
  QL_Set& feeds = FON.m_ConnectionNames;
  auto drawn = [&](QL_PotMultiport& m, const char* i) {
    return QL_PotConnectionSum(b, m, [&](QL_MATERIALPORT& d) { return d.F * d.Z.Find(i); });
  };
  for (const char* i : b.Strings(*ComponentList)) {
    b.Res(vapour, offset,
          QL_PotScaled({{1, b.Sigma(feeds, [&](const char* k) { return FV_NE.Find(k) * Y_NE.Find(k, i); })},
                        {-1, Der(MVC_NE.Find(i)) * TimeScale()},
                        {-1, NT.Find(i)},
                        {-1, drawn(VAPDRAW, i)},
                        {-1, FV_OUT * Y.Find(i)},
                        {-1, FV_OVERFLOW * Y.Find(i)},
                        {1, VRATE.Find(i)}},
                       SFACTOR));
    std::vector<QL_PotTerm> terms{{1, b.Sigma(feeds, [&](const char* k) { return FL_NE.Find(k) * X_NE.Find(k, i); })},
                                  {-1, Der(MLC_NE.Find(i)) * TimeScale()},
                                  {1, NT.Find(i)}};
    if (solid) terms.push_back({1, NT_SOLID.Find(i)});
    for (QL_PotTerm t : std::initializer_list<QL_PotTerm>{{-1, drawn(LIQDRAW, i)},
                                                          {-1, drawn(LIQ1DRAW, i)},
                                                          {-1, drawn(LIQ2DRAW, i)},
                                                          {-1, FL_OVER * X.Find(i)},
                                                          {-1, FL1_OVER * X1.Find(i)},
                                                          {-1, FL2_OVER * X2.Find(i)},
                                                          {1, LRATE.Find(i)}})
      terms.push_back(t);
    b.Res(liquid, offset, QL_PotScaled(terms, SFACTOR));
  }
}
