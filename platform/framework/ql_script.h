// Run-control scripts as text: a script is its name line followed by its body
// lines; a type's Script override looks its scripts up by name.
#pragma once

#include <string>

class QL_Script {
 public:
  // lines[0] is the name; lines[1..count-1] the body.
  QL_Script(const char16_t* const* lines, int count);

  // An entry of a constant table of 8-bit lines: the name line at firstLine,
  // then the body lines up to the closing null, joined as they are. nChars is
  // the body's length, checked against the lines (a mismatch is fatal and
  // names the entry); -1 means the entry has no body. firstLine -1 with
  // nChars 0 is the end entry that closes an array of scripts.
  QL_Script(const char* const* table, int firstLine, int nChars);

  const std::u16string& Name() const { return name_; }
  const char16_t* Text() const { return text_.c_str(); }
  bool IsEnd() const { return end_; }

  // The text of the script of that name (compared without regard to case)
  // among count scripts, or null.
  static const char16_t* Script(const char16_t* name, int count, const QL_Script* table);

  // The text of the entry of that name among the scripts up to the end
  // entry, or null. Names compare without regard to ASCII case; a name line
  // "Name N" answers to Name alone. An entry without body gives the empty
  // text. n selects nothing here.
  static const char16_t* Script(const QL_Script* scripts, const char16_t* name, int n);

 private:
  std::u16string name_;
  std::u16string text_;
  bool end_ = false;
};
