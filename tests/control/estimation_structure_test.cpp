// What the estimation structures share: their identity, their type test,
// and that they declare no equation, passing a failing base's status on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>

#include "estimation_fixture.h"

namespace {

class EstimationStructureTest : public EstimationTest, public ::testing::WithParamInterface<std::string> {};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST_P(EstimationStructureTest, IdentifiesItselfAndDeclaresNoEquation) {
  QL_ModelType* m = EstimationTypes().Create(GetParam());
  ASSERT_NE(m, nullptr);
  const std::string identity = "Structure " + GetParam() + "\tV12";
  EXPECT_EQ(m->QL_DefaultDESCRIPTION(), identity);
  EXPECT_TRUE(m->ContainerDerivesFrom(Lower(identity).c_str()));
  EXPECT_FALSE(m->ContainerDerivesFrom(GetParam().c_str()));
  for (const auto& e : m->Properties()) EXPECT_EQ(e.member->Owner(), m) << e.name;

  RunBuildSteps(*m);
  QL_ModelType::m_stLastGroup = 700;
  EquationRun run = RunEquations(*m);
  EXPECT_EQ(run.setUp, 0);
  EXPECT_EQ(run.jac, 0);
  EXPECT_EQ(run.entries, 0);
  EXPECT_TRUE(m->IncidenceEvents().empty());
  EXPECT_TRUE(m->ExprEvents().empty());

  m->injectedSetUpStatus = -3;
  EXPECT_EQ(m->SetUpEquations(), -3);
  m->Release();
}

INSTANTIATE_TEST_SUITE_P(Estimation, EstimationStructureTest,
                         ::testing::Values("MEASUREMENTSTRUCT", "ESTIMATEDVARSTRUCT"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
