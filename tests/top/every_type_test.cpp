// Checks that hold for every exported type, run over the one list of types:
// the library exports it and creates it through its factory; every option's
// default lies in its valid set; `describe` answers; and, built alone with the
// settings of its row below, its two equation passes agree and the tape's
// Jacobian at the starting point matches finite differences.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <sstream>

#include "frame/exports.h"
#include "host/commands.h"
#include "host/library.h"
#include "tests/host/host_fixture.h"
#include "tests/support/library_types.h"
#include "top/type_list.h"

namespace {

// What a type needs to be built alone: its components and settings, or the
// reason it cannot be (a type that binds to an enclosing model).
struct TypeCase {
  std::vector<std::string> components = {"BENZENE", "TOLUENE"};
  std::vector<std::string> settings;
  std::string alone;  // empty when the type builds alone; else why it does not
  // Why a type that binds to nothing is not built alone yet; empty when it is.
  std::string unbuilt;
  // The flowsheet globals in the order the type registers them, where that
  // is not name order; empty for name order.
  std::vector<std::string> globals;
};

// A type that reads its enclosing model's properties and is built alone
// nowhere; its own tests build it inside a parent.
TypeCase Enclosed(const char* why) {
  TypeCase c;
  c.alone = why;
  return c;
}

// A type built alone with settings of its own.
TypeCase Settings(std::vector<std::string> settings) {
  TypeCase c;
  c.settings = std::move(settings);
  return c;
}

// A type built alone over components of its own.
TypeCase Components(std::vector<std::string> components) {
  TypeCase c;
  c.components = std::move(components);
  return c;
}

// A type whose build is not complete yet, with why.
TypeCase Unbuilt(const char* why, std::vector<std::string> globals = {}) {
  TypeCase c;
  c.unbuilt = why;
  c.globals = std::move(globals);
  return c;
}

// The column block's flowsheet globals, in its member list's order.
const std::vector<std::string> kColumnGlobals = {
      "QL_TIMEUNIT", "QXVERSION", "QL_RUNMODE", "ASEFLOW_SCALE", "ASSFLOW_SCALE", "ASSMOM_SCALE", "ASTMOM_SCALE",
      "ATTSET", "BAR_TO_N_M2", "BARM3_TO_GJ", "C_TO_K", "CATATTSET", "CATSITEATTSET", "CAUSR1COMPS", "CAUSR2COMPS",
      "CAUSR3COMPS", "CAUSR4COMPS", "CAUSR5COMPS", "CAUSRACOMPS", "CAUSRATTS", "CAUSRBCOMPS", "CAUSRCCOMPS",
      "CAUSRDCOMPS", "CAUSRECOMPS", "CDSFLOW_SCALE", "CIONFLOW_SCALE", "CIS_FLOW_SCALE", "CISFLOW_SCALE",
      "CPSFLOW_SCALE", "CPW", "CVSFLOW_SCALE", "DEL_FL", "DEL_FU", "DEL_PL", "DEL_PU", "DEL_VL", "DEL_VU", "DELTA_T",
      "DISTRIBUTION", "DISTTYPE", "DPMAX", "DPMIN", "DSEFLOW_SCALE", "DSSFLOW_SCALE", "DSSMOM_SCALE", "DSTMOM_SCALE",
      "EPS", "F_MAX", "F_MIN", "FRAGFLOW_SCALE", "G", "GENANALATTS", "GENANALCOMPS", "GJ_S_TO_KW", "GJ_TO_BARM3",
      "GJ_TO_KJ", "GLOBALFLASHBASIS", "GLOBALFLASHSMOOTHTOL", "GLOBALLIQHEAD", "GLOBALLLSTABILITYCHECK",
      "GLOBALPDEREVERSE", "GLOBALPDRIVEN", "GLOBALPOLMETHOD", "GLOBALPROPDAMPING", "GLOBALPROPMODE", "GLOBALRFLOW",
      "GLOBALRFLOWCOL", "GLOBALSTREAMCLASS", "GPC", "HR_TO_S", "HTHFLOW_SCALE", "J_TO_GJ", "KG_TO_N",
      "KMOLE_TO_MOLE", "KTC", "KW_TO_GJ_HR", "KW_TO_W", "LARGE", "LCB_SCALE", "LEFLOW_SCALE", "LSFLOW_SCALE",
      "LSMOM_SCALE", "LSTMOM_SCALE", "M_TO_MM", "MMH2O_TO_N_M2", "MWW", "N_M2_TO_BAR", "NINTERVALSCI",
      "NINTERVALSNC", "NPTSMWD", "ONE", "P0FLOW_SCALE", "P_MAX", "P_MIN", "P_STD", "PI", "POLYMERSTREAMATTS",
      "PROPFILTER", "PROXANALATTS", "PROXANALCOMPS", "PT0FLOW_SCALE", "R", "RGAS", "SATFLOW_SCALE", "SCB_SCALE",
      "SEGATTSET", "SFLOW_SCALE", "SITEATTSET", "SITESEGATTSET", "SMOM_SCALE", "STRAVAIL", "STREAMCLASSSET",
      "SULFANALATTS", "SULFANALCOMPS", "T_MAX", "T_MIN", "T_STD", "TAMB", "TDBFLOW_SCALE", "TMOM_SCALE", "TOL_MCP",
      "TRANSFLO_SCALE", "TREF_SP", "UCF1", "UCF2", "UCF3", "UCF4", "UCF5", "UCF6", "UCF7", "UCF8", "UCF9", "UCF12",
      "UCF13", "UCF15", "UCF16", "UCF18", "UEC1", "UEC3", "UEC4", "UEC5", "UEC6", "UEC7", "ULTANALATTS",
      "ULTANALCOMPS", "UPDATEVERSION", "UPPER", "V_HEEL", "VCONST", "VCONST2", "VCONST5", "WATERID", "XFLOW_SCALE",
      "ZERO", "ZMOM_SCALE"};

// One row per type that needs more than the defaults.
const std::map<std::string, TypeCase>& Cases() {
  static const std::map<std::string, TypeCase> cases = {
      {"CALCCONC", Enclosed("copies the reaction model's phase state; the concentration tests build it there")},
      {"CALCDHRXN", Enclosed("gives its configuration model's heats of reaction; the heat tests build it there")},
      {"CALCKEQ", Enclosed("writes its rate model's KEQ and LNKEQ; the equilibrium tests build it in a holder")},
      {"COMPEFFSECTIONSTRUCT", Enclosed("its NSTAGE is that of the enclosing column; the section tests build it in a parent")},
      {"CONDENSERZW", Enclosed("reads the column's options and holds a flash model on its own variables; the condenser tests build it in a parent")},
      {"CONTPARAMSTRUCT", Enclosed("its NSTAGE is that of the enclosing column; the controller tests build it in a parent")},
      {"CUSTOMRXNRATE", Enclosed("reads its rate distribution's reaction; the rate tests build it in a holdup unit")},
      // Its globals follow its member list, which begins with the time unit,
      // the version and the run mode.
      {"DORNAVEL", Unbuilt("its assignments and equations are not built yet", kColumnGlobals)},
      {"EQUILRXNRATE", Enclosed("reads its rate distribution's reaction; the rate tests build it in a holdup unit")},
      // Measurements, doses, feeds and products of a vapour-liquid reactor, with their own elements. No
      // material addition: a dose's material then waits for the user's choice among them.
      {"EXPERIMENTSTRUCT", Settings({"NPTS=2", "NDOSES=1", "MEASUREMENTSET=M1", "SIDEDRAWSET=S1", "USERFEEDSET=F1",
                                     "REACTOR.VALIDPHASES=Vapor-Liquid"})},
      // Experiments, candidates and a correlation matrix with their elements.
      {"FITTINGCASESTRUCT", Settings({"EXPERIMENTSSET=E1", "AVAILABLEVARSSET=K1,K2", "ESTIMATEDVARSSET=K1"})},
      {"GLHHWCLSDIST", Enclosed("reads the reaction model's converters; the adsorption tests build it there")},
      {"GLHHWRXNRATE", Enclosed("reads its rate distribution's reaction and class node; the rate tests build it in a holdup unit")},
      {"HEATCAPSECTIONSTRUCT", Enclosed("its NSTAGE is that of the enclosing column; the section tests build it in a parent")},
      {"HEATLOSSSECTIONSTRUCT", Enclosed("its NSTAGE is that of the enclosing column; the section tests build it in a parent")},
      {"HOLDUPSECTIONSTRUCT", Enclosed("its NSTAGE is that of the enclosing column; the section tests build it in a parent")},
      {"INTERNALSSECTIONSTRUCT", Enclosed("its NSTAGE is that of the enclosing column; the section tests build it in a parent")},
      {"INTERNALSZW", Enclosed("reads the stage's internals data; the internals tests build it in a test stage")},
      {"KSOLIDEQ", Enclosed("its coefficients and components are the pot's; its tests build it in a parent")},
      {"LHHWRXNRATE", Enclosed("reads its rate distribution's reaction; the rate tests build it in a holdup unit")},
      // A selected kind with its arrays.
      {"MEASUREMENTSTRUCT", Settings({"MEASUREMENT=Temperature", "NPTS=2"})},
      {"MATERIALSTREAMBLOCKZW", Enclosed("reads the column's component data; the stream tests build it in a flowsheet")},
      // Without a connected port it builds no equation. Inlet fractions that
      // sum to 1 stand on the kink of the unassigned fraction's max(1 - sum, 0),
      // where finite differences take the mean of the two sides.
      {"MATERIALSTREAMVEK", Settings({"IN_F.IsConnected=true", "IN_F.Z[BENZENE]=0.4"})},
      {"MATERIALSTREAMYEM", Enclosed("its NCOMP is that of the enclosing column; the stream tests build it in a flowsheet")},
      {"MF2CONC", Enclosed("reads the reaction model's T, P and configurations; the concentration tests build it")},
      {"OPERATINGSTEPMODEL", Enclosed("reads the column's NDISTRECV, NSTAGE and SDREC; the operating-step tests build it in a parent")},
      {"OPERATINGSTEPSTRUCT", Enclosed("reads the column's NDISTRECV, NSTAGE and SDREC; the operating-step tests build it in a parent")},
      // Loads of a real column, where the flow parameter and its logarithm are defined.
      {"PACK_FLOOD", Settings({"FL=100", "MWL=20", "RHOL=50", "FV_IN=18", "MWV_IN=20", "RHOV_IN=0.05", "PACK_FAC=100",
                               "VISCL=1", "ACTIVE_AREA=1", "HT=1", "P=1", "PHI=1", "RHOML=1000", "RHOMV_IN=1",
                               "FMV_IN=360", "FML=2000", "FLOW_PARAM=1", "X=0", "Y=-3.9", "Y_FLOOD=0.02",
                               "G_FLOOD2=0.03", "G_FLOOD=0.2"})},
      {"POTHEATTRANSFERZW", Enclosed("reads the pot's options, geometry and state; the heat-transfer tests build it in a test pot")},
      {"POTZW", Enclosed("reads the column's options and component data by name; the pot tests build it in a test parent")},
      {"POWERLAWRXNRATE", Enclosed("reads its rate distribution's reaction; the rate tests build it in a holdup unit")},
      {"PROPS_FLASH2W", Components({"TOLUENE", "WATER"})},
      {"PROPS_FLASH2W_EXT", Enclosed("works on its enclosing model's phase variables; the free-water tests build it in a holder")},
      {"PROPS_FLASH2_EXT", Enclosed("works on its enclosing model's phase variables; the flash tests build it in a holder")},
      {"PROPS_FLASH3_EXT", Enclosed("works on its enclosing model's phase variables; the three-phase tests build it in a holder")},
      {"PROPS_LIQUID_EXT", Enclosed("works on its enclosing model's T, P and X; the liquid tests build it in a parent")},
      {"PROPS_LLE_EXT", Enclosed("works on its enclosing model's liquid variables; the liquid-liquid tests build it in a holder")},
      {"PROPS_LWE", Components({"TOLUENE", "WATER"})},
      {"PROPS_LWE_EXT", Enclosed("works on its enclosing model's liquid variables; the free-water tests build it in a holder")},
      {"REACTIONSECTIONSTRUCT", Enclosed("its NSTAGE is that of the enclosing column")},
      {"RECEIVERZW", Enclosed("reads the column's options; the receiver tests build it in a parent")},
      {"REFLUXDRUMZW", Enclosed("reads the column's options, component data and inlets; the drum tests build and solve it in a parent")},
      {"REFLUXDUMPSWITCHZW", Enclosed("reads the column's INITMODE; the overhead tests build it in a parent")},
      {"REFLUXSPLITZW", Enclosed("reads the column's options; the overhead tests build it in a parent")},
      {"SIDEDRAWRECEIVERSTRUCT", Enclosed("reads the column's active stages; the receiver tests build it in a parent")},
      {"SIEDERTATEHTC", Enclosed("reads the enclosing unit's liquid holdup ML; its tests build it in a parent")},
      {"SIMPLE_FLASH2", Enclosed("reads the enclosing model's component data; the simple-model tests build it in a parent")},
      {"SIMPLE_PLIQ", Enclosed("reads the enclosing model's component data; the simple-model tests build it in a parent")},
      {"SIMPLE_PVAP", Enclosed("reads the enclosing model's component data; the simple-model tests build it in a parent")},
      {"STAGEEFFSECTIONSTRUCT", Enclosed("its NSTAGE is that of the enclosing column; the section tests build it in a parent")},
      {"STAGEZW", Enclosed("reads the column's options and component data; the stage tests build and solve it in a parent")},
      // The entered mole fractions normalised, the path a mass basis leaves out.
      {"STREAMSTRUCT", Settings({"COMPBASIS=Mole fraction"})},
      {"SWITCHZW", Enclosed("reads the column's INITMODE and NDISTRECV; the overhead tests build it in a parent")},
      {"TOTALREFLUXCHPZW", Enclosed("reaches the column's units and profiles; its tests build it in the test column")},
      {"TOTALREFLUXZW", Enclosed("reaches the column's units and profiles; its tests build it in the test column")},
      // Every volume starts at 10, so the default liquid volume would stand on
      // the boundary of the level's bottom-head range.
      {"TRAY_FLOOD", Settings({"HT=0.6", "FL=100", "MWL=80", "RHOL=10", "FV_IN=100", "MWV_IN=40", "RHOV_IN=0.05",
                               "ACTIVE_AREA=0.5", "HOLE_AREA=0.04", "SURFL=0.02", "SYS_FOAM_FAC=1", "FLOW_PARAM=0.5"})},
      {"TRUECOMPREPZW", Enclosed("converts its enclosing holdup's composition; the true-composition tests build it in a parent")},
      {"VESSELCALCS", Settings({"VL=0.5", "VL2=0.5"})},
      {"ZOXCLSDISTUNION", Enclosed("passes the reaction model's state down; the adsorption tests build it there")},
      {"ZOXRXNBASECFGMODEL", Settings({"IRXNCFG=CFG"})},
      {"ZOXRXNBASEMODEL", Settings({"IRXNCFG=CFG"})},
      {"ZOXRXNCFGMODEL", Settings({"IRXNCFG=CFG"})},
      {"ZOXRXNDISTUNION", Enclosed("passes the reaction model's state down to its rate model; the rate tests build it in a holdup unit")},
      {"ZOXRXNMODEL", Enclosed("reads its unit's configuration models; the rate tests build it in a holdup unit")},
      {"ZOXRXNPARAMUNION", Enclosed("its ACTIVEPHASE and PROPOPTION are those of the enclosing configuration")},
  };
  return cases;
}

TypeCase CaseOf(const std::string& type) {
  auto it = Cases().find(type);
  return it == Cases().end() ? TypeCase() : it->second;
}

#define DORNAVEL_TYPE_NAME(NAME) #NAME,
const std::vector<std::string> kTypes = {DORNAVEL_TYPES(DORNAVEL_TYPE_NAME) DORNAVEL_TOP_TYPE(DORNAVEL_TYPE_NAME)};
#undef DORNAVEL_TYPE_NAME

// The built library, loaded once for every type's checks: loading it is not
// what they check, and under the sanitizers each load takes seconds.
const DornavelLibrary& Library() {
  static const DornavelLibrary library;
  return library;
}

const TableTypeSource& LibraryTypes() {
  static const TableTypeSource table = LibraryTypeTable();
  return table;
}

bool BindsToEnclosingModel(QL_ModelType& m) {
  for (const auto& e : m.Properties())
    if (e.kind == QL_PropertyKind::External) return true;
  return false;
}

// Every string parameter of a container, and of its arrays' elements, holds
// a value of its valid set (when it has one).
void ExpectOptionsValid(QL_Containable& c) {
  std::vector<QL_STRINGPARAMETER*> params;
  for (const auto& e : c.Properties()) {
    if (e.kind != QL_PropertyKind::Own) continue;
    if (auto* p = dynamic_cast<QL_STRINGPARAMETER*>(e.member)) params.push_back(p);
    if (auto* a = dynamic_cast<QL_Matrix*>(e.member))
      for (size_t k = 0; k < a->Count(); ++k)
        if (auto* p = dynamic_cast<QL_STRINGPARAMETER*>(a->ElementAt(k))) params.push_back(p);
  }
  for (auto* p : params) {
    // A type without a default text of its own leaves the choice open: its
    // empty text is no default to check (a component chosen from the list).
    if (!p->QL_DefaultVALUE() && *p->String() == '\0') continue;
    if (!p->VALID().Value().Strings().empty()) {
      EXPECT_TRUE(p->IsValidText(p->String())) << p->Path() << " = \"" << p->String() << "\"";
    }
  }
}

class EveryType : public HostTest, public ::testing::WithParamInterface<std::string> {
 protected:
  std::unique_ptr<HostSession> Session() {
    auto s = std::make_unique<HostSession>(LibraryTypes(), GetParam());
    TypeCase c = CaseOf(GetParam());
    if (!c.components.empty()) s->SetComponents(c.components);
    for (const auto& a : c.settings) s->Set(a);
    return s;
  }
};

TEST_P(EveryType, IsExportedAndCreatedByTheLibrary) {
  const DornavelLibrary& lib = Library();
  ASSERT_TRUE(lib.ok()) << lib.error();
  EXPECT_THAT(lib.Types(), ::testing::Contains(GetParam()));
  QL_ModelType* m = lib.Create(GetParam());
  ASSERT_NE(m, nullptr);
  m->Release();
}

TEST_P(EveryType, EveryOptionDefaultLiesInItsValidSet) {
  auto s = Session();
  // A type that binds to an enclosing model cannot be built alone: its own
  // defaults are read as created.
  if (BindsToEnclosingModel(s->root())) return ExpectOptionsValid(s->root());
  s->Build();
  for (QL_ModelType* m : HostInstances(s->root())) ExpectOptionsValid(*m);
}

// Names compared without case, a run of digits as one number: UCF9 before
// UCF12, DEL_VL before DELTA_T.
bool NameBefore(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      size_t ie = i, je = j;
      while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie]))) ++ie;
      while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je]))) ++je;
      long long x = std::stoll(a.substr(i, ie - i)), y = std::stoll(b.substr(j, je - j));
      if (x != y) return x < y;
      i = ie;
      j = je;
      continue;
    }
    int x = std::tolower(static_cast<unsigned char>(a[i])), y = std::tolower(static_cast<unsigned char>(b[j]));
    if (x != y) return x < y;
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j;
}

