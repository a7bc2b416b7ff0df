// The batch column block's first assignment body: its protocol (the base's
// arguments and status, the stamps every statement carries, the two passes
// over the index sets) and the values it gives the flowsheet globals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "frame/exports.h"
#include "platform/framework/ql_session.h"
#include "tests/support/fixture.h"
#include "top/dornavel.h"

namespace {

struct Releaser {
  void operator()(QL_DORNAVEL* b) const { b->Release(); }
};
using Block = std::unique_ptr<QL_DORNAVEL, Releaser>;

Block NewBlock() { return Block(static_cast<QL_DORNAVEL*>(QL_MakeInstance<QL_DORNAVEL>())); }

RQValue Strs(std::vector<std::string> v) { return RQValue::MakeStrSet(std::move(v)); }

class DornavelAssignmentsTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    SetComponents({"BENZENE", "TOLUENE"});
  }
};

// The flowsheet globals ---------------------------------------------------------------------

struct GlobalRow {
  int k;
  const char* name;
  RQValue value;
};

TEST_F(DornavelAssignmentsTest, GivesEachFlowsheetGlobalItsValueAndKind) {
  Block b = NewBlock();
  RunBuildSteps(*b);
  const std::vector<GlobalRow> rows = {
      {1, "QL_TIMEUNIT", RQValue("Hours")},
      {2, "QXVERSION", RQValue("10.2")},
      {3, "QL_RUNMODE", RQValue("Steady State")},
      {4, "ASEFLOW_SCALE", RQValue(1e-9)},
      {5, "ASSFLOW_SCALE", RQValue(1e-6)},
      {6, "ASSMOM_SCALE", RQValue(0.001)},
      {7, "ASTMOM_SCALE", RQValue(1000.0)},
      {8, "ATTSET", Strs({"FRAGFLOW", "HTHFLOW", "LCB", "LSMOM", "SCB", "SMOM", "TMOM", "ZMOM"})},
      {9, "BAR_TO_N_M2", RQValue(100000.0)},
      {10, "BARM3_TO_GJ", RQValue(0.0001)},
      {11, "C_TO_K", RQValue(273.15)},
      {12, "CATATTSET", Strs({"CDSFLOW", "CPSFLOW"})},
      {13, "CATSITEATTSET", Strs({"CIONFLOW", "CISFLOW", "CVSFLOW", "P0FLOW", "PT0FLOW"})},
      {14, "CAUSR1COMPS", Strs({})},
      {15, "CAUSR2COMPS", Strs({})},
      {16, "CAUSR3COMPS", Strs({})},
      {17, "CAUSR4COMPS", Strs({})},
      {18, "CAUSR5COMPS", Strs({})},
      {19, "CAUSRACOMPS", Strs({})},
      {20, "CAUSRATTS", Strs({"ELEM1", "ELEM10", "ELEM2", "ELEM3", "ELEM4", "ELEM5", "ELEM6", "ELEM7", "ELEM8", "ELEM9"})},
      {21, "CAUSRBCOMPS", Strs({})},
      {22, "CAUSRCCOMPS", Strs({})},
      {23, "CAUSRDCOMPS", Strs({})},
      {24, "CAUSRECOMPS", Strs({})},
      {25, "CDSFLOW_SCALE", RQValue(1e-6)},
      {26, "CIONFLOW_SCALE", RQValue(1e-9)},
      {27, "CIS_FLOW_SCALE", RQValue(0.001)},
      {28, "CISFLOW_SCALE", RQValue(1e-6)},
      {29, "CPSFLOW_SCALE", RQValue(1e-6)},
      {30, "CPW", RQValue(75.4425)},
      {31, "CVSFLOW_SCALE", RQValue(1e-6)},
      {32, "DEL_FL", RQValue(-0.005)},
      {33, "DEL_FU", RQValue(-0.005)},
      {34, "DEL_PL", RQValue(0.0001)},
      {35, "DEL_PU", RQValue(5.0)},
      {36, "DEL_VL", RQValue(-0.005)},
      {37, "DEL_VU", RQValue(-0.005)},
      {38, "DELTA_T", RQValue(5.0)},
      {39, "DISTRIBUTION", RQValue("Off")},
      {40, "DISTTYPE", RQValue("MWD")},
      {41, "DPMAX", RQValue(5000.0)},
      {42, "DPMIN", RQValue(0.0)},
      {43, "DSEFLOW_SCALE", RQValue(1e-9)},
      {44, "DSSFLOW_SCALE", RQValue(1e-6)},
      {45, "DSSMOM_SCALE", RQValue(0.001)},
      {46, "DSTMOM_SCALE", RQValue(1000.0)},
      {47, "EPS", RQValue(1e-5)},
      {48, "F_MAX", RQValue(1000000.0)},
      {49, "F_MIN", RQValue(0.0)},
      {50, "FRAGFLOW_SCALE", RQValue(1e-6)},
      {51, "G", RQValue(9.80665)},
      {52, "GENANALATTS", Strs({"ELEM1", "ELEM10", "ELEM11", "ELEM12", "ELEM13", "ELEM14", "ELEM15", "ELEM16", "ELEM17", "ELEM18", "ELEM19", "ELEM2", "ELEM20", "ELEM3", "ELEM4", "ELEM5", "ELEM6", "ELEM7", "ELEM8", "ELEM9"})},
      {53, "GENANALCOMPS", Strs({})},
      {54, "GJ_S_TO_KW", RQValue(1000000.0)},
      {55, "GJ_TO_BARM3", RQValue(10000.0)},
      {56, "GJ_TO_KJ", RQValue(1000000.0)},
      {57, "GLOBALFLASHBASIS", RQValue("Equation")},
      {58, "GLOBALFLASHSMOOTHTOL", RQValue(1e-6)},
      {59, "GLOBALLIQHEAD", RQValue("No")},
      {60, "GLOBALLLSTABILITYCHECK", RQValue("On")},
      {61, "GLOBALPDEREVERSE", RQValue("Yes")},
      {62, "GLOBALPDRIVEN", RQValue(false)},
      {63, "GLOBALPOLMETHOD", RQValue("Procedure")},
      {64, "GLOBALPROPDAMPING", RQValue("Off")},
      {65, "GLOBALPROPMODE", RQValue("Rigorous")},
      {66, "GLOBALRFLOW", RQValue(false)},
      {67, "GLOBALRFLOWCOL", RQValue(false)},
      {68, "GLOBALSTREAMCLASS", RQValue("CONVEN")},
      {69, "GPC", RQValue("On")},
      {70, "HR_TO_S", RQValue(3600.0)},
      {71, "HTHFLOW_SCALE", RQValue(0.001)},
      {72, "J_TO_GJ", RQValue(1e-9)},
      {73, "KG_TO_N", RQValue(9.80665)},
      {74, "KMOLE_TO_MOLE", RQValue(1000.0)},
      {75, "KTC", RQValue(100.0)},
      {76, "KW_TO_GJ_HR", RQValue(0.0036)},
      {77, "KW_TO_W", RQValue(1000.0)},
      {78, "LARGE", RQValue(1e30)},
      {79, "LCB_SCALE", RQValue(0.001)},
      {80, "LEFLOW_SCALE", RQValue(1e-6)},
      {81, "LSFLOW_SCALE", RQValue(1e-6)},
      {82, "LSMOM_SCALE", RQValue(0.001)},
      {83, "LSTMOM_SCALE", RQValue(1000.0)},
      {84, "M_TO_MM", RQValue(1000.0)},
      {85, "MMH2O_TO_N_M2", RQValue(9.80665)},
      {86, "MWW", RQValue(18.01528)},
      {87, "N_M2_TO_BAR", RQValue(1e-5)},
      {88, "NINTERVALSCI", RQValue(10)},
      {89, "NINTERVALSNC", RQValue(10)},
      {90, "NPTSMWD", RQValue(100)},
      {91, "ONE", RQValue(1.0)},
      {92, "P0FLOW_SCALE", RQValue(1e-9)},
      {93, "P_MAX", RQValue(500.0)},
      {94, "P_MIN", RQValue(1e-5)},
      {95, "P_STD", RQValue(1.01325)},
      {96, "PI", RQValue(3.141593)},
      {97, "POLYMERSTREAMATTS", RQValue("No")},
      {98, "PROPFILTER", RQValue(0.0001)},
      {99, "PROXANALATTS", Strs({"ASH", "FC", "MOISTURE", "VM"})},
      {100, "PROXANALCOMPS", Strs({})},
      {101, "PT0FLOW_SCALE", RQValue(1e-9)},
      {102, "R", RQValue(8.31433)},
      {103, "RGAS", RQValue(0.0831433)},
      {104, "SATFLOW_SCALE", RQValue(0.001)},
      {105, "SCB_SCALE", RQValue(0.001)},
      {106, "SEGATTSET", Strs({"CIS-FLOW", "LEFLOW", "LSFLOW", "SFLOW", "TDBFLOW", "TRANSFLO", "XFLOW"})},
      {107, "SFLOW_SCALE", RQValue(0.001)},
      {108, "SITEATTSET", Strs({"ASSMOM", "ASTMOM", "DSSMOM", "DSTMOM", "LSSMOM", "LSTMOM", "SATFLOW", "SLCB", "SSCB", "SSMOM", "STMOM", "SZMOM"})},
      {109, "SITESEGATTSET", Strs({"ASEFLOW", "ASSFLOW", "DSEFLOW", "DSSFLOW", "LSEFLOW", "LSSFLOW", "SSFLOW"})},
      {110, "SMOM_SCALE", RQValue(1.0)},
      {111, "STRAVAIL", Strs({"Liquid", "Solid", "Vapor"})},
      {112, "STREAMCLASSSET", Strs({"CONVEN", "MCINCPSD", "MIXCINC", "MIXCIPSD", "MIXCISLD", "MIXNC", "MIXNCPSD"})},
      {113, "SULFANALATTS", Strs({"ORGANIC", "PYRITIC", "SULFATE"})},
      {114, "SULFANALCOMPS", Strs({})},
      {115, "T_MAX", RQValue(9726.85)},
      {116, "T_MIN", RQValue(-253.15)},
      {117, "T_STD", RQValue(15.55561)},
      {118, "TAMB", RQValue(10.0)},
      {120, "TDBFLOW_SCALE", RQValue(0.001)},
      {121, "TMOM_SCALE", RQValue(1000.0)},
      {122, "TOL_MCP", RQValue(1e-10)},
      {123, "TRANSFLO_SCALE", RQValue(0.001)},
      {124, "TREF_SP", RQValue(288.15)},
      {125, "UCF1", RQValue(3600.0)},
      {126, "UCF2", RQValue(1000.0)},
      {127, "UCF3", RQValue(100000.0)},
      {128, "UCF4", RQValue(10000.0)},
      {129, "UCF5", RQValue(1e-9)},
      {130, "UCF6", RQValue(0.0036)},
      {131, "UCF7", RQValue(9.80665)},
      {132, "UCF8", RQValue(1e-5)},
      {133, "UCF9", RQValue(9.80665)},
      {134, "UCF12", RQValue(273.15)},
      {135, "UCF13", RQValue(0.0001)},
      {136, "UCF15", RQValue(1000.0)},
      {137, "UCF16", RQValue(1000000.0)},
      {138, "UCF18", RQValue(1000000.0)},
      {139, "UEC1", RQValue(9.80665)},
      {140, "UEC3", RQValue(0.50031)},
      {141, "UEC4", RQValue(8.31433)},
      {142, "UEC5", RQValue(0.555)},
      {143, "UEC6", RQValue(1.2747e-8)},
      {144, "UEC7", RQValue(0.2104)},
      {145, "ULTANALATTS", Strs({"ASH", "CARBON", "CHLORINE", "HYDROGEN", "NITROGEN", "OXYGEN", "SULFUR"})},
      {146, "ULTANALCOMPS", Strs({})},
      {147, "UPDATEVERSION", RQValue(13.2)},
      {148, "UPPER", RQValue(100000)},
      {149, "V_HEEL", RQValue(-0.001)},
      {150, "VCONST", RQValue(27.3)},
      {151, "VCONST2", RQValue(0.00214)},
      {152, "VCONST5", RQValue(0.00241)},
      {153, "WATERID", RQValue("Water")},
      {154, "XFLOW_SCALE", RQValue(0.001)},
      {155, "ZERO", RQValue(0.0)},
      {156, "ZMOM_SCALE", RQValue(0.001)},
  };
  ASSERT_EQ(rows.size(), 155u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QL_Type* g = QL_Session::Get().FindGlobal(row.name);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->source(), QL_VarParamProp::Generated);
    EXPECT_EQ(g->stampK(), row.k);
    EXPECT_EQ(g->stampA(), 1000u);
    EXPECT_EQ(g->stampB(), 0u);
    const RQValue& v = g->Value();
    ASSERT_EQ(v.kind(), row.value.kind()) << v.ToString();
    if (v.kind() == RQValue::Real)
      EXPECT_DOUBLE_EQ(v.AsReal(), row.value.AsReal());
    else
      EXPECT_EQ(v.ToString(), row.value.ToString());
  }
}

