// The library's own scripts on the scripting host: every text the library
// carries parses and assigns no working value it has not declared, and the
// batch column block's scope and its pot-height script run on a built block.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "frame/embedded_texts.h"
#include "frame/exports.h"
#include "platform/scripting/script_host.h"
#include "platform/scripting/syntax.h"
#include "tests/support/fixture.h"
#include "top/dornavel.h"

namespace {

using scripting::Block;
using scripting::Expr;
using scripting::Stmt;

// The flowsheet simulator's command script is not in the script language.
bool IsCommandScript(const std::string& id) { return id == "dornavel_ebsolve"; }

// The bare names a block of statements assigns (x = ..., Set x = ..., the
// variables of For and For Each), with the line of each, and the names it
// declares (Dim, ReDim, Const), through every nested block.
struct Names {
  std::vector<std::pair<std::string, int>> assigned;
  std::set<std::string> declared;
};

void Collect(const Block& block, Names& names) {
  for (const auto& s : block) {
    switch (s->kind) {
      case Stmt::Kind::Assign:
        if (s->target->kind == Expr::Kind::Name) names.assigned.emplace_back(s->target->name, s->pos.line);
        break;
      case Stmt::Kind::For:
      case Stmt::Kind::ForEach: names.assigned.emplace_back(s->name, s->pos.line); break;
      case Stmt::Kind::Dim:
      case Stmt::Kind::ReDim:
      case Stmt::Kind::Const:
        for (const auto& d : s->declarations) names.declared.insert(d.name);
        break;
      default: break;
    }
    for (const Block& b : s->blocks) Collect(b, names);
    Collect(s->elseBlock, names);
  }
}

// The assignments of a script to names it has not declared, as
// "PROCEDURE line L: NAME" ("line L: NAME" at the top level). Inside a
// procedure its own declarations, its parameters and a function's own name
// count, and so do the script's top-level declarations.
std::vector<std::string> UndeclaredAssignments(const scripting::Program& program) {
  Names top;
  Collect(program.body, top);
  std::vector<std::string> out;
  for (const auto& [name, line] : top.assigned)
    if (!top.declared.count(name)) out.push_back("line " + std::to_string(line) + ": " + name);
  for (const auto& [key, proc] : program.procedures) {
    Names own;
    Collect(proc->body, own);
    for (const auto& p : proc->params) own.declared.insert(p.name);
    if (proc->isFunction) own.declared.insert(proc->name);
    for (const auto& [name, line] : own.assigned)
      if (!own.declared.count(name) && !top.declared.count(name))
        out.push_back(proc->spelled + " line " + std::to_string(line) + ": " + name);
  }
  return out;
}

std::shared_ptr<const scripting::Program> ParseOrFail(const std::string& name, const std::string& text) {
  scripting::ScriptError error;
  auto program = scripting::Parse(name, text, error);
  EXPECT_TRUE(program) << error.Message();
  return program;
}

TEST(LibraryScripts, EveryCarriedTextParsesAndTheTopModelsDeclareTheirWorkingValues) {
  std::set<std::string> seen;
  for (const QL_EmbeddedTextEntry* e = QL_EmbeddedTexts(); e->id; ++e) {
    const std::string id = e->id;
    if (IsCommandScript(id)) continue;
    seen.insert(id);
    auto program = ParseOrFail(id, e->text);
    if (!program) continue;
    // The top model's scripts run in the block's scope, where an undeclared
    // name would reach a block property or a flowsheet global.
    if (id.rfind("dornavel_", 0) == 0) {
      EXPECT_EQ(UndeclaredAssignments(*program), std::vector<std::string>{}) << id;
    }
  }
  for (const char* id : {"dornavel_calcpotheight", "dornavel_chargeinit", "dornavel_onstartrun",
                         "calcmc_initializeaddingn2", "steamptot_initialize", "steamttop_initialize",
                         "pidincr_initialize", "pidincr_initializemaster"})
    EXPECT_TRUE(seen.count(id)) << id;
}

TEST(LibraryScripts, TheDeclarationCheckFindsABareAssignment) {
  // A top-level working value, a procedure's local, a function's result and
  // a loop variable are declared; R in the procedure and k at the top are not.
  auto program = ParseOrFail("T",
                             "Dim PI\nPI = 3\nFor Each c In comps\nNext\n"
                             "Function F(a)\n  Dim x\n  x = a\n  R = 8.314\n  F = x * PI\nEnd Function\n"
                             "Sub S\n  For i = 1 To 2\n  Next\nEnd Sub\n");
  ASSERT_TRUE(program);
  EXPECT_EQ(UndeclaredAssignments(*program), (std::vector<std::string>{"line 3: C", "F line 8: R", "S line 12: I"}));
}

// A batch column block over the components A and B, built, with its scripts
// read from the library's store.
class DornavelScope : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    QL_Session::Get().SetLogging(false);
    SetComponents({"A", "B"});
    block_ = static_cast<QL_DORNAVEL*>(QL_MakeInstance<QL_DORNAVEL>());
    RunBuildSteps(*block_);
    env.build = [this] { RunBuildSteps(*block_); };
  }
  void TearDown() override {
    block_->Release();
    FrameworkTest::TearDown();
  }
  QL_DORNAVEL& block() { return *block_; }

  scripting::ScriptResult Run(const std::string& text) {
    return scripting::RunScriptText(*block_, "T", text, {}, env);
  }
  std::vector<std::string> Outputs(const std::string& text) {
    scripting::ScriptResult r = Run(text);
    EXPECT_TRUE(r.ok) << text << "\n" << r.error.Message();
    std::vector<std::string> out;
    for (const auto& v : r.outputs) out.push_back(scripting::ToText(v, '.'));
    return out;
  }
  // Runs the library's pot-height script on the block.
  scripting::ScriptResult CalcPotHeight() {
    const char16_t* wide = QL_DORNAVEL::ScriptText(u"CalcPotHeight", 0);
    EXPECT_NE(wide, nullptr);
    std::string text;
    for (const char16_t* p = wide; p && *p; ++p) text += static_cast<char>(*p);
    return scripting::RunScriptText(*block_, "CalcPotHeight", text, {}, env);
  }

  scripting::Environment env;

 private:
  QL_DORNAVEL* block_ = nullptr;
};

