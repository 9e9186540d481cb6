// makeover on a web page: the page (web/page/) passes the player's options as arguments —
// the asset and data folders, and in script mode the script it fetched and the seed.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Options.h"
#include "PageBridge.h"
#include "PageGame.h"
#include "Script.h"
#include "engine/app/Stage.h"

namespace {

// Lives as long as the page: the browser's frame loop calls into it after main() returns.
std::unique_ptr<PageGame>& game() {
  static std::unique_ptr<PageGame> g;
  return g;
}

void frame() {
  if (!game()->frame()) emscripten_cancel_main_loop();
}

}  // namespace

// For the page and its tests: the game's step count, and whether it is in the background.
extern "C" EMSCRIPTEN_KEEPALIVE double makeover_frames() {
  return game() ? static_cast<double>(game()->stage().frame()) : 0.0;
}
extern "C" EMSCRIPTEN_KEEPALIVE int makeover_in_background() {
  return game() && game()->stage().inBackground() ? 1 : 0;
}

// The game's state as the player's `dump` writes it; the text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* makeover_state() {
  static std::string text;
  text = game() ? game()->stateJson() : "{}";
  return text.c_str();
}

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The page's own option; the rest are the desktop player's.
  const bool realTime = std::erase(args, std::string("--real-time")) > 0;
  const OptionsResult parsed = parseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "makeover: %s\n", parsed.error.c_str());
    page::startFailed(parsed.error);
    return 2;
  }
  std::vector<ScriptCommand> script;
  if (!parsed.options.scriptFile.empty()) {
    ScriptParse loaded = loadScript(parsed.options.scriptFile);
    if (!loaded.error.empty()) {
      std::fprintf(stderr, "makeover: %s\n", loaded.error.c_str());
      page::startFailed(loaded.error);
      return 2;
    }
    script = std::move(loaded.commands);
  }
  game() = std::make_unique<PageGame>(parsed.options, std::move(script), realTime);
  if (!game()->launch()) {
    page::startFailed("the game could not start (see the browser's console)");
    return 1;
  }
  emscripten_set_main_loop(frame, 0, 0);
  return 0;
}
