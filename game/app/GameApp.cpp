/*
 * Launches the game on the engine's current stage and passes background and foreground changes to
 * its loop. Without a stage, launching fails and the two loop calls do nothing.
 */
#include "app/GameApp.h"

#include "app/ArrivalImages.h"
#include "app/MakeupGlobals.h"
#include "app/WornOutfit.h"
#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "frame/Reward.h"
#include "screens/LoadingScreen.h"

bool GameApp::finishLaunching() {
  engine::Stage* stage = engine::Stage::current();
  if (!stage) {
    engine::logError("main", "no stage to launch on");
    return false;
  }
  // A window the host already made is kept. A failed one does not end the launch: the steps below
  // still run and true is returned.
  if (!stage->hasWindow() && !stage->createWindow(kWindowTitle)) {
    engine::logError("main", "no window could be created; the game runs without a picture");
  }
  // Both resets come before the first scene, so no screen built from here on sees choices left by
  // an earlier launch in this process.
  setMakeupGlobalsToLaunchValues();
  setWornOutfitToLaunchValues();
  stage->setStatsVisible(false);
  stage->setFrameInterval(1.0 / 60.0);
  stage->runScene(LoadingScreen::createScene());
  decodeNextScreenAhead(*stage, "LoadingScreen");
  stage->settings().setBool("SoundOn", true);
  stage->audio().setSpokenEffects(Reward::spokenFiles());
  stage->audio().playBackgroundMusic(kMusic, true);
  return true;
}

void GameApp::enterBackground() {
  if (engine::Stage* stage = engine::Stage::current()) stage->stopLoop();
}

void GameApp::enterForeground() {
  if (engine::Stage* stage = engine::Stage::current()) stage->startLoop();
}

engine::SurfaceAttributes GameApp::contextAttributes() {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}
