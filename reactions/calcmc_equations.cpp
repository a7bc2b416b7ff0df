// The charge's equations: the ties to the simple-flash submodels, the molar
// weights, the charge-basis conversion, the nitrogen fill and the
// non-equilibrium split. Every choice is made from the options when the
// equations are built.
#include <initializer_list>
#include <string>
#include <vector>

#include "../procedures/flash_procs.h"
#include "../procedures/phase_property_procs.h"
#include "../procedures/property_config_procs.h"
#include "../properties/family.h"
#include "calcmc.h"
#include "../frame/fixed_names.h"

namespace {

// Every equation from the molar weights on.
constexpr int kGroup = 510;
// The flash routines take mode 100, the density and molar-weight routines 0.
constexpr int kFlashMode = 100;
constexpr int kPropertyMode = 0;

using MoleFractions = QL_ARRAY_S<QL_MOLEFRACTION>;

bool AnyOf(EquationBuilder& b, QL_STRINGPARAMETER& p, std::initializer_list<const char*> values) {
  for (const char* v : values)
    if (b.Is(p, v)) return true;
  return false;
}

// ---- Ties to the simple flashes ------------------------------------------------

// What a tie joins: a variable of the submodel and the model's own of the same
// name, except that the submodel's feed Z is the model's non-solid ZVLS.
enum class Tied { T, P, Z, ZVLS, X, Y, HV, HL, RHOV, RHOL, VF, LF, RHO, CPM };

struct TieBlock {
  QL_CALCMC::Flash flash;
  int first;  // ordinal of the first tie; the others follow in order
  std::vector<Tied> ties;
};

const std::vector<TieBlock>& TieBlocks() {
  using enum Tied;
  static const std::vector<TieBlock> kBlocks = {
      {QL_CALCMC::VaporLiquid, 1, {T, P, Z, X, Y, HV, HL, RHOV, RHOL, VF, LF, CPM}},
      {QL_CALCMC::VaporLiquidSolid, 13, {T, P, ZVLS, X, Y, HV, HL, RHOV, RHOL, VF, LF, RHO, CPM}},
      {QL_CALCMC::VaporLiquidInit, 26, {T, P, Z, X, Y, RHOV, RHOL, VF}},
      {QL_CALCMC::VaporLiquidSolidInit, 34, {T, P, ZVLS, X, Y, VF, RHOV, RHOL}},
  };
  return kBlocks;
}

QL_CALCMC::SimpleFlashes& ArrayOf(QL_CALCMC& m, QL_CALCMC::Flash f) {
  QL_CALCMC::SimpleFlashes* arrays[] = {&m.PFLASH2SIMPLE, &m.PFLASH2SSIMPLE, &m.SIMPLEFLASH2INIT,
                                        &m.SIMPLEFLASH2SINIT};
  return *arrays[f];
}

// The component arrays of a tie (submodel's, model's), or nulls for a scalar.
std::pair<MoleFractions*, MoleFractions*> ComponentArrays(QL_CALCMC& m, QL_SIMPLE_FLASH2& sub, Tied t) {
  switch (t) {
    case Tied::Z: return {&sub.Z, &m.Z};
    case Tied::ZVLS: return {&sub.Z, &m.ZVLS};
    case Tied::X: return {&sub.X, &m.X};
    case Tied::Y: return {&sub.Y, &m.Y};
    default: return {nullptr, nullptr};
  }
}

std::pair<QL_VarParam*, QL_VarParam*> Scalars(QL_CALCMC& m, QL_SIMPLE_FLASH2& sub, Tied t) {
  switch (t) {
    case Tied::T: return {&sub.T, &m.T};
    case Tied::P: return {&sub.P, &m.P};
    case Tied::HV: return {&sub.HV, &m.HV};
    case Tied::HL: return {&sub.HL, &m.HL};
    case Tied::RHOV: return {&sub.RHOV, &m.RHOV};
    case Tied::RHOL: return {&sub.RHOL, &m.RHOL};
    case Tied::VF: return {&sub.VF, &m.VF};
    case Tied::LF: return {&sub.LF, &m.LF};
    case Tied::RHO: return {&sub.RHO, &m.RHO};
    case Tied::CPM: return {&sub.CPM, &m.CPM};
    default: return {nullptr, nullptr};
  }
}

// ---- Procedure calls --------------------------------------------------------------

// An array argument over the model's component list.
template <class A>
void Components(QL_CALCMC& m, QL_ProcArgs& a, A& array) {
  QL_ArrayArg(a, *m.ComponentList, array);
}

// T, P and a feed split into Y, X, VF, HV, HL.
void TwoPhaseFlash(EquationBuilder& b, QL_CALCMC& m, const char* name, int32_t registration, MoleFractions& feed) {
  b.Procedure<QLProc_PFLASH>(
      name, kGroup, registration, 0, kFlashMode,
      [&](QL_ProcArgs& a) {
        a.Var(m.T).Var(m.P);
        Components(m, a, feed);
        Components(m, a, m.Y);
        Components(m, a, m.X);
        a.Var(m.VF).Var(m.HV).Var(m.HL);
      },
      &m.ComponentList);
}

// The molar density of a phase at T and P from its composition.
template <class P>
void Density(EquationBuilder& b, QL_CALCMC& m, const char* name, int32_t registration, QL_VarParam& density,
             MoleFractions& phase) {
  b.Procedure<P>(
      name, kGroup, registration, 0, kPropertyMode,
      [&](QL_ProcArgs& a) {
        a.Var(m.T).Var(m.P);
        Components(m, a, phase);
        a.Var(density);
      },
      &m.ComponentList);
}

}  // namespace

