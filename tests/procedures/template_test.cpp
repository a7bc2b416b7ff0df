// The procedure template and the framework's procedure services, against a
// recording routine of the tests' own served from inside the process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstring>

#include "procedures/column_procs.h"
#include "procedures/power_procs.h"
#include "proc_support.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// What the recording routine saw at its last call.
struct Seen {
  int calls = 0;
  std::vector<double> area;
  std::vector<int64_t> posIn, posOut, dimsIn, dimsOut;
  int64_t nOut = 0, nIn = 0, kind = -1, ifailIn = -1;
  std::vector<double> perturbed;  // the first real input of every call
};
Seen g_seen;
int64_t g_failWith = 0;       // IFAIL the routine returns
int64_t g_base = 1;           // position base of the class under test
int64_t g_areaWords = 0;      // words of the area to record
bool g_changeInput = false;   // the routine writes its first array input + 1 back into the slot

double* Word(double* area, int64_t pos) { return area + (pos - g_base); }

// Inputs: real constant, string, real array, integer constant. Outputs: twice
// each array element, and the sum of the array plus the constant.
void TestRec(double* area, int64_t* dimsIn, double* area2, int64_t* dimsOut, int64_t* posIn, int64_t* posOut,
             int64_t* ifail, int64_t*, double*, int64_t*, double*, int64_t* nOut, int64_t* nIn, int64_t* kind) {
  ++g_seen.calls;
  g_seen.area.assign(area, area + g_areaWords);
  g_seen.posIn.assign(posIn, posIn + 4);
  g_seen.posOut.assign(posOut, posOut + 2);
  g_seen.dimsIn.assign(dimsIn, dimsIn + 1);
  g_seen.dimsOut.assign(dimsOut, dimsOut + 1);
  g_seen.nOut = *nOut;
  g_seen.nIn = *nIn;
  g_seen.kind = *kind;
  g_seen.ifailIn = *ifail;
  int64_t n = dimsIn[0];
  double sum = *Word(area, posIn[0]);
  for (int64_t k = 0; k < n; ++k) {
    double x = Word(area, posIn[2])[k];
    Word(area2, posOut[0])[k] = 2.0 * x;
    sum += x;
  }
  *Word(area2, posOut[1]) = sum;
  if (g_changeInput) Word(area, posIn[2])[0] += 1.0;
  *ifail = g_failWith;
}

// Input: a string array. Output: the number of its non-empty texts.
void TestStrs(double* area, int64_t* dimsIn, double*, int64_t*, int64_t* posIn, int64_t* posOut, int64_t* ifail,
              int64_t*, double*, int64_t*, double*, int64_t*, int64_t*, int64_t*) {
  ++g_seen.calls;
  g_seen.area.assign(area, area + g_areaWords);
  g_seen.posOut.assign(posOut, posOut + 1);
  int64_t n = dimsIn[0];
  const char* first = reinterpret_cast<const char*>(Word(area, posIn[0]));
  int count = 0;
  for (int64_t k = 0; k < n; ++k) count += first[k * 40] != ' ' && first[k * 40] != '\0';
  *Word(area, posOut[0]) = count;
  *ifail = 0;
}

// y = x * x, for differencing; records every x it sees.
void TestSquare(double* area, int64_t*, double*, int64_t*, int64_t* posIn, int64_t* posOut, int64_t* ifail, int64_t*,
                double*, int64_t*, double*, int64_t*, int64_t*, int64_t*) {
  ++g_seen.calls;
  double x = area[posIn[0] - 1];
  g_seen.perturbed.push_back(x);
  area[posOut[0] - 1] = x * x;
  *ifail = g_failWith;
}

void* Resolve(const char* entry) {
  if (std::strcmp(entry, "RQ55IF_testrec") == 0) return reinterpret_cast<void*>(&TestRec);
  if (std::strcmp(entry, "RQ55IF_teststrs") == 0) return reinterpret_cast<void*>(&TestStrs);
  if (std::strcmp(entry, "RQ55IF_testsquare") == 0) return reinterpret_cast<void*>(&TestSquare);
  return nullptr;
}

