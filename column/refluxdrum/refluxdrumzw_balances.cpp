// The drum's component and energy balances, its composition, energy holdup
// and pressure, and the relations between its holdups, phase fractions,
// densities and volumes.
#include "refluxdrumzw_equations.h"

void QL_REFLUXDRUMZW::Balances(EquationBuilder& b, bool one) {
  QL_STRINGSET& comps = *ComponentList;
  QL_DrumInlets in{b, IN_F};
  const char* excluded = b.Text(EXCLUDEDCOMP);
  const bool excludes = excluded && excluded[0] != '\0';
  // The components with an ordinary balance and composition: all but the
  // one an empty start leaves out.
  RQValue balanced = b.SetOf(comps);
  if (excludes) balanced -= QL_StrSetValue((std::string(excluded) + "\"").c_str());
  const QL_StrKeys balancedKeys(balanced);

  // Each balance carries the reaction's production RATE(c), as the column's
  // stages do: the energy balance takes the reaction's heat QREACT, so the
  // composition must take the conversion that gives that heat. Without
  // reactions RATE is held at zero and the term drops out.
  for (const char* c : balancedKeys) {
    if (one) {
      Ex outflow = (DUMP_L.F * X.Find(c)) + ((OUT_L.F * X.Find(c)) - in.Component(c));
      b.Res("QL_Eqn63", kDrumGroup, (Der(MC.Find(c)) + outflow) - RATE.Find(c));
    } else {
      Ex dumped = (DUMP_L1.F * X1.Find(c)) + (DUMP_L2.F * X2.Find(c));
      Ex rest = Der(MC.Find(c)) + ((OUT_L2.F * X2.Find(c)) + ((OUT_L1.F * X1.Find(c)) - in.Component(c)));
      b.Res("QL_Eqn65", kDrumGroup, (dumped + rest) - RATE.Find(c));
    }
  }
  if (one) {
    b.Eq("QL_Eqn64", kDrumGroup, Der(E),
         (((in.Enthalpy() - (OUT_L.F * OUT_L.H)) - (DUMP_L.F * DUMP_L.H)) + QENV) + QREACT);
  } else {
    b.Eq("QL_Eqn66", kDrumGroup, Der(E),
         (((((in.Enthalpy() - (OUT_L1.F * OUT_L1.H)) - (OUT_L2.F * OUT_L2.H)) - (DUMP_L1.F * DUMP_L1.H)) -
           (DUMP_L2.F * DUMP_L2.H)) +
          QENV) +
             QREACT);
  }
  const bool emptyStart = b.Is(*INITIALCOND, "Empty") && excludes;
  if (emptyStart) b.Eq("QL_Eqn67", kDrumGroup, Der(MC.Find(excluded)), 1e-15 * in.Component(excluded));

  auto total = [&] { return b.Sigma(comps, [&](const char* j) { return Ex(MC.Find(j)); }); };
  b.Eq("QL_Eqn68", kDrumGroup, ML, total());
  if (b.Is(*PRESSUREHOLDUPS, "Calculated")) {
    // A nearly empty drum blends towards the even split of its balanced
    // components (1e5 written as the double just below it).
    const double blend = 99999.99999999999;
    b.If("QL_If42", total() <= Ex(1e-05),
         [&] {
           for (const char* c : balancedKeys)
             b.Eq("QL_Eqn69", kDrumGroup, X.Find(c),
                  ((Min(1, blend * total()) * MC.Find(c)) / Max(total(), 1e-05)) +
                      (Max(0, 1 - (blend * total())) / (NC - NEXC)));
         })
        .Else([&] {
          for (const char* c : balancedKeys)
            b.Eq("QL_Eqn70", kDrumGroup, X.Find(c), MC.Find(c) / Max(total(), 1e-05));
        });
  } else {
    // The excluded component's fraction is set apart below: one equation each.
    for (const char* c : balancedKeys) b.Eq("QL_Eqn71", kDrumGroup, X.Find(c), MC.Find(c) / Max(total(), 1e-10));
  }
  if (emptyStart) b.Zero("QL_Eqn72", kDrumGroup, X.Find(excluded));

  Ex held = (ML * HL) - ((*BARM3_TO_GJ * P) * VL);
  if (!b.Flag(*HEATCAP))
    b.Eq("QL_Eqn73", kDrumGroup, E, held + (1e-06 * T));
  else
    b.Eq("QL_Eqn74", kDrumGroup, E, held + (((MASS * CP) * T) / *GJ_TO_KJ));
  b.Eq("QL_Eqn75", kDrumGroup, P, in.LowestPressure());
}

void QL_REFLUXDRUMZW::Holdups(EquationBuilder& b, bool one) {
  QL_STRINGSET& comps = *ComponentList;
  // A component's share of a holdup: its fraction times the holdup.
  auto shares = [&](const char* name, QL_BASE_S& part, QL_BASE_S& x, QL_VarParam& total) {
    for (const char* c : b.Strings(comps))
      b.Eq(name, kDrumGroup, dynamic_cast<QL_VarParam&>(*part.Find(c)),
           dynamic_cast<QL_VarParam&>(*x.Find(c)) * total);
  };
  if (one) {
    b.Eq("QL_Eqn129", kDrumGroup, ML, VL * RHOL);
    b.Eq("QL_Eqn130", kDrumGroup, MML, ML * MWL);
    shares("QL_Eqn131", MLC, X, ML);
    shares("QL_Eqn132", MMLC, XM, MML);
    return;
  }
  b.Eq("QL_Eqn133", kDrumGroup, ML1, LF1 * ML);
  b.Eq("QL_Eqn134", kDrumGroup, ML2, LF2 * ML);
  b.Eq("QL_Eqn135", kDrumGroup, ML1, VL1 * RHOL1);
  b.Eq("QL_Eqn136", kDrumGroup, ML2, VL2 * RHOL2);
  b.Eq("QL_Eqn137", kDrumGroup, MML, ML * MWL);
  b.Eq("QL_Eqn138", kDrumGroup, MML1, ML1 * MWL1);
  b.Eq("QL_Eqn139", kDrumGroup, MML2, ML2 * MWL2);
  b.Eq("QL_Eqn140", kDrumGroup, MWL, (LF1 * MWL1) + (LF2 * MWL2));
  b.Eq("QL_Eqn141", kDrumGroup, 1.0, RHOL * ((LF1 / RHOL1) + (LF2 / RHOL2)));
  b.Eq("QL_Eqn142", kDrumGroup, RHOML, RHOL * MWL);
  b.Eq("QL_Eqn143", kDrumGroup, HL, (LF1 * HL1) + (LF2 * HL2));
  b.Eq("QL_Eqn144", kDrumGroup, VL, VL1 + VL2);
  shares("QL_Eqn145", MLC, X, ML);
  shares("QL_Eqn146", ML1C, X1, ML1);
  shares("QL_Eqn147", ML2C, X2, ML2);
  shares("QL_Eqn148", MMLC, XM, MML);
  shares("QL_Eqn149", MML1C, XM1, MML1);
  shares("QL_Eqn150", MML2C, XM2, MML2);
}
