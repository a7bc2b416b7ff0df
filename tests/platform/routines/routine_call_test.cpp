// The routine-call plumbing every stand-in routine library shares: reading an
// argument area under both position bases, checking a call against its
// signature, the 13-style coordinate lists, writing results only when all are
// finite, and the two entry macros.
#include "platform/routines/common/routine_call.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace {

using routines::Arg;
using routines::Counts;
using routines::Entry;
using routines::Results;
using routines::RoutineCall;

// An argument area filled argument by argument, with the positions the
// framework would pass under the given base.
struct Area {
  explicit Area(routines::Base b) : base(b) {}
  routines::Base base;
  std::vector<double> words = std::vector<double>(64, -7.0);
  int64_t next = 0;
  std::vector<int64_t> posIn, posOut, dimsIn, dimsOut;

  int64_t Begin(std::vector<int64_t>& pos) {
    pos.push_back(next + base);
    return next;
  }
  void Reals(const std::vector<double>& v) {
    int64_t at = Begin(posIn);
    for (double x : v) words[static_cast<size_t>(at++)] = x;
    next = at;
  }
  void Ints(const std::vector<int64_t>& v) {
    int64_t at = Begin(posIn);
    for (int64_t x : v) std::memcpy(&words[static_cast<size_t>(at++)], &x, sizeof x);
    next = at;
  }
  // Texts as the convention lays them out: blank-padded under Fortran,
  // NUL-terminated under C.
  void Texts(const std::vector<std::string>& v) {
    int64_t at = Begin(posIn);
    for (const auto& s : v) {
      char field[routines::kFieldBytes];
      std::memset(field, base == routines::kFortranBase ? ' ' : '\0', sizeof field);
      std::memcpy(field, s.data(), std::min(s.size(), sizeof field));
      std::memcpy(&words[static_cast<size_t>(at)], field, sizeof field);
      at += routines::kFieldWords;
    }
    next = at;
  }
  void Outs(int64_t n) {
    Begin(posOut);
    next += n;
  }
  Entry Classic(const int64_t* nOut, const int64_t* nIn, const int64_t* type = nullptr, double* derivs = nullptr) {
    return Entry::Classic(words.data(), dimsIn.data(), dimsOut.data(), posIn.data(), posOut.data(), type, derivs, nOut,
                          nIn);
  }
};

// T, a 3-integer code array, a method text, 2 key texts, a 2 x 2 real matrix
// -> a scalar and a 2-vector.
constexpr Arg kIn[] = {routines::kReal, routines::kInts, routines::kText, routines::kTexts, Arg{4, 2}};
constexpr Arg kOut[] = {routines::kReal, routines::kReals};
constexpr int64_t kInValues = 1 + 3 + 1 + 2 + 4;
constexpr int64_t kOutValues = 3;

Area Sample(routines::Base base) {
  Area a{base};
  a.Reals({25.5});
  a.Ints({1, -2, 3});
  a.dimsIn.push_back(3);
  a.Texts({"Key components"});
  a.Texts({"WATER", std::string(routines::kFieldBytes, 'X')});
  a.dimsIn.push_back(2);
  a.Reals({1.0, 2.0, 3.0, 4.0});
  a.dimsIn.insert(a.dimsIn.end(), {2, 2});
  a.Outs(1);
  a.Outs(2);
  a.dimsOut.push_back(2);
  return a;
}

