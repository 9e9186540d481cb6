// TreeDump: the running scene as JSON, for tests, tools and bug reports.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Stage;

// {"frame", "seconds", "scene": <node tree or null>}
nlohmann::json dumpTree(const Stage& stage);

}  // namespace engine
