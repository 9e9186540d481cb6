#include "backend/DecodeAhead.h"

#include <SDL.h>

#include <algorithm>

#include "backend/SdlThreadState.h"

namespace engine {

namespace {

// What the image loaders make their surfaces in. SDL shares one description of each format
// among all surfaces, made by whichever thread needs it first, under a lock of its own that
// race checkers cannot see; made here, on the main thread, the worker only ever reuses them.
constexpr Uint32 kDecodedFormats[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB24,
                                      SDL_PIXELFORMAT_BGR24,  SDL_PIXELFORMAT_RGB888,   SDL_PIXELFORMAT_BGR888};

uint64_t pixelsOf(const DecodeAhead::Decoded& decoded) {
  if (!decoded.surface) return 0;
  return static_cast<uint64_t>(decoded.surface->w) * static_cast<uint64_t>(decoded.surface->h);
}

}  // namespace

DecodeAhead::DecodeAhead(Worker worker, bool solidOpaque) : workerKind_(worker), solidOpaque_(solidOpaque) {
  for (Uint32 format : kDecodedFormats) {
    if (SDL_PixelFormat* shared = SDL_AllocFormat(format)) sharedFormats_.push_back(shared);
  }
}

DecodeAhead::~DecodeAhead() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  dropFinished();
  for (SDL_PixelFormat* shared : sharedFormats_) SDL_FreeFormat(shared);
}

void DecodeAhead::dropFinished() {
  for (auto& [path, decoded] : done_) SDL_FreeSurface(decoded.surface);
  done_.clear();
  doneOrder_.clear();
}

void DecodeAhead::request(const std::vector<std::string>& paths) {
  {
    std::lock_guard lock(mutex_);
    wanted_ = std::unordered_set<std::string>(paths.begin(), paths.end());
    std::erase_if(done_, [&](auto& entry) {
      if (wanted_.contains(entry.first)) return false;
      SDL_FreeSurface(entry.second.surface);
      return true;
    });
    std::erase_if(doneOrder_, [&](const std::string& p) { return !done_.contains(p); });
    queue_.clear();
    for (const std::string& p : paths) {
      const bool pending =
          done_.contains(p) || p == inHand_ || std::find(queue_.begin(), queue_.end(), p) != queue_.end();
      if (!pending) queue_.push_back(p);
    }
    if (workerKind_ == Worker::Thread && !worker_.joinable()) worker_ = std::thread([this] { run(); });
  }
  wake_.notify_all();
}

std::optional<DecodeAhead::Decoded> DecodeAhead::claim(const std::string& path) {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return inHand_ != path; });
  wanted_.erase(path);
  if (auto it = done_.find(path); it != done_.end()) {
    Decoded decoded = std::move(it->second);
    done_.erase(it);
    return decoded;
  }
  std::erase(queue_, path);
  return std::nullopt;
}

std::size_t DecodeAhead::heldBytes() {
  std::lock_guard lock(mutex_);
  std::size_t total = 0;
  for (const auto& [path, decoded] : done_) {
    if (decoded.surface)
      total += static_cast<std::size_t>(decoded.surface->pitch) * static_cast<std::size_t>(decoded.surface->h);
  }
  return total;
}

std::vector<DecodeAhead::Finished> DecodeAhead::takeFinished(uint64_t pixelBudget) {
  std::unique_lock lock(mutex_);
  if (workerKind_ == Worker::Caller && !queue_.empty()) {
    const std::string path = queue_.front();
    queue_.pop_front();
    keepFinished(path, decode(path));
  }
  std::vector<Finished> taken;
  uint64_t pixels = 0;
  while (!doneOrder_.empty()) {
    auto it = done_.find(doneOrder_.front());
    if (it == done_.end()) {  // claimed since it finished
      doneOrder_.pop_front();
      continue;
    }
    const uint64_t cost = pixelsOf(it->second);
    if (!taken.empty() && pixels + cost > pixelBudget) break;
    pixels += cost;
    taken.push_back({it->first, std::move(it->second)});
    wanted_.erase(it->first);
    done_.erase(it);
    doneOrder_.pop_front();
  }
  return taken;
}

DecodeAhead::Decoded DecodeAhead::decode(const std::string& path) const {
  Decoded decoded;
  decoded.file = readImageFile(path, decoded.problem);
  if (decoded.file) {
    decoded.surface = decodeImageFile(*decoded.file, decoded.problem);
    decoded.opaque = decoded.surface && surfaceIsOpaque(decoded.surface);
    if (decoded.opaque && solidOpaque_) decoded.surface = solidRgbaCopy(decoded.surface);
    // Only the header is needed from here on: the compressed bytes are not held twice.
    std::string().swap(decoded.file->bytes);
  }
  return decoded;
}

void DecodeAhead::keepFinished(const std::string& path, Decoded decoded) {
  // Asked for by an earlier screen, and no longer wanted by the request that replaced it; or
  // failed, and left to the caller to try again when it asks (a page may not have fetched it yet).
  if (!decoded.surface || !wanted_.contains(path) || stopping_) {
    SDL_FreeSurface(decoded.surface);
    return;
  }
  done_[path] = std::move(decoded);
  doneOrder_.push_back(path);
}

void DecodeAhead::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) break;
    const std::string path = queue_.front();
    queue_.pop_front();
    inHand_ = path;
    lock.unlock();
    Decoded decoded = decode(path);
    lock.lock();
    inHand_.clear();
    keepFinished(path, std::move(decoded));
    finished_.notify_all();
  }
  lock.unlock();
  releaseSdlThreadState();
}

}  // namespace engine
