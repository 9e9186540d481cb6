// TouchLocks: numbered touch locks over a screen's listener, so overlapping animations can
// each block input and only the newest one's end gives it back. An immediate enable or
// disable (TouchEnable) overrides every lock; a sealed screen (one being left) stays off.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

class TouchLocks {
 public:
  // The tag of the delayed-release actions, so a station can stop its own actions by tag
  // and leave a release alone.
  static constexpr int kReleaseTag = 9101;

  void attach(engine::TouchListener* listener) { listener_ = listener; }

  // Disables touch; the returned number releases it.
  int lock();
  // Enables touch if `number` is still the newest lock; a stale release changes nothing and
  // says so (false).
  bool release(int number);
  // Releases `number` after `seconds` of `runner`'s running time (frame-exact, an action
  // tagged kReleaseTag on runner).
  void releaseAfter(engine::Node& runner, int number, double seconds);
  // lock() + releaseAfter() on `runner`.
  int lockFor(engine::Node& runner, double seconds);
  // At once, whatever is locked: an enable lifts every lock, a disable counts as a new lock.
  void setEnabledNow(bool enabled);
  // From now on nothing enables touch again: the screen is being replaced.
  void seal();

  bool enabled() const;
  bool sealed() const { return sealed_; }
  int newest() const { return newest_; }

 private:
  void apply(bool enabled);

  engine::TouchListener* listener_ = nullptr;
  int newest_ = 0;
  bool sealed_ = false;
};
