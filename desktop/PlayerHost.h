// PlayerHost: the player's host bridge. Each call does what the desktop host does (a log
// line, a kept copy of a saved picture) and is recorded for the `dump` command.
#pragma once

#include "platform/DesktopHost.h"
#include "platform/RecordingHost.h"

class PlayerHost : public HostBridge {
 public:
  void call(std::string_view method) override {
    desktop_.call(method);
    record_.call(method);
  }
  const RecordingHost& record() const { return record_; }

 protected:
  DesktopHost desktop_;
  RecordingHost record_;
};
