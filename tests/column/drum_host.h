// The enclosing model of the reflux drum tests: the column's options and
// component data that the drum reads by name, the dump command and receiver
// option, one reaction configuration named CFG through a reference of its
// own, and the drum as element 1 of DRUM, as the column holds it.
#pragma once

#include "column/refluxdrum/refluxdrumzw.h"
#include "host/session.h"
#include "unit_options.h"

class QL_DRUMHOST : public QL_Generated<QL_DRUMHOST, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_DRUMHOST)
  static const char* IdentityText() { return "Model DRUMHOST\tV12"; }

  QL_TEST_UNIT_OPTIONS(QL_MEMBER_DECLARE)
  QL_TEST_DRUM_OPTIONS(QL_MEMBER_DECLARE)
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> RXNCFG;
  QL_ARRAY_I<QL_REFLUXDRUMZW, QL_REFLUXDRUMZW> DRUM;
  QL_INTEGERSET DRUMS;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  QL_REFLUXDRUMZW& Drum() { return DRUM.Find(1); }
};

// The host types of the drum tests.
const TypeSource& DrumTestTypes();
