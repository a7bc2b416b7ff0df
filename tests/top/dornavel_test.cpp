// The batch column block: its registration (order, kinds, texts, ports,
// owner), lifecycle, dimensions, the binding of its units to its members,
// the composition of its assignment bodies, and what the host makes of it.
// The ordinals, counts and texts expected here are those of the block's
// member list; the block is always made on the heap, as it is large.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <typeinfo>

#include "frame/exports.h"
#include "host/commands.h"
#include "host/session.h"
#include "tests/host/host_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/library_types.h"
#include "top/dornavel.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Releaser {
  void operator()(QL_DORNAVEL* b) const { b->Release(); }
};
using Block = std::unique_ptr<QL_DORNAVEL, Releaser>;

// A block made as the library's Factory makes it.
Block NewBlock() {
  QL_ModelType* m = QL_MakeInstance<QL_DORNAVEL>();
  EXPECT_NE(m, nullptr);
  return Block(static_cast<QL_DORNAVEL*>(m));
}

// A block made by a framework caller with the given flag and parent.
Block NewBlock(bool full, QL_Container* parent) {
  QL_DORNAVEL* b = ql_new<QL_DORNAVEL>(full, parent);
  b->AddRef();
  return Block(b);
}

std::string Field(const std::string& line, int n) {
  std::istringstream in(line);
  std::string f;
  for (int k = 0; k <= n; ++k) in >> f;
  return f;
}

class DornavelTest : public FrameworkTest {};

// Registration ----------------------------------------------------------------------------

TEST_F(DornavelTest, RegistersTheBaseListThenTheMembersInTableOrder) {
  Block b = NewBlock();
  const std::vector<std::string> rows = QL_RenderRegistrations(*b);
  ASSERT_EQ(rows.size(), 938u);
  EXPECT_EQ(Field(rows[0], 0), "ComponentList");
  // Ordinal n of the member list is entry n, behind the base's component list.
  const std::map<int, std::string> anchors = {
      {1, "QL_TIMEUNIT global 0"},
      {2, "QXVERSION global 0"},
      {3, "QL_RUNMODE global 0"},
      {4, "ASEFLOW_SCALE global 0"},
      {9, "BAR_TO_N_M2 global 0"},
      {10, "BARM3_TO_GJ global 0"},
      {118, "TAMB global 0"},
      {132, "UCF9 global 0"},
      {133, "UCF12 global 0"},
      {155, "ZMOM_SCALE global 0"},
      {156, "PRODUCTMODE own 0"},
      {268, "TAMB own 0"},
      {387, "QL_OPSTEPCHANGEDVARNAMES_SET1 own 0"},
      {388, "OPSTEPCHANGEDVARNAMES own 0"},
      {448, "IN_CHARGE own 4"},
      {449, "IN_F own 4"},
      {450, "OUT_B own 8"},
      {451, "OUT_SD own 8"},
      {452, "OUT_D own 8"},
      {479, "PROP own 0"},
      {501, "POT own 0"},
      {507, "CONDENSER own 0"},
      {508, "STAGE own 0"},
      {509, "QL_DRUM_SET1 own 0"},
      {510, "DRUM own 0"},
      {511, "SPLIT own 0"},
      {771, "QL_PFLASH2_OUT_D_SET2 own 0"},
      {772, "PFLASH2_OUT_D own 0"},
      {809, "QL_PFLASH2_OUT_B_SET1 own 0"},
      {810, "PFLASH2_OUT_B own 0"},
      {931, "IS0 own 0"},
      {937, "IS6 own 0"},
  };
  for (const auto& [ordinal, expected] : anchors) {
    const std::string& line = rows[static_cast<size_t>(ordinal)];
    EXPECT_EQ(Field(line, 0) + " " + Field(line, 1) + " " + Field(line, 2), expected) << "ordinal " << ordinal;
  }
  // Every generated set comes directly before the array it indexes: 77 of a
  // first dimension, 6 of a second (the flash arrays of OUT_D and OUT_SD).
  const std::regex generated("QL_(.+)_SET([12])");
  int first = 0, second = 0;
  for (size_t n = 1; n < rows.size(); ++n) {
    std::smatch m;
    const std::string name = Field(rows[n], 0);
    if (!std::regex_match(name, m, generated)) continue;
    (m[2] == "1" ? first : second)++;
    ASSERT_LT(n + 1, rows.size());
    EXPECT_EQ(Field(rows[n + 1], 0), m[1].str()) << name;
  }
  EXPECT_EQ(first, 77);
  EXPECT_EQ(second, 6);
}

