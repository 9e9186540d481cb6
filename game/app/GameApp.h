// GameApp: what the engine drives. Launching builds the window if the platform has none,
// sets the launch values, runs the splash and starts the music.
#pragma once

#include "engine/app/Application.h"

class GameApp : public engine::Application {
 public:
  static constexpr const char* kWindowTitle = "Makeover";
  static constexpr const char* kMusic = "mainbg.mp3";

  ~GameApp() override = default;
  bool finishLaunching() override;
  // The frame loop stops in the background; the music is left alone (the engine's audio
  // player silences the device by itself).
  void enterBackground() override;
  void enterForeground() override;
  engine::SurfaceAttributes contextAttributes() override;
};
