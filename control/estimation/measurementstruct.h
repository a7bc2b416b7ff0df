// One measured data set of an experiment: the measured quantity (its kind),
// the component, stream and phase it concerns, the times of its points, and
// for each of fifteen kinds a count, a count set and arrays of measured and
// predicted values (seven kinds also of absolute residuals). The assignments
// size every array, select the kind that MEASUREMENT names and work out its
// absolute residuals, percent errors, root-mean-square error, standardised
// residuals, largest measured magnitude and weight. No equations.
#pragma once

#include "../../frame/frame.h"
#include "../../frame/table_helpers.h"
#include "../../types/parameter_types.h"
#include "../../types/string_parameter_types.h"
#include "../../types/variable_types.h"

template <class T>
using QL_MeasurementArray = QL_ARRAY_I<T, T>;

// The kind table, one row per kind:
//   ID      names the kind's arrays: ID##VALUES (measured), ID##VALUESCALC
//           (predicted) and ABSRESIDUALS##ID (absolute residuals)
//   WORD    the value of MEASUREMENT that selects the kind
//   COUNT   its count; COUNT##SET is its count set
//   T       the element class of its arrays
//   NAME    the text VALUEPATH takes; MaxAbs##NAME is its largest-absolute-value function
//   LAYOUT  its arrays in registration order: TRIPLE measured, predicted,
//           residuals; PAIR measured, predicted; RESFIRST measured, residuals,
//           predicted; each array over a generated set of its own. HELD as
//           TRIPLE, all three over the count set itself
//   WHAT    the quantity the predicted values' description names
//   LOWER0  1 when the statements also set its arrays' lower bounds to 0
// then the numbers of the statements of its block in the kind chain:
// N := NPTS, MAXMEAS, ABSRESIDUALS, its own residuals, PERCENTERROR,
// VALUEPATH, else N := 0 (0 for a step the block does not have).
// PART picks what a row gives: QL_MEAS_COUNT the kind's count and count set
// (to C, with every column), QL_MEAS_ARRAYS its arrays (to A, one call each).
// clang-format off
#define QL_MEASKIND_DUTY(PART, C, A)         PART(C, A, DUTY,         "Duty",                NDUTY,         QL_ENTHFLOW_SMALL, DutyValues,         TRIPLE,   "duty",                  0, 109, 110, 111, 112, 114, 113, 115)
#define QL_MEASKIND_TEMPERATURE(PART, C, A)  PART(C, A, TEMPERATURE,  "Temperature",         NTEMP,         QL_TEMPERATURE,    TemperatureValues,  TRIPLE,   "temperature",           0, 116, 117, 118, 119, 120, 121, 122)
#define QL_MEASKIND_PRESSURE(PART, C, A)     PART(C, A, PRESSURE,     "Pressure",            NPRES,         QL_PRESSURE,       PressureValues,     TRIPLE,   "temperature",           0, 123, 124, 125, 126, 127, 128, 129)
#define QL_MEASKIND_MOLEFRAC(PART, C, A)     PART(C, A, MOLEFRAC,     "Mole fraction",       NMOLEFRAC,     QL_MOLEFRACTION,   MoleFracValues,     PAIR,     "mole fraction",         0, 130, 131, 132,   0, 133, 134, 135)
#define QL_MEASKIND_MASSFRAC(PART, C, A)     PART(C, A, MASSFRAC,     "Mass fraction",       NMASSFRAC,     QL_MASSFRACTION,   MassFracValues,     PAIR,     "mass fraction",         0, 136, 137, 138,   0, 139, 140, 141)
#define QL_MEASKIND_MOLARHOLDUP(PART, C, A)  PART(C, A, MOLARHOLDUP,  "Molar holdup",        NMOLARHOLDUP,  QL_HOLDUP_MOL,     MolarHoldupValues,  HELD,     "molar holdup",          0, 142, 143, 144, 145, 146, 147, 148)
#define QL_MEASKIND_MASSHOLDUP(PART, C, A)   PART(C, A, MASSHOLDUP,   "Mass holdup",         NMASSHOLDUP,   QL_HOLDUP_MASS,    MassHoldupValues,   HELD,     "mass holdup",           0, 149, 150, 151, 152, 153, 154, 155)
#define QL_MEASKIND_MOLARCONC(PART, C, A)    PART(C, A, MOLARCONC,    "Molar concentration", NMOLARCONC,    QL_DENS_MOL,       MolarConcValues,    TRIPLE,   "molar concentration",   1, 156, 157, 158, 159, 160, 161, 162)
#define QL_MEASKIND_MASSCONC(PART, C, A)     PART(C, A, MASSCONC,     "Mass concentration",  NMASSCONC,     QL_DENS_MASS,      MassConcValues,     RESFIRST, "mass concentration",    1, 163, 164, 165, 166, 167, 168, 169)
#define QL_MEASKIND_MOLEFLOW(PART, C, A)     PART(C, A, MOLEFLOW,     "Mole flow",           NMOLEFLOW,     QL_FLOW_MOL,       MoleFlowValues,     PAIR,     "mole flow",             0, 178, 179,   0,   0,   0, 180, 181)
#define QL_MEASKIND_MASSFLOW(PART, C, A)     PART(C, A, MASSFLOW,     "Mass flow",           NMASSFLOW,     QL_FLOW_MASS,      MassFlowValues,     PAIR,     "mass flow",             0, 170, 171,   0,   0,   0, 172, 173)
#define QL_MEASKIND_VOLUMEFLOW(PART, C, A)   PART(C, A, VOLUMEFLOW,   "Volume flow",         NVOLFLOW,      QL_FLOW_VOL,       VolumeFlowValues,   PAIR,     "volume flow",           0, 174, 175,   0,   0,   0, 176, 177)
#define QL_MEASKIND_MOLEDOSAGE(PART, C, A)   PART(C, A, MOLEDOSAGE,   "Mole dosage",         NMOLEDOSAGE,   QL_HOLDUP_MOL,     MoleDosageValues,   PAIR,     "mole dosage",           0, 190, 191,   0,   0,   0, 192, 193)
#define QL_MEASKIND_MASSDOSAGE(PART, C, A)   PART(C, A, MASSDOSAGE,   "Mass dosage",         NMASSDOSAGE,   QL_HOLDUP_MASS,    MassDosageValues,   PAIR,     "mass dosage",           0, 182, 183,   0,   0,   0, 184, 185)
#define QL_MEASKIND_VOLUMEDOSAGE(PART, C, A) PART(C, A, VOLUMEDOSAGE, "Volume dosage",       NVOLUMEDOSAGE, QL_VOLUME,         VolumeDosageValues, PAIR,     "volume dosage",         0, 186, 187,   0,   0,   0, 188, 189)
// clang-format on

