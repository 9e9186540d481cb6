// The snapshot: the controls are hidden, the running scene is drawn into a window-sized
// picture and the controls come back within the same tap, so the player never sees them go.
// The picture is then saved as "screeshot.png"; the host hears of it only once the file is
// complete, and that call needs nothing of this screen, which may be gone by then.
#include "dressup/DressUPRows.h"
#include "engine/render/CaptureTexture.h"
#include "platform/InterfaceJNI.h"

using namespace dressup;

namespace {
constexpr const char* kSnapshotFile = "screeshot.png";

// Runs on the main thread once the save has ended, perhaps after the wardrobe has gone: it
// needs nothing of it. A failed save has logged its own line and tells the host nothing.
void saveToFileCallback(bool saved, const std::string& /*fullPath*/) {
  if (saved) InterfaceJNI::Saveimage();
}

// Encoded and written off the frame; the save keeps its own copy of the pixels.
void saveSnapshot(engine::CaptureTexture& capture) { capture.saveToFileAsync(kSnapshotFile, &saveToFileCallback); }
}  // namespace

void DressUP::downloadTapped(int) {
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
  if (capture) {
    capture->begin();
    capture->draw(parent() ? parent() : this);
    capture->end();
  }
  showControls();
  if (capture) saveSnapshot(*capture);
}

void DressUP::hideControls() {
  for (engine::Sprite* control : {likeButton, soundButton, backButton, settingsButton, sidePanel, removeButton,
                                  categoryPrevButton, categoryNextButton, thumbPrevButton, thumbNextButton,
                                  downloadButton}) {
    control->setVisible(false);
  }
  for (const DressCategory& category : dressCategories()) (this->*category.icon)->setVisible(false);
  for (engine::Sprite* slot : thumbSlots) slot->setVisible(false);
}

void DressUP::showControls() {
  for (engine::Sprite* control : {downloadButton, likeButton, soundButton, backButton, settingsButton}) {
    control->setVisible(true);
  }
  // A snapshot also opens a folded menu and folds an open one.
  MenuAnimation();
  categoryPrevButton->setVisible(true);
  categoryNextButton->setVisible(true);
  for (const DressCategory& category : dressCategories()) {
    (this->*category.icon)->setVisible(category.page == categoryRow_.page());
  }
  for (std::size_t i = 0; i < thumbSlots.size(); ++i) {
    const bool firstHalf = i < static_cast<std::size_t>(ThumbStrip::kHalfSize);
    thumbSlots[i]->setVisible(i + 1 < thumbSlots.size() && firstHalf == (strip_.half() == 1));
  }
  sidePanel->setVisible(true);
  thumbPrevButton->setVisible(true);
  thumbNextButton->setVisible(true);
  // The remove button stays hidden until a jewellery icon is chosen again.
}