TEST_F(DornavelTest, DescriptionsAreTheListedTextsOrNone) {
  Block b = NewBlock();
  int globalsWith = 0, ownWith = 0, none = 0;
  std::map<std::string, std::string> text;
  for (const auto& e : b->Properties()) {
    if (e.name == "ComponentList") continue;
    if (!e.description) {
      ++none;
      continue;
    }
    (e.kind == QL_PropertyKind::Global ? globalsWith : ownWith)++;
    if (e.kind == QL_PropertyKind::Own) text[e.name] = e.description;
  }
  EXPECT_EQ(globalsWith, 49);
  EXPECT_EQ(ownWith, 404);
  EXPECT_EQ(none, 484);
  EXPECT_EQ(text["SDSTREAMRECV"], "Receiver(s) associated with an outlet stream. DO NOT MODIFY!");
  EXPECT_EQ(text["IN_CHARGE"], "Pot Charge (Required)");
  EXPECT_EQ(text["CUSTOMPLOTSET"], "Not used");
  EXPECT_EQ(text["NSTAGE"], "Number of stages, including condenser and pot");
  EXPECT_EQ(text["NSTAGEACT"], text["NSTAGE"]);
  EXPECT_EQ(text["ESTAGES"], text["HSTAGES"]);
  for (const char* n : {"MMSTAGES", "MMLSTAGES", "MMVSTAGES"}) EXPECT_THAT(text[n], HasSubstr("in the column")) << n;
  // The copies kept for the scripts (ATSTARTOFRUND to DRUMDUMPINITL2RECVD)
  // carry the texts of the members they copy.
  bool inCopies = false;
  int copies = 0;
  for (const auto& e : b->Properties()) {
    if (e.name == "ATSTARTOFRUND") inCopies = true;
    if (!inCopies) continue;
    ++copies;
    const std::string original = e.name.substr(0, e.name.size() - 1);
    ASSERT_EQ(e.name.back(), 'D') << e.name;
    ASSERT_TRUE(text.count(original)) << e.name;
    EXPECT_EQ(text[e.name], text[original]) << e.name;
    if (e.name == "DRUMDUMPINITL2RECVD") break;
  }
  EXPECT_EQ(copies, 19);
}

