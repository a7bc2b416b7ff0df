#include "truecomprepzw.h"

#include "family.h"
#include "procedures/true_composition_procs.h"

QL_GENERATED_DEFINE(QL_TRUECOMPREPZW)

void QL_TRUECOMPREPZW::PropertyList(QL_Registrar& r) {
  QL_RegisterReferences(r, {},
                        {{P, "P"},
                         {SF_TR, "SF_TR"},
                         {T, "T"},
                         {TRUECOMPLST, "TRUECOMPLST"},
                         {VALIDPHASES, "VALIDPHASES"},
                         {VF, "VF"},
                         {VF_TR, "VF_TR"},
                         {X, "X"},
                         {XL_TR, "XL_TR"},
                         {XLS_TR, "XLS_TR"},
                         {XS_TR, "XS_TR"},
                         {Y, "Y"},
                         {Z, "Z"}});
  r(APPCOMPLST, "APPCOMPLST")(VALIDPHASESLOC, "VALIDPHASESLOC");
  r(LIQONLYCONV, "LIQONLYCONV", "Use liquid only conversion or use vapor-liquid procedure");
  r(Z_AP, "Z_AP")(X_AP, "X_AP");
  r(SFRAC, "SFRAC", "Fraction of liquid + salt phase that is salt");
  r(TRRATIO, "TRRATIO", "Ratio of true moles to apparent moles");
}

// The model's own component list is the true list (the statement that makes
// it so runs before the next round of dimensions).
void QL_TRUECOMPREPZW::Dims() {
  Z_AP.SetDim(*ComponentList);
  X_AP.SetDim(*ComponentList);
}

bool QL_TRUECOMPREPZW::VaporLiquid(const char* phases) const {
  const RQValue split = RQValue::MakeStrSet({"Vapor-Liquid", "Vapor-Liquid-FreeWaterCondenser", "Vapor-Liquid-LiquidCondenser"});
  return IsInSet(phases, &split) != 0;
}

std::vector<std::string> QL_TRUECOMPREPZW::ApparentComponents(const char* apparentList, const char* trueList) const {
  QL_Session& session = QL_Session::Get();
  for (auto [list, member] : {std::pair{apparentList, "APPCOMPLST"}, std::pair{trueList, "TRUECOMPLST"}})
    if (!session.HasComponentList(list))
      QL_Fail(QL_Location(*this) + ": the component list \"" + std::string(list ? list : "") + "\" that " + member +
              " names is not defined");
  const RQValue& trueSet = session.ComponentList(trueList).v();
  std::vector<std::string> apparent = session.ComponentList(apparentList).v().Strings();
  for (const auto& c : apparent)
    if (!IsInSet(c.c_str(), &trueSet))
      QL_Fail(QL_Location(*this) + ": the apparent component " + c + " of the list \"" + apparentList +
              "\" is not in the true list \"" + trueList + "\"");
  return apparent;
}

void QL_TRUECOMPREPZW::Assignments(QL_Assigner& s) {
  QL_Statements st(s);
  st.Set(APPCOMPLST, "Rigorous");
  st.Set(*TRUECOMPLST, "TrueList");
  st.Set(ComponentList, (*TRUECOMPLST).Value());
  st.Set(VALIDPHASESLOC, (*VALIDPHASES).Value());
  st.Set(LIQONLYCONV, true);
  const RQValue& trueList = (*ComponentList).v();
  st.Fixed(Z_AP, trueList, 0.0);
  st.Fixed(X_AP, trueList, 0.0);
  st.Set(SFRAC.SPEC(), QL_SpecFree);
  st.Set(TRRATIO.SPEC(), QL_SpecFree);
  // Statements 12 and 13 share one loop; 14 and 15 each run their own.
  const int way = Way(VaporLiquid(VALIDPHASESLOC.v()), LIQONLYCONV.v());
  const int k = st.next();
  const RQValue& apparent = (*APPCOMPLST).v();
  for (const char* c : QL_Strings(apparent)) {
    if (way == 1) {
      if (auto* e = X_AP.TryFind(c)) {
        s.Set(k, e->SPEC(), QL_SpecFree);
        s.Set(k + 1, *e, (*X).Find(c).Value());
      }
    } else if (auto* e = (way == 2 ? Z_AP : X_AP).TryFind(c)) {
      s.Set(way == 2 ? k + 2 : k + 3, e->SPEC(), QL_SpecFree);
    }
  }
}

void QL_TRUECOMPREPZW::Equations(EquationBuilder& b) {
  const int g = 113;
  auto& trueList = *ComponentList;
  const std::vector<std::string> apparent = ApparentComponents(APPCOMPLST.ListName(), ComponentList.ListName());
  const int way = Way(VaporLiquid(b.Text(VALIDPHASESLOC)), b.Flag(LIQONLYCONV));
  auto all = [&](QL_ProcArgs& a, Fractions& array) {
    a.Array(trueList, [&array](const char* c) -> QL_VarParam& { return array.Find(c); });
  };
  auto trueCompositions = [&](QL_ProcArgs& a) { all(a, *XLS_TR), all(a, *XL_TR), all(a, *XS_TR); };
  auto copy = [&](const char* name, Fractions& to, Fractions& from) {
    for (const auto& c : apparent) b.Eq(name, g, to.Find(c), from.Find(c));
  };
  const int mode = 0;
  if (way == 1) {
    copy("QL_Eqn1", X_AP, *X);
    b.Procedure<QLProc_PTRUECMP2>("QL_Eqn2", g, 237548992, 0, mode, [&](QL_ProcArgs& a) {
      a.Var(*T).Var(*P), all(a, X_AP), trueCompositions(a), a.Var(SFRAC).Var(TRRATIO);
    }, &ComponentList);
    auto& vf = *VF;
    b.Eq("QL_Eqn3", g, *VF_TR, vf / ((TRRATIO * (1 - vf)) + vf));
    b.Eq("QL_Eqn4", g, *SF_TR, SFRAC * (1 - *VF_TR));
  } else if (way == 2) {
    copy("QL_Eqn5", Z_AP, *Z);
    b.Procedure<QLProc_PTRUECMPVLS>("QL_Eqn6", g, 237548880, 0, mode, [&](QL_ProcArgs& a) {
      a.Var(*T).Var(*P), all(a, Z_AP), trueCompositions(a), a.Var(*VF_TR).Var(*SF_TR).Var(TRRATIO);
    }, &ComponentList);
    // An all-vapour state (VF_TR = 1) is legitimate; its salt fraction is then 0
    // instead of 0/0.
    b.Eq("QL_Eqn7", g, SFRAC, *SF_TR / Max(1 - *VF_TR, 1e-10));
  } else {
    copy("QL_Eqn8", X_AP, *X);
    b.Procedure<QLProc_PTRUECMP2>("QL_Eqn9", g, 237554032, 0, mode, [&](QL_ProcArgs& a) {
      a.Var(*T).Var(*P), all(a, X_AP), trueCompositions(a), a.Var(*SF_TR).Var(TRRATIO);
    }, &ComponentList);
  }
}
