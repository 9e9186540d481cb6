// The spa's steps stage by stage — the code a tool is in hand under, the code once its step
// is done, the praise it earns — and the eye pads and cucumber slices, with the look-ups the
// touch handlers make in them.
#include <cassert>

#include "spa/Spa.h"

// By stage, the code each tool runs under in hand and once done, and the praise it earns.
std::span<const SpaStepRow> Spa::stepRows() {
  using enum SpaTool;
  using namespace spa_code;
  constexpr engine::Vec2 kEyes{384, 512};
  // One row a line, as the table of codes and praise reads.
  // clang-format off
  static const SpaStepRow kRows[] = {
      {.stages = {1, 1}, .tool = Soap, .held = kCoatInHand, .done = kCoatDone, .praise = "Awesome.mp3"},
      {.stages = {2, 2}, .tool = Brush, .held = kCoatInHand, .done = kCoatDone, .praise = "Superb.mp3"},
      {.stages = {3, 3}, .tool = Brush, .held = kCoatInHand, .done = kCoatDone, .praise = "Great.mp3"},
      {.stages = {4, 4}, .tool = Brush, .held = kCoatInHand, .done = kCoatDone, .praise = "perfect.mp3"},
      {.stages = {1, 1}, .tool = Shower, .held = kShowerInHand, .done = kShowerDone, .praise = "Wow.mp3", .dirtWashed = 3},
      {.stages = {2, 2}, .tool = Shower, .held = kShowerInHand, .done = kShowerDone, .praise = "Wow.mp3", .dirtWashed = 1},
      {.stages = {3, 3}, .tool = Shower, .held = kShowerInHand, .done = kShowerDone, .praise = "Wow.mp3", .dirtWashed = 2},
      {.stages = {4, 4}, .tool = Shower, .held = kShowerInHand, .done = kShowerDone, .praise = "Wow.mp3", .dirtWashed = 0},
      {.stages = {1, 4}, .tool = Towel, .held = kTowelInHand, .done = kTowelDone, .praise = "Welldone.mp3"},
      {.stages = {5, 5}, .tool = Tweezers, .held = kTweezers, .done = kNone, .praise = "Excellent.mp3", .burstAt = kEyes},
      {.stages = {5, 5}, .tool = Remover, .held = kRemover, .done = kNone, .praise = "thatsGreat.mp3", .burstAt = kEyes},
      {.stages = {6, 6}, .tool = Steamer, .held = kSteamer, .done = kNone, .praise = "Awesome.mp3"},
      {.stages = {6, 6}, .tool = Towel, .held = kLastTowel, .done = kTowelDone, .praise = "fantastic.mp3"},
  };
  // clang-format on
  return kRows;
}

std::span<const SpaPieceRow> Spa::pieceRows() {
  using namespace spa_code;
  static const SpaPieceRow kRows[] = {
      {.stage = 5,
       .code = kPieceA,
       .piece = &Spa::eyePadA,
       .target = &Spa::eyePadTargetA,
       .panelScale = 1,
       .pulseScale = 0.8,
       .slot = {154, 126},
       .praise = "Awesome.mp3"},
      {.stage = 5,
       .code = kPieceB,
       .piece = &Spa::eyePadB,
       .target = &Spa::eyePadTargetB,
       .panelScale = 1,
       .pulseScale = 0.8,
       .slot = {202, 132},
       .praise = "Awesome.mp3"},
      {.stage = 6,
       .code = kPieceA,
       .piece = &Spa::cucumberA,
       .target = &Spa::cucumberTargetA,
       .panelScale = 1.5,
       .pulseScale = 1.1,
       .slot = {145, 128},
       .praise = "perfect.mp3"},
      {.stage = 6,
       .code = kPieceB,
       .piece = &Spa::cucumberB,
       .target = &Spa::cucumberTargetB,
       .panelScale = 1.5,
       .pulseScale = 1.1,
       .slot = {206, 128},
       .praise = "perfect.mp3"},
  };
  return kRows;
}

const SpaPieceRow& Spa::pieceRow(int index) {
  const std::span<const SpaPieceRow> rows = pieceRows();
  assert(index >= 0 && static_cast<std::size_t>(index) < rows.size() && "a piece index names a row");
  return rows[static_cast<std::size_t>(index)];
}

const SpaStepRow* Spa::heldStep() const {
  for (const SpaStepRow& row : stepRows()) {
    if (row.stages.hold(stage) && row.held == activeTool) return &row;
  }
  return nullptr;
}

int Spa::heldPiece() const {
  const std::span<const SpaPieceRow> rows = pieceRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].stage == stage && rows[i].code == activeTool) return static_cast<int>(i);
  }
  return -1;
}
