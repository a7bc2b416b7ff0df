// The controller's properties, option types, assignments and scripts, held
// against the lists the controller is specified by.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "frame/exports.h"
#include "pid_fixture.h"
#include "platform/framework/ql_record.h"

using ::testing::HasSubstr;

namespace {

std::string Utf8(const char16_t* s) {
  std::string out;
  for (; s && *s; ++s) out += static_cast<char>(*s);
  return out;
}

class PidStructureTest : public PidTest {};

// Registration --------------------------------------------------------------------------

// After the base's component list: the global, then the 86 own properties;
// the set points and PV limits take PV's unit, the output limits OP's.
TEST_F(PidStructureTest, RegistersTheGlobalThenItsPropertiesWithTheirUnitSources) {
  QL_ModelType* m = QL_MakeInstance<QL_PIDINCR>();
  ASSERT_NE(m, nullptr);
  const std::vector<std::string> lines = QL_RenderRegistrations(*m);
  ASSERT_EQ(lines.size(), 88u);
  EXPECT_EQ(lines[1], "GLOBALTIMESCALER global 0 \"Seconds per model time unit\"");
  EXPECT_EQ(lines.back(), "OPFIXED own 0 \"Manual/initial output\" sibling=OP");
  std::map<std::string, std::string> siblings;
  std::map<std::string, std::string> line;
  for (const auto& l : lines) {
    const std::string name = l.substr(0, l.find(' '));
    line[name] = l;
    const size_t at = l.find(" sibling=");
    if (at != std::string::npos) siblings[name] = l.substr(at + 9);
  }
  const std::map<std::string, std::string> want = {
      {"SPREMOTE", "PV"}, {"SP", "PV"},    {"SPO", "PV"},   {"PVMIN", "PV"},       {"PVMAX", "PV"},
      {"YOKOGAWA_SH", "PV"}, {"YOKOGAWA_SL", "PV"}, {"OPMAN", "OP"}, {"OPSS", "OP"}, {"OPMIN", "OP"},
      {"OPMAX", "OP"},  {"YOKOGAWA_MSH", "OP"}, {"YOKOGAWA_MSL", "OP"}, {"OPFIXED", "OP"}};
  EXPECT_EQ(siblings, want);
  EXPECT_EQ(line["SP"], "SP own 0 \"Set point\" sibling=PV");
  EXPECT_EQ(line["GAIN"], "GAIN own 0 \"Gain\"");
  EXPECT_EQ(line["PV"], "PV own 0 \"Process variable\"");
  EXPECT_EQ(line["OP"], "OP own 0 \"Controller output\"");
  EXPECT_EQ(line["SPFILTER"], "SPFILTER own 0 none");
  m->Release();
}

// The five option types: their valid values in order and their defaults.
TEST_F(PidStructureTest, OptionTypesOfferTheirValuesAndDefaults) {
  Build("PIDINCR");
  QL_PIDINCR& c = pid();
  struct Case {
    QL_STRINGPARAMETER* p;
    std::vector<std::string> valid;
    const char* dflt;
  };
  const Case cases[] = {
      {&c.ACTION, {"Direct", "Reverse"}, "Direct"},
      {&c.ALGORITHM,
       {"Ideal", "Parallel", "Series", "Vendor-Foxboro", "Vendor-Honeywell", "Vendor-Yokogawa"},
       "Ideal"},
      {&c.FOXBORO_TYPE, {"I", "NI-PID", "P", "PD", "PI", "PID"}, "PID"},
      {&c.HONEYWELL_TYPE,
       {"Interactive A", "Interactive B", "Interactive C", "Interactive D", "Non-Interactive A", "Non-Interactive B",
        "Non-Interactive C", "Non-Interactive D"},
       "Non-Interactive A"},
      {&c.YOKOGAWA_TYPE, {"I-PD", "PI-D", "PID"}, "PID"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.p->VALID().Value().Strings(), k.valid) << k.p->Name();
    EXPECT_STREQ(k.p->String(), k.dflt) << k.p->Name();
  }
}

// Assignments ---------------------------------------------------------------------------

// Every variable's specification after the statements, from the lists of
// fixed, initial and rate-initial variables; the rest are computed (free).
TEST_F(PidStructureTest, StatementsGiveEachVariableItsSpecification) {
  Build("PIDINCR");
  const std::set<std::string> fixed = {
      "PV",          "SPREMOTE",     "AUTOMAN",      "CASCADE",      "SPO",         "DBLOW",       "DBHI",
      "GAIN",        "INTEGRALTIME", "DERIVTIME",    "OPSS",         "OPMIN",       "OPMAX",       "PVMIN",
      "PVMAX",       "PVFILTER",     "ALPHA",        "BETA",         "GAMMA",       "H",           "HONEYWELL_K",
      "HONEYWELL_T1", "HONEYWELL_T2", "HONEYWELL_A", "FOXBORO_P",    "FOXBORO_I",   "FOXBORO_D",   "FOXBORO_A",
      "FOXBORO_FR",  "FOXBORO_KD",   "FOXBORO_B",    "YOKOGAWA_KP",  "YOKOGAWA_TI", "YOKOGAWA_TD", "YOKOGAWA_SH",
      "YOKOGAWA_SL", "YOKOGAWA_MSH", "YOKOGAWA_MSL", "OPMODE",       "OPFIXED"};
  const std::set<std::string> initial = {"SP", "OPMAN"};
  const std::set<std::string> steady = {"PVSF", "ERRDERIVF", "SPSF", "HONEYWELL_D2OP", "OPSF", "FOXBORO_D2CF"};
  ASSERT_EQ(fixed.size(), 40u);
  int variables = 0;
  for (const auto& e : pid().Properties()) {
    auto* v = dynamic_cast<QL_REALVARIABLE*>(e.member);
    if (!v) continue;
    ++variables;
    const QL_SpecType want = fixed.count(e.name)     ? QL_SpecFixed
                             : initial.count(e.name) ? QL_SpecInitial
                             : steady.count(e.name)  ? QL_SpecRateInitial
                                                     : QL_SpecFree;
    EXPECT_EQ(v->SPEC().v(), want) << e.name;
  }
  EXPECT_EQ(variables, 66);
}

TEST_F(PidStructureTest, StatementsGiveTheStartValuesBoundsAndTimeScale) {
  Build("PIDINCR");
  QL_PIDINCR& c = pid();
  EXPECT_EQ(c.SP.v(), 50);
  EXPECT_EQ(c.OPMAN.v(), 50);
  EXPECT_EQ((*c.GLOBALTIMESCALER).v(), 3600);
  EXPECT_EQ(c.TIMESCALER.v(), 3600);
  EXPECT_EQ(c.SPFILTER.v(), 1.0 / 60);
  EXPECT_EQ(c.PVFILTER.v(), 2.0 / 60);
  EXPECT_EQ(c.TOL.v(), 0.0001);
  EXPECT_EQ(c.SOLMODE.v(), 4);
  EXPECT_EQ(c.AUTOMAN.QL_UPPERValue(), 2);
  EXPECT_EQ(c.CASCADE.QL_UPPERValue(), 1);
  for (QL_REALVARIABLE* t : {static_cast<QL_REALVARIABLE*>(&c.INTEGRALTIME), static_cast<QL_REALVARIABLE*>(&c.HONEYWELL_T1),
                             static_cast<QL_REALVARIABLE*>(&c.FOXBORO_I), static_cast<QL_REALVARIABLE*>(&c.YOKOGAWA_TI)}) {
    EXPECT_EQ(t->QL_LOWERValue(), 0.001) << t->Name();
    EXPECT_EQ(t->QL_UPPERValue(), 1e12) << t->Name();
  }
  EXPECT_EQ(c.YOKOGAWA_SH.v(), 100);
  EXPECT_EQ(c.YOKOGAWA_SL.v(), 0);
  EXPECT_EQ(c.YOKOGAWA_MSH.v(), 100);
  EXPECT_EQ(c.YOKOGAWA_MSL.v(), 0);
  EXPECT_STREQ(c.MODEL_TYPE.String(), "Utility");
  // The relay mode lies within AUTOMAN's bounds; CASCADE keeps its upper bound of 1.
  EXPECT_NO_THROW(Build("PIDINCR", {"AUTOMAN=2"}));
  EXPECT_THAT(FailureOf([&] { Build("PIDINCR", {"CASCADE=2"}); }), HasSubstr("CASCADE"));
}

// The Yokogawa scale limits copy the ranges as they stand when they run.
TEST_F(PidStructureTest, YokogawaLimitsCopyTheRanges) {
  Build("PIDINCR", {"PVMAX=200", "PVMIN=-50", "OPMAX=80", "OPMIN=20"});
  QL_PIDINCR& c = pid();
  EXPECT_EQ(c.YOKOGAWA_SH.v(), 200);
  EXPECT_EQ(c.YOKOGAWA_SL.v(), -50);
  EXPECT_EQ(c.YOKOGAWA_MSH.v(), 80);
  EXPECT_EQ(c.YOKOGAWA_MSL.v(), 20);
}

// The statements the log records, by target, value and number.
std::vector<std::string> Statements(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (const auto& line : log)
    if (line.rfind("assign ", 0) == 0 && line.find("ALGORITHM") == std::string::npos) out.push_back(line);
  return out;
}

TEST_F(PidStructureTest, EveryAlgorithmGetsTheSameStatements) {
  Build("PIDINCR");
  const std::vector<std::string> ideal = Statements(Log());
  ASSERT_FALSE(ideal.empty());
  EXPECT_THAT(ideal, ::testing::Contains(HasSubstr("k=150)")));
  for (const char* algorithm : {"Series", "Parallel", "Vendor-Foxboro", "Vendor-Honeywell", "Vendor-Yokogawa"}) {
    Build("PIDINCR", {std::string("ALGORITHM=") + algorithm});
    EXPECT_EQ(Statements(Log()), ideal) << algorithm;
  }
}

// A measured PV is computed: statement 151 frees it, and only it.
TEST_F(PidStructureTest, AConnectedPvIsFreedByTheLastStatement) {
  Build("PIDLOOP");
  QL_PIDINCR& c = pid();
  EXPECT_EQ(c.PV.SPEC().v(), QL_SpecFree);
  EXPECT_EQ(c.SPREMOTE.SPEC().v(), QL_SpecFixed);
  EXPECT_EQ(c.OP.SPEC().v(), QL_SpecFree);
  EXPECT_THAT(Log(), ::testing::Contains(::testing::AllOf(HasSubstr("assign PID.PV.SPEC"), HasSubstr("k=151)"))));
}

// Scripts -------------------------------------------------------------------------------

TEST_F(PidStructureTest, ScriptsAreCarriedAsTextWithTheirMessages) {
  Build("PIDINCR");
  QL_PIDINCR& c = pid();
  const std::string init = Utf8(c.Script(u"Initialize", 0));
  const std::string master = Utf8(c.Script(u"InitializeMaster", 0));
  for (const char* message :
       {"\", PVmax = PVmin.  Resetting PV range.\"", "\", PV is \"", "\"% of range.  Resetting PV range.\"",
        "\", OPmax = OPmin.  Resetting OP range.\"", "\", OP is \"", "\"% of range.  Resetting OP range.\"",
        "\"The range for PV or OP is unusually small.  Please check the values on the Ranges tab of the PID "
        "Configure form.\"",
        "\"Values have been initialized for controller \" & Name", "\"Valve\"", "\"Pos\"", "On Error Resume Next"})
    EXPECT_THAT(init, HasSubstr(message));
  for (const char* part : {"\"PIDIncr\"", "\".SPRemote\"", "OPMan", "On Error Resume Next"})
    EXPECT_THAT(master, HasSubstr(part));
  for (const std::string* text : {&init, &master}) {
    ASSERT_FALSE(text->empty());
    EXPECT_EQ(text->back(), '\n');
    for (char ch : *text) EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7f)) << static_cast<int>(ch);
  }
  EXPECT_EQ(c.Script(u"Initialise", 0), nullptr);
  EXPECT_EQ(c.Script(nullptr, 0), nullptr);
}

}  // namespace
