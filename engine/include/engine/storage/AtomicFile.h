// AtomicFile: replacing a file so that a crash or a full disk never leaves a half-written one.
// The new content goes to a temporary file beside the target, is flushed to the disk, then
// renamed over the target in one step; on any failure the old file is left exactly as it was.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The temporary files of `target` now in its folder (same folder, so the rename is atomic):
// after a save, finished or failed, none of this process's is left.
std::vector<std::string> temporaryFilesFor(const std::string& target);

// Calls `write(temporaryPath)` with a fresh, empty file of a name no other save uses, which
// it must fill and return true on success; then syncs it and renames it over `target`. On
// failure returns false, fills `error` and removes the temporary file. Only a regular file
// (or none) is replaced: a target that is a device, folder or pipe is refused.
bool replaceFile(const std::string& target, const std::function<bool(const std::string& path)>& write,
                 std::string& error);

// Creates (or truncates) `path` holding exactly `bytes`. False, with `error`, on any short
// write or a failed flush or close: a full disk is never taken for a written file.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error);

// replaceFile() with the bytes given.
bool replaceFileWith(const std::string& target, std::string_view bytes, std::string& error);

}  // namespace engine
