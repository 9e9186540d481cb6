/*
 * Settles the asset and data paths before the game starts, writing the defaults back into the
 * options for the code that runs next. The asset folder must already exist, while a data folder
 * named on the command line is created when missing.
 */
#include "Folders.h"

#include <filesystem>

#include "engine/files/FileLocations.h"

namespace {

namespace fs = std::filesystem;

FolderCheck fail(int code, std::string error) { return {code, std::move(error)}; }

FolderCheck checkAssets(PlayerOptions& o) {
  const bool given = !o.assetDir.empty();
  if (!given) o.assetDir = engine::FileLocations::defaultAssetDir();
  std::error_code ec;
  const fs::file_status status = fs::status(o.assetDir, ec);
  if (fs::is_directory(status)) return {};
  if (!given) return fail(1, "no asset folder at '" + o.assetDir + "'; give one with --assets DIR");
  const std::string what = fs::exists(status) ? "is not a folder" : "does not exist";
  // A path the player typed counts as bad usage (2); a missing default folder is a failed run (1).
  return fail(2, "--assets '" + o.assetDir + "' " + what);
}

FolderCheck checkData(PlayerOptions& o) {
  if (o.dataDir.empty()) {
    o.dataDir = engine::FileLocations::defaultWritableDir();
    return {};
  }
  std::error_code ec;
  if (fs::is_directory(o.dataDir, ec)) return {};
  // A fresh folder for a fresh session is what a tool run asks for; only say why not.
  if (fs::create_directories(o.dataDir, ec) && !ec) return {};
  const std::string why = fs::exists(o.dataDir) ? "it is a file" : ec.message();
  return fail(1, "cannot create the data folder '" + o.dataDir + "': " + why);
}

}  // namespace

FolderCheck prepareFolders(PlayerOptions& options) {
  // Assets go first, so a bad asset path returns before checkData can create a folder on disk.
  if (FolderCheck assets = checkAssets(options); assets.exitCode != 0) return assets;
  return checkData(options);
}
