// Assignment statements written as a table: one row per statement, giving its
// number, the member it targets, the attribute, the value and whether it runs
// once or over the components of a component-list array. A type whose
// statements are mostly plain values lists them as rows and runs the table
// from its Assignments hook.
#pragma once

#include <functional>
#include <initializer_list>

#include "generated.h"
#include "shared.h"

// The attribute a statement assigns.
enum class QL_Attr { Value, Spec, Record, Lower, Upper, Valid, Derivative };

// The value of a statement: a constant, or 1/n over the n components of the
// list (read afresh for every element, and never divided when n is 0).
struct QL_StatementValue {
  QL_StatementValue(int v) : value(v) {}
  QL_StatementValue(double v) : value(v) {}
  QL_StatementValue(bool v) : value(v) {}
  QL_StatementValue(QL_SpecType v) : value(v) {}
  QL_StatementValue(const char* text) : value(text) {}
  // A set of texts from a literal in which every element is followed by a double quote.
  static QL_StatementValue Set(const char* literal) {
    QL_StatementValue v(0);
    v.value = QL_StrSetValue(literal);
    return v;
  }
  static QL_StatementValue Even() {
    QL_StatementValue v(1.0);
    v.even = true;
    return v;
  }
  RQValue value;
  bool even = false;
};

// A member of Self that a statement targets: a variable or parameter, or an
// array over the component list.
template <class Self>
struct QL_Member {
  template <class M>
  QL_Member(M Self::*m) : get([m](Self& self) -> QL_Type& { return self.*m; }) {}
  std::function<QL_Type&(Self&)> get;
};

template <class Self>
struct QL_Statement {
  int k;
  QL_Member<Self> target;
  QL_Attr attr;
  QL_StatementValue value;
  bool eachComponent = false;  // run over the components, one element at a time
};

// The attribute of a variable or parameter that a statement assigns.
QL_VarParamProp& QL_AttributeOf(QL_VarParam& v, QL_Attr attr);

// Runs one statement on self; components is the component set the arrays run over.
template <class Self>
void QL_Run(QL_Assigner& s, Self& self, const RQValue& components, const QL_Statement<Self>& st) {
  QL_Type& target = st.target.get(self);
  auto assign = [&](QL_Type& element) {
    RQValue value = st.value.value;
    if (st.value.even) {
      int n = SizeOfSet(&components);
      if (n == 0) return;
      value = RQValue(1.0 / n);
    }
    s.Set(st.k, QL_AttributeOf(dynamic_cast<QL_VarParam&>(element), st.attr), value);
  };
  if (!st.eachComponent) return assign(target);
  auto& array = dynamic_cast<QL_BASE_S&>(target);
  for (const char* c : QL_Strings(components)) assign(*array.Find(c));
}

template <class Self>
void QL_Run(QL_Assigner& s, Self& self, const RQValue& components, std::initializer_list<QL_Statement<Self>> table) {
  for (const auto& st : table) QL_Run(s, self, components, st);
}
