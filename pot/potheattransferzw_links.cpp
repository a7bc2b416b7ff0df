// The heat transfer's equation section: the order of its blocks, the names of
// the four jacket and coil services, and the links that tie the optional
// submodels (steam tables, DIPPR media properties, Sieder-Tate films) to the
// model's own properties.
#include "../frame/fixed_names.h"
#include "potheattransferzw.h"

const char* QL_POTHEATTRANSFERZW::Eqn(int n) { return QL_NumberedName("QL_Eqn", n); }
const char* QL_POTHEATTRANSFERZW::If(int n) { return QL_NumberedName("QL_If", n); }

void QL_POTHEATTRANSFERZW::Equations(EquationBuilder& b) {
  Links(b);
  if (!b.Flag(EQUATIONSACTIVE) || !b.Is(*MODELDETAIL, "Detailed")) return;
  WallViscosityDefaults(b);
  SteamCopies(b);
  const Device jacket{true,
                      HeatJacket,
                      CoolJacket,
                      QJACKET,
                      AJACKETACT,
                      HTMODEJACKET,
                      QHEATJACKET,
                      FMBOILUPHEATJACKET,
                      FBOILUPHEATJACKET,
                      {JACKETSTEAMLIMIT, QHEATJACKET1, QHEATJACKET2, MAXDUTYHEATJACKET, FMSTEAMHEATJACKET,
                       TSTEAMHEATJACKET, JACKETSTEAMLATENTHEAT},
                      177,
                      196,
                      205,
                      If(97),
                      If(99)};
  const Device coils{false,
                     HeatCoils,
                     CoolCoils,
                     QCOILS,
                     ACOILSACT,
                     HTMODECOILS,
                     QCOILS,
                     FMBOILUPHEATCOILS,
                     FBOILUPHEATCOILS,
                     {COILSSTEAMLIMIT, QHEATCOILS1, QHEATCOILS2, MAXDUTYHEATCOILS, FMSTEAMHEATCOILS, TSTEAMHEATCOILS,
                      COILSSTEAMLATENTHEAT},
                     210,
                     228,
                     236,
                     If(116),
                     If(118)};
  DeviceDuties(b, jacket);
  DeviceDuties(b, coils);
  ExchangerHeating(b);
  ExchangerCoolingAndTotals(b);
  for (Service s : {HeatJacket, CoolJacket, HeatCoils, CoolCoils}) Coefficients(b, s);
  PotLiquid(b);
  Anchor(b);
  RecordedCopies(b);
}

