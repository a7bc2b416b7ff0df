// The closures of the condenser, the drum and the pot (groups 855 to 868):
// the condenser's outlets at its bubble point, the drum as a copy of the
// condenser's liquid, liquid-only stages, the pot's holdups from the torn
// component holdups, and the duty and the boil-up, which the pot's energy
// balance at total reflux ties together.
#include "totalrefluxzw.h"

void QL_TOTALREFLUXZW::Closures(EquationBuilder& b) {
  QL_CONDENSERZW& cond = Condenser();
  QL_REFLUXSPLITZW& split = *SPLIT;
  QL_STRINGSET& components = *ComponentList;
  const bool oneLiquid = b.Is(*VALIDPHASES, "Vapor-Liquid");
  b.Eq("QL_Eqn123", 855, cond.TBUB, cond.T);
  if (oneLiquid) {
    b.Eq("QL_Eqn124", 856, cond.LIQOUT.T, cond.T);
    b.Eq("QL_Eqn125", 856, split.IN_L.T, cond.T);
  } else {
    b.Eq("QL_Eqn126", 856, cond.LIQ1OUT.T, cond.T);
    b.Eq("QL_Eqn127", 856, cond.LIQ2OUT.T, cond.T);
    b.Eq("QL_Eqn128", 856, split.IN_L1.T, cond.T);
    b.Eq("QL_Eqn129", 856, split.IN_L2.T, cond.T);
  }
  // The drum holds the condenser's liquid at the condenser's calculated
  // outlet temperature.
  if (HasDrum(b)) {
    QL_REFLUXDRUMZW& d = Drum();
    b.Eq("QL_Eqn130", 857, d.T, cond.T_CALC);
    b.Eq("QL_Eqn131", 857, d.P, cond.P);
    for (const char* c : b.Strings(components)) b.Eq("QL_Eqn132", 857, d.X.Find(c), cond.X.Find(c));
    b.Eq("QL_Eqn133", 857, d.HL, cond.HL);
    if (PhasesIn(b, kTrCondenserTwoLiquids)) {
      for (const char* c : b.Strings(components)) b.Eq("QL_Eqn134", 857, d.X1.Find(c), cond.X1.Find(c));
      for (const char* c : b.Strings(components)) b.Eq("QL_Eqn135", 857, d.X2.Find(c), cond.X2.Find(c));
      b.Eq("QL_Eqn136", 857, d.HL1, cond.HL1);
      b.Eq("QL_Eqn137", 857, d.HL2, cond.HL2);
      b.Eq("QL_Eqn138", 857, d.LF1, cond.LF1);
      b.Res("QL_Eqn139", 857, Ex(d.LF2) + (-1.0 + Ex(d.LF1)));
    }
  }
  for (int i : b.Ints(*STAGES)) {
    QL_STAGEZW& st = Stage(i);
    b.Res("QL_Eqn140", 858, -1.0 + Ex(st.LF));
    b.Zero("QL_Eqn141", 858, st.VF);
  }
  QL_POTZW& pot = Pot();
  b.Eq("QL_Eqn142", 859, b.Sigma(components, [&](const char* c) -> Ex { return MCPOT.Find(c); }),
       Ex(pot.VL) * pot.RHOL);
  // The duty and the boil-up on the pot's side: its heat transfer's when
  // the pot is modelled in detail, its own otherwise.
  if (b.Is(pot.MODELDETAIL, "Detailed")) {
    QL_POTHEATTRANSFERZW& ht = pot.HEATTRANSFER;
    b.Eq("QL_Eqn143", 860, Q, ht.QNET);
    b.Eq("QL_Eqn144", 860, BOILUPRATE, ht.FBOILUPRATE);
    b.Eq("QL_Eqn145", 860, MASSBOILUPRATE, ht.FMBOILUPRATE);
  } else {
    b.Eq("QL_Eqn146", 860, Q, pot.Q);
    b.Eq("QL_Eqn147", 860, BOILUPRATE, pot.FBOILUPRATE);
    b.Eq("QL_Eqn148", 860, MASSBOILUPRATE, pot.FMBOILUPRATE);
  }
  b.Eq("QL_Eqn149", 861, MASSBOILUPRATE, Ex(BOILUPRATE) * pot.MWV);
  // The pot's energy balance: the boil-up leaves as the pot's vapour and
  // comes back as the liquid of the unit above.
  if (b.Int(*NSTAGEACT) > 2)
    b.Eq("QL_Eqn150", 862, BOILUPRATE, Ex(Q) / (Ex(pot.HV) - Stage(b.Int(*NSTAGEACT) - 1).HL));
  else
    b.Eq("QL_Eqn151", 862, BOILUPRATE, Ex(Q) / (Ex(pot.HV) - cond.HL));
  QL_SetValue common(b.SetOf(*pot.ComponentList));
  common *= b.SetOf(components);
  for (const char* c : QL_StrKeys(common)) b.Eq("QL_Eqn152", 863, pot.MC.Find(c), MCPOT.Find(c));
  b.Eq("QL_Eqn153", 864, pot.ML, b.Sigma(*pot.ComponentList, [&](const char* c) -> Ex { return pot.MC.Find(c); }));
  b.Eq("QL_Eqn154", 865, pot.M, pot.ML);
  b.Eq("QL_Eqn155", 866, pot.MML, Ex(pot.ML) * pot.MWL);
  if (PhasesIn(b, kTrStageTwoLiquids)) {
    b.Eq("QL_Eqn156", 867, pot.ML1, Ex(pot.ML) * pot.LF1);
    b.Eq("QL_Eqn157", 867, pot.MML1, Ex(pot.ML1) * pot.MWL1);
    b.Eq("QL_Eqn158", 867, pot.VL1, Ex(pot.ML1) / pot.RHOL1);
    b.Eq("QL_Eqn159", 867, pot.ML2, Ex(pot.ML) * pot.LF2);
    b.Eq("QL_Eqn160", 867, pot.MML2, Ex(pot.ML2) * pot.MWL2);
    b.Eq("QL_Eqn161", 867, pot.VL2, Ex(pot.ML2) / pot.RHOL2);
  }
  if (oneLiquid) {
    b.Eq("QL_Eqn162", 868, split.LIQREFLUX.H, cond.HL);
  } else {
    b.Eq("QL_Eqn163", 868, split.LIQ1REFLUX.H, cond.HL1);
    b.Eq("QL_Eqn164", 868, split.LIQ2REFLUX.H, cond.HL2);
  }
}
