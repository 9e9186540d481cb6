# set_test_build(<target>): how a test executable is compiled.
#
# Every test file pulls in gtest: parsed once per executable with the tree's common headers.
#
# The test files' own code is built with light optimisation and line tables only. Those files
# cost most of the build (gtest's macros expand into large functions that -O2 and full debug
# info under the sanitizers spend most of their time on), and their speed is no figure of
# anything. Later flags win, so these override the preset's for the test files alone: the
# engine and game code under test keeps the preset's own flags, and the sanitizers and their
# file:line reports are unchanged.
include(${CMAKE_CURRENT_LIST_DIR}/CommonHeaders.cmake)

function(set_test_build target)
  precompile_common_headers(${target})
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
  # A Debug build (the dev preset) is for stepping through tests: it keeps its full debug info.
  target_compile_options(${target} PRIVATE
    $<$<CONFIG:RelWithDebInfo,Release>:-O1> $<$<CONFIG:RelWithDebInfo>:-g1>)
endfunction()
