// The tape and the equation system: every operator evaluated against a direct
// C++ evaluation of the same formula, analytic Jacobians against finite
// differences, run-time IF branches, the choice of unknowns by SPEC, and the
// procedure seam.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "host_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class TapeTest : public HostTest {};

struct ExprCase {
  const char* name;
  std::function<Ex(QL_HEXPR&, EquationBuilder&)> build;
  std::function<double(double a, double b, double c, double t)> direct;
  double lo = 0.5, hi = 2.0;  // the range of A, B and C
};

Ex Pick(QL_HEXPR& m, int k) { return k == 1 ? Ex(m.A) : k == 2 ? Ex(m.B) : Ex(m.C); }

TEST_F(TapeTest, EveryOperatorEvaluatesLikeItsFormulaWithExactDerivatives) {
  const double kTime = 0.7;
  const std::vector<ExprCase> cases = {
      {"plus", [](QL_HEXPR& m, EquationBuilder&) { return m.A + m.B; }, [](double a, double b, double, double) { return a + b; }},
      {"minus", [](QL_HEXPR& m, EquationBuilder&) { return m.A - m.B; }, [](double a, double b, double, double) { return a - b; }},
      {"times", [](QL_HEXPR& m, EquationBuilder&) { return m.A * m.B; }, [](double a, double b, double, double) { return a * b; }},
      {"divide", [](QL_HEXPR& m, EquationBuilder&) { return m.A / m.B; }, [](double a, double b, double, double) { return a / b; }},
      {"power", [](QL_HEXPR& m, EquationBuilder&) { return Pow(m.A, m.B); },
       [](double a, double b, double, double) { return std::pow(a, b); }},
      {"integer power", [](QL_HEXPR& m, EquationBuilder&) { return Pow(m.A - 1.0, 3); },
       [](double a, double, double, double) { return std::pow(a - 1.0, 3); }},
      {"identity inside a tree", [](QL_HEXPR& m, EquationBuilder&) { return Ex::Op(eIdentity, m.A * m.B) + m.C; },
       [](double a, double b, double c, double) { return a * b + c; }},
      {"negate", [](QL_HEXPR& m, EquationBuilder&) { return -(m.A * m.B); }, [](double a, double b, double, double) { return -(a * b); }},
      {"square", [](QL_HEXPR& m, EquationBuilder&) { return Sqr(m.A - m.B); },
       [](double a, double b, double, double) { return (a - b) * (a - b); }},
      {"square root", [](QL_HEXPR& m, EquationBuilder&) { return Sqrt(m.A * m.B); },
       [](double a, double b, double, double) { return std::sqrt(a * b); }},
      {"exponential", [](QL_HEXPR& m, EquationBuilder&) { return Exp(m.A / m.B); },
       [](double a, double b, double, double) { return std::exp(a / b); }},
      {"logarithm", [](QL_HEXPR& m, EquationBuilder&) { return Ln(m.A + m.B); },
       [](double a, double b, double, double) { return std::log(a + b); }},
      {"absolute value", [](QL_HEXPR& m, EquationBuilder&) { return Abs(m.A - m.B) * m.C; },
       [](double a, double b, double c, double) { return std::fabs(a - b) * c; }},
      {"sine", [](QL_HEXPR& m, EquationBuilder&) { return Sin(m.A * m.B); }, [](double a, double b, double, double) { return std::sin(a * b); }},
      {"cosine", [](QL_HEXPR& m, EquationBuilder&) { return Cos(m.A) * m.B; }, [](double a, double b, double, double) { return std::cos(a) * b; }},
      {"arc sine", [](QL_HEXPR& m, EquationBuilder&) { return ArcSin(m.C) * m.A; },
       [](double a, double, double c, double) { return std::asin(c) * a; }, 0.1, 0.9},
      {"arc cosine", [](QL_HEXPR& m, EquationBuilder&) { return ArcCos(m.C * m.B); },
       [](double, double b, double c, double) { return std::acos(c * b); }, 0.1, 0.9},
      {"larger", [](QL_HEXPR& m, EquationBuilder&) { return Max(m.A, m.B * m.C); },
       [](double a, double b, double c, double) { return std::max(a, b * c); }},
      {"smaller", [](QL_HEXPR& m, EquationBuilder&) { return Min(m.A, m.B * m.C); },
       [](double a, double b, double c, double) { return std::min(a, b * c); }},
      {"integer rounds to nearest", [](QL_HEXPR& m, EquationBuilder&) { return Integer(3.0 * m.A) + m.B; },
       [](double a, double b, double, double) { return std::round(3.0 * a) + b; }},
      {"comparisons are one or zero",
       [](QL_HEXPR& m, EquationBuilder&) {
         return m.A * (m.B > m.C) + 2 * (m.B < m.C) + 4 * (m.A >= m.C) + 8 * (m.A <= m.B) +
                16 * (Integer(2.0 * m.A) == Integer(2.0 * m.B));
       },
       [](double a, double b, double c, double) {
         return a * (b > c) + 2 * (b < c) + 4 * (a >= c) + 8 * (a <= b) + 16 * (std::round(2 * a) == std::round(2 * b));
       }},
      {"and, or",
       [](QL_HEXPR& m, EquationBuilder&) { return m.A * ((m.A > m.B) && (m.B > m.C)) + m.B * ((m.A > m.B) || (m.C > m.B)); },
       [](double a, double b, double c, double) { return a * (a > b && b > c) + b * (a > b || c > b); }},
      {"sum over a set", [](QL_HEXPR& m, EquationBuilder& b) { return b.Sigma(m.ITEMS, [&](int k) { return Pow(m.A, k); }); },
       [](double a, double, double, double) { return a + a * a + a * a * a; }},
      {"product over a set", [](QL_HEXPR& m, EquationBuilder& b) { return b.Product(m.ITEMS, [&](int k) { return m.A + k * m.B; }); },
       [](double a, double b, double, double) { return (a + b) * (a + 2 * b) * (a + 3 * b); }},
      {"largest over a set", [](QL_HEXPR& m, EquationBuilder& b) { return b.MaxList(m.ITEMS, [&](int k) { return Pick(m, k); }); },
       [](double a, double b, double c, double) { return std::max({a, b, c}); }},
      {"smallest over a set", [](QL_HEXPR& m, EquationBuilder& b) { return b.MinList(m.ITEMS, [&](int k) { return Pick(m, k); }); },
       [](double a, double b, double c, double) { return std::min({a, b, c}); }},
      {"empty sum and product",
       [](QL_HEXPR& m, EquationBuilder& b) {
         return b.Sigma(m.EMPTY, [&](int) { return Ex(m.B); }) + m.A * b.Product(m.EMPTY, [&](int) { return Ex(m.B); });
       },
       [](double a, double, double, double) { return 0.0 + a * 1.0; }},
      {"time", [](QL_HEXPR& m, EquationBuilder&) { return m.A * Time(); }, [](double a, double, double, double t) { return a * t; }},
      {"parameter", [](QL_HEXPR& m, EquationBuilder&) { return m.P * m.A; }, [](double a, double, double, double) { return 1.5 * a; }},
      {"texts compare without case",
       [](QL_HEXPR& m, EquationBuilder&) { return m.A * (Ex(m.S) == "flat") + m.B * (Ex(m.S) == "Round"); },
       [](double a, double, double, double) { return a; }},
      {"loop elements",
       [](QL_HEXPR& m, EquationBuilder&) { return Ex::IntIter(4) * m.A + m.B * Ex::Op(eEqual, Ex::StrIter("FLAT"), m.S); },
       [](double a, double b, double, double) { return 4 * a + b; }},
  };
  std::mt19937 rng(20261216);
  for (const auto& c : cases) {
    QL_HEXPR::equations() = [&](QL_HEXPR& m, EquationBuilder& b) { b.Res("E", 0, c.build(m, b)); };
    auto s = Built("HEXPR");
    Tape tape = s->CompileEquations();
    EquationSystem sys(tape, SystemMode::Start);
    sys.RefreshInputs();
    ASSERT_EQ(sys.Rows(), 1) << c.name;
    std::uniform_real_distribution<double> pick(c.lo, c.hi);
    for (int trial = 0; trial < 10; ++trial) {
      double abc[3] = {pick(rng), pick(rng), pick(rng)};
      std::vector<double> x(static_cast<size_t>(sys.Cols()));
      for (int k = 0; k < 3; ++k) {
        int col = ColumnOf(sys, std::string(1, static_cast<char>('A' + k)));
        if (col >= 0) x[static_cast<size_t>(col)] = abc[k];
      }
      Evaluation e = Evaluate(sys, kTime, x);
      EXPECT_NEAR(e.F[0], c.direct(abc[0], abc[1], abc[2], kTime), 1e-12 * std::max(1.0, std::fabs(e.F[0]))) << c.name;
      ExpectJacobianMatchesDifferences(sys, kTime, x, c.name);
    }
  }
}

