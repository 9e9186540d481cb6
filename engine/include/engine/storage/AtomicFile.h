// AtomicFile: replacing a file so that a crash or a full disk never leaves a half-written one.
// The new content goes to a temporary file beside the target, is flushed to the disk, then
// renamed over the target in one step; on any failure the old file is left exactly as it was.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The temporary file used while replacing `target` (same folder, so the rename is atomic).
std::string temporaryPathFor(const std::string& target);

// Calls `write(temporaryPath)`, which must create that file and return true on success; then
// syncs it and renames it over `target`. On failure returns false, fills `error` and removes
// the temporary file.
bool replaceFile(const std::string& target, const std::function<bool(const std::string& path)>& write,
                 std::string& error);

// A temporary name beside `target` that no other writer uses: another thread of this process
// or another process saving the same file at the same moment never shares it.
std::string uniqueTemporaryPathFor(const std::string& target);

// replaceFile() through uniqueTemporaryPathFor(), for saves that may run while others do.
bool replaceFileUniquely(const std::string& target, const std::function<bool(const std::string& path)>& write,
                         std::string& error);

// Creates (or truncates) `path` holding exactly `bytes`. False, with `error`, on any short
// write or a failed flush or close: a full disk is never taken for a written file.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error);

// replaceFile() with the bytes given.
bool replaceFileWith(const std::string& target, std::string_view bytes, std::string& error);

}  // namespace engine
