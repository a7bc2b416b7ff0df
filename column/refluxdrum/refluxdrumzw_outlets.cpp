// The drum's outlets and their availabilities, its outlet-flow controller,
// its levels from the vessel geometry, its heat loss, its mass fractions and
// its transport properties.
#include <string>

#include "../../procedures/ramp_procs.h"
#include "../../procedures/transport_procs.h"
#include "../../procedures/vessel_procs.h"
#include "refluxdrumzw_equations.h"

namespace {

// An outlet port's rows, numbered from first: its composition over the
// port's list ∩ the drum's, its enthalpy, temperature and pressure, and a
// molar volume that is the inverse of the liquid's molar density.
void PortRows(EquationBuilder& b, QL_REFLUXDRUMZW& d, QL_MATERIALPORT& port, QL_ARRAY_S<QL_MOLEFRACTION>& x,
              QL_VarParam& h, QL_VarParam& rho, int first) {
  for (const char* c : QL_StrKeys(b.Common(*port.ComponentList, *d.ComponentList)))
    b.Eq(QL_DrumEqn(first), kDrumGroup, port.Z.Find(c), x.Find(c));
  b.Eq(QL_DrumEqn(first + 1), kDrumGroup, port.H, h);
  b.Eq(QL_DrumEqn(first + 2), kDrumGroup, port.T, d.T);
  b.Eq(QL_DrumEqn(first + 3), kDrumGroup, port.P, d.P);
  b.Eq(QL_DrumEqn(first + 4), kDrumGroup, 1.0, port.V * rho);
}

}  // namespace

void QL_REFLUXDRUMZW::Outlets(EquationBuilder& b, bool one) {
  const bool calculated = b.Is(*PRESSUREHOLDUPS, "Calculated");
  if (one) {
    PortRows(b, *this, OUT_L, X, HL, RHOL, 76);
    PortRows(b, *this, DUMP_L, X, HL, RHOL, 81);
    if (calculated) {
      QL_DrumProcedure<QLProc_PCHAIRX>(b, QL_DrumCallId::Availability, [&](QL_ProcArgs& a) {
        a.Real(1.0).Var(VL).Var(*F_MAX).Var(*V_HEEL).Var(V).Var(*DEL_VL).Var(*DEL_VU).Int(1);
        a.Var(OUT_L.AV).Var(L_OVER);
      });
      b.Eq("QL_Eqn87", kDrumGroup, DUMP_L.AV, OUT_L.AV);
    } else {
      b.Res("QL_Eqn88", kDrumGroup, Ex(-1.0) + OUT_L.AV);
      b.Res("QL_Eqn89", kDrumGroup, Ex(-1.0) + DUMP_L.AV);
    }
    return;
  }

  // The two liquids, each with its outlet and dump rows, then its
  // availability: from the vessel's volumes with calculated holdups, else
  // ramped on its fraction of the liquid.
  struct Liquid {
    QL_MATERIALPORT& out;
    QL_MATERIALPORT& dump;
    QL_ARRAY_S<QL_MOLEFRACTION>& x;
    QL_VarParam& h;
    QL_VarParam& rho;
    QL_VarParam& volume;
    QL_VarParam& other;  // the other liquid's volume
    QL_VarParam& lower;  // its lower volume limit
    QL_VarParam& overflow;
    QL_VarParam& fraction;
    int first;
    QL_DrumCallId availability, outletRamp, dumpRamp;
    int dumpAvailability;
  };
  const Liquid liquids[] = {
      {OUT_L1, DUMP_L1, X1, HL1, RHOL1, VL1, VL2, DEL_VL1, L1_OVER, LF1, 90, QL_DrumCallId::Availability1,
       QL_DrumCallId::OutletRamp1, QL_DrumCallId::DumpOutletRamp1, 102},
      {OUT_L2, DUMP_L2, X2, HL2, RHOL2, VL2, VL1, DEL_VL2, L2_OVER, LF2, 105, QL_DrumCallId::Availability2,
       QL_DrumCallId::OutletRamp2, QL_DrumCallId::DumpOutletRamp2, 116},
  };
  QL_DrumInlets in{b, IN_F};
  for (const Liquid& l : liquids) {
    PortRows(b, *this, l.out, l.x, l.h, l.rho, l.first);
    PortRows(b, *this, l.dump, l.x, l.h, l.rho, l.first + 5);
    if (&l == &liquids[0]) b.Eq("QL_Eqn100", kDrumGroup, AVIN, in.HighestAvailability());
    if (calculated) {
      QL_DrumProcedure<QLProc_PL12CHAIRX>(b, l.availability, [&](QL_ProcArgs& a) {
        a.Real(1.0).Var(l.volume).Var(l.other).Var(*F_MAX).Var(V).Var(l.lower).Var(*DEL_VU);
        a.Var(l.out.AV).Var(l.overflow);
      });
      b.Eq(QL_DrumEqn(l.dumpAvailability), kDrumGroup, l.dump.AV, l.out.AV);
    } else {
      for (auto [id, port] : {std::pair{l.outletRamp, &l.out}, std::pair{l.dumpRamp, &l.dump}})
        QL_DrumProcedure<QLProc_PMINRAMP>(
            b, id, [&](QL_ProcArgs& a) { a.Var(AVIN).Var(l.fraction).Var(FRAC_MIN).Var(port->AV); });
    }
  }
}

