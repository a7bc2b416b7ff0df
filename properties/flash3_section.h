// The three-phase flash property model, its shared pieces written once for
// both of its forms: QL_PROPS_FLASH3 on its own phase variables and
// QL_PROPS_FLASH3_EXT on the enclosing model's. A form M has members of the
// same names; its phase variables (T, P, X1, X2, Y, LF1, LF2, VF, HL1, HL2, HV,
// RHOV, MWV, EFFTYPE) are own members or external references, and
// M::kParentVariables says which; M::kPolymer says whether it has the polymer
// members. The two equations of every basis, the equation-based flash, the
// local block, the phase-factor calls and the flash calls of the procedure
// bases are the same in both forms; each form orders its rigorous block and
// the property calls of the procedure bases itself, from the pieces below.
#pragma once

#include <type_traits>

#include "flash2_section.h"

// Call sites of the three-phase forms by number; each form's table gives
// every site its own registration value.
enum QL_Flash3Site : int {
  kS3PhaseFactorEq = 1,  // 1 to 3: liquid 1, liquid 2, vapour (equation basis)
  kS3RigFit = 4,         // 4 damping off, 5 on
  kS3RigEnthV = 6,
  kS3RigDensV = 7,
  kS3RigMW1 = 8,
  kS3RigMW2 = 9,
  kS3RigMWV = 10,
  kS3RigEnth1 = 11,
  kS3RigDens1 = 12,
  kS3RigEnth2 = 13,
  kS3RigDens2 = 14,
  kS3RigK1 = 15,
  kS3RigK2 = 16,
  kS3RigVapEff = 17,     // 17, 18
  kS3RigMurphree = 19,   // 19, 20
  kS3PolEnth1 = 21,
  kS3PolDens1 = 22,
  kS3PolEnth2 = 23,
  kS3PolDens2 = 24,
  kS3PolK1 = 25,
  kS3PolK2 = 26,
  kS3PolVapEff = 27,     // 27, 28
  kS3LocFit = 29,        // 29 damping off, 30 on
  kS3LocVapEff = 31,     // 31, 32
  kS3LocMurphree = 33,   // 33, 34
  kS3LocEnthV = 35,
  kS3LocDensV = 36,
  kS3LocEnth1 = 37,
  kS3LocDens1 = 38,
  kS3LocMW1 = 39,
  kS3LocEnth2 = 40,
  kS3LocDens2 = 41,
  kS3LocMW2 = 42,
  kS3LocMWV = 43,
  kS3LocK1 = 44,
  kS3LocK2 = 45,
  kS3PhaseFactorProc = 46,  // 46 to 48
  kS3FlashPH = 49,          // plain, polymer + 1
  kS3FlashPV = 51,
  kS3FlashTV = 53,
  kS3FlashTP = 55,
  kS3ProcDens1 = 57,
  kS3ProcK1 = 58,
  kS3ProcDens2 = 59,
  kS3ProcK2 = 60,
  kS3ProcPolDens1 = 61,
  kS3ProcPolK1 = 62,
  kS3ProcPolDens2 = 63,
  kS3ProcPolK2 = 64,
  kS3ProcDensV = 65,
  kS3ProcMW1 = 66,
  kS3ProcMW2 = 67,
  kS3ProcMWV = 68,
};
using QL_Flash3Sites = QL_SiteTable<68>;

// Mode number of the three-phase fitting call.
enum : int { kModeFit3 = 25 };

// The names a form gives its four key-component flash calls (PH, PV, TV, TP).
struct QL_Flash3FlashNames {
  const char* ph;
  const char* pv;
  const char* tv;
  const char* tp;
};

// Group offsets of a form: Phase_fractions in first, Required_VF in first + 1,
// everything else in first + 2.
struct QL_Flash3Binding {
  int first;
  const QL_Flash3Sites& sites;
  QL_Flash3FlashNames flashNames;
};

