// What the three-phase model tests share: a host session of a three-phase
// type over water and 1-butanol, solved by Newton with the solution passes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/errors.h"
#include "host/newton.h"
#include "host/session.h"
#include "host/system.h"
#include "host/type_source.h"
#include "tests/support/fixture.h"

inline const std::vector<std::string> kWaterButanol = {"WATER", "1-BUTANOL"};
inline constexpr double kAtm3 = 1.01325;

// PROPS_FLASH3, PROPS_FLASH3_EXT, PROPS_LLE_EXT and the test holders.
const TypeSource& Flash3Types();

class Flash3Test : public FrameworkTest {
 protected:
  HostSession& Build(const std::string& type, const std::vector<std::string>& settings,
                     const std::vector<std::string>& components = kWaterButanol);
  // Compiles the equations and solves the start system; the largest residual.
  double Solve();
  template <class M>
  M& Root() {
    return static_cast<M&>(session_->root());
  }

  std::unique_ptr<HostSession> session_;
  Tape tape_;
};

// "NAME.SPEC=fixed" and "NAME=value", every digit kept.
std::vector<std::string> Fixed(const std::string& name, double v);
std::vector<std::string> Starting(const std::string& name, double v);
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts);
// Start values near the three-phase state at 1 atm and 90 C, liquid 1 the
// butanol-rich one; the names reach a model's or a holder's phase variables.
std::vector<std::string> ThreePhaseStart();

// The message of the host error f raises, or "" when it raises none.
template <class F>
std::string HostErrorOf(F&& f) {
  try {
    f();
  } catch (const HostError& e) {
    return e.what();
  }
  return "";
}

// The framework's last group while a test runs the equations: the group base
// the instance takes.
struct LastGroup {
  explicit LastGroup(int g) { QL_ModelType::m_stLastGroup = g; }
  ~LastGroup() { QL_ModelType::m_stLastGroup = 0; }
};
