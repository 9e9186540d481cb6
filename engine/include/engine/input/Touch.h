// Touch: one finger (or the mouse) as the scene sees it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

class Node;

struct Touch {
  int id = 0;
  Vec2 viewPoint;  // window pixels, origin top left
  Vec2 location;   // world coordinates, origin bottom left

  Vec2 getLocationInView() const { return viewPoint; }
  Vec2 getLocation() const { return location; }
};

using TouchList = std::vector<Touch>;

// An all-at-once listener: each phase receives every touch that changed in it.
// Dispatch goes front-most node first (scene-graph priority).
class TouchListener : public Ref {
 public:
  static TouchListener* create() { return make<TouchListener>(); }

  std::function<void(const TouchList&)> onTouchesBegan;
  std::function<void(const TouchList&)> onTouchesMoved;
  std::function<void(const TouchList&)> onTouchesEnded;
  std::function<void(const TouchList&)> onTouchesCancelled;

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

 private:
  bool enabled_ = true;
};

}  // namespace engine
