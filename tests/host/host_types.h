// Small types with closed-form answers for the host's solvers and commands,
// written on the frame like the library's own types, and the table through
// which the tests hand them to the host as a type source.
#pragma once

#include <functional>

#include "frame/frame.h"
#include "host/type_source.h"
#include "tests/frame/test_types.h"

// A level: metres, bounded below by zero.
class QL_HLEVEL : public QL_REALVARIABLE {
 public:
  explicit QL_HLEVEL(bool full = true) : QL_REALVARIABLE(false) {
    if (full) InitializeSystemAttributes();
  }
  const QL_Value* QL_DefaultVALUE() override;
  const QL_Value* QL_DefaultLOWER() override;
  const QL_Value* QL_DefaultUPPER() override;
  const QL_Value* QL_DefaultPHYSICALQUANTITY() override;
  const QL_Value* QL_DefaultBASEUOMNAME() override;
};

// The outlet of the tank: a weir or nothing.
class QL_HOUTLET : public QL_STRINGPARAMETER {
 public:
  explicit QL_HOUTLET(bool full = true) : QL_STRINGPARAMETER(false) {
    if (full) InitializeSystemAttributes();
  }
  const QL_Value* QL_DefaultVALUE() override;
  const QL_Value* QL_DefaultVALID() override;
};

