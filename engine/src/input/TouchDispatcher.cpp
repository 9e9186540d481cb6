/*
 * Turns raw presses into touch events for the listeners of a scene's nodes. Presses are tracked in
 * active_, but just one at a time, the primary, is delivered: the one that began while no other
 * was down. Its began event gathers the owners, the listeners that were told of it, and its moves
 * and its end go to those owners. A change of scene empties that list, so listeners of the old
 * scene hear no more of the press.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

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

TouchDispatcher::TouchDispatcher(std::function<float()> viewHeight) : viewHeight_(std::move(viewHeight)) {}

// View y counts down from the top, location y up from the bottom: with a height of 640, view y 100
// becomes 540.
Touch TouchDispatcher::makeTouch(int id, Vec2 view) const {
  Touch t;
  t.id = id;
  t.viewPoint = view;
  const float height = viewHeight_ ? viewHeight_() : 0.0f;
  t.location = {view.x, height - view.y};
  return t;
}

void TouchDispatcher::deliverTo(Scene* scene) {
  if (scene != scene_) owners_.clear();
  scene_ = scene;
}

void TouchDispatcher::began(int id, Vec2 view) {
  // Entries are found by id alone; the empty point is filler.
  if (active_.contains({id, {}})) return;
  const bool first = active_.empty();
  active_.insert({id, view});
  // A later finger is tracked but does not take over when the primary lifts; all must be up before
  // a new press is delivered.
  if (!first) return;
  primary_ = id;
  owners_.clear();
  deliverBegan(makeTouch(id, view));
}

void TouchDispatcher::moved(int id, Vec2 view) {
  auto it = active_.find({id, {}});
  if (it == active_.end()) return;
  // Set elements cannot be changed in place, so the entry is replaced to keep the point that
  // cancelAll() reports.
  active_.erase(it);
  active_.insert({id, view});
  if (id == primary_) deliverToOwners(TouchPhase::Moved, makeTouch(id, view));
}

void TouchDispatcher::ended(int id, Vec2 view) { finish(TouchPhase::Ended, id, view); }

void TouchDispatcher::cancelled(int id, Vec2 view) { finish(TouchPhase::Cancelled, id, view); }

void TouchDispatcher::finish(TouchPhase phase, int id, Vec2 view) {
  if (active_.erase({id, {}}) == 0 || id != primary_) return;
  primary_ = -1;
  deliverToOwners(phase, makeTouch(id, view));
  owners_.clear();
}

void TouchDispatcher::cancelAll() {
  // A copy, since cancelled() erases from active_.
  const auto downs = std::vector<Active>(active_.begin(), active_.end());
  for (const Active& a : downs) cancelled(a.id, a.lastView);
}

void TouchDispatcher::deliverBegan(const Touch& touch) {
  if (!scene_) return;
  // Keeps the scene alive until the loop is over, even if a handler switches scenes.
  Ptr<Scene> scene(scene_);
  // Front-most first: the reverse of draw order.
  std::vector<Receiver> ordered;
  scene->forEachInDrawOrder(
      [&ordered](Node& node) {
        for (const auto& l : node.touchListeners()) ordered.push_back({Ptr<Node>(&node), l});
      },
      false);
  std::reverse(ordered.begin(), ordered.end());
  for (const Receiver& r : ordered) {
    // A node an earlier handler removed, or a whole scene stopped by a switch it asked for,
    // hears nothing more.
    if (!r.node->isRunning() || !r.listener->isEnabled()) continue;
    // Recorded before the call, so a handler that cancels the press from inside it gets its own
    // cancelled event.
    owners_.push_back(r);
    call(r, TouchPhase::Began, touch);
  }
}

void TouchDispatcher::deliverToOwners(TouchPhase phase, const Touch& touch) {
  // A copy: a handler may end the press (cancelAll) or the scene (deliverTo) under us.
  const std::vector<Receiver> owners = owners_;
  for (const Receiver& r : owners) {
    if (!r.node->isRunning()) continue;
    // A listener switched off hears no moves meanwhile, but it still hears its press end.
    if (phase == TouchPhase::Moved && !r.listener->isEnabled()) continue;
    call(r, phase, touch);
  }
}

void TouchDispatcher::call(const Receiver& r, TouchPhase phase, const Touch& touch) {
  const auto& handler = handlerFor(*r.listener, phase);
  if (!handler) return;
  ++depth_;
  handler(TouchList{touch});
  --depth_;
}

}  // namespace engine
