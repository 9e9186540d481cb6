// SpaRows: the row types of the spa's own tables. Every table is a static member of Spa that
// returns a span over rows written with designated initialisers, so a row may name the
// station's private fields and reads like the table it comes from.
#pragma once

#include <array>
#include <optional>

#include "engine/math/Vec2.h"
#include "frame/FieldRef.h"
#include "spa/SpaTool.h"

class Spa;

// One of the spa's sprite fields.
using SpaSprite = engine::Sprite* Spa::*;

// How a tool gets back to the panel when the finger lifts.
enum class SpaHome {
  Swap,   // the in-hand sprite goes and the panel picture shows again, at once
  Slide,  // the tool itself slides to its slot, whatever the outcome
  Fly,    // an unfinished try slides it home; a finished step flies it home with the praise
};

// When a tool silences the tools' own sounds still playing (never the praise or the sparkle).
struct SpaSilence {
  bool onPickUp = false;
  bool onLetGo = false;
  bool whenDone = false;
};

struct SpaProbe {
  double scale = 1;       // x scaleMin
  engine::Vec2 offset{};  // from the tool's position, x scaleMin
};

// A tool: what a pick-up, each move and the let-go do with it. The loops in SpaPickUp,
// SpaMoves and SpaLetGo read these fields and nothing tool-specific besides.
struct SpaToolRow {
  SpaTool tool{};
  SpaSprite thumb = nullptr;  // touched on the panel
  SpaSprite held = nullptr;   // follows the finger: a sprite of its own, or the thumb itself
  // --- pick-up ---
  std::optional<int> heldZ{};       // z-order while in hand (none: as it is)
  const char* heldImage = nullptr;  // the thumb's image while the tool is in hand
  bool hidesThumb = false;          // the panel picture leaves with the tool
  SpaSprite alsoStill = nullptr;    // a panel picture stopped and reset with the thumb
  bool blinksOnPickUp = false;
  bool startsCoat = false;          // the coat shows from nothing: soap and brush paint it
  const char* loopSound = nullptr;  // repeated while in hand, every loopEvery seconds
  double loopEvery = 0;
  SpaSilence silence{};
  const char* useSound = nullptr;  // sounded by each pluck or pop the tool makes
  void (Spa::*afterPickUp)() = nullptr;
  // --- moves ---
  SpaProbe probe{};
  bool showsProbe = false;      // the probe's visible flag goes on (it stays at opacity 0)
  std::optional<float> tilt{};  // degrees, set on every move
  SpaSprite pipe = nullptr;     // hangs from the held sprite at pipeAt (x scaleMin)
  engine::Vec2 pipeAt{};
  std::optional<engine::Vec2> emitterAt{};  // the tool emitter rides here (x scaleMin), shown on moves
  SpaSprite eyeReference = nullptr;         // her eyes close while the tool's box meets this one
  void (Spa::*rub)() = nullptr;             // the rule every move applies
  // --- let-go ---
  SpaHome home = SpaHome::Swap;
  engine::Vec2 slot{};              // screen point a Slide or Fly tool goes home to
  double homeSeconds = 0;           // Slide: always; Fly: after an unfinished try
  const char* restImage = nullptr;  // the thumb's image back on the panel (Fly: once done)
  bool (Spa::*finished)() = nullptr;
  bool lowerWhenDone = false;         // back to z-order 0 once its step is done
  bool leavesDrops = false;           // a done step leaves water drops for the towel
  void (Spa::*whenDone)() = nullptr;  // a Fly tool's quirk once its step is done
};

struct StageRange {
  int first = 0;
  int last = 0;
  bool hold(int stage) const { return stage >= first && stage <= last; }
};

// A step: in these stages, with `activeTool` == held, the tool is in hand; done, the code
// becomes `done` and the praise follows a burst at burstAt (screen point).
struct SpaStepRow {
  StageRange stages;
  SpaTool tool{};
  int held = 0;
  int done = 0;
  const char* praise = "";
  engine::Vec2 burstAt{355, 355};
  std::optional<int> dirtWashed{};  // the dirt layer a finished washing takes off
};

// An eye pad or cucumber slice: the piece dragged from the tray and where it lies on the face.
// Rows come in pairs (A, B) of one stage.
struct SpaPieceRow {
  int stage = 0;
  int code = 0;
  SpaSprite piece = nullptr;
  SpaSprite target = nullptr;
  double panelScale = 1;    // x scaleMin
  double pulseScale = 1;    // x scaleMin, the small end of the "take me too" pulse
  engine::Vec2 slot{};      // screen point it flies home to
  const char* praise = "";  // as the pair lands
};

// A face marker, in the fixed test order, with the water drops (by tag) its drying wipes away.
struct SpaMarkerRow {
  FieldRef<Spa> sprite{};
  std::array<int, 2> drops{};  // 0: none
  bool decidesDone = false;    // counted by the completion test
};

// The images a mask stage gives the mask, its brush and the panel.
struct SpaMaskRow {
  int stage = 0;
  const char* maskThumb = "";
  const char* brushThumb = "";
  const char* brushInHand = "";
  const char* faceMask = "";
};

struct SpaWaterDropRow {
  int tag = 0;
  engine::Vec2 start{};  // figure points
  engine::Vec2 end{};
  double seconds = 0;
};

// A tool the guidance points at, in the order a stage's tools are best tried. A pair of eye
// pieces counts as one: while the first lies on her eye, the second is pointed at.
struct SpaCueRow {
  StageRange stages;
  SpaSprite control = nullptr;  // the panel sprite that is picked up
  SpaSprite partner = nullptr;  // pointed at while `control` is away on her eye
};
