// The molar weights and molar densities of the units (groups 836 to 843): of
// the vapour from Y, of one liquid from X, or of two liquids from X1 and X2
// with the bulk liquid mixed from them by the liquid-2 fraction.
#include "totalrefluxzw.h"

#include <type_traits>

#include "../../procedures/phase_property_procs.h"

namespace {

using Fractions = QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>;

// The variables of a unit that the property rows name; the drum has no
// vapour rows and only the pot a liquid mass density.
struct PhaseVars {
  QL_COMPONENTLISTNAME& list;
  QL_VarParam &T, &P;
  Fractions &Y, &X, &X1, &X2;
  QL_VarParam *MWV, *RHOV;
  QL_VarParam &MWL, &RHOL, &MWL1, &RHOL1, &MWL2, &RHOL2, &LF2, &HL, &HL1, &HL2;
  QL_VarParam* RHOML;
};

template <class U>
PhaseVars VarsOf(U& u) {
  QL_VarParam *mwv = nullptr, *rhov = nullptr, *rhoml = nullptr;
  if constexpr (requires { u.MWV; }) {
    mwv = &u.MWV;
    rhov = &u.RHOV;
  }
  if constexpr (std::is_same_v<U, QL_POTZW>) rhoml = &u.RHOML;
  return {u.ComponentList, u.T, u.P, u.Y, u.X, u.X1, u.X2, mwv, rhov, u.MWL, u.RHOL, u.MWL1, u.RHOL1,
          u.MWL2, u.RHOL2, u.LF2, u.HL, u.HL1, u.HL2, rhoml};
}

// How a kind of unit decides between one liquid and two (by VALIDPHASES):
// a stage holds one with "Vapor-Liquid", or with a second liquid in the
// condenser only when its number is above 1; the condenser and the drum with
// "Vapor-Liquid" only; the pot with "Vapor-Liquid" or a second liquid in the
// condenser only.
enum class LiquidRule { Stage, Overhead, Pot };

// One kind of unit: its equations are numbered from first through every
// branch: the vapour's weight and density (in groups vapour[0] and vapour[1];
// none where vapour[0] is 0), one liquid's weight and density (and with
// massDensity the mass density), then two liquids' densities and weights and
// the mixed density, weight (and with enthalpy the enthalpy), all in the
// liquid group.
struct PropertyRow {
  int first;
  int vapour[2];
  int liquid;
  bool massDensity;
  bool enthalpy;
  LiquidRule rule;
};

const PropertyRow kStageRow{19, {836, 836}, 836, false, true, LiquidRule::Stage};
const PropertyRow kCondenserRow{30, {837, 838}, 839, false, true, LiquidRule::Overhead};
const PropertyRow kDrumRow{41, {0, 0}, 840, false, false, LiquidRule::Overhead};
const PropertyRow kPotRow{49, {841, 842}, 843, true, true, LiquidRule::Pot};

// index is the stage's number; the other units ignore it.
bool TwoLiquids(EquationBuilder& b, QL_STRINGPARAMETER& phases, LiquidRule rule, int index) {
  if (b.Is(phases, "Vapor-Liquid")) return false;
  switch (rule) {
    case LiquidRule::Stage: return !QL_In(b.Text(phases), kTrCondenserOnly) || index <= 1;
    case LiquidRule::Overhead: return true;
    case LiquidRule::Pot: return !QL_In(b.Text(phases), kTrCondenserOnly);
  }
  return true;
}

}  // namespace

void QL_TOTALREFLUXZW::PhaseProperties(EquationBuilder& b) {
  const std::type_identity<QLProc_PDENS_MOL_VAP> kVapour;
  const std::type_identity<QLProc_PDENS_MOL_LIQ> kLiquid;
  auto weight = [&](int eqn, int group, PhaseVars& u, Fractions& x, QL_VarParam& out) {
    Call<QLProc_PMOLWEIGHT>(b, eqn, group, [&](QL_ProcArgs& a) {
      a.Array(*u.list, [&](const char* c) -> QL_VarParam& { return x.Find(c); }).Var(out);
    });
  };
  // A density procedure (of the vapour or a liquid) at the unit's T and P.
  auto density = [&](auto procedure, int eqn, int group, PhaseVars& u, Fractions& x, QL_VarParam& out) {
    Call<typename decltype(procedure)::type>(b, eqn, group, [&](QL_ProcArgs& a) {
      a.Var(u.T).Var(u.P).Array(*u.list, [&](const char* c) -> QL_VarParam& { return x.Find(c); }).Var(out);
    });
  };
  auto unit = [&](PhaseVars u, const PropertyRow& row, int index) {
    int n = row.first;
    if (row.vapour[0]) {
      weight(n, row.vapour[0], u, u.Y, *u.MWV);
      density(kVapour, n + 1, row.vapour[1], u, u.Y, *u.RHOV);
      n += 2;
    }
    const int g = row.liquid;
    const int two = n + 2 + (row.massDensity ? 1 : 0);
    if (!TwoLiquids(b, *VALIDPHASES, row.rule, index)) {
      weight(n, g, u, u.X, u.MWL);
      density(kLiquid, n + 1, g, u, u.X, u.RHOL);
      if (row.massDensity) b.Eq(QL_NumberedName("QL_Eqn", n + 2), g, *u.RHOML, Ex(u.RHOL) * u.MWL);
      return;
    }
    density(kLiquid, two, g, u, u.X1, u.RHOL1);
    weight(two + 1, g, u, u.X1, u.MWL1);
    density(kLiquid, two + 2, g, u, u.X2, u.RHOL2);
    weight(two + 3, g, u, u.X2, u.MWL2);
    b.Eq(QL_NumberedName("QL_Eqn", two + 4), g, 1.0 / Ex(u.RHOL),
         ((1 - Ex(u.LF2)) / u.RHOL1) + (Ex(u.LF2) / u.RHOL2));
    b.Eq(QL_NumberedName("QL_Eqn", two + 5), g, u.MWL, QL_TrMixed(u.LF2, u.MWL1, u.MWL2));
    if (row.enthalpy) b.Eq(QL_NumberedName("QL_Eqn", two + 6), g, u.HL, QL_TrMixed(u.LF2, u.HL1, u.HL2));
  };
  for (int i : b.Ints(*STAGES)) unit(VarsOf(Stage(i)), kStageRow, i);
  unit(VarsOf(Condenser()), kCondenserRow, 1);
  if (HasDrum(b)) unit(VarsOf(Drum()), kDrumRow, 0);
  unit(VarsOf(Pot()), kPotRow, 0);
}
