// Her make-up in the wardrobe: the items chosen at the make-up table, read from the globals on
// every arrival and drawn for her face here, so the saved picture shows her whole look. The
// irises and lashes blink with her face; the picture takes them open.
#include <algorithm>
#include <string>

#include "app/MakeupGlobals.h"
#include "dressup/DressUP.h"
#include "engine/core/Log.h"
#include "frame/AssetNames.h"
#include "frame/Blink.h"
#include "makeup/MakeUp.h"

using namespace dressup;

namespace {

// The item a make-up family's category keeps in its global; the launch look's where the global
// holds no item (only a station built before the launch set them sees that), named in a log
// line when `nameBadGlobal`.
int32_t chosenItem(const content::Family& family, bool nameBadGlobal) {
  const auto& families = content::makeup::kFamilies;
  const auto at = std::find(families.begin(), families.end(), &family);
  const MakeUpCategory* category = MakeUp::category(static_cast<int>(at - families.begin()) + 1);
  if (!category || !category->wear.global) return kFirstItem;
  const int32_t item = *category->wear.global;
  if (item >= kFirstItem && item <= kLastItem) return item;
  const int32_t launch = makeupLaunchValue(category->wear.global);
  if (!nameBadGlobal) return launch;
  engine::logWarning("dressup", "worn item " + std::to_string(item) + " of " + makeupGlobalName(category->wear.global) +
                                    " is not 1 to 10; wearing item " + std::to_string(launch));
  return launch;
}

std::string wornMakeUpImage(const content::Family& family, bool nameBadGlobal) {
  const content::WardrobeMakeUp* worn = wardrobeMakeUp(family);
  return worn ? numberedFile(worn->wornPattern, chosenItem(family, nameBadGlobal)) : std::string();
}

bool shutsWithEyes(const content::Family& family) {
  const content::WardrobeMakeUp* worn = wardrobeMakeUp(family);
  return worn && worn->shutsWithEyes;
}

}  // namespace

// Stacked by the sprite rows as at the make-up table: lips, shadow, liner, iris, lashes, brows,
// blush.
std::span<const DressUP::MakeUpLayer> DressUP::makeUpLayers() {
  using namespace content::makeup;
  static const MakeUpLayer kLayers[] = {
      {.layer = &DressUP::lipsLayer, .family = &kLipstick},
      {.layer = &DressUP::eyeshadowLayer, .family = &kEyeshadow},
      {.layer = &DressUP::eyelinerLayer, .family = &kEyeliner},
      {.layer = &DressUP::eyeballLayer, .family = &kEyeball},
      {.layer = &DressUP::eyelashLayer, .family = &kEyelash},
      {.layer = &DressUP::eyebrowLayer, .family = &kEyebrow},
      {.layer = &DressUP::blushLayer, .family = &kBlush},
  };
  return kLayers;
}

std::vector<std::string> DressUP::wornMakeUpImages(bool nameBadGlobals) {
  std::vector<std::string> images;
  for (const MakeUpLayer& row : makeUpLayers()) images.push_back(wornMakeUpImage(*row.family, nameBadGlobals));
  return images;
}

void DressUP::wearMakeUp() {
  makeUpImages_ = wornMakeUpImages(true);
  const auto rows = makeUpLayers();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (engine::Sprite* layer = this->*rows[i].layer; layer && !makeUpImages_[i].empty()) {
      layer->setTexture(makeUpImages_[i]);
    }
  }
}

template <class Visit>
void DressUP::forEachShuttingLayer(Visit visit) {
  const auto rows = makeUpLayers();
  for (std::size_t i = 0; i < rows.size() && i < makeUpImages_.size(); ++i) {
    engine::Sprite* layer = this->*rows[i].layer;
    if (layer && shutsWithEyes(*rows[i].family) && !makeUpImages_[i].empty()) visit(*layer, makeUpImages_[i]);
  }
}

// The face and the layers inside her eyes start together, so they shut and open together.
void DressUP::restartBlinks() {
  restartBlink(*face, kDressUPBlink);
  forEachShuttingLayer([](engine::Sprite& layer, const std::string& worn) {
    restartBlink(layer, kDressUPBlink, worn, content::dressup::kEyesShutImage);
  });
}

void DressUP::openEyesForPicture(std::vector<std::pair<engine::Sprite*, std::string>>& shownBefore) {
  shownBefore.emplace_back(face, face->file());
  face->setTexture(kDressUPBlink.frames[0]);
  forEachShuttingLayer([&shownBefore](engine::Sprite& layer, const std::string& worn) {
    shownBefore.emplace_back(&layer, layer.file());
    layer.setTexture(worn);
  });
}
