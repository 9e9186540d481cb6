// Instant actions: show, hide, remove-self and call-backs.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/actions/Action.h"

namespace engine {

class Show : public InstantAction {
 public:
  static Show* create() { return make<Show>(); }
  std::string describe() const override { return "Show"; }

 protected:
  void perform() override;
};

class Hide : public InstantAction {
 public:
  static Hide* create() { return make<Hide>(); }
  std::string describe() const override { return "Hide"; }

 protected:
  void perform() override;
};

// Removes the target from its parent, with clean-up.
class RemoveSelf : public InstantAction {
 public:
  static RemoveSelf* create() { return make<RemoveSelf>(); }
  std::string describe() const override { return "RemoveSelf"; }

 protected:
  void perform() override;
};

// Calls a function once. CallFunc::create(this, &Class::Method, args...) binds a member function.
class CallFunc : public InstantAction {
 public:
  static CallFunc* create(std::function<void()> fn) { return make<CallFunc>(std::move(fn)); }
  // The arguments are copied when the action is made, as the member's parameter types.
  // (Left as written: this formatter version cannot lay out a requires-clause.)
  // clang-format off
  template <class T, class... Params, class... Args>
    requires(sizeof...(Params) == sizeof...(Args))
  static CallFunc* create(T* object, void (T::*member)(Params...), Args&&... args) {
    return create([object, member, ... bound = std::decay_t<Params>(std::forward<Args>(args))] {
      (object->*member)(bound...);
    });
  }
  // clang-format on
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  std::string describe() const override { return "CallFunc"; }

 protected:
  void perform() override;

 private:
  std::function<void()> fn_;
};

}  // namespace engine
