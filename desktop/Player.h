// Player: runs the game for the desktop — a window with the mouse as the finger, or headless
// as fast as the machine allows — and plays a script's touches, shots and dumps on time.
#pragma once

#include <vector>

#include "Options.h"
#include "Script.h"

// Returns the process exit code: 0 done, 1 runtime failure (no display, a shot or dump not
// saved). The folders must have been prepared (Folders.h).
int runPlayer(const PlayerOptions& options, const std::vector<ScriptCommand>& script);
