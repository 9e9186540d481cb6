// The spa's tools as rows: what each one is, the steps it does stage by stage with their
// praise, and the eye pieces. A new tool is one tool row, its steps and its place in the
// pick-up order.
#include <cassert>

#include "spa/Spa.h"
#include "spa/SpaTags.h"

std::span<const SpaToolRow> Spa::toolRows() {
  using enum SpaTool;
  // In the order of SpaTool, so a tool finds its row by its number.
  static constexpr SpaToolRow kRows[] = {
      {.tool = Soap, .thumb = &Spa::soapThumb, .held = &Spa::soapInHand,
       .heldZ = 1, .heldImage = "Soap_Thumb2.png", .startsCoat = true,
       .probe = {.scale = 15, .offset = {2, 20}}, .eyeReference = &Spa::soapFoam, .rub = &Spa::rubOn,
       .restImage = "Soap_Thumb1.png", .finished = &Spa::faceDone, .lowerWhenDone = true},
      {.tool = Brush, .thumb = &Spa::brushThumb, .held = &Spa::brushInHand,
       .heldZ = 1, .hidesThumb = true, .alsoStill = &Spa::maskThumb, .startsCoat = true,
       .probe = {.scale = 13, .offset = {2, 50}}, .eyeReference = &Spa::faceMask, .rub = &Spa::rubOn,
       .finished = &Spa::faceDone, .lowerWhenDone = true},
      {.tool = Shower, .thumb = &Spa::showerThumb, .held = &Spa::showerHead,
       .heldZ = 1, .hidesThumb = true, .loopSound = "shower.mp3", .loopEvery = 0.9,
       .silence = {.onPickUp = true, .onLetGo = true},
       .probe = {.scale = 15, .offset = {-20, 10}}, .pipe = &Spa::showerPipe, .pipeAt = {2, -350},
       .emitterAt = engine::Vec2{-30, 35}, .eyeReference = &Spa::soapFoam, .rub = &Spa::washOff,
       .finished = &Spa::washedOff, .lowerWhenDone = true, .leavesDrops = true},
      {.tool = Towel, .thumb = &Spa::towelThumb, .held = &Spa::towelInHand,
       .heldZ = 2, .hidesThumb = true, .blinksOnPickUp = true, .silence = {.whenDone = true},
       .probe = {.scale = 15, .offset = {0, 60}}, .eyeReference = &Spa::faceMask, .rub = &Spa::dry,
       .finished = &Spa::faceDone, .lowerWhenDone = true},
      {.tool = Steamer, .thumb = &Spa::steamer, .held = &Spa::steamer,
       .heldZ = 1, .heldImage = "Spa_SteamerUse.png", .silence = {.onPickUp = true, .whenDone = true},
       .probe = {.scale = 15, .offset = {0, 60}}, .emitterAt = engine::Vec2{0, 60}, .eyeReference = &Spa::soapFoam,
       .rub = &Spa::steam,
       .home = SpaHome::Slide, .slot = {333, 162}, .homeSeconds = 0.3, .restImage = "Spa_SteamerThumb.png",
       .finished = &Spa::faceDone, .leavesDrops = true},
      {.tool = Tweezers, .thumb = &Spa::tweezers, .held = &Spa::tweezers,
       .heldImage = "Spa_Twizzer_use2.png",
       .probe = {.scale = 0.95, .offset = {-78, 60}}, .showsProbe = true, .rub = &Spa::pluckUnderProbe,
       .home = SpaHome::Fly, .slot = {343, 120}, .homeSeconds = 0.4, .restImage = "Spa_Twizzer_Thumb.png",
       .finished = &Spa::allPlucked, .whenDone = &Spa::bringBackHair},
      {.tool = Remover, .thumb = &Spa::pimpleTool, .held = &Spa::pimpleTool,
       .heldImage = "Pimple_Use.png", .afterPickUp = &Spa::hintFirstPimple,
       .probe = {.scale = 0.6, .offset = {-87, 35}}, .tilt = 20, .rub = &Spa::popUnderProbe,
       .home = SpaHome::Fly, .slot = {485, 120}, .homeSeconds = 0.4, .restImage = "Pimpl_Thumb.png",
       .finished = &Spa::allPopped, .whenDone = &Spa::bringBackPimple},
  };
  static_assert(std::size(kRows) == kSpaToolCount);
  static_assert([] {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
      if (kRows[i].tool != static_cast<SpaTool>(i)) return false;
    }
    return true;
  }());
  return kRows;
}

