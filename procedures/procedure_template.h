// The one template behind every procedure class. A class QLProc_X derives from
// QL_ProcedureTemplate<QLProc_X, nIn, nOut, nArr, Lang, opt> and states only
// its entry point, its library, its argument tables and, where it has them,
// its own hooks, one table entry per argument in the codes of QL_ArgCodes:
//   static constexpr std::array kWriteBack{...};  per input: kKeep or kCopyBack after a call
//   static constexpr std::array kDims{...};       per argument: kScalar or kArray
//   static constexpr std::array kTypes{...};      per argument: kInteger, kReal or kText
// A table with another number of entries, or written in bare digits, does not compile.
// The template reaches the hooks (ReturnsDerivatives, CreateDerivatives,
// NegateDerivatives, PresetOutputs, PostsetInputs) through the class, so a
// class that declares one of them replaces the framework's.
//
// Life of an object: SetUpEquations describes the call once on a counting
// object and asks CountProcEquations; JacPattern describes it twice on an
// allocated object (a sizing pass and a filling pass, each closed by
// FinishProcSizing), registers one equation per output element with
// AddProcEquations and releases its reference. The host then evaluates the
// equations through ProcedureResiduals and ProcedureDerivatives.
#pragma once

#include <array>
#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "../platform/framework/qlnexp.h"

// The three hooks of a class whose routine returns analytic derivatives.
#define QL_PROC_ANALYTIC_DERIVATIVES                        \
  bool ReturnsDerivatives() const { return true; }          \
  void CreateDerivatives() { this->HandleDerivatives(false); } \
  void NegateDerivatives() { this->HandleDerivatives(true); }

// Constructor, destructor and names of a procedure class without a component
// list. The class's source file defines the constructor and destructor with
// QL_PROC_DEFINE; the destructor defined there is the class's key function, so
// the class's template instance is compiled once, there, and not in every
// model that calls the procedure.
#define QL_PROC_NAMES(Class, entry, library)                    \
  Class(bool countOnly, int modeValue);                         \
  ~Class() override;                                            \
  const char* EntryPointName() const override { return entry; } \
  const char* LibraryName() const override { return library; }

#define QL_PROC_DEFINE(Class)                                                            \
  Class::Class(bool countOnly, int modeValue) { this->SetMode(countOnly, modeValue); } \
  Class::~Class() = default;

// The same for a class that passes the calling type's component list.
#define QL_PROC_NAMES_LIST(Class, entry, library)                 \
  Class(bool countOnly, int modeValue, QL_COMPONENTLISTNAME* list); \
  ~Class() override;                                              \
  const char* EntryPointName() const override { return entry; }   \
  const char* LibraryName() const override { return library; }

#define QL_PROC_DEFINE_LIST(Class)                                                   \
  Class::Class(bool countOnly, int modeValue, QL_COMPONENTLISTNAME* list)            \
      : QL_WithComponentList<Class::Template>(list) {                                \
    this->SetMode(countOnly, modeValue);                                             \
  }                                                                                  \
  Class::~Class() = default;

// The codes of the argument tables. A procedure class reaches them unqualified.
struct QL_ArgCodes {
  enum Copy : unsigned char { kKeep = 0, kCopyBack = 1 };
  enum Shape : unsigned char { kScalar = 0, kArray = 1 };
  // kIntegerAlt is the second integer code of the interface, packed as kInteger.
  enum Kind : unsigned char { kInteger = 2, kIntegerAlt = 3, kReal = 4, kText = 5 };
};

template <class P, int nIn, int nOut, int nArr, class Lang, int opt>
class QL_ProcedureTemplate : public Lang, public QL_DynamicProcExtensions, public QL_ArgCodes {
  static_assert(nIn >= 0 && nOut >= 1 && nArr >= 0, "a procedure has at least one output");
  static_assert(opt == 1 || opt == 2 || opt == 4, "interface options are 1, 2 and 4");

 public:
  static constexpr int N = nIn + nOut;
  static constexpr int InputCount() { return nIn; }
  static constexpr int ArgumentCount() { return N; }