// The class of each member, grouped as the member list counts them.
TEST_F(DornavelTest, MembersHaveTheListedKinds) {
  Block b = NewBlock();
  std::map<std::string, int> globals, own;
  auto global = [&](QL_Containable* m) -> std::string {
#define QL_GLOBAL_KIND(T) \
  if (dynamic_cast<QL_Global<T>*>(m)) return #T;
    QL_GLOBAL_KIND(QL_REALPARAMETER)
    QL_GLOBAL_KIND(QL_STRINGSET)
    QL_GLOBAL_KIND(QL_STRINGPARAMETER)
    QL_GLOBAL_KIND(QL_INTEGERPARAMETER)
    QL_GLOBAL_KIND(QL_ONOFF)
    QL_GLOBAL_KIND(QL_LOGICALPARAMETER)
    QL_GLOBAL_KIND(QL_YESNO)
    QL_GLOBAL_KIND(QL_TEMPERATURE)
    QL_GLOBAL_KIND(QL_COMPONENTS)
    QL_GLOBAL_KIND(QL_DISTTYPES)
    QL_GLOBAL_KIND(QL_FLASHMODE)
    QL_GLOBAL_KIND(QL_FLASHSMOOTHTOL)
    QL_GLOBAL_KIND(QL_POLKINETICSMETHOD)
    QL_GLOBAL_KIND(QL_PROPERTYMODE)
#undef QL_GLOBAL_KIND
    return "?";
  };
  auto ownKind = [](QL_Containable* m) -> std::string {
    const std::type_info& t = typeid(*m);
    if (dynamic_cast<QL_BASE_I*>(m)) return "I";
    if (dynamic_cast<QL_BASE_S*>(m)) return "S";
    if (dynamic_cast<QL_BASE_IS*>(m)) return "IS";
    if (dynamic_cast<QL_BASE_SI*>(m)) return "SI";
    if (dynamic_cast<QL_BASE_SS*>(m)) return "SS";
    if (dynamic_cast<QL_BASE_SIS*>(m)) return "SIS";
    if (dynamic_cast<QL_INTEGERSET*>(m)) return "integer set";
    if (dynamic_cast<QL_STRINGSET*>(m)) return "string set";
    if (dynamic_cast<QL_PortType*>(m)) return "port";
    if (dynamic_cast<QL_ModelType*>(m) || dynamic_cast<QL_StructureType*>(m)) return "unit";
    if (t == typeid(QL_FullMember<QL_LOGICALPARAMETER>)) return "logical";
    if (t == typeid(QL_FullMember<QL_REALVARIABLE>)) return "real variable";
    if (t == typeid(QL_FullMember<QL_REALPARAMETER>)) return "real parameter";
    if (t == typeid(QL_FullMember<QL_INTEGERPARAMETER>)) return "integer parameter";
    if (t == typeid(QL_FullMember<QL_STRINGPARAMETER>)) return "string parameter";
    if (t == typeid(QL_FullMember<QL_COMPONENTLISTNAME>)) return "component-list name";
    if (dynamic_cast<QL_VarParam*>(m)) return "generated type";
    return "?";
  };
  int generatedSets = 0;
  for (const auto& e : b->Properties()) {
    if (e.name == "ComponentList") continue;
    if (e.kind == QL_PropertyKind::Global)
      globals[global(e.member)]++;
    else
      own[ownKind(e.member)]++;
    if (e.name.rfind("QL_", 0) == 0 && e.name.find("_SET") != std::string::npos) ++generatedSets;
  }
  const std::map<std::string, int> expectedGlobals = {
      {"QL_REALPARAMETER", 103}, {"QL_STRINGSET", 27},      {"QL_STRINGPARAMETER", 4}, {"QL_INTEGERPARAMETER", 4},
      {"QL_ONOFF", 4},           {"QL_LOGICALPARAMETER", 3}, {"QL_YESNO", 3},           {"QL_TEMPERATURE", 1},
      {"QL_COMPONENTS", 1},      {"QL_DISTTYPES", 1},        {"QL_FLASHMODE", 1},       {"QL_FLASHSMOOTHTOL", 1},
      {"QL_POLKINETICSMETHOD", 1}, {"QL_PROPERTYMODE", 1},
  };
  EXPECT_EQ(globals, expectedGlobals);
  const std::map<std::string, int> expectedOwn = {
      {"I", 132},           {"S", 107},
      {"SI", 42},           {"SS", 14},
      {"IS", 11},           {"SIS", 9},
      {"integer set", 97},  {"string set", 21},
      {"logical", 86},      {"real variable", 71},
      {"real parameter", 25}, {"integer parameter", 21},
      {"string parameter", 18}, {"component-list name", 1},
      {"generated type", 117}, {"port", 5},
      {"unit", 5},
  };
  EXPECT_EQ(own, expectedOwn);
  EXPECT_EQ(generatedSets, 83);
  // The embedded units are the listed ones, each registering on itself.
  EXPECT_EQ(b->POT.ComponentList.Owner(), &b->POT);
  EXPECT_EQ(b->PROP.Owner(), b.get());
  EXPECT_EQ(b->SOLVEROPTIONS.Owner(), b.get());
}

