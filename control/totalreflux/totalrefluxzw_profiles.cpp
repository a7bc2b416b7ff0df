// The column profiles at total reflux (groups 898 to 922): the state of the
// drum (position 0), the condenser (1), each stage and the pot (NSTAGEACT)
// copied into the column's profile arrays, with vapour fraction 0, liquid
// fraction 1 and no vapour holdup, and the stages' and the pot's liquid
// densities into the block's own RHOL. The mass-fraction profiles take the
// units' mole fractions.
#include "totalrefluxzw.h"

void QL_TOTALREFLUXZW::Profiles(EquationBuilder& b) {
  using Self = QL_TOTALREFLUXZW;
  enum class Unit { Drum, Condenser, Stage, Pot };
  // A row's branch: always, or with two liquids in the unit (the drum's and
  // the condenser's four two-liquid sets; the stages' and the pot's two),
  // or with one.
  enum class Branch { Always, Two, One };
  // A profile entry against a value (target - value), liquid fraction 1
  // (-1.0 + target) or nothing (target = 0).
  enum class Form { Equal, One, Zero };
  struct At {
    Self& t;
    int p;  // the position
    QL_REFLUXDRUMZW& d() { return t.Drum(); }
    QL_CONDENSERZW& k() { return t.Condenser(); }
    QL_STAGEZW& s() { return t.Stage(p); }
    QL_POTZW& pot() { return t.Pot(); }
  };
  struct Row {
    Unit unit;
    int eqn;
    int group;
    Branch branch;
    Form form;
    bool eachComponent;
    QL_VarParam& (*target)(At&, const char*);
    Ex (*value)(At&, const char*);
  };
#define QL_TR_AT(ARRAY) [](At& x, const char*) -> QL_VarParam& { return (*x.t.ARRAY).Find(x.p); }
#define QL_TR_ATC(ARRAY) [](At& x, const char* c) -> QL_VarParam& { return (*x.t.ARRAY).Find(x.p, c); }
#define QL_TR_OWN(ARRAY) [](At& x, const char*) -> QL_VarParam& { return x.t.ARRAY.Find(x.p); }
#define QL_TR_OF(EXPR) [](At& x, [[maybe_unused]] const char* c) -> Ex { return EXPR; }
#define QL_TR_NONE nullptr
  using U = Unit;
  using B = Branch;
  using F = Form;
  const bool no = false, c = true;
  // clang-format off
  static const Row kRows[] = {
      {U::Drum, 270, 898, B::Always, F::Equal, no, QL_TR_AT(T),    QL_TR_OF(x.d().T)},
      {U::Drum, 271, 898, B::Always, F::Equal, no, QL_TR_AT(ML),   QL_TR_OF(x.d().ML)},
      {U::Drum, 272, 898, B::Always, F::Equal, no, QL_TR_AT(MML),  QL_TR_OF(Ex(x.d().ML) * x.d().MWL)},
      {U::Drum, 273, 898, B::Always, F::Equal, no, QL_TR_AT(VL),   QL_TR_OF(Ex(x.d().ML) / x.d().RHOL)},
      {U::Drum, 274, 898, B::Always, F::Equal, c,  QL_TR_ATC(X),   QL_TR_OF(x.d().X.Find(c))},
      {U::Drum, 275, 898, B::Always, F::Equal, c,  QL_TR_ATC(XM),  QL_TR_OF(x.d().X.Find(c))},
      {U::Drum, 276, 898, B::Two,    F::Equal, no, QL_TR_AT(ML1),  QL_TR_OF(x.d().ML1)},
      {U::Drum, 277, 898, B::Two,    F::Equal, no, QL_TR_AT(MML1), QL_TR_OF(x.d().MML1)},
      {U::Drum, 278, 898, B::Two,    F::Equal, no, QL_TR_AT(VL1),  QL_TR_OF(x.d().VL1)},
      {U::Drum, 279, 898, B::Two,    F::Equal, c,  QL_TR_ATC(X1),  QL_TR_OF(x.d().X1.Find(c))},
      {U::Drum, 280, 898, B::Two,    F::Equal, c,  QL_TR_ATC(XM1), QL_TR_OF(x.d().X1.Find(c))},
      {U::Drum, 281, 898, B::Two,    F::Equal, no, QL_TR_AT(ML2),  QL_TR_OF(x.d().ML2)},
      {U::Drum, 282, 898, B::Two,    F::Equal, no, QL_TR_AT(MML2), QL_TR_OF(x.d().MML2)},
      {U::Drum, 283, 898, B::Two,    F::Equal, no, QL_TR_AT(VL2),  QL_TR_OF(x.d().VL2)},
      {U::Drum, 284, 898, B::Two,    F::Equal, c,  QL_TR_ATC(X2),  QL_TR_OF(x.d().X2.Find(c))},
      {U::Drum, 285, 898, B::Two,    F::Equal, c,  QL_TR_ATC(XM2), QL_TR_OF(x.d().X2.Find(c))},
      {U::Drum, 286, 898, B::Two,    F::Equal, no, QL_TR_AT(LF1),  QL_TR_OF(x.d().LF1)},
      {U::Drum, 287, 898, B::Two,    F::Equal, no, QL_TR_AT(LF2),  QL_TR_OF(x.d().LF2)},
      {U::Drum, 288, 898, B::One,    F::One,   no, QL_TR_AT(LF1),  QL_TR_NONE},
      {U::Drum, 289, 898, B::One,    F::Zero,  no, QL_TR_AT(LF2),  QL_TR_NONE},

      {U::Condenser, 290, 899, B::Always, F::Equal, no, QL_TR_AT(T),    QL_TR_OF(x.k().T)},
      {U::Condenser, 291, 900, B::Always, F::Zero,  no, QL_TR_AT(VF),   QL_TR_NONE},
      {U::Condenser, 292, 901, B::Always, F::One,   no, QL_TR_AT(LF),   QL_TR_NONE},
      {U::Condenser, 293, 902, B::Always, F::Equal, c,  QL_TR_ATC(X),   QL_TR_OF(x.k().X.Find(c))},
      {U::Condenser, 294, 903, B::Always, F::Equal, c,  QL_TR_ATC(Y),   QL_TR_OF(x.k().Y.Find(c))},
      {U::Condenser, 295, 904, B::Always, F::Equal, c,  QL_TR_ATC(XM),  QL_TR_OF(x.k().X.Find(c))},
      {U::Condenser, 296, 905, B::Always, F::Equal, c,  QL_TR_ATC(YM),  QL_TR_OF(x.k().Y.Find(c))},
      {U::Condenser, 297, 906, B::Two,    F::Equal, c,  QL_TR_ATC(X1),  QL_TR_OF(x.k().X1.Find(c))},
      {U::Condenser, 298, 906, B::Two,    F::Equal, c,  QL_TR_ATC(X2),  QL_TR_OF(x.k().X2.Find(c))},
      {U::Condenser, 299, 906, B::Two,    F::Equal, c,  QL_TR_ATC(XM1), QL_TR_OF(x.k().X1.Find(c))},
      {U::Condenser, 300, 906, B::Two,    F::Equal, c,  QL_TR_ATC(XM2), QL_TR_OF(x.k().X2.Find(c))},
      {U::Condenser, 301, 906, B::Two,    F::Equal, no, QL_TR_AT(LF1),  QL_TR_OF(x.k().LF1)},
      {U::Condenser, 302, 906, B::Two,    F::Equal, no, QL_TR_AT(LF2),  QL_TR_OF(x.k().LF2)},
      {U::Condenser, 303, 906, B::One,    F::One,   no, QL_TR_AT(LF1),  QL_TR_NONE},
      {U::Condenser, 304, 906, B::One,    F::Zero,  no, QL_TR_AT(LF2),  QL_TR_NONE},

      {U::Stage, 305, 907, B::Always, F::Equal, no, QL_TR_AT(T),     QL_TR_OF(x.s().T)},
      {U::Stage, 306, 907, B::Always, F::Zero,  no, QL_TR_AT(VF),    QL_TR_NONE},
      {U::Stage, 307, 907, B::Always, F::One,   no, QL_TR_AT(LF),    QL_TR_NONE},
      {U::Stage, 308, 907, B::Always, F::Equal, no, QL_TR_AT(ML),    QL_TR_OF(x.s().M)},
      {U::Stage, 309, 907, B::Always, F::Equal, no, QL_TR_AT(MML),   QL_TR_OF(Ex(x.s().M) * x.s().MWL)},
      {U::Stage, 310, 907, B::Always, F::Equal, no, QL_TR_AT(VL),    QL_TR_OF(Ex(x.s().M) / x.s().RHOL)},
      {U::Stage, 311, 907, B::Always, F::Equal, no, QL_TR_OWN(RHOL), QL_TR_OF(x.s().RHOL)},
      {U::Stage, 312, 907, B::Always, F::Zero,  no, QL_TR_AT(MV),    QL_TR_NONE},
      {U::Stage, 313, 907, B::Always, F::Zero,  no, QL_TR_AT(MMV),   QL_TR_NONE},
      {U::Stage, 314, 907, B::Always, F::Zero,  no, QL_TR_AT(VV),    QL_TR_NONE},
      {U::Stage, 315, 907, B::Always, F::Equal, c,  QL_TR_ATC(X),    QL_TR_OF(x.s().X.Find(c))},
      {U::Stage, 316, 907, B::Always, F::Equal, c,  QL_TR_ATC(Y),    QL_TR_OF(x.s().Y.Find(c))},
      {U::Stage, 317, 907, B::Always, F::Equal, c,  QL_TR_ATC(XM),   QL_TR_OF(x.s().X.Find(c))},
      {U::Stage, 318, 907, B::Always, F::Equal, c,  QL_TR_ATC(YM),   QL_TR_OF(x.s().Y.Find(c))},
      {U::Stage, 319, 907, B::Two,    F::Equal, no, QL_TR_AT(LF1),   QL_TR_OF(x.s().LF1)},
      {U::Stage, 320, 907, B::Two,    F::Equal, no, QL_TR_AT(LF2),   QL_TR_OF(x.s().LF2)},
      {U::Stage, 321, 907, B::Two,    F::Equal, c,  QL_TR_ATC(X1),   QL_TR_OF(x.s().X1.Find(c))},
      {U::Stage, 322, 907, B::Two,    F::Equal, c,  QL_TR_ATC(X2),   QL_TR_OF(x.s().X2.Find(c))},
      {U::Stage, 323, 907, B::Two,    F::Equal, c,  QL_TR_ATC(XM1),  QL_TR_OF(x.s().X1.Find(c))},
      {U::Stage, 324, 907, B::Two,    F::Equal, c,  QL_TR_ATC(XM2),  QL_TR_OF(x.s().X2.Find(c))},
      {U::Stage, 325, 907, B::Two,    F::Equal, no, QL_TR_AT(ML1),   QL_TR_OF(x.s().ML1)},
      {U::Stage, 326, 907, B::Two,    F::Equal, no, QL_TR_AT(MML1),  QL_TR_OF(x.s().MML1)},
      {U::Stage, 327, 907, B::Two,    F::Equal, no, QL_TR_AT(VL1),   QL_TR_OF(x.s().VL1)},
      {U::Stage, 328, 907, B::Two,    F::Equal, no, QL_TR_AT(ML2),   QL_TR_OF(x.s().ML2)},
      {U::Stage, 329, 907, B::Two,    F::Equal, no, QL_TR_AT(MML2),  QL_TR_OF(x.s().MML2)},
      {U::Stage, 330, 907, B::Two,    F::Equal, no, QL_TR_AT(VL2),   QL_TR_OF(x.s().VL2)},
      {U::Stage, 331, 907, B::One,    F::Equal, no, QL_TR_AT(LF1),   QL_TR_OF((*x.t.LF).Find(x.p))},
      {U::Stage, 332, 907, B::One,    F::Zero,  no, QL_TR_AT(LF2),   QL_TR_NONE},
      {U::Stage, 333, 907, B::One,    F::Equal, no, QL_TR_AT(ML1),   QL_TR_OF((*x.t.ML).Find(x.p))},
      {U::Stage, 334, 907, B::One,    F::Zero,  no, QL_TR_AT(ML2),   QL_TR_NONE},
      {U::Stage, 335, 907, B::One,    F::Equal, no, QL_TR_AT(MML1),  QL_TR_OF((*x.t.MML).Find(x.p))},
      {U::Stage, 336, 907, B::One,    F::Zero,  no, QL_TR_AT(MML2),  QL_TR_NONE},

      {U::Pot, 337, 908, B::Always, F::Equal, no, QL_TR_AT(T),     QL_TR_OF(x.pot().T)},
      {U::Pot, 338, 909, B::Always, F::Zero,  no, QL_TR_AT(VF),    QL_TR_NONE},
      {U::Pot, 339, 910, B::Always, F::One,   no, QL_TR_AT(LF),    QL_TR_NONE},
      {U::Pot, 340, 911, B::Always, F::Equal, no, QL_TR_AT(ML),    QL_TR_OF(x.pot().M)},
      {U::Pot, 341, 912, B::Always, F::Zero,  no, QL_TR_AT(MV),    QL_TR_NONE},
      {U::Pot, 342, 913, B::Always, F::Equal, no, QL_TR_AT(MML),   QL_TR_OF(Ex(x.pot().M) * x.pot().MWL)},
      {U::Pot, 343, 914, B::Always, F::Zero,  no, QL_TR_AT(MMV),   QL_TR_NONE},
      {U::Pot, 344, 915, B::Always, F::Equal, no, QL_TR_AT(VL),    QL_TR_OF(Ex(x.pot().M) / x.pot().RHOL)},
      {U::Pot, 345, 916, B::Always, F::Zero,  no, QL_TR_AT(VV),    QL_TR_NONE},
      {U::Pot, 346, 917, B::Always, F::Equal, no, QL_TR_OWN(RHOL), QL_TR_OF(x.pot().RHOL)},
      {U::Pot, 347, 918, B::Always, F::Equal, c,  QL_TR_ATC(X),    QL_TR_OF(x.pot().X.Find(c))},
      {U::Pot, 348, 919, B::Always, F::Equal, c,  QL_TR_ATC(Y),    QL_TR_OF(x.pot().Y.Find(c))},
      {U::Pot, 349, 920, B::Always, F::Equal, c,  QL_TR_ATC(XM),   QL_TR_OF(x.pot().X.Find(c))},
      {U::Pot, 350, 921, B::Always, F::Equal, c,  QL_TR_ATC(YM),   QL_TR_OF(x.pot().Y.Find(c))},
      {U::Pot, 351, 922, B::Two,    F::Equal, no, QL_TR_AT(LF1),   QL_TR_OF(x.pot().LF1)},
      {U::Pot, 352, 922, B::Two,    F::Equal, no, QL_TR_AT(LF2),   QL_TR_OF(x.pot().LF2)},
      {U::Pot, 353, 922, B::Two,    F::Equal, c,  QL_TR_ATC(X1),   QL_TR_OF(x.pot().X1.Find(c))},
      {U::Pot, 354, 922, B::Two,    F::Equal, c,  QL_TR_ATC(X2),   QL_TR_OF(x.pot().X2.Find(c))},
      {U::Pot, 355, 922, B::Two,    F::Equal, c,  QL_TR_ATC(XM1),  QL_TR_OF(x.pot().X1.Find(c))},
      {U::Pot, 356, 922, B::Two,    F::Equal, c,  QL_TR_ATC(XM2),  QL_TR_OF(x.pot().X2.Find(c))},
      {U::Pot, 357, 922, B::Two,    F::Equal, no, QL_TR_AT(ML1),   QL_TR_OF(x.pot().ML1)},
      {U::Pot, 358, 922, B::Two,    F::Equal, no, QL_TR_AT(MML1),  QL_TR_OF(x.pot().MML1)},
      {U::Pot, 359, 922, B::Two,    F::Equal, no, QL_TR_AT(VL1),   QL_TR_OF(x.pot().VL1)},
      {U::Pot, 360, 922, B::Two,    F::Equal, no, QL_TR_AT(ML2),   QL_TR_OF(x.pot().ML2)},
      {U::Pot, 361, 922, B::Two,    F::Equal, no, QL_TR_AT(MML2),  QL_TR_OF(x.pot().MML2)},
      {U::Pot, 362, 922, B::Two,    F::Equal, no, QL_TR_AT(VL2),   QL_TR_OF(x.pot().VL2)},
      {U::Pot, 363, 922, B::One,    F::Equal, no, QL_TR_AT(ML1),   QL_TR_OF((*x.t.ML).Find(x.p))},
      {U::Pot, 364, 922, B::One,    F::Zero,  no, QL_TR_AT(ML2),   QL_TR_NONE},
      {U::Pot, 365, 922, B::One,    F::Equal, no, QL_TR_AT(MML1),  QL_TR_OF((*x.t.MML).Find(x.p))},
      {U::Pot, 366, 922, B::One,    F::Zero,  no, QL_TR_AT(MML2),  QL_TR_NONE},
      {U::Pot, 367, 922, B::One,    F::Equal, no, QL_TR_AT(VL1),   QL_TR_OF(x.pot().VL)},
      {U::Pot, 368, 922, B::One,    F::Zero,  no, QL_TR_AT(VL2),   QL_TR_NONE},
  };
  // clang-format on
#undef QL_TR_AT
#undef QL_TR_ATC
#undef QL_TR_OWN
#undef QL_TR_OF
#undef QL_TR_NONE

  // The rows of one unit at its position, each row over the components
  // where it runs over them, a branch's rows where its test holds.
  auto entry = [&](Unit unit, int position, const char* twoLiquidSet) {
    At at{*this, position};
    const bool two = PhasesIn(b, twoLiquidSet);
    for (const Row& row : kRows) {
      if (row.unit != unit || (row.branch == Branch::Two && !two) || (row.branch == Branch::One && two)) continue;
      auto build = [&](const char* comp) {
        const char* name = QL_NumberedName("QL_Eqn", row.eqn);
        QL_VarParam& target = row.target(at, comp);
        if (row.form == Form::Equal)
          b.Eq(name, row.group, target, row.value(at, comp));
        else if (row.form == Form::One)
          b.Res(name, row.group, -1.0 + Ex(target));
        else
          b.Zero(name, row.group, target);
      };
      if (row.eachComponent)
        for (const char* comp : b.Strings(*ComponentList)) build(comp);
      else
        build(nullptr);
    }
  };
  if (HasDrum(b)) entry(Unit::Drum, 0, kTrCondenserTwoLiquids);
  entry(Unit::Condenser, 1, kTrCondenserTwoLiquids);
  for (int i : b.Ints(*STAGES)) entry(Unit::Stage, i, kTrStageTwoLiquids);
  entry(Unit::Pot, b.Int(*NSTAGEACT), kTrStageTwoLiquids);
}
