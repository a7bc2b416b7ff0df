// The incremental (velocity-form) PID controller. It scales PV, the set point
// and the output to percent of their ranges, filters PV and the set point,
// forms the rates of the proportional, integral and derivative actions of the
// algorithm chosen (Ideal, Series, Parallel or one of three vendor forms),
// combines them with the action into the output's rate DOP, limits the
// integral action outside the output range, and integrates OPMAN, from which
// OP follows in the automatic, manual and relay modes. In the steady-state
// solution mode (SOLMODE within TOL of 1) steady-state conditions replace the
// integration. Rates are per hour: TIMESCALER holds the seconds per model
// time unit, times are in minutes.
#pragma once

#include "../../frame/frame.h"
#include "../../frame/table_helpers.h"
#include "../../types/parameter_types.h"
#include "../../types/string_parameter_types.h"
#include "../../types/variable_types.h"

// clang-format off
QL_STRING_PARAMETER_TYPE(QL_ACTIONTYPE_PIDINCR, Text<"Direct">, Literal<R"(Direct"Reverse")">)
QL_STRING_PARAMETER_TYPE(QL_ALGORITHMTYPE_PIDINCR, Text<"Ideal">,
                         Literal<R"(Ideal"Parallel"Series"Vendor-Foxboro"Vendor-Honeywell"Vendor-Yokogawa")">)
QL_STRING_PARAMETER_TYPE(QL_FOXBOROTYPE_PIDINCR, Text<"PID">, Literal<R"(I"NI-PID"P"PD"PI"PID")">)
QL_STRING_PARAMETER_TYPE(QL_HONEYWELLTYPE_PIDINCR, Text<"Non-Interactive A">,
                         Literal<R"(Interactive A"Interactive B"Interactive C"Interactive D"Non-Interactive A"Non-Interactive B"Non-Interactive C"Non-Interactive D")">)
QL_STRING_PARAMETER_TYPE(QL_YOKOGAWATYPE_PIDINCR, Text<"PID">, Literal<R"(I-PD"PI-D"PID")">)
// clang-format on