// The four services of the jacket and the coils: one row of names each.
QL_POTHEATTRANSFERZW::Side QL_POTHEATTRANSFERZW::SideOf(Service s) {
  switch (s) {
    case HeatJacket:
      return {HeatJacket, QHEATJACKET, DUTYHEATJACKET, QRTHEATJACKET, TMEDHEATJACKET, TMEDINHEATJACKET,
              TMEDOUTHEATJACKET, FMMEDHEATJACKET, CPMEDHEATJACKET, LMTDHEATJACKET, T_DIFFHEATJACKET, HTCHEATJACKET,
              UHEATJACKET, HFILMHEATJACKET, HFILMFIXHEATJACKET, HFILMSTHJ, HFILMPOTHEATJACKET, HFILMPOTSTHJ,
              WALLRESISTANCEHEATJACKET, TWALLHEATJACKET, TWALLPROCESSHEATJACKET, VISCPOTWALLHEATJACKET,
              KMEDHEATJACKET, RHOMMEDHEATJACKET, VISCMEDHEATJACKET, VISCMEDWALLHEATJACKET, FHEATJACKET,
              DNUSSHEATJACKET, DHYDHEATJACKET, AREHEATJACKET, BPRHEATJACKET, MUCHEATJACKET, UHEATJACKETSTCALC,
              UPROCESSSTCALCHEATJACKET, KFHEATJACKETDIPPR, CPHEATJACKETDIPPR, RHOHEATJACKETDIPPR,
              MUHEATJACKETDIPPR, MUWALLHEATJACKETDIPPR, 0xE287810, 0xE2872D0, 0xE287030};
    case CoolJacket:
      return {CoolJacket, QCOOLJACKET, DUTYCOOLJACKET, QRTCOOLJACKET, TMEDCOOLJACKET, TMEDINCOOLJACKET,
              TMEDOUTCOOLJACKET, FMMEDCOOLJACKET, CPMEDCOOLJACKET, LMTDCOOLJACKET, T_DIFFCOOLJACKET, HTCCOOLJACKET,
              UCOOLJACKET, HFILMCOOLJACKET, HFILMFIXCOOLJACKET, HFILMSTCJ, HFILMPOTCOOLJACKET, HFILMPOTSTCJ,
              WALLRESISTANCECOOLJACKET, TWALLCOOLJACKET, TWALLPROCESSCOOLJACKET, VISCPOTWALLCOOLJACKET,
              KMEDCOOLJACKET, RHOMMEDCOOLJACKET, VISCMEDCOOLJACKET, VISCMEDWALLCOOLJACKET, FCOOLJACKET,
              DNUSSCOOLJACKET, DHYDCOOLJACKET, ARECOOLJACKET, BPRCOOLJACKET, MUCCOOLJACKET, UCOOLJACKETSTCALC,
              UPROCESSSTCALCCOOLJACKET, KFCOOLJACKETDIPPR, CPCOOLJACKETDIPPR, RHOCOOLJACKETDIPPR,
              MUCOOLJACKETDIPPR, MUWALLCOOLJACKETDIPPR, 0xE286D90, 0xE2878F0, 0xE2873B0};
    case HeatCoils:
      return {HeatCoils, QHEATCOILS, DUTYHEATCOILS, QRTHEATCOILS, TMEDHEATCOILS, TMEDINHEATCOILS,
              TMEDOUTHEATCOILS, FMMEDHEATCOILS, CPMEDHEATCOILS, LMTDHEATCOILS, T_DIFFHEATCOILS, HTCHEATCOILS,
              UHEATCOILS, HFILMHEATCOILS, HFILMFIXHEATCOILS, HFILMSTHC, HFILMPOTHEATCOILS, HFILMPOTSTHC,
              WALLRESISTANCEHEATCOILS, TWALLHEATCOILS, TWALLPROCESSHEATCOILS, VISCPOTWALLHEATCOILS,
              KMEDHEATCOILS, RHOMMEDHEATCOILS, VISCMEDHEATCOILS, VISCMEDWALLHEATCOILS, FHEATCOILS, DNUSSHEATCOILS,
              DHYDHEATCOILS, AREHEATCOILS, BPRHEATCOILS, MUCHEATCOILS, UHEATCOILSSTCALC, UPROCESSSTCALCHEATCOILS,
              KFHEATCOILSDIPPR, CPHEATCOILSDIPPR, RHOHEATCOILSDIPPR, MUHEATCOILSDIPPR, MUWALLHEATCOILSDIPPR,
              0xE2868C0, 0xE286930, 0xE2893A0};
    default:
      break;
  }
  return {CoolCoils, QCOOLCOILS, DUTYCOOLCOILS, QRTCOOLCOILS, TMEDCOOLCOILS, TMEDINCOOLCOILS, TMEDOUTCOOLCOILS,
          FMMEDCOOLCOILS, CPMEDCOOLCOILS, LMTDCOOLCOILS, T_DIFFCOOLCOILS, HTCCOOLCOILS, UCOOLCOILS, HFILMCOOLCOILS,
          HFILMFIXCOOLCOILS, HFILMSTCC, HFILMPOTCOOLCOILS, HFILMPOTSTCC, WALLRESISTANCECOOLCOILS, TWALLCOOLCOILS,
          TWALLPROCESSCOOLCOILS, VISCPOTWALLCOOLCOILS, KMEDCOOLCOILS, RHOMMEDCOOLCOILS, VISCMEDCOOLCOILS,
          VISCMEDWALLCOOLCOILS, FCOOLCOILS, DNUSSCOOLCOILS, DHYDCOOLCOILS, ARECOOLCOILS, BPRCOOLCOILS, MUCCOOLCOILS,
          UCOOLCOILSSTCALC, UPROCESSSTCALCCOOLCOILS, KFCOOLCOILSDIPPR, CPCOOLCOILSDIPPR, RHOCOOLCOILSDIPPR,
          MUCOOLCOILSDIPPR, MUWALLCOOLCOILSDIPPR, 0xE289410, 0xE288990, 0xE289020};
}

namespace {

// One link: a member of element 1 of an optional submodel equals a property of
// the model. It exists exactly when the submodel does.
struct Link {
  QL_BASE_I* array;
  std::function<QL_VarParam&()> member;
  QL_VarParam* parent;
};

template <class C, class B, class M>
Link To(QL_ARRAY_I<C, C>& array, M B::*member, QL_VarParam& parent) {
  return {&array, [&array, member]() -> QL_VarParam& { return array.Find(1).*member; }, &parent};
}

}  // namespace