// The key-component set: the element "0" followed by the key components. The
// routines skip the element "0", whose parameter holds the empty text.
inline QL_SetValue QL_KeyComponentSet(const RQValue& keyComps) {
  RQValue keys = RQValue::MakeStrSet({"0"});
  keys += keyComps;
  return QL_SetValue(keys);
}

// The smoothed phase-existence condition of a factor F and a fraction X:
// F - 0.5 ((F - X) + sqrt((F - X)^2 + tol)), which is min(F, X) at tol 0.
inline void QL_SmoothExistence(EquationBuilder& b, const char* name, int offset, QL_VarParam& f, QL_VarParam& x,
                               QL_VarParam& tol) {
  b.Eq(name, offset, f, 0.5 * ((f - x) + Sqrt(Sqr(f - x) + tol)));
}

// The calls a model with two liquids makes for each of them, written once for
// the three-phase and the liquid-liquid models: the rigorous, polymer and
// local enthalpy, density and molar-weight calls, the molar-density equation,
// the phase-factor call and the key-component argument. A model M has T, P,
// DSID, KEYCOMPS and KEYCOMPSA (own members or external references), and the
// polymer members when M::kPolymer; Sites is its call-site table. Calls go to
// the group offset given at construction.
template <class M, class Sites>
class QL_TwoLiquidCalls {
 public:
  using Args = QL_ProcArgs;

  QL_TwoLiquidCalls(EquationBuilder& b, M& m, const Sites& sites, int group)
      : b_(b), m_(m), sites_(sites), g_(group), comps_(*m.ComponentList) {}

  // One liquid's members: number 1 or 2.
  struct Liquid {
    int n;
    QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>& X;
    QL_ARRAY_S<QL_K_VALUE, QL_K_VALUE>& K;
    QL_ARRAY_S<QL_POS_SMALL, QL_POS_SMALL>& EFF;
    QL_NOTYPE& LOCK;
    QL_FRACTION& LF;
    QL_PHASEFACTOR& FACTOR;
    QL_ENTH_MOL_LIQ& HL;
    QL_DENS_MOL_LIQ& RHOL;
    QL_DENS_MASS_LIQ& RHOML;
    QL_MOLWEIGHT& MWL;
  };

  // Rigorous liquid properties, one call each.
  void LiquidEnthalpy(const Liquid& l, int site, const char* name) {
    Call<QLProc_PENTH_MOL_LIQ>(site, name, kModeProperty, [&](Args& a) {
      a.Var(QL_Bound(m_.T)).Var(QL_Bound(m_.P)), All(a, l.X), a.Var(l.HL);
    });
  }
  void LiquidDensity(const Liquid& l, int site, const char* name) {
    Call<QLProc_PDENS_MOL_LIQ>(site, name, kModeProperty, [&](Args& a) {
      a.Var(QL_Bound(m_.T)).Var(QL_Bound(m_.P)), All(a, l.X), a.Var(l.RHOL);
    });
  }
  void LiquidMolarWeight(const Liquid& l, int site, const char* name) {
    Call<QLProc_PMOLWEIGHT>(site, name, kModeProperty, [&](Args& a) { All(a, l.X), a.Var(l.MWL); });
  }
  // The polymer enthalpy at site and density at site + 1.
  void PolymerLiquid(const Liquid& l, int site, const char* enthalpy, const char* density) {
    auto& T = QL_Bound(m_.T);
    auto& P = QL_Bound(m_.P);
    Call<QLProc_PENTH_MOL_LIQP>(site, enthalpy, kModeProperty,
                                [&](Args& a) { a.Var(T).Var(P), All(a, l.X), Polymer(a), a.Var(l.HL); });
    Call<QLProc_PDENS_MOL_LIQP>(site + 1, density, kModeProperty,
                                [&](Args& a) { a.Var(T).Var(P), All(a, l.X), Polymer(a), a.Var(l.RHOL); });
  }
  // RHOL = RHOML / MWL, both sides scaled by 0.05.
  void MolarDensity(const Liquid& l, const char* name) {
    b_.Eq(name, g_, (0.05 * l.RHOML) / l.MWL, 0.05 * l.RHOL);
  }
  // The fitted local properties of a liquid from site on (enthalpy, mass
  // density, molar weight), then its molar density; names in that order.
  void LocalLiquid(const Liquid& l, int site, std::array<const char*, 4> names) {
    auto& T = QL_Bound(m_.T);
    Call<QLProc_PENTH_MOL_LIQL>(site, names[0], kModeProperty,
                                [&](Args& a) { a.Var(T), All(a, l.X), a.Var(m_.DSID).Int(l.n).Var(l.HL); });
    Call<QLProc_PDENS_MASS_LIQL>(site + 1, names[1], kModeProperty,
                                 [&](Args& a) { a.Var(T).Var(m_.DSID).Int(l.n).Var(l.RHOML); });
    Call<QLProc_PMOLWEIGHTL>(site + 2, names[2], kModeProperty,
                             [&](Args& a) { All(a, l.X), a.Var(m_.DSID).Var(l.MWL); });
    MolarDensity(l, names[3]);
  }
  // The phase-factor routine on a fraction and its factor, giving ZFACTOR.
  void PhaseFactor(int site, const char* name, int offset, QL_VarParam& fraction, QL_VarParam& factor) {
    QL_SiteCall<QLProc_PPHASEFAC>(b_, m_, sites_, site, name, offset, kModePhaseFactor,
                                  [&](Args& a) { a.Var(fraction).Var(factor).Var(m_.ZFACTOR); });
  }

