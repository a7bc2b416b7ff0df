// The product receiver, the side-draw receiver structure and the dose
// structures, held by a small enclosing model as the column holds them. The
// receiver's numbers are worked by hand from the inflows (ETHANOL 46.069 and
// WATER 18.015 kg/kmol, whose different weights show a wrong weighting).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "column/dosestruct.h"
#include "column/dosestructzw.h"
#include "column/receiverzw.h"
#include "column/sidedrawreceiverstruct.h"
#include "frame/exports.h"
#include "host/commands.h"
#include "host/integrator.h"
#include "tests/host/host_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The enclosing model: the options the receivers read by name, and one of
// each type.
class QL_RECEIVERHOST : public QL_Generated<QL_RECEIVERHOST, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_RECEIVERHOST)
  static const char* IdentityText() { return "Model RECEIVERHOST\tV12"; }

  QL_CONFIGPARAM CONFIGURATION{true};
  QL_YESNO HASPRODUCTSTREAMS{true};
  QL_INITMODEPARAM INITMODE{true};
  QL_INTEGERPARAMETER NCOMP{true};
  QL_STRINGPARAMETER PRODUCTMODE{true};
  QL_INTEGERPARAMETER NSTAGE{true};
  QL_INTEGERPARAMETER NSTAGEACT{true};
  QL_RECEIVERZW RECV{true, nullptr};
  QL_SIDEDRAWRECEIVERSTRUCT SDRECV{true, nullptr};
  QL_DOSESTRUCT DOSE{true, nullptr};
  QL_DOSESTRUCTZW DUMMYDOSE{true, nullptr};

  void PropertyList(QL_Registrar& r) {
    r(CONFIGURATION, "CONFIGURATION");
    r(HASPRODUCTSTREAMS, "HASPRODUCTSTREAMS");
    r(INITMODE, "INITMODE");
    r(NCOMP, "NCOMP");
    r(PRODUCTMODE, "PRODUCTMODE");
    r(NSTAGE, "NSTAGE");
    r(NSTAGEACT, "NSTAGEACT");
    r(RECV, "RECV");
    r(SDRECV, "SDRECV");
    r(DOSE, "DOSE");
    r(DUMMYDOSE, "DUMMYDOSE");
  }
  void Assignments(QL_Assigner& s) { s.Set(1, NCOMP, SizeOfSet(&(*ComponentList).v())); }
};
QL_GENERATED_DEFINE(QL_RECEIVERHOST)

const TableTypeSource& Types() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("RECEIVERHOST", [] { return QL_MakeInstance<QL_RECEIVERHOST>(); });
    return t;
  }();
  return table;
}

// An inlet stream: flow (kmol/hr), mole fractions, enthalpy (GJ/kmol), pressure (bar).
struct Inlet {
  const char* name;
  double f;
  std::vector<double> z;
  double h, p;
};

const Inlet kS1{"S1", 2.0, {0.25, 0.75}, -0.25, 1.2};
const Inlet kS2{"S2", 1.0, {1.0, 0.0}, -0.3, 1.0};

class ReceiverTest : public HostTest {
 protected:
  // The host over ETHANOL/WATER with the inlets connected and fixed, and the settings.
  std::unique_ptr<HostSession> Host(const std::vector<Inlet>& inlets, const std::vector<std::string>& settings = {},
                                    const std::vector<std::string>& components = {"ETHANOL", "WATER"}) {
    auto s = std::make_unique<HostSession>(Types(), "RECEIVERHOST");
    s->SetComponents(components);
    for (const auto& in : inlets) {
      host(*s).RECV.IN_F.Connect(in.name);
      std::string port = std::string("RECV.IN_F.CONNECTION[") + in.name + "].";
      auto fix = [&](const std::string& what, double v) {
        s->Set(port + what, Text(v));
        s->Set(port + what + ".SPEC", "fixed");
      };
      fix("F", in.f);
      for (size_t k = 0; k < in.z.size() && k < components.size(); ++k) fix("Z[" + components[k] + "]", in.z[k]);
      fix("H", in.h);
      fix("P", in.p);
    }
    for (const auto& a : settings) s->Set(a);
    s->Build();
    return s;
  }
  static QL_RECEIVERHOST& host(HostSession& s) { return static_cast<QL_RECEIVERHOST&>(s.root()); }
  static std::string Text(double v) {
    std::ostringstream o;
    o.precision(17);
    o << v;
    return o.str();
  }
  // Integrates from 0 to the end time; the variables keep the end values.
  static void Simulate(HostSession& s, double until) {
    Tape tape = s.CompileEquations();
    Simulator sim(tape);
    SimulationOptions o;
    o.until = until;
    o.interval = until;
    sim.Run(o, [](double, const std::vector<double>&) {});
  }
  // Solves the start of a run (initial values held, rates unknown).
  static void SolveStart(HostSession& s) {
    Tape tape = s.CompileEquations();
    EquationSystem sys(tape, SystemMode::Start);
    sys.RefreshInputs();
    std::vector<double> x(static_cast<size_t>(sys.Cols()));
    sys.ReadUnknowns(x.data(), nullptr);
    SolveNewton(sys, 0.0, x, nullptr);
    sys.WriteUnknowns(x.data(), nullptr);
  }
};

