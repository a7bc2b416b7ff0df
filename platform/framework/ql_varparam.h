// Variables, parameters, sets, set iterators and the component-list name.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "ql_object.h"

// A named attribute of a variable or parameter (LOWER, UPPER, SPEC, VALID ...).
class QL_AttributeProp : public QL_VarParamProp {
 public:
  QL_AttributeProp(QL_Type* holder, std::string name, RQValue::Kind kind)
      : QL_VarParamProp(kind), holder_(holder), name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  std::string Describe() const override { return holder_->Path() + "." + name_; }

 private:
  QL_Type* holder_;
  std::string name_;
};

class QL_SpecVarParamProp : public QL_AttributeProp {
 public:
  using QL_AttributeProp::QL_AttributeProp;
  QL_SpecType v() { return static_cast<QL_SpecType>(Integer()); }
  QL_SpecType fv() const { return static_cast<QL_SpecType>(Integer()); }
};

class QL_LogicalVarParamProp : public QL_AttributeProp {
 public:
  using QL_AttributeProp::QL_AttributeProp;
  bool v() { return Value().AsBool(); }
  bool fv() const { return Value().AsBool(); }
};

// Variables and parameters: a value with named attributes built from the
// type's virtual defaults on first use.
class QL_VarParam : public QL_Type {
 public:
  explicit QL_VarParam(RQValue::Kind kind) : QL_Type(kind) {}
  ~QL_VarParam() override;

  // The attribute of that name, created from dflt (or the framework's default
  // when dflt is null) on first use.
  QL_VarParamProp& GetProperty(const char* name, const QL_Value* dflt, int kindHint);
  bool ValidProperty(const QL_VarParamProp* p) const;

  // The host's lookups of attributes by name and by id. Each class level
  // numbers the attributes it offers from 1 and hands the rest on to its base,
  // counting on from there: FindPropertyById(id) of a level with m attributes
  // passes id - m on, and PropertyNameToId adds 1 to the counter for each
  // attribute it passes, ending true on the one named. At this level
  // FindProperty gives an attribute created so far (null when there is none)
  // and no attribute is numbered.
  virtual QL_VarParamProp* FindProperty(const char* name);
  virtual QL_VarParamProp* FindPropertyById(int id);
  virtual bool PropertyNameToId(const char* name, int& counter);
  virtual bool IsSolverVariable() const { return false; }

  virtual int QL_PQRow() { return 0; }
  virtual int QL_PQCol() { return 0; }
  virtual const QL_Value* QL_DefaultVALUE() { return nullptr; }
  virtual const QL_Value* QL_DefaultLOWER() { return nullptr; }
  virtual const QL_Value* QL_DefaultUPPER() { return nullptr; }
  virtual const QL_Value* QL_DefaultPHYSICALQUANTITY() { return nullptr; }
  virtual const QL_Value* QL_DefaultBASEUOMNAME() { return nullptr; }

  // Reads the value default through the virtual operations; called once by the
  // most-derived constructor, when its overrides are in force.
  void InitializeSystemAttributes();

  // The attributes created so far, in creation order (for the host's listings).
  std::vector<const QL_AttributeProp*> Attributes() const;

 protected:
  // The framework's own default of an attribute the type does not override.
  virtual RQValue HostDefault(const char* attribute) const;
  virtual RQValue::Kind AttributeKind(const char* attribute) const;

 private:
  struct Attr {
    std::string name;
    QL_AttributeProp* prop;
  };
  std::vector<Attr> attrs_;
};

class QL_Variable : public QL_VarParam {
 public:
  QL_Variable() : QL_VarParam(RQValue::Real) {}
  ~QL_Variable() override;
  QL_SpecVarParamProp& SPEC();
  // The time-derivative object of this variable, created on first use.
  QL_VarParam& DERIVATIVE();
  bool HasDerivative() const { return derivative_ != nullptr; }
  bool IsSolverVariable() const override { return true; }
  QL_TypeKind TypeKind() const override { return QL_TypeKind::Variable; }
  virtual const QL_Value* QL_DefaultSPEC() { return nullptr; }

 protected:
  RQValue HostDefault(const char* attribute) const override;
  RQValue::Kind AttributeKind(const char* attribute) const override;

 private:
  QL_VarParam* derivative_ = nullptr;
};

