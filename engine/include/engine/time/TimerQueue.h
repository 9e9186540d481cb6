// TimerQueue: one-shot timers bound to a node. They count whole frames of running time, so a
// timer fires on the same frame as a delay action of the same length, and are dropped when
// their node is cleaned up or destroyed, so they never fire on a dead node.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Node;

class TimerQueue {
 public:
  void add(Node* target, std::function<void()> fn, double delay, uint64_t frame);
  // Seconds only as a double: a float's binary tail would read as a later frame.
  void add(Node* target, std::function<void()> fn, float delay, uint64_t frame) = delete;
  void cancelAll(const Node* target);
  std::size_t countFor(const Node* target) const;
  std::size_t size() const;
  void update(uint64_t frame);
  void clear();

 private:
  struct Entry {
    Node* target;
    std::function<void()> fn;
    uint64_t framesLeft;
    uint64_t startFrame;
    bool done;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