// Counts --------------------------------------------------------------------------------------

TEST_F(ReceiverTest, EquationCountsFollowTheBuildTimeConditions) {
  struct Case {
    const char* what;
    std::vector<Inlet> inlets;
    std::vector<std::string> settings;
    int own;  // n = 2
  } cases[] = {
      {"all conditions, one inlet: 11n + S + 11", {kS1}, {}, 34},
      {"all conditions, two inlets", {kS1, kS2}, {}, 35},
      {"simple properties: no molar weights", {kS1}, {"RECV.PROPOPTION=Simple"}, 32},
      {"no product streams: no energy or pressure", {kS1}, {"HASPRODUCTSTREAMS=No"}, 31},
      {"no inlet: no pressure equation either, 11n + 10", {}, {}, 32},
      {"not a normal start: the copies only, 6n + 2", {kS1}, {"INITMODE=TotalReflux"}, 14},
      {"a distillate receiver of a bare pot: nothing", {kS1}, {"CONFIGURATION=pot"}, 0},
      {"a side-draw receiver of a bare pot: everything", {kS1}, {"CONFIGURATION=Pot", "RECV.RECEIVERTYPE=side DRAW"}, 34},
  };
  for (const auto& c : cases) {
    auto s = Host(c.inlets, c.settings);
    s->BuildEquations();
    QL_RECEIVERZW& r = host(*s).RECV;
    EXPECT_EQ(r.Book().ownEqnCount, c.own) << c.what;
    EXPECT_EQ(QL_CheckAgreement(r), "") << c.what;
    for (auto* st : std::initializer_list<QL_ModelType*>{&host(*s).SDRECV, &host(*s).DOSE, &host(*s).DUMMYDOSE})
      EXPECT_EQ(QL_RenderIncidence(*st).size(), 0u) << c.what;
  }
}

TEST_F(ReceiverTest, EquationsComeInOrderWithTheirDerivativesAndRepeatedLeaves) {
  auto s = Host({kS1});
  s->BuildEquations();
  QL_RECEIVERZW& r = host(*s).RECV;
  std::vector<std::string> trees = QL_RenderTrees(r);
  std::vector<std::string> names;
  for (const auto& t : trees) names.push_back(t.substr(0, t.find(':')));
  // The procedure equations carry their element suffixes.
  std::string all;
  for (const auto& t : trees) all += t + "\n";
  for (const char* order : {"QL_Eqn1", "QL_Eqn2", "QL_Eqn3", "QL_Eqn4[1_1]", "QL_Eqn4[1_2]", "QL_Eqn5", "QL_Eqn14",
                            "QL_Eqn15[1]", "QL_Eqn16", "QL_Eqn23"})
    EXPECT_THAT(all, HasSubstr(order));
  auto at = [&](const char* name) { return all.find(std::string(name)); };
  EXPECT_LT(at("QL_Eqn1 "), at("QL_Eqn2 "));
  EXPECT_LT(at("QL_Eqn3 "), at("QL_Eqn4[1_1]"));
  EXPECT_LT(at("QL_Eqn14 "), at("QL_Eqn15[1]"));
  EXPECT_LT(at("QL_Eqn15[1]"), at("QL_Eqn16 "));
  // The component balance is a sum at its root and reads MC's derivative.
  EXPECT_THAT(all, HasSubstr("(+ $MC[ETHANOL] (- (* FOUT Z[ETHANOL])"));
  EXPECT_THAT(all, HasSubstr("(* 1000.0 $E)"));
  std::vector<std::string> incidence = QL_RenderIncidence(r);
  ASSERT_GE(incidence.size(), 5u);
  // QL_Eqn3 declares MC(i) for the numerator and again inside the sum.
  EXPECT_THAT(incidence[3], HasSubstr("Z[ETHANOL] MC[ETHANOL] MC[ETHANOL] MC[WATER]"));
}

