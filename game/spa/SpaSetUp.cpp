// The spa's set-up: every sprite, the first stage sliding in, the folded menu, the twinkles
// and the host calls, in the order the station is built.
#include "content/Catalogue.h"
#include "platform/InterfaceJNI.h"
#include "spa/Spa.h"

namespace {
constexpr float kPipeBelowHead = 200;  // window pixels
}  // namespace

bool Spa::setUp() {
  if (!setUpFrame()) return false;
  coatOpacity = 255;
  stage = 1;
  dropsCreated = 0;
  createSprites<Spa>(*this, spriteRows(), placement());
  showerPipe->setPosition(showerHead->position() - engine::Vec2{0, kPipeBelowHead});
  restartBlink();
  loadMaskVariants();
  bindStages();
  NextPreMethod_Call();
  activeTool = spa_code::kNone;
  addMenu();
  startGuidance();
  startTwinkles();
  InterfaceJNI::BannerHide();
  InterfaceJNI::BannerShow_Footer();
  InterfaceJNI::ImagePermission();
  SoundCheck();
  return true;
}

// Every mask variant is loaded once now, so the first mask stage does not stall on a decode;
// variant 3 stays until a mask stage sets its own.
void Spa::loadMaskVariants() {
  using namespace content::spa;
  for (const std::size_t i : {0U, 2U}) {
    maskThumb->setTexture(kMaskThumbs.at(i));
    brushThumb->setTexture(kMaskBrushes.at(i));
    faceMask->setTexture(kMaskWorn.at(i));
  }
}

// What a stage change puts away besides the panel items of the stage row.
void Spa::hideTools() {
  for (engine::Sprite* s : {soapFoam, faceMask, eyePadTargetA, eyePadTargetB, cucumberTargetA, cucumberTargetB,
                            soapInHand, towelInHand, showerHead}) {
    s->setVisible(false);
  }
}