TEST(ReferenceOrder, ComparesWithoutCaseAndDigitRunsAsNumbers) {
  EXPECT_TRUE(NameBefore("DEL_VL", "DELTA_T"));
  EXPECT_TRUE(NameBefore("UCF9", "UCF12"));
  EXPECT_FALSE(NameBefore("UCF12", "UCF9"));
  EXPECT_TRUE(NameBefore("drvforce", "DRVFORCETERM"));
  EXPECT_TRUE(NameBefore("XL_TR", "XLS_TR"));
  EXPECT_FALSE(NameBefore("ICFG", "icfg"));
}

// The flowsheet globals come first and then the external references, each
// kind in name order, or the globals in the order the type's row gives.
TEST_P(EveryType, RegistersGlobalsThenExternalsInNameOrder) {
  const DornavelLibrary& lib = Library();
  ASSERT_TRUE(lib.ok()) << lib.error();
  QL_ModelType* m = lib.Create(GetParam());
  ASSERT_NE(m, nullptr);
  std::vector<std::string> globals, externals;
  bool externalSeen = false;
  for (const auto& e : m->Properties()) {
    if (e.kind == QL_PropertyKind::Global) {
      EXPECT_FALSE(externalSeen) << "global " << e.name << " after an external reference";
      globals.push_back(e.name);
    } else if (e.kind == QL_PropertyKind::External) {
      externalSeen = true;
      externals.push_back(e.name);
    }
  }
  const TypeCase c = CaseOf(GetParam());
  if (!c.globals.empty()) {
    EXPECT_EQ(globals, c.globals);
    globals.clear();  // held against the row's order, not name order
  }
  for (const auto* names : {&globals, &externals})
    for (size_t n = 1; n < names->size(); ++n)
      EXPECT_TRUE(NameBefore((*names)[n - 1], (*names)[n])) << (*names)[n - 1] << " before " << (*names)[n];
  m->Release();
}

