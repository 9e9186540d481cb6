// The wardrobe's catalogue as a player meets it: items with their own image or praise, an
// item with none, leaving in the middle of a show, and a wardrobe with no art at all.
#include <gtest/gtest.h>

#include "StationFixture.h"

namespace {

// Opens the wardrobe and lets 40 frames of its own time pass before a test taps it. The catalogue
// rows then turn to a page, choose a category, pick an item and compare layer and praise a second
// later. Taps come back as stage frames while stepTo counts from frame0, so "n frames after the
// tap" is written tap - frame0 + n.
class DressUPCatalogue : public testing_support::StationTest {
 protected:
  void SetUp() override {
    openWardrobe();
    stepTo(40);
  }
};

// page counts from 1, the page the wardrobe opens on. item and the number in image may differ:
// earring 5 expects dressup_earring6.png.
struct SpecialCase {
  int page;
  const char* icon;
  int item;
  const char* layer;
  const char* image;
  const char* praise;  // null: none
};

class DressUPSpecials : public DressUPCatalogue, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(DressUPSpecials, WearsItsImageWithItsOwnPraise) {
  const SpecialCase& c = GetParam();
  // Page 3 takes two turns, page 1 none.
  for (int p = 1; p < c.page; ++p) nextPage();
  choose(c.icon);
  const uint64_t tap = pick(c.item);
  // A second outlasts a jewel's show, which lands at frame 30 and is praised at 36.
  stepTo(tap - frame0 + 60);
  EXPECT_EQ(image(c.layer), c.image);
  EXPECT_TRUE(shown(c.layer));
  std::vector<std::string> praise;
  // Dropping the tap's and the burst's sounds leaves the praise alone; an unexpected extra sound
  // stays in the list and fails the comparison.
  for (const auto& [frame, file] : timedEffectsSince(tap)) {
    if (file != "test10.mp3" && file != "particle.mp3") praise.push_back(file);
  }
  // A null praise demands an empty list, so silence is checked too.
  EXPECT_EQ(praise, c.praise ? std::vector<std::string>{c.praise} : std::vector<std::string>{});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Catalogue, DressUPSpecials, ::testing::Values(
    SpecialCase{2, "earringIcon", 5, "earringLayer", "dressup_earring6.png", "Excellent.mp3"},
    SpecialCase{2, "earringIcon", 6, "earringLayer", "dressup_earring6.png", nullptr},
    SpecialCase{1, "salwarIcon", 6, "body", "dressup_Type2_Dress6.png", "Execellent.mp3"},
    SpecialCase{3, "noseRingIcon", 4, "noseRingLayer", "dressup_nosering4.png", "fanstatic.mp3"},
    SpecialCase{3, "noseRingIcon", 2, "noseRingLayer", "dressup_nosering2.png", "Excellent.mp3"},
    SpecialCase{2, "necklaceIcon", 3, "necklaceLayer", "dressup_necklace3.png", nullptr},
    SpecialCase{2, "earringIcon", 3, "earringLayer", "dressup_earring3.png", nullptr},
    SpecialCase{2, "bindiIcon", 3, "bindiLayer", "dressup_Bindi3.png", nullptr},
    SpecialCase{3, "noseRingIcon", 3, "noseRingLayer", "dressup_nosering3.png", nullptr},
    SpecialCase{3, "latkanIcon", 3, "latkanLayer", "dressup_latkan3.png", nullptr},
    // The praise table's own entry wins over "item 3 has none".
    SpecialCase{3, "tikaIcon", 3, "tikaLayer", "dressup_tika3.png", "Awesome.mp3"},
    SpecialCase{3, "tikaIcon", 10, "tikaLayer", "dressup_tika10.png", "thatsGreat.mp3"}));
// clang-format on

TEST_F(DressUPCatalogue, LeavingDuringAShowStopsItNothingOfTheWardrobeSoundsLater) {
  nextPage();
  // Page two opens on the necklaces, so this starts a 30-frame flight that is still in the air
  // when the screen changes.
  pick(1);
  SceneManager::OnMakeUp();
  step(120);
  EXPECT_EQ(screen(), "MakeUp");
  // The window starts at the call to OnMakeUp, and its 120 frames cover the landing and the praise
  // that were still due.
  for (const auto& [frame, file] : timedEffectsSince(stage->frame() - 120)) {
    EXPECT_NE(file, "fantastic.mp3") << "the necklace's praise died with the wardrobe";
    EXPECT_NE(file, "particle.mp3");
  }
}

using DressUPWithoutArt = testing_support::StationTest;

// Uses the plain fixture, as DressUPCatalogue's SetUp would already have opened the wardrobe with
// the real assets.
TEST_F(DressUPWithoutArt, MissingImagesAndBurstsShowStandInsAndTheWardrobePlaysOn) {
  testing_support::TempDir empty;
  openWardrobe(640, 1136, engine::createNullWindow, empty.str());
  stepTo(40);
  tapAndStep(slot(3));
  step(60);
  EXPECT_EQ(image("body"), "dressup_Type1_Dress3.png") << "the name is kept; the stand-in is drawn";
  tapAndStep("categoryNextButton");
  step(50);
  tapAndStep(slot(1));
  step(60);
  EXPECT_TRUE(shown("necklaceLayer"));
  // Touch returns only if the show ran to its end without its art.
  EXPECT_TRUE(touchOn());
}

}  // namespace
