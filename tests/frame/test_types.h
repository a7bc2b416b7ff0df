// Small generated-style types that exercise the frame: plain equations, a
// structural decision, a FOR loop over the component list, list operators, a
// time derivative, run-time IFs, an optional submodel with an external and a
// global reference, ports, and a derived chain.
#pragma once

#include "frame/frame.h"

// A port with a flow and a composition over the component list.
class QL_TESTPORT : public QL_Generated<QL_TESTPORT, QL_GENERICPORT> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTPORT)
  static const char* IdentityText() { return "Port TESTPORT\tV12"; }

  QL_REALVARIABLE F{true};
  QL_ARRAY_S<QL_REALVARIABLE> Z;

  void PropertyList(QL_Registrar& r) {
    r(F, "F", "Molar flow rate");
    r(Z, "Z", "Mole fractions");
  }
  void Dims() { Z.SetDim(*ComponentList); }
  void Assignments(QL_Assigner& s) {
    int n = SizeOfSet(&(*ComponentList).v());
    for (const char* c : QL_Strings((*ComponentList).v())) s.Set(1, Z.Find(c), 1.0 / n);
  }
};

// A port that adds one variable to TESTPORT, with statements of its own.
class QL_TESTPORTPLUS : public QL_Generated<QL_TESTPORTPLUS, QL_TESTPORT> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTPORTPLUS)
  static const char* IdentityText() { return "Port TESTPORTPLUS\tV12"; }

  QL_REALVARIABLE V{true};

  void PropertyList(QL_Registrar& r) { r(V, "V", "Molar volume"); }
  void Assignments(QL_Assigner& s) {
    s.Set(1, V, 0.5);
    s.Set(2, F.LOWER(), -1e8);
  }
};

// An optional submodel that reads its parent's T and a flowsheet global.
class QL_TESTSUB : public QL_Generated<QL_TESTSUB, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTSUB)
  static const char* IdentityText() { return "Model TESTSUB\tV12"; }

  QL_Global<QL_REALPARAMETER> EPS;
  QL_External<QL_REALVARIABLE> T;
  QL_REALVARIABLE Y{true};

  void PropertyList(QL_Registrar& r) {
    r(EPS, "EPS");
    r(T, "T");
    r(Y, "Y", "Result");
  }
  void GlobalAssignments(QL_Assigner& s) { s.Set(1, *EPS, 1e-05); }
  void Equations(EquationBuilder& b) { b.Eq("SubEq", 2, Y, *T + *EPS); }
};

// The model that shows every kind of equation statement.
class QL_TESTMODEL : public QL_Generated<QL_TESTMODEL, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTMODEL)
  static const char* IdentityText() { return "Model TESTMODEL\tV12"; }

  QL_Global<QL_REALPARAMETER> PI;
  QL_STRINGPARAMETER HEADTYPE{true};
  QL_LOGICALPARAMETER WITHSUB{true};
  QL_REALPARAMETER K{true};
  QL_REALVARIABLE T{true};
  QL_REALVARIABLE D{true};
  QL_REALVARIABLE L{true};
  QL_REALVARIABLE V{true};
  QL_REALVARIABLE HOLDUP{true};
  QL_REALVARIABLE MWMAX{true};
  QL_ARRAY_S<QL_REALVARIABLE> X;
  QL_ARRAY_I<QL_TESTSUB> SUB;
  QL_INTEGERSET QL_SUB_SET1;
  QL_TESTPORT IN_F{true, nullptr};

  void PropertyList(QL_Registrar& r) {
    r(PI, "PI", "Pi");
    r(HEADTYPE, "HEADTYPE", "Head type");
    r(WITHSUB, "WITHSUB");
    r(K, "K");
    r(T, "T");
    r(D, "D");
    r(L, "L");
    r(V, "V");
    r(HOLDUP, "HOLDUP");
    r(MWMAX, "MWMAX");
    r(X, "X", "Mole fractions");
    r.IndexSet(QL_SUB_SET1, "SUB", 1);
    r(SUB, "SUB");
    r.In(IN_F, "IN_F", "Feed");
  }

  void Dims() {
    X.SetDim(*ComponentList);
    SUB.SetDim(QL_SUB_SET1);
  }

  void GlobalAssignments(QL_Assigner& s) { s.Set(1, *PI, 3.14159); }
  void IndexSets(QL_Assigner& s) { s.Optional(2, QL_SUB_SET1, WITHSUB.v()); }
  void Assignments(QL_Assigner& s) {
    s.Set(3, HEADTYPE, "Flat");
    s.Set(4, K, 2.5);
    if (WITHSUB.v()) s.Set(5, SUB.Find(1).Y, 7.0);
    for (const char* c : QL_Strings((*ComponentList).v())) s.Set(6, X.Find(c).LOWER(), 0.0);
  }

  void Equations(EquationBuilder& b) {
    b.Eq("QL_Eqn1", 0, V, 0.25 * ((*PI * D) * (D * L)));
    if (b.Is(HEADTYPE, "Flat"))
      b.Zero("QL_Eqn2", 1, HOLDUP - V);
    else
      b.Eq("QL_Eqn3", 1, HOLDUP, 2 * V);
    for (const char* c : b.Strings(*ComponentList)) b.Eq("QL_Eqn4", 2, X.Find(c), K * T);
    b.Eq("Total", 3, Der(HOLDUP), b.Sigma(*ComponentList, [&](const char* c) { return K * X.Find(c); }));
    b.Eq("Largest", 3, MWMAX, b.MaxList(*ComponentList, [&](const char* c) { return Ex(X.Find(c)); }));
  }
};

