// The make-up station's seven categories as one table: the page each lives on, its button,
// its numbered thumbnails and slot places, the face layer with its worn images, every item's
// praise and the global that keeps the choice between visits.
#pragma once

#include <array>
#include <cstdint>

#include "content/Catalogue.h"
#include "frame/CatalogueStation.h"

class MakeUp;

// The families, their counts and file stems come from the catalogue (assets/catalogue.json).
inline constexpr int kMakeUpCategoryCount = static_cast<int>(content::makeup::kFamilies.size());

// What only the make-up's categories have.
struct MakeUpWear {
  int32_t* global = nullptr;  // keeps the choice between visits
  // A second, shorter lock release after a choice (0: none).
  double extraRelease = 0;
  // The lipstick: its effect runs on the station itself and its praise comes later, so a page
  // or half tap in between silences it.
  double praiseDelay = 0;
};

using MakeUpCategory = CatalogueCategory<MakeUp, MakeUpWear>;

// The table itself is MakeUp::categories(), which may name the station's private fields.

// The order in which a new station dresses the face from the globals.
inline constexpr std::array<int, kMakeUpCategoryCount> kMakeUpRestoreOrder = {5, 4, 1, 2, 3, 6, 7};
