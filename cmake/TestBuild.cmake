# set_test_build(<target>): how a test executable is compiled.
#
# Nearly every test file pulls in gtest and, through the scene's headers, nlohmann/json: parsed
# once into a precompiled header instead of once per file.
#
# The test files' own code is built with light optimisation and line tables only. Those files
# cost most of the build (gtest's macros expand into large functions that -O2 and full debug
# info under the sanitizers spend most of their time on), and their speed is no figure of
# anything. Later flags win, so these override the preset's for the test files alone: the
# engine and game code under test keeps the preset's own flags, and the sanitizers and their
# file:line reports are unchanged.
function(set_test_build target)
  target_precompile_headers(${target} PRIVATE
    <gtest/gtest.h> <nlohmann/json.hpp>
    <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
    <optional> <set> <sstream> <string> <vector>)
  # A Debug build (the dev preset) is for stepping through tests: it keeps its full debug info.
  target_compile_options(${target} PRIVATE
    $<$<CONFIG:RelWithDebInfo,Release>:-O1> $<$<CONFIG:RelWithDebInfo>:-g1>)
endfunction()
