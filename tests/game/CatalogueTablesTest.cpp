// The stations' category tables hold one row per family of the catalogue (content/Catalogue.h),
// in its order: a family added there without its station row, or a row wired to the wrong
// family, would show one family's thumbnails and wear another's (or nothing). Each row must be
// the catalogue's family of its number.
#include <gtest/gtest.h>

#include <string>

#include "content/Catalogue.h"
#include "dressup/DressUP.h"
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
    EXPECT_EQ(Text(rows[i].strip.pattern), families[i]->thumbPattern);
    EXPECT_EQ(Text(rows[i].wornPattern), families[i]->wornPattern);
    EXPECT_TRUE(rows[i].worn) << "item n changes a layer";
    EXPECT_NE(rows[i].wear.global, nullptr) << "the choice is kept between visits";
    EXPECT_EQ(families[i]->items, kLastItem) << "the strip shows ten slots";
  }
}

TEST(CatalogueTables, EveryDressUpCategoryIsTheCatalogueFamilyOfItsNumber) {
  const auto rows = DressUP::categories();
  const auto& families = content::dressup::kFamilies;
  ASSERT_EQ(rows.size(), families.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(families[i]->key);
    EXPECT_EQ(rows[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(Text(rows[i].strip.pattern), families[i]->thumbPattern);
    EXPECT_EQ(Text(rows[i].wornPattern), families[i]->wornPattern);
    EXPECT_TRUE(rows[i].worn) << "item n changes a sprite";
    EXPECT_EQ(families[i]->items, dressup::kItemsPerCategory) << "the strip shows ten slots";
  }
}

}  // namespace
