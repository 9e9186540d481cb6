// ScreenLayer: the frame every screen is built on — construction, scale fields (held once, as
// the layer's own fields), placement, the one-finger touch wiring gated by its numbered locks,
// effect sounds, particle bursts, the music button and the press bounce. A screen supplies
// its traits (ScreenTraits) and its own set-up.
#pragma once

#include <string>

#include "engine/core/WeakPtr.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/GrownUpGate.h"
#include "frame/Placement.h"
#include "frame/ScaleFields.h"
#include "frame/ScreenTraits.h"
#include "frame/TouchLocks.h"

#include "engine/particles/ParticleEmitter.h"

class ScreenLayer : public engine::Layer, protected ScaleFields {
 public:
  explicit ScreenLayer(const ScreenTraits& traits);

  // The construction pattern: a fresh screen whose set-up has run, owned by nobody yet; null
  // (and the half-built screen freed at the end of the frame) when the set-up fails.
  template <class Screen>
  static Screen* createScreen() {
    Screen* screen = engine::make<Screen>();
    if (!static_cast<ScreenLayer*>(screen)->setUp()) return nullptr;
    return screen;
  }

  const char* className() const override { return traits_.className; }
  const ScreenTraits& traits() const { return traits_; }
  const ScaleFields& scales() const { return *this; }
  Placement placement() const { return {scales(), traits_.layout}; }
  // A design point by one of the placement rules.
  engine::Vec2 place(Place rule, engine::Vec2 design) const { return placement().at(rule, design); }
  // The anchored operations with this screen's constants (Layout::figure and ::panel).
  engine::Vec2 GetPositionMinLady(engine::Vec2 design) const { return placement().lady(design); }
  engine::Vec2 GetPositionMinLeftPanel(engine::Vec2 design) const { return placement().leftPanel(design); }

  // At once, overriding every lock.
  void TouchEnable(bool enabled);
  TouchLocks& touchLocks() { return locks_; }
  // Numbered locks (TouchLocks): a stale release never lifts a newer lock.
  int lockTouch() { return locks_.lock(); }
  void releaseTouch(int number) { locks_.release(number); }
  // Releases `number` after `seconds` by an action on this layer tagged TouchLocks::kReleaseTag.
  void releaseTouchAfter(int number, double seconds) { locks_.releaseAfter(*this, number, seconds); }
  int lockTouchFor(double seconds) { return locks_.lockFor(*this, seconds); }

  // Any way out of the game (a store, a web page) asks a grown-up first: `passed` runs only
  // after the gate's full hold. The open gate takes every touch of this screen.
  void askGrownUp(std::function<void()> passed) { gate_.open(*this, std::move(passed)); }
  const GrownUpGate& grownUpGate() const { return gate_; }

  void CallSound(const char* file);
  void CallPartical(engine::Vec2 point, const char* plistFile);
  void SoundCheck();

  engine::Vec2 touchPointValue() const { return touchPoint; }
  engine::TouchListener* listener() const { return touchListener; }
  engine::Sprite* soundButtonSprite() const { return soundButton; }
  engine::ParticleEmitter* lastBurst() const { return lastEmitter.get(); }
  // The engine services this screen runs on (its Stage's; it has them from construction).
  engine::Services& engineServices() const;

  // Building blocks the shared station components use.
  // A sprite at scaleMin, placed and added; `fieldName` names it in tree dumps.
  engine::Sprite* addSprite(const std::string& file, engine::Vec2 position, const std::string& fieldName,
                            int zOrder = 0);
  // Creates `soundButton` and shows the saved music state on it.
  engine::Sprite* addSoundButton(engine::Vec2 position);
  // Music off if on, on if off; remembers the choice.
  void toggleSound();
  // Scale to 0.92 x scaleMin and back, 0.15 s each, beside whatever the button runs.
  void runPressBounce(engine::Node* button);

 protected:
  // The screen's own content; starts with setUpFrame().
  virtual bool setUp() = 0;
  // A touch-begin at `touchPoint`, for screens whose traits say they react.
  virtual void TouchOnSprite() {}
  virtual void onTouchBegan(const engine::TouchList& touches);
  virtual void onTouchMoved(const engine::TouchList& touches);
  virtual void onTouchEnded(const engine::TouchList& touches);
  // What a screen adds to each of its CallPartical bursts, after the burst and its sound.
  virtual void onBurst() {}

  // The set-up prologue: listener wired to this layer, scale fields computed.
  bool setUpFrame();
  // (x * scaleX, y * scaleY), plus layoutOffsetY on screens that use it.
  engine::Vec2 screenPoint(engine::Vec2 design) const;
  // A full-window background from `file`.
  engine::Sprite* addBackground(const std::string& file, const std::string& fieldName);
  // The sound toggle with its press bounce when the touch hit the button; true then.
  bool toggleSoundIfTouched();
  engine::Vec2 toLayerSpace(const engine::Touch& touch) const;
  bool touchHits(const engine::Node* node) const;

  // Frame fields, value-initialised: every screen starts from the same clean state. The
  // scale fields (winSize, scaleX, scaleY, scaleMin, scaleMean) come from ScaleFields; as
  // before, within a screen the names mean the fields, not the node's own scale.
  using ScaleFields::scaleMean;
  using ScaleFields::scaleMin;
  using ScaleFields::scaleX;
  using ScaleFields::scaleY;
  using ScaleFields::winSize;
  engine::Vec2 touchPoint;
  // Reads as null once the burst has removed itself or was removed by anyone else.
  engine::WeakPtr<engine::ParticleEmitter> lastEmitter;
  engine::TouchListener* touchListener = nullptr;
  engine::Sprite* soundButton = nullptr;
  int layoutOffsetY = 0;

 private:
  void pressBegan(const engine::TouchList& touches);
  void pressMoved(const engine::TouchList& touches);
  void pressEnded(const engine::TouchList& touches);

  const ScreenTraits& traits_;
  TouchLocks locks_;
  GrownUpGate gate_;
  // Whether the press now down got through the locks when it began.
  bool pressTaken_ = false;
  // Whether that press began on the open gate.
  bool gatePress_ = false;
};