#define QL_MEAS_COUNT(C, A, ID, WORD, COUNT, T, NAME, LAYOUT, WHAT, LOWER0, ...) \
  C(ID, WORD, COUNT, NAME, LAYOUT, __VA_ARGS__)
#define QL_MEAS_ARRAYS(C, A, ID, WORD, COUNT, T, NAME, LAYOUT, WHAT, LOWER0, ...) \
  QL_MEAS_LAYOUT_##LAYOUT(A, ID, T, COUNT, "Predicted values of " WHAT " after the estimation", LOWER0)
// A(KIND, ARRAY, T, DESCRIPTION, COUNT, LOWER0), KIND SERIES (over its
// generated set) or HELD (over the count set).
#define QL_MEAS_LAYOUT_TRIPLE(A, ID, T, COUNT, DESC, LOWER0) \
  A(SERIES, ID##VALUES, T, nullptr, COUNT, LOWER0)           \
  A(SERIES, ID##VALUESCALC, T, DESC, COUNT, LOWER0)          \
  A(SERIES, ABSRESIDUALS##ID, T, nullptr, COUNT, LOWER0)
#define QL_MEAS_LAYOUT_PAIR(A, ID, T, COUNT, DESC, LOWER0) \
  A(SERIES, ID##VALUES, T, nullptr, COUNT, LOWER0)         \
  A(SERIES, ID##VALUESCALC, T, DESC, COUNT, LOWER0)
#define QL_MEAS_LAYOUT_RESFIRST(A, ID, T, COUNT, DESC, LOWER0) \
  A(SERIES, ID##VALUES, T, nullptr, COUNT, LOWER0)             \
  A(SERIES, ABSRESIDUALS##ID, T, nullptr, COUNT, LOWER0)       \
  A(SERIES, ID##VALUESCALC, T, DESC, COUNT, LOWER0)
#define QL_MEAS_LAYOUT_HELD(A, ID, T, COUNT, DESC, LOWER0) \
  A(HELD, ID##VALUES, T, nullptr, COUNT, LOWER0)           \
  A(HELD, ID##VALUESCALC, T, DESC, COUNT, LOWER0)          \
  A(HELD, ABSRESIDUALS##ID, T, nullptr, COUNT, LOWER0)

// The kinds in registration order: each kind's count and count set, then its
// arrays; mass flow and volume flow form one block that starts with both counts.
#define QL_MEAS_KIND(ID, C, A) QL_MEASKIND_##ID(QL_MEAS_COUNT, C, A) QL_MEASKIND_##ID(QL_MEAS_ARRAYS, C, A)
#define QL_MEASUREMENT_FAMILY(C, A)                                                             \
  QL_MEAS_KIND(DUTY, C, A)                                                                      \
  QL_MEAS_KIND(TEMPERATURE, C, A)                                                               \
  QL_MEAS_KIND(PRESSURE, C, A)                                                                  \
  QL_MEAS_KIND(MOLEFRAC, C, A)                                                                  \
  QL_MEAS_KIND(MASSFRAC, C, A)                                                                  \
  QL_MEAS_KIND(MOLARHOLDUP, C, A)                                                               \
  QL_MEAS_KIND(MASSHOLDUP, C, A)                                                                \
  QL_MEAS_KIND(MOLARCONC, C, A)                                                                 \
  QL_MEAS_KIND(MASSCONC, C, A)                                                                  \
  QL_MEAS_KIND(MOLEFLOW, C, A)                                                                  \
  QL_MEASKIND_MASSFLOW(QL_MEAS_COUNT, C, A) QL_MEASKIND_VOLUMEFLOW(QL_MEAS_COUNT, C, A)         \
  QL_MEASKIND_MASSFLOW(QL_MEAS_ARRAYS, C, A) QL_MEASKIND_VOLUMEFLOW(QL_MEAS_ARRAYS, C, A)       \
  QL_MEAS_KIND(MOLEDOSAGE, C, A)                                                                \
  QL_MEAS_KIND(MASSDOSAGE, C, A)                                                                \
  QL_MEAS_KIND(VOLUMEDOSAGE, C, A)
#define QL_MEAS_NONE(...)

// The members before and after the kinds, as member-table rows (frame/table_helpers.h).
#define QL_MEASUREMENT_HEAD(ROW)                                      \
  ROW(OWN, MEASUREMENT, QL_MEASTYPE, nullptr)                         \
  ROW(OWN, COMPONENTID, QL_COMPONENTIDPARAM, nullptr)                 \
  ROW(OWN, STREAMID, QL_STREAMIDPARAM, nullptr)                       \
  ROW(OWN, PHASE, QL_STREAMPHASETYPE, nullptr)                        \
  ROW(OWN, NPTS, QL_INTEGERPARAMETER, nullptr)                        \
  ROW(OWN, NPTSSET, QL_INTEGERSET, nullptr)                           \
  ROW(INDEXED, TIMES, QL_MeasurementArray<QL_TIME_>, nullptr)
#define QL_MEASUREMENT_TAIL(ROW)                                                                                   \
  ROW(OWN, EXCLUDEFROMEXPERIMENT, QL_LOGICALPARAMETER, nullptr)                                                    \
  ROW(INDEXED, LOC, QL_MeasurementArray<QL_INTEGERPARAMETER>,                                                      \
      "Row number of a measurement row in the experiment table")                                                   \
  ROW(OWN, DESC, QL_STRINGPARAMETER, nullptr)                                                                      \
  ROW(INDEXED, ABSRESIDUALS, QL_MeasurementArray<QL_REALVARIABLE>, nullptr)                                        \
  ROW(INDEXED, STDRESIDUALS, QL_MeasurementArray<QL_REALVARIABLE>, nullptr)                                        \
  ROW(INDEXED, PERCENTERROR, QL_MeasurementArray<QL_REALVARIABLE>, nullptr)                                        \
  ROW(OWN, RMSERROR, QL_REALVARIABLE, nullptr)                                                                     \
  ROW(OWN, STANDARD_ERROR, QL_REALVARIABLE, nullptr)                                                               \
  ROW(OWN, WEIGHT, QL_REALVARIABLE, nullptr)                                                                       \
  ROW(OWN, MAXMEAS, QL_REALVARIABLE, nullptr)                                                                      \
  ROW(OWN, VARNAME, QL_STRINGPARAMETER, "Dummy parameter used to hold variable name in the Simulate_Experiment script") \
  ROW(OWN, VALUEPATH, QL_STRINGPARAMETER,                                                                          \
      "Dummy parameter used to hold path of variable (TemperatureValues etc) containing the measured values")

#define QL_MEAS_DECLARE_COUNT(ID, WORD, COUNT, ...) \
  QL_INTEGERPARAMETER COUNT{true};                  \
  QL_INTEGERSET COUNT##SET;
#define QL_MEAS_DECLARE_ARRAY(KIND, NAME, T, DESC, COUNT, LOWER0) QL_MEAS_DECLARE_##KIND(NAME, T)
#define QL_MEAS_DECLARE_SERIES(NAME, T) QL_MEMBER_DECL_INDEXED(NAME, QL_MeasurementArray<T>)
#define QL_MEAS_DECLARE_HELD(NAME, T) QL_MeasurementArray<T> NAME;
#define QL_MEAS_DECLARE_MAXABS(ID, WORD, COUNT, NAME, ...) double MaxAbs##NAME(int index, double value);

// One row of the kind table as the statements read it (defined with the table
// in the type's source).
struct QL_MeasurementKind;

class QL_MEASUREMENTSTRUCT : public QL_Generated<QL_MEASUREMENTSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_MEASUREMENTSTRUCT)
  static const char* IdentityText() { return "Structure MEASUREMENTSTRUCT\tV12"; }

  QL_MEASUREMENT_HEAD(QL_MEMBER_DECLARE)
  QL_MEASUREMENT_FAMILY(QL_MEAS_DECLARE_COUNT, QL_MEAS_DECLARE_ARRAY)
  QL_MEASUREMENT_TAIL(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  // The element steps of the selected kind's block and the statistics, once
  // the second pass has sized the kind's arrays to its new count.
  void SubmodelAssignments(QL_Assigner& s);

  // The largest absolute measured value of a kind (index -1), or whether the
  // absolute value at zero-based position index equals value (1.0 or 0.0);
  // -1.7976931348623157e308 when there is no such element.
  QL_MEASUREMENT_FAMILY(QL_MEAS_DECLARE_MAXABS, QL_MEAS_NONE)
  // The sum of ABSRESIDUALS(i) squared over 1 to NPTS.
  double SumSquaredAbsResiduals();

 private:
  double MaxAbsValues(const QL_MeasurementKind& kind, int index, double value);
  // The range R over which the statements address a kind's arrays: 1 to its
  // count, or the members of the count set for the two holdup kinds.
  QL_SetValue Range(const QL_MeasurementKind& kind);
  // 1 to NPTS: the range of ABSRESIDUALS, STDRESIDUALS and PERCENTERROR.
  QL_IntSetValue Points();
  bool Selects(const QL_MeasurementKind& kind);
  void KindResults(QL_Assigner& s, const QL_MeasurementKind& kind);
  void Statistics(QL_Assigner& s);
};
