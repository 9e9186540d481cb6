#include "app/ArrivalImages.h"

#include <algorithm>
#include <span>

#include "app/MakeupGlobals.h"
#include "app/WornOutfit.h"
#include "dressup/DressUP.h"
#include "dressup/DressUPCatalogue.h"
#include "engine/app/Stage.h"
#include "frame/AssetNames.h"
#include "makeup/MakeUp.h"
#include "makeup/MakeUpCatalogue.h"

namespace {

// What each screen's set-up loads, in the order it loads them: its fixed sprites, the first
// page of its rows and the choices it opens with; then what it shows in its first seconds
// untouched (the blink's other eyes, the twinkles, the chosen marks). What the player chose
// before is added as it stands (wornNow). Images chosen later (another item, a tool picked
// up) are decoded when asked for, as before.
constexpr const char* kMainMenuImages[] = {
    "bg_Spalsh.png", "Charecter.png", "Charecter_close_eye.png", "Title.png",
    "Star_2.png",    "BT_Play.png",   "BT_moregame.png",         "Charecter_open_eye.png",
};

constexpr const char* kSpaImages[] = {
    "Spa_BG.jpg",
    "AddPannel.png",
    "Charecters_Spa.png",
    "Close_eye.png",
    "Spa_Char_Mask1.png",
    "Spa_pimpal1.png",
    "Spa_pimpal2.png",
    "Spa_pimpal3.png",
    "Circle.png",
    "SpaMask_Dirt.png",
    "SpaMask_Dirt1.png",
    "SpaMask_Dirt2.png",
    "SpaMask_Dirt3.png",
    "Soap_Mask.png",
    "Spa_Right_eyeUse2.png",
    "Spa_Right_eyeUse.png",
    "Spa_use_cucumber1.png",
    "R_eye_Hair_1.png",
    "R_eye_Hair_2.png",
    "R_eye_Hair_3.png",
    "R_eye_Hair_4.png",
    "Penel.png",
    "Spa_Plate_EyeDut.png",
    "Soap_Thumb1.png",
    "Shower_Thumb.png",
    "Spa_Towel_Thumb.png",
    "Spa_Panel_Mask2.png",
    "Spa_Panel_Brush2.png",
    "Spa_panel_Left_eye.png",
    "Spa_Twizzer_Thumb.png",
    "Pimple_Use.png",
    "Spa_Panel_cucumber.png",
    "Spa_SteamerThumb.png",
    "BT_Back.png",
    "BT_Prive.png",
    "Next_Bt.png",
    "SoapUse.png",
    "Spa_UseBrush1.png",
    "Spa_Towel_Use.png",
    "ShowerUse.png",
    "ShowerPipe.png",
    "Clock.png",
    "Clock_Kato.png",
    "Spa_Panel_Mask1.png",
    "Spa_Panel_Brush1.png",
    "Spa_Panel_Mask3.png",
    "Spa_Panel_Brush3.png",
    "Spa_Char_Mask3.png",
    "bt_like.png",
    "bt_music_on.png",
    "bt_Setting.png",
    "Open_Eye.png",
    "Star_2.png",
};

constexpr const char* kMakeUpImages[] = {
    "BG_Makeup.jpg",
    "AddPannel.png",
    "Body_Makeup_1.png",
    "Mackup_Use_Lips1.png",
    "Mackup_Use_eyeshadow1.png",
    "Mackup_Use_eyeliner4.png",
    "Mackup_Use_eyeball1.png",
    "Mackup_Use_eyelash2.png",
    "Mackup_Use_eyebrow2.png",
    "Mackup_Use_blush2.png",
    "Penel.png",
    "Panel_Eyeball.png",
    "Panel_Pen.png",
    "Mackup_panel_lipsttick1.png",
    "Mackup_panel_lipsttick_Shadow.png",
    "Panel_EyelShadowBox.png",
    "Panel_Eyeliner.png",
    "Panel_Eyebrow.png",
    "Panel_blushBox.png",
    "BT_Back.png",
    "BT_Prive.png",
    "Mackup_SidePanel.png",
    "Mackup_Thumb_eyeball1.png",
    "Mackup_Thumb_eyeball2.png",
    "Mackup_Thumb_eyeball3.png",
    "Mackup_Thumb_eyeball4.png",
    "Mackup_Thumb_eyeball5.png",
    "Mackup_Thumb_eyeball6.png",
    "Mackup_Thumb_eyeball7.png",
    "Mackup_Thumb_eyeball8.png",
    "Mackup_Thumb_eyeball9.png",
    "Mackup_Thumb_eyeball10.png",
    "Mackup_Side_Prev.png",
    "Mackup_SideNext.png",
    "Next_Bt.png",
    "bt_like.png",
    "bt_music_on.png",
    "bt_Setting.png",
    "Mackup_Use_eyeliner9.png",
    "Mackup_Use_eyelash1.png",
    "Mackup_Use_blush4.png",
    "Selected_Glow.png",
    "Star_2.png",
};

constexpr const char* kDressUPImages[] = {
    "DressUP_BG.jpg",
    "AddPannel.png",
    "dressup_Type1_Dress10.png",
    "Face_New_2.png",
    "dressup_necklace2.png",
    "dressup_Bindi3.png",
    "dressup_hair1.png",
    "dressup_earring1.png",
    "dressup_tika4.png",
    "dressup_latkan8.png",
    "dressup_nosering10.png",
    "dress_Panel_thumb_Hair.png",
    "dress_Panel_thumb_neckace.png",
    "dress_Panel_thumb_Earring.png",
    "dress_Panel_thumb_Bindi.png",
    "dress_Panel_thumb_tika.png",
    "dress_Panel_thumb_Nathani.png",
    "dress_Panel_thumb_saree.png",
    "dress_Panel_thumb_salwar.png",
    "dress_Panel_thumb_latkan.png",
    "BT_Back.png",
    "BT_Prive.png",
    "Mackup_SidePanel.png",
    "dressup_dress1_Thumb1.png",
    "dressup_dress1_Thumb2.png",
    "dressup_dress1_Thumb3.png",
    "dressup_dress1_Thumb4.png",
    "dressup_dress1_Thumb5.png",
    "dressup_dress1_Thumb6.png",
    "dressup_dress1_Thumb7.png",
    "dressup_dress1_Thumb8.png",
    "dressup_dress1_Thumb9.png",
    "dressup_dress1_Thumb10.png",
    "dressup_dress1_Thumb11.png",
    "UnSelected_Icon.png",
    "Mackup_Side_Prev.png",
    "Mackup_SideNext.png",
    "bt_like.png",
    "bt_music_on.png",
    "Next_Bt.png",
    "bt_Setting.png",
    "download.png",
    "Face_New_1.png",
    "Selected_Glow.png",
    "Star_2.png",
};

struct ScreenImages {
  std::string_view screen;
  std::span<const char* const> images;
  // Where a player goes from here first: its images are decoded while this screen shows.
  std::string_view next;
  // The screen after that, decoded too when `next` shows too briefly for its worker: the title
  // menu is left about half a second after it appears.
  std::string_view afterThat = {};
};

const ScreenImages kScreens[] = {
    {.screen = "LoadingScreen", .images = {}, .next = "MainMenu", .afterThat = "Spa"},
    {.screen = "MainMenu", .images = kMainMenuImages, .next = "Spa"},
    {.screen = "Spa", .images = kSpaImages, .next = "MakeUp"},
    {.screen = "MakeUp", .images = kMakeUpImages, .next = "DressUP"},
    {.screen = "DressUP", .images = kDressUPImages, .next = "MakeUp"},
};

// The make-up and the wardrobe put on again what she wore when she left them.
std::vector<std::string> wornNow(std::string_view screen) {
  std::vector<std::string> worn;
  if (screen == "MakeUp") {
    for (int number : kMakeUpRestoreOrder) {
      const MakeUpCategory* c = MakeUp::category(number);
      if (!c || !c->wear.global) continue;
      worn.push_back(numberedFile(c->wornPattern, *c->wear.global, makeupLaunchValue(c->wear.global)));
    }
  } else if (screen == "DressUP") {
    const WornOutfit& outfit = wornOutfit();
    worn.push_back(dressup::wornImage(outfit.dressCategory, outfit.dressItem));
    worn.push_back(dressup::wornImage(3, outfit.hairItem));
    for (int i = 0; i < WornOutfit::kJewelleryCategories; ++i) {
      const int item = outfit.jewels.at(static_cast<std::size_t>(i));
      if (item != 0) worn.push_back(dressup::wornImage(WornOutfit::kFirstJewelleryCategory + i, item));
    }
    // Her make-up from the make-up table, and the layer her eyes shut to when she blinks.
    for (std::string& image : DressUP::wornMakeUpImages()) worn.push_back(std::move(image));
    worn.emplace_back(content::dressup::kEyesShutImage);
  }
  std::erase(worn, std::string());
  return worn;
}

const ScreenImages* find(std::string_view screen) {
  for (const ScreenImages& s : kScreens) {
    if (s.screen == screen) return &s;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> arrivalImages(std::string_view screen) {
  const ScreenImages* s = find(screen);
  if (!s) return {};
  std::vector<std::string> images(s->images.begin(), s->images.end());
  for (std::string& image : wornNow(screen)) {
    if (std::find(images.begin(), images.end(), image) == images.end()) images.push_back(std::move(image));
  }
  return images;
}

std::string_view nextScreenAfter(std::string_view screen) {
  const ScreenImages* s = find(screen);
  return s ? s->next : std::string_view();
}

void decodeNextScreenAhead(engine::Stage& stage, std::string_view shown) {
  // First what this screen shows soon but has not loaded yet (the blink's other eyes on its
  // next frame): a request for the next screen alone would let them go.
  std::vector<std::string> images;
  for (std::string& image : arrivalImages(shown)) {
    if (!stage.textures().contains(image)) images.push_back(std::move(image));
  }
  const std::vector<std::string> next = arrivalImages(nextScreenAfter(shown));
  images.insert(images.end(), next.begin(), next.end());
  if (const ScreenImages* s = find(shown); s && !s->afterThat.empty()) {
    const std::vector<std::string> later = arrivalImages(s->afterThat);
    images.insert(images.end(), later.begin(), later.end());
  }
  stage.textures().decodeAhead(images);
}
