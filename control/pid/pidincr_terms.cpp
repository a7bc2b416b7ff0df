// The set-point filter and the rates of the proportional, integral and
// derivative actions, per hour and in percent of the PV range (groups +768 to
// +771). Each form is one row of its table; the first row the settings
// select builds the group's equations.
#include "pidincr.h"

namespace {

using F = QL_PIDINCR::Family;
using P = QL_PIDINCR;

// The hourly rate 3600 * x / TIMESCALER of a derivative combination x.
Ex PerHour(P& c, Ex x) { return 3600 * x / c.TIMESCALER; }
// The error's rate in the PV - SP convention, and PV's alone.
Ex ErrorRate(P& c) { return Der(c.PVSF) - Der(c.SPSF); }
Ex PvRate(P& c) { return Der(c.PVSF); }
// 1 + HONEYWELL_T2 / HONEYWELL_T1: the interaction factor.
Ex Interaction(P& c) { return 1 + c.HONEYWELL_T2 / c.HONEYWELL_T1; }

// The proportional change DPROPTERM; a null right side is DPROPTERM = 0.
struct Proportional {
  P::Form form;
  const char* name;
  Ex (*rhs)(P& c);
};
const Proportional kProportional[] = {
    {{F::Honeywell, nullptr, "Non-Interactive A\"Non-Interactive B\""}, "QL_Eqn36",
     [](P& c) { return PerHour(c, ErrorRate(c)); }},
    {{F::Honeywell, nullptr, "Non-Interactive C\""}, "QL_Eqn37", [](P& c) { return PerHour(c, PvRate(c)); }},
    {{F::Honeywell, nullptr, "Non-Interactive D\"Interactive D\""}, "QL_Eqn38", nullptr},
    {{F::Honeywell, nullptr, "Interactive A\""}, "QL_Eqn39",
     [](P& c) { return PerHour(c, Interaction(c) * ErrorRate(c)); }},
    {{F::Honeywell, nullptr, "Interactive B\""}, "QL_Eqn40",
     [](P& c) { return PerHour(c, ErrorRate(c) + c.HONEYWELL_T2 / c.HONEYWELL_T1 * PvRate(c)); }},
    {{F::Honeywell, nullptr, "Interactive C\""}, "QL_Eqn41",
     [](P& c) { return PerHour(c, Interaction(c) * PvRate(c)); }},
    // Foxboro's is the gain of its proportional band, not a rate.
    {{F::Foxboro, nullptr, nullptr}, "QL_Eqn42", [](P& c) { return 100 / Ex(c.FOXBORO_P); }},
    {{F::Yokogawa, nullptr, "PID\"PI-D\""}, "QL_Eqn43", [](P& c) { return PerHour(c, ErrorRate(c)); }},
    {{F::Yokogawa, nullptr, "I-PD\""}, "QL_Eqn44", [](P& c) { return PerHour(c, PvRate(c)); }},
    {{F::Standard, nullptr, nullptr}, "QL_Eqn45",
     [](P& c) { return PerHour(c, c.BETA * Der(c.SPSF) - Der(c.PVSF)); }},
};

// The integral change DINTTERM: the error (in the family's convention) over
// the integral time in hours.
struct Integral {
  P::Form form;
  const char* name;
  QL_VarParam& (*time)(P& c);
};
const Integral kIntegral[] = {
    {{F::Honeywell, nullptr, nullptr}, "QL_Eqn46", [](P& c) -> QL_VarParam& { return c.HONEYWELL_T1; }},
    {{F::Foxboro, nullptr, nullptr}, "QL_Eqn47", [](P& c) -> QL_VarParam& { return c.FOXBORO_I; }},
    {{F::Yokogawa, nullptr, nullptr}, "QL_Eqn48", [](P& c) -> QL_VarParam& { return c.YOKOGAWA_TI; }},
    {{F::Standard, nullptr, nullptr}, "QL_Eqn49", [](P& c) -> QL_VarParam& { return c.INTEGRALTIME; }},
};

// The derivative filter and change: while the derivative time TD is above
// 1e-12 minutes, 1000 * ERRDERIVF is the input rate R lagged by TF minutes,
// else ERRDERIVF decays; DDERIVTERM = TD in hours times its rate. A row
// without an IF has no derivative action: DDERIVTERM = 0.
struct Derivative {
  P::Form form;
  const char* ifName;
  const char* filter;
  const char* decay;
  const char* change;
  QL_VarParam& (*td)(P& c);
  Ex (*tf)(P& c);
  Ex (*rate)(P& c);
};
QL_VarParam& HoneywellTd(P& c) { return c.HONEYWELL_T2; }
QL_VarParam& FoxboroTd(P& c) { return c.FOXBORO_D; }
QL_VarParam& YokogawaTd(P& c) { return c.YOKOGAWA_TD; }
const Derivative kDerivative[] = {
    {{F::Honeywell, nullptr, "Non-Interactive A\"Interactive A\""}, "QL_If41", "QL_Eqn50", "QL_Eqn51", "QL_Eqn52",
     HoneywellTd, [](P& c) { return Ex(c.HONEYWELL_T2); }, ErrorRate},
    {{F::Honeywell, nullptr, "Non-Interactive B\"Non-Interactive C\"Interactive B\"Interactive C\""}, "QL_If43",
     "QL_Eqn53", "QL_Eqn54", "QL_Eqn55", HoneywellTd, [](P& c) { return Ex(c.HONEYWELL_T2); }, PvRate},
    {{F::Honeywell, nullptr, "Non-Interactive D\"Interactive D\""}, nullptr, nullptr, nullptr, "QL_Eqn56", nullptr,
     nullptr, nullptr},
    {{F::Foxboro, nullptr, nullptr}, "QL_If46", "QL_Eqn57", "QL_Eqn58", "QL_Eqn59", FoxboroTd,
     [](P& c) { return Ex(c.FOXBORO_D); }, ErrorRate},
    {{F::Yokogawa, nullptr, "PID\""}, "QL_If49", "QL_Eqn60", "QL_Eqn61", "QL_Eqn64", YokogawaTd,
     [](P& c) { return Ex(c.YOKOGAWA_TD); }, ErrorRate},
    {{F::Yokogawa, nullptr, "I-PD\"PI-D\""}, "QL_If51", "QL_Eqn62", "QL_Eqn63", "QL_Eqn64", YokogawaTd,
     [](P& c) { return Ex(c.YOKOGAWA_TD); }, PvRate},
    {{F::Standard, nullptr, nullptr}, "QL_If52", "QL_Eqn65", "QL_Eqn66", "QL_Eqn67",
     [](P& c) -> QL_VarParam& { return c.DERIVTIME; }, [](P& c) { return c.ALPHA * c.DERIVTIME; },
     [](P& c) { return c.GAMMA * Der(c.SPSF) - Der(c.PVSF); }},
};

}  // namespace