  // KEYCOMPSA over the key-component set.
  void Keys(Args& a) {
    a.Array(QL_KeyComponentSet(b_.SetOf(m_.KEYCOMPS)),
            [this](const char* k) -> QL_VarParam& { return m_.KEYCOMPSA.Find(k); });
  }
  // The polymer attributes as arguments: ZMOMC, SFLOWC over SEGMENTS, SMOMC.
  void Polymer(Args& a) {
    if constexpr (M::kPolymer) QL_PolymerArgs(a, m_);
  }
  template <class A>
  void All(Args& a, A& array) {
    QL_ArrayArg(a, comps_, array);
  }

  // One call at a site of the model's table, in the group of these calls.
  template <class P>
  void Call(int site, const char* name, int mode, const std::function<void(Args&)>& args) {
    QL_SiteCall<P>(b_, m_, sites_, site, name, g_, mode, args);
  }

  EquationBuilder& builder() { return b_; }
  int group() const { return g_; }
  QL_STRINGSET& comps() { return comps_; }

 protected:
  EquationBuilder& b_;
  M& m_;
  const Sites& sites_;
  int g_;
  QL_STRINGSET& comps_;
};

template <class M>
class QL_Flash3Section : public QL_TwoLiquidCalls<M, QL_Flash3Sites> {
  using Base = QL_TwoLiquidCalls<M, QL_Flash3Sites>;
  using Base::b_;
  using Base::comps_;
  using Base::g_;
  using Base::m_;

 public:
  using Args = QL_ProcArgs;
  using Liquid = typename Base::Liquid;
  using Base::All;
  using Base::Keys;
  using Base::LiquidDensity;
  using Base::LiquidEnthalpy;
  using Base::LiquidMolarWeight;
  using Base::LocalLiquid;
  using Base::MolarDensity;
  using Base::Polymer;

  QL_Flash3Section(EquationBuilder& b, M& m, const QL_Flash3Binding& k) : Base(b, m, k.sites, k.first + 2), k_(k) {}

  template <class P>
  void Call(int site, const char* name, int mode, const std::function<void(Args&)>& args) {
    Base::template Call<P>(site, name, mode, args);
  }

  Liquid L1() {
    return {1, QL_Bound(m_.X1), m_.K1, m_.EFF1, m_.LOCK1, QL_Bound(m_.LF1), m_.L1FACTOR,
            QL_Bound(m_.HL1), m_.RHOL1, m_.RHOML1, m_.MWL1};
  }
  Liquid L2() {
    return {2, QL_Bound(m_.X2), m_.K2, m_.EFF2, m_.LOCK2, QL_Bound(m_.LF2), m_.L2FACTOR,
            QL_Bound(m_.HL2), m_.RHOL2, m_.RHOML2, m_.MWL2};
  }

