#include "propstruct.h"

#include "family.h"

QL_GENERATED_DEFINE(QL_PROPSTRUCT)

void QL_PROPSTRUCT::PropertyList(QL_Registrar& r) {
  r(PROPOPTION, "PROPOPTION", "Properties calculation option")(SIMPLECOMPLIST, "SIMPLECOMPLIST");
  r(RIGCOMPLIST, "RIGCOMPLIST")(COMPONENTS, "COMPONENTS")(DUMMYCOMPONENT, "DUMMYCOMPONENT");
  r(HUNITS, "HUNITS", "Units used for Henry' law constant")(SOLIDCOMPS, "SOLIDCOMPS", "Solid Components");
  r(PRECIPITATINGCOMPS, "PRECIPITATINGCOMPS", "Precipitating Components in liquid phase");
  r(PRECIPITATEDSOLID, "PRECIPITATEDSOLID", "Solid precipitate");
  r(SOLIDBASIS, "SOLIDBASIS", "Basis for calculation of the solubility product");
  r(IS_PRECIPITATING_COMP, "IS_PRECIPITATING_COMP")(PRECIPITATED_SOLID_IDX, "PRECIPITATED_SOLID_IDX");
  r(KBASIS, "KBASIS")(MWC, "MWC", "Component molar weights");
  r(SAMESIMPLEANDRIGCOMPLISTS, "SAMESIMPLEANDRIGCOMPLISTS",
    "Is the same components used in simple and rigorous calculations");
}

// COMPONENTS follows the simple list, the per-component results the
// structure's own list.
void QL_PROPSTRUCT::Dims() {
  COMPONENTS.SetDim(*SIMPLECOMPLIST);
  PRECIPITATEDSOLID.SetDim(PRECIPITATINGCOMPS);
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&IS_PRECIPITATING_COMP, &PRECIPITATED_SOLID_IDX, &MWC})
    a->SetDim(*ComponentList);
}

void QL_PROPSTRUCT::Assignments(QL_Assigner& s) {
  QL_Statements st(s);
  st.Set(SIMPLECOMPLIST, ComponentList.ListName());
  st.Set(RIGCOMPLIST, ComponentList.ListName());
  st.Set(SOLIDCOMPS, RQValue::MakeStrSet({}));
  st.Set(PRECIPITATINGCOMPS, RQValue::MakeStrSet({}));
  st.Set(SOLIDBASIS, "Mole fraction");
  st.Set(SAMESIMPLEANDRIGCOMPLISTS, true);
}
