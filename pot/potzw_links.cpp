// The pot's ties to its property submodels and its vessel geometry, the copies
// of its charge values, and the zero reaction terms of a pot without reactions.
#include "potzw_equations.h"

void QL_PotLinks(EquationBuilder& b, int first, QL_Set& own, QL_Set& pot, std::initializer_list<QL_PotLink> rows) {
  int n = first;
  for (const QL_PotLink& r : rows) {
    const char* name = QL_PotEqn(n);
    if (r.perComponent) {
      for (const char* k : QL_StrKeys(b.Common(own, pot))) b.Eq(name, 302 + n, r.sub(k), r.pot(k));
    } else {
      b.Eq(name, 302 + n, r.sub(nullptr), r.pot(nullptr));
    }
    ++n;
  }
}

void QL_POTZW::PropertyLinks(EquationBuilder& b) {
  for (int r : b.Ints(REACTIONSETS2)) b.Eq("QL_Eqn1", 303, IRXNCFGMODEL.Find(r).HOMFRACREAC, HOMFRACREAC);
  QL_STRINGSET& comps = *ComponentList;
  const auto S = QL_PotScalarLink;
  auto A = [](auto& sub, auto& pot) { return QL_PotArrayLink(sub, pot); };
  // Each submodel's rows, its element looked up only while it exists.
  QL_PotEach(*this, kPFLASH2, [&](int e) {
    auto& f = PFLASH2.Find(e);
    QL_PotLinks(b, 2, *f.ComponentList, comps, {A(f.Z, Z), S(f.VFR, VFR), S(f.RHOL, RHOL), S(f.RHOML, RHOML), S(f.MWL, MWL)});
  });
  QL_PotEach(*this, kPFLASH3, [&](int e) {
    auto& f = PFLASH3.Find(e);
    QL_PotLinks(b, 7, *f.ComponentList, comps,
                {A(f.Z, Z), S(f.RHOL1, RHOL1), S(f.RHOL2, RHOL2), S(f.RHOML1, RHOML1), S(f.RHOML2, RHOML2),
                 S(f.MWL1, MWL1), S(f.MWL2, MWL2)});
  });
  QL_PotEach(*this, kPFLASH2W, [&](int e) {
    auto& f = PFLASH2W.Find(e);
    QL_PotLinks(b, 14, *f.ComponentList, comps,
                {A(f.Z, Z), S(f.RHOL1, RHOL1), S(f.RHOL2, RHOL2), S(f.RHOML1, RHOML1), S(f.RHOML2, RHOML2),
                 S(f.MWL1, MWL1), S(f.MWL2, MWL2)});
  });
  QL_PotEach(*this, kPLIQ, [&](int e) {
    auto& l = PLIQ.Find(e);
    QL_PotLinks(b, 21, *l.ComponentList, comps,
                {S(l.T, T), S(l.P, P), A(l.X, Z), S(l.H, H), S(l.RHO, RHO), S(l.RHOM, RHOM), S(l.MW, MW)});
  });
  QL_PotEach(*this, kPFLASH2S, [&](int e) {
    auto& f = PFLASH2S.Find(e);
    QL_PotLinks(b, 28, *f.ComponentList, comps,
                {S(f.T, T), S(f.P, P), A(f.Z, ZVLS), A(f.X, X), A(f.Y, Y), S(f.HV, HV), S(f.HL, HL), S(f.RHOV, RHOV),
                 S(f.RHOL, RHOL), S(f.MWV, MWV), S(f.MWL, MWL), S(f.VF, VF), S(f.LF, LF), S(f.H, H)});
  });
  QL_PotEach(*this, kPLIQS, [&](int e) {
    auto& l = PLIQS.Find(e);
    QL_PotLinks(b, 42, *l.ComponentList, comps,
                {S(l.T, T), S(l.P, P), A(l.X, ZL), S(l.H, HL), S(l.RHO, RHOL), S(l.MW, MWL)});
  });
  QL_PotEach(*this, kPLIQBULK, [&](int e) {
    auto& l = PLIQBULK.Find(e);
    QL_PotLinks(b, 48, *l.ComponentList, comps,
                {S(l.T, T), S(l.P, P), A(l.X, X), S(l.H, HL), S(l.RHO, RHOL), S(l.MW, MWL), S(l.RHOM, RHOML)});
  });
  QL_PotEach(*this, kPVAPBULK, [&](int e) {
    auto& v = PVAPBULK.Find(e);
    QL_PotLinks(b, 55, *v.ComponentList, comps,
                {S(v.T, T), S(v.P, P), A(v.Y, Y), S(v.H, HV), S(v.RHO, RHOV), S(v.MW, MWV)});
  });
  QL_PotEach(*this, kPLIQSBULK, [&](int e) {
    auto& l = PLIQSBULK.Find(e);
    QL_PotLinks(b, 61, *l.ComponentList, comps,
                {S(l.T, T), S(l.P, P), A(l.X, ZL), S(l.H, H), S(l.RHO, RHO), S(l.MW, MW)});
  });
  // The simple property models.
  QL_PotEach(*this, kPLIQSIMPLE, [&](int e) {
    auto& l = PLIQSIMPLE.Find(e);
    QL_PotLinks(b, 67, *l.ComponentList, comps,
                {S(l.T, T), S(l.P, P), A(l.X, Z), S(l.H, H), S(l.RHO, RHO), S(l.MW, MW), S(l.CPM, CP)});
  });
  auto flashSimple = [&](QL_SIMPLE_FLASH2& f, int first, QL_ARRAY_S<QL_MOLEFRACTION>& z) {
    QL_PotLinks(b, first, *f.ComponentList, comps,
                {S(f.T, T), S(f.P, P), A(f.Z, z), A(f.X, X), A(f.Y, Y), S(f.HV, HV), S(f.HL, HL), S(f.RHOV, RHOV),
                 S(f.RHOL, RHOL), S(f.MWV, MWV), S(f.MWL, MWL), S(f.VF, VF), S(f.LF, LF), S(f.H, H), S(f.CPM, CP),
                 S(f.CPVM, CPV), S(f.CPLM, CPL)});
  };
  QL_PotEach(*this, kPFLASH2SIMPLE, [&](int e) { flashSimple(PFLASH2SIMPLE.Find(e), 74, Z); });
  QL_PotEach(*this, kPFLASH2SSIMPLE, [&](int e) { flashSimple(PFLASH2SSIMPLE.Find(e), 91, ZVLS); });
  QL_PotEach(*this, kPLIQSSIMPLE, [&](int e) {
    auto& l = PLIQSSIMPLE.Find(e);
    QL_PotLinks(b, 108, *l.ComponentList, comps,
                {S(l.T, T), S(l.P, P), A(l.X, ZL), S(l.H, HL), S(l.RHO, RHOL), S(l.MW, MWL), S(l.CPM, CPL)});
  });
  QL_PotEach(*this, kPLIQBULKSIMPLE, [&](int e) {
    auto& l = PLIQBULKSIMPLE.Find(e);
    QL_PotLinks(b, 115, *l.ComponentList, comps,
                {S(l.T, T), S(l.P, P), A(l.X, X), S(l.H, HL), S(l.CPM, CPL), S(l.RHO, RHOL), S(l.MW, MWL)});
  });
  QL_PotEach(*this, kPLIQBULKSSIMPLE, [&](int e) {
    auto& l = PLIQBULKSSIMPLE.Find(e);
    QL_PotLinks(b, 122, *l.ComponentList, comps,
                {S(l.T, T), S(l.P, P), A(l.X, ZL), S(l.H, HL), S(l.RHO, RHOL), S(l.CPM, CPL), S(l.MW, MWL)});
  });
  QL_PotEach(*this, kPVAPBULKSIMPLE, [&](int e) {
    auto& v = PVAPBULKSIMPLE.Find(e);
    QL_PotLinks(b, 129, *v.ComponentList, comps,
                {S(v.T, T), S(v.P, P), A(v.Y, Y), S(v.H, HV), S(v.RHO, RHOV), S(v.CPM, CPV), S(v.MW, MWV)});
  });
}

