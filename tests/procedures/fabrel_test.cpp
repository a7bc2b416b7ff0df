// Every fabrel routine through its procedure class at a known state, against
// the closed form of what it computes; the derivatives of the classes that
// return their own against differences of their residuals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <deque>
#include <type_traits>

#include "procedures/column_procs.h"
#include "procedures/power_procs.h"
#include "procedures/vessel_geometry_procs.h"
#include "proc_support.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// One argument of a call: a real variable, an integer or string parameter, or a constant.
struct Arg {
  enum Kind { Var, IntPar, StrPar, RealConst, IntConst } kind;
  double x = 0.0;
  const char* s = nullptr;
};
Arg V(double x) { return {Arg::Var, x, nullptr}; }
Arg IP(int i) { return {Arg::IntPar, static_cast<double>(i), nullptr}; }
Arg SP(const char* s) { return {Arg::StrPar, 0.0, s}; }
Arg RC(double x) { return {Arg::RealConst, x, nullptr}; }
Arg IC(int i) { return {Arg::IntConst, static_cast<double>(i), nullptr}; }

// The objects a call's arguments are made of; they live as long as the call.
struct Holders {
  std::deque<QL_REALVARIABLE> vars;
  std::deque<QL_INTEGERPARAMETER> ints;
  std::deque<QL_STRINGPARAMETER> strs;
  std::vector<QL_VarParam*> argVar;  // per argument, null for constants
  std::vector<QL_REALVARIABLE*> outputs;
};

struct Call {
  Holders h;
  QL_ModelType model;
  QL_ProcedureType* proc = nullptr;
  ~Call() {
    if (proc) proc->Release();
  }
};

using Factory = QL_ProcedureType* (*)();
template <class P>
QL_ProcedureType* Make() {
  if constexpr (std::is_constructible_v<P, bool, int>) {
    return ql_new<P>(false, 0);
  } else {
    static QL_COMPONENTLISTNAME list;
    return ql_new<P>(false, 0, &list);
  }
}

void BuildCall(Call& c, Factory make, const std::vector<Arg>& in, int nOut) {
  for (const auto& a : in) {
    switch (a.kind) {
      case Arg::Var:
        c.h.vars.emplace_back(true);
        c.h.vars.back().SetCurrentValue(a.x);
        c.h.argVar.push_back(&c.h.vars.back());
        break;
      case Arg::IntPar:
        c.h.ints.emplace_back(true);
        c.h.ints.back().AssignUser(RQValue(static_cast<int>(a.x)));
        c.h.argVar.push_back(&c.h.ints.back());
        break;
      case Arg::StrPar:
        c.h.strs.emplace_back(true);
        c.h.strs.back().AssignUser(RQValue(a.s));
        c.h.argVar.push_back(&c.h.strs.back());
        break;
      default: c.h.argVar.push_back(nullptr);
    }
  }
  for (int k = 0; k < nOut; ++k) {
    c.h.vars.emplace_back(true);
    c.h.outputs.push_back(&c.h.vars.back());
  }
  c.proc = make();
  auto& ext = dynamic_cast<QL_DynamicProcExtensions&>(*c.proc);
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t k = 0; k < in.size(); ++k) {
      if (in[k].kind == Arg::RealConst)
        ext.AddRealConstArgument(in[k].x);
      else if (in[k].kind == Arg::IntConst)
        ext.AddIntConstArgument(static_cast<int>(in[k].x));
      else
        ext.AddVarArgument(*c.h.argVar[k]);
    }
    for (auto* o : c.h.outputs) ext.AddVarArgument(*o);
    ext.FinishProcSizing();
  }
  long long* l1 = nullptr;
  long long* l2 = nullptr;
  int idx = 0;
  ext.AddProcEquations(1, 16, l1, l2, idx, &c.model, "Eq", 0);
}

// Closed forms used below. Segment of a circle of radius r under a chord at
// height c above its centre.
double Segment(double r, double c) {
  if (c <= -r) return 0.0;
  if (c >= r) return kPi * r * r;
  return r * r * std::acos(-c / r) + c * std::sqrt(r * r - c * c);
}

