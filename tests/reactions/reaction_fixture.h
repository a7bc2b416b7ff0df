// What the reaction tests share: the exported types with two test holders,
// instances built the way the host builds them, and short readers of values.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "host/session.h"
#include "reactions/reactionsectionstruct.h"
#include "reactions/zoxrxnbasecfg.h"
#include "reactions/zoxrxncfg.h"
#include "tests/support/fixture.h"

// A column stand-in that holds one reaction section over its NSTAGE.
class QL_TESTSECTIONHOLDER : public QL_Generated<QL_TESTSECTIONHOLDER, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTSECTIONHOLDER)
  static const char* IdentityText() { return "Model TESTSECTIONHOLDER\tV12"; }

  QL_INTEGERPARAMETER NSTAGE{true};
  QL_REACTIONSECTIONSTRUCT SECTION{true, nullptr};

  void PropertyList(QL_Registrar& r) {
    r(NSTAGE, "NSTAGE");
    r(SECTION, "SECTION");
  }
};

// A reacting unit that names one configuration through both reference kinds.
class QL_TESTRXNREADER : public QL_Generated<QL_TESTRXNREADER, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTRXNREADER)
  static const char* IdentityText() { return "Model TESTRXNREADER\tV12"; }

  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> IRXNCFG;
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNBASECFG> IRXNBASECFG;

  void PropertyList(QL_Registrar& r) {
    r(IRXNCFG, "IRXNCFG");
    r(IRXNBASECFG, "IRXNBASECFG");
  }
};

class ReactionTest : public FrameworkTest {
 protected:
  // An instance of an exported or test type, with the component list and
  // settings given, built until nothing changes.
  std::unique_ptr<HostSession> Built(const std::string& type, const std::vector<std::string>& settings = {},
                                     const std::vector<std::string>& components = {});
};

// The exported reaction types and the two holders above.
const TypeSource& ReactionTestTypes();

// Readers: a set's members as texts or integers.
std::vector<std::string> Members(const QL_Set& s);
std::vector<int> IntMembers(const QL_Set& s);
// A variable's SPEC is fixed.
bool IsFixed(QL_Variable& v);
