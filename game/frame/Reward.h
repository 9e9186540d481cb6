// Reward: the praise for a finished step or a chosen item — a particle burst with its
// sparkle sound, then a spoken praise after a delay. The praise runs under its own action
// tag on the screen, so it can be cancelled without cancelling a touch lock's release.
#pragma once

#include "engine/math/Vec2.h"

class ScreenLayer;

struct RewardLook {
  const char* plist = "bl.plist";
  const char* sound = "particle.mp3";
};

class Reward {
 public:
  static constexpr int kPraiseTag = 9102;
  // A screen's own sparkle that the frame's burst sounds a step later (the spa's).
  static constexpr int kBurstSoundTag = 9103;

  // CallPartical at `point` (layer space) and the sparkle sound.
  static void burst(ScreenLayer& screen, engine::Vec2 point, const RewardLook& look = {});
  // `praise` (null: none) `delay` seconds from now, under kPraiseTag on the screen.
  static void praise(ScreenLayer& screen, const char* praise, double delay);
  // burst() then praise().
  static void give(ScreenLayer& screen, engine::Vec2 point, const char* praise, double delay,
                   const RewardLook& look = {});
  // Stops every pending praise of the screen, and nothing else.
  static void cancelPraise(ScreenLayer& screen);
};