TEST_F(TapeTest, LoopElementsEvaluatedTogetherMatchFiniteDifferences) {
  // 70 components: the loop's equations form batches wider than one tile;
  // one element and T are fixed, so some members' loads have no Jacobian entry.
  std::vector<std::string> comps;
  for (int c = 0; c < 70; ++c) comps.push_back("C" + std::to_string(c));
  auto s = Built("TESTMODEL", {"X[C7].SPEC=fixed", "T.SPEC=fixed", "X[C7]=0.3", "T=1.1", "K=0.7"}, comps);
  Tape tape = s->CompileEquations();
  EquationSystem sys(tape, SystemMode::Start);
  sys.RefreshInputs();
  ASSERT_EQ(sys.Rows(), 74);
  EXPECT_EQ(ColumnOf(sys, "X[C7]"), -1);
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> pick(0.5, 2.0);
  std::vector<double> x(static_cast<size_t>(sys.Cols()));
  for (auto& v : x) v = pick(rng);
  Evaluation e = Evaluate(sys, 0.0, x);
  // X[C] = K T: the fixed element's residual holds its own value.
  EXPECT_NEAR(e.F[2 + 7], 0.3 - 0.7 * 1.1, 1e-15);
  int c9 = ColumnOf(sys, "X[C9]");
  EXPECT_NEAR(e.F[2 + 9], x[static_cast<size_t>(c9)] - 0.7 * 1.1, 1e-15);
  ExpectJacobianMatchesDifferences(sys, 0.0, x, "loop");
}

