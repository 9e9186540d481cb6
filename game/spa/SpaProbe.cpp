// The rubbing probe and the nine face markers: the tools paint nothing, they count hits of an
// invisible box riding on the tool against fixed points of the face.
#include <algorithm>
#include <array>

#include "spa/Spa.h"
#include "spa/SpaTool.h"

namespace {

constexpr int kPending = 1;
constexpr int kDone = 2;
constexpr int kCoatStep = 3;
constexpr int kFullCoat = 255;
constexpr int kNoDrop = 0;

struct ProbeGeometry {
  SpaTool tool;
  double scale;         // x scaleMin
  engine::Vec2 offset;  // from the tool's position, x scaleMin
};

constexpr ProbeGeometry kProbes[] = {
    {.tool = SpaTool::Soap, .scale = 15, .offset = {2, 20}},
    {.tool = SpaTool::Brush, .scale = 13, .offset = {2, 50}},
    {.tool = SpaTool::Shower, .scale = 15, .offset = {-20, 10}},
    {.tool = SpaTool::Towel, .scale = 15, .offset = {0, 60}},
    {.tool = SpaTool::Steamer, .scale = 15, .offset = {0, 60}},
    {.tool = SpaTool::Tweezers, .scale = 0.95, .offset = {-78, 60}},
    {.tool = SpaTool::Remover, .scale = 0.6, .offset = {-87, 35}},
};

// The water drops (by tag) that drying each marker wipes away, markers in test order.
constexpr std::array<std::array<int, 2>, Spa::kMarkerCount> kDropsOfMarker = {{
    {1001, kNoDrop},
    {1003, kNoDrop},
    {1004, kNoDrop},
    {1005, kNoDrop},
    {1006, 1007},
    {1008, kNoDrop},
    {1002, kNoDrop},
    {kNoDrop, kNoDrop},
    {kNoDrop, kNoDrop},
}};

// The markers that decide a step is finished: pimples 2 to 5.
constexpr int kCompletionMarkers[] = {2, 3, 4, 5};

}  // namespace

engine::Sprite* Spa::marker(int index) const {
  return index < kPimpleCount ? pimples[static_cast<std::size_t>(index)]
                              : extraMarkers[static_cast<std::size_t>(index - kPimpleCount)];
}

void Spa::resetMarkers() {
  for (int i = 0; i < kMarkerCount; ++i) marker(i)->setTag(kPending);
}

void Spa::placeProbe(SpaTool tool, engine::Vec2 toolPosition) {
  const auto* geometry = std::find_if(std::begin(kProbes), std::end(kProbes),
                                      [tool](const ProbeGeometry& g) { return g.tool == tool; });
  if (geometry == std::end(kProbes)) return;
  probe->setScale(scales().scaledMin(geometry->scale));
  probe->setPosition(toolPosition + geometry->offset * scaleMin);
}

// The first marker, in the fixed order, whose box meets the probe's; -1 when none.
int Spa::firstMarkerHit(bool pendingOnly) const {
  const engine::Rect probeBox = probe->boundingBox();
  for (int i = 0; i < kMarkerCount; ++i) {
    const engine::Sprite* m = marker(i);
    if (pendingOnly && m->tag() != kPending) continue;
    if (m->boundingBox().intersectsRect(probeBox)) return i;
  }
  return -1;
}

void Spa::setCoat(engine::Sprite* coatSprite, int opacity) {
  coatOpacity = opacity;
  // Clamped rather than truncated to 8 bits, so no count can wrap the coat to invisible.
  coatSprite->setOpacityClamped(opacity);
}

void Spa::coatOn(engine::Sprite* coatSprite) {
  if (coatOpacity >= kFullCoat) {
    for (int i = 0; i < kMarkerCount; ++i) marker(i)->setTag(kDone);
    setCoat(coatSprite, kFullCoat);
    return;
  }
  const int hit = firstMarkerHit(false);
  if (hit < 0) return;
  setCoat(coatSprite, coatOpacity + kCoatStep);
  marker(hit)->setTag(kDone);
}

void Spa::coatOff(engine::Sprite* coatSprite, int floor) {
  if (coatOpacity < kCoatStep + 1) {
    setCoat(coatSprite, floor);
    return;
  }
  const int hit = firstMarkerHit(false);
  if (hit < 0) return;
  setCoat(coatSprite, coatOpacity - kCoatStep);
  marker(hit)->setTag(kDone);
}

void Spa::dry() {
  const int hit = firstMarkerHit(true);
  if (hit < 0) return;
  for (int drop : kDropsOfMarker[static_cast<std::size_t>(hit)]) {
    if (drop != kNoDrop) removeChildByTag(drop);
  }
  marker(hit)->setTag(kDone);
}

void Spa::steam() {
  const int hit = firstMarkerHit(true);
  if (hit >= 0) marker(hit)->setTag(kDone);
}

bool Spa::faceDone() const {
  return std::all_of(std::begin(kCompletionMarkers), std::end(kCompletionMarkers),
                     [this](int i) { return marker(i)->tag() == kDone; });
}

void Spa::eyeReaction(const engine::Sprite* tool, const engine::Sprite* reference) {
  // Under a tool the eyes close; moving anywhere else starts the blink over, on every move.
  if (tool->boundingBox().intersectsRect(reference->boundingBox())) {
    closeEyes();
  } else {
    restartBlink();
  }
}

engine::Sprite* Spa::coat() const { return stage == 1 ? soapFoam : faceMask; }
