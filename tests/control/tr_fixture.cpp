#include "tr_fixture.h"

#include <gtest/gtest.h>

#include <sstream>


QL_TRCOLUMN& TotalRefluxTest::Column(const std::vector<std::string>& settings,
                                     const std::vector<std::string>& components) {
  session_.reset();
  session_ = std::make_unique<HostSession>(TrColumnTypes(), "TRCOLUMN");
  session_->SetComponents(components);
  for (const auto& a : settings) session_->Set(a);
  session_->Build();
  session_->BuildEquations();
  return column();
}

std::vector<double> TotalRefluxTest::ResidualsOf(const QL_ModelType& m, const std::string& name) {
  const std::string path = m.Path(), equation = ": " + name + " (";
  std::string why;
  std::vector<double> out;
  for (const auto& [label, residual] : Residuals(&why))
    if (label.rfind(path + " ", 0) == 0 && label.find(equation) != std::string::npos) out.push_back(residual);
  if (!why.empty()) ADD_FAILURE() << why;
  return out;
}

double TotalRefluxTest::BlockResidual(const std::string& name) {
  const std::vector<double> r = BlockResiduals(name);
  if (r.size() != 1) {
    ADD_FAILURE() << name << ": " << r.size() << " residuals";
    return NAN;
  }
  return r.front();
}

int TotalRefluxTest::StretchOf(const QL_ModelType& m, int first, int last) {
  int count = 0;
  for (const std::string& line : Declared(m)) {
    const int n = std::stoi(line.substr(std::string("QL_Eqn").size()));
    count += n >= first && n <= last;
  }
  return count;
}

std::vector<std::string> TotalRefluxTest::Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}
