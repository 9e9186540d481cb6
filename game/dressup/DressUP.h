// DressUP: the wardrobe, the last station. She stands in a dress with her hair and up to six
// pieces of jewellery; icons at the bottom pick a category, the side panel its item, the
// folded menu on the left holds rate, music and back, and the download button saves a
// picture of her for the host. Split by concern: set-up and sprites, catalogue, navigation,
// dresses and hair, jewellery, touch rows, menu, snapshot.
#pragma once

#include <array>

#include "engine/render/CaptureTexture.h"
#include "frame/FoldOutMenu.h"
#include "frame/PagedRow.h"
#include "frame/ThumbStrip.h"
#include "frame/Twinkles.h"

namespace dressup {
struct DressCategory;
}

class DressUP : public TwinklingScreen {
 public:
  static constexpr int kSlotCount = 11;

  DressUP() : TwinklingScreen(kDressUPTraits, kStationTwinkles) {}
  static DressUP* create() { return createScreen<DressUP>(); }
  static engine::Scene* createScene();

  // Refills the side panel for the current category and half, popping the slots in.
  void Choose_Item() { strip_.fill(); }
  // Shows the bottom row's current trio, sliding in from the side of the last turn.
  void NextPreMethod_Call() { categoryRow_.show(categoryRow_.page(), categoryRow_.direction()); }
  // Puts item `selectedSlot` of the current category on her.
  void SelectIcon_SidePanel();
  void MenuAnimation() { menu_.MenuAnimation(); }
  // Saves a picture of her without the controls and hands it to the host.
  void ImageGenerate1();

 protected:
  bool setUp() override;
  void TouchOnSprite() override;

 private:
  friend struct DressUPRows;

  void addSprites();
  void addMenu();
  void bindNavigation();
  // touch actions (the dispatch rows' argument is the category, slot, step or button)
  void chooseCategory(int category);
  void removeJewellery(int);
  void turnHalf(int delta);
  void turnPage(int delta);
  void selectSlot(int slot);
  void downloadTapped(int);
  void menuTapped(int button);
  // what an item does
  void wearDress(const dressup::DressCategory& category, int item);
  void wearHair(const dressup::DressCategory& category, int item);
  void wearJewellery(const dressup::DressCategory& category, int item);
  void hopIcon(const dressup::DressCategory& category, int lock);
  engine::Action* wearAndPraise(const dressup::DressCategory& category, int item, bool showLayer);
  // snapshot
  void hideControls();
  void showControls();
  engine::Node* runningScene();

  int selectedSlot = 0;
  engine::Sprite* background = nullptr;
  engine::Sprite* adPanel = nullptr;
  engine::Sprite* sidePanel = nullptr;
  engine::Sprite* face = nullptr;
  engine::Sprite* body = nullptr;
  engine::Sprite* categoryNextButton = nullptr;
  engine::Sprite* categoryPrevButton = nullptr;
  engine::Sprite* hairLayer = nullptr;
  engine::Sprite* bindiLayer = nullptr;
  engine::Sprite* tikaLayer = nullptr;
  engine::Sprite* latkanLayer = nullptr;
  engine::Sprite* earringLayer = nullptr;
  engine::Sprite* noseRingLayer = nullptr;
  engine::Sprite* necklaceLayer = nullptr;
  engine::Sprite* downloadButton = nullptr;
  engine::Sprite* removeButton = nullptr;
  engine::Sprite* bindiFlyer = nullptr;
  engine::Sprite* tikaFlyer = nullptr;
  engine::Sprite* latkanFlyer = nullptr;
  engine::Sprite* earringFlyer = nullptr;
  engine::Sprite* noseRingFlyer = nullptr;
  engine::Sprite* necklaceFlyer = nullptr;
  engine::Sprite* hairIcon = nullptr;
  engine::Sprite* bindiIcon = nullptr;
  engine::Sprite* earringIcon = nullptr;
  engine::Sprite* latkanIcon = nullptr;
  engine::Sprite* noseRingIcon = nullptr;
  engine::Sprite* necklaceIcon = nullptr;
  engine::Sprite* salwarIcon = nullptr;
  engine::Sprite* sareeIcon = nullptr;
  engine::Sprite* tikaIcon = nullptr;
  std::array<engine::Sprite*, kSlotCount> thumbSlots{};
  engine::Sprite* thumbPrevButton = nullptr;
  engine::Sprite* thumbNextButton = nullptr;
  engine::Sprite* likeButton = nullptr;
  engine::Sprite* backButton = nullptr;
  engine::Sprite* settingsButton = nullptr;
  // The bottom row's trios (categoryPage, pageDirection, iconSlotPositions), the side panel
  // (currentCategory, thumbPage) and the settings menu (menuOpen).
  PagedRow categoryRow_;
  ThumbStrip strip_;
  FoldOutMenu menu_;
  engine::Ptr<engine::CaptureTexture> capture_;
};
