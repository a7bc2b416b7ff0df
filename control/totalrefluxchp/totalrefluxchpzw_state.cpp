// The drum's state from the condenser's outlet (group 952), the pot's and the
// stages' pressures from the block's profile with their energy contents
// (groups 953 to 955), and the stages' overall and mass compositions.
#include "totalrefluxchpzw.h"

void QL_TOTALREFLUXCHPZW::DrumAndUnitStates(EquationBuilder& b) {
  QL_STRINGSET& components = *ComponentList;
  QL_CONDENSERZW& cond = Condenser();
  // The drum's two liquids wherever the condenser holds two, free water
  // throughout included: its phase rows split MLTR(1) by LF1 and LF2.
  if (HasDrum(b))
    QL_TrDrumFromCondenser(b, 125, 952, Drum(), cond, components, QL_In(b.Text(*VALIDPHASES), kTrCondenserTwoLiquids));
  // A unit's energy: E = MV HV + ML HL - BARM3_TO_GJ P V.
  auto energy = [&](const char* name, int group, auto& u, QL_VarParam& volume) {
    b.Res(name, group,
          Ex(u.E) + (((Ex(*BARM3_TO_GJ) * u.P) * volume) - ((Ex(u.MV) * u.HV) + (Ex(u.ML) * u.HL))));
  };
  const int n = b.Int(*NSTAGEACT);
  QL_POTZW& pot = Pot();
  b.Eq("QL_Eqn135", 953, pot.P, P.Find(n));
  energy("QL_Eqn136", 954, pot, pot.VL);
  if (n <= 2) return;
  for (int i : b.Ints(STAGES)) {
    QL_STAGEZW& st = Stage(i);
    b.Eq("QL_Eqn137", 955, st.P, P.Find(i));
    energy("QL_Eqn138", 955, st, st.V);
    QL_SetValue own(b.SetOf(*st.ComponentList));
    own *= b.SetOf(*st.ComponentList);
    // The overall liquid is the liquid; the mass fractions are the mole
    // fractions here, and the normal run recomputes them.
    for (const char* c : QL_StrKeys(own)) b.Eq("QL_Eqn139", 955, st.Z.Find(c), st.X.Find(c));
    for (const char* c : QL_StrKeys(own)) b.Eq("QL_Eqn140", 955, st.XM.Find(c), st.X.Find(c));
    for (const char* c : QL_StrKeys(own)) b.Eq("QL_Eqn141", 955, st.YM.Find(c), st.Y.Find(c));
    for (const char* c : QL_StrKeys(own)) b.Eq("QL_Eqn142", 955, st.ZM.Find(c), st.XM.Find(c));
  }
}
