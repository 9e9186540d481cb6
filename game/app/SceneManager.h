// SceneManager: every change of screen goes through here. A switch drops the texture cache,
// builds the target screen (its whole set-up runs now) and shows it at once. Once a switch
// is asked for, the screen being left takes no more touches and asks for no second switch,
// and the new screen takes none in the frame the switch was asked in, so a double tap can
// never switch twice or double the host calls.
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

  // True when the running screen has already asked to be replaced.
  static bool switchPending();

  // The switch itself, for any screen class with a static create().
  template <class Screen>
  static void switchTo(const char* name) {
    engine::Stage* stage = engine::Stage::current();
    if (!stage) return;
    if (switchPending()) {
      engine::logDebug("scenes", std::string("a switch is already under way; ") + name + " not built");
      return;
    }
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