TEST_F(DornavelAssignmentsTest, GlobalAmbientTemperatureIsFixedApartFromTheBlocksOwn) {
  Block b = NewBlock();
  RunBuildSteps(*b);
  QL_TEMPERATURE& global = *b->TAMB_GLOBAL;
  EXPECT_DOUBLE_EQ(global.Real(), 10.0);
  EXPECT_EQ(global.stampK(), 118);
  EXPECT_EQ(global.SPEC().v(), QL_SpecFixed);
  EXPECT_EQ(global.SPEC().stampK(), 119);
  EXPECT_NE(static_cast<QL_Type*>(&global), static_cast<QL_Type*>(&b->TAMB));
}

// Products of conversion factors that must come out exact, so a mistyped
// digit in one of them shows.
TEST_F(DornavelAssignmentsTest, ConversionFactorsAgreeWithEachOther) {
  Block b = NewBlock();
  RunBuildSteps(*b);
  auto g = [](const char* name) { return QL_Session::Get().FindGlobal(name)->Real(); };
  auto near = [](double x, double y) { return std::fabs(x - y) <= 1e-12 * std::fabs(y); };
  EXPECT_TRUE(near(g("BARM3_TO_GJ") * g("GJ_TO_BARM3"), 1.0));
  EXPECT_TRUE(near(g("KW_TO_GJ_HR"), g("HR_TO_S") * g("J_TO_GJ") * g("KW_TO_W")));
  EXPECT_TRUE(near(g("KW_TO_GJ_HR"), 3600 * 1e-9 * 1000));
  EXPECT_TRUE(near(g("RGAS"), g("R") / 100));
  EXPECT_TRUE(near(g("N_M2_TO_BAR") * g("BAR_TO_N_M2"), 1.0));
}

