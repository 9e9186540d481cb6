// PictureKeeper: on the desktop nobody takes the snapshot over, and the next one overwrites
// it; so each handed-over picture is kept as a numbered copy a player can find again.
#pragma once

#include <optional>
#include <string>

// Copies `snapshot` into `folder` (made if missing) as "picture-N.png", N one past the
// highest number there, never over an existing copy; the copy appears whole or not at all,
// and a crash's leftovers of earlier copies are swept once stale. Numbers never wrap: once
// the highest is the largest that can be counted, nothing more is kept. The copy's path, or
// nullopt with `error` filled.
std::optional<std::string> keepPictureCopy(const std::string& snapshot, const std::string& folder, std::string& error);
