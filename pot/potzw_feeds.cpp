// The feeds of a column pot: the stream from the stage above (FAB) and the
// feeds onto the liquid surface (FON), each split into liquid and vapour by a
// flash of the pot's phase family; the vapour of the surface feeds carried into
// the pot's own flash under Murphree efficiencies; and the closed vent.
#include <optional>
#include <type_traits>

#include "../procedures/ramp_procs.h"
#include "potzw_equations.h"

namespace {

const int kGroup = 463;

// One side of the feeds: its multiport, its feed set, its per-feed arrays and
// flash submodels, the pressure its flashes run at and the number of each
// family's first row.
struct FeedSide {
  QL_PotMultiport& port;
  QL_STRINGSET& feeds;
  bool above;
  QL_ARRAY_S<QL_TEMPERATURE>& t;
  QL_ARRAY_S<QL_ENTH_MOL>& h;
  QL_ARRAY_SS<QL_MOLEFRACTION>& y;
  QL_ARRAY_SS<QL_MOLEFRACTION>& x;
  QL_ARRAY_S<QL_ENTH_MOL_LIQ>& hl;
  QL_ARRAY_S<QL_ENTH_MOL_VAP>& hv;
  QL_ARRAY_S<QL_LIQFRACTION>& lf;
  QL_ARRAY_S<QL_VAPFRACTION>& vf;
  QL_ARRAY_S<QL_FRACTION>& beta;
  QL_ARRAY_IS<QL_PROPS_FLASH2>& flash2;
  QL_ARRAY_IS<QL_PROPS_FLASH3>& flash3;
  QL_ARRAY_IS<QL_PROPS_FLASH2W>& flash2w;
  std::function<Ex(const char*)> pressure;
  int first2, first3, first2w;
};

// The flash rows of feed s, named from first on. A two-liquid family mixes its
// liquids with the feed's first-liquid share: above the surface the share is
// the division routine's (after the enthalpy row), on the surface the guarded
// quotient (after the liquid fraction row).
template <class Flash>
void FlashRows(EquationBuilder& b, QL_POTZW& pot, const FeedSide& side, Flash& f, const char* s, int first,
               QL_PotCallId split) {
  constexpr bool two = !std::is_same_v<Flash, QL_PROPS_FLASH2>;
  QL_MATERIALPORT& conn = side.port.CONNECTION.Find(s);
  QL_VarParam& beta = side.beta.Find(s);
  auto mix = [&](QL_VarParam& one, QL_VarParam& other) { return (beta * one) + ((1 - beta) * other); };
  int n = first;
  auto next = [&] { return QL_PotEqn(n++); };

  b.Eq(next(), kGroup, f.T, side.t.Find(s));
  b.Eq(next(), kGroup, f.P, side.pressure(s));
  const char* z = next();
  for (const char* k : QL_StrKeys(QL_PotCommon(b, *f.ComponentList, *conn.ComponentList)))
    b.Eq(z, kGroup, f.Z.Find(k), conn.Z.Find(k));
  const char* y = next();
  const char* x = next();
  for (const char* k : b.Strings(*pot.ComponentList)) {
    b.Eq(y, kGroup, f.Y.Find(k), side.y.Find(k, s));
    if constexpr (two)
      b.Eq(x, kGroup, mix(f.X1.Find(k), f.X2.Find(k)), side.x.Find(k, s));
    else
      b.Eq(x, kGroup, f.X.Find(k), side.x.Find(k, s));
  }
  if constexpr (two)
    b.Eq(next(), kGroup, mix(f.HL1, f.HL2), side.hl.Find(s));
  else
    b.Eq(next(), kGroup, f.HL, side.hl.Find(s));
  b.Eq(next(), kGroup, f.HV, side.hv.Find(s));
  b.Eq(next(), kGroup, f.H, side.h.Find(s));
  if constexpr (two) {
    if (side.above) {
      ++n;  // the procedure statement's own number
      QL_PotProcedure<QLProc_PDIVIDE>(b, split, [&](QL_ProcArgs& a) { a.Var(f.LF1).Var(side.lf.Find(s)).Var(beta); });
    }
    b.Eq(next(), kGroup, f.LF1 + f.LF2, side.lf.Find(s));
    if (!side.above) b.Res(next(), kGroup, beta + (Ex(-1.0) + (f.LF2 / (1e-10 + (f.LF1 + f.LF2)))));
  } else {
    b.Eq(next(), kGroup, f.LF, side.lf.Find(s));
  }
  b.Eq(next(), kGroup, f.VF, side.vf.Find(s));
}

// The flashes of every feed of a side, of the family VALIDPHASES selects; the
// solid and liquid-only phase sets flash nothing.
void Flashes(EquationBuilder& b, QL_POTZW& pot, const FeedSide& side) {
  const char* phases = b.Text(*pot.VALIDPHASES);
  for (const char* s : b.Strings(side.feeds)) {
    if (PotOneOf(phases, "Vapor-Liquid\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-LiquidCondenser\""))
      FlashRows(b, pot, side, side.flash2.Find(1, s), s, side.first2, QL_PotCallId::AboveSplit);
    else if (PotIs(phases, "Vapor-Liquid-Liquid"))
      FlashRows(b, pot, side, side.flash3.Find(1, s), s, side.first3, QL_PotCallId::AboveSplit);
    else if (PotIs(phases, "Vapor-Liquid-FreeWater"))
      FlashRows(b, pot, side, side.flash2w.Find(1, s), s, side.first2w, QL_PotCallId::AboveSplitWater);
  }
}

}  // namespace

bool QL_POTZW::SurfaceFlashes(EquationBuilder& b) {
  return b.Is(EFFTYPE, "Murphree") && SizeOfSet(&b.SetOf(ONS)) > 0 && b.Is(*INITMODE, "Normal");
}

