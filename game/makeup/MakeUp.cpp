// The make-up station's set-up: sprites and folded menu, the first category page and strip
// fill, the face dressed from the globals, the banner and interstitial, the twinkles.
#include "makeup/MakeUp.h"

#include <nlohmann/json.hpp>

#include "app/MakeupGlobals.h"
#include "app/SceneManager.h"
#include "engine/core/Log.h"
#include "frame/AssetNames.h"
#include "platform/InterfaceJNI.h"

// The strip's column and arrows stand in the side panel; the settings menu fans out sideways
// along the top row, 0.9 s each way; back returns to the spa.
const CatalogueLayout& MakeUp::layout() {
  static constexpr float kColumn = 559 - kPanelShiftX;
  static const CatalogueLayout kLayout{
      .pages = {.pageCount = 3, .place = Place::Screen, .lockSeconds = 0.81},
      .turnResets = TurnResets::PrevArrow,
      .strip = {.column = kColumn,
                .place = Place::Panel,
                .prevArrowY = 955,
                .nextArrowY = 355,
                .pageChangeResetsHalf = true},
      .menu = kMakeUpMenu,
      .back = &SceneManager::OnSpa,
  };
  return kLayout;
}

bool MakeUp::setUp() {
  if (!setUpFrame()) return false;
  panelShiftX = kPanelShiftX;
  buildCatalogue<MakeUp>(*this, spriteRows(), categories());
  NextPreMethod_Call();
  Choose_Item();
  restoreWornMakeUp();
  callHost();
  startTwinkles();
  refreshMarks();
  startGuidance();
  return true;
}

int MakeUp::wornItem(int number) const {
  const MakeUpCategory* c = category(number);
  return c && c->wear.global ? *c->wear.global : 0;
}

void MakeUp::restoreWornMakeUp() {
  for (int number : kMakeUpRestoreOrder) {
    const MakeUpCategory* c = category(number);
    engine::Sprite* layer = c ? c->worn.of(*this) : nullptr;
    if (!layer) continue;
    const MakeUpWear& row = c->wear;
    int32_t& worn = *row.global;
    if (worn < kFirstItem || worn > kLastItem) {
      // Only a station built before the launch set the globals sees this; wear the launch
      // look and remember it, so the face and the global agree.
      const int32_t launch = makeupLaunchValue(row.global);
      engine::logWarning("makeup", "worn item " + std::to_string(worn) + " of " + makeupGlobalName(row.global) +
                                       " is not 1 to 10; wearing item " + std::to_string(launch));
      worn = launch;
    }
    layer->setTexture(numberedFile(c->wornPattern, worn));
  }
}

void MakeUp::callHost() {
  InterfaceJNI::BannerHide();
  InterfaceJNI::BannerShow_Footer();
  InterfaceJNI::IntertialCall();
}

// No sound and no host call of its own: the dress-up's set-up asks for its interstitial.
void MakeUp::goToDressUp(int /*unused*/) { SceneManager::OnDressUP(); }
