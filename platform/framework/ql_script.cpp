#include "ql_script.h"

namespace {
char16_t Fold(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c; }

bool EqualCI(const std::u16string& a, const char16_t* b) {
  size_t n = 0;
  for (; b[n]; ++n)
    if (n >= a.size() || Fold(a[n]) != Fold(b[n])) return false;
  return n == a.size();
}
}  // namespace

QL_Script::QL_Script(const char16_t* const* lines, int count) {
  if (count > 0 && lines[0]) name_ = lines[0];
  for (int n = 1; n < count; ++n) {
    if (n > 1) text_ += u'\n';
    if (lines[n]) text_ += lines[n];
  }
}

const char16_t* QL_Script::Script(const char16_t* name, int count, const QL_Script* table) {
  if (!name || !table) return nullptr;
  for (int n = 0; n < count; ++n)
    if (EqualCI(table[n].name_, name)) return table[n].text_.c_str();
  return nullptr;
}