  // The tables are checked here, where the class P is complete: one entry per
  // argument (per input for kWriteBack), each in its own codes.
  QL_ProcedureTemplate() {
    static_assert(P::kWriteBack.size() == static_cast<size_t>(nIn), "kWriteBack needs one entry per input");
    static_assert(P::kDims.size() == static_cast<size_t>(N), "kDims needs one entry per argument");
    static_assert(P::kTypes.size() == static_cast<size_t>(N), "kTypes needs one entry per argument");
    static_assert(std::is_same_v<typename decltype(P::kWriteBack)::value_type, Copy>,
                  "kWriteBack is written in kKeep and kCopyBack");
    static_assert(std::is_same_v<typename decltype(P::kDims)::value_type, Shape>,
                  "kDims is written in kScalar and kArray");
    static_assert(std::is_same_v<typename decltype(P::kTypes)::value_type, Kind>,
                  "kTypes is written in kInteger, kReal and kText");
  }
  ~QL_ProcedureTemplate() override {
    MyFree(m_outputCopy);
    MyFree(m_rowIndex);
    MyFree(m_colIndex);
  }

  // Where the call stands, for messages: the model path and the call's name.
  void SetCallSite(std::string site) { m_site = std::move(site); }
  // The class's own name (QLProc_PPOW).
  static std::string ClassName() {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(P).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(P).name();
    std::free(name);
    return out;
  }

  // Table accessors.
  static int WriteBackFlag(int i) {
    if constexpr (nIn == 0) {
      (void)i;
      return 0;
    } else {
      return P::kWriteBack[static_cast<size_t>(i)];
    }
  }
  static int DimCount(int i) { return P::kDims[static_cast<size_t>(i)]; }
  static int TypeCode(int i) { return P::kTypes[static_cast<size_t>(i)]; }
  bool IsVarArgument(int i) const { return m_isVarArg[i]; }
  int64_t ConstInteger(int i) const { return m_constValues[i].Integer(); }
  double ConstReal(int i) const { return m_constValues[i].Real(); }
  const char* ConstString(int i) const { return m_constValues[i].String(); }
  const int64_t* ArgumentPositionPtr(int i) const { return &m_argPos[i]; }
  // Word index of argument i in the argument area.
  int64_t ArgumentPosition(int i) const { return m_argPos[i] - Lang::LanguageBaseIndex(); }
  int64_t AreaWords() const { return m_areaWords; }
  bool Sizing() const { return m_sizing; }
  const int64_t* Dims() const { return m_dims; }
  int FirstOutDim() const { return m_firstOutDim; }
  const int64_t* RowIndex() const { return m_rowIndex; }
  const int64_t* ColIndex() const { return m_colIndex; }

  // Argument building -----------------------------------------------------------------

  void BeginVarArgument() override { BeginArgument(true); }
  void AddVarArgument(QL_VarParam& v) override {
    BeginArgument(true);
    AppendArgumentVar(v);
  }
  void AddRealConstArgument(double v) override { BeginConstant(kReal) = v; }
  void AddIntIterArgument(QL_SetIter& it) override { AddIntConstArgument(it.Integer()); }
  void AddIntConstArgument(int v) override { BeginConstant(kInteger) = v; }
  void AddStrIterArgument(QL_SetIter& it) override { AddStrConstArgument(it.String()); }
  void AddStrConstArgument(const char* v) override { BeginConstant(kText) = v; }

  void AddArgumentDimension(int size) override {
    if (!m_sizing) return;
    if constexpr (nArr == 0) Misuse("a dimension, but the tables declare no array");
    if (m_argIndex < 0 || DimCount(m_argIndex) == 0 || m_dimsLeft <= 0 || m_dimCount >= nArr || size < 0)
      Misuse("a dimension that the argument tables do not declare");
    m_dims[m_dimCount++] = size;
    m_elemCount *= size;
    if (--m_dimsLeft > 0) return;
    // The array is complete: its words, and under C a pointer word per string.
    if (!Lang::IsFortran() && TypeCode(m_argIndex) == kText) m_areaWords += m_elemCount;
    m_areaWords += (m_elemCount * this->TypeSize(TypeCode(m_argIndex)) + 7) / 8;
  }

