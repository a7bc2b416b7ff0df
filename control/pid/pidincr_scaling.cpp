// The controller's solution mode, its signals in percent of their ranges, the
// vendor parameter conversions, the PV filters and the set point in each mode
// (groups +760 to +767).
#include "../../procedures/power_procs.h"
#include "pidincr.h"

namespace {

// The call site of the solution-mode procedure.
const int kSiteSolutionMode = 232395328;

// 100 * (x - low) / (high - low): x in percent of the range.
Ex Percent(QL_VarParam& x, QL_VarParam& low, QL_VarParam& high) { return 100 * (x - low) / (high - low); }

// A value clipped to 0 .. 100 percent.
Ex Clipped(Ex percent) { return Max(0, Min(100, percent)); }

// The time constant of the Foxboro PV filter by FOXBORO_TYPE; the types
// without derivative action have none.
struct FoxboroFilter {
  QL_PIDINCR::Form form;
  const char* name;
  Ex (*tau)(QL_PIDINCR& c);  // null: FOXBORO_TAU = 0
};
using F = QL_PIDINCR::Family;
const FoxboroFilter kFoxboroFilters[] = {
    {{F::Foxboro, nullptr, "P\"I\"PI\""}, "QL_Eqn18", nullptr},
    {{F::Foxboro, nullptr, "PD\""}, "QL_Eqn19", [](QL_PIDINCR& c) { return c.FOXBORO_D / c.FOXBORO_KD; }},
    {{F::Foxboro, nullptr, "PID\""}, "QL_Eqn20",
     [](QL_PIDINCR& c) { return 1 / (1 / Ex(c.FOXBORO_I) + 1 / Max(c.FOXBORO_D, 1e-05)) / c.FOXBORO_KD; }},
    {{F::Foxboro, nullptr, "NI-PID\""}, "QL_Eqn21", [](QL_PIDINCR& c) { return c.FOXBORO_D / c.FOXBORO_KD; }},
};

}  // namespace

void QL_PIDINCR::Scaling(EquationBuilder& b) {
  b.Procedure<QLProc_PSOLMODE>("QL_Eqn1", 760, kSiteSolutionMode, 0, 0, [&](QL_ProcArgs& a) { a.Var(SOLMODE); });

  // PV is clipped only in a dynamic mode; the set point's clipping is decided here.
  b.If("QL_If2", Ex::Text("Yes") == PVCLIPPING && Dynamic(),
       [&] { b.Eq("QL_Eqn2", 761, PVS, Clipped(Percent(PV, PVMIN, PVMAX))); })
      .Else([&] { b.Eq("QL_Eqn3", 761, PVS, Percent(PV, PVMIN, PVMAX)); });
  if (b.Is(SPCLIPPING, "Yes"))
    b.Eq("QL_Eqn4", 762, SPS, Clipped(Percent(SP, PVMIN, PVMAX)));
  else
    b.Eq("QL_Eqn5", 762, SPS, Percent(SP, PVMIN, PVMAX));
  b.Eq("QL_Eqn6", 763, OPS, Percent(OP, OPMIN, OPMAX));
  b.Eq("QL_Eqn7", 764, OPMANS, Percent(OPMAN, OPMIN, OPMAX));

  // Vendor parameters.
  const Family family = FamilyOf(b);
  const bool interactive = QL_In(b.Text(HONEYWELL_TYPE), "Interactive A\"Interactive B\"Interactive C\"");
  if (family == Family::Foxboro) {
    b.Eq("QL_Eqn8", 765, FOXBORO_M, OP);
    b.Eq("QL_Eqn9", 765, FOXBORO_MF, FOXBORO_M * FOXBORO_FR);
    b.Eq("QL_Eqn10", 765, FOXBORO_MB, FOXBORO_MF + FOXBORO_B);
  } else if (family == Family::Honeywell && interactive) {
    // OPSF lags OPS by an hour; HONEYWELL_D2OP is a thousandth of OPSF's
    // hourly rate lagged by HONEYWELL_A * HONEYWELL_T2 minutes.
    b.Res("QL_Eqn11", 765, 3600 * Der(OPSF) / TIMESCALER + (OPSF - OPS));
    b.If("QL_If7", Ex(HONEYWELL_T2) > 1e-12 && Ex(HONEYWELL_A) > 1e-12,
         [&] {
           b.Res("QL_Eqn12", 765,
                 60000.00000000001 * (HONEYWELL_A * HONEYWELL_T2 * Der(HONEYWELL_D2OP)) / TIMESCALER +
                     (1000.0 * HONEYWELL_D2OP - 3600 * Der(OPSF) / TIMESCALER));
         })
        .Else([&] { b.Res("QL_Eqn13", 765, Der(HONEYWELL_D2OP) + HONEYWELL_D2OP); });
  } else if (family == Family::Yokogawa) {
    // The product the controller states, not the band 100 / YOKOGAWA_KP;
    // nothing reads it.
    b.Eq("QL_Eqn14", 765, YOKOGAWA_PB, 0.01 * YOKOGAWA_KP);
    b.Eq("QL_Eqn15", 765, YOKOGAWA_KS, (YOKOGAWA_MSH - YOKOGAWA_MSL) / (YOKOGAWA_SH - YOKOGAWA_SL));
  }

  // PV filters: a second-order filter for Foxboro, first-order lags
  // otherwise; rate is the lag's time constant times PVSF's derivative.
  auto lag = [&](const char* name, Ex rate) { b.Res(name, 766, rate / TIMESCALER + (PVSF - PVS)); };
  if (family == Family::Foxboro) {
    b.Res("QL_Eqn16", 766,
          3600000.0 * Der(FOXBORO_D2CF) / TIMESCALER + (1000.0 * FOXBORO_D2CF - 3600 * Der(PVSF) / TIMESCALER));
    const Ex perHour = 3600 / Ex(TIMESCALER);
    b.Res("QL_Eqn17", 766,
          0.016666666666666666 * (FOXBORO_TAU * Der(PVSF) * perHour) +
              0.1388888888888889 * (FOXBORO_TAU * FOXBORO_TAU * (Der(FOXBORO_D2CF) * perHour * perHour)) +
              (PVSF - PVS));
    if (const FoxboroFilter* f = Select(b, kFoxboroFilters)) {
      if (f->tau)
        b.Eq(f->name, 766, FOXBORO_TAU, f->tau(*this));
      else
        b.Zero(f->name, 766, FOXBORO_TAU);
    }
  } else if ((family == Family::Yokogawa || family == Family::Honeywell) && !b.Is(USEPVFILTER, "Yes")) {
    lag("QL_Eqn23", 0.036000000000000004 * Der(PVSF));
  } else {
    // Ideal, Series and Parallel filter with PVFILTER whatever USEPVFILTER says.
    const bool vendor = family != Family::Standard;
    lag(vendor ? "QL_Eqn22" : "QL_Eqn24", 60.0 * (PVFILTER * Der(PVSF)));
  }

  SetPoint(b);
}

