// The stream specification structure: its members, the starting values its
// assignments give, and the normalisation of the entered fractions on a mole
// or mass fraction basis, worked by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "frame/exports.h"
#include "streams/streamstruct.h"
#include "tests/host/host_fixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

const TableTypeSource& Types() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("STREAMSTRUCT", [] { return QL_MakeInstance<QL_STREAMSTRUCT>(); });
    return t;
  }();
  return table;
}

class StreamStructTest : public HostTest {
 protected:
  QL_STREAMSTRUCT& Build(const std::vector<std::string>& components, const std::vector<std::string>& settings) {
    session_ = std::make_unique<HostSession>(Types(), "STREAMSTRUCT");
    session_->SetComponents(components);
    for (const auto& a : settings) session_->Set(a);
    session_->Build();
    return static_cast<QL_STREAMSTRUCT&>(session_->root());
  }
  std::unique_ptr<HostSession> session_;
};

std::vector<double> Values(QL_ARRAY_S<QL_FRACTIONPARAM>& a, const std::vector<std::string>& components) {
  std::vector<double> out;
  for (const auto& c : components) out.push_back(a.Find(c).Real());
  return out;
}

MATCHER_P(Near, expected, "") {
  if (arg.size() != expected.size()) return false;
  for (size_t i = 0; i < arg.size(); ++i)
    if (std::abs(arg[i] - expected[i]) > 1e-12) return false;
  return true;
}

TEST_F(StreamStructTest, NormalisesTheEnteredFractionsOfItsBasis) {
  const std::vector<std::string> three = {"BENZENE", "TOLUENE", "WATER"};
  const std::vector<std::string> two = {"BENZENE", "TOLUENE"};
  const double third = 1.0 / 3.0;
  struct Case {
    const char* what;
    std::vector<std::string> components;
    std::vector<std::string> settings;
    std::vector<double> z, zm;
    int normalised;  // fractions that statement 14 or 15 assigns
  } cases[] = {
      {"mole fractions", three,
       {"COMPBASIS=Mole fraction", "ZR[BENZENE]=0.2", "ZR[TOLUENE]=0.1", "ZR[WATER]=0.1"},
       {0.5, 0.25, 0.25}, {third, third, third}, 3},
      {"the basis in capitals", three,
       {"COMPBASIS=MOLE FRACTION", "ZR[BENZENE]=0.2", "ZR[TOLUENE]=0.1", "ZR[WATER]=0.1"},
       {0.5, 0.25, 0.25}, {third, third, third}, 3},
      {"mass fractions", two, {"COMPBASIS=Mass fraction", "ZMR[BENZENE]=0.3", "ZMR[TOLUENE]=0.1"}, {0.5, 0.5},
       {0.75, 0.25}, 2},
      {"mass fractions by default", two, {"ZMR[BENZENE]=0.3", "ZMR[TOLUENE]=0.1"}, {0.5, 0.5}, {0.75, 0.25}, 2},
      {"mole fractions entered on a mass basis", two, {"ZR[BENZENE]=0.3", "ZR[TOLUENE]=0.1"}, {0.5, 0.5},
       {0.5, 0.5}, 2},
      // Nothing to normalise: Z keeps its even start.
      {"all zero", three, {"COMPBASIS=Mole fraction", "ZR[BENZENE]=0", "ZR[TOLUENE]=0", "ZR[WATER]=0"},
       {third, third, third}, {third, third, third}, 0},
      {"a mole concentration", two, {"COMPBASIS=Mole concentration", "ZR[BENZENE]=0.3", "ZR[TOLUENE]=0.1"},
       {0.5, 0.5}, {0.5, 0.5}, 0},
      {"a mass concentration", two, {"COMPBASIS=Mass concentration", "ZMR[BENZENE]=0.3", "ZMR[TOLUENE]=0.1"},
       {0.5, 0.5}, {0.5, 0.5}, 0},
      {"one component", {"BENZENE"}, {"COMPBASIS=Mole fraction", "ZR[BENZENE]=0.4"}, {1.0}, {1.0}, 1},
  };
  for (const auto& c : cases) {
    QL_STREAMSTRUCT& s = Build(c.components, c.settings);
    EXPECT_THAT(Values(s.Z, c.components), Near(c.z)) << c.what;
    EXPECT_THAT(Values(s.ZM, c.components), Near(c.zm)) << c.what;
    // The statements once more over the settings in place (the host's first
    // round ran before the settings reached the new elements).
    Log();
    s.ExecuteAssignments(1000, 0);
    std::set<std::string> normalised;
    for (const auto& line : LogLines("assign "))
      if (line.find(" k=14)") != std::string::npos || line.find(" k=15)") != std::string::npos)
        normalised.insert(line.substr(0, line.find(" = ")));
    EXPECT_EQ(normalised.size(), static_cast<size_t>(c.normalised)) << c.what;
  }
}

