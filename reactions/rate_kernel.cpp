#include "rate_kernel.h"

#include <cmath>

#include "../procedures/power_procs.h"
#include "../frame/fixed_names.h"

void QL_RateReferences::RegisterReferences(QL_Registrar& r) {
  r(BAR_TO_N_M2, "BAR_TO_N_M2");
  r(C_TO_K, "C_TO_K");
  r(HR_TO_S, "HR_TO_S");
  r(R, "R", "Ideal gas constant (kJ/kmol/k)");
  r(CATEFF, "CATEFF");
  r(CLSDIST, "CLSDIST");
  r(DRVFORCE, "DRVFORCE");
  r(DRVFORCETERM, "DRVFORCETERM");
  r(DRVFORCETERMREV, "DRVFORCETERMREV");
  r(HOLDUP, "HOLDUP");
  r(ICFG, "ICFG");
  r(ICLS, "ICLS");
  r(IRXN, "IRXN");
  r(IRXNCFGMODEL, "IRXNCFGMODEL");
  r(IRXNCONCTYPE, "IRXNCONCTYPE");
  r(ISUBCLS, "ISUBCLS");
  r(K, "K");
  r(KEQ, "KEQ");
  r(KREV, "KREV");
  r(LNKEQ, "LNKEQ");
  r(MW, "MW");
  r(P, "P");
  r(RATE, "RATE");
  r(RHO, "RHO");
  r(T, "T");
  r(Z, "Z");
  r(IRXNCFG, "IRXNCFG");
}

void QL_RateReferences::AssignGlobals(QL_Assigner& s) {
  s.Set(1, *BAR_TO_N_M2, 100000.0);
  s.Set(2, *C_TO_K, 273.15);
  s.Set(3, *HR_TO_S, 3600.0);
  s.Set(4, *R, 8.31433);
}

bool QL_PartialPressureNsqm(QL_ZOXRXNPARAMUNION& rec) {
  return QL_Is(rec.CBASIS, "Partial pressure") && QL_Is(rec.PRESUNIT, "N/sqm");
}

bool QL_AutomaticReverse(QL_ZOXRXNPARAMUNION& rec) {
  return QL_Is(rec.REVERSIBLE, "Yes") && !QL_Is(rec.REVPARAMCALC, "User-Specified");
}

bool QL_AutomaticReverse(EquationBuilder& b, QL_ZOXRXNPARAMUNION& rec) {
  return b.Is(rec.REVERSIBLE, "Yes") && !b.Is(rec.REVPARAMCALC, "User-Specified");
}

void QL_CheckRateRecord(EquationBuilder& b, const char* rxn, QL_ZOXRXNPARAMUNION& rec, bool rateBasis) {
  if (b.Real(rec.CONCUNITCONV1) == 0.0)
    QL_Fail(b.Where("reaction", rxn) + ": CONCUNITCONV1 is 0, and it divides every concentration of the reaction");
  if (rateBasis && !b.Is(rec.RBASIS, "Reac-Vol") && !b.Is(rec.RBASIS, "Cat-Wt"))
    QL_Fail(b.Where("reaction", rxn) + ": RBASIS \"" + b.Text(rec.RBASIS) +
            "\" matches none of \"Reac-Vol\", \"Cat-Wt\", so nothing would give its RATE");
}

namespace {
Ex Tk(const QL_RateMembers& m) { return Ex(m.T) + Ex(m.cToK); }
Ex Trk(const QL_RateMembers& m) { return Ex(m.rec.TREF) + Ex(m.cToK); }
Ex GuardedPower(QL_REALVARIABLE& x, QL_REALVARIABLE& e) { return Pow(Max(x, 1e-35), e); }

// The factor of component i: an explicit equation or the power call.
void Factor(EquationBuilder& b, const QL_RateMembers& m, const char* name, int offset, int site, bool scaled,
            QL_REALVARIABLE& factor, const char* i, QL_REALVARIABLE& exponent) {
  QL_REALVARIABLE& c = m.CONCUSER.Find(i);
  if (!b.Is(m.cm.POWMETHOD, "Standard")) {
    b.Procedure<QLProc_PPOW>(name, offset, site, 0, 0, [&](QL_ProcArgs& a) {
      a.Var(c).Var(exponent).Var(m.cm.EPSPOW).Var(factor);
    });
    return;
  }
  if (!scaled) {
    b.Res(name, offset, 1 - factor / GuardedPower(c, exponent));
  } else if (b.Is(m.rec.CBASIS, "Partial pressure") || b.Is(m.rec.CBASIS, "Fugacity")) {
    b.Res(name, offset, -(0.001 * (m.rec.CONCUNITCONV1 * (factor - GuardedPower(c, exponent)))));
  } else {
    b.Res(name, offset, -(100 * (factor - GuardedPower(c, exponent))));
  }
}

// DRVFORCETERM = ((1.0 / DRVSCALE) * DFC) * product of the factors.
Ex DrivingForce(EquationBuilder& b, const QL_RateMembers& m, QL_REALVARIABLE& dfc, QL_STRINGSET& comps,
                QL_ARRAY_S<QL_REALVARIABLE>& factors) {
  return ((1.0 / Ex(m.DRVSCALE)) * dfc) * b.Product(comps, [&](const char* i) { return Ex(factors.Find(i)); });
}
}  // namespace

