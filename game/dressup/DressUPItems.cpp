// Putting an item on: a dress (three bursts down her figure) or a hair style (one burst), the
// new image with its praise, and the category icon's hop, which gives touch back.
#include "app/WornOutfit.h"
#include "dressup/DressUP.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

using namespace dressup;

namespace {
constexpr const char* kBurst = "RightSel.plist";
constexpr const char* kSparkleSound = "particle.mp3";
constexpr double kHopSeconds = 0.6;
constexpr float kHopHeight = 20;
constexpr double kImageSeconds = 0.1;
// Window pixels above and below her middle where the dress bursts go.
constexpr float kDressBurstSpread = 250;
}  // namespace

// The tap's own release (CatalogueStation) stands in case the hop never ends.
void DressUP::putOn(int number, int item, int lock) {
  const DressCategory* category = DressUP::category(number);
  if (!category) return;
  switch (category->wear.treatment) {
    case Treatment::Dress: wearDress(*category, item); break;
    case Treatment::Hair: wearHair(*category, item); break;
    case Treatment::Jewellery: wearJewellery(*category, item); break;
  }
  hopIcon(*category, lock);
}

// The show ends with the worn image (a jewel's layer shown with it) and, for most items, a
// spoken praise.
engine::Action* DressUP::wearAndPraise(const DressCategory& category, int item, bool showLayer) {
  engine::Action* wear = engine::FrameAnimation::create({wornImage(category.number, item)}, kImageSeconds);
  if (showLayer) wear = engine::Sequence::create({wear, engine::Show::create()});
  const char* praise = praiseFor(category.number, item);
  if (!praise) return wear;
  ScreenLayer* self = this;
  return engine::Sequence::create({wear, engine::CallFunc::create(self, &ScreenLayer::CallSound, praise)});
}

void DressUP::wearDress(const DressCategory& category, int item) {
  wornOutfit().dressCategory = category.number;
  wornOutfit().dressItem = item;
  // The tassel hangs at this dress's waist whether or not she wears one now.
  latkanLayer->setPosition(place(Place::Figure, tasselPlace(category.number, item)));
  const engine::Vec2 middle = body->position();
  const engine::Vec2 spread{0, kDressBurstSpread};
  ScreenLayer* self = this;
  body->runAction(engine::Sequence::create({
      engine::CallFunc::create(self, &ScreenLayer::CallPartical, middle + spread, kBurst),
      engine::CallFunc::create(self, &ScreenLayer::CallPartical, middle, kBurst),
      engine::CallFunc::create(self, &ScreenLayer::CallPartical, middle - spread, kBurst),
      engine::CallFunc::create(self, &ScreenLayer::CallSound, kSparkleSound),
      wearAndPraise(category, item, false),
  }));
}

void DressUP::wearHair(const DressCategory& category, int item) {
  wornOutfit().hairItem = item;
  ScreenLayer* self = this;
  hairLayer->runAction(engine::Sequence::create({
      engine::CallFunc::create(self, &ScreenLayer::CallPartical, hairLayer->position(), kBurst),
      engine::CallFunc::create(self, &ScreenLayer::CallSound, kSparkleSound),
      wearAndPraise(category, item, false),
  }));
}

void DressUP::hopIcon(const DressCategory& category, int lock) {
  engine::Sprite* icon = category.button.of(*this);
  const engine::Vec2 home = place(Place::Screen, category.rest);
  ScreenLayer* self = this;
  icon->runAction(engine::Sequence::create({
      engine::JumpTo::create(kHopSeconds, home, kHopHeight, 1),
      engine::CallFunc::create(self, &ScreenLayer::releaseTouch, lock),
  }));
}
