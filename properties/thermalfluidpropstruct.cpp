#include "thermalfluidpropstruct.h"

QL_GENERATED_DEFINE(QL_THERMALFLUIDPROPSTRUCT)

const char* QL_THERMALFLUIDPROPSTRUCT::IdentityText() { return "Structure THERMALFLUIDPROPSTRUCT\tV12"; }

// Every member, in member order, under its own name and without a description.
void QL_THERMALFLUIDPROPSTRUCT::PropertyList(QL_Registrar& r) {
  using S = QL_THERMALFLUIDPROPSTRUCT;
  struct Real {
    QL_REALPARAMETER S::*member;
    const char* name;
  };
  static const Real reals[] = {
      {&S::CPLDIP_A, "CPLDIP_A"}, {&S::CPLDIP_B, "CPLDIP_B"}, {&S::CPLDIP_C, "CPLDIP_C"},
      {&S::CPLDIP_D, "CPLDIP_D"}, {&S::CPLDIP_E, "CPLDIP_E"}, {&S::CPLDIP_TLOWER, "CPLDIP_TLOWER"},
      {&S::CPLDIP_TUPPER, "CPLDIP_TUPPER"}, {&S::DNLDIP_A, "DNLDIP_A"}, {&S::DNLDIP_B, "DNLDIP_B"},
      {&S::DNLDIP_C, "DNLDIP_C"}, {&S::DNLDIP_D, "DNLDIP_D"}, {&S::DNLDIP_E, "DNLDIP_E"},
      {&S::DNLDIP_TLOWER, "DNLDIP_TLOWER"}, {&S::DNLDIP_TUPPER, "DNLDIP_TUPPER"}, {&S::KLDIP_A, "KLDIP_A"},
      {&S::KLDIP_B, "KLDIP_B"}, {&S::KLDIP_C, "KLDIP_C"}, {&S::KLDIP_D, "KLDIP_D"}, {&S::KLDIP_E, "KLDIP_E"},
      {&S::KLDIP_TLOWER, "KLDIP_TLOWER"}, {&S::KLDIP_TUPPER, "KLDIP_TUPPER"}, {&S::MULDIP_A, "MULDIP_A"},
      {&S::MULDIP_B, "MULDIP_B"}, {&S::MULDIP_C, "MULDIP_C"}, {&S::MULDIP_D, "MULDIP_D"},
      {&S::MULDIP_E, "MULDIP_E"}, {&S::MULDIP_TLOWER, "MULDIP_TLOWER"}, {&S::MULDIP_TUPPER, "MULDIP_TUPPER"},
  };
  for (const Real& e : reals) r(this->*e.member, e.name);
  r(MW, "MW");
  r(THRSWT_RHOL, "THRSWT_RHOL");
  r(THRSWT_CPL, "THRSWT_CPL");
  r(TRNSWT_VISL, "TRNSWT_VISL");
  r(TRNSWT_KL, "TRNSWT_KL");
}
