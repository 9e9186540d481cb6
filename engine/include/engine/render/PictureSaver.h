// PictureSaver: writes pictures as PNG files on a worker thread of its own, so encoding a
// window-sized picture (a third of a second on a phone) never holds up a frame. Needs only the
// standard library's threads and zlib (no SDL on the worker); the Stage owns one and drives it
// from its frame loop. Where no thread can be had (a page with no cross-origin isolation), the
// same work is done in slices of rows, one slice each time the frame loop delivers.
//
// A picture drawn into a render target can be read back a frame later (saveLater): reading it
// on the frame it was drawn makes the frame wait for the drawing to finish, which on a GPU
// (and a browser's) is most of what a save costs the frame.
//
// Each save owns its pixels from the moment they are read. The file is replaced atomically
// (a temporary file of its own beside it, flushed, renamed over it): whenever the program
// stops, the target holds the old picture or the new one, never a part. Completions run on
// the thread that calls deliver() (the main thread), in the order the saves were asked for,
// each exactly once: `ok` true only once the file is completely in place.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class PngEncoding;

enum class PictureWriting { OnWorkerThread, InSlices };

#ifdef __EMSCRIPTEN__
inline constexpr PictureWriting kPlatformPictureWriting = PictureWriting::InSlices;
#else
inline constexpr PictureWriting kPlatformPictureWriting = PictureWriting::OnWorkerThread;
#endif

class PictureSaver {
 public:
  using Done = std::function<void(bool ok, const std::string& fullPath)>;
  // Reads rows [firstRow, firstRow + rows) of a picture (premultiplied, as from a render
  // target; `rows` may run past its end) on the main thread into the same rows of `out`, which
  // it sizes to the whole picture first. False with `error` filled when there are none.
  using Reader = std::function<bool(Image& out, int firstRow, int rows, std::string& error)>;
  // Saves waiting beyond this are refused: a burst of taps must not pile up pictures in memory.
  static constexpr std::size_t kMaxWaiting = 4;
  // Rows encoded per delivery when writing in slices: a 640 x 1136 picture takes about 18
  // frames, none of them much longer than a frame without a picture.
  static constexpr int kRowsPerSlice = 64;

  explicit PictureSaver(PictureWriting writing = kPlatformPictureWriting);
  // Finishes the write in progress and those waiting (no file is left half-done); calls no
  // completion, since whoever asked is being torn down too.
  ~PictureSaver();
  PictureSaver(const PictureSaver&) = delete;
  PictureSaver& operator=(const PictureSaver&) = delete;

  // Queues `pixels` (premultiplied, as read from a render target) for `path`. False when it
  // was refused at once (too many waiting); the refusal is still delivered as a failure.
  bool save(Image pixels, const std::string& path, Done done);
  // As save(), with the pixels read by `read` at the first delivery after a frame has been
  // shown since this call (framePresented), or at once by readWaiting() or deliver(true).
  // Writing in slices, each slice reads its own rows.
  // `read` must stay callable until then (the owner of its device reads before tearing down).
  bool saveLater(Reader read, const std::string& path, Done done);
  // A save that could not even start (no pixels, no folder): delivered as a failure, in turn.
  void refuse(const std::string& path, const std::string& why, Done done);
  // A frame has been shown: the reads asked for before it are due.
  void framePresented() { ++presented_; }
  // Reads every picture still waiting for its pixels, now (before what it was drawn into is
  // drawn again, or goes away).
  void readWaiting();

  // Reads the pixels that are due (all with `waitForAll`), then runs the completions of the
  // saves that have finished; with `waitForAll`, first waits for every save asked for so far.
  // Writing in slices, it does one slice (all of them with `waitForAll`), but none on a
  // delivery that read pixels: that read was the frame's share. Each failure logs one error
  // line naming the file and why.
  void deliver(bool waitForAll);
  // Saves asked for whose completion has not run yet.
  std::size_t pending() const;
  // Of those, the ones not handed to the writer yet: their pixels, or those of one asked for
  // before them, are still to be read.
  std::size_t waitingForPixels() const { return unread_.size(); }
  // The memory of a picture already written, to read the next one into without allocating
  // (and clearing) a window's worth again; empty when there is none.
  std::vector<uint8_t> takeSpareBuffer();
  // Frees that memory: the screen that took pictures is gone, and the next may take none.
  void releaseSpareBuffer();
  std::size_t spareBytes() const;

  // The synchronous form of one save, for tools and the worker: straight or premultiplied
  // pixels as said, written atomically. False with `error` filled when anything failed.
  static bool writeNow(Image& pixels, bool premultiplied, const std::string& path, std::string& error);

 private:
  struct Job {
    uint64_t id;
    Image pixels;
    std::string path;
    std::string refusal;   // set: nothing to write, fail in turn
    Reader read;           // set: rows from `rowsRead` on are still to be read
    uint64_t askedAt = 0;  // frames shown when it was asked for
    int rowsRead = 0;
  };
  struct Result {
    uint64_t id;
    bool ok;
    std::string path;
    std::string error;
  };
  // Whether another save fits; when not, `done` is taken for the refusal.
  bool roomFor(const std::string& path, Done& done);
  void enqueue(Job job, Done done);
  // Hands the jobs at the front of unread_ to the writer, reading their pixels when due (all
  // with `all`). Whether any pixels were read.
  bool handOver(bool all);
  void queueForWriting(Job job);
  // Reads the rest of `job`'s rows; false (with the refusal set) when they cannot be read.
  static bool readRest(Job& job);
  void work();
  // Writing in slices: one slice of the job at the front, or every job left with `all`.
  void writeSlices(bool all);
  // Writing in slices: whether the job at the front is written (or failed) after one slice.
  bool advanceFrontJob();
  void finishJob(Job& job, Result result);

  mutable std::mutex mutex_;
  std::condition_variable wake_;      // the worker: a job arrived or it is time to stop
  std::condition_variable finished_;  // deliver(true): a job finished
  std::deque<Job> waiting_;
  std::deque<Result> results_;
  std::vector<uint8_t> spare_;  // see takeSpareBuffer()
  std::size_t busy_ = 0;        // jobs taken by the worker and not yet in results_
  bool stopping_ = false;
  std::thread worker_;
  // Completions stay on the main thread: they may hold engine objects, whose counts are not
  // safe to touch from the worker.
  std::unordered_map<uint64_t, Done> completions_;
  // Main thread only: jobs not yet handed to the writer, in the order asked for. Every job
  // passes through here while one ahead of it still waits for its pixels, so completions keep
  // their order.
  std::deque<Job> unread_;
  uint64_t presented_ = 0;
  uint64_t nextId_ = 1;
  PictureWriting writing_;
  std::unique_ptr<PngEncoding> slicing_;  // the front job's encoding, when writing in slices
};

// Alpha blending onto a transparent picture leaves colours multiplied by their coverage; a PNG
// holds straight alpha, so this divides it out (opaque and empty pixels are unchanged).
void straightenAlpha(Image& image);

}  // namespace engine
