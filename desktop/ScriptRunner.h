// ScriptRunner: plays a scheduled script on a stage, one tick of script time at a time —
// touches of any finger, lifecycle changes, shots and dumps — and remembers whether any
// shot or dump failed.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "PlayerHost.h"
#include "Script.h"

namespace engine {
class Stage;
}

class ScriptRunner {
 public:
  ScriptRunner(engine::Stage& stage, const PlayerHost& host, const std::vector<ScriptCommand>& script);

  // Runs every event due by now, then lets one tick of script time pass. Script time runs
  // on even while the game is in the background (its frame loop stopped), so a script can
  // wait there and come back. False once the script asked to quit.
  bool tick();
  uint64_t ticks() const { return ticks_; }
  bool finished() const { return next_ >= events_.size(); }
  bool failed() const { return failed_; }
  // Wall-clock milliseconds spent so far on shots and dumps: tool work no player waits for,
  // which the frame times leave out.
  double toolMilliseconds() const { return toolMs_; }

 private:
  engine::Vec2 view(engine::Vec2 p) const;
  bool run(const ScriptCommand& c);
  void touch(const ScriptCommand& c);
  void shot(const std::string& file);
  void writeDump(const std::string& file);

  engine::Stage& stage_;
  const PlayerHost& host_;
  std::vector<TimedEvent> events_;
  // Where each finger was last seen, in view pixels: a cancel has no point of its own.
  std::array<std::optional<engine::Vec2>, kScriptFingers> fingers_{};
  std::size_t next_ = 0;
  uint64_t ticks_ = 0;
  bool failed_ = false;
  double toolMs_ = 0.0;
};