TEST_F(DornavelTest, OnlyThePortsHaveADirectionAndTheHostPortTypeRightAfterRegistration) {
  Log();
  Block b = NewBlock();
  const std::vector<std::string> log = Log();
  std::vector<std::string> directed, typed;
  for (const auto& e : b->Properties())
    if (e.direction != QL_DirNone) directed.push_back(e.name + " " + std::to_string(e.direction));
  EXPECT_THAT(directed, ElementsAre("IN_CHARGE 4", "IN_F 4", "OUT_B 8", "OUT_SD 8", "OUT_D 8"));
  // The units' own ports are typed as each unit is built, before the block
  // registers anything; from then on only the block's five are.
  size_t start = 0;
  while (start < log.size() && log[start].rfind("register QL_TIMEUNIT ", 0) != 0) ++start;
  ASSERT_LT(start, log.size());
  for (size_t n = start; n < log.size(); ++n) {
    if (log[n].rfind("hostporttype ", 0) != 0) continue;
    typed.push_back(log[n]);
    ASSERT_GT(n, 0u);
    // The port's own registration is the line before.
    const std::string port = Field(log[n], 1);
    EXPECT_EQ(Field(log[n - 1], 0) + " " + Field(log[n - 1], 1), "register " + port) << log[n];
  }
  EXPECT_THAT(typed, ElementsAre("hostporttype IN_CHARGE 0", "hostporttype IN_F 0", "hostporttype OUT_B 0",
                                 "hostporttype OUT_SD 0", "hostporttype OUT_D 0"));
  // OUT_B is the one single port; the other four take any number of connections.
  std::vector<std::string> single;
  for (const auto& e : b->Properties())
    if (dynamic_cast<QL_PortType*>(e.member) && !dynamic_cast<QL_MULTIPORT_BaseType*>(e.member))
      single.push_back(e.name);
  EXPECT_THAT(single, ElementsAre("OUT_B"));
}

TEST_F(DornavelTest, RegistersOnItsParentOrNotAtAllWithoutTheFullFlag) {
  QL_GENERICMODEL parent(true, nullptr);
  const size_t before = parent.Properties().size();
  {
    Block held = NewBlock(true, &parent);
    EXPECT_EQ(parent.Properties().size(), before + 937);
    EXPECT_EQ(parent.Properties()[before].name, "QL_TIMEUNIT");
    EXPECT_EQ(parent.Properties().back().name, "IS6");
    // The base's component list stays on the block.
    EXPECT_THAT(QL_RenderRegistrations(*held), ElementsAre(::testing::StartsWith("ComponentList ")));
    EXPECT_EQ(held->CONFIGURATION.Owner(), &parent);
  }
  Block bare = NewBlock(false, nullptr);
  EXPECT_TRUE(QL_RenderRegistrations(*bare).empty());
  EXPECT_STREQ(bare->CONFIGURATION.v(), "Batch distillation column");
  EXPECT_STREQ(bare->PRODUCTMODE.v(), "TEW");
}

// Lifecycle ---------------------------------------------------------------------------------

TEST_F(DornavelTest, IdentityFactoryFailureAndTheOperationsThatReturnZero) {
  Block b = NewBlock();
  for (int n = 0; n < 2; ++n) EXPECT_STREQ(b->QL_DefaultDESCRIPTION(), "Model DORNAVEL\tV12");
  EXPECT_TRUE(b->ContainerDerivesFrom("model dornavel\tv12"));
  QL_GENERICMODEL base(true, nullptr);
  EXPECT_EQ(b->ContainerDerivesFrom("DORNAVEL"), base.ContainerDerivesFrom("DORNAVEL"));
  double r[2] = {7.0, 7.0};
  EXPECT_EQ(b->Residuals(nullptr, 0, 0), 0);
  EXPECT_EQ(b->Residuals(r, 2, 1), 0);
  EXPECT_EQ(b->Jacobian(nullptr, 3, 4), 0);
  EXPECT_EQ(r[0], 7.0);
  // The second TAMB has a C++ name of its own; the generated sets follow their arrays.
  auto at = [](const void* p) { return reinterpret_cast<uintptr_t>(p); };
  EXPECT_LT(at(&b->DRUM), at(&b->QL_DRUM_SET1));
  EXPECT_LT(at(&b->PFLASH2_OUT_D), at(&b->QL_PFLASH2_OUT_D_SET2));
  EXPECT_LT(at(&b->TAMB_GLOBAL), at(&b->TAMB));
  QL_FailNextAllocations(1);
  EXPECT_EQ(QL_MakeInstance<QL_DORNAVEL>(), nullptr);
  QL_FailNextAllocations(0);
}

