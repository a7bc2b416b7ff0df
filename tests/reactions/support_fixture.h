// What the reaction support model tests share: the test unit built with a
// configuration named CFG and settings reaching it through IRXNCFG, solved by
// the host, and readers of its parts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/newton.h"
#include "host/system.h"
#include "reaction_fixture.h"
#include "rxn_holder.h"

class SupportTest : public ReactionTest {
 protected:
  // The unit over the components with IRXNCFG=CFG and the settings (a
  // setting "=X" after a path fixes the variable: "RXN[1].T==25").
  HostSession& Unit(const std::vector<std::string>& settings, const std::vector<std::string>& components);
  // Compiles the equations and solves the start system; the largest residual.
  double Solve();

  QL_TESTRXNUNIT& unit() { return static_cast<QL_TESTRXNUNIT&>(session_->root()); }
  QL_TESTRXNMODEL& rxn() { return unit().RXN.Find(1); }
  QL_ZOXRXNCFGMODEL& cm() { return unit().IRXNCFGMODEL.Find(1); }
  QL_ZOXRXNCFG& cfg() { return *unit().IRXNCFG; }

  std::unique_ptr<HostSession> session_;
  Tape tape_;
};

// The configuration of one power-law reaction R1 in the phase, with one
// concentration type (phase, basis); no heat-of-reaction submodel unless more
// settings ask for it. Every path starts at IRXNCFG.
std::vector<std::string> OneReaction(const std::string& phase, const std::string& basis);
// Settings that fix a variable: "PATH==VALUE".
std::string FixedSetting(const std::string& path, double value);
// The stoichiometry of R1 in the phase: component and coefficient pairs, the
// negative ones its reactants, the positive ones its products.
std::vector<std::string> Stoichiometry(const std::string& phase,
                                       const std::vector<std::pair<std::string, double>>& coefs);

// The equations an instance declared in its last JacPattern, "NAME +offset"
// each (the group less the instance's group base), procedure equations under
// the statement's name; with conditions, each run-time condition as
// "if NAME" where the framework renders it.
std::vector<std::string> Declared(const QL_ModelType& m, int groupBase, bool conditions = false);
// Fixed settings of the reaction model's state in one phase: T 25 C, P 1 bar,
// RHO 20, MW 50 and an even composition; later settings override them.
std::vector<std::string> Mixture(const std::string& phase, const std::vector<std::string>& components);
// a, then b.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b);
// The message of the error f raises; "" when it raises none.
template <class F>
std::string ErrorText(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}