template <class Lang>
class QLProc_TESTREC : public QL_ProcedureTemplate<QLProc_TESTREC<Lang>, 4, 2, 2, Lang, 2> {
 public:
  QL_PROC_NAMES(QLProc_TESTREC, "RQ55IF_testrec", "tolmex")
  static constexpr std::array kWriteBack{QL_ArgCodes::kCopyBack, QL_ArgCodes::kCopyBack, QL_ArgCodes::kCopyBack, QL_ArgCodes::kKeep};
  static constexpr std::array kDims{QL_ArgCodes::kScalar, QL_ArgCodes::kScalar, QL_ArgCodes::kArray, QL_ArgCodes::kScalar, QL_ArgCodes::kArray, QL_ArgCodes::kScalar};
  static constexpr std::array kTypes{QL_ArgCodes::kReal, QL_ArgCodes::kText, QL_ArgCodes::kReal, QL_ArgCodes::kInteger, QL_ArgCodes::kReal, QL_ArgCodes::kReal};
};

template <class Lang>
class QLProc_TESTSTRS : public QL_ProcedureTemplate<QLProc_TESTSTRS<Lang>, 1, 1, 1, Lang, 2> {
 public:
  QL_PROC_NAMES(QLProc_TESTSTRS, "RQ55IF_teststrs", "tolmex")
  static constexpr std::array kWriteBack{QL_ArgCodes::kKeep};
  static constexpr std::array kDims{QL_ArgCodes::kArray, QL_ArgCodes::kScalar};
  static constexpr std::array kTypes{QL_ArgCodes::kText, QL_ArgCodes::kReal};
};

class QLProc_TESTSQUARE : public QL_ProcedureTemplate<QLProc_TESTSQUARE, 1, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_TESTSQUARE, "RQ55IF_testsquare", "tolmex")
  static constexpr std::array kWriteBack{kCopyBack};
  static constexpr std::array kDims{kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal};
};

// A library name that is none of the build's.
class QLProc_TESTNOLIB : public QL_ProcedureTemplate<QLProc_TESTNOLIB, 1, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_TESTNOLIB, "RQ55IF_spcopy1", "../fabrel")
  static constexpr std::array kWriteBack{kKeep};
  static constexpr std::array kDims{kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal};
};

// An entry the fabrel library does not have.
class QLProc_TESTNOENTRY : public QL_ProcedureTemplate<QLProc_TESTNOENTRY, 1, 1, 0, QL_ProcedureType_F, 1> {
 public:
  QL_PROC_NAMES(QLProc_TESTNOENTRY, "RQ55IF_nosuchroutine", "FABREL")
  static constexpr std::array kWriteBack{kKeep};
  static constexpr std::array kDims{kScalar, kScalar};
  static constexpr std::array kTypes{kReal, kReal};
};

// The test classes' constructors and destructors, as a procedure's source file
// defines them.
template <class Lang>
QLProc_TESTREC<Lang>::QLProc_TESTREC(bool countOnly, int modeValue) {
  this->SetMode(countOnly, modeValue);
}
template <class Lang>
QLProc_TESTREC<Lang>::~QLProc_TESTREC() = default;
template <class Lang>
QLProc_TESTSTRS<Lang>::QLProc_TESTSTRS(bool countOnly, int modeValue) {
  this->SetMode(countOnly, modeValue);
}
template <class Lang>
QLProc_TESTSTRS<Lang>::~QLProc_TESTSTRS() = default;
QL_PROC_DEFINE(QLProc_TESTSQUARE)
QL_PROC_DEFINE(QLProc_TESTNOLIB)
QL_PROC_DEFINE(QLProc_TESTNOENTRY)

class ProcedureTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    QL_RegisterProcedureLibrary("tolmex", &Resolve);
    g_seen = Seen{};
    g_failWith = 0;
    g_changeInput = false;
  }
};

