// A stand-in for the column that holds the pot: the properties the pot's
// external references bind to, typed as the column types them, two reaction
// configurations named through references of its own, and the pot as its
// member POT.
#pragma once

#include <string>
#include <vector>

#include "host/type_source.h"
#include "pot/potzw.h"
#include "tests/column/column_fixture.h"
#include "tests/column/unit_options.h"

class QL_POTHOST : public QL_Generated<QL_POTHOST, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_POTHOST)
  static const char* IdentityText() { return "Model POTHOST\tV12"; }

  QL_TEST_UNIT_OPTIONS(QL_MEMBER_DECLARE)
  QL_TEST_POT_OPTIONS(QL_MEMBER_DECLARE)
  // The two reaction configurations, "RXNA" and "RXNB".
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> RXNCFG1;
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> RXNCFG2;
  QL_POTZW POT{true, nullptr};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
};

// A type source with POTHOST.
const TableTypeSource& PotHostTypes();

// The connections a pot test makes before the pot is built again.
struct PotConnections {
  std::vector<std::string> fon{}, fab{}, vapdraw{}, liqdraw{};
};

// The pot tests: the pot in POTHOST over the components of a properties text
// (the LIGHT/HEAVY test components unless a suite gives its own).
class PotHostTest : public ColumnTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual std::string ComponentsText() const;
  // A fresh parent over the components with the settings, built; then the
  // connections are made and the parent built again, then the later settings
  // are applied and it is built again, and the equations are built.
  // THERMALSPEC's valid values come from the pot's own statements, so a
  // THERMALSPEC among the settings goes in with the later ones.
  QL_POTZW& PotHost(const std::vector<std::string>& settings, const std::vector<std::string>& components,
                    const PotConnections& connections = {}, const std::vector<std::string>& later = {});
  QL_POTZW& Pot();
  static double R(QL_VarParam& v) { return v.Real(); }
};
