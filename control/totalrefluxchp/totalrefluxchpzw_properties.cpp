// The molar weights, molar densities and vapour viscosities of the units
// (groups 927 to 936), at the block's own pressure profile: the condenser at
// P(1), each stage at P(i), the pot at P(NSTAGEACT). One liquid takes its
// weight and density from X; two liquids each from X1 and X2, with the bulk
// liquid mixed from them by the liquid-2 fraction. The drum copies the
// condenser's liquid properties.
#include "totalrefluxchpzw.h"

#include <type_traits>

#include "../../procedures/phase_property_procs.h"
#include "../../procedures/transport_procs.h"

namespace {

using Fractions = QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>;

// The additive molar volume of two liquids: (1 - lf2) / rho1 + lf2 / rho2.
Ex MixedVolume(Ex lf2, Ex rho1, Ex rho2) { return ((1 - lf2) / rho1) + (lf2 / rho2); }

// A unit's property equations are numbered from first: the vapour's weight
// and density, one liquid's weight and density, two liquids' densities and
// weights with the two mixing rules, then the vapour viscosity (first + 10).
// Groups: of the vapour weight, the vapour density, the liquid rows and the
// viscosity.
struct PropertyRow {
  int first;
  int vapourWeight, vapourDensity, liquid, viscosity;
};
const PropertyRow kCondenserRow{5, 927, 928, 929, 930};
const PropertyRow kStageRow{24, 932, 932, 932, 932};
const PropertyRow kPotRow{35, 933, 934, 935, 936};

}  // namespace

void QL_TOTALREFLUXCHPZW::PhaseProperties(EquationBuilder& b, const Phases& ph) {
  auto weight = [&](int eqn, int group, QL_GENERICMODEL& u, Fractions& x, QL_VarParam& out) {
    Call<QLProc_PMOLWEIGHT>(b, eqn, group, [&](QL_ProcArgs& a) {
      a.Array(*u.ComponentList, [&](const char* c) -> QL_VarParam& { return x.Find(c); }).Var(out);
    });
  };
  // A procedure of the unit's temperature, its stage's pressure and a composition.
  auto atState = [&](auto procedure, int eqn, int group, QL_GENERICMODEL& u, QL_VarParam& t, QL_VarParam& p,
                     Fractions& x, QL_VarParam& out) {
    Call<typename decltype(procedure)::type>(b, eqn, group, [&](QL_ProcArgs& a) {
      a.Var(t).Var(p).Array(*u.ComponentList, [&](const char* c) -> QL_VarParam& { return x.Find(c); }).Var(out);
    });
  };
  const std::type_identity<QLProc_PDENS_MOL_VAP> vapour;
  const std::type_identity<QLProc_PDENS_MOL_LIQ> liquid;
  const std::type_identity<QLProc_PVISC_VAP> viscosity;
  auto unit = [&](auto& u, QL_VarParam& p, const PropertyRow& row, bool twoLiquids) {
    const int n = row.first, g = row.liquid;
    weight(n, row.vapourWeight, u, u.Y, u.MWV);
    atState(vapour, n + 1, row.vapourDensity, u, u.T, p, u.Y, u.RHOV);
    if (!twoLiquids) {
      weight(n + 2, g, u, u.X, u.MWL);
      atState(liquid, n + 3, g, u, u.T, p, u.X, u.RHOL);
    } else {
      atState(liquid, n + 4, g, u, u.T, p, u.X1, u.RHOL1);
      weight(n + 5, g, u, u.X1, u.MWL1);
      atState(liquid, n + 6, g, u, u.T, p, u.X2, u.RHOL2);
      weight(n + 7, g, u, u.X2, u.MWL2);
      b.Eq(QL_NumberedName("QL_Eqn", n + 8), g, 1.0 / Ex(u.RHOL), MixedVolume(u.LF2, u.RHOL1, u.RHOL2));
      b.Eq(QL_NumberedName("QL_Eqn", n + 9), g, u.MWL, QL_TrMixed(u.LF2, u.MWL1, u.MWL2));
    }
    // The viscosity of the vapour the unit holds, from its vapour composition.
    atState(viscosity, n + 10, row.viscosity, u, u.T, p, u.Y, u.VISCV);
  };
  const int nstageact = b.Int(*NSTAGEACT);

  QL_CONDENSERZW& cond = Condenser();
  // The condenser's vapour and liquid, then the drum's copies of its liquid:
  // the unit rows have the viscosity last, so the drum follows them.
  unit(cond, P.Find(1), kCondenserRow, !ph.vaporLiquid);
  if (HasDrum(b)) {
    QL_REFLUXDRUMZW& d = Drum();
    if (ph.vaporLiquid) {
      b.Eq("QL_Eqn16", 931, d.MWL, cond.MWL);
      b.Eq("QL_Eqn17", 931, d.RHOL, cond.RHOL);
    } else {
      b.Eq("QL_Eqn18", 931, d.RHOL1, cond.RHOL1);
      b.Eq("QL_Eqn19", 931, d.MWL1, cond.MWL1);
      b.Eq("QL_Eqn20", 931, d.RHOL2, cond.RHOL2);
      b.Eq("QL_Eqn21", 931, d.MWL2, cond.MWL2);
      b.Eq("QL_Eqn22", 931, d.RHOL, cond.RHOL);
      b.Eq("QL_Eqn23", 931, d.MWL, cond.MWL);
    }
  }
  for (int i : QL_IntKeys(ColumnStages(b))) unit(Stage(i), P.Find(i), kStageRow, !ph.oneLiquid);
  unit(Pot(), P.Find(nstageact), kPotRow, !ph.oneLiquid);
}