void QL_REFLUXDRUMZW::Controller(EquationBuilder& b, bool one) {
  QL_DrumInlets in{b, IN_F};
  b.Eq("QL_Eqn119", kDrumGroup, FL_OUTR, Max(in.Flow(), 0));
  // The holdup the controller holds and its reference, by basis; the built-in
  // proportional controller or the pseudo level controller.
  struct Basis {
    QL_VarParam& held;
    QL_VarParam& reference;
    int proportional, highGain;
  };
  auto control = [&](const Basis& m) {
    if (b.Is(*FIXEDPHOLDUPFLOWMETH, "Energy-balance"))
      b.Eq(QL_DrumEqn(m.proportional), kDrumGroup, FL_OUT,
           Max(FL_OUTR + (((Max(FL_OUTR, 1) * V_GAIN) * (m.held - m.reference)) / m.reference), 0));
    else
      b.Eq(QL_DrumEqn(m.highGain), kDrumGroup, FL_OUT,
           (FL_OUTR * L_GAIN) * Max((m.held - m.reference) / m.reference, 0));
  };
  const Basis mole{ML, MLR, 120, 123}, mass{MML, MMLR, 121, 124}, volume{VL, VLR, 122, 125};
  b.Switch(*HOLDUPBASIS, {{"Mole", [&] { control(mole); }},
                          {"Mass", [&] { control(mass); }},
                          {"Volume", [&] { control(volume); }}});
  if (one) {
    b.Eq("QL_Eqn126", kDrumGroup, OUT_L.F, FL_OUT);
  } else {
    b.Eq("QL_Eqn127", kDrumGroup, OUT_L1.F, LF1 * FL_OUT);
    b.Eq("QL_Eqn128", kDrumGroup, OUT_L2.F, LF2 * FL_OUT);
  }
}

void QL_REFLUXDRUMZW::LevelAndHeatLoss(EquationBuilder& b, bool one) {
  const bool calculated = b.Is(*PRESSUREHOLDUPS, "Calculated");
  if (calculated) {
    // The level over the whole liquid and, with two, the interface over liquid 2.
    auto level = [&](QL_DrumCallId id, QL_VarParam& height, QL_VarParam& volume) {
      QL_DrumProcedure<QLProc_PLEVVES>(b, id, [&](QL_ProcArgs& a) {
        a.Var(height).Var(LENGTH).Var(DIAMETER).Var(ORIENTATION).Var(HEADTYPE).Var(volume);
      });
    };
    if (one) {
      level(QL_DrumCallId::Level, LEVEL, VL);
    } else {
      level(QL_DrumCallId::Level1, LEVEL, VL);
      level(QL_DrumCallId::Level2, LEVEL_L2, VL2);
    }
  }
  if (!b.Flag(*HEATLOSS)) {
    b.Zero("QL_Eqn158", kDrumGroup, QENV);
    return;
  }
  if (calculated) {
    // The cylinder's wall plus both heads, in multiples of PI D^2.
    Ex wall = (PI * DIAMETER) * LENGTH;
    b.Switch(HEADTYPE, {{"Flat", [&] { b.Eq("QL_Eqn154", kDrumGroup, AENV, wall + (0.5 * ((PI * DIAMETER) * DIAMETER))); }},
                        {"Elliptical",
                         [&] {
                           b.Eq("QL_Eqn155", kDrumGroup, AENV, wall + (0.69008649 * ((PI * DIAMETER) * DIAMETER)));
                         }},
                        {"Hemispherical",
                         [&] { b.Eq("QL_Eqn156", kDrumGroup, AENV, wall + ((PI * DIAMETER) * DIAMETER)); }}});
  }
  b.Eq("QL_Eqn157", kDrumGroup, QENV, (UENV * AENV) * (*KW_TO_GJ_HR * (*TAMB - T)));
}

