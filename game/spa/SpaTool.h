// SpaTool: what the finger holds at the spa. The same `activeTool` number means a different
// tool in different stages, so each table row names its stages and its code.
#pragma once

// Tools that carry the rubbing probe.
enum class SpaTool { Soap, Brush, Shower, Towel, Steamer, Tweezers, Remover };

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

// A row of the move or let-go table: in stages firstStage..lastStage with `activeTool` ==
// code, the finger's move or lift calls `act` with `argument`.
template <class Act>
struct ToolRow {
  int firstStage;
  int lastStage;
  int code;
  Act act;
  int argument = 0;
};

// Stage-5 and stage-6 pieces: 0, 1 the eye pads, 2, 3 the cucumber slices.
inline constexpr int kFirstPad = 0;
inline constexpr int kFirstSlice = 2;
