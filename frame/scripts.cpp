#include "scripts.h"

#include <string>

#include "../platform/framework/qlnexp.h"
#include "embedded_texts.h"

namespace {
// The name line, then the text cut at each line feed; QL_Script joins the body
// lines with line feeds again, so the text comes back byte for byte (a final
// line feed leaves an empty last line).
QL_Script Build(const QL_ScriptSet::Entry& e) {
  const char* text = QL_EmbeddedText(e.textId);
  if (!text) QL_Fail(std::string("the library carries no script text '") + e.textId + "'");
  std::vector<std::u16string> lines;
  lines.emplace_back(e.name, e.name + std::char_traits<char>::length(e.name));
  lines.emplace_back();
  for (const char* p = text; *p; ++p) {
    if (*p == '\n')
      lines.emplace_back();
    else
      lines.back() += static_cast<char16_t>(static_cast<unsigned char>(*p));
  }
  std::vector<const char16_t*> pointers;
  for (const auto& l : lines) pointers.push_back(l.c_str());
  return QL_Script(pointers.data(), static_cast<int>(pointers.size()));
}
}  // namespace

QL_ScriptSet::QL_ScriptSet(std::initializer_list<Entry> entries) {
  for (const Entry& e : entries) scripts_.push_back(Build(e));
}

const char16_t* QL_ScriptSet::Find(const char16_t* name) const {
  return QL_Script::Script(name, Count(), scripts_.data());
}

QL_ScriptArray::QL_ScriptArray(const char* const* table, const QL_ScriptTableEntry* entries, int count) {
  scripts_.reserve(static_cast<size_t>(count) + 1);
  try {
    for (int i = 0; i < count; ++i) scripts_.emplace_back(table, entries[i].firstLine, entries[i].nChars);
    scripts_.emplace_back(table, -1, 0);
  } catch (...) {
    // A fatal-error handler that throws leaves the objects built so far.
    Clear();
    throw;
  }
}

QL_ScriptArray::~QL_ScriptArray() { Clear(); }

void QL_ScriptArray::Clear() {
  while (!scripts_.empty()) scripts_.pop_back();
}
