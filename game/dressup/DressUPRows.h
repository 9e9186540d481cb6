// The dress-up station's tables: the wardrobe's categories, the sprites of the set-up, the
// bottom row's pages and the touch dispatch. Kept together as one friend of the screen so the
// rows can name its private fields.
#pragma once

#include <array>

#include "dressup/DressUP.h"
#include "dressup/DressUPCatalogue.h"
#include "frame/PagedRow.h"
#include "frame/SpriteRows.h"
#include "frame/TouchRows.h"

struct DressUPRows {
  static const std::array<dressup::DressCategory, dressup::kDressCategoryCount> kCategories;
  // Set-up, in creation order: what comes before the menu, then the download button.
  static const SpriteRow<DressUP> kSprites[];
  static const SpriteRow<DressUP> kDownload;
  static const PageRow<DressUP> kIconPages[];
  static const TouchRow<DressUP> kTouches[];
};
