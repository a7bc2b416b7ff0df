// Procedure calls stated in a type's equation section: SetUpEquations and
// JacPattern agree on them, and the host's view of the built model (the
// registered calls, evaluated through their residuals and derivatives) gives
// the closed forms and agrees with differences.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "frame/frame.h"
#include "procedures/column_procs.h"
#include "procedures/property_config_procs.h"
#include "proc_support.h"

using ::testing::ElementsAre;

namespace {

// Stand-in property routines of the tests' own. Each checks that it runs
// inside the property-call bracket of a list whose size its dimensions give.
int CurrentComponents() {
  QL_COMPONENTLISTNAME* list = QL_COMPONENTLISTNAME::Current();
  return list ? (**list).Size() : -1;
}

void Gibbs(double* area, int64_t* dimsIn, double*, int64_t* dimsOut, int64_t* posIn, int64_t* posOut, int64_t* ifail,
           int64_t*, double*, int64_t*, double*, int64_t*, int64_t*, int64_t*) {
  int n = CurrentComponents();
  if (n < 0 || dimsIn[0] != n || dimsOut[0] != n) return;
  double T = area[posIn[0] - 1];
  for (int k = 0; k < n; ++k) area[posOut[0] - 1 + k] = -T * (k + 1) + 100.0 * area[posIn[1] - 1 + k] * T;
  *ifail = 0;
}

void Keq(double* area, int64_t* dimsIn, double*, int64_t*, int64_t* posIn, int64_t* posOut, int64_t* ifail, int64_t*,
         double*, int64_t*, double*, int64_t*, int64_t*, int64_t*) {
  int n = CurrentComponents();
  if (n < 0 || dimsIn[0] != n) return;
  double sum = area[posIn[0] - 1];
  for (int k = 0; k < n; ++k) sum += (k + 1) * area[posIn[1] - 1 + k];
  area[posOut[0] - 1] = sum;
  *ifail = 0;
}

void MolWeights(double* area, int64_t*, double*, int64_t* dimsOut, int64_t*, int64_t* posOut, int64_t* ifail, int64_t*,
                double*, int64_t*, double*, int64_t*, int64_t*, int64_t*) {
  int n = CurrentComponents();
  if (n < 0 || dimsOut[0] != n) return;
  for (int k = 0; k < n; ++k) area[posOut[0] - 1 + k] = 10.0 * (k + 1);
  *ifail = 0;
}

void SolidConfig(int64_t*, double* area, int64_t*, double*, int64_t* dimsOut, int64_t*, int64_t* posOut, int64_t*,
                 double*, int64_t*, int64_t*, int64_t*, int64_t*, int64_t*, double*, int64_t* ifail) {
  int n = CurrentComponents();
  if (n < 0 || dimsOut[0] != n || dimsOut[1] != n) return;
  for (int k = 0; k < n; ++k) {
    area[posOut[0] - 1 + k] = k % 2;
    area[posOut[1] - 1 + k] = k + 1;
  }
  area[posOut[2] - 1] = n;
  *ifail = 0;
}

void* Tolmex(const char* entry) {
  if (std::strcmp(entry, "RQ55IF_gpizgx_idlgas") == 0) return reinterpret_cast<void*>(&Gibbs);
  if (std::strcmp(entry, "RQ55IF_gpikeq_elec") == 0) return reinterpret_cast<void*>(&Keq);
  if (std::strcmp(entry, "RQ55IF_gpizw0") == 0) return reinterpret_cast<void*>(&MolWeights);
  if (std::strcmp(entry, "QLN13_gpiSolid_solubility_config") == 0) return reinterpret_cast<void*>(&SolidConfig);
  return nullptr;
}

// A model whose equations call utility and property procedures.
class QL_TESTPROCS : public QL_Generated<QL_TESTPROCS, QL_GENERICMODEL> {
 public:
  explicit QL_TESTPROCS(bool full = true, QL_Container* parent = nullptr) : QL_Generated(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText() { return "Model TESTPROCS\tV12"; }

  QL_REALVARIABLE LF1{true}, LF{true}, BETA{true}, LEVEL{true}, D{true}, VL{true}, T{true}, KEQ{true}, KBASIS{true};
  QL_REALPARAMETER LENGTH{true};
  QL_STRINGPARAMETER ORIENTATION{true}, HEAD{true};
  QL_ARRAY_S<QL_REALVARIABLE> Z, G0, NU, MW, PRECIP, SOLID;

  void PropertyList(QL_Registrar& r) {
    for (auto [m, n] : {std::pair<QL_Type*, const char*>{&LF1, "LF1"}, {&LF, "LF"}, {&BETA, "BETA"}, {&LEVEL, "LEVEL"},
                        {&D, "D"}, {&VL, "VL"}, {&T, "T"}, {&KEQ, "KEQ"}, {&KBASIS, "KBASIS"}, {&LENGTH, "LENGTH"},
                        {&ORIENTATION, "ORIENTATION"}, {&HEAD, "HEAD"}, {&Z, "Z"}, {&G0, "G0"}, {&NU, "NU"},
                        {&MW, "MW"}, {&PRECIP, "PRECIP"}, {&SOLID, "SOLID"}})
      r(*m, n);
  }
  void Dims() {
    for (auto* a : {&Z, &G0, &NU, &MW, &PRECIP, &SOLID}) a->SetDim(*ComponentList);
  }
  void Assignments(QL_Assigner& s) {
    s.Set(1, ORIENTATION, "Horizontal");
    s.Set(2, HEAD, "Elliptical");
    s.Set(3, LENGTH, 3.0);
  }

  void Equations(EquationBuilder& b) {
    b.Eq("Total", 0, LF, LF1 + 0.25);
    b.Procedure<QLProc_PDIVIDE>("QL_Eqn204", 1, 240990384, 0, 20,
                                [&](QL_ProcArgs& a) { a.Var(LF1).Var(LF).Var(BETA); });
    b.Procedure<QLProc_PLEVVES>("QL_Eqn151", 1, 241047616, 0, 0, [&](QL_ProcArgs& a) {
      a.Var(LEVEL).Var(LENGTH).Var(D).Var(ORIENTATION).Var(HEAD).Var(VL);
    });
    auto each = [&](QL_ARRAY_S<QL_REALVARIABLE>& x) { return [&x](const char* c) -> QL_VarParam& { return x.Find(c); }; };
    b.Procedure<QLProc_PGIBBS_MOL_IDLGAS>(
        "QL_Eqn4", 2, 64, 0, 0, [&](QL_ProcArgs& a) { a.Var(T).Array(*ComponentList, each(Z)).Array(*ComponentList, each(G0)); },
        &ComponentList);
    b.Procedure<QLProc_PKEQ_ELEC>(
        "LnKeqTermRigElec", 2, 80, 0, 0, [&](QL_ProcArgs& a) { a.Var(T).Array(*ComponentList, each(NU)).Var(KEQ); },
        &ComponentList);
    b.Procedure<QLProc_PMOLWEIGHTS>("MoleWeights", 3, 96, 1, 0,
                                    [&](QL_ProcArgs& a) { a.Array(*ComponentList, each(MW)); }, &ComponentList);
    b.Procedure<QLProc_PSOLID_SOLUBILITY_CONFIG>(
        "QL_Eqn8", 3, 112, 0, 0,
        [&](QL_ProcArgs& a) { a.Array(*ComponentList, each(PRECIP)).Array(*ComponentList, each(SOLID)).Var(KBASIS); },
        &ComponentList);
  }
};

class SeamTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    QL_RegisterProcedureLibrary("tolmex", &Tolmex);
  }
};

