// Procedure objects as the model side sees them: the procedure base with the
// services every procedure class uses (sizing storage, packing, loading the
// routine's library, judging the failure flag, keeping derivatives), the two
// language bases, the argument-building interface, and the procedure equation
// that ties one output element of a call to a model.
#pragma once

#include <cstdint>
#include <string>

#include "ql_object.h"
#include "ql_varparam.h"

class QL_ModelType;

// The two entry signatures of the routines. Every argument is passed by address.
// Classic (interface options 1 and 2): area, input dims, area, output dims,
// input positions, output positions, failure flag, three framework items,
// derivative area, number of output values, number of input values, call type.
using QL_ClassicEntry = void (*)(double* area, int64_t* dimsIn, double* area2, int64_t* dimsOut, int64_t* posIn,
                                 int64_t* posOut, int64_t* ifail, int64_t* passI64, double* passReals,
                                 int64_t* passI32, double* derivs, int64_t* nOut, int64_t* nInValues,
                                 int64_t* callType);
// 13-style (interface option 4): call type, area, input dims, area, output dims,
// input positions, output positions, three framework items, derivative entry
// count E, row and column ordinals of the entries (1-based), a scratch integer,
// the E derivative values, failure flag.
using QL_Entry13 = void (*)(int64_t* callType, double* area, int64_t* dimsIn, double* area2, int64_t* dimsOut,
                            int64_t* posIn, int64_t* posOut, int64_t* passI64, double* passReals, int64_t* passI32,
                            int64_t* nEntries, int64_t* rowIdx, int64_t* colIdx, int64_t* scratch, double* derivs,
                            int64_t* ifail);

// A routine's resolved entry point.
struct DLLFunction {
  void* address = nullptr;
};

// Procedure libraries ------------------------------------------------------------------
//
// Routines load only from the directory that holds the framework library
// itself, and only the libraries of this build, by their fixed names; the two
// spellings "fabrel" and "Fabrel" name one file. No path or name comes from
// model input.

// The library file of a procedure library name, or null for a name that is not
// one of the build's procedure libraries.
const char* QL_ProcedureLibraryFile(const char* libraryName);
// The directory of the framework library, where the procedure libraries lie.
std::string QL_ProcedureLibraryDirectory();

// A library served from inside the process (test doubles): entries are looked
// up through the resolver before any file is opened. A null resolver removes it.
using QL_EntryResolver = void* (*)(const char* entryName);
void QL_RegisterProcedureLibrary(const char* libraryName, QL_EntryResolver resolve);

// Told about input variables that a routine changed, and asked whether a
// variable takes part in numeric differencing.
class QL_UpdateController {
 public:
  virtual ~QL_UpdateController() = default;
  virtual bool IsActive(QL_VarParam* v) = 0;
  virtual void Notify(QL_VarParam* v, int reason) = 0;
};

// The framework's procedure options. Reset with the session.
struct QL_ProcedureOptions {
  bool alwaysCall = false;     // never skip a call with unchanged inputs
  bool presetOutputs = false;  // framework default of the PresetOutputs query
  bool postsetInputs = false;  // framework default of the PostsetInputs query
  QL_UpdateController* controller = nullptr;
};
QL_ProcedureOptions& QL_GetProcedureOptions();
// Restores the default options and drops the in-process libraries.
void QL_ResetProcedureServices();

// The constant value of a constant argument.
class ConstProcValue {
 public:
  ConstProcValue() = default;
  ConstProcValue& operator=(int v);
  ConstProcValue& operator=(double v);
  ConstProcValue& operator=(const char* v);
  int64_t Integer() const { return i_; }
  double Real() const { return r_; }
  const char* String() const { return s_.c_str(); }

 private:
  int64_t i_ = 0;
  double r_ = 0.0;
  std::string s_;
};

