#include "reaction_fixture.h"

#include "frame/exports.h"
#include "host/type_source.h"
#include "rxn_holder.h"
#include "tests/support/library_types.h"
#include "top/type_list.h"

QL_GENERATED_DEFINE(QL_TESTSECTIONHOLDER)
QL_GENERATED_DEFINE(QL_TESTRXNREADER)

const TypeSource& ReactionTestTypes() {
  static const TableTypeSource types = [] {
    TableTypeSource t = LibraryTypeTable();
#define QL_ADD_TYPE(NAME) t.Add(#NAME, [] { return static_cast<QL_ModelType*>(QL_MakeInstance<QL_##NAME>()); });
    QL_ADD_TYPE(TESTSECTIONHOLDER)
    QL_ADD_TYPE(TESTRXNREADER)
    QL_ADD_TYPE(TESTRXNUNIT)
    QL_ADD_TYPE(TESTRXNMODEL)
#undef QL_ADD_TYPE
    return t;
  }();
  return types;
}

std::unique_ptr<HostSession> ReactionTest::Built(const std::string& type, const std::vector<std::string>& settings,
                                                 const std::vector<std::string>& components) {
  auto s = std::make_unique<HostSession>(ReactionTestTypes(), type);
  if (!components.empty()) s->SetComponents(components);
  for (const auto& a : settings) s->Set(a);
  s->Build();
  return s;
}

std::vector<std::string> Members(const QL_Set& s) { return s.fv().Strings(); }
std::vector<int> IntMembers(const QL_Set& s) { return s.fv().Ints(); }
bool IsFixed(QL_Variable& v) { return v.SPEC().v() == QL_SpecFixed; }
