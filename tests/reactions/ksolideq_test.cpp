// The precipitation constants inside a parent that holds them as a pot does:
// the coefficients and the precipitating components are the parent's, T is
// tied to the parent's temperature and KPEQ copied back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "frame/exports.h"
#include "host/newton.h"
#include "host/session.h"
#include "platform/framework/ql_record.h"
#include "reactions/ksolideq.h"
#include "tests/host/host_fixture.h"
#include "tests/support/library_types.h"

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A unit with the coefficient arrays over its components, the set of those
// that precipitate (given by the user, or by PRECIPITATE through the parent's
// own statement) and one precipitation-constant submodel.
class QL_TESTPRECIPPARENT : public QL_Generated<QL_TESTPRECIPPARENT, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTPRECIPPARENT)
  static const char* IdentityText() { return "Model TESTPRECIPPARENT\tV12"; }

  QL_ARRAY_S<QL_REALPARAMETER, QL_REALPARAMETER> KPA, KPB, KPC, KPD;
  QL_STRINGSET PRECIPITATINGCOMPS{true};
  QL_STRINGPARAMETER PRECIPITATE{true};
  QL_TEMPERATURE T{true};
  QL_ARRAY_S<QL_NOTYPE, QL_NOTYPE> KPEQ;
  QL_INTEGERSET QL_KSOLID_SET1;
  QL_ARRAY_I<QL_KSOLIDEQ> KSOLID;

  void PropertyList(QL_Registrar& r) {
    r(KPA, "KPA")(KPB, "KPB")(KPC, "KPC")(KPD, "KPD");
    r(PRECIPITATINGCOMPS, "PRECIPITATINGCOMPS", "Precipitating components in liquid phase");
    r(PRECIPITATE, "PRECIPITATE")(T, "T", "Temperature")(KPEQ, "KPEQ");
    r.IndexSet(QL_KSOLID_SET1, "KSOLID", 1);
    r(KSOLID, "KSOLID");
  }
  void Dims() {
    for (auto* a : {&KPA, &KPB, &KPC, &KPD}) a->SetDim(*ComponentList);
    KPEQ.SetDim(PRECIPITATINGCOMPS);
    KSOLID.SetDim(QL_KSOLID_SET1);
  }
  void IndexSets(QL_Assigner& s) { s.Optional(1, QL_KSOLID_SET1, true); }
  void Assignments(QL_Assigner& s) {
    s.Set(2, T.SPEC(), static_cast<int>(QL_SpecFixed));
    if (*PRECIPITATE.fv()) s.Set(3, PRECIPITATINGCOMPS, QL_SetValue(RQValue::MakeStrSet({PRECIPITATE.fv()})));
  }
  void Equations(EquationBuilder& b) {
    QL_KSOLIDEQ& k = KSOLID.Find(1);
    b.Eq("Tie", 1, k.T, T);
    for (const char* c : b.Strings(PRECIPITATINGCOMPS)) b.Eq("Copy", 1, KPEQ.Find(c), k.KPEQ.Find(c));
  }
};
QL_GENERATED_DEFINE(QL_TESTPRECIPPARENT)

