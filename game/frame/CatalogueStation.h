// CatalogueStation: the screen the make-up table and the wardrobe both are — categories on a
// paged row of buttons, a category's items on the two-half thumbnail strip, a fold-out
// settings menu, and an item tap that locks touch, clicks and hands the item to the station.
// The stations differ only in data (their categories, layout and sprite and touch rows) and
// in what a chosen item puts on her. Needs the frame's rows, paged row, strip and menu.
#pragma once

#include <array>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/AssetNames.h"
#include "frame/FieldRef.h"
#include "frame/FoldOutMenu.h"
#include "frame/Guidance.h"
#include "frame/PagedRow.h"
#include "frame/SpriteRows.h"
#include "frame/ThumbStrip.h"
#include "frame/Twinkles.h"

// One category of a catalogue station: its family of ten items, where it sits and what an
// item wears; `Wear` holds what only its station needs.
template <class Station, class Wear>
struct CatalogueCategory {
  int number = 0;  // the value of currentCategory
  int page = 0;    // the page of the category row it belongs to
  FieldRef<Station> button{};
  engine::Vec2 rest{};  // screen point where the button rests on its page
  // A sprite that slides in with the button and rests at its own point (the lipstick's shadow).
  FieldRef<Station> companion{};
  engine::Vec2 companionRest{};
  StripCategory strip{};         // its thumbnails and their slot heights
  const char* wornPattern = "";  // "…%d.png": what item n puts on her
  FieldRef<Station> worn{};      // the sprite that wears it
  // Spoken after the item's sparkle; null where an item has none.
  std::array<const char*, kLastItem> praise{};
  Wear wear{};
};

// Which arrow a page turn stops and gives back its scale.
enum class TurnResets {
  PrevArrow,    // the previous-page arrow, whichever was tapped (make-up)
  TappedArrow,  // the arrow tapped (dress-up)
};

struct CatalogueLayout {
  PagedRowSetup pages{};
  TurnResets turnResets = TurnResets::PrevArrow;
  StripSetup strip{};
  MenuLayout menu{};
  void (*back)() = nullptr;  // the screen the menu's back button opens
};

class CatalogueStation : public TwinklingScreen {
 public:
  // An item tap keeps touch off this long, unless the station gives it back sooner.
  static constexpr double kItemLockSeconds = 0.98;
  static constexpr const char* kItemTapSound = "test10.mp3";
  // A button slides in from this many design units right of its rest point, or from as far
  // left of the edge as it rests right of it.
  static constexpr float kForwardStart = 1000;

  CatalogueStation(const ScreenTraits& traits, const CatalogueLayout& layout)
      : TwinklingScreen(traits, kStationTwinkles), layout_(layout) {}

  // Refills the side panel for the current category and half, popping the slots in.
  void Choose_Item() { strip_.fill(); }
  // Shows the current page of category buttons, sliding in from the last turn's side.
  void NextPreMethod_Call() { categoryRow_.show(categoryRow_.page(), categoryRow_.direction()); }
  // Puts item `selectedSlot` of the current category on her: the tap's lock, release and
  // click, then, for an item of a category on the shown page, the station's putOn().
  void SelectIcon_SidePanel();
  // Opens the folded settings menu or folds the open one.
  void MenuAnimation() { menu_.MenuAnimation(); }

  int categoryPage() const { return categoryRow_.page(); }
  int currentCategory() const { return strip_.category(); }
  int thumbPage() const { return strip_.half(); }
  bool menuOpen() const { return menu_.isOpen(); }
  // The first category of a page of the row, or 0 for a page with none.
  int firstCategoryOfPage(int page) const;

  // The station's state beside its sprites, under "station", for tools and tests reading the
  // tree dump.
  void dumpFields(nlohmann::json& out) const override;

