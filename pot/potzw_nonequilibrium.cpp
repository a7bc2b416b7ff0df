// The stand-alone pot without phase equilibrium: the liquid composition the
// vapour would be in equilibrium with, the finite gas-liquid and solid-liquid
// transfer rates towards it, the split of each component's holdup between
// the phases, and the phase balances the transfer rates join.
#include "../procedures/efficiency_procs.h"
#include "../procedures/phase_property_procs.h"
#include "potzw_equations.h"

namespace {

const int kStandAloneGroup = 463;
const int kBalanceGroup = 464;

// The solid-liquid transfer rate of p on the basis of form: the coefficient
// KLA_SOLID, scaled to the basis, times the distance of the liquid from its
// equilibrium concentration XEQ_SOLID(p).
Ex QL_PotSolidLiquidRate(EquationBuilder& b, QL_POTZW& pot, const char* p, const QL_PotSolidForm& form) {
  QL_STRINGSET& comps = *pot.ComponentList;
  auto total = [&](auto& c) { return b.Sigma(comps, [&](const char* k) { return Ex(c.Find(k)); }); };
  Ex coefficient = Ex(pot.KLA_SOLID);
  Ex concentration = form.concentration;
  switch (form.basis) {
    case QL_PotSolidBasis::MoleFraction: coefficient = pot.KLA_SOLID * total(pot.CL); break;
    case QL_PotSolidBasis::Molality:
      coefficient = pot.KLA_SOLID * QL_PotLargestCML(b, pot);
      concentration = form.concentration / form.divisor;
      break;
    case QL_PotSolidBasis::MassFraction: coefficient = (pot.KLA_SOLID * total(pot.CML)) / (*pot.MWC).Find(p); break;
    case QL_PotSolidBasis::MassConcentration: coefficient = Ex(pot.KLA_SOLID) / (*pot.MWC).Find(p); break;
    case QL_PotSolidBasis::MoleConcentration:
    case QL_PotSolidBasis::None: break;
  }
  return coefficient * (Ex(pot.XEQ_SOLID.Find(p)) - concentration);
}

}  // namespace

void QL_POTZW::NonEquilibriumBalances(EquationBuilder& b) {
  FeedSplit(b, 433, kBalanceGroup);
  PhaseBalances(b, "QL_Eqn456", "QL_Eqn457", kBalanceGroup, false);
}

void QL_POTZW::EquilibriumBasis(EquationBuilder& b) {
  QL_STRINGSET& comps = *ComponentList;
  const bool normal = b.Is(*INITMODE, "Normal");
  const char* phases = b.Text(*VALIDPHASES);
  auto each = [&](auto& a) { return [&a](const char* i) -> QL_VarParam& { return a.Find(i); }; };
  if (!b.Is(PHASEEQUILIBRIUM, "Yes") && QL_In(phases, "Vapor-Liquid\"Vapor-Liquid-Solid\"") && normal) {
    if (b.Is(PROPOPTION, "Rigorous")) {
      // The routine's residual y - EFF K x ties XEQ to the vapour; RESID is fixed at 0.
      QL_PotProcedure<QLProc_PYKX>(
          b, QL_PotCallId::KValues,
          [&](QL_ProcArgs& a) {
            a.Array(comps, each(Y)).Array(comps, each(XEQ)).Array(comps, each(EFF)).Real(0.0).Var(T).Var(P);
            a.Var(*VALIDPHASES).Array(comps, each(RESID));
          },
          &ComponentList);
      QL_PotProcedure<QLProc_PENTH_MOL>(
          b, QL_PotCallId::Enthalpy, [&](QL_ProcArgs& a) { a.Var(T).Var(P).Array(comps, each(Z)).Var(H); },
          &ComponentList);
    } else {
      // Henry's constant in bar from the user's value in its unit.
      for (const char* i : b.Strings(comps)) {
        QL_STRINGPARAMETER& unit = (*HUNITS).Find(i);
        QL_VarParam& hc = HCONST.Find(i);
        QL_VarParam& user = (*HUSER).Find(i);
        if (b.Is(unit, "atm"))
          b.Eq("QL_Eqn368", kStandAloneGroup, hc * ATM_TO_BAR, user);
        else if (b.Is(unit, "atm.l/mol"))
          b.Eq("QL_Eqn369", kStandAloneGroup, hc * ATM_TO_BAR, user * RHOL);
        else if (b.Is(unit, "bar.l/mol"))
          b.Eq("QL_Eqn370", kStandAloneGroup, hc, user * RHOL);
        else
          b.Eq("QL_Eqn371", kStandAloneGroup, hc, user);
      }
      // Henry's law for the gases, multiplied out so that a zero constant
      // leaves a finite residual; the others' equilibrium fraction is their
      // overall one.
      for (const char* i : b.Strings(comps)) {
        if (b.Is((*COMPPRIMARYPHASE).Find(i), "Vapor"))
          b.Eq("Henry", kStandAloneGroup, XEQ.Find(i) * HCONST.Find(i), Y.Find(i) * P);
        else
          b.Eq("xliq", kStandAloneGroup, M * XEQ.Find(i), MC.Find(i));
      }
      b.Eq("QL_Eqn374", kStandAloneGroup, CP,
           Max(1, b.Sigma(comps, [&](const char* k) { return ZM.Find(k) * (*CPMC).Find(k); })));
    }
  }
  // The solubility model follows the pot's temperature.
  const bool solubility = QL_In(phases, "Solid-Liquid\"Vapor-Liquid-Solid\"") && b.Is(PROPOPTION, "Simple");
  if (solubility && normal) {
    QL_KSOLIDEQ& k = KSOLID.Find(1);
    b.Eq("QL_Eqn375", kStandAloneGroup, k.T, T);
    for (const char* p : b.Strings(PRECIPITATINGCOMPS)) b.Eq("QL_Eqn376", kStandAloneGroup, k.KPEQ.Find(p), KPEQ.Find(p));
  }
}