TEST_P(EveryType, DescribeAnswers) {
  std::ostringstream out, err;
  int status = RunCommand(LibraryTypes(), {"describe", GetParam()}, out, err);
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_THAT(out.str(), ::testing::StartsWith(GetParam() + ": ")) << err.str();
}

TEST_P(EveryType, BuildsAloneWithAgreeingPassesAndExactJacobian) {
  auto s = Session();
  TypeCase c = CaseOf(GetParam());
  if (BindsToEnclosingModel(s->root())) {
    ASSERT_FALSE(c.alone.empty()) << GetParam()
                                  << " binds to an enclosing model: its row must say why it is not built alone";
    GTEST_SKIP() << c.alone;
  }
  if (!c.unbuilt.empty()) GTEST_SKIP() << c.unbuilt;
  s->Build();
  // Fails when SetUpEquations and JacPattern disagree.
  Tape tape = s->CompileEquations();
  EquationSystem sys(tape, SystemMode::Start);
  sys.RefreshInputs();
  std::vector<double> x(static_cast<size_t>(sys.Cols()));
  sys.ReadUnknowns(x.data(), nullptr);
  // Fitting procedures' data-set identifiers as their routines issue them at
  // the start of a solve, whatever sets earlier sessions made.
  sys.StartFromProcedureOutputs(0.0, x.data());
  ExpectJacobianMatchesDifferences(sys, 0.0, x, GetParam());
  for (QL_ModelType* m : HostInstances(s->root())) EXPECT_EQ(NamesNotKept(*m), "") << m->Path();
}

INSTANTIATE_TEST_SUITE_P(Library, EveryType, ::testing::ValuesIn(kTypes),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryType);

}  // namespace