// The protocol ------------------------------------------------------------------------------

// The statement number of an assign or indexset log line, or -1.
int StatementOf(const std::string& line) {
  const auto at = line.find(" k=");
  return at == std::string::npos ? -1 : std::stoi(line.substr(at + 3));
}

TEST_F(DornavelAssignmentsTest, EveryStatementCarriesTheCallersStampsAndTheBaseGetsOneLess) {
  Block b = NewBlock();
  RunBuildSteps(*b);
  Log();
  b->injectedAssignmentStatus = -3;
  EXPECT_EQ(b->ExecuteAssignments(1000, 0), -3);
  EXPECT_EQ(b->receivedAssignmentA, 999);
  EXPECT_EQ(b->receivedAssignmentB, 0);
  std::vector<int> numbers;
  for (const auto& line : Log()) {
    if (line.rfind("assign ", 0) != 0 && line.rfind("indexset ", 0) != 0) continue;
    if (line.find("(b=0 a=1000 k=") == std::string::npos) continue;  // the units' own statements
    numbers.push_back(StatementOf(line));
  }
  // A negative base status still runs every global statement, in order.
  ASSERT_GE(numbers.size(), 156u);
  for (int k = 1; k <= 156; ++k) EXPECT_EQ(numbers[k - 1], k);
}

