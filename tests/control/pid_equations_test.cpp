// The controller's equations: which exist for each configuration, their
// order, groups and run-time IFs, their formulas against the controller's
// own, the settings it refuses, and the values its equations give at set
// states, worked by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/formula.h"
#include "pid_fixture.h"
#include "platform/framework/ql_record.h"

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

class PidEquationsTest : public PidTest {};

// Counts ----------------------------------------------------------------------------

// The equation count, QL_Eqn1 and QL_Eqn112 included, depends on ALGORITHM
// and the Honeywell type only; both passes agree in every configuration.
TEST_F(PidEquationsTest, CountsFollowTheAlgorithm) {
  struct Case {
    const char* type;
    std::vector<std::string> settings;
    int own;
  };
  const Case cases[] = {
      {"PIDINCR", {}, 17},
      {"PIDINCR", {"ALGORITHM=Series"}, 17},
      {"PIDINCR", {"ALGORITHM=Parallel"}, 17},
      {"PIDINCR", {"ACTION=Reverse", "OPCLIPPING=No", "SPCLIPPING=No", "PVTRACK=No", "USEPVFILTER=No"}, 17},
      {"PIDLOOP", {"PID.ACTION=Reverse"}, 17},
      {"PIDINCR", {"ALGORITHM=Vendor-Foxboro", "FOXBORO_TYPE=P"}, 22},
      {"PIDINCR", {"ALGORITHM=Vendor-Foxboro", "FOXBORO_TYPE=I"}, 22},
      {"PIDINCR", {"ALGORITHM=Vendor-Foxboro", "FOXBORO_TYPE=PD"}, 22},
      {"PIDINCR", {"ALGORITHM=Vendor-Foxboro", "FOXBORO_TYPE=PI"}, 22},
      {"PIDINCR", {"ALGORITHM=Vendor-Foxboro", "FOXBORO_TYPE=PID", "ACTION=Reverse"}, 22},
      {"PIDINCR", {"ALGORITHM=Vendor-Foxboro", "FOXBORO_TYPE=NI-PID"}, 22},
      {"PIDINCR", {"ALGORITHM=Vendor-Yokogawa"}, 19},
      {"PIDINCR", {"ALGORITHM=Vendor-Yokogawa", "YOKOGAWA_TYPE=PI-D", "USEPVFILTER=No"}, 19},
      {"PIDLOOP", {"PID.ALGORITHM=Vendor-Yokogawa", "PID.YOKOGAWA_TYPE=I-PD"}, 19},
      {"PIDINCR", {"ALGORITHM=Vendor-Honeywell", "HONEYWELL_TYPE=Interactive A"}, 19},
      {"PIDINCR", {"ALGORITHM=Vendor-Honeywell", "HONEYWELL_TYPE=Interactive B"}, 19},
      {"PIDINCR", {"ALGORITHM=Vendor-Honeywell", "HONEYWELL_TYPE=Interactive C", "ACTION=Reverse"}, 19},
      {"PIDINCR", {"ALGORITHM=Vendor-Honeywell"}, 17},
      {"PIDINCR", {"ALGORITHM=Vendor-Honeywell", "HONEYWELL_TYPE=Non-Interactive B"}, 17},
      {"PIDINCR", {"ALGORITHM=Vendor-Honeywell", "HONEYWELL_TYPE=Non-Interactive C"}, 17},
      {"PIDINCR", {"ALGORITHM=Vendor-Honeywell", "HONEYWELL_TYPE=Non-Interactive D"}, 16},
      {"PIDINCR", {"ALGORITHM=Vendor-Honeywell", "HONEYWELL_TYPE=Interactive D", "USEPVFILTER=No"}, 16},
  };
  for (const Case& k : cases) {
    Build(k.type, k.settings);
    const std::string what = ::testing::PrintToString(k.settings);
    EXPECT_EQ(pid().Book().ownEqnCount, k.own) << what;
    EXPECT_EQ(QL_CheckAgreement(pid()), "") << what;
    EXPECT_EQ(Recorded().count, k.own) << what;
  }
}

// Order, groups and IFs -----------------------------------------------------------------

