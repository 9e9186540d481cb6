/*
 * Turns raw finger events into touches for the running scene's listeners, following one finger at
 * a time. The first finger down becomes the primary one, and the scene generation is noted with
 * it. Its later events are dispatched only while that generation still holds, so a new scene does
 * not receive the tail of an old touch. Other fingers are tracked, but not dispatched.
 */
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
  // View points count y downwards from the top, locations upwards from the bottom: in a 600-high
  // window, view y 100 becomes 500.
  t.location = {view.x, height - view.y};
  return t;
}

// A listener with its node, both held for the length of one dispatch: a handler may remove
// another listener's node, which must then hear nothing (and not be freed under it).
struct Receiver {
  Ptr<Node> node;
  Ptr<TouchListener> listener;
};

// Front-most first: the reverse of draw order.
std::vector<Receiver> receiversByPriority(Scene& scene) {
  std::vector<Receiver> ordered;
  scene.forEachInDrawOrder(
      [&ordered](Node& node) {
        for (const auto& l : node.touchListeners()) ordered.push_back({Ptr<Node>(&node), l});
      },
      false);
  std::reverse(ordered.begin(), ordered.end());
  return ordered;
}

// The reference points into the listener, which must stay alive while the handler is used; the
// Receiver sees to that.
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
  // A finger that joins others is not promoted later. With 1 and 2 down, lifting 1 and pressing 3
  // dispatches nothing for 3, since 2 is still held.
  if (!first) return;
  primary_ = id;
  const Stage* stage = Stage::current();
  primaryGeneration_ = stage ? stage->sceneGeneration() : 0;
  dispatch(TouchPhase::Began, makeTouch(id, view));
}

void TouchDispatcher::moved(int id, Vec2 view) {
  auto it = active_.find({id, {}});
  if (it == active_.end()) return;
  // Set elements cannot be changed in place, so the new position replaces the old entry.
  active_.erase(it);
  active_.insert({id, view});
  if (id == primary_ && onItsScene()) dispatch(TouchPhase::Moved, makeTouch(id, view));
}

void TouchDispatcher::ended(int id, Vec2 view) { finish(TouchPhase::Ended, id, view); }

void TouchDispatcher::cancelled(int id, Vec2 view) { finish(TouchPhase::Cancelled, id, view); }

void TouchDispatcher::finish(TouchPhase phase, int id, Vec2 view) {
  if (active_.erase({id, {}}) == 0 || id != primary_) return;
  // Cleared before dispatching, so a handler that calls back in finds this touch already over.
  primary_ = -1;
  if (onItsScene()) dispatch(phase, makeTouch(id, view));
}

bool TouchDispatcher::onItsScene() const {
  const Stage* stage = Stage::current();
  return stage && stage->sceneGeneration() == primaryGeneration_;
}

void TouchDispatcher::cancelAll() {
  // Works on a copy, because cancelled() erases from active_ as it goes.
  const auto downs = std::vector<Active>(active_.begin(), active_.end());
  for (const Active& a : downs) cancelled(a.id, a.lastView);
}

void TouchDispatcher::dispatch(TouchPhase phase, const Touch& touch) {
  Stage* stage = Stage::current();
  if (!stage || !stage->runningScene()) return;
  // Keeps the scene alive even if a handler replaces it.
  Ptr<Scene> scene(stage->runningScene());
  const uint64_t generation = stage->sceneGeneration();
  const TouchList touches{touch};
  for (const Receiver& r : receiversByPriority(*scene)) {
    // Once a handler has switched scenes, nothing more of this touch reaches the old one.
    if (stage->sceneGeneration() != generation) return;
    // Checked at each turn, since an earlier handler may have stopped this node or disabled its
    // listener.
    if (!r.node->isRunning() || !r.listener->isEnabled()) continue;
    const auto& handler = handlerFor(*r.listener, phase);
    if (handler) handler(touches);
  }
}

}  // namespace engine
