// What the optional submodels are told once they exist: the steam basis of
// the latent-heat models, the side each film-coefficient model calculates, the
// thermal-fluid coefficients of the DIPPR models and the free input of the
// steam-table models. Beside them, the media's property variables are freed
// where a DIPPR model computes them and fixed where the user gives them.
#include "potheattransferzw.h"

namespace {

// The thermal-fluid data one DIPPR model takes from the device's structure:
// coefficients A to E from <prefix>A .. <prefix>E, the molar weight where the
// model has one, and its equation switch.
struct Correlation {
  const char* prefix;
  bool molarWeight;
  const char* switchMember;
  const char* switchSource;
};

const Correlation& CorrelationOf(int property) {
  static const Correlation kTable[] = {
      {"KLDIP_", false, "TRNSWT", "TRNSWT_KL"},     // conductivity
      {"DNLDIP_", true, "THRSWT", "THRSWT_RHOL"},   // density
      {"CPLDIP_", true, "THRSWT", "THRSWT_CPL"},    // heat capacity
      {"MULDIP_", false, "TRNSWT", "TRNSWT_VISL"},  // viscosity, bulk and at the wall
  };
  return kTable[property];
}

QL_Type& Member(QL_Container& c, const std::string& name) {
  QL_Type* m = c.FindProperty(name.c_str());
  if (!m) QL_Fail(c.Path() + " has no member " + name);
  return *m;
}

// Copies one correlation's data into element 1 of the array, statements k on;
// each member takes the structure member's current value and kind.
void CopyCorrelation(QL_Assigner& s, int k, QL_BASE_I& array, const Correlation& c, QL_THERMALFLUIDPROPSTRUCT& fluid) {
  auto& element = dynamic_cast<QL_Container&>(*array.Find(1));
  auto copy = [&](const std::string& to, const std::string& from) {
    s.Set(k++, dynamic_cast<QL_VarParam&>(Member(element, to)), Member(fluid, from).Value());
  };
  for (const char* letter : {"A", "B", "C", "D", "E"}) copy(letter, std::string(c.prefix) + letter);
  if (c.molarWeight) copy("MW", "MW");
  copy(c.switchMember, c.switchSource);
}

}  // namespace

std::vector<QL_POTHEATTRANSFERZW::MediumBlock> QL_POTHEATTRANSFERZW::MediumBlocks() {
  using P = Property;
  using N = Need;
  return {
      {N::Film, HeatJacket,
       {{KFHEATJACKETDIPPR, P::Conductivity, 537}, {RHOHEATJACKETDIPPR, P::Density, 543},
        {MUHEATJACKETDIPPR, P::Viscosity, 550}, {MUWALLHEATJACKETDIPPR, P::Viscosity, 556}},
       {&KMEDHEATJACKET, &VISCMEDHEATJACKET, &RHOMMEDHEATJACKET}, 562, 565},
      {N::HeatCapacity, HeatJacket, {{CPHEATJACKETDIPPR, P::HeatCapacity, 568}}, {&CPMEDHEATJACKET}, 575, 576},
      {N::Film, CoolJacket,
       {{KFCOOLJACKETDIPPR, P::Conductivity, 577}, {RHOCOOLJACKETDIPPR, P::Density, 583},
        {CPCOOLJACKETDIPPR, P::HeatCapacity, 590}, {MUCOOLJACKETDIPPR, P::Viscosity, 597},
        {MUWALLCOOLJACKETDIPPR, P::Viscosity, 603}},
       {&KMEDCOOLJACKET, &VISCMEDCOOLJACKET, &RHOMMEDCOOLJACKET, &CPMEDCOOLJACKET}, 609, 613},
      {N::HeatCapacity, CoolJacket, {{CPCOOLJACKETDIPPR, P::HeatCapacity, 617}}, {&CPMEDCOOLJACKET}, 624, 625},
      {N::Film, HeatCoils,
       {{KFHEATCOILSDIPPR, P::Conductivity, 626}, {RHOHEATCOILSDIPPR, P::Density, 632},
        {CPHEATCOILSDIPPR, P::HeatCapacity, 639}, {MUHEATCOILSDIPPR, P::Viscosity, 646},
        {MUWALLHEATCOILSDIPPR, P::Viscosity, 652}},
       {&KMEDHEATCOILS, &VISCMEDHEATCOILS, &RHOMMEDHEATCOILS, &CPMEDHEATCOILS}, 658, 662},
      {N::HeatCapacity, HeatCoils, {{CPHEATCOILSDIPPR, P::HeatCapacity, 666}}, {&CPMEDHEATCOILS}, 673, 674},
      {N::Film, CoolCoils,
       {{KFCOOLCOILSDIPPR, P::Conductivity, 675}, {RHOCOOLCOILSDIPPR, P::Density, 681},
        {CPCOOLCOILSDIPPR, P::HeatCapacity, 688}, {MUCOOLCOILSDIPPR, P::Viscosity, 695},
        {MUWALLCOOLCOILSDIPPR, P::Viscosity, 701}},
       {&KMEDCOOLCOILS, &VISCMEDCOOLCOILS, &RHOMMEDCOOLCOILS, &CPMEDCOOLCOILS}, 707, 711},
      {N::HeatCapacity, CoolCoils, {{CPCOOLCOILSDIPPR, P::HeatCapacity, 715}}, {&CPMEDCOOLCOILS}, 722, 723},
      {N::ExchangerHeatCapacity, HeatExthx, {{CPEXTHXCHEATDIPPR, P::HeatCapacity, 724}}, {&CPMEDHEATEXTHX}, 731, 732},
      {N::ExchangerHeatCapacity, CoolExthx, {{CPEXTHXCCOOLDIPPR, P::HeatCapacity, 733}}, {&CPMEDCOOLEXTHX}, 740, 741},
  };
}

