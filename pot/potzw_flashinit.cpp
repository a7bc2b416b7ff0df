// The flash initialisation of the pot (INITMODE "Flash"): the normalised
// initial charge flashed at the pot's temperature and pressure, or, for a
// column pot started at total reflux, at its pressure and bubble-point vapour
// fraction; the liquid's density and molar weight follow.
#include "../procedures/flash_procs.h"
#include "../procedures/phase_property_procs.h"
#include "potzw_equations.h"

namespace {

const int kGroup = 464;

}  // namespace

RQValue PotKeyComponents(const RQValue& keys) {
  QL_StrSetValue argument("0\"");
  argument += keys;
  return argument;
}

void QL_POTZW::FlashInitialisation(EquationBuilder& b) {
  if (!b.Is(*INITMODE, "Flash")) return;
  const bool charge = b.Is(*INITIALCOND, "Initial charge");
  if (!charge && b.Is(*CONFIGURATION, "Pot")) return;
  QL_STRINGSET& comps = *ComponentList;
  auto of = [](auto& array) { return [&array](const char* i) -> QL_VarParam& { return array.Find(i); }; };
  const RQValue keys = PotKeyComponents(b.SetOf(*KEYCOMPS));
  // The three-phase flashes' trailing inputs: RIGOR, LIQIDMETHOD, KEYCOMPSA.
  auto keyInputs = [&](QL_ProcArgs& a) {
    a.Var(RIGOR).Var(*LIQIDMETHOD).Array(keys, of(KEYCOMPSA));
  };
  const bool twoPhase = QL_In(b.Text(*VALIDPHASES),
                                 "Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-FreeWaterCondenser\""
                                 "Vapor-Liquid-LiquidCondenser\"");
  // The liquids of a three-phase flash mixed into the pot's liquid, LF1 the rest of LF2.
  auto mixing = [&](int first) {
    for (const char* i : b.Strings(comps))
      b.Eq(QL_PotEqn(first), kGroup, X.Find(i), ((1 - Ex(LF2)) * X1.Find(i)) + (LF2 * X2.Find(i)));
    b.Res(QL_PotEqn(first + 1), kGroup, Ex(LF1) + (Ex(-1.0) + LF2));
  };
  // The liquid's density and molar weight.
  auto liquid = [&](QL_PotCallId density, int weight) {
    QL_PotProcedure<QLProc_PDENS_MOL_LIQ>(
        b, density, [&](QL_ProcArgs& a) { a.Var(T).Var(P).Array(comps, of(X)).Var(RHOL); }, &ComponentList);
    b.Eq(QL_PotEqn(weight), kGroup, MWL, b.Sigma(comps, [&](const char* i) { return X.Find(i) * (*MWC).Find(i); }));
  };

  if (charge) {
    if (twoPhase) {
      QL_PotProcedure<QLProc_PFLASH>(
          b, QL_PotCallId::Flash,
          [&](QL_ProcArgs& a) {
            a.Var(T).Var(P).Array(comps, of(ZNINITIAL));
            a.Array(comps, of(Y)).Array(comps, of(X)).Var(VF).Var(HV).Var(HL);
          },
          &ComponentList);
    } else {
      QL_PotProcedure<QLProc_PFLASH3KC>(
          b, QL_PotCallId::Flash3,
          [&](QL_ProcArgs& a) {
            a.Var(T).Var(P).Array(comps, of(ZNINITIAL));
            keyInputs(a);
            a.Array(comps, of(Y)).Array(comps, of(X1)).Array(comps, of(X2)).Var(VF).Var(LF2).Var(HV).Var(HL1).Var(HL2);
          },
          &ComponentList);
      mixing(624);
    }
    liquid(QL_PotCallId::FlashDensity, 627);
    return;
  }
  if (twoPhase) {
    QL_PotProcedure<QLProc_PFLASHPV>(
        b, QL_PotCallId::FlashPV,
        [&](QL_ProcArgs& a) {
          a.Var(P).Var(VFBUB).Array(comps, of(ZNINITIAL));
          a.Var(T).Array(comps, of(Y)).Array(comps, of(X)).Var(HV).Var(HL);
        },
        &ComponentList);
  } else {
    QL_PotProcedure<QLProc_PFLASH3PVKC>(
        b, QL_PotCallId::Flash3PV,
        [&](QL_ProcArgs& a) {
          a.Var(P).Var(VFBUB).Array(comps, of(ZNINITIAL));
          keyInputs(a);
          a.Var(T).Array(comps, of(Y)).Array(comps, of(X1)).Array(comps, of(X2)).Var(LF2).Var(HV).Var(HL1).Var(HL2);
        },
        &ComponentList);
    mixing(630);
  }
  liquid(QL_PotCallId::FlashPVDensity, 633);
}
