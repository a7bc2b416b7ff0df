// The streams fed to the stage: each connection of FAB (fed above the stage)
// and, when the options need their vapour, of FON (fed onto it) is split into
// a liquid and a vapour part by a flash of the stage's phase family.
#include <type_traits>

#include "../../procedures/ramp_procs.h"
#include "stagezw_equations.h"

namespace {

const int kGroup = 617;

// One side of the feeds: its multiport, its connection set, its per-connection
// arrays and flash submodels, and the pressure its flashes run at.
struct FeedSide {
  QL_StageMultiport& port;
  QL_Set& connections;
  bool above;
  QL_ARRAY_S<QL_FLOW_MOL_LIQ>& fl;
  QL_ARRAY_S<QL_FLOW_MOL_VAP>& fv;
  QL_ARRAY_S<QL_TEMPERATURE>& t;
  QL_ARRAY_S<QL_ENTH_MOL>& h;
  QL_ARRAY_SS<QL_MOLEFRACTION>& y;
  QL_ARRAY_SS<QL_MOLEFRACTION>& x;
  QL_ARRAY_S<QL_ENTH_MOL_LIQ>& hl;
  QL_ARRAY_S<QL_ENTH_MOL_VAP>& hv;
  QL_ARRAY_S<QL_LIQFRACTION>& lf;
  QL_ARRAY_S<QL_VAPFRACTION>& vf;
  QL_ARRAY_S<QL_FRACTION>& beta;
  QL_ARRAY_IS<QL_PROPS_FLASH2>& flash2;
  QL_ARRAY_IS<QL_PROPS_FLASH3>& flash3;
  QL_ARRAY_IS<QL_PROPS_FLASH2W>& flash2w;
  std::function<Ex(const char*)> pressure;
  int first2, first3, first2w;  // the QL_Eqn number of each family's first row
};

// The flash rows of connection j, named from first on. A two-liquid family
// mixes its liquids with the connection's split fraction; above the stage the
// split comes from the division routine (after the enthalpy row), on it from
// the guarded quotient (after the liquid fraction row).
template <class Flash>
void FlashRows(EquationBuilder& b, QL_STAGEZW& st, const FeedSide& s, Flash& f, const char* j, int first,
               QL_StageCallId split) {
  constexpr bool two = !std::is_same_v<Flash, QL_PROPS_FLASH2>;
  QL_MATERIALPORT& conn = s.port.CONNECTION.Find(j);
  QL_VarParam& beta = s.beta.Find(j);
  auto mix = [&](QL_VarParam& one, QL_VarParam& other) { return (beta * one) + ((1 - beta) * other); };
  int n = first;
  auto next = [&] { return QL_StageEqn(n++); };

  b.Eq(next(), kGroup, f.T, s.t.Find(j));
  b.Eq(next(), kGroup, f.P, s.pressure(j));
  const char* z = next();
  for (const char* i : QL_StrKeys(QL_StageCommon(b, *f.ComponentList, *conn.ComponentList)))
    b.Eq(z, kGroup, f.Z.Find(i), conn.Z.Find(i));
  const char* y = next();
  const char* x = next();
  for (const char* i : b.Strings(*st.ComponentList)) {
    b.Eq(y, kGroup, f.Y.Find(i), s.y.Find(i, j));
    if constexpr (two)
      b.Eq(x, kGroup, mix(f.X1.Find(i), f.X2.Find(i)), s.x.Find(i, j));
    else
      b.Eq(x, kGroup, f.X.Find(i), s.x.Find(i, j));
  }
  if constexpr (two)
    b.Eq(next(), kGroup, mix(f.HL1, f.HL2), s.hl.Find(j));
  else
    b.Eq(next(), kGroup, f.HL, s.hl.Find(j));
  b.Eq(next(), kGroup, f.HV, s.hv.Find(j));
  b.Eq(next(), kGroup, f.H, s.h.Find(j));
  if constexpr (two) {
    if (s.above) {
      ++n;
      QL_StageProcedure<QLProc_PDIVIDE>(b, split,
                                        [&](QL_ProcArgs& a) { a.Var(f.LF1).Var(s.lf.Find(j)).Var(beta); });
    }
    b.Eq(next(), kGroup, f.LF1 + f.LF2, s.lf.Find(j));
    if (!s.above) b.Res(next(), kGroup, beta + (Ex(-1.0) + (f.LF2 / (1e-10 + (f.LF1 + f.LF2)))));
  } else {
    b.Eq(next(), kGroup, f.LF, s.lf.Find(j));
  }
  b.Eq(next(), kGroup, f.VF, s.vf.Find(j));
}

// The flashes of every connection of a side, of the family VALIDPHASES selects.
void Flashes(EquationBuilder& b, QL_STAGEZW& st, const QL_StageConditions& c, const FeedSide& s) {
  for (const char* j : b.Strings(s.connections)) {
    if (c.v2)
      FlashRows(b, st, s, s.flash2.Find(1, j), j, s.first2, QL_StageCallId::AboveSplitTwoLiquids);
    else if (c.v3)
      FlashRows(b, st, s, s.flash3.Find(1, j), j, s.first3, QL_StageCallId::AboveSplitTwoLiquids);
    else if (c.vw)
      FlashRows(b, st, s, s.flash2w.Find(1, j), j, s.first2w, QL_StageCallId::AboveSplitFreeWater);
  }
}

}  // namespace

