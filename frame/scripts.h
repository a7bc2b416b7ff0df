// The scripts a type carries: each is a name and an embedded text (a file
// under scripts/). A type builds its set once, in a function-local constant,
// and answers the host's Script calls from it.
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