void QL_POTZW::MassTransfer(EquationBuilder& b) {
  if (!b.Is(*INITMODE, "Normal") || !b.Is(PHASEEQUILIBRIUM, "No")) return;
  QL_STRINGSET& comps = *ComponentList;
  const char* phases = b.Text(*VALIDPHASES);
  const bool solidLiquid = QL_Same(phases, "Solid-Liquid");
  auto gasLiquid = [&](const char* name, const char* i) {
    b.Eq(name, kStandAloneGroup, NT.Find(i), (KLA * RHOL) * (Ex(XEQ.Find(i)) - X.Find(i)));
  };
  if (b.Is(PROPOPTION, "Simple")) {
    // Only the gases cross the interface under simple properties.
    for (const char* i : b.Strings(comps)) {
      if (b.Is((*COMPPRIMARYPHASE).Find(i), "Vapor"))
        gasLiquid("QL_Eqn382", i);
      else
        b.Zero("QL_Eqn383", kStandAloneGroup, NT.Find(i));
    }
    if (solidLiquid) b.Eq("QL_Eqn384", kStandAloneGroup, CPL, CP);
  } else {
    if (QL_In(phases, "Vapor-Liquid\"Vapor-Liquid-Solid\""))
      for (const char* i : b.Strings(comps)) gasLiquid("QL_Eqn385", i);
    if (solidLiquid) {
      b.Eq("QL_Eqn386", kStandAloneGroup, RHOL, RHO);
      b.Eq("QL_Eqn387", kStandAloneGroup, CPL, CP);
      b.Eq("QL_Eqn388", kStandAloneGroup, HL, H);
    }
  }
  // Precipitating components: the solubility relation and the solid-liquid
  // rate on the SOLIDBASIS basis, switched on whether the solid or the
  // dissolved component is there.
  if (!QL_In(phases, "Solid-Liquid\"Vapor-Liquid-Solid\"")) return;
  for (const char* p : b.Strings(PRECIPITATINGCOMPS)) {
    const char* solid = b.Text(PRECIPITATEDSOLID.Find(p));
    b.Eq("QL_Eqn389", kStandAloneGroup, XEQ_SOLID.Find(p) * GAMMA.Find(p), KPEQ.Find(p));
    // A branch's rate equation: of the dissolved component (QL_Eqn390 on) or,
    // forming only, of its solid (QL_Eqn395 on), by the basis's place.
    auto rate = [&](int first, QL_VarParam& target, bool formingOnly) {
      const QL_PotSolidForm form = QL_PotSolidBasisForm(b, *this, p, X.Find(p));
      if (form.basis == QL_PotSolidBasis::None) return;
      const Ex r = QL_PotSolidLiquidRate(b, *this, p, form);
      b.Eq(QL_PotEqn(first + form.Place()), kStandAloneGroup, target, formingOnly ? Max(-r, 0) : r);
    };
    b.If("QL_If183", Ex(MLC_NE.Find(solid)) > 0.0, [&] { rate(390, NT_SOLID.Find(p), false); })
        .ElseIf("QL_If189", Ex(MLC_NE.Find(p)) > 0.0, [&] { rate(395, NT_SOLID.Find(solid), true); })
        .Else([&] { b.Zero("QL_Eqn400", kStandAloneGroup, NT_SOLID.Find(p)); });
    b.Res("QL_Eqn401", kStandAloneGroup, Ex(NT_SOLID.Find(solid)) + NT_SOLID.Find(p));
  }
  RQValue others = b.SetOf(comps);
  others -= b.SetOf(PRECIPITATINGCOMPS);
  others -= b.SetOf(SOLIDCOMPS);
  for (const char* i : QL_StrKeys(others)) b.Zero("QL_Eqn402", kStandAloneGroup, NT_SOLID.Find(i));
}