  // "Phase_fractions" and "Required_VF".
  void Fractions() {
    auto& VF = QL_Bound(m_.VF);
    b_.Eq("Phase_fractions", k_.first, 1.0, (VF + QL_Bound(m_.LF1)) + QL_Bound(m_.LF2));
    b_.Eq("Required_VF", k_.first + 1, m_.VFR, (VF - m_.VFACTOR) + (1000 * (m_.L1FACTOR * m_.L2FACTOR)));
  }

  bool EquationBasis() { return b_.Is(m_.FLASHBASIS, "Equation") || b_.Is(m_.FLASHBASIS, "SmoothEquation"); }
  bool RigorousMode() { return b_.Is(m_.PROPMODE, "Rigorous"); }
  bool Vaporization() { return b_.Is(QL_Bound(m_.EFFTYPE), "Vaporization"); }
  // The plain (not polymer) routines: always in a form without polymer members.
  bool Plain() {
    if constexpr (M::kPolymer)
      return b_.Is(m_.POLYMERPROP, "No");
    else
      return true;
  }

  // The balances, the composition sums and the phase-existence conditions.
  void EquationFlash() {
    auto& VF = QL_Bound(m_.VF);
    auto& Y = QL_Bound(m_.Y);
    Liquid l1 = L1(), l2 = L2();
    Enthalpy();
    for (const char* c : b_.Strings(comps_))
      b_.Eq("Comp_constraint", g_, m_.Z.Find(c),
            ((VF * Y.Find(c)) + (l1.LF * l1.X.Find(c))) + (l2.LF * l2.X.Find(c)));
    b_.Eq("Equilibrium3", g_, m_.VFACTOR + Sum(Y), l1.FACTOR + Sum(l1.X));
    b_.Eq("Equilibrium4", g_, m_.VFACTOR + Sum(Y), l2.FACTOR + Sum(l2.X));
    if (b_.Is(m_.FLASHBASIS, "Equation")) {
      PhaseFactors(kS3PhaseFactorEq);
    } else {
      QL_SmoothExistence(b_, "Equilibrium5", g_, l1.FACTOR, l1.LF, m_.FLASHSMOOTHTOL);
      QL_SmoothExistence(b_, "Equilibrium6", g_, l2.FACTOR, l2.LF, m_.FLASHSMOOTHTOL);
      QL_SmoothExistence(b_, "Equilibrium7", g_, m_.VFACTOR, VF, m_.FLASHSMOOTHTOL);
    }
  }

  // LOCK1 and LOCK2 from the fitting call, or held at 0.
  void Stability() {
    if (Plain() && b_.Is(m_.LLSTABILITYCHECK, "On")) {
      Fit(kS3RigFit);
    } else {
      b_.Zero("QL_Eqn16", g_, m_.LOCK1);
      b_.Zero("QL_Eqn17", g_, m_.LOCK2);
    }
  }

  // The rigorous equilibrium relations of both liquids through the routines.
  void Efficiency() {
    auto& T = QL_Bound(m_.T);
    auto& P = QL_Bound(m_.P);
    auto& Y = QL_Bound(m_.Y);
    const bool vaporization = Vaporization();
    for (Liquid l : {L1(), L2()}) {
      const int i = l.n - 1;
      if (vaporization)
        Call<QLProc_PYKX>(kS3RigVapEff + i, i ? "Rig_Equilibrium2a" : "Rig_Equilibrium1a", kModeProperty,
                          [&](Args& a) {
                            All(a, Y), All(a, l.X), All(a, l.EFF), a.Var(l.LOCK).Var(T).Var(P).Var(m_.VALIDPHASES);
                            All(a, m_.RESID);
                          });
      else
        Call<QLProc_PYKX_MURPHREE>(kS3RigMurphree + i, i ? "Rig_Equilibrium2b" : "Rig_Equilibrium1b",
                                   kModeProperty, [&](Args& a) {
                                     All(a, Y), All(a, l.X), All(a, l.EFF), a.Var(l.LOCK), All(a, m_.YIN);
                                     a.Var(T).Var(P).Var(m_.VALIDPHASES), All(a, m_.RESID);
                                   });
    }
  }

