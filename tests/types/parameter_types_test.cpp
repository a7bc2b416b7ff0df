// The integer parameter type with its VALID attribute, and the string
// parameter types with their default texts and valid sets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/shared.h"
#include "tests/support/fixture.h"
#include "types/parameter_types.h"
#include "types/string_parameter_types.h"

using ::testing::ElementsAre;

namespace {

class ParameterTypesTest : public FrameworkTest {};

// Integer parameter with VALID ---------------------------------------------------

TEST_F(ParameterTypesTest, ValidIsFoundByNameInAnyCaseAndOtherNamesGoToTheFrameworkClass) {
  QL_TRIGGERDISTRECPARAM p(true);
  QL_VarParamProp* valid = &p.VALID();
  for (const char* name : {"VALID", "valid", "Valid", "vALiD"}) EXPECT_EQ(p.FindProperty(name), valid) << name;
  EXPECT_EQ(p.FindProperty("lower"), &p.LOWER());
  EXPECT_EQ(p.FindProperty("UPPER"), &p.UPPER());
  EXPECT_EQ(p.FindProperty("VALIDITY"), nullptr);
}

TEST_F(ParameterTypesTest, ValidIsPropertyOneAndTheFrameworkClassCountsOnFromTwo) {
  QL_TRIGGERDISTRECPARAM p(true);
  EXPECT_EQ(p.FindPropertyById(1), &p.VALID());
  EXPECT_EQ(p.FindPropertyById(2), &p.LOWER());
  EXPECT_EQ(p.FindPropertyById(3), &p.UPPER());
  EXPECT_EQ(p.FindPropertyById(4), nullptr);
  EXPECT_EQ(p.FindPropertyById(0), nullptr);

  struct Case {
    const char* name;
    int start;
    bool found;
    int end;
  } cases[] = {
      {"VALID", 0, true, 1},   {"valid", 7, true, 8},   {"LOWER", 0, true, 2},
      {"upper", 10, true, 13}, {"SPEC", 0, false, 3},
  };
  for (const auto& c : cases) {
    int counter = c.start;
    EXPECT_EQ(p.PropertyNameToId(c.name, counter), c.found) << c.name;
    EXPECT_EQ(counter, c.end) << c.name;
  }
  // Name and id agree.
  for (const char* name : {"VALID", "LOWER", "UPPER"}) {
    int id = 0;
    ASSERT_TRUE(p.PropertyNameToId(name, id));
    EXPECT_EQ(p.FindPropertyById(id), p.FindProperty(name)) << name;
  }
}

TEST_F(ParameterTypesTest, ANewIntegerParameterHasAnEmptyValidSetUntilAnAssignmentSetsIt) {
  QL_TRIGGERDISTRECPARAM p(true), q(true);
  QL_INTEGERPARAMETER plain(true);
  EXPECT_EQ(p.QL_DefaultVALID(), q.QL_DefaultVALID());
  EXPECT_EQ(p.VALID().Value().kind(), RQValue::IntSet);
  EXPECT_EQ(p.VALID().Value().SetSize(), 0);
  // Value and bounds are the framework's.
  EXPECT_EQ(p.QL_DefaultVALUE(), nullptr);
  EXPECT_EQ(p.Integer(), plain.Integer());
  EXPECT_EQ(p.LOWER().Integer(), plain.LOWER().Integer());

  QL_Value v(QL_IntSetValue(1, 3), 0, 1000, 4);
  p.VALID().Assign(&v);
  EXPECT_EQ(p.FindProperty("VALID")->Value().Ints(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(q.VALID().Value().SetSize(), 0);
}

// String parameters ---------------------------------------------------------------

struct Option {
  std::unique_ptr<QL_STRINGPARAMETER> p;
  std::string value() const { return p->String(); }
  std::vector<std::string> valid() const { return p->VALID().Value().Strings(); }
};

template <class T>
Option Make() {
  return {std::make_unique<T>(true)};
}

TEST_F(ParameterTypesTest, ValidSetLiteralsInEveryForm) {
  struct Case {
    const char* type;
    std::function<Option()> make;
    std::vector<std::string> elements;
  } cases[] = {
      {"QL_YESNO", Make<QL_YESNO>, {"No", "Yes"}},
      // The lone double quote: the empty set.
      {"QL_THERMALSPECPARAM", Make<QL_THERMALSPECPARAM>, {}},
      {"QL_STRINGVALIDPARAM", Make<QL_STRINGVALIDPARAM>, {}},
      // A leading double quote: the empty text first.
      {"QL_MEASTYPE",
       Make<QL_MEASTYPE>,
       {"", "Duty", "Mass concentration", "Mass flow", "Mass fraction", "Mass holdup", "Molar concentration",
        "Molar holdup", "Mole flow", "Mole fraction", "Pressure", "Temperature", "Volume flow"}},
      // No text at all: no element.
      {"QL_RECVSTREAMPARAM", Make<QL_RECVSTREAMPARAM>, {}},
      {"QL_OPSTEPRESULTSPARAM", Make<QL_OPSTEPRESULTSPARAM>, {}},
      {"QL_COMPONENTS", Make<QL_COMPONENTS>, {}},
      // Commas, blanks and brackets belong to the elements.
      {"QL_KLLSPECPARAM", Make<QL_KLLSPECPARAM>, {"KLL correlation", "Property method", "Property method, rigorous"}},
      {"QL_INTMETHPARAM", Make<QL_INTMETHPARAM>, {"Explicit Euler", "Gear", "Implicit Euler", "Runge-Kutta(4th order)"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.make().valid(), c.elements) << c.type;
}

TEST_F(ParameterTypesTest, DefaultTextsStayExactlyAsGiven) {
  QL_STRINGPARAMETER plain(true);
  struct Case {
    const char* type;
    std::function<Option()> make;
    std::string value;
  } cases[] = {
      {"QL_COMPONENTBASISPARAM", Make<QL_COMPONENTBASISPARAM>, "Mass Fraction"},
      {"QL_HYPPRINTLEVELPARAM", Make<QL_HYPPRINTLEVELPARAM>, "Errors only"},
      {"QL_CONFIGPARAM", Make<QL_CONFIGPARAM>, "Batch distillation column"},
      {"QL_KLLSPECPARAM", Make<QL_KLLSPECPARAM>, "Property method, rigorous"},
      {"QL_MEASTYPE", Make<QL_MEASTYPE>, ""},
      {"QL_TRIGGERCOMPPARAM", Make<QL_TRIGGERCOMPPARAM>, plain.String()},
  };
  for (const auto& c : cases) EXPECT_EQ(c.make().value(), c.value) << c.type;

  // The empty default is a text of its own; the types without a default leave it to the framework.
  QL_MEASTYPE meas(true);
  ASSERT_NE(meas.QL_DefaultVALUE(), nullptr);
  EXPECT_EQ(meas.QL_DefaultVALUE()->kind(), RQValue::Text);
  QL_COMPONENTS components(true);
  QL_TRIGGERCOMPPARAM trigger(true);
  EXPECT_EQ(components.QL_DefaultVALUE(), nullptr);
  EXPECT_EQ(trigger.QL_DefaultVALUE(), nullptr);
}

TEST_F(ParameterTypesTest, EachTypeKeepsItsOwnConstantsSharedByAllItsInstances) {
  QL_YESNO a(true), b(true);
  EXPECT_EQ(a.QL_DefaultVALID(), b.QL_DefaultVALID());
  EXPECT_EQ(a.QL_DefaultVALUE(), b.QL_DefaultVALUE());
  // The same elements "Off" and "On", three types, two defaults.
  QL_ONOFF onoff(true);
  QL_RXNSTATUSDEF rxn(true);
  QL_ZOXRXNSTATUS zox(true);
  EXPECT_THAT(std::vector<std::string>({onoff.String(), rxn.String(), zox.String()}), ElementsAre("Off", "On", "On"));
  EXPECT_NE(onoff.QL_DefaultVALID(), rxn.QL_DefaultVALID());
  EXPECT_NE(rxn.QL_DefaultVALID(), zox.QL_DefaultVALID());
  EXPECT_NE(rxn.QL_DefaultVALUE(), zox.QL_DefaultVALUE());
  EXPECT_EQ(onoff.QL_DefaultVALID()->value(), rxn.QL_DefaultVALID()->value());
  // Built without the full flag, nothing is initialised.
  EXPECT_TRUE(QL_YESNO(false).Value().IsEmpty());
}

// Every type of the table, new.
std::vector<std::pair<std::string, std::function<Option()>>> AllStringTypes() {
  std::vector<std::pair<std::string, std::function<Option()>>> all;
#define QL_LIST_TYPE(NAME, ...) all.emplace_back(#NAME, Make<NAME>);
  QL_STRING_PARAMETER_TYPE_TABLE(QL_LIST_TYPE)
#undef QL_LIST_TYPE
  return all;
}

TEST_F(ParameterTypesTest, EveryValidSetIsInAscendingOrderWithoutRegardToCaseAndHoldsItsDefault) {
  auto all = AllStringTypes();
  EXPECT_EQ(all.size(), 98u);
  for (const auto& [name, make] : all) {
    Option o = make();
    auto elements = o.valid();
    for (size_t n = 1; n < elements.size(); ++n)
      EXPECT_LT(RQValue::CompareCI(elements[n - 1].c_str(), elements[n].c_str()), 0)
          << name << ": \"" << elements[n - 1] << "\" before \"" << elements[n] << "\"";
    // A set built from no text accepts any value; every other set holds its type's default.
    if (!elements.empty()) {
      EXPECT_TRUE(o.p->IsValidText(o.value().c_str())) << name << " default " << o.value();
    }
  }
}

TEST_F(ParameterTypesTest, OptionValuesMatchTheValidSetWithoutRegardToCase) {
  struct Case {
    const char* type;
    std::function<Option()> make;
    const char* text;
    bool valid;
  } cases[] = {
      {"QL_YESNO", Make<QL_YESNO>, "yes", true},
      {"QL_YESNO", Make<QL_YESNO>, "NO", true},
      {"QL_YESNO", Make<QL_YESNO>, "Maybe", false},
      {"QL_YESNO", Make<QL_YESNO>, "", false},
      {"QL_YESNO", Make<QL_YESNO>, "Yes ", false},
      {"QL_COMPONENTBASISPARAM", Make<QL_COMPONENTBASISPARAM>, "Mass Fraction", true},
      {"QL_HYPPRINTLEVELPARAM", Make<QL_HYPPRINTLEVELPARAM>, "ERRORS ONLY", true},
      {"QL_CONFIGPARAM", Make<QL_CONFIGPARAM>, "pot + OVERHEAD condenser", true},
      {"QL_CONFIGPARAM", Make<QL_CONFIGPARAM>, "Pot + condenser", false},
      {"QL_THERMALSPECPARAM", Make<QL_THERMALSPECPARAM>, "", true},
      // The lone double quote offers no value: any text is taken.
      {"QL_THERMALSPECPARAM", Make<QL_THERMALSPECPARAM>, "Duty", true},
      {"QL_MEASTYPE", Make<QL_MEASTYPE>, "", true},
      {"QL_MEASTYPE", Make<QL_MEASTYPE>, "VOLUME FLOW", true},
      {"QL_RECVSTREAMPARAM", Make<QL_RECVSTREAMPARAM>, "S1", true},
  };
  for (const auto& c : cases) {
    Option o = c.make();
    EXPECT_EQ(o.p->IsValidText(c.text), c.valid) << c.type << " \"" << c.text << "\"";
    EXPECT_EQ(IsInSet(c.text, &o.p->VALID().Value()) != 0, c.valid && !o.valid().empty()) << c.type;
  }
}

}  // namespace
