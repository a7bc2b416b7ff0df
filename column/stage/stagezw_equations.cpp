// The stage's equation walk, its procedure table, the ties to its property
// submodels and the zero reaction terms of a stage without reactions.
#include "stagezw_equations.h"

#include <array>
#include <string>

#include "../../frame/fixed_names.h"

const char* QL_StageEqn(int n) { return QL_NumberedName("QL_Eqn", n); }

const QL_StageCall& QL_StageCallOf(QL_StageCallId id) {
  static const QL_StageCall calls[] = {
      {"QL_Eqn39", 614, 0, 240974256, 0},  {"QL_Eqn46", 614, 0, 240972016, 0},
      {"QL_Eqn204", 617, 20, 240990384, 0}, {"QL_Eqn215", 617, 20, 240987024, 0},
      {"QL_Eqn270", 617, 5, 240994640, 0},  {"QL_Eqn276", 617, 5, 240993744, 0},
      {"QL_Eqn283", 617, 5, 240996656, 0},  {"QL_Eqn290", 617, 5, 240992400, 0},
      {"QL_Eqn297", 617, 5, 240997216, 0},  {"QL_Eqn298", 617, 0, 240994528, 0},
      {"QL_Eqn314", 617, 0, 240994864, 1},  {"QL_Eqn315", 617, 0, 240996544, 0},
      {"QL_Eqn318", 617, 0, 240992624, 0},  {"QL_Eqn319", 617, 0, 240992848, 0},
  };
  static_assert(std::size(calls) == static_cast<size_t>(QL_StageCallId::SurfaceTension) + 1);
  return calls[static_cast<size_t>(id)];
}

void QL_STAGEZW::Equations(EquationBuilder& b) {
  const QL_StageConditions c = Conditions();
  PropertyCopies(b, c);
  Internals(b, c);
  ReactionHomotopy(b);
  if (!c.n) return;
  // Under "Normal" the phases must be ones the stage has equations for.
  if (!c.v2 && !c.v3 && !c.vw)
    QL_Fail(QL_Location(*this) + ": VALIDPHASES \"" + b.Text(*VALIDPHASES) +
            "\" gives the stage no phase equations under INITMODE \"Normal\"");
  if (b.Flag(*USEREACTIONS) && b.Int(NREACTIONSETS2) > 0)
    Reactions(b);
  else
    ZeroRates(b);
  Balances(b);
  FlowsAndVolumes(b, c);
  FedStreams(b, c);
  Outlets(b);
  HeatAndTransport(b);
}

namespace {

// The two-liquid flash copies: Z, then the liquid densities and molar weights.
template <class Flash>
void TwoLiquidCopies(EquationBuilder& b, QL_STAGEZW& st, Flash& f, int first) {
  const int g = 589 + first;
  for (const char* i : QL_StrKeys(b.Common(*f.ComponentList, *st.ComponentList)))
    b.Eq(QL_StageEqn(first), g, f.Z.Find(i), st.Z.Find(i));
  QL_VarParam* pairs[][2] = {{&f.RHOL1, &st.RHOL1},   {&f.RHOL2, &st.RHOL2}, {&f.RHOML1, &st.RHOML1},
                             {&f.RHOML2, &st.RHOML2}, {&f.MWL1, &st.MWL1},   {&f.MWL2, &st.MWL2}};
  int k = first;
  for (auto& p : pairs) {
    ++k;
    b.Eq(QL_StageEqn(k), 589 + k, *p[0], *p[1]);
  }
}

}  // namespace

void QL_STAGEZW::PropertyCopies(EquationBuilder& b, const QL_StageConditions& c) {
  QL_STRINGSET& comps = *ComponentList;
  if (c.v2 && c.n && c.nc) {
    QL_PROPS_FLASH2_EXT& f = PFLASH2.Find(1);
    for (const char* i : QL_StrKeys(b.Common(*f.ComponentList, comps)))
      b.Eq("QL_Eqn1", 590, f.Z.Find(i), Z.Find(i));
    b.Eq("QL_Eqn2", 591, f.RHOL, RHOL);
    b.Eq("QL_Eqn3", 592, f.RHOML, RHOML);
    b.Eq("QL_Eqn4", 593, f.MWL, MWL);
  }
  if (c.v3 && c.n) TwoLiquidCopies(b, *this, PFLASH3.Find(1), 5);
  if (c.vw && c.n) TwoLiquidCopies(b, *this, PFLASH2W.Find(1), 12);
  if (c.vapourHyd) {
    QL_PROPS_VAPOR& v = PVAP_HYD.Find(1);
    b.Eq("QL_Eqn19", 608, v.T, TV_HYD);
    b.Eq("QL_Eqn20", 609, v.P, PV_HYD);
    for (const char* i : QL_StrKeys(b.Common(*v.ComponentList, comps)))
      b.Eq("QL_Eqn21", 610, v.Y.Find(i), Y_HYD.Find(i));
    b.Eq("QL_Eqn22", 611, v.H, HV_HYD);
    b.Eq("QL_Eqn23", 612, v.RHO, RHOV_HYD);
    b.Eq("QL_Eqn24", 613, v.MW, MWV_HYD);
  }
}

void QL_STAGEZW::ZeroRates(EquationBuilder& b) {
  for (const char* i : b.Strings(*ComponentList)) b.Zero("QL_Eqn122", 616, RATE.Find(i));
  b.Zero("QL_Eqn123", 616, QREACT);
}
