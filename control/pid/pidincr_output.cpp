// The output's rate, the anti-windup of the integral change, the manual
// output OPMAN, the copy of PVS and the output OP (groups +772 to +776).
#include <string>

#include "../../frame/fixed_names.h"
#include "../../procedures/column_procs.h"
#include "pidincr.h"

namespace {

using F = QL_PIDINCR::Family;
using P = QL_PIDINCR;

// The call site of the copy of PVS.
const int kSiteCopy = 232412800;

// The sum of the three changes.
Ex Changes(P& c) { return c.DPROPTERM + c.DINTTERMARW + c.DDERIVTERM; }
// The hourly rate 3600 * x / TIMESCALER.
Ex PerHour(P& c, Ex x) { return 3600 * x / c.TIMESCALER; }

// A control law: DOP = plus - minus (minus null: DOP = plus) for the action
// whose sign the law carries, DOP = minus - plus for the other. The first
// equation of the pair serves "Direct", the second "Reverse".
struct Law {
  P::Form form;
  int direct;  // the Direct equation's number; the Reverse one's is the next
  Ex (*plus)(P& c);
  Ex (*minus)(P& c);
};
const Law kLaws[] = {
    {{F::Standard, "Ideal", nullptr}, 68, [](P& c) { return c.GAIN * Changes(c); }, nullptr},
    // The series law K (1 + 1/(Ti s)) (1 + Td s) in velocity form.
    {{F::Standard, "Series", nullptr}, 70,
     [](P& c) {
       return c.GAIN * ((1 + c.DERIVTIME / c.INTEGRALTIME) * c.DPROPTERM + c.DINTTERMARW + c.DDERIVTERM);
     },
     nullptr},
    {{F::Standard, "Parallel", nullptr}, 72, [](P& c) { return c.GAIN * c.DPROPTERM + c.DINTTERMARW + c.DDERIVTERM; },
     nullptr},
    {{F::Honeywell, nullptr, "Interactive A\"Interactive B\"Interactive C\""}, 74,
     [](P& c) { return c.HONEYWELL_K * Changes(c); },
     [](P& c) { return 1000.0 * (c.HONEYWELL_A * c.HONEYWELL_T2 * Der(c.HONEYWELL_D2OP)); }},
    {{F::Honeywell, nullptr, nullptr}, 76, [](P& c) { return c.HONEYWELL_K * Changes(c); }, nullptr},
    {{F::Foxboro, nullptr, "P\""}, 78,
     [](P& c) { return PerHour(c, c.DPROPTERM * (Der(c.SPSF) - Der(c.PVSF))); }, nullptr},
    {{F::Foxboro, nullptr, "I\""}, 80, [](P& c) { return Ex(c.DINTTERMARW); }, nullptr},
    {{F::Foxboro, nullptr, "PD\""}, 82,
     [](P& c) {
       return c.DPROPTERM * (3600 * Der(c.SPSF) / c.TIMESCALER - (3600 * Der(c.PVSF) / c.TIMESCALER + c.DDERIVTERM));
     },
     nullptr},
    {{F::Foxboro, nullptr, "PI\""}, 84,
     [](P& c) { return c.DPROPTERM * (c.DINTTERMARW + PerHour(c, c.FOXBORO_A * Der(c.SPSF) - Der(c.PVSF))); },
     nullptr},
    // Foxboro's derivative change is formed from PV - SP: it is subtracted.
    {{F::Foxboro, nullptr, "PID\""}, 86,
     [](P& c) {
       return c.DPROPTERM *
              (c.DINTTERMARW +
               PerHour(c, c.FOXBORO_A * Der(c.SPSF) - (1 + c.FOXBORO_D / c.FOXBORO_I) * Der(c.PVSF)) -
               c.DDERIVTERM);
     },
     nullptr},
    {{F::Foxboro, nullptr, "NI-PID\""}, 88,
     [](P& c) {
       return c.DPROPTERM * (c.DINTTERMARW + PerHour(c, c.FOXBORO_A * Der(c.SPSF) - Der(c.PVSF)) - c.DDERIVTERM);
     },
     nullptr},
    {{F::Yokogawa, nullptr, nullptr}, 90, [](P& c) { return c.YOKOGAWA_KP * c.YOKOGAWA_KS * Changes(c); }, nullptr},
};

}  // namespace

