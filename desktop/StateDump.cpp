/*
 * Collects the stage's live state, the recorded host calls and the game's globals into one JSON
 * object. dumpGameState builds it, with the helpers above it supplying the parts that need a loop
 * or a fallback. Both a null host and a stage without a running scene are accepted.
 */
#include "StateDump.h"

#include "app/MakeupGlobals.h"
#include "engine/app/Stage.h"
#include "engine/debug/TreeDump.h"
#include "engine/scene/Scene.h"
#include "platform/RecordingHost.h"

namespace {

nlohmann::json hostCalls(const RecordingHost* host) {
  nlohmann::json calls = nlohmann::json::array();
  // Made with array(), so no host gives [] rather than null.
  if (!host) return calls;
  for (const RecordingHost::Call& c : host->calls()) {
    calls.push_back({{"method", c.method}, {"frame", c.frame}, {"seconds", c.seconds}});
  }
  return calls;
}

nlohmann::json globals() {
  nlohmann::json out = nlohmann::json::object();
  for (const MakeupGlobal& g : kMakeupGlobals) out[g.name] = *g.value;
  return out;
}

}  // namespace

// The screen class is the scene's layer; the scene itself is only its holder.
std::string runningScreenName(const engine::Stage& stage) {
  const engine::Scene* scene = stage.runningScene();
  if (!scene) return "";
  // Only the first child counts: with children A and B, the result is A's class name.
  if (!scene->children().empty()) return scene->children().front()->className();
  return scene->className();
}

nlohmann::json dumpGameState(engine::Stage& stage, const RecordingHost* host) {
  // Being const, tree can only be read below, so its "scene" key must already exist.
  const nlohmann::json tree = engine::dumpTree(stage);
  return {
      {"time", {{"seconds", stage.seconds()}, {"frames", stage.frame()}}},
      {"scene", runningScreenName(stage)},
      {"tree", tree["scene"]},
      {"audio", stage.audio().requestsJson()},
      {"host", hostCalls(host)},
      {"banner", bannerName(host ? host->shownBanner() : Banner::None)},
      {"settings", {{"SoundOn", stage.settings().getBool("SoundOn")}}},
      {"globals", globals()},
  };
}
