#include "frame/ScreenLayer.h"

#include <cassert>
#include <cstdlib>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace {
constexpr const char* kSoundOnKey = "SoundOn";
constexpr const char* kMusicOnImage = "bt_music_on.png";
constexpr const char* kMusicOffImage = "bt_music_off.png";
constexpr const char* kMusic = "mainbg.mp3";
constexpr double kBounceSeconds = 0.15;
constexpr double kBounceDepth = 0.92;
}  // namespace

// A screen is made on the running Stage (by SceneManager or the start-up) and takes its
// services at once: its set-up loads images and starts actions before it joins a scene.
ScreenLayer::ScreenLayer(const ScreenTraits& traits) : traits_(traits) {
  engine::Stage* stage = engine::Stage::current();
  assert(stage && "a screen is made with no stage");
  if (!stage) return;
  bindServices(*stage);
  winSize = stage->windowSizeInPixels();
}

// A screen has no way on without its stage: stop, saying why, rather than touch nothing.
engine::Services& ScreenLayer::engineServices() const {
  engine::Services* services = this->services();
  if (!services) {
    engine::logError("frame", std::string(className()) + " used with no stage");
    std::abort();
  }
  return *services;
}

bool ScreenLayer::setUpFrame() {
  touchListener = engine::TouchListener::create();
  touchListener->onTouchesBegan = [this](const engine::TouchList& t) { pressBegan(t); };
  touchListener->onTouchesMoved = [this](const engine::TouchList& t) { pressMoved(t); };
  touchListener->onTouchesEnded = [this](const engine::TouchList& t) { pressEnded(t); };
  // A press the system takes away (background, lost focus) ends like a lift, so a dragged
  // tool is let go rather than left stuck to a finger that is gone.
  touchListener->onTouchesCancelled = [this](const engine::TouchList& t) { pressEnded(t); };
  addTouchListener(touchListener);

  static_cast<ScaleFields&>(*this) = ScaleFields::forWindow(winSize);
  layoutOffsetY = traits_.layout.offsetY;
  return true;
}

engine::Vec2 ScreenLayer::toLayerSpace(const engine::Touch& touch) const {
  return convertToNodeSpace(touch.getLocation());
}

// The locks are a gate before the screen's own touch code. A press that began while it was
// shut never reaches the screen, not even once it opens; a press that got through always
// reaches its end, so a tool taken up is always let go.
// An open grown-up gate takes the presses that get through in place of the screen: a press
// on it stays the gate's to its end, even if the gate closes meanwhile. A press on the gate's
// own hold button gets through the locks too: the rating button opens the gate as the menu
// starts folding, and a grown-up's hold in that second would otherwise be lost.
void ScreenLayer::pressBegan(const engine::TouchList& touches) {
  const bool onGateButton = !touches.empty() && gate_.onHoldButton(toLayerSpace(touches.front()));
  pressTaken_ = locks_.enabled() || onGateButton;
  gatePress_ = pressTaken_ && gate_.isOpen();
  if (gatePress_) {
    if (!touches.empty()) gate_.touchBegan(toLayerSpace(touches.front()));
  } else if (pressTaken_) {
    onTouchBegan(touches);
  }
}

// The gate follows its press whatever the locks: a finger sliding off its button while a fold
// ends must still empty the ring.
void ScreenLayer::pressMoved(const engine::TouchList& touches) {
  if (!pressTaken_) return;
  if (gatePress_) {
    if (!touches.empty()) gate_.touchMoved(toLayerSpace(touches.front()));
  } else if (locks_.enabled()) {
    onTouchMoved(touches);
  }
}

void ScreenLayer::pressEnded(const engine::TouchList& touches) {
  if (!pressTaken_) return;
  pressTaken_ = false;
  if (gatePress_) {
    gatePress_ = false;
    gate_.touchEnded();
    return;
  }
  onTouchEnded(touches);
}