void QL_PIDINCR::Output(EquationBuilder& b) {
  const Family family = FamilyOf(b);
  const bool direct = b.Is(ACTION, "Direct");

  // The output's rate: the law in automatic, 0 otherwise. A law carries the
  // sign of its error: SP - PV for the standard and Foxboro forms (so Direct
  // action negates it), PV - SP for Honeywell and Yokogawa (Reverse negates it).
  const Law* law = Select(b, kLaws);
  if (!law)
    QL_Fail(b.Where("option", "ALGORITHM") + " \"" + b.Text(ALGORITHM) + "\" with the vendor type \"" +
            VendorType(b, family) + "\" selects no control law");
  b.If("QL_If53", Ex(AUTOMAN) < 0.5,
       [&] {
         const bool negated = direct == FromSetPoint(family);
         const char* name = QL_EqnName(law->direct + (direct ? 0 : 1));
         Ex plus = law->plus(*this);
         if (!law->minus)
           return negated ? b.Res(name, 772, DOP + plus) : b.Eq(name, 772, DOP, plus);
         Ex minus = law->minus(*this);
         b.Res(name, 772, DOP + (negated ? plus - minus : minus - plus));
       })
      .Else([&] { b.Zero("QL_Eqn92", 772, DOP); });

  // Anti-windup: while OPMANS lies above 100 (below 0) percent and the
  // integral change drives it further out, the change fades over the first
  // percent outside and reverses beyond it; any other change passes.
  auto passes = [&](const char* name) { b.Eq(name, 773, DINTTERMARW, DINTTERM); };
  if (b.Is(OPCLIPPING, "Yes")) {
    const bool a = FromSetPoint(family);
    auto drives = [&](Ex underReverse, Ex underDirect) {
      return (Ex::Text("Reverse") == ACTION && underReverse) || (Ex::Text("Direct") == ACTION && underDirect);
    };
    Ex up = a ? drives(Ex(DINTTERM) > 0, Ex(DINTTERM) < 0) : drives(Ex(DINTTERM) < 0, Ex(DINTTERM) > 0);
    Ex down = a ? drives(Ex(DINTTERM) < 0, Ex(DINTTERM) > 0) : drives(Ex(DINTTERM) > 0, Ex(DINTTERM) < 0);
    b.If("QL_If80", Dynamic(),
         [&] {
           b.If(a ? "QL_If82" : "QL_If84", Ex(OPMANS) > 100 && up,
                [&] { b.Eq(a ? "QL_Eqn93" : "QL_Eqn96", 773, DINTTERMARW, Max(-1, 101 - Ex(OPMANS)) * DINTTERM); }, 2)
               .ElseIf(a ? "QL_If83" : "QL_If85", Ex(OPMANS) < 0 && down,
                       [&] { b.Eq(a ? "QL_Eqn94" : "QL_Eqn97", 773, DINTTERMARW, Max(-1, 1 + Ex(OPMANS)) * DINTTERM); })
               .Else([&] { passes(a ? "QL_Eqn95" : "QL_Eqn98"); });
         })
        .Else([&] { passes("QL_Eqn99"); });
  } else {
    passes("QL_Eqn100");
  }

  // OPMAN: held in the dead band, ramped to OPFIXED in manual with OPMODE,
  // else integrated from DOP. In the steady state OP takes OPSS within the
  // range, except that a connected OP in automatic asks DOP = 0.
  struct Names {
    const char *dynamic, *deadBand, *held, *ramp, *ramped, *integrated;
  };
  const bool connected = b.IsConnectedAsOutput(OP);
  const Names n = connected ? Names{"QL_If87", "QL_If88", "QL_Eqn101", "QL_If89", "QL_Eqn102", "QL_Eqn104"}
                            : Names{"QL_If92", "QL_If93", "QL_Eqn107", "QL_If94", "QL_Eqn108", "QL_Eqn110"};
  const bool yokogawa = family == Family::Yokogawa;
  const char* integrated = yokogawa ? (connected ? "QL_Eqn103" : "QL_Eqn109") : n.integrated;
  auto steadyOutput = [&](const char* name) { b.Eq(name, 774, OP, Min(Max(OPMIN, OPSS), OPMAX)); };
  Ex deadBand = Ex(SPS) - PVSF < DBLOW && Ex(PVSF) - SPS < DBHI;
  Ex ramping = Manual() && Ex(OPMODE) > 0.5;
  b.If(n.dynamic, Dynamic(),
       [&] {
         b.If(n.deadBand, deadBand, [&] { b.Zero(n.held, 774, Der(OPMAN)); }, 2)
             .ElseIf(n.ramp, ramping, [&] { b.Eq(n.ramped, 774, Der(OPMAN), 100000.0 * (OPFIXED - OPMAN)); })
             .Else([&] {
               // The Yokogawa law carries YOKOGAWA_KS, which OPMAN's rate divides out.
               Ex rate = yokogawa ? DOP / Ex(YOKOGAWA_KS) : Ex(DOP);
               b.Eq(integrated, 774, 360000.0 * Der(OPMAN) / TIMESCALER / (OPMAX - OPMIN), rate);
             });
       })
      .Else([&] {
        if (!connected) return steadyOutput("QL_Eqn111");
        b.If("QL_If91", Ex(AUTOMAN) < 0.5, [&] { b.Zero("QL_Eqn105", 774, DOP); }, 2)
            .Else([&] { steadyOutput("QL_Eqn106"); });
      });

  // The relay compares this copy of PVS with SPS.
  b.Procedure<QLProc_PCOPY1>("QL_Eqn112", 775, kSiteCopy, 0, 0, [&](QL_ProcArgs& a) { a.Var(PVS).Var(PVSTEAR); });

  // OP: in relay (dynamic modes only) OPMAN plus or minus H percent of the
  // range, never clipped; otherwise OPMAN, or OPFIXED while ramping, clipped
  // to the range with OPCLIPPING.
  auto relay = [&]() { return 0.01 * (H * (OPMAX - OPMIN)); };
  auto up = [&](const char* name) { b.Eq(name, 776, OP, OPMAN + relay()); };
  auto down = [&](const char* name) { b.Res(name, 776, OP + (relay() - OPMAN)); };
  const bool clipping = b.Is(OPCLIPPING, "Yes");
  auto clipped = [&](QL_VarParam& x) { return clipping ? Max(OPMIN, Min(OPMAX, x)) : Ex(x); };
  b.If("QL_If96", Ex(AUTOMAN) > 1.5 && Dynamic(),
       [&] {
         if (direct)
           b.If("QL_If98", Ex(PVSTEAR) > SPS, [&] { up("QL_Eqn113"); }, 2).Else([&] { down("QL_Eqn114"); });
         else
           b.If("QL_If99", Ex(PVSTEAR) > SPS, [&] { down("QL_Eqn115"); }, 2).Else([&] { up("QL_Eqn116"); });
       })
      .Else([&] {
        b.If(clipping ? "QL_If101" : "QL_If102", ramping,
             [&] { b.Eq(clipping ? "QL_Eqn117" : "QL_Eqn119", 776, OP, clipped(OPFIXED)); }, 2)
            .Else([&] { b.Eq(clipping ? "QL_Eqn118" : "QL_Eqn120", 776, OP, clipped(OPMAN)); });
      });
}
