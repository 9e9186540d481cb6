#include "ScriptRunner.h"

#include <chrono>
#include <fstream>

#include "StateDump.h"
#include "engine/app/Screenshot.h"
#include "engine/app/Stage.h"
#include "engine/core/Log.h"

ScriptRunner::ScriptRunner(engine::Stage& stage, const PlayerHost& host, const std::vector<ScriptCommand>& script)
    : stage_(stage), host_(host), events_(scheduleScript(script)) {}

bool ScriptRunner::tick() {
  // Looks only at the front of the list, so it depends on events being in frame order. Several
  // events due in one frame run in script order.
  while (next_ < events_.size() && events_[next_].frame <= ticks_) {
    if (!run(events_[next_].command)) return false;
    ++next_;
  }
  ++ticks_;
  return true;
}

// Script points are window pixels from the bottom left; the engine takes view points.
engine::Vec2 ScriptRunner::view(engine::Vec2 p) const { return {p.x, stage_.windowSizeInPixels().height - p.y}; }

bool ScriptRunner::run(const ScriptCommand& c) {
  switch (c.op) {
    case ScriptOp::Down:
    case ScriptOp::Move:
    case ScriptOp::Up:
    case ScriptOp::Cancel: touch(c); break;
    case ScriptOp::Background:
      stage_.enterBackground();
      fingers_ = {};
      break;
    case ScriptOp::Foreground: stage_.enterForeground(); break;
    case ScriptOp::Shot:
    case ScriptOp::Dump: {
      const auto start = std::chrono::steady_clock::now();
      if (c.op == ScriptOp::Shot) {
        shot(c.file);
      } else {
        writeDump(c.file);
      }
      toolMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      break;
    }
    case ScriptOp::Quit: return false;
    default: break;
  }
  return true;
}

void ScriptRunner::touch(const ScriptCommand& c) {
  std::optional<engine::Vec2>& last = fingers_[static_cast<std::size_t>(c.finger)];
  // A phone delivers no touch to an app that is not on the screen; the system took the held
  // fingers away when it left.
  if (stage_.inBackground()) {
    engine::logDebug("player", "touch in the background not delivered");
    last.reset();
    return;
  }
  auto& touches = stage_.touch();
  switch (c.op) {
    case ScriptOp::Down:
      last = view(c.a);
      touches.began(c.finger, *last);
      break;
    case ScriptOp::Move:
      last = view(c.a);
      touches.moved(c.finger, *last);
      break;
    case ScriptOp::Up:
      touches.ended(c.finger, view(c.a));
      last.reset();
      break;
    default:
      // Cancelling a finger that is not down does nothing, as on a phone.
      if (last) touches.cancelled(c.finger, *last);
      last.reset();
      break;
  }
}

void ScriptRunner::shot(const std::string& file) {
  if (!engine::saveScreenshot(stage_, file)) failed_ = true;
}

void ScriptRunner::writeDump(const std::string& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << dumpGameState(stage_, &host_.record()).dump(2) << "\n";
  // Flushed before the check so that a write error still sitting in the buffer shows up; a file
  // that could not be opened is caught by the same test.
  out.flush();
  if (!out) {
    engine::logError("player", "cannot write the dump '" + file + "'");
    failed_ = true;
  }
}