  // Rigorous phase properties, one call each.
  void VapourEnthalpy(int site, const char* name) {
    Call<QLProc_PENTH_MOL_VAP>(site, name, kModeProperty, [&](Args& a) {
      a.Var(QL_Bound(m_.T)).Var(QL_Bound(m_.P)), All(a, QL_Bound(m_.Y)), a.Var(QL_Bound(m_.HV));
    });
  }
  void VapourDensity(int site, const char* name) {
    Call<QLProc_PDENS_MOL_VAP>(site, name, kModeProperty, [&](Args& a) {
      a.Var(QL_Bound(m_.T)).Var(QL_Bound(m_.P)), All(a, QL_Bound(m_.Y)), a.Var(QL_Bound(m_.RHOV));
    });
  }
  void KValues(const Liquid& l, int site, const char* name) {
    Call<QLProc_PKVALUES>(site, name, kModeProperty, [&](Args& a) {
      a.Var(QL_Bound(m_.T)).Var(QL_Bound(m_.P)), All(a, l.X), All(a, QL_Bound(m_.Y)), All(a, l.K);
    });
  }
  void VapourMolarWeight(int site, const char* name) {
    Call<QLProc_PMOLWEIGHT>(site, name, kModeProperty,
                            [&](Args& a) { All(a, QL_Bound(m_.Y)), a.Var(QL_Bound(m_.MWV)); });
  }
  // The fitted local properties: the fitting call, the equilibrium relations
  // component by component (liquid 1, then liquid 2), then the properties.
  void LocalBlock() {
    auto& T = QL_Bound(m_.T);
    auto& P = QL_Bound(m_.P);
    auto& Y = QL_Bound(m_.Y);
    Fit(kS3LocFit);
    const bool vaporization = Vaporization();
    QL_StringSetIter it(b_.SetOf(comps_));
    while (it.Next()) {
      const char* c = it.String();
      for (Liquid l : {L1(), L2()}) {
        const int i = l.n - 1;
        auto front = [&](Args& a) { a.Var(Y.Find(c)).Var(l.X.Find(c)).Var(l.EFF.Find(c)).Var(l.LOCK); };
        auto back = [&](Args& a) {
          a.Var(T).Var(P).StrIter(it).Var(m_.DSID).Int(l.n).Var(m_.RESID.Find(c));
        };
        if (vaporization)
          Call<QLProc_PYKXL>(kS3LocVapEff + i, i ? "Loc_Equilibrium2a" : "Loc_Equilibrium1a", kModeProperty,
                             [&](Args& a) { front(a), back(a); });
        else
          Call<QLProc_PYKX_MURPHREEL>(kS3LocMurphree + i, i ? "Loc_Equilibrium2b" : "Loc_Equilibrium1b",
                                      kModeProperty, [&](Args& a) { front(a), a.Var(m_.YIN.Find(c)), back(a); });
      }
    }
    Call<QLProc_PENTH_MOL_VAPL>(kS3LocEnthV, "Loc_enth_mol_vap", kModeProperty,
                                [&](Args& a) { a.Var(T).Var(P), All(a, Y), a.Var(m_.DSID).Var(QL_Bound(m_.HV)); });
    Call<QLProc_PDENS_MOL_VAPL>(kS3LocDensV, "Loc_dens_mol_vap", kModeProperty,
                                [&](Args& a) { a.Var(T).Var(P).Var(m_.DSID).Var(QL_Bound(m_.RHOV)); });
    LocalLiquid(L1(), kS3LocEnth1, {"Loc_enth_mol_liq1", "Loc_dens_mass_liq1", "Loc_MW_liq1", "Loc_mole_dens_liq1"});
    LocalLiquid(L2(), kS3LocEnth2, {"Loc_enth_mol_liq2", "Loc_dens_mass_liq2", "Loc_MW_liq2", "Loc_mole_dens_liq2"});
    Call<QLProc_PMOLWEIGHTL>(kS3LocMWV, "Loc_MW_vap", kModeProperty,
                             [&](Args& a) { All(a, Y), a.Var(m_.DSID).Var(QL_Bound(m_.MWV)); });
    for (Liquid l : {L1(), L2()})
      Call<QLProc_PKVALUESL>(l.n == 1 ? kS3LocK1 : kS3LocK2, l.n == 1 ? "Loc_kvalues1" : "Loc_kvalues2",
                             kModeProperty, [&](Args& a) { a.Var(T).Var(P).Var(m_.DSID).Int(l.n), All(a, l.K); });
  }

