# set_test_build(<target>): how a test executable's own files are compiled.
#
# The test files were most of the build's time: gtest's macros expand into large functions that
# -O2 and full debug info spend minutes on under the sanitizers, and the test code's own speed is
# no figure of anything. They are built at -Og with line tables only. Later flags win, so this
# overrides the preset's level for the test files alone: the engine and game code under test
# keeps the preset's flags, the sanitizers are unchanged and their reports keep file and line.
# A Debug build (the dev preset) is for stepping through tests: it keeps its own flags.
#
# A precompiled header for gtest and nlohmann/json was tried too: with GCC it saved nothing on
# these files and cost a header build per target.
function(set_test_build target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Og -g1> $<$<CONFIG:Release>:-Og>)
endfunction()