// The argument-building interface a model's equations describe a call through.
class QL_DynamicProcExtensions {
 public:
  QL_DynamicProcExtensions() = default;
  virtual ~QL_DynamicProcExtensions() = default;
  virtual void BeginVarArgument() = 0;
  virtual void AddVarArgument(QL_VarParam& v) = 0;
  virtual void AddRealConstArgument(double v) = 0;
  virtual void AddIntIterArgument(QL_SetIter& it) = 0;
  virtual void AddIntConstArgument(int v) = 0;
  virtual void AddStrIterArgument(QL_SetIter& it) = 0;
  virtual void AddStrConstArgument(const char* v) = 0;
  virtual int FinishProcSizing() = 0;
  // Sets the group, adds the call's equations to count and returns its non-zeros.
  virtual int64_t CountProcEquations(QL_ModelType* model, int group, int& count) = 0;
  virtual void AddProcEquations(int group, int callSiteId, long long*& l1, long long*& l2, int& index,
                                QL_ModelType* model, const char* name, int torn) = 0;
  virtual void AddArgumentDimension(int size) = 0;
  virtual void AppendArgumentVar(QL_VarParam& v) = 0;
};

// Status codes of the framework's procedure services; a failing routine gives
// -1000 - IFAIL (-1000 for outputs that are not finite).
enum QL_ProcedureStatus : int {
  QL_ProcLibraryNotLoaded = -1,
  QL_ProcEntryMissing = -2,
  QL_ProcBadInterface = -3,
  QL_ProcBadInput = -4,  // an input value that is not finite; the routine was not called
  QL_ProcNoStorage = -900,
  QL_ProcRoutineFailed = -1000,
};

// The framework evaluates the equations of a call through two operations:
// ProcedureResiduals writes m_nResiduals values (each output variable minus the
// value the routine computed for it) from values[position] and advances
// position; ProcedureDerivatives writes m_nResiduals rows of
// m_nInSolverVars + 1 entries (entry 0 for the row's own output variable, then
// the input elements that are solver variables, in argument order) and
// advances position. Both return a negative status when the routine failed.
class QL_ProcedureType : public QL_PtrVectorObject {
 public:
  enum CallType : int { ResidualCall = 0, PrecallCall = 1, PostcallCall = 2, BasePointCall = 3, DerivativeCall = 4 };

  // A new procedure object holds one reference, its creator's.
  QL_ProcedureType();
  ~QL_ProcedureType() override;

  virtual const char* EntryPointName() const = 0;
  virtual const char* LibraryName() const = 0;
  // The component list whose property-call bracket surrounds each call, or null.
  virtual QL_COMPONENTLISTNAME* ComponentListName() const { return nullptr; }
  virtual int ProcedureDerivatives(double* values, int& position) = 0;
  virtual int ProcedureResiduals(double* values, int& position) = 0;
  virtual int Precall(bool) { return 0; }
  virtual int Postcall(bool) { return 0; }

  void SetMode(bool countOnly, int modeValue);
  bool CountOnly() const { return countOnly_; }
  int ModeValue() const { return mode_; }

  // Bytes of one item of a type code: 8 for integers and reals, 40 for strings.
  static int TypeSize(int typeCode);

  // The framework's answers to the per-class queries; a procedure class
  // declares its own of the same name to replace them.
  bool ReturnsDerivatives() const { return false; }
  bool PresetOutputs() const { return QL_GetProcedureOptions().presetOutputs; }
  bool PostsetInputs() const { return QL_GetProcedureOptions().postsetInputs; }
  void CreateDerivatives() { m_nDerivEntries = 0; }
  void NegateDerivatives() {}

  bool AlwaysCall() const { return QL_GetProcedureOptions().alwaysCall; }
  bool LastCall(int callType) const { return lastCall_ == callType; }
  QL_UpdateController* UpdateController() const { return QL_GetProcedureOptions().controller; }

  // Loads the routine's library and resolves its entry; negative on failure,
  // with LastMessage naming the library and the entry.
  int EnsureCompatibleDLLLoaded(int interfaceOption);
  // Another symbol of the routine's library once it is loaded (the library's
  // own services beside its routines); null when there is none.
  void* LibrarySymbol(const char* name) const;
  QL_ClassicEntry GetProcedureAddress(DLLFunction* entry) const;
  QL_Entry13 GetProcedure13Address(DLLFunction* entry) const;
  // Judges a call: 0 when the failure flag is 0 and every output (and
  // derivative of a derivative call) is finite, and the call is then the last
  // call; otherwise negative, and no call counts as made.
  int CheckIFailAndOutputs(int64_t ifail, int callType, bool report);
  const std::string& LastMessage() const { return message_; }

