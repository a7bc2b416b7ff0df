// Units that hold the property submodels which bind to their enclosing model:
// the parent-variable liquid model, the apparent-to-true composition model and
// the three simple models, each with the properties its submodels reference.
#pragma once

#include "frame/frame.h"
#include "host/type_source.h"
#include "properties/props_liquid_ext.h"
#include "properties/simple_flash2.h"
#include "properties/simple_pliq.h"
#include "properties/simple_pvap.h"
#include "properties/truecomprepzw.h"

// T, P and X, and the liquid model PLIQ[1] on them. With PARENTX the unit's
// own statement gives X its start values (0.25 each).
class QL_TESTLIQUIDPARENT : public QL_Generated<QL_TESTLIQUIDPARENT, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTLIQUIDPARENT)
  static const char* IdentityText() { return "Model TESTLIQUIDPARENT\tV12"; }

  QL_LOGICALPARAMETER PARENTX{true};
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> X;
  QL_INTEGERSET QL_PLIQ_SET1;
  QL_ARRAY_I<QL_PROPS_LIQUID_EXT, QL_PROPS_LIQUID_EXT> PLIQ;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
};

// The thirteen properties the true-composition model references, and the
// model TRUEPROP[1]. X, Y and Z run over the unit's own component list, the
// true compositions over the list TRUECOMPLST names.
class QL_TESTTRUEPARENT : public QL_Generated<QL_TESTTRUEPARENT, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTTRUEPARENT)
  static const char* IdentityText() { return "Model TESTTRUEPARENT\tV12"; }

  using Fractions = QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>;
  QL_PRESSURE P{true};
  QL_SOLFRACTION SF_TR{true};
  QL_TEMPERATURE T{true};
  QL_COMPONENTLISTNAME TRUECOMPLST;
  QL_STRINGPARAMETER VALIDPHASES{true};
  QL_VAPFRACTION VF{true};
  QL_VAPFRACTION VF_TR{true};
  Fractions X;
  Fractions XL_TR;
  Fractions XLS_TR;
  Fractions XS_TR;
  Fractions Y;
  Fractions Z;
  QL_INTEGERSET QL_TRUEPROP_SET1;
  QL_ARRAY_I<QL_TRUECOMPREPZW, QL_TRUECOMPREPZW> TRUEPROP;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
};

// The per-component data of the simple models and the three of them, each
// present when its WITH option is true (the default).
class QL_TESTSIMPLEPARENT : public QL_Generated<QL_TESTSIMPLEPARENT, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTSIMPLEPARENT)
  static const char* IdentityText() { return "Model TESTSIMPLEPARENT\tV12"; }

  QL_LOGICALPARAMETER WITHFLASH{true};
  QL_LOGICALPARAMETER WITHPVAP{true};
  QL_LOGICALPARAMETER WITHPLIQ{true};
  QL_ARRAY_S<QL_PRIMARYPHASETYPE, QL_PRIMARYPHASETYPE> COMPPRIMARYPHASE;
  QL_ARRAY_S<QL_CPMASSPARAM, QL_CPMASSPARAM> CPMC;
  QL_ARRAY_S<QL_HUNITSPARAM, QL_HUNITSPARAM> HUNITS;
  QL_ARRAY_S<QL_K_VALUE, QL_K_VALUE> HUSER;
  QL_ARRAY_S<QL_MOLWEIGHT, QL_MOLWEIGHT> MWC;
  QL_ARRAY_S<QL_DENSMASSPARAM, QL_DENSMASSPARAM> RHOMC;
  QL_STRINGPARAMETER VALIDPHASES{true};
  QL_INTEGERSET QL_FLASH_SET1;
  QL_ARRAY_I<QL_SIMPLE_FLASH2, QL_SIMPLE_FLASH2> FLASH;
  QL_INTEGERSET QL_PVAP_SET1;
  QL_ARRAY_I<QL_SIMPLE_PVAP, QL_SIMPLE_PVAP> PVAP;
  QL_INTEGERSET QL_PLIQ_SET1;
  QL_ARRAY_I<QL_SIMPLE_PLIQ, QL_SIMPLE_PLIQ> PLIQ;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
};

// The three parents added to a table of types.
void AddPropertyParents(TableTypeSource& table);
