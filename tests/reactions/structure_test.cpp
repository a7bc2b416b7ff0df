// The reaction configuration structures as the host sees them: their
// properties in registration order, identities, descriptions, type tests, and
// that none of them declares an equation.
#include <gmock/gmock.h>

#include "reaction_fixture.h"
#include "top/type_list.h"

using ::testing::ElementsAreArray;

namespace {

struct StructureCase {
  const char* type;
  const char* identity;
  std::vector<std::string> properties;  // after ComponentList, in registration order
};

const std::vector<std::string> kCoefs = {"AF", "BF", "CF", "DF", "AR", "BR", "CR", "DR"};
const std::vector<std::string> kTerms = {"NADSTERM", "ADSTERMSET", "QL_KADSCOEF_SET2", "KADSCOEF", "ADS_POWER",
                                         "ADSPARAM"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const std::vector<std::string> kBaseCfg = {
    "ACTIVEPHASE", "RXNSET", "CLSSET", "RXNLISTSET", "CONCTYPESET", "NRXN", "NCLS", "NCONCTYPE", "ZOXVERSION",
    "CSTOICH", "QL_RXNLIST_SET1", "RXNLIST", "QL_ACTIVECLS_SET1", "ACTIVECLS", "QL_RXNCLS_SET2", "RXNCLS",
    "QL_ACTIVECONCTYPE_SET1", "QL_ACTIVECONCTYPE_SET2", "ACTIVECONCTYPE", "CLSCONCTYPE", "RXNCONCTYPE",
    "RXNACTDEF", "RXNACT", "ACTIVEACT", "PROPOPTION", "CALCHEATOFREACTION", "POWMETHOD", "EPSPOW",
    "REACTIONSVALID", "DUMMYCUSTOMVAR"};

const std::vector<StructureCase>& Cases() {
  static const std::vector<StructureCase> cases = {
      {"ZOXRXNATTRDEF", "Structure ZOXRXNATTRDEF\tV12", {}},
      {"RXNCLSDEFSTRUCT", "Structure RXNCLSDEFSTRUCT\tV12", {"RXNCLASS"}},
      {"CSTOICHPARAM", "Structure CSTOICHPARAM\tV12", {"ACTIVERXN", "COEF"}},
      {"CUSTOMVARSTRUCT", "Structure CUSTOMVARSTRUCT\tV12",
       {"VARTYPE", "VARCOMP", "VARPHASE", "VARVALUE", "VARUNITS", "VAREQN"}},
      {"ZOXRXNBASECFG", "Structure ZOXRXNBASECFG\tV12", kBaseCfg},
      {"POWERLAWRXNPARAM", "Structure POWERLAWRXNPARAM\tV12", kCoefs},
      {"GLHHWRXNPARAM", "Structure GLHHWRXNPARAM\tV12", kCoefs},
      {"LHHWRXNPARAM", "Structure LHHWRXNPARAM\tV12", Join({kTerms, kCoefs})},
      {"ADSPARAM", "Structure ADSPARAM\tV12", {"ACTIVECOMPS", "EXPONENT"}},
      {"GLHHWCLSPARAM", "Structure GLHHWCLSPARAM\tV12",
       Join({{"PHASE", "CBASIS"}, kTerms, {"PRESUNIT", "CONCUNITCONV1", "CONCUNITCONV2"}})},
      {"EQUILRXNPARAM", "Structure EQUILRXNPARAM\tV12", {}},
      {"EQUILCLSPARAM", "Structure EQUILCLSPARAM\tV12", {"USEDISTINCTSSRATEEQN", "USECONCPRODUCT", "K"}},
      {"CUSTOMRXNPARAM", "Structure CUSTOMRXNPARAM\tV12",
       {"VARNAMELIST", "OUTPUTVARNAME", "CUSTOMVARS", "RATEEXPRESSION", "RATEEXPRESSIONSTATUS", "CALCULATEPSAT",
        "CALCULATEPP", "CALCULATEPHI", "CALCULATEGAMMA", "CALCULATEPH", "MOLARCOMPNEEDED", "MOLALCOMPNEEDED",
        "MOLEFRACCOMPNEEDED", "MASSFRACCOMPNEEDED", "MASSCONCCOMPNEEDED", "CATALYSTMASSNEEDED", "XAREANEEDED",
        "TRUECONCNEEDED", "MASSFLOWNEEDED", "MOLARFLOWNEEDED", "VOLUMEFLOWNEEDED", "VOLUMEHOLDUPNEEDED",
        "TIMENEEDED", "LIQUIDPHASE", "L1PHASE", "L2PHASE", "SLPHASE", "VAPORPHASE"}},
      {"ZOXRXNPARAMUNION", "Structure ZOXRXNPARAMUNION\tV12",
       {"RXNCLASS", "ACTIVEPHASE", "PROPOPTION", "STATUS", "PHASE", "CBASIS", "RBASIS", "KMETHOD", "REVERSIBLE",
        "ISUBCLS", "PRE_EXP", "ACT_ENERGY", "TEMP_EXP", "TREF", "ACTIVECOMPS", "EXPONENT", "RATEUNITVOL",
        "RATEUNITCATWT", "PRESUNIT", "REACTANTS", "PRODUCTS", "RXNCOMPS", "REVPARAMCALC", "ACTIVECOMPSREV",
        "EXPONENTREV", "KEQMETHOD", "QL_KEQCOEF_SET1", "QL_KEQCOEF_SET2", "KEQCOEF", "QL_DTEQ_SET1", "DTEQ",
        "TREF_DH", "PREF_DH", "PHASE_DH", "DHOPT", "DHRXNREF", "HASIONS", "QL_POWERLAW_SET1", "POWERLAW",
        "QL_LHHW_SET1", "LHHW", "QL_GLHHW_SET1", "GLHHW", "QL_EQUIL_SET1", "EQUIL", "QL_CUSTOM_SET1", "CUSTOM",
        "RATEUNITCONV", "CONCUNITCONV1", "CONCUNITCONV2"}},
      {"ZOXCLSPARAMUNION", "Structure ZOXCLSPARAMUNION\tV12",
       {"RXNCLASS", "NSUBCLS", "QL_GLHHW_SET1", "GLHHW", "QL_EQUIL_SET1", "EQUIL"}},
      {"ZOXRXNCFG", "Structure ZOXRXNCFG\tV12", Join({kBaseCfg, {"ID", "CLSPARAM", "RXNPARAM"}})},
      {"REACTIONSECTIONSTRUCT", "Structure REACTIONSECTIONSTRUCT\tV12",
       {"NSTAGE", "STARTSTAGE", "ENDSTAGE", "REACNAME", "STAGESET"}},
      {"REACTORSTRUCT", "Structure REACTORSTRUCT\tV12",
       {"VALIDPHASES", "PHASEEQUILIBRIUM", "T", "P", "V", "KLA", "KLA_SOLID", "ADIABATIC", "CATPRESENT",
        "IGNORECATVOL", "CATWT", "CATDENSITY", "VCATINPUT", "CHARGEBASIS", "COMPCHARGEBASIS", "ZMR", "ZR", "CM",
        "C", "MM", "M", "MMC", "ZM", "MC", "Z", "P_VENT", "VENT_VAPOR"}},
  };
  return cases;
}

QL_ModelType* Create(const char* type) { return ReactionTestTypes().Create(type); }

class StructureTest : public ReactionTest {};

TEST_F(StructureTest, EveryTypeRegistersItsPropertiesInOrderUnderItsIdentity) {
  std::vector<std::string> listed;
#define QL_LIST(NAME) listed.push_back(#NAME);
  DORNAVEL_TYPES(QL_LIST)
  DORNAVEL_TOP_TYPE(QL_LIST)
#undef QL_LIST
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.type);
    EXPECT_THAT(listed, ::testing::Contains(std::string(c.type))) << "every reaction type is exported";
    QL_ModelType* m = Create(c.type);
    ASSERT_NE(m, nullptr);
    std::vector<std::string> names;
    for (const auto& e : m->Properties()) names.push_back(e.name);
    std::vector<std::string> expected = Join({{"ComponentList"}, c.properties});
    EXPECT_THAT(names, ElementsAreArray(expected));
    EXPECT_STREQ(m->QL_DefaultDESCRIPTION(), c.identity);
    for (const auto& e : m->Properties()) EXPECT_EQ(e.member->Owner(), m) << e.name;
    m->Release();
  }
}

