// The spa's tools as rows: what each one is, the steps it does stage by stage with their
// praise, and the eye pieces. A new tool is one tool row, its steps and its place in the
// pick-up order.
#include <cassert>

#include "spa/Spa.h"

// Keeps the tools as constant data that the touch code reads row by row. toolTouch ties a tool's
// panel picture to PickUp and passes its SpaTool number; on later moves and on the lift, heldStep
// names the tool and toolRow fetches its row by that number. Rows hold pointers to members of Spa,
// so one static table can exist without a Spa object. A field a row leaves out keeps its default
// from SpaToolRow: the soap names no home, so it goes back by Swap.
std::span<const SpaToolRow> Spa::toolRows() {
  using enum SpaTool;
  // In the order of SpaTool, so a tool finds its row by its number.
  static constexpr SpaToolRow kRows[] = {
      {.tool = Soap,
       .thumb = &Spa::soapThumb,
       .held = &Spa::soapInHand,
       .heldZ = 1,
       .heldImage = "Soap_Thumb2.png",
       .startsCoat = true,
       .probe = {.scale = 15, .offset = {2, 20}},
       .eyeReference = &Spa::soapFoam,
       .rub = &Spa::rubOn,
       .restImage = "Soap_Thumb1.png",
       .finished = &Spa::faceDone,
       .lowerWhenDone = true},
      {.tool = Brush,
       .thumb = &Spa::brushThumb,
       .held = &Spa::brushInHand,
       .heldZ = 1,
       .hidesThumb = true,
       .alsoStill = &Spa::maskThumb,
       .startsCoat = true,
       .probe = {.scale = 13, .offset = {2, 50}},
       .eyeReference = &Spa::faceMask,
       .rub = &Spa::rubOn,
       .finished = &Spa::faceDone,
       .lowerWhenDone = true},
      {.tool = Shower,
       .thumb = &Spa::showerThumb,
       .held = &Spa::showerHead,
       .heldZ = 1,
       .hidesThumb = true,
       .loopSound = "shower.mp3",
       .loopEvery = 0.9,
       .silence = {.onPickUp = true, .onLetGo = true},
       .probe = {.scale = 15, .offset = {-20, 10}},
       .pipe = &Spa::showerPipe,
       .pipeAt = {2, -350},
       .emitterAt = engine::Vec2{-30, 35},
       .eyeReference = &Spa::soapFoam,
       .rub = &Spa::washOff,
       .finished = &Spa::washedOff,
       .lowerWhenDone = true,
       .leavesDrops = true},
      {.tool = Towel,
       .thumb = &Spa::towelThumb,
       .held = &Spa::towelInHand,
       .heldZ = 2,
       .hidesThumb = true,
       .blinksOnPickUp = true,
       .silence = {.whenDone = true},
       .probe = {.scale = 15, .offset = {0, 60}},
       .eyeReference = &Spa::faceMask,
       .rub = &Spa::dry,
       .finished = &Spa::faceDone,
       .lowerWhenDone = true},
      {.tool = Steamer,
       .thumb = &Spa::steamer,
       .held = &Spa::steamer,
       .heldZ = 1,
       .heldImage = "Spa_SteamerUse.png",
       .loopSound = "SteamSound.mp3",  // 0.96 s with soft ends: the repeats make one steady hiss
       .loopEvery = 0.9,
       .silence = {.onPickUp = true, .whenDone = true},
       .probe = {.scale = 15, .offset = {0, 60}},
       .emitterAt = engine::Vec2{0, 60},
       .eyeReference = &Spa::soapFoam,
       .rub = &Spa::steam,
       .home = SpaHome::Slide,
       .slot = {333, 162},
       .homeSeconds = 0.3,
       .restImage = "Spa_SteamerThumb.png",
       .finished = &Spa::faceDone,
       .leavesDrops = true},
      {.tool = Tweezers,
       .thumb = &Spa::tweezers,
       .held = &Spa::tweezers,
       .heldImage = "Spa_Twizzer_use2.png",
       .useSound = "TwizzerTick.mp3",
       .probe = {.scale = 0.95, .offset = {-78, 60}},
       .showsProbe = true,
       .rub = &Spa::pluckUnderProbe,
       .home = SpaHome::Fly,
       .slot = {343, 120},
       .homeSeconds = 0.4,
       .restImage = "Spa_Twizzer_Thumb.png",
       .finished = &Spa::allPlucked,
       .whenDone = &Spa::bringBackHair},
      {.tool = Remover,
       .thumb = &Spa::pimpleTool,
       .held = &Spa::pimpleTool,
       .heldImage = "Pimple_Use.png",
       .useSound = "PimplePop.mp3",
       .afterPickUp = &Spa::hintFirstPimple,
       .probe = {.scale = 0.6, .offset = {-87, 35}},
       .tilt = 20,
       .rub = &Spa::popUnderProbe,
       .home = SpaHome::Fly,
       .slot = {485, 120},
       .homeSeconds = 0.4,
       .restImage = "Pimpl_Thumb.png",
       .finished = &Spa::allPopped,
       .whenDone = &Spa::bringBackPimple},
  };
  // kSpaToolCount is taken from Remover, so Remover must stay the last enumerator: 6 + 1 = 7 rows.
  // A tool without a row, or a row too many, stops the build here.
  static_assert(std::size(kRows) == kSpaToolCount);
  // The count alone would accept rows in the wrong order. With Towel (3) and Steamer (4)
  // exchanged, row 3 would say Steamer and the build stops; otherwise toolRow(Towel) would hand
  // out the steamer's row.
  static_assert([] {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
      if (kRows[i].tool != static_cast<SpaTool>(i)) return false;
    }
    return true;
  }());
  return kRows;
}

// The reference points into the static table, so it stays valid for the whole run.
const SpaToolRow& Spa::toolRow(SpaTool tool) {
  const auto index = static_cast<std::size_t>(tool);
  // The cast turns a negative number into a very large one, so this one comparison covers both
  // ends of the range. With NDEBUG the assert is gone, and the caller must pass a real tool.
  assert(index < kSpaToolCount && "a tool number names a row");
  return toolRows()[index];
}

// A tool's place in the pick-up order: its panel picture, while shown, picks it up.
TouchRow<Spa> Spa::toolTouch(SpaTool tool) {
  // The argument is the tool's place in SpaTool, not an activeTool code: the towel is 3 here, but
  // runs as 5 in stages 1 to 4 and as 4 in stage 6.
  return {.sprite = toolRow(tool).thumb,
          .when = TouchIf::Visible,
          .action = &Spa::PickUp,
          .argument = static_cast<int>(tool)};
}