  // A procedure basis up to its flash call: the phase-factor calls, ZFACTOR
  // held at 1, and the flash FLASHBASIS names (a value outside the four fails
  // the build, naming it).
  void ProcedureFlash() {
    PhaseFactors(kS3PhaseFactorProc);
    const QL_Flash3FlashNames& n = k_.flashNames;
    b_.Switch(m_.FLASHBASIS, {
                                 {"ProcedurePH", [&] { Flash<QLProc_PFLASH3PHKC, QLProc_PFLASH3PHP>(kS3FlashPH, n.ph, "Proc_flashPHPol"); }},
                                 {"ProcedurePV", [&] { Flash<QLProc_PFLASH3PVKC, QLProc_PFLASH3PVP>(kS3FlashPV, n.pv, "Proc_flashPVPol"); }},
                                 {"ProcedureTV", [&] { Flash<QLProc_PFLASH3TVKC, QLProc_PFLASH3TVP>(kS3FlashTV, n.tv, "Proc_flashTVPol"); }},
                                 {"Procedure", [&] { Flash<QLProc_PFLASH3KC, QLProc_PFLASH3P_MOL>(kS3FlashTP, n.tp, "Proc_flashPol"); }},
                             });
  }

 private:
  Ex Sum(QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>& x) {
    return b_.Sigma(comps_, [&](const char* c) { return Ex(x.Find(c)); });
  }

  void Enthalpy() {
    b_.Eq("Enth_constraint", g_, m_.H,
          ((QL_Bound(m_.VF) * QL_Bound(m_.HV)) + (QL_Bound(m_.LF1) * QL_Bound(m_.HL1))) +
              (QL_Bound(m_.LF2) * QL_Bound(m_.HL2)));
  }

  // The three phase-factor calls from site on, and ZFACTOR held at 1.
  void PhaseFactors(int site) {
    Liquid l1 = L1(), l2 = L2();
    this->PhaseFactor(site, "Equilibrium5", g_, l1.LF, l1.FACTOR);
    this->PhaseFactor(site + 1, "Equilibrium6", g_, l2.LF, l2.FACTOR);
    this->PhaseFactor(site + 2, "Equilibrium7", g_, QL_Bound(m_.VF), m_.VFACTOR);
    b_.Res("Equilibrium8", g_, -1.0 + m_.ZFACTOR);
  }

  // The fitting call at site (damping off) or site + 1 (on).
  void Fit(int site) {
    auto& T = QL_Bound(m_.T);
    auto& P = QL_Bound(m_.P);
    const int damping = b_.Is(m_.PROPDAMPING, "Off") ? 0 : 1;
    Liquid l1 = L1(), l2 = L2();
    Call<QLProc_PFLASH3KC_PAR>(site + damping, "Loc_flash3_par", kModeFit3, [&](Args& a) {
      a.Var(T).Var(P), All(a, l1.X), All(a, l2.X), All(a, QL_Bound(m_.Y)), a.Var(l1.LF).Var(l2.LF);
      All(a, l1.K), All(a, l2.K);
      a.Var(l1.HL).Var(l2.HL).Var(QL_Bound(m_.HV)).Var(l1.RHOML).Var(l2.RHOML).Var(l1.RHOL).Var(l2.RHOL);
      a.Var(QL_Bound(m_.RHOV)).Var(l1.MWL).Var(l2.MWL).Var(QL_Bound(m_.MWV)).Int(damping).Var(m_.LIQIDMETHOD);
      Keys(a), a.Var(m_.DSID).Var(m_.LOCK1).Var(m_.LOCK2);
    });
  }