std::vector<QL_ProcedureType*> Calls(const QL_ModelType& m) {
  std::vector<QL_ProcedureType*> out;
  for (const auto& e : m.ExprEvents())
    if (e.kind == QL_ExprEvent::ProcCall) out.push_back(e.proc);
  return out;
}

// All procedure residuals of the model, call after call, as the host evaluates them.
std::vector<double> AllResiduals(const QL_ModelType& m) {
  std::vector<double> r;
  for (auto* p : Calls(m)) {
    if (!p) continue;
    auto part = Residuals(*p);
    r.insert(r.end(), part.begin(), part.end());
  }
  return r;
}

TEST_F(SeamTest, ACallStatedOnceIsCountedAndBuiltAlikeAndEvaluatesToItsClosedForm) {
  SetComponents({"WATER", "ETHANOL", "ACETONE"});
  QL_TESTPROCS m;
  RunBuildSteps(m);
  auto run = RunEquations(m);
  EXPECT_EQ(QL_CheckAgreement(m), "");
  EXPECT_EQ(QL_CheckTrees(m), "");
  EXPECT_EQ(run.entries, m.m_nNonZeros);
  // Equations: 1 + divide 1 + level 1 + Gibbs 3 + KEQ 1 + weights 3 + configuration 7.
  EXPECT_EQ(run.jac, 17);
  EXPECT_EQ(m.LocalEqnCount(), 17);
  auto inc = QL_RenderIncidence(m);
  EXPECT_THAT(inc[1], "g1: procedure +1 nz 3");
  EXPECT_THAT(inc[2], "g1: procedure +1 nz 3");  // LENGTH and the texts are parameters
  EXPECT_THAT(inc[3], "g2: procedure +3 nz 15");
  auto trees = QL_RenderTrees(m);
  EXPECT_THAT(trees[1], "proc 1 QL_Eqn204[1] g1: BETA LF1 LF");
  EXPECT_THAT(trees[5], "proc 3 QL_Eqn4[1_1] g2: G0[WATER] T Z[WATER] Z[ETHANOL] Z[ACETONE]");
  EXPECT_THAT(EquationNames(m), ElementsAre("QL_Eqn204[1]", "QL_Eqn151[1]", "QL_Eqn4[1_1]", "QL_Eqn4[1_2]",
                                            "QL_Eqn4[1_3]", "LnKeqTermRigElec[1]", "MoleWeights[1_1]",
                                            "MoleWeights[1_2]", "MoleWeights[1_3]", "QL_Eqn8[1_1]", "QL_Eqn8[1_2]",
                                            "QL_Eqn8[1_3]", "QL_Eqn8[2_1]", "QL_Eqn8[2_2]", "QL_Eqn8[2_3]",
                                            "QL_Eqn8[3]"));

  // A state: the residual of each equation is its output minus the closed form.
  m.LF1.SetCurrentValue(0.3);
  m.LF.SetCurrentValue(0.55);
  m.BETA.SetCurrentValue(0.5);
  m.LEVEL.SetCurrentValue(1.0);
  m.D.SetCurrentValue(2.0);
  m.VL.SetCurrentValue(5.0);
  m.T.SetCurrentValue(350.0);
  for (const char* c : {"WATER", "ETHANOL", "ACETONE"}) m.Z.Find(c).SetCurrentValue(0.2);
  m.NU.Find("ETHANOL").SetCurrentValue(-1.0);
  const double pi = 3.14159265358979323846;
  auto r = AllResiduals(m);
  ASSERT_EQ(r.size(), 16u);
  EXPECT_NEAR(r[0], 0.5 - 0.3 / 0.55, 1e-15);
  EXPECT_NEAR(r[1], 5.0 - (1.5 * pi + pi / 6.0 * (3.0 - 1.0)), 1e-12);
  EXPECT_NEAR(r[3], 0.0 - (-350.0 * 2 + 100.0 * 0.2 * 350.0), 1e-9);
  EXPECT_NEAR(r[5], 0.0 - (350.0 - 2.0), 1e-12);
  EXPECT_THAT(std::vector<double>(r.begin() + 6, r.end()),
              ElementsAre(-10.0, -20.0, -30.0, -0.0, -1.0, -0.0, -1.0, -2.0, -3.0, -3.0));

  // Derivative rows against differences of the residuals, for every solver input.
  for (auto* p : Calls(m)) {
    auto rows = Derivatives(*p);
    const int W = p->m_nInSolverVars + 1;
    int col = 0;
    for (int32_t k = 0; k < p->m_nInVars; ++k) {
      QL_VarParam* v = p->m_vars[k];
      if (!v->IsSolverVariable()) continue;
      ++col;
      double x = v->Real(), h = 1e-6 * std::max(1.0, std::fabs(x));
      v->SetCurrentValue(x + h);
      auto up = Residuals(*p);
      v->SetCurrentValue(x - h);
      auto down = Residuals(*p);
      v->SetCurrentValue(x);
      for (int32_t o = 0; o < p->m_nResiduals; ++o) {
        double fd = (up[o] - down[o]) / (2.0 * h);
        EXPECT_NEAR(rows[o * W + col], fd, 1e-5 * std::max(1.0, std::fabs(fd))) << p->EntryPointName() << " " << o;
      }
    }
    for (int32_t o = 0; o < p->m_nResiduals; ++o) EXPECT_EQ(rows[o * W], 1.0);
  }
}

TEST_F(SeamTest, AnEmptyComponentListRegistersOnlyTheScalarOutputs) {
  SetComponents({});
  QL_TESTPROCS m;
  RunBuildSteps(m);
  auto run = RunEquations(m);
  EXPECT_EQ(QL_CheckAgreement(m), "");
  EXPECT_EQ(run.jac, 1 + 1 + 1 + 0 + 1 + 0 + 1);
  auto calls = Calls(m);
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[2], nullptr);  // Gibbs energies over no component
  EXPECT_EQ(calls[4], nullptr);  // molar weights
  EXPECT_THAT(EquationNames(m), ElementsAre("QL_Eqn204[1]", "QL_Eqn151[1]", "LnKeqTermRigElec[1]", "QL_Eqn8[3]"));
  EXPECT_THAT(Residuals(*calls[5]), ElementsAre(-0.0));
}

}  // namespace