// Liquid in a horizontal cone (base radius R, height H) below height c above
// its axis, summed over thin slices along the axis.
double ConeBySlices(double R, double H, double c) {
  const int n = 200000;
  double sum = 0.0;
  for (int k = 0; k < n; ++k) sum += Segment(R * (1.0 - (k + 0.5) / n), c);
  return sum * H / n;
}

// Wetted surface of the same cone, by slices along the axis.
double ConeAreaBySlices(double R, double H, double c) {
  const int n = 200000;
  double sum = 0.0, slant = std::sqrt(1.0 + R * R / (H * H));
  for (int k = 0; k < n; ++k) {
    double r = R * (1.0 - (k + 0.5) / n);
    double arc = c <= -r ? 0.0 : c >= r ? 2.0 * kPi : 2.0 * std::acos(-c / r);
    sum += r * arc;
  }
  return sum * H / n * slant;
}

double Smooth(double t) { return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t); }

// The torispherical head of D = 2, FD = 1, KD = 0.06.
constexpr double kAlpha = 0.4871226;
const double kHeadVolume = 0.6479915 * kPi / 3.14159;  // its value with the model's PI, rescaled
double TorisphericalHeadArea(double D, double KD, double FD, double alpha) {
  double r = KD * D, c = 0.5 * D - r, Rs = FD * D;
  return 2.0 * kPi * (Rs * Rs * (1.0 - std::cos(alpha)) + r * (c * (0.5 * kPi - alpha) + r * std::cos(alpha)));
}

struct Case {
  const char* name;
  Factory make;
  std::vector<Arg> in;
  std::vector<double> expected;
  double tolerance;
  bool analytic;
};

class FabrelTest : public FrameworkTest {};