TEST_F(TapeTest, TheLargestOfAnEmptyListIsZeroWithAWarning) {
  QL_HEXPR::equations() = [](QL_HEXPR& m, EquationBuilder& b) {
    b.Eq("Top", 0, m.A, b.MaxList(m.EMPTY, [&](int) { return Ex(m.B); }));
  };
  auto s = Built("HEXPR");
  Tape tape = s->CompileEquations();
  EXPECT_THAT(tape.warnings(), ElementsAre("HEXPR (Model HEXPR): Top (equation 0, group 0): the largest of an empty "
                                           "list is taken as 0"));
  EquationSystem sys(tape, SystemMode::Start);
  sys.RefreshInputs();
  std::vector<double> x{2.5}, F(1);
  ASSERT_TRUE(sys.Residuals(0.0, x.data(), nullptr, F.data(), nullptr));
  EXPECT_EQ(F[0], 2.5);
}

TEST_F(TapeTest, OnlyTheActiveBranchIsEvaluatedSoAnUndefinedOtherBranchDoesNoHarm) {
  QL_HEXPR::equations() = [](QL_HEXPR& m, EquationBuilder& b) {
    b.If("QL_If1", m.A < 1.0, [&] { b.Eq("Root", 0, m.B, Sqrt(1.0 - m.A)); }).Else([&] { b.Eq("Log", 0, m.B, Ln(m.A - 1.0)); });
  };
  auto s = Built("HEXPR");
  Tape tape = s->CompileEquations();
  EquationSystem sys(tape, SystemMode::Start);
  sys.RefreshInputs();
  int a = ColumnOf(sys, "A"), b = ColumnOf(sys, "B");
  // The pattern holds the unknowns of both branches.
  ASSERT_EQ(sys.NonZeros(), 2);
  struct Case {
    double a;
    double residual;  // at B = 0
    double dA;
  } cases[] = {{0.5, -std::sqrt(0.5), 0.5 / std::sqrt(0.5)}, {3.0, -std::log(2.0), -0.5}};
  for (const auto& c : cases) {
    std::vector<double> x(2);
    x[static_cast<size_t>(a)] = c.a;
    Evaluation e = Evaluate(sys, 0.0, x);
    EXPECT_NEAR(e.F[0], c.residual, 1e-14) << c.a;
    EXPECT_NEAR(e.J[0][static_cast<size_t>(a)], c.dA, 1e-14) << c.a;
    EXPECT_EQ(e.J[0][static_cast<size_t>(b)], 1.0);
  }
}

