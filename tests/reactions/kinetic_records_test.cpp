// The kinetic parameter records: driving-force coefficients, adsorption
// terms, pressure-unit factors, the equilibrium class and the custom-kinetics
// flags, each after the host's build.
#include <gmock/gmock.h>

#include <cmath>

#include "reaction_fixture.h"
#include "reactions/customrxnparam.h"
#include "reactions/equilclsparam.h"
#include "reactions/glhhwclsparam.h"
#include "reactions/lhhwrxnparam.h"

using ::testing::ElementsAre;

namespace {

template <class T>
T& Member(QL_ModelType& m, const char* name) {
  const QL_PropertyEntry* e = m.FindEntry(name);
  if (!e) throw std::runtime_error(std::string("no property ") + name);
  return *dynamic_cast<T*>(e->member);
}

class KineticRecordTest : public ReactionTest {};

TEST_F(KineticRecordTest, DrivingForceCoefficientsStartFixedWithWideBounds) {
  // exp(AF) = 1 forward and exp(AR) = exp(-10) reverse at the defaults.
  struct Case {
    const char* type;
    int first;
  } cases[] = {{"POWERLAWRXNPARAM", 1}, {"GLHHWRXNPARAM", 1}, {"LHHWRXNPARAM", 12}};
  const char* coefs[] = {"AF", "BF", "CF", "DF", "AR", "BR", "CR", "DR"};
  for (const auto& c : cases) {
    auto s = Built(c.type);
    for (int n = 0; n < 8; ++n) {
      SCOPED_TRACE(std::string(c.type) + "." + coefs[n]);
      auto& v = Member<QL_REALVARIABLE>(s->root(), coefs[n]);
      EXPECT_EQ(v.v(), n == 4 ? -10.0 : 0.0);
      EXPECT_EQ(v.stampK(), c.first + 4 * n);
      EXPECT_TRUE(IsFixed(v));
      EXPECT_EQ(v.SPEC().stampK(), c.first + 4 * n + 1);
      EXPECT_EQ(v.LOWER().Real(), -1e15);
      EXPECT_EQ(v.LOWER().stampK(), c.first + 4 * n + 2);
      EXPECT_EQ(v.UPPER().Real(), 1e15);
      EXPECT_EQ(v.UPPER().stampK(), c.first + 4 * n + 3);
    }
  }
}

TEST_F(KineticRecordTest, AdsorptionTermsFollowNADSTERM) {
  struct Case {
    const char* type;
    bool boundedCoefs;
    int powerK;  // statement of ADS_POWER's value
  } cases[] = {{"LHHWRXNPARAM", true, 8}, {"GLHHWCLSPARAM", false, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto s = Built(c.type, {"NADSTERM=3", "ADSPARAM[2].ACTIVECOMPS=A,B"}, {"A", "B", "C"});
    auto& terms = dynamic_cast<QL_AdsorptionTerms&>(s->root());
    EXPECT_EQ(terms.NADSTERM.v(), 3);
    EXPECT_THAT(IntMembers(terms.ADSTERMSET), ElementsAre(1, 2, 3));
    ASSERT_EQ(terms.KADSCOEF.Count(), 12u);
    EXPECT_EQ(terms.ADSPARAM.Count(), 3u);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 4; ++j) {
        auto& k = terms.KADSCOEF.Find(i, j);
        EXPECT_EQ(k.v(), 0.0);
        EXPECT_TRUE(IsFixed(k));
        EXPECT_EQ(k.LOWER().Real() == -1e15, c.boundedCoefs);
        EXPECT_EQ(k.UPPER().Real() == 1e15, c.boundedCoefs);
      }
    EXPECT_EQ(terms.ADS_POWER.v(), 0.0);
    EXPECT_EQ(terms.ADS_POWER.stampK(), c.powerK);
    EXPECT_TRUE(IsFixed(terms.ADS_POWER));
    EXPECT_EQ(terms.ADS_POWER.LOWER().Real(), 0.0);
    EXPECT_EQ(terms.ADS_POWER.UPPER().Real(), 5.0);
    // Term 2's exponents; the other terms have no component and no exponent.
    auto& term = terms.ADSPARAM.Find(2);
    ASSERT_EQ(term.EXPONENT.Count(), 2u);
    for (const char* comp : {"A", "B"}) {
      auto& e = term.EXPONENT.Find(comp);
      EXPECT_EQ(e.v(), 0.0);
      EXPECT_TRUE(IsFixed(e));
      EXPECT_EQ(e.LOWER().Real(), -5.0);
      EXPECT_EQ(e.UPPER().Real(), 5.0);
    }
    EXPECT_EQ(terms.ADSPARAM.Find(1).EXPONENT.Count(), 0u);
    EXPECT_THAT(terms.AdsorbedComponents().Strings(), ElementsAre("A", "B"));
  }
}

// N/sqm in one unit of each pressure unit, and the offset a gauge unit removes.
struct PressureCase {
  const char* unit;
  double factor;
  double offset;
  int classK;  // statement of the factor in the class record; the union's is 47 higher
};

const PressureCase kPressureUnits[] = {
    {"N/sqm", 1, 0, 12},          {"psi", 6894.7573, 0, 13},        {"atm", 101325, 0, 14},
    {"lbf/sqft", 47.880259, 0, 15}, {"bar", 100000, 0, 16},         {"torr", 133.32237, 0, 17},
    {"in-water", 249.0889, 0, 18},  {"kg/sqcm", 98066.5, 0, 19},    {"mmHg", 133.3223684, 0, 20},
    {"kPa", 1000, 0, 21},           {"mm-water", 9.80665, 0, 22},   {"mbar", 100, 0, 23},
    {"psig", 6894.7573, 100000, 24}, {"atmg", 101325, 100000, 26},  {"barg", 100000, 100000, 28},
    {"kg/sqcmg", 98066.5, 100000, 30}, {"PSI", 6894.7573, 0, 13},
};

TEST_F(KineticRecordTest, PressureUnitsConvertPartialPressuresForTheClassAndTheReaction) {
  // 1 psi = 6894.757 Pa: the table's factor agrees with the definition.
  EXPECT_NEAR(kPressureUnits[1].factor, 0.45359237 * 9.80665 / (0.0254 * 0.0254), 1e-3);
  struct Holder {
    const char* type;
    const char* prefix;  // path of the record's properties
    int shift;           // statement numbers relative to the class record
  } holders[] = {{"GLHHWCLSPARAM", "", 0}, {"ZOXRXNCFG", "RXNPARAM[R1].", 47}};
  for (const auto& h : holders) {
    for (const auto& u : kPressureUnits) {
      SCOPED_TRACE(std::string(h.type) + " " + u.unit);
      std::string p = h.prefix;
      std::vector<std::string> settings = {p + "CBASIS=Partial pressure", p + "PRESUNIT=" + u.unit};
      if (*h.prefix) settings.insert(settings.begin(), {"RXNSET=R1", "NCLS=1", "ACTIVECLS[1]=PowerLaw"});
      auto s = Built(h.type, settings);
      QL_ModelType* rec = &s->root();
      if (*h.prefix) rec = &static_cast<QL_ZOXRXNCFG&>(s->root()).RXNPARAM.Find("R1");
      auto& conv1 = Member<QL_REALPARAMETER>(*rec, "CONCUNITCONV1");
      auto& conv2 = Member<QL_REALPARAMETER>(*rec, "CONCUNITCONV2");
      EXPECT_EQ(conv1.Real(), u.factor);
      EXPECT_EQ(conv1.stampK(), u.classK + h.shift);
      EXPECT_EQ(conv2.Real(), u.offset);
      if (u.offset != 0) {
        EXPECT_EQ(conv2.stampK(), u.classK + 1 + h.shift);
      }
    }
    // Another basis leaves the factors at 1 and 0, whatever the unit.
    std::string p = h.prefix;
    std::vector<std::string> settings = {p + "CBASIS=Molarity", p + "PRESUNIT=psig"};
    if (*h.prefix) settings.insert(settings.begin(), {"RXNSET=R1", "NCLS=1", "ACTIVECLS[1]=PowerLaw"});
    auto s = Built(h.type, settings);
    QL_ModelType* rec = &s->root();
    if (*h.prefix) rec = &static_cast<QL_ZOXRXNCFG&>(s->root()).RXNPARAM.Find("R1");
    EXPECT_EQ(Member<QL_REALPARAMETER>(*rec, "CONCUNITCONV1").Real(), 1.0);
    EXPECT_EQ(Member<QL_REALPARAMETER>(*rec, "CONCUNITCONV1").stampK(), 10 + 47 * (h.shift != 0));
    EXPECT_EQ(Member<QL_REALPARAMETER>(*rec, "CONCUNITCONV2").Real(), 0.0);
  }
}

TEST_F(KineticRecordTest, EquilibriumClassConstantDependsOnTheConcentrationProduct) {
  struct Case {
    std::vector<std::string> settings;
    double k;
    int statement;
  } cases[] = {{{}, 1000, 5}, {{"USECONCPRODUCT=false"}, 100000, 6}};
  for (const auto& c : cases) {
    auto s = Built("EQUILCLSPARAM", c.settings);
    auto& e = static_cast<QL_EQUILCLSPARAM&>(s->root());
    EXPECT_STREQ(e.USEDISTINCTSSRATEEQN.fv(), "No");
    EXPECT_EQ(e.K.v(), c.k);
    EXPECT_EQ(e.K.stampK(), c.statement);
    EXPECT_TRUE(IsFixed(e.K));
  }
}

TEST_F(KineticRecordTest, CustomVariablesRaiseExactlyTheFlagsTheyNeed) {
  struct Case {
    std::vector<std::string> settings;
    std::vector<std::string> raised;
  } cases[] = {
      {{}, {}},
      {{"VARNAMELIST=X", "CUSTOMVARS[X].VARTYPE=Partial Pressure", "CUSTOMVARS[X].VARPHASE=Liquid"},
       {"CALCULATEPP", "MOLEFRACCOMPNEEDED", "LIQUIDPHASE", "VAPORPHASE"}},
      {{"VARNAMELIST=X", "CUSTOMVARS[X].VARTYPE=pH"}, {"CALCULATEPH", "MOLEFRACCOMPNEEDED"}},
      {{"VARNAMELIST=X", "CUSTOMVARS[X].VARTYPE=Temperature"}, {}},
      {{"VARNAMELIST=X", "CUSTOMVARS[X].VARTYPE=mole-gamma", "CUSTOMVARS[X].VARPHASE=liquid2"},
       {"CALCULATEGAMMA", "MOLEFRACCOMPNEEDED", "L2PHASE"}},
      {{"VARNAMELIST=X,Y", "CUSTOMVARS[X].VARPHASE=Liquid1", "CUSTOMVARS[Y].VARTYPE=Time",
        "CUSTOMVARS[Y].VARPHASE=Vapor"},
       {"TIMENEEDED", "L1PHASE", "VAPORPHASE"}},
  };
  for (const auto& c : cases) {
    auto s = Built("CUSTOMRXNPARAM", c.settings);
    auto& rec = static_cast<QL_CUSTOMRXNPARAM&>(s->root());
    std::vector<std::string> raised;
    bool seenFlags = false;
    for (const auto& e : rec.Properties()) {
      if (e.name == "CALCULATEPSAT") seenFlags = true;
      if (!seenFlags) continue;
      if (static_cast<QL_LOGICALPARAMETER*>(e.member)->fv()) raised.push_back(e.name);
    }
    std::vector<std::string> expected = c.raised;
    std::sort(raised.begin(), raised.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(raised, expected) << ::testing::PrintToString(c.settings);
    EXPECT_STREQ(rec.RATEEXPRESSIONSTATUS.fv(), "Not validated");
  }
}

TEST_F(KineticRecordTest, CustomVariableUnitsFollowItsKind) {
  struct Case {
    const char* vartype;
    const char* units;
    int statement;
  } cases[] = {{"temperature", "C", 3},
               {"Saturation Pressure", "bar", 4},
               {"Partial Pressure", "bar", 4},
               {"Mole Fraction", "", 5},
               {"Reaction Parameter", "", 5}};
  for (const auto& c : cases) {
    auto s = Built("CUSTOMVARSTRUCT", {std::string("VARTYPE=") + c.vartype}, {"WATER", "ETHANOL"});
    auto& v = static_cast<QL_CUSTOMVARSTRUCT&>(s->root());
    EXPECT_STREQ(v.VARUNITS.fv(), c.units) << c.vartype;
    EXPECT_EQ(v.VARUNITS.stampK(), c.statement) << c.vartype;
    EXPECT_TRUE(IsFixed(v.VARVALUE));
    EXPECT_THAT(v.VARCOMP.VALID().Value().Strings(), ElementsAre("WATER", "ETHANOL"));
  }
}

}  // namespace
