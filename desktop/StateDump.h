// StateDump: what the game shows and has asked for, as one JSON document (the `dump` command).
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Stage;
}
class RecordingHost;

// {"time": {"seconds", "frames"}, "scene", "tree", "audio", "host", "banner", "settings", "globals"}
nlohmann::json dumpGameState(engine::Stage& stage, const RecordingHost* host);
