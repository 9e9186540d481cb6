// Choosing an item: the category's face layer takes the item's worn image at once, the
// global remembers it for the next visit, and a sparkle, its sound and the item's praise
// follow on the next update, when touch comes back too.
#include "app/MakeupGlobals.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "frame/AssetNames.h"
#include "frame/Reward.h"
#include "makeup/MakeUp.h"

namespace {
// Beside her face, in window pixels from the body's anchor.
constexpr engine::Vec2 kSparkleOffset{105, 135};
}  // namespace

engine::Vec2 MakeUp::sparklePoint() const {
  const engine::Vec2 at = body->position();
  return {at.x + kSparkleOffset.x, at.y + kSparkleOffset.y};
}

void MakeUp::putOn(int number, int item, int lock) {
  const MakeUpCategory* chosen = category(number);
  engine::Sprite* layer = chosen ? chosen->worn.of(*this) : nullptr;
  if (!layer) return;
  const MakeUpWear* row = &chosen->wear;
  *row->global = item;
  if (row->extraRelease > 0) releaseTouchAfter(lock, row->extraRelease);
  layer->setTexture(numberedFile(chosen->wornPattern, item, makeupLaunchValue(row->global)));

  const char* praise = chosen->praise[static_cast<std::size_t>(item - 1)];
  const engine::Vec2 point = sparklePoint();
  const bool praiseLater = row->praiseDelay > 0;
  auto sparkle = [this, point, lock, praise, praiseLater] {
    Reward::burst(*this, point);
    releaseTouch(lock);
    if (praise && !praiseLater) CallSound(praise);
  };
  // The lipstick's sparkle and praise run on the station itself, where a page or half tap
  // stops them; every other item's run on its face layer and always finish.
  engine::Node* runner = praiseLater ? static_cast<engine::Node*>(this) : layer;
  runner->runAction(engine::CallFunc::create(sparkle));
  if (praise && praiseLater) Reward::praise(*this, praise, row->praiseDelay);
}
