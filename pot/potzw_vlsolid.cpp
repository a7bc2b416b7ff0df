// The stand-alone vapour-liquid-solid pot: its component balance, the
// relations between its holdups, fractions, densities and volumes, and its
// energy balance.
#include "potzw_equations.h"

namespace {

const int kGroup = 465;

}  // namespace

void QL_POTZW::VapourLiquidSolidBalances(EquationBuilder& b) {
  QL_STRINGSET& comps = *ComponentList;
  auto& mwc = *MWC;
  if (b.Is(PHASEEQUILIBRIUM, "Yes")) {
    // The equilibrium balance of the vapour-liquid pot, without liquid from
    // above and with what precipitation gains.
    for (const char* i : b.Strings(comps)) {
      Carried c{[i](QL_MATERIALPORT& d) -> QL_VarParam& { return d.Z.Find(i); },
                [&](const char* a) { return Ex(X_AB.Find(i, a)); },
                [&](QL_MATERIALPORT& d, QL_VarParam&) { return Ex(d.Z.Find(i)); },
                X.Find(i), Y.Find(i), X1.Find(i), X2.Find(i)};
      std::vector<QL_PotTerm> flows = Flows(b, c);
      flows.erase(flows.begin() + 1);  // the liquid from above
      std::vector<QL_PotTerm> terms{{1, LIQIN.F * LIQIN.Z.Find(i)}, {-1, Der(MC.Find(i)) * TimeScale()}};
      terms.insert(terms.end(), flows.begin(), flows.end());
      terms.push_back({1, RATE.Find(i)});
      terms.push_back({1, SRATE.Find(i)});
      b.Res("MatBalVL", kGroup, QL_PotScaled(terms, SFACTOR));
    }
  } else {
    // Each feed flashed apart, vapour and liquid (with its solid) balanced apart.
    FeedSplit(b, 661, kGroup);
    PhaseBalances(b, "QL_Eqn684", "QL_Eqn685", kGroup, true);
  }

  b.Eq("QL_Eqn686", kGroup, M, Ex(ML) + MV);
  b.Eq("QL_Eqn687", kGroup, ML, LF * M);
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn688", kGroup, MMVC.Find(i), MVC.Find(i) * mwc.Find(i));
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn689", kGroup, MMLC.Find(i), MLC.Find(i) * mwc.Find(i));
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn690", kGroup, XM.Find(i) * MWL, X.Find(i) * mwc.Find(i));
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn691", kGroup, YM.Find(i) * MWV, Y.Find(i) * mwc.Find(i));
  b.Eq("QL_Eqn692", kGroup, ML, VL * RHOL);
  b.Eq("QL_Eqn693", kGroup, MV, VV * RHOV);
  b.Eq("QL_Eqn694", kGroup, 1.0, RHO * ((LF / RHOL) + (VF / RHOV)));
  b.Eq("QL_Eqn695", kGroup, RHOML, RHOL * MWL);
  b.Eq("QL_Eqn696", kGroup, RHOMV, RHOV * MWV);
  b.Eq("QL_Eqn697", kGroup, MW, b.Sigma(comps, [&](const char* i) { return Z.Find(i) * mwc.Find(i); }));
  b.Eq("QL_Eqn698", kGroup, VACTIVE * RHO, M);
}

void QL_POTZW::VapourLiquidSolidEnergy(EquationBuilder& b) {
  if (b.Is(PROPOPTION, "Rigorous")) {
    RigorousEnergyBalance(b, kGroup);
    if (b.Is(THERMALSPEC, "Duty") || b.Is(MODELDETAIL, "Detailed"))
      EnergyHoldup(b, "QL_Eqn700", kGroup, E, VACTIVE, EnergyShape::LiquidFirst, false);
    else
      EnergyHoldup(b, "QL_Eqn701", kGroup, ETARG, VACTIVE, EnergyShape::LiquidFirst, false);
  } else {
    SensibleHeatBalance(b, "QL_Eqn702", kGroup, 1e-06 * ((MM * CP) * (Der(T) * TimeScale())), true, true);
  }
}
