// The scripts a type carries. A type with a few scripts names each with an
// embedded text (a file under scripts/); the top model builds its scripts over
// a generated table of lines. Either is built once, in a function-local
// constant, and answers the host's Script calls.
#pragma once

#include <initializer_list>
#include <vector>

#include "../platform/framework/ql_script.h"

class QL_ScriptSet {
 public:
  struct Entry {
    const char* name;    // the name the host asks for
    const char* textId;  // the embedded text (its file name without extension)
  };
  // Fails when an entry names a text the library does not carry.
  QL_ScriptSet(std::initializer_list<Entry> entries);

  // The text of the script of that name, compared without regard to case, or null.
  const char16_t* Find(const char16_t* name) const;
  int Count() const { return static_cast<int>(scripts_.size()); }

 private:
  std::vector<QL_Script> scripts_;
};

// Where an entry of a script table starts and how many characters its body
// holds (-1 for an entry without body).
struct QL_ScriptTableEntry {
  int firstLine;
  int nChars;
};

// The scripts of a table, one per entry in order, then the end entry. Built in
// order and destroyed in reverse; a failure part-way destroys what was built.
class QL_ScriptArray {
 public:
  QL_ScriptArray(const char* const* table, const QL_ScriptTableEntry* entries, int count);
  ~QL_ScriptArray();
  QL_ScriptArray(const QL_ScriptArray&) = delete;
  QL_ScriptArray& operator=(const QL_ScriptArray&) = delete;

  const QL_Script* data() const { return scripts_.data(); }

 private:
  void Clear();
  std::vector<QL_Script> scripts_;
};
