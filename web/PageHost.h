// PageHost: the host bridge of the web page. Every call goes to the page (banners, the
// interstitial, links, the gallery); the handed-over snapshot is read from the data folder and
// offered to the gallery. In script mode it also does what the desktop player's host does, so
// a script's dumps list the same host calls on both.
#pragma once

#include <string>

#include "PlayerHost.h"

class PageHost : public PlayerHost {
 public:
  // `keepDesktopCopies`: script mode (the desktop player's log lines, kept copies and record).
  PageHost(std::string dataDir, bool keepDesktopCopies);
  void call(std::string_view method) override;
  // Every call so far with its game time (the state the page's tests read).
  const RecordingHost& calls() const { return asDesktop_ ? record() : played_; }

 private:
  void offerSnapshot() const;

  std::string dataDir_;
  bool asDesktop_;
  RecordingHost played_;
};
