// The liquid property data of one heat-transfer fluid: four DIPPR coefficient
// sets with their temperature ranges, the molar weight and the DIPPR equation
// numbers. It computes nothing; the pot's devices copy the values into their
// correlation models.
#pragma once

#include "../frame/frame.h"

class QL_THERMALFLUIDPROPSTRUCT final : public QL_Generated<QL_THERMALFLUIDPROPSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_THERMALFLUIDPROPSTRUCT)
  static const char* IdentityText();

  // heat capacity: coefficients A to E and the temperature range
  QL_REALPARAMETER CPLDIP_A{true};
  QL_REALPARAMETER CPLDIP_B{true};
  QL_REALPARAMETER CPLDIP_C{true};
  QL_REALPARAMETER CPLDIP_D{true};
  QL_REALPARAMETER CPLDIP_E{true};
  QL_REALPARAMETER CPLDIP_TLOWER{true};
  QL_REALPARAMETER CPLDIP_TUPPER{true};
  // density: coefficients A to E and the temperature range
  QL_REALPARAMETER DNLDIP_A{true};
  QL_REALPARAMETER DNLDIP_B{true};
  QL_REALPARAMETER DNLDIP_C{true};
  QL_REALPARAMETER DNLDIP_D{true};
  QL_REALPARAMETER DNLDIP_E{true};
  QL_REALPARAMETER DNLDIP_TLOWER{true};
  QL_REALPARAMETER DNLDIP_TUPPER{true};
  // thermal conductivity: coefficients A to E and the temperature range
  QL_REALPARAMETER KLDIP_A{true};
  QL_REALPARAMETER KLDIP_B{true};
  QL_REALPARAMETER KLDIP_C{true};
  QL_REALPARAMETER KLDIP_D{true};
  QL_REALPARAMETER KLDIP_E{true};
  QL_REALPARAMETER KLDIP_TLOWER{true};
  QL_REALPARAMETER KLDIP_TUPPER{true};
  // viscosity: coefficients A to E and the temperature range
  QL_REALPARAMETER MULDIP_A{true};
  QL_REALPARAMETER MULDIP_B{true};
  QL_REALPARAMETER MULDIP_C{true};
  QL_REALPARAMETER MULDIP_D{true};
  QL_REALPARAMETER MULDIP_E{true};
  QL_REALPARAMETER MULDIP_TLOWER{true};
  QL_REALPARAMETER MULDIP_TUPPER{true};
  QL_REALPARAMETER MW{true};
  // DIPPR equation numbers of the density, heat-capacity, viscosity and conductivity correlations
  QL_INTEGERPARAMETER THRSWT_RHOL{true};
  QL_INTEGERPARAMETER THRSWT_CPL{true};
  QL_INTEGERPARAMETER TRNSWT_VISL{true};
  QL_INTEGERPARAMETER TRNSWT_KL{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s) { s.Set(1, MW, 18); }
};