void QL_PIDINCR::Terms(EquationBuilder& b) {
  b.Eq("QL_Eqn35", 768, 3600 * Der(SPSF) / TIMESCALER, 60 / Ex(SPFILTER) * (SPS - SPSF));

  if (const Proportional* p = Select(b, kProportional)) {
    if (p->rhs)
      b.Eq(p->name, 769, DPROPTERM, p->rhs(*this));
    else
      b.Zero(p->name, 769, DPROPTERM);
  }

  if (const Integral* i = Select(b, kIntegral)) {
    Ex error = FromSetPoint(i->form.family) ? SPS - PVSF : PVSF - SPS;
    b.Eq(i->name, 770, DINTTERM, 1 / (0.016666666666666666 * i->time(*this)) * error);
  }

  if (const Derivative* d = Select(b, kDerivative)) {
    if (!d->ifName) return b.Zero(d->change, 771, DDERIVTERM);
    QL_VarParam& td = d->td(*this);
    b.If(d->ifName, Ex(td) > 1e-12,
         [&] {
           b.Res(d->filter, 771,
                 60000.00000000001 * (d->tf(*this) * Der(ERRDERIVF)) / TIMESCALER +
                     (1000.0 * ERRDERIVF - PerHour(*this, d->rate(*this))));
         })
        .Else([&] { b.Res(d->decay, 771, Der(ERRDERIVF) + ERRDERIVF); });
    b.Eq(d->change, 771, DDERIVTERM, 60000.00000000001 * (td * Der(ERRDERIVF)) / TIMESCALER);
  }
}