TEST_F(StructureTest, DescriptionsKeepTheirOwnSpelling) {
  struct Case {
    const char* type;
    const char* property;
    const char* description;  // null: none
  } cases[] = {
      {"ZOXRXNBASECFG", "CLSSET", "set for active classes "},
      {"ZOXRXNBASECFG", "ZOXVERSION", nullptr},
      {"REACTORSTRUCT", "VALIDPHASES", "Phases "},
      {"REACTORSTRUCT", "ZM", "Initial calculated charge overall fraction"},
      {"REACTORSTRUCT", "Z", "Initial calculated charge overall fraction"},
      {"LHHWRXNPARAM", "NADSTERM", "Number of term in the Adsoprtion expression"},
      {"GLHHWCLSPARAM", "NADSTERM", "Number of terms in the Adsorption expression"},
      {"GLHHWCLSPARAM", "ADSTERMSET", "Set for adsorption terms"},
      {"LHHWRXNPARAM", "ADSTERMSET", "Set of adsorption terms"},
      {"POWERLAWRXNPARAM", "AR", "First coef for calculation of reverse driving force constant"},
      {"CUSTOMRXNPARAM", "MOLEFRACCOMPNEEDED",
       "Flag to indicate if mole fraction of components needes to be computed in reactor model."},
      {"ZOXRXNPARAMUNION", "PRE_EXP", "Pre-exponential constant or rate constant at reference temperature"},
      {"ZOXRXNPARAMUNION", "RXNCLASS", nullptr},
      {"ZOXCLSPARAMUNION", "NSUBCLS", "Number of subclasses"},
  };
  for (const auto& c : cases) {
    QL_ModelType* m = Create(c.type);
    const QL_PropertyEntry* e = m->FindEntry(c.property);
    ASSERT_NE(e, nullptr) << c.type << "." << c.property;
    if (c.description)
      EXPECT_STREQ(e->description, c.description) << c.type << "." << c.property;
    else
      EXPECT_EQ(e->description, nullptr) << c.type << "." << c.property;
    m->Release();
  }
}

