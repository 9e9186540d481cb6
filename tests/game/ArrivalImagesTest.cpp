// The images decoded ahead for each screen are the ones its arrival really loads: a stale name
// would hold a picture in memory that nobody draws, and a screen missing from the chain
// would stall its arrival again. Made into textures by the frames before it, an arrival
// draws exactly the picture it draws when it makes them itself.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "GameFixture.h"
#include "app/ArrivalImages.h"
#include "app/MakeupGlobals.h"
#include "app/SceneManager.h"
#include "app/WornOutfit.h"

namespace {

class ArrivalImages : public testing_support::GameTest {};

struct Arrival {
  const char* screen;
  std::function<void()> open;
};

// Both ways: a name only listed holds a picture in memory that nobody draws; an image loaded
// in the first seconds untouched (a blink's other eyes, a twinkle) but not listed is decoded
// on the frame that first shows it, a hitch.
TEST_F(ArrivalImages, WhatIsDecodedAheadIsWhatAScreenLoadsInItsFirstSeconds) {
  const Arrival arrivals[] = {
      {"MainMenu", SceneManager::OnMainMenu},
      {"Spa", SceneManager::OnSpa},
      {"MakeUp", SceneManager::OnMakeUp},
      {"DressUP", SceneManager::OnDressUP},
  };
  for (const Arrival& a : arrivals) {
    SCOPED_TRACE(a.screen);
    launch();
    step();
    a.open();
    stepSeconds(3);
    ASSERT_EQ(screen(), a.screen);
    const std::vector<std::string> ahead = arrivalImages(a.screen);
    const std::set<std::string> listed(ahead.begin(), ahead.end());
    const std::vector<std::string> cached = stage->textures().names();
    const std::set<std::string> loaded(cached.begin(), cached.end());
    for (const std::string& image : loaded) EXPECT_TRUE(listed.contains(image)) << image << " is not decoded ahead";
    for (const std::string& image : listed) EXPECT_TRUE(loaded.contains(image)) << image << " is never loaded";
    TearDown();
  }
}

TEST_F(ArrivalImages, FromTheSplashOnEveryScreenHasANextWhoseImagesAreKnown) {
  std::set<std::string> seen;
  for (std::string_view s = "LoadingScreen"; !seen.contains(std::string(s)); s = nextScreenAfter(s)) {
    seen.insert(std::string(s));
    ASSERT_FALSE(nextScreenAfter(s).empty()) << s;
    EXPECT_FALSE(arrivalImages(nextScreenAfter(s)).empty()) << s;
  }
  EXPECT_EQ(seen, (std::set<std::string>{"LoadingScreen", "MainMenu", "Spa", "MakeUp", "DressUP"}));
}

struct Trip {
  const char* to;
  std::function<void()> from;  // the screen shown before it
  std::function<void()> arrive;
};

class ArrivalPicture : public testing_support::GameTest {
 protected:
  struct Seen {
    engine::Image picture;
    uint64_t madeOnArrival = 0;  // textures its first two steps made themselves
  };
  uint64_t made() { return stage->window()->device().stats().texturesDecoded; }
  // The frames a player sees on the screen before, drawn until at least the next screen's
  // textures are made and then nothing more is (this screen's own later images are made too),
  // or a generous while has passed; without a step: game time is the same either way.
  void showUntilMade(std::size_t count) {
    const uint64_t start = made();
    int quiet = 0;
    for (int i = 0; i < 5000 && (made() - start < count || quiet < 50); ++i) {
      const uint64_t before = made();
      stage->render();
      quiet = made() == before ? quiet + 1 : 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  Seen arrival(const Trip& trip, bool framesBefore) {
    windowFactory = engine::createScreenWindow;
    launch();
    step();
    trip.from();
    step();
    if (framesBefore) showUntilMade(arrivalImages(trip.to).size());
    const uint64_t before = made();
    trip.arrive();
    step();
    Seen seen;
    // Counted over the arrival's step and the next (where the blink first shows its other eyes),
    // not over the frames drawn between: those make the screen after it.
    seen.madeOnArrival = made() - before;
    stage->render();
    const uint64_t beforeNext = made();
    step();
    seen.madeOnArrival += made() - beforeNext;
    stage->render();
    EXPECT_TRUE(stage->window()->device().readPixels(seen.picture));
    EXPECT_EQ(screen(), trip.to);
    return seen;
  }
};

TEST_F(ArrivalPicture, AnArrivalWhoseTexturesWereMadeAheadLooksTheSameAndMakesNoneItself) {
  const Trip trips[] = {
      {"Spa", SceneManager::OnMainMenu, SceneManager::OnSpa},
      {"MakeUp", SceneManager::OnSpa, SceneManager::OnMakeUp},
      {"MakeUp", SceneManager::OnDressUP, SceneManager::OnMakeUp},
      {"DressUP", SceneManager::OnMakeUp, SceneManager::OnDressUP},
      // Back where she chose: what she wears is not the launch look, and is decoded ahead too.
      {"MakeUp",
       [] {
         Lip_OnLady_IndexMain = 3;
         Eye_Shadow_IndexMain = 7;
         SceneManager::OnDressUP();
       },
       SceneManager::OnMakeUp},
      {"DressUP",
       [] {
         wornOutfit().dressCategory = 2;
         wornOutfit().dressItem = 4;
         wornOutfit().hairItem = 6;
         wornOutfit().jewels.at(0) = 3;
         SceneManager::OnMakeUp();
       },
       SceneManager::OnDressUP},
  };
  for (const Trip& trip : trips) {
    SCOPED_TRACE(trip.to);
    const Seen atOnce = arrival(trip, false);
    TearDown();
    const Seen ahead = arrival(trip, true);
    TearDown();
    ASSERT_FALSE(atOnce.picture.rgba.empty());
    EXPECT_TRUE(atOnce.picture.rgba == ahead.picture.rgba) << "the same picture";
    EXPECT_GT(atOnce.madeOnArrival, 0u) << "with no frame before, the arrival made them";
    EXPECT_EQ(ahead.madeOnArrival, 0u);
  }
}

}  // namespace