// Dimensions --------------------------------------------------------------------------------

TEST_F(DornavelTest, SetDimsBindsEveryArrayInMemberOrderThenTheBase) {
  Block b = NewBlock();
  std::vector<std::string> arrays;
  for (const auto& e : b->Properties())
    if (e.kind == QL_PropertyKind::Own && dynamic_cast<QL_Matrix*>(e.member)) arrays.push_back(e.name);
  ASSERT_EQ(arrays.size(), 315u);
  for (int call = 0; call < 2; ++call) {
    Log();
    b->SetDims();
    std::vector<std::string> bound;
    std::string last;
    for (const auto& line : Log()) {
      if (line.rfind("setdim ", 0) == 0)
        bound.push_back(Field(line, 1));
      else if (line.rfind("basedims", 0) == 0)
        last = line;
      else
        continue;
      EXPECT_TRUE(last.empty() || line == last) << "a binding after the base's: " << line;
    }
    // The units' own arrays are bound by their own SetDims, not here.
    EXPECT_EQ(bound, arrays) << "call " << call;
    EXPECT_FALSE(last.empty());
    EXPECT_EQ(bound.front(), "ISEXTERNALSTREAM");
    EXPECT_EQ(bound[196], "MC_OUT_D");
    EXPECT_EQ(bound.back(), "IS6");
  }
}

// Every array's sets, counted by kind: the own sets by name, C the component
// list, a multiport's name its connections, SET the array's own generated set.
TEST_F(DornavelTest, EveryArrayIsBoundToTheSetsOfItsRow) {
  Block b = NewBlock();
  b->SetDims();
  const std::map<const QL_Set*, std::string> named = {
      {&*b->ComponentList, "C"},
      {&b->IN_F.m_ConnectionNames, "IN_F"},
      {&b->IN_CHARGE.m_ConnectionNames, "IN_CHARGE"},
      {&b->OUT_D.m_ConnectionNames, "OUT_D"},
      {&b->OUT_SD.m_ConnectionNames, "OUT_SD"},
  };
  std::map<std::string, int> bindings;
  for (const auto& e : b->Properties()) {
    auto* a = dynamic_cast<QL_Matrix*>(e.member);
    if (!a || e.kind != QL_PropertyKind::Own) continue;
    std::string sig;
    for (int d = 0; d < a->Dimensions(); ++d) {
      const QL_Set* set = a->DimensionSet(d);
      std::string name = named.count(set) ? named.at(set) : set->Name();
      if (name == "QL_" + e.name + "_SET" + std::to_string(d + 1)) name = "SET";
      sig += (d ? "," : "") + name;
    }
    bindings[sig]++;
  }
  const std::map<std::string, int> expected = {
      {"ALLCHARGESTREAMS", 20},
      {"ALLSTAGES", 2},
      {"ALLSTAGESP", 35},
      {"ALLSTAGESP,C", 11},
      {"C", 21},
      {"COMPEFFSEC", 1},
      {"CONNSET", 2},
      {"CONTROLLERS", 2},
      {"EXPERIMENTSSET", 2},
      {"EXPERIMENTSSETTEMP", 1},
      {"FITTINGCASESSET", 2},
      {"HEATCAPSEC", 2},
      {"HEATLOSSSEC", 2},
      {"HOLDUPSEC", 2},
      {"INTERNALSSEC", 4},
      {"IN_CHARGE", 1},
      {"IN_F", 2},
      {"OPSTEPS", 5},
      {"OPSTEPS1", 13},
      {"OPSTEPS1,ALLSTAGESP1", 34},
      {"OPSTEPS1,ALLSTAGESP1,COMPONENTLIST1", 9},
      {"OPSTEPS1,C", 8},
      {"OPSTEPS1,COMPONENTLIST1", 4},
      {"OPSTEPS1,STAGES1", 2},
      {"OUT_D", 14},
      {"OUT_D,C", 1},
      {"OUT_D,SET", 3},
      {"OUT_SD", 12},
      {"OUT_SD,C", 1},
      {"OUT_SD,SET", 3},
      {"REACTIONMODELSSET", 2},
      {"REACTIONSEC", 1},
      {"SDREC", 3},
      {"SDRECTEMP", 1},
      {"SET", 77},
      {"STAGEEFFSEC", 1},
      {"STAGES", 3},
      {"USERCONTROLLERS", 4},
      {"USERCONTTEMP", 2},
  };
  EXPECT_EQ(bindings, expected);
}

