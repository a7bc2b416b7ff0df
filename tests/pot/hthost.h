// A small test pot for the heat-transfer model: the properties the model's
// references bind to, typed as the pot types them, the model as its member
// HEATTRANSFER, and two stand-ins for the pot's energy balance.
#pragma once

#include <string>
#include <vector>

#include "frame/exports.h"
#include "frame/frame.h"
#include "host/type_source.h"
#include "pot/potheattransferzw.h"

// Stands in for the pot: the 27 properties the model's references bind to,
// typed as the pot types them, and the model as its member HEATTRANSFER.
class QL_HTHOST : public QL_Generated<QL_HTHOST, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_HTHOST)
  static const char* IdentityText() { return "Model HTHOST\tV12"; }

  QL_Global<QL_REALPARAMETER> EPS;
  QL_HEADTYPEPARAM BOTTOMHEAD{true};
  QL_LENGTH CONEHEIGHT{true};
  QL_CONFIGPARAM CONFIGURATION{true};
  QL_LENGTH D{true};
  QL_RATIO_ FD{true};
  QL_HEADTYPEPARAM HEADTYPE{true};
  QL_LOGICALPARAMETER HEATCAP{true};
  QL_LOGICALPARAMETER HEATLOSS{true};
  QL_INITIALCONDPARAM INITIALCOND{true};
  QL_INITMODEPARAM INITMODE{true};
  QL_RATIO_ KD{true};
  QL_LENGTH L{true};
  QL_LENGTH LEVEL{true};
  QL_HOLDUP_MOL ML{true};
  QL_MODELDETAILPARAM MODELDETAIL{true};
  QL_MOLWEIGHT MWL{true};
  QL_MOLWEIGHT MWV{true};
  QL_ORIENTATIONPARAM ORIENTATION{true};
  QL_PRESSURE P{true};
  QL_STRINGPARAMETER RIGOR{true};
  QL_TEMPERATURE T{true};
  QL_TEMPERATURE TAMB{true};
  QL_HEADTYPEPARAM TOPHEAD{true};
  QL_VOLUME V{true};
  QL_VALIDPHASESPARAM VALIDPHASES{true};
  QL_VOLUME VL{true};
  QL_MoleFractions X;
  QL_POTHEATTRANSFERZW HEATTRANSFER{true, nullptr};
  // Stand-ins for the pot's energy balance: a boiling liquid (2 MJ/kg) whose
  // boilup the net duty gives, or a liquid of heat capacity MCP heating up.
  QL_LOGICALPARAMETER BOILING{true};
  QL_LOGICALPARAMETER HEATUP{true};
  QL_REALPARAMETER MCP{true};

  void PropertyList(QL_Registrar& r) {
    r(EPS, "EPS");
    r(BOTTOMHEAD, "BOTTOMHEAD");
    r(CONEHEIGHT, "CONEHEIGHT");
    r(CONFIGURATION, "CONFIGURATION");
    r(D, "D");
    r(FD, "FD");
    r(HEADTYPE, "HEADTYPE");
    r(HEATCAP, "HEATCAP");
    r(HEATLOSS, "HEATLOSS");
    r(INITIALCOND, "INITIALCOND");
    r(INITMODE, "INITMODE");
    r(KD, "KD");
    r(L, "L");
    r(LEVEL, "LEVEL");
    r(ML, "ML");
    r(MODELDETAIL, "MODELDETAIL");
    r(MWL, "MWL");
    r(MWV, "MWV");
    r(ORIENTATION, "ORIENTATION");
    r(P, "P");
    r(RIGOR, "RIGOR");
    r(T, "T");
    r(TAMB, "TAMB");
    r(TOPHEAD, "TOPHEAD");
    r(V, "V");
    r(VALIDPHASES, "VALIDPHASES");
    r(VL, "VL");
    r(X, "X");
    r(HEATTRANSFER, "HEATTRANSFER");
    r(BOILING, "BOILING");
    r(HEATUP, "HEATUP");
    r(MCP, "MCP", "Heat capacity of the pot contents (kJ/K)");
  }
  void Dims() { X.SetDim(*ComponentList); }
  void GlobalAssignments(QL_Assigner& s) { s.Set(1, *EPS, 1e-6); }
  void Assignments(QL_Assigner& s) {
    int k = 2;
    for (QL_STRINGPARAMETER* head : {&BOTTOMHEAD, &HEADTYPE, &TOPHEAD}) s.Set(k++, *head, "Elliptical");
    s.Set(k++, CONFIGURATION, "Batch distillation column");
    s.Set(k++, INITIALCOND, "Total reflux");
    s.Set(k++, INITMODE, "Normal");
    s.Set(k++, MODELDETAIL, "Detailed");
    s.Set(k++, ORIENTATION, "Vertical");
    s.Set(k++, VALIDPHASES, "Vapor-Liquid");
    s.Set(k++, RIGOR, "FULL");
    s.Set(k++, HEATLOSS, false);
    s.Set(k++, HEATCAP, false);
    struct Fixed {
      QL_REALVARIABLE& v;
      double value;
    };
    const Fixed fixed[] = {{D, 2},   {L, 2},   {CONEHEIGHT, 1}, {FD, 1},  {KD, 0.06}, {LEVEL, 1.5}, {T, 80},
                           {TAMB, 20}, {P, 1}, {V, 10},         {VL, 5},  {ML, 10},   {MWL, 50},    {MWV, 50}};
    for (const Fixed& f : fixed) {
      s.Fix(k, f.v, f.value);
      k += 2;
    }
    for (const char* c : QL_Strings((*ComponentList).v())) s.Set(k, X.Find(c), 0.5);
    ++k;
    s.Set(k++, HEATTRANSFER.PARENT, "Pot");
    s.Set(k++, HEATTRANSFER.LIQLEV, "Yes");
    s.Set(k++, BOILING, false);
    s.Set(k++, HEATUP, false);
    s.Set(k++, MCP, 4200.0);
  }
  void Equations(EquationBuilder& b) {
    if (b.Flag(BOILING)) b.Eq("QL_Eqn1", 1, HEATTRANSFER.QNET, 0.002 * Ex(HEATTRANSFER.FMBOILUPRATE));
    // MCP dT/dt (kJ/hr) is the net duty (GJ/hr).
    if (b.Flag(HEATUP)) b.Eq("QL_Eqn2", 1, MCP * Der(T), 1000000.0 * Ex(HEATTRANSFER.QNET));
  }
};

// The host types of the heat-transfer tests: the test pot alone.
inline const TableTypeSource& HtHostTypes() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("HTHOST", [] { return QL_MakeInstance<QL_HTHOST>(); });
    return t;
  }();
  return table;
}

// Settings of the model's own properties: "HEATTRANSFER." before each.
inline std::vector<std::string> Model(std::vector<std::string> settings) {
  for (auto& s : settings) s = "HEATTRANSFER." + s;
  return settings;
}

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
