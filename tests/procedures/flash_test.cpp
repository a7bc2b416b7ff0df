// Every flash class through the template against the tolmex stand-in, its
// outputs held against the property core's own flash of the same state, so a
// wrong position, type code or dimension shows as a wrong answer; the inputs
// stay as packed; and the failures reach the caller as a failure status.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <sstream>

#include "platform/routines/propcore/propcore.h"
#include "procedures/flash_procs.h"
#include "proc_support.h"

namespace {

using propcore::FlashSpec;
using propcore::Phases;

const std::vector<std::string> kList{"WATER", "TOLUENE", "ETHANOL"};

// The values of the inputs by name. At 80.3 C and one atmosphere this feed
// boils and its liquid splits: water-rich and toluene-rich.
struct State {
  std::map<std::string, double> scalars{{"T", 80.3}, {"P", 1.01325}, {"VF", 0.3}, {"ZMOMC", 3.5}, {"SMOMC", 0.25}};
  std::vector<double> z{0.5, 0.3, 0.2};
  std::vector<double> sflowc{0.4, 0.6};
  std::string rigor = "FULL";
  std::string liqidmethod = "Density";
  // Null: the element of "0", which the models never assign.
  std::vector<const char*> keycompsa{nullptr, "TOLUENE"};
};

// A call built from its argument names (inputs, "|", outputs), with the
// variables and parameters it is made of.
struct FlashCall {
  std::deque<QL_REALVARIABLE> vars;
  std::deque<QL_STRINGPARAMETER> strs;
  std::vector<std::pair<std::string, std::vector<QL_REALVARIABLE*>>> outputs;
  QL_ModelType model;
  QL_COMPONENTLISTNAME list;
  QL_ProcedureType* proc = nullptr;
  ~FlashCall() {
    if (proc) proc->Release();
  }
};

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool IsComposition(const std::string& name) { return name == "Z" || name == "Y" || name[0] == 'X'; }

using Maker = QL_ProcedureType* (*)(QL_COMPONENTLISTNAME*);
template <class P>
QL_ProcedureType* Make(QL_COMPONENTLISTNAME* list) {
  return ql_new<P>(false, 100, list);
}

// nc: the number of elements given to each composition.
void BuildFlash(FlashCall& c, Maker make, const std::string& args, const State& s, size_t nc) {
  auto real = [&](double x) -> QL_REALVARIABLE& {
    c.vars.emplace_back(true);
    c.vars.back().SetCurrentValue(x);
    return c.vars.back();
  };
  auto text = [&](const char* t) -> QL_STRINGPARAMETER& {
    c.strs.emplace_back(true);
    if (t) c.strs.back().AssignUser(RQValue(t));
    return c.strs.back();
  };
  // The argument list: per argument its elements, or a scalar.
  struct Argument {
    bool array;
    std::vector<QL_VarParam*> elements;
  };
  std::vector<Argument> list;
  bool outputs = false;
  for (const std::string& w : Words(args)) {
    if (w == "|") {
      outputs = true;
      continue;
    }
    Argument a{IsComposition(w) || w == "SFLOWC" || w == "KEYCOMPSA", {}};
    if (outputs) {
      c.outputs.emplace_back(w, std::vector<QL_REALVARIABLE*>{});
      for (size_t k = 0; k < (a.array ? nc : 1); ++k) {
        a.elements.push_back(&real(0.0));
        c.outputs.back().second.push_back(static_cast<QL_REALVARIABLE*>(a.elements.back()));
      }
    } else if (w == "Z") {
      for (size_t k = 0; k < nc; ++k) a.elements.push_back(&real(k < s.z.size() ? s.z[k] : 0.1));
    } else if (w == "SFLOWC") {
      for (double x : s.sflowc) a.elements.push_back(&real(x));
    } else if (w == "KEYCOMPSA") {
      for (const char* t : s.keycompsa) a.elements.push_back(&text(t));
    } else if (w == "RIGOR" || w == "LIQIDMETHOD") {
      a.elements.push_back(&text(w == "RIGOR" ? s.rigor.c_str() : s.liqidmethod.c_str()));
    } else {
      a.elements.push_back(&real(s.scalars.at(w)));
    }
    list.push_back(std::move(a));
  }
  c.proc = make(&c.list);
  auto& ext = dynamic_cast<QL_DynamicProcExtensions&>(*c.proc);
  for (int pass = 0; pass < 2; ++pass) {
    for (auto& a : list) {
      if (!a.array) {
        ext.AddVarArgument(*a.elements[0]);
        continue;
      }
      ext.BeginVarArgument();
      ext.AddArgumentDimension(static_cast<int>(a.elements.size()));
      for (auto* e : a.elements) ext.AppendArgumentVar(*e);
    }
    ext.FinishProcSizing();
  }
  long long* l1 = nullptr;
  long long* l2 = nullptr;
  int index = 0;
  ext.AddProcEquations(1, 16, l1, l2, index, &c.model, "Flash", 0);
}

// What the routine computed: each output variable (at 0) less its residual.
std::map<std::string, std::vector<double>> Computed(FlashCall& c, int* status) {
  auto r = Residuals(*c.proc, status);
  std::map<std::string, std::vector<double>> out;
  size_t k = 0;
  for (auto& [name, vars] : c.outputs)
    for (auto* v : vars) out[name].push_back(v->Real() - r[k++]);
  return out;
}

// The core's values of an output name.
std::vector<double> Expected(const std::string& name, const propcore::FlashResult& r) {
  if (name == "Y") return r.y;
  if (name == "X" || name == "X1") return r.x1;
  if (name == "X2") return r.x2;
  const std::map<std::string, double> scalars{{"T", r.t},     {"P", r.p},     {"VF", r.vf},   {"LF2", r.lf2}, {"HV", r.hv},
                                              {"HL", r.hl1},  {"HL1", r.hl1}, {"HL2", r.hl2}};
  return {scalars.at(name)};
}

// Fails the test on any write-back: the routines must leave their inputs alone.
class NoWriteBack : public QL_UpdateController {
 public:
  bool IsActive(QL_VarParam*) override { return true; }
  void Notify(QL_VarParam*, int) override { ADD_FAILURE() << "an input was written back"; }
};

// Packing the inputs again finds the argument area as it was packed.
template <class P>
bool InputsUntouched(QL_ProcedureType* proc) {
  auto* p = static_cast<P*>(proc);
  p->m_callNeeded = false;
  p->PackInputs();
  return !p->m_callNeeded;
}

struct Case {
  const char* label;
  Maker make;
  bool (*untouched)(QL_ProcedureType*);
  const char* args;
  Phases phases;  // how the core is asked
  const char* rigor = "FULL";
  const char* liqidmethod = "Density";
  bool keyOrder = false;  // the liquids relabelled by the key component TOLUENE
};

template <class P>
Case C(const char* label, const char* args, Phases phases, const char* rigor = "FULL",
       const char* liqidmethod = "Density") {
  return {label, &Make<P>, &InputsUntouched<P>, args, phases, rigor, liqidmethod,
          phases == Phases::kVaporLiquidLiquid && std::string(liqidmethod) == "Key components"};
}

constexpr Phases kVL = Phases::kVaporLiquid;
constexpr Phases kVLL = Phases::kVaporLiquidLiquid;
constexpr Phases kVLW = Phases::kVaporLiquidFreeWater;

const char* kTP2 = "T P Z | Y X VF HV HL";
const char* kTP3 = "T P Z RIGOR | Y X1 X2 VF LF2 HV HL1 HL2";
const char* kPV3 = "P VF Z RIGOR | T Y X1 X2 LF2 HV HL1 HL2";
const char* kKC3 = "T P Z RIGOR LIQIDMETHOD KEYCOMPSA | Y X1 X2 VF LF2 HV HL1 HL2";

std::vector<Case> Cases() {
  return {
      C<QLProc_PFLASH>("PFLASH", kTP2, kVL),
      C<QLProc_PFLASHPH>("PFLASHPH", "P H Z | T VF Y X HV HL", kVL),
      C<QLProc_PFLASHTV>("PFLASHTV", "T VF Z | P Y X HV HL", kVL),
      C<QLProc_PFLASHPV>("PFLASHPV", "P VF Z | T Y X HV HL", kVL),
      C<QLProc_PFLASHP_MOL>("PFLASHP_MOL", "T P Z ZMOMC SFLOWC SMOMC | Y X VF HV HL", kVL),
      C<QLProc_PFLASHPHP>("PFLASHPHP", "P H Z ZMOMC SFLOWC SMOMC | T VF Y X HV HL", kVL),
      C<QLProc_PFLASHPVP>("PFLASHPVP", "P VF Z ZMOMC SFLOWC SMOMC | T Y X HV HL", kVL),
      C<QLProc_PFLASHTVP>("PFLASHTVP", "T VF Z ZMOMC SFLOWC SMOMC | P Y X HV HL", kVL),
      C<QLProc_PFLASH3>("PFLASH3 full", kTP3, kVLL),
      C<QLProc_PFLASH3>("PFLASH3 decant", kTP3, kVLW, "DECANT"),
      C<QLProc_PFLASH3KC>("PFLASH3KC by density", kKC3, kVLL),
      C<QLProc_PFLASH3KC>("PFLASH3KC by key", kKC3, kVLL, "FULL", "Key components"),
      C<QLProc_PFLASH3KC>("PFLASH3KC decant", kKC3, kVLW, "decant", "Key components"),
      C<QLProc_PFLASH3P_MOL>("PFLASH3P_MOL", "T P Z ZMOMC SFLOWC SMOMC | Y X1 X2 VF LF2 HV HL1 HL2", kVLL),
      C<QLProc_PFLASH3PH>("PFLASH3PH", "P H Z RIGOR | T VF Y X1 X2 LF2 HV HL1 HL2", kVLL),
      C<QLProc_PFLASH3PH>("PFLASH3PH decant", "P H Z RIGOR | T VF Y X1 X2 LF2 HV HL1 HL2", kVLW, "DECANT"),
      C<QLProc_PFLASH3PHKC>("PFLASH3PHKC", "P H Z RIGOR LIQIDMETHOD KEYCOMPSA | T VF Y X1 X2 LF2 HV HL1 HL2", kVLL,
                            "FULL", "Key components"),
      C<QLProc_PFLASH3PHKC>("PFLASH3PHKC decant", "P H Z RIGOR LIQIDMETHOD KEYCOMPSA | T VF Y X1 X2 LF2 HV HL1 HL2",
                            kVLW, "DECANT"),
      C<QLProc_PFLASH3PHP>("PFLASH3PHP", "P H Z ZMOMC SFLOWC SMOMC | T VF Y X1 X2 LF2 HV HL1 HL2", kVLL),
      C<QLProc_PFLASH3PV>("PFLASH3PV", kPV3, kVLL),
      C<QLProc_PFLASH3PV>("PFLASH3PV decant", kPV3, kVLW, "DECANT"),
      C<QLProc_PFLASH3PVKC>("PFLASH3PVKC", "P VF Z RIGOR LIQIDMETHOD KEYCOMPSA | T Y X1 X2 LF2 HV HL1 HL2", kVLL,
                            "FULL", "Key components"),
      C<QLProc_PFLASH3PVKC>("PFLASH3PVKC decant", "P VF Z RIGOR LIQIDMETHOD KEYCOMPSA | T Y X1 X2 LF2 HV HL1 HL2", kVLW,
                            "DECANT"),
      C<QLProc_PFLASH3PVP>("PFLASH3PVP", "P VF Z ZMOMC SFLOWC SMOMC | T Y X1 X2 LF2 HV HL1 HL2", kVLL),
      C<QLProc_PFLASH3TV>("PFLASH3TV", "T VF Z RIGOR | P Y X1 X2 LF2 HV HL1 HL2", kVLL),
      C<QLProc_PFLASH3TV>("PFLASH3TV decant", "T VF Z RIGOR | P Y X1 X2 LF2 HV HL1 HL2", kVLW, "DECANT"),
      C<QLProc_PFLASH3TVKC>("PFLASH3TVKC", "T VF Z RIGOR LIQIDMETHOD KEYCOMPSA | P Y X1 X2 LF2 HV HL1 HL2", kVLL,
                            "FULL", "Key components"),
      C<QLProc_PFLASH3TVKC>("PFLASH3TVKC decant", "T VF Z RIGOR LIQIDMETHOD KEYCOMPSA | P Y X1 X2 LF2 HV HL1 HL2", kVLW,
                            "DECANT"),
      C<QLProc_PFLASH3TVP>("PFLASH3TVP", "T VF Z ZMOMC SFLOWC SMOMC | P Y X1 X2 LF2 HV HL1 HL2", kVLL),
  };
}

FlashSpec SpecOf(const std::vector<std::string>& words) {
  if (words[0] == "P") return words[1] == "H" ? FlashSpec::kPH : FlashSpec::kPV;
  return words[1] == "P" ? FlashSpec::kTP : FlashSpec::kTV;
}

class FlashProcTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    SetComponents(kList);
    ASSERT_EQ(propcore::Mixture::Make(kList, mixture_), propcore::kOk);
    // The mixture's enthalpy at the state's T and P, as the P-H flashes' H.
    propcore::FlashResult r;
    ASSERT_EQ(propcore::Flash(mixture_, kVLL, FlashSpec::kTP, 80.3, 1.01325, state_.z.data(), r), propcore::kOk);
    ASSERT_GT(r.vf, 0.1);
    ASSERT_GT(r.lf2, 0.1);
    state_.scalars["H"] = r.h;
  }

  propcore::Mixture mixture_;
  State state_;
};

