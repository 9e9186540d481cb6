// MakeUp: the make-up table. Her face wears the seven layers the globals remember; the bottom
// panel pages through the category buttons, the side panel's strip shows a category's ten
// items five at a time, and a tapped item is on her face at once with a sparkle and a praise.
// Needs the station frame's rows, paged row, strip, fold-out menu and touch locks.
#pragma once

#include <array>
#include <span>

#include "frame/FoldOutMenu.h"
#include "frame/PagedRow.h"
#include "frame/SpriteRows.h"
#include "frame/ThumbStrip.h"
#include "frame/TouchRows.h"
#include "frame/Twinkles.h"
#include "makeup/MakeUpCatalogue.h"

class MakeUp : public TwinklingScreen {
 public:
  // The side panel stands at design x 561 - 469 = 92, its slots at 559 - 469 = 90.
  static constexpr int kPanelShiftX = 469;

  MakeUp();
  static MakeUp* create() { return createScreen<MakeUp>(); }

  // The category the strip shows and what each page, slot and layer is.
  static std::span<const MakeUpCategory> categories();
  static const MakeUpCategory* category(int number);
  // The first category of a page of buttons (1, 4, 6), or 0 outside 1 to 3.
  static int firstCategoryOfPage(int page);

  // Refills the side panel for the current category and half, popping the slots in.
  void Choose_Item();
  // Shows the current page of category buttons, sliding in from the last turn's side.
  void NextPreMethod_Call();
  // Puts item `selectedSlot` of the current category on her face.
  void SelectIcon_SidePanel();
  // Opens the folded settings menu or folds the open one.
  void MenuAnimation();

  int categoryPage() const { return categoryRow_.page(); }
  int currentCategory() const { return strip_.category(); }
  int thumbPage() const { return strip_.half(); }
  bool menuOpen() const { return menu_.isOpen(); }

 protected:
  bool setUp() override;
  void TouchOnSprite() override;
  // The station's state beside its sprites, for tools and tests reading the tree dump.
  void dumpFields(nlohmann::json& out) const override;

 private:
  static std::span<const SpriteRow<MakeUp>> spriteRows();
  static std::span<const PageRow<MakeUp>> pageRows();
  static std::span<const TouchRow<MakeUp>> touchRows();

  void bindCategoryRow();
  void bindStrip();
  void bindMenu();
  void restoreWornMakeUp();
  void callHost();
  // The category a thumbnail tap dresses: the current one, if it lives on the shown page.
  const MakeUpCategory* chosenCategory() const;
  engine::Vec2 sparklePoint() const;

  // What the dispatch rows do.
  void chooseCategory(int number);
  void chooseSlot(int slot);
  void turnPage(int delta);
  void turnHalf(int delta);
  void pressMenu(int button);
  void goToDressUp(int unused);

  int selectedSlot = 0;
  int panelShiftX = 0;

  engine::Sprite* background = nullptr;
  engine::Sprite* nextSceneButton = nullptr;
  engine::Sprite* adPanel = nullptr;
  engine::Sprite* bottomPanel = nullptr;
  engine::Sprite* sidePanel = nullptr;
  engine::Sprite* body = nullptr;
  engine::Sprite* categoryNextButton = nullptr;
  engine::Sprite* categoryPrevButton = nullptr;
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
  std::array<engine::Sprite*, kMakeUpItemCount> thumbSlots{};
  engine::Sprite* thumbNextButton = nullptr;
  engine::Sprite* thumbPrevButton = nullptr;
  engine::Sprite* likeButton = nullptr;
  engine::Sprite* backButton = nullptr;
  engine::Sprite* settingsButton = nullptr;

  PagedRow categoryRow_;
  ThumbStrip strip_;
  FoldOutMenu menu_;
};
