/*
 * Gives each new scene and layer the window's size in pixels, or a default Size without a stage.
 */
#include "engine/scene/Scene.h"

#include "engine/app/Stage.h"

namespace engine {
namespace {
Size windowSize() {
  Stage* stage = Stage::current();
  return stage ? stage->windowSizeInPixels() : Size{};
}
}  // namespace

Scene::Scene() { setContentSize(windowSize()); }
Layer::Layer() { setContentSize(windowSize()); }

}  // namespace engine