// The recording call: constant 2.5, the text MODE, X over three members, constant 7.
struct RecFixture {
  QL_STRINGPARAMETER mode{true};
  QL_REALVARIABLE x[3] = {QL_REALVARIABLE(true), QL_REALVARIABLE(true), QL_REALVARIABLE(true)};
  QL_REALVARIABLE y[3] = {QL_REALVARIABLE(true), QL_REALVARIABLE(true), QL_REALVARIABLE(true)};
  QL_REALVARIABLE total{true};
  RecFixture() {
    mode.AssignUser(RQValue("Cocurrent"));
    for (int k = 0; k < 3; ++k) x[k].SetCurrentValue(k + 1.0);
  }
  std::function<void(QL_DynamicProcExtensions&)> Args() {
    return [this](QL_DynamicProcExtensions& a) {
      a.AddRealConstArgument(2.5);
      a.AddVarArgument(mode);
      a.BeginVarArgument();
      a.AddArgumentDimension(3);
      for (auto& v : x) a.AppendArgumentVar(v);
      a.AddIntConstArgument(7);
      a.BeginVarArgument();
      a.AddArgumentDimension(3);
      for (auto& v : y) a.AppendArgumentVar(v);
      a.AddVarArgument(total);
    };
  }
};

TEST_F(ProcedureTest, ArgumentAreaHoldsEachArgumentAtItsPositionWithTheCountsTheRoutineChecks) {
  RecFixture f;
  BuiltCall<QLProc_TESTREC<QL_ProcedureType_F>> call;
  Build(call, f.Args());
  auto& p = *call.proc;
  // Words: 2.5 | 40-character text | X (3) | 7 | Y (3) | total.
  EXPECT_EQ(p.AreaWords(), 14);
  g_areaWords = 14;
  g_base = 1;
  int status = 0;
  auto r = Residuals(p, &status);
  ASSERT_EQ(status, 0);
  EXPECT_THAT(g_seen.posIn, ElementsAre(1, 2, 7, 10));
  EXPECT_THAT(g_seen.posOut, ElementsAre(11, 14));
  EXPECT_THAT(g_seen.dimsIn, ElementsAre(3));
  EXPECT_THAT(g_seen.dimsOut, ElementsAre(3));
  EXPECT_EQ(g_seen.nOut, 4);
  EXPECT_EQ(g_seen.nIn, 6);  // constants count as input values
  EXPECT_EQ(g_seen.kind, 0);
  EXPECT_EQ(g_seen.ifailIn, 1);
  EXPECT_EQ(g_seen.area[0], 2.5);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&g_seen.area[1]), 40),
            "Cocurrent" + std::string(31, ' '));
  EXPECT_THAT(std::vector<double>(g_seen.area.begin() + 6, g_seen.area.begin() + 9), ElementsAre(1.0, 2.0, 3.0));
  EXPECT_EQ(QL_ProcedureType::ReadInteger(&g_seen.area[9]), 7);
  // Residuals: each output variable (0) minus the routine's value.
  EXPECT_THAT(r, ElementsAre(-2.0, -4.0, -6.0, -8.5));
  EXPECT_THAT(EquationNames(call.model), ElementsAre("Eq[1_1]", "Eq[1_2]", "Eq[1_3]", "Eq[2]"));
  // Each equation: its output and the three solver inputs (the text is a parameter).
  EXPECT_EQ(p.m_nInSolverVars, 3);
  EXPECT_THAT(QL_RenderTrees(call.model)[0], "proc 0 Eq[1_1] g7: :: :: :: ::");
}

TEST_F(ProcedureTest, UnderCAStringArrayTakesAPointerWordPerElementPointingAtItsField) {
  QL_STRINGPARAMETER s[3] = {QL_STRINGPARAMETER(true), QL_STRINGPARAMETER(true), QL_STRINGPARAMETER(true)};
  s[0].AssignUser(RQValue("WATER"));
  s[2].AssignUser(RQValue(std::string(50, 'A')));  // longer than a field
  QL_REALVARIABLE out{true};
  auto args = [&](QL_DynamicProcExtensions& a) {
    a.BeginVarArgument();
    a.AddArgumentDimension(3);
    for (auto& v : s) a.AppendArgumentVar(v);
    a.AddVarArgument(out);
  };
  BuiltCall<QLProc_TESTSTRS<QL_ProcedureType_F>> fortran;
  Build(fortran, args);
  BuiltCall<QLProc_TESTSTRS<QL_ProcedureType_C>> c;
  Build(c, args);
  // 3 fields of 5 words; under C 3 pointer words more, and positions count from 0.
  EXPECT_EQ(fortran.proc->AreaWords(), 16);
  EXPECT_EQ(c.proc->AreaWords(), 19);
  EXPECT_EQ(*fortran.proc->ArgumentPositionPtr(1), 16);
  EXPECT_EQ(*c.proc->ArgumentPositionPtr(1), 18);

  g_base = 0;
  g_areaWords = 19;
  ASSERT_THAT(Residuals(*c.proc), ElementsAre(-2.0));
  const double* area = c.proc->m_argArea;
  for (int k = 0; k < 3; ++k) {
    auto pointer = reinterpret_cast<const char*>(static_cast<intptr_t>(QL_ProcedureType::ReadInteger(area + 15 + k)));
    EXPECT_EQ(pointer, reinterpret_cast<const char*>(area + 5 * k)) << k;
  }
  EXPECT_STREQ(reinterpret_cast<const char*>(area), "WATER");
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(area + 10)), 39u);  // cut, NUL kept
  g_base = 1;
  g_areaWords = 16;
  ASSERT_THAT(Residuals(*fortran.proc), ElementsAre(-2.0));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(fortran.proc->m_argArea + 10), 40), std::string(40, 'A'));
}

