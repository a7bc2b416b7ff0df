// The overhead section at total reflux (groups 893 to 897): the second
// condenser holds a total condensate of the first condenser's vapour and
// passes nothing; the drum and the splitter pass the boil-up, all of it as
// reflux; no distillate leaves.
#include "totalrefluxzw.h"

void QL_TOTALREFLUXZW::Overhead(EquationBuilder& b) {
  QL_CONDENSERZW& cond = Condenser();
  QL_REFLUXSPLITZW& split = *SPLIT;
  const bool oneLiquid = b.Is(*VALIDPHASES, "Vapor-Liquid");
  if (b.Flag(*COND2)) {
    QL_CONDENSERZW& second = (*CONDENSER2).Find(1);
    // Every composition of the second condenser is the first one's vapour.
    for (const char* c : b.Strings(*ComponentList)) {
      QL_VarParam& y = cond.Y.Find(c);
      b.Eq("QL_Eqn221", 893, second.Z.Find(c), y);
      b.Eq("QL_Eqn222", 893, second.X.Find(c), y);
      b.Eq("QL_Eqn223", 893, second.Y.Find(c), y);
      if (PhasesIn(b, kTrCondenserTwoLiquids)) {
        b.Eq("QL_Eqn224", 893, second.X1.Find(c), y);
        b.Eq("QL_Eqn225", 893, second.X2.Find(c), y);
      }
    }
    b.Zero("QL_Eqn226", 893, second.VF);
    b.Res("QL_Eqn227", 893, -1.0 + Ex(second.LF));
    const bool twoLiquids = PhasesIn(b, kTrCondenserTwoLiquids);
    if (twoLiquids) {
      b.Res("QL_Eqn228", 893, Ex(second.LF1) + (-1.0 + Ex(cond.LF2)));
      b.Eq("QL_Eqn229", 893, second.LF2, cond.LF2);
      b.Res("QL_Eqn230", 893, Ex(second.BETA) + (-1.0 + Ex(cond.LF2)));
    }
    b.Eq("QL_Eqn231", 893, second.T, cond.T);
    b.Eq("QL_Eqn232", 893, second.TBUB, cond.T);
    b.Eq("QL_Eqn233", 893, second.HV, cond.HV);
    b.Eq("QL_Eqn234", 893, second.MWV, cond.MWV);
    b.Eq("QL_Eqn235", 893, second.RHOV, cond.RHOV);
    // Its liquids take the properties of the first condenser's vapour.
    auto massDensity = [&] { return Ex(cond.RHOV) * cond.MWV; };
    if (twoLiquids) {
      b.Eq("QL_Eqn236", 893, second.HL1, cond.HV);
      b.Eq("QL_Eqn237", 893, second.HL2, cond.HV);
      b.Eq("QL_Eqn238", 893, second.HL, cond.HV);
      b.Eq("QL_Eqn239", 893, second.MWL1, cond.MWV);
      b.Eq("QL_Eqn240", 893, second.RHOL1, cond.RHOV);
      b.Eq("QL_Eqn241", 893, second.RHOML1, massDensity());
      b.Eq("QL_Eqn242", 893, second.MWL2, cond.MWV);
      b.Eq("QL_Eqn243", 893, second.RHOL2, cond.RHOV);
      b.Eq("QL_Eqn244", 893, second.RHOML2, massDensity());
    } else {
      b.Eq("QL_Eqn245", 893, second.HL, cond.HV);
      b.Eq("QL_Eqn246", 893, second.MWL, cond.MWV);
      b.Eq("QL_Eqn247", 893, second.RHOL, cond.RHOV);
      b.Eq("QL_Eqn248", 893, second.RHOML, massDensity());
    }
    b.Zero("QL_Eqn249", 893, second.VAPIN.F);
    if (oneLiquid) {
      b.Zero("QL_Eqn250", 893, second.LIQOUT.F);
    } else {
      b.Zero("QL_Eqn251", 893, second.LIQ1OUT.F);
      b.Zero("QL_Eqn252", 893, second.LIQ2OUT.F);
    }
  }
  // The drum and the splitter pass the boil-up.
  if (HasDrum(b)) Boilup(b, 253, 257);
  Boilup(b, 258, 263);
  // No distillate: the splitter's distillate flows and the feeds of the
  // distillate switches the column holds (none in a column configured "Pot").
  auto noFeed = [&](const char* name, QL_TrSwitches& switches, bool present) {
    for (int j = 1; j <= (present ? 1 : 0); ++j)
      if (QL_SWITCHZW* sw = switches.TryFind(j)) b.Zero(name, 897, sw->IN_F.F);
  };
  if (oneLiquid) {
    b.Zero("QL_Eqn264", 897, split.LIQDIST.F);
    noFeed("QL_Eqn265", *LIQDISTSWITCH, b.Is(*VALIDPHASES, "Vapor-Liquid"));
  } else {
    b.Zero("QL_Eqn266", 897, split.LIQ1DIST.F);
    noFeed("QL_Eqn267", *LIQ1DISTSWITCH, PhasesIn(b, kTrCondenserTwoLiquids));
    b.Zero("QL_Eqn268", 897, split.LIQ2DIST.F);
    noFeed("QL_Eqn269", *LIQ2DISTSWITCH, PhasesIn(b, kTrCondenserTwoLiquids));
  }
}
