// The PID controller: registration, assignments, scripts, the refusals and
// the order of its equation blocks. The blocks are in the pidincr_* sources.
#include "pidincr.h"

#include <sstream>
#include <string>

#include "../../frame/scripts.h"
#include "../../frame/statements.h"

QL_GENERATED_DEFINE(QL_PIDINCR)
QL_TYPE_DEFINE(QL_ACTIONTYPE_PIDINCR)
QL_TYPE_DEFINE(QL_ALGORITHMTYPE_PIDINCR)
QL_TYPE_DEFINE(QL_FOXBOROTYPE_PIDINCR)
QL_TYPE_DEFINE(QL_HONEYWELLTYPE_PIDINCR)
QL_TYPE_DEFINE(QL_YOKOGAWATYPE_PIDINCR)

namespace {

// An own member, registered with the sibling whose unit it takes when it has one.
QL_Registrar& RegisterMember(QL_Registrar& r, QL_Type& m, const char* name, const char* desc, const char* unit) {
  return unit ? r.Sibling(m, name, desc, unit) : r(m, name, desc);
}
QL_Registrar& RegisterMember(QL_Registrar& r, QL_GlobalBase& m, const char* name, const char* desc, const char*) {
  return r(m, name, desc);
}

std::string Number(double v) {
  std::ostringstream o;
  o.precision(10);
  o << v;
  return o.str();
}

}  // namespace

// Registration --------------------------------------------------------------------------

void QL_PIDINCR::PropertyList(QL_Registrar& r) {
#define QL_PIDINCR_REGISTER(KIND, NAME, CLASS, DESC, UNIT) RegisterMember(r, NAME, #NAME, DESC, UNIT);
  QL_PIDINCR_MEMBERS(QL_PIDINCR_REGISTER)
#undef QL_PIDINCR_REGISTER
}

// Assignments ---------------------------------------------------------------------------

