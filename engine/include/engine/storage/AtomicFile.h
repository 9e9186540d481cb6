// AtomicFile: replacing a file so that a crash or a full disk never leaves a half-written one.
// The new content goes to a temporary file beside the target, is flushed to the disk, then
// renamed over the target in one step; on any failure the old file is left exactly as it was.
#pragma once

#include <functional>
#include <optional>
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

// A new file that replaces nothing, under the first of the names `candidate(0)`,
// `candidate(1)`, ... that no file has yet (nullopt from `candidate` ends the search). As in
// replaceFile() `write` fills a temporary file, named after `candidate(0)`, which is synced and
// then linked under the name: the file appears whole or not at all, and a crash leaves no empty
// or partial file under any of the names. The name taken, or nullopt with `error`.
std::optional<std::string> writeNewFile(const std::function<std::optional<std::string>(unsigned attempt)>& candidate,
                                        const std::function<bool(const std::string& path)>& write, std::string& error);

// Removes the stale leftovers (as replaceFile() does for its target) of every file in
// `folder` whose name `isTarget` accepts: for files saved under a new name each time.
void sweepStaleTemporariesIn(const std::string& folder, const std::function<bool(std::string_view name)>& isTarget);

// Creates (or truncates) `path` holding exactly `bytes`. False, with `error`, on any short
// write or a failed flush or close, giving the first of these failures' reasons: a full disk
// is never taken for a written file.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error);

// replaceFile() with the bytes given.
bool replaceFileWith(const std::string& target, std::string_view bytes, std::string& error);

}  // namespace engine
