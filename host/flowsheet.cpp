#include "host/flowsheet.h"

#include <strings.h>

#include <algorithm>

#include "host/errors.h"
#include "platform/system/tamberlib.h"

namespace {

// A variable of the flowsheet is fixed unless a setting or a statement
// already gave its specification.
void FixIfDefault(QL_Type& t) {
  if (auto* v = dynamic_cast<QL_Variable*>(&t); v && v->SPEC().source() == QL_VarParamProp::FromDefault)
    v->SPEC().SetDefault(RQValue(QL_SpecFixed));
}

// Binds an array's string-keyed dimensions to the list. An array over
// integers runs over the keys the user names instead (Flowsheet::AddKey).
void Dimension(QL_Matrix& a, QL_STRINGSET& list) {
  if (auto* s = dynamic_cast<QL_BASE_S*>(&a))
    s->SetDim(list);
  else if (auto* ss = dynamic_cast<QL_BASE_SS*>(&a))
    ss->SetDim(list, list);
}

}  // namespace

Flowsheet::Flowsheet(QL_ModelType& root) : root_(root) {
  for (const auto& e : root.Properties()) {
    if (e.kind != QL_PropertyKind::External) continue;
    auto* ref = static_cast<QL_ExternalBase*>(e.member);
    QL_Type* t = ref->NewTargetObject();
    if (!t) {
      Clear();
      throw HostError("no storage for the flowsheet property " + e.name);
    }
    t->SetPlacement(nullptr, e.name);
    properties_.push_back(t);
    ref->Bind(t);
    if (auto* a = dynamic_cast<QL_BASE_I*>(t)) {
      integerKeys_.emplace_back(a, std::make_unique<QL_INTEGERSET>());
      a->SetDim(*integerKeys_.back().second);
    }
  }
  QL_Session::Get().Touch();
}

Flowsheet::~Flowsheet() { Clear(); }

// The references let go before their targets do.
void Flowsheet::Clear() {
  for (const auto& e : root_.Properties())
    if (e.kind == QL_PropertyKind::External) static_cast<QL_ExternalBase*>(e.member)->Bind(nullptr);
  for (QL_Type* t : properties_) delete t;
  properties_.clear();
  integerKeys_.clear();
  QL_Session::Get().Touch();
}

void Flowsheet::Update() {
  auto* rootList = dynamic_cast<QL_COMPONENTLISTNAME*>(root_.FindProperty("ComponentList"));
  for (QL_Type* t : properties_) {
    if (auto* a = dynamic_cast<QL_Matrix*>(t)) {
      if (rootList) Dimension(*a, **rootList);
      for (size_t n = 0; n < a->Count(); ++n) FixIfDefault(*a->ElementAt(n));
    } else if (auto* list = dynamic_cast<QL_COMPONENTLISTNAME*>(t)) {
      if (rootList && list->source() == QL_VarParamProp::FromDefault) list->SetDefault(RQValue(rootList->ListName()));
    } else {
      FixIfDefault(*t);
    }
  }
}

bool Flowsheet::AddKey(const std::string& name, int key) {
  for (auto& [array, keys] : integerKeys_) {
    if (strcasecmp(array->Name().c_str(), name.c_str()) != 0) continue;
    std::vector<int> members = keys->fv().Ints();
    if (std::find(members.begin(), members.end(), key) == members.end()) {
      members.push_back(key);
      std::sort(members.begin(), members.end());
      keys->SetDefault(RQValue::MakeIntSet(members));
      for (size_t n = 0; n < array->Count(); ++n) FixIfDefault(*array->ElementAt(n));
    }
    return true;
  }
  return false;
}
