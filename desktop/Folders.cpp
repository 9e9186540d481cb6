#include "Folders.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/files/FileLocations.h"

namespace {

namespace fs = std::filesystem;

FolderCheck fail(int code, std::string error) { return {code, std::move(error)}; }

// Every call here takes an error_code: a folder on the way that cannot be entered makes the
// throwing forms throw, and the start-up would end in an uncaught exception.
bool cannotBeEntered(const std::error_code& ec) { return ec == std::errc::permission_denied; }

std::string unreachable(const std::string& option, const std::string& dir, const std::error_code& ec) {
  return option + " '" + dir + "' cannot be reached: " + ec.message() + " (a folder on its way cannot be entered)";
}

FolderCheck checkAssets(PlayerOptions& o) {
  const bool given = !o.assetDir.empty();
  if (!given) o.assetDir = engine::FileLocations::defaultAssetDir();
  std::error_code ec;
  const fs::file_status status = fs::status(o.assetDir, ec);
  if (fs::is_directory(status)) return {};
  if (cannotBeEntered(ec)) return fail(1, unreachable("--assets", o.assetDir, ec));
  if (!given) return fail(1, "no asset folder at '" + o.assetDir + "'; give one with --assets DIR");
  if (ec && status.type() != fs::file_type::not_found) {
    return fail(1, "--assets '" + o.assetDir + "' cannot be looked at: " + ec.message());
  }
  const std::string what = fs::exists(status) ? "is not a folder" : "does not exist";
  return fail(2, "--assets '" + o.assetDir + "' " + what);
}

FolderCheck checkData(PlayerOptions& o) {
  if (o.dataDir.empty()) {
    o.dataDir = engine::FileLocations::defaultWritableDir();
    return {};
  }
  std::error_code ec;
  const fs::file_status status = fs::status(o.dataDir, ec);
  if (fs::is_directory(status)) return {};
  if (cannotBeEntered(ec)) return fail(1, unreachable("--data-dir", o.dataDir, ec));
  if (fs::exists(status)) return fail(1, "cannot create the data folder '" + o.dataDir + "': it is a file");
  // A fresh folder for a fresh session is what a tool run asks for; only say why not.
  if (fs::create_directories(o.dataDir, ec) && !ec) return {};
  return fail(1, "cannot create the data folder '" + o.dataDir + "': " + ec.message());
}

}  // namespace

FolderCheck prepareFolders(PlayerOptions& options) {
  // Assets go first, so a bad asset path returns before checkData can create a folder on disk.
  if (FolderCheck assets = checkAssets(options); assets.exitCode != 0) return assets;
  return checkData(options);
}
