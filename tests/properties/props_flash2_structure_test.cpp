// The flash model's structure: registrations, assignment statements, equation
// names, groups, trees and counts under every option, and its failures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "flash2_solve.h"
#include "platform/framework/ql_record.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// ---- Counts ------------------------------------------------------------------------

// Options of one build, and the own equation count for n components.
struct CountCase {
  const char* flashBasis;
  const char* propMode;
  const char* polymer;
  const char* effType;
  const char* damping;
  int base;
  int perComponent;
};

const CountCase kCounts[] = {
    {"Equation", "Rigorous", "No", "Vaporization", "Off", 14, 2},
    {"Equation", "Rigorous", "No", "Murphree", "Off", 14, 2},
    {"Equation", "Rigorous", "Yes", "Vaporization", "Off", 14, 3},
    {"Equation", "Rigorous", "Yes", "Murphree", "Off", 14, 3},
    {"Equation", "Local", "No", "Vaporization", "Off", 15, 3},
    {"Equation", "Local", "Yes", "Murphree", "On", 15, 3},
    {"SmoothEquation", "Rigorous", "No", "Vaporization", "Off", 13, 2},
    {"SmoothEquation", "Rigorous", "Yes", "Murphree", "Off", 13, 3},
    {"SmoothEquation", "Local", "No", "Murphree", "On", 14, 3},
    {"Procedure", "Local", "No", "Murphree", "On", 14, 3},
    {"Procedure", "Rigorous", "Yes", "Vaporization", "Off", 14, 3},
    {"ProcedurePH", "Rigorous", "No", "Vaporization", "Off", 14, 3},
    {"ProcedurePH", "Local", "Yes", "Vaporization", "Off", 14, 3},
    {"ProcedurePV", "Rigorous", "No", "Vaporization", "Off", 14, 3},
    {"ProcedurePV", "Rigorous", "Yes", "Murphree", "On", 14, 3},
    {"ProcedureTV", "Rigorous", "No", "Vaporization", "Off", 14, 3},
    {"ProcedureTV", "Local", "Yes", "Vaporization", "Off", 14, 3},
};

// The user's options on a model's own parameters, and the parent's EFFTYPE.
template <class M>
void ChooseOptions(M& m, QL_STRINGPARAMETER& effType, const CountCase& c) {
  m.FLASHBASIS.AssignUser(RQValue(c.flashBasis));
  m.PROPMODE.AssignUser(RQValue(c.propMode));
  m.POLYMERPROP.AssignUser(RQValue(c.polymer));
  m.PROPDAMPING.AssignUser(RQValue(c.damping));
  effType.AssignUser(RQValue(c.effType));
}

// SetUpEquations and JacPattern agree and count the formula's equations.
void ExpectCount(QL_ModelType& m, const QL_LevelBook& book, int expected) {
  EquationRun run = RunEquations(m);
  EXPECT_EQ(QL_CheckAgreement(m), "");
  EXPECT_EQ(QL_CheckTrees(m), "");
  EXPECT_EQ(book.ownEqnCount, expected);
  EXPECT_EQ(run.setUp, expected);
  EXPECT_EQ(run.jac, expected);
}

class Flash2CountTest : public FrameworkTest, public ::testing::WithParamInterface<CountCase> {};

const std::vector<std::string> kThree = {"BENZENE", "TOLUENE", "ACETONE"};

TEST_P(Flash2CountTest, BothFormsCountTheSameEquationsForAnyNumberOfComponents) {
  const CountCase& c = GetParam();
  // Polymer builds need segments; the list's option gives them.
  QL_Session::Get().SetListOption("Default", "SEGMENTS", {"A", "B"});
  for (size_t n : {size_t{0}, size_t{1}, size_t{3}}) {
    SCOPED_TRACE(n);
    SetComponents(std::vector<std::string>(kThree.begin(), kThree.begin() + static_cast<long>(n)));
    const int expected = c.base + c.perComponent * static_cast<int>(n);
    {
      QL_PROPS_FLASH2 m;
      ChooseOptions(m, m.EFFTYPE, c);
      RunBuildSteps(m);
      ExpectCount(m, m.Book(), expected);
    }
    {
      QL_FLASH2HOLDER h;
      RunBuildSteps(h);
      auto& sub = h.PFLASH2.Find(1);
      ChooseOptions(sub, h.EFFTYPE, c);
      RunBuildSteps(h);
      ExpectCount(sub, sub.Book(), expected);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBranch, Flash2CountTest, ::testing::ValuesIn(kCounts), [](const auto& info) {
  const CountCase& c = info.param;
  return std::string(c.flashBasis) + "_" + c.propMode + "_" + c.polymer + "_" + c.effType + "_" + c.damping;
});

}  // namespace
