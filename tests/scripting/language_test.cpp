// The script language: operators, conversions, statements and procedures,
// each with a result worked by hand.
#include <gtest/gtest.h>

#include "platform/scripting/syntax.h"
#include "tests/scripting/script_fixture.h"

namespace {

struct Case {
  const char* text;      // a script that sets Outputs(1)
  const char* expected;  // Outputs(1) as CStr gives it
};

class Language : public ScriptTest {};

TEST_F(Language, ExpressionsGiveTheDialectsResults) {
  const Case cases[] = {
      {"Outputs(1) = 2+3*4^2", "50"},
      {"Outputs(1) = -2^2", "-4"},
      {"Outputs(1) = 2^-1", "0.5"},
      {"Outputs(1) = 2^3^2", "64"},  // left to right
      {"Outputs(1) = 7\\2", "3"},
      {"Outputs(1) = 7.5\\2", "4"},  // 7.5 rounds to the even 8
      {"Outputs(1) = -7\\2", "-3"},
      {"Outputs(1) = 7 Mod 3", "1"},
      {"Outputs(1) = -7 Mod 3", "-1"},
      {"Outputs(1) = 7/2", "3.5"},
      {"Outputs(1) = 10 - 4 - 3", "3"},
      {"Outputs(1) = \"a\" = \"A\"", "False"},
      {"Outputs(1) = \"a\" = \"a\"", "True"},
      {"Outputs(1) = \"2\" < \"10\"", "False"},  // texts compare by their characters
      {"Outputs(1) = 2 < 10", "True"},
      {"Outputs(1) = \"1\" + 1", "2"},
      {"Outputs(1) = \"a\" + \"b\"", "ab"},
      {"Outputs(1) = \"a\" & 1 & True", "a1True"},
      {"Outputs(1) = 1 + 2 & 3", "33"},
      {"Outputs(1) = Not 1 = 2", "True"},
      {"Outputs(1) = Not 0", "-1"},
      {"Outputs(1) = 6 And 3", "2"},
      {"Outputs(1) = 6 Or 3", "7"},
      {"Outputs(1) = True And False Or True", "True"},
      {"Outputs(1) = CStr(20)", "20"},
      {"Outputs(1) = CStr(20.0)", "20"},
      {"Outputs(1) = CStr(1.01325)", "1.01325"},
      {"Outputs(1) = CStr(0.0001)", "0.0001"},
      {"Outputs(1) = CStr(0.00001)", "1E-05"},
      {"Outputs(1) = CStr(1/3)", "0.333333333333333"},
      {"Outputs(1) = CStr(2/3)", "0.666666666666667"},
      {"Outputs(1) = CStr(1E15)", "1E+15"},
      {"Outputs(1) = CStr(1E14)", "100000000000000"},
      {"Outputs(1) = CStr(-123456789012345678)", "-1.23456789012346E+17"},
      {"Outputs(1) = CStr(-0.5)", "-0.5"},
      {"Outputs(1) = 1E-4", "0.0001"},
      {"Outputs(1) = FormatNumber(12, 2, , , 0)", "12.00"},
      {"Outputs(1) = FormatNumber(1234.5)", "1,234.50"},
      {"Outputs(1) = FormatNumber(-0.26, 1, 0)", "-.3"},
      {"Outputs(1) = Abs(-3)", "3"},
      {"Outputs(1) = Sqr(16)", "4"},
      {"Outputs(1) = Exp(0) + Log(1)", "1"},
      {"Outputs(1) = Int(-2.5)", "-3"},
      {"Outputs(1) = CLng(2.5)", "2"},
      {"Outputs(1) = CLng(3.5)", "4"},
      {"Outputs(1) = Round(2.5)", "2"},
      {"Outputs(1) = Round(1.2345, 3)", "1.234"},
      {"Outputs(1) = CDbl(\"1.5\") * 2", "3"},
      {"Outputs(1) = 4 * Atn(1)", "3.14159265358979"},
      {"Outputs(1) = Sin(0) + Cos(0)", "1"},
      {"Outputs(1) = Len(\"abc\")", "3"},
      {"Outputs(1) = InStr(\"abcabc\", \"c\")", "3"},
      {"Outputs(1) = InStr(4, \"abcabc\", \"c\")", "6"},
      {"Outputs(1) = InStr(\"abc\", \"x\")", "0"},
      {"Outputs(1) = Replace(\"1,5,2\", \",\", \".\")", "1.5.2"},
      {"Outputs(1) = LCase(\"AbC\")", "abc"},
      {"Outputs(1) = IsEmpty(never)", "True"},
      {"Outputs(1) = \"say \"\"hi\"\"\"", "say \"hi\""},
      {"Outputs(1) = vbYes + vbNo + vbDefaultButton2", "269"},
      {"Outputs(1) = Len(vbCrLf)", "2"},
      {"Outputs(1) = Nothing Is Nothing", "True"},
  };
  for (const auto& c : cases) EXPECT_EQ(Out(c.text), c.expected) << c.text;
}

TEST_F(Language, StatementsAndProcedures) {
  const Case cases[] = {
      // Declarations, arrays and ReDim Preserve.
      {"Dim a(2)\na(0) = 1 : a(2) = 3\nOutputs(1) = UBound(a) & a(0) & a(1) & a(2)", "213"},
      {"Dim a(1)\na(1) = \"x\"\nReDim Preserve a(3)\nOutputs(1) = UBound(a) & a(1)", "3x"},
      {"Const k = 4\nOutputs(1) = k * 2", "8"},
      // Block and one-line If with ElseIf and Else.
      {"x = 5\nIf x < 3 Then\n y = 1\nElseIf x < 6 Then\n y = 2\nElse\n y = 3\nEnd If\nOutputs(1) = y", "2"},
      {"If 1 > 2 Then y = 1 Else y = 2 : z = 3\nOutputs(1) = y & z", "23"},
      // Select Case with lists and Case Else; strings compare exactly.
      {"s = \"b\"\nSelect Case s\nCase \"a\", \"b\"\n r = 1\nCase Else\n r = 2\nEnd Select\nOutputs(1) = r", "1"},
      {"s = \"B\"\nSelect Case s\nCase \"a\", \"b\"\n r = 1\nCase Else\n r = 2\nEnd Select\nOutputs(1) = r", "2"},
      // Loops: For with a negative Step, For Each, Do While, Do Until, Loop While, Exit.
      {"For i = 10 To 1 Step -3\n s = s & i & \" \"\nNext\nOutputs(1) = s", "10 7 4 1 "},
      {"For i = 1 To 0\n n = 1\nNext\nOutputs(1) = IsEmpty(n) & i", "True1"},
      {"Dim a(2)\na(0)=1 : a(1)=2 : a(2)=4\nFor Each v In a\n s = s + v\nNext\nOutputs(1) = s", "7"},
      {"i = 0\nDo While i < 5\n i = i + 2\nLoop\nOutputs(1) = i", "6"},
      {"i = 0\nDo Until i >= 5\n i = i + 2\nLoop\nOutputs(1) = i", "6"},
      {"i = 10\nDo\n i = i + 1\nLoop While i < 5\nOutputs(1) = i", "11"},
      {"For i = 1 To 10\n For j = 1 To 10\n  If j = 3 Then Exit For\n Next\n If i = 4 Then Exit For\nNext\nOutputs(1) = i & j", "43"},
      {"Do\n n = n + 1\n If n = 3 Then Exit Do\nLoop\nOutputs(1) = n", "3"},
      // Procedures defined after their use; results by the function's name.
      {"Outputs(1) = Fact(5)\nFunction Fact(n)\n If n <= 1 Then\n  Fact = 1\n Else\n  Fact = n * Fact(n - 1)\n End If\nEnd Function", "120"},
      {"Sub Bump(x)\n x = x + 1\nEnd Sub\na = 1\nBump a\nCall Bump(a)\nOutputs(1) = a", "3"},
      {"Sub Bump(ByVal x)\n x = x + 1\nEnd Sub\na = 1\nBump a\nOutputs(1) = a", "1"},
      {"Function F(a, b, c)\n F = IsEmpty(b) & a & c\nEnd Function\nOutputs(1) = F(1, , 3)", "True13"},
      {"Sub S()\n Outputs(1) = 1\n Exit Sub\n Outputs(1) = 2\nEnd Sub\nS", "1"},
      // A procedure's undeclared names are its own; the script's are shared.
      {"Sub S()\n local = 1\n shared = shared + 1\nEnd Sub\nshared = 1\nS\nOutputs(1) = IsEmpty(local) & shared", "True2"},
      // Comments, Rem, continuation lines, colons; keywords ignore case.
      {"' a comment\nREM another\nx = 1 + _\n    2 ' trailing\nif x = 3 then outputs(1) = \"yes\" : rem done", "yes"},
  };
  for (const auto& c : cases) EXPECT_EQ(Out(c.text), c.expected) << c.text;
}

TEST_F(Language, ADecimalCommaGoesIntoTextsAndReplaceTakesItOut) {
  env.decimalSeparator = ',';
  EXPECT_EQ(Out("Outputs(1) = CStr(0.0001)"), "0,0001");
  EXPECT_EQ(Out("Outputs(1) = Replace(CStr(0.0001), \",\", \".\")"), "0.0001");
  EXPECT_EQ(Out("Outputs(1) = \"x=\" & 2.5"), "x=2,5");
  EXPECT_EQ(Out("Outputs(1) = \"2,5\" * 2"), "5");
}

TEST_F(Language, ErrorsUnwindToTheNearestResumeNext) {
  // The Sub has no handler: its rest is skipped, and its caller goes on
  // after the call with the error in Err until Err.Clear.
  EXPECT_EQ(Outputs("Sub S()\n Outputs(2) = \"in\"\n x = 1 / 0\n Outputs(3) = \"after\"\nEnd Sub\n"
                    "On Error Resume Next\nS\nOutputs(1) = Err.Number\nErr.Clear\nOutputs(4) = Err.Number"),
            (std::vector<std::string>{"11", "in", "Empty", "0"}));
  // An error in a condition enters the condition's block.
  EXPECT_EQ(Out("On Error Resume Next\nIf 1 / 0 > 0 Then\n Outputs(1) = \"then\"\nElse\n Outputs(1) = \"else\"\nEnd If"),
            "then");
  EXPECT_EQ(Out("On Error Resume Next\nDo Until 1 / 0\n n = n + 1\n If n = 2 Then Exit Do\nLoop\nOutputs(1) = n"), "2");
  // And and Or evaluate both sides.
  EXPECT_EQ(Out("On Error Resume Next\nx = False And (1 / 0 > 0)\nOutputs(1) = Err.Number"), "11");
  // On Error GoTo 0 and leaving a procedure clear Err.
  EXPECT_EQ(Out("On Error Resume Next\nx = 1 / 0\nOn Error GoTo 0\nOutputs(1) = Err.Number"), "0");
  EXPECT_EQ(Out("Sub S()\n On Error Resume Next\n x = 1 / 0\nEnd Sub\nS\nOutputs(1) = Err.Number"), "0");
  EXPECT_EQ(Out("On Error Resume Next\nx = Sqr(-1)\nOutputs(1) = Err.Number & \" \" & Err.Description"),
            "5 Sqr of a negative number (-1)");
  // Without a handler anywhere the script ends.
  scripting::ScriptResult r = Run("Outputs(1) = 1\nx = 1 / 0\nOutputs(1) = 2");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error.number, 11);
}

