// DecodeAhead: decodes the pictures the next screen will ask for on a worker thread while the
// current one shows, so a screen's arrival only hands finished pixels to the renderer. It
// changes when pixels are inflated, never what they are: a picture not finished when it is
// asked for is decoded by the caller then, exactly as without it.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backend/ImageCodec.h"

struct SDL_Surface;
struct SDL_PixelFormat;

namespace engine {

class DecodeAhead {
 public:
  // What the worker made of one file, as readImageFile() and decodeImageFile() would have.
  struct Decoded {
    std::optional<ImageFile> file;   // none: refused before decoding (problem says why)
    SDL_Surface* surface = nullptr;  // the caller's to free; null when refused or undecodable
    std::string problem;
  };

  // On the thread that will claim the pictures, before any worker runs.
  DecodeAhead();
  ~DecodeAhead();
  DecodeAhead(const DecodeAhead&) = delete;
  DecodeAhead& operator=(const DecodeAhead&) = delete;

  // Replaces the previous request: pictures asked for before, not yet claimed and not asked
  // for again are dropped, so only what the coming screens need is ever held ahead.
  void request(const std::vector<std::string>& paths);
  // The worker's result for `path`, waiting for it if the worker is on it now. Nothing when
  // `path` was not asked for or is still queued (it leaves the queue: the caller decodes it).
  std::optional<Decoded> claim(const std::string& path);
  // The pixel memory of the pictures finished and not yet claimed.
  std::size_t heldBytes();

 private:
  void run();
  void dropFinished();

  std::mutex mutex_;
  std::condition_variable wake_;      // the worker: work or stop
  std::condition_variable finished_;  // claim(): the picture in hand is done
  std::deque<std::string> queue_;
  std::unordered_map<std::string, Decoded> done_;
  std::string inHand_;                      // the path the worker decodes now ("" when idle)
  std::unordered_set<std::string> wanted_;  // asked for and not yet claimed
  bool stopping_ = false;
  std::thread worker_;
  std::vector<SDL_PixelFormat*> sharedFormats_;
};

}  // namespace engine