// The same statements for every algorithm: the equations choose among the forms.
void QL_PIDINCR::Assignments(QL_Assigner& s) {
  using A = QL_Attr;
  using P = QL_PIDINCR;
  const QL_SpecType fixed = QL_SpecFixed, initial = QL_SpecInitial, steady = QL_SpecRateInitial;
  const RQValue& comps = (*ComponentList).v();
  s.Set(1, *GLOBALTIMESCALER, 3600.0);
  QL_Run<P>(s, *this, comps,
            {
                {2, &P::MODEL_TYPE, A::Value, "Utility"},
                {3, &P::HAVEINITIAL, A::Value, false},
                {4, &P::INITMASTER, A::Value, "Yes"},
                {5, &P::PVCLIPPING, A::Value, "Yes"},
                {6, &P::SPCLIPPING, A::Value, "Yes"},
                {7, &P::OPCLIPPING, A::Value, "Yes"},
                {8, &P::PVTRACK, A::Value, "Yes"},
                {9, &P::TOL, A::Value, 0.0001},
                {10, &P::PERCENT, A::Value, false},
                {11, &P::PERCENTSP, A::Value, false},
                {12, &P::PERCENTPV, A::Value, false},
                {13, &P::PERCENTOP, A::Value, false},
            });
  s.Set(14, TIMESCALER, (*GLOBALTIMESCALER).v());
  QL_Run<P>(s, *this, comps,
            {
                {15, &P::PV, A::Spec, fixed},
                {16, &P::PV, A::Record, true},
                {17, &P::SPREMOTE, A::Spec, fixed},
                {18, &P::OP, A::Record, true},
                {19, &P::SP, A::Spec, initial},
                {20, &P::SP, A::Value, 50},
                {21, &P::SP, A::Record, true},
                {22, &P::AUTOMAN, A::Spec, fixed},
                {23, &P::AUTOMAN, A::Value, 0},
                {24, &P::AUTOMAN, A::Upper, 2},
                {25, &P::CASCADE, A::Spec, fixed},
                {26, &P::CASCADE, A::Value, 0},
                {27, &P::SPO, A::Spec, fixed},
                {28, &P::SPO, A::Value, 50},
                {29, &P::DBLOW, A::Spec, fixed},
                {30, &P::DBLOW, A::Value, 0},
                {31, &P::DBHI, A::Spec, fixed},
                {32, &P::DBHI, A::Value, 0},
                {33, &P::GAIN, A::Spec, fixed},
                {34, &P::GAIN, A::Value, 1},
                {35, &P::INTEGRALTIME, A::Spec, fixed},
                {36, &P::INTEGRALTIME, A::Value, 20},
                {37, &P::INTEGRALTIME, A::Lower, 0.001},
                {38, &P::INTEGRALTIME, A::Upper, 1e12},
                {39, &P::DERIVTIME, A::Spec, fixed},
                {40, &P::DERIVTIME, A::Value, 0},
                {41, &P::OPMAN, A::Spec, initial},
                {42, &P::OPMAN, A::Value, 50},
                {43, &P::OPSS, A::Spec, fixed},
                {44, &P::OPSS, A::Value, 50},
                {45, &P::OPMIN, A::Spec, fixed},
                {46, &P::OPMIN, A::Value, 0},
                {47, &P::OPMAX, A::Spec, fixed},
                {48, &P::OPMAX, A::Value, 100},
                {49, &P::PVMIN, A::Spec, fixed},
                {50, &P::PVMIN, A::Value, 0},
                {51, &P::PVMAX, A::Spec, fixed},
                {52, &P::PVMAX, A::Value, 100},
                {53, &P::PVFILTER, A::Spec, fixed},
                {54, &P::PVFILTER, A::Value, 0.03333333333333333},
                {55, &P::PVFILTER, A::Lower, 0.001},
                {56, &P::ALPHA, A::Spec, fixed},
                {57, &P::ALPHA, A::Value, 0.1},
                {58, &P::ALPHA, A::Lower, 0.03},
                {59, &P::BETA, A::Spec, fixed},
                {60, &P::BETA, A::Value, 1},
                {61, &P::GAMMA, A::Spec, fixed},
                {62, &P::GAMMA, A::Value, 1},
                {63, &P::H, A::Spec, fixed},
                {64, &P::H, A::Value, 5},
                {65, &P::SPFILTER, A::Value, 0.016666666666666666},
                {66, &P::OPS, A::Value, 50},
                {67, &P::OPS, A::Record, true},
                {68, &P::PVS, A::Value, 50},
                {69, &P::PVS, A::Record, true},
                {70, &P::PVSTEAR, A::Value, 50},
                {71, &P::PVSF, A::Spec, steady},
                {72, &P::PVSF, A::Value, 50},
                {73, &P::PVSF, A::Record, true},
                {74, &P::SPS, A::Value, 50},
                {75, &P::SPS, A::Record, true},
                {76, &P::OPMANS, A::Value, 50},
                {77, &P::ERRDERIVF, A::Spec, steady},
                {78, &P::ERRDERIVF, A::Value, 0},
                {79, &P::SPSF, A::Spec, steady},
                {80, &P::SPSF, A::Value, 0},
                {81, &P::DPROPTERM, A::Value, 0},
                {82, &P::DINTTERM, A::Value, 0},
                {83, &P::DINTTERMARW, A::Value, 0},
                {84, &P::DDERIVTERM, A::Value, 0},
                {85, &P::DOP, A::Value, 0},
                {86, &P::SOLMODE, A::Value, 4},
                {87, &P::USEPVFILTER, A::Value, "Yes"},
                {88, &P::HONEYWELL_K, A::Spec, fixed},
                {89, &P::HONEYWELL_K, A::Value, 10},
                {90, &P::HONEYWELL_T1, A::Spec, fixed},
                {91, &P::HONEYWELL_T1, A::Value, 60},
                {92, &P::HONEYWELL_T1, A::Lower, 0.001},
                {93, &P::HONEYWELL_T1, A::Upper, 1e12},
                {94, &P::HONEYWELL_T2, A::Spec, fixed},
                {95, &P::HONEYWELL_T2, A::Value, 0},
                {96, &P::HONEYWELL_A, A::Spec, fixed},
                {97, &P::HONEYWELL_A, A::Value, 0.1},
                {98, &P::HONEYWELL_A, A::Lower, 0.03},
                {99, &P::HONEYWELL_D2OP, A::Spec, steady},
                {100, &P::HONEYWELL_D2OP, A::Value, 0},
                {101, &P::OPSF, A::Spec, steady},
                {102, &P::OPSF, A::Value, 50},
                {103, &P::OPSF, A::Record, true},
                {104, &P::FOXBORO_P, A::Spec, fixed},
                {105, &P::FOXBORO_P, A::Value, 100},
                {106, &P::FOXBORO_I, A::Spec, fixed},
                {107, &P::FOXBORO_I, A::Value, 60},
                {108, &P::FOXBORO_I, A::Lower, 0.001},
                {109, &P::FOXBORO_I, A::Upper, 1e12},
                {110, &P::FOXBORO_D, A::Spec, fixed},
                {111, &P::FOXBORO_D, A::Value, 0},
                {112, &P::FOXBORO_A, A::Spec, fixed},
                {113, &P::FOXBORO_A, A::Value, 1},
                {114, &P::FOXBORO_FR, A::Spec, fixed},
                {115, &P::FOXBORO_FR, A::Value, 1},
                {116, &P::FOXBORO_KD, A::Spec, fixed},
                {117, &P::FOXBORO_KD, A::Value, 10},
                {118, &P::FOXBORO_M, A::Value, 50},
                {119, &P::FOXBORO_M, A::Record, true},
                {120, &P::FOXBORO_MF, A::Value, 50},
                {121, &P::FOXBORO_MF, A::Record, true},
                {122, &P::FOXBORO_MB, A::Value, 50},
                {123, &P::FOXBORO_MB, A::Record, true},
                {124, &P::FOXBORO_TAU, A::Value, 0},
                {125, &P::FOXBORO_B, A::Spec, fixed},
                {126, &P::FOXBORO_B, A::Value, 0},
                {127, &P::FOXBORO_D2CF, A::Spec, steady},
                {128, &P::FOXBORO_D2CF, A::Value, 0},
                {129, &P::YOKOGAWA_KP, A::Spec, fixed},
                {130, &P::YOKOGAWA_KP, A::Value, 10},
                {131, &P::YOKOGAWA_TI, A::Spec, fixed},
                {132, &P::YOKOGAWA_TI, A::Value, 60},
                {133, &P::YOKOGAWA_TI, A::Lower, 0.001},
                {134, &P::YOKOGAWA_TI, A::Upper, 1e12},
                {135, &P::YOKOGAWA_TD, A::Spec, fixed},
                {136, &P::YOKOGAWA_TD, A::Value, 0},
                {137, &P::YOKOGAWA_PB, A::Value, 100},
            });
  // The Yokogawa scale limits copy the ranges as they stand now.
  const std::pair<QL_CONTROL_SIGNAL*, QL_CONTROL_SIGNAL*> limits[] = {
      {&YOKOGAWA_SH, &PVMAX}, {&YOKOGAWA_SL, &PVMIN}, {&YOKOGAWA_MSH, &OPMAX}, {&YOKOGAWA_MSL, &OPMIN}};
  int k = 138;
  for (const auto& [limit, range] : limits) {
    s.Set(k++, limit->SPEC(), fixed);
    s.Set(k++, *limit, range->v());
  }
  QL_Run<P>(s, *this, comps,
            {
                {146, &P::YOKOGAWA_KS, A::Value, 0},
                {147, &P::OPMODE, A::Spec, fixed},
                {148, &P::OPMODE, A::Value, 0},
                {149, &P::OPFIXED, A::Spec, fixed},
                {150, &P::OPFIXED, A::Value, 50},
            });
  // A measured PV joined to the controller is computed, not given.
  if (PV.ISCONNECTED().v()) s.Set(151, PV.SPEC(), QL_SpecFree);
}

