// What the four estimation structures share: their identity, their type test,
// their properties in registration order, and that they declare no equation,
// passing a failing base's status on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "estimation_fixture.h"

using ::testing::ElementsAreArray;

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
                         ::testing::Values("MEASUREMENTSTRUCT", "EXPERIMENTSTRUCT", "FITTINGCASESTRUCT",
                                           "ESTIMATEDVARSTRUCT"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The registration order of the experiment, the fitting case and the
// estimated variable, after the component list their base registers, and
// their descriptions: the system's own texts, misspellings included.
TEST_F(EstimationTest, StructuresRegisterTheirPropertiesInOrder) {
  const std::map<std::string, std::vector<std::string>> cases = {
      {"EXPERIMENTSTRUCT",
       {"MEASUREMENTSET",
        "MEASUREMENTS",
        "MEASUREMENTDESCRIPTIONSET",
        "MEASUREMENTNAME",
        "DUMMYDOSE",
        "NDOSES",
        "QL_DOSESZW_SET1",
        "DOSESZW",
        "REACTOR",
        "DOSESET",
        "DOSES",
        "DEFAULTFEEDSET",
        "FEEDSET",
        "MATERIALADDSET",
        "SIDEDRAWSET",
        "USERFEEDSET",
        "FEEDS",
        "PRODUCTSET",
        "STREAMSET",
        "PRODUCTS",
        "EXPERIMENTDESC",
        "NPTS",
        "NPTSSET",
        "QL_TIMES_SET1",
        "TIMES",
        "MEASUREMENTTYPE",
        "PHASETYPE",
        "STREAMIDTYPE",
        "COMPONENTIDTYPE",
        "QL_EXCLUDEFROMEXPERIMENT_SET1",
        "EXCLUDEFROMEXPERIMENT",
        "INERT",
        "INERTMISSINGMESSAGE",
        "INERTMISSING",
        "TIMEVALUE",
        "DUTYVALUES",
        "TEMPERATUREVALUES",
        "PRESSUREVALUES",
        "MOLEFRACVALUES",
        "MASSFRACVALUES",
        "MOLARCONCVALUES",
        "MASSCONCVALUES",
        "MOLEFLOWVALUES",
        "MASSFLOWVALUES",
        "VOLUMEFLOWVALUES",
        "MOLARHOLDUPVALUES",
        "MASSHOLDUPVALUES",
        "MOLEDOSAGEVALUES",
        "MASSDOSAGEVALUES",
        "VOLUMEDOSAGEVALUES",
        "NRXNCFG",
        "IRXNCFG"}},
      {"FITTINGCASESTRUCT",
       {"EXPERIMENTSSET",
        "ACTIVEEXPERIMENTSSET",
        "REACTIONMODEL",
        "FITTINGOPTION",
        "EXPERIMENTACTIVE",
        "EXPERIMENTCONSISTENCY",
        "BASEEXPERIMENT",
        "EXPERIMENTWEIGHT",
        "EXPERIMENTTEMP",
        "EXPERIMENTSPEC",
        "AVAILABLEVARSSET",
        "RATECONSTANTSSET",
        "ORDERSSET",
        "ARRHENIUSSET",
        "DHRXNSET",
        "CUSTOMSET",
        "FITTINGRESULTSPRESENT",
        "BASEPARAMETERSSET",
        "AVAILABLEVARS",
        "SELECTEDVARSSET",
        "UNSELECTEDVARSSET",
        "ESTIMATEDVARSSET",
        "MODIFIEDSINCELASTFIT",
        "REACTIONMODIFIED",
        "EXPERIMENTMODIFIED",
        "RXNMODELSSETMODIFIED",
        "EXPERIMENTSSETMODIFIED",
        "PHASEEQUILIBRIUMMODIFIED",
        "CORRELATION",
        "SUMOFWEIGHTEDSQUARESERROR",
        "LEGALSTRUCTURE",
        "HAVELEGALEXPERIMENT",
        "LEGALITYMESSAGE",
        "FLOWSHEETCONSTRAINTTEXT",
        "NUMBEROFACTIVEEXPERIMENTS",
        "EXPERIMENTRESULTS"}},
      {"ESTIMATEDVARSTRUCT",
       {"ALIAS",
        "VARNAME",
        "ISREACTORVAR",
        "REACTIONMODELNAME",
        "REACTIONNAME",
        "COMPONENTNAME",
        "KINETICMODELNAME",
        "PARAMETERNAME",
        "SPECV",
        "BASEPARAMETER",
        "MULTIPLIER",
        "INITIALVAL",
        "ESTIMATEDVAL",
        "DEFAULTVAL",
        "DEFAULTUPPER",
        "DEFAULTLOWER",
        "DEFAULTUOM",
        "QLNVARVAL",
        "QLNVARUNIT",
        "UNIT",
        "LOWERBOUND",
        "UPPERBOUND",
        "SCALEV",
        "STDERROR",
        "L95",
        "U95"}},
  };
  const std::map<std::string, std::map<std::string, std::string>> descriptions = {
      {"EXPERIMENTSTRUCT",
       {{"DEFAULTFEEDSET", "Deafult set of continuous feed streams available depending on reactor phases"},
        {"FEEDSET", "Set of continuous feed streams in the reactor"},
        {"MATERIALADDSET", "Set of material addition objects defined in the block"},
        {"SIDEDRAWSET", "Set of side draws defined in the block"},
        {"USERFEEDSET", "Set of user defined feed streams"},
        {"EXPERIMENTDESC", "Experiment description"},
        {"TIMES", "Measurement time"},
        {"MEASUREMENTTYPE", "Dummy parameter for GUI purposes"},
        {"PHASETYPE", "Dummy parameter for GUI purposes"},
        {"STREAMIDTYPE", "Dummy parameter for GUI purposes"},
        {"COMPONENTIDTYPE", "Dummy parameter for GUI purposes"},
        {"EXCLUDEFROMEXPERIMENT", "Used to Include/Exclude a row from the Measurements grid"},
        {"INERT", "Inert required to calculate initial holdups for system containing vapor phase"},
        {"NRXNCFG", "Number of Reactions to configure"}}},
      {"FITTINGCASESTRUCT",
       {{"REACTIONMODEL", "Reaction model to be fitted"},
        {"FITTINGOPTION", "Fitting option"},
        {"MODIFIEDSINCELASTFIT", "Flag used to tell the Fitting Case that something has changed since the last fit"},
        {"REACTIONMODIFIED", "Flag used to tell the Fitting Case that reaction model has changed"},
        {"EXPERIMENTMODIFIED", "Flag used to tell the Fitting Case that experiment has changed"},
        {"RXNMODELSSETMODIFIED", "Flag to indicate that a reaction model has been added or removed"},
        {"EXPERIMENTSSETMODIFIED", "Flag to indicate that an experiment has been added or removed"},
        {"PHASEEQUILIBRIUMMODIFIED", "Flag used to tell the Fitting Case that the phase equilibrium spec has changed"},
        {"CORRELATION", "Correlaton matrix for estimated variables"}}},
      {"ESTIMATEDVARSTRUCT", {}},
  };
  const size_t counts[] = {52, 36, 26};
  size_t n = 0;
  for (const char* type : {"EXPERIMENTSTRUCT", "FITTINGCASESTRUCT", "ESTIMATEDVARSTRUCT"}) {
    QL_ModelType* m = EstimationTypes().Create(type);
    std::vector<std::string> names;
    for (const auto& e : m->Properties()) names.push_back(e.name);
    std::vector<std::string> expected = cases.at(type);
    EXPECT_EQ(expected.size(), counts[n++]) << type;
    expected.insert(expected.begin(), "ComponentList");
    EXPECT_THAT(names, ElementsAreArray(expected)) << type;
    const auto& described = descriptions.at(type);
    for (const auto& e : m->Properties()) {
      EXPECT_EQ(e.kind, e.name == "IRXNCFG" ? QL_PropertyKind::GlobalStructureRef : QL_PropertyKind::Own)
          << type << "." << e.name;
      auto d = described.find(e.name);
      if (d == described.end())
        EXPECT_EQ(e.description, nullptr) << type << "." << e.name;
      else
        EXPECT_STREQ(e.description, d->second.c_str()) << type << "." << e.name;
    }
    m->Release();
  }
}

}  // namespace