// Running --------------------------------------------------------------------------------------

TEST_F(ReceiverTest, FillsFromOneInletAsTheHandWorkedBalancesSay) {
  auto s = Host({kS1});
  Simulate(*s, 3.0);
  QL_RECEIVERZW& r = host(*s).RECV;
  const double tol = 1e-5;
  EXPECT_NEAR(r.MC.Find("ETHANOL").Real(), 1.5, tol);
  EXPECT_NEAR(r.MC.Find("WATER").Real(), 4.5, tol);
  EXPECT_NEAR(r.M.Real(), 6.0, tol);
  EXPECT_NEAR(r.MMC.Find("ETHANOL").Real(), 69.1035, 1e-4);
  EXPECT_NEAR(r.MMC.Find("WATER").Real(), 81.0675, 1e-4);
  EXPECT_NEAR(r.MM.Real(), 150.171, 1e-3);
  EXPECT_NEAR(r.ZM.Find("ETHANOL").Real(), 0.4601654, 1e-6);
  EXPECT_NEAR(r.ZM.Find("WATER").Real(), 0.5398346, 1e-6);
  EXPECT_NEAR(r.Z.Find("ETHANOL").Real(), 0.25, 1e-6);
  EXPECT_NEAR(r.MWS.Find("S1").Real(), 25.0285, 1e-4);
  EXPECT_NEAR(r.MW.Real(), 25.0285, 1e-4);
  EXPECT_NEAR(r.FIN.Real(), 2.0, 1e-9);
  EXPECT_NEAR(r.FMIN.Real(), 50.057, 1e-3);
  EXPECT_NEAR(r.E.Real(), -1.5, tol);
  EXPECT_NEAR(r.H.Real(), -0.25, 1e-6);
  EXPECT_NEAR(r.P.Real(), 1.2, 1e-9);
  EXPECT_NEAR(r.AV.Real(), 1.0, 1e-9);
}

TEST_F(ReceiverTest, TwoInletsMixByFlowAndTakeTheLowerPressure) {
  auto s = Host({kS1, kS2});
  SolveStart(*s);
  QL_RECEIVERZW& r = host(*s).RECV;
  EXPECT_NEAR(r.FIN.Real(), 3.0, 1e-9);
  EXPECT_NEAR(r.MWS.Find("S1").Real(), 25.0285, 1e-4);
  EXPECT_NEAR(r.MWS.Find("S2").Real(), 46.069, 1e-4);
  EXPECT_NEAR(r.MW.Real(), 32.042, 1e-4);
  EXPECT_NEAR(r.FMIN.Real(), 96.126, 1e-3);
  EXPECT_NEAR(r.P.Real(), 1.0, 1e-12);

  auto run = Host({kS1, kS2});
  Simulate(*run, 3.0);
  QL_RECEIVERZW& after = host(*run).RECV;
  EXPECT_NEAR(after.MC.Find("ETHANOL").Real(), 4.5, 1e-5);
  EXPECT_NEAR(after.MC.Find("WATER").Real(), 4.5, 1e-5);
  EXPECT_NEAR(after.E.Real(), -2.4, 1e-5);
  EXPECT_NEAR(after.H.Real(), -0.2666667, 1e-6);
}

TEST_F(ReceiverTest, AMassBasisStartsFromTheMassHoldups) {
  auto s = Host({kS1}, {"RECV.COMPBASIS=Mass-holdup", "RECV.MMC[ETHANOL]=69.1035", "RECV.MMC[WATER]=81.0675"});
  QL_RECEIVERZW& r = host(*s).RECV;
  EXPECT_EQ(r.MMC.Find("ETHANOL").SPEC().Integer(), QL_SpecInitial);
  EXPECT_EQ(r.MC.Find("ETHANOL").SPEC().Integer(), QL_SpecFree);
  SolveStart(*s);
  EXPECT_NEAR(r.MC.Find("ETHANOL").Real(), 1.5, 1e-9);
  EXPECT_NEAR(r.MC.Find("WATER").Real(), 4.5, 1e-9);
}

