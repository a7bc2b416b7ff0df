// The top model's script store: lookups by name over the generated table, the
// table's form as walked line by line, and a hand-made table whose count is wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frame/embedded_texts.h"
#include "frame/scripts.h"
#include "tests/source_dir.h"
#include "tests/support/fixture.h"
#include "top/dornavel.h"
#include "top/script_table.h"

using ::testing::HasSubstr;

namespace {

struct ListedEntry {
  std::string kind;  // script, marker or type
  std::string name;
  std::string file;  // a script's text id
};

// The table's order as top/script_table.txt lists it.
std::vector<ListedEntry> Listed() {
  std::ifstream in(std::string(DORNAVEL_SOURCE_DIR) + "/top/script_table.txt");
  std::vector<ListedEntry> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    ListedEntry e;
    words >> e.kind >> e.name >> e.file;
    out.push_back(e);
  }
  return out;
}

std::string FileBytes(const std::string& id) {
  std::ifstream in(std::string(DORNAVEL_SOURCE_DIR) + "/scripts/" + id + ".txt", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

std::string Narrow(const char16_t* s) {
  std::string out;
  for (; *s; ++s) out += static_cast<char>(*s);
  return out;
}

std::string Cased(std::string s, int (*f)(int)) {
  for (char& c : s) c = static_cast<char>(f(static_cast<unsigned char>(c)));
  return s;
}

// The body lines of the entry at firstLine, joined.
std::string Body(int firstLine) {
  std::string out;
  for (int i = firstLine + 1; kDornavelScriptTable[i]; ++i) out += kDornavelScriptTable[i];
  return out;
}

class ScriptStoreTest : public FrameworkTest {};

TEST_F(ScriptStoreTest, ListNames37ScriptsTheMarkerAnd419TypesInTheTablesOrder) {
  const auto listed = Listed();
  ASSERT_EQ(listed.size(), 457u);
  EXPECT_EQ(listed[0].name, "Empty");
  EXPECT_EQ(listed[28].name, "EBSOLVE");
  EXPECT_EQ(listed[36].name, "CalcPotHeight");
  EXPECT_EQ(listed[37].kind, "marker");
  EXPECT_EQ(listed[37].name, "Tamberlib.qlnl");
  EXPECT_EQ(listed[38].name, "Components");
  EXPECT_EQ(listed[456].name, "Dornavel");
  for (size_t i = 0; i < listed.size(); ++i)
    EXPECT_EQ(listed[i].kind, i < 37 ? "script" : i == 37 ? "marker" : "type") << i;
}

TEST_F(ScriptStoreTest, EveryScriptAnswersInAnyCaseWithItsFilesBytes) {
  for (const ListedEntry& e : Listed()) {
    if (e.kind != "script") continue;
    const std::string bytes = FileBytes(e.file);
    ASSERT_FALSE(bytes.empty()) << e.file;
    for (const std::string& asked : {e.name, Cased(e.name, ::toupper), Cased(e.name, ::tolower)}) {
      const std::u16string name = Wide(asked);
      const char16_t* text = QL_DORNAVEL::ScriptText(name.c_str(), 0);
      ASSERT_NE(text, nullptr) << asked;
      EXPECT_EQ(Narrow(text), bytes) << asked;
    }
    // One copy of each text: the embedded text is the same file.
    const char* embedded = QL_EmbeddedText(e.file.c_str());
    ASSERT_NE(embedded, nullptr) << e.file;
    EXPECT_EQ(std::string(embedded), bytes) << e.file;
  }
}

TEST_F(ScriptStoreTest, EveryTypeNameAnswersWithItsFillerAndTheMarkerWithTheEmptyText) {
  const auto listed = Listed();
  for (size_t i = 0; i < listed.size(); ++i) {
    if (listed[i].kind != "type") continue;
    const std::u16string name = Wide(listed[i].name);
    const char16_t* text = QL_DORNAVEL::ScriptText(name.c_str(), 0);
    ASSERT_NE(text, nullptr) << listed[i].name;
    EXPECT_EQ(Narrow(text), Body(kDornavelScriptEntries[i].firstLine)) << listed[i].name;
    EXPECT_FALSE(Narrow(text).empty()) << listed[i].name;
  }
  const char16_t* marker = QL_DORNAVEL::ScriptText(u"Tamberlib.qlnl", 0);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker[0], u'\0');
}

TEST_F(ScriptStoreTest, NamesNoEntryCarriesGiveNull) {
  // A type entry answers to its name alone, not to its whole name line; no
  // name is trimmed.
  for (const char16_t* name : {u"Components 1", u"Components 38", u"", u"CalcPotHeight ", u" CalcPotHeight",
                               u"CalcPotHeigh", u"dornavel_calcpotheight", u"Tamberlib"})
    EXPECT_EQ(QL_DORNAVEL::ScriptText(name, 0), nullptr) << Narrow(name);
  EXPECT_EQ(QL_DORNAVEL::ScriptText(nullptr, 0), nullptr);
}

TEST_F(ScriptStoreTest, RequestsShareOneStoreWhateverN) {
  const char16_t* first = QL_DORNAVEL::ScriptText(u"CalcPotHeight", 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(QL_DORNAVEL::ScriptText(u"calcpotheight", 5), first);
  EXPECT_EQ(QL_DORNAVEL::ScriptText(u"CALCPOTHEIGHT", -7), first);
}

TEST_F(ScriptStoreTest, LookupLogsNameAndNUnchanged) {
  QL_DORNAVEL::ScriptText(u"Init", 0);  // the store is built before the log is read
  Log();
  QL_DORNAVEL::ScriptText(u"Empty", -7);
  QL_DORNAVEL::ScriptText(u"Nowhere", INT_MIN);
  EXPECT_EQ(LogLines("script "), (std::vector<std::string>{"script Empty n=-7", "script Nowhere n=-2147483648"}));
}

TEST_F(ScriptStoreTest, EveryBlockAnswersThroughTheStoreWithNUnchanged) {
  struct Releaser {
    void operator()(QL_DORNAVEL* b) const { b->Release(); }
  };
  auto make = [] {
    QL_DORNAVEL* b = ql_new<QL_DORNAVEL>(true, nullptr);
    b->AddRef();
    return std::unique_ptr<QL_DORNAVEL, Releaser>(b);
  };
  auto one = make();
  auto two = make();
  // Asked as the host asks, through the framework's Script.
  QL_ModelType& a = *one;
  QL_ModelType& b = *two;
  QL_DORNAVEL::ScriptText(u"Init", 0);  // the store is built before the log is read
  Log();
  const char16_t* text = a.Script(u"totalreflux", -7);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(Narrow(text), FileBytes("dornavel_totalreflux"));
  EXPECT_EQ(b.Script(u"TotalReflux", INT_MAX), text);
  EXPECT_EQ(b.Script(u"Components 1", 0), nullptr);
  EXPECT_EQ(Narrow(a.Script(u"Tamberlib.qlnl", 0)), "");
  EXPECT_EQ(LogLines("script "),
            (std::vector<std::string>{"script totalreflux n=-7", "script TotalReflux n=2147483647",
                                      "script Components 1 n=0", "script Tamberlib.qlnl n=0"}));
}

// The table walked -------------------------------------------------------------

bool IsBase64(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '='; }

TEST_F(ScriptStoreTest, TableHoldsEachEntrysLinesThenANullInOrder) {
  const auto listed = Listed();
  int expectedFirst = 0;
  for (size_t i = 0; i < listed.size(); ++i) {
    const ListedEntry& e = listed[i];
    const QL_ScriptTableEntry entry = kDornavelScriptEntries[i];
    SCOPED_TRACE(e.name);
    // Entries follow each other: each starts right after the previous one's null.
    ASSERT_EQ(entry.firstLine, expectedFirst);
    const std::string nameLine = kDornavelScriptTable[entry.firstLine];
    int line = entry.firstLine + 1;
    if (e.kind == "script") {
      EXPECT_EQ(nameLine, e.name);
      const std::string bytes = FileBytes(e.file);
      EXPECT_EQ(entry.nChars, static_cast<int>(bytes.size()));
      std::string joined;
      for (; kDornavelScriptTable[line]; ++line) {
        const std::string l = kDornavelScriptTable[line];
        // Each line ends in its one line feed; no carriage return anywhere.
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l.find('\n'), l.size() - 1) << l;
        EXPECT_EQ(l.find('\r'), std::string::npos) << l;
        joined += l;
      }
      EXPECT_EQ(joined, bytes);
    } else if (e.kind == "marker") {
      EXPECT_EQ(nameLine, "Tamberlib.qlnl");
      EXPECT_EQ(entry.nChars, -1);
      EXPECT_EQ(kDornavelScriptTable[line], nullptr);
    } else {
      // "Name N", N a signed 32-bit decimal.
      ASSERT_EQ(nameLine.rfind(e.name + " ", 0), 0u) << nameLine;
      const std::string number = nameLine.substr(e.name.size() + 1);
      ASSERT_FALSE(number.empty());
      char* end = nullptr;
      const long long n = std::strtoll(number.c_str(), &end, 10);
      EXPECT_EQ(*end, '\0') << nameLine;
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(number.back()))) << nameLine;
      EXPECT_GE(n, INT_MIN);
      EXPECT_LE(n, INT_MAX);
      int total = 0;
      for (; kDornavelScriptTable[line]; ++line) {
        const std::string l = kDornavelScriptTable[line];
        EXPECT_GE(l.size(), 1u);
        EXPECT_LE(l.size(), 256u);
        for (char c : l) ASSERT_TRUE(IsBase64(c)) << l;
        total += static_cast<int>(l.size());
      }
      EXPECT_GT(total, 0);
      EXPECT_EQ(total % 4, 0);
      EXPECT_EQ(entry.nChars, total);
    }
    expectedFirst = line + 1;
  }
  // The table ends with the null closing "Dornavel".
  EXPECT_EQ(expectedFirst, kDornavelScriptTableLines);
  EXPECT_EQ(kDornavelScriptTable[kDornavelScriptTableLines - 1], nullptr);
  EXPECT_EQ(std::string(kDornavelScriptTable[kDornavelScriptEntries[456].firstLine]).rfind("Dornavel ", 0), 0u);
}