  void AppendArgumentVar(QL_VarParam& v) override {
    if (m_argIndex < 0 || !m_isVarArg[m_argIndex]) Misuse("an element outside a variable argument");
    if (m_sizing) CheckKind(KindOf(v.declaredKind()), v.Path());
    ++m_appended;
    if (m_argIndex < nIn) {
      if (m_sizing) {
        if (v.IsSolverVariable()) ++this->m_nInSolverVars;
      } else {
        StoreVar(this->m_nInVars, v);
      }
      ++this->m_nInVars;
      ++this->m_nInValues;
    } else {
      if (!m_sizing) StoreVar(this->m_nInVars + this->m_nOutValues, v);
      ++this->m_nOutValues;
    }
  }

  int FinishProcSizing() override {
    CloseArgument();
    if (m_argIndex != N - 1) Misuse("fewer arguments than the tables declare");
    if (!m_sizing) {
      if (this->m_nInVars != m_sizedInVars || this->m_nOutValues != m_sizedOutValues ||
          this->m_nInValues != m_sizedInValues)
        Misuse("the filling pass gave other arguments than the sizing pass");
      return 0;
    }
    Derived().CreateDerivatives();
    int status = this->FinalizeConstruction(m_argPos[nIn] - Lang::LanguageBaseIndex(), m_areaWords);
    m_sizedInVars = this->m_nInVars;
    m_sizedOutValues = this->m_nOutValues;
    m_sizedInValues = this->m_nInValues;
    this->m_nInValues = 0;
    this->m_nOutValues = 0;
    this->m_nInVars = 0;
    m_argIndex = -1;
    m_sizing = false;
    return status;
  }

  int64_t CountProcEquations(QL_ModelType* model, int group, int& count) override {
    CloseArgument();
    int64_t nonzeros = this->m_nOutValues * (this->m_nInSolverVars + 1);
    model->SetGroupLimits(group);
    count += static_cast<int>(this->m_nOutValues);
    model->CountProcedure(static_cast<int>(this->m_nOutValues), nonzeros);
    return nonzeros;
  }

  void AddProcEquations(int group, int callSiteId, long long*& l1, long long*& l2, int& index, QL_ModelType* model,
                        const char* name, int torn) override {
    if (m_sizing || !this->m_vars) {
      // Without a built object there are no variables to register; the count
      // of SetUpEquations then disagrees, which the host reports.
      model->AddProcCall(nullptr, group);
      return;
    }
    char suffix[1024];
    int ordinal = 1;
    int dimCursor = m_firstOutDim;
    int64_t var = this->m_nInVars;
    for (int j = nIn; j < N; ++j) {
      int head = std::snprintf(suffix, sizeof suffix, "[%d", j - nIn + 1);
      int64_t n = ElementsAt(j, dimCursor);
      for (int64_t l = 1; l <= n; ++l) {
        if (DimCount(j) > 0)
          std::snprintf(suffix + head, sizeof suffix - static_cast<size_t>(head), "_%lld]", static_cast<long long>(l));
        else
          std::snprintf(suffix + head, sizeof suffix - static_cast<size_t>(head), "]");
        auto* eq = ql_new<QL_ProcedureEquationType>(this, ordinal, callSiteId, model, name, index, torn, suffix);
        if (!eq) QL_Fail(std::string("no storage for a procedure equation of ") + (name ? name : ""));
        model->AddEquation(eq, index, group);
        model->AddProcExpression(this, ordinal - 1, index - 1, name);
        ++ordinal;
        model->AddTerm(*this->m_vars[var++], l1, l2, index - 1);
        for (int32_t k = 0; k < this->m_nInVars; ++k)
          if (this->m_vars[k]->IsSolverVariable()) model->AddTerm(*this->m_vars[k], l1, l2, index - 1);
      }
    }
    model->AddProcCall(this->m_nOutValues ? this : nullptr, group);
  }

  // Whether the outputs of the last call still hold; a class whose outputs
  // name something that can lapse declares its own.
  bool OutputsLive() const { return true; }

