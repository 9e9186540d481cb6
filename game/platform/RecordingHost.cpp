/*
 * Appends each host call to a list, stamped with the current stage's frame and seconds, and
 * derives the new banner from the previous one and the call's name.
 */
#include "platform/RecordingHost.h"

#include "engine/app/Stage.h"

void RecordingHost::call(std::string_view hostMethod) {
  Call entry;
  entry.method = std::string(hostMethod);
  if (const engine::Stage* stage = engine::Stage::current()) {
    entry.frame = stage->frame();
    entry.seconds = stage->seconds();
  }
  calls_.push_back(std::move(entry));
  banner_ = bannerAfter(banner_, hostMethod);
}

std::vector<std::string> RecordingHost::methods() const {
  std::vector<std::string> names;
  names.reserve(calls_.size());
  for (const Call& c : calls_) names.push_back(c.method);
  return names;
}
