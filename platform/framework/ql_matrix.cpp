#include "ql_matrix.h"

#include <cctype>
#include <cstdlib>

#include "ql_session.h"

const char* QL_Matrix::QL_ContainerId = "QL_Matrix";

void QL_KeyIndex::Build(const RQValue& set) {
  strings_ = set.kind() != RQValue::IntSet;
  size_ = set.SetSize();
  str_.clear();
  int_.clear();
  contiguous_ = false;
  if (strings_) {
    const auto& s = set.Strings();
    for (int n = 0; n < size_; ++n) str_.emplace(QL_Upper(s[n].c_str()), n);
  } else {
    const auto& v = set.Ints();
    contiguous_ = true;
    first_ = size_ ? v[0] : 0;
    for (int n = 0; n < size_; ++n)
      if (v[n] != first_ + n) contiguous_ = false;
    if (!contiguous_)
      for (int n = 0; n < size_; ++n) int_.emplace(v[n], n);
  }
}

int QL_KeyIndex::Pos(const char* key) const {
  if (strings_) {
    auto it = str_.find(QL_Upper(key));
    return it == str_.end() ? -1 : it->second;
  }
  if (!key) return -1;
  char* end = nullptr;
  long v = std::strtol(key, &end, 10);
  return (end != key && *end == '\0') ? Pos(static_cast<int>(v)) : -1;
}

int QL_KeyIndex::Pos(int key) const {
  if (strings_) return Pos(std::to_string(key).c_str());
  if (contiguous_) return (key >= first_ && key < first_ + size_) ? key - first_ : -1;
  auto it = int_.find(key);
  return it == int_.end() ? -1 : it->second;
}

QL_Matrix::~QL_Matrix() {
  for (QL_Set* d : dims_)
    if (d) d->RemoveObserver(this);
  for (size_t n = elems_.size(); n-- > 0;) delete elems_[n];
}

void QL_Matrix::Bind(std::initializer_list<QL_Set*> sets) {
  std::vector<QL_Set*> next(sets);
  if (next != dims_) {
    // A new binding rebuilds the elements for the new sets' members, keeping
    // those whose keys remain.
    for (QL_Set* d : dims_)
      if (d) d->RemoveObserver(this);
    dims_ = std::move(next);
    for (QL_Set* d : dims_) d->AddObserver(this);
  }
  bound_ = true;
  auto& s = QL_Session::Get();
  if (s.logging()) {
    std::string line = "setdim " + Path() + " (";
    for (size_t n = 0; n < dims_.size(); ++n) line += (n ? ", " : "") + dims_[n]->Path();
    s.Log(line + ")");
  }
  Rebuild();
}

void QL_Matrix::OnSetChanged(QL_Set*) { Rebuild(); }

void QL_Matrix::OnSetDestroyed(QL_Set* set) {
  for (QL_Set*& d : dims_)
    if (d == set) d = nullptr;
}

std::vector<std::string> QL_Matrix::KeysAt(size_t flat) const {
  std::vector<std::string> keys(dims_.size());
  for (size_t d = 0; d < dims_.size(); ++d) {
    size_t pos = (flat / stride_[d]) % static_cast<size_t>(index_[d].Size());
    const RQValue& v = snap_[d];
    keys[d] = v.kind() == RQValue::IntSet ? std::to_string(v.Ints()[pos]) : v.Strings()[pos];
  }
  return keys;
}

void QL_Matrix::Place(QL_Type* e, size_t flat) {
  std::string name = "[";
  auto keys = KeysAt(flat);
  for (size_t n = 0; n < keys.size(); ++n) name += (n ? "," : "") + keys[n];
  e->SetPlacement(this, name + "]");
  if (portDirectionSet_)
    if (auto* p = dynamic_cast<QL_PortType*>(e)) p->SetDirection(portDirection_);
  if (hostPortTypeSet_) e->HostPortType(hostPortType_);
  if (!exported_) e->UnsetIsToBeExported();
}