// By stage, the code each tool runs under in hand and once done, and the praise it earns.
std::span<const SpaStepRow> Spa::stepRows() {
  using enum SpaTool;
  using namespace spa_code;
  constexpr engine::Vec2 kEyes{384, 512};
  static const SpaStepRow kRows[] = {
      {.stages = {1, 1}, .tool = Soap, .heldCode = kCoatInHand, .doneCode = kCoatDone, .praise = "Awesome.mp3"},
      {.stages = {2, 2}, .tool = Brush, .heldCode = kCoatInHand, .doneCode = kCoatDone, .praise = "Superb.mp3"},
      {.stages = {3, 3}, .tool = Brush, .heldCode = kCoatInHand, .doneCode = kCoatDone, .praise = "Great.mp3"},
      {.stages = {4, 4}, .tool = Brush, .heldCode = kCoatInHand, .doneCode = kCoatDone, .praise = "perfect.mp3"},
      {.stages = {1, 1}, .tool = Shower, .heldCode = kShowerInHand, .doneCode = kShowerDone, .praise = "Wow.mp3",
       .dirtWashed = 3},
      {.stages = {2, 2}, .tool = Shower, .heldCode = kShowerInHand, .doneCode = kShowerDone, .praise = "Wow.mp3",
       .dirtWashed = 1},
      {.stages = {3, 3}, .tool = Shower, .heldCode = kShowerInHand, .doneCode = kShowerDone, .praise = "Wow.mp3",
       .dirtWashed = 2},
      {.stages = {4, 4}, .tool = Shower, .heldCode = kShowerInHand, .doneCode = kShowerDone, .praise = "Wow.mp3",
       .dirtWashed = 0},
      {.stages = {1, 4}, .tool = Towel, .heldCode = kTowelInHand, .doneCode = kTowelDone, .praise = "Welldone.mp3"},
      {.stages = {5, 5}, .tool = Tweezers, .heldCode = kTweezers, .doneCode = kNone, .praise = "Excellent.mp3",
       .burstAt = kEyes},
      {.stages = {5, 5}, .tool = Remover, .heldCode = kRemover, .doneCode = kNone, .praise = "thatsGreat.mp3",
       .burstAt = kEyes},
      {.stages = {6, 6}, .tool = Steamer, .heldCode = kSteamer, .doneCode = kNone, .praise = "Awesome.mp3"},
      {.stages = {6, 6}, .tool = Towel, .heldCode = kLastTowel, .doneCode = kTowelDone, .praise = "fantastic.mp3"},
  };
  return kRows;
}

std::span<const SpaPieceRow> Spa::pieceRows() {
  using namespace spa_code;
  static const SpaPieceRow kRows[] = {
      {.stage = 5, .code = kPieceA, .piece = &Spa::eyePadA, .target = &Spa::eyePadTargetA, .panelScale = 1,
       .pulseScale = 0.8, .slot = {154, 126}, .praise = "Awesome.mp3"},
      {.stage = 5, .code = kPieceB, .piece = &Spa::eyePadB, .target = &Spa::eyePadTargetB, .panelScale = 1,
       .pulseScale = 0.8, .slot = {202, 132}, .praise = "Awesome.mp3"},
      {.stage = 6, .code = kPieceA, .piece = &Spa::cucumberA, .target = &Spa::cucumberTargetA, .panelScale = 1.5,
       .pulseScale = 1.1, .slot = {145, 128}, .praise = "perfect.mp3"},
      {.stage = 6, .code = kPieceB, .piece = &Spa::cucumberB, .target = &Spa::cucumberTargetB, .panelScale = 1.5,
       .pulseScale = 1.1, .slot = {206, 128}, .praise = "perfect.mp3"},
  };
  return kRows;
}

const SpaToolRow& Spa::toolRow(SpaTool tool) {
  const auto index = static_cast<std::size_t>(tool);
  assert(index < kSpaToolCount && "a tool number names a row");
  return toolRows()[index];
}

const SpaPieceRow& Spa::pieceRow(int index) {
  const std::span<const SpaPieceRow> rows = pieceRows();
  assert(index >= 0 && static_cast<std::size_t>(index) < rows.size() && "a piece index names a row");
  return rows[static_cast<std::size_t>(index)];
}

// A tool's place in the pick-up order: its panel picture, while shown, picks it up.
TouchRow<Spa> Spa::toolTouch(SpaTool tool) {
  return {.sprite = toolRow(tool).thumb, .when = TouchIf::Visible, .action = &Spa::PickUp,
          .argument = static_cast<int>(tool)};
}

const SpaStepRow* Spa::heldStep() const {
  for (const SpaStepRow& row : stepRows()) {
    if (row.stages.hold(stage) && row.heldCode == activeTool) return &row;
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
