// The complete reaction configuration: the reaction-set definition with the
// parameters of every active class and every reaction. Its statements give
// each record its class, derive each reaction's components, the phases in use
// and the automatic reverse exponents.
#pragma once

#include <optional>

#include "zoxclsparamunion.h"
#include "zoxrxnbasecfg.h"
#include "zoxrxnparamunion.h"

class QL_ZOXRXNCFG : public QL_Generated<QL_ZOXRXNCFG, QL_ZOXRXNBASECFG> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_ZOXRXNCFG)
  static const char* IdentityText() { return "Structure ZOXRXNCFG\tV12"; }

  QL_STRINGPARAMETER ID{true};
  QL_ARRAY_I<QL_ZOXCLSPARAMUNION> CLSPARAM;
  QL_ARRAY_S<QL_ZOXRXNPARAMUNION> RXNPARAM;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);

  // The reaction record of reaction number i, or null while RXNLIST(i) or the
  // record does not exist yet.
  QL_ZOXRXNPARAMUNION* ReactionOfNumber(int i);
  // The adsorbed components of LHHW reaction number i: null while its LHHW
  // record does not exist.
  std::optional<RQValue> LhhwAdsorbedComponents(int i);
  // The adsorbed components of generalised-LHHW reaction number i, from the
  // subclass ISUBCLS of its own class RXNCLS(r, 1): null while that class
  // record or subclass does not exist.
  std::optional<RQValue> GlhhwAdsorbedComponents(int i);
  // The phases of all reactions in RXNSET.
  RQValue ReactionPhases();

 private:
  void AssignReverseExponents(QL_Assigner& s, const char* r, QL_ZOXRXNPARAMUNION& R);
};