  // The passes around a solution: a class without its own runs nothing, but
  // its next evaluation calls the routine again, since the data sets it
  // reads may have been refitted in the pass.
  int Precall(bool) override {
    this->ForgetLastCall();
    return 0;
  }
  int Postcall(bool) override {
    this->ForgetLastCall();
    return 0;
  }

  // Calling the routine ---------------------------------------------------------------------

  int CallProcedure(int callType, bool flag) {
    P& self = Derived();
    switch (callType) {
      case 0:
      case 3:
      case 4:
        if (callType != 4) callType = self.ReturnsDerivatives() ? 4 : 0;
        this->m_callNeeded = !(this->LastCall(callType) && !this->AlwaysCall() && nIn != 0);
        // Unchanged inputs are no reason to skip when the outputs no longer hold.
        if (!this->m_callNeeded && !self.OutputsLive()) this->m_callNeeded = true;
        break;
      case 1:
        if (this->LastCall(1)) return 0;
        for (int64_t k = 0; k < this->m_nDerivEntries && this->m_routineDerivs; ++k) this->m_routineDerivs[k] = 0.0;
        this->m_callNeeded = true;
        break;
      case 2:
        if (this->LastCall(2) || this->LastCall(-1)) return 0;
        this->m_callNeeded = true;
        break;
      default: break;
    }
    if (!this->m_argArea) return QL_ProcNoStorage;
    PackInputs();
    if (int bad = CheckInputValues(); bad < 0) return bad;
    if (!this->m_callNeeded) return 0;
    m_freshCall = true;
    if (self.PresetOutputs()) PresetOutputValues();
    int64_t ifail = 1;
    int64_t kind = callType;
    int64_t passI32 = this->m_passInt32;
    int status = this->EnsureCompatibleDLLLoaded(opt);
    if (status < 0) return status;
    double* area = this->m_argArea;
    int64_t* dimsOut = m_dims + m_firstOutDim;
    int64_t* posOut = m_argPos + nIn;
    if constexpr (opt == 4) {
      if (!BuildCoordinateLists()) return QL_ProcNoStorage;
      QL_Entry13 entry = this->GetProcedure13Address(&this->m_entry);
      if (!entry) return QL_ProcEntryMissing;
      int64_t scratch = 0;
      QL_COMPONENTLISTNAME* list = this->ComponentListName();
      if (list) list->BeginPropertiesCall();
      entry(&kind, area, m_dims, area, dimsOut, m_argPos, posOut, &this->m_passInt64, this->m_passReals, &passI32,
            &this->m_nDerivEntries, m_rowIndex, m_colIndex, &scratch, this->m_routineDerivs, &ifail);
      if (list) list->EndPropertiesCall();
    } else {
      QL_ClassicEntry entry = this->GetProcedureAddress(&this->m_entry);
      if (!entry) return QL_ProcEntryMissing;
      QL_COMPONENTLISTNAME* list = this->ComponentListName();
      if (list) list->BeginPropertiesCall();
      entry(area, m_dims, area, dimsOut, m_argPos, posOut, &ifail, &this->m_passInt64, this->m_passReals, &passI32,
            this->m_routineDerivs, &this->m_nOutValues, &this->m_nInValues, &kind);
      if (list) list->EndPropertiesCall();
    }
    status = this->CheckIFailAndOutputs(ifail, callType, flag);
    if (status < 0) return status;
    if (this->LastCall(0) || this->LastCall(4)) {
      // Calls made while differencing never write back: the perturbed inputs
      // are not the model's state.
      if (self.PostsetInputs() && !m_differencing) WriteBackInputs();
      if (this->LastCall(4)) self.NegateDerivatives();
    }
    return status;
  }

