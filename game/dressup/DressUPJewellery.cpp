// Jewellery flies: a copy grows out of the tapped thumbnail and flies onto her in 0.5 s, then
// the worn layer takes the piece with a burst and its praise. The remove button, shown while
// a jewellery category is chosen, takes the shown category's piece off.
#include "app/WornOutfit.h"
#include "dressup/DressUP.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

using namespace dressup;

namespace {
constexpr double kFlightSeconds = 0.5;
constexpr const char* kBurst = "RightSel.plist";
constexpr const char* kSparkleSound = "particle.mp3";
}  // namespace

void DressUP::wearJewellery(const DressCategory& category, int item) {
  engine::Sprite* flyer = this->*category.wear.flyer;
  engine::Sprite* worn = category.worn.of(*this);
  const engine::Sprite* slot = thumbSlot(selectedSlot);
  if (!flyer || !worn || !slot) return;
  // Kept from the tap: leaving mid-flight still finds it on her when she comes back.
  if (int* kept = wornOutfit().jewel(category.number)) *kept = item;
  // Where it lands and how big it is are read now: the flight goes where she is at the tap.
  const engine::Vec2 landing = worn->position();
  const float wornScale = worn->scale();

  flyer->setTexture(wornImage(category.number, item));
  flyer->setScale(0);
  flyer->setPosition(slot->position());
  flyer->runAction(engine::Sequence::create({
      engine::Spawn::create({engine::Show::create(), engine::MoveTo::create(kFlightSeconds, landing),
                             engine::ScaleTo::create(kFlightSeconds, wornScale)}),
      engine::Hide::create(),
  }));

  ScreenLayer* self = this;
  worn->runAction(engine::Sequence::create({
      engine::DelayTime::create(kFlightSeconds),
      engine::CallFunc::create(self, &ScreenLayer::CallPartical, landing, kBurst),
      engine::CallFunc::create(self, &ScreenLayer::CallSound, kSparkleSound),
      wearAndPraise(category, item, true),
  }));
}

void DressUP::categoryChosen(int number) {
  const DressCategory* chosen = category(number);
  removeButton->setVisible(chosen && chosen->wear.treatment == Treatment::Jewellery);
}

void DressUP::removeJewellery(int /*unused*/) {
  removeButton->setVisible(false);
  const DressCategory* shown = category(currentCategory());
  if (shown && shown->wear.treatment == Treatment::Jewellery && onShownPage(shown->number)) {
    if (engine::Sprite* worn = shown->worn.of(*this)) worn->setVisible(false);
    if (int* kept = wornOutfit().jewel(shown->number)) *kept = 0;
  }
  refreshMarks();
}
