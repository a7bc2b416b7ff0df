// The tray and packing rating inputs that a stage and an internals section
// start with, written as tables. The rating routines read a real input equal
// to the marker KVSR_RMISS as not supplied, so an optional input starts at the
// marker with twice the marker as its upper bound (and, for a variable, fixed).
#pragma once

#include <initializer_list>

#include "../frame/statements.h"

// The value of a data statement: a constant, or the marker (or twice the
// marker) read from KVSR_RMISS when the statement runs.
struct QL_DataValue {
  enum Kind { Constant, Marker, TwiceMarker };
  QL_DataValue(int v) : value(v) {}
  QL_DataValue(double v) : value(v) {}
  QL_DataValue(bool v) : value(v) {}
  QL_DataValue(const char* v) : value(v) {}
  QL_DataValue(QL_SpecType v) : value(v) {}
  static QL_DataValue Of(Kind k) {
    QL_DataValue v(0);
    v.kind = k;
    return v;
  }
  RQValue value;
  Kind kind = Constant;
};

// Statements k (upper bound 2 x marker), k + 1 (value marker) and, for a
// variable, k + 2 (fixed): the input is marked as not supplied.
void QL_MissingValue(QL_Assigner& s, int k, QL_VarParam& target, double marker);

// One data statement of Self. An array row runs over the elements 1..last of
// an integer-indexed array, one element at a time. A missing row stands for
// the statements of QL_MissingValue.
template <class Self>
struct QL_DataRow {
  QL_DataRow(int k, QL_Member<Self> target, QL_Attr attr, QL_DataValue value, int last = 0)
      : k(k), target(std::move(target)), attr(attr), value(std::move(value)), last(last) {}
  static QL_DataRow Missing(int k, QL_Member<Self> target, int last = 0) {
    QL_DataRow row(k, std::move(target), QL_Attr::Value, 0, last);
    row.missing = true;
    return row;
  }
  int k;
  QL_Member<Self> target;
  QL_Attr attr;
  QL_DataValue value;
  int last = 0;
  bool missing = false;
};

// Runs the rows in order on self; marker is read afresh for every statement.
template <class Self>
void QL_RunData(QL_Assigner& s, Self& self, QL_REALPARAMETER& marker, std::initializer_list<QL_DataRow<Self>> rows) {
  for (const auto& row : rows) {
    auto assign = [&](QL_Type& element) {
      auto& target = dynamic_cast<QL_VarParam&>(element);
      if (row.missing) return QL_MissingValue(s, row.k, target, marker.v());
      RQValue value = row.value.value;
      if (row.value.kind == QL_DataValue::Marker) value = RQValue(marker.v());
      if (row.value.kind == QL_DataValue::TwiceMarker) value = RQValue(2.0 * marker.v());
      s.Set(row.k, QL_AttributeOf(target, row.attr), value);
    };
    QL_Type& target = row.target.get(self);
    if (row.last == 0) {
      assign(target);
      continue;
    }
    auto& array = dynamic_cast<QL_BASE_I&>(target);
    for (int i = 1; i <= row.last; ++i) assign(*array.Find(i));
  }
}
