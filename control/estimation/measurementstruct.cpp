#include "measurementstruct.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

QL_GENERATED_DEFINE(QL_MEASUREMENTSTRUCT)

using S = QL_MEASUREMENTSTRUCT;
using QL_MeasurementArrayOf = QL_BASE_I& (*)(S&);

// A row of the kind table as the statements read it.
struct QL_MeasurementKind {
  const char* word;
  const char* path;
  QL_INTEGERPARAMETER S::*count;
  QL_INTEGERSET S::*countSet;
  bool held;
  QL_MeasurementArrayOf measured;
  QL_MeasurementArrayOf predicted;
  QL_MeasurementArrayOf residuals;  // null for a kind without residual array
  // The statement numbers of the kind's block in the chain.
  int kCount, kMaxMeas, kAbsResiduals, kOwnResiduals, kPercentError, kValuePath, kOtherwise;
};

namespace {

#define QL_MEAS_ENUM(ID, ...) QL_MeasKind##ID,
enum QL_MeasurementKindId { QL_MEASUREMENT_FAMILY(QL_MEAS_ENUM, QL_MEAS_NONE) QL_MeasKindCount };
#undef QL_MEAS_ENUM

#define QL_MEAS_ARRAY_OF(NAME) [](S& s) -> QL_BASE_I& { return s.NAME; }
#define QL_MEAS_RESIDUALS_TRIPLE(ID) QL_MEAS_ARRAY_OF(ABSRESIDUALS##ID)
#define QL_MEAS_RESIDUALS_RESFIRST(ID) QL_MEAS_ARRAY_OF(ABSRESIDUALS##ID)
#define QL_MEAS_RESIDUALS_HELD(ID) QL_MEAS_ARRAY_OF(ABSRESIDUALS##ID)
#define QL_MEAS_RESIDUALS_PAIR(ID) nullptr
// clang-format off
#define QL_MEAS_ROW(ID, WORD, COUNT, NAME, LAYOUT, ...)                                    \
  QL_MeasurementKind{WORD, #NAME, &S::COUNT, &S::COUNT##SET, QL_MEAS_HELD_##LAYOUT,         \
                     QL_MEAS_ARRAY_OF(ID##VALUES), QL_MEAS_ARRAY_OF(ID##VALUESCALC),        \
                     QL_MEAS_RESIDUALS_##LAYOUT(ID), __VA_ARGS__},
// clang-format on
#define QL_MEAS_HELD_TRIPLE false
#define QL_MEAS_HELD_PAIR false
#define QL_MEAS_HELD_RESFIRST false
#define QL_MEAS_HELD_HELD true

// The kinds in the order of the kind table.
const std::array<QL_MeasurementKind, QL_MeasKindCount>& Kinds() {
  static const std::array<QL_MeasurementKind, QL_MeasKindCount> kinds = {
      {QL_MEASUREMENT_FAMILY(QL_MEAS_ROW, QL_MEAS_NONE)}};
  return kinds;
}

// The kinds in the order of their blocks in the chain.
const std::vector<const QL_MeasurementKind*>& Chain() {
  static const std::vector<const QL_MeasurementKind*> chain = [] {
    std::vector<const QL_MeasurementKind*> c;
    for (const auto& k : Kinds()) c.push_back(&k);
    std::sort(c.begin(), c.end(), [](auto* a, auto* b) { return a->kCount < b->kCount; });
    return c;
  }();
  return chain;
}

QL_REALVARIABLE& Element(QL_BASE_I& array, int i) { return static_cast<QL_REALVARIABLE&>(*array.Find(i)); }

// An element-wise statement: f(i) for each i of the intersection of the
// ranges of the arrays it names.
template <class F>
void ForEachOf(std::initializer_list<QL_SetValue> ranges, F f) {
  QL_SetValue common = *ranges.begin();
  for (const QL_SetValue& r : ranges) common *= r;
  QL_IntegerSetIter it(common);
  while (it.Next()) f(it.v());
}

// Statement k: SPEC fixed on every element of the array over the range, and,
// when lowerZero, statement k + 1: the lower bound 0 on each. Returns the
// number of the next statement.
int FixElements(QL_Assigner& s, int k, QL_BASE_I& array, const QL_SetValue& range, bool lowerZero = false) {
  ForEachOf({range}, [&](int i) { s.Set(k, Element(array, i).SPEC(), QL_SpecFixed); });
  if (!lowerZero) return k + 1;
  ForEachOf({range}, [&](int i) { s.Set(k + 1, Element(array, i).LOWER(), 0); });
  return k + 2;
}

// A fixed result with its values cleared: statement k fixes each element over
// the range and sets it to 0, so no kind reads residuals another kind left.
void FixCleared(QL_Assigner& s, int k, QL_BASE_I& array, const QL_SetValue& range) {
  ForEachOf({range}, [&](int i) {
    s.Set(k, Element(array, i).SPEC(), QL_SpecFixed);
    s.Set(k, Element(array, i), 0.0);
  });
}

}  // namespace

// The registrations and dimensions the kind table gives.
#define QL_MEAS_REGISTER_COUNT(ID, WORD, COUNT, ...) \
  r(COUNT, #COUNT);                                  \
  r(COUNT##SET, #COUNT "SET");
#define QL_MEAS_REGISTER_ARRAY(KIND, NAME, T, DESC, COUNT, LOWER0) QL_MEAS_REGISTER_##KIND(NAME, DESC)
#define QL_MEAS_REGISTER_SERIES(NAME, DESC) QL_MEMBER_REG_INDEXED(NAME, DESC)
#define QL_MEAS_REGISTER_HELD(NAME, DESC) r(NAME, #NAME, DESC);

void S::PropertyList(QL_Registrar& r) {
  QL_MEASUREMENT_HEAD(QL_MEMBER_REGISTER)
  QL_MEASUREMENT_FAMILY(QL_MEAS_REGISTER_COUNT, QL_MEAS_REGISTER_ARRAY)
  QL_MEASUREMENT_TAIL(QL_MEMBER_REGISTER)
}

#define QL_MEAS_DIM_ARRAY(KIND, NAME, T, DESC, COUNT, LOWER0) QL_MEAS_DIM_##KIND(NAME, COUNT)
#define QL_MEAS_DIM_SERIES(NAME, COUNT) NAME.SetDim(QL_##NAME##_SET1);
#define QL_MEAS_DIM_HELD(NAME, COUNT) NAME.SetDim(COUNT##SET);

void S::Dims() {
  TIMES.SetDim(QL_TIMES_SET1);
  QL_MEASUREMENT_FAMILY(QL_MEAS_NONE, QL_MEAS_DIM_ARRAY)
  LOC.SetDim(QL_LOC_SET1);
  ABSRESIDUALS.SetDim(QL_ABSRESIDUALS_SET1);
  STDRESIDUALS.SetDim(QL_STDRESIDUALS_SET1);
  PERCENTERROR.SetDim(QL_PERCENTERROR_SET1);
}

QL_IntSetValue S::Points() { return QL_IntSetValue(1, NPTS.v()); }

QL_SetValue S::Range(const QL_MeasurementKind& kind) {
  if (kind.held) return (this->*kind.countSet).v();
  return QL_IntSetValue(1, (this->*kind.count).v());
}

bool S::Selects(const QL_MeasurementKind& kind) { return RQValue::CompareCI(MEASUREMENT.v(), kind.word) == 0; }

// Statements 1 to 36: the generated sets in registration order, each over 1
// to the count of its array.
#define QL_MEAS_SIZE_ARRAY(KIND, NAME, T, DESC, COUNT, LOWER0) QL_MEAS_SIZE_##KIND(NAME, COUNT)
#define QL_MEAS_SIZE_SERIES(NAME, COUNT) s.IndexSet(k++, QL_##NAME##_SET1, QL_IntSetValue(1, COUNT.v()));
#define QL_MEAS_SIZE_HELD(NAME, COUNT)

void S::IndexSets(QL_Assigner& s) {
  int k = 1;
  s.IndexSet(k++, QL_TIMES_SET1, Points());
  QL_MEASUREMENT_FAMILY(QL_MEAS_NONE, QL_MEAS_SIZE_ARRAY)
  for (QL_INTEGERSET* set : {&QL_LOC_SET1, &QL_ABSRESIDUALS_SET1, &QL_STDRESIDUALS_SET1, &QL_PERCENTERROR_SET1})
    s.IndexSet(k++, *set, Points());
}

// Statements 40 to 97, in registration order: each count set over 1 to its
// count, and every element of each kind array fixed (and bounded below by 0
// for the concentrations), over the range the count stands at now.
#define QL_MEAS_COUNT_SET(ID, WORD, COUNT, ...) s.Set(k++, COUNT##SET, QL_IntSetValue(1, COUNT.v()));
#define QL_MEAS_FIX_ARRAY(KIND, NAME, T, DESC, COUNT, LOWER0) \
  k = FixElements(s, k, NAME, QL_MEAS_RANGE_##KIND(COUNT), LOWER0);
#define QL_MEAS_RANGE_SERIES(COUNT) QL_IntSetValue(1, COUNT.v())
#define QL_MEAS_RANGE_HELD(COUNT) COUNT##SET.v()

void S::Assignments(QL_Assigner& s) {
  s.Set(37, NPTS, 0);
  s.Set(38, NPTSSET, Points());
  int k = FixElements(s, 39, TIMES, Points());
  QL_MEASUREMENT_FAMILY(QL_MEAS_COUNT_SET, QL_MEAS_FIX_ARRAY)
  s.Set(98, EXCLUDEFROMEXPERIMENT, false);
  FixCleared(s, 99, ABSRESIDUALS, Points());
  FixElements(s, 100, STDRESIDUALS, Points());
  FixCleared(s, 101, PERCENTERROR, Points());
  s.Set(102, RMSERROR.SPEC(), QL_SpecFixed);
  s.Set(103, STANDARD_ERROR.SPEC(), QL_SpecFixed);
  s.Set(104, STANDARD_ERROR, 0.0001);
  s.Set(105, WEIGHT.SPEC(), QL_SpecFixed);
  s.Set(106, MAXMEAS.SPEC(), QL_SpecFixed);
  s.Set(107, MAXMEAS, 1.0);
  s.Set(108, COMPONENTID.VALID(), (*ComponentList).v());
  // The chain's counts: the selected kind takes NPTS, every other kind 0.
  for (const QL_MeasurementKind* kind : Chain()) {
    if (Selects(*kind))
      s.Set(kind->kCount, this->*kind->count, NPTS.v());
    else
      s.Set(kind->kOtherwise, this->*kind->count, 0);
  }
}

void S::SubmodelAssignments(QL_Assigner& s) {
  for (const QL_MeasurementKind* kind : Chain())
    if (Selects(*kind)) KindResults(s, *kind);
  Statistics(s);
}

void S::KindResults(QL_Assigner& s, const QL_MeasurementKind& kind) {
  QL_SetValue R = Range(kind);
  QL_BASE_I& measured = kind.measured(*this);
  QL_BASE_I& predicted = kind.predicted(*this);
  // A kind with no points has no largest value: MAXMEAS is then 0.
  s.Set(kind.kMaxMeas, MAXMEAS, MaxReal(0.0, MaxAbsValues(kind, -1, 0.0)));
  if (kind.kAbsResiduals)
    ForEachOf({Points(), R, R}, [&](int i) {
      s.Set(kind.kAbsResiduals, ABSRESIDUALS.Find(i), std::fabs(Element(measured, i).v() - Element(predicted, i).v()));
    });
  if (kind.residuals)
    ForEachOf({R, Points()},
              [&](int i) { s.Set(kind.kOwnResiduals, Element(kind.residuals(*this), i), ABSRESIDUALS.Find(i).v()); });
  auto valuePath = [&] { s.Set(kind.kValuePath, VALUEPATH, kind.path); };
  if (kind.kValuePath < kind.kPercentError) valuePath();
  // Relative to the size of the prediction, whatever its sign.
  if (kind.kPercentError)
    ForEachOf({Points(), Points(), R}, [&](int i) {
      s.Set(kind.kPercentError, PERCENTERROR.Find(i),
            100 * ABSRESIDUALS.Find(i).v() / (1e-05 + std::fabs(Element(predicted, i).v())));
    });
  if (kind.kValuePath > kind.kPercentError) valuePath();
}

void S::Statistics(QL_Assigner& s) {
  s.Set(194, WEIGHT, 0.0001 * MinReal(1.0 / MaxReal(STANDARD_ERROR.v(), 1e-20), 100000.0 / MAXMEAS.v()));
  auto standardise = [&](int k, double divisor) {
    ForEachOf({Points(), Points()}, [&](int i) { s.Set(k, STDRESIDUALS.Find(i), ABSRESIDUALS.Find(i).v() / divisor); });
  };
  if (NPTS.v() == 0) {
    s.Set(195, RMSERROR, 0);
    standardise(196, 1.0);
  } else {
    s.Set(197, RMSERROR, std::sqrt((1.0 / NPTS.v()) * SumSquaredAbsResiduals()));
    standardise(198, 1e-05 + RMSERROR.v());
  }
}

double S::MaxAbsValues(const QL_MeasurementKind& kind, int index, double value) {
  QL_BASE_I& measured = kind.measured(*this);
  double result = std::numeric_limits<double>::lowest();
  QL_IntegerSetIter it(Range(kind));
  for (int position = 0; it.Next(); ++position) {
    double magnitude = std::fabs(Element(measured, it.v()).v());
    if (index == -1)
      result = MaxReal(result, magnitude);
    else if (position == index)
      return magnitude == value ? 1.0 : 0.0;
  }
  return result;
}

#define QL_MEAS_DEFINE_MAXABS(ID, WORD, COUNT, NAME, ...) \
  double S::MaxAbs##NAME(int index, double value) { return MaxAbsValues(Kinds()[QL_MeasKind##ID], index, value); }
QL_MEASUREMENT_FAMILY(QL_MEAS_DEFINE_MAXABS, QL_MEAS_NONE)

double S::SumSquaredAbsResiduals() {
  double sum = 0;
  QL_IntegerSetIter it(Points());
  while (it.Next()) {
    double r = ABSRESIDUALS.Find(it.v()).v();
    sum += r * r;
  }
  return sum;
}
