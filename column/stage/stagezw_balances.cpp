// The stage's holdups and balances, its outlet-flow controllers and the
// relations between its holdups, phase fractions, densities and volumes.
#include "stagezw_equations.h"

namespace {

const int kGroup = 617;

bool Same(EquationBuilder& b, QL_STRINGPARAMETER& p, const char* literal) { return b.Is(p, literal); }

}  // namespace

// The energy balance's outflow terms and its inflows R, with the vapour
// outflow fv (FV_OUT, or FV_OUTU in the lagged form). The accumulation stands
// inside the outflows in the direct form,
//   (S1 + S2) + ($E + ((Sv * HV) + ((Sl * HL) - R))),
// and ahead of them in the lagged form,
//   <accumulation> + ((S1 + S2) + ((Sv * HV) + ((Sl * HL) - R))).
struct QL_StageEnergyTerms {
  EquationBuilder& b;
  QL_STAGEZW& s;

  Ex Direct(Ex accumulation) {
    Ex draws = LiquidDraws();
    return draws + (accumulation + Leaving(s.FV_OUT));
  }
  Ex Lagged(Ex accumulation) {
    Ex draws = LiquidDraws();
    return accumulation + (draws + Leaving(s.FV_OUTU));
  }

 private:
  Ex LiquidDraws() {
    Ex s1 = QL_ConnectionSum(b, s.LIQ1DRAW, [&](QL_MATERIALPORT& p) { return p.F * s.HL1; });
    Ex s2 = QL_ConnectionSum(b, s.LIQ2DRAW, [&](QL_MATERIALPORT& p) { return p.F * s.HL2; });
    return s1 + s2;
  }
  Ex Leaving(QL_VarParam& fv) {
    auto flow = [](QL_MATERIALPORT& p) { return Ex(p.F); };
    Ex sv = QL_ConnectionSum(b, s.VAPDRAW, flow);
    Ex sl = QL_ConnectionSum(b, s.LIQDRAW, flow);
    Ex r = (((((s.Q + s.QENV) + ((s.QREACT + (s.LIQIN.F * s.LIQIN.H)) + (s.VAPIN.F * s.VAPIN.H))) -
              (s.LIQOUT.F * s.LIQOUT.H)) -
             (fv * s.HV)) +
            QL_ConnectionSum(b, s.FON, [&](QL_MATERIALPORT& p) { return p.F * p.H; })) +
           b.Sigma(s.ABOVES, [&](const char* a) { return s.FL_AB.Find(a) * s.HL_AB.Find(a); });
    return (sv * s.HV) + ((sl * s.HL) - r);
  }
};

void QL_STAGEZW::Balances(EquationBuilder& b) {
  QL_STRINGSET& comps = *ComponentList;
  b.Eq("QL_Eqn124", kGroup, M, b.Sigma(comps, [&](const char* i) { return Ex(MC.Find(i)); }));
  for (const char* i : b.Strings(comps)) {
    auto inflow = [&](QL_MATERIALPORT& p) { return p.F * p.Z.Find(i); };
    Ex r = ((((((((((LIQIN.F * LIQIN.Z.Find(i)) + (VAPIN.F * VAPIN.Z.Find(i))) - (LIQOUT.F * LIQOUT.Z.Find(i))) -
                  (FV_OUT * Y.Find(i))) +
                 QL_ConnectionSum(b, FON, inflow)) +
                b.Sigma(ABOVES, [&](const char* a) { return FL_AB.Find(a) * X_AB.Find(i, a); })) -
               QL_ConnectionSum(b, LIQDRAW, inflow)) -
              QL_ConnectionSum(b, VAPDRAW, inflow)) -
             QL_ConnectionSum(b, LIQ1DRAW, inflow)) -
            QL_ConnectionSum(b, LIQ2DRAW, inflow)) +
           RATE.Find(i);
    b.Eq("QL_Eqn125", kGroup, Der(MC.Find(i)), r);
  }

  const bool calculated = Same(b, *PRESSUREHOLDUPS, "Calculated");
  QL_StageEnergyTerms energy{b, *this};
  if (calculated || Same(b, *FIXEDPHOLDUPFLOWMETH, "High-gain-controller")) {
    b.Res(calculated ? "QL_Eqn126" : "QL_Eqn127", kGroup, energy.Direct(Der(E)));
  } else {
    // The lagged form: E_DUM follows E_ with gain K and carries the energy
    // state; the balance decides the unclipped vapour flow.
    b.Eq("QL_Eqn128", kGroup, Der(E_DUM), K * (E_ - E_DUM));
    Ex accumulation = (E_ * b.Sigma(comps, [&](const char* i) { return Der(MC.Find(i)); })) +
                      (Der(E_DUM) * b.Sigma(comps, [&](const char* i) { return Ex(MC.Find(i)); }));
    b.Res("QL_Eqn129", kGroup, energy.Lagged(accumulation));
    b.Eq("QL_Eqn130", kGroup, FV_OUT, Max(FV_OUTU, 0));
  }
  b.Res("QL_Eqn131", kGroup, HVAP + (HL - HV));
  for (const char* i : b.Strings(comps)) {
    if (calculated)
      b.Eq("QL_Eqn132", kGroup, MC.Find(i), (MV * Y.Find(i)) + (ML * X.Find(i)));
    else
      b.Eq("QL_Eqn133", kGroup, MC.Find(i), ML * X.Find(i));
  }
  QL_REALPARAMETER& barm3 = *BARM3_TO_GJ;
  if (calculated && !b.Flag(*HEATCAP)) {
    b.Res("QL_Eqn134", kGroup, E + (((barm3 * P) * V) - ((MV * HV) + (ML * HL))));
  } else if (calculated) {
    b.Eq("QL_Eqn135", kGroup, E,
         (((MV * HV) + (ML * HL)) - ((barm3 * P) * V)) + (((MASS * CP) * T) / *GJ_TO_KJ));
  } else {
    b.Res("QL_Eqn136", kGroup, E_ + (((barm3 * P) * (MWL / RHOML)) - HL));
    b.Eq("QL_Eqn137", kGroup, E, E_ * ML);
  }
}

