#include "engine/actions/CompositeActions.h"

#include <algorithm>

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
    // A child may have ended the target's life in the scene (RemoveSelf) or stopped us.
    if (done_) return remaining;
    if (++current_ < actions_.size()) actions_[current_]->start(target_);
  }
  done_ = true;
  return remaining;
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

std::string Spawn::describe() const { return describeAll("Spawn", actions_); }

void RepeatForever::start(Node* target) {
  Action::start(target);
  inner_->start(target);
}

double RepeatForever::step(double dt) {
  double left = inner_->step(dt);
  // Each finished cycle restarts with the time it did not use. A cycle that uses no time at
  // all runs once per frame instead of spinning.
  double budget = dt;
  while (left >= 0) {
    inner_->start(target_);
    if (left >= budget) break;
    budget = left;
    left = inner_->step(left);
  }
  return kRunning;
}

}  // namespace engine
