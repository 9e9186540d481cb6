// RecordingHost: keeps every host call with the game time it was made at, for tests and the
// desktop player's dump, and which banner the host would be showing now. Outside a running
// stage the time is zero.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Banner.h"
#include "platform/HostBridge.h"

class RecordingHost : public HostBridge {
 public:
  struct Call {
    std::string method;
    uint64_t frame = 0;
    double seconds = 0.0;
  };

  void call(std::string_view hostMethod) override;

  const std::vector<Call>& calls() const { return calls_; }
  // Just the method names, in order.
  std::vector<std::string> methods() const;
  // What the host shows after the calls so far: one banner at most.
  Banner shownBanner() const { return banner_; }
  void clear() {
    calls_.clear();
    banner_ = Banner::None;
  }

 private:
  std::vector<Call> calls_;
  Banner banner_ = Banner::None;
};
