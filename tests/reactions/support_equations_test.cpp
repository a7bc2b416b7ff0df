// The equations each reaction support model declares for each of its options,
// built in the test unit: the count, worked by hand from the model's own count
// rule, the names and groups in declaration order (run-time conditions as
// "if NAME"), and the two build passes in agreement.
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "support_fixture.h"

using ::testing::ElementsAreArray;

namespace {

// The instance a row inspects and the group base of its last build.
struct Picked {
  QL_ModelType* model;
  int groupBase;
};
using Pick = std::function<Picked()>;
template <class T>
Picked Of(T& m) {
  return {&m, m.Book().groupBase};
}

struct Row {
  const char* type;  // the exported name
  const char* options;
  std::vector<std::string> settings;
  std::vector<std::string> components;
  bool alone;  // the type built by itself rather than in the test unit
  Pick at;
  int count;  // the count rule worked by hand
  std::vector<std::string> equations;
};

// n copies of the lines.
std::vector<std::string> Times(int n, const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (int k = 0; k < n; ++k) out.insert(out.end(), lines.begin(), lines.end());
  return out;
}
std::vector<std::string> Times(int n, const std::string& line) { return Times(n, std::vector<std::string>{line}); }
// The lines of each part in turn.
std::vector<std::string> Seq(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A second reaction R2 in phase2 beside OneReaction's R1.
std::vector<std::string> TwoReactions(const std::string& phase, const std::string& phase2) {
  std::vector<std::string> s = OneReaction(phase, "Molarity");
  s[0] = "IRXNCFG.RXNSET=R1,R2";
  return s + std::vector<std::string>{"IRXNCFG.RXNLIST[2]=R2", "IRXNCFG.RXNCLS[R2,1]=1", "IRXNCFG.RXNCLS[R2,2]=1",
                                      "IRXNCFG.RXNPARAM[R2].PHASE=" + phase2};
}

// OneReaction's configuration without its concentration type.
std::vector<std::string> NoConcentrationType() {
  std::vector<std::string> out;
  for (const std::string& x : OneReaction("Liquid", "Molarity"))
    if (x.find("CONCTYPE") == std::string::npos) out.push_back(x);
  out.push_back("IRXNCFG.NCONCTYPE=0");
  return out;
}

class SupportEquationsTest : public SupportTest {
 protected:
  // A lone instance of the type with IRXNCFG=CFG, configured by the settings.
  void Alone(const char* type, const std::vector<std::string>& settings, const std::vector<std::string>& components) {
    session_.reset();
    QL_Session::Get().Reset();
    session_ = std::make_unique<HostSession>(ReactionTestTypes(), type);
    session_->SetComponents(components);
    session_->Set("IRXNCFG=CFG");
    for (const auto& s : settings) session_->Set(s);
    session_->Build();
  }

  template <class T>
  Pick Root() {
    return [this] { return Of(static_cast<T&>(session_->root())); };
  }

  // One concentration basis over WATER and ETHANOL (n = 2): n equations, and
  // n more from the coefficient procedure of the bases that call one.
  Row Basis(const char* basis, const char* phase, int count, std::vector<std::string> equations) {
    return {"MF2CONC", basis, OneReaction(phase, basis) + Mixture(phase, {"WATER", "ETHANOL"}), {"WATER", "ETHANOL"},
            false, [this] { return Of(rxn().DRVFORCE.Find(1)); }, count, std::move(equations)};
  }

  // An equilibrium reaction METHANOL -> ETHANOL over METHANOL, WATER, ETHANOL
  // (n = 3): correlation 3, ideal gas 4 + n, electrolyte 3 + n.
  Row Equilibrium(const char* options, const std::vector<std::string>& more, int count,
                  std::vector<std::string> equations) {
    const std::vector<std::string> comps = {"METHANOL", "WATER", "ETHANOL"};
    std::vector<std::string> s = OneReaction("Vapor", "Molarity") + Mixture("Vapor", comps) +
                                 Stoichiometry("Vapor", {{"METHANOL", -1}, {"ETHANOL", 1}}) +
                                 std::vector<std::string>{"IRXNCFG.ACTIVECLS[1]=Equil", "RXN[1].IRXN=R1"};
    return {"CALCKEQ", options, s + more, comps, false, [this] { return Of(rxn().EQUILCALC.Find(1)); }, count,
            std::move(equations)};
  }

  // A -> B over A, B, C with the heat-of-reaction submodel: per reaction
  // 2 n + 7 + NP (Rigorous) or 2 n + 8 + NP (Simple), n = 3.
  Row Heat(const char* options, const std::vector<std::string>& more, int count, std::vector<std::string> equations) {
    std::vector<std::string> s = OneReaction("Liquid", "Molarity") + Stoichiometry("Liquid", {{"A", -1}, {"B", 1}}) +
                                 std::vector<std::string>{"IRXNCFG.CALCHEATOFREACTION=Yes"};
    return {"CALCDHRXN", options, s + more, {"A", "B", "C"}, false, [this] { return Of(cm().CALCDHRXN.Find(1)); },
            count, std::move(equations)};
  }

  Row CfgModel(const char* options, const std::vector<std::string>& settings, const std::vector<std::string>& comps,
               int count, std::vector<std::string> equations) {
    return {"ZOXRXNCFGMODEL", options, settings, comps, false, [this] { return Of(cm()); }, count,
            std::move(equations)};
  }

  // One generalised-LHHW subclass in the liquid over A and B: 2 terms +
  // |ACTIVECOMPS| + the term components + 1.
  Row Adsorption(const char* options, const std::vector<std::string>& sub, const std::vector<std::string>& more,
                 int count, std::vector<std::string> equations) {
    std::vector<std::string> s = OneReaction("Liquid", "Molarity") + Mixture("Liquid", {"A", "B"}) +
                                 std::vector<std::string>{"IRXNCFG.ACTIVECLS[1]=GLHHW", "IRXNCFG.CLSPARAM[1].NSUBCLS=1",
                                                          "IRXNCFG.CLSPARAM[1].GLHHW[1].PHASE=Liquid",
                                                          "IRXNCFG.CLSPARAM[1].GLHHW[1].CBASIS=Molarity"};
    for (const auto& x : sub) s.push_back("IRXNCFG.CLSPARAM[1].GLHHW[1]." + x);
    return {"GLHHWCLSDIST", options, s + more, {"A", "B"}, false,
            [this] { return Of(rxn().CLSDIST.Find(1).GLHHW.Find(1)); }, count, std::move(equations)};
  }

  std::vector<Row> Rows() {
    const std::vector<std::string> ab = {"A", "B"};
    const std::vector<std::string> abc = {"A", "B", "C"};
    const Pick copier = [this] { return Of(rxn().IDRVFORCE); };
    // The first loop of A -> B with the inert C: the two sums, A's and B's
    // mixture fractions, then C's two zeros.
    const std::vector<std::string> mixtures = {"QL_Eqn1 +1", "QL_Eqn2 +1", "QL_Eqn3 +1", "QL_Eqn4 +1",
                                               "QL_Eqn5 +1", "QL_Eqn6 +1", "QL_Eqn7 +1", "QL_Eqn8 +1"};
    return {
        // No equations of their own.
        {"ZOXRXNBASEMODEL", "two reactions, two phases", TwoReactions("Liquid", "Vapor"), ab, true,
         Root<QL_ZOXRXNBASEMODEL>(), 0, {}},
        {"ZOXRXNBASECFGMODEL", "two reactions, two phases", TwoReactions("Liquid", "Vapor"), ab, true,
         Root<QL_ZOXRXNBASECFGMODEL>(), 0, {}},
        {"ZOXCLSDISTUNION", "a generalised class of two subclasses",
         OneReaction("Liquid", "Molarity") +
             std::vector<std::string>{"IRXNCFG.ACTIVECLS[1]=GLHHW", "IRXNCFG.CLSPARAM[1].NSUBCLS.UPPER=2",
                                      "IRXNCFG.CLSPARAM[1].NSUBCLS=2",
                                      "IRXNCFG.CLSPARAM[1].GLHHW[1].PHASE=Liquid",
                                      "IRXNCFG.CLSPARAM[1].GLHHW[2].PHASE=Liquid"},
         ab, false, [this] { return Of(rxn().CLSDIST.Find(1)); }, 0, {}},

        // Per concentration type 2 + n.
        {"CALCCONC", "one type, three components", OneReaction("Liquid", "Molarity"), abc, false, copier, 1 * (2 + 3),
         Seq({{"QL_Eqn1 +6"}, Times(3, "QL_Eqn2 +6"), {"QL_Eqn3 +6"}})},
        {"CALCCONC", "two types of one phase, two components",
         OneReaction("Liquid", "Molarity") +
             std::vector<std::string>{"IRXNCFG.NCONCTYPE=2", "IRXNCFG.ACTIVECONCTYPE[2,1]=Liquid",
                                      "IRXNCFG.ACTIVECONCTYPE[2,2]=Mole fraction"},
         ab, false, copier, 2 * (2 + 2), Times(2, Seq({{"QL_Eqn1 +6"}, Times(2, "QL_Eqn2 +6"), {"QL_Eqn3 +6"}}))},
        {"CALCCONC", "no concentration type",
         NoConcentrationType(), ab, false, copier, 0, {}},

        Basis("mole FRACTION", "Liquid", 2, Times(2, "QL_Eqn1 +5")),
        Basis("Mass fraction", "Liquid", 2, Times(2, "QL_Eqn2 +5")),
        Basis("Molarity", "Liquid", 2, Times(2, "QL_Eqn3 +5")),
        // One equation per component, its two branches under one condition.
        Basis("Molality", "Liquid", 2, Times(2, std::vector<std::string>{"QL_Eqn4 +5", "if QL_If5", "QL_Eqn5 +5"})),
        Basis("Partial pressure", "Liquid", 2, Times(2, "QL_Eqn6 +5")),
        Basis("Mass concentration", "Liquid", 2, Times(2, "QL_Eqn7 +5")),
        Basis("Mole gamma", "Liquid", 2 + 2, Seq({Times(2, "QL_Eqn8 +5"), Times(2, "QL_Eqn9 +5")})),
        Basis("Molal gamma", "Liquid", 2 + 2,
              Seq({Times(2, "QL_Eqn10 +5"), Times(2, std::vector<std::string>{"QL_Eqn11 +5", "if QL_If10", "QL_Eqn12 +5"})})),
        Basis("Fugacity", "Vapor", 2 + 2, Seq({Times(2, "QL_Eqn13 +5"), Times(2, "QL_Eqn14 +5")})),
        Basis("Fugacity", "Liquid", 2 + 2, Seq({Times(2, "QL_Eqn15 +5"), Times(2, "QL_Eqn16 +5")})),
        Basis("Activity", "Vapor", 2 + 2, Seq({Times(2, "QL_Eqn17 +5"), Times(2, "QL_Eqn18 +5")})),
        Basis("Activity", "Liquid", 2 + 2, Seq({Times(2, "QL_Eqn19 +5"), Times(2, "QL_Eqn20 +5")})),

        Equilibrium("correlation", {}, 3, {"QL_Eqn1 +11", "LnKeqTermCorr +12", "KeqTermCorr +12"}),
        Equilibrium("rigorous under simple properties",
                    {"IRXNCFG.RXNPARAM[R1].KEQMETHOD=Rigorous", "IRXNCFG.PROPOPTION=simple"}, 3,
                    {"QL_Eqn1 +11", "LnKeqTermCorr +12", "KeqTermCorr +12"}),
        Equilibrium("rigorous, ideal gas",
                    {"IRXNCFG.RXNPARAM[R1].KEQMETHOD=rigorous", "IRXNCFG.RXNPARAM[R1].HASIONS=No"}, 4 + 3,
                    Seq({{"QL_Eqn1 +11"}, Times(3, "QL_Eqn4 +12"), {"QL_Eqn5 +12", "LnKeqTermRig +12", "QL_Eqn10 +12"}})),
        // WATER is on neither side: its coefficient is zero.
        Equilibrium("rigorous, electrolyte",
                    {"IRXNCFG.RXNPARAM[R1].KEQMETHOD=Rigorous", "IRXNCFG.RXNPARAM[R1].HASIONS=Yes"}, 3 + 3,
                    {"QL_Eqn1 +11", "QL_Eqn7 +12", "QL_Eqn8 +12", "QL_Eqn7 +12", "LnKeqTermRigElec +12",
                     "QL_Eqn10 +12"}),

        Heat("Rigorous, vapour enthalpies, calculated", {"IRXNCFG.RXNPARAM[R1].PHASE_DH=Vapor"}, 2 * 3 + 7 + 1,
             Seq({mixtures, {"QL_Eqn9 +2", "QL_Eqn10 +2", "QL_Eqn15 +2", "QL_Eqn21 +2", "QL_Eqn22 +2", "QL_Eqn23 +2"}})),
        Heat("Rigorous, liquid enthalpies, user-specified",
             {"IRXNCFG.RXNPARAM[R1].PHASE_DH=Liquid", "IRXNCFG.RXNPARAM[R1].DHOPT=User-Specified"}, 2 * 3 + 7 + 1,
             Seq({mixtures, {"QL_Eqn11 +2", "QL_Eqn12 +2", "QL_Eqn15 +2", "QL_Eqn19 +2", "QL_Eqn20 +2", "QL_Eqn23 +2"}})),
        // A liquid reaction's reference phase is the liquid.
        Heat("Rigorous, not calculated", {"IRXNCFG.RXNPARAM[R1].DHOPT=Not-Calculated"}, 2 * 3 + 7 + 1,
             Seq({mixtures, {"QL_Eqn11 +2", "QL_Eqn12 +2", "QL_Eqn15 +2", "QL_Eqn21 +2", "QL_Eqn22 +2", "QL_Eqn23 +2"}})),
        // DHOPT is not read under simple properties.
        Heat("simple, user-specified", {"IRXNCFG.PROPOPTION=simple", "IRXNCFG.RXNPARAM[R1].DHOPT=User-Specified"},
             2 * 3 + 8 + 1,
             Seq({mixtures, {"QL_Eqn13 +2", "QL_Eqn14 +2", "QL_Eqn15 +2", "QL_Eqn16 +2", "QL_Eqn17 +2", "QL_Eqn18 +2",
                             "QL_Eqn23 +2"}})),

        // NRXN, and n + 1 more with a submodel under simple properties.
        CfgModel("Rigorous, no submodel", OneReaction("Liquid", "Molarity"), abc, 1, {"QL_Eqn1 +3"}),
        CfgModel("Rigorous with the submodel",
                 OneReaction("Liquid", "Molarity") + std::vector<std::string>{"IRXNCFG.CALCHEATOFREACTION=Yes"}, abc, 1,
                 {"QL_Eqn1 +3"}),
        CfgModel("simple with the submodel",
                 OneReaction("Liquid", "Molarity") +
                     std::vector<std::string>{"IRXNCFG.PROPOPTION=simple", "IRXNCFG.CALCHEATOFREACTION=Yes"},
                 abc, 1 + 3 + 1, Seq({{"QL_Eqn1 +3"}, Times(3, "QL_Eqn2 +4"), {"QL_Eqn3 +4"}})),
        CfgModel("Simple without the submodel",
                 OneReaction("Liquid", "Molarity") + std::vector<std::string>{"IRXNCFG.PROPOPTION=Simple"}, abc, 1,
                 {"QL_Eqn1 +3"}),
        CfgModel("two reactions, Simple with the submodel",
                 TwoReactions("Liquid", "Vapor") +
                     std::vector<std::string>{"IRXNCFG.PROPOPTION=Simple", "IRXNCFG.CALCHEATOFREACTION=Yes"},
                 ab, 2 + 2 + 1, Seq({Times(2, "QL_Eqn1 +3"), Times(2, "QL_Eqn2 +4"), {"QL_Eqn3 +4"}})),

        Adsorption("no term", {"NADSTERM=0"}, {}, 0 + 0 + 0 + 1, {"QL_Eqn6 +10"}),
        Adsorption("one term of A", {"NADSTERM=1", "ADSPARAM[1].ACTIVECOMPS=A", "ADS_POWER=1"},
                   {"IRXNCFG.POWMETHOD=STANDARD"}, 2 * 1 + 1 + 1 + 1,
                   {"LnKadsTerm +7", "KadsTerm +7", "QL_Eqn3 +8", "QL_Eqn4 +9", "AdsExpressTerm +10"}),
        Adsorption("terms of A and of A, B through the procedure",
                   {"NADSTERM=2", "ADSPARAM[1].ACTIVECOMPS=A", "ADSPARAM[2].ACTIVECOMPS=A,B", "ADS_POWER=2"},
                   {"IRXNCFG.POWMETHOD=Procedure"}, 2 * 2 + 2 + (1 + 2) + 1,
                   Seq({Times(2, std::vector<std::string>{"LnKadsTerm +7", "KadsTerm +7"}), Times(2, "QL_Eqn3 +8"), Times(3, "QL_Eqn5 +9"),
                        {"AdsExpressTerm +10"}})),
    };
  }
};

TEST_F(SupportEquationsTest, EachOptionDeclaresItsEquationsInOrderWithAgreeingPasses) {
  std::set<std::string> covered;
  for (const Row& r : Rows()) {
    SCOPED_TRACE(std::string(r.type) + ", " + r.options);
    covered.insert(r.type);
    if (r.alone)
      Alone(r.type, r.settings, r.components);
    else
      Unit(r.settings, r.components);
    QL_ModelType* m = r.at().model;
    EXPECT_TRUE(m->ContainerDerivesFrom((std::string("Model ") + r.type + "\tV12").c_str()));
    int count = -1;
    for (auto& [instance, n] : session_->BuildEquations())
      if (instance == m) count = n;
    EXPECT_EQ(count, r.count);
    EXPECT_EQ(QL_CheckAgreement(*m), "");
    EXPECT_THAT(Declared(*m, r.at().groupBase, true), ElementsAreArray(r.equations));
    // The assignments hand the generic base their level lowered once per
    // generated level and return the status it gives.
    const int levels = std::string(r.type) == "ZOXRXNCFGMODEL" ? 2 : 1;
    m->injectedAssignmentStatus = -3;
    EXPECT_EQ(m->ExecuteAssignments(700, 5), -3);
    EXPECT_EQ(m->receivedAssignmentA, 700 - levels);
    EXPECT_EQ(m->receivedAssignmentB, 5);
  }
  EXPECT_EQ(covered, (std::set<std::string>{"CALCCONC", "CALCDHRXN", "CALCKEQ", "GLHHWCLSDIST", "MF2CONC",
                                            "ZOXCLSDISTUNION", "ZOXRXNBASECFGMODEL", "ZOXRXNBASEMODEL",
                                            "ZOXRXNCFGMODEL"}));
}

}  // namespace
