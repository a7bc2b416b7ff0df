// The tests of the total-reflux block with a pressure profile: the block in
// its test column over LIGHT25 and HEAVY25 (tests/control/light_heavy_25.yaml:
// relative volatility 2.5, molar weights 40 and 60, 10 kmol/m3).
#pragma once

#include <string>
#include <vector>

#include "tr_fixture.h"
#include "trchp_host.h"

class TotalRefluxChpTest : public TotalRefluxTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A fresh test column with the block (NSTAGEACT 5, a drum, "Vapor-Liquid",
  // "TotalReflux", the column's molar weights 40 and 60), then the settings,
  // built with its equations.
  QL_TRCHPHOST& Host(const std::vector<std::string>& settings,
                     const std::vector<std::string>& components = {"LIGHT25", "HEAVY25"});
  QL_TRCHPHOST& host() { return static_cast<QL_TRCHPHOST&>(session_->root()); }
  QL_TOTALREFLUXCHPZW& Chp() { return host().Block(); }
  // The single residual of the block's equation of that name.
  double ChpResidual(const std::string& name);
};