TEST_F(PidEquationsTest, DefaultsDeclareTheirEquationsInOrderAndGroups) {
  Build("PIDINCR", {"ACTION=Reverse"});
  EXPECT_THAT(Declared(),
              ElementsAreArray<std::string>(
                  {"QL_Eqn1[1] +760", "QL_Eqn2 +761",  "QL_Eqn3 +761",  "QL_Eqn4 +762",   "QL_Eqn6 +763",
                   "QL_Eqn7 +764",    "QL_Eqn24 +766", "QL_Eqn25 +767", "QL_Eqn27 +767",  "QL_Eqn28 +767",
                   "QL_Eqn29 +767",   "QL_Eqn32 +767", "QL_Eqn33 +767", "QL_Eqn34 +767",  "QL_Eqn35 +768",
                   "QL_Eqn45 +769",   "QL_Eqn49 +770", "QL_Eqn65 +771", "QL_Eqn66 +771",  "QL_Eqn67 +771",
                   "QL_Eqn69 +772",   "QL_Eqn92 +772", "QL_Eqn93 +773", "QL_Eqn94 +773",  "QL_Eqn95 +773",
                   "QL_Eqn99 +773",   "QL_Eqn107 +774", "QL_Eqn108 +774", "QL_Eqn110 +774", "QL_Eqn111 +774",
                   "QL_Eqn112[1] +775", "QL_Eqn115 +776", "QL_Eqn116 +776", "QL_Eqn117 +776", "QL_Eqn118 +776"}));
  // A condition follows the branch it selects; each tree closes its branches.
  EXPECT_THAT(Calls(),
              ElementsAreArray<std::string>(
                  {"QL_Eqn1[1]", "QL_Eqn2", "AC", "QL_If2@1", "QL_Eqn3", "AC", "QL_Eqn4", "QL_Eqn6", "QL_Eqn7",
                   "QL_Eqn24",
                   // +767
                   "QL_Eqn25", "AC", "QL_If17@2", "QL_Eqn27", "AC", "QL_If20@4", "QL_Eqn28", "AC", "AC", "QL_If19@3",
                   "QL_Eqn29", "AC", "AC", "AC", "QL_If16@1", "QL_Eqn32", "AC", "QL_If24@3", "QL_Eqn33", "AC", "AC",
                   "QL_If23@2", "QL_Eqn34", "AC", "AC",
                   // +768 .. +771
                   "QL_Eqn35", "QL_Eqn45", "QL_Eqn49", "QL_Eqn65", "AC", "QL_If52@1", "QL_Eqn66", "AC", "QL_Eqn67",
                   // +772, +773
                   "QL_Eqn69", "AC", "QL_If53@1", "QL_Eqn92", "AC", "QL_Eqn93", "AC", "QL_If82@2", "QL_Eqn94", "AC",
                   "QL_If83@3", "QL_Eqn95", "AC", "AC", "AC", "QL_If80@1", "QL_Eqn99", "AC",
                   // +774 .. +776
                   "QL_Eqn107", "AC", "QL_If93@2", "QL_Eqn108", "AC", "QL_If94@3", "QL_Eqn110", "AC", "AC", "AC",
                   "QL_If92@1", "QL_Eqn111", "AC", "QL_Eqn112[1]", "QL_Eqn115", "AC", "QL_If99@2", "QL_Eqn116", "AC",
                   "AC", "QL_If96@1", "QL_Eqn117", "AC", "QL_If101@2", "QL_Eqn118", "AC", "AC"}));
}

// The procedure equations under their call sites and groups.
TEST_F(PidEquationsTest, ProcedureEquationsCarryTheirCallSites) {
  Build("PIDINCR");
  std::vector<std::string> sites;
  for (const QL_ExprEvent& e : pid().ExprEvents())
    if (e.kind == QL_ExprEvent::ProcEquation && e.procEq)
      sites.push_back(e.procEq->EquationName() + " " + std::to_string(e.procEq->CallSite()) + " +" +
                      std::to_string(e.group - pid().Book().groupBase));
  EXPECT_THAT(sites, ElementsAreArray<std::string>({"QL_Eqn1[1] 232395328 +760", "QL_Eqn112[1] 232412800 +775"}));
  EXPECT_EQ(FormulaOf("QL_Eqn1"), "SOLMODE = procedure output 1 ()");
  EXPECT_EQ(FormulaOf("QL_Eqn112"), "PVSTEAR = procedure output 1 (PVS)");
}

// With OP connected as an output the manual output and steady-state
// equations are those of QL_If87, otherwise those of QL_If92.
TEST_F(PidEquationsTest, AConnectedOutputChoosesItsOwnManualOutputEquations) {
  Build("PIDLOOP", {"PID.ALGORITHM=Vendor-Yokogawa"});
  const std::vector<std::string> declared = Declared();
  for (const char* name : {"QL_Eqn101 +774", "QL_Eqn102 +774", "QL_Eqn103 +774", "QL_Eqn105 +774", "QL_Eqn106 +774"})
    EXPECT_THAT(declared, Contains(name));
  EXPECT_THAT(declared, ::testing::Not(Contains(HasSubstr("QL_Eqn107"))));
  EXPECT_THAT(Calls(), ::testing::IsSupersetOf<std::string>({"QL_If87@1", "QL_If88@2", "QL_If89@3", "QL_If91@2"}));
  Build("PIDINCR", {"ALGORITHM=Vendor-Yokogawa"});
  EXPECT_THAT(Declared(), Contains("QL_Eqn109 +774"));
}

// A failing base declares nothing and leaves the group base and count.
TEST_F(PidEquationsTest, AFailingBaseStatusComesBackUnchanged) {
  Build("PIDINCR");
  ExpectFailingBaseLeavesGroups(pid());
}

// Formulas --------------------------------------------------------------------------------

