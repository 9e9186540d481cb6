# precompile_common_headers(<target>): the headers nearly every source of the tree reads, parsed
# once per target. The scene's public headers bring nlohmann/json into most files, and parsing it
# and the standard library again in each file was the larger half of compiling an engine or game
# source. Every file still includes what it uses, so it builds without this too (clang-tidy reads
# them that way: scripts/lint.sh).
function(precompile_common_headers target)
  target_precompile_headers(${target} PRIVATE
    <nlohmann/json.hpp>
    <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
    <optional> <set> <sstream> <string> <vector>)
endfunction()
