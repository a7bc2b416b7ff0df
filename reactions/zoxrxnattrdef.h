// The root of the reaction-configuration family: no content, only the
// identity that every configuration structure answers to.
#pragma once

#include "../frame/frame.h"

class QL_ZOXRXNATTRDEF : public QL_Generated<QL_ZOXRXNATTRDEF, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_ZOXRXNATTRDEF)
  static const char* IdentityText() { return "Structure ZOXRXNATTRDEF\tV12"; }
};
