// One reaction inside a reaction model: the rate model of the reaction's
// kinetic class (power law, LHHW, generalised LHHW, equilibrium or custom)
// while the reaction is on everywhere, and RATE = 0 while it is off in the
// configuration, the configuration model or the reaction model. It decides
// whether the reaction can run in the unit (every component it names is in
// the component list) and writes that into the reaction model's RXNSTATUS;
// its rate model finds the reaction model's properties through it by name.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "customrxnrate.h"
#include "equilrxnrate.h"
#include "glhhwrxnrate.h"
#include "lhhwrxnrate.h"
#include "powerlawrxnrate.h"

class QL_ZOXRXNDISTUNION : public QL_Generated<QL_ZOXRXNDISTUNION, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_ZOXRXNDISTUNION)
  static const char* IdentityText() { return "Model ZOXRXNDISTUNION\tV12"; }

  QL_External<QL_ARRAY_S<QL_FRACTION>> CATEFF;
  QL_External<QL_ARRAY_I<QL_ZOXCLSDISTUNION>> CLSDIST;
  QL_External<QL_ARRAY_I<QL_MF2CONC>> DRVFORCE;
  QL_External<QL_ARRAY_S<QL_POS_LARGE>> DRVFORCETERM;
  QL_External<QL_ARRAY_S<QL_POS_LARGE>> DRVFORCETERMREV;
  QL_External<QL_ARRAY_S<QL_FRACTION>> HOLDUP;
  QL_External<QL_INTEGERPARAMETER> ICFG;
  QL_External<QL_ARRAY_I<QL_ZOXRXNCFGMODEL>> IRXNCFGMODEL;
  QL_External<QL_ARRAY_S<QL_POS_LARGE>> K;
  QL_External<QL_ARRAY_S<QL_NOTYPE>> KEQ;
  QL_External<QL_ARRAY_S<QL_POS_LARGE>> KREV;
  QL_External<QL_ARRAY_S<QL_NOTYPE>> LNKEQ;
  QL_External<QL_ARRAY_S<QL_MOLWEIGHT>> MW;
  QL_External<QL_PRESSURE> P;
  QL_External<QL_ARRAY_S<QL_REACTION>> RATE;
  QL_External<QL_ARRAY_S<QL_DENS_MOL>> RHO;
  QL_External<QL_ARRAY_S<QL_ZOXRXNSTATUS>> RXNSTATUS;
  QL_External<QL_TEMPERATURE> T;
  QL_External<QL_ARRAY_SS<QL_MOLEFRACTION>> Z;
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> IRXNCFG;
  QL_STRINGPARAMETER IRXN{true};
  QL_STRINGPARAMETER RXNCLASS{true};
  QL_INTEGERPARAMETER ICLS{true};
  QL_INTEGERPARAMETER ISUBCLS{true};
  QL_INTEGERPARAMETER IRXNCONCTYPE{true};
  QL_ARRAY_I<QL_POWERLAWRXNRATE> POWERLAW;
  QL_INTEGERSET QL_POWERLAW_SET1;
  QL_ARRAY_I<QL_LHHWRXNRATE> LHHW;
  QL_INTEGERSET QL_LHHW_SET1;
  QL_ARRAY_I<QL_GLHHWRXNRATE> GLHHW;
  QL_INTEGERSET QL_GLHHW_SET1;
  QL_ARRAY_I<QL_EQUILRXNRATE> EQUIL;
  QL_INTEGERSET QL_EQUIL_SET1;
  QL_ARRAY_I<QL_CUSTOMRXNRATE> CUSTOM;
  QL_INTEGERSET QL_CUSTOM_SET1;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void SubmodelAssignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

  // The five kinetic classes in statement order: the class word, the set
  // and the IRXNCFG of the array's element (null while it does not exist).
  struct Class {
    const char* word;
    QL_INTEGERSET& set;
    std::function<QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG>*()> element;
  };
  std::vector<Class> Classes();

 private:
  // The reaction's status in the configuration, the configuration model and
  // the reaction model, in that order; null where it does not exist yet.
  std::array<QL_STRINGPARAMETER*, 3> Statuses(const char* rxn, int icfg);
  // Whether every status is text, each read through read.
  bool All(const char* rxn, int icfg, const char* text, const std::function<const char*(QL_STRINGPARAMETER&)>& read);
  bool Any(const char* rxn, int icfg, const char* text, const std::function<const char*(QL_STRINGPARAMETER&)>& read);
};
