// ScreenLayer: the frame every screen is built on — construction, scale fields, the one-finger
// touch wiring, effect sounds, particle bursts, the music button and the press bounce. A
// screen supplies its traits (ScreenTraits) and its own set-up.
#pragma once

#include <string>

#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/ScaleFields.h"
#include "frame/ScreenTraits.h"

namespace engine {
class ParticleEmitter;
}

class ScreenLayer : public engine::Layer {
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
  const ScaleFields& scales() const { return scales_; }

  void TouchEnable(bool enabled);
  void CallSound(const char* file);
  void CallPartical(engine::Vec2 point, const char* plistFile);
  void SoundCheck();

  engine::Vec2 touchPointValue() const { return touchPoint; }
  engine::TouchListener* listener() const { return touchListener; }
  engine::Sprite* soundButtonSprite() const { return soundButton; }

 protected:
  // The screen's own content; starts with setUpFrame().
  virtual bool setUp() = 0;
  // A touch-begin at `touchPoint`, for screens whose traits say they react.
  virtual void TouchOnSprite() {}
  virtual void onTouchBegan(const engine::TouchList& touches);
  virtual void onTouchMoved(const engine::TouchList& touches);
  virtual void onTouchEnded(const engine::TouchList& touches);

  // The set-up prologue: listener wired to this layer, scale fields computed.
  bool setUpFrame();
  // (x * scaleX, y * scaleY), plus layoutOffsetY on screens that use it.
  engine::Vec2 screenPoint(engine::Vec2 design) const;
  // A full-window background from `file`.
  engine::Sprite* addBackground(const std::string& file, const std::string& fieldName);
  // A sprite at scaleMin, placed and added; `fieldName` names it in tree dumps.
  engine::Sprite* addSprite(const std::string& file, engine::Vec2 position, const std::string& fieldName,
                            int zOrder = 0);
  // Creates `soundButton` and shows the saved music state on it.
  engine::Sprite* addSoundButton(engine::Vec2 position);
  // Music off if on, on if off; remembers the choice. True when the touch hit the button.
  bool toggleSoundIfTouched();
  void runPressBounce(engine::Node* button);
  engine::Vec2 toLayerSpace(const engine::Touch& touch) const;
  bool touchHits(const engine::Node* node) const;

  // Frame fields, value-initialised: every screen starts from the same clean state.
  engine::Size winSize;
  float scaleX = 0;
  float scaleY = 0;
  float scaleMin = 0;
  float scaleMean = 0;
  engine::Vec2 touchPoint;
  engine::ParticleEmitter* lastEmitter = nullptr;
  engine::TouchListener* touchListener = nullptr;
  engine::Sprite* soundButton = nullptr;
  int layoutOffsetY = 0;

 private:
  const ScreenTraits& traits_;
  ScaleFields scales_;
};