TEST_F(StreamStructTest, StartsFromItsOwnValuesWhateverTheFlowBasis) {
  for (const char* basis : {"Mass", "Mole"}) {
    QL_STREAMSTRUCT& s = Build({"BENZENE", "TOLUENE", "WATER", "ETHANOL"}, {std::string("FLOWBASIS=") + basis});
    EXPECT_STREQ(s.FLOWBASIS.String(), basis);
    EXPECT_STREQ(s.COMPBASIS.String(), "Mass fraction");
    EXPECT_EQ(s.T.Real(), 25.0);
    EXPECT_EQ(s.P.Real(), 1.0);
    EXPECT_EQ(s.F.Real(), 0.0) << basis;
    EXPECT_EQ(s.FM.Real(), 0.0) << basis;
    EXPECT_STREQ(s.PHASE.String(), "Vapor");
    for (const char* c : {"BENZENE", "TOLUENE", "WATER", "ETHANOL"}) {
      EXPECT_EQ(s.C.Find(c).Real(), 0.25) << c;
      EXPECT_EQ(s.CM.Find(c).Real(), 0.25) << c;
      EXPECT_EQ(s.ZR.Find(c).Real(), 0.25) << c;
    }
  }
}

TEST_F(StreamStructTest, AnEmptyComponentListLeavesEmptyArrays) {
  SetComponents({});
  QL_STREAMSTRUCT s;
  s.COMPBASIS.AssignUser(RQValue("Mole fraction"));
  RunBuildSteps(s);
  for (QL_Matrix* a : std::initializer_list<QL_Matrix*>{&s.Z, &s.ZM, &s.ZR, &s.ZMR, &s.C, &s.CM})
    EXPECT_EQ(a->Count(), 0u);
  EXPECT_STREQ(s.PHASE.String(), "Vapor");
}

TEST_F(StreamStructTest, RegistersItsParametersAndDeclaresNoEquation) {
  QL_STREAMSTRUCT s;
  std::vector<std::string> names, descriptions;
  for (const auto& e : s.Properties()) {
    if (e.name == "ComponentList") continue;
    names.push_back(e.name);
    descriptions.push_back(e.description ? e.description : "");
  }
  EXPECT_THAT(names, ElementsAre("FLOWBASIS", "COMPBASIS", "T", "P", "Z", "ZM", "ZR", "ZMR", "C", "CM", "F", "FM",
                                 "PHASE"));
  EXPECT_THAT(descriptions, ElementsAreArray({"Flow basis", "Composition basis", "Temperature", "Pressure",
                                              "Mole fraction", "Mass fraction", "Mole fraction", "Mass fraction",
                                              "Mole concentration", "Mass concentration", "Mole flow", "Mass flow",
                                              "Phase"}));

  SetComponents({"BENZENE", "TOLUENE"});
  RunBuildSteps(s);
  EquationRun run = RunEquations(s);
  EXPECT_EQ(s.Book().ownEqnCount, 0);
  EXPECT_EQ(run.entries, 0);
  EXPECT_EQ(QL_CheckAgreement(s), "");
}

}  // namespace
