// Script: the player's scripted input, one command per line ('#' starts a comment).
// The whole file is checked before anything runs, so a typo never plays half a session.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

enum class ScriptOp { Wait, Tap, Down, Move, Up, Drag, Shot, Dump, Background, Foreground, Quit };

struct ScriptCommand {
  ScriptOp op = ScriptOp::Wait;
  int line = 0;
  engine::Vec2 a;   // tap/down/move/up point, drag start
  engine::Vec2 b;   // drag end
  double seconds = 0;  // wait, drag
  std::string file;    // shot, dump
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;
  std::string error;  // "FILE:LINE: what is wrong"; empty when the script is good
};

ScriptParse parseScript(const std::string& text, const std::string& fileName);
ScriptParse loadScript(const std::string& path);

// Whole 1/60 s frames in `seconds` (rounded to the nearest frame).
uint64_t framesFor(double seconds);

// A script turned into touches and tasks at frame numbers counted from launch.
struct TimedEvent {
  uint64_t frame = 0;
  ScriptCommand command;  // Down/Move/Up carry their point in `a`
};

std::vector<TimedEvent> scheduleScript(const std::vector<ScriptCommand>& commands);