TEST(RoutineCallTest, ReadsEveryKindOfArgumentUnderBothBases) {
  for (auto base : {routines::kFortranBase, routines::kCBase}) {
    SCOPED_TRACE(base == routines::kFortranBase ? "Fortran" : "C");
    Area a = Sample(base);
    const int64_t nOut = kOutValues, nIn = kInValues;
    const RoutineCall call(kIn, kOut, a.Classic(&nOut, &nIn), base);
    ASSERT_TRUE(call.Valid(Counts::kRequired));
    EXPECT_EQ(call.Real(0), 25.5);
    EXPECT_EQ(call.Int(1, 1), -2);
    EXPECT_EQ(call.Str(2), "Key components");
    // A field filled to its last byte has no terminator and is read whole.
    EXPECT_EQ(call.Strs(3), (std::vector<std::string>{"WATER", std::string(routines::kFieldBytes, 'X')}));
    EXPECT_EQ(call.Reals(4), (std::vector<double>{1.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(call.InCount(4), 4);
    EXPECT_EQ(call.InValueIndex(4), 7);
    EXPECT_EQ(call.InValues(), kInValues);
    EXPECT_EQ(call.OutCount(1), 2);
    EXPECT_EQ(call.OutValueIndex(1), 1);
    EXPECT_EQ(call.OutValues(), kOutValues);
  }
}

TEST(RoutineCallTest, RefusesCallsItCannotReadOrThatDisagreeWithTheSignature) {
  const int64_t good = kOutValues, wrong = kOutValues + 1, unknown = -1, nIn = kInValues;
  struct Case {
    const char* name;
    void (*spoil)(Area&);
    const int64_t* nOut;
    bool required, ifGiven;  // Valid under each policy
  };
  const Case cases[] = {
      {"as laid out", [](Area&) {}, &good, true, true},
      {"position below the base", [](Area& a) { a.posIn[2] = a.base - 1; }, &good, false, false},
      {"output position below the base", [](Area& a) { a.posOut[1] = a.base - 1; }, &good, false, false},
      {"negative dimension", [](Area& a) { a.dimsIn[0] = -1; }, &good, false, false},
      {"no output count", [](Area&) {}, nullptr, false, true},
      {"output count below 0", [](Area&) {}, &unknown, false, true},
      {"output count that disagrees", [](Area&) {}, &wrong, false, false},
  };
  for (const auto& c : cases) {
    Area a = Sample(routines::kFortranBase);
    c.spoil(a);
    const RoutineCall call(kIn, kOut, a.Classic(c.nOut, &nIn), routines::kFortranBase);
    EXPECT_EQ(call.Valid(Counts::kRequired), c.required) << c.name;
    EXPECT_EQ(call.Valid(Counts::kIfGiven), c.ifGiven) << c.name;
  }
  // Arrays without a dimension list, and no area at all.
  Area a = Sample(routines::kFortranBase);
  Entry e = a.Classic(&good, &nIn);
  e.dimsIn = nullptr;
  EXPECT_FALSE(RoutineCall(kIn, kOut, e, routines::kFortranBase).Valid(Counts::kIfGiven));
  e = a.Classic(&good, &nIn);
  e.area = nullptr;
  EXPECT_FALSE(RoutineCall(kIn, kOut, e, routines::kFortranBase).Valid(Counts::kIfGiven));
}

TEST(RoutineCallTest, ChecksDimensionsAndTheVectorsOverAList) {
  Area a = Sample(routines::kCBase);
  const RoutineCall call(kIn, kOut, a.Classic(nullptr, nullptr), routines::kCBase);
  EXPECT_TRUE(call.InDims({3, 2, 2, 2}));
  EXPECT_FALSE(call.InDims({3, 2, 2, 3}));
  EXPECT_FALSE(call.InDims({3, 2, 2}));
  // The code array (3) and the key texts (2) differ from the output vector (2).
  EXPECT_FALSE(call.VectorsHold(2));
  static constexpr Arg in[] = {routines::kReal, routines::kReals, routines::kReals};
  Area b{routines::kCBase};
  b.Reals({1.0});
  b.Reals({1.0, 2.0});
  b.Reals({1.0, 2.0, 3.0});
  b.dimsIn = {2, 3};
  b.Outs(2);
  b.dimsOut = {2};
  const RoutineCall list(in, std::span<const Arg>(kOut).subspan(1), b.Classic(nullptr, nullptr), routines::kCBase);
  EXPECT_FALSE(list.VectorsHold(2));
  EXPECT_TRUE(list.VectorsHold(2, 2));  // input 2 runs over something else

  // A library's flags, in the order the checks are made.
  struct List {
    int64_t n;
    int64_t Size() const { return n; }
  };
  const List two{2}, three{3};
  const routines::CallFailures flags{90, 6, 5};
  EXPECT_EQ(routines::CheckOnList(list, Counts::kIfGiven, &two, 2, flags), 0);
  EXPECT_EQ(routines::CheckOnList(list, Counts::kIfGiven, &three, 2, flags), 5);
  EXPECT_EQ(routines::CheckOnList<List>(list, Counts::kIfGiven, nullptr, 2, flags), 6);
  EXPECT_EQ(routines::CheckOnList<List>(list, Counts::kRequired, nullptr, 2, flags), 90);  // no counts passed
}

TEST(RoutineCallTest, CoordinateListsMustBeTheDenseOutputMajorLayout) {
  // 2 outputs x 3 inputs.
  std::vector<int64_t> rows{1, 1, 1, 2, 2, 2}, cols{1, 2, 3, 1, 2, 3};
  std::vector<double> derivs(6);
  const int64_t type = routines::kDerivatives;
  struct Case {
    const char* name;
    int64_t entries;
    void (*spoil)(std::vector<int64_t>& rows, std::vector<int64_t>& cols);
    bool dense;
  };
  const Case cases[] = {
      {"dense", 6, [](auto&, auto&) {}, true},
      {"no entries", 0, [](auto&, auto&) {}, true},
      {"fewer entries", 5, [](auto&, auto&) {}, false},
      {"input-major", 6, [](auto&, auto& c) { c = {1, 1, 2, 2, 3, 3}; }, false},
      {"rows counted from 0", 6, [](auto& r, auto&) { r = {0, 0, 0, 1, 1, 1}; }, false},
  };
  for (const auto& c : cases) {
    auto r = rows, k = cols;
    c.spoil(r, k);
    const Entry e = Entry::Listed(nullptr, nullptr, nullptr, nullptr, nullptr, &type, derivs.data(), &c.entries,
                                  r.data(), k.data());
    EXPECT_EQ(e.DenseLists(2, 3), c.dense) << c.name;
    // A 13-style call asks for derivatives only when it lists entries.
    EXPECT_EQ(e.Derivatives(), c.entries > 0 ? derivs.data() : nullptr) << c.name;
  }
  const int64_t six = 6;
  Entry missing =
      Entry::Listed(nullptr, nullptr, nullptr, nullptr, nullptr, &type, nullptr, &six, rows.data(), cols.data());
  EXPECT_FALSE(missing.DenseLists(2, 3));  // entries but no derivative area
  const int64_t residual = routines::kResidual;
  EXPECT_EQ(Entry::Classic(nullptr, nullptr, nullptr, nullptr, nullptr, &residual, derivs.data(), nullptr, nullptr)
                .Derivatives(),
            nullptr);
  EXPECT_EQ(
      Entry::Classic(nullptr, nullptr, nullptr, nullptr, nullptr, &type, derivs.data(), nullptr, nullptr).Derivatives(),
      derivs.data());
}

// The first n words of two areas hold the same bits (integer words may read as NaN).
bool SameWords(const std::vector<double>& a, const std::vector<double>& b, size_t n) {
  return std::memcmp(a.data(), b.data(), n * sizeof(double)) == 0;
}

TEST(RoutineCallTest, ResultsAreWrittenOnlyWhenEveryValueIsFinite) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double value, slope;
    bool withDerivs;
  };
  const Case cases[] = {
      {"finite, with derivatives", 2.0, 0.5, true},
      {"finite, values only", 2.0, 0.5, false},
      {"value not finite", inf, 0.5, true},
      {"derivative not finite", 2.0, nan, false},  // checked even when not written
  };
  for (const auto& c : cases) {
    Area a = Sample(routines::kFortranBase);
    const std::vector<double> before = a.words;
    std::vector<double> derivs(kOutValues * kInValues, -1.0);
    const int64_t nOut = kOutValues, nIn = kInValues;
    const RoutineCall call(kIn, kOut, a.Classic(&nOut, &nIn), routines::kFortranBase);
    Results r(call, true);
    r.Out(0) = 1.0;
    r.Out(1, 0) = 10.0;
    r.Out(1, 1) = c.value;
    r.D(2, 7) = c.slope;  // the second vector element by the matrix's first value
    const bool finite = std::isfinite(c.value) && std::isfinite(c.slope);
    EXPECT_EQ(r.Write(c.withDerivs ? derivs.data() : nullptr, 77), finite ? 0 : 77) << c.name;
    if (!finite) {
      EXPECT_TRUE(SameWords(a.words, before, a.words.size())) << c.name;
      EXPECT_EQ(derivs, std::vector<double>(derivs.size(), -1.0)) << c.name;
      continue;
    }
    const int64_t out0 = a.posOut[0] - 1, out1 = a.posOut[1] - 1;
    EXPECT_EQ(a.words[static_cast<size_t>(out0)], 1.0) << c.name;
    EXPECT_EQ(a.words[static_cast<size_t>(out1)], 10.0) << c.name;
    EXPECT_EQ(a.words[static_cast<size_t>(out1 + 1)], c.value) << c.name;
    EXPECT_EQ(derivs[2 * kInValues + 7], c.withDerivs ? c.slope : -1.0) << c.name;
    EXPECT_EQ(derivs[0], c.withDerivs ? 0.0 : -1.0) << c.name;
    // The inputs are untouched.
    EXPECT_TRUE(SameWords(a.words, before, static_cast<size_t>(out0))) << c.name;
  }
}

// The entry macros hand each framework argument to its place in the Entry.
Entry g_seen;
int64_t Record(const Entry& e) {
  g_seen = e;
  return 42;
}

}  // namespace

