// DesktopHost: there is no host activity on the desktop, so each call becomes one info line
// (tag "host") and nothing is shown. A handed-over snapshot is kept as a numbered copy in
// the writable folder's "pictures" folder, and its path is printed.
#pragma once

#include "platform/HostBridge.h"

class DesktopHost : public HostBridge {
 public:
  // The file the game's snapshot is saved as, in the writable folder.
  static constexpr const char* kSnapshotFile = "screeshot.png";
  static constexpr const char* kPicturesFolder = "pictures";

  void call(std::string_view hostMethod) override;

 private:
  void keepPicture();
};