// Each equation against its formula as the controller is specified ($X a
// time derivative; numbers with a point are real leaves; the parentheses are
// the tree's). Series: the velocity form of the series law.
TEST_F(PidEquationsTest, EquationsHaveTheirFormulas) {
  struct Case {
    std::vector<std::string> settings;
    const char* name;
    const char* formula;
  };
  const std::vector<std::string> foxboro = {"ALGORITHM=Vendor-Foxboro"};
  const std::vector<std::string> yokogawa = {"ALGORITHM=Vendor-Yokogawa"};
  auto honeywell = [](const char* type, std::vector<std::string> more = {}) {
    more.push_back("ALGORITHM=Vendor-Honeywell");
    more.push_back(std::string("HONEYWELL_TYPE=") + type);
    return more;
  };
  auto with = [](std::vector<std::string> a, const std::string& b) {
    a.push_back(b);
    return a;
  };
  const Case cases[] = {
      {{}, "QL_Eqn2", "PVS = max(0, min(100, 100 * (PV - PVMIN) / (PVMAX - PVMIN)))"},
      {{}, "QL_Eqn3", "PVS = 100 * (PV - PVMIN) / (PVMAX - PVMIN)"},
      {{}, "QL_Eqn4", "SPS = max(0, min(100, 100 * (SP - PVMIN) / (PVMAX - PVMIN)))"},
      {{"SPCLIPPING=No"}, "QL_Eqn5", "SPS = 100 * (SP - PVMIN) / (PVMAX - PVMIN)"},
      {{}, "QL_Eqn6", "OPS = 100 * (OP - OPMIN) / (OPMAX - OPMIN)"},
      {{}, "QL_Eqn7", "OPMANS = 100 * (OPMAN - OPMIN) / (OPMAX - OPMIN)"},
      {foxboro, "QL_Eqn8", "FOXBORO_M = OP"},
      {foxboro, "QL_Eqn9", "FOXBORO_MF = FOXBORO_M * FOXBORO_FR"},
      {foxboro, "QL_Eqn10", "FOXBORO_MB = FOXBORO_MF + FOXBORO_B"},
      {honeywell("Interactive A"), "QL_Eqn11", "0 = 3600 * $OPSF / TIMESCALER + (OPSF - OPS)"},
      {honeywell("Interactive B"), "QL_Eqn12",
       "0 = 60000.00000000001 * (HONEYWELL_A * HONEYWELL_T2 * $HONEYWELL_D2OP) / TIMESCALER + (1000.0 * "
       "HONEYWELL_D2OP - 3600 * $OPSF / TIMESCALER)"},
      {honeywell("Interactive C"), "QL_Eqn13", "0 = $HONEYWELL_D2OP + HONEYWELL_D2OP"},
      {yokogawa, "QL_Eqn14", "YOKOGAWA_PB = 0.01 * YOKOGAWA_KP"},
      {yokogawa, "QL_Eqn15", "YOKOGAWA_KS = (YOKOGAWA_MSH - YOKOGAWA_MSL) / (YOKOGAWA_SH - YOKOGAWA_SL)"},
      {foxboro, "QL_Eqn16",
       // 3600000.0, a real leaf, printed as 3.6e+06.
       "0 = 3.6e+06 * $FOXBORO_D2CF / TIMESCALER + (1000.0 * FOXBORO_D2CF - 3600 * $PVSF / TIMESCALER)"},
      {foxboro, "QL_Eqn17",
       "0 = 0.016666666666666666 * (FOXBORO_TAU * $PVSF * (3600 / TIMESCALER)) + 0.1388888888888889 * (FOXBORO_TAU * "
       "FOXBORO_TAU * ($FOXBORO_D2CF * (3600 / TIMESCALER) * (3600 / TIMESCALER))) + (PVSF - PVS)"},
      {with(foxboro, "FOXBORO_TYPE=PI"), "QL_Eqn18", "FOXBORO_TAU = 0"},
      {with(foxboro, "FOXBORO_TYPE=PD"), "QL_Eqn19", "FOXBORO_TAU = FOXBORO_D / FOXBORO_KD"},
      {foxboro, "QL_Eqn20", "FOXBORO_TAU = 1 / (1 / FOXBORO_I + 1 / max(FOXBORO_D, 1e-05)) / FOXBORO_KD"},
      {with(foxboro, "FOXBORO_TYPE=NI-PID"), "QL_Eqn21", "FOXBORO_TAU = FOXBORO_D / FOXBORO_KD"},
      {yokogawa, "QL_Eqn22", "0 = 60.0 * (PVFILTER * $PVSF) / TIMESCALER + (PVSF - PVS)"},
      {honeywell("Interactive D", {"USEPVFILTER=No"}), "QL_Eqn23",
       "0 = 0.036000000000000004 * $PVSF / TIMESCALER + (PVSF - PVS)"},
      {{"USEPVFILTER=No"}, "QL_Eqn24", "0 = 60.0 * (PVFILTER * $PVSF) / TIMESCALER + (PVSF - PVS)"},
      {{}, "QL_Eqn25",
       "3600 * $SP / TIMESCALER / max(1, PVMAX - PVMIN) = 60 / SPFILTER / max(1, PVMAX - PVMIN) * (PV - SP)"},
      {{"PVTRACK=No"}, "QL_Eqn26", "$SP = 0"},
      {{}, "QL_Eqn27", "$SP = 0"},
      {{}, "QL_Eqn28", "3600 * $SP / TIMESCALER / max(1, PVMAX) = 60 / SPFILTER / max(1, PVMAX) * (SPREMOTE - SP)"},
      {{}, "QL_Eqn29", "$SP = 0"},
      {{"PVTRACK=No"}, "QL_Eqn30", "SP = SPO"},
      {{"PVTRACK=No"}, "QL_Eqn31", "SP = SPREMOTE"},
      {{}, "QL_Eqn32", "SP = SPO"},
      {{}, "QL_Eqn33", "SP = SPREMOTE"},
      {{}, "QL_Eqn34", "SP = PV"},
      {{}, "QL_Eqn35", "3600 * $SPSF / TIMESCALER = 60 / SPFILTER * (SPS - SPSF)"},
      {honeywell("Non-Interactive B"), "QL_Eqn36", "DPROPTERM = 3600 * ($PVSF - $SPSF) / TIMESCALER"},
      {honeywell("Non-Interactive C"), "QL_Eqn37", "DPROPTERM = 3600 * $PVSF / TIMESCALER"},
      {honeywell("Interactive D"), "QL_Eqn38", "DPROPTERM = 0"},
      {honeywell("Interactive A"), "QL_Eqn39",
       "DPROPTERM = 3600 * ((1 + HONEYWELL_T2 / HONEYWELL_T1) * ($PVSF - $SPSF)) / TIMESCALER"},
      {honeywell("Interactive B"), "QL_Eqn40",
       "DPROPTERM = 3600 * ($PVSF - $SPSF + HONEYWELL_T2 / HONEYWELL_T1 * $PVSF) / TIMESCALER"},
      {honeywell("Interactive C"), "QL_Eqn41",
       "DPROPTERM = 3600 * ((1 + HONEYWELL_T2 / HONEYWELL_T1) * $PVSF) / TIMESCALER"},
      {foxboro, "QL_Eqn42", "DPROPTERM = 100 / FOXBORO_P"},
      {with(yokogawa, "YOKOGAWA_TYPE=PI-D"), "QL_Eqn43", "DPROPTERM = 3600 * ($PVSF - $SPSF) / TIMESCALER"},
      {with(yokogawa, "YOKOGAWA_TYPE=I-PD"), "QL_Eqn44", "DPROPTERM = 3600 * $PVSF / TIMESCALER"},
      {{}, "QL_Eqn45", "DPROPTERM = 3600 * (BETA * $SPSF - $PVSF) / TIMESCALER"},
      {honeywell("Interactive D"), "QL_Eqn46", "DINTTERM = 1 / (0.016666666666666666 * HONEYWELL_T1) * (PVSF - SPS)"},
      {foxboro, "QL_Eqn47", "DINTTERM = 1 / (0.016666666666666666 * FOXBORO_I) * (SPS - PVSF)"},
      {yokogawa, "QL_Eqn48", "DINTTERM = 1 / (0.016666666666666666 * YOKOGAWA_TI) * (PVSF - SPS)"},
      {{}, "QL_Eqn49", "DINTTERM = 1 / (0.016666666666666666 * INTEGRALTIME) * (SPS - PVSF)"},
      {honeywell("Interactive A"), "QL_Eqn50",
       "0 = 60000.00000000001 * (HONEYWELL_T2 * $ERRDERIVF) / TIMESCALER + (1000.0 * ERRDERIVF - 3600 * ($PVSF - "
       "$SPSF) / TIMESCALER)"},
      {honeywell("Non-Interactive A"), "QL_Eqn51", "0 = $ERRDERIVF + ERRDERIVF"},
      {honeywell("Non-Interactive A"), "QL_Eqn52",
       "DDERIVTERM = 60000.00000000001 * (HONEYWELL_T2 * $ERRDERIVF) / TIMESCALER"},
      {honeywell("Interactive C"), "QL_Eqn53",
       "0 = 60000.00000000001 * (HONEYWELL_T2 * $ERRDERIVF) / TIMESCALER + (1000.0 * ERRDERIVF - 3600 * $PVSF / "
       "TIMESCALER)"},
      {honeywell("Non-Interactive B"), "QL_Eqn54", "0 = $ERRDERIVF + ERRDERIVF"},
      {honeywell("Non-Interactive C"), "QL_Eqn55",
       "DDERIVTERM = 60000.00000000001 * (HONEYWELL_T2 * $ERRDERIVF) / TIMESCALER"},
      {honeywell("Non-Interactive D"), "QL_Eqn56", "DDERIVTERM = 0"},
      {foxboro, "QL_Eqn57",
       "0 = 60000.00000000001 * (FOXBORO_D * $ERRDERIVF) / TIMESCALER + (1000.0 * ERRDERIVF - 3600 * ($PVSF - "
       "$SPSF) / TIMESCALER)"},
      {foxboro, "QL_Eqn58", "0 = $ERRDERIVF + ERRDERIVF"},
      {foxboro, "QL_Eqn59", "DDERIVTERM = 60000.00000000001 * (FOXBORO_D * $ERRDERIVF) / TIMESCALER"},
      {yokogawa, "QL_Eqn60",
       "0 = 60000.00000000001 * (YOKOGAWA_TD * $ERRDERIVF) / TIMESCALER + (1000.0 * ERRDERIVF - 3600 * ($PVSF - "
       "$SPSF) / TIMESCALER)"},
      {yokogawa, "QL_Eqn61", "0 = $ERRDERIVF + ERRDERIVF"},
      {with(yokogawa, "YOKOGAWA_TYPE=PI-D"), "QL_Eqn62",
       "0 = 60000.00000000001 * (YOKOGAWA_TD * $ERRDERIVF) / TIMESCALER + (1000.0 * ERRDERIVF - 3600 * $PVSF / "
       "TIMESCALER)"},
      {with(yokogawa, "YOKOGAWA_TYPE=I-PD"), "QL_Eqn63", "0 = $ERRDERIVF + ERRDERIVF"},
      {with(yokogawa, "YOKOGAWA_TYPE=I-PD"), "QL_Eqn64",
       "DDERIVTERM = 60000.00000000001 * (YOKOGAWA_TD * $ERRDERIVF) / TIMESCALER"},
      {{}, "QL_Eqn65",
       "0 = 60000.00000000001 * (ALPHA * DERIVTIME * $ERRDERIVF) / TIMESCALER + (1000.0 * ERRDERIVF - 3600 * (GAMMA "
       "* $SPSF - $PVSF) / TIMESCALER)"},
      {{}, "QL_Eqn66", "0 = $ERRDERIVF + ERRDERIVF"},
      {{}, "QL_Eqn67", "DDERIVTERM = 60000.00000000001 * (DERIVTIME * $ERRDERIVF) / TIMESCALER"},
      {{}, "QL_Eqn68", "0 = DOP + GAIN * (DPROPTERM + DINTTERMARW + DDERIVTERM)"},
      {{"ACTION=Reverse"}, "QL_Eqn69", "DOP = GAIN * (DPROPTERM + DINTTERMARW + DDERIVTERM)"},
      {{"ALGORITHM=Series"}, "QL_Eqn70",
       "0 = DOP + GAIN * ((1 + DERIVTIME / INTEGRALTIME) * DPROPTERM + DINTTERMARW + DDERIVTERM)"},
      {{"ALGORITHM=Series", "ACTION=Reverse"}, "QL_Eqn71",
       "DOP = GAIN * ((1 + DERIVTIME / INTEGRALTIME) * DPROPTERM + DINTTERMARW + DDERIVTERM)"},
      {{"ALGORITHM=Parallel"}, "QL_Eqn72", "0 = DOP + (GAIN * DPROPTERM + DINTTERMARW + DDERIVTERM)"},
      {{"ALGORITHM=Parallel", "ACTION=Reverse"}, "QL_Eqn73", "DOP = GAIN * DPROPTERM + DINTTERMARW + DDERIVTERM"},
      {honeywell("Interactive B"), "QL_Eqn74",
       "0 = DOP + (1000.0 * (HONEYWELL_A * HONEYWELL_T2 * $HONEYWELL_D2OP) - HONEYWELL_K * (DPROPTERM + DINTTERMARW + "
       "DDERIVTERM))"},
      {honeywell("Interactive A", {"ACTION=Reverse"}), "QL_Eqn75",
       "0 = DOP + (HONEYWELL_K * (DPROPTERM + DINTTERMARW + DDERIVTERM) - 1000.0 * (HONEYWELL_A * HONEYWELL_T2 * "
       "$HONEYWELL_D2OP))"},
      {honeywell("Non-Interactive C"), "QL_Eqn76", "DOP = HONEYWELL_K * (DPROPTERM + DINTTERMARW + DDERIVTERM)"},
      {honeywell("Interactive D", {"ACTION=Reverse"}), "QL_Eqn77",
       "0 = DOP + HONEYWELL_K * (DPROPTERM + DINTTERMARW + DDERIVTERM)"},
      {with(foxboro, "FOXBORO_TYPE=P"), "QL_Eqn78", "0 = DOP + 3600 * (DPROPTERM * ($SPSF - $PVSF)) / TIMESCALER"},
      {{"ALGORITHM=Vendor-Foxboro", "FOXBORO_TYPE=P", "ACTION=Reverse"}, "QL_Eqn79",
       "DOP = 3600 * (DPROPTERM * ($SPSF - $PVSF)) / TIMESCALER"},
      {with(foxboro, "FOXBORO_TYPE=I"), "QL_Eqn80", "0 = DOP + DINTTERMARW"},
      {{"ALGORITHM=Vendor-Foxboro", "FOXBORO_TYPE=I", "ACTION=Reverse"}, "QL_Eqn81", "DOP = DINTTERMARW"},
      {with(foxboro, "FOXBORO_TYPE=PD"), "QL_Eqn82",
       "0 = DOP + DPROPTERM * (3600 * $SPSF / TIMESCALER - (3600 * $PVSF / TIMESCALER + DDERIVTERM))"},
      {{"ALGORITHM=Vendor-Foxboro", "FOXBORO_TYPE=PD", "ACTION=Reverse"}, "QL_Eqn83",
       "DOP = DPROPTERM * (3600 * $SPSF / TIMESCALER - (3600 * $PVSF / TIMESCALER + DDERIVTERM))"},
      {with(foxboro, "FOXBORO_TYPE=PI"), "QL_Eqn84",
       "0 = DOP + DPROPTERM * (DINTTERMARW + 3600 * (FOXBORO_A * $SPSF - $PVSF) / TIMESCALER)"},
      {{"ALGORITHM=Vendor-Foxboro", "FOXBORO_TYPE=PI", "ACTION=Reverse"}, "QL_Eqn85",
       "DOP = DPROPTERM * (DINTTERMARW + 3600 * (FOXBORO_A * $SPSF - $PVSF) / TIMESCALER)"},
      {foxboro, "QL_Eqn86",
       "0 = DOP + DPROPTERM * (DINTTERMARW + 3600 * (FOXBORO_A * $SPSF - (1 + FOXBORO_D / FOXBORO_I) * $PVSF) / "
       "TIMESCALER - DDERIVTERM)"},
      {{"ALGORITHM=Vendor-Foxboro", "ACTION=Reverse"}, "QL_Eqn87",
       "DOP = DPROPTERM * (DINTTERMARW + 3600 * (FOXBORO_A * $SPSF - (1 + FOXBORO_D / FOXBORO_I) * $PVSF) / "
       "TIMESCALER - DDERIVTERM)"},
      {with(foxboro, "FOXBORO_TYPE=NI-PID"), "QL_Eqn88",
       "0 = DOP + DPROPTERM * (DINTTERMARW + 3600 * (FOXBORO_A * $SPSF - $PVSF) / TIMESCALER - DDERIVTERM)"},
      {{"ALGORITHM=Vendor-Foxboro", "FOXBORO_TYPE=NI-PID", "ACTION=Reverse"}, "QL_Eqn89",
       "DOP = DPROPTERM * (DINTTERMARW + 3600 * (FOXBORO_A * $SPSF - $PVSF) / TIMESCALER - DDERIVTERM)"},
      {yokogawa, "QL_Eqn90", "DOP = YOKOGAWA_KP * YOKOGAWA_KS * (DPROPTERM + DINTTERMARW + DDERIVTERM)"},
      {with(yokogawa, "ACTION=Reverse"), "QL_Eqn91",
       "0 = DOP + YOKOGAWA_KP * YOKOGAWA_KS * (DPROPTERM + DINTTERMARW + DDERIVTERM)"},
      {{}, "QL_Eqn92", "DOP = 0"},
      {{}, "QL_Eqn93", "DINTTERMARW = max(-1, 101 - OPMANS) * DINTTERM"},
      {{}, "QL_Eqn94", "DINTTERMARW = max(-1, 1 + OPMANS) * DINTTERM"},
      {{}, "QL_Eqn95", "DINTTERMARW = DINTTERM"},
      {yokogawa, "QL_Eqn96", "DINTTERMARW = max(-1, 101 - OPMANS) * DINTTERM"},
      {honeywell("Interactive A"), "QL_Eqn97", "DINTTERMARW = max(-1, 1 + OPMANS) * DINTTERM"},
      {honeywell("Interactive A"), "QL_Eqn98", "DINTTERMARW = DINTTERM"},
      {{}, "QL_Eqn99", "DINTTERMARW = DINTTERM"},
      {{"OPCLIPPING=No"}, "QL_Eqn100", "DINTTERMARW = DINTTERM"},
      {{}, "QL_Eqn107", "$OPMAN = 0"},
      {{}, "QL_Eqn108", "$OPMAN = 100000.0 * (OPFIXED - OPMAN)"},
      {yokogawa, "QL_Eqn109", "360000.0 * $OPMAN / TIMESCALER / (OPMAX - OPMIN) = DOP / YOKOGAWA_KS"},
      {{}, "QL_Eqn110", "360000.0 * $OPMAN / TIMESCALER / (OPMAX - OPMIN) = DOP"},
      {{}, "QL_Eqn111", "OP = min(max(OPMIN, OPSS), OPMAX)"},
      {{}, "QL_Eqn113", "OP = OPMAN + 0.01 * (H * (OPMAX - OPMIN))"},
      {{}, "QL_Eqn114", "0 = OP + (0.01 * (H * (OPMAX - OPMIN)) - OPMAN)"},
      {{"ACTION=Reverse"}, "QL_Eqn115", "0 = OP + (0.01 * (H * (OPMAX - OPMIN)) - OPMAN)"},
      {{"ACTION=Reverse"}, "QL_Eqn116", "OP = OPMAN + 0.01 * (H * (OPMAX - OPMIN))"},
      {{}, "QL_Eqn117", "OP = max(OPMIN, min(OPMAX, OPFIXED))"},
      {{}, "QL_Eqn118", "OP = max(OPMIN, min(OPMAX, OPMAN))"},
      {{"OPCLIPPING=No"}, "QL_Eqn119", "OP = OPFIXED"},
      {{"OPCLIPPING=No"}, "QL_Eqn120", "OP = OPMAN"},
  };
  for (const Case& k : cases) {
    Build("PIDINCR", k.settings);
    EXPECT_EQ(FormulaOf(k.name), k.formula) << k.name << " with " << ::testing::PrintToString(k.settings);
  }
}

