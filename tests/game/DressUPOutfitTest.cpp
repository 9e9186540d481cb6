// Her outfit outlives a visit to the make-up table as the make-up outlives one to the
// wardrobe, and a relaunch starts afresh; the chosen category and the worn item carry a mark
// that follows the choice and the paging, on both catalogue stations.
#include <gtest/gtest.h>

#include "StationFixture.h"
#include "app/MakeupGlobals.h"

using engine::Vec2;

namespace {

class DressUPOutfit : public testing_support::StationTest {
 protected:
  void SetUp() override {
    openWardrobe();
    stepTo(60);
  }
  // Leaves for the make-up table and comes back within the same launch. A result of 0 from
  // stepUntil means the awaited screen did not appear. The helper has to stay void, because a
  // failing ASSERT returns from it without a value.
  void roundTrip() {
    SceneManager::OnMakeUp();
    ASSERT_NE(stepUntil([&] { return screen() == "MakeUp"; }), 0u);
    step(60);
    SceneManager::OnDressUP();
    ASSERT_NE(stepUntil([&] { return screen() == "DressUP"; }), 0u);
    step(5);
  }
  // A mark is a child of the icon or slot it marks, so its parent's name tells what is marked. An
  // empty answer means the mark is missing, hidden or without a parent. Only the mark's own flag
  // is read, so a mark on a hidden slot still counts, as with saree 10 at launch.
  std::string markedBy(const std::string& mark) const {
    const engine::Node* m = find(mark);
    if (!m || !m->isVisible() || !m->parent()) return "";
    return m->parent()->name();
  }
  // A dress tap locks touch for 0.6 s and releases again at 0.98 s, about frame 59; 70 frames
  // outlast both, so the next tap is not lost.
  void pickItem(int item) {
    tapAndStep(slot(item));
    step(70);
  }
};

TEST_F(DressUPOutfit, DressHairAndEveryJewelAreKeptOverARoundTrip) {
  choose("salwarIcon");
  pickItem(3);
  choose("hairIcon");
  pickItem(4);
  // Read before any tassel is chosen: the hidden layer already takes its place from the salwar
  // suit she wears.
  const Vec2 tassel = at("latkanLayer");
  nextPage();  // necklace, earring, bindi
  pickItem(2);
  choose("bindiIcon");
  pickItem(5);
  nextPage();  // tika, nose ring, tassel
  choose("latkanIcon");
  pickItem(4);

  roundTrip();
  EXPECT_EQ(image("body"), "dressup_Type2_Dress3.png");
  EXPECT_EQ(image("hairLayer"), "dressup_hair4.png");
  EXPECT_EQ(at("latkanLayer"), tassel) << "the tassel hangs at this dress's waist";
  for (const auto& [layer, worn] :
       {std::pair{"necklaceLayer", "dressup_necklace2.png"}, std::pair{"bindiLayer", "dressup_Bindi5.png"},
        std::pair{"latkanLayer", "dressup_latkan4.png"}}) {
    // At launch the hidden necklace layer already holds dressup_necklace2.png, so the image alone
    // would not prove that the choice was kept.
    EXPECT_TRUE(shown(layer)) << layer;
    EXPECT_EQ(image(layer), worn);
  }
  for (const char* bare : {"earringLayer", "tikaLayer", "noseRingLayer"}) EXPECT_FALSE(shown(bare)) << bare;
}

TEST_F(DressUPOutfit, ATakenOffJewelStaysOffAndARelaunchStartsAfresh) {
  nextPage();
  choose("necklaceIcon");
  pickItem(3);
  ASSERT_TRUE(shown("necklaceLayer"));
  ASSERT_TRUE(shown("removeButton"));
  tapAndStep("removeButton");
  roundTrip();
  EXPECT_FALSE(shown("necklaceLayer"));

  // The wardrobe comes back on its first trio, so the hair icon can be chosen without turning the
  // page.
  choose("hairIcon");
  pickItem(2);
  openWardrobe();  // a new launch
  EXPECT_EQ(image("body"), "dressup_Type1_Dress10.png");
  EXPECT_EQ(image("hairLayer"), "dressup_hair1.png");
  for (const char* bare :
       {"necklaceLayer", "earringLayer", "bindiLayer", "tikaLayer", "noseRingLayer", "latkanLayer"}) {
    EXPECT_FALSE(shown(bare)) << bare;
  }
}

TEST_F(DressUPOutfit, TheMarksFollowTheChosenCategoryTheWornItemAndThePage) {
  EXPECT_EQ(markedBy("categoryMark"), "sareeIcon");
  EXPECT_EQ(markedBy("itemMark"), slot(10)) << "saree 10, in the strip's hidden half";
  EXPECT_FALSE(shown(slot(10)));
  pickItem(3);
  EXPECT_EQ(markedBy("itemMark"), slot(3));
  choose("salwarIcon");
  EXPECT_EQ(markedBy("categoryMark"), "salwarIcon");
  // The mark needs both the category and the item to match: saree 3 is worn, so slot 3 stays
  // unmarked among the salwar suits.
  EXPECT_EQ(markedBy("itemMark"), "") << "she wears no salwar suit";
  pickItem(4);
  EXPECT_EQ(markedBy("itemMark"), slot(4));
  nextPage();
  EXPECT_EQ(markedBy("categoryMark"), "necklaceIcon") << "a page starts on its first category";
  EXPECT_EQ(markedBy("itemMark"), "");
  choose("necklaceIcon");  // the remove button shows once a jewellery icon is chosen
  pickItem(1);
  EXPECT_EQ(markedBy("itemMark"), slot(1));
  tapAndStep("removeButton");
  EXPECT_EQ(markedBy("itemMark"), "") << "taken off";
  roundTrip();
  EXPECT_EQ(markedBy("categoryMark"), "sareeIcon");
  EXPECT_EQ(markedBy("itemMark"), "") << "she wears the salwar suit she chose";
}

class MakeUpMarks : public testing_support::StationTest {
 protected:
  void SetUp() override {
    openMakeUpAfterLaunch();
    stepTo(60);
  }
};

TEST_F(MakeUpMarks, TheMarksFollowTheChoiceAndTheHalf) {
  // Both nodes are looked up once and the item mark is read again after the taps, so it has to
  // move between slots as the same node; destroying and rebuilding it would leave this pointer
  // dangling.
  const engine::Node* categoryMark = find("categoryMark");
  const engine::Node* itemMark = find("itemMark");
  ASSERT_NE(categoryMark, nullptr);
  ASSERT_NE(itemMark, nullptr);
  EXPECT_EQ(itemMark->parent()->name(), slot(Eye_Dolo_IndexMain)) << "the worn iris";
  tapAndStep(slot(4));
  step(70);
  EXPECT_EQ(Eye_Dolo_IndexMain, 4);
  EXPECT_EQ(itemMark->parent()->name(), slot(4));
  EXPECT_TRUE(itemMark->isVisible());
  tapAndStep("thumbNextButton");
  step(30);
  EXPECT_FALSE(shown(slot(4))) << "its slot hides with the half, and the mark on it";
  EXPECT_EQ(itemMark->parent()->name(), slot(4));
}

}  // namespace
