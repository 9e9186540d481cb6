// The rubbing probe and the nine face markers: the tools paint nothing, they count hits of an
// invisible box riding on the tool against fixed points of the face.
#include <algorithm>

#include "spa/Spa.h"

namespace {

constexpr int kPending = 1;
constexpr int kDone = 2;
constexpr int kCoatStep = 3;
constexpr int kFullCoat = 255;
constexpr int kNoDrop = 0;

}  // namespace

// The markers in their fixed test order, each with the water drops its drying wipes away;
// pimples 2 to 5 decide that a step is finished.
std::span<const SpaMarkerRow> Spa::markerRows() {
  static const SpaMarkerRow kRows[] = {
      {.sprite = {&Spa::pimples, 0}, .drops = {1001, kNoDrop}},
      {.sprite = {&Spa::pimples, 1}, .drops = {1003, kNoDrop}},
      {.sprite = {&Spa::pimples, 2}, .drops = {1004, kNoDrop}, .decidesDone = true},
      {.sprite = {&Spa::pimples, 3}, .drops = {1005, kNoDrop}, .decidesDone = true},
      {.sprite = {&Spa::pimples, 4}, .drops = {1006, 1007}, .decidesDone = true},
      {.sprite = {&Spa::pimples, 5}, .drops = {1008, kNoDrop}, .decidesDone = true},
      {.sprite = {&Spa::extraMarkers, 0}, .drops = {1002, kNoDrop}},
      {.sprite = {&Spa::extraMarkers, 1}},
      {.sprite = {&Spa::extraMarkers, 2}},
  };
  return kRows;
}

engine::Sprite* Spa::marker(const SpaMarkerRow& row) { return row.sprite.in(*this); }

void Spa::resetMarkers() {
  for (const SpaMarkerRow& row : markerRows()) marker(row)->setTag(kPending);
}

void Spa::placeProbe(const SpaToolRow& tool, engine::Vec2 toolPosition) {
  probe->setScale(scales().scaledMin(tool.probe.scale));
  probe->setPosition(toolPosition + tool.probe.offset * scaleMin);
}

// The first marker, in the fixed order, whose box meets the probe's; null when none.
const SpaMarkerRow* Spa::firstMarkerHit(bool pendingOnly) {
  const engine::Rect probeBox = probe->boundingBox();
  for (const SpaMarkerRow& row : markerRows()) {
    const engine::Sprite* m = marker(row);
    if (pendingOnly && m->tag() != kPending) continue;
    if (m->boundingBox().intersectsRect(probeBox)) return &row;
  }
  return nullptr;
}

void Spa::setCoat(engine::Sprite* coatSprite, int opacity) {
  coatOpacity = opacity;
  // Clamped rather than truncated to 8 bits, so no count can wrap the coat to invisible.
  coatSprite->setOpacityClamped(opacity);
}

// Soap or brush: each marker hit adds to the coat, so a full coat takes 85 hits.
void Spa::rubOn() {
  engine::Sprite* coatSprite = coat();
  if (coatOpacity >= kFullCoat) {
    for (const SpaMarkerRow& row : markerRows()) marker(row)->setTag(kDone);
    setCoat(coatSprite, kFullCoat);
    return;
  }
  const SpaMarkerRow* hit = firstMarkerHit(false);
  if (!hit) return;
  setCoat(coatSprite, coatOpacity + kCoatStep);
  marker(*hit)->setTag(kDone);
}

// The shower: the soap foam keeps a trace of 1, a mask washes off to nothing.
void Spa::washOff() {
  engine::Sprite* coatSprite = coat();
  if (coatOpacity < kCoatStep + 1) {
    setCoat(coatSprite, stage == 1 ? 1 : 0);
    return;
  }
  const SpaMarkerRow* hit = firstMarkerHit(false);
  if (!hit) return;
  setCoat(coatSprite, coatOpacity - kCoatStep);
  marker(*hit)->setTag(kDone);
}

void Spa::dry() {
  const SpaMarkerRow* hit = firstMarkerHit(true);
  if (!hit) return;
  for (int drop : hit->drops) {
    if (drop != kNoDrop) removeChildByTag(drop);
  }
  marker(*hit)->setTag(kDone);
}

void Spa::steam() {
  if (const SpaMarkerRow* hit = firstMarkerHit(true)) marker(*hit)->setTag(kDone);
}

bool Spa::faceDone() {
  // The iterator form: the web build's standard library has no ranges algorithms yet.
  const auto rows = markerRows();
  return std::all_of(rows.begin(), rows.end(),
                     [this](const SpaMarkerRow& row) { return !row.decidesDone || marker(row)->tag() == kDone; });
}

bool Spa::washedOff() { return coatOpacity <= 1; }

void Spa::eyeReaction(const engine::Sprite* tool, const engine::Sprite* reference) {
  // Under a tool the eyes close; moving anywhere else starts the blink over, on every move.
  if (tool->boundingBox().intersectsRect(reference->boundingBox())) {
    closeEyes();
  } else {
    restartBlink();
  }
}

engine::Sprite* Spa::coat() const { return stage == 1 ? soapFoam : faceMask; }
