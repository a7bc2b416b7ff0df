// What holds for each of the six operating-step types: its identity text,
// matched without regard to case, and the equations it adds of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>

#include "control/opsteps/changestruct.h"
#include "control/opsteps/contparamstruct.h"
#include "control/opsteps/operatingstepmodel.h"
#include "control/opsteps/operatingstepstruct.h"
#include "control/opsteps/solveroptionsstruct.h"
#include "control/opsteps/trigger.h"
#include "platform/framework/ql_record.h"
#include "tests/support/fixture.h"

namespace {

class OpStepTypesTest : public FrameworkTest {};

TEST_F(OpStepTypesTest, EachAnswersToItsIdentityInAnyCaseAndAddsItsOwnEquations) {
  struct Row {
    const char* identity;
    std::function<QL_ModelType*()> make;
    int own;  // equations of its own, built alone with its defaults
  };
  const Row rows[] = {
      {"Model TRIGGER\tV12", [] { return new QL_TRIGGER; }, 2},
      {"Model OPERATINGSTEPMODEL\tV12", [] { return new QL_OPERATINGSTEPMODEL; }, 3},
      {"Structure OPERATINGSTEPSTRUCT\tV12", [] { return new QL_OPERATINGSTEPSTRUCT; }, 2},
      {"Structure CHANGESTRUCT\tV12", [] { return new QL_CHANGESTRUCT; }, 0},
      {"Structure SOLVEROPTIONSSTRUCT\tV12", [] { return new QL_SOLVEROPTIONSSTRUCT; }, 0},
      {"Structure CONTPARAMSTRUCT\tV12", [] { return new QL_CONTPARAMSTRUCT; }, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.identity);
    std::unique_ptr<QL_ModelType> m(r.make());
    EXPECT_STREQ(m->QL_DefaultDESCRIPTION(), r.identity);
    std::string lower = r.identity;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(m->ContainerDerivesFrom(lower.c_str()));
    EXPECT_FALSE(m->ContainerDerivesFrom("Structure STEAMPTOT\tV12"));
    EquationRun run = RunEquations(*m);
    EXPECT_EQ(run.setUp, r.own);
    EXPECT_EQ(run.jac, r.own);
    EXPECT_EQ(QL_CheckAgreement(*m), "");
    if (r.own == 0) {
      EXPECT_EQ(run.entries, 0);
    }
  }
}

}  // namespace
