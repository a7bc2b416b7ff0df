// Variable types and real parameter types: what a new instance answers, which
// constant objects answer it, and what the whole tables must hold.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "tests/support/fixture.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

namespace {

class NumericTypesTest : public FrameworkTest {};

// What the host reads from a new instance.
struct Answers {
  double value, lower, upper;
  std::string quantity, unit;
  int row, col;
  bool operator==(const Answers&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Answers& a) {
  return os << a.value << ", " << a.lower << ", " << a.upper << ", \"" << a.quantity << "\", \"" << a.unit << "\", "
            << a.row << ", " << a.col;
}

Answers Read(QL_VarParam& p) {
  return {p.Real(),
          p.GetProperty("LOWER", p.QL_DefaultLOWER(), 0).Real(),
          p.GetProperty("UPPER", p.QL_DefaultUPPER(), 0).Real(),
          p.GetProperty("PHYSICALQUANTITY", p.QL_DefaultPHYSICALQUANTITY(), 0).String(),
          p.GetProperty("BASEUOMNAME", p.QL_DefaultBASEUOMNAME(), 0).String(),
          p.QL_PQRow(),
          p.QL_PQCol()};
}

template <class T>
Answers Read() {
  T t(true);
  return Read(t);
}

// Rows chosen where a fault would hide: a single own cell over inherited ones,
// a type that overrides nothing, a wide type that skips its narrow sibling,
// quantities at row and column 0, host defaults, and the framework's own value.
TEST_F(NumericTypesTest, RowsAnswerExactlyAsTabled) {
  QL_REALVARIABLE plainVariable(true);
  QL_REALPARAMETER plainParameter(true);
  const Answers hostVariable = Read(plainVariable);
  const double hostValue = plainParameter.Real();
  struct Case {
    const char* type;
    std::function<Answers()> read;
    Answers expected;
  } cases[] = {
      {"QL_TEMPERATURE", Read<QL_TEMPERATURE>, {25, -246, 5000, "Temperature", "C", 22, 4}},
      {"QL_PRESSURE_ZW", Read<QL_PRESSURE_ZW>, {1, 1e-10, 5e6, "Pressure", "bar", 20, 5}},
      {"QL_DENS_MASS_LIQ", Read<QL_DENS_MASS_LIQ>, {1000, 1e-30, 5e7, "MassDensity", "kg/m3", 3, 1}},
      {"QL_VAPFRACTION_WIDE", Read<QL_VAPFRACTION_WIDE>, {0.5, -1, 1001, "MoleFraction", "kmol/kmol", 85, 1}},
      {"QL_FLOW_MASS_REV", Read<QL_FLOW_MASS_REV>, {1000, -1e10, 1e10, "MassFlow", "kg/hr", 10, 3}},
      {"QL_FLOW_MOL_", Read<QL_FLOW_MOL_>, {10, -1e30, 1e30, "MoleFlow", "kmol/hr", 11, 3}},
      {"QL_ANGLE_RAD", Read<QL_ANGLE_RAD>, {0, -7, 7, "Angle", "rad", 32, 1}},
      {"QL_TIME_", Read<QL_TIME_>, {0.0001, 0, 1e8, "Time", "hr", 24, 2}},
      {"QL_VEL_ANGULAR", Read<QL_VEL_ANGULAR>, {5000, 0, 100000, "AngularVelocityRPM", "rpm", 28, 2}},
      {"QL_MOLWEIGHT", Read<QL_MOLWEIGHT>, {75, 1e-5, 1e10, "MolarWeight", "kg/kmol", 0, 0}},
      {"QL_MOLALITY", Read<QL_MOLALITY>, {1, 0, 1e30, "MolesPerMass", "mol/kg", 0, 0}},
      {"QL_PRESS_DROP_COEFF2", Read<QL_PRESS_DROP_COEFF2>, {1, 0, 1e30, "PressureDropCoeff2", "bar hr2/kg/m3", 0, 0}},
      {"QL_POS_LARGE",
       Read<QL_POS_LARGE>,
       {1, 0, 1e30, hostVariable.quantity, hostVariable.unit, hostVariable.row, hostVariable.col}},
      {"QL_MOLEFRACTION_WIDE", Read<QL_MOLEFRACTION_WIDE>, {0.5, 0, 1e30, "MoleFraction", "kmol/kmol", 85, 1}},
      {"QL_VALVESAREAPARAM", Read<QL_VALVESAREAPARAM>, {139.92, 1, 1e38, "InverseArea", "1/m2", 78, 1}},
      {"QL_MOLWEIGHTPARAM", Read<QL_MOLWEIGHTPARAM>, {75, 1e-5, 1e10, "MolarWeight", "kg/kmol", 0, 0}},
      {"QL_CONCMASSPARAM", Read<QL_CONCMASSPARAM>, {10, 0, 500000, "MassDensity", "kg/m3", 3, 1}},
      {"QL_FRACTIONPARAM",
       Read<QL_FRACTIONPARAM>,
       {hostValue, 0, 1, hostVariable.quantity, hostVariable.unit, hostVariable.row, hostVariable.col}},
      {"QL_PERCENTPARAM", Read<QL_PERCENTPARAM>, {hostValue, 0, 100, "Percent", "%", 85, 2}},
      {"QL_TIMESCALERPARAMETER",
       Read<QL_TIMESCALERPARAMETER>,
       {3600, 1e-9, 1e9, hostVariable.quantity, hostVariable.unit, hostVariable.row, hostVariable.col}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.read(), c.expected) << c.type;
  EXPECT_STREQ(QL_TIMESCALERPARAMETER(true).QL_DefaultDESCRIPTION(), "Seconds per model time unit");
  EXPECT_EQ(QL_TIMEPARAM(true).QL_DefaultDESCRIPTION(), plainParameter.QL_DefaultDESCRIPTION());
}

// The five default operations that return constants.
struct Constants {
  const QL_Value *value, *lower, *upper, *quantity, *unit;
};
Constants ConstantsOf(QL_VarParam& p) {
  return {p.QL_DefaultVALUE(), p.QL_DefaultLOWER(), p.QL_DefaultUPPER(), p.QL_DefaultPHYSICALQUANTITY(),
          p.QL_DefaultBASEUOMNAME()};
}

TEST_F(NumericTypesTest, InheritedCellsAnswerWithTheVeryConstantsOfTheTypeThatOwnsThem) {
  QL_FRACTION fraction(true);
  QL_MOLEFRACTION mole(true);
  QL_MOLEFRACTION_WIDE wide(true);
  Constants f = ConstantsOf(fraction), m = ConstantsOf(mole), w = ConstantsOf(wide);
  // Three levels down: value and lower bound from QL_FRACTION, quantity and
  // unit from QL_MOLEFRACTION, the upper bound its own.
  EXPECT_EQ(w.value, f.value);
  EXPECT_EQ(w.lower, f.lower);
  EXPECT_EQ(m.upper, f.upper);
  EXPECT_NE(w.upper, f.upper);
  EXPECT_EQ(w.quantity, m.quantity);
  EXPECT_EQ(w.unit, m.unit);
  EXPECT_EQ(wide.QL_PQRow(), 85);
  EXPECT_EQ(wide.QL_PQCol(), 1);

  // A type that overrides nothing answers with its base's objects.
  QL_DENS_MASS dens(true);
  QL_DENS_MASS_LIQ liq(true);
  Constants d = ConstantsOf(dens), l = ConstantsOf(liq);
  for (auto [own, base] : {std::pair{l.value, d.value}, {l.lower, d.lower}, {l.upper, d.upper},
                           {l.quantity, d.quantity}, {l.unit, d.unit}})
    EXPECT_EQ(own, base);

  // One constant per type and attribute, whatever the instance and however often asked.
  QL_MOLEFRACTION_WIDE other(true);
  EXPECT_EQ(other.QL_DefaultUPPER(), w.upper);
  EXPECT_EQ(wide.QL_DefaultUPPER(), w.upper);
}

TEST_F(NumericTypesTest, HostDefaultCellsLeaveTheAnswerToTheFramework) {
  QL_REALVARIABLE plain(true);
  QL_K_VALUE k(true);
  QL_FRACTION fraction(true);
  QL_POS_LARGE large(true);
  QL_CONTROL_SIGNAL signal(true);
  for (QL_VarParam* p : std::initializer_list<QL_VarParam*>{&k, &fraction, &large, &signal}) {
    EXPECT_EQ(p->QL_DefaultPHYSICALQUANTITY(), nullptr);
    EXPECT_EQ(p->QL_DefaultBASEUOMNAME(), nullptr);
    EXPECT_EQ(p->QL_PQRow(), plain.QL_PQRow());
    EXPECT_EQ(p->QL_PQCol(), plain.QL_PQCol());
  }
  QL_FRACTIONPARAM fractionParam(true);
  QL_PERCENTPARAM percentParam(true);
  EXPECT_EQ(fractionParam.QL_DefaultVALUE(), nullptr);
  EXPECT_EQ(percentParam.QL_DefaultVALUE(), nullptr);
  EXPECT_NE(percentParam.QL_DefaultPHYSICALQUANTITY(), nullptr);
}

TEST_F(NumericTypesTest, AnOwnCellKeepsAConstantOfItsOwnEvenWhereTheValueIsTheSame) {
  QL_GIBBS_MOL gibbs(true);
  QL_GIBBS_MOL_VAP vap(true);
  Constants g = ConstantsOf(gibbs), v = ConstantsOf(vap);
  for (auto [own, base] : {std::pair{v.value, g.value}, {v.lower, g.lower}, {v.upper, g.upper},
                           {v.quantity, g.quantity}, {v.unit, g.unit}}) {
    EXPECT_NE(own, base);
    EXPECT_EQ(own->value(), base->value());
  }
  // Same base and same numbers, different types.
  QL_ENTH_MOL enth(true);
  EXPECT_NE(enth.QL_DefaultVALUE(), gibbs.QL_DefaultVALUE());
  EXPECT_NE(enth.QL_DefaultPHYSICALQUANTITY(), gibbs.QL_DefaultPHYSICALQUANTITY());
  // Same type and number, different attributes.
  QL_CAT_FRACTION cat(true);
  EXPECT_NE(cat.QL_DefaultVALUE(), cat.QL_DefaultLOWER());
  // Liquid variants repeat their base's numbers and inherit its quantity.
  QL_FLOW_MASS flow(true);
  QL_FLOW_MASS_LIQ flowLiq(true);
  EXPECT_NE(flowLiq.QL_DefaultLOWER(), flow.QL_DefaultLOWER());
  EXPECT_EQ(flowLiq.QL_DefaultPHYSICALQUANTITY(), flow.QL_DefaultPHYSICALQUANTITY());
}

TEST_F(NumericTypesTest, ConstantsAreRealNumbersAndTextsStampedZero) {
  QL_TEMPERATURE t(true);
  for (const QL_Value* c : {t.QL_DefaultVALUE(), t.QL_DefaultLOWER(), t.QL_DefaultUPPER()}) {
    EXPECT_EQ(c->kind(), RQValue::Real);
    EXPECT_EQ(c->b(), 0u);
  }
  EXPECT_EQ(t.QL_DefaultLOWER()->AsReal(), -246.0);
  EXPECT_EQ(t.QL_DefaultPHYSICALQUANTITY()->kind(), RQValue::Text);
  EXPECT_EQ(t.QL_DefaultBASEUOMNAME()->b(), 0u);
}

TEST_F(NumericTypesTest, TheFullFlagInitialisesFromTheMostDerivedTypeAndItsAbsenceNotAtAll) {
  EXPECT_DOUBLE_EQ(QL_ENTH_MOL_LIQ(true).Real(), 0.025);
  EXPECT_DOUBLE_EQ(QL_MOLEFRACTION_WIDE(true).Real(), 0.5);
  EXPECT_DOUBLE_EQ(QL_TIMESCALERPARAMETER(true).Real(), 3600);
  EXPECT_TRUE(QL_ENTH_MOL_LIQ(false).Value().IsEmpty());
  EXPECT_TRUE(QL_TIMESCALERPARAMETER(false).Value().IsEmpty());
}

static_assert(sizeof(QL_MOLEFRACTION_WIDE) == sizeof(QL_REALVARIABLE), "a variable type adds no data");
static_assert(sizeof(QL_TIMESCALERPARAMETER) == sizeof(QL_REALPARAMETER), "a parameter type adds no data");

// Every type of both tables, new.
std::vector<std::pair<std::string, std::function<std::unique_ptr<QL_VarParam>()>>> AllNumericTypes() {
  std::vector<std::pair<std::string, std::function<std::unique_ptr<QL_VarParam>()>>> all;
#define QL_LIST_TYPE(NAME, ...) all.emplace_back(#NAME, [] { return std::make_unique<NAME>(true); });
  QL_VARIABLE_TYPE_TABLE(QL_LIST_TYPE)
  QL_REAL_PARAMETER_TYPE_TABLE(QL_LIST_TYPE)
#undef QL_LIST_TYPE
  return all;
}

TEST_F(NumericTypesTest, OneQuantityInOneUnitAlwaysStandsAtOneRowAndColumn) {
  std::map<std::pair<std::string, std::string>, std::pair<int, int>> places;
  int named = 0;
  for (const auto& [name, make] : AllNumericTypes()) {
    auto p = make();
    if (!p->QL_DefaultPHYSICALQUANTITY()) continue;
    ++named;
    std::pair key{std::string(p->QL_DefaultPHYSICALQUANTITY()->AsText()), std::string(p->QL_DefaultBASEUOMNAME()->AsText())};
    auto [it, fresh] = places.emplace(key, std::pair{p->QL_PQRow(), p->QL_PQCol()});
    if (!fresh) {
      EXPECT_EQ(it->second, (std::pair{p->QL_PQRow(), p->QL_PQCol()})) << name << " " << key.first << " in " << key.second;
    }
  }
  EXPECT_GT(named, 0);
}

TEST_F(NumericTypesTest, EveryVariableTypeHasItsOwnOrAnInheritedValueAndBounds) {
  int variables = 0;
  for (const auto& [name, make] : AllNumericTypes()) {
    auto p = make();
    if (!dynamic_cast<QL_REALVARIABLE*>(p.get())) continue;
    ++variables;
    EXPECT_NE(p->QL_DefaultVALUE(), nullptr) << name;
    EXPECT_NE(p->QL_DefaultLOWER(), nullptr) << name;
    EXPECT_NE(p->QL_DefaultUPPER(), nullptr) << name;
  }
  EXPECT_EQ(variables, 106);
}

}  // namespace