struct ErrorCase {
  const char* text;
  int line, column;
  const char* says;
};

TEST_F(Language, ErrorsNameTheScriptLineAndColumn) {
  const ErrorCase cases[] = {
      {"Dim a\nb = 1 +* 2", 2, 8, "expected an expression, found '*'"},
      {"a = 1 / 0", 1, 7, "division by zero"},
      {"a = 7 Mod 0", 1, 7, "division by zero"},
      {"x = \"open", 1, 5, "no closing quote"},
      {"If x Then\n x = 1\n", 3, 1, "expected 'END'"},
      {"x = 1\nEnd If", 2, 1, "unexpected 'End'"},
      {"For i = 1 To 2\nNext j", 2, 6, "closes the loop over i"},
      {"Exit Do", 1, 1, "Exit Do outside a Do loop"},
      {"Option Explicit\nDim a\nb = 1", 3, 1, "variable b is not declared"},
      {"x = Nosuch(1)", 1, 5, "unknown name Nosuch"},
      {"Nosuch 1, 2", 1, 1, "unknown name Nosuch"},
      {"x = Sqr(1, 2)", 1, 5, "Sqr takes 1 argument(s); 2 given"},
      {"Dim a(2)\nx = a(3)", 2, 5, "index 3 lies outside 0 to 2"},
      {"a = 1\nSet b = a", 2, 9, "Set needs an object"},
      {"x = Me", 1, 5, "has no value"},
      {"x = CLng(3E9)", 1, 5, "overflows"},
      {"Sub S()\n S\nEnd Sub\nS", 2, 2, "calls nest deeper than 256 levels"},
  };
  for (const auto& c : cases) {
    scripting::ScriptError e = Error(c.text);
    EXPECT_EQ(e.Message().rfind("script T, line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ": ", 0),
              0u)
        << c.text << "\n" << e.Message();
    EXPECT_NE(e.text.find(c.says), std::string::npos) << c.text << "\n" << e.Message();
  }
}

TEST_F(Language, TheStepLimitEndsARunWhateverItsHandlers) {
  env.limits.maxSteps = 10000;
  scripting::ScriptError e = Error("On Error Resume Next\nDo\nLoop");
  EXPECT_EQ(e.line, 2);
  EXPECT_NE(e.text.find("step limit of 10000"), std::string::npos) << e.Message();
  // The For statement (with its first round), its two later rounds and the
  // three statements in them count: 1 + 2 + 3.
  env.limits.maxSteps = 6;
  EXPECT_TRUE(Run("For i = 1 To 3\n x = i\nNext").ok);
  env.limits.maxSteps = 5;
  EXPECT_FALSE(Run("For i = 1 To 3\n x = i\nNext").ok);
}

TEST_F(Language, ParsingNestsOnlySoDeep) {
  std::string deep = "x = " + std::string(5000, '(') + "1" + std::string(5000, ')');
  scripting::ScriptError e = Error(deep);
  EXPECT_NE(e.text.find("nests deeper"), std::string::npos);
}

}  // namespace
