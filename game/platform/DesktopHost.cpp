/*
 * Answers the game's host calls on the desktop by logging each one, and also copies the snapshot
 * when the game hands it over.
 */
#include "platform/DesktopHost.h"

#include <filesystem>
#include <string>

#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "platform/PictureKeeper.h"

void DesktopHost::call(std::string_view hostMethod) {
  engine::logInfo("host", std::string(hostMethod));
  if (hostMethod == "ImageAddInJava") keepPicture();
}

void DesktopHost::keepPicture() {
  const engine::Stage* stage = engine::Stage::current();
  // With no current stage the folder is empty too, so both cases end in the one error below and no
  // path is built.
  const std::string folder = stage ? stage->files().writableDir() : "";
  if (folder.empty()) {
    engine::logError("host", "no writable folder: the picture is not kept");
    return;
  }
  std::string error;
  const auto kept = keepPictureCopy((std::filesystem::path(folder) / kSnapshotFile).string(),
                                    (std::filesystem::path(folder) / kPicturesFolder).string(), error);
  if (kept) {
    engine::logInfo("host", "picture kept as " + *kept);
  } else {
    engine::logError("host", "picture not kept: " + error);
  }
}
