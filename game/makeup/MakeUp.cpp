// The make-up station's set-up: sprites, the first category page and strip fill, the folded
// menu, the face dressed from the globals, the banner and interstitial, the twinkles.
#include "makeup/MakeUp.h"

#include <nlohmann/json.hpp>

#include "app/MakeupGlobals.h"
#include "engine/core/Log.h"
#include "frame/AssetNames.h"
#include "platform/InterfaceJNI.h"

MakeUp::MakeUp() : TwinklingScreen(kMakeUpTraits, kStationTwinkles) {}

bool MakeUp::setUp() {
  if (!setUpFrame()) return false;
  panelShiftX = kPanelShiftX;
  createSprites<MakeUp>(*this, spriteRows(), placement());
  bindStrip();
  bindCategoryRow();
  NextPreMethod_Call();
  Choose_Item();
  bindMenu();
  restoreWornMakeUp();
  callHost();
  startTwinkles();
  return true;
}

void MakeUp::restoreWornMakeUp() {
  for (int number : kMakeUpRestoreOrder) {
    const MakeUpCategory& row = *category(number);
    int32_t& worn = *row.global;
    if (worn < kFirstItem || worn > kLastItem) {
      // Only a station built before the launch set the globals sees this; wear the launch
      // look and remember it, so the face and the global agree.
      const int32_t launch = makeupLaunchValue(row.global);
      engine::logWarning("makeup", "worn item " + std::to_string(worn) + " of " + makeupGlobalName(row.global) +
                                       " is not 1 to 10; wearing item " + std::to_string(launch));
      worn = launch;
    }
    (this->*row.layer)->setTexture(numberedFile(row.wornPattern, worn));
  }
}

void MakeUp::callHost() {
  InterfaceJNI::BannerHide();
  InterfaceJNI::BannerShow_Footer();
  InterfaceJNI::IntertialCall();
}

void MakeUp::dumpFields(nlohmann::json& out) const {
  TwinklingScreen::dumpFields(out);
  out["station"] = {
      {"categoryPage", categoryPage()},       {"pageDirection", static_cast<int>(categoryRow_.direction())},
      {"currentCategory", currentCategory()}, {"thumbPage", thumbPage()},
      {"selectedSlot", selectedSlot},         {"menuOpen", menuOpen() ? 1 : 0}};
}
