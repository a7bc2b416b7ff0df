// The reflux splitter: divides the condensed overhead liquid into reflux and
// distillate. One liquid arrives at IN_L (and, when connected, IN_LCOND); two
// liquids at IN_L1/IN_L2 (and IN_L1COND/IN_L2COND). One of five
// specifications closes the split: the reflux ratio, or the distillate or
// reflux mass or mole flow. In normal operation the variable RSPECTYPE picks
// the active one while the model is solved, so a run can switch it without a
// rebuild; otherwise SPECTYPE picks it when the equations are built.
#pragma once

#include <array>

#include "../frame/frame.h"
#include "../types/parameter_types.h"
#include "../types/ports.h"
#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"

// clang-format off
QL_STRING_PARAMETER_TYPE(QL_SPECTYPEPARAM_REFLUXSPLITZW, Text<"Reflux ratio">,
                         Literal<R"(Distillate mass flow rate"Distillate mole flow rate"Reflux mass flow rate"Reflux mole flow rate"Reflux ratio")">)
// clang-format on

// The component molar weights, over the model's component list.
using QL_MOLWEIGHTS_REFLUXSPLITZW = QL_ARRAY_S<QL_MOLWEIGHT, QL_MOLWEIGHT>;

// The members in declaration and registration order: name, class, constructor
// arguments, how the member registers (Own, In or Out) and description.
// clang-format off
#define QL_REFLUXSPLITZW_MEMBERS(X) \
  X(CONFIGURATION,   QL_External<QL_STRINGPARAMETER>,  ,     Own, nullptr) \
  X(DUMPTORECEIVER,  QL_External<QL_REALVARIABLE>,     ,     Own, nullptr) \
  X(INITMODE,        QL_External<QL_STRINGPARAMETER>,  ,     Own, nullptr) \
  X(NCOMP,           QL_External<QL_INTEGERPARAMETER>, ,     Own, nullptr) \
  X(VALIDPHASES,     QL_External<QL_STRINGPARAMETER>,  ,     Own, nullptr) \
  X(PRODUCTMODE,     QL_PRODUCTMODEPARAM,              true, Own, nullptr) \
  X(SPECTYPE,        QL_SPECTYPEPARAM_REFLUXSPLITZW,   true, Own, "Reflux splitter specification") \
  X(FLOWMIN,         QL_REALPARAMETER,                 true, Own, "Minimum flow for reflux ratio calculation") \
  X(IN_L,            QL_MATERIALPORT,                  true, In,  nullptr) \
  X(IN_L1,           QL_MATERIALPORT,                  true, In,  nullptr) \
  X(IN_L2,           QL_MATERIALPORT,                  true, In,  nullptr) \
  X(IN_LCOND,        QL_MATERIALPORT,                  true, In,  nullptr) \
  X(IN_L1COND,       QL_MATERIALPORT,                  true, In,  nullptr) \
  X(IN_L2COND,       QL_MATERIALPORT,                  true, In,  nullptr) \
  X(LIQREFLUX,       QL_MATERIALPORT,                  true, Out, nullptr) \
  X(LIQ1REFLUX,      QL_MATERIALPORT,                  true, Out, nullptr) \
  X(LIQ2REFLUX,      QL_MATERIALPORT,                  true, Out, nullptr) \
  X(LIQDIST,         QL_MATERIALPORT,                  true, Out, nullptr) \
  X(LIQ1DIST,        QL_MATERIALPORT,                  true, Out, nullptr) \
  X(LIQ2DIST,        QL_MATERIALPORT,                  true, Out, nullptr) \
  X(DUMMY,           QL_REALVARIABLE,                  true, Own, nullptr) \
  X(DUMMY1,          QL_REALVARIABLE,                  true, Own, nullptr) \
  X(RSPECTYPE,       QL_REALVARIABLE,                  true, Own, "Real parameter used to set spec type") \
  X(IREFLUXRATIO,    QL_REALPARAMETER,                 true, Own, nullptr) \
  X(IDISTMASSFLOW,   QL_REALPARAMETER,                 true, Own, nullptr) \
  X(IDISTMOLEFLOW,   QL_REALPARAMETER,                 true, Own, nullptr) \
  X(IREFLUXMASSFLOW, QL_REALPARAMETER,                 true, Own, nullptr) \
  X(IREFLUXMOLEFLOW, QL_REALPARAMETER,                 true, Own, nullptr) \
  X(REFLUXRATIO,     QL_POS_LARGE,                     true, Own, "Reflux ratio") \
  X(FRDIST,          QL_FLOW_MOL_LIQ,                  true, Own, "Distillate mole flow rate") \
  X(FMRDIST,         QL_FLOW_MASS_LIQ,                 true, Own, "Distillate mass flow rate") \
  X(FRREFLUX,        QL_FLOW_MOL_LIQ,                  true, Own, "Reflux mole flow rate") \
  X(FMRREFLUX,       QL_FLOW_MASS_LIQ,                 true, Own, "Reflux mass flow rate") \
  X(REFLUXRATIO1,    QL_POS_LARGE,                     true, Own, "Liquid 1 reflux ratio") \
  X(REFLUXRATIO1C,   QL_POS_LARGE,                     true, Own, "Liquid 1 reflux ratio") \
  X(REFLUXRATIOC,    QL_POS_LARGE,                     true, Own, "Reflux ratio") \
  X(FDIST,           QL_FLOW_MOL_LIQ,                  true, Own, "Distillate mole flow rate") \
  X(FMDIST,          QL_FLOW_MASS_LIQ,                 true, Own, "Distillate mass flow rate") \
  X(FREFLUX,         QL_FLOW_MOL_LIQ,                  true, Own, "Reflux mole flow rate") \
  X(FMREFLUX,        QL_FLOW_MASS_LIQ,                 true, Own, "Reflux mass flow rate") \
  X(FRDIST1,         QL_FLOW_MOL_LIQ,                  true, Own, "Liquid 1 distillate mole flow rate") \
  X(FMRDIST1,        QL_FLOW_MASS_LIQ,                 true, Own, "Liquid 1 distillate mass flow rate") \
  X(FRREFLUX1,       QL_FLOW_MOL_LIQ,                  true, Own, "Liquid 1 reflux mole flow rate") \
  X(FMRREFLUX1,      QL_FLOW_MASS_LIQ,                 true, Own, "Liquid 1 reflux mass flow rate") \
  X(REFLUXRATIO2,    QL_POS_LARGE,                     true, Own, "Liquid 2 reflux ratio") \
  X(FRDIST2,         QL_FLOW_MOL_LIQ,                  true, Own, "Liquid 2 distillate mole flow rate") \
  X(FMRDIST2,        QL_FLOW_MASS_LIQ,                 true, Own, "Liquid 2 distillate mass flow rate") \
  X(FRREFLUX2,       QL_FLOW_MOL_LIQ,                  true, Own, "Liquid 2 reflux mole flow rate") \
  X(FMRREFLUX2,      QL_FLOW_MASS_LIQ,                 true, Own, "Liquid 2 reflux mass flow rate") \
  X(FDIST1,          QL_FLOW_MOL_LIQ,                  true, Own, "Liquid 1 distillate mole flow rate") \
  X(FMDIST1,         QL_FLOW_MASS_LIQ,                 true, Own, "Liquid 1 distillate mass flow rate") \
  X(FREFLUX1,        QL_FLOW_MOL_LIQ,                  true, Own, "Liquid 1 reflux mole flow rate") \
  X(FMREFLUX1,       QL_FLOW_MASS_LIQ,                 true, Own, "Liquid 1 reflux mass flow rate") \
  X(REFLUXRATIO2C,   QL_POS_LARGE,                     true, Own, "Liquid 2 reflux ratio") \
  X(FDIST2,          QL_FLOW_MOL_LIQ,                  true, Own, "Liquid 2 distillate mole flow rate") \
  X(FMDIST2,         QL_FLOW_MASS_LIQ,                 true, Own, "Liquid 2 distillate mass flow rate") \
  X(FREFLUX2,        QL_FLOW_MOL_LIQ,                  true, Own, "Liquid 2 reflux mole flow rate") \
  X(FMREFLUX2,       QL_FLOW_MASS_LIQ,                 true, Own, "Liquid 2 reflux mass flow rate") \
  X(MWC,             QL_MOLWEIGHTS_REFLUXSPLITZW,      ,     Own, "Component molar weight") \
  X(MWL,             QL_MOLWEIGHT,                     true, Own, "Liquid molar weight") \
  X(MWL1,            QL_MOLWEIGHT,                     true, Own, "Liquid 1 molar weight") \
  X(MWL2,            QL_MOLWEIGHT,                     true, Own, "Liquid 2 molar weight") \
  X(FDIST_CLIP,      QL_FLOW_MOL_LIQ,                  true, Own, nullptr) \
  X(FREFLUX_CLIP,    QL_FLOW_MOL_LIQ,                  true, Own, nullptr) \
  X(FDIST1_CLIP,     QL_FLOW_MOL_LIQ,                  true, Own, nullptr) \
  X(FREFLUX1_CLIP,   QL_FLOW_MOL_LIQ,                  true, Own, nullptr) \
  X(FDIST2_CLIP,     QL_FLOW_MOL_LIQ,                  true, Own, nullptr) \
  X(FREFLUX2_CLIP,   QL_FLOW_MOL_LIQ,                  true, Own, nullptr)
