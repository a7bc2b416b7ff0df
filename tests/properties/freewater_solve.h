// What the free-water model tests share: a host session of one of the four
// types or a holder, solved by Newton at the start, the model's state wherever
// its variables live, and the state and properties the property core gives
// directly.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "freewater_holder.h"
#include "host/newton.h"
#include "host/session.h"
#include "host/system.h"
#include "platform/routines/propcore/propcore.h"
#include "tests/support/fixture.h"

namespace freewater {

inline const std::vector<std::string> kBinary = {"TOLUENE", "WATER"};
inline const std::vector<std::string> kTernary = {"WATER", "BENZENE", "TOLUENE"};
inline constexpr double kOneAtm = 1.01325;

// A mixture: its components and overall composition.
struct Feed {
  std::vector<std::string> components;
  std::vector<double> z;
};
inline const Feed kEven = {kBinary, {0.5, 0.5}};
inline const Feed kTolueneRich = {kBinary, {0.8, 0.2}};
inline const Feed kThree = {kTernary, {0.5, 0.25, 0.25}};

// The core's free-water flash of a feed.
propcore::FlashResult CoreFlash(const Feed& f, propcore::FlashSpec spec, double first, double second);

// The core's properties at a state: densities, molar weights and K-values.
struct CoreProperties {
  double rhov = 0, rhol1 = 0, rhol2 = 0, mwl1 = 0, mwv = 0, mww = 0, k1w = 0, k2w = 0, hl2 = 0;
  std::vector<double> k1, gamma1;
};
CoreProperties CoreAt(const std::vector<std::string>& comps, double t, double p, const std::vector<double>& x1,
                      const std::vector<double>& y);

// The variables of one free-water flash or liquid model, wherever they live
// (null where the model has none).
struct View {
  QL_VarParam *T = nullptr, *P = nullptr, *VF = nullptr, *LF1 = nullptr, *LF2 = nullptr, *H = nullptr,
              *HV = nullptr, *HL1 = nullptr, *HL2 = nullptr, *RHOL1 = nullptr, *RHOL2 = nullptr, *RHOV = nullptr,
              *RHOML1 = nullptr, *RHOML2 = nullptr, *MWL1 = nullptr, *MWL2 = nullptr, *MWV = nullptr,
              *K1W = nullptr, *K2W = nullptr, *KLW = nullptr, *EFF = nullptr, *VFR = nullptr, *VFACTOR = nullptr,
              *L1FACTOR = nullptr, *L2FACTOR = nullptr;
  QL_BASE_S *X1 = nullptr, *X2 = nullptr, *Y = nullptr, *Z = nullptr, *K1 = nullptr;
  std::vector<std::string> comps;
  static std::vector<double> Of(QL_BASE_S* a, const std::vector<std::string>& comps);
  std::vector<double> x1() const { return Of(X1, comps); }
  std::vector<double> x2() const { return Of(X2, comps); }
  std::vector<double> y() const { return Of(Y, comps); }
  std::vector<double> k1() const { return Of(K1, comps); }
};

class FreeWaterTest : public FrameworkTest {
 protected:
  HostSession& Build(const std::string& type, const std::vector<std::string>& settings,
                     const std::vector<std::string>& components);
  // Compiles the equations and solves the start system; the largest residual.
  double Solve();
  // The view of the root or of the holder and its submodel.
  View Look();

  std::unique_ptr<HostSession> session_;
  std::vector<std::string> components_;
  Tape tape_;
};

// Settings: a variable fixed at a value, a value, and several joined.
std::vector<std::string> Fix(const std::string& name, double v);
std::vector<std::string> Start(const std::string& name, double v);
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts);
// Z of a feed fixed (prefix reaches the submodel's Z).
std::vector<std::string> FixedZ(const Feed& f, const std::string& prefix = "");
// Start values for X1, X2, Y and the phase fractions near a core state (each
// moved by a few per cent towards the even split) and, with factors, for the
// presence factors of the equation bases (prefix reaches the model's own). The procedure bases' factors
// start at 0: there an absent phase leaves its factor free, and only the
// corner's diagonal slope keeps the Jacobian regular.
std::vector<std::string> StartNear(const Feed& f, const propcore::FlashResult& s, bool factors = false, const std::string& prefix = "");
std::string Num(double v);

}  // namespace freewater
