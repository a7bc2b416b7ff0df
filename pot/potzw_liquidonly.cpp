// The stand-alone pot's balances for the phase sets without a vapour-liquid
// flash: the holdup definitions they share, and the liquid-only and
// solid-liquid component and energy balances.
#include "potzw_equations.h"

namespace {

const int kGroup = 465;

}  // namespace

void QL_POTZW::PhaseSetBalances(EquationBuilder& b) {
  if (!b.Is(*CONFIGURATION, "Pot") || !QL_In(b.Text(*INITMODE), "Normal\"")) return;
  const char* phases = b.Text(*VALIDPHASES);
  if (!QL_In(phases, "Liquid-Only\"Solid-Liquid\"Vapor-Liquid-Solid\"")) return;
  QL_STRINGSET& comps = *ComponentList;
  auto& mwc = *MWC;
  auto sum = [&](auto& a) { return b.Sigma(comps, [&](const char* k) { return Ex(a.Find(k)); }); };
  b.Eq("QL_Eqn634", kGroup, MM, M * MW);
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn635", kGroup, MMC.Find(i), MC.Find(i) * mwc.Find(i));
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn636", kGroup, Z.Find(i) * sum(MC), MC.Find(i));
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn637", kGroup, ZM.Find(i) * sum(MMC), MMC.Find(i));
  if (QL_In(phases, "Liquid-Only\"Solid-Liquid\"")) {
    LiquidBalances(b);
  } else {
    VapourLiquidSolidBalances(b);
    VapourLiquidSolidEnergy(b);
  }
  if (QL_Same(phases, "Solid-Liquid") || QL_Same(phases, "Vapor-Liquid-Solid")) {
    SolidPhase(b);
    PrecipitationRates(b);
  }
}

void QL_POTZW::LiquidBalances(EquationBuilder& b) {
  QL_STRINGSET& comps = *ComponentList;
  auto& mwc = *MWC;
  const bool liquidOnly = b.Is(*VALIDPHASES, "Liquid-Only");
  for (const char* i : b.Strings(comps)) b.Eq("liqxmx", kGroup, XM.Find(i) * MWL, X.Find(i) * mwc.Find(i));

  // The component balances: charges in, draws out at their own composition,
  // the overflow at the liquid's.
  auto fed = [&](const char* i) {
    return QL_PotConnectionSum(b, FON, [&](QL_MATERIALPORT& d) { return d.F * d.Z.Find(i); });
  };
  auto drawn = [&](const char* i) {
    return QL_PotConnectionSum(b, LIQDRAW, [&](QL_MATERIALPORT& d) { return d.F * d.Z.Find(i); });
  };
  auto accumulation = [&](QL_Variable& holdup) { return Der(holdup) * TimeScale(); };
  // With phase equilibrium the whole holdup of i balances; the overflow
  // leaves at the overall or the liquid composition.
  auto balance = [&](const char* name, const char* i, QL_VarParam& overflow, bool precipitation) {
    std::vector<QL_PotTerm> terms{
        {1, fed(i)}, {-1, accumulation(MC.Find(i))}, {-1, drawn(i)}, {-1, FL_OVER * overflow}, {1, RATE.Find(i)}};
    if (precipitation) terms.push_back({1, SRATE.Find(i)});
    b.Res(name, kGroup, QL_PotScaled(terms, SFACTOR));
  };
  if (liquidOnly) {
    for (const char* i : b.Strings(comps)) balance("MatBalL", i, Z.Find(i), false);
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn640", kGroup, MLC.Find(i), MC.Find(i));
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn641", kGroup, MMLC.Find(i), MLC.Find(i) * mwc.Find(i));
    for (const char* i : b.Strings(comps)) b.Eq("liqxz", kGroup, X.Find(i), Z.Find(i));
    b.Eq("liqMwl", kGroup, MWL, MW);
    b.Eq("QL_Eqn644", kGroup, ML, M);
    b.Eq("QL_Eqn645", kGroup, MML, ML * MWL);
  } else {
    if (b.Is(PHASEEQUILIBRIUM, "Yes")) {
      for (const char* i : b.Strings(comps)) balance("MatBalSL", i, ZL.Find(i), true);
      for (const char* i : b.Strings(comps)) b.Eq("soliqxzl", kGroup, X.Find(i), ZL.Find(i));
    } else {
      for (const char* i : b.Strings(comps))
        b.Res("MatBalSLNE", kGroup,
              QL_PotScaled({{1, NT_SOLID.Find(i)},
                            {-1, accumulation(MLC_NE.Find(i))},
                            {1, fed(i)},
                            {-1, drawn(i)},
                            {-1, FL_OVER * X.Find(i)},
                            {1, RATE.Find(i)}},
                           SFACTOR));
    }
    b.Eq("QL_Eqn649", kGroup, MW, b.Sigma(comps, [&](const char* i) { return Z.Find(i) * mwc.Find(i); }));
  }

  // The holdup's enthalpy and density: the liquid's, or the mixing rules of
  // liquid and solid.
  if (liquidOnly) {
    b.Eq("QL_Eqn650", kGroup, H, HL);
    b.Eq("QL_Eqn651", kGroup, RHO, RHOL);
    b.Eq("QL_Eqn652", kGroup, RHOM, RHOML);
  } else {
    b.Eq("QL_Eqn653", kGroup, H * M, (ML * HL) + (MS * HS));
    b.Eq("QL_Eqn654", kGroup, M / RHO, (ML / RHOL) + (MMS / RHOMS));
  }

  // The energy balance.
  if (b.Is(PROPOPTION, "Rigorous")) {
    b.Res("QL_Eqn655", kGroup,
          QL_PotScaled({{1, QL_PotConnectionSum(b, FON, [&](QL_MATERIALPORT& d) { return d.F * d.H; })},
                        {-1, accumulation(E)},
                        {-1, QL_PotConnectionSum(b, LIQDRAW, [&](QL_MATERIALPORT& d) { return d.F * HL; })},
                        {-1, FL_OVER * HL},
                        {1, QREACT},
                        {1, Ex(Q) + QENV}},
                       SFACTOR));
    const bool internal = b.Is(THERMALSPEC, "Duty") || b.Is(MODELDETAIL, "Detailed");
    QL_VarParam& target = internal ? static_cast<QL_VarParam&>(E) : ETARG;
    b.Res(internal ? "QL_Eqn656" : "QL_Eqn657", kGroup,
          QL_PotScaled({{1, b.Sigma(comps, [&](const char* i) { return Ex(MC.Find(i)); }) * H}, {-1, target}},
                       SFACTOR));
  } else if (liquidOnly) {
    SensibleHeatBalance(b, "QL_Eqn658", kGroup, 1e-06 * ((MM * CP) * (Der(T) * TimeScale())), false, true);
  } else {
    SensibleHeatBalance(b, "HBalSimple", kGroup, 1e-06 * ((((MMS * CPS) + (MML * CPL)) * Der(T)) * TimeScale()),
                        false, false);
  }
}