  void PackInputs() {
    m_dimCount = 0;
    this->m_varCursor = this->m_vars;
    for (m_argIndex = 0; m_argIndex < nIn; ++m_argIndex) {
      const int i = m_argIndex;
      double* word = this->m_argArea + ArgumentPosition(i);
      const int d = DimCount(i);
      switch (TypeCode(i)) {
        case kInteger:
        case kIntegerAlt:
          if (!m_isVarArg[i])
            PackIntegerValue(word, m_constValues[i].Integer());
          else if (d > 0)
            this->PackIntegerArray(word, d, NextDims(d));
          else
            PackIntegerValue(word, (*this->m_varCursor++)->Integer());
          break;
        case kReal:
          if (!m_isVarArg[i])
            PackRealValue(word, m_constValues[i].Real());
          else if (d > 0)
            this->PackRealArray(word, d, NextDims(d));
          else
            PackRealValue(word, (*this->m_varCursor++)->Real());
          break;
        case kText:
          if (!m_isVarArg[i])
            this->PackStr(word, m_constValues[i].String());
          else if (d > 0)
            this->PackStringArray(word, d, NextDims(d));
          else
            this->PackStr(word, (*this->m_varCursor++)->String());
          break;
        default: break;
      }
    }
  }

  // Every packed real input value must be finite: otherwise the call fails
  // with QL_ProcBadInput and a message naming the class and the argument,
  // and the routine is not called.
  int CheckInputValues() {
    int dimCursor = 0;
    int64_t var = 0;
    for (int i = 0; i < nIn; ++i) {
      const int64_t n = ElementsAt(i, dimCursor);
      const int64_t first = var;
      if (m_isVarArg[i]) var += n;
      if (TypeCode(i) != kReal) continue;
      const double* word = this->m_argArea + ArgumentPosition(i);
      for (int64_t k = 0; k < n; ++k) {
        if (std::isfinite(word[k])) continue;
        std::string what = "input argument " + std::to_string(i + 1);
        if (DimCount(i) > 0) what += ", element " + std::to_string(k + 1);
        std::string path = m_isVarArg[i] ? this->m_vars[first + k]->Path() : std::string("a constant");
        if (!path.empty()) what += " (" + path + ")";
        this->SetMessage(Where() + ": " + what + " is " +
                         (std::isnan(word[k]) ? "not a number" : "infinite") + "; routine " +
                         this->EntryPointName() + " was not called");
        this->ForgetLastCall();
        return QL_ProcBadInput;
      }
    }
    return 0;
  }

  void PresetOutputValues() {
    QL_VarParam** v = this->m_vars + this->m_nInVars;
    double* out = this->m_argArea + ArgumentPosition(nIn);
    for (int32_t k = 0; k < this->m_nResiduals; ++k) out[k] = v[k]->Real();
  }

  void WriteBackInputs() {
    int dimCursor = 0;
    this->m_varCursor = this->m_vars;
    for (int i = 0; i < nIn; ++i) {
      int64_t n = ElementsAt(i, dimCursor);
      if (!m_isVarArg[i]) continue;
      if (!WriteBackFlag(i)) {
        this->m_varCursor += n;
        continue;
      }
      const int type = TypeCode(i);
      const char* slot = reinterpret_cast<const char*>(this->m_argArea + ArgumentPosition(i));
      for (int64_t k = 0; k < n; ++k) {
        QL_VarParam* v = *this->m_varCursor++;
        const char* field = slot;
        slot += type == kText ? this->TypeSize(kText) : 8;
        if (!v->IsSolverVariable()) continue;
        if (type == kInteger || type == kIntegerAlt) {
          int64_t x = QL_ProcedureType::ReadInteger(reinterpret_cast<const double*>(field));
          if (x != v->Integer()) WriteBack(v, RQValue(static_cast<double>(x)));
        } else if (type == kReal) {
          double x;
          std::memcpy(&x, field, sizeof x);
          if (x != v->Real() || std::isnan(x)) WriteBack(v, RQValue(x));
        } else if (type == kText) {
          std::string text(field, static_cast<size_t>(this->TypeSize(kText)));
          size_t end = text.find_last_not_of(std::string(" \0", 2));
          text.resize(end == std::string::npos ? 0 : end + 1);
          text.resize(std::strlen(text.c_str()));  // stop at an embedded NUL
          if (!text.empty() && text != v->String()) WriteBack(v, RQValue(text));
        }
      }
    }
    m_dimCount = 0;
    m_argIndex = 0;
  }

  // Residuals and derivatives -------------------------------------------------------------