// The members in declaration and registration order: kind, name, class,
// description and the sibling property whose unit of measure the member takes
// (nullptr for none).
// clang-format off
#define QL_PIDINCR_MEMBERS(ROW) \
  ROW(GLOBAL, GLOBALTIMESCALER, QL_TIMESCALERPARAMETER,   "Seconds per model time unit", nullptr) \
  ROW(OWN,    MODEL_TYPE,       QL_STRINGPARAMETER,       nullptr, nullptr) \
  ROW(OWN,    HAVEINITIAL,      QL_LOGICALPARAMETER,      nullptr, nullptr) \
  ROW(OWN,    ACTION,           QL_ACTIONTYPE_PIDINCR,    "Controller action", nullptr) \
  ROW(OWN,    ALGORITHM,        QL_ALGORITHMTYPE_PIDINCR, "Controller algorithm", nullptr) \
  ROW(OWN,    INITMASTER,       QL_YESNO,                 nullptr, nullptr) \
  ROW(OWN,    PVCLIPPING,       QL_YESNO,                 "Clip PV between min and max", nullptr) \
  ROW(OWN,    SPCLIPPING,       QL_YESNO,                 "Clip SP between min and max", nullptr) \
  ROW(OWN,    OPCLIPPING,       QL_YESNO,                 "Clip output between min and max", nullptr) \
  ROW(OWN,    PVTRACK,          QL_YESNO,                 "SP tracks PV when in manual", nullptr) \
  ROW(OWN,    TOL,              QL_REALPARAMETER,         nullptr, nullptr) \
  ROW(OWN,    PERCENT,          QL_LOGICALPARAMETER,      nullptr, nullptr) \
  ROW(OWN,    PERCENTSP,        QL_LOGICALPARAMETER,      nullptr, nullptr) \
  ROW(OWN,    PERCENTPV,        QL_LOGICALPARAMETER,      nullptr, nullptr) \
  ROW(OWN,    PERCENTOP,        QL_LOGICALPARAMETER,      nullptr, nullptr) \
  ROW(OWN,    TIMESCALER,       QL_TIMESCALERPARAMETER,   nullptr, nullptr) \
  ROW(OWN,    PV,               QL_CONTROL_SIGNAL,        "Process variable", nullptr) \
  ROW(OWN,    SPREMOTE,         QL_CONTROL_SIGNAL,        "Remote setpoint", "PV") \
  ROW(OWN,    OP,               QL_CONTROL_SIGNAL,        "Controller output", nullptr) \
  ROW(OWN,    SP,               QL_CONTROL_SIGNAL,        "Set point", "PV") \
  ROW(OWN,    AUTOMAN,          QL_FRACTION,              "0=Auto, 1=Manual, 2=Relay", nullptr) \
  ROW(OWN,    CASCADE,          QL_FRACTION,              "0=Use local SP, 1=Use remote SP", nullptr) \
  ROW(OWN,    SPO,              QL_CONTROL_SIGNAL,        "Steady state set point", "PV") \
  ROW(OWN,    DBLOW,            QL_PERCENT,               "Lower dead band as % of PV range", nullptr) \
  ROW(OWN,    DBHI,             QL_PERCENT,               "Upper dead band as % of PV range", nullptr) \
  ROW(OWN,    GAIN,             QL_CONTROL_SIGNAL,        "Gain", nullptr) \
  ROW(OWN,    INTEGRALTIME,     QL_TIMEMIN,               "Integral time", nullptr) \
  ROW(OWN,    DERIVTIME,        QL_TIMEMIN,               "Derivative time", nullptr) \
  ROW(OWN,    OPMAN,            QL_CONTROL_SIGNAL,        "Manual/initial output", "OP") \
  ROW(OWN,    OPSS,             QL_CONTROL_SIGNAL,        "Steady state manual output", "OP") \
  ROW(OWN,    OPMIN,            QL_CONTROL_SIGNAL,        "Output range minimum", "OP") \
  ROW(OWN,    OPMAX,            QL_CONTROL_SIGNAL,        "Output range maximum", "OP") \
  ROW(OWN,    PVMIN,            QL_CONTROL_SIGNAL,        "PV range minimum", "PV") \
  ROW(OWN,    PVMAX,            QL_CONTROL_SIGNAL,        "PV range maximum", "PV") \
  ROW(OWN,    PVFILTER,         QL_TIMEMIN,               "PV filter time constant", nullptr) \
  ROW(OWN,    ALPHA,            QL_FRACTION,              "Derivative term filter constant", nullptr) \
  ROW(OWN,    BETA,             QL_FRACTION,              "Proportional term SP change filter", nullptr) \
  ROW(OWN,    GAMMA,            QL_FRACTION,              "Derivative term SP change filter", nullptr) \
  ROW(OWN,    H,                QL_PERCENT,               "Amplitude for relay controller", nullptr) \
  ROW(OWN,    SPFILTER,         QL_REALPARAMETER,         nullptr, nullptr) \
  ROW(OWN,    OPS,              QL_PERCENTU,              "Scaled output signal", nullptr) \
  ROW(OWN,    PVS,              QL_PERCENTU,              "Scaled input signal", nullptr) \
  ROW(OWN,    PVSTEAR,          QL_PERCENTU,              nullptr, nullptr) \
  ROW(OWN,    PVSF,             QL_PERCENTU,              nullptr, nullptr) \
  ROW(OWN,    SPS,              QL_PERCENTU,              "Scaled current set point", nullptr) \
  ROW(OWN,    OPMANS,           QL_PERCENTU,              nullptr, nullptr) \
  ROW(OWN,    ERRDERIVF,        QL_CONTROL_SIGNAL,        nullptr, nullptr) \
  ROW(OWN,    SPSF,             QL_CONTROL_SIGNAL,        nullptr, nullptr) \
  ROW(OWN,    DPROPTERM,        QL_CONTROL_SIGNAL,        nullptr, nullptr) \
  ROW(OWN,    DINTTERM,         QL_CONTROL_SIGNAL,        nullptr, nullptr) \
  ROW(OWN,    DINTTERMARW,      QL_CONTROL_SIGNAL,        nullptr, nullptr) \
  ROW(OWN,    DDERIVTERM,       QL_CONTROL_SIGNAL,        nullptr, nullptr) \
  ROW(OWN,    DOP,              QL_CONTROL_SIGNAL,        nullptr, nullptr) \
  ROW(OWN,    SOLMODE,          QL_NOTYPE,                nullptr, nullptr) \
  ROW(OWN,    USEPVFILTER,      QL_YESNO,                 "Use QLN/QX PVFilter, limited option for Honeywell and Yokogawa", nullptr) \
  ROW(OWN,    HONEYWELL_TYPE,   QL_HONEYWELLTYPE_PIDINCR, "Honeywell PID equation type", nullptr) \
  ROW(OWN,    HONEYWELL_K,      QL_CONTROL_SIGNAL,        "Gain - Honeywell", nullptr) \
  ROW(OWN,    HONEYWELL_T1,     QL_TIMEMIN,               "Integral time - Honeywell", nullptr) \
  ROW(OWN,    HONEYWELL_T2,     QL_TIMEMIN,               "Derivative time - Honeywell", nullptr) \
  ROW(OWN,    HONEYWELL_A,      QL_FRACTION,              "Derivative term filter constant, 1/a is the high-frequency gain or rate amplitude - Honeywell", nullptr) \
  ROW(OWN,    HONEYWELL_D2OP,   QL_CONTROL_SIGNAL,        nullptr, nullptr) \
  ROW(OWN,    OPSF,             QL_PERCENTU,              nullptr, nullptr) \
  ROW(OWN,    FOXBORO_TYPE,     QL_FOXBOROTYPE_PIDINCR,   "Foxboro PID equation type", nullptr) \
  ROW(OWN,    FOXBORO_P,        QL_CONTROL_SIGNAL,        "Proportional band - Foxboro", nullptr) \
  ROW(OWN,    FOXBORO_I,        QL_TIMEMIN,               "Integral time - Foxboro", nullptr) \
  ROW(OWN,    FOXBORO_D,        QL_TIMEMIN,               "Derivative time - Foxboro", nullptr) \
  ROW(OWN,    FOXBORO_A,        QL_FRACTION,              "Setpoint lead/lag ratio - Foxboro", nullptr) \
  ROW(OWN,    FOXBORO_FR,       QL_NOTYPE,                "Scaled MULTIN - Foxboro", nullptr) \
  ROW(OWN,    FOXBORO_KD,       QL_CONTROL_SIGNAL,        "Derivative gain - Foxboro", nullptr) \
  ROW(OWN,    FOXBORO_M,        QL_PERCENTU,              "Scaled output signal - Foxboro", nullptr) \
  ROW(OWN,    FOXBORO_MF,       QL_PERCENTU,              "Modified output signal, mf = m * fr - Foxboro", nullptr) \
  ROW(OWN,    FOXBORO_MB,       QL_PERCENTU,              "Modified output signal, mb = mf + b - Foxboro", nullptr) \
  ROW(OWN,    FOXBORO_TAU,      QL_NOTYPE,                nullptr, nullptr) \
  ROW(OWN,    FOXBORO_B,        QL_NOTYPE,                "B = KBIAS (BIAS + BBIAS) - Foxboro", nullptr) \
  ROW(OWN,    FOXBORO_D2CF,     QL_NOTYPE,                nullptr, nullptr) \
  ROW(OWN,    YOKOGAWA_TYPE,    QL_YOKOGAWATYPE_PIDINCR,  "Yokogawa PID equation type", nullptr) \
  ROW(OWN,    YOKOGAWA_KP,      QL_CONTROL_SIGNAL,        "Gain - Yokogawa", nullptr) \
  ROW(OWN,    YOKOGAWA_TI,      QL_TIMEMIN,               "Integral time - Yokogawa", nullptr) \
  ROW(OWN,    YOKOGAWA_TD,      QL_TIMEMIN,               "Derivative time - Yokogawa", nullptr) \
  ROW(OWN,    YOKOGAWA_PB,      QL_CONTROL_SIGNAL,        "Proportional band - Yokogawa", nullptr) \
  ROW(OWN,    YOKOGAWA_SH,      QL_CONTROL_SIGNAL,        "PV scale high limit, equivalent to PVmax - Yokogawa", "PV") \
  ROW(OWN,    YOKOGAWA_SL,      QL_CONTROL_SIGNAL,        "PV scale low limit, equivalent to PVmin - Yokogawa", "PV") \
  ROW(OWN,    YOKOGAWA_MSH,     QL_CONTROL_SIGNAL,        "MV scale high limit, equivalent to OPmax - Yokogawa", "OP") \
  ROW(OWN,    YOKOGAWA_MSL,     QL_CONTROL_SIGNAL,        "MV scale low limit, equivalent to OPmin - Yokogawa", "OP") \
  ROW(OWN,    YOKOGAWA_KS,      QL_NOTYPE,                "Scale conversion coefficient", nullptr) \
  ROW(OWN,    OPMODE,           QL_FRACTION,              "OP ramp switch (OP=OPfixed if OPmode=1 and AutoMan=1)", nullptr) \
  ROW(OWN,    OPFIXED,          QL_CONTROL_SIGNAL,        "Manual/initial output", "OP")
