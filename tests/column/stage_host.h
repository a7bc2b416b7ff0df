// The enclosing model of the stage tests: the column's options and component
// data that the stage reads by name, the stage as element 1 of STAGE, the
// stage count NSTAGE and one section structure of each kind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "column/compeffsectionstruct.h"
#include "column/heatcapsectionstruct.h"
#include "column/heatlosssectionstruct.h"
#include "column/holdupsectionstruct.h"
#include "column/internalssectionstruct.h"
#include "column/stage/stagezw.h"
#include "column/stageeffsectionstruct.h"
#include "host/session.h"
#include "unit_options.h"

class QL_STAGEHOST : public QL_Generated<QL_STAGEHOST, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_STAGEHOST)
  static const char* IdentityText() { return "Model STAGEHOST\tV12"; }

  QL_TEST_UNIT_OPTIONS(QL_MEMBER_DECLARE)
  QL_TEST_STAGE_OPTIONS(QL_MEMBER_DECLARE)
  QL_INTEGERPARAMETER NSTAGE{true};
  QL_ARRAY_I<QL_STAGEZW, QL_STAGEZW> STAGE;
  QL_INTEGERSET STAGES;
  QL_STAGEEFFSECTIONSTRUCT STAGEEFFSECTION{true, nullptr};
  QL_INTERNALSSECTIONSTRUCT INTERNALSSECTION{true, nullptr};
  QL_HOLDUPSECTIONSTRUCT HOLDUPSECTION{true, nullptr};
  QL_HEATLOSSSECTIONSTRUCT HEATLOSSSECTION{true, nullptr};
  QL_HEATCAPSECTIONSTRUCT HEATCAPSECTION{true, nullptr};
  QL_COMPEFFSECTIONSTRUCT COMPEFFSECTION{true, nullptr};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  QL_STAGEZW& Stage() { return STAGE.Find(1); }
};

// The host types of the stage tests.
const TypeSource& StageTestTypes();
