// TemporaryFiles: the names the atomic save writes under before its rename. Each name is new
// (process id, a counter and random bits), so two players sharing a data folder never write
// into or delete each other's file; leftovers of a crash are swept only once surely stale.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {

// A leftover this old cannot belong to a save still under way: saves take milliseconds.
inline constexpr std::chrono::minutes kStaleTemporaryAge{10};

// Creates a new, empty temporary file beside `target` (never one that exists already) and
// returns its path; on failure returns "" and fills `error`.
std::string reserveTemporaryFor(const std::string& target, std::string& error);

// Every temporary file of `target` now in its folder, whoever made it.
std::vector<std::string> listTemporariesFor(const std::string& target);

// Removes the temporary files of `target` that another process left and that are older than
// kStaleTemporaryAge; a fresher one may be another player's save in flight.
void sweepStaleTemporariesFor(const std::string& target);

// sweepStaleTemporariesIn(), declared with the other public saves in AtomicFile.h, is
// defined here: sweepStaleTemporariesFor() for each target it finds.

}  // namespace engine
