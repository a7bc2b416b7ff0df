# Turns text files into one C++ source that holds each file's bytes, so the
# library carries them and reads nothing at run time. Run in script mode:
#   cmake -DOUTPUT=<file.cpp> -DINPUTS=<a.txt;b.txt> -P EmbedTexts.cmake
# A text is found by its file name without the extension (QL_EmbeddedText).
set(body "")
set(entries "")
set(n 0)
foreach(input IN LISTS INPUTS)
  get_filename_component(id "${input}" NAME_WE)
  file(READ "${input}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "const char kText${n}[] = {${bytes}'\\0'};\n")
  string(APPEND entries "    {\"${id}\", kText${n}, ${size}},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp"
"// Generated from the text files under scripts/; do not edit.
#include \"frame/embedded_texts.h\"

#include <cstring>

namespace {
${body}
const QL_EmbeddedTextEntry kEntries[] = {
${entries}    {nullptr, nullptr, 0},
};
}  // namespace

const QL_EmbeddedTextEntry* QL_EmbeddedTexts() { return kEntries; }
")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUTPUT}.tmp" "${OUTPUT}")
file(REMOVE "${OUTPUT}.tmp")
