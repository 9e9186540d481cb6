/*
 * Joins relative names onto the asset or writable folder, giving nullopt for a name that is empty,
 * absolute, or has a backslash, colon, null character or dot part.
 */
#include "engine/files/FileLocations.h"

#include <filesystem>

namespace engine {

FileLocations::FileLocations(std::string assetDir, std::string writableDir)
    : assetDir_(std::move(assetDir)), writableDir_(std::move(writableDir)) {}

bool FileLocations::isSafeRelativeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos || name.find(':') != std::string::npos) {
    return false;
  }
  // Compared part by part, so "a..b/c.png" passes while "a/../c.png" is refused.
  for (const auto& part : std::filesystem::path(name)) {
    if (part == ".." || part == ".") return false;
  }
  return true;
}

namespace {
std::optional<std::string> join(const std::string& dir, const std::string& name) {
  if (!FileLocations::isSafeRelativeName(name)) return std::nullopt;
  // With no folder set, the name stays relative to the process's working directory.
  if (dir.empty()) return name;
  return (std::filesystem::path(dir) / name).string();
}
}  // namespace

std::optional<std::string> FileLocations::assetPath(const std::string& name) const { return join(assetDir_, name); }
std::optional<std::string> FileLocations::writablePath(const std::string& name) const {
  return join(writableDir_, name);
}

}  // namespace engine