void QL_REFLUXDRUMZW::FractionsAndTransport(EquationBuilder& b, bool twoLiquids) {
  QL_STRINGSET& comps = *ComponentList;
  auto& mwc = *MWC;
  for (const char* c : b.Strings(comps)) b.Eq("QL_Eqn159", kDrumGroup, MMC.Find(c), MC.Find(c) * mwc.Find(c));
  // A liquid's mass fractions from its mole fractions; 0 while the drum is
  // (nearly) empty.
  auto massFractions = [&](const char* name, QL_ARRAY_S<QL_MASSFRACTION>& xm, QL_VarParam& mw,
                           QL_ARRAY_S<QL_MOLEFRACTION>& x) {
    for (const char* c : b.Strings(comps)) b.Eq(name, kDrumGroup, xm.Find(c) * mw, x.Find(c) * mwc.Find(c));
  };
  auto zeros = [&](const char* name, QL_ARRAY_S<QL_MASSFRACTION>& xm) {
    for (const char* c : b.Strings(comps)) b.Zero(name, kDrumGroup, xm.Find(c));
  };
  b.If("QL_If66", Ex(ML) > 1e-05,
       [&] {
         massFractions("QL_Eqn160", XM, MWL, X);
         for (const char* c : b.Strings(comps)) b.Eq("QL_Eqn161", kDrumGroup, X_REPORT.Find(c), X.Find(c));
       })
      .Else([&] {
        zeros("QL_Eqn162", XM);
        for (const char* c : b.Strings(comps)) b.Zero("QL_Eqn163", kDrumGroup, X_REPORT.Find(c));
      });
  if (twoLiquids)
    b.If("QL_If68", Ex(ML) > 1e-05,
         [&] {
           massFractions("QL_Eqn164", XM1, MWL1, X1);
           massFractions("QL_Eqn165", XM2, MWL2, X2);
         })
        .Else([&] {
          zeros("QL_Eqn166", XM1);
          zeros("QL_Eqn167", XM2);
        });

  // Surface tension and viscosity from the property routines, or their
  // fallbacks 0.05 N/m and 1.0 cP.
  auto fallbacks = [&](int first) {
    b.Res(QL_DrumEqn(first), kDrumGroup, Ex(-0.05) + SURFL);
    b.Res(QL_DrumEqn(first + 1), kDrumGroup, Ex(-1.0) + VISCL);
  };
  if (!b.Flag(*CALCPROPS)) {
    fallbacks(172);
    return;
  }
  auto property = [&](QL_DrumCallId id, auto* cls, QL_VarParam& out) {
    using Proc = std::remove_pointer_t<decltype(cls)>;
    QL_DrumProcedure<Proc>(
        b, id,
        [&](QL_ProcArgs& a) {
          a.Var(T).Var(P).Array(comps, [&](const char* c) -> QL_VarParam& { return X.Find(c); }).Var(out);
        },
        &ComponentList);
  };
  b.If("QL_If70", Ex(ML) > 1e-05,
       [&] {
         property(QL_DrumCallId::SurfaceTension, static_cast<QLProc_PSURF_TENS*>(nullptr), SURFL);
         property(QL_DrumCallId::Viscosity, static_cast<QLProc_PVISC_LIQ*>(nullptr), VISCL);
       })
      .Else([&] { fallbacks(170); });
}
