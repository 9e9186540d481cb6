// The snapshot: the controls are hidden, the running scene is drawn into a window-sized
// picture and the controls come back within the same tap, so the player never sees them go.
// The tap's frame is that picture with the controls drawn over it, so the scene is drawn once
// for it, and its pixels are read back a frame later, once the drawing is done.
// The picture is then saved as "screeshot.png"; the host hears of it only once the file is
// complete, and that call needs nothing of this screen, which may be gone by then. A saved
// picture is shown as saved: a flash, the shutter and the picture shrinking into the button.
#include <algorithm>

#include "dressup/DressUP.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/core/WeakPtr.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/CaptureTexture.h"
#include "platform/InterfaceJNI.h"

using namespace dressup;

namespace {
constexpr const char* kSnapshotFile = "screeshot.png";
constexpr const char* kFlashImage = "Camera_Flash.png";
constexpr const char* kShutterSound = "shutter.mp3";
constexpr const char* kFlashName = "cameraFlash";
constexpr const char* kSavedPictureName = "savedPicture";
constexpr double kFlashSeconds = 0.35;
constexpr uint8_t kFlashOpacity = 230;
constexpr double kShrinkSeconds = 0.7;
// Over the controls, under the banner frame (z 100).
constexpr int kFeedbackZ = 90;
// The bloom's opaque middle is about half its width: this much past the window's diagonal.
constexpr float kFlashCover = 2.2F;
}  // namespace

void DressUP::downloadTapped(int /*unused*/) {
  CallSound(FoldOutMenu::kClick);
  ImageGenerate1();
}

void DressUP::ImageGenerate1() {
  // One window-sized picture serves every snapshot of the visit: each save copies its pixels.
  if (!capture_) {
    capture_ = engine::CaptureTexture::create(engineServices(), static_cast<int>(winSize.width),
                                              static_cast<int>(winSize.height));
  }
  engine::CaptureTexture* capture = capture_.get();
  hideControls();
  std::vector<engine::Node*> leftOut;
  PictureMoment moment;
  bool eyesAsShown = true;
  if (capture) {
    moment = composeForPicture();
    capture->begin();
    capture->draw(parent() ? parent() : this);
    capture->end();
    for (const engine::Ptr<engine::Node>& child : children()) {
      if (!child->isVisible()) leftOut.push_back(child.get());
    }
    eyesAsShown = std::all_of(moment.eyes.begin(), moment.eyes.end(),
                              [](const auto& shown) { return shown.first->file() == shown.second; });
    endPictureMoment(moment);
  }
  showControls();
  if (!capture) return;
  if (eyesAsShown) showPictureAsFrame(moment, leftOut);
  // The result comes on a later frame, perhaps after the wardrobe has gone.
  engine::WeakPtr<DressUP> self(this);
  capture->saveToFileAsync(kSnapshotFile, [self](bool saved, const std::string& /*fullPath*/) {
    // A failed save has logged its own line, tells the host nothing and shows nothing.
    if (!saved) return;
    InterfaceJNI::Saveimage();
    if (DressUP* wardrobe = self.get()) wardrobe->showPictureSaved();
  });
}

// Her eyes open whatever the blink shows, and no burst or flight caught half-way.
DressUP::PictureMoment DressUP::composeForPicture() {
  PictureMoment moment;
  openEyesForPicture(moment.eyes);
  for (const engine::Ptr<engine::Node>& child : children()) {
    // The last save's flash and shrinking picture are no part of her look (and the picture
    // cannot draw itself).
    const bool burst = dynamic_cast<engine::ParticleEmitter*>(child.get()) != nullptr;
    const bool feedback = child->name() == kFlashName || child->name() == kSavedPictureName;
    if ((burst || feedback) && child->isVisible()) {
      child->setVisible(false);
      moment.hidden.push_back(child.get());
    }
  }
  for (engine::Sprite* flyer : {bindiFlyer, tikaFlyer, latkanFlyer, earringFlyer, noseRingFlyer, necklaceFlyer}) {
    if (flyer->isVisible()) {
      flyer->setVisible(false);
      moment.hidden.push_back(flyer);
    }
  }
  return moment;
}

void DressUP::endPictureMoment(const PictureMoment& moment) {
  for (const auto& [sprite, image] : moment.eyes) sprite->setTexture(image);
  for (engine::Node* node : moment.hidden) node->setVisible(true);
}

void DressUP::showPictureAsFrame(const PictureMoment& moment, const std::vector<engine::Node*>& leftOut) {
  // Drawn over the picture, a burst or the last save's flash would cover the banner frame that
  // lies over them, and a blink's closed eyes would cover her hair: such a frame is drawn whole.
  // (The jewels' flyers wait off screen, where they draw nothing either way.) The caller has
  // seen that her eyes in the picture are those on screen.
  const engine::Rect window{0, 0, winSize.width, winSize.height};
  for (const engine::Node* node : moment.hidden) {
    if (node->boundingBox().intersectsRect(window)) return;
  }
  std::vector<engine::Node*> controls;
  for (engine::Node* node : leftOut) {
    if (node->isVisible()) controls.push_back(node);
  }
  capture_->showAsNextFrame(parent() ? parent() : this, controls);
}

void DressUP::showPictureSaved() {
  CallSound(kShutterSound);
  const engine::Vec2 middle{winSize.width * 0.5F, winSize.height * 0.5F};

  engine::Sprite* flash = engine::Sprite::create(kFlashImage);
  flash->setName(kFlashName);
  const float side = std::max(winSize.width, winSize.height) * kFlashCover;
  flash->setScale(side / std::max(1.0F, flash->contentSize().width));
  flash->setPosition(middle);
  flash->setOpacity(kFlashOpacity);
  addChild(flash, kFeedbackZ + 1);
  flash->runAction(engine::Sequence::create({engine::FadeTo::create(kFlashSeconds, 0), engine::RemoveSelf::create()}));

  if (!capture_) return;
  engine::Sprite* picture = engine::Sprite::createWithTexture(capture_->texture());
  picture->setName(kSavedPictureName);
  picture->setPosition(middle);
  addChild(picture, kFeedbackZ);
  const float thumbScale = downloadButton->boundingBox().size.height / std::max(1.0F, winSize.height);
  picture->runAction(engine::Sequence::create({
      engine::Spawn::create({engine::MoveTo::create(kShrinkSeconds, downloadButton->position()),
                             engine::ScaleTo::create(kShrinkSeconds, thumbScale)}),
      engine::RemoveSelf::create(),
  }));
}

void DressUP::hideControls() {
  menu_.setVisible(false);
  strip_.hideAll();
  for (engine::Sprite* control : {sidePanel, removeButton, categoryPrevButton, categoryNextButton, downloadButton}) {
    control->setVisible(false);
  }
  for (const DressCategory& category : categories()) {
    if (engine::Sprite* icon = category.button.of(*this)) icon->setVisible(false);
  }
}

void DressUP::showControls() {
  downloadButton->setVisible(true);
  menu_.setVisible(true);
  // A snapshot also opens a folded menu and folds an open one.
  MenuAnimation();
  categoryPrevButton->setVisible(true);
  categoryNextButton->setVisible(true);
  for (const DressCategory& category : categories()) {
    if (engine::Sprite* icon = category.button.of(*this)) icon->setVisible(category.page == categoryPage());
  }
  sidePanel->setVisible(true);
  strip_.showAll();
  // The remove button stays hidden until a jewellery icon is chosen again.
}
