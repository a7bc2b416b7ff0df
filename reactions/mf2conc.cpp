#include "mf2conc.h"

#include "../procedures/equilibrium_procs.h"
#include "call_sites.h"

QL_GENERATED_DEFINE(QL_MF2CONC)

void QL_MF2CONC::PropertyList(QL_Registrar& r) {
  r(BAR_TO_N_M2, "BAR_TO_N_M2");
  r(KMOLE_TO_MOLE, "KMOLE_TO_MOLE");
  r(WATERID, "WATERID", "Water component ID");
  r(ICFG, "ICFG");
  r(IRXNCFGMODEL, "IRXNCFGMODEL");
  r(P, "P");
  r(T, "T");
  r(P_REF, "P_REF");
  r(PHASE, "PHASE", "Phase of Conc");
  r(CBASIS, "CBASIS", "Concentration basis used in Conc");
  r(Z, "Z");
  r(CONC, "CONC");
  r(RHO, "RHO");
  r(MW, "MW");
  r(FUGA_COEFF_VAP, "FUGA_COEFF_VAP");
  r(FUGA_COEFF_LIQ, "FUGA_COEFF_LIQ");
  r(GAMMA, "GAMMA");
}

void QL_MF2CONC::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&Z, &CONC, &FUGA_COEFF_VAP, &FUGA_COEFF_LIQ, &GAMMA})
    a->SetDim(*ComponentList);
}

void QL_MF2CONC::GlobalAssignments(QL_Assigner& s) {
  s.Set(1, *BAR_TO_N_M2, 100000.0);
  s.Set(2, *KMOLE_TO_MOLE, 1000.0);
  s.Set(3, *WATERID, "Water");
}

void QL_MF2CONC::Assignments(QL_Assigner& s) {
  const RQValue comps = (*ComponentList).v();
  s.Set(4, P_REF, 1.01325);
  QL_Each(FUGA_COEFF_VAP, comps, [&](QL_FUGA_VAP& f) { s.Set(5, f.UPPER(), 1000000.0); });
  QL_Each(FUGA_COEFF_LIQ, comps, [&](QL_FUGA_LIQ& f) { s.Set(6, f.UPPER(), 1000000.0); });
}

template <class Proc, class Out>
void QL_MF2CONC::Coefficients(EquationBuilder& b, const char* call, int site, Out& out) {
  QL_STRINGSET& comps = *ComponentList;
  b.Procedure<Proc>(
      call, 5, site, 0, 0,
      [&](QL_ProcArgs& a) {
        a.Var(*T).Var(*P);
        a.Array(comps, [&](const char* i) -> QL_VarParam& { return Z.Find(i); });
        a.Array(comps, [&](const char* i) -> QL_VarParam& { return out.Find(i); });
      },
      &ComponentList);
}

template <class F, class G>
void QL_MF2CONC::Molal(EquationBuilder& b, const char* cond, const char* name, F molal, const char* fallbackName,
                       G fallback) {
  QL_MOLEFRACTION& zw = Z.Find(b.Text(*WATERID));
  for (const char* i : b.Strings(*ComponentList))
    b.If(cond, Ex(zw) > 0, [&] { b.Eq(name, 5, CONC.Find(i), molal(i)); }).Else([&] {
      b.Eq(fallbackName, 5, CONC.Find(i), fallback(i));
    });
}

