// The feeds of a column pot: the stream from the stage above (FAB) and the
// feeds onto the liquid surface (FON), each split into liquid and vapour by a
// flash of the pot's phase family; the vapour of the surface feeds carried into
// the pot's own flash under Murphree efficiencies; and the closed vent.
#include <optional>

#include "../procedures/ramp_procs.h"
#include "../properties/feed_flash_rows.h"
#include "potzw_equations.h"

namespace {

const int kGroup = 463;

// The flash family VALIDPHASES selects; the solid and liquid-only phase sets
// flash nothing.
QL_FeedFlashFamily FlashFamily(const char* phases) {
  if (QL_In(phases, "Vapor-Liquid\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-LiquidCondenser\""))
    return QL_FeedFlashFamily::OneLiquid;
  if (QL_Same(phases, "Vapor-Liquid-Liquid")) return QL_FeedFlashFamily::TwoLiquids;
  if (QL_Same(phases, "Vapor-Liquid-FreeWater")) return QL_FeedFlashFamily::FreeWater;
  return QL_FeedFlashFamily::None;
}

}  // namespace

bool QL_POTZW::SurfaceFlashes(EquationBuilder& b) {
  return b.Is(EFFTYPE, "Murphree") && SizeOfSet(&b.SetOf(ONS)) > 0 && b.Is(*INITMODE, "Normal");
}

void QL_POTZW::ColumnFeeds(EquationBuilder& b) {
  const bool normal = b.Is(*INITMODE, "Normal");
  QL_Set& aboveNames = FAB.m_ConnectionNames;
  QL_Set& onNames = FON.m_ConnectionNames;
  const QL_FeedFlashOwner owner{
      *ComponentList, kGroup, QL_PotEqn, [&](QL_FeedFlashFamily family, const std::function<void(QL_ProcArgs&)>& args) {
        QL_PotProcedure<QLProc_PDIVIDE>(
            b, family == QL_FeedFlashFamily::FreeWater ? QL_PotCallId::AboveSplitWater : QL_PotCallId::AboveSplit,
            args);
      }};
  const QL_FeedFlashSide above{FAB,       ABOVES,    true,       FL_AB, FV_AB, T_ABC, H_ABC,  Y_AB,
                               X_AB,      HL_AB,     HV_AB,      LFAB,  VFAB,  BETAAB, PFLASH2AB,
                               PFLASH3AB, PFLASH2WAB, [&](const char* s) { return Ex(P_ABC.Find(s)); },
                               286,       296,       307};
  const QL_FeedFlashSide on{FON,       ONS,       false,      FL_ON, FV_ON, T_ONC, H_ONC,  Y_ON,
                            X_ON,      HL_ON,     HV_ON,      LFON,  VFON,  BETAON, PFLASH2ON,
                            PFLASH3ON, PFLASH2WON, [&](const char*) { return Ex(P); },
                            321,       331,       342};
  const QL_FeedFlashFamily family = FlashFamily(b.Text(*VALIDPHASES));

  // Above the surface: no solid in a column pot, then the splits, pressures
  // and flashes of the stream from the stage above.
  b.Zero("QL_Eqn281", kGroup, VS);
  if (normal) {
    QL_FeedSplitRows(b, owner, above, b.Common(ABOVES, aboveNames), b.Common(aboveNames, ABOVES), 282);
    for (const char* s : b.Strings(ABOVES)) b.Eq("QL_Eqn285", kGroup, P_ABC.Find(s), P_RATAB.Find(s) * P);
    QL_FeedFlashes(b, owner, above, family);
  }

  // On the surface: the splits (under "Normal"), the enthalpy and, under
  // Murphree efficiencies, the flashes at the pot's pressure.
  const RQValue none = RQValue::MakeStrSet({});
  QL_FeedSplitRows(b, owner, on, normal ? static_cast<const RQValue&>(b.SetOf(ONS)) : none,
                   b.Common(onNames, ONS), 318);
  if (SurfaceFlashes(b)) QL_FeedFlashes(b, owner, on, family);

  CarriedVapour(b);
  b.Zero("QL_Eqn362", kGroup, FV_VENT);
}

// The vapour entering the pot's flash under Murphree efficiencies: that of the
// surface feeds, weighted by their vapour flows (or their plain mean while
// they carry none), scaled by LF / max(LF, 0.01) so that it fades out as the
// pot runs dry.
void QL_POTZW::CarriedVapour(EquationBuilder& b) {
  if (!SurfaceFlashes(b)) return;
  struct Family {
    int first;
    const char* condition;
    std::function<QL_VarParam&(const char*)> yin;
  };
  auto family = [&]() -> std::optional<Family> {
    switch (FlashFamily(b.Text(*VALIDPHASES))) {
      case QL_FeedFlashFamily::OneLiquid:
        return Family{353, "QL_If147", [&](const char* i) -> QL_VarParam& { return PFLASH2.Find(1).YIN.Find(i); }};
      case QL_FeedFlashFamily::TwoLiquids:
        return Family{356, "QL_If150", [&](const char* i) -> QL_VarParam& { return PFLASH3.Find(1).YIN.Find(i); }};
      case QL_FeedFlashFamily::FreeWater:
        return Family{359, "QL_If153", [&](const char* i) -> QL_VarParam& { return PFLASH2W.Find(1).YIN.Find(i); }};
      case QL_FeedFlashFamily::None:
        break;
    }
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