void QL_CALCMC::Equations(EquationBuilder& b) {
  SimpleFlashTies(b);
  if (!b.Flag(ISACTIVE)) return;
  if (b.Is(PROPOPTION, "Rigorous"))
    b.Procedure<QLProc_PMOLWEIGHTS>(
        "MWscalc", kGroup, 235777504, 0, kPropertyMode, [&](QL_ProcArgs& a) { Components(*this, a, MWC); },
        &ComponentList);
  if (!b.Is(PHASEEQUILIBRIUM, "Yes"))
    NonEquilibriumSplit(b);
  else if (b.Flag(ADDN2))
    NitrogenFill(b);
  else
    ChargeBasis(b);
}

// sub(1).V = V for every tie of every simple flash that exists, each tie its
// own group; a component tie runs over the components both lists hold.
void QL_CALCMC::SimpleFlashTies(EquationBuilder& b) {
  for (const TieBlock& block : TieBlocks()) {
    int n = block.first;
    for (Tied t : block.ties) {
      const char* name = QL_EqnName(n);
      const int g = 468 + n++;
      if (!Holds(block.flash)) continue;
      QL_SIMPLE_FLASH2& sub = ArrayOf(*this, block.flash).Find(1);
      auto [subArray, ownArray] = ComponentArrays(*this, sub, t);
      if (!subArray) {
        auto [subVar, ownVar] = Scalars(*this, sub, t);
        b.Eq(name, g, *subVar, *ownVar);
        continue;
      }
      QL_SetValue shared((*sub.ComponentList).fv());
      shared *= (*ComponentList).fv();
      for (const char* i : QL_Strings(shared)) b.Eq(name, g, subArray->Find(i), ownArray->Find(i));
    }
  }
}

// Component holdups from the total (mass MM or moles M) and the composition
// (mass or mole fractions, mole or mass concentrations).
void QL_CALCMC::ChargeBasis(EquationBuilder& b) {
  const int g = kGroup;
  auto& comps = *ComponentList;
  auto sum = [&](auto term) { return b.Sigma(comps, term); };
  auto each = [&](auto equation) {
    for (const char* i : b.Strings(comps)) equation(i);
  };
  if (b.Is(CHARGEBASIS, "Mass")) {
    b.Switch(COMPCHARGEBASIS,
             {{"Mass fraction", [&] { each([&](const char* i) { b.Eq("MmZm", g, MMC.Find(i), ZM.Find(i) * MM); }); }},
              {"Mole fraction",
               [&] {
                 each([&](const char* i) {
                   b.Eq("MmZ", g, MMC.Find(i) * sum([&](const char* k) { return Z.Find(k) * MWC.Find(k); }),
                        Z.Find(i) * MWC.Find(i) * MM);
                 });
               }},
              {"Mole concentration",
               [&] {
                 each([&](const char* i) {
                   b.Eq("MmCcalc", g, MMC.Find(i) * sum([&](const char* k) { return C.Find(k) * MWC.Find(k); }),
                        C.Find(i) * MWC.Find(i) * MM);
                 });
               }},
              {"Mass concentration", [&] {
                 each([&](const char* i) {
                   b.Eq("MmCm", g, MMC.Find(i) * sum([&](const char* k) { return Ex(CM.Find(k)); }), CM.Find(i) * MM);
                 });
               }}});
    each([&](const char* i) { b.Eq("MnMc", g, MC.Find(i), MMC.Find(i) / MWC.Find(i)); });
    b.Eq("MmM", g, M, sum([&](const char* k) { return Ex(MC.Find(k)); }));
    return;
  }
  b.Switch(COMPCHARGEBASIS,
           {{"Mass fraction",
             [&] {
               each([&](const char* i) {
                 b.Eq("MZm", g, MC.Find(i) * MWC.Find(i) * sum([&](const char* k) { return ZM.Find(k) / MWC.Find(k); }),
                      ZM.Find(i) * M);
               });
             }},
            {"Mole fraction", [&] { each([&](const char* i) { b.Eq("MZ", g, MC.Find(i), Z.Find(i) * M); }); }},
            {"Mole concentration",
             [&] {
               each([&](const char* i) {
                 b.Eq("MCcalc", g, MC.Find(i) * sum([&](const char* k) { return Ex(C.Find(k)); }), C.Find(i) * M);
               });
             }},
            {"Mass concentration", [&] {
               each([&](const char* i) {
                 b.Eq("MCm", g, MC.Find(i) * MWC.Find(i) * sum([&](const char* k) { return CM.Find(k) / MWC.Find(k); }),
                      CM.Find(i) * M);
               });
             }}});
}

