#include "engine/actions/CompositeActions.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {
std::string describeAll(const char* kind, const std::vector<Ptr<Action>>& actions) {
  std::string out = kind;
  out += "(";
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (i) out += ",";
    out += actions[i]->describe();
  }
  return out + ")";
}

std::vector<Ptr<Action>> adopt(std::initializer_list<Action*> actions) {
  std::vector<Ptr<Action>> out;
  for (Action* a : actions) {
    if (a) out.emplace_back(a);
  }
  return out;
}

// A part that took the node out of the shown scene without clean-up pauses the rest until the
// node is shown again, as the runner does between frames.
bool targetLeftScene(const Node* target) { return target && !target->isRunning(); }
}  // namespace

Sequence::Sequence(std::initializer_list<Action*> actions) : actions_(adopt(actions)) {}

void Sequence::start(Node* target) {
  Action::start(target);
  current_ = 0;
  if (!actions_.empty()) actions_[0]->start(target);
}

double Sequence::step(double dt) {
  if (done_) return dt;
  double remaining = dt;
  while (current_ < actions_.size()) {
    const double left = actions_[current_]->step(remaining);
    if (left < 0) return kRunning;
    remaining = left;
    // A part may have stopped us (directly, by a remove-self or by a scene replacement).
    if (done_) return remaining;
    if (++current_ < actions_.size()) actions_[current_]->start(target_);
    if (current_ < actions_.size() && targetLeftScene(target_)) return kRunning;
  }
  done_ = true;
  return remaining;
}

void Sequence::stop() {
  Action::stop();
  for (auto& a : actions_) a->stop();
}

std::string Sequence::describe() const { return describeAll("Sequence", actions_); }

Spawn::Spawn(std::initializer_list<Action*> actions) : actions_(adopt(actions)) {}

void Spawn::start(Node* target) {
  Action::start(target);
  for (auto& a : actions_) a->start(target);
}

double Spawn::step(double dt) {
  if (done_) return dt;
  bool allDone = true;
  double leftover = dt;
  for (auto& a : actions_) {
    if (a->isDone()) continue;
    const double left = a->step(dt);
    if (done_) return left < 0 ? dt : left;
    if (left < 0) {
      allDone = false;
    } else {
      leftover = std::min(leftover, left);
    }
  }
  if (!allDone) return kRunning;
  done_ = true;
  return leftover;
}

void Spawn::stop() {
  Action::stop();
  for (auto& a : actions_) a->stop();
}

std::string Spawn::describe() const { return describeAll("Spawn", actions_); }

void RepeatForever::start(Node* target) {
  Action::start(target);
  inner_->start(target);
}

void RepeatForever::stop() {
  Action::stop();
  inner_->stop();
}

double RepeatForever::step(double dt) {
  if (done_) return dt;
  double left = inner_->step(dt);
  // Each finished cycle restarts with the time it did not use. A cycle that uses no time at
  // all runs once per frame instead of spinning.
  double budget = dt;
  while (left >= 0) {
    if (done_) return left;
    inner_->start(target_);
    if (targetLeftScene(target_)) break;
    if (left >= budget) break;
    budget = left;
    left = inner_->step(left);
  }
  return kRunning;
}

}  // namespace engine
