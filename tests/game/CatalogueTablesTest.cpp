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

// What every station's rows owe the catalogue; `extra` checks a row's station-own fields.
template <class Rows, class Families, class Extra>
void expectRowsFollowFamilies(const Rows& rows, const Families& families, int items, Extra extra) {
  ASSERT_EQ(rows.size(), families.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(families[i]->key);
    EXPECT_EQ(rows[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(Text(rows[i].strip.pattern), families[i]->thumbPattern);
    EXPECT_EQ(Text(rows[i].wornPattern), families[i]->wornPattern);
    extra(rows[i]);
    EXPECT_EQ(families[i]->items, items) << "the strip shows ten slots";
  }
}

TEST(CatalogueTables, EveryMakeUpCategoryIsTheCatalogueFamilyOfItsNumber) {
  expectRowsFollowFamilies(MakeUp::categories(), content::makeup::kFamilies, kLastItem, [](const auto& row) {
    EXPECT_TRUE(row.worn) << "item n changes a layer";
    EXPECT_NE(row.wear.global, nullptr) << "the choice is kept between visits";
  });
}

TEST(CatalogueTables, EveryDressUpCategoryIsTheCatalogueFamilyOfItsNumber) {
  expectRowsFollowFamilies(DressUP::categories(), content::dressup::kFamilies, dressup::kItemsPerCategory,
                           [](const auto& row) { EXPECT_TRUE(row.worn) << "item n changes a sprite"; });
}

}  // namespace