  // Array packers: the elements come from m_varCursor, which is left after the
  // last one; a changed element sets m_callNeeded. The result tells whether anything changed.
  bool PackRealArray(double* word, int nDims, const int64_t* dims);
  bool PackIntegerArray(double* word, int nDims, const int64_t* dims);

  // Reading and writing integer words of the argument area.
  static int64_t ReadInteger(const double* word);
  static void WriteInteger(double* word, int64_t v);

  int32_t m_nInSolverVars = 0;
  int32_t m_nInVars = 0;
  int64_t m_nInValues = 0;
  int64_t m_nOutValues = 0;
  QL_VarParam** m_vars = nullptr;
  QL_VarParam** m_varCursor = nullptr;
  double* m_argArea = nullptr;
  bool m_callNeeded = false;
  int32_t m_nResiduals = 0;
  double* m_storedDerivs = nullptr;
  double* m_routineDerivs = nullptr;
  int64_t m_nDerivEntries = 0;
  DLLFunction m_entry;
  int64_t m_passInt64 = 0;
  double* m_passReals = nullptr;
  int32_t m_passInt32 = 0;

 protected:
  // Allocates the argument area (totalWords words, zeroed) and the variable
  // table for the counts of the sizing pass, and sets m_nResiduals.
  // Negative when there is no storage; the object then refuses every call.
  int FinalizeConstruction(int64_t inputWords, int64_t totalWords);
  // false: a zeroed derivative area of m_nOutValues x m_nInValues entries for
  // the routine; true: keeps the negated derivatives the routine returned.
  void HandleDerivatives(bool keep);
  // The kept derivative matrix, zeroed when first made; null without storage.
  double* StoredDerivatives();
  // Capacity of the variable table allocated at the end of sizing.
  int64_t VarCapacity() const { return varCapacity_; }
  int64_t FirstOutputWord() const { return outputWord_; }
  void SetMessage(std::string m) { message_ = std::move(m); }
  void ForgetLastCall() { lastCall_ = -1; }

 private:
  bool countOnly_ = false;
  int mode_ = 0;
  int lastCall_ = -1;
  int64_t varCapacity_ = 0;
  int64_t outputWord_ = 0;
  std::string message_;
};

// Fortran conventions: positions count from 1; a string is a 40-character
// field padded with blanks.
class QL_ProcedureType_F : public QL_ProcedureType {
 public:
  static constexpr bool IsFortran() { return true; }
  static constexpr int LanguageBaseIndex() { return 1; }
  // Packs one text into the field at word; sets m_callNeeded when it changed.
  bool PackStr(double* word, const char* text);
  bool PackStringArray(double* word, int nDims, const int64_t* dims);

 protected:
  using QL_ProcedureType::HandleDerivatives;
};

// C conventions: positions count from 0; a string is a 40-byte field ending in
// NUL, and a string array is followed by one pointer word per element.
class QL_ProcedureType_C : public QL_ProcedureType {
 public:
  static constexpr bool IsFortran() { return false; }
  static constexpr int LanguageBaseIndex() { return 0; }
  bool PackStr(double* word, const char* text);
  bool PackStringArray(double* word, int nDims, const int64_t* dims);
  // Refreshes the pointer tables of the string arrays (after the area moved).
  virtual void SetStringPointers() {}

 protected:
  using QL_ProcedureType::HandleDerivatives;
};

// One equation of a procedure call: the ord-th output element of the call made
// at a call site, owned by the model that registered it.
class QL_ProcedureEquationType : public QL_PtrVectorObject {
 public:
  QL_ProcedureEquationType(QL_ProcedureType* proc, int ord, int callSite, QL_ModelType* owner, const char* name,
                           int eqIdx, int torn, const char* suffix);
  ~QL_ProcedureEquationType() override;

  QL_ProcedureType* Procedure() const { return proc_; }
  int Ordinal() const { return ord_; }
  int CallSite() const { return callSite_; }
  QL_ModelType* OwnerModel() const { return owner_; }
  const std::string& EquationName() const { return name_; }
  int Index() const { return eqIdx_; }
  bool Torn() const { return torn_ != 0; }

 private:
  QL_ProcedureType* proc_;
  int ord_;
  int callSite_;
  QL_ModelType* owner_;
  std::string name_;
  int eqIdx_;
  int torn_;
};
