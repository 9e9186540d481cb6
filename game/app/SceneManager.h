// SceneManager: every change of screen goes through here. A switch drops the texture cache,
// builds the target screen (its whole set-up runs now) and shows it at once.
#pragma once

#include <string>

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
    stage->purgeTextureCache();
    engine::Layer* layer = Screen::create();
    if (!layer) {
      // Keep the player on the screen they can see rather than show nothing.
      engine::logError("scenes", std::string("could not build the ") + name + " screen; staying on this one");
      return;
    }
    go(layer);
  }
};