TEST_F(DornavelTest, ArraysFollowTheirSets) {
  SetComponents({"A", "B"});
  Block b = NewBlock();
  b->OUT_D.Connect("S1");
  b->OUT_D.Connect("S2");
  b->IN_F.Connect("F1");
  b->ALLSTAGESP.AssignUser(QL_IntSetValue(-1, 5));
  b->QL_PFLASH2_OUT_D_SET2.AssignUser(QL_IntSetValue(1, 1));
  b->SetDims();
  EXPECT_EQ(b->T.Count(), 7u);
  EXPECT_EQ(b->X.Count(), 14u);
  ASSERT_EQ(b->MC_OUT_D.Count(), 4u);
  std::vector<std::vector<std::string>> keys;
  for (size_t k = 0; k < 4; ++k) keys.push_back(b->MC_OUT_D.KeysAt(k));
  EXPECT_THAT(keys, ElementsAre(ElementsAre("S1", "A"), ElementsAre("S1", "B"), ElementsAre("S2", "A"),
                                ElementsAre("S2", "B")));
  EXPECT_EQ(b->M_OUT_D.Count(), 2u);
  ASSERT_EQ(b->IS0.Count(), 1u);
  EXPECT_THAT(b->IS0.KeysAt(0), ElementsAre("F1"));
  ASSERT_EQ(b->PFLASH2_OUT_D.Count(), 2u);
  EXPECT_THAT(b->PFLASH2_OUT_D.KeysAt(0), ElementsAre("S1", "1"));
  EXPECT_THAT(b->PFLASH2_OUT_D.KeysAt(1), ElementsAre("S2", "1"));
  for (size_t k = 0; k < 2; ++k) EXPECT_NE(dynamic_cast<QL_PROPS_FLASH2*>(b->PFLASH2_OUT_D.ElementAt(k)), nullptr);
  // Which set object each array is bound to.
  struct Binding {
    const char* array;
    QL_Matrix* a;
    std::vector<const QL_Set*> sets;
  };
  const QL_Set* C = &*b->ComponentList;
  const Binding bindings[] = {
      {"PFLASH2_OUT_B", &b->PFLASH2_OUT_B, {&b->QL_PFLASH2_OUT_B_SET1}},
      {"PFLASH2_OUT_D", &b->PFLASH2_OUT_D, {&b->OUT_D.m_ConnectionNames, &b->QL_PFLASH2_OUT_D_SET2}},
      {"PFLASH3_OUT_SD", &b->PFLASH3_OUT_SD, {&b->OUT_SD.m_ConnectionNames, &b->QL_PFLASH3_OUT_SD_SET2}},
      {"DRUM", &b->DRUM, {&b->QL_DRUM_SET1}},
      {"MCTOTAL_OP", &b->MCTOTAL_OP, {&b->OPSTEPS1, &b->COMPONENTLIST1}},
      {"MLCSTAGES_OP", &b->MLCSTAGES_OP, {&b->OPSTEPS1, C}},
      {"X_OP", &b->X_OP, {&b->OPSTEPS1, &b->ALLSTAGESP1, &b->COMPONENTLIST1}},
      {"CALCMC", &b->CALCMC, {&b->EXPERIMENTSSETTEMP}},
      {"SDRAW", &b->SDRAW, {&b->SDRECTEMP}},
      {"USERCONTPV", &b->USERCONTPV, {&b->USERCONTTEMP}},
      {"IS0", &b->IS0, {&b->IN_F.m_ConnectionNames}},
      {"IS1", &b->IS1, {&b->IN_CHARGE.m_ConnectionNames}},
      {"IS2", &b->IS2, {&b->ALLCHARGESTREAMS}},
      {"MWC", &b->MWC, {C}},
  };
  for (const auto& c : bindings) {
    std::vector<const QL_Set*> sets;
    for (int d = 0; d < c.a->Dimensions(); ++d) sets.push_back(c.a->DimensionSet(d));
    EXPECT_EQ(sets, c.sets) << c.array;
  }
  // An empty generated set leaves its array without elements.
  EXPECT_EQ(b->DRUM.Count(), 0u);
  EXPECT_EQ(b->PFLASH2_OUT_B.Count(), 0u);
}