TEST_F(ReceiverTest, EdgeStatesOfAnEmptyOrUnconnectedReceiver) {
  // Empty, with an inlet that brings nothing: no fractions, no availability,
  // the inlet molar weight falls back to 1.
  auto empty = Host({{"S1", 0.0, {0.25, 0.75}, -0.25, 1.2}});
  SolveStart(*empty);
  QL_RECEIVERZW& r = host(*empty).RECV;
  EXPECT_EQ(r.Z.Find("ETHANOL").Real(), 0.0);
  EXPECT_EQ(r.ZM.Find("WATER").Real(), 0.0);
  EXPECT_NEAR(r.AV.Real(), 0.0, 1e-12);
  EXPECT_NEAR(r.MW.Real(), 1.0, 1e-12);
  EXPECT_EQ(r.FIN.Real(), 0.0);
  EXPECT_EQ(r.FMIN.Real(), 0.0);

  // No inlet at all: P takes part in no equation and keeps its value.
  auto none = Host({}, {"RECV.P=3.5"});
  SolveStart(*none);
  EXPECT_EQ(host(*none).RECV.P.Real(), 3.5);

  // Fractions that sum to 0.8 are normalised in the stream's molar weight.
  auto partial = Host({{"S1", 2.0, {0.2, 0.6}, -0.25, 1.2}});
  SolveStart(*partial);
  EXPECT_NEAR(host(*partial).RECV.MWS.Find("S1").Real(), (0.2 * 46.069 + 0.6 * 18.015) / 0.8, 1e-9);

  // Not a normal start: each calculated copy equals its fixed counterpart.
  auto copies = Host({kS1}, {"INITMODE=TotalReflux", "RECV.MCINITIAL[ETHANOL]=1", "RECV.MCINITIAL[WATER]=2"});
  SolveStart(*copies);
  EXPECT_EQ(host(*copies).RECV.MCINITIALD.Find("ETHANOL").Real(), 1.0);
  EXPECT_EQ(host(*copies).RECV.MCINITIALD.Find("WATER").Real(), 2.0);
}

// Assignments --------------------------------------------------------------------------------

TEST_F(ReceiverTest, StartValuesAndTheInitialSpecificationFollowTheBasis) {
  auto three = Host({}, {}, {"ETHANOL", "WATER", "METHANOL"});
  QL_RECEIVERZW& r3 = host(*three).RECV;
  for (const char* c : {"ETHANOL", "WATER", "METHANOL"}) {
    EXPECT_DOUBLE_EQ(r3.ZINITIALD.Find(c).Real(), 1.0 / 3) << c;
    EXPECT_DOUBLE_EQ(r3.ZMINITIALD.Find(c).Real(), 1.0 / 3) << c;
  }
  EXPECT_EQ(r3.FOUT.SPEC().Integer(), QL_SpecFixed);
  EXPECT_EQ(r3.FOUT.Real(), 0.0);
  EXPECT_EQ(r3.AVIN.SPEC().Integer(), QL_SpecFixed);
  EXPECT_EQ(r3.AVIN.Real(), 1.0);
  EXPECT_EQ(r3.E.SPEC().Integer(), QL_SpecInitial);

  // An empty list assigns nothing and never divides.
  auto none = Host({}, {}, {});
  EXPECT_EQ(host(*none).RECV.ZINITIALD.Count(), 0u);

  struct Case {
    std::vector<std::string> settings;
    int mc, mmc;  // SPEC codes of MC and MMC
  } cases[] = {
      {{"RECV.COMPBASIS=Mass-frac"}, QL_SpecFree, QL_SpecInitial},
      {{"RECV.COMPBASIS=Mass-holdup"}, QL_SpecFree, QL_SpecInitial},
      {{"RECV.COMPBASIS=Mole-frac"}, QL_SpecInitial, QL_SpecFree},
      {{"RECV.COMPBASIS=Mole-holdup"}, QL_SpecInitial, QL_SpecFree},
      {{"CONFIGURATION=POT"}, QL_SpecFree, QL_SpecFree},
      {{"CONFIGURATION=Pot", "RECV.RECEIVERTYPE=Side draw"}, QL_SpecInitial, QL_SpecFree},
  };
  for (const auto& c : cases) {
    auto s = Host({}, c.settings);
    QL_RECEIVERZW& r = host(*s).RECV;
    for (const char* comp : {"ETHANOL", "WATER"}) {
      EXPECT_EQ(r.MC.Find(comp).SPEC().Integer(), c.mc) << c.settings[0] << " " << comp;
      EXPECT_EQ(r.MMC.Find(comp).SPEC().Integer(), c.mmc) << c.settings[0] << " " << comp;
    }
  }
}

