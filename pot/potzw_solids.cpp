// The stand-alone pot's solid phase: its composition, density and enthalpy,
// the split of every component's holdup between liquid, vapour and solid, and
// the rates at which precipitating components form their solids and dissolve
// again.
#include <map>
#include <string>

#include "../procedures/equilibrium_procs.h"
#include "../procedures/phase_property_procs.h"
#include "potzw_equations.h"

namespace {

const int kGroup = 465;

}  // namespace

// A precipitating component's solid must be a solid of the pot that no other
// precipitating component forms and that does not precipitate itself: else its
// rate and transfer rate would get two equations, or none.
void QL_POTZW::PrecipitatedSolidRefusals(EquationBuilder& b) {
  const char* phases = b.Text(*VALIDPHASES);
  if (!b.Is(*CONFIGURATION, "Pot") || !b.Is(*INITMODE, "Normal") ||
      !(QL_Same(phases, "Solid-Liquid") || QL_Same(phases, "Vapor-Liquid-Solid")))
    return;
  const QL_SetValue& solids = b.SetOf(SOLIDCOMPS);
  const QL_SetValue& precipitating = b.SetOf(PRECIPITATINGCOMPS);
  std::map<std::string, std::string> formedBy;
  for (const char* p : b.Strings(PRECIPITATINGCOMPS)) {
    const char* s = b.Text(PRECIPITATEDSOLID.Find(p));
    const std::string what = QL_Location(*this) + ": PRECIPITATEDSOLID(" + p + ") \"" + s + "\" ";
    if (!IsInSet(s, &solids)) QL_Fail(what + "is not a member of SOLIDCOMPS");
    if (IsInSet(s, &precipitating)) QL_Fail(what + "is itself a precipitating component");
    auto [at, added] = formedBy.emplace(s, p);
    if (!added) QL_Fail(what + "is also the solid of PRECIPITATEDSOLID(" + at->second + ")");
  }
}