TEST_F(DornavelTest, DestroysABlockHoldingStagesAndADrum) {
  SetComponents({"BENZENE", "TOLUENE"});
  const int64_t live = QL_GetAllocStats().live;
  {
    Block b = NewBlock();
    b->STAGES.AssignUser(QL_IntSetValue(2, 3));
    b->QL_DRUM_SET1.AssignUser(QL_IntSetValue(1, 1));
    b->SetDims();
    EXPECT_EQ(b->STAGE.Count(), 2u);
    EXPECT_EQ(b->DRUM.Count(), 1u);
  }
  EXPECT_EQ(QL_GetAllocStats().live, live);
}

// Binding of the units to the block ----------------------------------------------------------

TEST_F(DornavelTest, UnitsBindToTheBlockAndFindTheOwnAmbientTemperature) {
  SetComponents({"BENZENE", "TOLUENE"});
  Block b = NewBlock();
  RunBuildSteps(*b);
  int references = 0;
  for (QL_ModelType* m : InstancesUnder(*b))
    for (const auto& e : m->Properties()) {
      if (e.kind != QL_PropertyKind::External) continue;
      ++references;
      EXPECT_NE(static_cast<QL_ExternalBase*>(e.member)->TryExternalLink(), nullptr) << m->Path() << "." << e.name;
    }
  EXPECT_GT(references, 0) << "the pot, condenser and splitter hold references";
  // Of the two properties named TAMB, a lookup by name gives the later, own one.
  EXPECT_EQ(&*b->POT.TAMB, &b->TAMB);
  const QL_PropertyEntry* found = b->FindEntry("tamb");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->member, &b->TAMB);
  EXPECT_NE(b->TAMB_GLOBAL.GlobalLink(), &b->TAMB);
  EXPECT_NE(b->TAMB_GLOBAL.GlobalLink(), nullptr);
}

// Assignments and equations ------------------------------------------------------------------

TEST_F(DornavelTest, AssignmentsPassTheBaseItsArgumentsAndReturnItsStatus) {
  Block b = NewBlock();
  EXPECT_EQ(b->ExecuteAssignments(1, 2), 0);
  EXPECT_EQ(b->receivedAssignmentA, 0);
  EXPECT_EQ(b->receivedAssignmentB, 2);
  b->injectedAssignmentStatus = -1;
  EXPECT_EQ(b->ExecuteAssignments(5, 7), -1);
  EXPECT_EQ(b->receivedAssignmentA, 4);
  EXPECT_EQ(b->receivedAssignmentB, 7);
  EXPECT_EQ(b->ExecuteAssignmentsSecondPart(1, 2, -4), -4);
}

