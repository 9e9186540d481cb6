#include "Options.h"

#include <charconv>

#include "engine/app/Window.h"

namespace {

bool parseUnsigned(const std::string& text, uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool parseWindowSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  uint64_t width = 0;
  uint64_t height = 0;
  if (!parseUnsigned(text.substr(0, x), width) || !parseUnsigned(text.substr(x + 1), height)) return false;
  if (width > static_cast<uint64_t>(engine::kMaxWindowSide) || height > static_cast<uint64_t>(engine::kMaxWindowSide)) {
    return false;
  }
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  return engine::isValidWindowSize(w, h);
}

}  // namespace

std::string usageText() {
  return "Usage: makeover [OPTIONS]\n"
         "\n"
         "Plays the make-over game in a window (the mouse is the finger), or headless.\n"
         "\n"
         "Options:\n"
         "  --window WxH     window size in pixels (default 640x1136, scaled down to fit the screen)\n"
         "  --headless       no window and no sound device; runs as fast as possible\n"
         "  --script FILE    play the commands of FILE (see README: wait, tap, drag, shot, dump, ...)\n"
         "  --assets DIR     folder of the game's images, sounds and particle files\n"
         "  --data-dir DIR   writable folder for settings and the snapshot\n"
         "  --seed N         seed for anything random (default 1)\n"
         "  --frames N       stop after N frames (headless)\n"
         "  --help           show this text\n"
         "  --version        show the version\n"
         "\n"
         "Exit codes: 0 done, 1 runtime failure, 2 bad usage or bad script.\n";
}

OptionsResult parseOptions(const std::vector<std::string>& args) {
  OptionsResult result;
  PlayerOptions& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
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
      o.frames = n;
    } else {
      result.error = "unknown option '" + a + "'";
      break;
    }
  }
  return result;
}