void QL_RateConstantEquation(EquationBuilder& b, const QL_RateMembers& m, const QL_RateLayout& l) {
  QL_ZOXRXNPARAMUNION& rp = m.rec;
  const int g = l.rateConstantOffset;
  const bool scaled = b.Is(rp.CBASIS, "Partial pressure") && b.Is(rp.PRESUNIT, "N/sqm");
  auto scaledK = [&] { return Ex(m.K) / (1e-35 + Ex(rp.PRE_EXP)); };
  if (b.Is(rp.KMETHOD, "Standard")) {
    auto arrhenius = [&] { return Exp((-1e6 * Ex(rp.ACT_ENERGY)) / (m.R * Tk(m))); };
    if (scaled)
      b.Eq("RateConstantP", g, scaledK(), Pow(Tk(m), rp.TEMP_EXP) * arrhenius());
    else
      b.Eq("RateConstant", g, m.K, (rp.PRE_EXP * Pow(Tk(m), rp.TEMP_EXP)) * arrhenius());
  } else if (b.Is(rp.KMETHOD, "Reference")) {
    auto arrhenius = [&] { return Exp(-(((1e6 * Ex(rp.ACT_ENERGY)) / m.R) * ((1 / Tk(m)) - (1 / Trk(m))))); };
    if (scaled)
      b.Eq("RateConstantP", g, scaledK(), Pow(Tk(m) / Trk(m), rp.TEMP_EXP) * arrhenius());
    else
      b.Eq("RateConstant", g, m.K, (rp.PRE_EXP * Pow(Tk(m) / Trk(m), rp.TEMP_EXP)) * arrhenius());
  } else {
    b.Zero("RateConstant", g, m.K);
  }
}

void QL_ForwardEquations(EquationBuilder& b, const QL_RateMembers& m, const QL_RateLayout& l) {
  QL_ZOXRXNPARAMUNION& rp = m.rec;
  const bool standard = b.Is(m.cm.POWMETHOD, "Standard");
  const bool fugacityScale = b.Is(rp.CBASIS, "Partial pressure") || b.Is(rp.CBASIS, "Fugacity");
  // The scaled pair takes two ordinals, the other form one; the call follows.
  int ordinal = l.forward;
  if (!standard)
    ordinal += l.scaledForward ? 2 : 1;
  else if (l.scaledForward && !fugacityScale)
    ordinal += 1;
  const char* name = QL_EqnName(ordinal);
  for (const char* i : b.Strings(rp.ACTIVECOMPS))
    Factor(b, m, name, l.forwardOffset, l.forwardSite, l.scaledForward, m.COMPDF.Find(i), i,
           rp.EXPONENT.Find(i));
  b.Eq("DFTerm", l.dfTermOffset, m.DF, DrivingForce(b, m, m.DFC, rp.ACTIVECOMPS, m.COMPDF));
}

