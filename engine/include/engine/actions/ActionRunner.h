// ActionRunner: steps every running action once per frame, in the order they were started.
// An action starts advancing on the frame after the one it was started on, and only while its
// node is part of the shown scene. It does not own the nodes: a node nobody else holds is
// freed, and its destructor takes its actions out of the runner.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class ActionRunner {
 public:
  void add(Node* target, Action* action, uint64_t frame);
  void remove(Node* target, Action* action);
  void removeAll(Node* target);
  void removeByTag(Node* target, int tag);
  Action* findByTag(const Node* target, int tag) const;
  std::size_t countFor(const Node* target) const;
  std::vector<const Action*> actionsOf(const Node* target) const;
  std::size_t size() const;
  void update(double dt, uint64_t frame);
  void clear();

 private:
  struct Entry {
    Node* target;
    Ptr<Action> action;
    uint64_t startFrame;
    bool removed;
  };
  void compact();

  std::vector<Entry> entries_;
  bool updating_ = false;
};

}  // namespace engine