// Configurations and generated sets ---------------------------------------------------------

struct Setting {
  QL_VarParamProp* (*member)(QL_DORNAVEL&);
  RQValue value;
};
#define SETTING(EXPR, VALUE) Setting{[](QL_DORNAVEL& b) -> QL_VarParamProp* { return &(b.EXPR); }, RQValue(VALUE)}

// The statement numbers of the generated sets that the latest call's second
// pass left non-empty, leaving out the ones that always hold elements.
std::vector<int> NonEmptySets(const std::vector<std::string>& log) {
  const std::vector<int> always = {157, 158, 159, 160, 161, 163, 167, 230};
  std::vector<int> out;
  for (const auto& line : log) {
    if (line.rfind("indexset ", 0) != 0 || line.find("(b=0 a=1000 ") == std::string::npos) continue;
    if (line.substr(line.size() - 7) != " pass 1" || line.find(" = {} ") != std::string::npos) continue;
    const int k = StatementOf(line);
    if (std::find(always.begin(), always.end(), k) == always.end()) out.push_back(k);
  }
  return out;
}

struct ConfigurationRow {
  const char* name;
  std::vector<Setting> settings;
  int nstageact;
  const char* validPhases;
  const char* allStages;
  const char* stages;
  std::vector<int> nonEmpty;
};

