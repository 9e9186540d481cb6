// DressUP: the wardrobe, the last station. She stands in a dress with her hair and up to six
// pieces of jewellery; icons at the bottom pick a category, the side panel its item, the
// folded menu on the left holds rate, music and back, and the download button saves a
// picture of her for the host. A catalogue station like the make-up (the frame's
// CatalogueStation); split by concern: set-up and sprites, catalogue, dresses and hair,
// jewellery, touch rows, snapshot.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dressup/DressUPCatalogue.h"
#include "engine/render/CaptureTexture.h"
#include "frame/CatalogueStation.h"
#include "frame/TouchRows.h"

class DressUP : public CatalogueStation {
 public:
  DressUP() : CatalogueStation(kDressUPTraits, layout()) {}
  static DressUP* create() { return createScreen<DressUP>(); }
  static engine::Scene* createScene();

  // The nine categories: page, icon, thumbnails and what each item puts on.
  static std::span<const dressup::DressCategory> categories();
  static const dressup::DressCategory* category(int number) { return categoryNumbered(categories(), number); }
  // The make-up chosen at the table as her face here wears it now, one image a make-up layer
  // ("" for a family she does not wear here). A global holding no item gives the launch look,
  // with a log line naming it when `nameBadGlobals` (the arrival's own set-up).
  static std::vector<std::string> wornMakeUpImages(bool nameBadGlobals = false);

  // Saves a picture of her without the controls and hands it to the host.
  void ImageGenerate1();

 protected:
  bool setUp() override;
  void TouchOnSprite() override;
  void putOn(int category, int item, int lock) override;
  int wornItem(int category) const override;
  void categoryChosen(int category) override;
  // The outfit she wears: "dressCategory", "dressItem", "hairItem" and "jewels" (items of
  // categories 4 to 9, 0 for none).
  void dumpStationFields(nlohmann::json& station) const override;

 private:
  static const CatalogueLayout& layout();
  static std::span<const SpriteRow<DressUP>> spriteRows();
  static std::span<const TouchRow<DressUP>> touchRows();
  // Her face's make-up layers and the make-up family each wears.
  struct MakeUpLayer {
    engine::Sprite* DressUP::*layer;
    const content::Family* family;
  };
  static std::span<const MakeUpLayer> makeUpLayers();

  // touch actions (the dispatch rows' argument is unused)
  void removeJewellery(int);
  void downloadTapped(int);
  // what an item does
  void wearDress(const dressup::DressCategory& category, int item);
  void wearHair(const dressup::DressCategory& category, int item);
  void wearJewellery(const dressup::DressCategory& category, int item);
  void hopIcon(const dressup::DressCategory& category, int lock);
  engine::Action* wearAndPraise(const dressup::DressCategory& category, int item, bool showLayer);
  void wearKeptOutfit();
  // the make-up chosen at the make-up table, on her face here too
  void wearMakeUp();
  void restartBlinks();
  void openEyesForPicture(std::vector<std::pair<engine::Sprite*, std::string>>& shownBefore);
  // Calls visit(layer, its worn image) for each make-up layer that her closed lids cover.
  template <class Visit>
  void forEachShuttingLayer(Visit visit);
  // snapshot
  struct PictureMoment {
    std::vector<std::pair<engine::Sprite*, std::string>> eyes;  // the blink's images to put back
    std::vector<engine::Node*> hidden;                          // what the picture leaves out and shows again
  };
  void hideControls();
  void showControls();
  PictureMoment composeForPicture();
  void endPictureMoment(const PictureMoment& moment);
  // The tap's own frame: the picture with the controls over it, when that is what the scene
  // would draw.
  void showPictureAsFrame(const PictureMoment& moment, const std::vector<engine::Node*>& leftOut);
  void showPictureSaved();

  engine::Sprite* face = nullptr;
  engine::Sprite* lipsLayer = nullptr;
  engine::Sprite* eyeshadowLayer = nullptr;
  engine::Sprite* eyelinerLayer = nullptr;
  engine::Sprite* eyeballLayer = nullptr;
  engine::Sprite* eyelashLayer = nullptr;
  engine::Sprite* eyebrowLayer = nullptr;
  engine::Sprite* blushLayer = nullptr;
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
  engine::Ptr<engine::CaptureTexture> capture_;
  std::vector<std::string> makeUpImages_;  // what each of makeUpLayers() wears, in its order
};