TEST_F(FlashProcTest, EveryClassGivesTheCoresFlashInItsOwnOrderAndLeavesItsInputsAlone) {
  NoWriteBack guard;
  QL_GetProcedureOptions().postsetInputs = true;
  QL_GetProcedureOptions().controller = &guard;
  for (const Case& k : Cases()) {
    SCOPED_TRACE(k.label);
    State s = state_;
    s.rigor = k.rigor;
    s.liqidmethod = k.liqidmethod;
    FlashCall call;
    BuildFlash(call, k.make, k.args, s, kList.size());

    const auto words = Words(k.args);
    propcore::FlashResult want;
    ASSERT_EQ(propcore::Flash(mixture_, k.phases, SpecOf(words), s.scalars.at(words[0]), s.scalars.at(words[1]),
                              s.z.data(), want),
              propcore::kOk);
    if (k.keyOrder) {
      const int toluene = 1;
      ASSERT_EQ(propcore::OrderLiquids(mixture_, propcore::LiquidOrder::kKeyComponents, {&toluene, 1}, want),
                propcore::kOk);
    }

    int status = 0;
    auto got = Computed(call, &status);
    ASSERT_EQ(status, 0) << call.proc->LastMessage();
    for (auto& [name, vars] : call.outputs) {
      const auto expected = Expected(name, want);
      ASSERT_EQ(got[name].size(), expected.size()) << name;
      for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(got[name][i], expected[i], 1e-12) << name << i;
    }
    EXPECT_TRUE(k.untouched(call.proc));
  }
}