TEST_F(DornavelAssignmentsTest, ConfigurationDecidesStagesPhasesAndWhichPartsExist) {
  const std::vector<int> column = {169, 170, 182, 186, 198, 209, 220, 221};
  auto plus = [](std::vector<int> a, std::vector<int> b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
  };
  const std::vector<ConfigurationRow> rows = {
      {"pot", {SETTING(CONFIGURATION, "Pot")}, 1, "Liquid-Only", "{1}", "{}", {}},
      {"pot in lower case", {SETTING(CONFIGURATION, "pot")}, 1, "Liquid-Only", "{1}", "{}", {}},
      {"pot with condenser",
       {SETTING(CONFIGURATION, "Pot + overhead condenser")},
       2, "Vapor-Liquid", "{1,2}", "{}",
       {170, 182, 186, 198, 209, 219}},
      {"column", {SETTING(CONFIGURATION, "Batch distillation column")}, 10, "Vapor-Liquid",
       "{1,2,3,4,5,6,7,8,9,10}", "{2,3,4,5,6,7,8,9}", column},
      {"column with drum, dump receiver and calculated holdups",
       {SETTING(CONFIGURATION, "Batch distillation column"), SETTING(REFLUXDRUM, "Yes"),
        SETTING(HAVEREFLUXDUMPRECV, "Yes"), SETTING(PRESSUREHOLDUPS, "Calculated"), SETTING(NDISTRECV, 3)},
       10, "Vapor-Liquid", "{1,2,3,4,5,6,7,8,9,10}", "{2,3,4,5,6,7,8,9}",
       {162, 164, 169, 170, 173, 176, 179, 182, 186, 189, 198, 201, 209, 212, 220, 221, 222, 223}},
      {"column with partial condenser",
       {SETTING(CONFIGURATION, "Batch distillation column"), SETTING(CONDENSER.CONDTYPE, "Partial")},
       10, "Vapor-Liquid", "{1,2,3,4,5,6,7,8,9,10}", "{2,3,4,5,6,7,8,9}",
       plus(column, {185, 197, 208})},
      {"column with two liquids and drum",
       {SETTING(CONFIGURATION, "Batch distillation column"), SETTING(VALIDPHASES, "Vapor-Liquid-Liquid"),
        SETTING(REFLUXDRUM, "Yes")},
       10, "Vapor-Liquid-Liquid", "{1,2,3,4,5,6,7,8,9,10}", "{2,3,4,5,6,7,8,9}",
       {162, 165, 166, 169, 171, 172, 174, 175, 177, 178, 180, 181, 183, 184, 187, 188, 199, 200, 210, 211,
        220, 221}},
      {"column started at total reflux",
       {SETTING(CONFIGURATION, "Batch distillation column"), SETTING(INITMODE, "TotalReflux")},
       10, "Vapor-Liquid", "{1,2,3,4,5,6,7,8,9,10}", "{2,3,4,5,6,7,8,9}", {198, 228}},
      {"column flashing its outlets, bottoms connected",
       {SETTING(CONFIGURATION, "Batch distillation column"), SETTING(FLASHOUTLETSTREAMS, true),
        SETTING(OUT_B.IsConnected, true)},
       10, "Vapor-Liquid", "{1,2,3,4,5,6,7,8,9,10}", "{2,3,4,5,6,7,8,9}", plus(column, {231, 234, 237})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Block b = NewBlock();
    // The receiver statements that give a block no drum, no dump receiver
    // and one distillate receiver come later; the rows start from there.
    std::vector<Setting> settings = {SETTING(REFLUXDRUM, "No"), SETTING(HAVEREFLUXDUMPRECV, "No"),
                                     SETTING(NDISTRECV, 1)};
    settings.insert(settings.end(), row.settings.begin(), row.settings.end());
    for (const auto& setting : settings) ASSERT_EQ(setting.member(*b)->AssignUser(setting.value), QL_AssignDone);
    RunBuildSteps(*b);
    Log();
    b->ExecuteAssignments(1000, 0);
    const auto log = Log();
    EXPECT_EQ(b->NSTAGEACT.v(), row.nstageact);
    EXPECT_STREQ(b->VALIDPHASES.v(), row.validPhases);
    EXPECT_EQ(b->ALLSTAGES.v().ToString(), row.allStages);
    EXPECT_EQ(b->STAGES.v().ToString(), row.stages);
    EXPECT_EQ(NonEmptySets(log), row.nonEmpty);
  }
}

// The order of one call on a settled column: the globals, the generated sets
// on pass 0, the defaults with one branch of each chain, then the generated
// sets again on pass 1, all under the same numbers.
TEST_F(DornavelAssignmentsTest, OneCallRunsTheStatementsInOrderWithBothPasses) {
  Block b = NewBlock();
  ASSERT_EQ(b->CONFIGURATION.AssignUser(RQValue("Batch distillation column")), QL_AssignDone);
  RunBuildSteps(*b);
  Log();
  b->ExecuteAssignments(1000, 0);
  std::vector<int> numbers;
  std::vector<int> passes;
  for (const auto& line : Log()) {
    if (line.find("(b=0 a=1000 k=") == std::string::npos) continue;
    numbers.push_back(StatementOf(line));
    if (line.rfind("indexset ", 0) == 0) passes.push_back(line.back() - '0');
  }
  std::vector<int> expected;
  for (int k = 1; k <= 239; ++k) expected.push_back(k);
  for (int k = 240; k <= 378; ++k)
    if (k != 247 && k != 255 && k != 256 && k != 261) expected.push_back(k);
  for (int k = 157; k <= 239; ++k) expected.push_back(k);
  EXPECT_EQ(numbers, expected);
  ASSERT_EQ(passes.size(), 166u);
  EXPECT_EQ(std::count(passes.begin(), passes.begin() + 83, 0), 83);
  EXPECT_EQ(std::count(passes.begin() + 83, passes.end(), 1), 83);
}

// A new block is a pot until something chooses its configuration; the
// choice then stays, whoever made it.
TEST_F(DornavelAssignmentsTest, FreshBlockStartsAsAPotAndKeepsLaterChoices) {
  Block b = NewBlock();
  RunBuildSteps(*b);
  EXPECT_STREQ(b->CONFIGURATION.v(), "Pot");
  Log();
  b->ExecuteAssignments(1000, 0);
  for (const auto& line : Log()) EXPECT_EQ(line.find("a=1000 k=247)"), std::string::npos) << line;

  Block c = NewBlock();
  ASSERT_EQ(c->CONFIGURATION.AssignUser(RQValue("Pot + overhead condenser")), QL_AssignDone);
  RunBuildSteps(*c);
  EXPECT_STREQ(c->CONFIGURATION.v(), "Pot + overhead condenser");
  EXPECT_EQ(c->NSTAGEACT.v(), 2);
}

struct BoundRow {
  const char* name;
  QL_VarParamProp* (*attribute)(QL_DORNAVEL&);
  RQValue value;
};
#define ATTRIBUTE(EXPR) [](QL_DORNAVEL& b) -> QL_VarParamProp* { return &(b.EXPR); }

// Defaults whose kind matters: integers given to real properties stay
// integers, and the bounds the host checks settings against.
TEST_F(DornavelAssignmentsTest, OwnDefaultsKeepTheirKindsAndBounds) {
  Block b = NewBlock();
  RunBuildSteps(*b);
  const std::vector<BoundRow> rows = {
      {"NSTAGE", ATTRIBUTE(NSTAGE), RQValue(10)},
      {"NSTAGE.LOWER", ATTRIBUTE(NSTAGE.LOWER()), RQValue(2)},
      {"NSTAGE.UPPER", ATTRIBUTE(NSTAGE.UPPER()), RQValue(999)},
      {"NCOMP", ATTRIBUTE(NCOMP), RQValue(2)},
      {"NSTAGEACT.UPPER", ATTRIBUTE(NSTAGEACT.UPPER()), RQValue(999)},
      {"ATSTARTOFRUN", ATTRIBUTE(ATSTARTOFRUN), RQValue(0)},
      {"ATSTARTOFRUN.UPPER", ATTRIBUTE(ATSTARTOFRUN.UPPER()), RQValue(1)},
      {"MAXNUMBEROFBATCHES", ATTRIBUTE(MAXNUMBEROFBATCHES), RQValue(20)},
      {"MAXNUMBEROFBATCHES.UPPER", ATTRIBUTE(MAXNUMBEROFBATCHES.UPPER()), RQValue(1000)},
      {"POTHOLDUPCHECKPCT.LOWER", ATTRIBUTE(POTHOLDUPCHECKPCT.LOWER()), RQValue(0.0)},
      {"POTHOLDUPCHECKPCT.UPPER", ATTRIBUTE(POTHOLDUPCHECKPCT.UPPER()), RQValue(100)},
      {"NUMBEROFBATCHES.UPPER", ATTRIBUTE(NUMBEROFBATCHES.UPPER()), RQValue(10000)},
      {"RELTOL.UPPER", ATTRIBUTE(RELTOL.UPPER()), RQValue(1.0)},
      {"ABSTOL.UPPER", ATTRIBUTE(ABSTOL.UPPER()), RQValue(1e10)},
      {"STAGE2PRESSURE.UPPER", ATTRIBUTE(STAGE2PRESSURE.UPPER()), RQValue(10)},
      {"POTPRESSURE", ATTRIBUTE(POTPRESSURE), RQValue(1.1)},
      {"COMMUNICATIONINTERVAL.LOWER", ATTRIBUTE(COMMUNICATIONINTERVAL.LOWER()), RQValue(2.77778e-5)},
      {"KEYCOMPS", ATTRIBUTE(KEYCOMPS), Strs({})},
      {"HOLDUPSEC", ATTRIBUTE(HOLDUPSEC), RQValue::MakeIntSet({1})},
      {"HIGHERROVERTOLLOC", ATTRIBUTE(HIGHERROVERTOLLOC), RQValue("")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const QL_VarParamProp* p = row.attribute(*b);
    EXPECT_EQ(p->source(), QL_VarParamProp::Generated);
    const auto numeric = [](const RQValue& v) { return v.kind() == RQValue::Int || v.kind() == RQValue::Real; };
    if (numeric(row.value)) {
      // A real property holds an integer statement's value as a real.
      ASSERT_TRUE(numeric(p->Value())) << p->Value().ToString();
      EXPECT_DOUBLE_EQ(p->Value().AsReal(), row.value.AsReal());
    } else {
      ASSERT_EQ(p->Value().kind(), row.value.kind()) << p->Value().ToString();
      EXPECT_EQ(p->Value().ToString(), row.value.ToString());
    }
  }
  EXPECT_EQ(b->ATSTARTOFRUN.SPEC().v(), QL_SpecFixed);
  EXPECT_EQ(b->COMMUNICATIONINTERVAL.SPEC().v(), QL_SpecFixed);
}

}  // namespace
