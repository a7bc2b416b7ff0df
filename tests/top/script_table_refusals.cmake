# Runs the script-table generator on fixtures that it must refuse and checks
# that each stops with a message naming the file and line, or the count:
#   cmake -DSOURCE=<source dir> -DWORK=<scratch dir> -P script_table_refusals.cmake
cmake_minimum_required(VERSION 3.20)
set(generator "${SOURCE}/cmake/ScriptTable.cmake")
set(real_list "${SOURCE}/top/script_table.txt")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failures 0)

# Runs the generator on a list and a scripts directory and expects it to fail
# with a message matching the pattern.
function(expect_refusal case list scripts pattern)
  execute_process(COMMAND ${CMAKE_COMMAND} -DLIST=${list} -DSCRIPTS=${scripts} -DOUTPUT=${WORK}/${case}.cpp
                          -P ${generator}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \n]+" " " err "${err}")
  if(status EQUAL 0)
    message(SEND_ERROR "${case}: the generator accepted it")
  elseif(NOT err MATCHES "${pattern}")
    message(SEND_ERROR "${case}: expected '${pattern}', got: ${err}")
  else()
    message(STATUS "${case}: refused as expected")
  endif()
  if(EXISTS "${WORK}/${case}.cpp")
    message(SEND_ERROR "${case}: an output was written")
  endif()
endfunction()

# A scripts directory with every real text, and one text replaced.
function(scripts_with case id content)
  set(dir "${WORK}/${case}")
  file(MAKE_DIRECTORY "${dir}")
  file(GLOB texts "${SOURCE}/scripts/*.txt")
  file(COPY ${texts} DESTINATION "${dir}")
  file(WRITE "${dir}/${id}.txt" "${content}")
endfunction()

file(READ "${real_list}" list_text)

# A carriage return on the second line of the first script.
scripts_with(cr dornavel_empty "' one\n' two\r\n' three\n")
expect_refusal(cr "${real_list}" "${WORK}/cr" "dornavel_empty.txt:2: a carriage return")

# A byte above 127 on the third line.
string(ASCII 233 high)
scripts_with(high dornavel_init "' one\n' two\n' caf${high}\n")
expect_refusal(high "${real_list}" "${WORK}/high" "dornavel_init.txt:3: a byte above 127")

# No line feed after the last line (the fourth).
scripts_with(final dornavel_calcpotheight "' one\n' two\n' three\n' four")
expect_refusal(final "${real_list}" "${WORK}/final" "dornavel_calcpotheight.txt:4: no line feed ends the last line")

# The real list with one line changed (or removed), and the real texts.
function(list_refusal case from to pattern)
  string(REPLACE "${from}" "${to}" changed "${list_text}")
  file(WRITE "${WORK}/${case}.txt" "${changed}")
  expect_refusal(${case} "${WORK}/${case}.txt" "${SOURCE}/scripts" "${pattern}")
endfunction()

# One type entry short, one script short.
list_refusal(short "type Dornavel\n" "" "lists 37 scripts, 1 markers and 418 type entries")
list_refusal(short_script "script Init dornavel_init\n" "" "lists 36 scripts, 1 markers and 419 type")
# A file id that scripts/ lacks, on line 6 (the first entry).
list_refusal(missing "script Empty dornavel_empty\n" "script Empty dornavel_nowhere\n"
             "missing.txt:6: the script 'Empty' has no text")
# A name twice, ignoring case: a type named like a script.
list_refusal(twice "type YesNo\n" "type CALCPOTHEIGHT\n"
             "twice.txt:[0-9]+: the name 'CALCPOTHEIGHT' is listed twice")

file(REMOVE_RECURSE "${WORK}")
