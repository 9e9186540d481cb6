// StateDump: what the game shows and has asked for, as one JSON document (the `dump` command).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Stage;
}
class RecordingHost;

// {"time": {"seconds", "frames"}, "scene", "tree", "audio", "host", "banner", "settings", "globals"}
// The running screen's class name ("" before the first scene), as the dump's "scene".
std::string runningScreenName(const engine::Stage& stage);

nlohmann::json dumpGameState(engine::Stage& stage, const RecordingHost* host);