void ScreenLayer::onTouchBegan(const engine::TouchList& touches) {
  if (touches.empty()) return;
  // Only the first finger of the list counts, however many are down.
  touchPoint = toLayerSpace(touches.front());
  if (traits_.reactsToTouch) TouchOnSprite();
}

// Only the spa follows a finger; every other screen reacts to the first touch alone.
void ScreenLayer::onTouchMoved(const engine::TouchList& /*touches*/) {}

void ScreenLayer::onTouchEnded(const engine::TouchList& /*touches*/) {}

// Tests the last stored touchPoint, which is in layer space, so the node's box must be in that
// space too. Visibility and opacity play no part: a hidden node can still be hit.
bool ScreenLayer::touchHits(const engine::Node* node) const {
  return node && node->boundingBox().containsPoint(touchPoint);
}

void ScreenLayer::TouchEnable(bool enabled) { locks_.setEnabledNow(enabled); }

void ScreenLayer::CallSound(const char* file) {
  // Effects do not ask "SoundOn": it is the music switch only.
  engineServices().audio().playEffect(file);
}

engine::Vec2 ScreenLayer::screenPoint(engine::Vec2 design) const { return place(Place::Screen, design); }

engine::Sprite* ScreenLayer::addBackground(const std::string& file, const std::string& fieldName) {
  engine::Sprite* bg = engine::Sprite::create(file);
  bg->setName(fieldName);
  // Width and height are scaled separately, so the picture's proportions may change; addSprite()
  // uses scaleMin both ways and keeps them.
  bg->setScale(scaleX, scaleY);
  bg->setPosition(winSize.width * 0.5f, winSize.height * 0.5f);
  addChild(bg);
  return bg;
}

engine::Sprite* ScreenLayer::addSprite(const std::string& file, engine::Vec2 position, const std::string& fieldName,
                                       int zOrder) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setName(fieldName);
  sprite->setScale(scaleMin);
  sprite->setPosition(position);
  addChild(sprite, zOrder);
  return sprite;
}

engine::Sprite* ScreenLayer::addSoundButton(engine::Vec2 position) {
  soundButton = addSprite(kMusicOnImage, position, "soundButton");
  // The field must be assigned first, because SoundCheck() works on soundButton and returns when
  // it is null. The button is created with the "on" picture and corrected here if the setting is
  // off.
  SoundCheck();
  return soundButton;
}

void ScreenLayer::SoundCheck() {
  if (!soundButton) return;
  soundButton->setTexture(engineServices().settings().getBool(kSoundOnKey) ? kMusicOnImage : kMusicOffImage);
}

bool ScreenLayer::toggleSoundIfTouched() {
  if (!touchHits(soundButton)) return false;
  toggleSound();
  runPressBounce(soundButton);
  return true;
}

void ScreenLayer::toggleSound() {
  if (!soundButton) return;
  engine::Settings& settings = engineServices().settings();
  engine::AudioPlayer& audio = engineServices().audio();
  if (settings.getBool(kSoundOnKey)) {
    settings.setBool(kSoundOnKey, false);
    settings.flush();
    soundButton->setTexture(kMusicOffImage);
    audio.pauseBackgroundMusic();
  } else {
    settings.setBool(kSoundOnKey, true);
    settings.flush();
    audio.playBackgroundMusic(kMusic, true);
    if (!audio.isBackgroundMusicPlaying()) audio.resumeBackgroundMusic();
    soundButton->setTexture(kMusicOnImage);
  }
}

void ScreenLayer::runPressBounce(engine::Node* button) {
  if (!button) return;
  // Both targets are absolute: with scaleMin 0.5 the button goes to 0.46 and back to 0.5 in 0.3 s.
  // Quick repeated presses therefore still end at scaleMin, but a button that rests at another
  // scale would not get it back.
  button->runAction(engine::Sequence::create({engine::ScaleTo::create(kBounceSeconds, scaledMin(kBounceDepth)),
                                              engine::ScaleTo::create(kBounceSeconds, scaleMin)}));
}