// clang-format on

class QL_REFLUXSPLITZW : public QL_Generated<QL_REFLUXSPLITZW, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_REFLUXSPLITZW)
  static const char* IdentityText() { return "Model REFLUXSPLITZW\tV12"; }

#define QL_REFLUXSPLITZW_DECLARE(NAME, CLASS, FULL, KIND, DESC) CLASS NAME{FULL};
  QL_REFLUXSPLITZW_MEMBERS(QL_REFLUXSPLITZW_DECLARE)
#undef QL_REFLUXSPLITZW_DECLARE

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

  // One specification: its code parameter, its SPECTYPE text, and for the
  // whole liquid, liquid 1 and liquid 2 the working value and the specified one.
  struct Specification {
    QL_REALPARAMETER* code;
    const char* text;
    QL_REALVARIABLE* working[3];
    QL_REALVARIABLE* specified[3];
  };
  // The five, in the order the choices test them; the last is the one that
  // holds when no other does.
  std::array<Specification, 5> Specifications();

  // The ports and variables of one liquid: the whole liquid, liquid 1 or liquid 2.
  struct Liquid {
    QL_MATERIALPORT* in;
    QL_MATERIALPORT* cond;
    QL_MATERIALPORT* reflux;
    QL_MATERIALPORT* dist;
    QL_REALVARIABLE* fdist;
    QL_REALVARIABLE* freflux;
    QL_REALVARIABLE* fdistClip;
    QL_REALVARIABLE* frefluxClip;
    QL_REALVARIABLE* fmdist;
    QL_REALVARIABLE* fmreflux;
    QL_REALVARIABLE* mwl;
    QL_REALVARIABLE* ratio;
  };

 private:
  struct Form;
  void Specify(EquationBuilder& b, const Form& form, bool normal);
  void PortFlows(EquationBuilder& b, const Form& form);
  void Streams(EquationBuilder& b, const Form& form, bool connected);
  void MolarWeights(EquationBuilder& b, const Form& form, bool connected);
  void RefluxRelation(EquationBuilder& b, const Form& form);
  // M(X): the fraction-weighted molar weight of port x, the unaccounted
  // fraction counted at 75.
  Ex MolarWeightOf(EquationBuilder& b, QL_MATERIALPORT& x);
};
