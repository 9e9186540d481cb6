// TouchLocks: numbered touch locks, the gate a screen's touches pass before its touch rows,
// so overlapping animations can each block input and only the newest one's end opens it
// again. An immediate enable or disable (TouchEnable) overrides every lock.
#pragma once

#include "engine/scene/Node.h"

class TouchLocks {
 public:
  // The tag of the delayed-release actions, so a station can stop its own actions by tag
  // and leave a release alone.
  static constexpr int kReleaseTag = 9101;

  // Closes the gate; the returned number opens it.
  int lock();
  // Opens the gate if `number` is still the newest lock; a stale release changes nothing and
  // says so (false).
  bool release(int number);
  // Releases `number` after `seconds` of `runner`'s running time (frame-exact, an action
  // tagged kReleaseTag on runner).
  void releaseAfter(engine::Node& runner, int number, double seconds);
  // lock() + releaseAfter() on `runner`.
  int lockFor(engine::Node& runner, double seconds);
  // At once, whatever is locked: an enable lifts every lock, a disable counts as a new lock.
  void setEnabledNow(bool enabled);

  // Whether a press beginning now may reach the screen.
  bool enabled() const { return open_; }
  int newest() const { return newest_; }

 private:
  int newest_ = 0;
  bool open_ = true;
};