TEST_F(FabrelTest, EveryRoutineGivesItsClosedFormAndTheAnalyticOnesTheirDerivatives) {
  const double D = 2.0, L = 3.0, R = 1.0;
  const double cyl = 0.25 * kPi * D * D * L;
  const double ellip = kPi * D * D * D / 24.0, hemi = kPi * D * D * D / 12.0;
  const double seg05 = 0.125 * L * D * D * (2.0943951023931957 - std::sin(2.0943951023931957));
  const double lm1 = -10.0 / std::log(1.25);  // the medium warms: heat leaves the process
  const double fullTor = cyl + 2.0 * kHeadVolume;
  const Case cases[] = {
      {"copy", Make<QLProc_PCOPY1>, {V(3.5)}, {3.5}, 1e-15, false},
      {"divide", Make<QLProc_PDIVIDE>, {V(0.3), V(0.6)}, {0.5}, 1e-15, true},
      {"divide by no liquid", Make<QLProc_PDIVIDE>, {V(0.3), V(0.0)}, {0.0}, 0.0, false},
      {"ramp full", Make<QLProc_PMINRAMP>, {V(10.0), V(0.02), V(0.01)}, {10.0}, 1e-15, true},
      {"ramp half way", Make<QLProc_PMINRAMP>, {V(10.0), V(0.004), V(0.01)}, {10.0 * Smooth(0.4)}, 1e-13, true},
      {"ramp by volume", Make<QLProc_PMINRAMPA>, {V(1000.0), V(0.013), V(-0.005), V(4.0)}, {1000.0 * Smooth(0.65)}, 1e-10, true},
      {"heating duty", Make<QLProc_PQSPEC>, {V(100.0), V(50.0), V(-253.15), V(9726.85), V(5.0)}, {100.0}, 1e-13, true},
      {"heating near T_MAX", Make<QLProc_PQSPEC>, {V(100.0), V(9723.1), V(-253.15), V(9726.85), V(5.0)},
       {100.0 * (1.0 - Smooth(0.25))}, 1e-9, true},
      {"cooling near T_MIN", Make<QLProc_PQSPEC>, {V(-100.0), V(-252.15), V(-253.15), V(9726.85), V(5.0)},
       {-100.0 * Smooth(0.2)}, 1e-9, true},
      {"LMTD countercurrent", Make<QLProc_PLMTD>, {V(100.0), V(20.0), V(60.0), V(50.0), SP("Countercurrent")}, {lm1}, 1e-12, true},
      {"LMTD cocurrent", Make<QLProc_PLMTD>, {V(100.0), V(20.0), V(60.0), V(50.0), SP("cocurrent")},
       {-70.0 / std::log(8.0)}, 1e-12, true},
      {"LMTD equal ends", Make<QLProc_PLMTD>, {V(80.0), V(20.0), V(50.0), V(50.0), SP("Countercurrent")}, {-30.0}, 1e-12, true},
      {"LMTD nearly equal ends", Make<QLProc_PLMTD>, {V(80.0), V(20.0), V(50.0), V(50.0001), SP("Countercurrent")},
       {0.0001 / std::log(29.9999 / 30.0)}, 1e-9, true},
      {"LMTD opposite ends", Make<QLProc_PLMTD>, {V(40.0), V(20.0), V(10.0), V(30.0), SP("Countercurrent")}, {0.0}, 0.0, false},
      {"LMTD of the condenser", Make<QLProc_PLMTD>, {V(10.0), RC(0.0), V(5.0), RC(0.0), SP("Countercurrent")},
       {-5.0 / std::log(2.0)}, 1e-12, true},
      {"drum horizontal flat", Make<QLProc_PLEVVES>, {V(0.5), V(L), V(D), SP("Horizontal"), SP("Flat")}, {seg05}, 1e-12, true},
      {"drum horizontal elliptical", Make<QLProc_PLEVVES>, {V(0.5), V(L), V(D), SP("Horizontal"), SP("Elliptical")},
       {seg05 + kPi / 6.0 * 0.25 * (3.0 - 0.5)}, 1e-12, true},
      {"drum horizontal hemispherical half", Make<QLProc_PLEVVES>, {V(1.0), V(L), V(D), SP("HORIZONTAL"), SP("Hemispherical")},
       {0.5 * (cyl + 2.0 * hemi)}, 1e-12, true},
      {"drum horizontal above full", Make<QLProc_PLEVVES>, {V(2.5), V(L), V(D), SP("Horizontal"), SP("Elliptical")},
       {cyl + 2.0 * ellip}, 1e-12, false},
      {"drum vertical in the bottom head", Make<QLProc_PLEVVES>, {V(0.25), V(L), V(D), SP("Vertical"), SP("Elliptical")},
       {4.0 / 3.0 * kPi * 0.0625 * (1.5 - 0.25)}, 1e-12, true},
      {"drum vertical in the shell", Make<QLProc_PLEVVES>, {V(2.0), V(L), V(D), SP("Vertical"), SP("Hemispherical")},
       {hemi + kPi * 1.0}, 1e-12, true},
      {"drum vertical in the top head", Make<QLProc_PLEVVES>, {V(4.5), V(L), V(D), SP("Vertical"), SP("Hemispherical")},
       {cyl + 2.0 * hemi - kPi / 3.0 * 0.25 * (3.0 - 0.5)}, 1e-12, true},
      {"drum vertical flat", Make<QLProc_PLEVVES>, {V(1.2), V(L), V(D), SP("Vertical"), SP("Flat")}, {kPi * 1.2}, 1e-12, true},
      {"vessel volume flat", Make<QLProc_PVTVOL>, {V(L), V(D), SP("Flat")}, {cyl}, 1e-12, true},
      {"vessel volume elliptical", Make<QLProc_PVTVOL>, {V(L), V(D), SP("Elliptical")}, {11.5191633 * kPi / 3.14159}, 1e-6, true},
      {"vessel volume hemispherical", Make<QLProc_PVTVOL>, {V(L), V(D), SP("Hemispherical")}, {cyl + 2.0 * hemi}, 1e-12, true},
      {"phase factor, no phase", Make<QLProc_PPHASEFAC>, {V(0.0), V(0.7)}, {1.0}, 1e-15, true},
      {"phase factor, both", Make<QLProc_PPHASEFAC>, {V(0.3), V(0.4)}, {1.2}, 1e-15, true},
      {"draw limits, liquid, AV ramping", Make<QLProc_PCHAIRX>,
       {RC(1.0), V(0.025), V(1000.0), V(0.0), V(10.0), V(-0.005), V(0.05), IC(1)}, {0.5, 0.0}, 1e-12, true},
      // The pressure form's bands are in bar: 0.01 above the lower limit, 0.1 below the upper one.
      {"draw limits, pressure, overflowing", Make<QLProc_PCHAIRX>,
       {RC(1.0), V(1.95), V(1000.0), V(0.5), V(2.0), V(0.01), V(0.1), IC(0)}, {1.0, 1000.0 * Smooth(0.5)}, 1e-9, true},
      {"draw limits, pressure, AV ramping", Make<QLProc_PCHAIRX>,
       {RC(1.0), V(0.503), V(1000.0), V(0.5), V(2.0), V(0.01), V(0.1), IC(0)}, {Smooth(0.3), 0.0}, 1e-9, true},
      {"two liquids, AV ramping", Make<QLProc_PL12CHAIRX>,
       {RC(1.0), V(0.03), V(3.0), V(1000.0), V(10.0), V(0.005), V(0.05)}, {Smooth(0.6), 0.0}, 1e-12, true},
      {"two liquids, overflowing", Make<QLProc_PL12CHAIRX>,
       {RC(1.0), V(6.4), V(3.25), V(1000.0), V(10.0), V(0.005), V(0.05)}, {1.0, 1000.0 * Smooth(0.3)}, 1e-9, true},
      {"power", Make<QLProc_PPOW>, {V(2.0), V(3.0), V(1e-8)}, {8.0}, 1e-12, true},
      {"power of a base below the small value", Make<QLProc_PPOW>, {V(-1.0), V(0.5), V(1e-8)}, {1e-4}, 1e-16, false},
      {"cone volume, half full", Make<QLProc_PVHORIZCONE>, {V(D), V(L), V(1.0), V(kPi), V(1.0)},
       {0.5 * (cyl + 2.0 * kPi * R * R / 3.0)}, 1e-12, false},
      {"cone volume, full", Make<QLProc_PVHORIZCONE>, {V(D), V(L), V(2.0), V(2.0 * kPi), V(1.0)},
       {11.5191633 * kPi / 3.14159}, 1e-6, false},
      {"cone volume, a quarter", Make<QLProc_PVHORIZCONE>, {V(D), V(L), V(0.5), V(2.0943951023931957), V(0.7)},
       {seg05 + 2.0 * ConeBySlices(R, 0.7, -0.5)}, 1e-7, false},
      {"torispherical volume, full", Make<QLProc_PVOLHORIZTORVL>, {V(0.06), V(D), V(L), V(2.0), V(1.0), V(kAlpha), IP(50)},
       {fullTor}, 2e-6, false},
      {"torispherical volume, half", Make<QLProc_PVOLHORIZTORVL>, {V(0.06), V(D), V(L), V(1.0), V(1.0), V(kAlpha), IP(50)},
       {0.5 * fullTor}, 2e-6, false},
      {"cone area, full", Make<QLProc_PAWCONESIMPSON>, {V(2.0 * kPi), V(L), V(D), V(2.0), V(1.0), IP(50)},
       {kPi * D * L + 2.0 * kPi * R * std::sqrt(2.0)}, 1e-10, false},
      {"cone area, a quarter", Make<QLProc_PAWCONESIMPSON>, {V(2.0943951023931957), V(L), V(D), V(0.5), V(0.7), IP(400)},
       {0.5 * L * D * 2.0943951023931957 + 2.0 * ConeAreaBySlices(R, 0.7, -0.5)}, 1e-4, false},
      {"torispherical area, full", Make<QLProc_PAWTORUSSIMPSON>,
       {V(2.0 * kPi), V(L), V(D), V(2.0), V(0.06), V(1.0), V(kAlpha), V(0.1060420), IP(50)},
       {kPi * D * L + 2.0 * TorisphericalHeadArea(D, 0.06, 1.0, kAlpha)}, 1e-9, false},
      {"torispherical area, half", Make<QLProc_PAWTORUSSIMPSON>,
       {V(kPi), V(L), V(D), V(1.0), V(0.06), V(1.0), V(kAlpha), V(0.1060420), IP(50)},
       {0.5 * (kPi * D * L + 2.0 * TorisphericalHeadArea(D, 0.06, 1.0, kAlpha))}, 1e-9, false},
  };
  for (const auto& c : cases) {
    Call call;
    BuildCall(call, c.make, c.in, static_cast<int>(c.expected.size()));
    int status = 0;
    auto r = Residuals(*call.proc, &status);
    ASSERT_EQ(status, 0) << c.name << ": " << call.proc->LastMessage();
    for (size_t k = 0; k < c.expected.size(); ++k)
      EXPECT_NEAR(-r[k], c.expected[k], c.tolerance * std::max(1.0, std::fabs(c.expected[k]))) << c.name << " output " << k;
    if (!c.analytic) continue;
    // Each column against a central difference of the residuals.
    auto d = Derivatives(*call.proc, &status);
    ASSERT_EQ(status, 0) << c.name;
    const int W = call.proc->m_nInSolverVars + 1;
    int col = 0;
    for (auto* v : call.h.argVar) {
      if (!v || !v->IsSolverVariable()) continue;
      ++col;
      double x = v->Real(), h = 1e-6 * std::max(1.0, std::fabs(x));
      v->SetCurrentValue(x + h);
      auto up = Residuals(*call.proc);
      v->SetCurrentValue(x - h);
      auto down = Residuals(*call.proc);
      v->SetCurrentValue(x);
      for (size_t k = 0; k < c.expected.size(); ++k) {
        double fd = (up[k] - down[k]) / (2.0 * h);
        EXPECT_NEAR(d[k * W + col], fd, 1e-5 * std::max(1.0, std::fabs(fd))) << c.name << " output " << k << " column " << col;
      }
    }
  }
}

