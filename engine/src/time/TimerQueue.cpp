#include "engine/time/TimerQueue.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/time/FrameClock.h"

namespace engine {

void TimerQueue::add(Node* target, std::function<void()> fn, double delay, uint64_t frame) {
  if (!target || !fn) return;
  // Even a zero delay waits for the next update, as a call-back at the head of a sequence does.
  const uint64_t frames = std::max<uint64_t>(1, FrameClock::framesFor(delay));
  entries_.push_back({target, std::move(fn), frames, frame, false});
}

void TimerQueue::cancelAll(const Node* target) {
  for (auto& e : entries_) {
    if (e.target == target) e.done = true;
  }
}

std::size_t TimerQueue::countFor(const Node* target) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [target](const Entry& e) { return !e.done && e.target == target; }));
}

std::size_t TimerQueue::size() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.done; }));
}

void TimerQueue::update(uint64_t frame) {
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].done || entries_[i].startFrame >= frame) continue;
    if (!entries_[i].target->isRunning() || entries_[i].target->shownFrame() >= frame) continue;
    if (--entries_[i].framesLeft > 0) continue;
    entries_[i].done = true;
    // Moved out: the call may add timers, which can reallocate the list.
    std::function<void()> fn = std::move(entries_[i].fn);
    Ptr<Node> keepAlive(entries_[i].target);
    fn();
  }
  std::erase_if(entries_, [](const Entry& e) { return e.done; });
}

void TimerQueue::clear() { entries_.clear(); }

}  // namespace engine
