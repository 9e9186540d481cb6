/*
 * Puts a card with a hold button over a screen and runs a stored callback once the button has been
 * held long enough. A touch on the button starts a ring animation that ends in pass(); lifting or
 * sliding off stops that animation, and the pending pass() with it. The shade pointer doubles as
 * the open flag, so close() clears the sprite pointers together.
 */
#include "frame/GrownUpGate.h"

#include <string>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/InstantActions.h"
#include "frame/ScreenLayer.h"

namespace {
constexpr const char* kShadeImage = "Gate_Shade.png";
constexpr const char* kPanelImage = "Gate_Panel.png";
constexpr const char* kHoldImage = "Gate_Hold.png";
constexpr const char* kEmptyRing = "Gate_Ring0.png";
constexpr const char* kOpenSound = "btn_click.mp3";
constexpr const char* kPassSound = "test10.mp3";
// The card stands a little above the middle, the ring in the card's middle; design units.
constexpr float kPanelRise = 40;
constexpr float kRingDrop = 10;

std::string ringStep(int step) { return "Gate_Ring" + std::to_string(step) + ".png"; }
}  // namespace

void GrownUpGate::open(ScreenLayer& screen, std::function<void()> passed) {
  // Reopening drops the earlier card and, below, replaces its callback.
  if (isOpen()) close();
  screen_ = &screen;
  passed_ = std::move(passed);
  const engine::Size window = screen.scales().winSize;
  const float scale = screen.scales().scaleMin;
  // The card's centre is 40 scaled units above the window's middle; the ring drops 10 from there,
  // ending 30 above it.
  const engine::Vec2 middle{window.width * 0.5F, window.height * 0.5F + kPanelRise * scale};

  shade_ = engine::Sprite::create(kShadeImage);
  shade_->setName("gateShade");
  const engine::Size shadeSize = shade_->contentSize();
  // Stretches the shade on each axis separately to fill the window; the floor of 1 avoids dividing
  // by an empty size.
  shade_->setScale(window.width / std::max(1.0F, shadeSize.width), window.height / std::max(1.0F, shadeSize.height));
  shade_->setPosition(window.width * 0.5F, window.height * 0.5F);
  screen.addChild(shade_, kZOrder);

  panel_ = screen.addSprite(kPanelImage, middle, "gatePanel", kZOrder);
  const engine::Vec2 ringPoint = middle - engine::Vec2{0, kRingDrop * scale};
  ring_ = screen.addSprite(kEmptyRing, ringPoint, "gateRing", kZOrder);
  holdButton_ = screen.addSprite(kHoldImage, ringPoint, "gateHoldButton", kZOrder);
  holding_ = false;
  screen.CallSound(kOpenSound);
}

void GrownUpGate::close() {
  for (engine::Sprite* sprite : {shade_, panel_, ring_, holdButton_}) {
    if (sprite) sprite->removeFromParent();
  }
  shade_ = panel_ = ring_ = holdButton_ = nullptr;
  // With the ring pointer now null, this keeps a later finger move or lift from reaching
  // stopFilling().
  holding_ = false;
}

bool GrownUpGate::onHoldButton(engine::Vec2 point) const {
  // The open check comes first because holdButton_ is null while the gate is closed.
  return isOpen() && holdButton_->boundingBox().containsPoint(point);
}

void GrownUpGate::touchBegan(engine::Vec2 point) {
  if (!isOpen()) return;
  if (holdButton_->boundingBox().containsPoint(point)) {
    // A touch on the card beside the button matches neither branch and leaves the gate open.
    startFilling();
  } else if (!panel_->boundingBox().containsPoint(point)) {
    close();
  }
}

// A finger that slides off the button has let go of it.
void GrownUpGate::touchMoved(engine::Vec2 point) {
  if (holding_ && !holdButton_->boundingBox().containsPoint(point)) stopFilling();
}

void GrownUpGate::touchEnded() {
  if (holding_) stopFilling();
}

void GrownUpGate::startFilling() {
  holding_ = true;
  std::vector<std::string> steps;
  // Starts at 1, since picture 0 is the empty ring; 12 pictures over 3 s show for 0.25 s each.
  for (int step = 1; step <= kRingSteps; ++step) steps.push_back(ringStep(step));
  // Clears any earlier run, so two fills cannot both reach pass().
  ring_->stopAllActions();
  ring_->runAction(engine::Sequence::create({
      engine::FrameAnimation::create(std::move(steps), kHoldSeconds / kRingSteps),
      engine::CallFunc::create([this] { pass(); }),
  }));
}

void GrownUpGate::stopFilling() {
  holding_ = false;
  ring_->stopAllActions();
  ring_->setTexture(kEmptyRing);
}

void GrownUpGate::pass() {
  // Callback and screen are taken into locals first, so the callback may open this gate again
  // without overwriting the function being run.
  std::function<void()> passed = std::move(passed_);
  ScreenLayer* screen = screen_;
  close();
  if (screen) screen->CallSound(kPassSound);
  if (passed) passed();
}