void QL_STAGEZW::FedStreams(EquationBuilder& b, const QL_StageConditions& c) {
  QL_Set& aboveNames = FAB.m_ConnectionNames;
  QL_Set& onNames = FON.m_ConnectionNames;
  const FeedSide above{FAB,    ABOVES, true,  FL_AB,     FV_AB,      T_ABC,
                       H_ABC,  Y_AB,   X_AB,  HL_AB,     HV_AB,      LFAB,
                       VFAB,   BETAAB, PFLASH2AB, PFLASH3AB, PFLASH2WAB, [&](const char* j) { return Ex(P_ABC.Find(j)); },
                       186,    196,    207};
  const FeedSide on{FON,   ONS,    false, FL_ON,     FV_ON,      T_ONC,
                    H_ONC, Y_ON,   X_ON,  HL_ON,     HV_ON,      LFON,
                    VFON,  BETAON, PFLASH2ON, PFLASH3ON, PFLASH2WON, [&](const char*) { return Ex(P); },
                    221,   231,    242};

  // A connection's liquid and vapour parts, and its enthalpy handed to the flash.
  auto split = [&](const FeedSide& s, const RQValue& parts, const RQValue& enthalpy, int first) {
    for (const char* j : QL_StrKeys(parts))
      b.Eq(QL_StageEqn(first), kGroup, s.fl.Find(j), s.lf.Find(j) * s.port.CONNECTION.Find(j).F);
    for (const char* j : QL_StrKeys(parts))
      b.Eq(QL_StageEqn(first + 1), kGroup, s.fv.Find(j), s.vf.Find(j) * s.port.CONNECTION.Find(j).F);
    for (const char* j : QL_StrKeys(enthalpy))
      b.Eq(QL_StageEqn(first + 2), kGroup, s.port.CONNECTION.Find(j).H, s.h.Find(j));
  };
  split(above, QL_StageCommon(b, ABOVES, aboveNames), QL_StageCommon(b, aboveNames, ABOVES), 182);
  for (const char* j : b.Strings(ABOVES)) b.Eq("QL_Eqn185", kGroup, P_ABC.Find(j), P_RATAB.Find(j) * P);
  Flashes(b, *this, c, above);
  split(on, b.SetOf(ONS), QL_StageCommon(b, onNames, ONS), 218);
  if (SizeOfSet(&b.SetOf(ONS)) != 0) Flashes(b, *this, c, on);
}