void QL_Matrix::Rebuild() {
  std::vector<RQValue> snap(dims_.size());
  for (size_t d = 0; d < dims_.size(); ++d) snap[d] = dims_[d] ? RQValue(dims_[d]->fv()) : snap_[d];
  bool same = snap.size() == snap_.size() && !elems_.empty();
  if (same)
    for (size_t d = 0; d < snap.size(); ++d)
      if (snap[d].kind() != snap_[d].kind() || snap[d] != snap_[d]) same = false;
  if (same) return;

  std::vector<QL_KeyIndex> oldIndex = std::move(index_);
  std::vector<size_t> oldStride = std::move(stride_);
  std::vector<QL_Type*> oldElems = std::move(elems_);
  bool hadLayout = !oldIndex.empty() && oldIndex.size() == snap.size();

  snap_ = std::move(snap);
  index_.assign(snap_.size(), QL_KeyIndex());
  stride_.assign(snap_.size(), 1);
  size_t total = snap_.empty() ? 0 : 1;
  for (size_t d = snap_.size(); d-- > 0;) {
    index_[d].Build(snap_[d]);
    stride_[d] = total;
    total *= static_cast<size_t>(index_[d].Size());
  }
  elems_.assign(total, nullptr);

  std::vector<bool> taken(oldElems.size(), false);
  for (size_t flat = 0; flat < total; ++flat) {
    if (hadLayout) {
      auto keys = KeysAt(flat);
      size_t oldFlat = 0;
      bool found = true;
      for (size_t d = 0; d < keys.size() && found; ++d) {
        int p = oldIndex[d].Pos(keys[d].c_str());
        if (p < 0) found = false;
        else oldFlat += static_cast<size_t>(p) * oldStride[d];
      }
      if (found && oldFlat < oldElems.size() && !taken[oldFlat] && oldElems[oldFlat]) {
        taken[oldFlat] = true;
        elems_[flat] = oldElems[oldFlat];
        Place(elems_[flat], flat);
        continue;
      }
    }
    QL_Type* e = NewElement();
    elems_[flat] = e;
    if (e) Place(e, flat);
  }
  for (size_t n = oldElems.size(); n-- > 0;)
    if (!taken[n]) delete oldElems[n];
}

QL_Type* QL_Matrix::TryFindKeys(const QL_Key* keys, int n) {
  if (n != static_cast<int>(index_.size())) return nullptr;
  size_t flat = 0;
  for (int d = 0; d < n; ++d) {
    int p = keys[d].isString ? index_[d].Pos(keys[d].s) : index_[d].Pos(keys[d].i);
    if (p < 0) return nullptr;
    flat += static_cast<size_t>(p) * stride_[d];
  }
  return flat < elems_.size() ? elems_[flat] : nullptr;
}

QL_Type* QL_Matrix::FindKeys(const QL_Key* keys, int n) {
  QL_Type* e = TryFindKeys(keys, n);
  if (!e) {
    std::string k;
    for (int d = 0; d < n; ++d) k += (d ? "," : "") + keys[d].Text();
    QL_Fail("array " + (Path().empty() ? std::string("<unnamed>") : Path()) + " has no element [" + k + "]" +
            (bound_ ? "" : " (the array is not bound to its sets)"));
  }
  return e;
}

int QL_Matrix::NewElements() {
  Rebuild();
  return static_cast<int>(elems_.size());
}

QL_Type* QL_Matrix::CreateMissingArrayElement(const char* key) {
  QL_Key k(key);
  return TryFindKeys(&k, 1);
}

void QL_Matrix::SetDirection(QL_Direction d) {
  portDirection_ = d;
  portDirectionSet_ = true;
  for (QL_Type* e : elems_)
    if (auto* p = dynamic_cast<QL_PortType*>(e)) p->SetDirection(d);
}

void QL_Matrix::HostPortType(QL_HostPortType t) {
  QL_Type::HostPortType(t);
  for (QL_Type* e : elems_)
    if (e) e->HostPortType(t);
}

void QL_Matrix::UnsetIsToBeExported() {
  QL_Type::UnsetIsToBeExported();
  for (QL_Type* e : elems_)
    if (e) e->UnsetIsToBeExported();
}

int QL_Matrix::PortCount(bool) const { return static_cast<int>(elems_.size()); }

QL_Type* QL_Matrix::GetPort(int& index, bool) {
  int count = static_cast<int>(elems_.size());
  if (index >= 0 && index < count) {
    QL_Type* p = elems_[index];
    index = -1;
    return p;
  }
  index -= count;
  return nullptr;
}

QL_Type* QL_MULTIPORT_BaseType::GetPort(int& index, bool) {
  --index;
  return index < 0 ? this : nullptr;
}

void QL_MULTIPORT_BaseType::Disconnect(const char* name) {
  RQValue names = m_ConnectionNames.fv();
  names -= QL_StrSetValue((std::string(name ? name : "") + "\"").c_str());
  QL_Value v(QL_SetValue(names), 0, 0, 0);
  m_ConnectionNames.Assign(&v);
}
