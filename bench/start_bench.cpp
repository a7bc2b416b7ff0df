// The start of a batch still's run: the start system of the pot (charge,
// flash, vessel and vent) solved from the pot's own start values, for the
// README's LIGHT/HEAVY still at its bubble point and just below it, and for
// a three-component still charged cold. Each reports the wall time of one
// start solve (all its passes) and, as counters, the Newton iterations of its
// first pass (of the whole system's last attempt, after any block-by-block
// start) and the system's size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "host/errors.h"
#include "host/newton.h"
#include "host/properties_file.h"
#include "host/session.h"
#include "platform/routines/propcore/propcore.h"
#include "tests/support/library_types.h"

namespace {

struct Still {
  std::vector<std::string> components, settings;
  bool lightHeavy = false;
};

// The still's start system, compiled once per benchmark.
struct StartSystem {
  std::unique_ptr<HostSession> session;
  Tape tape;
};

StartSystem Build(const Still& still) {
  static const TableTypeSource library = LibraryTypeTable();
  propcore::ClearUserData();
  if (still.lightHeavy) LoadPropertiesFile(DORNAVEL_SOURCE_DIR "/examples/light_heavy.yaml");
  StartSystem s;
  s.session = std::make_unique<HostSession>(library, "POTZW");
  s.session->UseFlowsheet();
  for (const char* a : {"CONFIGURATION=Pot", "INITMODE=Normal", "VALIDPHASES=Vapor-Liquid", "VENT_VAPOR=true", "QR=0.3",
                        "VREACTOR=12"})
    s.session->Set(a);
  for (const auto& a : still.settings) s.session->Set(a);
  s.session->SetComponents(still.components);
  s.session->Build();
  s.tape = s.session->CompileEquations();
  return s;
}

void Start(benchmark::State& state, const Still& still) {
  StartSystem s = Build(still);
  for (auto _ : state) {
    state.PauseTiming();
    s.session->Build();  // back to the start values
    EquationSystem sys(s.tape, SystemMode::Start);
    std::vector<double> x(static_cast<size_t>(sys.Cols()));
    sys.ReadUnknowns(x.data(), nullptr);
    state.ResumeTiming();
    try {
      SolveWithPasses(sys, 0.0, x, nullptr);
    } catch (const HostError& e) {
      state.SkipWithError(e.what());
      return;
    }
  }
  // The iterations of the first pass, which does the work: the procedures'
  // pre-call pass, then Newton from the procedures' outputs.
  s.session->Build();
  EquationSystem sys(s.tape, SystemMode::Start);
  std::vector<double> x(static_cast<size_t>(sys.Cols()));
  sys.ReadUnknowns(x.data(), nullptr);
  sys.WriteUnknowns(x.data(), nullptr);
  sys.Precall();
  sys.StartFromProcedureOutputs(0.0, x.data());
  state.counters["iterations"] = SolveNewton(sys, 0.0, x, nullptr).iterations;
  state.counters["equations"] = sys.Rows();
  propcore::ClearUserData();
}

const Still kReadme = {{"LIGHT", "HEAVY"},
                       {"MWC[LIGHT]=50", "MWC[HEAVY]=50", "MC[LIGHT]=50", "MC[HEAVY]=50", "T=119.2207"},
                       true};
// A fifth of a degree below the bubble point.
const Still kReadmeBelow = {{"LIGHT", "HEAVY"},
                            {"MWC[LIGHT]=50", "MWC[HEAVY]=50", "MC[LIGHT]=50", "MC[HEAVY]=50", "T=119"},
                            true};
const Still kTernaryCold = {{"ACETONE", "METHANOL", "WATER"},
                            {"MWC[ACETONE]=58.08", "MWC[METHANOL]=32.042", "MWC[WATER]=18.015", "MC[ACETONE]=30",
                             "MC[METHANOL]=30", "MC[WATER]=40", "T=25"}};

BENCHMARK_CAPTURE(Start, ReadmeStill, kReadme)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Start, ReadmeStillBelowItsBubblePoint, kReadmeBelow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Start, ThreeComponentStillCold, kTernaryCold)->Unit(benchmark::kMillisecond);

}  // namespace
