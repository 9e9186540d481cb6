// Timeline rows for GameTest::play(): what a finger does and what a player would see and hear
// at given times. See the top of GameFixture.h for how rows are read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace testing_support {

enum class Finger { None, Down, Move, Up, Tap, Cancel };

// One moment of a timeline. Members are listed in the order rows name them.
struct TimelineRow {
  double at = 0;  // seconds after play() starts; rounded to whole 1/60 s frames
  // --- what the finger does (window pixels, origin bottom left) ---
  Finger finger = Finger::None;
  engine::Vec2 point{};  // where, unless `on` names a node
  std::string on{};      // touch this node's centre instead of `point`
  int id = 0;            // which finger
  // --- what a node of the running screen shows (by name, as the tree dump names it) ---
  std::string node{};
  std::optional<engine::Vec2> position{};  // in its parent's space (the layer: window pixels)
  std::optional<bool> visible{};
  std::optional<int> opacity{};
  std::optional<float> scale{};        // x and y alike
  std::optional<std::string> image{};  // a sprite's file
  std::optional<bool> exists{};        // false: no node of that name
  // --- what was heard and asked for ---
  std::string sound{};                                       // an effect started on exactly this frame
  std::string hostCall{};                                    // a host call made on exactly this frame
  std::optional<std::vector<std::string>> effectsSoFar{};    // every effect since play() began
  std::optional<std::vector<std::string>> hostCallsSoFar{};  // every host call since play() began
  std::string screen{};                                      // the running screen's class
};

}  // namespace testing_support