void QL_POTZW::GeometryAndCharge(EquationBuilder& b) {
  QL_PotEach(*this, kVESSELCALCS, [&](int e) {
    auto& v = VESSELCALCS.Find(e);
    QL_VarParam* pairs[][2] = {{&v.L, &L}, {&v.D, &D}, {&v.CONEHEIGHT, &CONEHEIGHT},
                               {&v.FD, &FD}, {&v.KD, &KD}, {&v.V, &V}};
    int n = 136;
    for (auto& p : pairs) {
      b.Eq(QL_PotEqn(n), 302 + n, *p[0], *p[1]);
      ++n;
    }
  });
  const bool liquidOnly = QL_In(b.Text(*VALIDPHASES), "Liquid-Only\"Solid-Liquid\"");
  if (b.Is(*CONFIGURATION, "Pot") || liquidOnly || (!b.Flag(LIQIN.IsConnected) && b.Is(*INITMODE, "Normal")))
    b.Zero("QL_Eqn142", 444, LIQIN.F);
  // The charge values and their copies: arrays once per component, scalars once.
  using Row = std::function<void(int)>;
  QL_STRINGSET& comps = *ComponentList;
  auto each = [&](auto& copy, auto& source) {
    return Row([&](int n) {
      for (const char* k : b.Strings(comps)) b.Eq(QL_PotEqn(n), 302 + n, copy.Find(k), source.Find(k));
    });
  };
  auto one = [&](QL_VarParam& copy, QL_VarParam& source) {
    return Row([&](int n) { b.Eq(QL_PotEqn(n), 302 + n, copy, source); });
  };
  const Row rows[] = {each(MCINITIALD, MCINITIAL), each(MMCINITIALD, MMCINITIAL), one(MINITIALD, MINITIAL),
                      one(MMINITIALD, MMINITIAL),  each(ZINITIALD, ZINITIAL),     each(ZMINITIALD, ZMINITIAL),
                      one(MFRESHD, MFRESH),        one(MMFRESHD, MMFRESH),        each(MCOLDD, MCOLD),
                      each(MMCOLDD, MMCOLD),       each(MCFRESHD, MCFRESH),       each(MMCFRESHD, MMCFRESH),
                      each(ZFRESHD, ZFRESH),       each(ZMFRESHD, ZMFRESH)};
  int n = 143;
  for (const Row& r : rows) r(n++);
}

