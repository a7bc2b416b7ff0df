// The pot's phase holdups and phase split, its mass holdups and fractions.
#include "potzw_equations.h"

namespace {

const int kGroup = 464;

}  // namespace

void QL_POTZW::Holdups(EquationBuilder& b) {
  if (!b.Is(*INITMODE, "Normal") || !VapourLiquid(b)) return;
  QL_STRINGSET& comps = *ComponentList;
  auto& mwc = *MWC;
  const bool vapour = VapourHoldup(b);
  const bool twoLiquids = QL_In(b.Text(*VALIDPHASES), "Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"");
  if (!twoLiquids) {
    if (vapour) {
      b.Eq("QL_Eqn485", kGroup, M, Ex(ML) + MV);
      b.Eq("QL_Eqn486", kGroup, ML, LF * M);
      b.Eq("QL_Eqn487", kGroup, ML, VL * RHOL);
      b.Eq("QL_Eqn488", kGroup, MV, VV * RHOV);
      b.Eq("RHOVL", kGroup, 1.0, RHO * ((LF / Max(RHOL, 0.01)) + (VF / Max(RHOV, 0.0001))));
    } else {
      b.Eq("QL_Eqn490", kGroup, M, ML);
      b.Eq("QL_Eqn491", kGroup, ML, VL * RHOL);
    }
  } else {
    b.Res("QL_Eqn492", kGroup, Ex(BETA) + (Ex(-1.0) + (LF2 / Max(Ex(LF1) + LF2, 1e-05))));
    auto mixed = [&](QL_VarParam& one, QL_VarParam& two) { return (BETA * one) + ((1 - Ex(BETA)) * two); };
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn493", kGroup, X.Find(i), mixed(X1.Find(i), X2.Find(i)));
    b.Eq("QL_Eqn494", kGroup, HL, mixed(HL1, HL2));
    b.Eq("QL_Eqn495", kGroup, MWL, mixed(MWL1, MWL2));
    b.Eq("QL_Eqn496", kGroup, 1.0,
         RHOL * ((BETA / Max(RHOL1, 0.01)) + ((1 - Ex(BETA)) / Max(RHOL2, 0.01))));
    b.Eq("QL_Eqn497", kGroup, RHOML / MWL, RHOL);
    b.Eq("QL_Eqn498", kGroup, LF, Ex(LF1) + LF2);
    if (vapour) {
      b.Eq("QL_Eqn499", kGroup, M, (Ex(ML1) + ML2) + MV);
      b.Eq("QL_Eqn500", kGroup, ML, Ex(ML1) + ML2);
      b.Eq("QL_Eqn501", kGroup, ML1, LF1 * M);
      b.Eq("QL_Eqn502", kGroup, ML2, LF2 * M);
      b.Eq("QL_Eqn503", kGroup, MV, VV * RHOV);
      b.Eq("QL_Eqn504", kGroup, V,
           M * (((LF1 / Max(RHOL1, 0.01)) + (LF2 / Max(RHOL2, 0.01))) + (VF / Max(RHOV, 0.0001))));
    } else {
      b.Eq("QL_Eqn505", kGroup, M, ML);
      b.Eq("QL_Eqn506", kGroup, ML1, BETA * ML);
      b.Eq("QL_Eqn507", kGroup, ML2, (1.0 - Ex(BETA)) * ML);
    }
    b.Eq("QL_Eqn508", kGroup, ML1, VL1 * RHOL1);
    b.Eq("QL_Eqn509", kGroup, ML2, VL2 * RHOL2);
    b.Eq("QL_Eqn510", kGroup, VL, Ex(VL1) + VL2);
  }

  // Mass holdups and fractions; a liquid's mass fraction has its divisor
  // floored and is capped at 1.
  auto massFraction = [&](const char* name, auto& xm, auto& x, QL_VarParam& mw, const char* i) {
    b.Eq(name, kGroup, xm.Find(i), Min((x.Find(i) * mwc.Find(i)) / Max(mw, 1e-05), 1));
  };
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn511", kGroup, MMC.Find(i), MM * ZM.Find(i));
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn512", kGroup, YM.Find(i) * MWV, Y.Find(i) * mwc.Find(i));
  for (const char* i : b.Strings(comps)) massFraction("QL_Eqn513", XM, X, MWL, i);
  if (twoLiquids)
    for (const char* i : b.Strings(comps)) {
      massFraction("QL_Eqn514", XM1, X1, MWL1, i);
      massFraction("QL_Eqn515", XM2, X2, MWL2, i);
    }
  if (vapour) b.Eq("QL_Eqn516", kGroup, MMV, MV * MWV);
  b.Eq("QL_Eqn517", kGroup, MML, ML * MWL);
  if (twoLiquids) {
    b.Eq("QL_Eqn518", kGroup, MML1, ML1 * MWL1);
    b.Eq("QL_Eqn519", kGroup, MML2, ML2 * MWL2);
  }
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn520", kGroup, MMC.Find(i), MC.Find(i) * mwc.Find(i));
  b.Eq("QL_Eqn521", kGroup, MM, b.Sigma(comps, [&](const char* i) { return Ex(MMC.Find(i)); }));
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn522", kGroup, MLC.Find(i), ML * X.Find(i));
  for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn523", kGroup, MMLC.Find(i), MML * XM.Find(i));
  if (twoLiquids) {
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn524", kGroup, X1.Find(i) * ML1, ML1C.Find(i));
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn525", kGroup, XM1.Find(i) * MML1, MML1C.Find(i));
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn526", kGroup, X2.Find(i) * ML2, ML2C.Find(i));
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn527", kGroup, XM2.Find(i) * MML2, MML2C.Find(i));
  }
  if (vapour) {
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn528", kGroup, MVC.Find(i), MV * Y.Find(i));
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn529", kGroup, MMVC.Find(i), MMV * YM.Find(i));
  }
  const bool pot = b.Is(*CONFIGURATION, "Pot");
  if (pot || b.Is(MODELDETAIL, "Detailed")) b.Eq("QL_Eqn530", kGroup, VACTIVE * RHO, M);
  b.Eq("QL_Eqn531", kGroup, RHOMV, RHOV * MWV);
  if (pot) {
    b.Eq("MWVL", kGroup, MW, b.Sigma(comps, [&](const char* i) { return Z.Find(i) * mwc.Find(i); }));
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn533", kGroup, MC.Find(i), M * Z.Find(i));
  }
}
