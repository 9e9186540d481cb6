#include "frame/Guidance.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "frame/ScreenLayer.h"

void Guidance::attach(ScreenLayer& screen, std::function<GuidanceCues()> cues) {
  screen_ = &screen;
  cues_ = std::move(cues);
  engine::TouchListener* listener = engine::TouchListener::create();
  listener->onTouchesBegan = [this](const engine::TouchList&) { pressBegan(); };
  listener->onTouchesEnded = [this](const engine::TouchList&) { pressEnded(); };
  listener->onTouchesCancelled = [this](const engine::TouchList&) { pressEnded(); };
  // Added after the screen's own listener: a node's later listeners hear a press first, so
  // every control is back at rest before the screen tests what the finger hit.
  screen.addTouchListener(listener);
  startIdleWait();
  refresh();
}

void Guidance::refresh() {
  if (!screen_) return;
  wiggle_.stop();
  // A finger down keeps everything still; the lift settles the pulses.
  if (pressed_) return;
  settlePulses(cues_().pulsing);
}

void Guidance::pressBegan() {
  pressed_ = true;
  screen_->stopActionByTag(kIdleTag);
  stillEverything();
}

void Guidance::pressEnded() {
  pressed_ = false;
  startIdleWait();
  refresh();
}

void Guidance::startIdleWait() {
  screen_->stopActionByTag(kIdleTag);
  screen_->runAction(engine::RepeatForever::create(engine::Sequence::create({
                         engine::DelayTime::create(kIdleSeconds),
                         engine::CallFunc::create([this] { idleBeat(); }),
                     })),
                     kIdleTag);
}

// A beat while touch is off (an animation holds it, the grown-up gate is up) points at
// nothing: the control could not be used then.
void Guidance::idleBeat() {
  if (pressed_ || !screen_->touchLocks().enabled() || screen_->grownUpGate().isOpen()) return;
  engine::Node* next = cues_().next;
  if (next && next->isVisible()) wiggle_.start(next);
}

void Guidance::stillEverything() {
  wiggle_.stop();
  for (Nudge& pulse : pulses_) pulse.stop();
  pulses_.clear();
}

void Guidance::settlePulses(const std::vector<engine::Node*>& wanted) {
  std::erase_if(pulses_, [&wanted](Nudge& pulse) {
    const bool keep = pulse.running() && std::find(wanted.begin(), wanted.end(), pulse.control()) != wanted.end();
    if (!keep) pulse.stop();
    return !keep;
  });
  for (engine::Node* control : wanted) {
    const bool pulsing =
        std::any_of(pulses_.begin(), pulses_.end(), [control](const Nudge& p) { return p.control() == control; });
    if (pulsing || !control) continue;
    pulses_.emplace_back(NudgeKind::Pulse);
    pulses_.back().start(control);
  }
}

nlohmann::json Guidance::describe() const {
  const auto nameOf = [](const engine::Node* node) { return node ? node->name() : std::string(); };
  nlohmann::json pulsing = nlohmann::json::array();
  for (const Nudge& pulse : pulses_) {
    if (pulse.running()) pulsing.push_back(nameOf(pulse.control()));
  }
  return {{"next", cues_ ? nameOf(cues_().next) : ""}, {"wiggling", nameOf(wiggling())}, {"pulsing", pulsing}};
}
