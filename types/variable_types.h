// The shared variable types. Each one only changes the defaults with which the
// framework initialises a new variable: value, bounds, physical quantity, base
// unit and the quantity's place in the host's unit table (row and column).
// One line per type; the cells are explained in defaults.h. A base must stand
// above the types derived from it.
#pragma once

#include "defaults.h"

// clang-format off
#define QL_VARIABLE_TYPE_TABLE(X) \
  /* Type                    Base             Value         Lower          Upper         Quantity, base unit, row, column */ \
  /* Temperature and pressure */ \
  X(QL_TEMPERATURE,          QL_REALVARIABLE, Real<25>,     Real<-246>,    Real<5000>,   Quantity<"Temperature", "C", 22, 4>) \
  X(QL_TEMPERATURE_ABS,      QL_REALVARIABLE, Real<300>,    Real<27>,      Real<5273>,   Quantity<"AbsoluteTemperature", "K", 22, 1>) \
  X(QL_TEMP_DIFF,            QL_REALVARIABLE, Real<10>,     Real<-10000>,  Real<10000>,  Quantity<"TemperatureDifference", "C", 31, 4>) \
  X(QL_PRESSURE,             QL_REALVARIABLE, Real<1>,      Real<1e-30>,   Real<5e6>,    Quantity<"Pressure", "bar", 20, 5>) \
  X(QL_PRESSURE_ZW,          QL_PRESSURE,     Inherited,    Real<1e-10>,   Inherited,    Inherited) \
  X(QL_PRESS_DIFF,           QL_REALVARIABLE, Real<0.01>,   Real<-5e6>,    Real<5e6>,    Quantity<"PressureDifference", "bar", 75, 5>) \
  X(QL_PRESS_DROP,           QL_PRESS_DIFF,   Inherited,    Real<0>,       Inherited,    Inherited) \
  /* Energy quantities and heat capacities */ \
  X(QL_ENTH_MOL,             QL_REALVARIABLE, Real<0.05>,   Real<-1000>,   Real<1000>,   Quantity<"MolarEnthalpy", "GJ/kmol", 39, 11>) \
  X(QL_ENTH_MOL_LIQ,         QL_ENTH_MOL,     Real<0.025>,  Real<-1000>,   Real<1000>,   Inherited) \
  X(QL_ENTH_MOL_VAP,         QL_ENTH_MOL,     Real<0.06>,   Real<-1000>,   Real<1000>,   Inherited) \
  X(QL_ENTH_MASS,            QL_REALVARIABLE, Real<0.5>,    Real<-1000>,   Real<1000>,   Quantity<"MassEnthalpy", "MJ/kg", 40, 10>) \
  X(QL_GIBBS_MOL,            QL_REALVARIABLE, Real<0.05>,   Real<-1000>,   Real<1000>,   Quantity<"MolarEnthalpy", "GJ/kmol", 39, 11>) \
  X(QL_GIBBS_MOL_VAP,        QL_GIBBS_MOL,    Real<0.05>,   Real<-1000>,   Real<1000>,   Quantity<"MolarEnthalpy", "GJ/kmol", 39, 11>) \
  X(QL_ENERGY_ACT,           QL_REALVARIABLE, Real<1>,      Real<-1e9>,    Real<1e9>,    Quantity<"MolarEnthalpy", "GJ/kmol", 39, 11>) \
  X(QL_CP_MOL,               QL_REALVARIABLE, Real<100>,    Real<1>,       Real<10000>,  Quantity<"MolarHeatCapacity", "kJ/kmol/K", 15, 7>) \
  X(QL_CP_MOL_LIQ,           QL_CP_MOL,       Real<100>,    Real<1>,       Real<10000>,  Inherited) \
  X(QL_CP_MASS,              QL_REALVARIABLE, Real<1>,      Real<0.1>,     Real<10>,     Quantity<"MassHeatCapacity", "kJ/kg/K", 49, 6>) \
  X(QL_CP_MASS_LIQ,          QL_CP_MASS,      Real<1>,      Real<0.1>,     Real<10>,     Inherited) \
  /* Density, specific volume and molar weight */ \
  X(QL_DENS_MOL,             QL_REALVARIABLE, Real<20>,     Real<1e-30>,   Real<5000>,   Quantity<"MolarDensity", "kmol/m3", 37, 1>) \
  X(QL_DENS_MOL_LIQ,         QL_DENS_MOL,     Inherited,    Real<0.001>,   Inherited,    Inherited) \
  X(QL_DENS_MOL_VAP,         QL_DENS_MOL,     Real<0.01>,   Inherited,     Real<250>,    Inherited) \
  X(QL_DENS_MASS,            QL_REALVARIABLE, Real<1000>,   Real<1e-30>,   Real<5e7>,    Quantity<"MassDensity", "kg/m3", 3, 1>) \
  X(QL_DENS_MASS_LIQ,        QL_DENS_MASS,    Inherited,    Inherited,     Inherited,    Inherited) \
  X(QL_DENS_MASS_VAP,        QL_DENS_MASS,    Real<1>,      Inherited,     Real<1000>,   Inherited) \
  X(QL_DENS_MASS_SOL,        QL_DENS_MASS,    Real<2000>,   Real<250>,     Inherited,    Inherited) \
  X(QL_VOL_MOL,              QL_REALVARIABLE, Real<0.05>,   Real<0.0002>,  Real<1e30>,   Quantity<"MolarVolume", "m3/kmol", 43, 1>) \
  X(QL_VOL_MOL_LIQ,          QL_VOL_MOL,      Real<0.05>,   Real<0.0002>,  Real<1000>,   Inherited) \
  X(QL_VOL_MASS,             QL_REALVARIABLE, Real<0.1>,    Real<2e-8>,    Real<1e30>,   Quantity<"MassSpecificVolume", "m3/kg", 115, 1>) \
  X(QL_MOLWEIGHT,            QL_REALVARIABLE, Real<75>,     Real<1e-5>,    Real<1e10>,   Quantity<"MolarWeight", "kg/kmol", 0, 0>) \
  /* Transport and interface properties */ \
  X(QL_VISCOSITY,            QL_REALVARIABLE, Real<1>,      Real<1e-30>,   Real<100000>, Quantity<"Viscosity", "cP", 26, 2>) \
  X(QL_VISC_LIQ,             QL_VISCOSITY,    Real<1>,      Inherited,     Inherited,    Inherited) \
  X(QL_VISC_VAP,             QL_VISCOSITY,    Real<0.01>,   Inherited,     Inherited,    Inherited) \
  X(QL_CONDUCTIVITY,         QL_REALVARIABLE, Real<1>,      Real<0.001>,   Real<500>,    Quantity<"ThermalConductivity", "W/m/K", 23, 1>) \
  X(QL_SURF_TENS,            QL_REALVARIABLE, Real<0.05>,   Real<0>,       Real<1>,      Quantity<"SurfaceTension", "N/m", 21, 1>) \
  /* Phase equilibrium */ \
  X(QL_K_VALUE,              QL_REALVARIABLE, Real<1>,      Real<1e-14>,   Real<1e30>,   HostDefault) \
  X(QL_FUGACITY,             QL_REALVARIABLE, Real<0.1>,    Real<0>,       Real<10>,     HostDefault) \
  X(QL_FUGA_LIQ,             QL_FUGACITY,     Real<0.5>,    Real<0>,       Real<100>,    HostDefault) \
  X(QL_FUGA_VAP,             QL_FUGACITY,     Real<0.5>,    Real<0>,       Real<10>,     HostDefault) \
  X(QL_ACT_COEFF,            QL_REALVARIABLE, Real<1>,      Real<0>,       Real<30>,     HostDefault) \
  X(QL_ACT_COEFF_LIQ,        QL_ACT_COEFF,    Real<1>,      Real<0>,       Real<30>,     HostDefault) \
  X(QL_PH,                   QL_REALVARIABLE, Real<7>,      Real<-5>,      Real<20>,     HostDefault) \
  /* Composition and concentration */ \
  X(QL_FRACTION,             QL_REALVARIABLE, Real<0.5>,    Real<0>,       Real<1>,      HostDefault) \
  X(QL_MOLEFRACTION,         QL_FRACTION,     Inherited,    Inherited,     Inherited,    Quantity<"MoleFraction", "kmol/kmol", 85, 1>) \
  X(QL_MOLEFRACTION_WIDE,    QL_MOLEFRACTION, Inherited,    Inherited,     Real<1e30>,   Inherited) \
  X(QL_MASSFRACTION,         QL_FRACTION,     Inherited,    Inherited,     Inherited,    Quantity<"MassFraction", "kg/kg", 85, 1>) \
  X(QL_MASSFRACTION_WIDE,    QL_MASSFRACTION, Inherited,    Inherited,     Real<1e30>,   Inherited) \
  X(QL_LIQFRACTION,          QL_FRACTION,     Inherited,    Inherited,     Inherited,    Quantity<"MoleFraction", "kmol/kmol", 85, 1>) \
  X(QL_VAPFRACTION,          QL_FRACTION,     Inherited,    Inherited,     Inherited,    Quantity<"MoleFraction", "kmol/kmol", 85, 1>) \
  X(QL_VAPFRACTION_WIDE,     QL_FRACTION,     Real<0.5>,    Real<-1>,      Real<1001>,   Quantity<"MoleFraction", "kmol/kmol", 85, 1>) \
  X(QL_SOLFRACTION,          QL_FRACTION,     Inherited,    Inherited,     Inherited,    Quantity<"MoleFraction", "kmol/kmol", 85, 1>) \
  X(QL_CAT_FRACTION,         QL_REALVARIABLE, Real<0>,      Real<0>,       Real<1>,      HostDefault) \
  X(QL_PHASEFACTOR,          QL_REALVARIABLE, Real<0>,      Real<0>,       Real<1>,      HostDefault) \
  X(QL_CONC_MOLE,            QL_REALVARIABLE, Real<0.5>,    Real<0>,       Real<5000>,   Quantity<"MolarConcentration", "kmol/m3", 64, 1>) \
  X(QL_CONC_MASS,            QL_REALVARIABLE, Real<10>,     Real<0>,       Real<500000>, Quantity<"MassConcentration", "kg/m3", 58, 1>) \
  X(QL_MOLALITY,             QL_REALVARIABLE, Real<1>,      Real<0>,       Real<1e30>,   Quantity<"MolesPerMass", "mol/kg", 0, 0>) \
  /* Segment and moment quantities */ \
  X(QL_SEG_MASS,             QL_REALVARIABLE, Real<10>,     Real<0>,       Real<1e8>,    HostDefault) \
  X(QL_SMOM_MASS,            QL_REALVARIABLE, Real<10>,     Real<0>,       Real<1e8>,    HostDefault) \
  X(QL_ZMOM_MASS,            QL_REALVARIABLE, Real<0.01>,   Real<0>,       Real<100000>, HostDefault) \
  /* Flows, holdups, geometry, time and general quantities */ \
  X(QL_ANGLE,                QL_REALVARIABLE, Real<0>,      Real<-7>,      Real<7>,      Quantity<"Angle", "rad", 32, 1>) \
  X(QL_ANGLE_RAD,            QL_ANGLE,        Inherited,    Inherited,     Inherited,    Inherited) \
  X(QL_AREA,                 QL_REALVARIABLE, Real<1>,      Real<0>,       Real<1e6>,    Quantity<"Area", "m2", 1, 1>) \
  X(QL_CAPACITYFACTORKVSR,   QL_REALVARIABLE, Real<1e35>,   Real<0>,       Real<2e35>,   Quantity<"Velocity", "m/s", 25, 1>) \
  X(QL_CONTROL_SIGNAL,       QL_REALVARIABLE, Real<1>,      Real<-1e9>,    Real<1e9>,    HostDefault) \
  X(QL_ENTHFLOW,             QL_REALVARIABLE, Real<1>,      Real<-100000>, Real<100000>, Quantity<"HeatFlow", "GJ/hr", 13, 5>) \
  X(QL_ENTHFLOW_SMALL,       QL_REALVARIABLE, Real<1>,      Real<-1e10>,   Real<1e10>,   Quantity<"HeatFlowSmall", "W", 13, 1>) \
  X(QL_FLOW_MASS,            QL_REALVARIABLE, Real<1000>,   Real<0>,       Real<1e10>,   Quantity<"MassFlow", "kg/hr", 10, 3>) \
  X(QL_FLOW_MASS_LIQ,        QL_FLOW_MASS,    Real<1000>,   Real<0>,       Real<1e10>,   Inherited) \
  X(QL_FLOW_MASS_REV,        QL_FLOW_MASS,    Real<1000>,   Real<-1e10>,   Real<1e10>,   Inherited) \
  X(QL_FLOW_MASS_VAP,        QL_FLOW_MASS,    Real<1000>,   Real<0>,       Real<1e10>,   Inherited) \
  X(QL_FLOW_MOL,             QL_REALVARIABLE, Real<10>,     Real<0>,       Real<1e10>,   Quantity<"MoleFlow", "kmol/hr", 11, 3>) \
  X(QL_FLOW_MOL_,            QL_FLOW_MOL,     Inherited,    Real<-1e30>,   Real<1e30>,   Inherited) \
  X(QL_FLOW_MOL_LIQ,         QL_FLOW_MOL,     Real<10>,     Real<0>,       Real<1e10>,   Inherited) \
  X(QL_FLOW_MOL_REV,         QL_FLOW_MOL,     Real<10>,     Real<-1e10>,   Real<1e10>,   Inherited) \
  X(QL_FLOW_MOL_VAP,         QL_FLOW_MOL,     Real<10>,     Real<0>,       Real<1e10>,   Inherited) \
  X(QL_FLOW_VOL,             QL_REALVARIABLE, Real<1>,      Real<0>,       Real<1e12>,   Quantity<"VolumetricFlow", "m3/hr", 12, 7>) \
  X(QL_FLOW_VOL_LIQ,         QL_FLOW_VOL,     Real<1>,      Real<0>,       Real<1e12>,   Inherited) \
  X(QL_FLOW_VOL_REV,         QL_FLOW_VOL,     Real<1>,      Real<-1e12>,   Real<1e12>,   Inherited) \
  X(QL_FLUX_MASS,            QL_REALVARIABLE, Real<1>,      Real<-1e6>,    Real<1e6>,    Quantity<"MassFlux", "kg/s/m2", 70, 1>) \
  X(QL_HEAT_REACT,           QL_REALVARIABLE, Real<1>,      Real<-100>,    Real<100>,    Quantity<"HeatOfReaction", "GJ/m3/hr", 122, 6>) \
  X(QL_HEAT_TRANS_COEFF,     QL_REALVARIABLE, Real<1>,      Real<0>,       Real<1000>,   Quantity<"HeatTransferCoeff", "kW/m2/K", 16, 7>) \
  X(QL_HOLDUP_HEAT,          QL_REALVARIABLE, Real<1>,      Real<-1e10>,   Real<1e10>,   Quantity<"Energy", "GJ", 5, 7>) \
  X(QL_HOLDUP_MASS,          QL_REALVARIABLE, Real<2.5>,    Real<0>,       Real<1e10>,   Quantity<"Mass", "kg", 18, 1>) \
  X(QL_HOLDUP_MOL,           QL_REALVARIABLE, Real<2.5>,    Real<0>,       Real<1e10>,   Quantity<"Moles", "kmol", 51, 1>) \
  X(QL_HOLDUP_MOL_LIQ,       QL_HOLDUP_MOL,   Real<2.5>,    Real<0>,       Real<1e10>,   Inherited) \
  X(QL_LENGTH,               QL_REALVARIABLE, Real<1>,      Real<0>,       Real<5e6>,    Quantity<"Length", "m", 17, 1>) \
  X(QL_LENGTHKVSR,           QL_REALVARIABLE, Real<1>,      Real<0>,       Real<2e35>,   Quantity<"Length", "m", 17, 1>) \
  X(QL_MASS,                 QL_REALVARIABLE, Real<10>,     Real<0>,       Real<1e10>,   Quantity<"Mass", "kg", 18, 1>) \
  X(QL_NOTYPE,               QL_REALVARIABLE, Real<1>,      Real<-1e30>,   Real<1e30>,   HostDefault) \
  X(QL_PACKINGFACTOR,        QL_REALVARIABLE, Real<25>,     Real<0>,       Real<1000>,   Quantity<"PackingFactor", "1/m", 76, 1>) \
  X(QL_PACKINGFACTORKVSR,    QL_REALVARIABLE, Real<1e35>,   Real<0>,       Real<2e35>,   Quantity<"PackingFactor", "1/m", 76, 1>) \
  X(QL_PERCENT,              QL_REALVARIABLE, Real<50>,     Real<0>,       Real<100>,    Quantity<"Percent", "%", 85, 2>) \
  X(QL_PERCENTU,             QL_PERCENT,      Real<1>,      Real<-1e9>,    Real<1e9>,    Inherited) \
  X(QL_POSITIVE,             QL_REALVARIABLE, Real<1>,      Real<1e-9>,    Real<1e9>,    HostDefault) \
  X(QL_POS_LARGE,            QL_POSITIVE,     Inherited,    Real<0>,       Real<1e30>,   HostDefault) \
  X(QL_POS_SMALL,            QL_POSITIVE,     Inherited,    Real<0>,       Real<500>,    HostDefault) \
  X(QL_PRESS_DROP_COEFF2,    QL_REALVARIABLE, Real<1>,      Real<0>,       Real<1e30>,   Quantity<"PressureDropCoeff2", "bar hr2/kg/m3", 0, 0>) \
  X(QL_RATIO_,               QL_REALVARIABLE, Real<1>,      Real<0>,       Real<1000>,   HostDefault) \
  X(QL_REACTION,             QL_REALVARIABLE, Real<10>,     Real<-1e20>,   Real<1e20>,   Quantity<"MolarReactionRate", "kmol/hr/m3", 123, 3>) \
  X(QL_SCALE_RESISTANCE,     QL_REALVARIABLE, Real<1>,      Real<0>,       Real<1000>,   Quantity<"ScaleResistance", "m2 K/kW", 87, 7>) \
  X(QL_SPEC_SURFACE_VOL,     QL_REALVARIABLE, Real<100000>, Real<0>,       Real<1e15>,   Quantity<"SpecificSurfaceVol", "m2/m3", 67, 1>) \
  X(QL_SPEC_SURFACE_VOLKVSR, QL_REALVARIABLE, Real<100000>, Real<0>,       Real<2e35>,   Quantity<"SpecificSurfaceVol", "m2/m3", 67, 1>) \
  X(QL_TIMEMIN,              QL_REALVARIABLE, Real<1>,      Real<0>,       Real<1e6>,    Quantity<"TimeMin", "min", 24, 5>) \
  X(QL_TIME_,                QL_REALVARIABLE, Real<0.0001>, Real<0>,       Real<1e8>,    Quantity<"Time", "hr", 24, 2>) \
  X(QL_VELOCITY,             QL_REALVARIABLE, Real<1>,      Real<0>,       Real<100000>, Quantity<"Velocity", "m/s", 25, 1>) \
  X(QL_VEL_ANGULAR,          QL_REALVARIABLE, Real<5000>,   Real<0>,       Real<100000>, Quantity<"AngularVelocityRPM", "rpm", 28, 2>) \
  X(QL_VOLUME,               QL_REALVARIABLE, Real<10>,     Real<0>,       Real<1e10>,   Quantity<"Volume", "m3", 27, 1>)
// clang-format on

QL_VARIABLE_TYPE_TABLE(QL_NUMERIC_TYPE)