TEST_F(TapeTest, NestedAndChainedIfsSelectTheirBranches) {
  // IF A > 0: (B = 1, IF C > 0: B = 10 ELSE B = 20) ELSE (B = 3, B = 30);
  // IF A > 2: B = 100 ELSE IF A > 0: B = 200 ELSE B = 300.
  QL_HEXPR::equations() = [](QL_HEXPR& m, EquationBuilder& b) {
    b.If("QL_If1", m.A > 0.0, [&] {
       b.Eq("Outer", 0, m.B, 1.0);
       b.If("QL_If2", m.C > 0.0, [&] { b.Eq("Inner", 0, m.B, 10.0); }).Else([&] { b.Eq("Inner", 0, m.B, 20.0); });
     }).Else([&] {
      b.Eq("Outer", 0, m.B, 3.0);
      b.Eq("Inner", 0, m.B, 30.0);
    });
    b.If("QL_If3", m.A > 2.0, [&] { b.Eq("Chain", 1, m.B, 100.0); })
        .ElseIf("QL_If4", m.A > 0.0, [&] { b.Eq("Chain", 1, m.B, 200.0); })
        .Else([&] { b.Eq("Chain", 1, m.B, 300.0); });
  };
  auto s = Built("HEXPR");
  Tape tape = s->CompileEquations();
  EquationSystem sys(tape, SystemMode::Start);
  sys.RefreshInputs();
  ASSERT_EQ(sys.Rows(), 3);
  struct Case {
    double a, c;
    std::vector<double> residuals;  // at B = 0
  } cases[] = {
      {1.0, 1.0, {-1, -10, -200}}, {1.0, -1.0, {-1, -20, -200}}, {-1.0, 1.0, {-3, -30, -300}}, {3.0, -1.0, {-1, -20, -100}},
  };
  // A and C occur only in conditions: they are inputs, read from the variables.
  ASSERT_THAT(UnknownLabels(sys), ElementsAre("B"));
  auto& m = static_cast<QL_HEXPR&>(s->root());
  for (const auto& c : cases) {
    m.A.SetCurrentValue(c.a);
    m.C.SetCurrentValue(c.c);
    sys.RefreshInputs();
    std::vector<double> x(1, 0.0), F(3);
    ASSERT_TRUE(sys.Residuals(0.0, x.data(), nullptr, F.data(), nullptr));
    EXPECT_EQ(F, c.residuals) << "A=" << c.a << " C=" << c.c;
  }
}

TEST_F(TapeTest, BranchesThatDeclareDifferentEquationsAreAnErrorNamingTheCondition) {
  QL_HEXPR::equations() = [](QL_HEXPR& m, EquationBuilder& b) {
    b.If("QL_If7", m.A > 0.0, [&] {
       b.Eq("One", 0, m.B, 1.0);
       b.Eq("Two", 0, m.C, 1.0);
     }).Else([&] { b.Eq("Three", 0, m.B, 2.0); });
  };
  auto s = Built("HEXPR");
  EXPECT_THAT(ErrorOf([&] { s->CompileEquations(); }),
              HasSubstr("HEXPR (Model HEXPR): the branches of the run-time IF QL_If7 declare different equations"));
}