TEST_F(DornavelScope, ScriptWritesOutrankStatementsAndResetHandsThemBack) {
  // A script's write outlasts the next build round, and Reset hands the value
  // back to what the block's statements give it.
  const std::string given = block().CONFIGURATION.String();
  ASSERT_NE(given, "Batch distillation column");
  EXPECT_EQ(Outputs("Configuration.Value = \"Batch distillation column\"\nOutputs(1) = CONFIGURATION.IsDefaulted"),
            (std::vector<std::string>{"False"}));
  RunBuildSteps(block());
  EXPECT_STREQ(block().CONFIGURATION.String(), "Batch distillation column");
  EXPECT_EQ(Outputs("CONFIGURATION.Reset \"Value\"\nOutputs(1) = CONFIGURATION\nOutputs(2) = CONFIGURATION.IsDefaulted"),
            (std::vector<std::string>{given, "True"}));
  EXPECT_EQ(block().CONFIGURATION.String(), given);
}

TEST_F(DornavelScope, KeysIgnoreCaseAndOwnMembersAreWritten) {
  EXPECT_EQ(Outputs("MWC(\"a\") = 18\nOutputs(1) = MWC(\"A\") + mwc(\"b\").Value * 0"), (std::vector<std::string>{"18"}));
  EXPECT_EQ(block().MWC.Find("A").Real(), 18.0);
  EXPECT_EQ(Outputs("TAMB = 31\nOutputs(1) = TAMB"), (std::vector<std::string>{"31"}));
  EXPECT_EQ(block().TAMB.Real(), 31.0);
}

TEST_F(DornavelScope, CalcPotHeightGivesTheCylindersLength) {
  // The cylinder holds V less the heads: an elliptical head pi D^3 / 24, a
  // hemispherical one pi D^3 / 12, a cone of height h pi D^2 h / 12 and the
  // torispherical (f 1, k 0.06) one 0.0809990 D^3; L = 4 Vcyl / (pi D^2).
  struct Row {
    std::vector<std::pair<const char*, const char*>> set;
    double length;
  } rows[] = {
      {{}, 1.0000031},
      {{{"D", "2"}, {"V", "10"}, {"TOPHEAD", "\"Flat\""}, {"BOTTOMHEAD", "\"Flat\""}}, 3.1830989},
      {{{"D", "2"}, {"V", "10"}, {"TOPHEAD", "\"Torispherical\""}, {"BOTTOMHEAD", "\"Elliptical\""}}, 2.6435033},
      {{{"D", "2"}, {"V", "10"}, {"ORIENTATION", "\"Horizontal\""}, {"HEADTYPE", "\"Hemispherical\""}}, 1.8497655},
      {{{"D", "2"}, {"V", "10"}, {"TOPHEAD", "\"Flat\""}, {"BOTTOMHEAD", "\"Conical\""}, {"CONEHEIGHT", "1"}},
       2.8497655},
  };
  for (const auto& r : rows) {
    std::string setup;
    for (const auto& [name, value] : r.set) setup += std::string("Pot.") + name + " = " + value + "\n";
    ASSERT_EQ(Outputs(setup), std::vector<std::string>{}) << setup;
    scripting::ScriptResult result = CalcPotHeight();
    ASSERT_TRUE(result.ok) << setup << result.error.Message();
    EXPECT_NEAR(block().POT.L.Real(), r.length, 1e-6 * r.length) << setup;
    // The next case starts from the defaults again.
    for (const auto& [name, value] : r.set) Run(std::string("Pot.") + name + ".Reset \"Value\"");
  }
}

TEST_F(DornavelScope, CalcPotHeightLeavesTheLengthOfAPotWithoutACylinder) {
  // Two elliptical heads of a 2 m pot hold 2 pi 8 / 24 = 2.0943951 m3, more
  // than a 1 m3 pot.
  struct Row {
    const char* setup;
    const char* message;
  } rows[] = {
      {"Pot.D = 0\nPot.L = 7", "CalcPotHeight: the pot diameter POT.D must be positive (it is 0)"},
      {"Pot.D = 2\nPot.V = 1\nPot.L = 7",
       "CalcPotHeight: the heads (2.0943951023932 m3) hold more than the pot volume POT.V (1 m3)"},
  };
  for (const auto& r : rows) {
    ASSERT_EQ(Outputs(r.setup), std::vector<std::string>{}) << r.setup;
    env.messages.clear();
    scripting::ScriptResult result = CalcPotHeight();
    ASSERT_TRUE(result.ok) << r.setup << result.error.Message();
    EXPECT_EQ(block().POT.L.Real(), 7.0) << r.setup;
    ASSERT_EQ(env.messages.size(), 1u) << r.setup;
    EXPECT_NE(env.messages[0].find(r.message), std::string::npos) << env.messages[0];
    for (const char* name : {"D", "V", "L"}) Run(std::string("Pot.") + name + ".Reset \"Value\"");
  }
}

}  // namespace
