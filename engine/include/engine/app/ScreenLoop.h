// ScreenLoop: the windowed frame loop. Events become touches and lifecycle changes; game time
// advances in whole 1/60 s steps however fast the display runs; every display frame is drawn
// while the app is in front, none while it is in the background.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

class Stage;

// What one drawn display frame cost on the wall clock, for tools that measure smoothness;
// game time never reads it.
struct FrameTiming {
  int steps = 0;           // game steps run before the frame was drawn (0 when none was due)
  double stepMs = 0.0;     // those steps, with their beforeStep hooks
  double drawMs = 0.0;     // building the picture
  double presentMs = 0.0;  // handing it to the screen
};

struct LoopHooks {
  // Called once per due step of 1/60 s, before it, also while the game is in the background
  // and its steps do nothing (scripted input, screenshots).
  std::function<void()> beforeStep;
  // Polled every display frame; true ends the loop.
  std::function<bool()> shouldQuit;
  // Called after every drawn display frame with what it cost.
  std::function<void(const FrameTiming&)> afterFrame;
};

// Pumps the platform's pending events into `stage`. False once the player asked to quit.
bool pumpPlatformEvents(Stage& stage);

// Screen fingers the event layer is following (tests: a lost lift is not kept for good).
std::size_t trackedFingerCount();

// Runs until the window is closed or hooks.shouldQuit says so. Returns 0.
int runScreenLoop(Stage& stage, const LoopHooks& hooks = {});

// Releases what the platform layer still holds (its message-bus connection and the like)
// once every stage is gone; the last call of a program.
void shutdownPlatform();

}  // namespace engine