 protected:
  // Reads the categories, makes the sprites in the rows' order (the strip and the menu make
  // theirs at their rows) and binds the category row to the strip.
  template <class Station, class Wear>
  void buildCatalogue(Station& self, std::span<const SpriteRow<Station>> sprites,
                      std::span<const CatalogueCategory<Station, Wear>> categories);
  // The item of `category` (on the shown page) and the lock its tap holds.
  virtual void putOn(int category, int item, int lock) = 0;
  // What choosing a category does besides the strip (the wardrobe's remove button).
  virtual void categoryChosen(int /*category*/) {}
  // The item of `category` she wears now, or 0 for none: its thumbnail carries the mark.
  virtual int wornItem(int category) const = 0;
  // Puts the marks on the chosen category's button and the worn item's thumbnail.
  void refreshMarks();
  // What a station keeps in its dump's "station" beside the catalogue's own state.
  virtual void dumpStationFields(nlohmann::json& /*station*/) const {}
  // The hints (CatalogueGuidance.cpp): once idle, the first category not yet tried wiggles,
  // or the arrow towards its page; after a first item, nextRoomButton() pulses.
  void startGuidance();
  // The way on that a first chosen item points to; none by default.
  virtual engine::Node* nextRoomButton() const { return nullptr; }

  // Parts the rows name.
  void addThumbSlots() { strip_.addSlots(); }
  void addThumbArrows() { strip_.addArrows(); }
  void addMenu();
  bool touchThumbSlots(engine::Vec2 point);
  bool touchThumbArrows(engine::Vec2 point) { return strip_.touchArrows(point); }
  bool touchMenu(engine::Vec2 point) { return menu_.touch(point); }

  // What the rows' buttons do.
  void chooseCategory(int number);
  void turnPage(int delta);

  bool onShownPage(int category) const;
  engine::Sprite* thumbSlot(int number) const { return strip_.slot(number); }

  int selectedSlot = 0;
  engine::Sprite* background = nullptr;
  engine::Sprite* adPanel = nullptr;
  engine::Sprite* sidePanel = nullptr;
  engine::Sprite* body = nullptr;
  engine::Sprite* categoryNextButton = nullptr;
  engine::Sprite* categoryPrevButton = nullptr;
  PagedRow categoryRow_;
  ThumbStrip strip_;
  FoldOutMenu menu_;

 private:
  struct Shelf {
    int number;
    int page;
    engine::Sprite* button;
  };
  static constexpr const char* kMarkImage = "Selected_Glow.png";
  // The mark rides on what it marks, so it slides, pops and hides with it.
  void putMark(engine::Sprite*& mark, const char* name, engine::Sprite* on);
  PagedRow::Item pageItem(int page, engine::Sprite* sprite, engine::Vec2 rest) const;
  void bindCategoryRow(std::vector<PagedRow::Item> items);
  GuidanceCues guidanceCues() const;
  engine::Node* nextUntriedCategory() const;
  // A category counts as tried once its button is tapped or one of its items is worn.
  void markTried(int category);

  const CatalogueLayout& layout_;
  std::vector<Shelf> shelves_;
  std::vector<StripCategory> stripCategories_;
  engine::Sprite* categoryMark_ = nullptr;
  engine::Sprite* itemMark_ = nullptr;
  Guidance guidance_;
  std::vector<int> tried_;
  bool itemChosen_ = false;
};

template <class Station, class Wear>
void CatalogueStation::buildCatalogue(Station& self, std::span<const SpriteRow<Station>> sprites,
                                      std::span<const CatalogueCategory<Station, Wear>> categories) {
  shelves_.clear();
  stripCategories_.clear();
  for (const CatalogueCategory<Station, Wear>& c : categories) {
    shelves_.push_back({c.number, c.page, nullptr});
    stripCategories_.push_back(c.strip);
  }
  strip_.bind(*this, stripCategories_, layout_.strip);
  createSprites<Station>(self, sprites, placement());
  for (std::size_t i = 0; i < categories.size(); ++i) shelves_[i].button = categories[i].button.of(self);
  std::vector<PagedRow::Item> items;
  for (const CatalogueCategory<Station, Wear>& c : categories) {
    items.push_back(pageItem(c.page, c.button.of(self), c.rest));
    if (c.companion) items.push_back(pageItem(c.page, c.companion.of(self), c.companionRest));
  }
  bindCategoryRow(std::move(items));
}

// Category `number` of a station's table, or null.
template <class Row>
const Row* categoryNumbered(std::span<const Row> rows, int number) {
  for (const Row& row : rows) {
    if (row.number == number) return &row;
  }
  return nullptr;
}
