#include "support_fixture.h"

#include <cmath>
#include <cstdio>
#include <sstream>

HostSession& SupportTest::Unit(const std::vector<std::string>& settings, const std::vector<std::string>& components) {
  // A fresh flowsheet: the configuration CFG of an earlier unit goes with it.
  session_.reset();
  QL_Session::Get().Reset();
  session_ = std::make_unique<HostSession>(ReactionTestTypes(), "TESTRXNUNIT");
  session_->SetComponents(components);
  session_->Set("IRXNCFG=CFG");
  for (const auto& a : settings) {
    size_t eq = a.find("==");
    if (eq == std::string::npos)
      session_->Set(a);
    else
      session_->Fix(a.substr(0, eq), a.substr(eq + 2));
  }
  session_->Build();
  return *session_;
}

double SupportTest::Solve() {
  tape_ = session_->CompileEquations();
  EquationSystem sys(tape_, SystemMode::Start);
  EXPECT_EQ(sys.Rows(), sys.Cols()) << "the start system should be square";
  std::vector<double> x(static_cast<size_t>(sys.Cols()));
  sys.ReadUnknowns(x.data(), nullptr);
  try {
    NewtonResult r = SolveWithPasses(sys, 0.0, x, nullptr);
    sys.WriteUnknowns(x.data(), nullptr);
    return r.residual;
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
    return HUGE_VAL;
  }
}

std::vector<std::string> OneReaction(const std::string& phase, const std::string& basis) {
  return {"IRXNCFG.RXNSET=R1",
          "IRXNCFG.RXNLIST[1]=R1",
          "IRXNCFG.NCLS=1",
          "IRXNCFG.ACTIVECLS[1]=PowerLaw",
          "IRXNCFG.RXNCLS[R1,1]=1",
          "IRXNCFG.RXNCLS[R1,2]=1",
          "IRXNCFG.RXNPARAM[R1].PHASE=" + phase,
          "IRXNCFG.NCONCTYPE=1",
          "IRXNCFG.ACTIVECONCTYPE[1,1]=" + phase,
          "IRXNCFG.ACTIVECONCTYPE[1,2]=" + basis,
          "IRXNCFG.CALCHEATOFREACTION=No"};
}

std::string FixedSetting(const std::string& path, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  return path + "==" + text;
}

std::vector<std::string> Stoichiometry(const std::string& phase,
                                       const std::vector<std::pair<std::string, double>>& coefs) {
  std::vector<std::string> out;
  std::string reactants, products;
  for (const auto& [c, nu] : coefs) {
    std::string& list = nu < 0 ? reactants : products;
    list += (list.empty() ? "" : ",") + c;
    out.push_back("IRXNCFG.CSTOICH[" + phase + "," + c + "].ACTIVERXN=R1");
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", nu);
    out.push_back("IRXNCFG.CSTOICH[" + phase + "," + c + "].COEF[R1]=" + text);
  }
  out.push_back("IRXNCFG.RXNPARAM[R1].REACTANTS=" + reactants);
  out.push_back("IRXNCFG.RXNPARAM[R1].PRODUCTS=" + products);
  return out;
}

std::vector<std::string> Declared(const QL_ModelType& m, int groupBase, bool conditions) {
  std::vector<std::string> out;
  for (const std::string& line : QL_RenderTrees(m)) {
    if (conditions && line.rfind("if ", 0) == 0) {
      out.push_back(line.substr(0, line.find(' ', 3)));
      continue;
    }
    if (line.rfind("eq ", 0) != 0 && line.rfind("proc ", 0) != 0) continue;
    std::istringstream in(line);
    std::string kind, index, name, group;
    in >> kind >> index >> name >> group;
    // A procedure equation's name carries its output's suffix: QL_Eqn9[1].
    name = name.substr(0, name.find('['));
    out.push_back(name + " +" + std::to_string(std::stoi(group.substr(1)) - groupBase));
  }
  return out;
}

std::vector<std::string> Mixture(const std::string& phase, const std::vector<std::string>& components) {
  std::vector<std::string> out = {FixedSetting("RXN[1].T", 25), FixedSetting("RXN[1].P", 1), FixedSetting("RXN[1].RHO[" + phase + "]", 20),
                                  FixedSetting("RXN[1].MW[" + phase + "]", 50)};
  for (const auto& c : components)
    out.push_back(FixedSetting("RXN[1].Z[" + phase + "," + c + "]", 1.0 / static_cast<double>(components.size())));
  return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
