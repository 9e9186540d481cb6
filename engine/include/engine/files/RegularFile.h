// RegularFile: opening asset files the way hostile ones cannot hurt. Only a regular file is
// read (a named pipe in its place would block the game for ever, a device like /dev/zero
// never ends) and only up to a size the caller names, checked before anything is read.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Opens `path` for reading (the descriptor is the caller's to close), or -1 with `problem`
// when it is missing, not a regular file or larger than `maxBytes`. Never blocks.
int openRegularFile(const std::string& path, std::size_t maxBytes, std::string& problem);

// The whole of a regular file of at most `maxBytes`. False with `problem` as above.
bool readRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string& problem);

}  // namespace engine
