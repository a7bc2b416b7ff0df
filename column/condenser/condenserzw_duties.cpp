// The condenser's duties and heat transfer (subcooling duty, inlet pressure
// drop, bubble point, coolant side, condensing and subcooling duties), its mass
// fractions and transport properties, the mixing of two liquids into one, and
// the outlet temperature during total-reflux initialisation.
#include "../../procedures/ramp_procs.h"
#include "../../procedures/transport_procs.h"
#include "condenserzw.h"

namespace {
const int kGroup = 532;
}

void QL_CONDENSERZW::DutiesAndHeatTransfer(EquationBuilder& b) {
  const bool subcooling = Subcooling(b);
  // The enthalpy the liquid product loses below its saturated state.
  if (subcooling)
    b.Eq("QL_Eqn104", kGroup, Q_SUB_EXTRA, FLOUT * (HL_OUT - HL));
  else
    b.Zero("QL_Eqn103", kGroup, Q_SUB_EXTRA);

  // One velocity head of the inlet vapour: rho v^2 in Pa is G max(v, 100) / 3600^2,
  // and twice the drop in Pa is 200000 per bar.
  if (b.Is(*PRESSUREHOLDUPS, "Calculated") && NegateLogical(b.Flag(ISCOND2))) {
    b.Eq("QL_Eqn105", kGroup, AO, 0.25 * ((PI * DIN) * DIN));
    b.Eq("QL_Eqn106", kGroup,
         7.71604938271605e-08 * (((MWVIN * VAPIN.F) / AO) * Max((VAPIN.F / AO) / RHOVIN, 100)),
         200000.0 * Max(0, VAPIN.P - P));
  }

  if (b.Is(CONDENSERTYPE, "Total") || subcooling) {
    b.Eq("QL_Eqn107", kGroup, TBUB, T);
    b.Eq("QL_Eqn108", kGroup, H_BUB, HL);
  }

  // The coolant side: the exchanger's duty (kW to GJ/hr) is the coolant's
  // sensible heat (kJ/hr to GJ/hr), both with the process side's sign.
  if (Partial(b) && b.Is(PARTIALSPEC, "Coolant temperature")) {
    b.Eq("QL_Eqn109", kGroup, QCOOL, (UCOND * A) * (*KW_TO_GJ_HR * LMTD));
    b.If("QL_If45", Abs(FCOOL) > *EPS, [&] {
       b.Eq("QL_Eqn110", kGroup, QCOOL, ((Max(FCOOL, *EPS) * CPCOOL) * (TCOOLIN - TCOOLOUT)) / *GJ_TO_KJ);
     }).Else([&] { b.Eq("QL_Eqn111", kGroup, TCOOLOUT, TCOOLIN); });
    b.Eq("QL_Eqn112", kGroup, DT1, Max(0, VAPIN.T - TCOOLOUT));
    b.Eq("QL_Eqn113", kGroup, DT2, Max(0, T - TCOOLIN));
    b.Procedure<QLProc_PLMTD>("QL_Eqn114", kGroup, 0xE0C1000, 0, 20, [&](QL_ProcArgs& a) {
      a.Var(DT1).Real(0.0).Var(DT2).Real(0.0).Var(LMTDFLOWDIR).Var(LMTD);
    });
  }

  // Condensing and subcooling duties, split at the bubble point.
  if (subcooling) {
    b.Eq("QL_Eqn117", kGroup, QCOND, VAPIN.F * (VAPIN.H - H_BUB));
    b.Eq("QL_Eqn118", kGroup, QSUB, VAPIN.F * (H_BUB - HL_OUT));
    if (b.Is(SUBCSPEC, "Degree of subcooling")) b.Res("QL_Eqn119", kGroup, TSUB + (SUBCOOLING - TBUB));
  } else {
    b.Zero("QL_Eqn115", kGroup, QSUB);
    b.Eq("QL_Eqn116", kGroup, QCOND, Q);
  }
}