TEST_F(TapeTest, UnknownsFollowTheSpecificationAndOccurrence) {
  // der(X) = K (U - X) under each specification of X.
  struct Case {
    const char* spec;
    std::vector<std::string> start, run;
  } cases[] = {
      {"initial", {"der(X)"}, {"X"}},
      {"steady", {"X"}, {"X"}},
      {"free", {"der(X)", "X"}, {"X"}},
      {"fixed", {}, {}},
  };
  for (const auto& c : cases) {
    auto s = Built("HDECAY", {std::string("X.SPEC=") + c.spec});
    Tape tape = s->CompileEquations();
    EquationSystem start(tape, SystemMode::Start), run(tape, SystemMode::Run);
    EXPECT_EQ(UnknownLabels(start), c.start) << c.spec;
    EXPECT_EQ(UnknownLabels(run), c.run) << c.spec;
    if (!c.run.empty()) {
      EXPECT_TRUE(run.unknowns()[0].differential) << c.spec;
    }
  }
  // A variable that occurs only in a condition, or nowhere, is no unknown.
  QL_HEXPR::equations() = [](QL_HEXPR& m, EquationBuilder& b) {
    b.If("QL_If1", m.C > 0.0, [&] { b.Eq("E", 0, m.B, 1.0); }).Else([&] { b.Eq("E", 0, m.B, 2.0); });
  };
  auto s = Built("HEXPR");
  Tape tape = s->CompileEquations();
  EXPECT_THAT(UnknownLabels(EquationSystem(tape, SystemMode::Run)), ElementsAre("B"));
}

TEST_F(TapeTest, AnUnknownSpecificationCodeIsAnErrorNamingTheVariable) {
  auto s = Built("HDECAY");
  static_cast<QL_HDECAY&>(s->root()).X.SPEC().AssignUser(RQValue(3));
  Tape tape = s->CompileEquations();
  EXPECT_THAT(ErrorOf([&] { EquationSystem sys(tape, SystemMode::Start); }),
              HasSubstr("variable X has the specification code 3"));
}

TEST_F(TapeTest, ProcedureRowsTakeTheProceduresResidualsAndDerivatives) {
  auto s = Built("HPROCMODEL");
  Tape tape = s->CompileEquations();
  EquationSystem sys(tape, SystemMode::Start);
  sys.RefreshInputs();
  ASSERT_EQ(sys.Rows(), 4);
  std::vector<double> x(4);
  const std::pair<const char*, double> values[] = {{"A", 1.5}, {"B", -0.7}, {"Y1", 2.0}, {"Y2", 0.25}};
  for (const auto& [name, v] : values) x[static_cast<size_t>(ColumnOf(sys, name))] = v;
  Evaluation e = Evaluate(sys, 0.0, x);
  // Rows 2 and 3 are the procedure's outputs: Y1 - A B and Y2 - (A + B^2).
  EXPECT_DOUBLE_EQ(e.F[2], 2.0 - 1.5 * -0.7);
  EXPECT_DOUBLE_EQ(e.F[3], 0.25 - (1.5 + 0.49));
  ExpectJacobianMatchesDifferences(sys, 0.0, x, "procedure");
}

TEST_F(TapeTest, AFailedProcedureMakesTheEvaluationFailWithItsEquationNamed) {
  auto s = Built("HPROCMODEL", {"FAIL=true"});
  Tape tape = s->CompileEquations();
  EquationSystem sys(tape, SystemMode::Start);
  sys.RefreshInputs();
  std::vector<double> x(4, 1.0), F(4);
  std::string why;
  EXPECT_FALSE(sys.Residuals(0.0, x.data(), nullptr, F.data(), &why));
  EXPECT_TRUE(std::isnan(F[2]));
  EXPECT_THAT(why, HasSubstr("Proc[1] (equation 2, group 1) failed with status -1005"));
}

}  // namespace
