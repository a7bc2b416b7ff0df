// What the column tests share: a stage that carries the internals data by name
// and holds one internals model, the column types as a host type table, and a
// driver that builds, solves and lists an instance the way the host does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "column/internalszw.h"
#include "host/newton.h"
#include "host/session.h"
#include "stage_host.h"
#include "tests/support/fixture.h"

// A stage for the tests: the stage's internals data (the panel and downcomer
// arrays over 1..4 and 1..3), the options the internals model reads by name,
// and INTERNALS over {1}.
class QL_TESTSTAGE : public QL_Generated<QL_TESTSTAGE, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTSTAGE)
  static const char* IdentityText() { return "Model TESTSTAGE\tV12"; }

  QL_STAGE_INTERNALS_DATA(QL_MEMBER_DECLARE)
  QL_STRINGPARAMETER INITMODE{true};
  QL_STRINGPARAMETER PACKINGHOLDUPFORM{true};
  QL_STRINGPARAMETER PRESSUREHOLDUPS{true};
  QL_STRINGPARAMETER VALIDPHASES{true};
  QL_ARRAY_I<QL_INTERNALSZW, QL_INTERNALSZW> INTERNALS;
  QL_INTEGERSET QL_INTERNALS_SET1;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  QL_INTERNALSZW& Internals() { return INTERNALS.Find(1); }
};

class ColumnTest : public FrameworkTest {
 protected:
  // A new instance of TRAY_FLOOD, PACK_FLOOD, INTERNALSZW or TESTSTAGE with
  // the settings ("PATH=VALUE"), built.
  QL_ModelType& Build(const std::string& type, const std::vector<std::string>& settings,
                      const std::vector<std::string>& components = {});
  // Newton from the values in place; the largest residual at the end. The
  // divergence bound is raised where a state legitimately holds huge values.
  double Solve(double divergence = NewtonOptions().divergence);
  // The residual of the equation of that name at the values in place (for a
  // run-time IF, of the branch its condition picks there).
  double ResidualOf(const std::string& name);
  // Every equation's label ("instance (kind): name (equation n, group g)")
  // and residual at the values in place, in row order; what went wrong in
  // the evaluation, if anything, in failure.
  std::vector<std::pair<std::string, double>> Residuals(std::string* failure = nullptr);
  // The equations an instance declared, "name g<offset>" with the offset from
  // its group base, in order; procedure equations included.
  static std::vector<std::string> Declared(const QL_ModelType& m);
  // The equations an instance declared with their indices, in order;
  // procedure equations included.
  static std::vector<std::pair<std::string, int>> Indices(const QL_ModelType& m);
  // The number of equation indices an instance took (the branches of a
  // run-time IF share one; a procedure takes one per output).
  static int EquationCount(const QL_ModelType& m);
  // The S-expression of the first equation of that name.
  static std::string Tree(const QL_ModelType& m, const std::string& name);

  // Checks that the start system is square, then solves it as Solve does.
  double SolveSquare();
  // A variable's value.
  static double R(QL_VarParam& v) { return v.Real(); }

  std::unique_ptr<HostSession> session_;
};

// The column tests over the test components LIGHT and HEAVY, loaded for each
// test and cleared after it.
class TestComponentsTest : public ColumnTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The stage tests: the stage in its test parent over the test components.
class StageTest : public TestComponentsTest {
 protected:
  // A fresh parent over the components with the first settings, built; then
  // connect makes the stage's connections, each group of later settings is
  // applied and the parent built again, and the equations are built.
  QL_STAGEZW& StageHost(const std::vector<std::string>& components, const std::vector<std::string>& first,
                        const std::function<void(QL_STAGEZW&)>& connect = {},
                        const std::vector<std::vector<std::string>>& later = {});
  QL_STAGEZW& Stage() { return static_cast<QL_STAGEHOST&>(session_->root()).Stage(); }
};

// The settings of a followed by those of b.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b);

// "X.SPEC=fixed" and "X=value" for each pair.
std::vector<std::string> Fixed(const std::vector<std::pair<std::string, std::string>>& values);
