# Writes the top model's script table: one C++ source holding the constant
# table of 8-bit lines and each entry's (first line, character count). Run in
# script mode:
#   cmake -DLIST=<script_table.txt> -DSCRIPTS=<scripts dir> -DOUTPUT=<file.cpp> -P ScriptTable.cmake
# The list names the entries in table order (see top/script_table.txt):
#   script NAME FILE   the name line, then each line of scripts/FILE.txt with its
#                      line feed, then a null; the count is the file's size
#   marker NAME        the name line, then a null; the count is -1
#   type NAME          the line "NAME N" (N the entry's position), then filler
#                      lines of base64 characters, at most 256 a line, totalling
#                      a multiple of 4, then a null; the count is the filler's length
# Whatever would make a lookup fail, be ambiguous or carry other than ASCII
# lines ending in one line feed stops the build, naming the file and line.
cmake_minimum_required(VERSION 3.20)
set(kScripts 37)
set(kMarkers 1)
set(kTypes 419)

function(refuse message)
  message(FATAL_ERROR "${message}")
endfunction()

# A text as the body of a C string literal.
function(c_literal out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The number of line feeds in a text.
function(count_line_feeds out text)
  string(REGEX REPLACE "[^\n]" "" feeds "${text}")
  string(LENGTH "${feeds}" n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# The offset in a spaced hex text of the first byte starting with one of the
# prefixes, or -1.
function(byte_at out hex prefixes)
  set(at -1)
  foreach(prefix IN LISTS prefixes)
    string(FIND "${hex}" " ${prefix}" pos)
    if(pos GREATER_EQUAL 0 AND (at EQUAL -1 OR pos LESS at))
      set(at ${pos})
    endif()
  endforeach()
  set(${out} ${at} PARENT_SCOPE)
endfunction()

# The 1-based line of an offset in a spaced hex text (-1: its last line).
function(line_of out hex offset)
  string(SUBSTRING "${hex}" 0 ${offset} before)
  string(REGEX MATCHALL " 0a" feeds "${before}")
  list(LENGTH feeds n)
  math(EXPR n "${n} + 1")
  set(${out} ${n} PARENT_SCOPE)
endfunction()

file(READ "${LIST}" list_text)
string(REPLACE ";" "\\;" list_text "${list_text}")
string(REPLACE "\n" ";" list_lines "${list_text}")

set(table "")
set(entries "")
set(slot 0)
set(position 0)
set(scripts 0)
set(markers 0)
set(types 0)
set(seen "")
set(list_line 0)
foreach(line IN LISTS list_lines)
  math(EXPR list_line "${list_line} + 1")
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(NOT line MATCHES "^(script|marker|type) ([^ ]+)( ([^ ]+))?$")
    refuse("${LIST}:${list_line}: not an entry: '${line}'")
  endif()
  set(kind "${CMAKE_MATCH_1}")
  set(name "${CMAKE_MATCH_2}")
  set(file_id "${CMAKE_MATCH_4}")
  if((kind STREQUAL "script") EQUAL (file_id STREQUAL ""))
    refuse("${LIST}:${list_line}: a script names its file, and only a script does: '${line}'")
  endif()
  string(TOUPPER "${name}" key)
  if(key IN_LIST seen)
    refuse("${LIST}:${list_line}: the name '${name}' is listed twice (names compare without case)")
  endif()
  list(APPEND seen "${key}")

  set(first ${slot})
  # A type entry's name line carries its position too.
  if(kind STREQUAL "type")
    string(APPEND table "    \"${name} ${position}\",\n")
  else()
    string(APPEND table "    \"${name}\",\n")
  endif()
  math(EXPR slot "${slot} + 1")
  if(kind STREQUAL "script")
    set(file "${SCRIPTS}/${file_id}.txt")
    if(NOT EXISTS "${file}")
      refuse("${LIST}:${list_line}: the script '${name}' has no text ${file}")
    endif()
    file(READ "${file}" text)
    file(SIZE "${file}" size)
    # The bytes as hex pairs kept apart by blanks, so that a byte is found
    # where it starts and its line counted from the line feeds before it.
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "(..)" " \\1" hex "${hex}")
    byte_at(at "${hex}" "0d")
    if(at GREATER_EQUAL 0)
      line_of(n "${hex}" ${at})
      refuse("${file}:${n}: a carriage return (lines end in one line feed)")
    endif()
    byte_at(at "${hex}" "00;8;9;a;b;c;d;e;f")
    if(at GREATER_EQUAL 0)
      line_of(n "${hex}" ${at})
      refuse("${file}:${n}: a byte above 127 or a NUL (the texts are ASCII)")
    endif()
    if(NOT hex MATCHES " 0a$")
      line_of(n "${hex}" -1)
      refuse("${file}:${n}: no line feed ends the last line")
    endif()
    count_line_feeds(lines "${text}")
    c_literal(body "${text}")
    # Each line its own string, ending in its line feed.
    string(REGEX REPLACE "\n" "\\\\n\",\n    \"" body "${body}")
    string(REGEX REPLACE "    \"$" "" body "${body}")
    string(APPEND table "    \"${body}")
    math(EXPR slot "${slot} + ${lines}")
    set(count ${size})
    math(EXPR scripts "${scripts} + 1")
  elseif(kind STREQUAL "marker")
    set(count -1)
    math(EXPR markers "${markers} + 1")
  else()
    # The filler is the SHA-256 digest of the name repeated, one to nine times.
    string(SHA256 digest "${name}")
    math(EXPR repeats "${position} % 9 + 1")
    set(filler "")
    foreach(i RANGE 1 ${repeats})
      string(APPEND filler "${digest}")
    endforeach()
    string(LENGTH "${filler}" count)
    set(at 0)
    while(at LESS count)
      string(SUBSTRING "${filler}" ${at} 256 piece)
      string(APPEND table "    \"${piece}\",\n")
      math(EXPR slot "${slot} + 1")
      math(EXPR at "${at} + 256")
    endwhile()
    math(EXPR types "${types} + 1")
  endif()
  string(APPEND table "    nullptr,\n")
  math(EXPR slot "${slot} + 1")
  string(APPEND entries "    {${first}, ${count}},\n")
  math(EXPR position "${position} + 1")
endforeach()

if(NOT scripts EQUAL kScripts OR NOT markers EQUAL kMarkers OR NOT types EQUAL kTypes)
  refuse("${LIST}: lists ${scripts} scripts, ${markers} markers and ${types} type entries; "
         "the table holds ${kScripts} scripts, ${kMarkers} marker and ${kTypes} type entries")
endif()

file(WRITE "${OUTPUT}.tmp"
"// Generated from top/script_table.txt and the texts under scripts/; do not edit.
#include \"top/script_table.h\"

const char* const kDornavelScriptTable[] = {
${table}};
const int kDornavelScriptTableLines = ${slot};

const QL_ScriptTableEntry kDornavelScriptEntries[kDornavelScriptEntryCount] = {
${entries}};
")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUTPUT}.tmp" "${OUTPUT}")
file(REMOVE "${OUTPUT}.tmp")
