// Composite actions: one after another, all at once, and forever.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Groups child actions so that a runner can start, step and stop them as one. Each class takes raw
// pointers and keeps them in Ptr fields, so the children outlive the orphan pool's drain for as
// long as the group does. Sequence also carries a position among its children, which Spawn does
// without.
class Sequence : public Action {
 public:
  static Sequence* create(std::initializer_list<Action*> actions) { return make<Sequence>(actions); }
  explicit Sequence(std::initializer_list<Action*> actions);
  void start(Node* target) override;
  void stop() override;
  double step(double dt) override;
  std::string describe() const override;

 private:
  std::vector<Ptr<Action>> actions_;
  std::size_t current_ = 0;
};

class Spawn : public Action {
 public:
  static Spawn* create(std::initializer_list<Action*> actions) { return make<Spawn>(actions); }
  explicit Spawn(std::initializer_list<Action*> actions);
  void start(Node* target) override;
  void stop() override;
  double step(double dt) override;
  std::string describe() const override;

 private:
  std::vector<Ptr<Action>> actions_;
};

class RepeatForever : public Action {
 public:
  static RepeatForever* create(Action* inner) { return make<RepeatForever>(inner); }
  // `inner` must not be null, because describe() calls straight through it.
  explicit RepeatForever(Action* inner) : inner_(inner) {}
  void start(Node* target) override;
  void stop() override;
  double step(double dt) override;
  std::string describe() const override { return "RepeatForever(" + inner_->describe() + ")"; }

 private:
  Ptr<Action> inner_;
};

}  // namespace engine
