// MainMenu: the title screen. The character blinks, the title drops in with its sound, stars
// sparkle; play opens the spa half a second after the touch, more-games asks the host.
#pragma once

#include <span>

#include "frame/Twinkles.h"

class MainMenu : public TwinklingScreen {
 public:
  static constexpr Anchor kTitleAnchor{320, 0};
  static constexpr double kPlayDelay = 0.5;

  MainMenu() : TwinklingScreen(kMainMenuTraits, kMainMenuTwinkles) {}
  static MainMenu* create() { return createScreen<MainMenu>(); }

  void CallPlayArea();
  engine::Vec2 GetPositionMinTitle(engine::Vec2 design) const {
    return scales().anchoredPoint(design, kTitleAnchor.x, kTitleAnchor.offsetY);
  }

 protected:
  bool setUp() override;
  void TouchOnSprite() override;

 private:
  struct TitleStarRow {
    engine::Sprite* MainMenu::*field;
    const char* name;
    engine::Vec2 place;  // title point
    double delay;
  };
  struct TitleDropStep {
    double seconds;
    engine::Vec2 to;  // design point
  };
  // The screen's tables, as static members so that rows may name private fields.
  static std::span<const TitleStarRow> titleStarRows();
  static std::span<const TitleDropStep> titleDrop();

  void addCharacter();
  void addTitle();
  void addTitleStars();
  void addButtons();

  engine::Sprite* bgSprite = nullptr;
  engine::Sprite* characterSprite = nullptr;
  engine::Sprite* eyesSprite = nullptr;
  engine::Sprite* titleSprite = nullptr;
  engine::Sprite* titleStar1 = nullptr;
  engine::Sprite* titleStar2 = nullptr;
  engine::Sprite* titleStar3 = nullptr;
  engine::Sprite* moreGamesButton = nullptr;
  engine::Sprite* playButton = nullptr;
};
