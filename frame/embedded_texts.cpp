#include "embedded_texts.h"

#include <cstring>

const char* QL_EmbeddedText(const char* id) {
  if (!id) return nullptr;
  for (const QL_EmbeddedTextEntry* e = QL_EmbeddedTexts(); e->id; ++e)
    if (std::strcmp(e->id, id) == 0) return e->text;
  return nullptr;
}
