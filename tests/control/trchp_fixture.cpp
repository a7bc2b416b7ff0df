#include "trchp_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/properties_file.h"
#include "platform/routines/propcore/propcore.h"
#include "tests/source_dir.h"

void TotalRefluxChpTest::SetUp() {
  ColumnTest::SetUp();
  LoadPropertiesFile(DORNAVEL_SOURCE_DIR "/tests/control/light_heavy_25.yaml");
}

void TotalRefluxChpTest::TearDown() {
  propcore::ClearUserData();
  ColumnTest::TearDown();
}

QL_TRCHPHOST& TotalRefluxChpTest::Host(const std::vector<std::string>& settings,
                                       const std::vector<std::string>& components) {
  session_.reset();
  session_ = std::make_unique<HostSession>(TrChpHostTypes(), "TRCHPHOST");
  session_->SetComponents(components);
  for (const auto& a : Join({"PRESSUREHOLDUPS=Calculated", "REFLUXDRUM=Yes", "MWC[LIGHT25]=40", "MWC[HEAVY25]=60"},
                            settings))
    session_->Set(a);
  session_->Build();
  session_->BuildEquations();
  return host();
}

double TotalRefluxChpTest::ChpResidual(const std::string& name) {
  const std::vector<double> r = ResidualsOf(Chp(), name);
  if (r.size() != 1) {
    ADD_FAILURE() << name << ": " << r.size() << " residuals";
    return NAN;
  }
  return r.front();
}
