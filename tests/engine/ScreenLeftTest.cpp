// A screen that is left gives back what it alone used: its textures, its particle
// descriptions, its decoded sound effects and the spare picture memory leave the caches by the
// end of the step after its release, what the next screen shares stays, a sound still playing
// is heard to its end first, and a round trip holds exactly what the first visit held.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/Touch.h"
#include "engine/particles/ParticleCache.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/CaptureTexture.h"
#include "engine/render/PictureSaver.h"
#include "engine/scene/Sprite.h"
#include "support/StageFixture.h"
#include "support/TestSounds.h"

using namespace engine;
using testing_support::writeWav;

namespace {

struct CacheContents {
  std::size_t textures = 0;
  std::size_t textureBytes = 0;
  std::size_t particles = 0;
  std::size_t particleBytes = 0;
  std::size_t effects = 0;
  std::size_t effectBytes = 0;
  bool operator==(const CacheContents&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CacheContents& c) {
  return out << "{textures " << c.textures << " (" << c.textureBytes << " B), particles " << c.particles << " ("
             << c.particleBytes << " B), effects " << c.effects << " (" << c.effectBytes << " B)}";
}

constexpr double kTwoSeconds = 2.0;

// Two stations that share a button and a tick: the table also has a burst of sparks, its own
// praise and a flash that only a pending timer holds (a stopped screen's timers leave their
// queue in the next step's update); the wardrobe has its own picture and
// praise. Every effect is played and stopped, as if heard to its end.
class ScreenLeft : public testing_support::StageTest {
 protected:
  void SetUp() override {
    // A screen window: textures decode on load and captures have pixels, as on screen.
    makeStage(createScreenWindow, 64, 64);
    testing_support::writePng(assets.path() / "table.png", 20, 10, {200, 0, 0, 255});
    testing_support::writePng(assets.path() / "flash.png", 16, 16, {255, 255, 255, 255});
    testing_support::writePng(assets.path() / "wardrobe.png", 8, 8, {0, 200, 0, 255});
    testing_support::writePng(assets.path() / "button.png", 4, 4, {0, 0, 200, 255});
    testing_support::writePng(assets.path() / "spark.png", 8, 8, {255, 255, 255, 255});
    testing_support::writePng(assets.path() / "later.png", 8, 8, {200, 200, 0, 255});
    std::filesystem::copy_file(std::filesystem::path(MAKEOVER_TEST_DATA_DIR) / "particles" / "burst.plist",
                               assets.path() / "burst.plist");
    writeWav(assets.path() / "Wow.wav", kTwoSeconds);
    writeWav(assets.path() / "Great.wav", kTwoSeconds / 2);
    writeWav(assets.path() / "tick.wav", kTwoSeconds / 2);
  }

  Scene* table(bool praiseHeardToItsEnd = true) {
    Scene* scene = Scene::create(*stage);
    scene->addChild(Sprite::create("table.png"));
    scene->addChild(Sprite::create("button.png"));
    scene->addChild(ParticleEmitter::create("burst.plist"));
    Ptr<Texture> flash = stage->textures().get("flash.png");
    scene->scheduleOnce([flash] { (void)flash; }, 60.0);
    stage->audio().playEffect("tick.wav");
    stage->audio().playEffect("Wow.wav");
    if (praiseHeardToItsEnd) stage->audio().stopAllEffects();
    return switchingOnATouch(scene);
  }

  Scene* wardrobe() {
    Scene* scene = Scene::create(*stage);
    scene->addChild(Sprite::create("wardrobe.png"));
    scene->addChild(Sprite::create("button.png"));
    // Loaded in its set-up for a later moment, and held by nothing yet.
    if (loadsForLater_) (void)stage->textures().get("later.png");
    stage->audio().playEffect("tick.wav");
    stage->audio().playEffect("Great.wav");
    stage->audio().stopAllEffects();
    return switchingOnATouch(scene);
  }

  // As a player switches: a touch asks for it, so it is applied at the start of the next step,
  // and the old screen's timers, cancelled at the request, leave their queue only in that
  // step's update, after the release.
  enum class Station { Table, Wardrobe };
  void goTo(Station station) {
    next_ = station;
    stage->touch().began(0, {10, 10});
    step();
    stage->touch().ended(0, {10, 10});
    step();
  }

  Scene* switchingOnATouch(Scene* scene) {
    TouchListener* listener = TouchListener::create();
    listener->onTouchesBegan = [this](const TouchList&) {
      stage->switchScene([this] { return next_ == Station::Table ? table() : wardrobe(); });
    };
    scene->addTouchListener(listener);
    return scene;
  }

  Station next_ = Station::Table;
  bool loadsForLater_ = false;

