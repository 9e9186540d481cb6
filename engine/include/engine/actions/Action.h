// Action: something a node does over time. step() advances it and reports the time it did
// not use once it has finished, so sequences and repeats pass leftover time on exactly and
// never drift from the frame clock. How long a wait lasts is counted in whole frames (see
// IntervalAction), never by summing seconds.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  static constexpr double kRunning = -1.0;

  // (Re)starts the action on `target`; repeats call it again for every cycle.
  virtual void start(Node* target);
  // Advances by `dt` seconds: a frame (FrameClock::kStep), or the part of one that earlier
  // parts of a sequence left. Returns the unused part of dt (>= 0) once finished, else kRunning.
  virtual double step(double dt) = 0;
  // Ends the action where it stands, and every part of it: a sequence stopped by one of its
  // own call-backs goes no further, not even within the same step. start() runs it afresh.
  virtual void stop() { done_ = true; }
  bool isDone() const { return done_; }
  Node* target() const { return target_; }
  // A number to find or stop the action by on its node (Node::getActionByTag); -1 is none.
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  // Short name for dumps and logs ("MoveTo", "Sequence(MoveTo,CallFunc)").
  virtual std::string describe() const = 0;

 protected:
  Node* target_ = nullptr;
  int tag_ = -1;
  bool done_ = false;
};

// An action with a duration; subclasses apply progress 0..1 (1 on its last step). Started on
// a frame of its own, it lasts FrameClock::framesFor(duration) frames, as a timer of the same
// length does. Started within a frame that an earlier part of a sequence did not use up, that
// rest of the frame is its first step, and it lasts the whole frames that cover the rest of
// its duration.
class IntervalAction : public Action {
 public:
  explicit IntervalAction(double duration) : duration_(duration < 0 ? 0 : duration) {}
  void start(Node* target) override;
  double step(double dt) override;
  double duration() const { return duration_; }

 protected:
  virtual void update(double progress) = 0;

 private:
  uint64_t stepsFor(double firstStep) const;

  double duration_;
  double elapsed_ = 0;
  uint64_t steps_ = 0;
  uint64_t stepsNeeded_ = 0;
};

// An action that happens at once, on its first step.
class InstantAction : public Action {
 public:
  double step(double dt) override;

 protected:
  virtual void perform() = 0;
};

}  // namespace engine
