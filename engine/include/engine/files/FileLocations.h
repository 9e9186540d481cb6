// FileLocations: where assets are read from and where the game may write.
// Asset names are plain relative names; anything that could reach outside the asset folder
// (an absolute path, "..", a backslash, a NUL) is refused.
#pragma once

#include <optional>
#include <string>

namespace engine {

class FileLocations {
 public:
  FileLocations() = default;
  FileLocations(std::string assetDir, std::string writableDir);

  const std::string& assetDir() const { return assetDir_; }
  const std::string& writableDir() const { return writableDir_; }
  void setAssetDir(std::string dir) { assetDir_ = std::move(dir); }
  void setWritableDir(std::string dir) { writableDir_ = std::move(dir); }

  // Full path of an asset, or nothing if the name is unsafe.
  std::optional<std::string> assetPath(const std::string& name) const;
  // Full path for a file in the writable folder, or nothing if the name is unsafe.
  std::optional<std::string> writablePath(const std::string& name) const;

  static bool isSafeRelativeName(const std::string& name);
  // "assets" beside the running executable.
  static std::string defaultAssetDir();
  // The per-user folder the platform gives for this game (created if missing).
  static std::string defaultWritableDir();

 private:
  std::string assetDir_;
  std::string writableDir_;
};

}  // namespace engine