TEST_F(StructureTest, ExternalReferencesAreRegisteredAsExternals) {
  struct Case {
    const char* type;
    const char* property;
  } cases[] = {{"ZOXRXNPARAMUNION", "ACTIVEPHASE"}, {"ZOXRXNPARAMUNION", "PROPOPTION"},
               {"REACTIONSECTIONSTRUCT", "NSTAGE"}};
  for (const auto& c : cases) {
    QL_ModelType* m = Create(c.type);
    EXPECT_EQ(m->FindEntry(c.property)->kind, QL_PropertyKind::External) << c.type << "." << c.property;
    m->Release();
  }
}

TEST_F(StructureTest, TypeTestsAnswerForTheChainInAnyLetterCase) {
  struct Case {
    const char* type;
    const char* name;
    bool expected;
  } cases[] = {
      {"ZOXRXNCFG", "Structure ZOXRXNCFG\tV12", true},
      {"ZOXRXNCFG", "structure zoxrxncfg\tv12", true},
      {"ZOXRXNCFG", "STRUCTURE ZOXRXNBASECFG\tV12", true},
      {"ZOXRXNCFG", "structure zoxrxnattrdef\tV12", true},
      {"ZOXRXNBASECFG", "Structure ZOXRXNCFG\tV12", false},
      {"GLHHWCLSPARAM", "Structure ZOXRXNATTRDEF\tV12", true},
      {"EQUILCLSPARAM", "Structure ZOXRXNATTRDEF\tV12", false},
      {"ZOXRXNPARAMUNION", "Structure RXNCLSDEFSTRUCT\tV12", true},
      {"ZOXCLSPARAMUNION", "structure zoxrxnattrdef\tv12", true},
      {"ZOXRXNATTRDEF", "Structure RXNCLSDEFSTRUCT\tV12", false},
      {"ZOXRXNCFG", "ZOXRXNCFG", false},
  };
  for (const auto& c : cases) {
    QL_ModelType* m = Create(c.type);
    EXPECT_EQ(m->ContainerDerivesFrom(c.name), c.expected) << c.type << " / " << c.name;
    m->Release();
  }
}

TEST_F(StructureTest, NoTypeDeclaresAnEquation) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.type);
    std::vector<std::string> settings;
    std::vector<std::string> components = {"WATER", "ETHANOL"};
    auto s = std::make_unique<HostSession>(ReactionTestTypes(), c.type);
    s->SetComponents(components);
    s->Build();
    for (auto& [instance, count] : s->BuildEquations()) EXPECT_EQ(count, 0) << s->InstanceLabel(*instance);
    EXPECT_TRUE(QL_RenderTrees(s->root()).empty());
  }
}

TEST_F(StructureTest, BothReferenceKindsAcceptOneConfiguration) {
  QL_TESTRXNREADER reader;
  reader.IRXNCFG.AssignUser(RQValue("RXN1"));
  reader.IRXNBASECFG.AssignUser(RQValue("RXN1"));
  QL_ZOXRXNCFG& full = *reader.IRXNCFG;
  QL_ZOXRXNBASECFG& base = *reader.IRXNBASECFG;
  EXPECT_EQ(static_cast<QL_ZOXRXNBASECFG*>(&full), &base);

  // A plain base configuration is not a full one.
  QL_TESTRXNREADER other;
  other.IRXNBASECFG.AssignUser(RQValue("BASEONLY"));
  *other.IRXNBASECFG;
  other.IRXNCFG.AssignUser(RQValue("BASEONLY"));
  EXPECT_THROW(*other.IRXNCFG, QL_FatalError);
}

}  // namespace