  int ProcedureResiduals(double* values, int& position) override {
    int status = CallProcedure(0, true);
    if (status < 0) {
      position += this->m_nResiduals;
      return status;
    }
    const double* out = this->m_argArea + ArgumentPosition(nIn);
    for (int32_t k = 0; k < this->m_nResiduals; ++k) values[position++] = this->m_vars[this->m_nInVars + k]->Real() - out[k];
    return status;
  }

  int ProcedureDerivatives(double* values, int& position) override {
    const int W = this->m_nInSolverVars + 1;
    const int start = position;
    double* kept = this->StoredDerivatives();
    int status = CallProcedure(3, true);
    if (!kept || !this->m_argArea) status = status < 0 ? status : QL_ProcNoStorage;
    if (status >= 0 && !Derived().ReturnsDerivatives() && m_freshCall) {
      status = NumericPass(values + start, W, kept, status);
    } else {
      Replay(values + start, W, kept);
    }
    position = start + this->m_nResiduals * W;
    return status;
  }

 private:
  P& Derived() { return static_cast<P&>(*this); }

  // The call site and class, as messages name them.
  std::string Where() const { return (m_site.empty() ? std::string() : m_site + ": ") + "procedure class " + ClassName(); }

  [[noreturn]] void Misuse(const std::string& what) {
    QL_Fail(Where() + " (routine " + this->EntryPointName() + "): " + what + " (argument " +
            std::to_string(m_argIndex + 1) + ")");
  }

  static const char* KindName(int kind) {
    switch (kind) {
      case kInteger:
      case kIntegerAlt: return "integer";
      case kReal: return "real";
      case kText: return "text";
      default: return "other";
    }
  }
  // The table kind a value of this declared kind packs as; 0 for none.
  static int KindOf(RQValue::Kind k) {
    switch (k) {
      case RQValue::Real: return kReal;
      case RQValue::Int:
      case RQValue::Bool: return kInteger;
      case RQValue::Text: return kText;
      default: return 0;
    }
  }
  // The value given for the current argument must be of its table's kind; an
  // integer may stand for a real.
  void CheckKind(int given, const std::string& what) {
    const int want = TypeCode(m_argIndex);
    const bool integral = want == kInteger || want == kIntegerAlt;
    const bool fits = integral ? (given == kInteger || given == kIntegerAlt)
                               : want == kReal ? (given == kReal || given == kInteger) : given == want;
    if (!fits)
      Misuse(std::string("the call site gives ") + what + " of kind " + KindName(given) + " where the class's " +
             "argument table declares kind " + KindName(want));
  }

  void BeginArgument(bool isVar) {
    CloseArgument();
    if (m_argIndex + 1 >= N) Misuse("more arguments than the tables declare");
    const int i = ++m_argIndex;
    m_isVarArg[i] = isVar;
    m_appended = 0;
    if (!m_sizing) return;
    m_argPos[i] = m_areaWords + Lang::LanguageBaseIndex();
    m_dimsLeft = DimCount(i);
    m_elemCount = 1;
    if (m_dimsLeft == 0) m_areaWords += (this->TypeSize(TypeCode(i)) + 7) / 8;
    if (i == nIn) m_firstOutDim = m_dimCount;
  }

  ConstProcValue& BeginConstant(Kind given) {
    BeginArgument(false);
    if (m_sizing && m_argIndex < nIn) CheckKind(given, "a constant");
    if constexpr (nIn == 0) Misuse("a constant, but the tables declare no input");
    if (m_argIndex >= nIn) Misuse("a constant in place of an output");
    if (DimCount(m_argIndex) != 0) Misuse("a constant in place of an array");
    ++this->m_nInValues;
    return m_constValues[m_argIndex];
  }

  // Checks that the argument just described got as many elements as it declared.
  void CloseArgument() {
    if (m_argIndex < 0 || !m_isVarArg[m_argIndex]) return;
    int64_t expected = 1;
    if (DimCount(m_argIndex) > 0) {
      if (m_sizing && m_dimsLeft > 0) Misuse("an array without all its dimensions");
      expected = m_sizing ? m_elemCount : -1;
    }
    if (expected >= 0 && m_appended != expected) Misuse("an element count other than its dimensions give");
  }

