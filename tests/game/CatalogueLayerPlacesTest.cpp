// The art cuts every worn layer for the place, scale and turn the content catalogue gives it
// (assets/catalogue.json); the stations must draw each layer exactly there, or make-up and
// jewellery land beside her features. Checked on the running stations, on the design window
// and on a wider one, where the figure's anchored rule moves things.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "app/SceneManager.h"
#include "content/Catalogue.h"
#include "frame/Placement.h"

namespace {

struct LayerCase {
  const char* sprite;
  content::LayerPlace place;
};

class CatalogueLayerPlaces : public testing_support::GameTest, public ::testing::WithParamInterface<engine::Size> {
 protected:
  void open(void (*show)(), const char* screenName) {
    launch(static_cast<int>(GetParam().width), static_cast<int>(GetParam().height));
    step();
    show();
    ASSERT_EQ(screen(), screenName);
  }

  void expectPlaced(const LayerCase& c, const Layout& layout) {
    SCOPED_TRACE(c.sprite);
    const auto* sprite = dynamic_cast<const engine::Sprite*>(find(c.sprite));
    ASSERT_NE(sprite, nullptr);
    const Placement rules(ScaleFields::forWindow(GetParam()), layout);
    const engine::Vec2 want = rules.at(Place::Figure, {c.place.x, c.place.y + layout.figureShiftY});
    EXPECT_NEAR(sprite->position().x, want.x, 1e-3);
    EXPECT_NEAR(sprite->position().y, want.y, 1e-3);
    EXPECT_NEAR(sprite->scale(), rules.scales().scaledMin(c.place.scale), 1e-5);
    EXPECT_FLOAT_EQ(sprite->rotation(), c.place.rotation);
  }
};

TEST_P(CatalogueLayerPlaces, SpaDrawsEachLayerWhereItsArtWasCut) {
  open(&SceneManager::OnSpa, "Spa");
  using namespace content::spa;
  const LayerCase cases[] = {
      {"character", kFigureLayer},   {"eyes", kFigureLayer},        {"faceMask", kFaceLayer},
      {"soapFoam", kFaceLayer},      {"dirtLayers[0]", kFaceLayer}, {"dirtLayers[1]", kFaceLayer},
      {"dirtLayers[2]", kFaceLayer}, {"dirtLayers[3]", kFaceLayer},
  };
  for (const LayerCase& c : cases) expectPlaced(c, kSpaLayout);
}

TEST_P(CatalogueLayerPlaces, MakeUpDrawsEachLayerWhereItsArtWasCut) {
  open(&SceneManager::OnMakeUp, "MakeUp");
  using namespace content::makeup;
  const LayerCase cases[] = {
      {"body", kBodyLayer},          {"lipsLayer", kLipsLayer},    {"eyeshadowLayer", kEyesLayer},
      {"eyelinerLayer", kEyesLayer}, {"eyeballLayer", kEyesLayer}, {"eyelashLayer", kEyesLayer},
      {"eyebrowLayer", kBrowsLayer}, {"blushLayer", kBlushLayer},
  };
  for (const LayerCase& c : cases) expectPlaced(c, kMakeUpLayout);
}

TEST_P(CatalogueLayerPlaces, DressUpDrawsEachLayerWhereItsArtWasCut) {
  open(&SceneManager::OnDressUP, "DressUP");
  using namespace content::dressup;
  // She starts in saree 10, so the tassel waits at that dress's point.
  const content::LayerPlace tassel{kSareeTassels.back().x, kSareeTassels.back().y, kLatkanScale, 0};
  const LayerCase cases[] = {
      {"body", kDressLayer},
      {"face", kFaceLayer},
      {"necklaceLayer", kNecklaceLayer},
      {"bindiLayer", kBindiLayer},
      {"hairLayer", kHairLayer},
      {"earringLayer", kEarringLayer},
      {"tikaLayer", kTikaLayer},
      {"noseRingLayer", kNoseringLayer},
      {"latkanLayer", tassel},
      // her make-up, drawn again for her face here
      {"lipsLayer", kLipsLayer},
      {"eyeshadowLayer", kEyesLayer},
      {"eyelinerLayer", kEyesLayer},
      {"eyeballLayer", kEyesLayer},
      {"eyelashLayer", kEyesLayer},
      {"eyebrowLayer", kBrowsLayer},
      {"blushLayer", kBlushLayer},
  };
  for (const LayerCase& c : cases) expectPlaced(c, kDressUPLayout);
}

std::string WindowName(const ::testing::TestParamInfo<engine::Size>& window) {
  return std::to_string(static_cast<int>(window.param.width)) + "x" +
         std::to_string(static_cast<int>(window.param.height));
}

INSTANTIATE_TEST_SUITE_P(Windows, CatalogueLayerPlaces,
                         ::testing::Values(engine::Size{640, 1136}, engine::Size{768, 1024}), WindowName);

}  // namespace
