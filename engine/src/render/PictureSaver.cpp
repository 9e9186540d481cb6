/*
 * Saves pictures as PNG files, on a worker thread or in slices inside deliver(), and reports
 * outcomes through callbacks that deliver() runs. A job passes from unread_, where its pixels may
 * still have to be read, through handOver() to waiting_, and ends as an entry in results_. mutex_
 * guards waiting_, results_, spare_, busy_ and stopping_ against the worker; unread_ and
 * completions_ are used without it, so the calls that touch them belong on one thread.
 */
#include "engine/render/PictureSaver.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "render/PngEncoder.h"

namespace engine {

// The range is clamped to the buffer, so the last slice may ask for more rows than remain.
void straightenAlphaRows(Image& image, int first, int count) {
  const std::size_t rowBytes = static_cast<std::size_t>(std::max(image.width, 0)) * 4;
  const std::size_t begin = std::min(image.rgba.size(), rowBytes * static_cast<std::size_t>(std::max(first, 0)));
  const std::size_t end =
      std::min(image.rgba.size(), rowBytes * static_cast<std::size_t>(std::max(first, 0) + std::max(count, 0)));
  for (std::size_t i = begin; i + 3 < end; i += 4) {
    const unsigned a = image.rgba[i + 3];
    if (a == 0 || a == 255) continue;
    for (std::size_t c = 0; c < 3; ++c) {
      // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      image.rgba[i + c] = static_cast<uint8_t>(std::min(255u, (image.rgba[i + c] * 255u + a / 2) / a));
    }
  }
}

void straightenAlpha(Image& image) { straightenAlphaRows(image, 0, image.height); }

// Changes pixels in place when premultiplied. The worker calls it with no lock held, so it must
// stay free of shared state.
bool PictureSaver::writeNow(Image& pixels, bool premultiplied, const std::string& path, std::string& error) {
  if (premultiplied) straightenAlpha(pixels);
  std::string png;
  return encodePng(pixels, png, error) && replaceFileWith(path, png, error);
}

PictureSaver::PictureSaver(PictureWriting writing) : writing_(writing) {}

// Reads and writes everything still queued before it returns; callbacks not yet delivered are not
// run.
PictureSaver::~PictureSaver() {
  handOver(true);
  if (writing_ == PictureWriting::InSlices) {
    writeSlices(true);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool PictureSaver::save(Image pixels, const std::string& path, Done done) {
  if (!roomFor(path, done)) return false;
  enqueue({.id = 0, .pixels = std::move(pixels), .path = path, .refusal = {}, .read = {}, .askedAt = 0},
          std::move(done));
  return true;
}

bool PictureSaver::saveLater(Reader read, const std::string& path, Done done) {
  if (!roomFor(path, done)) return false;
  if (!read) {
    refuse(path, "nothing to read the picture from", std::move(done));
    return false;
  }
  enqueue({.id = 0, .pixels = {}, .path = path, .refusal = {}, .read = std::move(read), .askedAt = presented_},
          std::move(done));
  return true;
}

bool PictureSaver::roomFor(const std::string& path, Done& done) {
  std::size_t queued = unread_.size();
  {
    std::lock_guard lock(mutex_);
    queued += waiting_.size();
  }
  if (queued < kMaxWaiting) return true;
  // The refusal is itself queued, so done still hears of it from a later deliver().
  refuse(path, std::to_string(kMaxWaiting) + " pictures are already waiting to be written", std::move(done));
  return false;
}

void PictureSaver::refuse(const std::string& path, const std::string& why, Done done) {
  // An empty refusal marks a job to be written, hence the fallback text.
  enqueue({.id = 0, .pixels = {}, .path = path, .refusal = why.empty() ? "refused" : why, .read = {}, .askedAt = 0},
          std::move(done));
}

void PictureSaver::enqueue(Job job, Done done) {
  job.id = nextId_++;
  completions_.emplace(job.id, std::move(done));
  unread_.push_back(std::move(job));
  // A save whose pixels are in hand goes to the writer now, unless one asked for earlier is
  // still to be read.
  handOver(false);
}

void PictureSaver::readWaiting() {
  handOver(true);
  // Writing in slices, the job being written may still have rows to read.
  std::lock_guard lock(mutex_);
  for (Job& job : waiting_) {
    if (job.read) readRest(job);
  }
}

bool PictureSaver::readRest(Job& job) {
  std::string error;
  // Goes on from rowsRead, as slices may have read the earlier rows. The count is reduced so that
  // first row plus count stays within int.
  const bool ok = job.read(job.pixels, job.rowsRead, std::numeric_limits<int>::max() - job.rowsRead, error);
  if (!ok) job.refusal = error.empty() ? "the picture has no pixels" : error;
  job.read = nullptr;
  job.rowsRead = job.pixels.height;
  return ok;
}

bool PictureSaver::handOver(bool all) {
  bool readAny = false;
  while (!unread_.empty()) {
    Job& job = unread_.front();
    if (job.read) {
      // Unless all is set, a picture is read only once presented_ has passed its value at the
      // request. Stopping here, not skipping, keeps saves in the order asked.
      if (!all && presented_ <= job.askedAt) break;
      job.pixels.rgba = takeSpareBuffer();
      // In slices, each slice reads its own rows: one read of a whole picture is one long stall.
      if (all || writing_ == PictureWriting::OnWorkerThread) {
        readRest(job);
        readAny = true;
      }
    }
    Job ready = std::move(job);
    unread_.pop_front();
    queueForWriting(std::move(ready));
  }
  return readAny;
}

void PictureSaver::queueForWriting(Job job) {
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(job));
    if (writing_ == PictureWriting::InSlices) return;
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  }
  wake_.notify_one();
}

void PictureSaver::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping, and nothing is left to write
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    // The job is now in neither queue; busy_ lets deliver(true) still wait for it.
    ++busy_;
    lock.unlock();
    Result result{.id = job.id, .ok = false, .path = job.path, .error = job.refusal};
    if (job.refusal.empty()) result.ok = writeNow(job.pixels, true, job.path, result.error);
    lock.lock();
    finishJob(job, std::move(result));
    --busy_;
    finished_.notify_all();
  }
}

