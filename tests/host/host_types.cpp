#include "host_types.h"

#include <string>
#include <vector>

#include "frame/exports.h"

// Variable and parameter types ---------------------------------------------------------

const QL_Value* QL_HLEVEL::QL_DefaultVALUE() {
  static const QL_Value v(0.0);
  return &v;
}
const QL_Value* QL_HLEVEL::QL_DefaultLOWER() {
  static const QL_Value v(0.0);
  return &v;
}
const QL_Value* QL_HLEVEL::QL_DefaultUPPER() {
  static const QL_Value v(100.0);
  return &v;
}
const QL_Value* QL_HLEVEL::QL_DefaultPHYSICALQUANTITY() {
  static const QL_Value v("Length");
  return &v;
}
const QL_Value* QL_HLEVEL::QL_DefaultBASEUOMNAME() {
  static const QL_Value v("m");
  return &v;
}

const QL_Value* QL_HOUTLET::QL_DefaultVALUE() {
  static const QL_Value v("Weir");
  return &v;
}
const QL_Value* QL_HOUTLET::QL_DefaultVALID() {
  static const QL_StrSetValue set("Weir\"Closed\"");
  static const QL_Value v(set);
  return &v;
}

// The tank -----------------------------------------------------------------------------

void QL_HTANK::PropertyList(QL_Registrar& r) {
  r(OUTLET, "OUTLET", "Outlet of the tank");
  r(FIN, "FIN", "Inflow");
  r(HMAX, "HMAX", "Weir height");
  r(K, "K", "Weir coefficient");
  r(H, "H", "Level");
  r(Q, "Q", "Outflow");
}

void QL_HTANK::Assignments(QL_Assigner& s) {
  s.Set(1, FIN, 1.0);
  s.Set(2, HMAX, 2.0);
  s.Set(3, K, 2.0);
  s.Set(4, H.SPEC(), QL_SpecInitial);
}

void QL_HTANK::Equations(EquationBuilder& b) {
  b.Eq("Balance", 0, Der(H), FIN - Q);
  if (b.Is(OUTLET, "Closed"))
    b.Zero("Shut", 1, Q);
  else
    b.If("QL_If1", H > HMAX, [&] { b.Eq("Weir", 1, Q, K * (H - HMAX)); }).Else([&] { b.Zero("Dry", 1, Q); });
}

// Decay and the index-1 system -----------------------------------------------------------------

void QL_HDECAY::PropertyList(QL_Registrar& r) {
  r(K, "K");
  r(U, "U");
  r(X, "X");
}

void QL_HDECAY::Assignments(QL_Assigner& s) {
  s.Set(1, K, 0.5);
  s.Set(2, X, 1.0);
  s.Set(3, X.SPEC(), QL_SpecInitial);
}

void QL_HDECAY::Equations(EquationBuilder& b) { b.Eq("Rate", 0, Der(X), K * (U - X)); }

void QL_HDAE::PropertyList(QL_Registrar& r) {
  r(X, "X");
  r(Z, "Z");
}

void QL_HDAE::Assignments(QL_Assigner& s) { s.Set(1, X.SPEC(), QL_SpecInitial); }

void QL_HDAE::Equations(EquationBuilder& b) {
  b.Eq("Lag", 0, Der(X), Z - X);
  b.Eq("Forcing", 1, Z, Sin(Time()));
}

// Newton's cases -------------------------------------------------------------------------

void QL_HNEWTON::PropertyList(QL_Registrar& r) {
  r(CASE, "CASE", "Which system");
  r(X, "X");
  r(Y, "Y");
  r(Z, "Z");
}

void QL_HNEWTON::Assignments(QL_Assigner& s) {
  s.Set(1, CASE.VALID(), QL_StrSetValue("Root\"Chain\"Singular\"NonSquare\"Diverging\"Undefined\""));
  s.Set(2, CASE, "Root");
  s.Set(3, X, 1.0);
  s.Set(4, Y, 3.0);
}

