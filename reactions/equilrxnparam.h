// The per-reaction record of the equilibrium class: empty, so that an
// equilibrium reaction has its record like every other class.
#pragma once

#include "../frame/frame.h"

class QL_EQUILRXNPARAM : public QL_Generated<QL_EQUILRXNPARAM, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_EQUILRXNPARAM)
  static const char* IdentityText() { return "Structure EQUILRXNPARAM\tV12"; }
};
