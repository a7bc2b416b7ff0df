#include "potheattransferzw.h"

#include "../frame/statements.h"

QL_GENERATED_DEFINE(QL_POTHEATTRANSFERZW)
QL_TYPE_DEFINE(QL_AGITATORCONDPARAM_POTHEATTRANSFERZW)
QL_TYPE_DEFINE(QL_AGITATORTYPEPARAM_POTHEATTRANSFERZW)
QL_TYPE_DEFINE(QL_FILMHTCOPTPARAM_POTHEATTRANSFERZW)
QL_TYPE_DEFINE(QL_HEATOPTPARAM_POTHEATTRANSFERZW)
QL_TYPE_DEFINE(QL_MEDIUMPROPOPTPARAM_POTHEATTRANSFERZW)
QL_TYPE_DEFINE(QL_PARENTPARAM_POTHEATTRANSFERZW)
QL_TYPE_DEFINE(QL_STEAMHEATLIMITPARAM_POTHEATTRANSFERZW)
QL_TYPE_DEFINE(QL_STEAMSPECPARAM_POTHEATTRANSFERZW)
QL_TYPE_DEFINE(QL_THERMALFLUIDPARAM_POTHEATTRANSFERZW)
QL_TYPE_DEFINE(QL_UOPTPARAM_POTHEATTRANSFERZW)

