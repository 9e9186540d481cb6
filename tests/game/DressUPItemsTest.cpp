// Putting things on her: a dress bursts three times down her figure, changes, praises and
// moves the tassel; hair bursts once; a jewel grows out of its thumbnail, flies onto her and
// appears with a burst and its praise. The category icon hops and touch waits for it.
#include <gtest/gtest.h>

#include "StationFixture.h"
#include "dressup/DressUP.h"

using engine::Vec2;

namespace {

// Each test picks an item in a wardrobe that has run for 40 frames, then follows the show by
// frames counted from the tap. pick has already stepped one frame when it returns, so checks right
// after it see frame 1. A dress or hair changes almost at once, while a jewel needs 30 frames of
// flight first; the sounds are compared as whole lists of frame and file.
class DressUPItems : public testing_support::StationTest {
 protected:
  void SetUp() override {
    openWardrobe();
    stepTo(40);
  }
};

// category is 1 for sarees and 2 for salwars; it decides which icon must hop and where that icon
// rests.
struct DressCase {
  int category;
  int item;
  const char* image;
  const char* praise;  // null: none
  Vec2 tassel;         // window point on 640 x 1136
};

class DressUPDresses : public DressUPItems, public ::testing::WithParamInterface<DressCase> {};

TEST_P(DressUPDresses, BurstsThreeTimesChangesTheDressPraisesHopsAndMovesTheTassel) {
  const DressCase& c = GetParam();
  // Sarees are the category shown on opening, so only salwars need choosing.
  if (c.category == 2) choose("salwarIcon");
  const uint64_t tap = pick(c.item);
  EXPECT_FALSE(touchOn()) << "touch waits for the show";
  // Checked before any further step, so a tassel that moved only with the dress change would fail.
  EXPECT_EQ(find("latkanLayer")->position(), c.tassel) << "moved at the tap, worn or not";
  EXPECT_FALSE(find("latkanLayer")->isVisible());
  step();
  EXPECT_EQ(burstPlaces(), (std::vector<Vec2>{{323, 716}, {323, 466}, {323, 216}}));
  EXPECT_EQ(image("body"), c.image);
  const engine::Node* icon = find(c.category == 1 ? "sareeIcon" : "salwarIcon");
  // One frame from pick, one from the step above and these 17 make 19, just past the middle of the
  // 36-frame hop.
  step(17);
  EXPECT_GT(icon->position().y, 75.0f) << "the icon hops";
  // Frame 35 is the last with touch off; the single step after it reaches 36, which is 0.6 s at 60
  // frames a second.
  stepTo(tap - frame0 + 35);
  EXPECT_FALSE(touchOn());
  step();
  EXPECT_EQ(icon->position(), (Vec2{c.category == 1 ? 160.0f : 320.0f, 60}));
  EXPECT_TRUE(touchOn()) << "back 0.6 s after the tap, when the hop lands";
  // Each pair is frames since the tap and the file. The full list is compared, so a late, missing
  // or extra sound fails, and a null praise means just these two.
  std::vector<std::pair<uint64_t, std::string>> heard = {{0, "test10.mp3"}, {1, "particle.mp3"}};
  if (c.praise) heard.emplace_back(6, c.praise);
  EXPECT_EQ(timedEffectsSince(tap), heard);
  // Three seconds are 180 frames; the two extra allow for the bursts starting after the tap.
  stepTo(tap - frame0 + 60 * 3 + 2);
  EXPECT_TRUE(all("burst").empty()) << "bursts leave after 3 s";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dresses, DressUPDresses, ::testing::Values(
    DressCase{1, 1, "dressup_Type1_Dress1.png", "Wow.mp3", {256, 611}},
    DressCase{1, 4, "dressup_Type1_Dress4.png", nullptr, {244, 613}},
    DressCase{1, 9, "dressup_Type1_Dress9.png", "Great.mp3", {226, 556}},
    DressCase{1, 10, "dressup_Type1_Dress10.png", "perfect.mp3", {268, 637}},
    DressCase{2, 1, "dressup_Type2_Dress1.png", nullptr, {284, 643}},
    DressCase{2, 6, "dressup_Type2_Dress6.png", "Execellent.mp3", {270, 619}},
    DressCase{2, 8, "dressup_Type2_Dress8.png", "perfect.mp3", {248, 557}}));
// clang-format on

TEST_F(DressUPItems, HairBurstsOnceOverTheHairAndChangesIt) {
  choose("hairIcon");
  const uint64_t tap = pick(4);
  step();
  EXPECT_EQ(burstPlaces(), (std::vector<Vec2>{{317, 885}}));
  EXPECT_EQ(image("hairLayer"), "dressup_hair4.png");
  // Brings the count to frame 8, past the praise due at 6.
  step(6);
  EXPECT_EQ(timedEffectsSince(tap),
            (std::vector<std::pair<uint64_t, std::string>>{{0, "test10.mp3"}, {1, "particle.mp3"}, {6, "Wow.mp3"}}));
}

// The flight is linear over 30 frames: after n frames the copy is n/30 of the way from thumbnail
// to landing, and its scale is n/30 of 1.25.
TEST_F(DressUPItems, ANecklaceGrowsOutOfItsThumbnailFliesOntoHerThenAppearsWithABurstAndPraise) {
  nextPage();
  // Read before the pick, as the flight must start from where the thumbnail stood.
  const Vec2 thumb = find(slot(2))->position();
  const uint64_t tap = pick(2);
  const engine::Sprite* flyer = sprite("necklaceFlyer");
  EXPECT_EQ(flyer->file(), "dressup_necklace2.png");
  const Vec2 landing{331, 873};
  EXPECT_NEAR(flyer->position().x, thumb.x + (landing.x - thumb.x) / 30, 0.01) << "leaves from the thumbnail";
  // Frame 15 of 30 is halfway, so the scale is 0.625 and the position is the midpoint.
  stepTo(tap - frame0 + 15);
  EXPECT_TRUE(flyer->isVisible());
  EXPECT_NEAR(flyer->position().x, (thumb.x + landing.x) / 2, 0.01);
  EXPECT_NEAR(flyer->position().y, (thumb.y + landing.y) / 2, 0.01);
  EXPECT_NEAR(flyer->scale(), 1.25 / 2, 1e-4);
  // Nothing was worn before, so the layer stays hidden while the copy flies.
  EXPECT_FALSE(shown("necklaceLayer"));
  EXPECT_TRUE(all("burst").empty());
  stepTo(tap - frame0 + 30);
  EXPECT_EQ(flyer->position(), landing);
  EXPECT_FLOAT_EQ(flyer->scale(), 1.25f);
  EXPECT_FALSE(flyer->isVisible()) << "the copy goes as it lands";
  EXPECT_EQ(burstPlaces(), (std::vector<Vec2>{landing}));
  // The layer has its new image at the landing, but its visibility is checked only at 36, when the
  // praise sounds.
  EXPECT_EQ(image("necklaceLayer"), "dressup_necklace2.png");
  stepTo(tap - frame0 + 36);
  EXPECT_TRUE(shown("necklaceLayer"));
  EXPECT_EQ(timedEffectsSince(tap), (std::vector<std::pair<uint64_t, std::string>>{
                                        {0, "test10.mp3"}, {30, "particle.mp3"}, {36, "Awesome.mp3"}}));
}

TEST_F(DressUPItems, AWornJewelStaysUntilTheNewOneLands) {
  nextPage();
  pick(1);
  // Lets the first necklace's show finish, since touch is off during a show and the second pick
  // would be lost.
  step(60);
  const uint64_t tap = pick(4);
  // Frames 29 and 30 are either side of the landing, so the swap is pinned to a single frame.
  stepTo(tap - frame0 + 29);
  EXPECT_EQ(image("necklaceLayer"), "dressup_necklace1.png");
  EXPECT_TRUE(shown("necklaceLayer"));
  stepTo(tap - frame0 + 30);
  EXPECT_EQ(image("necklaceLayer"), "dressup_necklace4.png");
}

TEST_F(DressUPItems, ATasselChosenBeforeAnyDressHangsWhereSareeTenPutsIt) {
  nextPage();
  nextPage();
  choose("latkanIcon");
  pick(2);
  step(60);
  // Kept as the reference for saree 10, which is picked again below.
  const Vec2 before = find("latkanLayer")->position();
  EXPECT_TRUE(shown("latkanLayer"));
  // A dress changed later moves the worn tassel to its own waist.
  tapAndStep("categoryPrevButton");
  step(50);
  tapAndStep("categoryPrevButton");
  step(50);
  pick(10);
  EXPECT_EQ(find("latkanLayer")->position(), before) << "saree 10 is the dress she started in";
  // The tassel moves at the tap, but the next pick needs touch back, so the show is waited out.
  step(60);
  pick(9);
  // The same point as saree 9's row in the table above, this time with the tassel worn.
  EXPECT_EQ(find("latkanLayer")->position(), (Vec2{226, 556}));
  EXPECT_TRUE(shown("latkanLayer"));
}

TEST_F(DressUPItems, SlotElevenIsNoItemAndAnItemOffTheShownTrioIsNotWorn) {
  // Slot 11 never shows, so only the show's first steps can be reached by calling it.
  auto* wardrobe = dynamic_cast<DressUP*>(layer());
  // Stops here if the layer is no DressUP, as the calls below go through this pointer.
  ASSERT_NE(wardrobe, nullptr);
  stage->audio().clearRequests();
  const std::string before = image("body");
  wardrobe->SelectIcon_SidePanel();  // selectedSlot is still 0
  EXPECT_FALSE(touchOn());
  // 0.98 s is 58.8 frames, so 60 is just enough for touch to return.
  step(60);
  EXPECT_EQ(image("body"), before);
  // The tap's sound alone shows that neither a burst nor a praise followed.
  EXPECT_EQ(effects(), std::vector<std::string>{"test10.mp3"});
  EXPECT_TRUE(touchOn()) << "the tap's own release gives touch back at 0.98 s";
}

}  // namespace