// The given holdups at T and P fill the vessel: the liquid and vapour volumes
// add up to VREACTOR, which decides the pressure or, with the pressure fixed,
// the holdup of the one component left free (the inert).
void QL_CALCMC::NitrogenFill(EquationBuilder& b) {
  const int g = kGroup;
  auto& comps = *ComponentList;
  if (!AnyOf(b, VALIDPHASES, {"Vapor-Only", "Vapor-Liquid", "Vapor-Liquid-Solid", "Vapor-Liquid-Liquid"})) return;
  for (const char* i : b.Strings(comps)) b.Eq("zcalc", g, Z.Find(i) * M, MC.Find(i));
  b.Eq("totalholdup", g, M, b.Sigma(comps, [&](const char* k) { return Ex(MC.Find(k)); }));
  const bool solids = b.Is(VALIDPHASES, "Vapor-Liquid-Solid");
  if (solids) {
    for (const char* i : b.Strings(NONSOLIDCOMPS)) b.Eq("NEinitSol1", g, MVLSC.Find(i), MC.Find(i));
    for (const char* i : b.Strings(SOLIDCOMPS)) {
      b.Zero("NEinitSol2", g, MVLSC.Find(i));
      b.Zero("QL_Eqn57", g, ZVLS.Find(i));
    }
    b.Eq("Mlccalc", g, MVLS, b.Sigma(comps, [&](const char* k) { return Ex(MVLSC.Find(k)); }));
    for (const char* i : b.Strings(NONSOLIDCOMPS)) b.Eq("NEinitSolzl", g, ZVLS.Find(i) * MVLS, MVLSC.Find(i));
  }
  if (!AnyOf(b, VALIDPHASES, {"Vapor-Liquid", "Vapor-Liquid-Solid", "Vapor-Liquid-Liquid"})) return;
  const bool twoLiquids = b.Is(VALIDPHASES, "Vapor-Liquid-Liquid");
  if (b.Is(PROPOPTION, "Rigorous")) {
    if (b.Is(VALIDPHASES, "Vapor-Liquid")) {
      TwoPhaseFlash(b, *this, "FlashVL", 235781088, Z);
      Density<QLProc_PDENS_MOL_LIQ>(b, *this, "RHOLcalcVL", 235781648, RHOL, X);
      Density<QLProc_PDENS_MOL_VAP>(b, *this, "RHOVcalcVL", 235778736, RHOV, Y);
    } else if (solids) {
      TwoPhaseFlash(b, *this, "FlashVLS", 235781760, ZVLS);
      Density<QLProc_PDENS_MOL_LIQ>(b, *this, "RHOLcalcVLS", 235779968, RHOL, X);
      Density<QLProc_PDENS_MOL_VAP>(b, *this, "RHOVcalcVLS", 235781872, RHOV, Y);
    } else {
      b.Procedure<QLProc_PFLASH3>(
          "FlashVLL", g, 235781984, 0, kFlashMode,
          [&](QL_ProcArgs& a) {
            a.Var(T).Var(P);
            Components(*this, a, Z);
            a.Var(RIGOR);
            Components(*this, a, Y);
            Components(*this, a, X1);
            Components(*this, a, X2);
            a.Var(VF).Var(LF2).Var(HV).Var(HL1).Var(HL2);
          },
          &ComponentList);
      Density<QLProc_PDENS_MOL_VAP>(b, *this, "RHOVCalcVLL", 235780528, RHOV, Y);
      Density<QLProc_PDENS_MOL_LIQ>(b, *this, "RHOL1CalcVLL", 235779632, RHOL1, X1);
      Density<QLProc_PDENS_MOL_LIQ>(b, *this, "RHOL2CalcVLL", 235780192, RHOL2, X2);
      b.Eq("QL_Eqn70", g, ML, ML1 + ML2);
      b.Eq("QL_Eqn71", g, ML2, LF2 * M);
      b.Eq("QL_Eqn72", g, ML1, LF1 * M);
    }
  } else if (twoLiquids) {
    // Nothing would give the two liquids' holdups and densities.
    QL_Fail("VALIDPHASES \"" + std::string(b.Text(VALIDPHASES)) + "\" with PROPOPTION \"" + b.Text(PROPOPTION) +
            "\": there is no simple vapour-liquid-liquid flash, so the nitrogen fill leaves ML1, ML2, RHOL1, RHOL2, "
            "RHOV and VF undetermined; use PROPOPTION \"Rigorous\"");
  }
  if (solids) {
    // The flash splits only the non-solid part; the solids stay with the liquid.
    b.Eq("QL_Eqn73", g, ML, M - VF * MVLS);
    b.Eq("QL_Eqn74", g, MV, VF * MVLS);
  } else {
    b.Eq("QL_Eqn73", g, ML, (1 - VF) * M);
    b.Eq("QL_Eqn74", g, MV, VF * M);
  }
  if (twoLiquids)
    b.Eq("QL_Eqn75", g, VREACTOR, ML1 / RHOL1 + ML2 / RHOL2 + MV / RHOV);
  else
    b.Eq("QL_Eqn76", g, VREACTOR, ML / RHOL + MV / RHOV);
}

