/*
 * Shows a list of image files in turn on a sprite, sharing the duration equally; targets that are
 * not a Sprite are left alone.
 */
#include "engine/actions/FrameAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {

FrameAnimation::FrameAnimation(std::vector<std::string> files, double delayPerFrame)
    : IntervalAction(delayPerFrame * static_cast<double>(files.size())), files_(std::move(files)) {}

void FrameAnimation::start(Node* target) {
  IntervalAction::start(target);
  anyShown_ = false;
  shown_ = 0;
}

void FrameAnimation::update(double progress) {
  if (files_.empty()) return;
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (!sprite) return;
  const double n = static_cast<double>(files_.size());
  // The 1e-9 absorbs rounding just below a boundary; min() holds the last image, since 4 files at
  // progress 1 give index 4.
  const auto index = std::min(files_.size() - 1, static_cast<std::size_t>(std::floor(progress * n + 1e-9)));
  if (anyShown_ && index == shown_) return;
  sprite->setTexture(files_[index]);
  shown_ = index;
  anyShown_ = true;
}

}  // namespace engine