namespace {

const TypeSource& Types() {
  static const TableTypeSource table = [] {
    TableTypeSource t = LibraryTypeTable();
    t.Add("TESTPRECIPPARENT", [] { return QL_MakeInstance<QL_TESTPRECIPPARENT>(); });
    return t;
  }();
  return table;
}

class KSolidTest : public FrameworkTest {
 protected:
  void TearDown() override {
    system_.reset();
    tape_.reset();
    session_.reset();
    FrameworkTest::TearDown();
  }
  QL_TESTPRECIPPARENT& Build(const std::vector<std::string>& settings) {
    system_.reset();
    tape_.reset();
    session_ = std::make_unique<HostSession>(Types(), "TESTPRECIPPARENT");
    for (const auto& a : settings) session_->Set(a);
    session_->SetComponents({"WATER", "ETHANOL"});
    session_->Build();
    return static_cast<QL_TESTPRECIPPARENT&>(session_->root());
  }
  QL_KSOLIDEQ& Solved(const std::vector<std::string>& settings) {
    QL_TESTPRECIPPARENT& p = Build(settings);
    tape_ = std::make_unique<Tape>(session_->CompileEquations());
    system_ = std::make_unique<EquationSystem>(*tape_, SystemMode::Start);
    std::vector<double> x(static_cast<size_t>(system_->Cols()));
    system_->ReadUnknowns(x.data(), nullptr);
    SolveNewton(*system_, 0.0, x, nullptr);
    system_->WriteUnknowns(x.data(), nullptr);
    return p.KSOLID.Find(1);
  }
  std::unique_ptr<HostSession> session_;
  std::unique_ptr<Tape> tape_;
  std::unique_ptr<EquationSystem> system_;
};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Coefficients of WATER as settings, the others 0.
std::vector<std::string> Water(double t, double a, double b, double c, double d) {
  auto num = [](double v) {
    char s[32];
    std::snprintf(s, sizeof s, "%.17g", v);
    return std::string(s);
  };
  return {"PRECIPITATINGCOMPS=WATER", "T=" + num(t),          "KPA[WATER]=" + num(a), "KPB[WATER]=" + num(b),
          "KPC[WATER]=" + num(c),     "KPD[WATER]=" + num(d)};
}

TEST_F(KSolidTest, ConstantsFollowTheTemperatureCorrelation) {
  struct Case {
    std::vector<std::string> settings;
    double lnk, k;
    const char* what;
  } cases[] = {
      {Water(25, 0, -1000, 0, 0), -1000 / 298.15, std::exp(-1000 / 298.15), "B/(273.15 + T) at 25 C"},
      {Water(75, 0, -1000, 0, 0), -1000 / 348.15, 0.0565672, "B/(273.15 + T) at 75 C"},
      // exp(2 ln 298.15) = 298.15^2; started near, as the exponential is steep.
      {Water(25, 0, 0, 2, 0) + std::vector<std::string>{"KSOLID[1].LNKPEQ[WATER]=11"}, 2 * std::log(298.15),
       298.15 * 298.15, "C ln(273.15 + T)"},
      // (1 + EPS)^(272.15 + T): 1.00001^297.15; with 273.15 it would be 1.0029859.
      {Water(25, 0, 0, 0, 1), std::pow(1.00001, 297.15), std::exp(std::pow(1.00001, 297.15)), "the power term"},
      {Water(25, 40, 0, 0, 0) + std::vector<std::string>{"KSOLID[1].LNKPEQ[WATER]=35"}, 40, 1e15,
       "the cap at 1e15 (ln 1e15 = 34.5388)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QL_KSOLIDEQ& k = Solved(c.settings);
    EXPECT_NEAR(k.LNKPEQ.Find("WATER").Real(), c.lnk, 1e-9 * std::fabs(c.lnk)) << c.what;
    EXPECT_NEAR(k.KPEQ.Find("WATER").Real(), c.k, 1e-6 * c.k) << c.what;
    auto& parent = static_cast<QL_TESTPRECIPPARENT&>(session_->root());
    EXPECT_DOUBLE_EQ(parent.KPEQ.Find("WATER").Real(), k.KPEQ.Find("WATER").Real()) << c.what;
  }
  EXPECT_NEAR(std::exp(-1000 / 298.15), 0.0349437, 1e-7);
  EXPECT_NEAR(std::pow(1.00001, 297.15), 1.0029759, 1e-7);
}

TEST_F(KSolidTest, TwoEquationsPerPrecipitatingComponentWithTheCorrelationsLeaves) {
  QL_KSOLIDEQ& k = Build({"PRECIPITATINGCOMPS=WATER,ETHANOL"}).KSOLID.Find(1);
  tape_ = std::make_unique<Tape>(session_->CompileEquations());
  EXPECT_EQ(QL_CheckAgreement(k), "");
  ASSERT_EQ(QL_RenderTrees(k).size(), 4u);
  EXPECT_EQ(QL_RenderTrees(k)[0],
            "eq 0 QL_Eqn1 g302: (- LNKPEQ[WATER] (+ (+ ::KPA[WATER] (/ ::KPB[WATER] (+ 273.15 T))) (+ (* ::KPC[WATER] "
            "(ln (+ 273.15 T))) (* (^ (+ (abs ::KPD[WATER]) ::EPS) (+ 272.15 T)) ::KPD[WATER]))))");
  EXPECT_THAT(QL_RenderTrees(k)[1], HasSubstr("QL_Eqn2 g302: (- KPEQ[WATER] (min (exp LNKPEQ[WATER]) 1e+15))"));
  EXPECT_THAT(QL_RenderTrees(k)[2], HasSubstr("LNKPEQ[ETHANOL]"));
  // One incidence entry per leaf, parameters and repeats included.
  EXPECT_THAT(QL_RenderIncidence(k),
              ElementsAre("g302: LNKPEQ[WATER] ::KPA[WATER] ::KPB[WATER] T ::KPC[WATER] T ::KPD[WATER] ::EPS T ::KPD[WATER]",
                          "g302: KPEQ[WATER] LNKPEQ[WATER]",
                          "g302: LNKPEQ[ETHANOL] ::KPA[ETHANOL] ::KPB[ETHANOL] T ::KPC[ETHANOL] T ::KPD[ETHANOL] ::EPS T "
                          "::KPD[ETHANOL]",
                          "g302: KPEQ[ETHANOL] LNKPEQ[ETHANOL]"));
}

TEST_F(KSolidTest, TheJacobianMatchesDifferencesOfTheResiduals) {
  Build(Water(50, 1, -1000, 0.5, 0.5) + std::vector<std::string>{"KSOLID[1].LNKPEQ[WATER]=2", "KPEQ[WATER]=3"});
  tape_ = std::make_unique<Tape>(session_->CompileEquations());
  system_ = std::make_unique<EquationSystem>(*tape_, SystemMode::Start);
  std::vector<double> x(static_cast<size_t>(system_->Cols()));
  system_->ReadUnknowns(x.data(), nullptr);
  ExpectJacobianMatchesDifferences(*system_, 0.0, x, "KSOLIDEQ in its parent");
}

TEST_F(KSolidTest, RegistersItsNinePropertiesInOrder) {
  QL_KSOLIDEQ& k = Build({}).KSOLID.Find(1);
  std::vector<std::string> names;
  for (const auto& e : k.Properties()) names.push_back(e.name);
  EXPECT_THAT(names, ElementsAre("ComponentList", "EPS", "KPA", "KPB", "KPC", "KPD", "PRECIPITATINGCOMPS", "KPEQ",
                                 "LNKPEQ", "T"));
}

TEST_F(KSolidTest, NoPrecipitatingComponentNoEquation) {
  QL_KSOLIDEQ& k = Build({}).KSOLID.Find(1);
  EXPECT_TRUE(QL_RenderTrees(k).empty());
  EXPECT_EQ(k.KPEQ.Count(), 0u);
}

TEST_F(KSolidTest, ThePotsComponentsOutrankTheSubmodelsEmptySet) {
  for (const char* given : {"PRECIPITATE=ETHANOL", "PRECIPITATINGCOMPS=ETHANOL"}) {
    QL_TESTPRECIPPARENT& p = Build({given});
    EXPECT_EQ(p.KSOLID.Find(1).LNKPEQ.Count(), 1u) << given;
    EXPECT_NO_THROW(p.KSOLID.Find(1).LNKPEQ.Find("ETHANOL")) << given;
  }
}

TEST_F(KSolidTest, AnOverflowingPowerTermStopsTheSolveNamingTheEquation) {
  std::string error = ErrorOf([&] { Solved(Water(25, 0, 0, 0, 20)); });
  EXPECT_THAT(error, AllOf(HasSubstr("not numbers"), HasSubstr("KSOLID[1] (Model KSOLIDEQ): QL_Eqn1")));
}

TEST_F(KSolidTest, AloneItsBuildStopsAtTheUnboundSetNamingIt) {
  auto session = std::make_unique<HostSession>(Types(), "KSOLIDEQ");
  EXPECT_THAT(ErrorOf([&] { session->Build(); }),
              AllOf(HasSubstr("PRECIPITATINGCOMPS"), HasSubstr("not bound")));
}

}  // namespace
