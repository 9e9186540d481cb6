// FadeTo: a node's opacity from what it has at the start to a target, over a duration.
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

class FadeTo : public IntervalAction {
 public:
  static FadeTo* create(double duration, uint8_t opacity) { return make<FadeTo>(duration, opacity); }
  FadeTo(double duration, uint8_t opacity) : IntervalAction(duration), to_(opacity) {}
  void start(Node* target) override;
  std::string describe() const override { return "FadeTo"; }

 protected:
  void update(double progress) override;

 private:
  uint8_t from_ = 255;
  uint8_t to_;
};

}  // namespace engine
