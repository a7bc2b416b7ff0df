// A small block for the scripting host's tests: parameters with valid
// values, a temperature and a pressure, an array over the components, an
// array of submodels over a set its statements fill, a submodel, and scripts
// of its own that the tests give.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frame/frame.h"
#include "host/type_source.h"
#include "types/string_parameter_types.h"
#include "types/variable_types.h"

class QL_SCRIPTSUB : public QL_Generated<QL_SCRIPTSUB, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_SCRIPTSUB)
  static const char* IdentityText() { return "Model SCRIPTSUB\tV12"; }

  QL_REALPARAMETER D{true};
  QL_REALVARIABLE L{true};

  void PropertyList(QL_Registrar& r) {
    r(D, "D");
    r(L, "L");
  }
};

class QL_SCRIPTBLOCK : public QL_Generated<QL_SCRIPTBLOCK, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_SCRIPTBLOCK)
  static const char* IdentityText() { return "Model SCRIPTBLOCK\tV12"; }

  QL_STRINGPARAMETER BLOCKID{true};
  QL_CONFIGPARAM CONFIGURATION{true};
  QL_INITMODEPARAM INITMODE{true};
  QL_LOGICALPARAMETER INITCONVERGED{true};
  QL_REALPARAMETER TAMB{true};
  QL_INTEGERPARAMETER NSTAGE{true};
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_REALVARIABLE X{true};
  QL_STRINGSET KEYS{true};
  QL_ARRAY_S<QL_REALPARAMETER> MWC;
  QL_INTEGERSET STAGES;
  QL_ARRAY_I<QL_SCRIPTSUB> STAGE;
  QL_SCRIPTSUB POT{true, nullptr};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  const char16_t* Script(const char16_t* name, int) override;

  // The scripts every instance carries: name and text.
  static std::vector<std::pair<std::string, std::string>>& Texts();
};

// A type source with SCRIPTBLOCK.
const TableTypeSource& ScriptBlockTypes();
