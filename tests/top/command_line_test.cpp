// The dornavel program on the library's own types: settings a user makes on
// the command line reach the branches the types offer, and failures name
// what the user can act on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "host/commands.h"
#include "tests/host/host_fixture.h"
#include "tests/support/library_types.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

struct Outcome {
  int status = 0;
  std::string out, err;
};

class CommandLineTest : public HostTest {
 protected:
  static Outcome Run(const std::vector<std::string>& args) {
    static const TableTypeSource library = LibraryTypeTable();
    std::ostringstream out, err;
    Outcome o;
    o.status = RunCommand(library, args, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
  }
  // args followed by more.
  static std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
};

// A pot on its own in a flowsheet, running normally.
const std::vector<std::string> kPotAlone = {"--flowsheet",   "--components", "A,B", "--set", "CONFIGURATION=Pot",
                                            "--set",         "INITMODE=Normal", "--set", "VALIDPHASES=Vapor-Liquid",
                                            "--set",         "MODELDETAIL=Shortcut"};

// The pot's statements give THERMALSPEC its valid values; a setting is held
// against them once they have run, not against the type's own set before.
TEST_F(CommandLineTest, ASettingIsCheckedAgainstTheValidSetTheStatementsGive) {
  Outcome o = Run(With({"equations", "POTZW"}, With(kPotAlone, {"--set", "THERMALSPEC=Temperature"})));
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.out, HasSubstr("QL_Eqn378"));
  EXPECT_THAT(o.out, Not(HasSubstr("QRconvert")));

  o = Run(With({"equations", "POTZW"}, With(kPotAlone, {"--set", "THERMALSPEC=Duty"})));
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.out, HasSubstr("QRconvert"));
  EXPECT_THAT(o.out, Not(HasSubstr("QL_Eqn378")));

  o = Run(With({"equations", "POTZW"}, With(kPotAlone, {"--set", "THERMALSPEC=Mole boilup rate"})));
  EXPECT_EQ(o.status, 2);
  EXPECT_THAT(o.err, HasSubstr("THERMALSPEC: 'Mole boilup rate' is not a valid value; the valid values are: Duty, "
                               "Temperature"));
}