ROUTINE_CLASSIC(plumbprobe, Record)
ROUTINE_13(plumbprobe, Record)

namespace {

TEST(RoutineCallTest, EntryMacrosPassEachArgumentToItsPlace) {
  double area[4] = {}, reals[2] = {}, derivs[2] = {};
  int64_t dimsIn[1] = {}, dimsOut[1] = {}, posIn[1] = {}, posOut[1] = {}, ints[2] = {};
  int64_t ifail = -1, i32 = 0, nOut = 1, nIn = 1, type = routines::kDerivatives, entries = 1, row = 1, col = 1,
          scratch = 0;
  // What both interfaces pass alike.
  auto expectShared = [&](const char* entry) {
    EXPECT_EQ(ifail, 42) << entry;
    EXPECT_EQ(g_seen.area, area) << entry;
    EXPECT_EQ(g_seen.dimsIn, dimsIn) << entry;
    EXPECT_EQ(g_seen.dimsOut, dimsOut) << entry;
    EXPECT_EQ(g_seen.posIn, posIn) << entry;
    EXPECT_EQ(g_seen.posOut, posOut) << entry;
    EXPECT_EQ(g_seen.derivs, derivs) << entry;
    EXPECT_EQ(g_seen.callType, &type) << entry;
  };

  RQ55IF_plumbprobe(area, dimsIn, area, dimsOut, posIn, posOut, &ifail, ints, reals, &i32, derivs, &nOut, &nIn, &type);
  expectShared("classic");
  EXPECT_EQ(g_seen.nOutValues, &nOut);
  EXPECT_EQ(g_seen.nInValues, &nIn);
  EXPECT_FALSE(g_seen.listed);

  ifail = -1;
  QLN13_plumbprobe(&type, area, dimsIn, area, dimsOut, posIn, posOut, ints, reals, &i32, &entries, &row, &col, &scratch,
                   derivs, &ifail);
  expectShared("13-style");
  EXPECT_TRUE(g_seen.listed);
  EXPECT_EQ(g_seen.nEntries, &entries);
  EXPECT_EQ(g_seen.rowIdx, &row);
  EXPECT_EQ(g_seen.colIdx, &col);
  EXPECT_EQ(g_seen.nOutValues, nullptr);
}

}  // namespace
