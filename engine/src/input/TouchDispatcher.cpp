#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <vector>

#include "engine/app/Stage.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Touch makeTouch(int id, Vec2 view) {
  Touch t;
  t.id = id;
  t.viewPoint = view;
  const Stage* stage = Stage::current();
  const float height = stage ? stage->windowSizeInPixels().height : 0.0f;
  t.location = {view.x, height - view.y};
  return t;
}

// Front-most first: the reverse of draw order.
std::vector<Ptr<TouchListener>> listenersByPriority(Scene& scene) {
  std::vector<Ptr<TouchListener>> ordered;
  scene.forEachInDrawOrder(
      [&ordered](Node& node) {
        for (const auto& l : node.touchListeners()) ordered.push_back(l);
      },
      false);
  std::reverse(ordered.begin(), ordered.end());
  return ordered;
}

const std::function<void(const TouchList&)>& handlerFor(const TouchListener& l, TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return l.onTouchesBegan;
    case TouchPhase::Moved: return l.onTouchesMoved;
    case TouchPhase::Ended: return l.onTouchesEnded;
    case TouchPhase::Cancelled: break;
  }
  return l.onTouchesCancelled;
}

}  // namespace

void TouchDispatcher::began(int id, Vec2 view) {
  if (active_.contains({id, {}})) return;
  const bool first = active_.empty();
  active_.insert({id, view});
  if (!first) return;
  primary_ = id;
  dispatch(TouchPhase::Began, makeTouch(id, view));
}

void TouchDispatcher::moved(int id, Vec2 view) {
  auto it = active_.find({id, {}});
  if (it == active_.end()) return;
  active_.erase(it);
  active_.insert({id, view});
  if (id == primary_) dispatch(TouchPhase::Moved, makeTouch(id, view));
}

void TouchDispatcher::ended(int id, Vec2 view) { finish(TouchPhase::Ended, id, view); }

void TouchDispatcher::cancelled(int id, Vec2 view) { finish(TouchPhase::Cancelled, id, view); }

void TouchDispatcher::finish(TouchPhase phase, int id, Vec2 view) {
  if (active_.erase({id, {}}) == 0 || id != primary_) return;
  primary_ = -1;
  dispatch(phase, makeTouch(id, view));
}

void TouchDispatcher::cancelAll() {
  const auto downs = std::vector<Active>(active_.begin(), active_.end());
  for (const Active& a : downs) cancelled(a.id, a.lastView);
}

void TouchDispatcher::dispatch(TouchPhase phase, const Touch& touch) {
  Stage* stage = Stage::current();
  if (!stage || !stage->runningScene()) return;
  Ptr<Scene> scene(stage->runningScene());
  const uint64_t generation = stage->sceneGeneration();
  const TouchList touches{touch};
  for (const auto& listener : listenersByPriority(*scene)) {
    // Once a handler has switched scenes, nothing more of this touch reaches the old one.
    if (stage->sceneGeneration() != generation) return;
    if (!listener->isEnabled()) continue;
    const auto& handler = handlerFor(*listener, phase);
    if (handler) handler(touches);
  }
}

}  // namespace engine