// The equations of a connected output, in the loop.
TEST_F(PidEquationsTest, ConnectedOutputEquationsHaveTheirFormulas) {
  Build("PIDLOOP", {"PID.ALGORITHM=Vendor-Yokogawa"});
  EXPECT_EQ(FormulaOf("QL_Eqn101"), "$OPMAN = 0");
  EXPECT_EQ(FormulaOf("QL_Eqn102"), "$OPMAN = 100000.0 * (OPFIXED - OPMAN)");
  EXPECT_EQ(FormulaOf("QL_Eqn103"), "360000.0 * $OPMAN / TIMESCALER / (OPMAX - OPMIN) = DOP / YOKOGAWA_KS");
  EXPECT_EQ(FormulaOf("QL_Eqn105"), "DOP = 0");
  EXPECT_EQ(FormulaOf("QL_Eqn106"), "OP = min(max(OPMIN, OPSS), OPMAX)");
  Build("PIDLOOP");
  EXPECT_EQ(FormulaOf("QL_Eqn104"), "360000.0 * $OPMAN / TIMESCALER / (OPMAX - OPMIN) = DOP");
}

// The run-time conditions: string literals first, the tree's grouping kept.
TEST_F(PidEquationsTest, ConditionsAreTestedWhileTheModelIsSolved) {
  Build("PIDINCR", {"ALGORITHM=Vendor-Honeywell", "HONEYWELL_TYPE=Interactive A"});
  const std::vector<std::string> listing = EquationListing(Recorded());
  const char* const conditions[] = {
      "IF QL_If2: \"Yes\" == PVCLIPPING and abs(-1.0 + SOLMODE) > TOL",
      "IF QL_If7: HONEYWELL_T2 > 1e-12 and HONEYWELL_A > 1e-12",
      "IF QL_If16: abs(-1.0 + SOLMODE) > TOL",
      "IF QL_If17: AUTOMAN > 0.5 and AUTOMAN < 1.5",
      "ELSE IF QL_If19: AUTOMAN < 0.5",
      "IF QL_If20: CASCADE < 0.5",
      "IF QL_If41: HONEYWELL_T2 > 1e-12",
      "IF QL_If53: AUTOMAN < 0.5",
      "IF QL_If84: OPMANS > 100 and (\"Reverse\" == ACTION and DINTTERM < 0 or \"Direct\" == ACTION and DINTTERM > 0)",
      "ELSE IF QL_If85: OPMANS < 0 and (\"Reverse\" == ACTION and DINTTERM > 0 or \"Direct\" == ACTION and DINTTERM < "
      "0)",
      "IF QL_If93: SPS - PVSF < DBLOW and PVSF - SPS < DBHI",
      "ELSE IF QL_If94: AUTOMAN > 0.5 and AUTOMAN < 1.5 and OPMODE > 0.5",
      "IF QL_If96: AUTOMAN > 1.5 and abs(-1.0 + SOLMODE) > TOL",
      "IF QL_If98: PVSTEAR > SPS",
  };
  for (const char* c : conditions) EXPECT_THAT(listing, Contains(::testing::EndsWith(c)));
}

