// The images decoded ahead for each screen are the ones its arrival really loads: a stale name
// would hold a picture in memory that nobody draws, and a screen missing from the chain
// would stall its arrival again.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "GameFixture.h"
#include "app/ArrivalImages.h"
#include "app/SceneManager.h"

namespace {

class ArrivalImages : public testing_support::GameTest {};

struct Arrival {
  const char* screen;
  std::function<void()> open;
};

TEST_F(ArrivalImages, EveryImageDecodedAheadIsOneTheScreensArrivalLoads) {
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
    ASSERT_EQ(screen(), a.screen);
    const std::vector<std::string> images = arrivalImages(a.screen);
    EXPECT_FALSE(images.empty());
    for (const std::string& image : images) EXPECT_TRUE(stage->textures().contains(image)) << image;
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

}  // namespace
