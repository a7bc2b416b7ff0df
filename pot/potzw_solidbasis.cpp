// The bases on which a pot writes its solid-liquid equations: a component's
// liquid concentration as mole fraction, molarity, molality, mass fraction or
// mass concentration.
#include "potzw_equations.h"

Ex QL_PotLargestCML(EquationBuilder& b, QL_POTZW& pot) {
  return b.MaxList(*pot.ComponentList, [&](const char* j) { return Ex(pot.CML.Find(j)); });
}

QL_PotSolidForm QL_PotSolidBasisForm(EquationBuilder& b, QL_POTZW& pot, const char* i, QL_VarParam& moleFraction) {
  struct Row {
    const char* literal;
    QL_PotSolidBasis basis;
  };
  static const Row rows[] = {
      {"Mole fraction", QL_PotSolidBasis::MoleFraction},
      {"Mole concentration", QL_PotSolidBasis::MoleConcentration},
      {"Molality", QL_PotSolidBasis::Molality},
      {"Mass fraction", QL_PotSolidBasis::MassFraction},
      {"Mass concentration", QL_PotSolidBasis::MassConcentration},
  };
  for (const Row& r : rows) {
    if (!b.Is(pot.SOLIDBASIS, r.literal)) continue;
    switch (r.basis) {
      case QL_PotSolidBasis::MoleFraction: return {r.basis, Ex(moleFraction), Ex(1.0)};
      case QL_PotSolidBasis::MoleConcentration: return {r.basis, Ex(pot.CL.Find(i)), Ex(1.0)};
      case QL_PotSolidBasis::Molality: return {r.basis, Ex(pot.CL.Find(i)), Max(QL_PotLargestCML(b, pot), 1e-05)};
      case QL_PotSolidBasis::MassFraction: return {r.basis, Ex(pot.XM.Find(i)), Ex(1.0)};
      case QL_PotSolidBasis::MassConcentration: return {r.basis, Ex(pot.CML.Find(i)), Ex(1.0)};
      case QL_PotSolidBasis::None: break;
    }
  }
  return {QL_PotSolidBasis::None, Ex(0.0), Ex(1.0)};
}
