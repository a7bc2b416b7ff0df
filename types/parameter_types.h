// The shared real and integer parameter types. A real parameter type changes
// the defaults with which the framework initialises a new parameter, in the
// same way as a variable type (defaults.h); every one derives directly from
// the framework class. The one integer parameter type adds a set of valid values.
#pragma once

#include "defaults.h"

// clang-format off
#define QL_REAL_PARAMETER_TYPE_TABLE(X) \
  /* Type                    Base              Value         Lower        Upper         Quantity, base unit, row, column */ \
  X(QL_ACT_COEFFPARAM,       QL_REALPARAMETER, Real<1>,      Real<0>,     Real<30>,     HostDefault) \
  X(QL_CONCMASSPARAM,        QL_REALPARAMETER, Real<10>,     Real<0>,     Real<500000>, Quantity<"MassDensity", "kg/m3", 3, 1>) \
  X(QL_CONCMOLEPARAM,        QL_REALPARAMETER, Real<0.5>,    Real<0>,     Real<5000>,   Quantity<"MolarDensity", "kmol/m3", 37, 1>) \
  X(QL_CPMASSPARAM,          QL_REALPARAMETER, Real<1>,      Real<1e-30>, Real<1e10>,   Quantity<"MassHeatCapacity", "kJ/kg/K", 49, 6>) \
  X(QL_DENSMASSPARAM,        QL_REALPARAMETER, Real<1000>,   Real<0>,     Real<500000>, Quantity<"MassDensity", "kg/m3", 3, 1>) \
  X(QL_ENTHFLOWSMALLPARAM,   QL_REALPARAMETER, Real<1>,      Real<-1e10>, Real<1e10>,   Quantity<"HeatFlowSmall", "W", 13, 1>) \
  X(QL_FLASHSMOOTHTOL,       QL_REALPARAMETER, Real<1e-6>,   Real<0>,     Real<0.1>,    HostDefault) \
  X(QL_FRACTIONPARAM,        QL_REALPARAMETER, HostDefault,  Real<0>,     Real<1>,      HostDefault) \
  X(QL_MASSFLOWPARAM,        QL_REALPARAMETER, Real<1000>,   Real<0>,     Real<1e10>,   Quantity<"MassFlow", "kg/hr", 10, 3>) \
  X(QL_MASSHOLDUPPARAM,      QL_REALPARAMETER, Real<2.5>,    Real<0>,     Real<1e10>,   Quantity<"Mass", "kg", 18, 1>) \
  X(QL_MOLARHOLDUPPARAM,     QL_REALPARAMETER, Real<2.5>,    Real<0>,     Real<1e10>,   Quantity<"Moles", "kmol", 51, 1>) \
  X(QL_MOLEFLOWPARAM,        QL_REALPARAMETER, Real<10>,     Real<0>,     Real<1e10>,   Quantity<"MoleFlow", "kmol/hr", 11, 3>) \
  X(QL_MOLWEIGHTPARAM,       QL_REALPARAMETER, Real<75>,     Real<1e-5>,  Real<1e10>,   Quantity<"MolarWeight", "kg/kmol", 0, 0>) \
  X(QL_PERCENTPARAM,         QL_REALPARAMETER, HostDefault,  Real<0>,     Real<100>,    Quantity<"Percent", "%", 85, 2>) \
  X(QL_PRESSUREPARAM,        QL_REALPARAMETER, Real<1>,      Real<1e-30>, Real<5e6>,    Quantity<"Pressure", "bar", 20, 5>) \
  X(QL_TEMPERATUREPARAM,     QL_REALPARAMETER, Real<25>,     Real<-246>,  Real<5000>,   Quantity<"Temperature", "C", 22, 4>) \
  X(QL_TIMEPARAM,            QL_REALPARAMETER, Real<0>,      Real<0>,     Real<1e10>,   Quantity<"Time", "hr", 24, 2>) \
  X(QL_TIMESCALERPARAMETER,  QL_REALPARAMETER, Real<3600>,   Real<1e-9>,  Real<1e9>,    HostDefault, Description<"Seconds per model time unit">) \
  X(QL_TRIGGERMASSFRACPARAM, QL_REALPARAMETER, Real<0.5>,    Real<0>,     Real<1>,      Quantity<"MassFraction", "kg/kg", 85, 1>) \
  X(QL_TRIGGERMOLEFRACPARAM, QL_REALPARAMETER, Real<0.5>,    Real<0>,     Real<1>,      Quantity<"MoleFraction", "kmol/kmol", 85, 1>) \
  X(QL_VALVESAREAPARAM,      QL_REALPARAMETER, Real<139.92>, Real<1>,     Real<1e38>,   Quantity<"InverseArea", "1/m2", 78, 1>) \
  X(QL_VOLFLOWPARAM,         QL_REALPARAMETER, Real<1>,      Real<0>,     Real<1e12>,   Quantity<"VolumetricFlow", "m3/hr", 12, 7>) \
  X(QL_VOLUMEHOLDUPPARAM,    QL_REALPARAMETER, Real<10>,     Real<0>,     Real<1e10>,   Quantity<"Volume", "m3", 27, 1>)
// clang-format on

QL_REAL_PARAMETER_TYPE_TABLE(QL_NUMERIC_TYPE)

// The framework's defaults, and VALID: the integers the parameter may take,
// empty until an assignment sets it. VALID is the first attribute of the type,
// ahead of those of the framework class.
class QL_TRIGGERDISTRECPARAM : public QL_INTEGERPARAMETER {
 public:
  explicit QL_TRIGGERDISTRECPARAM(bool full);
  QL_TRIGGERDISTRECPARAM& operator*() { return *this; }

  virtual const QL_Value* QL_DefaultVALID();
  QL_VarParamProp& VALID();

  QL_VarParamProp* FindProperty(const char* name) override;
  QL_VarParamProp* FindPropertyById(int id) override;
  bool PropertyNameToId(const char* name, int& counter) override;
};