// An empty vertical drum: its volume at level 0 rises as it does just above,
// with the whole section under a flat bottom and from nothing at the apex of
// a curved head, so the level of an empty flat drum is still defined.
TEST_F(FabrelTest, AnEmptyVerticalDrumRisesAsJustAboveItsBottom) {
  const double D = 2.0, L = 3.0;
  const struct {
    const char* head;
    double slope;
  } cases[] = {{"Flat", 0.25 * kPi * D * D}, {"Elliptical", 0.0}, {"Hemispherical", 0.0}};
  for (const auto& c : cases) {
    Call call;
    BuildCall(call, Make<QLProc_PLEVVES>, {V(0.0), V(L), V(D), SP("Vertical"), SP(c.head)}, 1);
    int status = 0;
    const auto r = Residuals(*call.proc, &status);
    ASSERT_EQ(status, 0) << c.head;
    EXPECT_NEAR(-r[0], 0.0, 1e-15) << c.head;
    const auto d = Derivatives(*call.proc, &status);
    ASSERT_EQ(status, 0) << c.head;
    // The level's column (the first solver input) against a difference from above.
    const double h = 1e-7;
    call.h.argVar[0]->SetCurrentValue(h);
    const auto up = Residuals(*call.proc);
    EXPECT_NEAR(-d[1], c.slope, 1e-12) << c.head;
    EXPECT_NEAR(-(up[0] - r[0]) / h, c.slope, 1e-5) << c.head;
  }
}

