// DecodeAhead: decodes the pictures the next screen will ask for on a worker thread while the
// current one shows, so a screen's arrival only hands finished pixels to the renderer. It
// changes when pixels are inflated, never what they are: a picture not finished when it is
// asked for is decoded by the caller then, exactly as without it. Where there is no thread to
// spare (a page with one thread), the caller decodes one queued picture each time it asks for
// finished ones, so the work is spread over the frames before the screen that needs it.
#pragma once

#include <condition_variable>
#include <cstdint>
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
    std::string problem;             // why it failed; a picture that failed is never handed over
    bool opaque = false;             // as the decoder gave it, before any copy with opaque alpha
  };
  struct Finished {
    std::string path;
    Decoded decoded;
  };
  enum class Worker { Thread, Caller };

  // On the thread that will claim the pictures, before any worker runs. `solidOpaque`: an
  // opaque picture is handed over as an RGBA copy with opaque alpha, the copy the renderer
  // would otherwise make on the main thread.
  explicit DecodeAhead(Worker worker = Worker::Thread, bool solidOpaque = false);
  ~DecodeAhead();
  DecodeAhead(const DecodeAhead&) = delete;
  DecodeAhead& operator=(const DecodeAhead&) = delete;

  // Replaces the previous request: pictures asked for before, not yet claimed and not asked
  // for again are dropped, so only what the coming screens need is ever held ahead.
  void request(const std::vector<std::string>& paths);
  // The worker's result for `path`, waiting for it if the worker is on it now. Nothing when
  // `path` was not asked for, is still queued (it leaves the queue) or did not decode: the
  // caller decodes it then, and a bad file fails there as it would have without the worker.
  std::optional<Decoded> claim(const std::string& path);
  // The pixel memory of the pictures finished and not yet claimed.
  std::size_t heldBytes();
  // Finished pictures in the order they were asked for, as many as fit in `pixelBudget` and
  // always the first of them, so whatever the budget the hand-over keeps moving. They are the
  // caller's now: claim() no longer knows them. With Worker::Caller, first decodes the next
  // queued picture here.
  std::vector<Finished> takeFinished(uint64_t pixelBudget);

 private:
  void run();
  Decoded decode(const std::string& path) const;
  // Under the lock, from the worker or the caller.
  void keepFinished(const std::string& path, Decoded decoded);
  void dropFinished();

  const Worker workerKind_;
  const bool solidOpaque_;
  std::mutex mutex_;
  std::condition_variable wake_;      // the worker: work or stop
  std::condition_variable finished_;  // claim(): the picture in hand is done
  std::deque<std::string> queue_;
  std::unordered_map<std::string, Decoded> done_;
  std::deque<std::string> doneOrder_;       // done_'s paths as they finished; claimed ones are skipped
  std::string inHand_;                      // the path the worker decodes now ("" when idle)
  std::unordered_set<std::string> wanted_;  // asked for and not yet claimed
  bool stopping_ = false;
  std::thread worker_;
  std::vector<SDL_PixelFormat*> sharedFormats_;
};

}  // namespace engine