// A CBASIS outside the ten words, or a molal basis without the water
// component in the list, fails the build: CONC would have no equations.
void QL_MF2CONC::Equations(EquationBuilder& b) {
  QL_STRINGSET& comps = *ComponentList;
  auto mws = [&](const char* i) -> QL_MOLWEIGHT& { return (*IRXNCFGMODEL).Find(b.Int(*ICFG)).MWS.Find(i); };
  auto each = [&](const char* name, auto conc) {
    for (const char* i : b.Strings(comps)) b.Eq(name, 5, CONC.Find(i), conc(i));
  };
  auto water = [&]() -> const char* {
    const char* w = b.Text(*WATERID);
    if (!IsInSet(w, &b.SetOf(comps)))
      QL_Fail(b.Where("concentration basis", "CBASIS") + ": \"" + b.Text(CBASIS) + "\" needs the water component " +
              w + " (WATERID) in the component list");
    return w;
  };
  const bool vapour = b.Is(PHASE, "Vapor");
  b.Switch(
      CBASIS,
      {
          {"Mole fraction", [&] { each("QL_Eqn1", [&](const char* i) { return Ex(Z.Find(i)); }); }},
          {"Mass fraction", [&] { each("QL_Eqn2", [&](const char* i) { return Z.Find(i) * mws(i) / MW; }); }},
          {"Molarity", [&] { each("QL_Eqn3", [&](const char* i) { return Z.Find(i) * RHO; }); }},
          {"Molality",
           [&] {
             const char* w = water();
             Molal(
                 b, "QL_If5", "QL_Eqn4",
                 [&](const char* i) { return Z.Find(i) * *KMOLE_TO_MOLE / (Z.Find(w) * mws(w)); }, "QL_Eqn5",
                 [&](const char* i) { return Z.Find(i) * RHO; });
           }},
          {"Partial pressure",
           [&] { each("QL_Eqn6", [&](const char* i) { return Z.Find(i) * *P * *BAR_TO_N_M2; }); }},
          {"Mass concentration",
           [&] { each("QL_Eqn7", [&](const char* i) { return Z.Find(i) * RHO * mws(i); }); }},
          {"Mole gamma",
           [&] {
             Coefficients<QLProc_PACT_COEFF_LIQ>(b, "QL_Eqn8", kSiteConcMoleGamma, GAMMA);
             each("QL_Eqn9", [&](const char* i) { return Z.Find(i) * GAMMA.Find(i); });
           }},
          {"Molal gamma",
           [&] {
             const char* w = water();
             Coefficients<QLProc_PACT_COEFF_LIQ>(b, "QL_Eqn10", kSiteConcMolalGamma, GAMMA);
             Molal(
                 b, "QL_If10", "QL_Eqn11",
                 [&](const char* i) { return GAMMA.Find(i) * (Z.Find(i) * *KMOLE_TO_MOLE) / (Z.Find(w) * mws(w)); },
                 "QL_Eqn12", [&](const char* i) { return Z.Find(i) * GAMMA.Find(i); });
           }},
          {"Fugacity",
           [&] {
             if (vapour) {
               Coefficients<QLProc_PFUGA_VAP>(b, "QL_Eqn13", kSiteConcFugacityVap, FUGA_COEFF_VAP);
               each("QL_Eqn14",
                    [&](const char* i) { return FUGA_COEFF_VAP.Find(i) * *P * (Z.Find(i) * *BAR_TO_N_M2); });
             } else {
               Coefficients<QLProc_PFUGA_LIQ>(b, "QL_Eqn15", kSiteConcFugacityLiq, FUGA_COEFF_LIQ);
               each("QL_Eqn16",
                    [&](const char* i) { return FUGA_COEFF_LIQ.Find(i) * Z.Find(i) * (*P * *BAR_TO_N_M2); });
             }
           }},
          {"Activity",
           [&] {
             if (vapour) {
               Coefficients<QLProc_PFUGA_VAP>(b, "QL_Eqn17", kSiteConcActivityVap, FUGA_COEFF_VAP);
               each("QL_Eqn18", [&](const char* i) { return FUGA_COEFF_VAP.Find(i) * *P * Z.Find(i) / P_REF; });
             } else {
               Coefficients<QLProc_PFUGA_LIQ>(b, "QL_Eqn19", kSiteConcActivityLiq, FUGA_COEFF_LIQ);
               each("QL_Eqn20", [&](const char* i) { return FUGA_COEFF_LIQ.Find(i) * Z.Find(i) * *P / P_REF; });
             }
           }},
      });
}
