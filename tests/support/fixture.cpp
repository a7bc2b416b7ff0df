#include "fixture.h"

#include <cstring>
#include <functional>

void FrameworkTest::SetUp() {
  auto& s = QL_Session::Get();
  s.Reset();
  s.SetFatalHandler([](const std::string& message) { throw QL_FatalError{message}; });
  s.SetLogging(true);
  s.TakeLog();
}

void FrameworkTest::TearDown() {
  auto& s = QL_Session::Get();
  s.SetLogging(false);
  s.Reset();
  s.listEnd = nullptr;
}

std::vector<std::string> FrameworkTest::Log() { return QL_Session::Get().TakeLog(); }

std::vector<std::string> FrameworkTest::LogLines(const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& line : Log())
    if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
  return out;
}

void FrameworkTest::SetComponents(const std::vector<std::string>& components) {
  QL_Session::Get().SetComponents("Default", components);
}

namespace {
// The models directly under owner (its submodels and their arrays'
// elements), and with deep set everything below those too.
void Collect(QL_Containable& owner, std::vector<QL_ModelType*>& out, bool deep = true) {
  for (const auto& e : owner.Properties()) {
    if (e.kind != QL_PropertyKind::Own) continue;
    auto* t = dynamic_cast<QL_Type*>(e.member);
    if (!t) continue;
    if (auto* m = dynamic_cast<QL_ModelType*>(t)) {
      out.push_back(m);
      if (deep) Collect(*m, out);
    } else if (auto* a = dynamic_cast<QL_Matrix*>(t)) {
      for (size_t n = 0; n < a->Count(); ++n)
        if (auto* em = dynamic_cast<QL_ModelType*>(a->ElementAt(n))) {
          out.push_back(em);
          if (deep) Collect(*em, out);
        }
    }
  }
}

int Depth(QL_Containable* c) {
  int d = 0;
  for (QL_Containable* o = c->Owner(); o; o = o->Owner())
    if (dynamic_cast<QL_ModelType*>(o)) ++d;
  return d;
}
}  // namespace

std::vector<QL_ModelType*> InstancesUnder(QL_ModelType& root) {
  std::vector<QL_ModelType*> out{&root};
  Collect(root, out);
  return out;
}

namespace {
// The first model directly under m that is not visited yet, collected afresh.
QL_ModelType* NextChild(QL_ModelType& m, const std::set<QL_ModelType*>& visited) {
  std::vector<QL_ModelType*> children;
  Collect(m, children, false);
  for (auto* c : children)
    if (!visited.count(c)) return c;
  return nullptr;
}

// A step may create or drop submodels of the instances below the one it ran
// on, so the children are collected afresh before each visit: one that was
// dropped is never touched.
template <class Visit>
void EachChildOnce(QL_ModelType& m, Visit visit) {
  std::set<QL_ModelType*> visited;
  while (QL_ModelType* c = NextChild(m, visited)) {
    visited.insert(c);
    visit(*c);
  }
}

void DimsTree(QL_ModelType& m, std::set<QL_ModelType*>& dimensioned) {
  m.SetDims();
  dimensioned.insert(&m);
  EachChildOnce(m, [&](QL_ModelType& c) { DimsTree(c, dimensioned); });
}

// Top-down: an instance's assignments may create or drop the submodels below
// it, so its children are collected only after its own statements ran.
// Children that the parent's statements created in this round get their
// dimensions before their own statements first run, as the host does.
void AssignTree(QL_ModelType& m, std::set<QL_ModelType*>& dimensioned) {
  m.ExecuteAssignments(1000 - 10 * Depth(&m), 0);
  EachChildOnce(m, [&](QL_ModelType& c) {
    if (dimensioned.insert(&c).second) c.SetDims();
    AssignTree(c, dimensioned);
  });
}
}  // namespace

void RunBuildSteps(QL_ModelType& root) {
  for (int round = 0; round < 3; ++round) {
    std::set<QL_ModelType*> dimensioned;
    DimsTree(root, dimensioned);
    AssignTree(root, dimensioned);
  }
}

EquationRun RunEquations(QL_ModelType& model) {
  EquationRun r;
  r.setUp = model.SetUpEquations();
  std::vector<long long> l1(static_cast<size_t>(model.m_nNonZeros) + 1), l2(l1.size());
  long long* p1 = l1.data();
  long long* p2 = l2.data();
  QL_Session::Get().listEnd = l1.data() + model.m_nNonZeros;
  r.jac = model.JacPattern(p1, p2, nullptr);
  QL_Session::Get().listEnd = nullptr;
  r.entries = p1 - l1.data();
  return r;
}

namespace {
// Overwrites the stack below the caller, where the builders' temporaries lived.
__attribute__((noinline)) void ClobberStack() {
  volatile char buffer[1 << 16];
  for (size_t k = 0; k < sizeof buffer; ++k) buffer[k] = '#';
}
}  // namespace

std::string NamesNotKept(const QL_ModelType& model) {
  ClobberStack();
  for (const QL_ExprEvent& e : model.ExprEvents()) {
    if (e.kind != QL_ExprEvent::Equation || !e.kept) continue;
    if (std::strncmp(e.kept, e.text.c_str(), e.text.size() + 1) != 0)
      return "equation " + e.text + " no longer reads as its name";
  }
  return "";
}