TEST_F(FabrelTest, RoutinesRefuseInputsOutsideTheirDomain) {
  const Case cases[] = {
      {"odd Simpson steps", Make<QLProc_PAWCONESIMPSON>, {V(1.0), V(3.0), V(2.0), V(0.5), V(1.0), IP(49)}, {0.0}, 0, false},
      {"no Simpson steps", Make<QLProc_PVOLHORIZTORVL>, {V(0.06), V(2.0), V(3.0), V(1.0), V(1.0), V(kAlpha), IP(0)}, {0.0}, 0, false},
      {"unknown head", Make<QLProc_PVTVOL>, {V(3.0), V(2.0), SP("Conical")}, {0.0}, 0, false},
      {"unknown orientation", Make<QLProc_PLEVVES>, {V(1.0), V(3.0), V(2.0), SP("Sideways"), SP("Flat")}, {0.0}, 0, false},
      {"unknown flow direction", Make<QLProc_PLMTD>, {V(1.0), V(2.0), V(3.0), V(4.0), SP("")}, {0.0}, 0, false},
      {"unknown measure", Make<QLProc_PCHAIRX>, {RC(1.0), V(1.0), V(1.0), V(0.0), V(2.0), V(0.1), V(0.1), IC(2)}, {0.0, 0.0}, 0, false},
      {"no power of zero", Make<QLProc_PPOW>, {V(0.0), V(-1.0), V(0.0)}, {0.0}, 0, false},
  };
  for (const auto& c : cases) {
    Call call;
    BuildCall(call, c.make, c.in, static_cast<int>(c.expected.size()));
    int status = 0;
    Residuals(*call.proc, &status);
    EXPECT_LT(status, QL_ProcRoutineFailed + 1) << c.name;
    EXPECT_THAT(call.proc->LastMessage(), ::testing::HasSubstr("IFAIL")) << c.name;
  }
}