TEST_F(ReceiverTest, TheAssignmentLogNumbersEveryStatement) {
  QL_Session::Get().SetLogging(true);
  auto s = Host({});
  std::set<int> numbers;
  for (const auto& line : LogLines("assign RECV.")) {
    auto k = line.find(" k=");
    if (k != std::string::npos) numbers.insert(std::atoi(line.c_str() + k + 3));
  }
  std::set<int> expected;
  for (int k = 1; k <= 55; ++k)
    if (k != 54) expected.insert(k);  // the mole basis by default: 55, not 54
  EXPECT_EQ(numbers, expected);
}

// Structures ---------------------------------------------------------------------------------

TEST_F(ReceiverTest, TheSideDrawStructureFollowsTheActiveStages) {
  QL_SIDEDRAWRECEIVERSTRUCT fresh;
  EXPECT_STREQ(fresh.PHASE.String(), "Liquid");
  EXPECT_THAT(fresh.PHASE.VALID().Value().Strings(), ElementsAre("Liquid", "Liquid 1", "Liquid 2", "Vapor"));
  EXPECT_STREQ(fresh.FLOWBASIS.String(), "Mole");
  EXPECT_THAT(fresh.FLOWBASIS.VALID().Value().Strings(), ElementsAre("Mass", "Mole"));
  EXPECT_STREQ(fresh.PRODSTREAM.String(), "");
  EXPECT_TRUE(fresh.PRODSTREAM.VALID().Value().Strings().empty());

  auto s = Host({}, {"NSTAGEACT=12", "NSTAGE=30"});
  QL_SIDEDRAWRECEIVERSTRUCT& sd = host(*s).SDRECV;
  EXPECT_EQ(sd.STAGE.Integer(), 12);
  EXPECT_EQ(sd.STAGE.LOWER().Integer(), 1);
  EXPECT_EQ(sd.STAGE.UPPER().Integer(), 12);
}

TEST_F(ReceiverTest, DoseSeriesNormaliseTheirComposition) {
  struct Row {
    const char* what;
    std::vector<std::string> settings;
    std::vector<double> z, zm;
  } rows[] = {
      {"mole basis", {"DOSE.COMPBASIS=Mole fraction", "DOSE.ZR[ETHANOL]=0.1", "DOSE.ZR[WATER]=0.3"}, {0.25, 0.75}, {0, 0}},
      {"capitals", {"DOSE.COMPBASIS=MOLE FRACTION", "DOSE.ZR[ETHANOL]=0.1", "DOSE.ZR[WATER]=0.3"}, {0.25, 0.75}, {0, 0}},
      {"mass basis", {"DOSE.COMPBASIS=Mass fraction", "DOSE.ZMR[ETHANOL]=0.2", "DOSE.ZMR[WATER]=0.6"}, {0, 0}, {0.25, 0.75}},
      {"a sum below the floor", {"DOSE.COMPBASIS=Mole fraction", "DOSE.ZR[ETHANOL]=2e-7", "DOSE.ZR[WATER]=3e-7"}, {0.2, 0.3}, {0, 0}},
      {"all zero", {"DOSE.COMPBASIS=Mole fraction"}, {0, 0}, {0, 0}},
      {"a concentration basis", {"DOSE.COMPBASIS=Mass concentration", "DOSE.ZR[ETHANOL]=0.5"}, {0, 0}, {0, 0}},
  };
  for (const auto& row : rows) {
    auto s = Host({}, row.settings);
    QL_DOSESTRUCT& d = host(*s).DOSE;
    EXPECT_NEAR(d.Z.Find("ETHANOL").Real(), row.z[0], 1e-12) << row.what;
    EXPECT_NEAR(d.Z.Find("WATER").Real(), row.z[1], 1e-12) << row.what;
    EXPECT_NEAR(d.ZM.Find("ETHANOL").Real(), row.zm[0], 1e-12) << row.what;
    EXPECT_NEAR(d.ZM.Find("WATER").Real(), row.zm[1], 1e-12) << row.what;
  }
}

