// One call of a stand-in routine as the routine sees it, under either entry
// interface (the classic RQ55IF_ entry and the 13-style QLN13_ entry) and
// either convention. The argument area is made of 8-byte words; argument k
// starts at word position[k] - base, the base being 1 under Fortran
// conventions and 0 under C conventions. Integers are 64-bit words, reals
// doubles, strings 40-byte fields (blank-padded under Fortran, NUL-terminated
// under C). Array arguments are laid out element after element, with their
// sizes in the dimension lists (one entry per dimension, arrays in argument
// order).
//
// A routine describes its arguments by a signature table, reads its inputs
// through RoutineCall, collects its outputs and derivatives in Results and
// writes them only when every one is finite: a failing call leaves no value
// behind. Inputs are only ever read.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace routines {

inline constexpr int kFieldBytes = 40;
inline constexpr int64_t kFieldWords = kFieldBytes / 8;

// Where positions count from.
enum Base : int { kCBase = 0, kFortranBase = 1 };

// The call types a routine is asked for.
enum CallType : int64_t { kResidual = 0, kPrecall = 1, kPostcall = 2, kDerivatives = 4 };

// An argument of a routine's signature: its type code (2 or 3 integer, 4 real,
// 5 string) and its number of dimensions (0 for a scalar).
struct Arg {
  unsigned char type;
  unsigned char dims;
};

inline constexpr Arg kInt{2, 0};
inline constexpr Arg kInts{2, 1};
inline constexpr Arg kReal{4, 0};
inline constexpr Arg kReals{4, 1};
inline constexpr Arg kText{5, 0};
inline constexpr Arg kTexts{5, 1};

// Case-insensitive equality of two texts.
inline bool SameText(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
  });
}

// What the framework passes to one call; what its interface does not pass is
// null (the classic entry has no coordinate lists, the 13-style entry no value
// counts).
struct Entry {
  double* area = nullptr;
  const int64_t* dimsIn = nullptr;
  const int64_t* dimsOut = nullptr;
  const int64_t* posIn = nullptr;
  const int64_t* posOut = nullptr;
  const int64_t* callType = nullptr;
  double* derivs = nullptr;
  // The classic entry's value counts.
  const int64_t* nOutValues = nullptr;
  const int64_t* nInValues = nullptr;
  // The 13-style entry: the number of derivative entries and their output
  // (row) and input (column) coordinates, counted from 1.
  bool listed = false;
  const int64_t* nEntries = nullptr;
  const int64_t* rowIdx = nullptr;
  const int64_t* colIdx = nullptr;

  static Entry Classic(double* area, const int64_t* dimsIn, const int64_t* dimsOut, const int64_t* posIn,
                       const int64_t* posOut, const int64_t* callType, double* derivs, const int64_t* nOutValues,
                       const int64_t* nInValues) {
    Entry e{area, dimsIn, dimsOut, posIn, posOut, callType, derivs};
    e.nOutValues = nOutValues;
    e.nInValues = nInValues;
    return e;
  }
  static Entry Listed(double* area, const int64_t* dimsIn, const int64_t* dimsOut, const int64_t* posIn,
                      const int64_t* posOut, const int64_t* callType, double* derivs, const int64_t* nEntries,
                      const int64_t* rowIdx, const int64_t* colIdx) {
    Entry e{area, dimsIn, dimsOut, posIn, posOut, callType, derivs};
    e.listed = true;
    e.nEntries = nEntries;
    e.rowIdx = rowIdx;
    e.colIdx = colIdx;
    return e;
  }

  int64_t Type() const { return callType ? *callType : kResidual; }
  int64_t Entries() const { return nEntries ? *nEntries : 0; }

  // Where a derivative call takes its derivatives, or null when none are
  // asked for; the 13-style entry asks only when it lists entries.
  double* Derivatives() const { return Type() == kDerivatives && (!listed || Entries() > 0) ? derivs : nullptr; }

  // True when the coordinate lists are empty or name every (output value,
  // input value) pair once, output by output: the entries then stand where
  // the classic entry's derivatives do, derivs[o * inValues + i].
  bool DenseLists(int64_t outValues, int64_t inValues) const {
    const int64_t E = Entries();
    if (E == 0) return true;
    if (E != outValues * inValues || !rowIdx || !colIdx || !derivs) return false;
    for (int64_t k = 0; k < E; ++k)
      if (rowIdx[k] != k / inValues + 1 || colIdx[k] != k % inValues + 1) return false;
    return true;
  }
};

// How strictly a routine holds a call to what its interface says about it.
enum class Counts {
  kRequired,  // the classic entry's value counts must be passed and agree; the 13-style lists must be dense
  kIfGiven,   // value counts are checked where passed and not below 0; the lists are not read
};

class Results;

