// What the tests of the heating and cooling media share: the library's types
// plus a parent that holds the film-coefficient model, each built and solved
// the way the host does it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "host/newton.h"
#include "host/session.h"
#include "host/system.h"
#include "properties/siedertatehtc.h"
#include "tests/host/host_fixture.h"
#include "types/variable_types.h"

// A unit with a liquid holdup ML that holds one film-coefficient model FILM[1].
class QL_TESTFILMPARENT : public QL_Generated<QL_TESTFILMPARENT, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTFILMPARENT)
  static const char* IdentityText() { return "Model TESTFILMPARENT\tV12"; }

  QL_HOLDUP_MOL ML{true};
  QL_ARRAY_I<QL_SIEDERTATEHTC> FILM;
  QL_INTEGERSET QL_FILM_SET1;

  void PropertyList(QL_Registrar& r) {
    r(ML, "ML", "Liquid molar holdup");
    r.IndexSet(QL_FILM_SET1, "FILM", 1);
    r(FILM, "FILM");
  }
  void Dims() { FILM.SetDim(QL_FILM_SET1); }
  void IndexSets(QL_Assigner& s) { s.Optional(1, QL_FILM_SET1, true); }
  void Assignments(QL_Assigner& s) { s.Set(2, ML.SPEC(), static_cast<int>(QL_SpecFixed)); }
};

class MediaTest : public FrameworkTest {
 protected:
  void TearDown() override;
  // The instance built with the settings (SetDims and assignments until nothing changes).
  QL_ModelType& Build(const std::string& type, const std::vector<std::string>& settings = {});
  // Build, then the start system solved by Newton and the result written back.
  QL_ModelType& Solve(const std::string& type, const std::vector<std::string>& settings = {});
  // Build, then the residuals of every equation at the instance's current values.
  // The residuals at the type's start values, with the unknowns named in at
  // ("NAME=VALUE") placed where they are, even beyond their bounds, which a
  // user's setting may not be.
  std::vector<double> Residuals(const std::string& type, const std::vector<std::string>& settings,
                                const std::vector<std::string>& at = {});
  EquationSystem& System() { return *system_; }
  // The component list of the next builds (the session's default when empty).
  void Components(std::vector<std::string> components) { components_ = std::move(components); }
  HostSession& Session() { return *session_; }

  template <class T>
  T& SolveAs(const std::string& type, const std::vector<std::string>& settings = {}) {
    return dynamic_cast<T&>(Solve(type, settings));
  }

 private:
  void Reset();
  std::vector<std::string> components_;
  std::unique_ptr<HostSession> session_;
  std::unique_ptr<Tape> tape_;
  std::unique_ptr<EquationSystem> system_;
};