// The states of the table tell the liquids apart: the key component TOLUENE
// makes the toluene-rich liquid the second, where the density makes it the
// first; and free water is pure.
TEST_F(FlashProcTest, TheLiquidsAreTheOnesTheOptionsAskFor) {
  auto x2 = [&](const char* rigor, const char* method) {
    State s = state_;
    s.rigor = rigor;
    s.liqidmethod = method;
    FlashCall call;
    BuildFlash(call, &Make<QLProc_PFLASH3KC>, kKC3, s, kList.size());
    return Computed(call, nullptr)["X2"];
  };
  EXPECT_GT(x2("FULL", "Density")[0], 0.9);
  EXPECT_GT(x2("FULL", "Key components")[1], 0.5);
  EXPECT_GT(x2("FULL", "KEY COMPONENTS")[1], 0.5);
  EXPECT_THAT(x2("DECANT", "Key components"), ::testing::ElementsAre(1.0, 0.0, 0.0));
}

// The bubble point of a liquid that splits, as the pot states it (VF 0), and
// the dew point (VF 1), in both three-phase forms: the incipient vapour is in
// equilibrium with the liquids, sum gamma x Psat = P (over free water: water
// at its vapour pressure), and the incipient liquid with the vapour,
// sum z P / (gamma Psat) = 1.
TEST_F(FlashProcTest, BubbleAndDewPointsOfALiquidThatSplits) {
  const double p = state_.scalars["P"];
  auto saturation = [&](double t, const std::vector<double>& x, const std::vector<double>& y, bool bubble) {
    std::vector<double> gamma(3), psat(3);
    EXPECT_EQ(propcore::ActivityCoefficients(mixture_, t, x.data(), gamma.data()), propcore::kOk);
    EXPECT_EQ(propcore::VaporPressures(mixture_, t, psat.data()), propcore::kOk);
    double s = 0;
    for (size_t i = 0; i < 3; ++i) s += bubble ? gamma[i] * x[i] * psat[i] / p : y[i] * p / (gamma[i] * psat[i]);
    return s;
  };
  for (const char* rigor : {"FULL", "DECANT"})
    for (double vf : {0.0, 1.0}) {
      SCOPED_TRACE(std::string(rigor) + (vf == 0 ? " bubble" : " dew"));
      State s = state_;
      s.rigor = rigor;
      s.scalars["VF"] = vf;
      FlashCall call;
      BuildFlash(call, &Make<QLProc_PFLASH3PV>, kPV3, s, kList.size());
      int status = -1;
      auto r = Computed(call, &status);
      ASSERT_EQ(status, 0) << call.proc->LastMessage();
      const double t = r["T"][0];
      EXPECT_GT(t, 70.0);
      EXPECT_LT(t, 95.0);
      if (vf == 0) {
        EXPECT_GT(r["LF2"][0], 0.3);
        EXPECT_NEAR(saturation(t, r["X1"], r["Y"], true), 1.0, 1e-6);
        if (std::string(rigor) == "FULL") {
          EXPECT_NEAR(saturation(t, r["X2"], r["Y"], true), 1.0, 1e-6);
        } else {  // free water: the vapour holds water at its vapour pressure
          std::vector<double> psat(3);
          ASSERT_EQ(propcore::VaporPressures(mixture_, t, psat.data()), propcore::kOk);
          EXPECT_NEAR(r["Y"][0], psat[0] / p, 1e-9);
        }
      } else {
        EXPECT_NEAR(r["LF2"][0], 0.0, 1e-12);
        EXPECT_THAT(r["Y"], ::testing::Pointwise(::testing::DoubleNear(1e-12), s.z));
        if (std::string(rigor) == "FULL") {
          EXPECT_NEAR(saturation(t, r["X1"], s.z, false), 1.0, 1e-6);
        }
      }
    }
}