  // The flash at site (key-component form) or site + 1 (polymer form). Its
  // first two inputs are the specification; Z and either RIGOR, LIQIDMETHOD
  // and KEYCOMPSA or the polymer attributes follow; then its outputs.
  template <class Key, class Poly>
  void Flash(int site, const char* plain, const char* poly) {
    auto& T = QL_Bound(m_.T);
    auto& P = QL_Bound(m_.P);
    auto& VF = QL_Bound(m_.VF);
    auto& Y = QL_Bound(m_.Y);
    Liquid l1 = L1(), l2 = L2();
    auto phases = [&](Args& a) {
      All(a, Y), All(a, l1.X), All(a, l2.X);
    };
    auto tail = [&](Args& a) { a.Var(l2.LF).Var(QL_Bound(m_.HV)).Var(l1.HL).Var(l2.HL); };
    std::function<void(Args&)> spec, outputs;
    if constexpr (std::is_same_v<Key, QLProc_PFLASH3PHKC>) {
      spec = [&](Args& a) { a.Var(P).Var(m_.H); };
      outputs = [&](Args& a) { a.Var(T).Var(VF), phases(a), tail(a); };
    } else if constexpr (std::is_same_v<Key, QLProc_PFLASH3PVKC>) {
      spec = [&](Args& a) { a.Var(P).Var(VF); };
      outputs = [&](Args& a) { a.Var(T), phases(a), tail(a); };
    } else if constexpr (std::is_same_v<Key, QLProc_PFLASH3TVKC>) {
      spec = [&](Args& a) { a.Var(T).Var(VF); };
      outputs = [&](Args& a) { a.Var(P), phases(a), tail(a); };
    } else {
      spec = [&](Args& a) { a.Var(T).Var(P); };
      outputs = [&](Args& a) { phases(a), a.Var(VF), tail(a); };
    }
    if constexpr (!std::is_same_v<Key, QLProc_PFLASH3PHKC>) Enthalpy();
    if (Plain())
      Call<Key>(site, plain, kModeFlash, [&](Args& a) {
        spec(a), All(a, m_.Z), a.Var(m_.RIGOR).Var(m_.LIQIDMETHOD), Keys(a), outputs(a);
      });
    else if constexpr (M::kPolymer)
      Call<Poly>(site + 1, poly, kModeFlash, [&](Args& a) { spec(a), All(a, m_.Z), Polymer(a), outputs(a); });
  }

  const QL_Flash3Binding& k_;
};

// ---- Registration and assignment statements of both forms --------------------------

// The globals both forms reference.
template <class M>
std::vector<QL_GlobalSlot> QL_Flash3Globals(M& m) {
  return {{m.GLOBALFLASHBASIS, QL_FamilyGlobal::GLOBALFLASHBASIS},
          {m.GLOBALFLASHSMOOTHTOL, QL_FamilyGlobal::GLOBALFLASHSMOOTHTOL},
          {m.GLOBALLLSTABILITYCHECK, QL_FamilyGlobal::GLOBALLLSTABILITYCHECK},
          {m.GLOBALPROPDAMPING, QL_FamilyGlobal::GLOBALPROPDAMPING},
          {m.GLOBALPROPMODE, QL_FamilyGlobal::GLOBALPROPMODE},
          {m.P_MAX, QL_FamilyGlobal::P_MAX},
          {m.P_MIN, QL_FamilyGlobal::P_MIN},
          {m.T_MAX, QL_FamilyGlobal::T_MAX},
          {m.T_MIN, QL_FamilyGlobal::T_MIN}};
}

// The registration of the stability check.
template <class M>
void QL_RegisterStabilityCheck(QL_Registrar& r, M& m) {
  r(m.LLSTABILITYCHECK, "LLSTABILITYCHECK", "Check for liquid-liquid stability");
}

