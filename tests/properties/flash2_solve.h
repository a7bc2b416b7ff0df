// What the flash model tests share: a host session of PROPS_FLASH2,
// PROPS_FLASH2_EXT or the holder unit, solved by Newton at the start, and the
// state the property core gives directly.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "flash2_holder.h"
#include "host/newton.h"
#include "host/session.h"
#include "host/system.h"
#include "platform/routines/propcore/propcore.h"
#include "tests/support/fixture.h"

inline const std::vector<std::string> kPair = {"BENZENE", "TOLUENE"};
inline constexpr double kAtm = 1.01325;

// The state of the benzene/toluene 40/60 mixture by the core's flash.
struct CoreState {
  propcore::FlashResult flash;
};
CoreState CoreFlash(propcore::FlashSpec spec, double first, double second);
// Densities and molar weights of the core at T, P and the phase compositions.
struct CoreProperties {
  double rhol = 0, rhov = 0, mwl = 0, mwv = 0;
};
CoreProperties CoreAt(double t, double p, const std::vector<double>& x, const std::vector<double>& y);
// K-values of the core at T, P and the liquid x.
std::vector<double> CoreK(double t, double p, const std::vector<double>& x);

// The phase variables of one flash model, wherever they live.
struct FlashView {
  QL_VarParam *T, *P, *VF, *LF, *H, *HV, *HL, *RHOL, *RHOV, *RHOML, *MWL, *MWV, *VFR, *VFACTOR, *LFACTOR;
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>*X, *Y;
  double x(int i) const { return X->Find(kPair[static_cast<size_t>(i)]).Real(); }
  double y(int i) const { return Y->Find(kPair[static_cast<size_t>(i)]).Real(); }
};

class Flash2Test : public FrameworkTest {
 protected:
  // Builds the type with the settings over benzene/toluene (or the components given).
  HostSession& Build(const std::string& type, const std::vector<std::string>& settings,
                     const std::vector<std::string>& components = kPair);
  // Compiles the equations and solves the start system; the largest residual.
  double Solve();
  // The view of the root (PROPS_FLASH2) or of the holder and its PFLASH2[1].
  FlashView View();
  // Every check of a solved state against the core's flash within tol, and of
  // its properties against the core's at the state reached.
  void ExpectState(const CoreState& core, double tol);

  std::unique_ptr<HostSession> session_;
  Tape tape_;
};

// The settings that fix T, P and the overall composition; prefix reaches the
// submodel's Z ("PFLASH2[1]." in the holder).
std::vector<std::string> FixedTPZ(double t, double p, const std::string& prefix = "");
// Start values for the phase compositions away from the equal compositions of
// the defaults, where the equation bases' Jacobian is singular.
std::vector<std::string> StartXY(const std::string& prefix = "");
// A real as a setting's text, every digit kept.
std::string Num(double v);
