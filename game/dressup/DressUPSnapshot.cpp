// The snapshot: the controls are hidden, the running scene is drawn into a window-sized
// picture and the controls come back within the same tap, so the player never sees them go.
// The picture is then saved as "screeshot.png"; the host hears of it only once the file is
// complete, and that call needs nothing of this screen, which may be gone by then.
#include "dressup/DressUP.h"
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
  if (capture) {
    capture->begin();
    capture->draw(parent() ? parent() : this);
    capture->end();
  }
  showControls();
  if (capture) saveSnapshot(*capture);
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
