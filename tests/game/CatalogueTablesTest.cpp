// The stations' category tables are sized by the catalogue (content/Catalogue.h): a family
// added there without its station row would compile into a row of zeros, and a row wired to
// the wrong family would show one family's thumbnails and wear another's. Each row must be
// the catalogue's family of its number.
#include <gtest/gtest.h>

#include <string>

#include "content/Catalogue.h"
#include "dressup/DressUPCatalogue.h"
#include "makeup/MakeUp.h"

namespace {

std::string Text(const char* s) { return s ? s : "(none)"; }

TEST(CatalogueTables, EveryMakeUpCategoryIsTheCatalogueFamilyOfItsNumber) {
  const auto rows = MakeUp::categories();
  const auto& families = content::makeup::kFamilies;
  ASSERT_EQ(rows.size(), families.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(families[i]->key);
    EXPECT_EQ(rows[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(Text(rows[i].thumbnailPattern), families[i]->thumbPattern);
    EXPECT_EQ(Text(rows[i].wornPattern), families[i]->wornPattern);
    EXPECT_NE(rows[i].global, nullptr) << "the choice is kept between visits";
    EXPECT_EQ(families[i]->items, kMakeUpItemCount) << "the strip shows ten slots";
  }
}

TEST(CatalogueTables, EveryDressUpCategoryAndStripRowIsTheCatalogueFamilyOfItsNumber) {
  const auto& rows = dressup::dressCategories();
  const auto& families = content::dressup::kFamilies;
  ASSERT_EQ(rows.size(), families.size());
  ASSERT_EQ(dressup::kDressStrip.size(), families.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(families[i]->key);
    EXPECT_EQ(rows[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(Text(rows[i].wornPattern), families[i]->wornPattern);
    EXPECT_EQ(Text(dressup::kDressStrip[i].pattern), families[i]->thumbPattern);
    EXPECT_NE(rows[i].worn, nullptr) << "item n changes a sprite";
    EXPECT_EQ(families[i]->items, dressup::kItemsPerCategory) << "the strip shows ten slots";
  }
}

}  // namespace
