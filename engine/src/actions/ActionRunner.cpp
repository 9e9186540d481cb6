#include "engine/actions/ActionRunner.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
// Stopping reaches into the action too, so a sequence being stepped right now ends at once.
void stopEntry(auto& entry) {
  entry.removed = true;
  entry.action->stop();
}
}  // namespace

void ActionRunner::add(Node* target, Action* action, uint64_t frame) {
  if (!target || !action) return;
  action->start(target);
  entries_.push_back({target, Ptr<Action>(action), frame, false});
}

void ActionRunner::remove(Node* target, Action* action) {
  for (auto& e : entries_) {
    if (!e.removed && e.target == target && e.action.get() == action) stopEntry(e);
  }
  if (!updating_) compact();
}

void ActionRunner::removeAll(Node* target) {
  bool any = false;
  for (auto& e : entries_) {
    if (!e.removed && e.target == target) {
      stopEntry(e);
      any = true;
    }
  }
  if (any && !updating_) compact();
}

void ActionRunner::removeByTag(Node* target, int tag) {
  bool any = false;
  for (auto& e : entries_) {
    if (!e.removed && e.target == target && e.action->tag() == tag) {
      stopEntry(e);
      any = true;
    }
  }
  if (any && !updating_) compact();
}

Action* ActionRunner::findByTag(const Node* target, int tag) const {
  for (const auto& e : entries_) {
    if (!e.removed && e.target == target && e.action->tag() == tag) return e.action.get();
  }
  return nullptr;
}

std::size_t ActionRunner::countFor(const Node* target) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [target](const Entry& e) { return !e.removed && e.target == target; }));
}

std::vector<const Action*> ActionRunner::actionsOf(const Node* target) const {
  std::vector<const Action*> out;
  for (const auto& e : entries_) {
    if (!e.removed && e.target == target) out.push_back(e.action.get());
  }
  return out;
}

std::size_t ActionRunner::size() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionRunner::update(double dt, uint64_t frame) {
  updating_ = true;
  // Actions started during this pass join at the end and wait for the next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].removed || entries_[i].startFrame >= frame) continue;
    if (!entries_[i].target->isRunning() || entries_[i].target->shownFrame() >= frame) continue;
    // Held for the step: it may start actions (growing the vector) or drop this node's last
    // owner (a remove-self); the node then goes when the step is over.
    Ptr<Action> action = entries_[i].action;
    Ptr<Node> keepAlive(entries_[i].target);
    if (action->step(dt) >= 0) entries_[i].removed = true;
  }
  updating_ = false;
  compact();
}

void ActionRunner::clear() {
  if (updating_) {
    for (auto& e : entries_) stopEntry(e);
    return;
  }
  // Releasing actions may destroy nodes (held by call-backs), whose destructors come back here:
  // move out first.
  std::vector<Entry> old;
  old.swap(entries_);
}

void ActionRunner::compact() {
  if (std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; })) return;
  std::vector<Entry> dropped;
  auto keep = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; });
  std::move(keep, entries_.end(), std::back_inserter(dropped));
  entries_.erase(keep, entries_.end());
  // `dropped` releases its actions here, after the list is consistent again.
}

}  // namespace engine
