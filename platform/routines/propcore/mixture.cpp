// Component lists resolved against the databank, and the current list.
#include <algorithm>
#include <cmath>

#include "internal.h"
#include "propcore.h"

namespace propcore {

const char* StatusText(Status status) {
  switch (status) {
    case kOk: return "ok";
    case kUnknownComponent: return "unknown component";
    case kNoComponents: return "empty component list";
    case kNoContext: return "no current component list";
    case kBadInput: return "input out of range";
    case kNotConverged: return "iteration did not converge";
    case kNoSolution: return "specification cannot be met";
    case kMissingData: return "component data lack the property";
  }
  return "unknown status";
}

Status Mixture::Make(std::span<const std::string> names, Mixture& out, std::string* message) {
  if (names.empty()) {
    if (message) *message = "the component list is empty";
    return kNoComponents;
  }
  Mixture m;
  const int n = static_cast<int>(names.size());
  for (const std::string& name : names) {
    const ComponentData* c = FindComponent(name);
    if (!c) {
      if (message) *message = "component \"" + name + "\" is not in the property databank";
      return kUnknownComponent;
    }
    m.names_.push_back(name);
    m.components_.push_back(c);
  }
  const ComponentData* water = FindComponent("WATER");
  for (int i = 0; i < n; ++i)
    if (m.components_[i] == water && m.water_ < 0) m.water_ = i;

  m.a_.assign(n * n, 0.0);
  m.b_.assign(n * n, 0.0);
  m.alpha_.assign(n * n, 0.0);
  // The user's pairs come last, so that one replacing a compiled-in pair wins.
  std::vector<NrtlPair> pairs(NrtlPairs().begin(), NrtlPairs().end());
  pairs.insert(pairs.end(), UserNrtlPairs().begin(), UserNrtlPairs().end());
  for (const NrtlPair& pair : pairs) {
    const ComponentData* ci = FindComponent(pair.i);
    const ComponentData* cj = FindComponent(pair.j);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        if (m.components_[i] != ci || m.components_[j] != cj) continue;
        m.a_[i * n + j] = pair.aij;
        m.b_[i * n + j] = pair.bij;
        m.a_[j * n + i] = pair.aji;
        m.b_[j * n + i] = pair.bji;
        m.alpha_[i * n + j] = m.alpha_[j * n + i] = pair.alpha;
        m.nonIdeal_ = true;
      }
  }
  out = std::move(m);
  if (message) message->clear();
  return kOk;
}

void Mixture::Nrtl(double tk, std::vector<double>& tau, std::vector<double>& g) const {
  const size_t nn = a_.size();
  tau.resize(nn);
  g.resize(nn);
  for (size_t k = 0; k < nn; ++k) {
    tau[k] = a_[k] + b_[k] / tk;
    g[k] = std::exp(-alpha_[k] * tau[k]);
  }
}

Context& Context::Instance() {
  static Context context;
  return context;
}

Status Context::Select(std::span<const std::string> names) {
  if (valid_ && std::equal(names.begin(), names.end(), mixture_.Names().begin(), mixture_.Names().end()))
    return kOk;
  valid_ = false;
  const Status st = Mixture::Make(names, mixture_, &message_);
  valid_ = st == kOk;
  // A routine called on this list fails for want of a list; the name that
  // was not found says why.
  if (st == kUnknownComponent) {
    detail::NoteFailureDetail(message_);
    for (const std::string& name : names)
      if (!FindComponent(name)) {
        detail::NoteUnknownComponent(name);
        break;
      }
  }
  return st;
}

void Context::Clear() {
  valid_ = false;
  message_.clear();
}

}  // namespace propcore
