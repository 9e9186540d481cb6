// SlideIn: how panel items arrive — past their rest point, back a little beyond it, then onto
// it. The overshoot is in window pixels, the same on every window.
#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

inline constexpr float kSlideOvershoot = 20.0f;
inline constexpr double kSlideApproachSeconds = 0.5;
inline constexpr double kSlideSettleSeconds = 0.15;
inline constexpr double kSlideSeconds = kSlideApproachSeconds + 2 * kSlideSettleSeconds;

// The three moves to `rest` (window point): rest + (20, 0) in 0.5 s, rest - (20, 0) in
// 0.15 s, rest in 0.15 s.
engine::Action* createSlideIn(engine::Vec2 rest);
// Puts `node` at `start` and runs the slide to `rest` on it.
void slideIn(engine::Node& node, engine::Vec2 start, engine::Vec2 rest);
