// What the stream tests share: an instance of a library type built as the
// host builds it, standing in a flowsheet (its references to an enclosing
// model bound to flowsheet properties), its equations compiled and solved by
// Newton, and the rendered trees and groups of its equations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/newton.h"
#include "host/session.h"
#include "streams/stream_rows.h"
#include "tests/host/host_fixture.h"

// The LIGHT/HEAVY file of the repository: relative volatility 2, both
// weighing 50, 10 kmol/m3 of liquid.
extern const char* const kLightHeavyFile;

// A property path and its value: set (outranking the type's own statements)
// or fixed (the variable's SPEC fixed as well).
struct StreamSetting {
  std::string path;
  std::string value;
  bool fix = false;
};
StreamSetting Set(const std::string& path, const std::string& value);
StreamSetting Fix(const std::string& path, const std::string& value);
StreamSetting Fix(const std::string& path, double value);
// The settings of a, then those of b.
std::vector<StreamSetting> operator+(std::vector<StreamSetting> a, const std::vector<StreamSetting>& b);

// A composition basis of concentrations and the array it fixes, whose
// elements sum to the total.
struct ConcentrationCase {
  const char* basis;
  const char* array;
  double total;
};

// A LIGHT/HEAVY stream given by its concentrations at T and 1.01325 bar, both
// components weighing 50: a vapour (an ideal gas of molar density P / (R T))
// or a liquid (10 kmol/m3 at any composition). Concentrations in the ratio
// 0.6 : 0.4 of their total give the composition (0.6, 0.4).
struct LightHeavyStream {
  const char* phase;
  double t;    // C
  double rho;  // kmol/m3
  const std::vector<std::string> components = {"LIGHT", "HEAVY"};
  const std::vector<double> z = {0.6, 0.4};

  // T and P fixed, the composition basis and its concentrations, and MW
  // starting at the components' 50 rather than the type's 75, from which
  // Newton finds no descent on the mass basis.
  std::vector<StreamSetting> Settings(const ConcentrationCase& c) const;
  // Each component's element of every array is its fraction times the
  // array's scale.
  void Expect(const std::vector<std::pair<QL_ElementOf, double>>& arrays, const std::string& what) const;
};
// The vapour at 150 C; the liquid at 100 C, below its bubble point.
inline const LightHeavyStream kLightHeavyVapour{"vapour", 150.0, 1.01325 / (0.0831433 * (150.0 + 273.15))};
inline const LightHeavyStream kLightHeavyLiquid{"liquid", 100.0, 10.0};

class StreamTest : public HostTest {
 protected:
  void TearDown() override;

  // The type built over the components with the settings; in a flowsheet
  // unless told otherwise.
  QL_ModelType& Build(const std::string& type, const std::vector<std::string>& components,
                      const std::vector<StreamSetting>& settings, bool flowsheet = true);
  template <class T>
  T& Built(const std::string& type, const std::vector<std::string>& components,
           const std::vector<StreamSetting>& settings, bool flowsheet = true) {
    return static_cast<T&>(Build(type, components, settings, flowsheet));
  }
  // SetUpEquations and JacPattern on every instance; the root's count.
  int BuildEquations();
  // Newton from the values the objects hold; the solution is written back.
  void Solve();

  // The root's equations in build order: "name +offset" from its group base.
  std::vector<std::string> NamesAndGroups(int groupBase);
  // The rendered tree of the root's first equation of the name; "" when none.
  std::string Tree(const std::string& name);

  std::unique_ptr<HostSession> session_;
};