// Refusals --------------------------------------------------------------------------------

// Divisors without a bound away from zero are refused as the equations are
// built, naming the controller, the settings and their values.
TEST_F(PidEquationsTest, ZeroDivisorsAreRefused) {
  struct Case {
    std::string type;
    std::vector<std::string> settings;
    std::vector<std::string> message;
  };
  const Case cases[] = {
      {"PIDINCR", {"PVMAX=5", "PVMIN=5"}, {"Model PIDINCR", "PVMAX = 5 equals PVMIN = 5"}},
      {"PIDLOOP", {"PID.OPMAX=0", "PID.OPMIN=0"}, {"PID: ", "OPMAX = 0 equals OPMIN = 0"}},
      {"PIDINCR", {"SPFILTER=0"}, {"Model PIDINCR", "SPFILTER = 0"}},
      {"PIDINCR", {"SPFILTER=-0.5"}, {"SPFILTER = -0.5"}},
      {"PIDINCR", {"ALGORITHM=Vendor-Foxboro", "FOXBORO_TYPE=I", "FOXBORO_P=0"}, {"Model PIDINCR", "FOXBORO_P = 0"}},
      {"PIDINCR", {"ALGORITHM=Vendor-Foxboro", "FOXBORO_TYPE=NI-PID", "FOXBORO_KD=0"},
       {"FOXBORO_KD = 0 with FOXBORO_TYPE \"NI-PID\""}},
      {"PIDINCR", {"ALGORITHM=Vendor-Yokogawa", "YOKOGAWA_SH=7", "YOKOGAWA_SL=7"},
       {"Model PIDINCR", "YOKOGAWA_SH = 7 equals YOKOGAWA_SL = 7"}},
      {"PIDINCR", {"ALGORITHM=Vendor-Yokogawa", "YOKOGAWA_MSH=3", "YOKOGAWA_MSL=3"},
       {"YOKOGAWA_MSH = 3 equals YOKOGAWA_MSL = 3"}},
  };
  for (const Case& k : cases) {
    const std::string message = FailureOf([&] { Build(k.type, k.settings); });
    for (const auto& part : k.message) EXPECT_THAT(message, HasSubstr(part)) << ::testing::PrintToString(k.settings);
  }
  // The same settings where nothing divides by them build.
  for (const std::vector<std::string>& fine : std::vector<std::vector<std::string>>{
           {"FOXBORO_P=0", "FOXBORO_KD=0", "YOKOGAWA_SH=7", "YOKOGAWA_SL=7"},
           {"ALGORITHM=Vendor-Foxboro", "FOXBORO_TYPE=PI", "FOXBORO_KD=0"},
       })
    EXPECT_EQ(FailureOf([&] { Build("PIDINCR", fine); }), "") << ::testing::PrintToString(fine);
}