void QL_POTHEATTRANSFERZW::PropertyList(QL_Registrar& r) {
#define QL_POTHEATTRANSFERZW_REGISTER(NAME, CLASS, FULL, DESC) r(NAME, #NAME, DESC);
#define QL_POTHEATTRANSFERZW_REGISTER_SUBMODEL(NAME, CLASS) \
  r.IndexSet(QL_##NAME##_SET1, #NAME, 1);                   \
  r(NAME, #NAME);
  QL_POTHEATTRANSFERZW_MEMBERS(QL_POTHEATTRANSFERZW_REGISTER, QL_POTHEATTRANSFERZW_REGISTER_SUBMODEL)
#undef QL_POTHEATTRANSFERZW_REGISTER
#undef QL_POTHEATTRANSFERZW_REGISTER_SUBMODEL
}

void QL_POTHEATTRANSFERZW::Dims() {
  // The exchanger's flash results hold one element per component, whatever the options.
  for (QL_MoleFractions* a : {&YFVEXTHX, &XFVEXTHX, &X1FVEXTHX, &X2FVEXTHX}) a->SetDim(*ComponentList);
  for (const Submodel& m : Submodels()) m.array.SetDim(m.set);
}

void QL_POTHEATTRANSFERZW::GlobalAssignments(QL_Assigner& s) {
  struct Global {
    QL_REALPARAMETER& global;
    double value;
  };
  const Global globals[] = {
      {*DEL_PL, 0.0001},      {*DEL_PU, 5.0},          {*DEL_VL, -0.005},     {*DEL_VU, -0.005},
      {*DELTA_T, 5.0},        {*EPS, 1e-5},            {*F_MAX, 1000000.0},   {*F_MIN, 0.0},
      {*GJ_TO_KJ, 1000000.0}, {*GLOBALTIMESCALER, 3600.0}, {*KW_TO_GJ_HR, 0.0036}, {*P_MAX, 500.0},
      {*P_MIN, 1e-5},         {*T_MAX, 9726.85},       {*T_MIN, -253.15},     {*V_HEEL, -0.001},
  };
  int k = 1;
  for (const Global& g : globals) s.Set(k++, g.global, g.value);
}

QL_POTHEATTRANSFERZW::Options QL_POTHEATTRANSFERZW::Of(Service s) {
  switch (s) {
    case HeatJacket:
      return {JACKETHEATING, JACKETHEATOPT, &UOPTHEATJACKET, PROPOPTHEATJACKET, &FILMHTCOPTHEATJACKET,
              &JACKETSTEAMLIMIT, &JACKETSTEAMSPEC, THERMALFLUIDPROPHEATJACKET};
    case CoolJacket:
      return {JACKETCOOLING, JACKETCOOLOPT, &UOPTCOOLJACKET, PROPOPTCOOLJACKET, &FILMHTCOPTCOOLJACKET,
              nullptr, nullptr, THERMALFLUIDPROPCOOLJACKET};
    case HeatCoils:
      return {COILSHEATING, COILSHEATOPT, &UOPTHEATCOILS, PROPOPTHEATCOILS, &FILMHTCOPTHEATCOILS,
              &COILSSTEAMLIMIT, &COILSSTEAMSPEC, THERMALFLUIDPROPHEATCOILS};
    case CoolCoils:
      return {COILSCOOLING, COILSCOOLOPT, &UOPTCOOLCOILS, PROPOPTCOOLCOILS, &FILMHTCOPTCOOLCOILS,
              nullptr, nullptr, THERMALFLUIDPROPCOOLCOILS};
    case HeatExthx:
      return {EXTHXHEATING, EXTHXHEATOPT, nullptr, PROPOPTHEATEXTHX, nullptr,
              &EXTHXSTEAMLIMIT, &EXTHXSTEAMSPEC, THERMALFLUIDPROPHEATEXTHX};
    case CoolExthx:
      break;
  }
  return {EXTHXCOOLING, EXTHXCOOLOPT, nullptr, PROPOPTCOOLEXTHX, nullptr, nullptr, nullptr, THERMALFLUIDPROPCOOLEXTHX};
}

namespace {

// The options under which a medium's temperature is known: its film
// coefficient and its heat balance need its properties.
bool LmtdOrMediumTemperature(QL_STRINGPARAMETER& option) {
  static const QL_StrSetValue kSet("LMTD\"Specified medium temperature\"");
  return IsInSet(option.fv(), &kSet) != 0;
}

}  // namespace

bool QL_POTHEATTRANSFERZW::Detailed() { return Is(*MODELDETAIL, "Detailed"); }

bool QL_POTHEATTRANSFERZW::Holds(Need need, Service service) {
  Options d = Of(service);
  if (!EquationsActive() || !d.on.fv() || !Detailed()) return false;
  const bool library = Is(&d.medium, "Use thermal fluid library");
  const bool filmCoefficient = Is(d.coefficient, "Film");
  const bool siederTate = Is(d.film, "Sieder-Tate correlation");
  const bool steam = Is(&d.option, "Steam heating");
  switch (need) {
    case Need::LatentHeat:
      return steam && Is(d.steamLimit, "Latent heat");
    case Need::SteamFromPressure:
      return steam && Is(d.steamSpec, "Pressure");
    case Need::SteamFromTemperature:
      return steam && Is(d.steamSpec, "Temperature");
    case Need::Film:
      return filmCoefficient && library && siederTate && LmtdOrMediumTemperature(d.option);
    case Need::HeatCapacity:
      return library && (Is(&d.option, "LMTD") ||
                         (LmtdOrMediumTemperature(d.option) && filmCoefficient && siederTate));
    case Need::ExchangerHeatCapacity:
      return Is(&d.option, "LMTD") && library;
    case Need::ServiceSide:
      return filmCoefficient && siederTate && LmtdOrMediumTemperature(d.option);
    case Need::ProcessSide:
      return Is(&UOPT, "Film") && Is(&FILMHTCOPTPOT, "Sieder-Tate correlation") && filmCoefficient &&
             LmtdOrMediumTemperature(d.option);
  }
  return false;
}

std::vector<QL_POTHEATTRANSFERZW::Submodel> QL_POTHEATTRANSFERZW::Submodels() {
  using N = Need;
  return {
      {JACKETSTEAMLATENTHEAT, QL_JACKETSTEAMLATENTHEAT_SET1, N::LatentHeat, HeatJacket},
      {COILSSTEAMLATENTHEAT, QL_COILSSTEAMLATENTHEAT_SET1, N::LatentHeat, HeatCoils},
      {EXTHXSTEAMLATENTHEAT, QL_EXTHXSTEAMLATENTHEAT_SET1, N::LatentHeat, HeatExthx},
      {JACKETSTEAMPTOT, QL_JACKETSTEAMPTOT_SET1, N::SteamFromPressure, HeatJacket},
      {JACKETSTEAMTTOP, QL_JACKETSTEAMTTOP_SET1, N::SteamFromTemperature, HeatJacket},
      {COILSSTEAMPTOT, QL_COILSSTEAMPTOT_SET1, N::SteamFromPressure, HeatCoils},
      {COILSSTEAMTTOP, QL_COILSSTEAMTTOP_SET1, N::SteamFromTemperature, HeatCoils},
      {EXTHXSTEAMPTOT, QL_EXTHXSTEAMPTOT_SET1, N::SteamFromPressure, HeatExthx},
      {EXTHXSTEAMTTOP, QL_EXTHXSTEAMTTOP_SET1, N::SteamFromTemperature, HeatExthx},
      {KFHEATJACKETDIPPR, QL_KFHEATJACKETDIPPR_SET1, N::Film, HeatJacket},
      {CPHEATJACKETDIPPR, QL_CPHEATJACKETDIPPR_SET1, N::HeatCapacity, HeatJacket},
      {RHOHEATJACKETDIPPR, QL_RHOHEATJACKETDIPPR_SET1, N::Film, HeatJacket},
      {MUHEATJACKETDIPPR, QL_MUHEATJACKETDIPPR_SET1, N::Film, HeatJacket},
      {MUWALLHEATJACKETDIPPR, QL_MUWALLHEATJACKETDIPPR_SET1, N::Film, HeatJacket},
      {KFCOOLJACKETDIPPR, QL_KFCOOLJACKETDIPPR_SET1, N::Film, CoolJacket},
      {CPCOOLJACKETDIPPR, QL_CPCOOLJACKETDIPPR_SET1, N::HeatCapacity, CoolJacket},
      {RHOCOOLJACKETDIPPR, QL_RHOCOOLJACKETDIPPR_SET1, N::Film, CoolJacket},
      {MUCOOLJACKETDIPPR, QL_MUCOOLJACKETDIPPR_SET1, N::Film, CoolJacket},
      {MUWALLCOOLJACKETDIPPR, QL_MUWALLCOOLJACKETDIPPR_SET1, N::Film, CoolJacket},
      {KFHEATCOILSDIPPR, QL_KFHEATCOILSDIPPR_SET1, N::Film, HeatCoils},
      {CPHEATCOILSDIPPR, QL_CPHEATCOILSDIPPR_SET1, N::HeatCapacity, HeatCoils},
      {RHOHEATCOILSDIPPR, QL_RHOHEATCOILSDIPPR_SET1, N::Film, HeatCoils},
      {MUHEATCOILSDIPPR, QL_MUHEATCOILSDIPPR_SET1, N::Film, HeatCoils},
      {MUWALLHEATCOILSDIPPR, QL_MUWALLHEATCOILSDIPPR_SET1, N::Film, HeatCoils},
      {KFCOOLCOILSDIPPR, QL_KFCOOLCOILSDIPPR_SET1, N::Film, CoolCoils},
      {CPCOOLCOILSDIPPR, QL_CPCOOLCOILSDIPPR_SET1, N::HeatCapacity, CoolCoils},
      {RHOCOOLCOILSDIPPR, QL_RHOCOOLCOILSDIPPR_SET1, N::Film, CoolCoils},
      {MUCOOLCOILSDIPPR, QL_MUCOOLCOILSDIPPR_SET1, N::Film, CoolCoils},
      {MUWALLCOOLCOILSDIPPR, QL_MUWALLCOOLCOILSDIPPR_SET1, N::Film, CoolCoils},
      {CPEXTHXCHEATDIPPR, QL_CPEXTHXCHEATDIPPR_SET1, N::ExchangerHeatCapacity, HeatExthx},
      {UCOOLJACKETSTCALC, QL_UCOOLJACKETSTCALC_SET1, N::ServiceSide, CoolJacket},
      {UHEATJACKETSTCALC, QL_UHEATJACKETSTCALC_SET1, N::ServiceSide, HeatJacket},
      {UCOOLCOILSSTCALC, QL_UCOOLCOILSSTCALC_SET1, N::ServiceSide, CoolCoils},
      {UHEATCOILSSTCALC, QL_UHEATCOILSSTCALC_SET1, N::ServiceSide, HeatCoils},
      {UPROCESSSTCALCHEATJACKET, QL_UPROCESSSTCALCHEATJACKET_SET1, N::ProcessSide, HeatJacket},
      {UPROCESSSTCALCCOOLJACKET, QL_UPROCESSSTCALCCOOLJACKET_SET1, N::ProcessSide, CoolJacket},
      {UPROCESSSTCALCHEATCOILS, QL_UPROCESSSTCALCHEATCOILS_SET1, N::ProcessSide, HeatCoils},
      {UPROCESSSTCALCCOOLCOILS, QL_UPROCESSSTCALCCOOLCOILS_SET1, N::ProcessSide, CoolCoils},
      {CPEXTHXCCOOLDIPPR, QL_CPEXTHXCCOOLDIPPR_SET1, N::ExchangerHeatCapacity, CoolExthx},
  };
}

bool QL_POTHEATTRANSFERZW::Present(const QL_BASE_I& array) {
  for (const Submodel& m : Submodels())
    if (&m.array == &array) return Holds(m.need, m.service);
  return false;
}

void QL_POTHEATTRANSFERZW::IndexSets(QL_Assigner& s) {
  int k = 17;
  for (const Submodel& m : Submodels()) s.Optional(k++, m.set, Holds(m.need, m.service));
}