TEST_F(ProcedureTest, UnchangedInputsSkipTheRoutineAndAnyChangedInputOrAlwaysCallRunsIt) {
  RecFixture f;
  BuiltCall<QLProc_TESTREC<QL_ProcedureType_F>> call;
  Build(call, f.Args());
  g_areaWords = 14;
  Residuals(*call.proc);
  auto again = Residuals(*call.proc);
  EXPECT_EQ(g_seen.calls, 1);
  EXPECT_THAT(again, ElementsAre(-2.0, -4.0, -6.0, -8.5));  // the kept outputs
  struct Step {
    const char* what;
    std::function<void()> change;
    int calls;
  } steps[] = {
      {"array element", [&] { f.x[1].SetCurrentValue(5.0); }, 2},
      {"text only", [&] { f.mode.AssignUser(RQValue("Countercurrent")); }, 3},
      {"nothing", [] {}, 3},
      {"NaN input: refused before the call", [&] { f.x[0].SetCurrentValue(std::nan("")); }, 3},
      {"NaN input again", [] {}, 3},
      {"always call", [&] {
         f.x[0].SetCurrentValue(1.0);
         Residuals(*call.proc);
         QL_GetProcedureOptions().alwaysCall = true;
       }, 5},
  };
  for (auto& s : steps) {
    s.change();
    int status = 0;
    Residuals(*call.proc, &status);
    EXPECT_EQ(g_seen.calls, s.calls) << s.what;
  }
}

