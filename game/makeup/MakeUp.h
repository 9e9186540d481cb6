// MakeUp: the make-up table. Her face wears the seven layers the globals remember; the bottom
// panel pages through the category buttons, the side panel's strip shows a category's ten
// items five at a time, and a tapped item is on her face at once with a sparkle and a praise.
// A catalogue station: what it shares with the wardrobe is the frame's CatalogueStation.
#pragma once

#include <span>

#include "frame/CatalogueStation.h"
#include "frame/TouchRows.h"
#include "makeup/MakeUpCatalogue.h"

class MakeUp : public CatalogueStation {
 public:
  // The side panel stands at design x 561 - 469 = 92, its slots at 559 - 469 = 90.
  static constexpr int kPanelShiftX = 469;

  MakeUp() : CatalogueStation(kMakeUpTraits, layout()) {}
  static MakeUp* create() { return createScreen<MakeUp>(); }

  // The seven categories: page, button, thumbnails and what each item wears.
  static std::span<const MakeUpCategory> categories();
  static const MakeUpCategory* category(int number) { return categoryNumbered(categories(), number); }

 protected:
  bool setUp() override;
  void TouchOnSprite() override;
  void putOn(int category, int item, int lock) override;
  int wornItem(int category) const override;
  engine::Node* nextRoomButton() const override { return nextSceneButton; }

 private:
  static const CatalogueLayout& layout();
  static std::span<const SpriteRow<MakeUp>> spriteRows();
  static std::span<const TouchRow<MakeUp>> touchRows();

  void restoreWornMakeUp();
  void callHost();
  engine::Vec2 sparklePoint() const;
  // No sound and no host call of its own: the dress-up's set-up asks for its interstitial.
  void goToDressUp(int unused);

  int panelShiftX = 0;

  engine::Sprite* nextSceneButton = nullptr;
  engine::Sprite* bottomPanel = nullptr;
  engine::Sprite* lipsLayer = nullptr;
  engine::Sprite* eyeballLayer = nullptr;
  engine::Sprite* eyebrowLayer = nullptr;
  engine::Sprite* eyeshadowLayer = nullptr;
  engine::Sprite* eyelinerLayer = nullptr;
  engine::Sprite* eyelashLayer = nullptr;
  engine::Sprite* blushLayer = nullptr;
  engine::Sprite* eyeballButton = nullptr;
  engine::Sprite* eyelashButton = nullptr;
  engine::Sprite* eyeshadowButton = nullptr;
  engine::Sprite* eyebrowButton = nullptr;
  engine::Sprite* eyelinerButton = nullptr;
  engine::Sprite* blushButton = nullptr;
  engine::Sprite* lipstickButton = nullptr;
  engine::Sprite* lipstickShadow = nullptr;
};