// A type whose valid set is the lone double quote offers no values of its
// own: it takes any text, here the material of a dose, and the agitator
// condition of a heat transfer whose statements offer that condition.
TEST_F(CommandLineTest, ALoneQuoteValidSetTakesAnyText) {
  Outcome o = Run({"describe", "DOSESTRUCTZW", "--components", "A,B", "--set", "MATERIAL=Sodium hydroxide, 50 %"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.out, HasSubstr("\"Sodium hydroxide, 50 %\""));
  o = Run({"describe", "POTHEATTRANSFERZW", "--flowsheet", "--components", "A,B", "--set",
           "AGITATORCONDITION=Baffled, Re > 400"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.out, HasSubstr("\"Baffled, Re > 400\""));
}

// The value a solve printed for an unknown ("NAME = value unit"); NaN when
// it printed none.
double Solved(const std::string& out, const std::string& name) {
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.compare(0, name.size() + 3, name + " = ") == 0) return std::stod(line.substr(name.size() + 3));
  return std::nan("");
}

// A vendor sieve tray rated alone in a flowsheet: the stage's tray data are
// flowsheet properties, and its arrays over panels and downcomers get the
// elements the settings name. 1 m across at 0.6 m spacing, 50 mm weirs,
// 10 % holes; 0.2 kg/h of vapour (0.01 kmol/h of 20 kg/kmol) is below the
// least reference flow, so the reference rating runs at 1 kg/h.
TEST_F(CommandLineTest, AFlowsheetArrayOverIntegersHoldsTheElementsTheSettingsName) {
  std::vector<std::string> args = {"solve", "INTERNALSZW", "--flowsheet", "--components", "A,B"};
  for (const char* s : {"INTTYPE=Vendor Tray", "PRESSUREHOLDUPS=Calculated", "INITMODE=Normal", "D=1", "HT=0.6",
                        "TRAYTYPE=1", "PASSES=1", "HLACTAR=0.1", "FOAMFAC=1", "AERAFAC=1", "OVERFAC=1", "HLDIA=0.005",
                        "HLPTCH=0.015", "CAPSPACE=0.1", "TRAYOFFCD=0.1", "TRAYRT=1", "PV_IN=1.01"})
    args.insert(args.end(), {"--set", s});
  for (int k = 1; k <= 4; ++k)
    for (const char* panel : {"PANELHW[%d]=0.05", "VLVSPANEL[%d]=0", "NUMCAPS[%d]=0", "NUMROWS[%d]=0",
                              "TDCCLR[%d]=0.04", "TDCWT[%d]=0.15", "TDCWB[%d]=0.12", "TDCSH[%d]=0.6"}) {
      if (k == 4 && std::string(panel).compare(0, 3, "TDC") == 0) continue;  // three downcomers
      char text[40];
      std::snprintf(text, sizeof text, panel, k);
      args.insert(args.end(), {"--set", text});
    }
  for (const char* s : {"RHOML=800", "RHOMVIN=1.2", "RHOVIN=0.04", "SURFL=0.02", "VISCL=0.3", "VISCVIN=0.01",
                        "MWL=80", "MWVIN=20", "FV_IN=0.01", "VL=0.05", "P=1"})
    args.insert(args.end(), {"--fix", s});
  Outcome o = Run(args);
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_NEAR(Solved(o.out, "FMV_IN"), 0.2, 1e-12);
  EXPECT_NEAR(Solved(o.out, "FMV_IN_REF"), 1.0, 1e-12);
  EXPECT_NEAR(Solved(o.out, "V"), 0.25 * M_PI * 0.6, 1e-7);
  // The reference rating gives the froth ratio and the active area, and the
  // current liquid volume the simple froth height.
  const double af = Solved(o.out, "LEVEL_REF") / Solved(o.out, "HT_FROTH_REF");
  const double area = Solved(o.out, "VL_TRAY_REF") / Solved(o.out, "LEVEL_REF");
  EXPECT_NEAR(Solved(o.out, "AF"), af, 1e-8);
  EXPECT_NEAR(Solved(o.out, "AACTIVE"), area, 1e-8);
  EXPECT_NEAR(Solved(o.out, "HT_FROTH_SIMPLE"), 0.05 / (area * af), 1e-8);
  o = Run({"--help"});
  EXPECT_THAT(o.out, HasSubstr("an array over integers holds the elements they"));
}

// Every rate model describes itself in a flowsheet, with or without a
// configuration named: the equilibrium rate's constant submodel refers to the
// configuration its rate names even before that holds the reaction.
TEST_F(CommandLineTest, EveryRateModelIsDescribedInAFlowsheet) {
  for (const char* type : {"POWERLAWRXNRATE", "LHHWRXNRATE", "GLHHWRXNRATE", "EQUILRXNRATE", "CUSTOMRXNRATE"})
    for (std::vector<std::string> more : {std::vector<std::string>{}, {"--set", "IRXNCFG=CFG"}}) {
      Outcome o = Run(With({"describe", type, "--flowsheet", "--components", "A"}, more));
      EXPECT_EQ(o.status, 0) << type << ": " << o.err;
      EXPECT_THAT(o.out, HasSubstr(std::string(type) + ": Model " + type)) << type;
    }
}

}  // namespace

// A component name the property core does not know fails the first property
// call; the failure names it and says where the known names are listed and
// how to add one. A correct list solves, so the failure is the name's alone.
TEST_F(CommandLineTest, AComponentThePropertyCoreDoesNotKnowIsNamed) {
  auto flash = [](const std::string& second) {
    return std::vector<std::string>{"solve", "PROPS_FLASH2", "--components", "BENZENE," + second, "--fix", "T=100",
                                    "--fix", "P=1", "--fix", "Z[BENZENE]=0.5", "--fix", "Z[" + second + "]=0.5"};
  };
  Outcome o = Run(flash("TOLUENE"));
  ASSERT_EQ(o.status, 0) << o.err;

  o = Run(flash("TOLEUNE"));
  EXPECT_EQ(o.status, 1);
  EXPECT_THAT(o.err, HasSubstr("component \"TOLEUNE\" is not in the property databank"));
  EXPECT_THAT(o.err, HasSubstr("`dornavel components` lists the known components"));
  EXPECT_THAT(o.err, HasSubstr("--properties FILE adds more"));

  // The failure of one run leaves nothing behind: the next, with a good list, solves.
  o = Run(flash("TOLUENE"));
  EXPECT_EQ(o.status, 0) << o.err;
}
