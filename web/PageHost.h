// PageHost: the host bridge of the web page. Every call goes to the page (banners, the
// interstitial, links, the gallery) and is recorded for the dumps; the handed-over snapshot is
// read from the data folder and offered to the gallery. In script mode it also does what the
// desktop player's host does (its log lines and kept copies), so a run matches the desktop's.
#pragma once

#include <string>

#include "PlayerHost.h"

class PageHost : public PlayerHost {
 public:
  // `keepDesktopCopies`: script mode (the desktop player's log lines, kept copies and record).
  PageHost(std::string dataDir, bool keepDesktopCopies);
  void call(std::string_view method) override;

 private:
  void offerSnapshot() const;

  std::string dataDir_;
  bool asDesktop_;
};
