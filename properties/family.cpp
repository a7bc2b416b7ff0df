#include "family.h"

#include <algorithm>
#include <cctype>

namespace {

const QL_FamilyGlobalRow kGlobals[] = {
    {"GLOBALFLASHBASIS", "Global flash calculation method", "Equation", 0.0},
    {"GLOBALFLASHSMOOTHTOL", "Global tolerance for SmoothEquation flash", nullptr, 1e-6},
    {"GLOBALPROPDAMPING", "Flag for damping local property coefficients", "Off", 0.0},
    {"GLOBALPROPMODE", "Global property mode", "Rigorous", 0.0},
    {"P_MAX", "Pressure upper limit (bar)", nullptr, 500.0},
    {"P_MIN", "Pressure lower limit (bar)", nullptr, 1e-5},
    {"T_MAX", "Temperature upper limit (C)", nullptr, 9726.85},
    {"T_MIN", "Temperature lower limit (C)", nullptr, -253.15},
    {"MWW", nullptr, nullptr, 18.01528},
    {"WATERID", "Water component ID", "Water", 0.0},
    {"GLOBALLLSTABILITYCHECK", "Check for liquid-liquid stability - requires tearing = Update", "On", 0.0},
    {"C_TO_K", nullptr, nullptr, 273.15},
    {"RGAS", "Ideal gas constant (m3bar/kmol/k)", nullptr, 0.0831433},
    {"TREF_SP", "Stream reference temperature in K for simple properties", nullptr, 288.15},
};

const QL_FamilyModeRow kModes[] = {
    {"PROPMODE", "Property calculation method"},
    {"EFFTYPE", "Efficiency type"},
    {"FLASHBASIS", "Basis for solving flash"},
    {"PROPDAMPING", "Local property damping flag"},
    {"FLASHSMOOTHTOL", "Tolerance for SmoothEquation Flash"},
    {"POLYMERPROP", nullptr},
    {"VALIDPHASES", nullptr},
};

// The assignable object a global reference resolves to.
QL_VarParam& Resolved(QL_GlobalBase& g) { return *static_cast<QL_VarParam*>(g.GlobalLink()); }

template <class Slot, class Name>
std::vector<Slot> Sorted(std::vector<Slot> slots, Name name) {
  std::stable_sort(slots.begin(), slots.end(),
                   [&](const Slot& a, const Slot& b) { return QL_FamilyNameLess(name(a), name(b)); });
  return slots;
}

}  // namespace

const QL_FamilyGlobalRow& QL_GlobalRow(QL_FamilyGlobal g) { return kGlobals[static_cast<int>(g)]; }
const QL_FamilyModeRow& QL_ModeRow(QL_FamilyMode m) { return kModes[static_cast<int>(m)]; }

bool QL_FamilyNameLess(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    const int ca = std::tolower(static_cast<unsigned char>(*a));
    const int cb = std::tolower(static_cast<unsigned char>(*b));
    if (ca != cb) return ca < cb;
  }
  return *a == 0 && *b != 0;
}

void QL_RegisterReferences(QL_Registrar& r, std::vector<QL_GlobalSlot> globals,
                           std::vector<QL_ExternalSlot> externals) {
  for (auto& g : Sorted(std::move(globals), [](const QL_GlobalSlot& s) { return QL_GlobalRow(s.id).name; }))
    r(*g.ref, QL_GlobalRow(g.id).name, QL_GlobalRow(g.id).description);
  for (auto& e : Sorted(std::move(externals), [](const QL_ExternalSlot& s) { return s.name; })) r(*e.ref, e.name);
}

void QL_RegisterMode(QL_Registrar& r, QL_VarParam& member, QL_FamilyMode m) {
  r(member, QL_ModeRow(m).name, QL_ModeRow(m).description);
}

void QL_Statements::Globals(std::vector<QL_GlobalSlot> globals) {
  for (auto& g : Sorted(std::move(globals), [](const QL_GlobalSlot& s) { return QL_GlobalRow(s.id).name; })) {
    const QL_FamilyGlobalRow& row = QL_GlobalRow(g.id);
    if (row.text)
      Set(Resolved(*g.ref), row.text);
    else
      Set(Resolved(*g.ref), row.real);
  }
}

void QL_Statements::Copy(QL_VarParam& target, QL_GlobalBase& global) {
  const RQValue current = Resolved(global).Value();
  Set(target, current);
}

void QL_Statements::Bounds(QL_REALVARIABLE& v, QL_GlobalBase& lower, QL_GlobalBase& upper) {
  Set(v.LOWER(), Resolved(lower).Real());
  Set(v.UPPER(), Resolved(upper).Real());
}

void QL_Statements::Polymer(QL_STRINGPARAMETER& polymerProp, QL_STRINGSET& segments,
                            const QL_COMPONENTLISTNAME& list) {
  Set(polymerProp, "No");
  Set(segments, list.Options()("SEGMENTS").SetValue());
}

void QL_Statements::RigorousIfPolymer(QL_STRINGPARAMETER& propMode, QL_STRINGPARAMETER& polymerProp) {
  const int k = k_++;
  if (RQValue::CompareCI("Yes", polymerProp.v()) == 0) s_.Set(k, propMode, "Rigorous");
}
