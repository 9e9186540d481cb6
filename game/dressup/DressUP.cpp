// The wardrobe's set-up: every sprite with the folded menu, her blink, the saree thumbnails
// popping in, the top banner, the twinkles and an interstitial.
#include "dressup/DressUP.h"

#include "app/SceneManager.h"
#include "app/WornOutfit.h"
#include "platform/InterfaceJNI.h"

using namespace dressup;

// The strip's column and arrows stand in the side panel at design x 559; a page turn keeps
// the half it showed. The settings menu unfolds downwards in 0.9 s and walks back up in 1.5 s;
// back returns to the make-up.
const CatalogueLayout& DressUP::layout() {
  static const CatalogueLayout kLayout{
      .pages = {.pageCount = 3, .place = Place::Screen, .lockSeconds = 0.81},
      .turnResets = TurnResets::TappedArrow,
      .strip = {.slotCount = 11,
                .spareImage = "dressup_dress1_Thumb11.png",
                .column = 559,
                .place = Place::Panel,
                .prevArrowY = 995,
                .nextArrowY = 410,
                .pageChangeResetsHalf = false},
      .menu = kDressUPMenu,
      .back = &SceneManager::OnMakeUp,
  };
  return kLayout;
}

engine::Scene* DressUP::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (DressUP* layer = create()) scene->addChild(layer);
  return scene;
}

bool DressUP::setUp() {
  if (!setUpFrame()) return false;
  buildCatalogue<DressUP>(*this, spriteRows(), categories());
  wearKeptOutfit();
  wearMakeUp();
  restartBlinks();
  // She starts in saree 10 with the saree thumbnails popping in.
  strip_.chooseCategory(1);
  InterfaceJNI::BannerShow_Header();
  startTwinkles();
  InterfaceJNI::IntertialCall();
  refreshMarks();
  startGuidance();
  return true;
}

int DressUP::wornItem(int number) const {
  WornOutfit& outfit = wornOutfit();
  if (number == 1 || number == 2) return outfit.dressCategory == number ? outfit.dressItem : 0;
  if (number == 3) return outfit.hairItem;
  const int* jewel = outfit.jewel(number);
  return jewel ? *jewel : 0;
}

// Shown at once, without bursts or praise: she comes back wearing what she chose.
void DressUP::wearKeptOutfit() {
  const WornOutfit& outfit = wornOutfit();
  const std::string dress = wornImage(outfit.dressCategory, outfit.dressItem);
  if (!dress.empty()) {
    body->setTexture(dress);
    latkanLayer->setPosition(place(Place::Figure, tasselPlace(outfit.dressCategory, outfit.dressItem)));
  }
  const std::string hair = wornImage(3, outfit.hairItem);
  if (!hair.empty()) hairLayer->setTexture(hair);
  for (const DressCategory& c : categories()) {
    const int* item = wornOutfit().jewel(c.number);
    engine::Sprite* layer = c.worn.of(*this);
    if (!item || *item == 0 || !layer) continue;
    layer->setTexture(wornImage(c.number, *item));
    layer->setVisible(true);
  }
}

void DressUP::dumpStationFields(nlohmann::json& station) const {
  const WornOutfit& outfit = wornOutfit();
  station["dressCategory"] = outfit.dressCategory;
  station["dressItem"] = outfit.dressItem;
  station["hairItem"] = outfit.hairItem;
  station["jewels"] = outfit.jewels;
}