void QL_POTZW::PhaseSplit(EquationBuilder& b) {
  if (!b.Is(*INITMODE, "Normal") || !b.Is(PHASEEQUILIBRIUM, "No")) return;
  QL_STRINGSET& comps = *ComponentList;
  const char* phases = b.Text(*VALIDPHASES);
  using Holdups = QL_ARRAY_S<QL_HOLDUP_MOL>;
  auto total = [&](Holdups& m) { return b.Sigma(comps, [&](const char* k) { return Ex(m.Find(k)); }); };
  // A phase's mole fractions from its component holdups, defined (zero) when
  // the phase holds nothing.
  auto composition = [&](const char* name, QL_ARRAY_S<QL_MOLEFRACTION>& f, Holdups& m) {
    for (const char* i : b.Strings(comps)) b.Eq(name, kStandAloneGroup, f.Find(i) * Max(total(m), 1e-05), m.Find(i));
  };
  auto sameComponents = [&] { return QL_StrKeys(b.Common(comps, comps)); };
  // The vapour-liquid and vapour-liquid-solid families differ in their names
  // and in the liquid holdup their fractions and liquid composition read: the
  // latter's MLC leaves the solid out.
  struct Family {
    const char *y, *lf, *vf, *ceq, *split, *x;
  };
  const Family* family = nullptr;
  static const Family vapourLiquid{"NEy", "QL_Eqn404", "QL_Eqn405", "NECeq", "NEMcVL", "NEx"};
  static const Family vapourLiquidSolid{"NEys", "QL_Eqn410", "QL_Eqn411", "NECeqs", "NEMcVLs", "NExs"};
  if (QL_Same(phases, "Vapor-Liquid"))
    family = &vapourLiquid;
  else if (QL_Same(phases, "Vapor-Liquid-Solid"))
    family = &vapourLiquidSolid;
  if (family) {
    Holdups& liquid = family == &vapourLiquid ? MLC_NE : MLC;
    composition(family->y, Y, MVC_NE);
    b.Eq(family->lf, kStandAloneGroup, LF * (total(liquid) + total(MVC_NE)), total(liquid));
    b.Eq(family->vf, kStandAloneGroup, VF * (total(liquid) + total(MVC_NE)), total(MVC_NE));
    for (const char* i : sameComponents()) b.Eq(family->ceq, kStandAloneGroup, CEQ.Find(i), XEQ.Find(i) * RHOL);
    for (const char* i : b.Strings(comps))
      b.Eq(family->split, kStandAloneGroup, MC.Find(i), Ex(MLC_NE.Find(i)) + MVC_NE.Find(i));
    composition(family->x, X, liquid);
  } else if (QL_Same(phases, "Solid-Liquid")) {
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn415", kStandAloneGroup, MC.Find(i), MLC_NE.Find(i));
    composition("NExsl", X, MLC);
  }
  for (const char* i : sameComponents()) b.Eq("NECbulk", kStandAloneGroup, CBULK.Find(i), X.Find(i) * RHOL);
}