void QL_ReverseEquations(EquationBuilder& b, const QL_RateMembers& m, const QL_RateLayout& l) {
  QL_ZOXRXNPARAMUNION& rp = m.rec;
  if (l.reverse && b.Is(rp.REVERSIBLE, "Yes")) {
    const int n = l.reverse, g = l.reverseOffset;
    if (!QL_AutomaticReverse(b, rp)) {
      QL_DrivingForceCoefs& c = *m.coefs;
      b.Eq("DFConst", g, m.DFC, Exp(QL_TemperatureLaw(c.AF, c.BF, c.CF, c.DF, m.T, m.cToK)));
      b.Eq("DFConstRev", g, m.DFCREV, Exp(QL_TemperatureLaw(c.AR, c.BR, c.CR, c.DR, m.T, m.cToK)));
      b.Eq("RateConstantRev", g, m.KREV, m.K);
    } else {
      b.Res(QL_EqnName(n + 3), g, -1.0 + Ex(m.DFC));
      b.Res(QL_EqnName(n + 4), g, -1.0 + Ex(m.DFCREV));
      b.Eq(QL_EqnName(n + 5), g, Ex(m.KREV) * m.KEQ, m.K);
    }
    const char* factor = QL_EqnName(b.Is(m.cm.POWMETHOD, "Standard") ? n + 6 : n + 7);
    for (const char* i : b.Strings(rp.ACTIVECOMPSREV))
      Factor(b, m, factor, g, l.reverseSite, false, m.COMPDFREV->Find(i), i, rp.EXPONENTREV.Find(i));
    b.Eq("DFTermrev", g, m.DFREV, DrivingForce(b, m, m.DFCREV, rp.ACTIVECOMPSREV, *m.COMPDFREV));
    return;
  }
  int n = l.irreversible;
  const int g = l.irreversibleOffset;
  b.Res(QL_EqnName(n++), g, -1.0 + Ex(m.DFC));
  if (l.zeroDfcRev) b.Zero(QL_EqnName(n++), g, m.DFCREV);
  b.Zero(QL_EqnName(n++), g, m.DFREV);
  b.Zero(QL_EqnName(n), g, m.KREV);
}

Ex QL_KineticDifference(const QL_RateMembers& m) { return (Ex(m.K) * m.DF) - (Ex(m.KREV) * m.DFREV); }

void QL_AdsorbedRateEquation(EquationBuilder& b, int offset, const QL_RateMembers& m, QL_VarParam& rate,
                             QL_VarParam& express, QL_VarParam& scale, QL_VarParam& hrToS,
                             QL_ARRAY_S<QL_FRACTION>& holdup, QL_ARRAY_S<QL_FRACTION>& cateff) {
  QL_ZOXRXNPARAMUNION& rp = m.rec;
  const Ex scaled = (Ex(m.DRVSCALE) / scale) * hrToS;
  if (b.Is(rp.RBASIS, "Reac-Vol")) {
    b.Eq("ReactionRate", offset, Ex(rate) * express, scaled * (rp.RATEUNITCONV * QL_KineticDifference(m)));
    return;
  }
  const char* p = b.Text(rp.PHASE);
  b.Eq("ReactionRate", offset, (Ex(rate) * express) * holdup.Find(p),
       scaled * ((rp.RATEUNITCONV * (1.0 - Ex(m.cm.BEDVOIDAGE))) *
                 ((m.cm.CATDENSITY * Ex(cateff.Find(p))) * QL_KineticDifference(m))));
}

void QL_RateConstantStart(QL_Assigner& s, const QL_RateMembers& m, int kStandard, int kReference, int kOther) {
  QL_ZOXRXNPARAMUNION& rp = m.rec;
  const double tk = m.T.Real() + m.cToK.Real();
  const double trk = rp.TREF.v() + m.cToK.Real();
  const double e = 1e6 * rp.ACT_ENERGY.v();
  if (QL_Is(rp.KMETHOD, "Standard"))
    s.Set(kStandard, m.K, rp.PRE_EXP.v() * std::pow(tk, rp.TEMP_EXP.v()) * std::exp(-e / (m.R.Real() * tk)));
  else if (QL_Is(rp.KMETHOD, "Reference"))
    s.Set(kReference, m.K,
          rp.PRE_EXP.v() * std::pow(tk / trk, rp.TEMP_EXP.v()) * std::exp(-(e / m.R.Real()) * (1 / tk - 1 / trk)));
  else
    s.Set(kOther, m.K, 0);
}

void QL_ConcUserStart(QL_Assigner& s, QL_ZOXRXNPARAMUNION& rp, QL_ARRAY_S<QL_REALVARIABLE>& concUser,
                      QL_MF2CONC* converter, const RQValue& comps, int kLower, int kValue) {
  const double conv1 = rp.CONCUNITCONV1.v(), conv2 = rp.CONCUNITCONV2.v();
  if (QL_Is(rp.CBASIS, "Partial pressure") && conv2 > 0.001)
    QL_Each(concUser, comps, [&](QL_REALVARIABLE& c) { s.Set(kLower, c.LOWER(), (-1 * conv2) / conv1); });
  QL_ConcUserValueStart(s, kValue, concUser, converter, comps, conv1, conv2);
}