// Direct calls of the library's entries, as a caller without the procedure
// template makes them: real inputs at Fortran positions 1..n, the output after them.
int64_t CallDirect(const char* entry, bool style13, std::vector<double> inputs) {
  void* lib = dlopen((QL_ProcedureLibraryDirectory() + "/libfabrel.so").c_str(), RTLD_NOW);
  EXPECT_NE(lib, nullptr) << dlerror();
  if (!lib) return -1;
  void* f = dlsym(lib, entry);
  EXPECT_NE(f, nullptr) << entry;
  const int64_t n = static_cast<int64_t>(inputs.size());
  std::vector<double> area = inputs;
  area.push_back(-12345.0);
  std::vector<int64_t> posIn, rows, cols;
  for (int64_t k = 1; k <= n; ++k) {
    posIn.push_back(k);
    rows.push_back(1);
    cols.push_back(k);
  }
  int64_t posOut = n + 1, dims = 0, ifail = -1, passI64 = 0, passI32 = 0, nOut = 1, nIn = n, kind = 0, scratch = 0;
  double passReals = 0.0;
  std::vector<double> derivs(static_cast<size_t>(n), 0.0);
  if (f && style13)
    reinterpret_cast<QL_Entry13>(f)(&kind, area.data(), &dims, area.data(), &dims, posIn.data(), &posOut, &passI64,
                                    &passReals, &passI32, &nIn, rows.data(), cols.data(), &scratch, derivs.data(),
                                    &ifail);
  else if (f)
    reinterpret_cast<QL_ClassicEntry>(f)(area.data(), &dims, area.data(), &dims, posIn.data(), &posOut, &ifail,
                                         &passI64, &passReals, &passI32, derivs.data(), &nOut, &nIn, &kind);
  if (ifail != 0) {
    EXPECT_EQ(area.back(), -12345.0) << entry << ": a refused call writes no output";
  }
  dlclose(lib);
  return ifail;
}

TEST_F(FabrelTest, RoutinesCalledDirectlyRefuseANonFiniteInputTheyUse) {
  const double nan = std::nan("");
  struct Case {
    const char* entry;
    bool style13;
    std::vector<double> inputs;
  } cases[] = {
      // The power's small-value floor would otherwise turn a NaN base into the floor.
      {"QLN13_spPow", true, {nan, 2.0, 1e-24}},
      // The duty specification at a NaN lowest temperature (a cooling duty uses it).
      {"RQ55IF_spqspc", false, {-100.0, 50.0, nan, 120.0, 5.0}},
      {"RQ55IF_spminrmp", false, {1.0, nan, 0.5}},
      {"RQ55IF_spminrmp", false, {1.0, 0.5, nan}},
      {"RQ55IF_spminarm", false, {1.0, 0.5, 2.0, nan}},
      {"RQ55IF_spminarm", false, {HUGE_VAL, 0.5, 2.0, -0.1}},
  };
  for (const auto& c : cases) EXPECT_NE(CallDirect(c.entry, c.style13, c.inputs), 0) << c.entry;
  // The same calls with finite inputs succeed, so the refusal is the input's.
  EXPECT_EQ(CallDirect("QLN13_spPow", true, {4.0, 0.5, 1e-24}), 0);
  EXPECT_EQ(CallDirect("RQ55IF_spqspc", false, {-100.0, 50.0, 10.0, 120.0, 5.0}), 0);
}

}  // namespace
