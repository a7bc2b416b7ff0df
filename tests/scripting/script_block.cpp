#include "script_block.h"

#include <map>

#include "frame/exports.h"

QL_GENERATED_DEFINE(QL_SCRIPTSUB)
QL_GENERATED_DEFINE(QL_SCRIPTBLOCK)

void QL_SCRIPTBLOCK::PropertyList(QL_Registrar& r) {
  r(BLOCKID, "BLOCKID");
  r(CONFIGURATION, "CONFIGURATION");
  r(INITMODE, "INITMODE");
  r(INITCONVERGED, "INITCONVERGED");
  r(TAMB, "TAMB", "Ambient temperature");
  r(NSTAGE, "NSTAGE");
  r(T, "T");
  r(P, "P");
  r(X, "X");
  r(KEYS, "KEYS");
  r(MWC, "MWC");
  r.IndexSet(STAGES, "STAGE", 1);
  r(STAGE, "STAGE");
  r(POT, "POT");
}

void QL_SCRIPTBLOCK::Dims() {
  MWC.SetDim(*ComponentList);
  STAGE.SetDim(STAGES);
}

void QL_SCRIPTBLOCK::IndexSets(QL_Assigner& s) { s.IndexSet(1, STAGES, QL_IntSetValue(1, NSTAGE.v())); }

void QL_SCRIPTBLOCK::Assignments(QL_Assigner& s) {
  s.Set(2, NSTAGE, 2);
  s.Set(3, TAMB, 25.0);
  s.Set(4, X, 5.0);
  s.Set(5, X.SPEC(), QL_SpecFixed);
  s.Set(6, POT.D, 1.0);
}

std::vector<std::pair<std::string, std::string>>& QL_SCRIPTBLOCK::Texts() {
  static std::vector<std::pair<std::string, std::string>> texts;
  return texts;
}

// The scripts are rebuilt when the tests change the texts.
const char16_t* QL_SCRIPTBLOCK::Script(const char16_t* name, int) {
  static std::vector<std::u16string> names, bodies;
  static std::vector<QL_Script> scripts;
  names.clear();
  bodies.clear();
  scripts.clear();
  for (const auto& [n, t] : Texts()) {
    names.emplace_back(n.begin(), n.end());
    bodies.emplace_back(t.begin(), t.end());
  }
  for (size_t k = 0; k < names.size(); ++k) {
    const char16_t* lines[] = {names[k].c_str(), bodies[k].c_str()};
    scripts.emplace_back(lines, 2);
  }
  return QL_Script::Script(name, static_cast<int>(scripts.size()), scripts.data());
}

const TableTypeSource& ScriptBlockTypes() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("SCRIPTBLOCK", [] { return QL_MakeInstance<QL_SCRIPTBLOCK>(); });
    return t;
  }();
  return table;
}