// Scripts -------------------------------------------------------------------------------

const char16_t* QL_PIDINCR::Script(const char16_t* name, int) {
  static const QL_ScriptSet scripts{{"Initialize", "pidincr_initialize"},
                                    {"InitializeMaster", "pidincr_initializemaster"}};
  return scripts.Find(name);
}

// Equations -----------------------------------------------------------------------------

QL_PIDINCR::Family QL_PIDINCR::FamilyOf(EquationBuilder& b) {
  if (b.Is(ALGORITHM, "Vendor-Honeywell")) return Family::Honeywell;
  if (b.Is(ALGORITHM, "Vendor-Foxboro")) return Family::Foxboro;
  if (b.Is(ALGORITHM, "Vendor-Yokogawa")) return Family::Yokogawa;
  return Family::Standard;
}

const char* QL_PIDINCR::VendorType(EquationBuilder& b, Family f) {
  switch (f) {
    case Family::Foxboro: return b.Text(FOXBORO_TYPE);
    case Family::Honeywell: return b.Text(HONEYWELL_TYPE);
    case Family::Yokogawa: return b.Text(YOKOGAWA_TYPE);
    case Family::Standard: break;
  }
  return "";
}

Ex QL_PIDINCR::Dynamic() { return Abs(-1.0 + Ex(SOLMODE)) > TOL; }

