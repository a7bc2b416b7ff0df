// The distillate switch: copies one stream to NDISTRECV product ports, port i
// carrying the feed's molar flow times SWITCHCONST(i) and the feed's state
// unchanged. The enclosing model sets the multipliers so that one receiver
// takes the stream.
#pragma once

#include "../frame/frame.h"
#include "../types/ports.h"
#include "../types/variable_types.h"

class QL_SWITCHZW : public QL_Generated<QL_SWITCHZW, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_SWITCHZW)
  static const char* IdentityText() { return "Model SWITCHZW\tV12"; }

  QL_External<QL_STRINGPARAMETER> INITMODE;
  QL_External<QL_INTEGERPARAMETER> NDISTRECV;
  QL_MATERIALPORT IN_F{true};
  QL_ARRAY_I<QL_MATERIALPORT, QL_MATERIALPORT> OUT_P;
  QL_INTEGERSET QL_OUT_P_SET1;
  QL_ARRAY_I<QL_FRACTION, QL_FRACTION> SWITCHCONST;
  QL_INTEGERSET QL_SWITCHCONST_SET1;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
