/*
 * Reports the stage's frame, seconds and scene tree as one JSON object; without a running scene,
 * "scene" is null.
 */
#include "engine/debug/TreeDump.h"

#include "engine/app/Stage.h"
#include "engine/scene/Scene.h"

namespace engine {

nlohmann::json dumpTree(const Stage& stage) {
  nlohmann::json out;
  out["frame"] = stage.frame();
  out["seconds"] = stage.seconds();
  out["scene"] = stage.runningScene() ? stage.runningScene()->dump() : nlohmann::json();
  return out;
}

}  // namespace engine
