/*
 * Turns the argument list into a PlayerOptions in one pass from left to right. Options that take a
 * value pull it from the next argument, and numbers and sizes go through two strict parsers that
 * refuse trailing text. The first problem stops the pass and leaves its message in the result, so
 * the error has to be looked at before the options are used. The help text is kept here too, as
 * one literal.
 */
#include "Options.h"

#include <charconv>

#include "engine/app/Window.h"

namespace {

// The whole text has to be digits: from_chars stops at the first other character, so '12x' fails
// because the stop is short of the end, and '-1', '+1' and an overflowing number fail outright. On
// '12x' the 12 has already been stored in out, so out must not be used after false.
bool parseUnsigned(const std::string& text, uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Splits at the first 'x', so '640x1136' gives 640 and 1136, while '640x480x2' fails on its second
// half, '480x2'.
bool parseWindowSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  uint64_t width = 0;
  uint64_t height = 0;
  if (!parseUnsigned(text.substr(0, x), width) || !parseUnsigned(text.substr(x + 1), height)) return false;
  // Compared at 64 bits before the casts: 4294967936 would otherwise wrap to 640 in a 32-bit int
  // and pass as a good width.
  if (width > static_cast<uint64_t>(engine::kMaxWindowSide) || height > static_cast<uint64_t>(engine::kMaxWindowSide)) {
    return false;
  }
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  return engine::isValidWindowSize(w, h);
}

}  // namespace

// Several values here are written by hand and must change along with the code: the default size
// and seed in PlayerOptions, the columns in FrameTimes::kHeader and the finger range in
// kScriptFingers.
std::string usageText() {
  return "Usage: makeover [OPTIONS]\n"
         "\n"
         "Plays the make-over game in a window (the mouse is the finger), or headless.\n"
         "\n"
         "Options:\n"
         "  --window WxH     window size in pixels (default 640x1136). On a screen smaller than\n"
         "                   that the window is shown scaled down: script points stay in WxH\n"
         "                   pixels, while 'shot' saves the scaled window as shown\n"
         "  --headless       no window and no sound device; runs as fast as possible\n"
         "  --script FILE    play the commands of FILE (below)\n"
         "  --assets DIR     folder of the game's images, sounds and particle files\n"
         "  --data-dir DIR   writable folder for settings and the snapshot, created if missing;\n"
         "                   each picture the game hands over is kept in DIR/pictures\n"
         "  --seed N         seed for anything random (default 1)\n"
         "  --frames N       stop after N frames (headless)\n"
         "  --frame-times FILE\n"
         "                   write what each frame cost to FILE as CSV, one row per frame:\n"
         "                   frame,scene,step_ms,draw_ms,present_ms,total_ms,rss_mb,ahead_mb\n"
         "                   (wall-clock milliseconds; resident megabytes after the frame, and\n"
         "                   of them the next screen's pictures decoded ahead;\n"
         "                   frame is the game frame shown). In a window a row is a drawn\n"
         "                   frame; headless a row is a step, 0 for draw and present. The\n"
         "                   script's shots and dumps are left out of step_ms\n"
         "  --help           show this text\n"
         "  --version        show the version\n"
         "\n"
         "Script commands, one a line ('#' starts a comment). Points are window pixels from the\n"
         "bottom left; FINGER is 0 to 9 (default 0, the finger tap and drag use):\n"
         "  wait SECONDS              let the game run (whole frames of 1/60 s)\n"
         "  step FRAMES               let the game run exactly FRAMES frames of 1/60 s\n"
         "  tap X Y                   press and release\n"
         "  down X Y [FINGER]         press a finger\n"
         "  move X Y [FINGER]         move a pressed finger\n"
         "  up X Y [FINGER]           lift a finger\n"
         "  cancel [FINGER]           the system takes the finger's touch away\n"
         "  drag X1 Y1 X2 Y2 SECONDS  press, move in a straight line, release\n"
         "  shot FILE.png             save the window's pixels\n"
         "  dump FILE.json            save the game's state (time, scene, tree, audio, host, ...)\n"
         "  background | foreground   the app leaves / returns to the screen\n"
         "  quit                      stop\n"
         "\n"
         "Exit codes: 0 done, 1 runtime failure (no display, a shot or dump not saved, a\n"
         "folder that cannot be made or reached), 2 bad usage or bad script.\n";
}

OptionsResult parseOptions(const std::vector<std::string>& args) {
  OptionsResult result;
  PlayerOptions& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advancing i here makes the loop skip the value. The next argument is taken whatever it looks
    // like, so '--script --headless' names a file '--headless'. The reference a still points at
    // the option, which keeps the messages right.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      // An empty string means "not given" in PlayerOptions, so an empty value must not slip
      // through as if the option were absent.
      if (out.empty()) {
        result.error = "option " + a + " needs a value, got ''";
        return false;
      }
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.showHelp = true;
    } else if (a == "--version") {
      o.showVersion = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--window") {
      if (!value(v)) break;
      if (!parseWindowSize(v, o.width, o.height)) {
        result.error = "bad window size '" + v + "' (expected WxH, e.g. 640x1136)";
        break;
      }
    } else if (a == "--script") {
      if (!value(o.scriptFile)) break;
    } else if (a == "--frame-times") {
      if (!value(o.frameTimesFile)) break;
    } else if (a == "--assets") {
      if (!value(o.assetDir)) break;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) break;
    } else if (a == "--seed") {
      if (!value(v)) break;
      if (!parseUnsigned(v, o.seed)) {
        result.error = "bad seed '" + v + "' (expected a whole number)";
        break;
      }
    } else if (a == "--frames") {
      if (!value(v)) break;
      uint64_t n = 0;
      if (!parseUnsigned(v, n)) {
        result.error = "bad frame count '" + v + "' (expected a whole number)";
        break;
      }
      // Set only after a good parse; '--frames 0' is a limit of zero frames, which differs from no
      // limit given.
      o.frames = n;
    } else {
      result.error = "unknown option '" + a + "'";
      break;
    }
  }
  return result;
}
