#include "ql_script.h"

#include "ql_session.h"

namespace {
char16_t Fold(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c; }

// Whether the first `size` characters of a equal the whole of b, ignoring case.
bool EqualCI(const std::u16string& a, size_t size, const char16_t* b) {
  size_t n = 0;
  for (; b[n]; ++n)
    if (n >= size || Fold(a[n]) != Fold(b[n])) return false;
  return n == size;
}

std::u16string Widen(const char* s) {
  std::u16string out;
  for (; *s; ++s) out += static_cast<char16_t>(static_cast<unsigned char>(*s));
  return out;
}

std::string Narrow(const std::u16string& s) {
  std::string out;
  for (char16_t c : s) out += c < 128 ? static_cast<char>(c) : '?';
  return out;
}
}  // namespace

QL_Script::QL_Script(const char16_t* const* lines, int count) {
  if (count > 0 && lines[0]) name_ = lines[0];
  for (int n = 1; n < count; ++n) {
    if (n > 1) text_ += u'\n';
    if (lines[n]) text_ += lines[n];
  }
}

QL_Script::QL_Script(const char* const* table, int firstLine, int nChars) {
  QL_Session& session = QL_Session::Get();
  if (firstLine < 0) {
    end_ = true;
    if (session.logging()) session.Log("script object (end)");
    return;
  }
  name_ = Widen(table[firstLine]);
  if (nChars != -1) {
    for (int line = firstLine + 1; table[line]; ++line) text_ += Widen(table[line]);
    if (static_cast<long long>(text_.size()) != nChars)
      QL_Fail("script table entry '" + Narrow(name_) + "' at line " + std::to_string(firstLine) + ": its count is " +
              std::to_string(nChars) + " but its lines hold " + std::to_string(text_.size()) + " characters");
  }
  if (session.logging()) session.Log("script object " + Narrow(name_));
}

const char16_t* QL_Script::Script(const char16_t* name, int count, const QL_Script* table) {
  if (!name || !table) return nullptr;
  for (int n = 0; n < count; ++n)
    if (EqualCI(table[n].name_, table[n].name_.size(), name)) return table[n].text_.c_str();
  return nullptr;
}

const char16_t* QL_Script::Script(const QL_Script* scripts, const char16_t* name, int n) {
  QL_Session& session = QL_Session::Get();
  if (session.logging())
    session.Log("script " + (name ? Narrow(name) : std::string("(null)")) + " n=" + std::to_string(n));
  if (!name || !scripts) return nullptr;
  for (const QL_Script* s = scripts; !s->end_; ++s) {
    // A type entry's name line is "Name N": it answers to the part before the blank.
    size_t size = s->name_.find(u' ');
    if (size == std::u16string::npos) size = s->name_.size();
    if (EqualCI(s->name_, size, name)) return s->text_.c_str();
  }
  return nullptr;
}