// The set point: in a dynamic mode it is held, or follows PV in manual (with
// PVTRACK) or SPREMOTE in automatic (with CASCADE) through a lag of SPFILTER
// minutes; in the steady state it equals SPO, SPREMOTE or (tracking outside
// automatic) PV. Both sides of a tracking equation are divided by one factor,
// which leaves the solution as it is.
void QL_PIDINCR::SetPoint(EquationBuilder& b) {
  const int g = 767;
  auto track = [&](const char* name, Ex scale, QL_VarParam& target) {
    b.Eq(name, g, 3600 * Der(SP) / TIMESCALER / scale, 60 / Ex(SPFILTER) / scale * (target - SP));
  };
  auto local = [&](const char* name, const char* localName, const char* remoteName, int position) {
    b.If(name, Ex(CASCADE) < 0.5, [&] { b.Eq(localName, g, SP, SPO); }, position)
        .Else([&] { b.Eq(remoteName, g, SP, SPREMOTE); });
  };
  b.If("QL_If16", Dynamic(),
       [&] {
         b.If("QL_If17", Manual(),
              [&] {
                if (b.Is(PVTRACK, "Yes"))
                  track("QL_Eqn25", Max(1, PVMAX - PVMIN), PV);
                else
                  b.Zero("QL_Eqn26", g, Der(SP));
              },
              2)
             .ElseIf("QL_If19", Ex(AUTOMAN) < 0.5,
                     [&] {
                       b.If("QL_If20", Ex(CASCADE) < 0.5, [&] { b.Zero("QL_Eqn27", g, Der(SP)); }, 4)
                           .Else([&] { track("QL_Eqn28", Max(1, PVMAX), SPREMOTE); });
                     })
             .Else([&] { b.Zero("QL_Eqn29", g, Der(SP)); });
       })
      .Else([&] {
        if (b.Is(PVTRACK, "No")) return local("QL_If22", "QL_Eqn30", "QL_Eqn31", 2);
        b.If("QL_If23", Ex(AUTOMAN) < 0.5, [&] { local("QL_If24", "QL_Eqn32", "QL_Eqn33", 3); }, 2)
            .Else([&] { b.Eq("QL_Eqn34", g, SP, PV); });
      });
}