// Links 1 to 162, in entry order; link n lies in group base + 131 + n.
void QL_POTHEATTRANSFERZW::Links(EquationBuilder& b) {
  std::vector<Link> links;
  auto steam = [&](auto& array, QL_VarParam& t, QL_VarParam& p) {
    using C = std::remove_reference_t<decltype(array.Find(1))>;
    links.push_back(To(array, &C::T, t));
    links.push_back(To(array, &C::P, p));
  };
  steam(JACKETSTEAMLATENTHEAT, TSTEAMHEATJACKET, PSTEAMHEATJACKET);
  steam(COILSSTEAMLATENTHEAT, TSTEAMHEATCOILS, PSTEAMHEATCOILS);
  steam(EXTHXSTEAMLATENTHEAT, TSTEAMHEATEXTHX, PSTEAMHEATEXTHX);
  steam(JACKETSTEAMPTOT, TSTEAMHEATJACKET, PSTEAMHEATJACKET);
  steam(JACKETSTEAMTTOP, TSTEAMHEATJACKET, PSTEAMHEATJACKET);
  steam(COILSSTEAMPTOT, TSTEAMHEATCOILS, PSTEAMHEATCOILS);
  steam(COILSSTEAMTTOP, TSTEAMHEATCOILS, PSTEAMHEATCOILS);
  steam(EXTHXSTEAMPTOT, TSTEAMHEATEXTHX, PSTEAMHEATEXTHX);
  steam(EXTHXSTEAMTTOP, TSTEAMHEATEXTHX, PSTEAMHEATEXTHX);

  // The media's DIPPR properties, each at its temperature.
  auto dippr = [&](auto& array, QL_VarParam& t, auto property, QL_VarParam& parent) {
    using C = std::remove_reference_t<decltype(array.Find(1))>;
    links.push_back(To(array, &C::T, t));
    links.push_back(To(array, property, parent));
  };
  for (Service s : {HeatJacket, CoolJacket, HeatCoils, CoolCoils}) {
    Side d = SideOf(s);
    dippr(d.kf, d.tmed, &QL_DIPPRCONDUCTIVITY::KF, d.kmed);
    dippr(d.cp, d.tmed, &QL_DIPPRHEATCAPACITY::CPM, d.cpmed);
    dippr(d.rho, d.tmed, &QL_DIPPRMASSDENSITY::RHOM, d.rhommed);
    dippr(d.mu, d.tmed, &QL_DIPPRVISCOSITY::MU, d.viscmed);
    dippr(d.muwall, d.twall, &QL_DIPPRVISCOSITY::MU, d.viscmedwall);
  }
  dippr(CPEXTHXCHEATDIPPR, TMEDINHEATEXTHX, &QL_DIPPRHEATCAPACITY::CPM, CPMEDHEATEXTHX);

  // The medium-side films: the cooling service of each device before its heating one.
  using ST = QL_SIEDERTATEHTC;
  for (Service s : {CoolJacket, HeatJacket, CoolCoils, HeatCoils}) {
    Side d = SideOf(s);
    SiederTate& a = d.serviceSide;
    for (Link l : {To(a, &ST::HTC, d.hfilmst), To(a, &ST::KF, d.kmed), To(a, &ST::FCOEFF, d.f),
                   To(a, &ST::DN, d.dnuss), To(a, &ST::DH, d.dhyd), To(a, &ST::ARE, d.are), To(a, &ST::BPR, d.bpr),
                   To(a, &ST::CMU, d.muc), To(a, &ST::RHOM, d.rhommed), To(a, &ST::MU, d.viscmed),
                   To(a, &ST::MUW, d.viscmedwall), To(a, &ST::CP, d.cpmed)})
      links.push_back(l);
  }

  // The process-side films: the pot liquid and the agitator.
  for (Service s : {HeatJacket, CoolJacket, HeatCoils, CoolCoils}) {
    Side d = SideOf(s);
    SiederTate& a = d.processSide;
    for (Link l : {To(a, &ST::HTC, d.hfilmpotst), To(a, &ST::KF, KPOT), To(a, &ST::FCOEFF, FPOT),
                   To(a, &ST::DN, DNUSSPOT), To(a, &ST::ARE, AREPOT), To(a, &ST::BPR, BPRPOT),
                   To(a, &ST::CMU, MUCPOT), To(a, &ST::RHOM, RHOMPOT), To(a, &ST::MU, VISCPOT),
                   To(a, &ST::MUW, d.viscpotwall), To(a, &ST::NSPEED, AGITATORSPEED), To(a, &ST::DAG, AGITATORDIA),
                   To(a, &ST::CP, CPMPOT)})
      links.push_back(l);
  }
  dippr(CPEXTHXCCOOLDIPPR, TMEDINCOOLEXTHX, &QL_DIPPRHEATCAPACITY::CPM, CPMEDCOOLEXTHX);

  int n = 1;
  for (const Link& l : links) {
    if (Present(*l.array)) b.Eq(Eqn(n), 131 + n, l.member(), *l.parent);
    ++n;
  }
}
