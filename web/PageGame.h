// PageGame: the game on a web page. The browser calls frame() once per display frame
// (requestAnimationFrame); there is no thread, so nothing in a frame may wait.
//
// Playing, the page's touches and clicks play the game on the canvas, game time advances in
// whole 1/60 s steps however fast the display runs, and nothing is drawn while the page is
// hidden. In script mode (a player script from the page's address) the game runs on the
// fixed-step clock as fast as a frame allows, exactly as the desktop player runs it headless,
// and its dumps and shots go to the page. A script played in real time (for the speed
// figures) paces its steps by the wall clock as a player's touches are, with sound and
// every frame drawn.
//
// A screen is built only once the page has fetched its files (the stage's switch gate asks
// the page): until then the game stands still on the screen it leaves, its clock too.
#pragma once

#include <memory>
#include <vector>

#include "Options.h"
#include "PageHost.h"
#include "Script.h"
#include "ScriptRunner.h"
#include "engine/app/Stage.h"
#include "engine/app/StepBudget.h"

enum class PageMode { Play, Script, RealTimeScript };

class PageGame {
 public:
  PageGame(const PlayerOptions& options, std::vector<ScriptCommand> script, bool realTime);
  ~PageGame();
  PageGame(const PageGame&) = delete;
  PageGame& operator=(const PageGame&) = delete;

  // False when the game could not start (no WebGL, the game did not launch).
  bool launch();
  // One display frame; false once the game is over (a script's end).
  bool frame();

  engine::Stage& stage() { return stage_; }
  // What the player's `dump` would write now, as JSON text.
  std::string stateJson();
  bool scripted() const { return mode_ != PageMode::Play; }

 private:
  bool playFrame();
  bool scriptFrame();
  void finishScript();

  PlayerOptions options_;
  std::vector<ScriptCommand> script_;
  PageMode mode_;
  engine::Stage stage_;
  PageHost* host_ = nullptr;  // owned by InterfaceJNI
  std::unique_ptr<ScriptRunner> runner_;
  engine::StepBudget budget_;
  double lastSeconds_ = 0.0;
  bool firstFrameShown_ = false;
  bool over_ = false;
};
