// Run-control scripts as text: a script is its name line followed by its body
// lines; a type's Script override looks its scripts up by name.
#pragma once

#include <string>

class QL_Script {
 public:
  // lines[0] is the name; lines[1..count-1] the body.
  QL_Script(const char16_t* const* lines, int count);
  const std::u16string& Name() const { return name_; }
  const char16_t* Text() const { return text_.c_str(); }

  // The text of the script of that name (compared without regard to case)
  // among count scripts, or null.
  static const char16_t* Script(const char16_t* name, int count, const QL_Script* table);

 private:
  std::u16string name_;
  std::u16string text_;
};