// clang-format on

class QL_PIDINCR : public QL_Generated<QL_PIDINCR, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_PIDINCR)
  static const char* IdentityText() { return "Model PIDINCR\tV12"; }

  QL_PIDINCR_MEMBERS(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
  const char16_t* Script(const char16_t* name, int flag) override;

  // The algorithm family that ALGORITHM selects: the standard forms (Ideal,
  // Series, Parallel) or one of the vendor forms.
  enum class Family { Standard, Foxboro, Honeywell, Yokogawa };
  Family FamilyOf(EquationBuilder& b);
  // The standard and Foxboro forms build their integral change from SP - PV;
  // the Honeywell and Yokogawa forms from PV - SP.
  static bool FromSetPoint(Family f) { return f == Family::Standard || f == Family::Foxboro; }

  // What a row of one of the form tables serves: a family, within it an
  // ALGORITHM (null: any) and the family's vendor types (a set literal of
  // FOXBORO_TYPE, HONEYWELL_TYPE or YOKOGAWA_TYPE values; null: any).
  struct Form {
    Family family;
    const char* algorithm;
    const char* types;
  };
  // The first row whose form the settings select, or null.
  template <class Row, size_t N>
  const Row* Select(EquationBuilder& b, const Row (&rows)[N]) {
    const Family family = FamilyOf(b);
    for (const Row& row : rows) {
      const Form& f = row.form;
      if (f.family == family && (!f.algorithm || b.Is(ALGORITHM, f.algorithm)) &&
          (!f.types || QL_In(VendorType(b, family), f.types)))
        return &row;
    }
    return nullptr;
  }
  // The vendor type of the family's form ("" for the standard forms).
  const char* VendorType(EquationBuilder& b, Family f);

 private:
  // Refuses, before anything is declared, settings that would divide by zero.
  void Refusals(EquationBuilder& b);
  // Groups +760 to +767: solution mode, scaled signals, vendor parameters,
  // PV filters and the set point.
  void Scaling(EquationBuilder& b);
  void SetPoint(EquationBuilder& b);
  // Groups +768 to +771: set-point filter and the rates of the three actions.
  void Terms(EquationBuilder& b);
  // Groups +772 to +776: output rate, anti-windup, OPMAN, the copy of PVS and OP.
  void Output(EquationBuilder& b);

  // abs(-1.0 + SOLMODE) > TOL: a dynamic solution mode.
  Ex Dynamic();
  // AUTOMAN > 0.5 and AUTOMAN < 1.5: manual.
  Ex Manual();
};