// Values at set states ----------------------------------------------------------------------

// The anti-windup fades the integral change over the first percent outside
// the output range and reverses it beyond, when it drives outward.
TEST_F(PidEquationsTest, AntiWindupScalesTheIntegralChange) {
  struct Case {
    std::vector<std::string> settings;
    double opmans, dintterm;
    const char* branch;
    double want;
  };
  const std::vector<std::string> reverse = {"ACTION=Reverse"};
  const std::vector<std::string> honeywell = {"ACTION=Reverse", "ALGORITHM=Vendor-Honeywell"};
  const Case cases[] = {
      {reverse, 100.0, 30, "QL_Eqn95", 30},   {reverse, 100.5, 30, "QL_Eqn93", 15},
      {reverse, 101.0, 30, "QL_Eqn93", 0},    {reverse, 101.5, 30, "QL_Eqn93", -15},
      {reverse, 102.0, 30, "QL_Eqn93", -30},  {reverse, 103.0, 30, "QL_Eqn93", -30},
      {reverse, 100.5, -30, "QL_Eqn95", -30}, {reverse, -0.5, -30, "QL_Eqn94", -15},
      {reverse, -1.0, -30, "QL_Eqn94", 0},    {reverse, -2.0, -30, "QL_Eqn94", 30},
      {{}, 100.5, -30, "QL_Eqn93", -15},      {honeywell, 100.5, -30, "QL_Eqn96", -15},
      {honeywell, 100.5, 30, "QL_Eqn98", 30},
  };
  for (const Case& k : cases) {
    Build("PIDINCR", k.settings);
    Put(pid().OPMANS, k.opmans);
    Put(pid().DINTTERM, k.dintterm);
    EXPECT_NEAR(Implied(pid().DINTTERMARW, k.branch), k.want, 1e-12)
        << ::testing::PrintToString(k.settings) << " OPMANS " << k.opmans << " DINTTERM " << k.dintterm;
  }
}