void QL_STAGEZW::FlowsAndVolumes(EquationBuilder& b, const QL_StageConditions& c) {
  QL_STRINGSET& comps = *ComponentList;
  const bool calculated = Same(b, *PRESSUREHOLDUPS, "Calculated");
  auto flow = [](QL_MATERIALPORT& p) { return Ex(p.F); };
  // The holdup the liquid controllers hold, with its required value.
  struct Basis {
    const char* literal;
    QL_VarParam& h;
    QL_VarParam& required;
    const char* energyName;
    const char* gainName;
  };
  const Basis bases[] = {{"Mole", ML, MLR, "QL_Eqn140", "QL_Eqn143"},
                         {"Mass", MML, MMLR, "QL_Eqn141", "QL_Eqn144"},
                         {"Volume", VL, VLR, "QL_Eqn142", "QL_Eqn145"}};
  const Basis* basis = nullptr;
  for (const Basis& x : bases)
    if (!basis && Same(b, *HOLDUPBASIS, x.literal)) basis = &x;

  if (!calculated && Same(b, *FIXEDPHOLDUPFLOWMETH, "High-gain-controller"))
    b.Eq("QL_Eqn138", kGroup, FV_OUT / F_OUTREF, P_GAIN * Max((P - PR) / PR, 0));
  if (!calculated) {
    if (Same(b, *FIXEDPHOLDUPFLOWMETH, "Energy-balance")) {
      Ex net = ((((((((LIQIN.F + VAPIN.F) - FV_OUT) + QL_ConnectionSum(b, FON, flow)) +
                   b.Sigma(ABOVES, [&](const char* a) { return Ex(FL_AB.Find(a)); })) -
                  QL_ConnectionSum(b, LIQDRAW, flow)) -
                 QL_ConnectionSum(b, VAPDRAW, flow)) -
                QL_ConnectionSum(b, LIQ1DRAW, flow)) -
               QL_ConnectionSum(b, LIQ2DRAW, flow));
      b.Eq("QL_Eqn139", kGroup, FL_OUTR, Max(0, net));
      if (basis)
        b.Eq(basis->energyName, kGroup, LIQOUT.F,
             Max(FL_OUTR + (((Max(FL_OUTR, 1) * V_GAIN) * (basis->h - basis->required)) / basis->required), 0));
    } else if (basis) {
      b.Eq(basis->gainName, kGroup, LIQOUT.F / F_OUTREF,
           L_GAIN * Max((basis->h - basis->required) / basis->required, 0));
    }
  }
  const bool ons = SizeOfSet(&b.SetOf(ONS)) != 0;
  if (ons)
    for (const char* i : b.Strings(comps))
      b.Eq("QL_Eqn146", kGroup,
           Y_HYD.Find(i) * ((b.Sigma(ONS, [&](const char* o) { return Ex(FV_ON.Find(o)); }) + VAPIN.F) + *EPS),
           b.Sigma(ONS, [&](const char* o) { return FV_ON.Find(o) * Y_ON.Find(i, o); }) +
               ((VAPIN.F + *EPS) * VAPIN.Z.Find(i)));

  // The Murphree reference: the entering vapour, faded out as the liquid empties.
  if (Same(b, EFFTYPE, "Murphree")) {
    for (const char* i : b.Strings(comps)) {
      QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>* yin = nullptr;
      int name = 0;
      if (c.v2) {
        yin = &PFLASH2.Find(1).YIN, name = 147;
      } else if (c.v3) {
        yin = &PFLASH3.Find(1).YIN, name = 149;
      } else if (c.vw) {
        yin = &PFLASH2W.Find(1).YIN, name = 151;
      }
      if (!yin) break;
      b.Eq(QL_StageEqn(ons ? name : name + 1), kGroup, yin->Find(i),
           (LF / Max(LF, 0.01)) * (ons ? Y_HYD.Find(i) : VAPIN.Z.Find(i)));
    }
  }

  if (c.v2) {
    if (calculated) {
      b.Eq("TotalHoldupVLCalc", kGroup, M, ML + MV);
      b.Eq("LiqHoldupVLCalc", kGroup, ML, LF * M);
      b.Eq("MlToVl", kGroup, ML, VL * (RHOML / MWL));
      b.Eq("MvToVv", kGroup, MV, VV * RHOV);
      b.Eq("VolConstVL", kGroup, V, M * ((LF / Max(RHOML / MWL, 0.01)) + (VF / Max(RHOV, 0.0001))));
    } else {
      if (c.nc) b.Zero("QL_Eqn158", kGroup, PFLASH2.Find(1).VFR);
      b.Eq("QL_Eqn159", kGroup, M, ML);
      b.Eq("QL_Eqn160", kGroup, ML, VL * (RHOML / MWL));
    }
  } else if (c.v3 || c.vw) {
    b.Res("QL_Eqn161", kGroup, BETA + (Ex(-1.0) + (LF2 / Max(LF1 + LF2, 1e-05))));
    auto mix = [&](QL_VarParam& one, QL_VarParam& two) { return (BETA * one) + ((1 - BETA) * two); };
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn162", kGroup, X.Find(i), mix(X1.Find(i), X2.Find(i)));
    b.Eq("QL_Eqn163", kGroup, HL, mix(HL1, HL2));
    b.Eq("QL_Eqn164", kGroup, MWL, mix(MWL1, MWL2));
    b.Eq("QL_Eqn165", kGroup, 1.0,
         (RHOML / MWL) * ((BETA / Max(RHOML1 / MWL1, 0.01)) + ((1 - BETA) / Max(RHOML2 / MWL2, 0.01))));
    b.Eq("QL_Eqn166", kGroup, RHOML / MWL, RHOL);
    b.Eq("QL_Eqn167", kGroup, LF, LF1 + LF2);
    if (calculated) {
      b.Eq("QL_Eqn168", kGroup, M, (ML1 + ML2) + MV);
      b.Eq("QL_Eqn169", kGroup, ML, ML1 + ML2);
      b.Eq("QL_Eqn170", kGroup, ML1, LF1 * M);
      b.Eq("QL_Eqn171", kGroup, ML2, LF2 * M);
      b.Eq("QL_Eqn172", kGroup, MV, VV * RHOV);
      b.Eq("VolConstVLL", kGroup, V,
           M * (((LF1 / Max(RHOML1 / MWL1, 0.01)) + (LF2 / Max(RHOML2 / MWL2, 0.01))) + (VF / Max(RHOV, 0.0001))));
    } else {
      if (c.v3)
        b.Zero("QL_Eqn174", kGroup, PFLASH3.Find(1).VFR);
      else
        b.Zero("QL_Eqn175", kGroup, PFLASH2W.Find(1).VFR);
      b.Eq("QL_Eqn176", kGroup, M, ML);
      b.Eq("QL_Eqn177", kGroup, ML1, BETA * ML);
      b.Eq("QL_Eqn178", kGroup, ML2, (1.0 - BETA) * ML);
    }
    b.Eq("QL_Eqn179", kGroup, ML1, VL1 * (RHOML1 / MWL1));
    b.Eq("QL_Eqn180", kGroup, ML2, VL2 * (RHOML2 / MWL2));
    b.Eq("QL_Eqn181", kGroup, VL, VL1 + VL2);
  }
}