void QL_POTZW::ReactionsOff(EquationBuilder& b) {
  if (!b.Is(*INITMODE, "Normal")) return;
  const char* phases = b.Text(*VALIDPHASES);
  const bool reactions = b.Flag(*USEREACTIONS) && b.Int(NREACTIONSETS2) > 0;
  if (!reactions) {
    const bool phaseRates = b.Is(PHASEEQUILIBRIUM, "No") && QL_In(phases, "Vapor-Liquid\"Vapor-Liquid-Solid\"");
    for (const char* k : b.Strings(*ComponentList)) {
      b.Zero("QL_Eqn248", 459, RATE.Find(k));
      if (phaseRates) {
        b.Zero("QL_Eqn249", 459, LRATE.Find(k));
        b.Zero("QL_Eqn250", 459, VRATE.Find(k));
      }
    }
    b.Zero("QL_Eqn251", 459, QREACT);
    b.Zero("QL_Eqn252", 459, VCAT);
  }
  if ((b.Is(*CONFIGURATION, "Pot") || b.Is(MODELDETAIL, "Detailed")) &&
      QL_In(phases,
               "Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-Liquid\""
               "Vapor-Liquid-LiquidCondenser\"Vapor-Liquid-Solid\""))
    b.Res("VactVRx", 460, Ex(VACTIVE) + (Ex(VS) + (Ex(VCAT) - V)));
}

// Under simple properties each feed and draw connection gets its mean molar
// weight, mass fractions, mass flow and mass heat capacity.
void QL_POTZW::ConnectionMassProperties(EquationBuilder& b) {
  if (!b.Is(PROPOPTION, "Simple")) return;
  QL_STRINGSET& comps = *ComponentList;
  auto& mwc = *MWC;
  auto& cpmc = *CPMC;
  struct Family {
    QL_PotMultiport& ports;
    QL_ARRAY_S<QL_REALVARIABLE>& mw;
    QL_ARRAY_SS<QL_MASSFRACTION>& zm;
    QL_ARRAY_S<QL_FLOW_MASS>& fm;
    QL_ARRAY_S<QL_CP_MASS>& cp;
    int first;
  };
  const Family families[] = {{FON, SIGMAZMW, ZM_CHARGE, FM_CHARGE, CP_CHARGE, 269},
                             {LIQDRAW, SIGMAZMWLIQ, ZM_LIQDRAW, FM_LIQDRAW, CP_LIQDRAW, 273},
                             {VAPDRAW, SIGMAZMWVAP, ZM_VAPDRAW, FM_VAPDRAW, CP_VAPDRAW, 277}};
  for (const Family& f : families)
    for (const char* s : b.Strings(f.ports.m_ConnectionNames)) {
      QL_MATERIALPORT& c = f.ports.CONNECTION.Find(s);
      const int n = f.first;
      b.Eq(QL_PotEqn(n), 462, f.mw.Find(s), b.Sigma(comps, [&](const char* k) { return c.Z.Find(k) * mwc.Find(k); }));
      for (const char* k : b.Strings(comps))
        b.Eq(QL_PotEqn(n + 1), 462, f.zm.Find(s, k) * f.mw.Find(s), c.Z.Find(k) * mwc.Find(k));
      b.Eq(QL_PotEqn(n + 2), 462, f.fm.Find(s), c.F * f.mw.Find(s));
      b.Eq(QL_PotEqn(n + 3), 462, f.cp.Find(s), b.Sigma(comps, [&](const char* k) { return f.zm.Find(s, k) * cpmc.Find(k); }));
    }
}
