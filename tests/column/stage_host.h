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

class QL_STAGEHOST : public QL_Generated<QL_STAGEHOST, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_STAGEHOST)
  static const char* IdentityText() { return "Model STAGEHOST\tV12"; }

  QL_Global<QL_REALPARAMETER> EPS;
  QL_LOGICALPARAMETER CALCPROPS{true};
  QL_LOGICALPARAMETER HEATCAP{true};
  QL_LOGICALPARAMETER HEATLOSS{true};
  QL_LOGICALPARAMETER TEARVISCOSITY{true};
  QL_LOGICALPARAMETER TRUECOMPS{true};
  QL_LOGICALPARAMETER USEAPPARENT{true};
  QL_LOGICALPARAMETER USEREACTIONS{true};
  QL_FIXEDPHOLDUPFLOWMETHPARAM FIXEDPHOLDUPFLOWMETH{true};
  QL_HOLDUPBASISPARAM HOLDUPBASIS{true};
  QL_INITIALCONDPARAM INITIALCOND{true};
  QL_INITMODEPARAM INITMODE{true};
  QL_PRESHOLDPARAM PRESSUREHOLDUPS{true};
  QL_VALIDPHASESPARAM VALIDPHASES{true};
  QL_STRINGPARAMETER INERT{true};
  QL_PACKINGHOLDUPFORMPARAM PACKINGHOLDUPFORM{true};
  QL_ONOFF LLSTABILITYCHECK{true};
  QL_ARRAY_S<QL_MOLWEIGHT, QL_MOLWEIGHT> MWC;
  QL_INTEGERPARAMETER NCOMP{true};
  QL_TEMPERATURE TAMB{true};
  QL_COMPONENTLISTNAME TRUECOMPLST;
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
