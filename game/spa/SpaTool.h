// SpaTool: what the finger holds at the spa. The same `activeTool` number means a different
// tool in different stages, so each step row names its stages and its code.
#pragma once

#include <cstddef>

// The tools that are picked up from the panel and carry the rubbing probe.
enum class SpaTool { Soap, Brush, Shower, Towel, Steamer, Tweezers, Remover };
inline constexpr std::size_t kSpaToolCount = static_cast<std::size_t>(SpaTool::Remover) + 1;

namespace spa_code {
inline constexpr int kNone = 0;
// Stages 1 to 4.
inline constexpr int kCoatInHand = 1;  // soap in stage 1, brush in 2 to 4
inline constexpr int kCoatDone = 2;
inline constexpr int kShowerInHand = 3;
inline constexpr int kShowerDone = 4;
inline constexpr int kTowelInHand = 5;
inline constexpr int kTowelDone = 6;
// Stages 5 and 6: the two eye pads or the two cucumber slices.
inline constexpr int kPieceA = 1;
inline constexpr int kPieceB = 2;
// Stage 5.
inline constexpr int kTweezers = 3;
inline constexpr int kRemover = 4;
// Stage 6.
inline constexpr int kSteamer = 3;
inline constexpr int kLastTowel = 4;
// Any stage: let go before the step was done.
inline constexpr int kTriedEarly = 1000;
}  // namespace spa_code

// Stage-5 and stage-6 pieces, in pairs: 0, 1 the eye pads, 2, 3 the cucumber slices.
inline constexpr int kFirstPad = 0;
inline constexpr int kFirstSlice = 2;
