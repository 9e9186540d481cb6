#include "PageHost.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PageBridge.h"
#include "engine/core/Log.h"
#include "platform/DesktopHost.h"

PageHost::PageHost(std::string dataDir, bool keepDesktopCopies)
    : dataDir_(std::move(dataDir)), asDesktop_(keepDesktopCopies) {}

void PageHost::call(std::string_view method) {
  if (asDesktop_) {
    PlayerHost::call(method);
  } else {
    played_.call(method);
  }
  page::hostCall(method);
  if (method == "ImageAddInJava") offerSnapshot();
}

// The game hands the snapshot over only once its file is complete.
void PageHost::offerSnapshot() const {
  const std::filesystem::path file = std::filesystem::path(dataDir_) / DesktopHost::kSnapshotFile;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in || bytes.str().empty()) {
    engine::logError("host", "the snapshot '" + file.string() + "' cannot be read: no picture for the gallery");
    return;
  }
  page::offerPicture(bytes.str());
}