class RoutineCall {
 public:
  RoutineCall(std::span<const Arg> in, std::span<const Arg> out, const Entry& e, Base base)
      : in_(in), out_(out), e_(e), base_(base) {
    valid_ = e.area && (in.empty() || e.posIn) && (out.empty() || e.posOut);
    inDims_ = Count(in_, e.dimsIn, inCount_, inFirst_);
    Count(out_, e.dimsOut, outCount_, outFirst_);
    for (size_t k = 0; valid_ && k < in_.size(); ++k) valid_ = e.posIn[k] >= base;
    for (size_t k = 0; valid_ && k < out_.size(); ++k) valid_ = e.posOut[k] >= base;
  }

  // True when the call can be read (an area, every position from the base on,
  // no dimension missing or below 0) and agrees with what the interface
  // passes about it, as strictly as counts says.
  bool Valid(Counts counts) const {
    if (!valid_) return false;
    if (counts == Counts::kIfGiven) {
      auto agrees = [](const int64_t* given, int64_t n) { return !given || *given < 0 || *given == n; };
      return agrees(e_.nOutValues, OutValues()) && agrees(e_.nInValues, InValues());
    }
    if (e_.listed) return e_.DenseLists(OutValues(), InValues());
    return e_.nOutValues && e_.nInValues && *e_.nOutValues == OutValues() && *e_.nInValues == InValues();
  }

  // True when the dimensions of the input arrays, in order, are the expected ones.
  bool InDims(std::initializer_list<int64_t> expected) const {
    if (static_cast<int64_t>(expected.size()) != inDims_ || (inDims_ > 0 && !e_.dimsIn)) return false;
    return std::equal(expected.begin(), expected.end(), e_.dimsIn);
  }

  // True when every array argument but input `except` has n elements (the
  // vectors that run over a component list).
  bool VectorsHold(int64_t n, int except = -1) const {
    for (size_t k = 0; k < in_.size(); ++k)
      if (in_[k].dims > 0 && static_cast<int>(k) != except && inCount_[k] != n) return false;
    for (size_t k = 0; k < out_.size(); ++k)
      if (out_[k].dims > 0 && outCount_[k] != n) return false;
    return true;
  }

  const Entry& entry() const { return e_; }
  // The argument area: it identifies the call site.
  const double* Area() const { return e_.area; }

  // Elements of an argument (1 for a scalar).
  int64_t InCount(int k) const { return inCount_[static_cast<size_t>(k)]; }
  int64_t OutCount(int k) const { return outCount_[static_cast<size_t>(k)]; }
  // Flat index of an argument's first value among all input (output) values,
  // the order of the derivative layout.
  int64_t InValueIndex(int k) const { return inFirst_[static_cast<size_t>(k)]; }
  int64_t OutValueIndex(int k) const { return outFirst_[static_cast<size_t>(k)]; }
  int64_t InValues() const { return inFirst_.back(); }
  int64_t OutValues() const { return outFirst_.back(); }

  // The elements of a real input in place.
  const double* Values(int k) const { return In(k); }
  double Real(int k, int64_t element = 0) const { return In(k)[Words(in_[static_cast<size_t>(k)].type) * element]; }
  int64_t Int(int k, int64_t element = 0) const {
    int64_t v;
    std::memcpy(&v, In(k) + element, sizeof v);
    return v;
  }
  // The text of a string input, trailing blanks and NULs removed.
  std::string Str(int k, int64_t element = 0) const {
    const char* p = reinterpret_cast<const char*>(In(k) + kFieldWords * element);
    std::string s(p, strnlen(p, kFieldBytes));
    size_t end = s.find_last_not_of(' ');
    s.resize(end == std::string::npos ? 0 : end + 1);
    return s;
  }
  std::vector<double> Reals(int k) const {
    std::vector<double> v(static_cast<size_t>(InCount(k)));
    for (int64_t e = 0; e < InCount(k); ++e) v[static_cast<size_t>(e)] = Real(k, e);
    return v;
  }
  std::vector<std::string> Strs(int k) const {
    std::vector<std::string> v;
    for (int64_t e = 0; e < InCount(k); ++e) v.push_back(Str(k, e));
    return v;
  }

  // What an output holds before the call (the framework may preset it).
  double OutValue(int k, int64_t element = 0) const { return *OutSlot(k, element); }

 private:
  friend class Results;

  static int64_t Words(unsigned char type) { return type == 5 ? kFieldWords : 1; }
  const double* In(int k) const { return e_.area + (e_.posIn[k] - base_); }
  double* OutSlot(int k, int64_t element) const { return e_.area + (e_.posOut[k] - base_) + element; }

  // Counts the elements of each argument from the dimension list; first[k] is
  // where argument k's values start, its last entry the total. Returns the
  // number of dimension entries the arguments take.
  int64_t Count(std::span<const Arg> args, const int64_t* dims, std::vector<int64_t>& count,
                std::vector<int64_t>& first) {
    int64_t cursor = 0, total = 0;
    first.push_back(0);
    for (const Arg& a : args) {
      int64_t n = 1;
      for (int d = 0; d < a.dims; ++d) {
        if (!dims || dims[cursor] < 0) valid_ = false;
        n *= dims ? dims[cursor] : 0;
        ++cursor;
      }
      count.push_back(n);
      total += n;
      first.push_back(total);
    }
    return cursor;
  }