void QL_HNEWTON::Equations(EquationBuilder& b) {
  if (b.Is(CASE, "Root")) {
    b.Eq("Circle", 0, Sqr(X) + Sqr(Y), 5.0);
    b.Eq("Product", 0, X * Y, 2.0);
  } else if (b.Is(CASE, "Chain")) {
    // Each equation settles one unknown once the ones after it are known.
    b.Eq("Sum", 0, X + Y + Z, 20.0);
    b.Eq("Product", 0, X * Y, 24.0);
    b.Eq("Given", 0, Y, 12.0);
  } else if (b.Is(CASE, "Singular")) {
    b.Eq("Sum", 0, X + Y, 1.0);
    b.Eq("Twice", 0, 2 * X + 2 * Y, 2.0);
  } else if (b.Is(CASE, "NonSquare")) {
    b.Eq("Sum", 0, X + Y + Z, 1.0);
    b.Eq("Same", 0, X, Y);
  } else if (b.Is(CASE, "Diverging")) {
    b.Zero("Inverse", 0, 1.0 / X);
  } else if (b.Is(CASE, "Undefined")) {
    b.Zero("Log", 0, Ln(X));
  }
}

// The procedure seam -------------------------------------------------------------------------

namespace {

// (Y1, Y2) = (A B, A + B^2). Residuals are output minus computed value; the
// derivative rows are (1, d/dA, d/dB) of each residual.
class TestProcedure : public QL_ProcedureType {
 public:
  TestProcedure(QL_VarParam& a, QL_VarParam& b, QL_VarParam& y1, QL_VarParam& y2, bool fail)
      : a_(a), b_(b), y1_(y1), y2_(y2), fail_(fail) {}

  const char* EntryPointName() const override { return "test"; }
  const char* LibraryName() const override { return "test"; }

  int ProcedureResiduals(double* v, int& pos) override {
    if (fail_) {
      pos += 2;
      return -1005;
    }
    double a = a_.Real(), b = b_.Real();
    v[pos++] = y1_.Real() - a * b;
    v[pos++] = y2_.Real() - (a + b * b);
    return 0;
  }

  int ProcedureDerivatives(double* v, int& pos) override {
    if (fail_) {
      pos += 6;
      return -1005;
    }
    double a = a_.Real(), b = b_.Real();
    const double rows[6] = {1.0, -b, -a, 1.0, -1.0, -2.0 * b};
    for (double r : rows) v[pos++] = r;
    return 0;
  }

 private:
  QL_VarParam& a_;
  QL_VarParam& b_;
  QL_VarParam& y1_;
  QL_VarParam& y2_;
  bool fail_;
};

// A procedure call site as the model side makes it: the count and non-zeros
// while declaring incidence; one procedure equation per output while
// building trees, each with the output and the solver-variable inputs as leaves.
void CallTestProcedure(EquationBuilder& b, QL_HPROCMODEL& m, int offset, const char* name) {
  QL_VarParam* outs[2] = {&m.Y1, &m.Y2};
  QL_VarParam* ins[2] = {&m.A, &m.B};
  int group = b.GroupBase() + offset;
  if (b.Incidence()) {
    auto& ib = static_cast<QL_IncidenceBuilder&>(b);
    ib.procedureTarget().SetGroupLimits(group);
    ib.runningCount() += 2;
    m.m_nNonZeros += 2 * 3;
    return;
  }
  auto& tb = static_cast<QL_TreeBuilder&>(b);
  auto* proc = new TestProcedure(m.A, m.B, m.Y1, m.Y2, m.FAIL.fv());  // holds its creator's reference
  for (int k = 0; k < 2; ++k) {
    std::string suffix = "[" + std::to_string(k + 1) + "]";
    int& idx = tb.runningIndex();
    auto* pe = new QL_ProcedureEquationType(proc, k + 1, 16, &m, name, idx, 0, suffix.c_str());
    m.AddEquation(pe, idx, group);
    m.AddProcExpression(proc, k, idx - 1, name);
    m.AddTerm(*outs[k], tb.list1(), tb.list2(), idx - 1);
    for (auto* in : ins) m.AddTerm(*in, tb.list1(), tb.list2(), idx - 1);
  }
  m.AddProcCall(proc, group);
  proc->Release();
}

}  // namespace