// Failures: the status is the routine's failure flag (-1000 - IFAIL), the
// residuals are left as they were, and nothing is written back.
TEST_F(FlashProcTest, FailuresReachTheCallerAsAFailureStatus) {
  struct Failure {
    const char* label;
    std::vector<std::string> list;
    size_t nc;  // elements given to each composition
    Maker make;
    const char* args;
    std::map<std::string, double> scalars;
    std::vector<const char*> keys;
    int status;
  };
  const std::vector<Failure> failures{
      {"empty component list", {}, 0, &Make<QLProc_PFLASH>, kTP2, {}, {nullptr}, -1091},
      {"unknown component", {"WATER", "UNOBTAINIUM"}, 2, &Make<QLProc_PFLASH>, kTP2, {}, {nullptr}, -1091},
      {"composition shorter than the list", kList, 2, &Make<QLProc_PFLASH>, kTP2, {}, {nullptr}, -1092},
      {"negative pressure", kList, 3, &Make<QLProc_PFLASH>, kTP2, {{"P", -1.0}}, {nullptr}, -1104},
      {"vapour fraction above 1", kList, 3, &Make<QLProc_PFLASH3PV>, kPV3, {{"VF", 1.5}}, {nullptr}, -1104},
      {"key component not in the list", kList, 3, &Make<QLProc_PFLASH3KC>, kKC3, {}, {nullptr, "BENZENE"}, -1094},
  };
  NoWriteBack guard;
  QL_GetProcedureOptions().postsetInputs = true;
  QL_GetProcedureOptions().controller = &guard;
  for (const auto& f : failures) {
    SCOPED_TRACE(f.label);
    SetComponents(f.list);
    State s = state_;
    for (const auto& [name, x] : f.scalars) s.scalars[name] = x;
    s.keycompsa = f.keys;
    FlashCall call;
    BuildFlash(call, f.make, f.args, s, f.nc);
    int status = 0;
    auto r = Residuals(*call.proc, &status);
    EXPECT_EQ(status, f.status) << call.proc->LastMessage();
    EXPECT_THAT(r, ::testing::Each(-12345.0));
  }
}

}  // namespace
