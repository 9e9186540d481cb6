// SceneManager: every change of screen goes through here. A switch asked for from a touch,
// a call-back or a timer waits for the end of the step (the stage's rule); then the texture
// cache is dropped, the target screen built (its whole set-up runs then) and shown. A second
// switch asked for before that is ignored, so a double tap can never switch twice or double
// the host calls. Each switch names its screen, so a platform that fetches a screen's files
// as a player goes (the web page) can hold the switch until they are there.
#pragma once

#include <string>

#include "app/ArrivalImages.h"
#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

class SceneManager {
 public:
  SceneManager() = delete;

  static void OnMainMenu();
  static void OnSpa();
  static void OnMakeUp();
  static void OnDressUP();
  // Wraps `layer` in a new scene: the first scene if none runs yet, else the replacement.
  static void go(engine::Layer* layer);

  // The switch itself, for any screen class with a static create().
  template <class Screen>
  static void switchTo(const char* name) {
    engine::Stage* stage = engine::Stage::current();
    if (!stage) return;
    if (!stage->switchScene([name] { return build<Screen>(name); }, name)) {
      engine::logDebug("scenes", std::string("a switch is already under way; ") + name + " not built");
    }
  }

 private:
  static engine::Scene* sceneAround(engine::Layer* layer);

  template <class Screen>
  static engine::Scene* build(const char* name) {
    if (engine::Stage* stage = engine::Stage::current()) stage->purgeTextureCache();
    engine::Layer* layer = Screen::create();
    if (!layer) {
      // Keep the player on the screen they can see rather than show nothing.
      engine::logError("scenes", std::string("could not build the ") + name + " screen; staying on this one");
      return nullptr;
    }
    // Its own images are in: the worker moves on to the next screen's.
    if (engine::Stage* stage = engine::Stage::current()) decodeNextScreenAhead(*stage, name);
    return sceneAround(layer);
  }
};
