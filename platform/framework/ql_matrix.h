// Array bases: an array is bound to one set per dimension and holds one element
// for every combination of their members, created through NewElement and kept
// in step with the sets as their values change. Also the multiport base.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "ql_container.h"

// Positions of the members of one set value, looked up without regard to case.
class QL_KeyIndex {
 public:
  void Build(const RQValue& set);
  int Pos(const char* key) const;
  int Pos(int key) const;
  int Size() const { return size_; }

 private:
  bool strings_ = true;
  int size_ = 0;
  bool contiguous_ = false;
  int first_ = 0;
  std::unordered_map<std::string, int> str_;
  std::unordered_map<int, int> int_;
};

// One key of an array lookup: an integer or a string.
struct QL_Key {
  bool isString;
  int i;
  const char* s;
  QL_Key(int v) : isString(false), i(v), s(nullptr) {}  // NOLINT
  QL_Key(const char* v) : isString(true), i(0), s(v) {}  // NOLINT
  std::string Text() const { return isString ? std::string(s ? s : "") : std::to_string(i); }
};

class QL_Matrix : public QL_Type {
 public:
  static const char* QL_ContainerId;
  QL_Matrix() : QL_Type(RQValue::Empty) {}
  ~QL_Matrix() override;
  QL_TypeKind TypeKind() const override { return QL_TypeKind::Array; }
  const char* ContainerId() const override { return QL_ContainerId; }

  int Dimensions() const { return static_cast<int>(dims_.size()); }
  QL_Set* DimensionSet(int d) const { return dims_[d]; }
  size_t Count() const { return elems_.size(); }
  QL_Type* ElementAt(size_t flat) const { return elems_[flat]; }
  // The keys of the element at a flat position, in dimension order.
  std::vector<std::string> KeysAt(size_t flat) const;
  bool IsBound() const { return bound_; }

  // The element for the keys; a missing key is a fatal error naming the array and key.
  QL_Type* FindKeys(const QL_Key* keys, int n);
  // The element for the keys, or null.
  QL_Type* TryFindKeys(const QL_Key* keys, int n);

  virtual QL_Type* NewElement() = 0;
  virtual int NewElements();
  virtual QL_Type* CreateMissingArrayElement(const char* key);

  // Arrays of ports.
  virtual void SetDirection(QL_Direction d);
  virtual int PortCount(bool) const;
  virtual QL_Type* GetPort(int& index, bool);
  void HostPortType(QL_HostPortType t) override;
  void UnsetIsToBeExported() override;

  void OnSetChanged(QL_Set* set);
  void OnSetDestroyed(QL_Set* set);

 protected:
  void Bind(std::initializer_list<QL_Set*> sets);

 private:
  void Rebuild();
  void Place(QL_Type* e, size_t flat);

  bool bound_ = false;
  std::vector<QL_Set*> dims_;
  std::vector<RQValue> snap_;
  std::vector<QL_KeyIndex> index_;
  std::vector<size_t> stride_;
  std::vector<QL_Type*> elems_;
  QL_Direction portDirection_ = QL_DirNone;
  bool portDirectionSet_ = false;
};

class QL_BASE_I : public QL_Matrix {
 public:
  void SetDim(QL_Set& s) { Bind({&s}); }
  QL_Type* Find(int k) {
    QL_Key key(k);
    return FindKeys(&key, 1);
  }
};

class QL_BASE_S : public QL_Matrix {
 public:
  void SetDim(QL_Set& s) { Bind({&s}); }
  QL_Type* Find(const char* k) {
    QL_Key key(k);
    return FindKeys(&key, 1);
  }
};

// A port that takes any number of connections, one material port per
// connection, named after the connection.
class QL_MULTIPORT_BaseType : public QL_PortType {
 public:
  QL_MULTIPORT_BaseType() = default;
  QL_TypeKind TypeKind() const override { return QL_TypeKind::Multiport; }
  virtual bool IsAMultiport() const { return true; }
  virtual int PortCount(bool) const { return 1; }
  virtual QL_Type* GetPort(int& index, bool);
  virtual QL_PortType* CreateConnectionPort(const char* name, unsigned context) = 0;
  virtual QL_PortType* FindConnectionPort(const char* name) = 0;
  // Host side: add or drop a connection by name.
  QL_PortType* Connect(const char* name) { return CreateConnectionPort(name, 0); }
  void Disconnect(const char* name);

  QL_STRINGSET m_ConnectionNames;  // the names of the active connections
};
