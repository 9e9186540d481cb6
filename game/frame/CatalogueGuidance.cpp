// What a catalogue station points a stopped player at: the first category she has not tried
// (or, when it is on another page, the arrow that leads there) and, once she has chosen an
// item, the way on to the next room.
#include <algorithm>

#include "frame/CatalogueStation.h"

void CatalogueStation::startGuidance() {
  guidance_.attach(*this, [this] { return guidanceCues(); });
}

GuidanceCues CatalogueStation::guidanceCues() const {
  GuidanceCues cues{.next = nextUntriedCategory()};
  if (engine::Node* nextRoom = nextRoomButton(); nextRoom && itemChosen_) cues.pulsing.push_back(nextRoom);
  return cues;
}

engine::Node* CatalogueStation::nextUntriedCategory() const {
  for (const Shelf& shelf : shelves_) {
    if (std::find(tried_.begin(), tried_.end(), shelf.number) != tried_.end()) continue;
    const int shown = categoryRow_.page();
    if (shelf.page == shown) return shelf.button;
    return shelf.page > shown ? categoryNextButton : categoryPrevButton;
  }
  return nullptr;
}

void CatalogueStation::markTried(int category) {
  if (std::find(tried_.begin(), tried_.end(), category) == tried_.end()) tried_.push_back(category);
  guidance_.refresh();
}