void QL_POTZW::SolidPhase(EquationBuilder& b) {
  QL_STRINGSET& comps = *ComponentList;
  auto& mwc = *MWC;
  auto& cpmc = *CPMC;
  const bool solidLiquid = b.Is(*VALIDPHASES, "Solid-Liquid");
  const bool vapour = b.Is(*VALIDPHASES, "Vapor-Liquid-Solid");
  const bool equilibrium = b.Is(PHASEEQUILIBRIUM, "Yes");
  auto sum = [&](auto term) { return b.Sigma(comps, term); };
  auto total = [&](auto& a) { return sum([&](const char* j) { return Ex(a.Find(j)); }); };

  // The solid's composition.
  b.Eq("QL_Eqn703", kGroup, MS, total(MCSOL));
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn704", kGroup, ZS.Find(i), MCSOL.Find(i) / Max(1e-05, MS));
  b.Eq("QL_Eqn705", kGroup, SIGMA_ZS, sum([&](const char* j) { return ZS.Find(j) * mwc.Find(j); }));
  for (const char* i : b.Strings(comps))
    b.Eq("QL_Eqn706", kGroup, ZMS.Find(i), (ZS.Find(i) * mwc.Find(i)) / Max(1e-05, SIGMA_ZS));

  // Its density and enthalpy; an almost empty solid phase takes fixed values.
  if (b.Is(PROPOPTION, "Rigorous")) {
    b.If("QL_If281", total(ZS) < 0.001,
         [&] {
           b.Res("QL_Eqn707", kGroup, Ex(-250.0) + RHOMS);
           b.Res("QL_Eqn708", kGroup, Ex(-0.025) + HS);
         })
        .Else([&] {
          QL_PotPhaseProperty<QLProc_PDENS_MASS_SOL>(b, *this, QL_PotCallId::SolidDensity, ZS, RHOMS);
          QL_PotPhaseProperty<QLProc_PENTH_MOL_SOL_PK>(b, *this, QL_PotCallId::SolidEnthalpy, ZS, HS);
        });
  } else {
    // Over the solids alone: every other component's ZMS is zero, and its
    // density may be zero.
    b.Eq("QL_Eqn711", kGroup, RHOMSINVERSE,
         b.Sigma(SOLIDCOMPS, [&](const char* j) { return ZMS.Find(j) / (*RHOMC).Find(j); }));
    b.If("QL_If282", total(ZMS) < 0.001, [&] { b.Res("QL_Eqn712", kGroup, Ex(-250.0) + RHOMS); })
        .Else([&] { b.Eq("QL_Eqn713", kGroup, RHOMS, 1.0 / Ex(RHOMSINVERSE)); });
    b.Eq("QL_Eqn714", kGroup, CPS, Max(0.1, sum([&](const char* j) { return ZS.Find(j) * cpmc.Find(j); })));
    b.Res("QL_Eqn715", kGroup,
          (1000000.0 * Ex(HS)) -
              (Max(0.1, sum([&](const char* j) { return (ZS.Find(j) * cpmc.Find(j)) * mwc.Find(j); })) *
               ((Ex(T) + *C_TO_K) - *TREF_SP)));
  }
  b.Eq("QL_Eqn716", kGroup, MMS, total(MMCSOL));
  b.Eq("QL_Eqn717", kGroup, VS * RHOMS, MMS);

  // The holdup split of the components that form no solid.
  RQValue dissolved = b.SetOf(comps);
  dissolved -= b.SetOf(SOLIDCOMPS);
  for (const char* i : QL_StrKeys(dissolved)) {
    if (solidLiquid) {
      if (equilibrium) {
        b.Eq("MlcSL", kGroup, MLC.Find(i), MC.Find(i));
        b.Eq("QL_Eqn719", kGroup, MMLC.Find(i), MC.Find(i) * mwc.Find(i));
      } else {
        b.Eq("QL_Eqn720", kGroup, MLC.Find(i), MLC_NE.Find(i));
        b.Eq("QL_Eqn721", kGroup, MMLC.Find(i), MLC.Find(i) * mwc.Find(i));
      }
    }
    if (vapour) {
      b.Eq("MVLScalc", kGroup, MVLSC.Find(i), MC.Find(i));
      if (equilibrium) {
        b.Eq("MlcVLS1", kGroup, MLC.Find(i), (X.Find(i) * LF) * MVLTOT);
        b.Eq("MvcVLS1", kGroup, MVC.Find(i), (Y.Find(i) * VF) * MVLTOT);
      } else {
        b.Eq("MlcVLS2", kGroup, MLC.Find(i), MLC_NE.Find(i));
        b.Eq("MvcVLS2", kGroup, MVC.Find(i), MVC_NE.Find(i));
      }
    }
    if (equilibrium)
      b.Eq("QL_Eqn727", kGroup, MCSL.Find(i), MLC.Find(i));
    else
      b.Eq("QL_Eqn728", kGroup, MCSL.Find(i), MLC_NE.Find(i));
    b.Zero("QL_Eqn729", kGroup, MCSOL.Find(i));
  }
  // The solids: all their holdup is solid.
  for (const char* i : b.Strings(SOLIDCOMPS)) {
    b.Zero("MlcSolidcomp", kGroup, MLC.Find(i));
    if (solidLiquid) b.Eq("MmlcSolidcomp", kGroup, MMLC.Find(i), MLC.Find(i) * mwc.Find(i));
    QL_VarParam& held = equilibrium ? static_cast<QL_VarParam&>(MC.Find(i)) : MLC_NE.Find(i);
    b.Eq(equilibrium ? "McSLcompY" : "McSLcompN", kGroup, MCSL.Find(i), held);
    b.Eq(equilibrium ? "McSolcompY" : "McSolcompN", kGroup, MCSOL.Find(i), held);
    if (vapour) {
      b.Zero("QL_Eqn736", kGroup, MVLSC.Find(i));
      b.Zero("QL_Eqn737", kGroup, MVC.Find(i));
    }
  }

  // Compositions and totals of the phases.
  for (const char* i : b.Strings(comps)) b.Eq("liqdcompsolids", kGroup, ZL.Find(i) * total(MLC), MLC.Find(i));
  if (vapour) {
    for (const char* i : b.Strings(comps))
      b.Eq("overallcompinVLS", kGroup, ZVLS.Find(i) * total(MVLSC), MVLSC.Find(i));
    b.Eq("MVLtotcalc", kGroup, MVLTOT, total(MVLSC));
  }
  for (const char* i : b.Strings(comps))
    b.Res("QL_Eqn741", kGroup, QL_PotScaled({{1, MMCSL.Find(i)}, {-1, MCSL.Find(i) * mwc.Find(i)}}, SFACTOR));
  for (const char* i : b.Strings(comps))
    b.Res("QL_Eqn742", kGroup, QL_PotScaled({{1, MMCSOL.Find(i)}, {-1, MCSOL.Find(i) * mwc.Find(i)}}, SFACTOR));
  b.Eq("QL_Eqn743", kGroup, MSOL, total(MCSOL));
  b.Eq("QL_Eqn744", kGroup, MMSOL, total(MMCSOL));
  for (const char* i : b.Strings(comps)) b.Eq("solmolecomp", kGroup, ZSL.Find(i) * total(MCSL), MCSL.Find(i));
  for (const char* i : b.Strings(comps)) b.Eq("solmasscomp", kGroup, ZMSL.Find(i) * total(MMCSL), MMCSL.Find(i));
  if (solidLiquid) {
    b.Eq("QL_Eqn747", kGroup, ML, total(MLC));
    b.Eq("QL_Eqn748", kGroup, MML, sum([&](const char* j) { return MLC.Find(j) * mwc.Find(j); }));
    b.Eq("QL_Eqn749", kGroup, MSL, total(MCSL));
    b.Eq("QL_Eqn750", kGroup, MMSL, sum([&](const char* j) { return MCSL.Find(j) * mwc.Find(j); }));
  }
}