TEST_F(ProcedureTest, AProcedureWithoutInputsIsCalledAtEveryRequestAndItsOutputStartsAtWordZero) {
  QL_REALVARIABLE mode{true};
  BuiltCall<QLProc_PSOLMODE> call;
  Build(call, [&](QL_DynamicProcExtensions& a) { a.AddVarArgument(mode); });
  EXPECT_EQ(*call.proc->ArgumentPositionPtr(0), 1);
  EXPECT_THAT(Residuals(*call.proc), ElementsAre(-0.0));
  // The library is loaded now; its setting changes what the next call returns.
  void* lib = dlopen((QL_ProcedureLibraryDirectory() + "/libfabrel.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr);
  auto set = reinterpret_cast<void (*)(double)>(dlsym(lib, "fabrel_set_solution_mode"));
  ASSERT_NE(set, nullptr);
  set(2.0);
  EXPECT_THAT(Residuals(*call.proc), ElementsAre(-2.0));
  set(0.0);
  EXPECT_THAT(Residuals(*call.proc), ElementsAre(-0.0));
  EXPECT_THAT(Derivatives(*call.proc), ElementsAre(1.0));
  dlclose(lib);
}

TEST_F(ProcedureTest, AFailedCallWritesNoResidualsAndIsNeverTakenAsTheLastCall) {
  RecFixture f;
  BuiltCall<QLProc_TESTREC<QL_ProcedureType_F>> call;
  Build(call, f.Args());
  g_areaWords = 14;
  g_failWith = 3;
  int status = 0;
  auto r = Residuals(*call.proc, &status);
  EXPECT_EQ(status, -1003);
  EXPECT_THAT(r, ElementsAre(-12345.0, -12345.0, -12345.0, -12345.0));
  EXPECT_THAT(call.proc->LastMessage(), HasSubstr("RQ55IF_testrec"));
  // The same inputs again: the routine runs again rather than the failed outputs being reused.
  status = 0;
  Residuals(*call.proc, &status);
  EXPECT_EQ(status, -1003);
  EXPECT_EQ(g_seen.calls, 2);
  g_failWith = 0;
  r = Residuals(*call.proc, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(g_seen.calls, 3);
  EXPECT_THAT(r, ElementsAre(-2.0, -4.0, -6.0, -8.5));
}

TEST_F(ProcedureTest, ChangedInputsAreWrittenBackOnlyToFlaggedSolverVariablesWhenAsked) {
  RecFixture f;
  BuiltCall<QLProc_TESTREC<QL_ProcedureType_F>> call;
  Build(call, f.Args());
  g_areaWords = 14;
  g_changeInput = true;
  Residuals(*call.proc);
  EXPECT_EQ(f.x[0].Real(), 1.0);  // the framework's default: no write-back
  QL_GetProcedureOptions().postsetInputs = true;
  f.x[1].SetCurrentValue(4.0);
  Residuals(*call.proc);
  EXPECT_EQ(f.x[0].Real(), 2.0);
  EXPECT_EQ(f.x[1].Real(), 4.0);
  EXPECT_STREQ(f.mode.String(), "Cocurrent");
}

TEST_F(ProcedureTest, ACopyNeverWritesItsInputBack) {
  QL_REALVARIABLE x{true}, y{true};
  x.SetCurrentValue(3.5);
  QL_GetProcedureOptions().postsetInputs = true;
  BuiltCall<QLProc_PCOPY1> call;
  Build(call, [&](QL_DynamicProcExtensions& a) {
    a.AddVarArgument(x);
    a.AddVarArgument(y);
  });
  EXPECT_THAT(Residuals(*call.proc), ElementsAre(-3.5));
  EXPECT_THAT(Derivatives(*call.proc), ElementsAre(1.0, ::testing::DoubleNear(-1.0, 1e-9)));
  EXPECT_EQ(x.Real(), 3.5);
}

// Forward differences of y = x^2: the step, its direction at the bounds, and
// the entry -(y(x + h) - y(x)) / h = -(2x + h).
TEST_F(ProcedureTest, ForwardDifferencesStepInsideTheBoundsAndGiveZeroForAZeroStep) {
  struct Case {
    double x, lo, hi, h;
  } cases[] = {
      {0.5, -1e37, 1e37, 1e-6},      {-250.0, -1e37, 1e37, 2.5e-4}, {1.0, -1e37, 1e37, 1e-6},
      {10.0, -1e37, 10.0, -1e-5},    {5e-8, 0.0, 1e-7, 5e-8},       {8e-8, 0.0, 1e-7, -8e-8},
      {2.0, 2.0, 2.0, 0.0},
  };
  for (const auto& c : cases) {
    QL_REALVARIABLE x{true}, y{true};
    x.SetCurrentValue(c.x);
    x.LOWER().AssignUser(RQValue(c.lo));
    x.UPPER().AssignUser(RQValue(c.hi));
    BuiltCall<QLProc_TESTSQUARE> call;
    Build(call, [&](QL_DynamicProcExtensions& a) {
      a.AddVarArgument(x);
      a.AddVarArgument(y);
    });
    g_seen = Seen{};
    int status = 0;
    auto d = Derivatives(*call.proc, &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0], 1.0);
    if (c.h == 0.0) {
      EXPECT_EQ(d[1], 0.0) << c.x;
      EXPECT_EQ(g_seen.calls, 1) << "no call for a zero step";
    } else {
      ASSERT_EQ(g_seen.perturbed.size(), 2u) << c.x;
      EXPECT_NEAR(g_seen.perturbed[1] - c.x, c.h, 1e-8 * std::fabs(c.h)) << c.x;
      double h = g_seen.perturbed[1] - c.x;
      EXPECT_NEAR(d[1], -(2.0 * c.x + h), 1e-6 * std::fabs(2.0 * c.x + h) + 1e-9) << c.x;
    }
    EXPECT_EQ(x.Real(), c.x) << "restored";
    // The residual at the base point uses the restored outputs without a call.
    int calls = g_seen.calls;
    EXPECT_THAT(Residuals(*call.proc), ElementsAre(::testing::DoubleEq(-c.x * c.x)));
    EXPECT_EQ(g_seen.calls, calls);
  }
}

TEST_F(ProcedureTest, DifferencingKeepsTheAssignmentRecordAndReplaysTheMatrixUntilTheRoutineRunsAgain) {
  QL_REALVARIABLE x{true}, y{true};
  QL_Value assigned(3.0, 0u, 900u, 4);
  x.Assign(&assigned);
  BuiltCall<QLProc_TESTSQUARE> call;
  Build(call, [&](QL_DynamicProcExtensions& a) {
    a.AddVarArgument(x);
    a.AddVarArgument(y);
  });
  auto first = Derivatives(*call.proc);
  EXPECT_NEAR(first[1], -6.0, 1e-5);
  EXPECT_EQ(x.stampA(), 900u);
  EXPECT_EQ(x.stampK(), 4);
  EXPECT_EQ(x.source(), QL_VarParamProp::Generated);
  int calls = g_seen.calls;
  EXPECT_EQ(Derivatives(*call.proc), first);
  EXPECT_EQ(g_seen.calls, calls);
  x.SetCurrentValue(4.0);
  Residuals(*call.proc);
  EXPECT_NEAR(Derivatives(*call.proc)[1], -8.0, 1e-5);
}

class Inactive : public QL_UpdateController {
 public:
  bool IsActive(QL_VarParam*) override { return false; }
  void Notify(QL_VarParam*, int) override {}
};

TEST_F(ProcedureTest, FailedOrInactiveColumnsAreZeroAndAFailedFirstCallReplaysZeros) {
  QL_REALVARIABLE x{true}, y{true};
  x.SetCurrentValue(3.0);
  BuiltCall<QLProc_TESTSQUARE> call;
  Build(call, [&](QL_DynamicProcExtensions& a) {
    a.AddVarArgument(x);
    a.AddVarArgument(y);
  });
  g_failWith = 2;
  int status = 0;
  EXPECT_THAT(Derivatives(*call.proc, &status), ElementsAre(1.0, 0.0));
  EXPECT_EQ(status, -1002);
  g_failWith = 0;
  Inactive inactive;
  QL_GetProcedureOptions().controller = &inactive;
  g_seen = Seen{};
  EXPECT_THAT(Derivatives(*call.proc, &status), ElementsAre(1.0, 0.0));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(g_seen.calls, 1);  // the base point only
}

TEST_F(ProcedureTest, AnalyticClassesCallAsDerivativeCallsAndUseTheRoutinesDerivatives) {
  QL_REALVARIABLE a{true}, b{true}, q{true};
  QL_REALPARAMETER e{true}, eps{true};
  a.SetCurrentValue(0.3);
  b.SetCurrentValue(0.6);
  BuiltCall<QLProc_PDIVIDE> divide;
  Build(divide, [&](QL_DynamicProcExtensions& x) {
    x.AddVarArgument(a);
    x.AddVarArgument(b);
    x.AddVarArgument(q);
  });
  EXPECT_THAT(Derivatives(*divide.proc),
              ElementsAre(1.0, ::testing::DoubleNear(-1.0 / 0.6, 1e-12), ::testing::DoubleNear(0.3 / 0.36, 1e-12)));
  EXPECT_THAT(Residuals(*divide.proc), ElementsAre(::testing::DoubleNear(-0.5, 1e-15)));

  // The 13-style power: coordinate lists pair output 1 with inputs 1, 2, 3;
  // only the base is a solver variable.
  e.AssignUser(RQValue(3.0));
  eps.AssignUser(RQValue(1e-8));
  a.SetCurrentValue(2.0);
  BuiltCall<QLProc_PPOW> pow;
  Build(pow, [&](QL_DynamicProcExtensions& x) {
    x.AddVarArgument(a);
    x.AddVarArgument(e);
    x.AddVarArgument(eps);
    x.AddVarArgument(q);
  });
  EXPECT_EQ(pow.proc->RowIndex(), nullptr);
  EXPECT_THAT(Derivatives(*pow.proc), ElementsAre(1.0, ::testing::DoubleNear(-12.0, 1e-12)));
  ASSERT_NE(pow.proc->RowIndex(), nullptr);
  EXPECT_THAT(std::vector<int64_t>(pow.proc->RowIndex(), pow.proc->RowIndex() + 3), ElementsAre(1, 1, 1));
  EXPECT_THAT(std::vector<int64_t>(pow.proc->ColIndex(), pow.proc->ColIndex() + 3), ElementsAre(1, 2, 3));
  EXPECT_THAT(Residuals(*pow.proc), ElementsAre(::testing::DoubleNear(-8.0, 1e-12)));
}

TEST_F(ProcedureTest, BothSpellingsOfFabrelLoadOneLibraryAndAFailedLoadNamesLibraryAndEntry) {
  EXPECT_STREQ(QL_ProcedureLibraryFile("fabrel"), QL_ProcedureLibraryFile("Fabrel"));
  EXPECT_EQ(QL_ProcedureLibraryFile("../fabrel"), nullptr);
  QL_REALVARIABLE x{true}, y{true};
  auto args = [&](QL_DynamicProcExtensions& a) {
    a.AddVarArgument(x);
    a.AddVarArgument(y);
  };
  BuiltCall<QLProc_TESTNOLIB> noLib;
  Build(noLib, args);
  int status = 0;
  auto r = Residuals(*noLib.proc, &status);
  EXPECT_EQ(status, QL_ProcLibraryNotLoaded);
  EXPECT_EQ(r[0], -12345.0);
  EXPECT_THAT(noLib.proc->LastMessage(), HasSubstr("\"../fabrel\""));
  EXPECT_THAT(noLib.proc->LastMessage(), HasSubstr("\"RQ55IF_spcopy1\""));
  BuiltCall<QLProc_TESTNOENTRY> noEntry;
  Build(noEntry, args);
  Derivatives(*noEntry.proc, &status);
  EXPECT_EQ(status, QL_ProcEntryMissing);
  EXPECT_THAT(noEntry.proc->LastMessage(), HasSubstr("libfabrel.so"));
  EXPECT_THAT(noEntry.proc->LastMessage(), HasSubstr("RQ55IF_nosuchroutine"));
  EXPECT_THAT(LogLines("procedure"), ::testing::SizeIs(2));
}

TEST_F(ProcedureTest, ACallSiteThatDisagreesWithTheTablesIsRefused) {
  QL_REALVARIABLE x{true}, y{true};
  struct Case {
    const char* what;
    std::function<void(QL_DynamicProcExtensions&)> args;
  } cases[] = {
      {"too many", [&](QL_DynamicProcExtensions& a) {
         a.AddVarArgument(x);
         a.AddVarArgument(y);
         a.AddVarArgument(y);
       }},
      {"constant output", [&](QL_DynamicProcExtensions& a) {
         a.AddVarArgument(x);
         a.AddRealConstArgument(1.0);
       }},
      {"dimension of a scalar", [&](QL_DynamicProcExtensions& a) {
         a.BeginVarArgument();
         a.AddArgumentDimension(2);
       }},
      {"too few", [&](QL_DynamicProcExtensions& a) {
         a.AddVarArgument(x);
         a.FinishProcSizing();
       }},
  };
  for (auto& c : cases) {
    QLProc_PCOPY1 p(true, 0);
    EXPECT_THROW(c.args(p), QL_FatalError) << c.what;
  }
}

TEST_F(ProcedureTest, ANonFiniteInputFailsTheCallNamingClassAndArgumentAndTheRoutineIsNotCalled) {
  struct Case {
    const char* what;
    double constant;  // the first argument
    double element;   // X[2]
    const char* named;
  } cases[] = {
      {"NaN array element", 2.5, std::nan(""), "input argument 3, element 2"},
      {"infinite constant", HUGE_VAL, 2.0, "input argument 1 (a constant) is infinite"},
  };
  for (const auto& c : cases) {
    g_seen = Seen{};
    RecFixture f;
    f.x[1].SetCurrentValue(c.element);
    BuiltCall<QLProc_TESTREC<QL_ProcedureType_F>> call;
    Build(call, [&](QL_DynamicProcExtensions& a) {
      a.AddRealConstArgument(c.constant);
      a.AddVarArgument(f.mode);
      a.BeginVarArgument();
      a.AddArgumentDimension(3);
      for (auto& v : f.x) a.AppendArgumentVar(v);
      a.AddIntConstArgument(7);
      a.BeginVarArgument();
      a.AddArgumentDimension(3);
      for (auto& v : f.y) a.AppendArgumentVar(v);
      a.AddVarArgument(f.total);
    });
    g_areaWords = 14;
    for (int attempt = 0; attempt < 2; ++attempt) {
      int status = 0;
      Residuals(*call.proc, &status);
      EXPECT_EQ(status, QL_ProcBadInput) << c.what;
      EXPECT_THAT(call.proc->LastMessage(), HasSubstr("QLProc_TESTREC")) << c.what;
      EXPECT_THAT(call.proc->LastMessage(), HasSubstr(c.named)) << c.what;
    }
    EXPECT_EQ(g_seen.calls, 0) << c.what;
  }
}

TEST_F(ProcedureTest, ACallSiteWhoseArgumentKindsDisagreeWithTheTableIsRefusedWhenBuilt) {
  QL_REALVARIABLE x{true}, y{true};
  QL_STRINGPARAMETER text{true};
  struct Case {
    const char* what;
    std::function<void(QL_DynamicProcExtensions&)> args;
    const char* message;
  } cases[] = {
      {"text parameter for a real input", [&](QL_DynamicProcExtensions& a) { a.AddVarArgument(text); },
       "kind text where the class's argument table declares kind real (argument 1)"},
      {"text constant for a real input", [&](QL_DynamicProcExtensions& a) { a.AddStrConstArgument("1.0"); },
       "kind text where the class's argument table declares kind real (argument 1)"},
      {"text parameter for the real output", [&](QL_DynamicProcExtensions& a) {
         a.AddVarArgument(x);
         a.AddVarArgument(text);
       },
       "kind text where the class's argument table declares kind real (argument 2)"},
  };
  for (auto& c : cases) {
    QLProc_PCOPY1 p(true, 0);
    try {
      c.args(p);
      FAIL() << c.what << ": no error";
    } catch (const QL_FatalError& e) {
      EXPECT_THAT(e.message, HasSubstr("QLProc_PCOPY1")) << c.what;
      EXPECT_THAT(e.message, HasSubstr(c.message)) << c.what;
    }
  }
  // Integer and text slots take nothing else; an integer may stand for a real.
  RecFixture f;
  QLProc_TESTREC<QL_ProcedureType_F> rec(true, 0);
  rec.AddIntConstArgument(2);
  try {
    rec.AddRealConstArgument(2.0);
    FAIL() << "a real constant in the text slot: no error";
  } catch (const QL_FatalError& e) {
    EXPECT_THAT(e.message, HasSubstr("kind real where the class's argument table declares kind text (argument 2)"));
  }
  QLProc_TESTREC<QL_ProcedureType_F> rec2(true, 0);
  rec2.AddRealConstArgument(2.5);
  rec2.AddVarArgument(f.mode);
  rec2.BeginVarArgument();
  rec2.AddArgumentDimension(3);
  for (auto& v : f.x) rec2.AppendArgumentVar(v);
  try {
    rec2.AddRealConstArgument(7.0);
    FAIL() << "a real constant in the integer slot: no error";
  } catch (const QL_FatalError& e) {
    EXPECT_THAT(e.message, HasSubstr("kind real where the class's argument table declares kind integer (argument 4)"));
  }
}

TEST_F(ProcedureTest, CountingGivesOneEquationPerOutputElementWithItsOutputAndSolverInputs) {
  RecFixture f;
  QLProc_TESTREC<QL_ProcedureType_F> counting(true, 0);
  f.Args()(counting);
  QL_ModelType m;
  int count = 5;
  EXPECT_EQ(counting.CountProcEquations(&m, 12, count), 4 * (3 + 1));
  EXPECT_EQ(count, 9);
  EXPECT_THAT(QL_RenderIncidence(m), ElementsAre("g12: procedure +4 nz 16"));
  EXPECT_TRUE(counting.Sizing());
  EXPECT_EQ(counting.m_argArea, nullptr);
}

}  // namespace