  void StoreVar(int64_t slot, QL_VarParam& v) {
    if (slot >= this->VarCapacity()) Misuse("more elements than the sizing pass counted");
    this->m_vars[slot] = &v;
  }

  // The element count of argument i from the dimension list at cursor, which moves on.
  int64_t ElementsAt(int i, int& cursor) const {
    int64_t n = 1;
    for (int d = 0; d < DimCount(i); ++d) n *= m_dims[cursor++];
    return n;
  }

  int64_t* NextDims(int d) {
    int64_t* dims = m_dims + m_dimCount;
    m_dimCount += d;
    return dims;
  }

  void PackIntegerValue(double* word, int64_t v) {
    if (QL_ProcedureType::ReadInteger(word) == v) return;
    QL_ProcedureType::WriteInteger(word, v);
    this->m_callNeeded = true;
  }

  void PackRealValue(double* word, double x) {
    if (*word == x && !std::isnan(x)) return;
    *word = x;
    this->m_callNeeded = true;
  }

  // A value the routine changed: assigned when the variable holds a default
  // assignment, otherwise (or when the assignment is outranked) set as the
  // current value; the update controller is told.
  void WriteBack(QL_VarParam* v, const RQValue& value) {
    bool done = false;
    if (v->IsDefaultAssignment() && value.kind() == RQValue::Real) {
      QL_Value assigned(value.AsReal(), 0x3E000000u, 0u, 0);
      done = v->Assign(&assigned) == QL_AssignDone;
    }
    if (!done) {
      if (value.kind() == RQValue::Text)
        v->AssignUser(value);
      else
        v->SetCurrentValue(value.AsReal());
    }
    if (QL_UpdateController* c = this->UpdateController()) c->Notify(v, 0);
  }

  bool BuildCoordinateLists() {
    const int64_t E = this->m_nDerivEntries;
    if (m_rowIndex || E == 0) return true;
    // The lists hold exactly one entry per (output, input) pair; any other
    // entry count is refused rather than written past.
    if (E != this->m_nOutValues * this->m_nInValues) return false;
    m_rowIndex = static_cast<int64_t*>(MyAllocate(static_cast<size_t>(E) * sizeof(int64_t)));
    m_colIndex = static_cast<int64_t*>(MyAllocate(static_cast<size_t>(E) * sizeof(int64_t)));
    if (!m_rowIndex || !m_colIndex) {
      MyFree(m_rowIndex);
      MyFree(m_colIndex);
      m_rowIndex = m_colIndex = nullptr;
      return false;
    }
    int64_t k = 0;
    for (int64_t o = 1; o <= this->m_nOutValues; ++o)
      for (int64_t j = 1; j <= this->m_nInValues; ++j, ++k) {
        m_rowIndex[k] = o;
        m_colIndex[k] = j;
      }
    return true;
  }

  // Walks the input values in argument order: f(variable or null for a constant).
  template <class F>
  void ForEachInputValue(F&& f) const {
    int dimCursor = 0;
    int64_t var = 0;
    for (int i = 0; i < nIn; ++i) {
      if (!m_isVarArg[i]) {
        f(static_cast<QL_VarParam*>(nullptr));
        continue;
      }
      for (int64_t n = ElementsAt(i, dimCursor); n > 0; --n) f(this->m_vars[var++]);
    }
  }

  static void Bounds(QL_VarParam* v, double& lo, double& hi) {
    if (auto* r = dynamic_cast<QL_REALVARIABLE*>(v)) {
      lo = r->QL_LOWERValue();
      hi = r->QL_UPPERValue();
    } else {
      lo = -HUGE_VAL;
      hi = HUGE_VAL;
    }
  }