// The worked example of the run-time IF: two IFs of two branches each.
class QL_TESTTRIGGER : public QL_Generated<QL_TESTTRIGGER, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTTRIGGER)
  static const char* IdentityText() { return "Structure TESTTRIGGER\tV12"; }

  QL_REALVARIABLE MEASUREDVAR{true};
  QL_REALPARAMETER THRESHOLD{true};
  QL_REALVARIABLE CALCULATEDOUTPUT{true};
  QL_REALVARIABLE X{true};
  QL_REALPARAMETER STARTTIME{true};

  void PropertyList(QL_Registrar& r) {
    r(MEASUREDVAR, "MEASUREDVAR");
    r(THRESHOLD, "THRESHOLD");
    r(CALCULATEDOUTPUT, "CALCULATEDOUTPUT");
    r(X, "X");
    r(STARTTIME, "STARTTIME");
  }

  void Equations(EquationBuilder& b) {
    b.If("QL_If1", ((STARTTIME >= 0) && (Time() > STARTTIME)) && (MEASUREDVAR < THRESHOLD),
         [&] { b.Res("QL_Eqn1", 780, -1.0 + X); })
        .Else([&] { b.Zero("QL_Eqn2", 780, Der(X)); });
    b.If("QL_If2", (MEASUREDVAR >= THRESHOLD) && (X > 0.5), [&] { b.Res("QL_Eqn3", 781, -1.0 + CALCULATEDOUTPUT); })
        .Else([&] { b.Zero("QL_Eqn4", 781, CALCULATEDOUTPUT); });
  }
};

// An IF with an ELSEIF and an ELSE, each branch one equation.
class QL_TESTCHAIN : public QL_Generated<QL_TESTCHAIN, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTCHAIN)
  static const char* IdentityText() { return "Model TESTCHAIN\tV12"; }

  QL_REALVARIABLE A{true};
  QL_REALVARIABLE Y{true};

  void PropertyList(QL_Registrar& r) {
    r(A, "A");
    r(Y, "Y");
  }

  // How the chain is closed: with the ELSE branch, with End and no ELSE, or
  // with an ELSE branch shorter than the THEN branch (which gets a second
  // equation). Not a property: tests set it.
  enum Closing { WithElse, WithEnd, ShortElse, LeftOpen } closing = WithElse;

  void Equations(EquationBuilder& b) {
    b.Eq("Before", 0, A, 1.0);
    QL_IfChain chain = b.If("QL_If1", A > 2.0, [&] {
      b.Eq("High", 0, Y, 2 * A);
      if (closing == ShortElse) b.Eq("High2", 0, A, 3.0);
    });
    chain.ElseIf("QL_If2", A > 1.0, [&] { b.Eq("Mid", 0, Y, A); });
    if (closing == WithEnd)
      chain.End();
    else if (closing != LeftOpen)
      chain.Else([&] { b.Zero("Low", 0, Y); });
    b.Eq("After", 0, A, Y);
  }
};

// A build-time choice among three literal values of a string parameter.
class QL_TESTSWITCH : public QL_Generated<QL_TESTSWITCH, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTSWITCH)
  static const char* IdentityText() { return "Model TESTSWITCH\tV12"; }

  QL_STRINGPARAMETER BASIS{true};
  QL_REALVARIABLE Y{true};

  void PropertyList(QL_Registrar& r) {
    r(BASIS, "BASIS");
    r(Y, "Y");
  }

  void Equations(EquationBuilder& b) {
    b.Switch(BASIS, {{"Pressure", [&] { b.Eq("ByPressure", 0, Y, 1.0); }},
                     {"Temperature", [&] { b.Eq("ByTemperature", 0, Y, 2.0); }},
                     {"Both", [&] {
                        b.Eq("First", 0, Y, 1.0);
                        b.Eq("Second", 0, Y, 2.0);
                      }}});
  }
};

// A framework base whose JacPattern fails with a negative status.
class QL_FAILINGJACBASE : public QL_GENERICMODEL {
 public:
  using QL_GENERICMODEL::QL_GENERICMODEL;
  int JacPattern(long long*&, long long*&, QL_EquationType**) override { return -4; }
};

// One equation over the failing base.
class QL_TESTFAILJAC : public QL_Generated<QL_TESTFAILJAC, QL_FAILINGJACBASE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTFAILJAC)
  static const char* IdentityText() { return "Model TESTFAILJAC\tV12"; }

  QL_REALVARIABLE Y{true};

  void PropertyList(QL_Registrar& r) { r(Y, "Y"); }
  void Equations(EquationBuilder& b) { b.Eq("Only", 0, Y, 1.0); }
};