// A tank filled at a constant rate that overflows a weir once the level
// passes its height:  der(H) = FIN - Q;  Q = K (H - HMAX) while H > HMAX, else 0.
// From H = 0 the switch comes at t* = HMAX / FIN; after it
// H = HMAX + FIN/K (1 - exp(-K (t - t*))).
class QL_HTANK : public QL_Generated<QL_HTANK, QL_GENERICMODEL> {
 public:
  explicit QL_HTANK(bool full = true, QL_Container* parent = nullptr) : QL_Generated(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText() { return "Model HTANK\tV12"; }

  QL_HOUTLET OUTLET{true};
  QL_REALPARAMETER FIN{true};
  QL_REALPARAMETER HMAX{true};
  QL_REALPARAMETER K{true};
  QL_HLEVEL H{true};
  QL_REALVARIABLE Q{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};

// der(X) = K (U - X). With X initial at X0: X = U + (X0 - U) exp(-K t); with X
// steady at the start: X = U throughout.
class QL_HDECAY : public QL_Generated<QL_HDECAY, QL_GENERICMODEL> {
 public:
  explicit QL_HDECAY(bool full = true, QL_Container* parent = nullptr) : QL_Generated(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText() { return "Model HDECAY\tV12"; }

  QL_REALPARAMETER K{true};
  QL_REALPARAMETER U{true};
  QL_REALVARIABLE X{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};

// An index-1 system: der(X) = Z - X with the algebraic Z = sin(time).
// From X = 0: X = (sin t - cos t + exp(-t)) / 2.
class QL_HDAE : public QL_Generated<QL_HDAE, QL_GENERICMODEL> {
 public:
  explicit QL_HDAE(bool full = true, QL_Container* parent = nullptr) : QL_Generated(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText() { return "Model HDAE\tV12"; }

  QL_REALVARIABLE X{true};
  QL_REALVARIABLE Z{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};

// A thermostat without a dead band: der(T) = R; R = 1 while T < 1, else -1.
// Once T reaches 1 each branch drives it straight back into the other.
class QL_HTHERMO : public QL_Generated<QL_HTHERMO, QL_GENERICMODEL> {
 public:
  explicit QL_HTHERMO(bool full = true, QL_Container* parent = nullptr) : QL_Generated(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText() { return "Model HTHERMO\tV12"; }

  QL_REALVARIABLE T{true};
  QL_REALVARIABLE R{true};

  void PropertyList(QL_Registrar& r) {
    r(T, "T");
    r(R, "R");
  }
  void Assignments(QL_Assigner& s) { s.Set(1, T.SPEC(), QL_SpecInitial); }
  void Equations(EquationBuilder& b) {
    b.Eq("Heat", 0, Der(T), R);
    b.If("QL_If1", T < 1.0, [&] { b.Eq("On", 1, R, 1.0); }).Else([&] { b.Eq("Off", 1, R, -1.0); });
  }
};

// Algebraic systems for Newton, chosen by CASE:
//   Root       X^2 + Y^2 = 5, X Y = 2 from (1, 3): the root (1, 2)
//   Singular   X + Y = 1, 2 X + 2 Y = 2
//   NonSquare  X + Y + Z = 1, X - Y = 0
//   Diverging  1 / X = 0
//   Undefined  ln(X) = 0 from X = -1
class QL_HNEWTON : public QL_Generated<QL_HNEWTON, QL_GENERICMODEL> {
 public:
  explicit QL_HNEWTON(bool full = true, QL_Container* parent = nullptr) : QL_Generated(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText() { return "Model HNEWTON\tV12"; }

  QL_STRINGPARAMETER CASE{true};
  QL_REALVARIABLE X{true};
  QL_REALVARIABLE Y{true};
  QL_REALVARIABLE Z{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};

// A procedure of the tests' own: (Y1, Y2) = (A B, A + B^2), with analytic
// derivatives, or a failure flag when FAIL is set.
class QL_HPROCMODEL : public QL_Generated<QL_HPROCMODEL, QL_GENERICMODEL> {
 public:
  explicit QL_HPROCMODEL(bool full = true, QL_Container* parent = nullptr) : QL_Generated(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText() { return "Model HPROCMODEL\tV12"; }

  QL_LOGICALPARAMETER FAIL{true};
  QL_REALVARIABLE A{true};
  QL_REALVARIABLE B{true};
  QL_REALVARIABLE Y1{true};
  QL_REALVARIABLE Y2{true};

  void PropertyList(QL_Registrar& r);
  void Equations(EquationBuilder& b);
};

// Two ports joined by a connection statement; the outlet's flow and
// composition are set, the inlet's follow through the connection.
class QL_HCONNECT : public QL_Generated<QL_HCONNECT, QL_GENERICMODEL> {
 public:
  explicit QL_HCONNECT(bool full = true, QL_Container* parent = nullptr) : QL_Generated(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText() { return "Model HCONNECT\tV12"; }

  QL_REALPARAMETER FOUT{true};
  QL_CONNECTION LINK{true, nullptr};
  QL_TESTPORT OUT_P{true, nullptr};
  QL_TESTPORT IN_P{true, nullptr};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};

// Equations given by the test over A, B, C (free), P (a real parameter), S (a
// text parameter), the sets ITEMS = {1, 2, 3} and EMPTY, and W, an array over ITEMS.
class QL_HEXPR : public QL_Generated<QL_HEXPR, QL_GENERICMODEL> {
 public:
  explicit QL_HEXPR(bool full = true, QL_Container* parent = nullptr) : QL_Generated(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText() { return "Model HEXPR\tV12"; }

  QL_REALVARIABLE A{true};
  QL_REALVARIABLE B{true};
  QL_REALVARIABLE C{true};
  QL_REALPARAMETER P{true};
  QL_STRINGPARAMETER S{true};
  QL_INTEGERSET ITEMS;
  QL_INTEGERSET EMPTY;
  QL_ARRAY_I<QL_REALVARIABLE> W;

  using Expression = std::function<void(QL_HEXPR&, EquationBuilder&)>;
  static Expression& equations();

  void PropertyList(QL_Registrar& r);
  void Dims() { W.SetDim(ITEMS); }
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b) { equations()(*this, b); }
};

// A model that names a TESTTRIGGER structure through CONFIG.
class QL_HREF : public QL_Generated<QL_HREF, QL_GENERICMODEL> {
 public:
  explicit QL_HREF(bool full = true, QL_Container* parent = nullptr) : QL_Generated(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText() { return "Model HREF\tV12"; }

  QL_GLOBALSTRUCTUREREFNAME<QL_TESTTRIGGER> CONFIG;
  QL_REALVARIABLE V{true};

  void PropertyList(QL_Registrar& r) {
    r(CONFIG, "CONFIG");
    r(V, "V");
  }
  void Equations(EquationBuilder& b) { b.Eq("Own", 0, V, 1.0); }
};

// A model that binds to an enclosing model: its statements bound the
// enclosing model's T, and it solves Y = 2 T. N is a count with the
// framework's integer bounds.
class QL_HEXT : public QL_Generated<QL_HEXT, QL_GENERICMODEL> {
 public:
  explicit QL_HEXT(bool full = true, QL_Container* parent = nullptr) : QL_Generated(parent) { Complete(full, parent); }
  static const char* IdentityText() { return "Model HEXT\tV12"; }

  QL_External<QL_REALVARIABLE> T;
  QL_INTEGERPARAMETER N{true};
  QL_REALVARIABLE Y{true};

  void PropertyList(QL_Registrar& r) {
    r(T, "T");
    r(N, "N", "Count");
    r(Y, "Y", "Result");
  }
  void Assignments(QL_Assigner& s) {
    s.Set(1, N, 2);
    s.Set(2, Y, 5.0);
    s.Set(3, (*T).LOWER(), 0.0);
  }
  void Equations(EquationBuilder& b) { b.Eq("Twice", 0, Y, 2.0 * *T); }
};

// The table of the types above and the frame tests' TESTMODEL, TESTSUB,
// TESTTRIGGER and TESTCHAIN.
const TableTypeSource& HostTestTypes();