Ex QL_PIDINCR::Manual() { return Ex(AUTOMAN) > 0.5 && Ex(AUTOMAN) < 1.5; }

void QL_PIDINCR::Equations(EquationBuilder& b) {
  Refusals(b);
  Scaling(b);
  Terms(b);
  Output(b);
}

// Divisors that no bound keeps away from zero, with the values they hold as
// the equations are built: such a controller is refused until they are set.
void QL_PIDINCR::Refusals(EquationBuilder& b) {
  auto equal = [&](const char* what, QL_CONTROL_SIGNAL& high, const char* highName, QL_CONTROL_SIGNAL& low,
                   const char* lowName, const char* because) {
    if (high.v() != low.v()) return;
    QL_Fail(b.Where(what, highName) + " = " + Number(high.v()) + " equals " + lowName + " = " + Number(low.v()) +
            "; " + because);
  };
  equal("PV range", PVMAX, "PVMAX", PVMIN, "PVMIN", "the scaled PV and set point divide by PVMAX - PVMIN");
  equal("output range", OPMAX, "OPMAX", OPMIN, "OPMIN",
        "the scaled output, OPMANS and the output's rate divide by OPMAX - OPMIN");
  if (!(SPFILTER.v() > 0))
    QL_Fail(b.Where("set-point filter", "SPFILTER") + " = " + Number(SPFILTER.v()) +
            "; the set-point filter and tracking divide by it and need a time constant above 0");
  const Family family = FamilyOf(b);
  if (family == Family::Foxboro) {
    if (FOXBORO_P.v() == 0)
      QL_Fail(b.Where("Foxboro proportional band", "FOXBORO_P") + " = 0; the gain 100 / FOXBORO_P divides by it");
    if (FOXBORO_KD.v() == 0 && QL_In(b.Text(FOXBORO_TYPE), "NI-PID\"PD\"PID\""))
      QL_Fail(b.Where("Foxboro derivative gain", "FOXBORO_KD") + " = 0 with FOXBORO_TYPE \"" + b.Text(FOXBORO_TYPE) +
              "\"; the PV filter time FOXBORO_TAU divides by it");
  }
  if (family == Family::Yokogawa) {
    equal("Yokogawa PV scale", YOKOGAWA_SH, "YOKOGAWA_SH", YOKOGAWA_SL, "YOKOGAWA_SL",
          "the scale conversion coefficient YOKOGAWA_KS divides by YOKOGAWA_SH - YOKOGAWA_SL");
    equal("Yokogawa MV scale", YOKOGAWA_MSH, "YOKOGAWA_MSH", YOKOGAWA_MSL, "YOKOGAWA_MSL",
          "the scale conversion coefficient YOKOGAWA_KS would be 0, and the output's rate divides by it");
  }
}