void QL_FactorStart(QL_Assigner& s, int k, const QL_RateMembers& m, QL_ARRAY_S<QL_REALVARIABLE>& factors,
                    const RQValue& comps, QL_ARRAY_S<QL_REALVARIABLE>& exponents) {
  for (const char* i : QL_StrKeys(comps)) {
    QL_REALVARIABLE* f = factors.TryFind(i);
    QL_REALVARIABLE* c = m.CONCUSER.TryFind(i);
    QL_REALVARIABLE* e = exponents.TryFind(i);
    if (f && c && e) s.Set(k, *f, std::pow(std::max(c->v(), 1e-35), e->v()));
  }
}

void QL_DrivingScaleStart(QL_Assigner& s, const QL_RateStartMembers& r, int kNsqm, int kOther) {
  QL_ZOXRXNPARAMUNION& rp = r.m.rec;
  if (QL_PartialPressureNsqm(rp)) {
    double product = 1.0;
    for (const char* i : QL_StrKeys(rp.ACTIVECOMPS.v()))
      if (QL_REALVARIABLE* e = rp.EXPONENT.TryFind(i)) product *= std::pow(r.barToNm2, e->v());
    s.Set(kNsqm, r.m.DRVSCALE, product);
  } else if (kOther) {
    s.Set(kOther, r.m.DRVSCALE, 1.0);
  }
}

void QL_DrivingForceStart(QL_Assigner& s, int k, const QL_RateMembers& m, QL_VarParam& target, QL_REALVARIABLE& dfc,
                          QL_ARRAY_S<QL_REALVARIABLE>& factors, const RQValue& comps) {
  double product = 1.0;
  for (const char* i : QL_StrKeys(comps))
    if (QL_REALVARIABLE* f = factors.TryFind(i)) product *= f->v();
  s.Set(k, target, ((1.0 / m.DRVSCALE.v()) * dfc.v()) * product);
}

namespace {
double DrivingConstant(QL_REALVARIABLE& a, QL_REALVARIABLE& b, QL_REALVARIABLE& c, QL_REALVARIABLE& d, double tk) {
  return std::exp((a.v() + b.v() / tk) + (c.v() * std::log(tk) + d.v() * tk));
}
}  // namespace

void QL_ReverseStart(QL_Assigner& s, const QL_RateMembers& m, const QL_ReverseStartNumbers& k) {
  QL_ZOXRXNPARAMUNION& rp = m.rec;
  if (!QL_Is(rp.REVERSIBLE, "Yes")) {
    if (!k.irreversible) return;
    s.Set(k.irreversible, m.DFC, 1.0);
    s.Set(k.irreversible + 1, m.DFREV, 0.0);
    s.Set(k.irreversible + 2, m.KREV, 0.0);
    return;
  }
  const double tk = m.T.Real() + m.cToK.Real();
  if (!QL_AutomaticReverse(rp)) {
    if (QL_DrivingForceCoefs* c = m.coefs) {
      s.Set(k.user, m.DFC, DrivingConstant(c->AF, c->BF, c->CF, c->DF, tk));
      s.Set(k.user + 1, m.DFCREV, DrivingConstant(c->AR, c->BR, c->CR, c->DR, tk));
    }
    s.Set(k.user + 2, m.KREV, m.K.Real());
  } else {
    s.Set(k.automatic, m.DFC, 1.0);
    s.Set(k.automatic + 1, m.DFCREV, 1.0);
    s.Set(k.automatic + 2, m.KREV, m.K.Real() / (1e-5 + m.KEQ.Real()));
  }
  if (!m.COMPDFREV) return;
  QL_FactorStart(s, k.factors, m, *m.COMPDFREV, rp.ACTIVECOMPSREV.v(), rp.EXPONENTREV);
  QL_DrivingForceStart(s, k.force, m, m.DFREV, m.DFCREV, *m.COMPDFREV, rp.ACTIVECOMPSREV.v());
}

double QL_KineticDifferenceValue(const QL_RateMembers& m) {
  return m.K.Real() * m.DF.Real() - m.KREV.Real() * m.DFREV.Real();
}
