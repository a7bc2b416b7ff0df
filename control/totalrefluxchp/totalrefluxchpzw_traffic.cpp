// The vapour traffic at total reflux (groups 956 to 959): the pot's duty
// boils up the vapour entering the lowest stage, every section between a
// stage and the unit below it carries the same heat, the condenser takes
// the vapour of the top section, and each stage's liquid leaves as its vapour
// enters. Then the condenser inlet's area and pressure drop (960, 961).
#include "totalrefluxchpzw.h"

void QL_TOTALREFLUXCHPZW::VapourTraffic(EquationBuilder& b) {
  const int n = b.Int(*NSTAGEACT);
  QL_POTZW& pot = Pot();
  QL_CONDENSERZW& cond = Condenser();
  auto vapourIn = [&](int k) -> QL_VarParam& { return Stage(k).INTERNALS.Find(1).FV_IN; };
  // The vapour of the unit below stage k.
  auto below = [&](int k) -> QL_VarParam& { return k == n - 1 ? pot.HV : Stage(k + 1).HV; };
  // The heat the section below stage k carries: FV_IN(k) (HV below - HL(k)).
  auto section = [&](int k) { return Ex(vapourIn(k)) * (Ex(below(k)) - Stage(k).HL); };
  if (n > 2) {
    b.Eq("QL_Eqn143", 956, vapourIn(n - 1), Ex(Q) / (Ex(pot.HV) - Stage(n - 1).HL));
    b.Eq(n == 3 ? "QL_Eqn144" : "QL_Eqn145", 956, Ex(cond.VAPIN.F) * (Ex(Stage(2).HV) - cond.HL), section(2));
    for (int i : QL_IntKeys(QL_IntSetValue(2, n - 3))) b.Eq("QL_Eqn146", 956, section(i), section(i + 1));
  }
  if (n > 3) b.Eq("QL_Eqn147", 957, section(n - 2), section(n - 1));
  if (n == 2) b.Eq("QL_Eqn148", 958, Ex(cond.VAPIN.F) * (Ex(pot.HV) - cond.HL), Q);
  for (int i : b.Ints(STAGES)) b.Eq("QL_Eqn149", 959, vapourIn(i), Stage(i).INTERNALS.Find(1).FL_OUT);

  // One velocity head of the vapour entering the condenser (from the top
  // stage, or the pot), its velocity floored at 100 m/h, in Pa on the left;
  // twice CONDDP in Pa on the right.
  b.Eq("QL_Eqn150", 960, AO, 0.25 * ((Ex(PI) * cond.DIN) * cond.DIN));
  auto headOf = [&](QL_VarParam& mwv, QL_VarParam& rhov) {
    Ex flux = (Ex(mwv) * cond.VAPIN.F) / AO;
    Ex velocity = (Ex(cond.VAPIN.F) / AO) / rhov;
    return 7.71604938271605e-08 * (flux * Max(velocity, 100));
  };
  Ex drop = 200000.0 * Max(0, CONDDP);
  if (n > 2)
    b.Eq("QL_Eqn151", 961, headOf(Stage(2).MWV, Stage(2).RHOV), drop);
  else
    b.Eq("QL_Eqn152", 961, headOf(pot.MWV, pot.RHOV), drop);
}
