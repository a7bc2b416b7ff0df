// The solver options: their order, the values and bounds their statements
// give, the options whose types keep their defaults, and what the bounds then
// refuse.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "control/opsteps/solveroptionsstruct.h"
#include "opstep_hosts.h"
#include "platform/framework/ql_record.h"

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

class SolverOptionsTest : public HostTest {
 protected:
  std::unique_ptr<HostSession> Options(const std::vector<std::string>& settings = {}) {
    auto s = std::make_unique<HostSession>(OpStepTestTypes(), "SOLVEROPTIONSSTRUCT");
    for (const auto& a : settings) s->Set(a);
    s->Build();
    return s;
  }
  static QL_SOLVEROPTIONSSTRUCT& options(HostSession& s) { return static_cast<QL_SOLVEROPTIONSSTRUCT&>(s.root()); }
};

TEST_F(SolverOptionsTest, RegistersItsFiftyOptionsInOrder) {
  QL_SOLVEROPTIONSSTRUCT o;
  std::vector<std::string> names;
  for (const auto& e : o.Properties()) names.push_back(e.name);
  EXPECT_THAT(names,
              ElementsAreArray(
                  {"ComponentList", "ABSTOL", "RELTOL", "EQNTOL", "CHANGETOL", "NL_MAXVARSTEP", "NL_MAXITER",
                   "NL_MAXDIVSTEPS", "NL_MAXSTEPRED", "NL_HIRESIDUAL", "NL_HIVARSTEPS", "INT_TESTSANDAVARS",
                   "INT_RELERRORTOL", "INT_ABSERRORTOL", "INT_RELTEARTOL", "INT_ABSTEARTOL", "INT_SHOWHIERRORS",
                   "INT_ITPLTOCOMTIME", "INT_INITSTEPSIZE", "INT_MINSTEPSIZE", "INT_MAXSTEPSIZE", "INTEGRATOR",
                   "COMMUNICATIONINTERVAL", "COMINTERVALWITHUOM", "INT_LOCATEIEVENTS", "INT_REINITAFTERIE",
                   "INT_ENFORCEMINSTEP", "ESTIMATION_SOLVER", "ESTIMATIONPRINTLEVEL", "PRINTLEVEL", "NL2S_MAXITER",
                   "NL2S_ABSFUNCTOL", "NL2S_RELFUNCTOL", "NL2S_FALSECONVTOL", "NL2S_SOLTOL", "NM_MAXITER", "NM_OPTTOL",
                   "NM_INITIAL_SIMPLEX", "NM_NRESTARTS", "NM_PENALTYPARAM", "VF13_MAXITER", "VF13_OPTTOL",
                   "VF13_MAXABSSTEP", "VF13_PRINTLEVEL", "HYP_MAXITER", "HYP_OPTTOL", "HYP_MAXLINESEARCHES",
                   "HYP_QPMODE", "HYP_STEPSIZE", "HYP_PRINTLEVEL", "HYP_PRINTFREQ"}));
  std::vector<std::string> lines = QL_RenderRegistrations(o);
  EXPECT_EQ(lines[3], "EQNTOL own 0 \"Absolute equation tolerance\"");
  EXPECT_EQ(lines[4], "CHANGETOL own 0 \"Absolute equation tolerance\"");
  EXPECT_EQ(lines[23], "COMINTERVALWITHUOM own 0 \"Integrator communication interval\"");
}

