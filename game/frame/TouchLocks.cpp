/*
 * Every lock takes the next number, and release() opens the gate for the newest number alone, so a
 * late release changes nothing. With locks 1 and 2 taken, release(1) returns false and release(2)
 * opens.
 */
#include "frame/TouchLocks.h"

#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/core/Log.h"

int TouchLocks::lock() {
  ++newest_;
  open_ = false;
  return newest_;
}

bool TouchLocks::release(int number) {
  if (number != newest_) {
    engine::logDebug("touch", "lock " + std::to_string(number) + " released after newer lock " +
                                  std::to_string(newest_) + "; touch stays off");
    return false;
  }
  open_ = true;
  return true;
}

void TouchLocks::releaseAfter(engine::Node& runner, int number, double seconds) {
  // The callback holds a bare `this`, so these locks must outlive the action; stopping the action
  // leaves the number unreleased.
  runner.runAction(engine::Sequence::create({engine::DelayTime::create(seconds),
                                             engine::CallFunc::create([this, number] { release(number); })}),
                   kReleaseTag);
}

int TouchLocks::lockFor(engine::Node& runner, double seconds) {
  const int number = lock();
  releaseAfter(runner, number, seconds);
  return number;
}

void TouchLocks::setEnabledNow(bool enabled) {
  // Either way every earlier lock is stale: its release must not undo this.
  ++newest_;
  open_ = enabled;
}