  // Forward differences: rows into out (row width W), kept into kept.
  int NumericPass(double* out, int W, double* kept, int status) {
    const int R = this->m_nResiduals;
    if (!m_outputCopy) m_outputCopy = static_cast<double*>(MyAllocate(sizeof(double) * static_cast<size_t>(R ? R : 1)));
    if (!m_outputCopy) return QL_ProcNoStorage;
    double* area = this->m_argArea + ArgumentPosition(nIn);
    std::memcpy(m_outputCopy, area, sizeof(double) * static_cast<size_t>(R));
    constexpr double kBig = 1.79769313486231e308;
    int c = 0;
    ForEachInputValue([&](QL_VarParam* v) {
      if (!v || !v->IsSolverVariable()) return;
      ++c;
      QL_UpdateController* ctl = this->UpdateController();
      double x = v->Real();
      double h = std::fabs(x) > 1.0 ? 1e-6 * std::fabs(x) : 1e-6;
      double lo, hi;
      Bounds(v, lo, hi);
      double xs = x + h;
      if (xs < lo || xs > hi) {
        h = -h;
        xs = x + h;
      }
      if (xs < lo || xs > hi) {
        xs = hi - x >= x - lo ? hi : lo;
        h = xs - x;
      }
      // An inactive variable, a step of zero (both bounds at x) and a failed
      // call leave a column of zeros.
      for (int r = 0; r < R; ++r) out[r * W + c] = 0.0;
      if ((ctl && !ctl->IsActive(v)) || h == 0.0) return;
      // The perturbation is a change of the current iterate only; the
      // variable's assignment record stays as it was.
      v->SetCurrentValue(xs);
      m_differencing = true;
      int rc = CallProcedure(0, true);
      m_differencing = false;
      v->SetCurrentValue(x);
      if (rc < 0) {
        if (status >= 0) status = rc;
        return;
      }
      for (int r = 0; r < R; ++r) {
        double d = area[r] - m_outputCopy[r];
        double entry;
        if (std::fabs(h) > 1.0 || std::fabs(d) <= std::fabs(h) * kBig)
          entry = -d / h;
        else
          entry = ((h < 0) == (d < 0)) ? -kBig : kBig;
        out[r * W + c] = entry;
      }
    });
    for (int r = 0; r < R; ++r) out[r * W] = 1.0;
    // Keep the matrix, one row of input values per output.
    for (int r = 0; r < R; ++r) {
      int64_t s = r * this->m_nInValues;
      int col = 0;
      ForEachInputValue([&](QL_VarParam* v) {
        if (v && v->IsSolverVariable()) kept[s] = out[r * W + ++col];
        ++s;
      });
    }
    PackInputs();
    std::memcpy(area, m_outputCopy, sizeof(double) * static_cast<size_t>(R));
    m_freshCall = false;
    return status;
  }

  void Replay(double* out, int W, const double* kept) const {
    int64_t s = 0;
    for (int r = 0; r < this->m_nResiduals; ++r) {
      int col = 0;
      out[r * W] = 1.0;
      ForEachInputValue([&](QL_VarParam* v) {
        if (v && v->IsSolverVariable()) out[r * W + ++col] = kept ? kept[s] : 0.0;
        ++s;
      });
    }
  }

  int32_t m_elemCount = 1;
  int32_t m_dimsLeft = 0;
  int32_t m_dimCount = 0;
  int32_t m_firstOutDim = 0;
  int64_t m_dims[nArr + 1] = {};
  int32_t m_argIndex = -1;
  int64_t m_areaWords = 0;
  int64_t m_argPos[N] = {};
  double* m_outputCopy = nullptr;
  bool m_sizing = true;
  bool m_isVarArg[N] = {};
  ConstProcValue m_constValues[nIn + 1];
  int64_t* m_rowIndex = nullptr;
  int64_t* m_colIndex = nullptr;
  bool m_freshCall = true;
  // Bookkeeping of this stand-in: elements given for the current argument,
  // the sizing pass's counts, and whether a differencing call is running.
  int64_t m_appended = 0;
  int32_t m_sizedInVars = 0;
  int64_t m_sizedOutValues = 0;
  int64_t m_sizedInValues = 0;
  bool m_differencing = false;
  std::string m_site;
};

// The member and answer of a class whose calls run on the calling type's
// component list (not owned).
template <class Base>
class QL_WithComponentList : public Base {
 public:
  explicit QL_WithComponentList(QL_COMPONENTLISTNAME* list) : m_componentList(list) {}
  QL_COMPONENTLISTNAME* ComponentListName() const override { return m_componentList; }

 protected:
  QL_COMPONENTLISTNAME* m_componentList;
};