TEST_F(SolverOptionsTest, OptionsHoldTheirTabledValuesAndBounds) {
  auto s = Options();
  QL_SOLVEROPTIONSSTRUCT& o = options(*s);
  // A bound the statements leave is the framework's, or its type's.
  const double none = QL_REALPARAMETER(true).UPPER().Real();
  const double noInt = QL_INTEGERPARAMETER(true).UPPER().Real();
  struct Row {
    QL_VarParam* p;
    double value, lower, upper;
  };
  const Row rows[] = {
      {&o.ABSTOL, 1e-5, 0, 1},
      {&o.EQNTOL, 1e-6, 0, 1},
      {&o.NL_MAXVARSTEP, 20, 1, 100},
      {&o.NL_MAXITER, 100, 0, 1000000},
      {&o.NL_MAXDIVSTEPS, 50, 0, 10000},
      {&o.NL_HIRESIDUAL, 0, 0, noInt},
      {&o.INT_TESTSANDAVARS, 0, 0, 1},
      {&o.INT_RELTEARTOL, 0.05, 1e-15, none},
      {&o.INT_MAXSTEPSIZE, 1, 1e-15, none},
      {&o.COMMUNICATIONINTERVAL, 0.01, 1e-10, none},
      {&o.COMINTERVALWITHUOM, 0.01, 1e-10, 1e10},
      {&o.NL2S_ABSFUNCTOL, 1e-20, 1e-20, 1},
      {&o.NL2S_RELFUNCTOL, 1e-4, 0, 0.1},
      {&o.NM_MAXITER, 500, 1, noInt},
      {&o.NM_PENALTYPARAM, 1, 1e-16, 1e30},
      {&o.VF13_MAXITER, 100, 1, 99999},
      {&o.VF13_MAXABSSTEP, 100, 0, 1e10},
      {&o.VF13_PRINTLEVEL, 0, -1, noInt},
      {&o.HYP_MAXLINESEARCHES, 5, 1, 100000},
      {&o.HYP_QPMODE, 0, 0, 1},
      {&o.HYP_STEPSIZE, 0.5, 1e-20, 1},
      {&o.HYP_PRINTFREQ, 1, 1, noInt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.p->Name());
    EXPECT_DOUBLE_EQ(r.p->Real(), r.value);
    EXPECT_DOUBLE_EQ(r.p->GetProperty("LOWER", r.p->QL_DefaultLOWER(), 0).Real(), r.lower);
    EXPECT_DOUBLE_EQ(r.p->GetProperty("UPPER", r.p->QL_DefaultUPPER(), 0).Real(), r.upper);
  }
  for (QL_LOGICALPARAMETER* p : {&o.INT_ITPLTOCOMTIME, &o.INT_LOCATEIEVENTS, &o.INT_REINITAFTERIE})
    EXPECT_TRUE(p->v()) << p->Name();
  EXPECT_EQ(o.INT_ENFORCEMINSTEP.v(), 0);
  EXPECT_STREQ(o.COMINTERVALWITHUOM.QL_DefaultBASEUOMNAME()->AsText(), "hr");
  // The option texts, as written.
  EXPECT_STREQ(o.INTEGRATOR.v(), "Implicit Euler");
  EXPECT_STREQ(o.ESTIMATION_SOLVER.v(), "NL2SOL");
  EXPECT_STREQ(o.ESTIMATIONPRINTLEVEL.v(), "Medium");
  EXPECT_STREQ(o.PRINTLEVEL.v(), "Medium");
  EXPECT_STREQ(o.HYP_PRINTLEVEL.v(), "Errors Only");
}

TEST_F(SolverOptionsTest, BoundsAcceptAndRefuseAsTabled) {
  for (const char* accepted : {"VF13_PRINTLEVEL=-1", "HYP_QPMODE=1", "INT_TESTSANDAVARS=1", "NL_MAXITER=0"})
    EXPECT_EQ(ErrorOf([&] { Options({accepted}); }), "") << accepted;
  const struct {
    const char* setting;
    const char* error;
  } refused[] = {
      {"HYP_QPMODE=2", "HYP_QPMODE = 2 lies outside its bounds [0, 1]"},
      {"INT_TESTSANDAVARS=-1", "INT_TESTSANDAVARS = -1 lies outside its bounds [0, 1]"},
      {"NL_MAXVARSTEP=0", "NL_MAXVARSTEP = 0 lies outside its bounds [1, 100]"},
      {"NL2S_ABSFUNCTOL=1e-21", "NL2S_ABSFUNCTOL = 1e-21 lies outside its bounds [1e-20, 1]"},
  };
  for (const auto& r : refused) EXPECT_THAT(ErrorOf([&] { Options({r.setting}); }), HasSubstr(r.error));
}

// Value, then lower bound, then upper bound for each option, 1 to 109.
TEST_F(SolverOptionsTest, StatementsRunOnceEachInTheirNumberedOrder) {
  QL_SOLVEROPTIONSSTRUCT o;
  std::vector<std::string> lines = AssignOnceInOrder(o, 109);
  ASSERT_EQ(lines.size(), 109u);
  EXPECT_EQ(lines[41], "assign INT_ITPLTOCOMTIME = true (b=7 a=5 k=42)");
  EXPECT_EQ(lines[55], "assign ESTIMATION_SOLVER = \"NL2SOL\" (b=7 a=5 k=56)");
  EXPECT_EQ(lines[91], "assign VF13_PRINTLEVEL = 0 (b=7 a=5 k=92)");
  EXPECT_EQ(lines[92], "assign VF13_PRINTLEVEL.LOWER = -1 (b=7 a=5 k=93)");
  EXPECT_EQ(lines[106], "assign HYP_PRINTLEVEL = \"Errors Only\" (b=7 a=5 k=107)");
}

}  // namespace