void QL_POTHEATTRANSFERZW::MediumSpecifications(QL_Assigner& s) {
  for (const MediumBlock& b : MediumBlocks()) {
    const bool computed = Holds(b.need, b.service);
    int k = computed ? b.freeK : b.fixedK;
    for (QL_REALVARIABLE* v : b.variables) s.Set(k++, v->SPEC(), computed ? QL_SpecFree : QL_SpecFixed);
  }
}

void QL_POTHEATTRANSFERZW::SubmodelAssignments(QL_Assigner& s) {
  // The latent heat follows the steam's specification.
  struct Latent {
    QL_ARRAY_I<QL_STEAMLATENTHEAT, QL_STEAMLATENTHEAT>& array;
    QL_STEAMSPECPARAM_POTHEATTRANSFERZW& spec;
  };
  const Latent latent[] = {{JACKETSTEAMLATENTHEAT, JACKETSTEAMSPEC},
                           {COILSSTEAMLATENTHEAT, COILSSTEAMSPEC},
                           {EXTHXSTEAMLATENTHEAT, EXTHXSTEAMSPEC}};
  int k = 483;
  for (const Latent& l : latent) {
    if (Present(l.array)) s.Set(k, l.array.Find(1).BASIS, l.spec.fv());
    ++k;
  }
  // Each film-coefficient model calculates the medium's side or the pot's.
  using FilmArray = QL_ARRAY_I<QL_SIEDERTATEHTC, QL_SIEDERTATEHTC>;
  FilmArray* const sides[] = {&UCOOLJACKETSTCALC,        &UHEATJACKETSTCALC,        &UCOOLCOILSSTCALC,
                              &UHEATCOILSSTCALC,         &UPROCESSSTCALCHEATJACKET, &UPROCESSSTCALCCOOLJACKET,
                              &UPROCESSSTCALCHEATCOILS,  &UPROCESSSTCALCCOOLCOILS};
  k = 529;
  for (FilmArray* a : sides) {
    if (Present(*a)) s.Set(k, a->Find(1).SIDECALCULATED, k < 533 ? "Service" : "Process");
    ++k;
  }
  // The media's DIPPR models take the device's thermal-fluid data.
  for (const MediumBlock& b : MediumBlocks()) {
    if (!Holds(b.need, b.service)) continue;
    for (const CopyRun& r : b.runs)
      CopyCorrelation(s, r.k, r.array, CorrelationOf(static_cast<int>(r.property)), Of(b.service).fluid);
  }
  // A steam-table model's input is tied to the device's steam, so it is free.
  struct Steam {
    QL_ARRAY_I<QL_STEAMPTOT, QL_STEAMPTOT>& fromPressure;
    QL_ARRAY_I<QL_STEAMTTOP, QL_STEAMTTOP>& fromTemperature;
  };
  const Steam steam[] = {{JACKETSTEAMPTOT, JACKETSTEAMTTOP},
                         {COILSSTEAMPTOT, COILSSTEAMTTOP},
                         {EXTHXSTEAMPTOT, EXTHXSTEAMTTOP}};
  k = 742;
  for (const Steam& d : steam) {
    if (Present(d.fromPressure))
      s.Set(k, d.fromPressure.Find(1).P.SPEC(), QL_SpecFree);
    else if (Present(d.fromTemperature))
      s.Set(k + 1, d.fromTemperature.Find(1).T.SPEC(), QL_SpecFree);
    k += 2;
  }
}