// Without phase equilibrium the given holdups are split into liquid, vapour
// and solid holdups from a flash of the charge (of its non-solid part when
// solids are present); the solids stay in the liquid holdup.
void QL_CALCMC::NonEquilibriumSplit(EquationBuilder& b) {
  const int g = kGroup;
  auto& comps = *ComponentList;
  const bool rigorous = b.Is(PROPOPTION, "Rigorous");
  const bool solids = b.Is(VALIDPHASES, "Vapor-Liquid-Solid");
  // An empty charge (M) or an all-solid one (MVLS) has nothing to divide by.
  const double floor = 1e-8;
  const QL_StrSetValue withSolids("Solid-Liquid\"Vapor-Liquid-Solid\"");
  if (b.Is(VALIDPHASES, "Vapor-Liquid")) {
    for (const char* i : b.Strings(comps)) b.Eq("NEinitZ", g, Z.Find(i), MC.Find(i) / Max(M, floor));
    b.Eq("totM", g, M, b.Sigma(comps, [&](const char* k) { return Ex(MC.Find(k)); }));
    if (rigorous) TwoPhaseFlash(b, *this, "NEinitflash", 235780304, Z);
  } else if (IsInSet(b.Text(VALIDPHASES), &withSolids)) {
    QL_SetValue nonSolid(b.SetOf(comps));
    nonSolid -= b.SetOf(SOLIDCOMPS);
    for (const char* i : QL_Strings(nonSolid)) {
      b.Eq("NEinitSol1", g, MVLSC.Find(i), MC.Find(i));
      b.Zero("NEInitSol11", g, MSC.Find(i));
    }
    for (const char* i : b.Strings(SOLIDCOMPS)) {
      b.Zero("NEinitSol2", g, MVLSC.Find(i));
      b.Eq("NEInitSol22", g, MSC.Find(i), MC.Find(i));
    }
    b.Eq("QL_Eqn84", g, MVLS, b.Sigma(comps, [&](const char* k) { return Ex(MVLSC.Find(k)); }));
    for (const char* i : b.Strings(comps)) b.Eq("NEinitSolzl", g, ZVLS.Find(i), MVLSC.Find(i) / Max(MVLS, floor));
    if (solids && rigorous) TwoPhaseFlash(b, *this, "NEinitSolFlash", 235780080, ZVLS);
  }
  if (solids) {
    for (const char* i : b.Strings(comps))
      b.Eq("QL_Eqn87", g, MLC_NE.Find(i), X.Find(i) * MVLS * (1.0 - VF) + MSC.Find(i));
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn88", g, MVC_NE.Find(i), Y.Find(i) * MVLS * VF);
    b.Res("QL_Eqn89", g, LF + (-1.0 + VF));
  } else if (b.Is(VALIDPHASES, "Vapor-Liquid")) {
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn90", g, MLC_NE.Find(i), X.Find(i) * M * LF);
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn91", g, MVC_NE.Find(i), Y.Find(i) * M * VF);
    b.Res("QL_Eqn92", g, LF + (-1.0 + VF));
  } else if (b.Is(VALIDPHASES, "Solid-Liquid")) {
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn93", g, MLC_NE.Find(i), MC.Find(i));
  }
}
