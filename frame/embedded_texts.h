// Texts the library carries inside itself: the files under scripts/, turned
// into one generated source when the library is built. Nothing is read from
// disk at run time.
#pragma once

#include <cstddef>

struct QL_EmbeddedTextEntry {
  const char* id;    // the file name without its extension
  const char* text;  // the file's bytes, with a terminating zero
  size_t size;       // the number of bytes, the zero not counted
};

// Every embedded text; the list ends with an entry whose id is null.
const QL_EmbeddedTextEntry* QL_EmbeddedTexts();

// The text of that id (compared exactly), or null.
const char* QL_EmbeddedText(const char* id);
