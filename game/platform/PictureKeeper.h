// PictureKeeper: on the desktop nobody takes the snapshot over, and the next one overwrites
// it; so each handed-over picture is kept as a numbered copy a player can find again.
#pragma once

#include <optional>
#include <string>

// Copies `snapshot` into `folder` (made if missing) as "picture-N.png", N one past the
// highest number there, never over an existing copy. The copy's path, or nullopt with
// `error` filled.
std::optional<std::string> keepPictureCopy(const std::string& snapshot, const std::string& folder, std::string& error);
