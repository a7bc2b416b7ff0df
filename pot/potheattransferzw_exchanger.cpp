// The external exchanger: pot liquid at FMEXTHX through an outside exchanger
// and back, heated or cooled under its options (partial vaporisation through a
// flash among them); then the loss to the surroundings and the totals the pot
// receives.
#include "../procedures/flash_procs.h"
#include "../procedures/phase_property_procs.h"
#include "potheattransferzw.h"

namespace {
const int kBlock = 294;
}

// The LMTD duty with the process side's own balance: the circulated liquid's
// enthalpy rise, its flow floored at EPS and turned into kmol/hr.
void QL_POTHEATTRANSFERZW::ExchangerLmtd(EquationBuilder& b, int entry, const Lmtd& l, QL_VarParam& u, int outTag,
                                         int inTag, QL_VarParam& hout, QL_VarParam& hin) {
  LmtdDuty(
      b, entry, l, [&] { return Ex(u) * AEXTHX; },
      [&] {
        LiquidProperty<QLProc_PENTH_MOL>(b, entry + 3, outTag, 100, &l.processOut, hout);
        LiquidProperty<QLProc_PENTH_MOL>(b, entry + 4, inTag, 100, &*T, hin);
        b.Eq(Eqn(entry + 5), kBlock, l.q, (Max(FMEXTHX, *EPS) / *MWL) * (Ex(hout) - hin));
      });
}

void QL_POTHEATTRANSFERZW::ExchangerHeating(EquationBuilder& b) {
  if (!b.Flag(EXTHXHEATING)) return;
  QL_STRINGSET& comps = *ComponentList;
  auto composition = [&](QL_MoleFractions& x) {
    return [&](const char* i) -> QL_VarParam& { return x.Find(i); };
  };
  auto vaporized = [&] {
    static const QL_StrSetValue kTwoPhases("Vapor-Liquid\"Vapor-Liquid-LiquidCondenser\"");
    if (IsInSet(b.Text(*VALIDPHASES), &kTwoPhases)) {
      b.Procedure<QLProc_PFLASHPV>(
          Eqn(260), kBlock, 0xE288920, 0, 100,
          [&](QL_ProcArgs& a) {
            a.Var(*P).Var(FRACVAPEXTHX).Array(comps, composition(*X)).Var(TFVEXTHX);
            a.Array(comps, composition(YFVEXTHX)).Array(comps, composition(XFVEXTHX)).Var(HVFVEXTHX).Var(HLFVEXTHX);
          },
          &ComponentList);
      b.Eq(Eqn(261), kBlock, HFVEXTHX,
           (Ex(FRACVAPEXTHX) * HVFVEXTHX) + ((1.0 - Ex(FRACVAPEXTHX)) * HLFVEXTHX));
    } else {
      b.Procedure<QLProc_PFLASH3PV>(
          Eqn(262), kBlock, 0xE289100, 0, 100,
          [&](QL_ProcArgs& a) {
            a.Var(*P).Var(FRACVAPEXTHX).Array(comps, composition(*X)).Var(*RIGOR).Var(TFVEXTHX);
            a.Array(comps, composition(YFVEXTHX)).Array(comps, composition(X1FVEXTHX));
            a.Array(comps, composition(X2FVEXTHX)).Var(LF2FVEXTHX).Var(HVFVEXTHX).Var(HL1FVEXTHX).Var(HL2FVEXTHX);
          },
          &ComponentList);
      // The first liquid is what is neither vapour nor second liquid.
      b.Eq(Eqn(263), kBlock, HFVEXTHX,
           ((Ex(FRACVAPEXTHX) * HVFVEXTHX) + (((1.0 - Ex(FRACVAPEXTHX)) - LF2FVEXTHX) * HL1FVEXTHX)) +
               (Ex(LF2FVEXTHX) * HL2FVEXTHX));
    }
    b.Eq(Eqn(264), kBlock, QHEATEXTHX, (Ex(FMEXTHX) / *MWL) * (Ex(HFVEXTHX) - HINHEATEXTHX));
    LiquidProperty<QLProc_PENTH_MOL>(b, 265, 0xE2883E0, 100, &*T, HINHEATEXTHX);
  };
  auto ua = [&] { return Ex(UHEATEXTHX) * AEXTHX; };
  const Steam steam{EXTHXSTEAMLIMIT, QHEATEXTHX1, QHEATEXTHX2, MAXDUTYHEATEXTHX, FMSTEAMHEATEXTHX, TSTEAMHEATEXTHX,
                    EXTHXSTEAMLATENTHEAT};
  b.Switch(EXTHXHEATOPT,
           {{"Specified duty",
             [&] { SpecifiedDuty(b, 240, 0xE288F40, 0xE288060, DUTYHEATEXTHX, QRTHEATEXTHX, QHEATEXTHX); }},
            {"Mass boilup rate",
             [&] {
               Boilup(b, If(135), 242, FMBOILUPHEATEXTHX, QEXTHX, FMBOILUPRATE,
                      [&] { return Min(FMBOILUPHEATEXTHX, FMEXTHX); });
             }},
            {"Mole boilup rate",
             [&] {
               Boilup(b, If(137), 244, FBOILUPHEATEXTHX, QEXTHX, FBOILUPRATE,
                      [&] { return Min(FBOILUPHEATEXTHX, Ex(FMEXTHX) / *MWV); });
             }},
            {"Specified medium temperature",
             [&] { MediumTemperatureDuty(b, 246, QHEATEXTHX, ua(), TMEDHEATEXTHX, T_DIFFHEATEXTHX, true); }},
            {"LMTD",
             [&] {
               ExchangerLmtd(b, 248,
                             {0xE2881B0, QHEATEXTHX, TMEDINHEATEXTHX, TMEDOUTHEATEXTHX, FMMEDHEATEXTHX, CPMEDHEATEXTHX,
                              LMTDHEATEXTHX, T_DIFFHEATEXTHX, TOUTHEATEXTHX, true},
                             UHEATEXTHX, 0xE289480, 0xE288370, HOUTHEATEXTHX, HINHEATEXTHX);
             }},
            {"Steam heating", [&] { SteamDuty(b, 255, steam, QHEATEXTHX, T_DIFFHEATEXTHX, ua, nullptr, nullptr); }},
            {"Fraction vaporized", vaporized}});
}