void QL_HPROCMODEL::PropertyList(QL_Registrar& r) {
  r(FAIL, "FAIL");
  r(A, "A");
  r(B, "B");
  r(Y1, "Y1");
  r(Y2, "Y2");
}

void QL_HPROCMODEL::Equations(EquationBuilder& b) {
  b.Eq("SetA", 0, A, 3.0);
  b.Eq("SetB", 0, B, 2 * A - 4.0);
  CallTestProcedure(b, *this, 1, "Proc");
}

// Connection ------------------------------------------------------------------------------------

void QL_HCONNECT::PropertyList(QL_Registrar& r) {
  r(FOUT, "FOUT");
  r(LINK, "LINK");
  r.Out(OUT_P, "OUT_P");
  r.In(IN_P, "IN_P");
}

void QL_HCONNECT::Assignments(QL_Assigner& s) {
  s.Set(1, FOUT, 3.0);
  s.Connect(2, LINK, OUT_P, IN_P);
}

void QL_HCONNECT::Equations(EquationBuilder& b) {
  b.Eq("SetF", 0, OUT_P.F, FOUT);
  int n = 0;
  for (const char* c : b.Strings(*ComponentList)) {
    ++n;
    b.Eq("SetZ", 0, OUT_P.Z.Find(c), 0.1 * n);
  }
  b.Connect("Link", 1, LINK, OUT_P, IN_P);
}

// Expressions --------------------------------------------------------------------------------------

QL_HEXPR::Expression& QL_HEXPR::equations() {
  static Expression e = [](QL_HEXPR&, EquationBuilder&) {};
  return e;
}

void QL_HEXPR::PropertyList(QL_Registrar& r) {
  r(A, "A");
  r(B, "B");
  r(C, "C");
  r(P, "P");
  r(S, "S");
  r(ITEMS, "ITEMS");
  r(EMPTY, "EMPTY");
  r(W, "W");
}

void QL_HEXPR::Assignments(QL_Assigner& s) {
  s.Set(1, ITEMS, QL_IntSetValue(1, 3));
  s.Set(2, P, 1.5);
  s.Set(3, S, "Flat");
}

// The table --------------------------------------------------------------------------------------

const TableTypeSource& HostTestTypes() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("HTANK", [] { return QL_MakeInstance<QL_HTANK>(); });
    t.Add("HDECAY", [] { return QL_MakeInstance<QL_HDECAY>(); });
    t.Add("HDAE", [] { return QL_MakeInstance<QL_HDAE>(); });
    t.Add("HNEWTON", [] { return QL_MakeInstance<QL_HNEWTON>(); });
    t.Add("HPROCMODEL", [] { return QL_MakeInstance<QL_HPROCMODEL>(); });
    t.Add("HCONNECT", [] { return QL_MakeInstance<QL_HCONNECT>(); });
    t.Add("HEXPR", [] { return QL_MakeInstance<QL_HEXPR>(); });
    t.Add("TESTMODEL", [] { return QL_MakeInstance<QL_TESTMODEL>(); });
    t.Add("HREF", [] { return QL_MakeInstance<QL_HREF>(); });
    t.Add("HTHERMO", [] { return QL_MakeInstance<QL_HTHERMO>(); });
    t.Add("TESTSUB", [] { return QL_MakeInstance<QL_TESTSUB>(); });
    t.Add("TESTTRIGGER", [] { return QL_MakeInstance<QL_TESTTRIGGER>(); });
    t.Add("TESTCHAIN", [] { return QL_MakeInstance<QL_TESTCHAIN>(); });
    t.Add("HEXT", [] { return QL_MakeInstance<QL_HEXT>(); });
    return t;
  }();
  return table;
}