// Series, GAIN ((1 + Td/Ti) DPROPTERM + DINTTERMARW + DDERIVTERM): with GAIN
// 2, Ti 20, Td 5, 2 (1.25 * 4 + 30 + 6) = 82; without derivative 2 (4 + 30) = 68.
TEST_F(PidEquationsTest, TheSeriesLawCarriesTheInteractionFactor) {
  struct Case {
    double td, dderiv, want;
  };
  for (const Case& k : {Case{5, 6, 82}, Case{0, 0, 68}}) {
    Build("PIDINCR", {"ACTION=Reverse", "ALGORITHM=Series", "GAIN=2", "INTEGRALTIME=20",
                      "DERIVTIME=" + std::to_string(k.td)});
    QL_PIDINCR& c = pid();
    Put(c.DPROPTERM, 4);
    Put(c.DINTTERMARW, 30);
    Put(c.DDERIVTERM, k.dderiv);
    EXPECT_NEAR(Implied(c.DOP, "QL_Eqn71"), k.want, 1e-12) << k.td;
  }
}

// The Yokogawa proportional band is the product 0.01 KP; KS the span ratio.
TEST_F(PidEquationsTest, YokogawaConversionsFollowTheirFormulas) {
  Build("PIDINCR", {"ALGORITHM=Vendor-Yokogawa", "YOKOGAWA_SH=200", "YOKOGAWA_SL=0", "YOKOGAWA_MSH=100",
                    "YOKOGAWA_MSL=0"});
  QL_PIDINCR& c = pid();
  for (auto [kp, pb] : {std::pair{10.0, 0.1}, std::pair{2.5, 0.025}}) {
    Put(c.YOKOGAWA_KP, kp);
    EXPECT_NEAR(Implied(c.YOKOGAWA_PB, "QL_Eqn14"), pb, 1e-12) << kp;
  }
  EXPECT_NEAR(Implied(c.YOKOGAWA_KS, "QL_Eqn15"), 0.5, 1e-12);
}

}  // namespace
