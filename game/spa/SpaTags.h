// Action tags of the spa's tools, so one kind of motion can be stopped or replaced without
// stopping the others on the same sprite.
#pragma once

namespace spa_tag {
// The 0.4 s slide of the tweezers or the remover back to the panel.
inline constexpr int kSlideHome = 9301;
// The "take me too" pulse of the eye pad or slice still on the tray.
inline constexpr int kPiecePulse = 9302;
}  // namespace spa_tag
