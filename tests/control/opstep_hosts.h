// The enclosing models of the operating-step tests, until the column holds
// these types: TRIGGERHOST drives one trigger with a measured profile of time,
// OPSTEPHOST gives an operating-step model, an operating-step structure and a
// controller structure the column's receivers, stages and side-draw receivers
// and ties each end condition's measured value to a straight line in time.
#pragma once

#include <string>
#include <vector>

#include "control/opsteps/contparamstruct.h"
#include "control/opsteps/operatingstepmodel.h"
#include "control/opsteps/operatingstepstruct.h"
#include "control/opsteps/solveroptionsstruct.h"
#include "control/opsteps/trigger.h"
#include "types/defaults.h"
#include "tests/host/host_fixture.h"

// The measured value: "ramp" 60 + 20 t; "hump" 100 - 80 (t - 1.25)^2.
QL_STRING_PARAMETER_TYPE(QL_PROFILEPARAM_TRIGGERHOST, Text<"ramp">, Literal<R"(hump"ramp")">)

class QL_TRIGGERHOST : public QL_Generated<QL_TRIGGERHOST, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TRIGGERHOST)
  static const char* IdentityText() { return "Model TRIGGERHOST\tV12"; }

  QL_PROFILEPARAM_TRIGGERHOST PROFILE{true};
  QL_TRIGGER TRIG{true, nullptr};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};

class QL_OPSTEPHOST : public QL_Generated<QL_OPSTEPHOST, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_OPSTEPHOST)
  static const char* IdentityText() { return "Model OPSTEPHOST\tV12"; }

  QL_INTEGERPARAMETER NDISTRECV{true};
  QL_INTEGERPARAMETER NSTAGE{true};
  QL_STRINGSET SDREC{true};
  // MEASUREDVAR(i) = A(i) + B(i) t for each end condition i of the model.
  QL_IndexedArray<QL_REALPARAMETER> A;
  QL_IndexedArray<QL_REALPARAMETER> B;
  QL_INTEGERSET CONDITIONS;
  QL_OPERATINGSTEPMODEL OPSTEPMODEL{true, nullptr};
  QL_OPERATINGSTEPSTRUCT OPSTEP{true, nullptr};
  QL_CONTPARAMSTRUCT CONTROLLER{true, nullptr};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};

// The two parents, and TRIGGER and SOLVEROPTIONSSTRUCT built alone.
const TypeSource& OpStepTestTypes();

// The numbers of the first n statements that an assignment log shows on a
// target (a property path; its attributes and elements count as it).
std::vector<int> StatementsOn(const std::vector<std::string>& log, const std::string& target, size_t n);

// The tests over OPSTEPHOST.
class OpStepHostTest : public HostTest {
 protected:
  // OPSTEPHOST over BENZENE and TOLUENE with the settings, built.
  std::unique_ptr<HostSession> Host(const std::vector<std::string>& settings);
  static QL_OPSTEPHOST& host(HostSession& s) { return static_cast<QL_OPSTEPHOST&>(s.root()); }
};

// Runs the assignments of a new instance once, as ExecuteAssignments(5, 7)
// with the base's status injected, and checks that the base received 4 and 7
// and its status is the result, and that the statements ran once each in the
// order given, each value stamped b=7 a=5. Returns the assignment lines.
std::vector<std::string> AssignOnceInOrder(QL_ModelType& m, const std::vector<int>& statements);
// The same for statements 1 to count.
std::vector<std::string> AssignOnceInOrder(QL_ModelType& m, int count);

// A variable's value, bounds and specification as a table row expects them.
struct VariableRow {
  QL_REALVARIABLE* v;
  double value, lower, upper;
  QL_SpecType spec = QL_SpecFixed;
};
void ExpectVariables(const std::vector<VariableRow>& rows);
