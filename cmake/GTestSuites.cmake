# Registers one CTest test per test suite of a GoogleTest program: each suite
# runs in a process of its own, its tests one after another. A process per
# suite rather than per test keeps the start-up of the program (large under
# the sanitizers) from outweighing the tests. Run in script mode after the
# program is linked:
#   cmake -DPROGRAM=<test program> -DOUTPUT=<file.cmake> -P GTestSuites.cmake
# CTest includes OUTPUT, so the list follows the program as it is rebuilt.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed: ${status}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # A suite's line starts in the first column and ends its name with a dot;
  # its tests follow, indented.
  if(line MATCHES "^([^ #]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND script "add_test([=[${suite}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}.tmp" "${script}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
