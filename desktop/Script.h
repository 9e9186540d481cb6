// Script: the player's scripted input, one command per line ('#' starts a comment).
// The whole file is checked before anything runs, so a typo never plays half a session.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

enum class ScriptOp { Wait, Tap, Down, Move, Up, Drag, Shot, Dump, Background, Foreground, Quit, Cancel, Step };

struct ScriptCommand {
  ScriptOp op = ScriptOp::Wait;
  int line = 0;
  engine::Vec2 a;       // tap/down/move/up point, drag start
  engine::Vec2 b;       // drag end
  int finger = 0;       // down/move/up/cancel: which finger (0 is the one a tap or drag uses)
  double seconds = 0;   // wait, drag
  uint64_t frames = 0;  // step: exactly this many frames, for a dump on a chosen frame
  std::string file;     // shot, dump
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;
  std::string error;  // "FILE:LINE: what is wrong"; empty when the script is good
};

// Fingers a script can hold down at once, numbered from 0.
inline constexpr int kScriptFingers = 10;
// Every drag becomes one move a frame before it runs; together they may take this many
// frames (an hour), so a script cannot ask for more moves than memory holds.
inline constexpr uint64_t kMaxDragFrames = 60 * 60 * 60;
// The longest a `step` may let the game run: as long as the longest `wait`.
inline constexpr uint64_t kMaxStepFrames = 24 * 60 * 60 * 60;
// A script longer than this is not a script (an endless file, a device, a pipe left open).
inline constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

ScriptParse parseScript(const std::string& text, const std::string& fileName);
// Reads at most kMaxScriptBytes; a folder, an empty name or an overlong file is an error.
ScriptParse loadScript(const std::string& path);

// Whole 1/60 s frames in `seconds` (rounded to the nearest frame).
uint64_t framesFor(double seconds);

// A script turned into touches and tasks at frame numbers counted from launch.
struct TimedEvent {
  uint64_t frame = 0;
  ScriptCommand command;  // Down/Move/Up carry their point in `a`
};

std::vector<TimedEvent> scheduleScript(const std::vector<ScriptCommand>& commands);