  std::span<const Arg> in_, out_;
  Entry e_;
  Base base_;
  bool valid_ = true;
  int64_t inDims_ = 0;
  std::vector<int64_t> inCount_, outCount_, inFirst_, outFirst_;
};

// A library's failure flags for a call over a component list that it cannot take.
struct CallFailures {
  int64_t badArguments;  // counts, dimensions or positions that do not match the routine
  int64_t noList;        // no component list was selected around the call
  int64_t wrongSize;     // a vector whose size is not the number of components
};

// Checks a call that runs over a component list (null when none was
// selected): the call against its signature, as strictly as counts says, then
// every vector but input `except` against the list's size. Returns 0 when the
// call can run, else the library's flag.
template <class List>
int64_t CheckOnList(const RoutineCall& call, Counts counts, const List* list, int except, const CallFailures& fail) {
  if (!call.Valid(counts)) return fail.badArguments;
  if (!list) return fail.noList;
  if (!call.VectorsHold(list->Size(), except)) return fail.wrongSize;
  return 0;
}

// The outputs of one call and, where collected, their derivatives, kept until
// every value has been found finite.
class Results {
 public:
  // Zeroed output values and, with slopes, zeroed derivatives.
  Results(const RoutineCall& call, bool slopes)
      : values(static_cast<size_t>(call.OutValues()), 0.0),
        slopes(slopes ? static_cast<size_t>(call.OutValues() * call.InValues()) : 0, 0.0),
        call_(call) {}

  std::vector<double> values;  // output values in argument order
  std::vector<double> slopes;  // d value o / d input value i at o * inValues + i

  // Element e of output argument k.
  double& Out(int k, int64_t e = 0) { return values[static_cast<size_t>(call_.OutValueIndex(k) + e)]; }
  double& D(size_t o, size_t i) { return slopes[o * static_cast<size_t>(call_.InValues()) + i]; }

  bool Finite() const {
    auto finite = [](double v) { return std::isfinite(v); };
    return std::all_of(values.begin(), values.end(), finite) && std::all_of(slopes.begin(), slopes.end(), finite);
  }

  // Writes the outputs and, where derivs is given, the derivatives collected,
  // when all are finite, and returns 0; otherwise writes nothing and returns
  // notFinite, the routine's failure flag for it.
  int64_t Write(double* derivs, int64_t notFinite) const {
    if (!Finite()) return notFinite;
    for (size_t k = 0; k < call_.out_.size(); ++k) {
      const int a = static_cast<int>(k);
      for (int64_t e = 0; e < call_.OutCount(a); ++e)
        *call_.OutSlot(a, e) = values[static_cast<size_t>(call_.OutValueIndex(a) + e)];
    }
    if (derivs) std::copy(slopes.begin(), slopes.end(), derivs);
    return 0;
  }

 private:
  const RoutineCall& call_;
};

}  // namespace routines

#define ROUTINE_EXPORT extern "C" __attribute__((visibility("default")))

// The classic entry SYMBOL(area, dimsIn, area, dimsOut, posIn, posOut, ifail,
// three framework items, derivs, nOutValues, nInValues, callType) over BODY,
// a function of the routines::Entry that returns the failure flag. Its usual
// name is RQ55IF_<NAME>.
#define ROUTINE_CLASSIC(NAME, BODY) ROUTINE_CLASSIC_SYMBOL(RQ55IF_##NAME, BODY)
#define ROUTINE_CLASSIC_SYMBOL(SYMBOL, BODY)                                                                        \
  ROUTINE_EXPORT void SYMBOL(double* area, int64_t* dimsIn, double*, int64_t* dimsOut, int64_t* posIn,              \
                             int64_t* posOut, int64_t* ifail, int64_t*, double*, int64_t*, double* derivs,          \
                             int64_t* nOutValues, int64_t* nInValues, int64_t* callType) {                          \
    *ifail = BODY(                                                                                                  \
        ::routines::Entry::Classic(area, dimsIn, dimsOut, posIn, posOut, callType, derivs, nOutValues, nInValues)); \
  }

// The 13-style entry QLN13_<NAME>(callType, area, dimsIn, area, dimsOut,
// posIn, posOut, three framework items, the derivative entry count and its
// row and column lists, a scratch integer, derivs, ifail) over BODY.
#define ROUTINE_13(NAME, BODY)                                                                                        \
  ROUTINE_EXPORT void QLN13_##NAME(int64_t* callType, double* area, int64_t* dimsIn, double*, int64_t* dimsOut,       \
                                   int64_t* posIn, int64_t* posOut, int64_t*, double*, int64_t*, int64_t* nEntries,   \
                                   int64_t* rowIdx, int64_t* colIdx, int64_t*, double* derivs, int64_t* ifail) {      \
    *ifail = BODY(                                                                                                    \
        ::routines::Entry::Listed(area, dimsIn, dimsOut, posIn, posOut, callType, derivs, nEntries, rowIdx, colIdx)); \
  }
