#include "PageHost.h"

#include <filesystem>

#include "PageBridge.h"
#include "engine/core/Log.h"
#include "engine/files/RegularFile.h"
#include "platform/DesktopHost.h"

namespace {

// Far above a window's picture (a 640 x 1136 one is under 1 MB), far below the page's memory.
constexpr std::size_t kMaxSnapshotBytes = 64u * 1024 * 1024;

}  // namespace

PageHost::PageHost(std::string dataDir, bool keepDesktopCopies)
    : dataDir_(std::move(dataDir)), asDesktop_(keepDesktopCopies) {}

void PageHost::call(std::string_view method) {
  if (asDesktop_) {
    PlayerHost::call(method);
  } else {
    record_.call(method);
  }
  page::hostCall(method);
  if (method == "ImageAddInJava") offerSnapshot();
}

// The game hands the snapshot over only once its file is complete.
void PageHost::offerSnapshot() const {
  const std::string file = (std::filesystem::path(dataDir_) / DesktopHost::kSnapshotFile).string();
  std::string png, problem;
  if (!engine::readRegularFile(file, kMaxSnapshotBytes, png, problem) || png.empty()) {
    engine::logError("host", "the snapshot '" + file + "' cannot be read (" + (problem.empty() ? "empty" : problem) +
                                 "): no picture for the gallery");
    return;
  }
  page::offerPicture(png);
}
