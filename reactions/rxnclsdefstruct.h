// A structure that names a kinetic class: the base of the two parameter unions.
#pragma once

#include "../types/defaults.h"
#include "zoxrxnattrdef.h"

QL_STRING_PARAMETER_TYPE(QL_RXNCLASSDEF_RXNCLSDEFSTRUCT, Text<"PowerLaw">, Literal<R"(Custom"Equil"GLHHW"LHHW"PowerLaw")">)

class QL_RXNCLSDEFSTRUCT : public QL_Generated<QL_RXNCLSDEFSTRUCT, QL_ZOXRXNATTRDEF> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_RXNCLSDEFSTRUCT)
  static const char* IdentityText() { return "Structure RXNCLSDEFSTRUCT\tV12"; }

  QL_RXNCLASSDEF_RXNCLSDEFSTRUCT RXNCLASS{true};

  void PropertyList(QL_Registrar& r) { r(RXNCLASS, "RXNCLASS"); }
  // True when RXNCLASS names the class, letter case ignored.
  bool IsClass(const char* name) const;
};