void QL_CONDENSERZW::FractionsAndProperties(EquationBuilder& b) {
  QL_STRINGSET& comps = *ComponentList;
  auto& mwc = *MWC;
  const bool two = TwoLiquids(b);
  // A liquid's mass fractions, its molar weight at least 1e-05 and each at most 1.
  auto liquidMass = [&](const char* name, QL_CondenserMassFractions& xm, QL_CondenserMoleFractions& x,
                        QL_MOLWEIGHT& mw, const char* i) {
    b.Eq(name, kGroup, xm.Find(i), Min((x.Find(i) * mwc.Find(i)) / Max(mw, 1e-05), 1));
  };
  for (const char* i : b.Strings(comps))
    b.Eq("QL_Eqn120", kGroup, ZM.Find(i) * ((VF * MWV) + (LF * MWL)), Z.Find(i) * mwc.Find(i));
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn121", kGroup, YM.Find(i) * MWV, Y.Find(i) * mwc.Find(i));
  for (const char* i : b.Strings(comps)) liquidMass("QL_Eqn122", XM, X, MWL, i);
  if (two) {
    for (const char* i : b.Strings(comps)) {
      liquidMass("QL_Eqn123", XM1, X1, MWL1, i);
      liquidMass("QL_Eqn124", XM2, X2, MWL2, i);
    }
    b.Eq("QL_Eqn125", kGroup, LFM1, FML1OUT / Max(FMLOUT, 1e-05));
    b.Eq("QL_Eqn126", kGroup, LFM2, FML2OUT / Max(FMLOUT, 1e-05));
  }
  if (Partial(b)) {
    b.Eq("QL_Eqn127", kGroup, LFM, FMLOUT / Max(FMLOUT + FMVOUT, 1e-05));
    b.Eq("QL_Eqn128", kGroup, VFM, FMVOUT / Max(FMLOUT + FMVOUT, 1e-05));
  } else {
    b.Res("QL_Eqn129", kGroup, -1.0 + Ex(LFM));
    b.Zero("QL_Eqn130", kGroup, VFM);
  }

  // Transport properties at the outlet temperature, or their fixed values.
  auto transport = [&](auto* proc, const char* name, int callSite, QL_CondenserMoleFractions& x, QL_VarParam& out) {
    using Proc = std::remove_pointer_t<decltype(proc)>;
    b.Procedure<Proc>(
        name, kGroup, callSite, 0, 0,
        [&](QL_ProcArgs& a) {
          a.Var(T_CALC).Var(P).Array(comps, [&](const char* j) -> QL_VarParam& { return x.Find(j); }).Var(out);
        },
        &ComponentList);
  };
  if (b.Flag(*CALCPROPS)) {
    transport(static_cast<QLProc_PVISC_VAP*>(nullptr), "QL_Eqn131", 0xE0C37D0, Y, VISCV);
    b.If("QL_If51", Ex(LF) > 1e-05, [&] {
       transport(static_cast<QLProc_PSURF_TENS*>(nullptr), "QL_Eqn132", 0xE0C2E30, X, SURFL);
       transport(static_cast<QLProc_PVISC_LIQ*>(nullptr), "QL_Eqn133", 0xE0C4560, X, VISCL);
     }).Else([&] {
      b.Res("QL_Eqn134", kGroup, -0.05 + Ex(SURFL));
      b.Res("QL_Eqn135", kGroup, -1.0 + Ex(VISCL));
    });
  } else {
    b.Res("QL_Eqn136", kGroup, -0.05 + Ex(SURFL));
    b.Res("QL_Eqn137", kGroup, -1.0 + Ex(VISCL));
    b.Res("QL_Eqn138", kGroup, -1.0 + Ex(VISCV));
  }

  b.Eq("QL_Eqn139", kGroup, RHOMV, RHOV * MWV);

  // The liquid product as one liquid: BETA is liquid 1's share of it.
  if (two) {
    b.Res("QL_Eqn140", kGroup, BETA + (-1.0 + (LF2 / Max(LF1 + LF2, 1e-05))));
    b.Eq("QL_Eqn141", kGroup, LF, LF1 + LF2);
    auto mean = [&](Ex first, Ex second) { return (BETA * first) + ((1 - Ex(BETA)) * second); };
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn142", kGroup, X.Find(i), mean(X1.Find(i), X2.Find(i)));
    b.Eq("QL_Eqn143", kGroup, MWL, mean(MWL1, MWL2));
    b.Eq("QL_Eqn144", kGroup, 1.0, RHOL * ((BETA / Max(RHOL1, 0.01)) + ((1 - Ex(BETA)) / Max(RHOL2, 0.01))));
    b.Eq("QL_Eqn145", kGroup, RHOML, RHOL * MWL);
    b.Eq("QL_Eqn146", kGroup, HL, mean(HL1, HL2));
  }

  b.Eq("QL_Eqn147", kGroup, P_CALC, P);
}

void QL_CONDENSERZW::TotalReflux(EquationBuilder& b) {
  if (b.Is(SUBCSPEC, "None"))
    b.Eq("QL_Eqn148", kGroup, T_CALC, T);
  else if (b.Is(SUBCSPEC, "Degree of subcooling"))
    b.Res("QL_Eqn149", kGroup, T_CALC + (SUBCOOLING - T));
  else
    b.If("QL_If56", Ex(TSUB) < T, [&] { b.Eq("QL_Eqn150", kGroup, T_CALC, TSUB); }).Else([&] {
      b.Eq("QL_Eqn151", kGroup, T_CALC, T);
    });
}