// Under the lock when there is a worker.
void PictureSaver::finishJob(Job& job, Result result) {
  // One written picture's memory is kept for the next to be read into; the rest goes back
  // before the next picture is taken on.
  if (spare_.capacity() < job.pixels.rgba.capacity()) spare_ = std::move(job.pixels.rgba);
  job.pixels = {};
  results_.push_back(std::move(result));
}

void PictureSaver::writeSlices(bool all) {
  while (!waiting_.empty()) {
    // No lock is taken, because there is no worker when writing in slices.
    if (advanceFrontJob()) waiting_.pop_front();
    if (!all) return;
  }
}

// Does one slice of the front job and returns true once the job is over, written or failed.
// Reading, straightening and encoding move in step, each from the encoder's nextRow().
bool PictureSaver::advanceFrontJob() {
  Job& job = waiting_.front();
  Result result{.id = job.id, .ok = false, .path = job.path, .error = job.refusal};
  if (!job.refusal.empty()) {
    // readWaiting() may have failed the job halfway, leaving an encoder to drop.
    slicing_.reset();
    finishJob(job, std::move(result));
    return true;
  }
  if (job.read) {
    const int first = slicing_ ? slicing_->nextRow() : 0;
    if (!job.read(job.pixels, first, kRowsPerSlice, result.error)) {
      slicing_.reset();
      finishJob(job, std::move(result));
      return true;
    }
    // With slices of 64, a picture of 150 rows is read at 0, 64 and 128; then 192 >= 150 ends the
    // reading.
    job.rowsRead = first + kRowsPerSlice;
    if (job.rowsRead >= job.pixels.height) job.read = nullptr;
  }
  // Comes after the first read, so the encoder starts on a picture that has been filled in.
  if (!slicing_) {
    slicing_ = std::make_unique<PngEncoding>();
    if (!slicing_->start(job.pixels, result.error)) {
      slicing_.reset();
      finishJob(job, std::move(result));
      return true;
    }
  }
  // Straightened slice by slice too: a whole picture at once is a frame's worth in a browser.
  straightenAlphaRows(job.pixels, slicing_->nextRow(), kRowsPerSlice);
  if (!slicing_->encodeRows(kRowsPerSlice, result.error)) {
    slicing_.reset();
    finishJob(job, std::move(result));
    return true;
  }
  if (!slicing_->finished()) return false;
  const std::string png = slicing_->takePng();
  slicing_.reset();
  // Reached only when the whole PNG is ready, so a failed encode leaves an existing file alone.
  result.ok = replaceFileWith(job.path, png, result.error);
  finishJob(job, std::move(result));
  return true;
}

void PictureSaver::deliver(bool waitForAll) {
  const bool read = handOver(waitForAll);
  if (writing_ == PictureWriting::InSlices && (waitForAll || !read)) writeSlices(waitForAll);
  std::deque<Result> ready;
  {
    std::unique_lock lock(mutex_);
    if (waitForAll) finished_.wait(lock, [this] { return waiting_.empty() && busy_ == 0; });
    // Taken out under the lock and delivered without it, so a callback may call save(), which
    // locks mutex_ again.
    ready.swap(results_);
  }
  for (Result& r : ready) {
    Done done;
    if (auto it = completions_.find(r.id); it != completions_.end()) {
      done = std::move(it->second);
      // Erased before the call, so pending() no longer counts it while done runs.
      completions_.erase(it);
    }
    if (!r.ok) logError("capture", "snapshot '" + r.path + "' not saved: " + r.error);
    if (done) done(r.ok, r.path);
  }
}

std::size_t PictureSaver::pending() const { return completions_.size(); }

std::vector<uint8_t> PictureSaver::takeSpareBuffer() {
  std::lock_guard lock(mutex_);
  return std::move(spare_);
}

void PictureSaver::releaseSpareBuffer() {
  // Declared outside the locked scope so the memory is released after the lock, without holding up
  // the worker.
  std::vector<uint8_t> freed;
  {
    std::lock_guard lock(mutex_);
    freed.swap(spare_);
  }
}

std::size_t PictureSaver::spareBytes() const {
  std::lock_guard lock(mutex_);
  return spare_.capacity();
}

}  // namespace engine
