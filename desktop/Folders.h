// Folders: the player's asset and data folders, checked before anything starts, so a typo in
// a path is one clear line instead of a game of stand-ins or a session that saves nothing.
#pragma once

#include <string>

#include "Options.h"

struct FolderCheck {
  int exitCode = 0;   // 0 good, 1 a folder cannot be made, found or reached, 2 bad usage
  std::string error;  // what is wrong, for stderr
};

// Fills in the default folders where none were given, and creates a missing data folder.
FolderCheck prepareFolders(PlayerOptions& options);
