// FrameAnimation: shows image files one after another at a fixed delay; keeps the last one.
#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class FrameAnimation : public IntervalAction {
 public:
  static FrameAnimation* create(std::vector<std::string> files, double delayPerFrame) {
    return make<FrameAnimation>(std::move(files), delayPerFrame);
  }
  FrameAnimation(std::vector<std::string> files, double delayPerFrame);
  void start(Node* target) override;
  std::string describe() const override { return "FrameAnimation"; }

 protected:
  void update(double progress) override;

 private:
  std::vector<std::string> files_;
  std::size_t shown_ = 0;
  bool anyShown_ = false;
};

}  // namespace engine