  CacheContents contents() {
    const EffectCacheUse effects = stage->audio().keptEffects();
    return {stage->textures().size(),   stage->textures().bytes(), stage->particles().size(),
            stage->particles().bytes(), effects.entries,           effects.bytes};
  }
};

TEST_F(ScreenLeft, WhatOnlyTheLeftScreenUsedLeavesTheCachesAndWhatTheNextSharesStays) {
  ASSERT_NE(stage->window(), nullptr);
  ASSERT_TRUE(stage->audio().hasDevice()) << "the tests run with SDL_AUDIODRIVER=dummy";
  stage->runScene(table());
  step();
  const CacheContents atTable = contents();
  EXPECT_EQ(atTable.textures, 4u) << "table, button, flash and the burst's spark";
  EXPECT_EQ(atTable.particles, 1u);
  EXPECT_EQ(atTable.effects, 2u);

  goTo(Station::Wardrobe);
  const CacheContents atWardrobe = contents();
  EXPECT_TRUE(stage->textures().contains("wardrobe.png"));
  EXPECT_TRUE(stage->textures().contains("button.png")) << "still drawn by the wardrobe";
  EXPECT_FALSE(stage->textures().contains("table.png"));
  EXPECT_FALSE(stage->textures().contains("flash.png")) << "held only by the table's cancelled timer";
  EXPECT_FALSE(stage->textures().contains("spark.png")) << "held only by the table's burst";
  EXPECT_EQ(atWardrobe.textures, 2u);
  EXPECT_EQ(atWardrobe.textureBytes, (8u * 8u + 4u * 4u) * 4u);
  EXPECT_EQ(atWardrobe.particles, 0u);
  EXPECT_EQ(atWardrobe.particleBytes, 0u);
  EXPECT_EQ(atWardrobe.effects, 2u) << "the wardrobe's tick and praise";
  // The table kept 2 s of praise and 1 s of tick, the wardrobe 1 s of each.
  EXPECT_EQ(atWardrobe.effectBytes * 3, atTable.effectBytes * 2) << atTable << " then " << atWardrobe;
}

// What the next screen loads in its set-up is its own, held by a sprite or not: only what was
// cached before the switch can go, or a stage's later picture would be decoded again mid-play.
TEST_F(ScreenLeft, AnImageTheNextScreenLoadedForLaterStaysPastTheGiveBack) {
  stage->runScene(table());
  step();
  loadsForLater_ = true;
  goTo(Station::Wardrobe);
  step();
  EXPECT_TRUE(stage->textures().contains("later.png"));
  EXPECT_FALSE(stage->textures().contains("flash.png")) << "the table's alone, held by its cancelled timer";
}

TEST_F(ScreenLeft, ARoundTripHoldsWhatTheFirstVisitHeld) {
  stage->runScene(table());
  step();
  goTo(Station::Wardrobe);
  goTo(Station::Table);
  const CacheContents first = contents();
  for (int trip = 0; trip < 3; ++trip) {
    goTo(Station::Wardrobe);
    goTo(Station::Table);
    EXPECT_EQ(contents(), first) << "after trip " << trip + 2;
  }
}

// Freeing a decoded effect halts the channels playing it: the praise the player was hearing
// when the screen went is kept until it ends, then goes; played again by the next screen, it
// stays.
TEST_F(ScreenLeft, ASoundStillPlayingWhenItsScreenIsLeftIsHeardToItsEnd) {
  stage->runScene(table(false));
  step();
  stage->replaceScene(Scene::create(*stage));
  step();
  EXPECT_EQ(stage->audio().audibleEffectCount(), 2) << "not cut short by the switch";
  EXPECT_EQ(stage->audio().keptEffects().entries, 2u);
  stage->audio().stopAllEffects();
  step();
  EXPECT_EQ(stage->audio().keptEffects().entries, 0u) << "freed once they ended";

  stage->replaceScene(table(false));
  step();
  stage->replaceScene(Scene::create(*stage));
  stage->audio().playEffect("Wow.wav");  // the next screen's own use of the same praise
  step();
  stage->audio().stopAllEffects();
  step(2);
  EXPECT_EQ(stage->audio().keptEffects().entries, 1u) << "the praise the new screen played stays";
}

TEST_F(ScreenLeft, ThePictureMemoryKeptForTheNextDownloadGoesWithItsScreen) {
  Scene* scene = table();
  stage->runScene(scene);
  step();
  {
    const Ptr<CaptureTexture> capture = CaptureTexture::create(*stage, 32, 32);
    capture->begin();
    capture->draw(scene);
    capture->end();
    capture->saveToFileAsync("screeshot.png", [](bool, const std::string&) {});
  }
  step();
  EXPECT_EQ(stage->pictureSaver().spareBytes(), 32u * 32u * 4u) << "kept while the screen that saves shows";
  goTo(Station::Wardrobe);
  EXPECT_EQ(stage->pictureSaver().spareBytes(), 0u);
  EXPECT_TRUE(std::filesystem::exists(data.path() / "screeshot.png"));
}

}  // namespace