void QL_POTHEATTRANSFERZW::ExchangerCoolingAndTotals(EquationBuilder& b) {
  const bool heating = b.Flag(EXTHXHEATING), cooling = b.Flag(EXTHXCOOLING);
  if (cooling)
    b.Switch(EXTHXCOOLOPT,
             {{"Specified duty",
               [&] { SpecifiedDuty(b, 266, 0xE2891E0, 0xE2892C0, DUTYCOOLEXTHX, QRTCOOLEXTHX, QCOOLEXTHX); }},
              {"Specified medium temperature",
               [&] {
                 MediumTemperatureDuty(b, 268, QCOOLEXTHX, Ex(UCOOLEXTHX) * AEXTHX, TMEDCOOLEXTHX, T_DIFFCOOLEXTHX,
                                       false);
               }},
              {"LMTD", [&] {
                 ExchangerLmtd(b, 270,
                               {0xE287C00, QCOOLEXTHX, TMEDINCOOLEXTHX, TMEDOUTCOOLEXTHX, FMMEDCOOLEXTHX,
                                CPMEDCOOLEXTHX, LMTDCOOLEXTHX, T_DIFFCOOLEXTHX, TOUTCOOLEXTHX, true},
                               UCOOLEXTHX, 0xE288840, 0xE287B20, HOUTCOOLEXTHX, HINCOOLEXTHX);
               }}});
  Totals(b, 277, QEXTHX, heating, cooling, QHEATEXTHX, QCOOLEXTHX, HTMODEEXTHX);

  // The surroundings give heat to a pot colder than they are.
  if (b.Flag(*HEATLOSS))
    b.Eq(Eqn(281), kBlock, QENV, (Ex(UENV) * AENV) * (Ex(*KW_TO_GJ_HR) * (Ex(*TAMB) - *T)));
  else
    b.Zero(Eqn(282), kBlock, QENV);
  b.Eq(Eqn(283), kBlock, Q, (Ex(QJACKET) + QCOILS) + QEXTHX);
  b.Eq(Eqn(284), kBlock, QNET, Ex(Q) + QENV);
}
