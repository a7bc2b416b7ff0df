// Object roots of the framework: reference counting, registration data, the
// assignable value holder and the property base QL_Type.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ql_alloc.h"
#include "ql_value.h"

class QL_Type;
class QL_Containable;

// Reference-counted root. Storage comes from the framework allocator; the
// destructor is virtual, so deleting through any base returns the storage to MyFree.
class QL_PtrVectorObject {
 public:
  QL_PtrVectorObject() = default;
  QL_PtrVectorObject(const QL_PtrVectorObject&) = delete;
  QL_PtrVectorObject& operator=(const QL_PtrVectorObject&) = delete;
  virtual ~QL_PtrVectorObject();

  long AddRef() { return ++refs_; }
  // Frees the object when the last reference goes. Members and array elements
  // are never AddRef'd, so their owners alone destroy them.
  long Release();
  long RefCount() const { return refs_; }

  static void* operator new(size_t size);
  static void* operator new(size_t, void* place) noexcept { return place; }
  static void operator delete(void* p) noexcept;
  static void operator delete(void*, void*) noexcept {}

 private:
  long refs_ = 0;
};

class QL_Update : public QL_PtrVectorObject {};

// What registration records about a property.
enum class QL_PropertyKind : unsigned char { Own, External, Global, GlobalStructureRef };

struct QL_PropertyEntry {
  std::string name;
  QL_Containable* member = nullptr;
  const char* description = nullptr;  // static text or null
  QL_Direction direction = QL_DirNone;
  bool flag = false;
  QL_PropertyKind kind = QL_PropertyKind::Own;
  std::string sibling;
};

// Registration data: the name under which an object was registered, its owner,
// and (for an owner) the list of properties registered on it.
class QL_Containable : public QL_Update {
 public:
  const std::string& Name() const { return name_; }
  QL_Containable* Owner() const { return owner_; }
  const char* Description() const { return description_; }
  QL_Direction Direction() const { return direction_; }
  bool IsRegistered() const { return registered_; }

  // Full path from the outermost owner, e.g. STAGE[3].PFLASH2[1].T
  std::string Path() const;

  const std::vector<QL_PropertyEntry>& Properties() const { return properties_; }
  // Case-insensitive lookup among the registered properties; null when absent.
  const QL_PropertyEntry* FindEntry(const char* name) const;

  // Places the object under an owner without registering it (array elements).
  void SetPlacement(QL_Containable* owner, std::string name);

 protected:
  void Register(QL_Containable* owner, const char* name, const char* desc, QL_Direction dir, bool flag,
                QL_PropertyKind kind, const char* sibling);

 private:
  std::string name_;
  QL_Containable* owner_ = nullptr;
  const char* description_ = nullptr;
  QL_Direction direction_ = QL_DirNone;
  bool registered_ = false;
  std::vector<QL_PropertyEntry> properties_;
  std::unordered_map<std::string, size_t> index_;
};

// Holder of one assignable value with the stamp of the assignment that produced it.
class QL_VarParamProp {
 public:
  enum Source : unsigned char { FromDefault, Generated, User };

  explicit QL_VarParamProp(RQValue::Kind declared = RQValue::Real) : declared_(declared) {}
  virtual ~QL_VarParamProp() = default;

  // A generated assignment. Outranked when the user set the value, or when a
  // generated assignment with a higher precedence (a) set it. Rejected, with
  // the old value kept, when the holder does not accept the value.
  virtual QL_AssignStatus Assign(const QL_Value* v) { return AssignStamped(v, true); }
  // A value set by the user or a run-control script; generated assignments no
  // longer change it. Rejected like Assign.
  QL_AssignStatus AssignUser(const RQValue& v);
  // Whether an assignment may store the value: a real holder takes only
  // finite numbers; a string parameter only its valid values.
  virtual bool Accepts(const RQValue& v);
  // A default taken from the type (not an assignment).
  void SetDefault(const RQValue& v);

  double Real() const { return value_.AsReal(); }
  int64_t Integer() const { return value_.AsInteger(); }
  const char* String() const { return value_.AsText(); }
  const RQValue& Value() const { return value_; }
  // The solver's current iterate; leaves the assignment stamp alone.
  void SetCurrentValue(double x);
  bool IsDefaultAssignment() const { return source_ != User; }

  Source source() const { return source_; }
  unsigned stampB() const { return b_; }
  unsigned stampA() const { return a_; }
  int stampK() const { return k_; }
  RQValue::Kind declaredKind() const { return declared_; }

  // Readable name of what this holds, for logs and errors.
  virtual std::string Describe() const { return "<value>"; }

 protected:
  virtual void OnValueChanged() {}
  void Store(const RQValue& v);
  QL_AssignStatus AssignStamped(const QL_Value* v, bool log);
  friend class QL_Container;

  RQValue value_;

 private:
  RQValue::Kind declared_;
  Source source_ = FromDefault;
  unsigned b_ = 0;
  unsigned a_ = 0;
  int k_ = 0;
};

enum class QL_TypeKind : unsigned char {
  Other,
  Variable,
  Derivative,
  Parameter,
  Set,
  ComponentList,
  Array,
  Model,
  Structure,
  Port,
  Stream,
  Multiport,
};

// Every registered property: a value holder with registration data.
class QL_Type : public QL_Containable, public QL_VarParamProp {
 public:
  explicit QL_Type(RQValue::Kind declared = RQValue::Empty) : QL_VarParamProp(declared) {}

  QL_Type* AddProperty(QL_Containable* owner, const char* name, const char* desc, QL_Direction dir, bool flag);
  // Second form: ties the property to a sibling property of the same owner.
  QL_Type* AddProperty(QL_Containable* owner, const char* name, const char* desc, const char* sibling,
                       QL_Direction dir, bool flag);

  virtual void HostPortType(QL_HostPortType t);
  virtual void UnsetIsToBeExported();
  virtual const char* QL_DefaultDESCRIPTION() const { return nullptr; }
  virtual bool ContainerDerivesFrom(const char*) { return false; }
  virtual QL_TypeKind TypeKind() const { return QL_TypeKind::Other; }
  // The text by which the framework identifies this object's kind.
  virtual const char* ContainerId() const { return "QL_Type"; }

  bool HasHostPortType() const { return hostPortTypeSet_; }
  QL_HostPortType GetHostPortType() const { return hostPortType_; }
  bool IsToBeExported() const { return exported_; }

  std::string Describe() const override { return Path(); }

 protected:
  QL_HostPortType hostPortType_ = QL_HostPortMaterial;
  bool hostPortTypeSet_ = false;
  bool exported_ = true;
};