// The time derivative of a variable: a solver quantity of its own.
class QL_DerivativeVar : public QL_VarParam {
 public:
  explicit QL_DerivativeVar(QL_Variable* of);
  QL_Variable& Of() const { return *of_; }
  bool IsSolverVariable() const override { return true; }
  QL_TypeKind TypeKind() const override { return QL_TypeKind::Derivative; }
  std::string Describe() const override { return "$" + of_->Path(); }

 private:
  QL_Variable* of_;
};

class QL_REALVARIABLE : public QL_Variable {
 public:
  explicit QL_REALVARIABLE(bool full = true);
  static const char* QL_ContainerId;
  const char* ContainerId() const override { return QL_ContainerId; }

  QL_VarParamProp& VALUE() { return *this; }
  QL_VarParamProp& LOWER() { return GetProperty("LOWER", QL_DefaultLOWER(), 0); }
  QL_VarParamProp& UPPER() { return GetProperty("UPPER", QL_DefaultUPPER(), 0); }
  QL_LogicalVarParamProp& RECORD();
  QL_LogicalVarParamProp& ISCONNECTED();
  QL_LogicalVarParamProp& ISCONNECTEDASOUTPUT();
  QL_VarParamProp& PHYSICALQUANTITY() { return GetProperty("PHYSICALQUANTITY", QL_DefaultPHYSICALQUANTITY(), 0); }
  QL_VarParamProp& BASEUOMNAME() { return GetProperty("BASEUOMNAME", QL_DefaultBASEUOMNAME(), 0); }
  double QL_LOWERValue() { return LOWER().Real(); }
  double QL_UPPERValue() { return UPPER().Real(); }
  double v() { return Real(); }
  double fv() const { return Real(); }
};

class QL_REALPARAMETER : public QL_VarParam {
 public:
  explicit QL_REALPARAMETER(bool full = true);
  static const char* QL_ContainerId;
  const char* ContainerId() const override { return QL_ContainerId; }
  QL_TypeKind TypeKind() const override { return QL_TypeKind::Parameter; }
  QL_VarParamProp& VALUE() { return *this; }
  QL_VarParamProp& LOWER() { return GetProperty("LOWER", QL_DefaultLOWER(), 0); }
  QL_VarParamProp& UPPER() { return GetProperty("UPPER", QL_DefaultUPPER(), 0); }
  double v() { return Real(); }
  double fv() const { return Real(); }
};

class QL_INTEGERPARAMETER : public QL_VarParam {
 public:
  explicit QL_INTEGERPARAMETER(bool full = true);
  static const char* QL_ContainerId;
  const char* ContainerId() const override { return QL_ContainerId; }
  QL_TypeKind TypeKind() const override { return QL_TypeKind::Parameter; }
  QL_VarParamProp& VALUE() { return *this; }
  QL_VarParamProp& LOWER() { return GetProperty("LOWER", QL_DefaultLOWER(), 0); }
  QL_VarParamProp& UPPER() { return GetProperty("UPPER", QL_DefaultUPPER(), 0); }
  int v() { return static_cast<int>(Integer()); }
  int fv() const { return static_cast<int>(Integer()); }

  // LOWER is attribute 1, UPPER attribute 2.
  QL_VarParamProp* FindProperty(const char* name) override;
  QL_VarParamProp* FindPropertyById(int id) override;
  bool PropertyNameToId(const char* name, int& counter) override;

 protected:
  RQValue HostDefault(const char* attribute) const override;
  RQValue::Kind AttributeKind(const char* attribute) const override;
};

class QL_LOGICALPARAMETER : public QL_VarParam {
 public:
  explicit QL_LOGICALPARAMETER(bool full = true);
  static const char* QL_ContainerId;
  const char* ContainerId() const override { return QL_ContainerId; }
  QL_TypeKind TypeKind() const override { return QL_TypeKind::Parameter; }
  QL_VarParamProp& VALUE() { return *this; }
  bool v() { return Value().AsBool(); }
  bool fv() const { return Value().AsBool(); }
};

// A logical parameter that starts false (the port's IsConnected flag).
class QL_FalseLOGICALPARAMETER : public QL_LOGICALPARAMETER {
 public:
  explicit QL_FalseLOGICALPARAMETER(bool full = true);
};