TEST_F(ScriptStoreTest, SomeTypeFillersRunOverSeveralLines) {
  // The 256-character cut is exercised: a filler longer than one line.
  int longest = 0;
  for (int i = 38; i < kDornavelScriptEntryCount; ++i) longest = std::max(longest, kDornavelScriptEntries[i].nChars);
  EXPECT_GT(longest, 256);
}

// Hand-made tables ---------------------------------------------------------------

TEST_F(ScriptStoreTest, ArrayOverAHandMadeTableJoinsLinesAndEndsAtTheEndEntry) {
  static const char* const table[] = {"Alpha", "one\n", "two\n", nullptr, "Mark", nullptr,
                                      "Beta 12", "QUJD", "REVG", nullptr};
  static const QL_ScriptTableEntry entries[] = {{0, 8}, {4, -1}, {6, 8}};
  QL_Session::Get().SetLogging(true);
  QL_ScriptArray array(table, entries, 3);
  EXPECT_EQ(LogLines("script object"), (std::vector<std::string>{"script object Alpha", "script object Mark",
                                                                  "script object Beta 12", "script object (end)"}));
  EXPECT_EQ(Narrow(QL_Script::Script(array.data(), u"ALPHA", 0)), "one\ntwo\n");
  EXPECT_EQ(Narrow(QL_Script::Script(array.data(), u"mark", 0)), "");
  EXPECT_EQ(Narrow(QL_Script::Script(array.data(), u"beta", 0)), "QUJDREVG");
  EXPECT_EQ(QL_Script::Script(array.data(), u"Beta 12", 0), nullptr);
  EXPECT_EQ(QL_Script::Script(array.data(), u"Gamma", 0), nullptr);
}

TEST_F(ScriptStoreTest, AWrongCountFailsNamingTheEntry) {
  static const char* const table[] = {"Alpha", "one\n", nullptr, "Beta", "two\n", "three\n", nullptr};
  struct Case {
    QL_ScriptTableEntry beta;
    const char* message;
  } cases[] = {
      {{3, 9}, "'Beta' at line 3: its count is 9 but its lines hold 10 characters"},   // cut
      {{3, 11}, "'Beta' at line 3: its count is 11 but its lines hold 10 characters"},  // overlong
      {{3, 0}, "'Beta' at line 3: its count is 0 but its lines hold 10 characters"},
  };
  for (const Case& c : cases) {
    const QL_ScriptTableEntry entries[] = {{0, 4}, c.beta};
    QL_Session::Get().SetLogging(true);
    try {
      QL_ScriptArray array(table, entries, 2);
      ADD_FAILURE() << c.message;
    } catch (const QL_FatalError& e) {
      EXPECT_THAT(e.message, HasSubstr(c.message));
    }
    // Only the entry before the faulty one was built.
    EXPECT_EQ(LogLines("script object"), (std::vector<std::string>{"script object Alpha"}));
  }
}

}  // namespace