TEST_F(ReceiverTest, DoseStructuresTakeTheirDefaultsAndTenSlots) {
  auto s = Host({}, {"DOSE.NDOSES=3"});
  QL_DOSESTRUCT& d = host(*s).DOSE;
  for (QL_Matrix* a : std::initializer_list<QL_Matrix*>{&d.MASSDOSAGE, &d.MOLEDOSAGE, &d.VOLUMEDOSAGE, &d.DOSAGETIME,
                                                         &d.DOSAGEINTERVAL})
    EXPECT_EQ(a->Count(), 10u);
  EXPECT_EQ(d.DOSAGEINTERVAL.Find(10).Real(), 0.01);
  EXPECT_EQ(d.DOSAGEINTERVAL.Find(10).LOWER().Real(), 0.0001);

  QL_DOSESTRUCTZW& one = host(*s).DUMMYDOSE;
  EXPECT_STREQ(one.BASIS.String(), "Mass");
  EXPECT_STREQ(one.COMPBASIS.String(), "Mass fraction");
  EXPECT_EQ(one.NDOSES.Integer(), 1);
  EXPECT_STREQ(one.PHASE.String(), "Liquid");
  for (QL_REALPARAMETER* p : std::initializer_list<QL_REALPARAMETER*>{&one.MASSDOSAGE, &one.MOLEDOSAGE,
                                                                      &one.VOLUMEDOSAGE, &one.DOSAGEAMOUNT})
    EXPECT_EQ(p->Real(), 0.0);
  EXPECT_EQ(one.DOSAGEINTERVAL.Real(), 0.01);
  EXPECT_EQ(one.DOSAGEINTERVAL.LOWER().Real(), 0.0001);
  EXPECT_STREQ(one.MATERIAL.String(), "");
  EXPECT_STREQ(one.DOSAGEUNITS.String(), "");
}

TEST_F(ReceiverTest, RegistrationsListEveryMemberInOrder) {
  QL_RECEIVERZW r;
  QL_SIDEDRAWRECEIVERSTRUCT sd;
  QL_DOSESTRUCTZW one;
  QL_DOSESTRUCT series;
  // Each registers its base's component list first, then its own members.
  EXPECT_EQ(r.Properties().size(), 1 + 46u);
  EXPECT_EQ(sd.Properties().size(), 1 + 6u);
  EXPECT_EQ(one.Properties().size(), 1 + 12u);
  EXPECT_EQ(series.Properties().size(), 1 + 22u);
  for (const auto& e : r.Properties()) EXPECT_EQ(e.direction, e.name == "IN_F" ? QL_DirInput : QL_DirNone) << e.name;
  std::vector<std::string> names;
  for (const auto& e : series.Properties()) names.push_back(e.name);
  EXPECT_THAT(std::vector<std::string>(names.begin() + 5, names.begin() + 9),
              ElementsAre("QL_MASSDOSAGE_SET1", "MASSDOSAGE", "QL_MOLEDOSAGE_SET1", "MOLEDOSAGE"));
  QL_RECEIVERZW bare(false, nullptr);
  EXPECT_TRUE(bare.Properties().empty());
}

TEST_F(ReceiverTest, FailuresNameWhatIsMissing) {
  // An inlet whose list lacks a receiver component.
  QL_Session::Get().SetComponents("ETHANOLONLY", {"ETHANOL"});
  auto s = std::make_unique<HostSession>(Types(), "RECEIVERHOST");
  s->SetComponents({"ETHANOL", "WATER"});
  QL_PortType* port = host(*s).RECV.IN_F.Connect("S1");
  QL_Value list("ETHANOLONLY");
  static_cast<QL_MATERIALPORT*>(port)->ComponentList.AssignUser(list);
  s->Build();
  std::string message = ErrorOf([&] { s->BuildEquations(); });
  EXPECT_THAT(message, HasSubstr("Z"));
  EXPECT_THAT(message, HasSubstr("WATER"));

  // A failed allocation of a procedure object fails the build naming its equation.
  auto t = Host({kS1});
  QL_FailNextAllocations(1);
  EXPECT_THAT(ErrorOf([&] { t->BuildEquations(); }), HasSubstr("QL_Eqn4"));
  QL_FailNextAllocations(0);

  // A factory under a failed allocation returns null.
  QL_FailNextAllocations(1);
  EXPECT_EQ(QL_MakeInstance<QL_RECEIVERZW>(), nullptr);
  QL_FailNextAllocations(0);
}

}  // namespace