class QL_STRINGPARAMETER : public QL_VarParam {
 public:
  explicit QL_STRINGPARAMETER(bool full = true);
  static const char* QL_ContainerId;
  const char* ContainerId() const override { return QL_ContainerId; }
  QL_TypeKind TypeKind() const override { return QL_TypeKind::Parameter; }
  QL_VarParamProp& VALUE() { return *this; }
  // The set of valid values; an empty set accepts any text.
  QL_VarParamProp& VALID() { return GetProperty("VALID", QL_DefaultVALID(), 0); }
  virtual const QL_Value* QL_DefaultVALID() { return nullptr; }
  const char* v() { return String(); }
  const char* fv() const { return String(); }
  // True when the text is one of the valid values (compared without regard to case).
  bool IsValidText(const char* text);
  // Only a valid value is stored.
  bool Accepts(const RQValue& v) override;

 protected:
  RQValue HostDefault(const char* attribute) const override;
  RQValue::Kind AttributeKind(const char* attribute) const override;
};

class QL_Matrix;

// A set property. Arrays bound to it follow its value.
class QL_Set : public QL_VarParam {
 public:
  explicit QL_Set(bool stringSet);
  ~QL_Set() override;
  QL_TypeKind TypeKind() const override { return QL_TypeKind::Set; }
  const QL_SetValue& v() { return setValue_; }
  const QL_SetValue& fv() const { return setValue_; }
  bool IsStringSet() const { return stringSet_; }

  // Position of a member in iteration order, or -1.
  int PositionOf(const char* key) const;
  int PositionOf(int key) const;
  int Size() const { return setValue_.SetSize(); }

  void AddObserver(QL_Matrix* m);
  void RemoveObserver(QL_Matrix* m);

 protected:
  void OnValueChanged() override;

 private:
  bool stringSet_;
  QL_SetValue setValue_;
  std::unordered_map<std::string, int> strIndex_;
  std::vector<QL_Matrix*> observers_;
};

class QL_STRINGSET : public QL_Set {
 public:
  explicit QL_STRINGSET(bool full = true);
  static const char* QL_ContainerId;
  const char* ContainerId() const override { return QL_ContainerId; }
  QL_STRINGSET& operator*() { return *this; }
};

class QL_INTEGERSET : public QL_Set {
 public:
  QL_INTEGERSET();
  static const char* QL_ContainerId;
  const char* ContainerId() const override { return QL_ContainerId; }
  QL_INTEGERSET& operator*() { return *this; }
};

// The name of the component list an instance works with; "Default" unless the
// host names another. Dereferencing gives the shared string set of that name.
class QL_COMPONENTLISTNAME : public QL_VarParam {
 public:
  QL_COMPONENTLISTNAME();
  static const char* QL_ContainerId;
  const char* ContainerId() const override { return QL_ContainerId; }
  QL_TypeKind TypeKind() const override { return QL_TypeKind::ComponentList; }
  QL_STRINGSET& operator*();
  const char* ListName() const { return String(); }
  // Bracket a procedure call with this list as the current one.
  void BeginPropertiesCall();
  void EndPropertiesCall();
  // The list current during a procedure call, or null.
  static QL_COMPONENTLISTNAME* Current();
};

// Iteration over a set value. Next() moves to the first element on the first
// call and to the following ones after; it is false once the elements run out.
class QL_SetIter {
 public:
  explicit QL_SetIter(const RQValue& set);
  virtual ~QL_SetIter() = default;
  bool Next();
  int Elements() const { return set_.SetSize(); }
  int Integer() const;
  const char* String() const;
  int Position() const { return pos_; }
  bool IsStringIter() const { return set_.kind() == RQValue::StrSet; }
  std::string Describe() const;

 protected:
  QL_SetValue set_;  // a copy: the set value handed in is often a temporary
  int pos_ = -1;
};

class QL_IntegerSetIter : public QL_SetIter {
 public:
  explicit QL_IntegerSetIter(const RQValue& set) : QL_SetIter(set) {}
  int v() { return Integer(); }
  int fv() const { return Integer(); }
};

class QL_StringSetIter : public QL_SetIter {
 public:
  explicit QL_StringSetIter(const RQValue& set) : QL_SetIter(set) {}
  const char* v() { return String(); }
  const char* fv() const { return String(); }
};