void QL_POTZW::ColumnFeeds(EquationBuilder& b) {
  const bool normal = b.Is(*INITMODE, "Normal");
  QL_Set& aboveNames = FAB.m_ConnectionNames;
  QL_Set& onNames = FON.m_ConnectionNames;
  const FeedSide above{FAB,       ABOVES,    true,       T_ABC,  H_ABC, Y_AB, X_AB,
                       HL_AB,     HV_AB,     LFAB,       VFAB,   BETAAB,
                       PFLASH2AB, PFLASH3AB, PFLASH2WAB, [&](const char* s) { return Ex(P_ABC.Find(s)); },
                       286,       296,       307};
  const FeedSide on{FON,       ONS,       false,      T_ONC, H_ONC, Y_ON, X_ON,
                    HL_ON,     HV_ON,     LFON,       VFON,  BETAON,
                    PFLASH2ON, PFLASH3ON, PFLASH2WON, [&](const char*) { return Ex(P); },
                    321,       331,       342};
  // A feed's liquid and vapour flows, over the feeds of parts; its enthalpy
  // handed to the flash, over the feeds of enthalpy.
  auto parts = [&](const FeedSide& side, QL_ARRAY_S<QL_FLOW_MOL_LIQ>& fl, QL_ARRAY_S<QL_FLOW_MOL_VAP>& fv,
                   const RQValue& feeds, int first) {
    for (const char* s : QL_StrKeys(feeds))
      b.Eq(QL_PotEqn(first), kGroup, fl.Find(s), side.lf.Find(s) * side.port.CONNECTION.Find(s).F);
    for (const char* s : QL_StrKeys(feeds))
      b.Eq(QL_PotEqn(first + 1), kGroup, fv.Find(s), side.vf.Find(s) * side.port.CONNECTION.Find(s).F);
  };
  auto enthalpy = [&](const FeedSide& side, const RQValue& feeds, const char* name) {
    for (const char* s : QL_StrKeys(feeds)) b.Eq(name, kGroup, side.port.CONNECTION.Find(s).H, side.h.Find(s));
  };

  // Above the surface: no solid in a column pot, then the splits, pressures
  // and flashes of the stream from the stage above.
  b.Zero("QL_Eqn281", kGroup, VS);
  if (normal) {
    parts(above, FL_AB, FV_AB, QL_PotCommon(b, ABOVES, aboveNames), 282);
    enthalpy(above, QL_PotCommon(b, aboveNames, ABOVES), "QL_Eqn284");
    for (const char* s : b.Strings(ABOVES)) b.Eq("QL_Eqn285", kGroup, P_ABC.Find(s), P_RATAB.Find(s) * P);
    Flashes(b, *this, above);
  }

  // On the surface: the splits, the enthalpy and, under Murphree
  // efficiencies, the flashes at the pot's pressure.
  if (normal) parts(on, FL_ON, FV_ON, b.SetOf(ONS), 318);
  enthalpy(on, QL_PotCommon(b, onNames, ONS), "QL_Eqn320");
  if (SurfaceFlashes(b)) Flashes(b, *this, on);

  CarriedVapour(b);
  b.Zero("QL_Eqn362", kGroup, FV_VENT);
}

// The vapour entering the pot's flash under Murphree efficiencies: that of the
// surface feeds, weighted by their vapour flows (or their plain mean while
// they carry none), scaled by LF / max(LF, 0.01) so that it fades out as the
// pot runs dry.
void QL_POTZW::CarriedVapour(EquationBuilder& b) {
  if (!SurfaceFlashes(b)) return;
  const char* phases = b.Text(*VALIDPHASES);
  struct Family {
    int first;
    const char* condition;
    std::function<QL_VarParam&(const char*)> yin;
  };
  auto family = [&]() -> std::optional<Family> {
    if (PotOneOf(phases, "Vapor-Liquid\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-LiquidCondenser\""))
      return Family{353, "QL_If147", [&](const char* i) -> QL_VarParam& { return PFLASH2.Find(1).YIN.Find(i); }};
    if (PotIs(phases, "Vapor-Liquid-Liquid"))
      return Family{356, "QL_If150", [&](const char* i) -> QL_VarParam& { return PFLASH3.Find(1).YIN.Find(i); }};
    if (PotIs(phases, "Vapor-Liquid-FreeWater"))
      return Family{359, "QL_If153", [&](const char* i) -> QL_VarParam& { return PFLASH2W.Find(1).YIN.Find(i); }};
    return std::nullopt;
  }();
  if (!family) return;
  auto f = [&] { return Ex(LF) / Max(Ex(LF), 0.01); };
  QL_STRINGSET& comps = *ComponentList;
  if (SizeOfSet(&b.SetOf(ONS)) == 1) {
    for (const char* i : b.Strings(comps))
      for (const char* s : b.Strings(ONS)) b.Eq(QL_PotEqn(family->first), kGroup, family->yin(i), f() * Y_ON.Find(i, s));
    return;
  }
  auto vapour = [&] { return b.Sigma(ONS, [&](const char* s) { return Ex(FV_ON.Find(s)); }); };
  for (const char* i : b.Strings(comps)) {
    b.If(family->condition, vapour() > Ex(*EPS),
         [&] {
           b.Eq(QL_PotEqn(family->first + 1), kGroup, family->yin(i) * vapour(),
                f() * b.Sigma(ONS, [&](const char* s) { return FV_ON.Find(s) * Y_ON.Find(i, s); }));
         })
        .Else([&] {
          b.Eq(QL_PotEqn(family->first + 2), kGroup, Ex(NONS) * family->yin(i),
               f() * b.Sigma(ONS, [&](const char* s) { return Ex(Y_ON.Find(i, s)); }));
        });
  }
}
