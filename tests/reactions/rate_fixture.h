// What the rate tests share: the holdup unit built over a configuration CFG
// with one reaction R1 in the liquid, started and integrated by the host.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "holdup_unit.h"
#include "host/integrator.h"
#include "tests/host/host_fixture.h"
#include "support_fixture.h"

class RateTest : public ReactionTest {
 public:
  // The unit over the components with IRXNCFG=CFG and the settings ("=="
  // fixes, as in the support tests).
  void Unit(const std::vector<std::string>& settings, const std::vector<std::string>& components);
  // Compiles the equations and solves the start system; the largest residual.
  double Solve();
  // Integrates from 0 to until; the unit's variables keep the end values.
  // at(t) gives N of each component at the output times.
  using Profile = RunRows;
  Profile Run(double until, double interval);

  QL_TESTHOLDUPUNIT& unit() { return static_cast<QL_TESTHOLDUPUNIT&>(session_->root()); }
  QL_ZOXRXNMODEL& rxn() { return unit().IRXNMODEL.Find(1); }
  QL_ZOXRXNCFGMODEL& cm() { return unit().IRXNCFGMODEL.Find(1); }
  QL_ZOXRXNDISTUNION& dist() { return rxn().RXNDIST.Find("R1"); }

  std::unique_ptr<HostSession> session_;
  Tape tape_;
};

// The configuration of reaction R1 of the class in the phase, on the basis,
// with its stoichiometry; every path starts at IRXNCFG.
std::vector<std::string> PhaseReaction(const std::string& phase, const std::string& basis, const std::string& cls,
                                       const std::vector<std::pair<std::string, double>>& coefs);
// The same in the liquid on the "Molarity" basis.
std::vector<std::string> LiquidReaction(const std::string& cls, const std::vector<std::pair<std::string, double>>& coefs);
// The holdup's state in the phase: T 25 C, P 1 bar, RHO 10 kmol/m3 and
// HOLDUP 1 fixed, the molar weights 50, and the moles of each component
// (with V 1 they are the concentrations); later settings override them.
std::vector<std::string> Holdup(const std::vector<std::pair<std::string, double>>& moles,
                                const std::string& phase = "Liquid");
// The custom variables of R1, (name, type, phase) each, from IRXNCFG.
std::vector<std::string> CustomRateVariables(const std::vector<std::array<std::string, 3>>& vars);