void QL_POTZW::PrecipitationRates(EquationBuilder& b) {
  QL_STRINGSET& comps = *ComponentList;
  // Components that neither are solids nor precipitate gain nothing.
  RQValue inert = b.SetOf(comps);
  inert -= b.SetOf(SOLIDCOMPS);
  inert -= b.SetOf(PRECIPITATINGCOMPS);
  for (const char* i : QL_StrKeys(inert)) b.Zero("SolidRate", kGroup, SRATE.Find(i));

  // Equilibrium constants and activity coefficients from the property
  // routines; under simple properties they come from elsewhere.
  if (b.Is(PROPOPTION, "Rigorous")) {
    for (const char* p : b.Strings(PRECIPITATINGCOMPS)) {
      QL_PotProcedure<QLProc_PKRXN_ELEC>(
          b, QL_PotCallId::ElectrolyteK,
          [&](QL_ProcArgs& a) {
            a.Var(T).Var(P).Array(comps, [&](const char* j) -> QL_VarParam& { return STOIC.Find(p, j); });
            a.Var(LNKPEQ.Find(p));
          },
          &ComponentList);
      b.Eq("Kpeqcalc", kGroup, KPEQ.Find(p), Min(Exp(LNKPEQ.Find(p)), 1e15));
    }
    QL_PotProcedure<QLProc_PACT_COEFF_LIQ>(
        b, QL_PotCallId::ActivityCoeff,
        [&](QL_ProcArgs& a) {
          a.Var(T).Var(P).Array(comps, [&](const char* j) -> QL_VarParam& { return ZL.Find(j); });
          a.Array(comps, [&](const char* j) -> QL_VarParam& { return GAMMA.Find(j); });
        },
        &ComponentList);
  }

  if (SizeOfSet(&b.SetOf(PRECIPITATINGCOMPS)) == 0) return;
  const bool noEquilibrium = b.Is(PHASEEQUILIBRIUM, "No");
  for (const char* p : b.Strings(PRECIPITATINGCOMPS)) {
    const char* s = b.Text(PRECIPITATEDSOLID.Find(p));
    // The rate at which the product's distance from equilibrium drives a
    // change, zero when it drives the other way.
    auto rate = [&](Ex above, Ex below) {
      return Max((K_PREC * (above - below)) / (1e-07 + Ex(KPEQ.Find(p))), 0);
    };
    b.Eq("QL_Eqn755", kGroup, ZPREC.Find(p), ZL.Find(p));
    b.Eq("QL_Eqn756", kGroup, PRATE.Find(p), rate(PROD.Find(p), KPEQ.Find(p)));
    // Dissolution stops as the solid runs out.
    QL_VarParam& solid = noEquilibrium ? MLC_NE.Find(s) : MC.Find(s);
    b.Eq(noEquilibrium ? "QL_Eqn757" : "QL_Eqn758", kGroup, DRATE.Find(p),
         (rate(KPEQ.Find(p), PROD.Find(p)) * solid) / Max(solid, 1e-05));
    const QL_PotSolidForm form = QL_PotSolidBasisForm(b, *this, p, ZPREC.Find(p));
    if (form.basis != QL_PotSolidBasis::None) {
      const Ex product = form.concentration * GAMMA.Find(p);
      b.Eq(QL_PotEqn(759 + form.Place()), kGroup, PROD.Find(p),
           form.basis == QL_PotSolidBasis::Molality ? product / form.divisor : product);
    }
    b.Res("QL_Eqn764", kGroup, Ex(SRATE.Find(p)) + (Ex(PRATE.Find(p)) - DRATE.Find(p)));
    b.Res("QL_Eqn765", kGroup, Ex(SRATE.Find(s)) + SRATE.Find(p));
  }
}