// The registration of the liquid identification: KEYCOMPS, the index set,
// KEYCOMPSA, LIQIDMETHOD.
template <class M>
void QL_RegisterKeyComponents(QL_Registrar& r, M& m) {
  r(m.KEYCOMPS, "KEYCOMPS", "Key components");
  r.IndexSet(m.QL_KEYCOMPSA_SET1, "KEYCOMPSA", 1);
  r(m.KEYCOMPSA, "KEYCOMPSA");
  r(m.LIQIDMETHOD, "LIQIDMETHOD", "Liquid phase identification method");
}

// The stability check, then the liquid identification.
template <class M>
void QL_RegisterLiquidIdentification(QL_Registrar& r, M& m) {
  QL_RegisterStabilityCheck(r, m);
  QL_RegisterKeyComponents(r, m);
}

// Statements 1 to 9: the globals' values.
template <class M>
void QL_Flash3GlobalStatements(QL_Assigner& s, M& m) {
  QL_Statements st(s);
  st.Globals(QL_Flash3Globals(m));
}

// Statement 10: the index set of KEYCOMPSA, on both passes.
template <class M>
void QL_Flash3KeySet(QL_Assigner& s, M& m) {
  s.IndexSet(10, m.QL_KEYCOMPSA_SET1, QL_KeyComponentSet(m.KEYCOMPS.v()));
}

// KEYCOMPS emptied, then each key component's KEYCOMPSA element named after
// it (the element "0" gets no statement).
template <class M>
void QL_KeyComponentStatements(QL_Statements& st, M& m) {
  st.Set(m.KEYCOMPS, QL_SetValue());
  st.ForEach(m.KEYCOMPS.v(), [&](int k, const char* key) {
    if (auto* e = m.KEYCOMPSA.TryFind(key)) st.assigner().Set(k, *e, key);
  });
}

// Statements 11 on. The parent-variable form gives no EFFTYPE statement (the
// parent's is used), no start values and no polymer statements; the numbers
// follow from what is given.
template <class M>
void QL_Flash3Statements(QL_Assigner& s, M& m) {
  constexpr bool parent = M::kParentVariables;
  QL_Statements st(s, 11);
  const RQValue& comps = (*m.ComponentList).v();
  st.Copy(m.PROPMODE, m.GLOBALPROPMODE);
  if constexpr (!parent) st.Set(QL_Bound(m.EFFTYPE), "Vaporization");
  st.Copy(m.FLASHBASIS, m.GLOBALFLASHBASIS);
  st.Set(m.RIGOR, "FULL");
  st.Copy(m.PROPDAMPING, m.GLOBALPROPDAMPING);
  st.Copy(m.FLASHSMOOTHTOL, m.GLOBALFLASHSMOOTHTOL);
  st.Copy(m.LLSTABILITYCHECK, m.GLOBALLLSTABILITYCHECK);
  QL_KeyComponentStatements(st, m);
  st.Set(m.VALIDPHASES, "Vapor-Liquid-Liquid");
  st.Bounds(QL_Bound(m.T), m.T_MIN, m.T_MAX);
  st.Bounds(QL_Bound(m.P), m.P_MIN, m.P_MAX);
  if constexpr (!parent) {
    st.StartValues(QL_Bound(m.X1), comps);
    st.StartValues(QL_Bound(m.X2), comps);
    st.StartValues(QL_Bound(m.Y), comps);
    st.StartValues(m.Z, comps);
  }
  st.Set(m.VFR.LOWER(), -1);
  st.Set(m.VFR.UPPER(), 1001);
  st.Fixed(m.EFF1, comps, 1.0);
  st.Fixed(m.EFF2, comps, 1.0);
  st.Fixed(m.RESID, comps, 0.0);
  if constexpr (!parent) {
    st.Set(m.POLYMERPROP, "No");
    st.RigorousIfPolymer(m.PROPMODE, m.POLYMERPROP);
  }
}
