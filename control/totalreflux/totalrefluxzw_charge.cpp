// The block's first equations: the holdup specifications of the stages and
// the drum, the pressures of the high-gain controller method and the charge's
// mass fractions, molar weight and mass (groups 831 to 835).
#include "totalrefluxzw.h"

namespace {

// A required value through a pseudo controller of that gain: (1 + 1/gain) * required.
Ex Gained(QL_VarParam& gain, QL_VarParam& required) { return (1 + (1.0 / Ex(gain))) * required; }

// One holdup basis: the stages' and the drum's held and required quantity.
// Its four equations are numbered from first: the stage at its required
// value, the stage through its gain, then the same for the drum.
struct HoldupBasis {
  const char* basis;
  int first;
  QL_VarParam& (*stageHeld)(QL_STAGEZW&);
  QL_VarParam& (*stageRequired)(QL_STAGEZW&);
  QL_VarParam& (*drumHeld)(QL_REFLUXDRUMZW&);
  QL_VarParam& (*drumRequired)(QL_REFLUXDRUMZW&);
};

#define QL_TR_FIELD(UNIT, NAME) [](UNIT& u) -> QL_VarParam& { return u.NAME; }
// clang-format off
const HoldupBasis kBases[] = {
    {"Mole",   2,  QL_TR_FIELD(QL_STAGEZW, M),  QL_TR_FIELD(QL_STAGEZW, MLR),
                   QL_TR_FIELD(QL_REFLUXDRUMZW, ML),  QL_TR_FIELD(QL_REFLUXDRUMZW, MLR)},
    {"Mass",   6,  QL_TR_FIELD(QL_STAGEZW, MM), QL_TR_FIELD(QL_STAGEZW, MMLR),
                   QL_TR_FIELD(QL_REFLUXDRUMZW, MML), QL_TR_FIELD(QL_REFLUXDRUMZW, MMLR)},
    {"Volume", 10, QL_TR_FIELD(QL_STAGEZW, V),  QL_TR_FIELD(QL_STAGEZW, VLR),
                   QL_TR_FIELD(QL_REFLUXDRUMZW, VL),  QL_TR_FIELD(QL_REFLUXDRUMZW, VLR)},
};
// clang-format on
#undef QL_TR_FIELD

// The holdup at its required value (equation eqn) under "Energy-balance",
// otherwise through the unit's pseudo level controller (equation eqn + 1).
void Holdup(EquationBuilder& b, bool energyBalance, int eqn, QL_VarParam& held, QL_VarParam& required,
            QL_VarParam& gain) {
  if (energyBalance)
    b.Eq(QL_NumberedName("QL_Eqn", eqn), 831, held, required);
  else
    b.Eq(QL_NumberedName("QL_Eqn", eqn + 1), 831, held, Gained(gain, required));
}

}  // namespace

void QL_TOTALREFLUXZW::HoldupSpecifications(EquationBuilder& b) {
  for (const HoldupBasis& h : kBases) {
    if (!b.Is(*HOLDUPBASIS, h.basis)) continue;
    for (int i : b.Ints(*STAGES)) {
      QL_STAGEZW& st = Stage(i);
      Holdup(b, b.Is(*FIXEDPHOLDUPFLOWMETH, "Energy-balance"), h.first, h.stageHeld(st), h.stageRequired(st),
             st.L_GAIN);
    }
    if (HasDrum(b)) {
      QL_REFLUXDRUMZW& d = Drum();
      Holdup(b, b.Is(*FIXEDPHOLDUPFLOWMETH, "Energy-balance"), h.first + 2, h.drumHeld(d), h.drumRequired(d),
             d.L_GAIN);
    }
    return;
  }
}

void QL_TOTALREFLUXZW::PressureSpecifications(EquationBuilder& b) {
  if (!b.Is(*FIXEDPHOLDUPFLOWMETH, "High-gain-controller")) return;
  for (int i : b.Ints(*STAGES)) {
    QL_STAGEZW& st = Stage(i);
    b.Eq("QL_Eqn14", 832, st.P, Gained(st.P_GAIN, st.PR));
  }
  QL_POTZW& pot = Pot();
  b.Eq("QL_Eqn15", 832, pot.P, Gained(pot.P_GAIN, pot.PR));
}

void QL_TOTALREFLUXZW::ChargeRelations(EquationBuilder& b) {
  QL_STRINGSET& components = *ComponentList;
  auto weighted = [&] { return b.Sigma(components, [&](const char* d) { return Ex((*MWC).Find(d)) * ZCHARGE.Find(d); }); };
  auto fractions = [&] { return b.Sigma(components, [&](const char* d) -> Ex { return ZCHARGE.Find(d); }); };
  for (const char* c : b.Strings(components))
    b.Eq("QL_Eqn16", 833, Ex(ZMCHARGE.Find(c)) * weighted(), (fractions() * ZCHARGE.Find(c)) * (*MWC).Find(c));
  b.Eq("QL_Eqn17", 834, Ex(MWCHARGE) * fractions(), weighted());
  b.Eq("QL_Eqn18", 835, Ex(MCHARGE) * MWCHARGE, MMCHARGE);
}
