// A column section for the tests: the stage tests' parent with its NSTAGE
// stages joined the way a column joins them (the vapour leaving stage k + 1
// enters stage k, the liquid leaving stage k enters stage k + 1), a fixed
// boil-up into the bottom stage, and at the top either the port REFLUX, a
// total condenser by equations (the overhead vapour's flow and composition
// returned as saturated liquid), or, with CONDENSER, the condenser model
// itself, which takes the overhead vapour and returns its liquid product.
#pragma once

#include "column/condenser/condenserzw.h"
#include "stage_host.h"

class QL_STAGESECTION : public QL_Generated<QL_STAGESECTION, QL_STAGEHOST> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_STAGESECTION)
  static const char* IdentityText() { return "Model STAGESECTION\tV12"; }

  // The section.
  QL_LOGICALPARAMETER CONDENSER{true};
  QL_INTEGERSET LINKS;  // 1 .. NSTAGE - 1: the joins below each stage but the last
  QL_ARRAY_I<QL_CONNECTION, QL_CONNECTION> VAPLINK;
  QL_ARRAY_I<QL_CONNECTION, QL_CONNECTION> LIQLINK;
  QL_MATERIALPORT BOILUP{true, nullptr};
  QL_CONNECTION BOILUPLINK{true, nullptr};
  QL_MATERIALPORT REFLUX{true, nullptr};
  QL_CONNECTION REFLUXLINK{true, nullptr};
  QL_INTEGERSET CONDSET;
  QL_ARRAY_I<QL_CONDENSERZW, QL_CONDENSERZW> COND;
  QL_CONNECTION OVERHEAD{true, nullptr};
  QL_CONNECTION CONDENSATE{true, nullptr};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

  QL_STAGEZW& Stage(int k) { return STAGE.Find(k); }
  QL_CONDENSERZW& Condenser() { return COND.Find(1); }

 private:
  // The connection statements, the same in the assignments and the equations.
  template <class Join>
  void Joins(Join join);
};

// The host types of the section tests.
const TypeSource& StageSectionTypes();