TEST_F(DornavelTest, EquationPassesHandOnTheBaseResults) {
  SetComponents({"BENZENE", "TOLUENE"});
  Block b = NewBlock();
  b->SetDims();
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which ? "JacPattern" : "SetUpEquations");
    (which ? b->injectedJacPatternStatus : b->injectedSetUpStatus) = -3;
    long long buffer[4] = {0, 0, 0, 0};
    long long* l1 = buffer;
    long long* l2 = buffer;
    QL_EquationType* types[1] = {nullptr};
    EXPECT_EQ(which ? b->JacPattern(l1, l2, types) : b->SetUpEquations(), -3);
    (which ? b->injectedJacPatternStatus : b->injectedSetUpStatus) = 0;
  }
  QL_ModelType::m_stLastGroup = 41;
  const int setUp = b->SetUpEquations();
  EXPECT_GE(setUp, 0);
  EXPECT_EQ(b->Book().groupBase, 41);
  EXPECT_EQ(b->Book().ownEqnCount, 0);
  QL_GENERICMODEL base(true, nullptr);
  long long buffer[4] = {0, 0, 0, 0};
  long long* l1 = buffer;
  long long* l2 = buffer;
  QL_EquationType* types[1] = {nullptr};
  const int index = b->JacPattern(l1, l2, types);
  EXPECT_EQ(l1, buffer) << "no pattern entry of its own";
  EXPECT_EQ(b->Book().ownExprCount, 0);
  long long* m1 = buffer;
  long long* m2 = buffer;
  EXPECT_EQ(index, base.JacPattern(m1, m2, types));
}

// The host -----------------------------------------------------------------------------------

class DornavelHostTest : public HostTest {};

TEST_F(DornavelHostTest, RefusesValuesOutsideWhatAMemberTakes) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> named;  // in the message
  };
  const Case cases[] = {
      {{"--set", "CONFIGURATION=Tower"},
       {"CONFIGURATION", "Tower", "Batch distillation column", "Pot", "Pot + overhead condenser"}},
      {{"--set", "NSTAGE=2.5"}, {"NSTAGE", "2.5"}},
      {{"--set", "MWC[XYZ]=50"}, {"MWC", "XYZ"}},
      {{"--fix", "CONFIGURATION=Pot"}, {"CONFIGURATION", "Pot"}},
      {{"--set", "POT.GEOMETRYSPEC=XY"}, {"GEOMETRYSPEC", "XY", "DV", "LD", "LV"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"describe", "DORNAVEL", "--components", "BENZENE,TOLUENE"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand(LibraryTypeTable(), args, out, err), 2) << c.args.back();
    for (const auto& n : c.named) EXPECT_THAT(err.str(), HasSubstr(n)) << c.args.back();
  }
}

TEST_F(DornavelHostTest, ListsDescribesAndSetsTheBlock) {
  const TableTypeSource types = LibraryTypeTable();
  std::ostringstream listed, err;
  ASSERT_EQ(RunCommand(types, {"types"}, listed, err), 0) << err.str();
  EXPECT_THAT(listed.str(), HasSubstr("\nDORNAVEL\n"));
  std::ostringstream described;
  ASSERT_EQ(RunCommand(types, {"describe", "DORNAVEL", "--components", "BENZENE,TOLUENE"}, described, err), 0)
      << err.str();
  std::vector<std::string> lines, tamb;
  std::istringstream in(described.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The heading line, the header row, the base's component list and the 937 members.
  int properties = 0;
  bool header = false;
  for (const auto& line : lines) {
    if (line.rfind("NAME ", 0) == 0) {
      header = true;
      continue;
    }
    if (!header) continue;
    ++properties;
    if (line.rfind("TAMB ", 0) == 0) tamb.push_back(Field(line, 1));
  }
  EXPECT_EQ(properties, 938);
  EXPECT_THAT(tamb, ElementsAre("global", "real"));
  // --set reaches a unit's member, the block's own TAMB and an array element.
  HostSession s(types, "DORNAVEL");
  s.SetComponents({"BENZENE", "TOLUENE"});
  s.Set("POT.D=2");
  s.Set("TAMB=31.5");
  s.Set("MWC[BENZENE]=80");
  s.Build();
  auto& b = static_cast<QL_DORNAVEL&>(s.root());
  EXPECT_EQ(b.POT.D.Real(), 2.0);
  EXPECT_EQ(b.TAMB.Real(), 31.5);
  EXPECT_NE(static_cast<QL_REALVARIABLE*>(b.TAMB_GLOBAL.GlobalLink())->Real(), 31.5);
  EXPECT_EQ(b.MWC.Find("BENZENE").Real(), 80.0);
}

}  // namespace
